// The grid's keyboard: the focus cell moves by the arrow, Tab, page, Home and End keys, the selection
// follows it (Shift keeps where it started), the parent hears of each change, and the view scrolls.
#include "GridCtrl_View_fixture.h"
#include "platform/cstring_text.h"

namespace gridview {
namespace {

using GridKeysTest = GridViewTest;

// One table row: the keys go out in order, each with Shift held or not as `shift` says, and
// `focus` is the expected end cell in the "row,column" form of Cell().
struct KeyCase {
    const char* name;
    int startRow, startCol;
    std::vector<UINT> keys;
    bool shift;
    const char* focus;
};

// Counting starts at 0 and row 0 and column 0 are headings, so in a 10 by 5 grid the focus can
// reach rows 1 to 9 and columns 1 to 4.
TEST_F(GridKeysTest, KeysMoveTheFocusCell) {
    const KeyCase cases[] = {
        {"down", 1, 1, {VK_DOWN}, false, "2,1"},
        {"down on the last row stays", 9, 1, {VK_DOWN}, false, "9,1"},
        {"up stops below the headings", 1, 2, {VK_UP}, false, "1,2"},
        {"right", 1, 1, {VK_RIGHT, VK_RIGHT}, false, "1,3"},
        {"right on the last column stays", 1, 4, {VK_RIGHT}, false, "1,4"},
        {"left stops right of the headings", 3, 1, {VK_LEFT}, false, "3,1"},
        {"tab", 1, 1, {VK_TAB}, false, "1,2"},
        {"tab in the last column wraps", 1, 4, {VK_TAB}, false, "2,1"},
        {"tab in the last cell stays", 9, 4, {VK_TAB}, false, "9,4"},
        {"shift-tab in the first column wraps back", 2, 1, {VK_TAB}, true, "1,4"},
        {"shift-tab in the first cell stays", 1, 1, {VK_TAB}, true, "1,1"},
        {"home", 3, 3, {VK_HOME}, false, "3,1"},
        {"end", 3, 2, {VK_END}, false, "3,4"},
        {"page down moves as far as the view", 1, 2, {VK_NEXT}, false, "6,2"},
        {"page down at the end goes to the last row", 1, 2, {VK_NEXT, VK_NEXT, VK_NEXT}, false, "9,2"},
        {"page up at the top goes to the first row", 3, 2, {VK_PRIOR}, false, "1,2"},
    };
    for (const auto& c : cases) {
        // A new grid for each case keeps scroll position and selection from leaking into the next
        // one, which matters for the page keys.
        Make(10, 5);
        grid->SetFocusCell(c.startRow, c.startCol);
        for (UINT key : c.keys) Key(key, c.shift);
        EXPECT_EQ(Cell(grid->GetFocusCell()), c.focus) << c.name;
    }
}

// Ten rows do not fit into the view, so reaching 9,4 has to scroll, and the way back has to end at
// position 0 exactly.
TEST_F(GridKeysTest, CtrlHomeAndCtrlEndGoToTheCornersAndScroll) {
    Make(10, 5);
    grid->SetFocusCell(4, 3);
    Key(VK_END, false, true);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "9,4");
    EXPECT_TRUE(grid->IsCellVisible(9, 4));
    EXPECT_GT(grid->GetScrollPos32(SB_VERT), 0);
    Key(VK_HOME, false, true);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,1");
    EXPECT_EQ(grid->GetScrollPos32(SB_VERT), 0);
}

TEST_F(GridKeysTest, HiddenRowsAndColumnsAreSteppedOver) {
    Make(10, 5);
    // A height or width of 0 hides the line. Row 2 and column 2 are then passed in both
    // directions: 1,1 goes down to 3,1, and 3,3 goes left to 3,1.
    ASSERT_TRUE(grid->SetRowHeight(2, 0));
    ASSERT_TRUE(grid->SetColumnWidth(2, 0));
    grid->SetFocusCell(1, 1);
    Key(VK_DOWN);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "3,1");
    Key(VK_RIGHT);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "3,3");
    Key(VK_LEFT);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "3,1");
    Key(VK_UP);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,1");
}

TEST_F(GridKeysTest, PlainArrowsMoveTheSelectionAndShiftArrowsGrowItFromItsStart) {
    Make(10, 5);
    Click(Centre(2, 2).x, Centre(2, 2).y);
    EXPECT_EQ(Selection(), "2,2");
    // The click fixed the start at 2,2. Shift moves only the far corner, to 2,3 and then 3,3, and
    // the selection is the rectangle between the two.
    Key(VK_RIGHT, true);
    Key(VK_DOWN, true);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "3,3");
    EXPECT_EQ(Selection(), "2,2 2,3 3,2 3,3");
    Key(VK_DOWN);
    EXPECT_EQ(Selection(), "4,3") << "a plain arrow starts a new selection at the new cell";
    // This proves that the plain arrow moved the start to 4,3. From the old start 2,2 the range
    // would have been 2,2 3,2 4,2.
    Key(VK_LEFT, true);
    EXPECT_EQ(Selection(), "4,2 4,3");
}

// Both notices name the cell moved to, not the one left behind.
TEST_F(GridKeysTest, EachMoveTellsTheParentBeforeAndAfterTheSelectionChanges) {
    Make(10, 5);
    grid->SetFocusCell(1, 1);
    parent.log.clear();
    Key(VK_DOWN);
    EXPECT_EQ(parent.notifications(), (std::vector<std::string>{"selchanging 2,1", "selchanged 2,1"}));
    parent.log.clear();
    Key(VK_DOWN);
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(parent.notifications(),
              (std::vector<std::string>{"selchanging 3,1", "selchanged 3,1", "selchanging 2,1", "selchanged 2,1",
                                        "selchanging 1,1", "selchanged 1,1"}));
    parent.log.clear();
    Key(VK_UP);
    EXPECT_TRUE(parent.notifications().empty()) << "the first row: nothing moves, nothing is told";
}

TEST_F(GridKeysTest, MovingOutOfTheViewScrollsIt) {
    Make(10, 5);
    grid->SetFocusCell(5, 1);
    Key(VK_DOWN);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "6,1");
    EXPECT_TRUE(grid->IsCellVisible(6, 1));
    EXPECT_GT(grid->GetScrollPos32(SB_VERT), 0);
    // The bottom edge is checked too, since a row cut off by the lower border would not count as
    // fully shown. GetCellRect is asked after the key, so it gives the scrolled position.
    CRect cell, client;
    grid->GetCellRect(6, 1, cell);
    grid->GetClientRect(client);
    EXPECT_LE(cell.bottom, client.bottom) << "scrolled until the whole row shows";
}

TEST_F(GridKeysTest, WithoutAFocusCellKeysDoNothing) {
    Make(10, 5);
    Key(VK_DOWN);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "-1,-1");
    EXPECT_EQ(Selection(), "");
    // The whole log is compared, so a stray command would fail here as well as a notification.
    EXPECT_TRUE(parent.log.empty());
}

TEST_F(GridKeysTest, TabCanHandTheFocusToTheNextDialogControl) {
    Make(10, 5);
    grid->SetFocusCell(1, 1);
    grid->SetTabLeavesGrid(TRUE);
    Key(VK_TAB);
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,1");
    // GridParent logs WM_NEXTDLGCTL under this name. As the only entry, it also shows that no
    // selection change was announced.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"nextdlgctl"}));
}

TEST_F(GridKeysTest, DialogCodeAsksForArrowsCharactersAndTab) {
    Make(3, 3);
    // 0x83 is DLGC_WANTARROWS (0x01), DLGC_WANTTAB (0x02) and DLGC_WANTCHARS (0x80) together;
    // without the Tab bit 0x81 remains.
    EXPECT_EQ(::SendMessage(hwnd(), WM_GETDLGCODE, 0, 0), 0x83);
    host::win::setKeyDown(VK_CONTROL, true);
    EXPECT_EQ(::SendMessage(hwnd(), WM_GETDLGCODE, 0, 0), 0x81) << "Ctrl+Tab belongs to the dialog";
    // Ctrl must be up again, or the last check would pass without SetHandleTabKey having any
    // effect.
    host::win::setKeyDown(VK_CONTROL, false);
    grid->SetHandleTabKey(FALSE);
    EXPECT_EQ(::SendMessage(hwnd(), WM_GETDLGCODE, 0, 0), 0x81);
}

TEST_F(GridKeysTest, EditKeys) {
    Make(6, 4);
    grid->SetFocusCell(2, 2);
    Key('A', false, true);
    EXPECT_EQ(Selection(), "1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,1 4,2 4,3 5,1 5,2 5,3") << "Ctrl+A";
    EXPECT_EQ(Cell(grid->GetFocusCell()), "2,2");

    // Setting a range leaves the focus at 2,2, so Delete works on 3,1 and 3,2 while F2 below edits
    // a cell outside the range.
    grid->SetSelectedRange(3, 1, 3, 2);
    Key(VK_DELETE);
    EXPECT_EQ(CStringToStdString(grid->GetItemText(3, 1)), "") << "Delete clears the selected texts";
    EXPECT_EQ(CStringToStdString(grid->GetItemText(3, 2)), "");
    EXPECT_EQ(CStringToStdString(grid->GetItemText(3, 3)), "r3c3");

    Key(VK_F2);
    EXPECT_TRUE(grid->GetCell(2, 2)->IsEditing()) << "F2 edits the focus cell";
    grid->StopEditing();
    host::testing::pumpMessages();
}

// The focus moves to 2,2 only, yet row 2 is selected across all columns except the heading.
TEST_F(GridKeysTest, ListModeSelectsWholeRows) {
    Make(10, 5);
    grid->SetListMode(TRUE);
    grid->SetFocusCell(1, 2);
    Key(VK_DOWN);
    EXPECT_EQ(Selection(), "2,1 2,2 2,3 2,4");
}

} // namespace
} // namespace gridview
