// Keyboard of the grid control: the edit shortcuts, moving the focus cell with the arrow, Tab, page, Home
// and End keys (the selection follows unless a mouse selection is running), and the dialog code that
// tells a dialog which keys the grid takes.
#include "grid/GridCtrl.h"
#include "grid/GridAxis.h"

#include <algorithm>

namespace {

bool IsKeyDown(int key) { return ::GetKeyState(key) < 0; }
bool IsCtrlPressed() { return IsKeyDown(VK_CONTROL); }
bool IsShiftPressed() { return IsKeyDown(VK_SHIFT); }

} // namespace

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }

    const bool ctrl = IsCtrlPressed();
    const bool shift = IsShiftPressed();

    // Edit shortcuts; the keys then get default processing below.
    if (ctrl) {
        switch (nChar) {
        case 'C':
        case VK_INSERT: OnEditCopy(); break;
        case 'A': OnEditSelectAll(); break;
        case 'V': OnEditPaste(); break;
        case 'X': OnEditCut(); break;
        case VK_ADD:
            AutoSizeColumns(GetAutoSizeStyle());
            Invalidate();
            break;
        default: break;
        }
    } else if (shift && nChar == VK_INSERT) {
        OnEditPaste();
    }

    const GridAxis rows = GridAxis::Rows(*this), columns = GridAxis::Columns(*this);
    CCellID next = m_idCurrentCell;
    bool changeLine = false;  // Tab wrapped to another row
    bool horzScrolled = false, vertScrolled = false;
    auto scrollHorz = [&](UINT code) {
        SendMessage(WM_HSCROLL, code, 0);
        horzScrolled = true;
    };
    auto scrollVert = [&](UINT code) {
        SendMessage(WM_VSCROLL, code, 0);
        vertScrolled = true;
    };

    const bool backTab = nChar == VK_TAB && shift;
    const bool forwardTab = nChar == VK_TAB && !shift;
    if (nChar == VK_LEFT || backTab) {
        if (const int col = columns.NextVisible(next.column, -1); col >= 0) {
            next.column = col;
        } else if (backTab) {
            // Shift+Tab in the first column goes to the last visible cell of the previous row.
            const int row = next.column == m_nFixedCols ? rows.NextVisible(next.row, -1) : -1;
            if (row < 0) {
                CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
                return;
            }
            next.row = row;
            next.column = GetColumnCount() - 1;
            while (next.column > m_nFixedCols && GetColumnWidth(next.column) <= 0) next.column--;
            changeLine = true;
        }
    } else if (nChar == VK_RIGHT || forwardTab) {
        if (forwardTab && m_bTabLeavesGrid) {
            if (CWnd* parent = GetParent()) parent->SendMessage(WM_NEXTDLGCTL, 0, 0);
            return;
        }
        if (const int col = columns.NextVisible(next.column, 1); col >= 0) {
            next.column = col;
        } else if (forwardTab) {
            // Tab in the last column goes to the first cell of the next row.
            const int row = next.column == GetColumnCount() - 1 ? rows.NextVisible(next.row, 1) : -1;
            if (row < 0) {
                CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
                return;
            }
            next.row = row;
            next.column = m_nFixedCols;
            changeLine = true;
        }
    } else {
        switch (nChar) {
        case VK_UP:
            if (const int row = rows.NextVisible(next.row, -1); row >= 0) next.row = row;
            break;
        case VK_DOWN:
            if (const int row = rows.NextVisible(next.row, 1); row >= 0) next.row = row;
            break;
        case VK_NEXT:
        case VK_PRIOR: {
            // The focus moves by as many rows as the page scroll moved the view.
            const CCellID oldTopLeft = GetTopleftNonFixedCell();
            scrollVert(nChar == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP);
            const int moved = GetTopleftNonFixedCell().row - oldTopLeft.row;
            if (moved != 0)
                next.row += moved;
            else
                next.row = nChar == VK_NEXT ? GetRowCount() - 1 : m_nFixedRows;
            next.row = std::max(m_nFixedRows, std::min(next.row, GetRowCount() - 1));
            break;
        }
        case VK_HOME:
            if (ctrl) {
                scrollVert(SB_TOP);
                next.row = m_nFixedRows;
            }
            scrollHorz(SB_LEFT);
            next.column = m_nFixedCols;
            while (next.column < GetColumnCount() - 1 && GetColumnWidth(next.column) <= 0) next.column++;
            while (next.row < GetRowCount() - 1 && GetRowHeight(next.row) <= 0) next.row++;
            break;
        case VK_END:
            if (ctrl) {
                scrollVert(SB_BOTTOM);
                next.row = GetRowCount() - 1;
            }
            scrollHorz(SB_RIGHT);
            next.column = GetColumnCount() - 1;
            while (next.column > m_nFixedCols + 1 && GetColumnWidth(next.column) <= 0) next.column--;
            while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) <= 0) next.row--;
            break;
        case VK_F2: BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.column, CPoint(-1, -1), VK_LBUTTON); break;
        case VK_DELETE: CutSelectedText(); break;
        default: CWnd::OnKeyDown(nChar, nRepCnt, nFlags); return;
        }
    }

    if (next == m_idCurrentCell) return;

    // Outside a mouse selection the selection follows the focus; Shift keeps its start cell.
    if (m_MouseMode == GridMouseMode::Nothing) {
        m_PrevSelectedCellMap.RemoveAll();
        m_MouseMode = m_bListMode ? GridMouseMode::SelectRows : GridMouseMode::SelectCells;
        if (!shift || nChar == VK_TAB) m_SelectionStartCell = next;
        NotifyParent(next.row, next.column, GVN_SELCHANGING);
        OnSelecting(next);
        NotifyParent(next.row, next.column, GVN_SELCHANGED);
        m_MouseMode = GridMouseMode::Nothing;
    }

    SetFocusCell(next);

    if (!IsCellVisible(next)) {
        // One line towards the new cell first, so that the view moves the way the key points.
        switch (nChar) {
        case VK_LEFT: scrollHorz(SB_LINELEFT); break;
        case VK_RIGHT: scrollHorz(SB_LINERIGHT); break;
        case VK_UP: scrollVert(SB_LINEUP); break;
        case VK_DOWN: scrollVert(SB_LINEDOWN); break;
        case VK_TAB:
            if (changeLine) {
                scrollVert(shift ? SB_LINEUP : SB_LINEDOWN);
                SetScrollPos32(SB_HORZ, shift ? m_nHScrollMax : 0);
                horzScrolled = true;
            } else {
                scrollHorz(shift ? SB_LINELEFT : SB_LINERIGHT);
            }
            break;
        default: break;
        }
        EnsureVisible(next);
        Invalidate();
    }
    EnsureVisible(next);

    if (horzScrolled) SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (vertScrolled) SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
}

void CGridCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags); }

UINT CGridCtrl::OnGetDlgCode() {
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bHandleTabKey && !IsCtrlPressed()) code |= DLGC_WANTTAB;
    return code;
}
