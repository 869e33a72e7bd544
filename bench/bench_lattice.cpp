// Lattice column placement cost: the default four-legged lattice column (20 segments) carrying a pipe
// ground-wire column with a ground-wire part and three rod segments, placed 1,000 times side by side. Each
// placement's time is split into the module's own planning (reading the components, laying out the shaft
// and panels, moving the members into the world, choosing end releases and property maps), the module's
// own work in the writer's replay of the two plans, and the calls into the host model stand-in (timed
// inside it). The totals and the share of each part are printed.
#include <chrono>
#include <cstdio>

#include "bek.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/MIRU_TrussColumnGen.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_SectionMgr.h"
#include "placement_bench.h"
#include "testing.h"

namespace {

using namespace placement_bench;

KX_ID MakeColumn() {
    MIRU_NewObject<MIRU_GCLR_CP> gclr(cur_rq_doc().Ptr());
    gclr->InitDefault(false, false);
    gclr->SetGroundColumnExist(true);
    const KX_ID rod = miru::FindOrCreateLibrarySection("D70X5.0", SectionType_CirclePipe);
    (void)gclr->SetLRLengthZs({3000.0, 3000.0, 3000.0});
    (void)gclr->SetLightningRodsSec({rod, rod, rod});
    MIRU_GJMgr::Instance()->AddUnique(gclr->GetID());

    MIRU_NewObject<MIRU_TrussColumnRectangle> column(cur_rq_doc().Ptr());
    column->SetDefaults();
    (void)column->SetGCLR(gclr->GetID());
    MIRU_GJMgr::Instance()->AddUnique(column->GetID());
    return column->GetID();
}

} // namespace

int main() {
    host::bek::setCallTiming(true);
    Shares shares;
    std::size_t braces = 0;
    int placed = 0;
    KX_ID column;
    for (int i = 0; i < kPlacements; ++i) {
        if (i % kBatch == 0) {
            FreshHost();
            column = MakeColumn();
        }
        // Each copy 5 m beside the last, so that no two copies share nodes.
        const gePoint3d base{5000.0 * (i % kBatch), 0.0, 0.0};
        libBEK::OpenCADDB();
        PlacementPlan plan, top;
        const bool written = TimePlacement(
            shares,
            [&] {
                plan = PlanTrussColumn(column, base, 0.3);
                MIRU_ObjPtr<MIRU_TrussColumn> c(column);
                top = PlanGCLR_CP(c->GetGCLR(), base + geVector3d(0.0, 0.0, plan.height), 0.0);
                return plan.plan && top.plan;
            },
            [&] {
                int group = -1;
                return MIRU_WritePlacementPlan(plan, nullptr) && MIRU_WritePlacementPlan(top, &group);
            });
        libBEK::CloseCADDB();
        if (plan.plan && top.plan) braces += plan.plan->braces.size() + top.plan->braces.size();
        if (written) ++placed;
    }
    std::printf("four-legged lattice column, 20 segments, pipe ground-wire column with 3 rods on top\n");
    std::printf("%d placements (%d made), %zu braces\n", kPlacements, placed, braces);
    PrintShares(shares, kPlacements);
    ReleaseManagers();
    host::testing::resetHost();
    return placed == kPlacements ? 0 : 1;
}
