// Main-view drawing of the axis grids: the entities drawn, the handles kept in "Entities", and the
// erase and redraw of every listed grid.
#include "model/MIRU_GridDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "p4k/p4k_testing.h"
#include "testing.h"

namespace {

// Draws axis grids into the host's main view and compares the entities found there with the
// handles each grid keeps. MIRU_DrawGridAt draws one grid at a given point, while
// MIRU_DrawGridAxes and MIRU_ClearGridAxes work on the grids the manager lists. The manager's list
// and the host are reset around each test, and the small grid built here gives seven lines.
class GridDraw : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        MIRU_GJMgr::Release();
        host::testing::resetHost();
    }

    // A small listed grid: two x spacings, one y spacing.
    KX_ID NewGrid(const gePoint3d& origin) {
        MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
        EXPECT_NE(grid.Ptr(), nullptr);
        // Clearing before appending leaves just the spacings given here, whatever a new grid
        // starts with.
        grid->ClearXDistances();
        grid->AppendEachXDistances({1000, 2000});
        grid->ClearYDistances();
        grid->AppendEachYDistances({1500});
        grid->SetOriginPnt(origin);
        MIRU_GJMgr::Instance()->AddUnique(grid->GetID());
        return grid->GetID();
    }

    static std::string MainDump() { return host::p4k::dumpEntities(host::p4k::mainView()); }
};

TEST_F(GridDraw, DrawsEverySegmentAndKeepsTheHandlesInDrawingOrder) {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(NewGrid(gePoint3d()));
    // Spacings add up from the point passed in: x at 100, 1100 and 3100, y at 200 and 1700. Each
    // axis is drawn one spacing at a time, so three y axes of one segment and two x axes of two
    // segments make 3 + 4 = 7 lines.
    MIRU_DrawGridAt(*grid.Ptr(), gePoint3d(100, 200, 5));
    // The host turns (1, 0) a quarter turn for v, which leaves 6e-17 in x: the far ends show it.
    EXPECT_EQ(MainDump(),
              "line (100 200 5) (100.00000000000009 1700 5) colour 100 flag 1 layer \"轴线Y\" text \"\"\n"
              "line (1100 200 5) (1100 1700 5) colour 100 flag 1 layer \"轴线Y\" text \"\"\n"
              "line (3100 200 5) (3100 1700 5) colour 100 flag 1 layer \"轴线Y\" text \"\"\n"
              "line (100 200 5) (1100 200 5) colour 100 flag 1 layer \"轴线X\" text \"\"\n"
              "line (1100 200 5) (3100 200 5) colour 100 flag 1 layer \"轴线X\" text \"\"\n"
              "line (100.00000000000009 1700 5) (1100 1700 5) colour 100 flag 1 layer \"轴线X\" text \"\"\n"
              "line (1100 1700 5) (3100 1700 5) colour 100 flag 1 layer \"轴线X\" text \"\"\n");
    std::vector<qDataBlock32> drawn;
    for (const host::p4k::Entity& e : host::p4k::mainView().entities) drawn.push_back(e.handle);
    EXPECT_EQ(grid->GetEntities(), drawn);
}

TEST_F(GridDraw, AnEmptyLayoutKeepsTheOldHandles) {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(NewGrid(gePoint3d()));
    MIRU_DrawGridAt(*grid.Ptr(), gePoint3d());
    const std::vector<qDataBlock32> before = grid->GetEntities();
    grid->ClearXDistances();
    grid->ClearYDistances();
    // Without spacings there is nothing to draw, and the call neither erases the seven old lines
    // nor drops their handles, so the grid can still find them.
    MIRU_DrawGridAt(*grid.Ptr(), gePoint3d());
    EXPECT_EQ(grid->GetEntities(), before);
    EXPECT_EQ(host::p4k::mainView().entities.size(), 7u);
}

TEST_F(GridDraw, ClearAndRedrawReplaceTheLinesOfEveryListedGrid) {
    const KX_ID a = NewGrid(gePoint3d());
    const KX_ID b = NewGrid(gePoint3d(0, 10000, 0));
    MIRU_DrawGridAxes();
    EXPECT_EQ(host::p4k::mainView().entities.size(), 14u);
    // The dump gives position, colour and layer but no handle, so the redrawn lines can equal it
    // although their handles are new.
    const std::string drawn = MainDump();
    const std::vector<qDataBlock32> firstA = MIRU_ObjPtr<MIRU_OrthGrids>(a)->GetEntities();

    MIRU_ClearGridAxes();
    EXPECT_TRUE(host::p4k::mainView().entities.empty());
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_OrthGrids>(a)->GetEntities().empty());
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_OrthGrids>(b)->GetEntities().empty());

    MIRU_DrawGridAxes();
    EXPECT_EQ(MainDump(), drawn);
    EXPECT_NE(MIRU_ObjPtr<MIRU_OrthGrids>(a)->GetEntities(), firstA);  // handles are never reused
}

TEST_F(GridDraw, NothingHappensWithoutAListedGrid) {
    host::testing::CallLogScope recordCalls;
    MIRU_GJMgr::Instance();  // loaded before the grid exists, so the grid is not listed
    MIRU_NewObject<MIRU_OrthGrids> unlisted(cur_rq_doc().Ptr());
    // Counted just before the call, so that only a refresh made by the drawing itself would show.
    const int refreshes = host::p4k::refreshCount();
    MIRU_DrawGridAxes();
    EXPECT_TRUE(host::p4k::mainView().entities.empty());
    EXPECT_EQ(host::p4k::refreshCount(), refreshes);
    EXPECT_EQ(host::testing::countCalls("libBEK::SetLayerForShowLineOrObject"), 0u);
}

TEST_F(GridDraw, StaleHandlesFromAnEarlierRunAreHarmless) {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(NewGrid(gePoint3d()));
    MIRU_DrawGridAt(*grid.Ptr(), gePoint3d());
    // A handle a document of an earlier run would bring back: same number, another run.
    const qDataBlock32 drawn = grid->GetEntities().front();
    // Flipping the lowest bit gives a run that differs from the current one for certain, while the
    // number still equals that of a drawn line.
    const qDataBlock32 stale(drawn.Run() ^ 1u, drawn.Number());
    ASSERT_TRUE(grid->SetEntities({stale, qDataBlock32()}));
    MIRU_ClearGridAxes();
    // The first line survives although its number matches, so the run counts in finding an entity.
    // The grid's handle list is emptied even though nothing was erased.
    EXPECT_EQ(host::p4k::mainView().entities.size(), 7u);
    EXPECT_TRUE(grid->GetEntities().empty());
    EXPECT_TRUE(host::testing::violations().empty());
}

} // namespace
