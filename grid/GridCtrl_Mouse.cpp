// Mouse buttons of the grid control. A left press decides, by where it lands and which keys are held,
// whether it prepares an in-place edit, starts sizing a column or row by its divider, or starts a cell,
// row, column or whole-grid selection; the release completes what the press prepared. A double click
// edits and double-clicks a cell; a right release moves the focus and tells the parent.
//
// The mouse mode set by a press is what the release and the auto-scroll timer act on; mouse moves do not
// change it, so a dragged size is applied at the release and the tracking line stays where the press
// drew it.
#include "grid/GridCtrl.h"
#include "grid/GridAxis.h"
#include "win/system.h"

#include <algorithm>

namespace {

// True when the cell exists and the point lies inside the part of its rectangle where its text is drawn.
bool PointInCellText(CGridCtrl& grid, const CCellID& id, CPoint point) {
    CGridCellBase* cell = grid.GetCell(id.row, id.column);
    CRect rect;
    if (!cell || !grid.GetCellRect(id.row, id.column, rect)) return false;
    return cell->GetTextRect(rect) && rect.PtInRect(point);
}

// Inverts the 2-pixel band of a sizing tracking line; drawing it twice at one place erases it.
void InvertBand(CWnd& wnd, const CRect& band) {
    if (CDC* dc = wnd.GetDC()) {
        dc->InvertRect(band);
        wnd.ReleaseDC(dc);
    }
}

} // namespace

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    m_CurCol = -1;
    m_bLMouseButtonDown = TRUE;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    if (!IsValid(m_LeftClickDownCell)) return;
    m_CurRow = m_LeftClickDownCell.row;

    // Shift extends from where the last selection started (the focus cell when there is none).
    if (nFlags & MK_SHIFT) {
        if (!IsValid(m_SelectionStartCell)) m_SelectionStartCell = m_idCurrentCell;
    } else {
        m_SelectionStartCell = m_LeftClickDownCell;
    }

    StopEditing();
    if (CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.column))
        cell->OnClickDown(PointInCell(m_LeftClickDownCell.row, m_LeftClickDownCell.column, point));

    // A second click on the focus cell's text prepares an edit that starts at the release.
    if (m_LeftClickDownCell == m_idCurrentCell && !(nFlags & MK_CONTROL) &&
        PointInCellText(*this, m_LeftClickDownCell, point) && IsCellEditable(m_LeftClickDownCell)) {
        CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.column);
        if (cell && cell->GetClickEdit()) m_MouseMode = GridMouseMode::PrepareEdit;
        return;
    }

    if (IsCellSelected(m_LeftClickDownCell)) {
        SetFocusCell(m_LeftClickDownCell);
        if (nFlags & MK_CONTROL) {
            if (m_bListMode)
                SelectRows(m_LeftClickDownCell, TRUE, TRUE);
            else
                SelectCells(m_LeftClickDownCell, TRUE, TRUE);
            return;
        }
    } else if (m_LeftClickDownCell.row >= GetFixedRowCount() && m_LeftClickDownCell.column >= GetFixedColumnCount()) {
        SetFocusCell(m_LeftClickDownCell);
    } else {
        SetFocusCell(-1, -1);
    }

    SetCapture();

    if (m_MouseMode == GridMouseMode::Nothing) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            m_MouseMode = GridMouseMode::OverColumnDivide;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
            m_MouseMode = GridMouseMode::OverRowDivide;
        }
    }

    bool started = true;
    if (m_MouseMode == GridMouseMode::OverColumnDivide)
        started = StartSizing(false, point);
    else if (m_MouseMode == GridMouseMode::OverRowDivide)
        started = StartSizing(true, point);
    else
        StartSelection(nFlags);
    if (started) m_LastMousePoint = point;
}

// Sizing a column (a row) starts at its divider: the mode is set, the tracking line drawn at the press
// and the cursor confined to the part of the client area right of (below) the sized column's (row's)
// left (top) edge. The same steps serve both, with x, widths and columns or y, heights and rows.
BOOL CGridCtrl::StartSizing(bool rows, CPoint point) {
    m_MouseMode = rows ? GridMouseMode::SizingRow : GridMouseMode::SizingColumn;
    const GridAxis axis = rows ? GridAxis::Rows(*this) : GridAxis::Columns(*this);
    int& index = rows ? m_LeftClickDownCell.row : m_LeftClickDownCell.column;
    const int p = rows ? point.y : point.x;
    const int r = m_nResizeCaptureRange;
    const int last = axis.Count() - 1;
    const bool lastIsNarrow = axis.Size(last) < r;
    // The origin of the sized row (column) along the axis.
    auto originOf = [&](int i, int& origin) {
        CPoint at;
        if (!GetCellOrigin(rows ? i : 0, rows ? 0 : i, &at)) return false;
        origin = rows ? at.y : at.x;
        return true;
    };

    // A last row or column narrower than the capture range is taken by a press near the end of the cells.
    CRect visibleRect;
    GetVisibleNonFixedCellRange(visibleRect);
    if (lastIsNarrow && std::abs(p - (rows ? visibleRect.bottom : visibleRect.right)) < r) index = last;

    int start = 0;
    if (!originOf(index, start)) return FALSE;

    if (!(rows ? m_bHiddenRowUnhide : m_bHiddenColUnhide)) {
        // Hidden ones cannot be dragged open: size the nearest visible one before the divider.
        const bool nearFarEdge = p - start >= r;
        if (!(nearFarEdge && index == last)) {
            const int k = nearFarEdge ? 0 : 1;
            while (index - k >= 0 && axis.Size(index - k) <= 0) index--;
            if (index - k < 0) return FALSE;
        }
    }

    CRect client;
    GetClientRect(client);
    InvertBand(*this, rows ? CRect(client.left, p, client.right, p + 2) : CRect(p, client.top, p + 2, client.bottom));

    // A press just after a divider sizes the row or column before it.
    if (p - start < r && !(index == last && lastIsNarrow)) {
        index--;
        if (!originOf(index, start)) return FALSE;
    }

    CRect clip = rows ? CRect(client.left, start + 1, client.right, start + 1 + client.Height() - axis.FixedExtent())
                      : CRect(start + 1, client.top, start + 1 + client.Width() - axis.FixedExtent(), client.bottom);
    ClientToScreen(clip);
    ::ClipCursor(clip);
    return TRUE;
}

void CGridCtrl::StartSelection(UINT nFlags) {
    NotifyParent(m_LeftClickDownCell.row, m_LeftClickDownCell.column, GVN_SELCHANGING);

    // A Ctrl-selection adds to what was selected.
    m_PrevSelectedCellMap.RemoveAll();
    if (nFlags & MK_CONTROL) m_PrevSelectedCellMap = m_SelectedCellMap;

    if (m_LeftClickDownCell.row < GetFixedRowCount()) {
        OnHeadingRowClick(m_LeftClickDownCell);
    } else if (m_LeftClickDownCell.column < GetFixedColumnCount()) {
        OnHeadingColumnClick(m_LeftClickDownCell);
    } else {
        m_MouseMode = m_bListMode ? GridMouseMode::SelectRows : GridMouseMode::SelectCells;
        OnSelecting(m_LeftClickDownCell);
        m_nTimerID = SetTimer(GRID_AUTOSCROLL_TIMER, m_nTimerInterval, nullptr);
    }
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    CWnd::OnLButtonUp(nFlags, point);

    m_bLMouseButtonDown = FALSE;
    ::ClipCursor(nullptr);
    if (GetCapture() == this) ::ReleaseCapture();
    if (m_nTimerID != 0) KillTimer(m_nTimerID);
    m_nTimerID = 0;

    const CPoint pointClickedRel = PointInCell(m_idCurrentCell.row, m_idCurrentCell.column, point);

    if (m_MouseMode == GridMouseMode::PrepareEdit) {
        CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.column);
        if (cell && cell->GetClickEdit())
            BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.column, pointClickedRel, VK_LBUTTON);
    } else if (m_MouseMode == GridMouseMode::SizingColumn || m_MouseMode == GridMouseMode::SizingRow) {
        const bool columns = m_MouseMode == GridMouseMode::SizingColumn;
        CRect rect;
        GetClientRect(rect);
        InvertBand(*this, columns ? CRect(m_LastMousePoint.x, rect.top, m_LastMousePoint.x + 2, rect.bottom)
                                  : CRect(rect.left, m_LastMousePoint.y, rect.right, m_LastMousePoint.y + 2));

        // The size is applied only when the divider moved and the sized cell still has a place on screen;
        // the gesture ends either way, so the grid does not stay in a sizing mode.
        CPoint start;
        const bool moved = m_LeftClickDownPoint.x != point.x || m_LeftClickDownPoint.y != point.y;
        if (moved && (point.x != 0 || point.y != 0) &&
            GetCellOrigin(m_LeftClickDownCell, &start)) {
            if (columns) {
                const int least = m_bAllowColHide ? 0 : 1;
                SetColumnWidth(m_LeftClickDownCell.column, std::max<int>(point.x - start.x, least));
            } else {
                const int least = m_bAllowRowHide ? 0 : 1;
                SetRowHeight(m_LeftClickDownCell.row, std::max<int>(point.y - start.y, least));
            }
            ResetScrollBars();
            Invalidate();
        }
    } else {
        NotifyParent(m_idCurrentCell.row, m_idCurrentCell.column, GVN_SELCHANGED);
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.column)) cell->OnClick(pointClickedRel);
        NotifyParent(m_LeftClickDownCell.row, m_LeftClickDownCell.column, GVN_CLICK);
    }

    m_MouseMode = GridMouseMode::Nothing;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));

    if (!IsValid(m_LeftClickDownCell)) return;
    CWnd* owner = GetOwner();
    if (owner && ::IsWindow(owner->GetSafeHwnd()))
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const CCellID cellId = GetCellFromPt(point);
    if (!IsValid(cellId)) return;
    CGridCellBase* cell = GetCell(cellId.row, cellId.column);
    if (cell && !cell->GetClickEdit()) return;

    if (m_MouseMode == GridMouseMode::Nothing) {
        const CPoint pointClickedRel = PointInCell(cellId.row, cellId.column, point);
        const bool editable = cellId.row >= GetFixedRowCount() && cellId.column >= GetFixedColumnCount() &&
                              PointInCellText(*this, cellId, point);
        if ((editable && IsValid(m_LeftClickDownCell)) || (editable && m_bListMode))
            BeginCellEdit(cellId.row, cellId.column, pointClickedRel, VK_LBUTTON);

        // The edit may have changed the grid; look the cell up again.
        if (CGridCellBase* target = GetCell(cellId.row, cellId.column)) target->OnDblClick(pointClickedRel);
        NotifyParent(cellId.row, cellId.column, GVN_DBLCLK);
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
    CWnd::OnRButtonUp(nFlags, point);
    m_bRMouseButtonDown = FALSE;

    const CCellID cellId = GetCellFromPt(point);
    StopEditing();
    if (!IsValid(cellId)) {
        NotifyParent(-1, -1, GVN_RCLICK);
        return;
    }

    // A right click on a heading moves the focus to the first ordinary cell of that line.
    SetFocusCell(-1, -1);
    SetFocusCell(std::max(cellId.row, GetFixedRowCount()), std::max(cellId.column, GetFixedColumnCount()));
    if (CGridCellBase* cell = GetCell(cellId.row, cellId.column))
        cell->OnRClick(PointInCell(cellId.row, cellId.column, point));
    NotifyParent(cellId.row, cellId.column, GVN_RCLICK);
}

CImageList* CGridCtrl::MakeDragImage(CPoint* pHotSpot) {
    CDC* pDC = GetDC();
    if (!pDC) return nullptr;

    const CCellID cell = GetFocusCell();
    CRect rect;
    if (!GetCellRect(cell.row, cell.column, rect)) {
        ReleaseDC(pDC);
        return nullptr;
    }
    rect.OffsetRect(-rect.left, -rect.top);
    if (pHotSpot) *pHotSpot = CPoint(rect.Width(), rect.Height());

    auto* list = new CImageList;
    if (!list->Create(rect.Width(), rect.Height(), ILC_MASK, 1, 1)) {
        delete list;
        ReleaseDC(pDC);
        return nullptr;
    }

    CDC memDC;
    CBitmap bitmap;
    memDC.CreateCompatibleDC(pDC);
    bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height());
    CBitmap* oldBitmap = memDC.SelectObject(&bitmap);
    if (CGridCellBase* pCell = GetCell(cell.row, cell.column)) pCell->Draw(&memDC, cell.row, cell.column, rect, FALSE);
    memDC.SelectObject(oldBitmap);
    list->Add(&bitmap, GetDefaultCell(FALSE, FALSE)->GetBackClr());

    ReleaseDC(pDC);
    return list;
}

void CGridCtrl::OnHeadingColumnClick(CCellID& cell) {
    if (!IsValid(cell) || !m_bFixedColumnSelection) return;
    m_MouseMode = cell.row < GetFixedRowCount() ? GridMouseMode::SelectAll : GridMouseMode::SelectRows;
    OnSelecting(cell);
}

void CGridCtrl::OnHeadingRowClick(CCellID& cell) {
    if (!IsValid(cell) || !m_bFixedRowSelection) return;
    m_MouseMode = cell.column < GetFixedColumnCount() ? GridMouseMode::SelectAll : GridMouseMode::SelectColumns;
    OnSelecting(cell);
}

CPoint CGridCtrl::PointInCell(int nRow, int nCol, CPoint point) {
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin)) return CPoint(0, 0);
    return CPoint(point.x - origin.x, point.y - origin.y);
}

void CGridCtrl::ResetRowOrder() {
    m_arRowOrder.resize(static_cast<std::size_t>(std::max(0, GetRowCount())));
    for (std::size_t i = 0; i < m_arRowOrder.size(); i++) m_arRowOrder[i] = static_cast<int>(i);
}

void CGridCtrl::MoveRowOrder(int from, int to) {
    const int count = static_cast<int>(m_arRowOrder.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;

    // The entry leaves its place and is put right after the entry that was at `to`.
    const int moved = m_arRowOrder[static_cast<std::size_t>(from)];
    m_arRowOrder.erase(m_arRowOrder.begin() + from);
    const int at = from < to ? to : to + 1;
    m_arRowOrder.insert(m_arRowOrder.begin() + at, moved);
}
