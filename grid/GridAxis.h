// One direction of the grid control: its rows (heights, top to bottom) or its columns (widths, left to
// right). The geometry, scrolling, keyboard and mouse code walks both directions with the same steps.
#pragma once

#include "grid/GridCtrl.h"

class GridAxis {
public:
    static GridAxis Rows(const CGridCtrl& grid) { return GridAxis(grid, true); }
    static GridAxis Columns(const CGridCtrl& grid) { return GridAxis(grid, false); }

    int Count() const { return m_rows ? m_grid.GetRowCount() : m_grid.GetColumnCount(); }
    int FixedCount() const { return m_rows ? m_grid.GetFixedRowCount() : m_grid.GetFixedColumnCount(); }
    int Size(int i) const { return m_rows ? m_grid.GetRowHeight(i) : m_grid.GetColumnWidth(i); }
    int FixedExtent() const { return m_rows ? m_grid.GetFixedRowHeight() : m_grid.GetFixedColumnWidth(); }
    // The grid when this axis is its rows, else null.
    const CGridCtrl* RowsOf() const { return m_rows ? &m_grid : nullptr; }

    // The nearest index before (step -1) or after (step 1) `from` that is neither hidden nor fixed; -1
    // when there is none.
    int NextVisible(int from, int step) const {
        for (int i = from + step; i >= FixedCount() && i < Count(); i += step)
            if (Size(i) > 0) return i;
        return -1;
    }

    // How far the indexes from `first` on reach when their sizes are added to `start` until the sum
    // reaches `limit`: the index where it did (Count() when it never did) and the sum at that point.
    struct Reach {
        int index;
        int end;
    };
    Reach ReachFrom(int first, int last, int start, int limit) const {
        int end = start, i = first;
        for (; i <= last; i++) {
            end += Size(i);
            if (end >= limit) break;
        }
        return {i, end};
    }

    // The sum of the sizes of the indexes from `first` up to, not including, `stop`.
    int SumBetween(int first, int stop) const {
        int sum = 0;
        for (int i = first; i < stop; i++) sum += Size(i);
        return sum;
    }

    // The index under coordinate p: within the fixed part the fixed index it falls in, beyond it the
    // index from `firstScrolled` on; -1 when p is negative, lies past the last index, or lies in the fixed
    // part while fixed cells are not asked for.
    int IndexAt(int p, int firstScrolled, bool allowFixed) const {
        const int fixedExtent = FixedExtent();
        if (p < 0 || (!allowFixed && p < fixedExtent)) return -1;
        int pos = p < fixedExtent ? 0 : fixedExtent;
        int i = p < fixedExtent ? 0 : firstScrolled;
        const int stop = p < fixedExtent ? FixedCount() : Count();
        for (; i < stop; i++) {
            pos += Size(i);
            if (pos > p) return i;
        }
        return p < fixedExtent ? i : -1;
    }

private:
    GridAxis(const CGridCtrl& grid, bool rows) : m_grid(grid), m_rows(rows) {}
    const CGridCtrl& m_grid;
    bool m_rows;
};
