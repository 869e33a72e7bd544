// Rows, columns and cell storage: counts, fixed counts with their state bits, inserting and deleting,
// cell types, and memory failures that leave the grid whole.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

// The state bits of every cell, row by row: "70 30 30 / 50 00 00".
std::string States(const CGridCtrl& g) {
    std::string out;
    char buf[16];
    for (int r = 0; r < g.GetRowCount(); ++r) {
        if (r) out += "/ ";
        for (int c = 0; c < g.GetColumnCount(); ++c) {
            // The mask drops the modified mark, which filled cells carry and which would blur the
            // fixed bits. Each cell ends with a space, so the expected strings do too.
            std::snprintf(buf, sizeof buf, "%02X ", g.GetItemState(r, c) & 0x7Fu);
            out += buf;
        }
    }
    return out;
}

// The texts of one row joined by "|".
std::wstring RowTexts(const CGridCtrl& g, int row) {
    std::wstring out;
    for (int c = 0; c < g.GetColumnCount(); ++c) out += (c ? L"|" : L"") + g.GetItemText(row, c).str();
    return out;
}

// Dropping the rows takes the fixed rows with them but leaves the columns, including the fixed
// one.
TEST_F(GridModelTest, SetRowCountZeroDeletesEveryCellAndTheFixedRows) {
    Make(4, 3, 2, 1);
    ASSERT_TRUE(grid->SetRowCount(0));
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_EQ(grid->GetFixedRowCount(), 0);
    EXPECT_EQ(grid->GetColumnCount(), 3);
    EXPECT_EQ(grid->GetCell(0, 0), nullptr);
    ASSERT_TRUE(grid->SetRowCount(2));
    EXPECT_EQ(Text(1, 2), L"");
    // Growing again makes blank cells. Column 0 is still fixed, so its cells start with 0x50, and
    // row 0 is no longer fixed.
    EXPECT_EQ(grid->GetItemState(1, 0) & ~GridCellState::Modified, 0x50u);
}

// A cell in a fixed row carries 0x30, one in a fixed column 0x50, and the corner both, 0x70. The
// bit 0x10 is common to the two, so lowering one count must not clear it where the other still
// applies.
TEST_F(GridModelTest, FixedCountsSetAndClearTheFixedBits) {
    Make(3, 3, 0, 0);
    ASSERT_TRUE(grid->SetFixedRowCount(1));
    EXPECT_EQ(States(*grid), "30 30 30 / 00 00 00 / 00 00 00 ");
    ASSERT_TRUE(grid->SetFixedColumnCount(1));
    EXPECT_EQ(States(*grid), "70 30 30 / 50 00 00 / 50 00 00 ");
    ASSERT_TRUE(grid->SetFixedRowCount(2));
    EXPECT_EQ(States(*grid), "70 30 30 / 70 30 30 / 50 00 00 ");
    // Lowering 2 -> 1: row 1 keeps its fixed-column bits only where the column is fixed.
    ASSERT_TRUE(grid->SetFixedRowCount(1));
    EXPECT_EQ(States(*grid), "70 30 30 / 50 00 00 / 50 00 00 ");
    ASSERT_TRUE(grid->SetFixedColumnCount(0));
    EXPECT_EQ(States(*grid), "30 30 30 / 00 00 00 / 00 00 00 ");
    // A negative count is refused and the old one stays.
    EXPECT_FALSE(grid->SetFixedRowCount(-1));
    EXPECT_EQ(grid->GetFixedRowCount(), 1);
}

// Colours set on a body cell are dropped once its row becomes fixed, so that it takes on the look
// of the headings. Row 2 stays in the body and keeps its colour.
TEST_F(GridModelTest, RowsThatBecomeFixedTakeTheDefaultColours) {
    Make(3, 2, 0, 0);
    grid->SetItemBkColour(1, 1, RGB(1, 2, 3));
    grid->SetItemFgColour(1, 1, RGB(4, 5, 6));
    grid->SetItemBkColour(2, 1, RGB(7, 8, 9));
    ASSERT_TRUE(grid->SetFixedRowCount(2));
    EXPECT_EQ(grid->GetItemBkColour(1, 1), CLR_DEFAULT);
    EXPECT_EQ(grid->GetItemFgColour(1, 1), CLR_DEFAULT);
    EXPECT_EQ(grid->GetItemBkColour(2, 1), RGB(7, 8, 9));
}

// Fixed rows and columns are part of the total counts, so a larger fixed count pulls the total up
// with it: 1 by 1 becomes 3 by 2, and each cell is then fixed both ways.
TEST_F(GridModelTest, AFixedCountBeyondTheRowsGrowsTheGrid) {
    Make(1, 1, 0, 0);
    ASSERT_TRUE(grid->SetFixedRowCount(3));
    ASSERT_TRUE(grid->SetFixedColumnCount(2));
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetColumnCount(), 2);
    EXPECT_EQ(States(*grid), "70 70 / 70 70 / 70 70 ");
}

// A cell's type is its class, so changing it means a new object that takes over text, colours,
// state and the link to the grid. Pointers from GetCell don't survive this call.
TEST_F(GridModelTest, SetCellTypeReplacesTheCellAndKeepsItsAttributes) {
    Make(3, 3);
    grid->SetItemBkColour(1, 1, RGB(10, 20, 30));
    grid->SetItemState(1, 1, GridCellState::ReadOnly);
    CGridCellBase* old = grid->GetCell(1, 1);
    ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
    CGridCellBase* cell = grid->GetCell(1, 1);
    // The old pointer serves as an address here; it must not be read through after the
    // replacement.
    ASSERT_NE(cell, old);
    EXPECT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CGridCellCheck)));
    EXPECT_STREQ(cell->GetText(), L"r1c1");
    EXPECT_EQ(cell->GetBackClr(), RGB(10, 20, 30));
    EXPECT_TRUE(cell->IsReadOnly());
    EXPECT_EQ(cell->GetGrid(), grid.get());
    // Refused: not a cell class, no class, outside the grid.
    EXPECT_FALSE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCtrl)));
    EXPECT_FALSE(grid->SetCellType(1, 1, nullptr));
    EXPECT_FALSE(grid->SetCellType(3, 1, RUNTIME_CLASS(CGridCellCombo)));
    // The refused calls must leave the very same object in place.
    EXPECT_EQ(grid->GetCell(1, 1), cell);
}

// The default type applies to cells made afterwards: row 2 is added later and gets combo cells,
// while row 1 keeps its class. A class that is not a cell class is refused.
TEST_F(GridModelTest, TheDefaultCellTypeMakesTheNewCells) {
    Make(2, 2);
    EXPECT_FALSE(grid->SetDefaultCellType(RUNTIME_CLASS(CGridCtrl)));
    ASSERT_TRUE(grid->SetDefaultCellType(RUNTIME_CLASS(CGridCellCombo)));
    ASSERT_TRUE(grid->SetRowCount(3));
    EXPECT_FALSE(grid->GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
    EXPECT_TRUE(grid->GetCell(2, 1)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
    // A new cell takes its default cell's format.
    EXPECT_EQ(grid->GetItemFormat(2, 1), grid->GetDefaultCell(FALSE, FALSE)->GetFormat());
}

// A refused position returns -1 and leaves the cells as they were. On success the result is the
// index of the new column.
TEST_F(GridModelTest, InsertColumnAppendsOrInsertsAndRefusesFixedPositions) {
    Make(3, 3);
    EXPECT_EQ(grid->InsertColumn(L"H", DT_CENTER, 0), -1);  // a fixed column
    EXPECT_EQ(grid->InsertColumn(L"H", DT_CENTER, 4), -1);  // beyond the count
    EXPECT_EQ(grid->GetColumnCount(), 3);
    EXPECT_EQ(RowTexts(*grid, 1), L"r1c0|r1c1|r1c2");

    grid->SetFocusCell(1, 2);
    ASSERT_EQ(grid->InsertColumn(L"新", DT_RIGHT, 1), 1);
    EXPECT_EQ(grid->GetColumnCount(), 4);
    // The text goes to the heading row, and the other rows get an empty cell, seen as two bars in
    // a row below. The format, by contrast, is applied down the whole column.
    EXPECT_EQ(RowTexts(*grid, 0), L"r0c0|新|r0c1|r0c2");
    EXPECT_EQ(RowTexts(*grid, 2), L"r2c0||r2c1|r2c2");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid->GetItemFormat(r, 1), static_cast<UINT>(DT_RIGHT));
    // The new column is made as wide as its heading needs.
    EXPECT_EQ(grid->GetColumnWidth(1), grid->GetCellTextExtent(0, 1, L"新").cx);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(-1, -1));  // inserting resets the selection and the focus

    // Without a position the column goes to the end, here index 4, with centred single-line text
    // as the default format.
    ASSERT_EQ(grid->InsertColumn(L"end"), 4);
    EXPECT_EQ(Text(0, 4), L"end");
    EXPECT_EQ(grid->GetItemFormat(1, 4), static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

// The heading needs a cell to live in, so the first column of an empty grid brings a row with it.
TEST_F(GridModelTest, InsertColumnIntoAGridWithoutRowsMakesTheHeadingRow) {
    Make(0, 0, 0, 0);
    ASSERT_EQ(grid->InsertColumn(L"A"), 0);
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(Text(0, 0), L"A");
}

// The heading of a row goes into column 0, and its text extent gives the row height.
TEST_F(GridModelTest, InsertRowAppendsOrInsertsAndSizesTheRowToItsHeading) {
    Make(3, 2);
    EXPECT_EQ(grid->InsertRow(L"x", 0), -1);  // a fixed row
    EXPECT_EQ(grid->InsertRow(L"x", 3), -1);  // not below the count
    EXPECT_EQ(grid->GetRowCount(), 3);

    grid->SetFocusCell(2, 1);
    ASSERT_EQ(grid->InsertRow(L"二", 1), 1);
    EXPECT_EQ(RowTexts(*grid, 1), L"二|");
    EXPECT_EQ(RowTexts(*grid, 2), L"r1c0|r1c1");
    EXPECT_EQ(grid->GetRowHeight(1), grid->GetCellTextExtent(1, 0, L"二").cy);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(-1, -1));
    // Column 0 is fixed, so the new row's first cell must get the fixed-column bits as it is made.
    EXPECT_EQ(grid->GetItemState(1, 0) & ~GridCellState::Modified, 0x50u);

    // An empty heading has no text to measure, so the height comes from the default cell for fixed
    // rows. The cast is needed to reach GetHeight.
    ASSERT_EQ(grid->InsertRow(L""), 4);
    const auto* fixedRowDefault = static_cast<CGridDefaultCell*>(grid->GetDefaultCell(TRUE, FALSE));
    EXPECT_EQ(grid->GetRowHeight(4), fixedRowDefault->GetHeight());
}

// A refused deletion leaves the focus alone, while a successful one drops it, since its position
// could now name another cell.
TEST_F(GridModelTest, DeletingRowsAndColumnsShiftsTheCellsAndDropsTheFocus) {
    Make(4, 4);
    grid->SetFocusCell(2, 2);
    EXPECT_FALSE(grid->DeleteRow(4));
    EXPECT_FALSE(grid->DeleteColumn(-1));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(2, 2));
    ASSERT_TRUE(grid->DeleteRow(1));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(RowTexts(*grid, 1), L"r2c0|r2c1|r2c2|r2c3");
    ASSERT_TRUE(grid->DeleteColumn(2));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(RowTexts(*grid, 1), L"r2c0|r2c1|r2c3");
    // Deleting a fixed column or row lowers the fixed count too; otherwise the next body column or
    // row would slip into the fixed area.
    ASSERT_TRUE(grid->DeleteColumn(0));
    EXPECT_EQ(grid->GetFixedColumnCount(), 0);
    ASSERT_TRUE(grid->DeleteRow(0));
    EXPECT_EQ(grid->GetFixedRowCount(), 0);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetColumnCount(), 2);
}

// Display position 1 shows stored column 3 and position 3 stored column 1.
void SwapColumnsOneAndThree(CGridCtrl& g) {
    // GetColumnLayout allocates the array and the caller frees it with delete[]. The order begins
    // at index 2, so layout[2 + d] is the stored column shown at position d. This needs a grid of
    // exactly four columns, as index 5 is the last one written.
    int* layout = nullptr;
    const int count = g.GetColumnLayout(&layout);
    layout[2] = 0, layout[3] = 3, layout[4] = 2, layout[5] = 1;
    g.SetColumnLayout(layout, count);
    delete[] layout;
}

TEST_F(GridModelTest, RecountingReorderedColumnsLeavesNoFocusOnAnotherCell) {
    // The count resets the column order; a focus kept by position would name another cell than the one
    // carrying the focused bit.
    for (const int cols : {3, 5}) {
        SCOPED_TRACE(cols);
        Make(4, 4);
        SwapColumnsOneAndThree(*grid);
        grid->SetFocusCell(2, 1);
        // Confirms that the swap took effect: position 1 shows the cell of stored column 3.
        ASSERT_EQ(Text(2, 1), L"r2c3");
        ASSERT_TRUE(grid->SetColumnCount(cols));
        EXPECT_EQ(grid->GetFocusCell(), CCellID(-1, -1));
        for (int r = 0; r < grid->GetRowCount(); ++r)
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                EXPECT_EQ(grid->GetItemState(r, c) & GridCellState::Focused, 0u) << r << "," << c;
    }
}

// After the order is reset, position 1 shows stored column 1, while the Selected bits sit on cells
// of stored column 3. The map of selected cells and the bits have to agree again.
TEST_F(GridModelTest, RecountingReorderedColumnsLeavesNoSelectionNamingOtherCells) {
    Make(3, 4, 1, 1);
    SwapColumnsOneAndThree(*grid);
    grid->SetSelectedRange(1, 1, 2, 1);  // the cells of stored column 3
    ASSERT_TRUE(grid->SetColumnCount(5));
    for (int r = 0; r < grid->GetRowCount(); ++r)
        for (int c = 0; c < grid->GetColumnCount(); ++c) {
            CCellID found;
            // The map key packs the column into the upper 16 bits and the row into the lower: row
            // 2, column 1 gives 0x10002.
            const bool listed = grid->m_SelectedCellMap.Lookup(static_cast<DWORD>((c << 16) | r), found) != 0;
            // Compares in both directions, so a stale map entry and a leftover bit each count as a
            // failure. Whether the selection is kept or dropped is left open.
            EXPECT_EQ(listed, (grid->GetItemState(r, c) & GridCellState::Selected) != 0) << r << "," << c;
        }
}

TEST_F(GridModelTest, DeleteNonFixedRowsKeepsTheHeadings) {
    Make(5, 2, 2, 1);
    ASSERT_TRUE(grid->DeleteNonFixedRows());
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(RowTexts(*grid, 1), L"r1c0|r1c1");
    // Unlike the call above, this removes the headings and columns as well and resets both fixed
    // counts.
    ASSERT_TRUE(grid->DeleteAllItems());
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_EQ(grid->GetColumnCount(), 0);
    EXPECT_EQ(grid->GetFixedRowCount(), 0);
    EXPECT_EQ(grid->GetFixedColumnCount(), 0);
}

// Shrinking cuts by stored number and not by display position. The order is reversed, so stored
// columns 3 and 2 stand in front, yet they are the ones that go, and the rest returns to stored
// order.
TEST_F(GridModelTest, ShrinkingReorderedColumnsDropsTheLastStoredOnes) {
    Make(2, 4, 0, 0);
    int* layout = nullptr;
    const int count = grid->GetColumnLayout(&layout);
    layout[2] = 3, layout[3] = 2, layout[4] = 1, layout[5] = 0;
    grid->SetColumnLayout(layout, count);
    delete[] layout;
    ASSERT_EQ(Text(0, 0), L"r0c3");
    ASSERT_TRUE(grid->SetColumnCount(2));
    EXPECT_EQ(RowTexts(*grid, 1), L"r1c0|r1c1");
    EXPECT_EQ(grid->GetColumnOrder(), (std::vector<int>{0, 1}));
}

// Widths belong to stored columns, so each operation on a display position has to translate it
// first. The order 2, 0, 1 makes every position differ from its stored number, which would expose
// a missed step.
TEST_F(GridModelTest, WidthsFollowTheColumnOrderWhenFittedOrDeleted) {
    Make(2, 3, 0, 0);
    grid->SetItemText(1, 2, L"the widest text of all");
    for (int c = 0; c < 3; ++c) grid->SetColumnWidth(c, 10 + c);
    int* layout = nullptr;
    const int count = grid->GetColumnLayout(&layout);
    layout[2] = 2, layout[3] = 0, layout[4] = 1;  // display 0 shows stored column 2
    grid->SetColumnLayout(layout, count);
    delete[] layout;
    ASSERT_EQ(grid->GetColumnWidth(0), 12);

    CClientDC dc(grid.get());
    const int widest = grid->GetCell(1, 0)->GetCellExtent(&dc).cx;
    ASSERT_TRUE(grid->AutoSizeColumn(0, GVS_BOTH));
    EXPECT_EQ(grid->GetColumnWidth(0), widest);
    EXPECT_EQ(grid->GetColumnWidth(1), 10);  // stored column 0 keeps its width

    ASSERT_TRUE(grid->DeleteColumn(0));  // takes the stored column 2 with its width
    EXPECT_EQ(RowTexts(*grid, 1), L"r1c0|r1c1");
    EXPECT_EQ(grid->GetColumnWidth(0), 10);
    // Stored columns 0 and 1 remain with their widths 10 and 11; removing the width by display
    // position would have left 11 and the fitted one.
    EXPECT_EQ(grid->GetColumnWidth(1), 11);
}

// The counts must not run ahead of the cells: after a failure, each counted row has its cells and
// a height, and nothing lies beyond the count.
TEST_F(GridModelTest, AFailedAllocationLeavesWholeRowsAndColumns) {
    Make(2, 2);
    host::win::failNextAllocation();
    EXPECT_FALSE(grid->SetRowCount(50));
    const int rows = grid->GetRowCount();
    // How many rows were finished before the failure is left open; the old ones must survive and
    // the full 50 can't be reached.
    EXPECT_GE(rows, 2);
    EXPECT_LT(rows, 50);
    for (int r = 0; r < rows; ++r) {
        EXPECT_NE(grid->GetCell(r, 1), nullptr) << r;
        EXPECT_GE(grid->GetRowHeight(r), 0) << r;
    }
    // No half-made row may be reachable behind the last counted one.
    EXPECT_EQ(grid->GetCell(rows, 0), nullptr);

    Make(2, 2);
    host::win::failNextAllocation();
    EXPECT_EQ(grid->InsertColumn(L"x", DT_LEFT, 1), -1);
    // An insertion that fails part way has to be undone in every row, or rows would differ in
    // length.
    EXPECT_EQ(grid->GetColumnCount(), 2);
    EXPECT_EQ(RowTexts(*grid, 1), L"r1c0|r1c1");

    host::win::failNextAllocation();
    EXPECT_EQ(grid->InsertRow(L"x"), -1);
    EXPECT_EQ(grid->GetRowCount(), 2);
    // The failure applies to one allocation, so this call goes through and shows that the grid
    // still works at the old count.
    ASSERT_EQ(grid->InsertRow(L"y"), 2);
    EXPECT_EQ(Text(2, 0), L"y");
}

TEST_F(GridModelTest, NegativeCountsAreRefused) {
    Make(2, 2);
    EXPECT_FALSE(grid->SetRowCount(-1));
    EXPECT_FALSE(grid->SetColumnCount(-3));
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetColumnCount(), 2);
}

}  // namespace
}  // namespace gridmodel
