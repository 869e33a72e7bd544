// Cell geometry and hit tests of the grid control: which cells are visible, where a cell lies, which cell
// is under a point, whether a point lies on a row or column divider, and the cell state queries.
//
// Coordinates are client pixels. Fixed rows take the top of the client area and fixed columns its left
// side; the other cells scroll under them. A row or column of height (width) 0 is hidden and takes no room.
#include "grid/GridCtrl.h"

#include <algorithm>

// ---- Geometry

CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL bForce /*= FALSE*/) {
    if (m_idTopLeftCell.IsValid() && !bForce) return m_idTopLeftCell;

    const int nVertScroll = GetScrollPos32(SB_VERT);
    const int nHorzScroll = GetScrollPos32(SB_HORZ);

    m_idTopLeftCell.column = m_nFixedCols;
    int nRight = 0;
    while (nRight < nHorzScroll && m_idTopLeftCell.column < GetColumnCount() - 1)
        nRight += GetColumnWidth(m_idTopLeftCell.column++);

    m_idTopLeftCell.row = m_nFixedRows;
    int nTop = 0;
    while (nTop < nVertScroll && m_idTopLeftCell.row < GetRowCount() - 1)
        nTop += GetRowHeight(m_idTopLeftCell.row++);

    return m_idTopLeftCell;
}

CellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect /*= nullptr*/, BOOL bForce /*= FALSE*/) {
    CRect rect;
    GetClientRect(rect);
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForce);

    // Rows from the top-left row down until the client bottom is reached.
    int bottom = GetFixedRowHeight();
    int i = idTopLeft.row;
    for (; i < GetRowCount(); i++) {
        bottom += GetRowHeight(i);
        if (bottom >= rect.bottom) {
            bottom = rect.bottom;
            break;
        }
    }
    const int maxVisibleRow = std::min(i, GetRowCount() - 1);

    int right = GetFixedColumnWidth();
    i = idTopLeft.column;
    for (; i < GetColumnCount(); i++) {
        right += GetColumnWidth(i);
        if (right >= rect.right) {
            right = rect.right;
            break;
        }
    }
    const int maxVisibleCol = std::min(i, GetColumnCount() - 1);

    if (pRect) {
        pRect->left = pRect->top = 0;
        pRect->right = std::min<LONG>(right, rect.right);
        pRect->bottom = std::min<LONG>(bottom, rect.bottom);
    }
    return CellRange(idTopLeft.row, idTopLeft.column, maxVisibleRow, maxVisibleCol);
}

CellRange CGridCtrl::GetVisibleFixedCellRange(LPRECT pRect /*= nullptr*/, BOOL bForce /*= FALSE*/) {
    CRect rect;
    GetClientRect(rect);
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForce);

    int bottom = GetFixedRowHeight();
    int i = idTopLeft.row;
    for (; i < GetRowCount(); i++) {
        bottom += GetRowHeight(i);
        if (bottom >= rect.bottom) {
            bottom = rect.bottom;
            break;
        }
    }
    const int maxVisibleRow = std::min(i, GetRowCount() - 1);

    int right = 0;
    i = 0;
    for (; i < GetFixedColumnCount(); i++) {
        right += GetColumnWidth(i);
        if (right >= rect.right) {
            right = rect.right;
            break;
        }
    }
    const int maxVisibleCol = std::min(i, GetColumnCount() - 1);

    if (pRect) {
        pRect->left = pRect->top = 0;
        pRect->right = std::min<LONG>(right, rect.right);
        pRect->bottom = std::min<LONG>(bottom, rect.bottom);
    }
    return CellRange(idTopLeft.row, 0, maxVisibleRow, maxVisibleCol);
}

CellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL bForce /*= FALSE*/) {
    CRect rect;
    GetClientRect(rect);
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForce);

    // A last row or column that is only partly visible does not count, unless it is the first one.
    int bottom = GetFixedRowHeight();
    int i = idTopLeft.row;
    for (; i < GetRowCount(); i++) {
        bottom += GetRowHeight(i);
        if (bottom >= rect.bottom) break;
    }
    int maxVisibleRow = std::min(i, GetRowCount() - 1);
    if (maxVisibleRow > idTopLeft.row && bottom > rect.bottom) maxVisibleRow--;

    int right = GetFixedColumnWidth();
    i = idTopLeft.column;
    for (; i < GetColumnCount(); i++) {
        right += GetColumnWidth(i);
        if (right >= rect.right) break;
    }
    int maxVisibleCol = std::min(i, GetColumnCount() - 1);
    if (maxVisibleCol > idTopLeft.column && right > rect.right) maxVisibleCol--;

    return CellRange(idTopLeft.row, idTopLeft.column, maxVisibleRow, maxVisibleCol);
}

CellRange CGridCtrl::GetCellRange() const { return CellRange(0, 0, GetRowCount() - 1, GetColumnCount() - 1); }

BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p) {
    if (!p || !IsValid(nRow, nCol)) return FALSE;

    CCellID idTopLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows) idTopLeft = GetTopleftNonFixedCell();

    // A non-fixed row or column scrolled away above or left of the view has no origin.
    if ((nRow >= m_nFixedRows && nRow < idTopLeft.row) || (nCol >= m_nFixedCols && nCol < idTopLeft.column))
        return FALSE;

    p->x = 0;
    if (nCol < m_nFixedCols) {
        for (int i = 0; i < nCol; i++) p->x += GetColumnWidth(i);
    } else {
        for (int i = 0; i < m_nFixedCols; i++) p->x += GetColumnWidth(i);
        for (int i = idTopLeft.column; i < nCol; i++) p->x += GetColumnWidth(i);
    }

    p->y = 0;
    if (nRow < m_nFixedRows) {
        for (int i = 0; i < nRow; i++) p->y += GetRowHeight(i);
    } else {
        for (int i = 0; i < m_nFixedRows; i++) p->y += GetRowHeight(i);
        for (int i = idTopLeft.row; i < nRow; i++) p->y += GetRowHeight(i);
    }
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
    CCellID cellID;  // (-1, -1)
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    if (!bAllowFixedCellCheck && !IsValid(idTopLeft)) return cellID;

    const int fixedColWidth = GetFixedColumnWidth();
    if (point.x < 0 || (!bAllowFixedCellCheck && point.x < fixedColWidth)) {
        cellID.column = -1;
    } else if (point.x < fixedColWidth) {
        int xpos = 0, col = 0;
        while (col < m_nFixedCols) {
            xpos += GetColumnWidth(col);
            if (xpos > point.x) break;
            col++;
        }
        cellID.column = col;
    } else {
        int xpos = fixedColWidth, col = idTopLeft.column;
        while (col < GetColumnCount()) {
            xpos += GetColumnWidth(col);
            if (xpos > point.x) break;
            col++;
        }
        cellID.column = col >= GetColumnCount() ? -1 : col;
    }

    const int fixedRowHeight = GetFixedRowHeight();
    if (point.y < 0 || (!bAllowFixedCellCheck && point.y < fixedRowHeight)) {
        cellID.row = -1;
    } else if (point.y < fixedRowHeight) {
        int ypos = 0, row = 0;
        while (row < m_nFixedRows) {
            ypos += GetRowHeight(row);
            if (ypos > point.y) break;
            row++;
        }
        cellID.row = row;
    } else {
        int ypos = fixedRowHeight, row = idTopLeft.row;
        while (row < GetRowCount()) {
            ypos += GetRowHeight(row);
            if (ypos > point.y) break;
            row++;
        }
        cellID.row = row >= GetRowCount() ? -1 : row;
    }
    return cellID;
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint point) {
    if (point.x >= GetFixedColumnWidth()) return FALSE;

    const CCellID idCurrentCell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrentCell, &start)) return FALSE;

    const int endy = start.y + GetRowHeight(idCurrentCell.row);
    return ((point.y - start.y < m_nResizeCaptureRange && idCurrentCell.row != 0) ||
            endy - point.y < m_nResizeCaptureRange)
               ? TRUE
               : FALSE;
}

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint point) {
    if (point.y >= GetFixedRowHeight()) return FALSE;

    const CCellID idCurrentCell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrentCell, &start)) return FALSE;

    const int endx = start.x + GetColumnWidth(idCurrentCell.column);
    return ((point.x - start.x < m_nResizeCaptureRange && idCurrentCell.column != 0) ||
            endx - point.x < m_nResizeCaptureRange)
               ? TRUE
               : FALSE;
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol) {
    if (!::IsWindow(GetSafeHwnd()) || !IsValid(nRow, nCol)) return FALSE;

    CCellID idTopLeft;
    if (nCol >= GetFixedColumnCount() || nRow >= GetFixedRowCount()) {
        idTopLeft = GetTopleftNonFixedCell();
        if (nCol >= GetFixedColumnCount() && nCol < idTopLeft.column) return FALSE;
        if (nRow >= GetFixedRowCount() && nRow < idTopLeft.row) return FALSE;
    }

    CRect rect;
    GetClientRect(rect);

    // The left (top) edge of every column (row) up to the cell's; stops as soon as one lies beyond the
    // client area, so a test far below the view costs no more than the rows on screen.
    int x = 0, first = 0;
    if (nCol >= GetFixedColumnCount()) x = GetFixedColumnWidth(), first = idTopLeft.column;
    for (int i = first; i <= nCol; i++) {
        if (x >= rect.right) return FALSE;
        x += GetColumnWidth(i);
    }

    int y = 0;
    first = 0;
    if (nRow >= GetFixedRowCount()) y = GetFixedRowHeight(), first = idTopLeft.row;
    for (int i = first; i <= nRow; i++) {
        if (y >= rect.bottom) return FALSE;
        y += GetRowHeight(i);
    }
    return TRUE;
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
        CCellID cell;
        const DWORD key = MAKELONG(nRow, nCol);
        return m_SelectedCellMap.Lookup(key, cell) ? TRUE : FALSE;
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

