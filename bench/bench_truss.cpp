// Truss-beam placement cost: a triangular truss beam 60 m long with the default panel rule, placed 1,000
// times side by side. Each placement is timed in its two parts: the module's own planning (reading the
// component, laying out the panels, moving the members to world coordinates, choosing their end releases
// and property maps) and the writing of the plan into the host model (the writer's replay of the plan,
// almost all of it calls into the host model stand-in). The totals and the share of each part are printed.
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
    Clock::duration planning{}, writing{};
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
        const Clock::time_point t0 = Clock::now();
        std::optional<TrussBeamGenInput> in = ReadTrussBeam(beam, TrussBeamKind::Triangle);
        std::optional<MemberPlan> plan;
        if (in) plan = PlanTrussBeam(std::move(*in), beam, {0.0, y, 0.0}, {kLength, y, 0.0});
        const Clock::time_point t1 = Clock::now();
        int group = -1;
        if (plan) {
            braces += plan->braces.size();
            if (MIRU_WriteMemberPlan(*plan, &group)) ++placed;
        }
        const Clock::time_point t2 = Clock::now();
        planning += t1 - t0;
        writing += t2 - t1;
    }
    std::printf("triangular truss beam %.0f m, %d placements (%d made), %zu braces\n", kLength / 1000.0, kPlacements,
                placed, braces);
    PrintShares(planning, writing);
    ReleaseManagers();
    host::testing::resetHost();
    return placed == kPlacements ? 0 : 1;
}
