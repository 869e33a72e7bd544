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
#include "core/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/MIRU_TrussBeamGenFrame.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlacements = 1000;
// The host model is emptied every this many placements (not timed), so that memory stays bounded.
constexpr int kBatch = 50;
constexpr double kLength = 60000.0;

void FreshHost() {
    MIRU_ToolsHelper::Release();
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
    host::testing::resetHost();
    MIRU_GJMgr::Instance();
    MIRU_SectionMgr::Instance();
}

KX_ID MakeBeam() {
    MIRU_NewObject<MIRU_TrussBeamTriangle> beam(cur_rq_doc().Ptr());
    beam->SetDefaultsForLength(kLength);
    MIRU_GJMgr::Instance()->AddUnique(beam->GetID());
    return beam->GetID();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
    const double p = Seconds(planning), w = Seconds(writing), total = p + w;
    std::printf("triangular truss beam %.0f m, %d placements (%d made), %zu braces\n", kLength / 1000.0, kPlacements,
                placed, braces);
    std::printf("module planning:            %8.3f s  %5.1f %%\n", p, total > 0 ? 100.0 * p / total : 0.0);
    std::printf("host model writing:         %8.3f s  %5.1f %%\n", w, total > 0 ? 100.0 * w / total : 0.0);
    std::printf("per placement:              %8.3f ms\n", total > 0 ? 1000.0 * total / kPlacements : 0.0);
    FreshHost();
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
    return placed == kPlacements ? 0 : 1;
}
