// Scroll bars of the grid control and the window messages that scroll it: the scroll bars, the wheel,
// resizing, the auto-scroll timer of a mouse selection, the cursor and the loss of the mouse capture.
//
// A scroll position is the number of pixels of non-fixed rows (columns) scrolled away.
#include "grid/GridCtrl.h"
#include "grid/GridAxis.h"
#include "grid/GridDropTarget.h"
#include "win/system.h"

#include <algorithm>

namespace {

// Gives the keyboard focus back to the window that had it, when it still exists and lost it.
void RestoreFocus(CWnd* wnd) {
    if (wnd && ::IsWindow(wnd->GetSafeHwnd()) && CWnd::GetFocus() != wnd) wnd->SetFocus();
}

} // namespace

// ---- Scroll bars

int CGridCtrl::GetScrollPos32(int nBar, BOOL bGetTrackPos /*= FALSE*/) {
    SCROLLINFO si{};
    si.cbSize = sizeof(SCROLLINFO);
    if (bGetTrackPos) {
        if (GetScrollInfo(nBar, &si, SIF_TRACKPOS)) return si.nTrackPos;
    } else {
        if (GetScrollInfo(nBar, &si, SIF_POS)) return si.nPos;
    }
    return 0;
}

BOOL CGridCtrl::SetScrollPos32(int nBar, int nPos, BOOL bRedraw /*= TRUE*/) {
    m_idTopLeftCell.row = -1;
    SCROLLINFO si{};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_POS;
    si.nPos = nPos;
    return SetScrollInfo(nBar, &si, bRedraw);
}

void CGridCtrl::ShowScrollBars(UINT nBar, BOOL bShow /*= TRUE*/) {
    const bool show = bShow != FALSE;
    const bool changeHorz = (nBar == SB_HORZ || nBar == SB_BOTH) && IsVisibleHScroll() != show;
    const bool changeVert = (nBar == SB_VERT || nBar == SB_BOTH) && IsVisibleVScroll() != show;

    if (changeHorz && changeVert)
        ShowScrollBar(SB_BOTH, bShow);
    else if (changeHorz)
        ShowScrollBar(SB_HORZ, bShow);
    else if (changeVert)
        ShowScrollBar(SB_VERT, bShow);

    if (changeHorz) m_nBarState = show ? (m_nBarState | kHorzBarShown) : (m_nBarState & ~kHorzBarShown);
    if (changeVert) m_nBarState = show ? (m_nBarState | kVertBarShown) : (m_nBarState & ~kVertBarShown);
}

void CGridCtrl::ResetScrollBars() {
    m_idTopLeftCell.row = -1;
    if (!m_bAllowDraw || !::IsWindow(GetSafeHwnd())) return;

    CRect rect;
    GetClientRect(rect);
    if (rect.left == rect.right || rect.top == rect.bottom) return;

    // The area the cells would have without scroll bars, less the fixed rows and columns.
    if (IsVisibleVScroll()) rect.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (IsVisibleHScroll()) rect.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    rect.left += GetFixedColumnWidth();
    rect.top += GetFixedRowHeight();
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        ShowScrollBars(SB_BOTH, FALSE);
        return;
    }

    CRect visibleRect(GetFixedColumnWidth(), GetFixedRowHeight(), rect.right, rect.bottom);
    const CRect virtualRect(GetFixedColumnWidth(), GetFixedRowHeight(), GetVirtualWidth(), GetVirtualHeight());

    // A vertical bar takes width from the visible area, which may then call for a horizontal bar; a
    // horizontal bar takes height, which may in turn call for the vertical bar, whose width the pages
    // must then leave out too (else the end of the horizontal range stops short of the last column).
    const bool vertBar = virtualRect.Height() > visibleRect.Height();
    if (vertBar) visibleRect.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (virtualRect.Width() > visibleRect.Width()) {
        visibleRect.bottom -= GetSystemMetrics(SM_CYHSCROLL);
        if (!vertBar && virtualRect.Height() > visibleRect.Height())
            visibleRect.right -= GetSystemMetrics(SM_CXVSCROLL);
    }

    if (virtualRect.Height() > visibleRect.Height()) {
        ShowScrollBars(SB_VERT, TRUE);
        m_nVScrollMax = virtualRect.Height() - 1;
    } else {
        ShowScrollBars(SB_VERT, FALSE);
        m_nVScrollMax = 0;
    }
    if (virtualRect.Width() > visibleRect.Width()) {
        ShowScrollBars(SB_HORZ, TRUE);
        m_nHScrollMax = virtualRect.Width() - 1;
    } else {
        ShowScrollBars(SB_HORZ, FALSE);
        m_nHScrollMax = 0;
    }

    SCROLLINFO si{};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_PAGE | SIF_RANGE;
    si.nPage = m_nHScrollMax > 0 ? static_cast<UINT>(visibleRect.Width()) : 0;
    si.nMin = 0;
    si.nMax = m_nHScrollMax;
    SetScrollInfo(SB_HORZ, &si, TRUE);

    si.fMask |= SIF_DISABLENOSCROLL;
    si.nPage = m_nVScrollMax > 0 ? static_cast<UINT>(visibleRect.Height()) : 0;
    si.nMin = 0;
    si.nMax = m_nVScrollMax;
    SetScrollInfo(SB_VERT, &si, TRUE);
}

void CGridCtrl::EnsureVisible(int nRow, int nCol) {
    if (!m_bAllowDraw) return;

    CWnd* pFocusWnd = GetFocus();  // scrolling must not move the keyboard focus
    const CellRange visibleCells = GetVisibleNonFixedCellRange();

    // One line message per column (row) between the view and the cell, hidden ones left out.
    auto linesTowards = [this](const GridAxis& axis, UINT message, UINT code, int from, int count, int step) {
        for (int i = 0, index = from; i < count; i++, index += step)
            if (axis.Size(index) > 0) SendMessage(message, code, 0);
    };
    const GridAxis rows = GridAxis::Rows(*this), cols = GridAxis::Columns(*this);
    linesTowards(cols, WM_HSCROLL, SB_LINERIGHT, visibleCells.GetMaxCol() + 1, nCol - visibleCells.GetMaxCol(), 1);
    linesTowards(cols, WM_HSCROLL, SB_LINELEFT, visibleCells.GetMinCol() - 1, visibleCells.GetMinCol() - nCol, -1);
    linesTowards(rows, WM_VSCROLL, SB_LINEDOWN, visibleCells.GetMaxRow() + 1, nRow - visibleCells.GetMaxRow(), 1);
    linesTowards(rows, WM_VSCROLL, SB_LINEUP, visibleCells.GetMinRow() - 1, visibleCells.GetMinRow() - nRow, -1);

    // A cell that still reaches beyond the client area is scrolled in line by line while that moves it.
    CRect rectCell;
    if (!GetCellRect(nRow, nCol, rectCell)) {
        RestoreFocus(pFocusWnd);
        return;
    }
    CRect rectWindow;
    GetClientRect(rectWindow);
    while (rectCell.right > rectWindow.right && rectCell.left > GetFixedColumnWidth() && IsVisibleHScroll()) {
        const int before = GetScrollPos32(SB_HORZ);
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        if (!GetCellRect(nRow, nCol, rectCell) || GetScrollPos32(SB_HORZ) == before) break;
    }
    while (rectCell.bottom > rectWindow.bottom && rectCell.top > GetFixedRowHeight() && IsVisibleVScroll()) {
        const int before = GetScrollPos32(SB_VERT);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        if (!GetCellRect(nRow, nCol, rectCell) || GetScrollPos32(SB_VERT) == before) break;
    }

    RestoreFocus(pFocusWnd);
}

void CGridCtrl::EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.column); }

// ---- Scrolling messages

void CGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) { ScrollView(SB_HORZ, nSBCode); }

void CGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) { ScrollView(SB_VERT, nSBCode); }

// Both bars scroll the same way, the horizontal one by columns and widths, the vertical one by rows and
// heights. The codes are named by the vertical bar (SB_LINEUP = SB_LINELEFT ... SB_BOTTOM = SB_RIGHT).
void CGridCtrl::ScrollView(int bar, UINT code) {
    StopEditing();
    HideTitleTip();
    if (code > SB_BOTTOM) return;

    const bool vertical = bar == SB_VERT;
    const GridAxis axis = vertical ? GridAxis::Rows(*this) : GridAxis::Columns(*this);
    const int maximum = vertical ? m_nVScrollMax : m_nHScrollMax;
    const int scrollPos = GetScrollPos32(bar);
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    const int topLeft = vertical ? idTopLeft.row : idTopLeft.column;

    // What scrolls: the area below the fixed rows (right of the fixed columns).
    CRect rect;
    GetClientRect(rect);
    (vertical ? rect.top : rect.left) = axis.FixedExtent();
    const int page = vertical ? rect.Height() : rect.Width();

    switch (code) {
    case SB_LINEDOWN:
        if (scrollPos < maximum) {
            int index = topLeft;  // step over hidden rows
            while (index < axis.Count() - 1 && axis.Size(index) < 1) index++;
            SetScrollPos32(bar, scrollPos + axis.Size(index));
            if (GetScrollPos32(bar) == scrollPos) break;
            InvalidateRect(rect);
        }
        break;
    case SB_LINEUP:
        if (scrollPos > 0 && topLeft > axis.FixedCount()) {
            int index = topLeft - 1;
            while (index > axis.FixedCount() && axis.Size(index) < 1) index--;
            SetScrollPos32(bar, std::max(0, scrollPos - axis.Size(index)));
            InvalidateRect(rect);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < maximum) {
            SetScrollPos32(bar, std::min(maximum, scrollPos + page));
            InvalidateRect(rect);
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0) {
            SetScrollPos32(bar, std::max(0, scrollPos - page));
            InvalidateRect(rect);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(bar, GetScrollPos32(bar, TRUE));
        m_idTopLeftCell.row = -1;
        if (GetTopleftNonFixedCell() != idTopLeft) InvalidateRect(rect);
        break;
    case SB_TOP:
        if (scrollPos > 0) {
            SetScrollPos32(bar, 0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < maximum) {
            SetScrollPos32(bar, maximum);
            Invalidate();
        }
        break;
    default: break;
    }
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    // Posted, not sent: the view moves when the message queue is pumped.
    if (m_nRowsPerWheelNotch == -1) {
        const int pages = zDelta / 120;
        for (int i = 0; i < pages; i++) PostMessage(WM_VSCROLL, SB_PAGEUP, 0);
        for (int i = 0; i > pages; i--) PostMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    } else {
        const int rows = zDelta * m_nRowsPerWheelNotch / 120;
        for (int i = 0; i < rows; i++) PostMessage(WM_VSCROLL, SB_LINEUP, 0);
        for (int i = 0; i > rows; i--) PostMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy) {
    static bool insideThisHandler = false;
    if (insideThisHandler || !::IsWindow(GetSafeHwnd())) return;

    insideThisHandler = true;
    if (m_pDropTarget) m_pDropTarget->Register(this);
    StopEditing();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    insideThisHandler = false;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != GRID_AUTOSCROLL_TIMER) return;

    CPoint origPt;
    if (!GetCursorPos(&origPt)) return;
    ScreenToClient(&origPt);

    CRect rect;
    GetClientRect(rect);
    const int fixedRowHeight = GetFixedRowHeight();
    const int fixedColWidth = GetFixedColumnWidth();

    // The key moves the focus one cell towards the cursor (and scrolls); the selection then grows to the
    // cell at the cursor, held at the edge of the cells it lies beyond.
    auto follow = [&](UINT key, CPoint pt) {
        SendMessage(WM_KEYDOWN, key, 0);
        OnSelecting(GetCellFromPt(pt));
    };
    const LONG clampedX = std::clamp<LONG>(origPt.x, rect.left, rect.right);
    const LONG clampedY = std::clamp<LONG>(origPt.y, rect.top, rect.bottom);
    if (origPt.y > rect.bottom)
        follow(VK_DOWN, CPoint(clampedX, rect.bottom));
    else if (origPt.y < fixedRowHeight)
        follow(VK_UP, CPoint(clampedX, fixedRowHeight + 1));
    if (origPt.x > rect.right)
        follow(VK_RIGHT, CPoint(rect.right, clampedY));
    else if (origPt.x < fixedColWidth)
        follow(VK_LEFT, CPoint(fixedColWidth + 1, clampedY));
}

BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest != HTCLIENT) return CWnd::OnSetCursor(pWnd, nHitTest, message);

    switch (m_MouseMode) {
    case GridMouseMode::OverColumnDivide: ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE)); break;
    case GridMouseMode::OverRowDivide: ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS)); break;
    case GridMouseMode::Dragging: break;
    default:
        if (!GetVirtualMode()) {
            const DWORD pos = ::GetMessagePos();
            CPoint pt(GET_X_LPARAM(pos), GET_Y_LPARAM(pos));
            ScreenToClient(&pt);
            const CCellID cell = GetCellFromPt(pt);
            if (IsValid(cell))
                if (CGridCellBase* pCell = GetCell(cell.row, cell.column)) return pCell->OnSetCursor();
        }
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        break;
    }
    return TRUE;
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd) {
    if (pWnd && pWnd->GetSafeHwnd() == GetSafeHwnd()) return;

    if (m_nTimerID != 0) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    if (m_MouseMode == GridMouseMode::Dragging) m_MouseMode = GridMouseMode::Nothing;
}

// A selection grows while the button is held only through the auto-scroll timer and the release, so a
// mouse move changes nothing and gets no default processing.
void CGridCtrl::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
