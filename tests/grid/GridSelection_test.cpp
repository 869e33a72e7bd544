/*
 * Checks the set of selected cells on its own, without a grid or a window. A table of insertions
 * and erasures fixes which cells remain and in what order they are walked, column by column.
 * Further tests look a cell up by its packed key, empty the set, and compare the row-by-row walk
 * outside a range with a plain filter over the full walk. Each test builds its own set, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grid/GridSelection.h"

namespace {

// Every cell is followed by a space, the last one too, so the expected strings end in a space.
// Comparing them checks content and order at once.
std::string Listed(const CGridSelection& set) {
    std::string out;
    for (const CCellID& cell : set.Cells())
        out += std::to_string(cell.row) + "," + std::to_string(cell.column) + " ";
    return out;
}

struct SelectionCase {
    const char* name;
    std::vector<std::pair<int, int>> inserted; // row, column
    std::vector<std::pair<int, int>> erased;
    std::string listed; // column by column, by row within a column
    int count;
};

TEST(GridSelectionTest, InsertEraseAndOrderFollowATable) {
    // Insertions are mostly out of order, so the listing has to sort them. Row 65536 would become
    // 0 if cut to 16 bits and merge with the cell (0, 1), giving a count of 2 instead of 3.
    // Erasing (9, 9), which was never inserted, must not lower the count.
    const std::vector<SelectionCase> cases = {
        {"empty", {}, {}, "", 0},
        {"one cell", {{3, 2}}, {}, "3,2 ", 1},
        {"column before row", {{5, 1}, {1, 2}, {2, 1}}, {}, "2,1 5,1 1,2 ", 3},
        {"twice counts once", {{4, 4}, {4, 4}}, {}, "4,4 ", 1},
        {"word boundaries",
         {{64, 0}, {63, 0}, {0, 0}, {127, 0}, {128, 0}},
         {},
         "0,0 63,0 64,0 127,0 128,0 ",
         5},
        {"beyond 65535 rows", {{65536, 1}, {0, 1}, {100000, 1}}, {}, "0,1 65536,1 100000,1 ", 3},
        {"erase", {{1, 1}, {2, 1}, {1, 3}}, {{2, 1}, {9, 9}, {1, 3}}, "1,1 ", 1},
        {"negative refused", {{-1, 0}, {0, -1}}, {{-1, -1}}, "", 0},
    };
    for (const SelectionCase& c : cases) {
        CGridSelection set;
        for (auto [row, col] : c.inserted)
            set.Insert(row, col);
        for (auto [row, col] : c.erased)
            set.Erase(row, col);
        EXPECT_EQ(Listed(set), c.listed) << c.name;
        EXPECT_EQ(set.GetCount(), c.count) << c.name;
        for (const CCellID& cell : set.Cells())
            EXPECT_TRUE(set.Contains(cell.row, cell.column)) << c.name;
        const CGridSelection copy = set;
        EXPECT_EQ(Listed(copy), c.listed) << c.name;
    }
}

TEST(GridSelectionTest, LookupByKeyAndRemoveAll) {
    CGridSelection set;
    set.Insert(7, 3);
    CCellID found;
    // The key holds the column in its upper 16 bits and the row in its lower 16: column 3, row 7
    // gives 3 * 65536 + 7 = 196615.
    EXPECT_TRUE(set.Lookup((3u << 16) | 7u, found));
    EXPECT_EQ(found, CCellID(7, 3));
    EXPECT_FALSE(set.Lookup((3u << 16) | 8u, found));
    set.RemoveAll();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.Contains(7, 3));
}

// The cells outside a range, row by row, are the cells of the whole walk that lie outside it: ranges that
// begin and end at the edges of the 64-row words and inside them, one that covers everything, and empty ones.
TEST(GridSelectionTest, TheWalkOutsideARangeLeavesOutExactlyTheCellsInside) {
    // The condition leaves out each cell whose row + column is a multiple of 4. That puts gaps
    // inside every word and leaves 750 of the 1000 cells.
    CGridSelection set;
    for (int row = 0; row < 200; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row * 7 + col * 3) % 4 != 0) set.Insert(row, col);
    // The first range leaves nothing over. {0, 0, 0, 0} covers a cell that was not inserted, so
    // nothing drops out. {128, 4, 255, 9} reaches past the last row and column, and {70, 0, 60, 4}
    // is reversed and excludes nothing.
    const std::vector<CellRange> ranges = {
        {0, 0, 199, 4},   {64, 1, 127, 3}, {63, 0, 64, 4},   {5, 2, 9, 2},     {0, 0, 0, 0},
        {128, 4, 255, 9}, {70, 0, 60, 4},  {-1, -1, -1, -1}, {190, 3, 199, 4},
    };
    for (const CellRange& range : ranges) {
        std::vector<CCellID> expected;
        for (const CCellID& cell : set.CellsByRow())
            if (!(range.IsValid() && range.InRange(cell))) expected.push_back(cell);
        EXPECT_EQ(set.CellsByRowOutside(range), expected)
            << range.GetMinRow() << "," << range.GetMinCol() << " to " << range.GetMaxRow() << ","
            << range.GetMaxCol();
    }
}

} // namespace
