// Item access, sizes and their fitting, modes, modified marks and sorting.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

// The texts of one column, top to bottom, joined by "|".
std::wstring ColumnTexts(const CGridCtrl& g, int col) {
    std::wstring out;
    // The bar goes before each row but the first, so empty cells still show as neighbouring bars
    // and a grid without rows gives an empty string.
    for (int r = 0; r < g.GetRowCount(); ++r) out += (r ? L"|" : L"") + g.GetItemText(r, col).str();
    return out;
}

// Writes one cell through a mask and reads it back with GVIF_ALL. Members outside the input mask
// must come back as the cell's own values, not as what the caller happened to leave in the struct.
TEST_F(GridModelTest, SetItemAppliesTheMaskedMembersAndGetItemReadsThem) {
    Make(3, 3);
    GridItem in;
    in.row = 1, in.column = 2;
    in.mask = GVIF_TEXT | GVIF_IMAGE | GVIF_PARAM | GVIF_FORMAT | GVIF_BKCLR | GVIF_MARGIN;
    in.text = L"文字";
    in.image = 4;
    in.data = 77;
    in.format = DT_RIGHT;
    in.backColour = RGB(9, 9, 9);
    in.textColour = RGB(1, 1, 1);  // not in the mask
    in.margin = 6;
    ASSERT_TRUE(grid->SetItem(&in));
    EXPECT_TRUE(grid->GetModified(1, 2));

    GridItem out;
    out.row = 1, out.column = 2;
    out.mask = GVIF_ALL;
    ASSERT_TRUE(grid->GetItem(&out));
    EXPECT_EQ(out.text, CString(L"文字"));
    EXPECT_EQ(out.image, 4);
    EXPECT_EQ(out.data, 77);
    EXPECT_EQ(out.format, static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(out.backColour, RGB(9, 9, 9));
    // The input held RGB(1, 1, 1), but without its mask bit the cell keeps CLR_DEFAULT.
    EXPECT_EQ(out.textColour, CLR_DEFAULT);
    EXPECT_EQ(out.margin, 6u);
    // No font was set, so the cell reports the font of the default cell for the body, neither
    // fixed row nor fixed column.
    EXPECT_EQ(std::wstring(out.font.lfFaceName), std::wstring(grid->GetDefaultCell(FALSE, FALSE)->GetFont()->lfFaceName));

    // Row 5 lies outside the three rows. Reading and writing both report failure, as does a null
    // item.
    GridItem missing;
    missing.row = 5, missing.column = 0, missing.mask = GVIF_TEXT;
    EXPECT_FALSE(grid->SetItem(&missing));
    EXPECT_FALSE(grid->GetItem(&missing));
    EXPECT_FALSE(grid->SetItem(nullptr));
}

// Getters take any index and answer with a fixed value when there is no cell. Callers can't tell
// some of these from real values: a colour of 0 is also black, and a state of 0 is also a plain
// cell.
TEST_F(GridModelTest, GettersGiveNeutralValuesWithoutACell) {
    Make(2, 2);
    EXPECT_EQ(grid->GetItemText(-1, 0), CString());
    EXPECT_EQ(grid->GetItemText(0, 2), CString());
    EXPECT_EQ(grid->GetItemData(2, 0), 0);
    // The neutral image is -1 because 0 is a valid index into an image list.
    EXPECT_EQ(grid->GetItemImage(2, 0), -1);
    EXPECT_EQ(grid->GetItemState(2, 0), 0u);
    EXPECT_EQ(grid->GetItemFormat(2, 0), 0u);
    EXPECT_EQ(grid->GetItemBkColour(2, 0), 0u);
    EXPECT_EQ(grid->GetItemFgColour(2, 0), 0u);
    // Row 5 doesn't exist, but column 0 is a fixed column, so the font comes from the default cell
    // for fixed columns. The pointers are compared, so it must be that cell's own font.
    EXPECT_EQ(grid->GetItemFont(5, 0), grid->GetDefaultCell(FALSE, TRUE)->GetFont());
    EXPECT_FALSE(grid->IsItemEditing(5, 5));
    EXPECT_FALSE(grid->SetItemText(2, 0, L"x"));
    EXPECT_FALSE(grid->SetItemState(-1, 0, GridCellState::Selected));
    EXPECT_EQ(grid->GetSelectedCellRange().IsValid(), false);
}

// The Selected bit in a cell and the grid's record of selected cells are two stores of one fact.
// SetItemState has to update both, whether the bit is set or cleared.
TEST_F(GridModelTest, TheSelectedBitAndTheSelectionMoveTogether) {
    Make(4, 4);
    ASSERT_TRUE(grid->SetItemState(2, 3, GridCellState::Selected));
    ASSERT_TRUE(grid->SetItemState(1, 1, GridCellState::Selected | GridCellState::ReadOnly));
    // The range is the bounding box of the selected cells: (2,3) and (1,1) give rows 1 to 2 and
    // columns 1 to 3, although cells such as (1,2) are not selected. Clearing (2,3) shrinks it to
    // the one cell left.
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(1, 1, 2, 3));
    EXPECT_TRUE(grid->IsCellSelected(2, 3));
    ASSERT_TRUE(grid->SetItemState(2, 3, 0));
    EXPECT_EQ(grid->GetSelectedCellRange(), CellRange(1, 1, 1, 1));
    EXPECT_FALSE(grid->IsCellSelected(2, 3));
}

TEST_F(GridModelTest, FormattedTextsUseTheWideFormats) {
    Make(2, 2);
    // With a wide format, %s takes a wide string here, so both the format and the argument carry
    // non-ASCII characters through.
    ASSERT_TRUE(grid->SetItemTextFmt(1, 1, L"%d×%s", 12, L"宽"));
    EXPECT_EQ(Text(1, 1), L"12×宽");
    EXPECT_FALSE(grid->SetItemTextFmt(3, 1, L"%d", 1));
}

// The sort column is a promise that the rows are in order by it. A new text there may break the
// order, so the grid forgets it and reports -1; a text in another column can't affect it.
TEST_F(GridModelTest, AChangeInTheSortColumnClearsIt) {
    Make(4, 3);
    grid->SetSortColumn(2);
    ASSERT_TRUE(grid->SetItemText(2, 1, L"other column"));
    EXPECT_EQ(grid->GetSortColumn(), 2);
    ASSERT_TRUE(grid->SetItemText(2, 2, L"sorted column"));
    EXPECT_EQ(grid->GetSortColumn(), -1);
}

// There is one flag for the grid and one mark for each cell. Clearing a single cell leaves the
// others alone, clearing without a position clears the flag and every mark, and marking a cell
// raises the grid flag again.
TEST_F(GridModelTest, ModifiedMarksAreClearedTogetherWithTheGridFlag) {
    Make(3, 3);
    // Filling the cells in Make has already marked them, so the test starts from a modified grid.
    EXPECT_TRUE(grid->GetModified());
    EXPECT_TRUE(grid->GetModified(1, 1));
    grid->SetModified(FALSE, 1, 1);
    EXPECT_FALSE(grid->GetModified(1, 1));
    EXPECT_TRUE(grid->GetModified(2, 2));
    grid->SetModified(FALSE);
    EXPECT_FALSE(grid->GetModified());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(grid->GetItemState(r, c) & GridCellState::Modified) << r << c;
    grid->SetModified(TRUE, 2, 1);
    EXPECT_TRUE(grid->GetModified());
    EXPECT_TRUE(grid->GetModified(2, 1));
}

// A refused size leaves the old one in place, and the getters answer -1 for a bad index. Zero is
// accepted, since that is how a row or column is hidden.
TEST_F(GridModelTest, SizesRefuseBadIndexesAndNegativeValues) {
    Make(3, 3);
    const int width = grid->GetColumnWidth(1);
    EXPECT_FALSE(grid->SetColumnWidth(1, -1));
    EXPECT_EQ(grid->GetColumnWidth(1), width);
    EXPECT_FALSE(grid->SetColumnWidth(3, 10));
    EXPECT_FALSE(grid->SetRowHeight(-1, 10));
    EXPECT_EQ(grid->GetRowHeight(3), -1);
    EXPECT_EQ(grid->GetColumnWidth(-1), -1);
    ASSERT_TRUE(grid->SetRowHeight(0, 15));
    ASSERT_TRUE(grid->SetRowHeight(1, 25));
    ASSERT_TRUE(grid->SetRowHeight(2, 0));
    EXPECT_EQ(grid->GetFixedRowHeight(), 15);
    // 15 + 25 + 0: the hidden row adds nothing, while the fixed row counts towards the total.
    EXPECT_EQ(grid->GetVirtualHeight(), 40);
    for (int c = 0; c < 3; ++c) grid->SetColumnWidth(c, 10 * (c + 1));
    EXPECT_EQ(grid->GetFixedColumnWidth(), 10);
    // 10 + 20 + 30, with the fixed column 0 included.
    EXPECT_EQ(grid->GetVirtualWidth(), 60);
}

// The style picks the rows that count: GVS_HEADER the fixed row, GVS_DATA the body, GVS_BOTH the
// wider of the two.
TEST_F(GridModelTest, FittingAColumnMeasuresTheRowsOfTheStyle) {
    Make(3, 2);
    grid->SetItemText(0, 1, L"H");
    grid->SetItemText(2, 1, L"a much longer text");
    CClientDC dc(grid.get());
    const int header = grid->GetCell(0, 1)->GetCellExtent(&dc).cx;
    const int body = grid->GetCell(2, 1)->GetCellExtent(&dc).cx;
    // If both texts had the same width, the cases below could not tell which rows were measured.
    ASSERT_LT(header, body);
    struct Case {
        UINT style;
        int expected;
    } cases[] = {{GVS_HEADER, header}, {GVS_DATA, body}, {GVS_BOTH, body}};
    for (const Case& c : cases) {
        ASSERT_TRUE(grid->AutoSizeColumn(1, c.style));
        EXPECT_EQ(grid->GetColumnWidth(1), c.expected) << c.style;
    }
    ASSERT_TRUE(grid->SetColumnWidth(1, 0));
    EXPECT_FALSE(grid->AutoSizeColumn(1));  // a hidden column stays hidden
    EXPECT_EQ(grid->GetColumnWidth(1), 0);
    EXPECT_FALSE(grid->AutoSizeColumn(5));
    ASSERT_TRUE(grid->AutoSizeRow(2));
    EXPECT_EQ(grid->GetRowHeight(2), grid->GetCell(2, 0)->GetCellExtent(&dc).cy);
}

// Each column gets an equal share of the spare pixels, and the remainder goes out one pixel at a
// time from the left. 11 over 3 is 3 each with 2 left, so 4, 4, 3. When the columns are too wide
// the same rule takes pixels away: -10 gives -4, -3, -3.
TEST_F(GridModelTest, ExpandingColumnsSpreadsTheSparePixels) {
    Make(2, 3, 0, 0);
    CRect client;
    grid->GetClientRect(client);
    struct Case {
        const char* what;
        int spare;
        std::vector<int> growth;
    } cases[] = {{"10 spare", 10, {4, 3, 3}}, {"11 spare", 11, {4, 4, 3}}, {"10 short", -10, {-4, -3, -3}}};
    for (const Case& c : cases) {
        // The last column takes the remainder of the division, so the widths miss the client width
        // by exactly the spare. With a client width of 200 and 10 spare, the widths are 63, 63 and
        // 64, and they grow to 67, 66 and 67, again 200.
        const int base = (client.Width() - c.spare) / 3;
        const int widths[3] = {base, base, client.Width() - c.spare - 2 * base};
        for (int col = 0; col < 3; ++col) grid->SetColumnWidth(col, widths[col]);
        grid->ExpandColumnsToFit();
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid->GetColumnWidth(col), widths[col] + c.growth[static_cast<std::size_t>(col)]) << c.what;
        EXPECT_EQ(grid->GetVirtualWidth(), client.Width()) << c.what;
    }
}

// Equal shares would take about one and a half client widths from each column, far more than the 2
// pixels of column 0. It must stop at 1 at the least, because 0 would hide it, while the wide
// column still shrinks.
TEST_F(GridModelTest, ExpandingNeverTurnsAColumnNegative) {
    Make(2, 2, 0, 0);
    CRect client;
    grid->GetClientRect(client);
    grid->SetColumnWidth(0, 2);
    grid->SetColumnWidth(1, client.Width() * 4);
    grid->ExpandColumnsToFit();
    EXPECT_GE(grid->GetColumnWidth(0), 1);
    EXPECT_LT(grid->GetColumnWidth(1), client.Width() * 4);
}

// Column 3 is hidden, so column 2 counts as the last one. Columns 0 and 1 keep 20 each, which
// leaves the client width less 40.
TEST_F(GridModelTest, TheLastVisibleColumnTakesTheSpareWidth) {
    Make(2, 4, 0, 0);
    CRect client;
    grid->GetClientRect(client);
    for (int col = 0; col < 4; ++col) grid->SetColumnWidth(col, 20);
    grid->SetColumnWidth(3, 0);
    grid->ExpandLastColumn();
    EXPECT_EQ(grid->GetColumnWidth(2), client.Width() - 40);
    EXPECT_EQ(grid->GetColumnWidth(3), 0);
}

TEST_F(GridModelTest, ModesSetTheirFlags) {
    Make(3, 3);
    grid->SetListMode(TRUE);
    EXPECT_TRUE(grid->GetListMode());
    EXPECT_FALSE(grid->GetFixedColumnSelection());
    EXPECT_FALSE(grid->GetSingleRowSelection());
    grid->SetSingleRowSelection(TRUE);
    EXPECT_TRUE(grid->GetSingleRowSelection());
    grid->SetGridLines(GVL_HORZ);
    EXPECT_EQ(grid->GetGridLines(), GVL_HORZ);
    grid->SetGridLines(7);  // not a line mode
    EXPECT_EQ(grid->GetGridLines(), GVL_HORZ);
    // Switching to virtual mode changes more than its own flag: the three rows are gone, editing
    // is off, fitting looks at the headings and fixed rows can't be selected. Counts therefore
    // have to be set after the switch.
    grid->SetVirtualMode(TRUE);
    EXPECT_TRUE(grid->GetVirtualMode());
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_FALSE(grid->IsEditable());
    EXPECT_EQ(grid->GetAutoSizeStyle(), GVS_HEADER);
    EXPECT_FALSE(grid->GetFixedRowSelection());
}

// Sorting moves whole rows: the cells of the other columns and the row heights travel with the
// sorted text, while the fixed row stays on top.
TEST_F(GridModelTest, SortingOrdersTheBodyRowsAndKeepsTheHeadings) {
    Make(6, 2);
    const wchar_t* texts[] = {L"heading", L"pear", L"apple", L"fig", L"apple", L"banana"};
    for (int r = 0; r < 6; ++r) grid->SetItemText(r, 1, texts[r]);
    for (int r = 0; r < 6; ++r) grid->SetRowHeight(r, 10 + r);  // heights go with their rows
    ASSERT_TRUE(grid->SortTextItems(1, TRUE));
    EXPECT_EQ(ColumnTexts(*grid, 1), L"heading|apple|apple|banana|fig|pear");
    // Two rows hold "apple", from rows 2 and 4, and either may come first. Column 0 still carries
    // the original row name, which shows where the row came from.
    EXPECT_EQ(Text(1, 0) == L"r2c0" || Text(1, 0) == L"r4c0", true);
    EXPECT_EQ(grid->GetRowHeight(5), 11);  // pear came from row 1
    EXPECT_EQ(grid->GetSortColumn(), 1);
    EXPECT_TRUE(grid->GetSortAscending());
    ASSERT_TRUE(grid->SortTextItems(1, FALSE));
    EXPECT_EQ(ColumnTexts(*grid, 1), L"heading|pear|fig|banana|apple|apple");
    EXPECT_FALSE(grid->GetSortAscending());
    EXPECT_FALSE(grid->SortTextItems(2, TRUE));
}

// The cells in column 0 all differ, so an exchange of two rows with equal keys would show there
// even though the sorted column looks the same.
TEST_F(GridModelTest, RowsWithEqualTextsAreNotSwapped) {
    Make(4, 2);
    for (int r = 1; r < 4; ++r) grid->SetItemText(r, 1, L"same");
    // Cell addresses are compared rather than texts, so the very same objects must still be in
    // their rows.
    CGridCellBase* before[4];
    for (int r = 0; r < 4; ++r) before[r] = grid->GetCell(r, 0);
    ASSERT_TRUE(grid->SortTextItems(1, TRUE));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid->GetCell(r, 0), before[r]) << r;
}

// A user comparison returns a negative, zero or positive value for ascending order and receives
// the caller's data unchanged; 5 is what the SortItems call below passes. The lengths are compared
// and not subtracted, because size_t would wrap below zero.
int ByLength(const CGridCellBase* a, const CGridCellBase* b, LPARAM data) {
    EXPECT_EQ(data, 5);
    const size_t x = std::wcslen(a->GetText()), y = std::wcslen(b->GetText());
    return x < y ? -1 : x > y ? 1 : 0;
}

TEST_F(GridModelTest, SortingTakesTheUserComparisonOrTheNumericOne) {
    Make(5, 2);
    const wchar_t* texts[] = {L"h", L"100", L"9", L"-3", L"25"};
    for (int r = 0; r < 5; ++r) grid->SetItemText(r, 1, texts[r]);
    // By number -3 < 9 < 25 < 100, whereas by text "100" comes before "9".
    ASSERT_TRUE(grid->SortItems(&CGridCtrl::CompareCellNumeric, 1, TRUE));
    EXPECT_EQ(ColumnTexts(*grid, 1), L"h|-3|9|25|100");
    grid->SetCompareFunction(&ByLength);
    ASSERT_TRUE(grid->SortItems(1, FALSE, 5));
    // Descending by length puts "100" first, but "-3" and "25" tie at two characters. The check
    // stops after six characters, so it doesn't depend on their order.
    EXPECT_EQ(ColumnTexts(*grid, 1).substr(0, 6), L"h|100|");
    ASSERT_TRUE(grid->SortTextItems(1, TRUE));  // the text comparison whatever the compare function
    EXPECT_EQ(ColumnTexts(*grid, 1), L"h|-3|100|25|9");
}

TEST_F(GridModelTest, SortingALargeColumnOrdersEveryRow) {
    Make(2001, 2);
    // 7919 and 2000 share no factor, so rows 1 to 2000 get each number from 0 to 1999 once, well
    // mixed: row 1 gets 1919, row 2 gets 1838. The zero padding makes text order equal number
    // order.
    for (int r = 1; r <= 2000; ++r) grid->SetItemTextFmt(r, 1, L"%05d", (r * 7919) % 2000);
    ASSERT_TRUE(grid->SortTextItems(1, TRUE));
    for (int r = 2; r <= 2000; ++r) ASSERT_LE(Text(r - 1, 1), Text(r, 1)) << r;
    // Moved cells must still point back to their grid.
    for (int r = 1; r <= 2000; ++r) ASSERT_EQ(grid->GetCell(r, 1)->GetGrid(), grid.get());
}

}  // namespace
}  // namespace gridmodel

namespace gridmodel {
namespace {

// Stored rows in descending order of their number: a stand-in for a comparison of the owner's data.
bool LaterRowFirst(int a, int b) { return a > b; }

// Puts the grid into virtual mode with 5 rows (1 fixed) and 2 columns.
bool MakeVirtual(CGridCtrl& g) {
    // The mode comes first because switching it on resets the row count to 0. The first step that
    // fails ends the chain, and the caller sees false.
    g.SetVirtualMode(TRUE);
    return g.SetRowCount(5) && g.SetColumnCount(2) && g.SetFixedRowCount(1);
}

// A virtual grid has no cells to move, so sorting permutes the row order, a list that gives the
// stored row for each display row. Row operations must keep it as long as the row count and free
// of gaps.
TEST_F(GridModelTest, VirtualModeSortsAndEditsTheRowOrderInsteadOfCells) {
    Make(0, 0, 0, 0);
    ASSERT_TRUE(MakeVirtual(*grid));
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 1, 2, 3, 4}));

    EXPECT_FALSE(grid->SortItems(1, TRUE));  // no row comparison given
    grid->SetVirtualCompare(&LaterRowFirst);
    ASSERT_TRUE(grid->SortItems(1, TRUE));
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 4, 3, 2, 1}));  // the heading row stays
    EXPECT_EQ(grid->GetVirtualSortColumn(), 1);
    // The comparison already puts later rows first, so descending order by it brings back the
    // stored order.
    ASSERT_TRUE(grid->SortItems(1, FALSE));
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 1, 2, 3, 4}));

    // Deleting display row 2 drops its entry and closes the gap in the stored numbers.
    ASSERT_TRUE(grid->DeleteRow(2));
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 1, 2, 3}));
    // The appended row takes the next free stored number, 4, at the end of the order.
    ASSERT_EQ(grid->InsertRow(L""), 4);
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(grid->DeleteNonFixedRows());
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0}));
}

// Here display and stored numbers differ, so a deletion has to look up the stored row first,
// remove that entry, and then lower the larger numbers by one. Mixing up the two would leave a
// number twice or out of range.
TEST_F(GridModelTest, DeletingARowOfASortedVirtualGridKeepsEveryOtherStoredRowOnce) {
    Make(0, 0, 0, 0);
    ASSERT_TRUE(MakeVirtual(*grid));
    grid->SetVirtualCompare(&LaterRowFirst);
    ASSERT_TRUE(grid->SortItems(1, TRUE));
    ASSERT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 4, 3, 2, 1}));
    // Display row 1 shows stored row 4: it goes, and the stored rows above it close the gap.
    ASSERT_TRUE(grid->DeleteRow(1));
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 3, 2, 1}));
    // Display row 2 shows stored row 2 between stored rows 3 and 1.
    ASSERT_TRUE(grid->DeleteRow(2));
    // Removing 2 from {0, 3, 2, 1} leaves {0, 3, 1}; the 3 lies above the removed number and
    // becomes 2.
    EXPECT_EQ(grid->GetRowOrder(), (std::vector<int>{0, 2, 1}));
}

}  // namespace
}  // namespace gridmodel
