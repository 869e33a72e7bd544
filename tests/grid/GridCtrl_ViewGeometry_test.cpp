// Where cells lie, which cell is under a point, the scroll bars and scrolling of the grid.
#include "GridCtrl_View_fixture.h"

namespace gridview {
namespace {

std::string RectText(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string RangeText(const CellRange& r) {
    return std::to_string(r.GetMinRow()) + "," + std::to_string(r.GetMinCol()) + "-" + std::to_string(r.GetMaxRow()) +
           "," + std::to_string(r.GetMaxCol());
}

using GridGeometryTest = GridViewTest;

TEST_F(GridGeometryTest, CellRectanglesHaveInclusiveEdgesAndFixedCellsStayWhenScrolled) {
    Make(10, 5);
    struct Case {
        int row, col;
        const char* rect;
    };
    const Case before[] = {{0, 0, "0,0,39,19"}, {1, 1, "40,20,99,39"}, {2, 3, "160,40,219,59"}, {0, 4, "220,0,279,19"}};
    for (const auto& c : before) {
        CRect r;
        ASSERT_TRUE(grid->GetCellRect(c.row, c.col, r));
        EXPECT_EQ(RectText(r), c.rect) << c.row << "," << c.col;
    }

    Scroll(SB_VERT, SB_LINEDOWN);  // one row scrolled away
    CRect r;
    EXPECT_FALSE(grid->GetCellRect(1, 1, r)) << "a row scrolled away above the view has no rectangle";
    ASSERT_TRUE(grid->GetCellRect(2, 1, r));
    EXPECT_EQ(RectText(r), "40,20,99,39");
    ASSERT_TRUE(grid->GetCellRect(0, 1, r));
    EXPECT_EQ(RectText(r), "40,0,99,19") << "the heading row stays at the top";
    EXPECT_FALSE(grid->GetCellRect(10, 0, r));
    EXPECT_FALSE(grid->GetCellRect(0, -1, r));
}

TEST_F(GridGeometryTest, CellUnderAPoint) {
    Make(10, 5);
    struct Case {
        int x, y;
        BOOL allowFixed;
        const char* cell;
    };
    const Case cases[] = {
        {0, 0, TRUE, "0,0"},     {39, 19, TRUE, "0,0"},   {40, 20, TRUE, "1,1"},   {99, 39, TRUE, "1,1"},
        {100, 40, TRUE, "2,2"},  {279, 60, TRUE, "3,4"},  {280, 60, TRUE, "3,-1"}, {-1, 30, TRUE, "1,-1"},
        {10, 30, FALSE, "1,-1"}, {50, 10, FALSE, "-1,1"}, {50, 30, FALSE, "1,1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(grid->GetCellFromPt(CPoint(c.x, c.y), c.allowFixed)), c.cell) << c.x << "," << c.y;

    Scroll(SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(Cell(grid->GetCellFromPt(CPoint(50, 30))), "2,1") << "the view moved by one row";
}

TEST_F(GridGeometryTest, HiddenColumnsAndRowsTakeNoRoom) {
    Make(10, 5);
    ASSERT_TRUE(grid->SetColumnWidth(2, 0));
    ASSERT_TRUE(grid->SetRowHeight(2, 0));
    CRect r;
    ASSERT_TRUE(grid->GetCellRect(3, 3, r));
    EXPECT_EQ(RectText(r), "100,40,159,59");
    EXPECT_EQ(Cell(grid->GetCellFromPt(CPoint(100, 40))), "3,3") << "the hidden cell is never under the pointer";
}

TEST_F(GridGeometryTest, VisibleRangesCountPartlyShownRowsButTheUnobstructedOneDoesNot) {
    Make(10, 5);  // client 110 high: rows 1..4 whole (20..99), row 5 partly (100..109)
    CRect covered;
    EXPECT_EQ(RangeText(grid->GetVisibleNonFixedCellRange(covered)), "1,1-5,4");
    EXPECT_EQ(RectText(covered), "0,0,280,110");
    EXPECT_EQ(RangeText(grid->GetVisibleFixedCellRange()), "1,0-5,1");
    EXPECT_EQ(RangeText(grid->GetUnobstructedNonFixedCellRange()), "1,1-4,4");
    EXPECT_TRUE(grid->IsCellVisible(5, 1)) << "partly visible counts";
    EXPECT_FALSE(grid->IsCellVisible(6, 1));
    EXPECT_FALSE(grid->IsCellVisible(20, 1));
}

TEST_F(GridGeometryTest, ARowEndingAtTheClientBottomIsUnobstructed) {
    Make(10, 5, 1, 1, 300, 120);
    EXPECT_EQ(RangeText(grid->GetVisibleNonFixedCellRange()), "1,1-5,4");
    EXPECT_EQ(RangeText(grid->GetUnobstructedNonFixedCellRange()), "1,1-5,4");
}

TEST_F(GridGeometryTest, DividersAreFoundWithinTheCaptureRangeInTheHeadings) {
    Make(10, 5);
    struct Case {
        int x, y;
        bool column, row;
    };
    const Case cases[] = {
        {98, 5, true, false},   // 2 pixels left of the divider at 100: the right edge of column 1
        {97, 5, false, false},  // 3 pixels left of it is outside the capture range
        {101, 5, true, false},  // just right of it: the left edge of column 2
        {70, 5, false, false},  // the middle of a heading
        {98, 30, false, false}, // not in the heading row
        {1, 5, false, false},   // the left edge of column 0 is no divider
        {20, 38, false, true},  // the bottom of row 1 in the heading column
        {20, 41, false, true},  // the top of row 2
        {20, 1, false, false},  // the top of row 0 is no divider
        {60, 38, false, false}, // not in the heading column
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid->MouseOverColumnResizeArea(CPoint(c.x, c.y)) != FALSE, c.column) << c.x << "," << c.y;
        EXPECT_EQ(grid->MouseOverRowResizeArea(CPoint(c.x, c.y)) != FALSE, c.row) << c.x << "," << c.y;
    }
}

TEST_F(GridGeometryTest, ScrollBarsFollowTheVirtualSize) {
    Make(10, 5);  // 200 pixels of rows in 110: a vertical bar; 280 of columns fit beside it
    EXPECT_TRUE(grid->IsVisibleVScroll());
    EXPECT_FALSE(grid->IsVisibleHScroll());
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    ASSERT_TRUE(grid->GetScrollInfo(SB_VERT, &si, SIF_RANGE | SIF_PAGE));
    EXPECT_EQ(si.nMax, 179);  // the 180 non-fixed pixels less one
    EXPECT_EQ(si.nPage, 90U);

    Scroll(SB_VERT, SB_BOTTOM);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 90);
    EXPECT_EQ(Cell(grid->GetTopleftNonFixedCell()), "6,1");
    Scroll(SB_VERT, SB_TOP);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0);
    EXPECT_EQ(Cell(grid->GetTopleftNonFixedCell()), "1,1");

    grid->SetRowCount(3);
    grid->ResetScrollBars();
    EXPECT_FALSE(grid->IsVisibleVScroll()) << "three rows fit";
}

// Scrolled to both ends, the last column and the last row lie wholly inside the client area, also when
// only the horizontal bar's height makes the rows need the vertical bar.
TEST_F(GridGeometryTest, AtBothEndsTheLastCellIsWhollyShown) {
    struct Case {
        int rows, cols, clientW, clientH;
    } cases[] = {
        {5, 6, 280, 110},   // 100 pixels of rows fit 110, not the 93 the horizontal bar leaves
        {10, 6, 280, 110},  // the rows alone need the vertical bar
        {5, 11, 580, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols * 1000 + c.clientW);
        Make(c.rows, c.cols, 1, 1, c.clientW, c.clientH);
        ASSERT_TRUE(grid->IsVisibleHScroll());
        ASSERT_TRUE(grid->IsVisibleVScroll());
        Scroll(SB_HORZ, SB_RIGHT);
        Scroll(SB_VERT, SB_BOTTOM);
        CRect cell, client;
        ASSERT_TRUE(grid->GetCellRect(c.rows - 1, c.cols - 1, cell));
        grid->GetClientRect(client);
        EXPECT_LE(cell.right, client.right) << RectText(cell) << " in " << RectText(client);
        EXPECT_LE(cell.bottom, client.bottom) << RectText(cell) << " in " << RectText(client);
    }
}

TEST_F(GridGeometryTest, ResizingTheWindowResetsTheScrollBars) {
    Make(10, 5);
    ASSERT_TRUE(grid->IsVisibleVScroll());
    CRect window;
    grid->GetWindowRect(window);
    grid->MoveWindow(0, 0, window.Width(), window.Height() + 100);  // now every row fits
    EXPECT_FALSE(grid->IsVisibleVScroll());
    EXPECT_FALSE(grid->IsVisibleHScroll());
    grid->MoveWindow(0, 0, window.Width() - 150, window.Height());
    EXPECT_TRUE(grid->IsVisibleVScroll());
    EXPECT_TRUE(grid->IsVisibleHScroll());
    EXPECT_EQ(host::win::dropTargets(), std::vector<HWND>{hwnd()}) << "the first size registers the drop target";
}

TEST_F(GridGeometryTest, LineScrollingStepsOverHiddenRowsAndStopsAtTheEnd) {
    Make(10, 5);
    ASSERT_TRUE(grid->SetRowHeight(1, 0));
    grid->ResetScrollBars();
    Scroll(SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 20) << "the hidden row 1 is stepped over; row 2 scrolls away";
    EXPECT_EQ(Cell(grid->GetTopleftNonFixedCell()), "3,1");
    for (int i = 0; i < 20; i++) Scroll(SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 70) << "no further than the last page";
    Scroll(SB_VERT, SB_LINEUP);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 50);
}

// The first row of the view at a scroll position, as the rows are walked from the first non-fixed one:
// the row at which the heights before it reach the position, at most the last row.
int WalkedTopRow(const CGridCtrl& grid, int pos) {
    int row = grid.GetFixedRowCount(), sum = 0;
    while (sum < pos && row < grid.GetRowCount() - 1)
        sum += grid.GetRowHeight(row++);
    return row;
}

long SummedHeight(const CGridCtrl& grid) {
    long sum = 0;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        sum += grid.GetRowHeight(row);
    return sum;
}

// Rows of different heights (hidden ones among them), changed after the running sums were taken: at every
// scroll position the view starts at the row the heights give, and the virtual height is their sum.
TEST_F(GridGeometryTest, TheTopRowAndTheVirtualHeightFollowVariableRowHeights) {
    struct Change {
        const char* name;
        void (*apply)(CGridCtrl& grid);
    };
    const Change changes[] = {
        {"as set", [](CGridCtrl&) {}},
        {"a height in the middle", [](CGridCtrl& g) { ASSERT_TRUE(g.SetRowHeight(20, 55)); }},
        {"the first row hidden", [](CGridCtrl& g) { ASSERT_TRUE(g.SetRowHeight(1, 0)); }},
        {"a row inserted", [](CGridCtrl& g) { g.InsertRow(L"new", 7); }},
        {"a row deleted", [](CGridCtrl& g) { ASSERT_TRUE(g.DeleteRow(3)); }},
        {"rows added at the end", [](CGridCtrl& g) { ASSERT_TRUE(g.SetRowCount(g.GetRowCount() + 5)); }},
        {"rows cut at the end", [](CGridCtrl& g) { ASSERT_TRUE(g.SetRowCount(g.GetRowCount() - 12)); }},
        {"two rows swapped by a sort", [](CGridCtrl& g) { g.SortItems(1, FALSE); }},
    };
    Make(40, 3);
    for (int row = 1; row < 40; ++row) {
        const int h = (row * 13) % 37;
        ASSERT_TRUE(grid->SetRowHeight(row, h < 5 ? 0 : h));
    }
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(*grid);
        grid->ResetScrollBars();
        EXPECT_EQ(grid->GetVirtualHeight(), SummedHeight(*grid));
        // Positions past the end are held at the last one.
        for (int pos = 0; pos <= grid->GetVirtualHeight(); ++pos) {
            grid->SetScrollPos32(SB_VERT, pos);
            const int at = grid->GetScrollPos32(SB_VERT);
            ASSERT_EQ(grid->GetTopleftNonFixedCell(TRUE).row, WalkedTopRow(*grid, at))
                << "scrolled to " << at;
        }
        Scroll(SB_VERT, SB_TOP);
    }
}

TEST_F(GridGeometryTest, ThumbTrackingMovesTheViewToTheTrackPosition) {
    Make(10, 5);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    si.nTrackPos = 40;
    grid->SetScrollInfo(SB_VERT, &si);
    Scroll(SB_VERT, SB_THUMBTRACK);
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 40);
    EXPECT_EQ(Cell(grid->GetTopleftNonFixedCell()), "3,1");
}

TEST_F(GridGeometryTest, HorizontalPagesAndEnds) {
    Make(4, 10, 1, 1, 200, 110);  // 580 pixels of columns in 200
    EXPECT_TRUE(grid->IsVisibleHScroll());
    Scroll(SB_HORZ, SB_PAGERIGHT);
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), 160) << "one page: the client width less the fixed column";
    Scroll(SB_HORZ, SB_RIGHT);
    const int end = grid->GetScrollPos32(SB_HORZ);
    EXPECT_GT(end, 160);
    Scroll(SB_HORZ, SB_PAGERIGHT);
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), end);
    Scroll(SB_HORZ, SB_LEFT);
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), 0);
    Scroll(SB_HORZ, SB_ENDSCROLL);  // ignored
    EXPECT_EQ(grid->GetScrollPos32(SB_HORZ), 0);
}

TEST_F(GridGeometryTest, EnsureVisibleBringsAFarCellIntoTheClientArea) {
    Make(30, 10, 1, 1, 200, 110);
    grid->EnsureVisible(25, 8);
    CRect cell, client;
    ASSERT_TRUE(grid->GetCellRect(25, 8, cell));
    grid->GetClientRect(client);
    EXPECT_LE(cell.bottom, client.bottom);
    EXPECT_LE(cell.right, client.right);
    EXPECT_GE(cell.top, kRowHeight);
    EXPECT_GE(cell.left, kFixedWidth);
}

TEST_F(GridGeometryTest, EnsureVisibleEndsWhenTheViewCannotMoveFurther) {
    // With both bars shown the scroll range leaves the last row one pixel short of the client bottom;
    // EnsureVisible must still come back, with the row shown.
    Make(30, 10, 1, 1, 200, 110);
    grid->EnsureVisible(29, 9);
    EXPECT_TRUE(grid->IsCellVisible(29, 9));
    ASSERT_TRUE(grid->SetRowHeight(4, 500));
    grid->ResetScrollBars();
    grid->EnsureVisible(4, 1);  // taller than the view
    EXPECT_TRUE(grid->IsCellVisible(4, 1));
}

TEST_F(GridGeometryTest, WheelNotchesArePostedAsLineScrolls) {
    Make(30, 3);
    ::SendMessage(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
    EXPECT_EQ(host::win::postedCount(), 6) << "two notches down, three lines each";
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0) << "nothing moves before the messages are pumped";
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 6 * kRowHeight);
    ::SendMessage(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(host::win::postedCount(), 3);
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 3 * kRowHeight);
}

TEST_F(GridGeometryTest, WheelWithPageScrollingPostsPages) {
    Make(30, 3);
    grid->m_nRowsPerWheelNotch = -1;
    ::SendMessage(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
    EXPECT_EQ(host::win::postedCount(), 2);
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 2 * 90);
}

TEST_F(GridGeometryTest, NextItemFindsCellsByStateInEachDirection) {
    Make(6, 5);
    grid->SetItemState(2, 3, grid->GetItemState(2, 3) | GridCellState::ReadOnly);
    grid->SetItemState(4, 1, grid->GetItemState(4, 1) | GridCellState::ReadOnly);
    struct Case {
        int row, col, flags;
        const char* found;
    };
    const Case cases[] = {
        {5, 3, GVNI_READONLY | GVNI_ABOVE, "2,3"},   {1, 3, GVNI_READONLY | GVNI_BELOW, "2,3"},
        {2, 4, GVNI_READONLY | GVNI_TOLEFT, "2,3"},  {2, 1, GVNI_READONLY | GVNI_TORIGHT, "2,3"},
        {2, 3, GVNI_READONLY | GVNI_TORIGHT, "-1,-1"}, {1, 1, GVNI_READONLY | GVNI_ALL, "2,3"},
        {2, 3, GVNI_READONLY | GVNI_ALL, "4,1"},     {4, 1, GVNI_READONLY | GVNI_ALL, "-1,-1"},
        {1, 1, GVNI_SELECTED | GVNI_ALL, "-1,-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(grid->GetNextItem(CCellID(c.row, c.col), c.flags)), c.found) << c.row << "," << c.col;
}

TEST_F(GridGeometryTest, TheCursorFollowsTheModeAndTheCell) {
    Make(10, 5);
    host::win::setCursorPos(CPoint(50, 30));
    ::SendMessage(hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(host::win::cursorName(), "IDC_ARROW");
}

} // namespace
} // namespace gridview
