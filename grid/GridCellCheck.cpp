// The check-box cell: a box in front of the text, toggled by a click on the box.
#include "grid/GridCellCheck.h"

#include <algorithm>

#include "grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

CGridCellCheck::CGridCellCheck() = default;

BOOL CGridCellCheck::SetCheck(BOOL checked) {
    const BOOL previous = m_bChecked;
    m_bChecked = checked;
    CGridCtrl* grid = GetGrid();
    if (!m_Rect.IsRectEmpty() && grid && ::IsWindow(grid->m_hWnd)) grid->InvalidateRect(m_Rect, TRUE);
    return previous;
}

CRect CGridCellCheck::GetCheckPlacement() const { return GetCheckPlacement(m_Rect); }

CRect CGridCellCheck::GetCheckPlacement(const CRect& rect) const {
    const int size = GetSystemMetrics(SM_CXHSCROLL);
    const int margin = static_cast<int>(GetMargin());
    CRect place = rect;
    place.OffsetRect(margin, margin);
    if (const int d = (place.Width() - size) / 2; d > 0) {
        place.left += d;
        place.right = place.left + size;
    }
    if (const int d = (place.Height() - size) / 2; d > 0) {
        place.top += d;
        place.bottom = place.top + size;
    }
    return place;
}

BOOL CGridCellCheck::Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd) {
    if (!dc) return FALSE;
    const BOOL result = CGridCell::Draw(dc, row, col, rect, eraseBkgnd);
    m_Rect = rect;
    CRect box = GetCheckPlacement();
    dc->DrawFrameControl(box, DFC_BUTTON, DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0));
    return result;
}

BOOL CGridCellCheck::GetTextRect(LPRECT rect) {
    const BOOL result = CGridCell::GetTextRect(rect);
    if (result) {
        rect->left += GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
        rect->left = std::min(rect->left, rect->right);
    }
    return result;
}

CSize CGridCellCheck::GetCellExtent(CDC* dc) {
    const int box = GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
    CSize size = CGridCell::GetCellExtent(dc);
    size.cx += box;
    size.cy = std::max(static_cast<int>(size.cy), box);
    return size;
}

void CGridCellCheck::OnClick(CPoint pointCellRelative) {
    CPoint point = pointCellRelative;
    point.Offset(m_Rect.left, m_Rect.top);
    CGridCtrl* grid = GetGrid();
    if (!grid) return;
    const CCellID cell = grid->GetCellFromPt(point);
    if (!grid->IsCellEditable(cell)) return;
    if (GetCheckPlacement().PtInRect(point)) {
        m_bChecked = !m_bChecked;
        if (::IsWindow(grid->m_hWnd)) grid->InvalidateRect(m_Rect, TRUE);
    }
}
