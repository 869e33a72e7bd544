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
    template <class F> void ForEachByRow(F&& f) const {
        std::size_t words = 0;
        for (const std::vector<std::uint64_t>& bits : m_columns)
            words = std::max(words, bits.size());
        for (std::size_t word = 0; word < words; ++word) {
            std::uint64_t rows = 0; // the rows of this word that hold a cell in any column
            for (const std::vector<std::uint64_t>& bits : m_columns)
                if (word < bits.size()) rows |= bits[word];
            for (; rows != 0; rows &= rows - 1) {
                const int bit = std::countr_zero(rows);
                for (std::size_t col = 0; col < m_columns.size(); ++col) {
                    const std::vector<std::uint64_t>& bits = m_columns[col];
                    if (word < bits.size() && ((bits[word] >> bit) & 1u) != 0)
                        f(CCellID(static_cast<int>(word * 64 + static_cast<std::size_t>(bit)), static_cast<int>(col)));
                }
            }
        }
    }
    // The cells in the order of ForEachByRow, copied so that the caller may change the set while walking them.
    std::vector<CCellID> CellsByRow() const {
        std::vector<CCellID> cells;
        cells.reserve(m_count);
        ForEachByRow([&cells](const CCellID& cell) { cells.push_back(cell); });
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
    std::vector<std::vector<std::uint64_t>> m_columns; // per column, bit (row % 64) of word (row / 64)
    std::size_t m_count = 0;
};
