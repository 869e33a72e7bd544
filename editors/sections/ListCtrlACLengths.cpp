#include "editors/sections/ListCtrlACLengths.h"

#include <algorithm>

#include "core/MIRU_TypedNumber.h"
#include "platform.h"

namespace {

constexpr DWORD kLengthListExStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP;
// The editor and the highlight keep 4 pixels from the cell's sides; the text starts 6 pixels in.
constexpr int kEditorInset = 4;
constexpr int kTextIndent = 6;
constexpr int kEmptyTextWidth = 41;
constexpr int kHighlightPad = 10;
constexpr UINT kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_END_ELLIPSIS;

CString Number(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(CItemEdit, CEdit)

BEGIN_MESSAGE_MAP(CItemEdit, CEdit)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CItemEdit::OnWindowPosChanging(WINDOWPOS* pos) {
    pos->x = m_x;
    pos->cx = m_width;
    pos->cy = m_height;
    CEdit::OnWindowPosChanging(pos);
}

IMPLEMENT_DYNAMIC(ListCtrlACLengths, CListCtrl)

BEGIN_MESSAGE_MAP(ListCtrlACLengths, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, &ListCtrlACLengths::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &ListCtrlACLengths::OnCustomDraw)
    ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDIT, &ListCtrlACLengths::OnEndLabelEdit)
END_MESSAGE_MAP()

void ListCtrlACLengths::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    ModifyStyle(0, LVS_EDITLABELS);
}

void ListCtrlACLengths::OnLButtonDown(UINT flags, CPoint point) { Press(flags, point, false); }

void ListCtrlACLengths::OnLButtonDblClk(UINT flags, CPoint point) { Press(flags, point, true); }

void ListCtrlACLengths::Base(UINT flags, CPoint point, bool twice) {
    if (twice)
        CListCtrl::OnLButtonDblClk(flags, point);
    else
        CListCtrl::OnLButtonDown(flags, point);
}

void ListCtrlACLengths::Press(UINT flags, CPoint point, bool twice) {
    m_active = 1;
    LVHITTESTINFO hit{};
    hit.pt = point;
    SubItemHitTest(&hit);
    if (hit.iItem >= 0 && (hit.flags & LVHT_ONITEM)) {
        Base(flags, point, twice);
        if (m_cellSelected && hit.iItem == m_selItem && hit.iSubItem == m_selSubItem) {
            EditLabel(hit.iItem);
            return;
        }
        m_selItem = hit.iItem;
        m_selSubItem = hit.iSubItem;
        m_cellSelected = 1;
    } else {
        if (!GetEditControl()) m_cellSelected = 0;
        Base(flags, point, twice);
    }
    // The next editor covers the selected cell, 4 pixels in from each side. Without a selected cell
    // there is nothing to measure, and the size stays.
    CRect cell;
    if (GetSubItemRect(m_selItem, m_selSubItem, LVIR_LABEL, cell))
        m_edit.SetSize(cell.Width() - 2 * kEditorInset, cell.Height());
    Invalidate();
}

void ListCtrlACLengths::OnBeginLabelEdit(NMHDR* notify, LRESULT* result) {
    *result = 0;
    if (m_selSubItem < 0) return;
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(notify);
    CEdit* editor = GetEditControl();
    if (!editor) return;
    // An editor of an earlier edit that was not given back is let go first, so this one can be bound.
    ReleaseEditor();
    if (!m_edit.SubclassWindow(editor->GetSafeHwnd())) return;
    CRect bounds;
    if (GetSubItemRect(info->item.iItem, m_selSubItem, LVIR_BOUNDS, bounds)) m_edit.SetLeft(bounds.left + kEditorInset);
    m_edit.SetWindowText(GetItemText(info->item.iItem, m_selSubItem));
}

BOOL ListCtrlACLengths::OnEndLabelEdit(NMHDR* notify, LRESULT* result) {
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(notify);
    if (m_selSubItem >= 0) {
        if (info->item.pszText) SetItemText(info->item.iItem, m_selSubItem, info->item.pszText);
        ReleaseEditor();
    }
    // The list itself writes nothing into column 0.
    *result = 0;
    Renumber();
    if (!PointerInside()) DropSelection();
    return FALSE;
}

void ListCtrlACLengths::Renumber() {
    const int rows = GetItemCount();
    std::vector<CString> first, second;
    for (int r = 0; r < rows; ++r) {
        first.push_back(GetItemText(r, 1));
        second.push_back(GetItemText(r, 2));
    }
    DeleteAllItems();
    for (int r = 0; r < rows; ++r) {
        // The running total is shown only: a cell that holds no number adds nothing to it.
        double a = 0.0, b = 0.0;
        if (r > 0) {
            (void)ReadTypedNumber(GetItemText(r - 1, 2), a);
            (void)ReadTypedNumber(GetItemText(r - 1, 3), b);
        }
        const int row = InsertItem(r, Number(r + 1));
        SetItemText(row, 1, first[static_cast<std::size_t>(r)]);
        SetItemText(row, 2, second[static_cast<std::size_t>(r)]);
        CString total;
        total.Format(L"%g", a / 1000 + b);
        SetItemText(row, 3, total);
    }
}

void ListCtrlACLengths::OnCustomDraw(NMHDR* notify, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(notify);
    *result = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        *result = CDRF_NOTIFYSUBITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) return;

    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    const int subItem = draw->iSubItem;
    CDC* dc = CDC::FromHandle(draw->nmcd.hdc);
    CRect cell;
    if (!dc || !GetSubItemRect(item, subItem, LVIR_LABEL, cell)) return;
    const CString text = GetItemText(item, subItem);
    const int textWidth = text.IsEmpty() ? kEmptyTextWidth : dc->GetTextExtent(text).cx;
    const CRect highlight(cell.left + kEditorInset, cell.top, std::min<int>(cell.left + textWidth + kHighlightPad, cell.right),
                          cell.bottom);
    const COLORREF oldColour = dc->GetTextColor();
    if (m_active && item == m_selItem && subItem == m_selSubItem) {
        if (m_cellSelected) {
            dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            dc->FillSolidRect(&highlight, GetSysColor(COLOR_HIGHLIGHT));
        }
        dc->DrawFocusRect(&highlight);
    }
    CRect textRect(cell);
    textRect.left += kTextIndent;
    dc->DrawText(text, &textRect, kCellTextFormat);
    dc->SetTextColor(oldColour);
    *result = CDRF_SKIPDEFAULT;
}

void ListCtrlACLengths::OnPaint() {
    CRect cell;
    if (m_selSubItem >= 0 && m_edit.GetSafeHwnd() && GetSubItemRect(m_selItem, m_selSubItem, LVIR_LABEL, cell)) {
        CRect editor;
        m_edit.GetWindowRect(&editor);
        ScreenToClient(&editor);
        // The part of the cell right of the editor would show the old text: it is cleared and kept out
        // of the list's own painting.
        if (editor.right < cell.right) {
            const CRect strip(editor.right, cell.top, cell.right, cell.bottom);
            CClientDC dc(this);
            dc.FillSolidRect(&strip, GetSysColor(COLOR_WINDOW));
            ValidateRect(&strip);
        }
    }
    CListCtrl::OnPaint();
}

void ListCtrlACLengths::OnKillFocus(CWnd* newWnd) {
    CListCtrl::OnKillFocus(newWnd);
    if (PointerInside()) return;
    if (CWnd::GetFocus()) {
        DropSelection();
        Invalidate();
    }
}

// The list view's own focus handling is left out on purpose: it would repaint the selection.
void ListCtrlACLengths::OnSetFocus(CWnd*) {}

bool ListCtrlACLengths::PointerInside() const {
    CPoint pointer;
    GetCursorPos(&pointer);
    CRect window;
    GetWindowRect(&window);
    return window.PtInRect(pointer) != FALSE;
}

void ListCtrlACLengths::DropSelection() {
    m_selItem = m_selSubItem = -1;
    m_cellSelected = m_active = 0;
}

void ListCtrlACLengths::ReleaseEditor() {
    if (m_edit.GetSafeHwnd()) m_edit.UnsubclassWindow();
}

bool ListCtrlACLengths::EndCellEdit(int row, int column, const std::wstring& text) {
    if (row < 0 || row >= GetItemCount() || column < 1 || column >= GetColumnCount()) return false;
    CRect cell;
    if (!GetSubItemRect(row, column, LVIR_LABEL, cell)) return false;
    const LPARAM point = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    // A first click selects the cell, unless it is selected already; the next one opens the editor.
    if (!(m_cellSelected && m_selItem == row && m_selSubItem == column)) SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    CEdit* editor = GetEditControl();
    if (!editor) return false;
    editor->SetWindowText(text.c_str());
    SetFocus();
    return true;
}

std::vector<double> ListCtrlACLengths::ColumnValues(int column) const {
    std::vector<double> values;
    for (int r = 0; r < GetItemCount(); ++r) values.push_back(TypedNumberOrNaN(GetItemText(r, column)));
    return values;
}

void ListCtrlACLengths::FillRows(const std::vector<double>& values) {
    DeleteAllItems();
    for (std::size_t r = 0; r < values.size(); ++r) {
        const int row = InsertItem(static_cast<int>(r), Number(static_cast<int>(r) + 1));
        CString text;
        text.Format(L"%.0f", values[r]);
        SetItemText(row, 1, text);
    }
}

void ListCtrlACLengths::ResetColumns(int numberWidth, int lengthWidth) {
    SetExtendedStyle(GetExtendedStyle() | kLengthListExStyle);
    DeleteAllItems();
    while (GetColumnCount() > 0) DeleteColumn(0);
    InsertColumn(0, L"序号", LVCFMT_LEFT, numberWidth);
    InsertColumn(1, L"段高度(mm)", LVCFMT_LEFT, lengthWidth);
}
