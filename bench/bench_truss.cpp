// Truss-beam placement cost: a triangular truss beam 60 m long with the default panel rule, placed 1,000
// times side by side. Each placement's time is split into the module's own planning (reading the
// component, laying out the panels, moving the members to world coordinates, choosing their end releases
// and property maps), the module's own work in the writer's replay of the plan, and the calls into the
// host model stand-in (timed inside it). The totals and the share of each part are printed.
#include <chrono>
#include <cstdio>
#include <optional>

#include "bek.h"
#include "bek/bek_testing.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/MIRU_TrussBeamGenFrame.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "sections/MIRU_SectionMgr.h"
#include "placement_bench.h"
#include "testing.h"

namespace {

using namespace placement_bench;
constexpr double kLength = 60000.0;

KX_ID MakeBeam() {
    MIRU_NewObject<MIRU_TrussBeamTriangle> beam(cur_rq_doc().Ptr());
    beam->SetDefaultsForLength(kLength);
    MIRU_GJMgr::Instance()->AddUnique(beam->GetID());
    return beam->GetID();
}

} // namespace

int main() {
    host::bek::setCallTiming(true);
    Shares shares;
    std::size_t braces = 0;
    int placed = 0;
    KX_ID beam;
    for (int i = 0; i < kPlacements; ++i) {
        if (i % kBatch == 0) {
            FreshHost();
            beam = MakeBeam();
        }
        // Each copy 5 m beside the last, so that no two copies share nodes.
        const double y = 5000.0 * (i % kBatch);
        std::optional<MemberPlan> plan;
        const bool written = TimePlacement(
            shares,
            [&] {
                std::optional<TrussBeamGenInput> in = ReadTrussBeam(beam, TrussBeamKind::Triangle);
                if (in) plan = PlanTrussBeam(std::move(*in), beam, {0.0, y, 0.0}, {kLength, y, 0.0});
                return plan.has_value();
            },
            [&] {
                int group = -1;
                return MIRU_WriteMemberPlan(*plan, &group);
            });
        if (plan) braces += plan->braces.size();
        if (written) ++placed;
    }
    std::printf("triangular truss beam %.0f m, %d placements (%d made), %zu braces\n", kLength / 1000.0, kPlacements,
                placed, braces);
    PrintShares(shares, kPlacements);
    ReleaseManagers();
    host::testing::resetHost();
    return placed == kPlacements ? 0 : 1;
}
