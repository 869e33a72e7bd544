// The grid's mouse buttons: selecting by clicks and drags, editing by a second click or a double click,
// sizing columns and rows by their dividers, the right button, and what the parent is told.
#include "GridCtrl_View_fixture.h"

namespace gridview {
namespace {

using GridMouseTest = GridViewTest;

TEST_F(GridMouseTest, AClickFocusesAndSelectsTheCellAndTellsTheParent) {
    Make(10, 5);
    const CPoint p = Centre(2, 3);
    Down(p.x, p.y);
    // The press sets up three things, the capture, the mouse mode and the timer, and the release
    // has to undo all of them.
    EXPECT_EQ(::GetCapture(), hwnd());
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SelectCells);
    EXPECT_NE(grid->m_nTimerID, 0U) << "the auto-scroll timer runs while the button is down";
    Up(p.x, p.y);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(grid->m_nTimerID, 0U);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::Nothing);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "2,3");
    EXPECT_EQ(Selection(), "2,3");
    // The order matters: the selection notices come at the press, and the click is reported after
    // them.
    EXPECT_EQ(parent.notifications(),
              (std::vector<std::string>{"selchanging 2,3", "selchanged 2,3", "click 2,3"}));
    EXPECT_TRUE(parent.log.size() == 3) << "the command is posted, not sent";
    // A posted message reaches the parent only when the queue is pumped. The entry then holds the
    // control id from the low word and the code 0 from the high word.
    host::testing::pumpMessages();
    EXPECT_EQ(parent.log.back(), "command 1234 0");
}

// The modifiers travel in the flags of the mouse message here, not in the key state. Shift spans
// the rectangle from the start cell 1,1 to 2,2, Ctrl adds 4,4 alone, and a plain click replaces
// everything.
TEST_F(GridMouseTest, ShiftAndCtrlClicksExtendAndAddToTheSelection) {
    Make(10, 5);
    Click(Centre(1, 1).x, Centre(1, 1).y);
    Click(Centre(2, 2).x, Centre(2, 2).y, MK_SHIFT);
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    Click(Centre(4, 4).x, Centre(4, 4).y, MK_CONTROL);
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2 4,4") << "Ctrl keeps what was selected";
    Click(Centre(5, 1).x, Centre(5, 1).y);
    EXPECT_EQ(Selection(), "5,1");
}

TEST_F(GridMouseTest, CtrlPressOnASelectedCellOnlyMovesTheFocusAndSelectsTheRange) {
    Make(10, 5);
    Click(Centre(1, 1).x, Centre(1, 1).y);
    Click(Centre(3, 2).x, Centre(3, 2).y, MK_SHIFT);
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2 3,1 3,2");
    // Only the press is sent before the checks, because they show that this kind of press starts
    // no drag: no capture, no timer and no mode that a release would have to end.
    Down(Centre(2, 2).x, Centre(2, 2).y, MK_CONTROL);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "2,2");
    EXPECT_EQ(Selection(), "2,2") << "the press itself became the selection start";
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(grid->m_nTimerID, 0U);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::Nothing);
    Up(Centre(2, 2).x, Centre(2, 2).y, MK_CONTROL);
}

// Column heading 0,2 selects rows 1 to 3 of column 2, row heading 2,0 selects columns 1 to 3 of
// row 2, and the corner selects all nine cells. Each click replaces the selection before it.
TEST_F(GridMouseTest, HeadingClicksSelectColumnsRowsOrEverything) {
    Make(4, 4);
    Click(Centre(0, 2).x, Centre(0, 2).y);
    EXPECT_EQ(Selection(), "1,2 2,2 3,2");
    Click(Centre(2, 0).x, Centre(2, 0).y);
    EXPECT_EQ(Selection(), "2,1 2,2 2,3");
    Click(Centre(0, 0).x, Centre(0, 0).y);
    EXPECT_EQ(Selection(), "1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3");
    EXPECT_EQ(Cell(grid->GetFocusCell()), "-1,-1") << "a press on a heading leaves no focus cell";
}

TEST_F(GridMouseTest, APressOutsideTheCellsChangesNothing) {
    Make(3, 3);  // cells end at x 160, y 60
    grid->SetFocusCell(1, 1);
    // The widths add up to 40 + 60 + 60 = 160 and the heights to 3 * 20 = 60, so 250,90 is past
    // the last column and the last row.
    Down(250, 90);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,1");
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::Nothing);
    ::SendMessage(hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(250, 90));
    // This covers the press, the double click and the SetFocusCell call above, none of which may
    // notify the parent.
    EXPECT_TRUE(parent.notifications().empty());
}

TEST_F(GridMouseTest, ASecondClickOnTheFocusCellTextEditsAtTheRelease) {
    Make(10, 5);
    const CPoint p = Centre(2, 2);
    // The first click only gives the cell the focus. An edit needs a further press on the text of
    // the cell that already has it, and it opens at the release, so the press alone leaves
    // IsEditing false.
    Click(p.x, p.y);
    Down(p.x, p.y);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::PrepareEdit);
    EXPECT_EQ(::GetCapture(), nullptr) << "an edit press takes no capture";
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());
    Up(p.x, p.y);
    EXPECT_TRUE(grid->GetCell(2, 2)->IsEditing());
    grid->StopEditing();
    host::testing::pumpMessages();
}

// The two settings end differently. Without click editing the second press leaves mode Nothing,
// while on a read-only cell it starts an ordinary selection. Neither may open an editor at the
// release.
TEST_F(GridMouseTest, NoEditFromAClickWhenClickEditIsOffOrTheCellIsReadOnly) {
    Make(10, 5);
    grid->GetCell(2, 2)->SetClickEdit(0);
    CPoint p = Centre(2, 2);
    Click(p.x, p.y);
    Down(p.x, p.y);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::Nothing) << "the press ends without a selection";
    EXPECT_EQ(::GetCapture(), nullptr);
    Up(p.x, p.y);
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());

    // The bit is added to the present state, so the cell keeps its other state bits.
    grid->SetItemState(3, 3, grid->GetItemState(3, 3) | GridCellState::ReadOnly);
    p = Centre(3, 3);
    Click(p.x, p.y);
    Down(p.x, p.y);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SelectCells) << "a read-only cell is just selected again";
    Up(p.x, p.y);
    EXPECT_FALSE(grid->GetCell(3, 3)->IsEditing());
}

TEST_F(GridMouseTest, ADoubleClickEditsAndTellsTheParent) {
    Make(10, 5);
    const CPoint p = Centre(3, 2);
    DoubleClick(p.x, p.y);
    EXPECT_TRUE(grid->GetCell(3, 2)->IsEditing());
    // The clicks around the double click send notices of their own, so the entry is searched for
    // instead of comparing the whole list.
    const auto n = parent.notifications();
    EXPECT_NE(std::find(n.begin(), n.end(), "dblclk 3,2"), n.end());
    grid->StopEditing();
    host::testing::pumpMessages();
}

TEST_F(GridMouseTest, ADoubleClickOnACellWithoutClickEditIsIgnored) {
    Make(10, 5);
    grid->GetCell(3, 2)->SetClickEdit(0);
    const CPoint p = Centre(3, 2);
    Click(p.x, p.y);
    // The click before this has logged its own notices; after the clear, an entry could come only
    // from the double click.
    parent.log.clear();
    ::SendMessage(hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_TRUE(parent.notifications().empty());
    EXPECT_FALSE(grid->GetCell(3, 2)->IsEditing());
}

TEST_F(GridMouseTest, DraggingAColumnDividerSizesTheColumnLeftOfItAtTheRelease) {
    Make(10, 5);
    // Column 1 spans 40..99; its divider is at 100. A press 1 pixel right of it sizes column 1.
    Down(101, 10);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SizingColumn);
    EXPECT_EQ(host::win::cursorName(), "IDC_SIZEWE");
    // The cursor is confined while sizing. The clip rectangle is in screen coordinates, so the
    // client point 41 is converted before comparing. Stopping at 41 keeps a width of at least 1,
    // since the column starts at 40.
    RECT clip{};
    ASSERT_TRUE(host::win::cursorClipped(&clip));
    CPoint leftmost(41, 0);  // the column's left edge + 1, on the screen
    grid->ClientToScreen(&leftmost);
    EXPECT_EQ(clip.left, leftmost.x);
    ::SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 10));  // moves change nothing
    EXPECT_EQ(grid->GetColumnWidth(1), kColumnWidth);
    Up(150, 10);
    // The new width is the release position less the column's left edge: 150 - 40 = 110.
    EXPECT_EQ(grid->GetColumnWidth(1), 110);
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::Nothing);
    EXPECT_EQ(host::win::cursorName(), "IDC_ARROW");
    EXPECT_FALSE(host::win::cursorClipped());
    host::testing::pumpMessages();
    EXPECT_EQ(parent.log.back(), "command 1234 0") << "also after sizing";
}

TEST_F(GridMouseTest, TheTrackingLineIsInvertedAtThePressAndAgainThereAtTheRelease) {
    Make(10, 5);
    // Taking the log empties it, so the drawing done by Make is not counted below.
    host::win::takeWindowLog(hwnd());
    Down(101, 10);
    ::SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 10));
    Up(130, 10);
    std::vector<std::string> inverts;
    for (const auto& line : host::win::takeWindowLog(hwnd()))
        if (line.rfind("InvertRect", 0) == 0) inverts.push_back(line);
    // Inverting the same rectangle twice restores the pixels. Both entries must therefore match
    // exactly, at the press position 101, although the mouse has moved to 120 and 130 in between.
    // A second inversion elsewhere would leave a line on the screen.
    EXPECT_EQ(inverts, (std::vector<std::string>{"InvertRect(101,0,103,110)", "InvertRect(101,0,103,110)"}));
    EXPECT_EQ(grid->GetColumnWidth(1), 90);
}

TEST_F(GridMouseTest, AClickOnTheFocusCellOutsideItsTextDoesNotEdit) {
    Make(10, 5);
    Click(Centre(2, 2).x, Centre(2, 2).y);
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(2, 2, cell));
    // GetCellRect counts the right edge as part of the cell, so this press still hits cell 2,2 but
    // misses its text.
    Down(cell.right, cell.top + 5);  // the last pixel column lies outside the text rectangle
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SelectCells);
    Up(cell.right, cell.top + 5);
    EXPECT_FALSE(grid->GetCell(2, 2)->IsEditing());
}

// Column 1 starts at 40. A release at 41 gives width 1, and one at 30 lies left of the column,
// which gives 0 or 1 depending on the flag. A release at the press point 101 is a case of its own:
// 101 - 40 would make the column 61 wide, yet it stays at 60.
TEST_F(GridMouseTest, SizingLimits) {
    struct Case {
        const char* name;
        int releaseX;
        bool allowZero;
        int width;
    };
    const Case cases[] = {
        {"a release at the press point changes nothing", 101, true, kColumnWidth},
        {"as far left as the cursor may go", 41, true, 1},
        {"left of the column with zero widths allowed", 30, true, 0},
        {"left of the column without zero widths", 30, false, 1},
    };
    for (const auto& c : cases) {
        // Each case needs a new grid, because the width left by the last one would move the
        // divider away from 101.
        Make(10, 5);
        grid->m_bAllowColHide = c.allowZero;
        Down(101, 10);
        Up(c.releaseX, 10);
        EXPECT_EQ(grid->GetColumnWidth(1), c.width) << c.name;
    }
}

TEST_F(GridMouseTest, AHiddenColumnIsSkippedWhenItMayNotBeDraggedOpen) {
    Make(10, 5);
    ASSERT_TRUE(grid->SetColumnWidth(2, 0));  // column 1: 40..99, column 2 hidden, column 3: 100..159
    grid->m_bHiddenColUnhide = FALSE;
    // With column 2 hidden, x 101 lies in column 3 and the divider at 100 closes both columns 1
    // and 2. As column 2 may not be opened, the drag goes to column 1: 120 - 40 = 80.
    Down(101, 10);  // just right of the divider that closes column 1 and hidden column 2
    Up(120, 10);
    EXPECT_EQ(grid->GetColumnWidth(1), 80);
    EXPECT_EQ(grid->GetColumnWidth(2), 0);
}

TEST_F(GridMouseTest, DraggingARowDividerInTheHeadingColumnSizesTheRow) {
    Make(10, 5);
    Down(10, 41);  // just below the divider at 40 between rows 1 and 2
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SizingRow);
    EXPECT_EQ(host::win::cursorName(), "IDC_SIZENS");
    // Row 1 starts at 20, below the heading row, so a release at 70 makes it 70 - 20 = 50 high.
    Up(10, 70);
    EXPECT_EQ(grid->GetRowHeight(1), 50);
    EXPECT_EQ(grid->GetRowHeight(2), kRowHeight);
}

TEST_F(GridMouseTest, NoSizingWhenResizingIsOff) {
    Make(10, 5);
    grid->SetColumnResize(FALSE);
    Down(101, 10);
    // The same press that would size column 1 now counts as a press on a column heading.
    EXPECT_EQ(grid->GetMouseMode(), GridMouseMode::SelectColumns);
    Up(150, 10);
    EXPECT_EQ(grid->GetColumnWidth(1), kColumnWidth);
}

TEST_F(GridMouseTest, ARightClickOnAHeadingFocusesTheFirstCellOfItsLine) {
    Make(10, 5);
    RightClick(Centre(0, 3).x, Centre(0, 3).y);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,3");
    // The notice names the heading that was hit, 0,3, while the focus goes to 1,3, the first cell
    // below it.
    EXPECT_EQ(parent.notifications(), (std::vector<std::string>{"rclick 0,3"}));
    parent.log.clear();
    // The last column ends at 40 + 4 * 60 = 280, so x 290 hits no cell. The parent is still told,
    // with -1,-1, and the focus stays.
    RightClick(290, 105);
    EXPECT_EQ(parent.notifications(), (std::vector<std::string>{"rclick -1,-1"}));
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,3");
}

TEST_F(GridMouseTest, TheAutoScrollTimerGrowsTheSelectionDownwards) {
    Make(10, 5);
    const CPoint p = Centre(4, 2);
    Down(p.x, p.y);
    host::win::setCursorPos(CPoint(p.x, 200));  // below the grid
    // One tick is fired by hand, so the test waits for no clock. It moves the focus a single row,
    // from 4 to 5.
    ASSERT_TRUE(host::win::fireTimer(hwnd(), GRID_AUTOSCROLL_TIMER));
    EXPECT_EQ(Cell(grid->GetFocusCell()), "5,2");
    EXPECT_GT(grid->GetScrollPos32(SB_VERT), 0);
    EXPECT_NE(Selection().find("4,2"), std::string::npos) << "the selection still starts at the press";
    Up(p.x, 200);
    EXPECT_FALSE(host::win::fireTimer(hwnd(), GRID_AUTOSCROLL_TIMER)) << "the release kills the timer";
}

TEST_F(GridMouseTest, TheAutoScrollTimerFollowsTheCursorInEachDirection) {
    struct Case {
        const char* name;
        int x, y;  // where the cursor is, in client coordinates
        const char* focus;
    };
    const Case cases[] = {
        {"right of the grid", 400, 50, "2,3"}, {"above the cells", 70, 5, "1,2"}, {"left of the cells", 10, 50, "2,1"},
        {"inside: nothing", 130, 50, "2,2"},
    };
    for (const auto& c : cases) {
        // Twelve columns in a view 200 wide leave room to scroll to the right. The heading row (y
        // below 20) and the heading column (x below 40) count as outside the cells, so a cursor at
        // 70,5 moves the focus up and one at 10,50 moves it left.
        Make(10, 12, 1, 1, 200, 110);
        const CPoint p = Centre(2, 2);
        Down(p.x, p.y);
        // The cursor position is set in screen coordinates, while the table holds client ones.
        CPoint screen(c.x, c.y);
        grid->ClientToScreen(&screen);
        host::win::setCursorPos(screen);
        ASSERT_TRUE(host::win::fireTimer(hwnd(), GRID_AUTOSCROLL_TIMER)) << c.name;
        EXPECT_EQ(Cell(grid->GetFocusCell()), c.focus) << c.name;
        Up(p.x, p.y);
    }
}

TEST_F(GridMouseTest, LosingTheCaptureStopsTheAutoScrollTimer) {
    Make(10, 5);
    // No release follows the press: the loss of the capture alone has to end the timer.
    Down(Centre(2, 2).x, Centre(2, 2).y);
    ASSERT_NE(grid->m_nTimerID, 0U);
    ::SendMessage(hwnd(), WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(parent.GetSafeHwnd()));
    EXPECT_EQ(grid->m_nTimerID, 0U);
}

TEST_F(GridMouseTest, PointInCellIsRelativeToTheCellOrigin) {
    Make(10, 5);
    // Cell 2,2 starts at x 40 + 60 = 100 and y 20 + 20 = 40, so the point 105,45 lies 5,5 inside
    // it.
    EXPECT_EQ(grid->PointInCell(2, 2, CPoint(105, 45)), CPoint(5, 5));
    Scroll(SB_VERT, SB_BOTTOM);
    EXPECT_EQ(grid->PointInCell(2, 2, CPoint(105, 45)), CPoint(0, 0)) << "scrolled away: no origin";
}

TEST_F(GridMouseTest, DragImageIsTheFocusCellsPicture) {
    Make(10, 5);
    EXPECT_EQ(grid->MakeDragImage(nullptr), nullptr) << "no focus cell";
    grid->SetFocusCell(2, 2);
    CPoint hotSpot;
    // The caller owns the returned image list, hence the unique_ptr.
    std::unique_ptr<CImageList> image(grid->MakeDragImage(&hotSpot));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageCount(), 1);
    EXPECT_EQ(hotSpot, CPoint(kColumnWidth - 1, kRowHeight - 1));
}

} // namespace
} // namespace gridview

namespace gridview {
namespace {

// MoveRowOrder takes a row out and puts it back directly after the target: 1 after 3 gives 0 2 3 1
// 4, and 3 after 1 gives 0 1 3 2 4. A row moved onto itself, or an index outside 0 to 4, leaves
// the order alone.
TEST_F(GridMouseTest, RowOrderIsTheIdentityAndAMovedRowFollowsItsTarget) {
    Make(5, 3);
    grid->ResetRowOrder();
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    struct Case {
        int from, to;
        std::vector<int> order;
    };
    const Case cases[] = {
        {1, 3, {0, 2, 3, 1, 4}}, {3, 1, {0, 1, 3, 2, 4}}, {0, 4, {1, 2, 3, 4, 0}},
        {2, 2, {0, 1, 2, 3, 4}}, {1, 5, {0, 1, 2, 3, 4}}, {-1, 2, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // The moves act on one grid and would add up without this reset.
        grid->ResetRowOrder();
        grid->MoveRowOrder(c.from, c.to);
        EXPECT_EQ(grid->GetRowOrder(), c.order) << c.from << " after " << c.to;
    }
}

} // namespace
} // namespace gridview
