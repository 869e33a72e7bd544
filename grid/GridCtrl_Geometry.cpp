// Cell geometry and hit tests of the grid control: which cells are visible, where a cell lies, which cell
// is under a point, whether a point lies on a row or column divider, and the cell state queries.
//
// Coordinates are client pixels. Fixed rows take the top of the client area and fixed columns its left
// side; the other cells scroll under them. A row or column of height (width) 0 is hidden and takes no room.
#include "grid/GridCtrl.h"
#include "grid/GridAxis.h"

#include <algorithm>

// ---- Geometry

namespace {

// Where the indexes from the top-left cell on reach in the client area: down the rows and across the
// columns (ReachFrom of each axis).
struct ViewReach {
    GridAxis::Reach down, across;
};
ViewReach ReachOfView(const CGridCtrl& grid, const CCellID& topLeft, const CRect& client) {
    const GridAxis rows = GridAxis::Rows(grid), cols = GridAxis::Columns(grid);
    return {rows.ReachFrom(topLeft.row, rows.Count() - 1, rows.FixedExtent(), client.bottom),
            cols.ReachFrom(topLeft.column, cols.Count() - 1, cols.FixedExtent(), client.right)};
}

// The first non-fixed index whose start lies at or beyond the scroll position.
int FirstScrolled(const GridAxis& axis, int scrollPos) {
    int index = axis.FixedCount(), sum = 0;
    // Rows, of which there can be very many, are searched in the running sums of their heights.
    if (const CGridCtrl* rows = axis.RowsOf(); rows && index < axis.Count() - 1)
        return rows->FirstRowReaching(index, axis.Count() - 1, scrollPos);
    while (sum < scrollPos && index < axis.Count() - 1) sum += axis.Size(index++);
    return index;
}

// The offset of an index from the top (left) of the client area: fixed indexes from 0, the others after
// all fixed ones and the scrolled ones before the view.
int OffsetOf(const GridAxis& axis, int index, int firstScrolled) {
    if (index < axis.FixedCount()) return axis.SumBetween(0, index);
    return axis.FixedExtent() + axis.SumBetween(firstScrolled, index);
}

// True when `p` lies within the capture range of a divider of the index starting at `start`: its far edge,
// or its near edge unless it is the first index.
bool NearDivider(const GridAxis& axis, int p, int start, int index, int range) {
    return (p - start < range && index != 0) || start + axis.Size(index) - p < range;
}

// True when the start of every index from `first` up to `index` lies before `limit`; stops at the first
// that does not, so a test far outside the view costs no more than the indexes on screen.
bool StartsBefore(const GridAxis& axis, int first, int index, int start, int limit) {
    for (int i = first; i <= index; i++) {
        if (start >= limit) return false;
        start += axis.Size(i);
    }
    return true;
}

} // namespace

CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL bForce /*= FALSE*/) {
    if (m_idTopLeftCell.IsValid() && !bForce) return m_idTopLeftCell;
    const int horzScroll = GetScrollPos32(SB_HORZ);
    const int vertScroll = GetScrollPos32(SB_VERT);
    m_idTopLeftCell.column = FirstScrolled(GridAxis::Columns(*this), horzScroll);
    m_idTopLeftCell.row = FirstScrolled(GridAxis::Rows(*this), vertScroll);
    return m_idTopLeftCell;
}

CellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect /*= nullptr*/, BOOL bForce /*= FALSE*/) {
    CRect client;
    GetClientRect(client);
    const CCellID topLeft = GetTopleftNonFixedCell(bForce);
    const ViewReach reach = ReachOfView(*this, topLeft, client);
    if (pRect) *pRect = CRect(0, 0, std::min<int>(reach.across.end, client.right), std::min<int>(reach.down.end, client.bottom));
    return CellRange(topLeft.row, topLeft.column, std::min(reach.down.index, GetRowCount() - 1),
                     std::min(reach.across.index, GetColumnCount() - 1));
}

CellRange CGridCtrl::GetVisibleFixedCellRange(LPRECT pRect /*= nullptr*/, BOOL bForce /*= FALSE*/) {
    CRect client;
    GetClientRect(client);
    const CCellID topLeft = GetTopleftNonFixedCell(bForce);
    const ViewReach reach = ReachOfView(*this, topLeft, client);
    const GridAxis::Reach across = GridAxis::Columns(*this).ReachFrom(0, GetFixedColumnCount() - 1, 0, client.right);
    if (pRect) *pRect = CRect(0, 0, std::min<int>(across.end, client.right), std::min<int>(reach.down.end, client.bottom));
    return CellRange(topLeft.row, 0, std::min(reach.down.index, GetRowCount() - 1),
                     std::min(across.index, GetColumnCount() - 1));
}

CellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL bForce /*= FALSE*/) {
    CRect client;
    GetClientRect(client);
    const CCellID topLeft = GetTopleftNonFixedCell(bForce);
    const ViewReach reach = ReachOfView(*this, topLeft, client);

    // A last row or column that is only partly visible does not count, unless it is the first one.
    int maxRow = std::min(reach.down.index, GetRowCount() - 1);
    if (maxRow > topLeft.row && reach.down.end > client.bottom) maxRow--;
    int maxCol = std::min(reach.across.index, GetColumnCount() - 1);
    if (maxCol > topLeft.column && reach.across.end > client.right) maxCol--;
    return CellRange(topLeft.row, topLeft.column, maxRow, maxCol);
}

CellRange CGridCtrl::GetCellRange() const { return CellRange(0, 0, GetRowCount() - 1, GetColumnCount() - 1); }

BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p) {
    if (!p || !IsValid(nRow, nCol)) return FALSE;

    CCellID topLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows) topLeft = GetTopleftNonFixedCell();

    // A non-fixed row or column scrolled away above or left of the view has no origin.
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.column))
        return FALSE;

    p->x = OffsetOf(GridAxis::Columns(*this), nCol, topLeft.column);
    p->y = OffsetOf(GridAxis::Rows(*this), nRow, topLeft.row);
    return TRUE;
}

BOOL CGridCtrl::GetCellOrigin(const CCellID& cell, LPPOINT p) { return GetCellOrigin(cell.row, cell.column, p); }

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) {
    CPoint origin;
    if (!pRect || !GetCellOrigin(nRow, nCol, &origin)) return FALSE;
    pRect->left = origin.x;
    pRect->top = origin.y;
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetCellRect(const CCellID& cell, LPRECT pRect) { return GetCellRect(cell.row, cell.column, pRect); }

BOOL CGridCtrl::GetCellRangeRect(const CellRange& cellRange, LPRECT lpRect) {
    CPoint minOrigin, maxOrigin;
    if (!lpRect || !GetCellOrigin(cellRange.GetMinRow(), cellRange.GetMinCol(), &minOrigin)) return FALSE;
    if (!GetCellOrigin(cellRange.GetMaxRow(), cellRange.GetMaxCol(), &maxOrigin)) return FALSE;
    lpRect->left = minOrigin.x;
    lpRect->top = minOrigin.y;
    lpRect->right = maxOrigin.x + GetColumnWidth(cellRange.GetMaxCol()) - 1;
    lpRect->bottom = maxOrigin.y + GetRowHeight(cellRange.GetMaxRow()) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetTextRect(int nRow, int nCol, LPRECT pRect) {
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (!pCell || !GetCellRect(nRow, nCol, pRect)) return FALSE;
    return pCell->GetTextRect(pRect);
}

BOOL CGridCtrl::GetTextRect(const CCellID& cell, LPRECT pRect) { return GetTextRect(cell.row, cell.column, pRect); }

CCellID CGridCtrl::GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck /*= TRUE*/) {
    const CCellID topLeft = GetTopleftNonFixedCell();
    if (!bAllowFixedCellCheck && !IsValid(topLeft)) return CCellID();
    const bool allowFixed = bAllowFixedCellCheck != FALSE;
    return CCellID(GridAxis::Rows(*this).IndexAt(point.y, topLeft.row, allowFixed),
                   GridAxis::Columns(*this).IndexAt(point.x, topLeft.column, allowFixed));
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint point) {
    if (point.x >= GetFixedColumnWidth()) return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start)) return FALSE;
    return NearDivider(GridAxis::Rows(*this), point.y, start.y, cell.row, m_nResizeCaptureRange) ? TRUE : FALSE;
}

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint point) {
    if (point.y >= GetFixedRowHeight()) return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start)) return FALSE;
    return NearDivider(GridAxis::Columns(*this), point.x, start.x, cell.column, m_nResizeCaptureRange) ? TRUE
                                                                                                       : FALSE;
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol) {
    if (!::IsWindow(GetSafeHwnd()) || !IsValid(nRow, nCol)) return FALSE;

    CCellID topLeft;
    if (nCol >= GetFixedColumnCount() || nRow >= GetFixedRowCount()) {
        topLeft = GetTopleftNonFixedCell();
        if (nCol >= GetFixedColumnCount() && nCol < topLeft.column) return FALSE;
        if (nRow >= GetFixedRowCount() && nRow < topLeft.row) return FALSE;
    }

    CRect client;
    GetClientRect(client);
    const GridAxis rows = GridAxis::Rows(*this), cols = GridAxis::Columns(*this);
    const bool fixedCol = nCol < GetFixedColumnCount(), fixedRow = nRow < GetFixedRowCount();
    return StartsBefore(cols, fixedCol ? 0 : topLeft.column, nCol, fixedCol ? 0 : cols.FixedExtent(), client.right) &&
                   StartsBefore(rows, fixedRow ? 0 : topLeft.row, nRow, fixedRow ? 0 : rows.FixedExtent(),
                                client.bottom)
               ? TRUE
               : FALSE;
}

BOOL CGridCtrl::IsCellVisible(const CCellID& cell) { return IsCellVisible(cell.row, cell.column); }

BOOL CGridCtrl::IsCellFixed(int nRow, int nCol) const {
    return (nRow < GetFixedRowCount() || nCol < GetFixedColumnCount()) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const {
    return (IsEditable() && (GetItemState(nRow, nCol) & GridCellState::ReadOnly) == 0) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.column); }

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const {
    if (GetVirtualMode()) {
        if (!IsSelectable()) return FALSE;
        return m_SelectedCellMap.Contains(nRow, nCol) ? TRUE : FALSE;
    }
    return (IsSelectable() && (GetItemState(nRow, nCol) & GridCellState::Selected)) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.column); }

CCellID CGridCtrl::GetNextItem(const CCellID& cell, int nFlags) const {
    // The state bits the flags name; the modified flag 0x20 stands for the state bit 0x80.
    UINT stateMask = static_cast<UINT>(nFlags) & 0x1F;
    if (nFlags & GVNI_MODIFIED) stateMask |= GridCellState::Modified;
    auto matches = [&](int row, int col) { return (GetItemState(row, col) & stateMask) != 0; };

    const int firstRow = cell.row < 1 ? m_nFixedRows : cell.row;
    const int dir = nFlags & 0xF00;

    if ((dir & GVNI_ALL) == GVNI_ALL) {
        for (int row = firstRow; row < GetRowCount(); row++) {
            for (int col = row == firstRow ? cell.column + 1 : m_nFixedCols; col < GetColumnCount(); col++)
                if (col >= 0 && matches(row, col)) return CCellID(row, col);
        }
        return CCellID(-1, -1);
    }
    if ((dir & GVNI_BELOW) && (dir & GVNI_TORIGHT)) {
        for (int row = firstRow; row < GetRowCount(); row++) {
            for (int col = cell.column + 1; col < GetColumnCount(); col++)
                if (col >= 0 && matches(row, col)) return CCellID(row, col);
        }
        return CCellID(-1, -1);
    }
    if (!IsValid(cell)) return CCellID(-1, -1);
    if (dir & GVNI_ABOVE) {
        for (int row = cell.row - 1; row >= m_nFixedRows; row--)
            if (matches(row, cell.column)) return CCellID(row, cell.column);
    } else if (dir & GVNI_BELOW) {
        for (int row = cell.row + 1; row < GetRowCount(); row++)
            if (matches(row, cell.column)) return CCellID(row, cell.column);
    } else if (dir & GVNI_TOLEFT) {
        for (int col = cell.column - 1; col >= m_nFixedCols; col--)
            if (matches(cell.row, col)) return CCellID(cell.row, col);
    } else if (dir & GVNI_TORIGHT) {
        for (int col = cell.column + 1; col < GetColumnCount(); col++)
            if (matches(cell.row, col)) return CCellID(cell.row, col);
    }
    return CCellID(-1, -1);
}

