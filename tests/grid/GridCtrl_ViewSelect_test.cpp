// The focus cell and the selection of the grid.
#include "GridCtrl_View_fixture.h"

namespace gridview {
namespace {

using GridSelectTest = GridViewTest;

TEST_F(GridSelectTest, RangesAreClampedOutOfTheHeadings) {
    Make(5, 4);
    grid->SetSelectedRange(0, 0, 0, 0);
    EXPECT_EQ(Selection(), "1,1");
    grid->SetSelectionIncludesFixedColumns(TRUE);
    grid->SetSelectedRange(0, 0, 0, 0);
    EXPECT_EQ(Selection(), "1,0") << "the fixed column may be selected; the heading row never";
}

TEST_F(GridSelectTest, ANewRangeReplacesTheOldAndBadRangesOnlyDeselect) {
    Make(6, 5);
    grid->SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    grid->SetSelectedRange(2, 2, 3, 3);
    EXPECT_EQ(Selection(), "2,2 2,3 3,2 3,3");
    grid->SetSelectedRange(2, 2, 9, 3);  // beyond the last row
    EXPECT_EQ(Selection(), "");
    grid->SetSelectedRange(1, 1, 1, 4);
    grid->SetSelectedRange(1, 2, 1, 3, FALSE, FALSE);  // deselect part of it
    EXPECT_EQ(Selection(), "1,1 1,4");
}

// A range that selects nothing still deselects the cells within its bounds, and they are drawn again.
TEST_F(GridSelectTest, CellsDeselectedByARangeBeyondTheGridAreDrawnAgain) {
    Make(6, 5);
    grid->SetSelectedRange(2, 2, 3, 3);
    host::win::paint(grid->m_hWnd);
    ASSERT_FALSE(host::win::needsPaint(grid->m_hWnd));
    grid->SetSelectedRange(2, 2, 9, 3); // beyond the last row
    EXPECT_EQ(Selection(), "");
    EXPECT_TRUE(host::win::needsPaint(grid->m_hWnd));
    host::win::paint(grid->m_hWnd);
    grid->SetSelectedRange(2, 2, 3, 3);
    EXPECT_TRUE(host::win::needsPaint(grid->m_hWnd));
}

TEST_F(GridSelectTest, SelectedCellRangeBoundsTheSelection) {
    Make(6, 5);
    const CellRange none = grid->GetSelectedCellRange();
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none, CellRange(6, 5, -1, -1));
    grid->SetItemState(2, 3, grid->GetItemState(2, 3) | GridCellState::Selected);
    grid->SetItemState(4, 1, grid->GetItemState(4, 1) | GridCellState::Selected);
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(2, 1, 4, 3));
}

TEST_F(GridSelectTest, ResetSelectedRangeClearsSelectionAndFocus) {
    Make(6, 5);
    grid->SetFocusCell(2, 2);
    grid->SetSelectedRange(1, 1, 3, 3);
    grid->ResetSelectedRange();
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(Cell(grid->GetFocusCell()), "-1,-1");
    EXPECT_EQ(grid->GetItemState(2, 2) & GridCellState::Focused, 0U);
}

TEST_F(GridSelectTest, FocusCellIsRaisedOutOfTheHeadingsAndCarriesTheFocusedBit) {
    Make(6, 5);
    EXPECT_EQ(Cell(grid->SetFocusCell(0, 0)), "-1,-1") << "the previous focus cell";
    EXPECT_EQ(Cell(grid->GetFocusCell()), "1,1");
    EXPECT_NE(grid->GetItemState(1, 1) & GridCellState::Focused, 0U);
    EXPECT_EQ(Cell(grid->SetFocusCell(3, 2)), "1,1");
    EXPECT_EQ(grid->GetItemState(1, 1) & GridCellState::Focused, 0U);
    EXPECT_NE(grid->GetItemState(3, 2) & GridCellState::Focused, 0U);
}

// The texts drawn by the window's own device contexts since the last look (single-cell redraws).
std::vector<std::string> RedrawnTexts(HWND window) {
    std::vector<std::string> texts;
    for (const auto& line : host::win::takeWindowLog(window))
        if (line.rfind("DrawText(\"", 0) == 0) texts.push_back(line.substr(10, line.find('"', 10) - 10));
    return texts;
}

TEST_F(GridSelectTest, MovingTheFocusRedrawsBothCellsAndTheirHeadingsWithoutAPaint) {
    Make(6, 5);
    grid->SetFocusCell(2, 2);
    RedrawnTexts(hwnd());
    grid->SetFocusCell(3, 3);
    EXPECT_EQ(RedrawnTexts(hwnd()), (std::vector<std::string>{"r2c2", "r0c2", "r2c0", "r3c3", "r0c3", "r3c0"}));
    grid->SetTrackFocusCell(FALSE);
    grid->SetFocusCell(3, 4);
    EXPECT_EQ(RedrawnTexts(hwnd()), (std::vector<std::string>{"r3c3", "r3c4"})) << "without heading tracking";
}

// A range over part of the old selection: the cells it leaves are deselected and drawn first, then every
// cell of the range row by row, those that stay selected among them.
TEST_F(GridSelectTest, AnOverlappingRangeRedrawsTheCellsItLeavesAndThenEveryCellItCovers) {
    Make(6, 5);
    grid->SetSelectedRange(1, 1, 2, 2);
    RedrawnTexts(hwnd());
    grid->SetSelectedRange(2, 2, 3, 3, TRUE);
    EXPECT_EQ(RedrawnTexts(hwnd()),
              (std::vector<std::string>{"r1c1", "r1c2", "r2c1", "r2c2", "r2c3", "r3c2", "r3c3"}));
    EXPECT_EQ(Selection(), "2,2 2,3 3,2 3,3");
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(2, 2, 3, 3));
    grid->SelectAllCells();
    const std::string all = Selection();
    grid->SelectAllCells();
    EXPECT_EQ(Selection(), all) << "selecting everything again keeps everything selected";
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(1, 1, 5, 4));
    grid->SetSelectedRange(1, 2, 5, 3, FALSE, FALSE); // deselect two columns of it
    EXPECT_EQ(Selection(), "1,1 1,4 2,1 2,4 3,1 3,4 4,1 4,4 5,1 5,4");
}

// Cells taken off the end of the grid leave the set of selected cells with their selected bits: those
// made again in their places are new and unselected, and a selection of everything, which asks the set
// which cells are to change, takes them.
TEST_F(GridSelectTest, RowsAndColumnsMadeAgainAfterAShrinkAreNotSelected) {
    Make(6, 5);
    grid->SelectAllCells();
    ASSERT_TRUE(grid->SetRowCount(3) && grid->SetColumnCount(3));
    ASSERT_TRUE(grid->SetRowCount(6) && grid->SetColumnCount(5));
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(1, 1, 2, 2));
    grid->SelectAllCells();
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(1, 1, 5, 4));
    EXPECT_TRUE(grid->IsCellSelected(5, 4));
    EXPECT_TRUE(grid->IsCellSelected(4, 3));
}

TEST_F(GridSelectTest, NothingIsSelectedWhenSelectionIsOff) {
    Make(6, 5);
    grid->EnableSelection(FALSE);
    grid->SetSelectedRange(1, 1, 2, 2);
    grid->SelectAllCells();
    EXPECT_EQ(Selection(), "");
}

TEST_F(GridSelectTest, SelectingCellsRowsAndColumnsFromTheStartCell) {
    Make(5, 4);
    grid->m_SelectionStartCell = CCellID(1, 2);
    grid->SelectCells(CCellID(2, 1));
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    grid->SelectRows(CCellID(2, 3));
    EXPECT_EQ(Selection(), "1,1 1,2 1,3 2,1 2,2 2,3");
    grid->SelectColumns(CCellID(3, 3));
    EXPECT_EQ(Selection(), "1,2 1,3 2,2 2,3 3,2 3,3 4,2 4,3");
    grid->SetColumnSelection(FALSE);
    grid->SelectColumns(CCellID(3, 1));
    EXPECT_EQ(Selection(), "1,2 1,3 2,2 2,3 3,2 3,3 4,2 4,3") << "column selection is off: nothing changes";
    grid->SelectCells(CCellID(0, 1));
    EXPECT_EQ(Selection(), "1,2 1,3 2,2 2,3 3,2 3,3 4,2 4,3") << "a heading cell selects nothing";
    grid->SelectAllCells();
    EXPECT_EQ(Selection(), "1,1 1,2 1,3 2,1 2,2 2,3 3,1 3,2 3,3 4,1 4,2 4,3");
}

// The selection names display positions: with the columns shown in another order than they are stored, a
// range selects, and the next range deselects, the cells shown in it, whichever stored cells they are.
TEST_F(GridSelectTest, ARangeSelectsTheCellsShownInItWhateverTheColumnOrder) {
    Make(4, 4);
    int* layout = nullptr;
    const int count = grid->GetColumnLayout(&layout);
    ASSERT_EQ(count, 10);
    layout[2] = 0, layout[3] = 3, layout[4] = 2, layout[5] = 1; // display 1 shows stored column 3, and back
    grid->SetColumnLayout(layout, count);
    delete[] layout;
    CGridCellBase* shownAt1 = grid->GetCell(2, 1);
    CGridCellBase* shownAt3 = grid->GetCell(2, 3);

    grid->SetSelectedRange(1, 1, 2, 1);
    EXPECT_EQ(Selection(), "1,1 2,1");
    EXPECT_TRUE(shownAt1->IsSelected());
    EXPECT_FALSE(shownAt3->IsSelected());
    grid->SetSelectedRange(2, 3, 3, 3);
    EXPECT_EQ(Selection(), "2,3 3,3");
    EXPECT_FALSE(shownAt1->IsSelected()) << "the old range is deselected where it is shown";
    EXPECT_TRUE(shownAt3->IsSelected());
}

} // namespace
} // namespace gridview
