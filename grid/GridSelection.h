// The set of selected cells of the grid control: one bit per row in a bit set per column. Adding,
// removing and finding a cell touch one word, so selecting every cell of a large grid is linear in the
// cells. The cells are walked column by column and, within a column, by row, the order in which the
// grid has always listed its selection (by the key column * 65536 + row).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "grid/GridTypes.h"
#include "win/types.h"

class CGridSelection {
public:
    bool Contains(int row, int col) const {
        if (row < 0 || col < 0 || static_cast<std::size_t>(col) >= m_columns.size()) return false;
        const std::vector<std::uint64_t>& bits = m_columns[static_cast<std::size_t>(col)];
        const std::size_t word = static_cast<std::size_t>(row) / 64;
        return word < bits.size() && ((bits[word] >> (row % 64)) & 1u) != 0;
    }
    // Adds the cell; false when it was there already or lies before the first row or column.
    bool Insert(int row, int col) {
        if (row < 0 || col < 0) return false;
        if (static_cast<std::size_t>(col) >= m_columns.size())
            m_columns.resize(static_cast<std::size_t>(col) + 1);
        std::vector<std::uint64_t>& bits = m_columns[static_cast<std::size_t>(col)];
        const std::size_t word = static_cast<std::size_t>(row) / 64;
        if (word >= bits.size()) bits.resize(word + 1, 0);
        const std::uint64_t mask = std::uint64_t{1} << (row % 64);
        if (bits[word] & mask) return false;
        bits[word] |= mask;
        ++m_count;
        return true;
    }
    // Removes the cell; false when it was not there.
    bool Erase(int row, int col) {
        if (!Contains(row, col)) return false;
        m_columns[static_cast<std::size_t>(col)][static_cast<std::size_t>(row) / 64] &=
            ~(std::uint64_t{1} << (row % 64));
        --m_count;
        return true;
    }
    void RemoveAll() {
        m_columns.clear();
        m_count = 0;
    }
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_count); }
    bool IsEmpty() const { return m_count == 0; }

    // Finds a cell by the key column * 65536 + row (rows below 65536), as a map of the selection would.
    BOOL Lookup(DWORD key, CCellID& cell) const {
        const int row = static_cast<int>(key & 0xFFFF), col = static_cast<int>(key >> 16);
        if (!Contains(row, col)) return FALSE;
        cell = CCellID(row, col);
        return TRUE;
    }

    // Calls f(cell) for every cell, column by column and by row within a column. f must not change the set.
    template <class F> void ForEach(F&& f) const {
        for (std::size_t col = 0; col < m_columns.size(); ++col) {
            const std::vector<std::uint64_t>& bits = m_columns[col];
            for (std::size_t word = 0; word < bits.size(); ++word)
                for (std::uint64_t w = bits[word]; w != 0; w &= w - 1)
                    f(CCellID(static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(w))),
                              static_cast<int>(col)));
        }
    }
    // Calls f(cell) for every cell, row by row and by column within a row: the order in which the grid
    // stores its cells, so that a walk that touches each cell stays within the memory of few rows at a
    // time. f must not change the set.
    template <class F> void ForEachByRow(F&& f) const { ForEachByRowOutside(CellRange(), f); }
    // The same for the cells outside the range (all of them when it is not valid): the cells inside are
    // passed over a word of 64 rows at a time, not one by one.
    template <class F> void ForEachByRowOutside(const CellRange& range, F&& f) const {
        const bool valid = range.IsValid();
        // The bits of the column's word that lie outside the range.
        auto outside = [&](std::size_t col, std::size_t word) {
            const std::uint64_t bits = m_columns[col][word];
            if (!valid || col < static_cast<std::size_t>(range.GetMinCol()) ||
                col > static_cast<std::size_t>(range.GetMaxCol()))
                return bits;
            return bits & ~RowsOfWord(word, range.GetMinRow(), range.GetMaxRow());
        };
        std::size_t words = 0;
        for (const std::vector<std::uint64_t>& bits : m_columns)
            words = std::max(words, bits.size());
        for (std::size_t word = 0; word < words; ++word) {
            std::uint64_t rows = 0; // the rows of this word that hold a cell in any column
            for (std::size_t col = 0; col < m_columns.size(); ++col)
                if (word < m_columns[col].size()) rows |= outside(col, word);
            for (; rows != 0; rows &= rows - 1) {
                const int bit = std::countr_zero(rows);
                for (std::size_t col = 0; col < m_columns.size(); ++col)
                    if (word < m_columns[col].size() && ((outside(col, word) >> bit) & 1u) != 0)
                        f(CCellID(static_cast<int>(word * 64 + static_cast<std::size_t>(bit)),
                                  static_cast<int>(col)));
            }
        }
    }
    // The cells in the order of ForEachByRow, copied so that the caller may change the set while walking them.
    std::vector<CCellID> CellsByRow() const { return CellsByRowOutside(CellRange()); }
    // The cells of ForEachByRowOutside, copied likewise.
    std::vector<CCellID> CellsByRowOutside(const CellRange& range) const {
        std::vector<CCellID> cells;
        if (!range.IsValid()) cells.reserve(m_count);
        ForEachByRowOutside(range, [&cells](const CCellID& cell) { cells.push_back(cell); });
        return cells;
    }
    // The cells in the order of ForEach, copied so that the caller may change the set while walking them.
    std::vector<CCellID> Cells() const {
        std::vector<CCellID> cells;
        cells.reserve(m_count);
        ForEach([&cells](const CCellID& cell) { cells.push_back(cell); });
        return cells;
    }

private:
    // The bits of word `word` (rows word * 64 .. word * 64 + 63) that stand for rows first..last.
    static std::uint64_t RowsOfWord(std::size_t word, int first, int last) {
        const long long low = static_cast<long long>(word) * 64, high = low + 63;
        if (last < low || first > high) return 0;
        const int from = static_cast<int>(std::max<long long>(first, low) - low);
        const int to = static_cast<int>(std::min<long long>(last, high) - low);
        const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
        return upTo & ~((std::uint64_t{1} << from) - 1);
    }

    std::vector<std::vector<std::uint64_t>> m_columns; // per column, bit (row % 64) of word (row / 64)
    std::size_t m_count = 0;
};
