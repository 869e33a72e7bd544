// The combo-box cell and its in-place editor: a combo box over the cell, filled with the cell's choices,
// that ends on a selection, on loss of focus or on a closing key and reports its text to the grid.
#include "grid/GridCellCombo.h"

#include <algorithm>

#include "grid/GridCtrl.h"

namespace {
constexpr UINT kComboEditId = 1001;
constexpr DWORD kInPlaceComboStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL;

bool IsNavigationKey(UINT ch) { return ch >= VK_PRIOR && ch <= VK_DOWN; }
bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }
bool IsDropDownList(DWORD style) { return (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }
}  // namespace

BOOL LeaveInPlaceList(CWnd* list, UINT message, UINT ch, UINT& lastChar) {
    const bool leaves = message == WM_KEYDOWN ? IsNavigationKey(ch) && CtrlHeld()
                                              : ch == VK_TAB || ch == VK_RETURN || ch == VK_ESCAPE;
    if (!leaves) return FALSE;
    lastChar = ch;
    if (CWnd* parent = list->GetParent()) parent->SetFocus();
    return TRUE;
}

BOOL EndsOnFocusLoss(const CWnd* list, const CWnd* newWnd) {
    return newWnd != list && IsDropDownList(list->GetStyle());
}

CSize InPlaceListCellExtent(CSize ordinary) {
    return CSize(ordinary.cx + GetSystemMetrics(SM_CXVSCROLL), std::max(static_cast<int>(ordinary.cy), GetSystemMetrics(SM_CYHSCROLL)));
}

void CloseInPlaceList(CWnd* list, bool& ended, UINT mask, int row, int col, UINT lastChar, int image) {
    if (ended) return;
    ended = true;
    const HWND self = list->m_hWnd;
    CString text;
    if (::IsWindow(self)) list->GetWindowText(text);
    // The report names the cell the list is open on, wherever rows or columns changed meanwhile moved it;
    // a list whose cell went reports nothing, since its position now holds another cell.
    CCellID at(row, col);
    if (const auto* grid = dynamic_cast<const CGridCtrl*>(list->GetParent())) at = grid->GetCellEditedBy(list, at);
    if (at.row >= 0) ReportEndOfEdit(list, mask, at.row, at.column, text, lastChar, image);
    // The window, and the list object with it, may have gone while the grid handled the report.
    if (::IsWindow(self)) ::PostMessage(self, WM_CLOSE, 0, 0);
}

// ---- the edit part

IMPLEMENT_DYNAMIC(CComboEdit, CEdit)

BEGIN_MESSAGE_MAP(CComboEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

BOOL CComboEdit::PreTranslateMessage(MSG* msg) {
    // Keys go straight to this edit's handlers, not to dialog navigation.
    if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) {
        SendMessage(msg->message, msg->wParam, msg->lParam);
        return TRUE;
    }
    if (msg->message == WM_SYSCHAR) return TRUE;
    return CEdit::PreTranslateMessage(msg);
}

void CComboEdit::EndOwnerEdit() {
    if (auto* list = dynamic_cast<CInPlaceList*>(GetOwner())) list->EndEdit();
}

void CComboEdit::OnKillFocus(CWnd* newWnd) {
    CEdit::OnKillFocus(newWnd);
    EndOwnerEdit();
}

void CComboEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    if (IsNavigationKey(ch) && CtrlHeld() && GetDlgCtrlID() == static_cast<int>(kComboEditId)) {
        if (CWnd* owner = GetOwner()) owner->SendMessage(WM_KEYDOWN, ch, MAKELPARAM(repeat, flags));
        return;
    }
    CEdit::OnKeyDown(ch, repeat, flags);
}

void CComboEdit::OnKeyUp(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_TAB || ch == VK_RETURN || ch == VK_ESCAPE) {
        if (CWnd* owner = GetOwner()) owner->SendMessage(WM_KEYUP, ch, MAKELPARAM(repeat, flags));
        return;
    }
    CEdit::OnKeyUp(ch, repeat, flags);
}

// ---- the in-place combo box

IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CInPlaceList::OnDropdown)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CInPlaceList::OnSelChange)
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                           COLORREF textColour, COLORREF backColour, const std::vector<CString>& items,
                           CString initText, UINT firstChar)
    : m_sInitText(initText), m_nRow(row), m_nCol(column), m_crForeClr(textColour), m_crBackClr(backColour) {
    const int height = rect.Height();
    CRect dropRect = rect;
    dropRect.bottom += m_nNumLines * height + GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(style | kInPlaceComboStyle, dropRect, parent, id)) return;

    for (const CString& item : items) AddString(item);
    if (parent) SetFont(parent->GetFont());
    SetItemHeight(-1, static_cast<UINT>(height));
    SetDroppedWidth(static_cast<UINT>(GetCorrectDropWidth()));
    SetHorizontalExtent(0);
    if (SelectString(-1, m_sInitText) == CB_ERR) SetWindowText(m_sInitText);
    ShowDropDown(TRUE);

    if (IsDropDownList(style)) {
        SetFocus();
        return;
    }
    m_edit.SubclassDlgItem(kComboEditId, this);
    // The typing goes to the edit part, as it does when a drop-down combo takes the focus.
    if (::IsWindow(m_edit.m_hWnd))
        m_edit.SetFocus();
    else
        SetFocus();
    // A combo hands typing and selection to its edit part; this is done here directly.
    const bool hasEdit = ::IsWindow(m_edit.m_hWnd);
    CWnd* typing = hasEdit ? static_cast<CWnd*>(&m_edit) : this;
    const auto select = [&](int start, int end) {
        if (hasEdit)
            m_edit.SetSel(start, end);
        else
            SetEditSel(start, end);
    };
    const int length = GetWindowTextLength();
    switch (firstChar) {
    case VK_LBUTTON:
    case VK_RETURN:
        select(length, length);
        return;
    case VK_BACK:
        select(length, length);
        typing->SendMessage(WM_CHAR, firstChar);
        return;
    default:
        select(0, -1);
        if (!IsNavigationKey(firstChar)) typing->SendMessage(WM_CHAR, firstChar);
        return;
    }
}

CInPlaceList::~CInPlaceList() = default;

void CInPlaceList::EndEdit() { CloseInPlaceList(this, m_bEnded, GVIF_TEXT | GVIF_PARAM, m_nRow, m_nCol, m_nLastChar); }

int CInPlaceList::GetCorrectDropWidth() {
    constexpr int kMaxWidth = 200;
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    int width = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        GetLBText(i, text);
        width = std::max(width, static_cast<int>(dc.GetTextExtent(text).cx) + GetSystemMetrics(SM_CXVSCROLL));
    }
    width += dc.GetTextExtent(CString(L"0")).cx;
    if (old) dc.SelectObject(old);
    return std::min(width, kMaxWidth);
}

void CInPlaceList::PostNcDestroy() {
    CComboBox::PostNcDestroy();
    delete this;
}

void CInPlaceList::OnKillFocus(CWnd* newWnd) {
    CComboBox::OnKillFocus(newWnd);
    if (EndsOnFocusLoss(this, newWnd)) EndEdit();
}

void CInPlaceList::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    if (!LeaveInPlaceList(this, WM_KEYDOWN, ch, m_nLastChar)) CComboBox::OnKeyDown(ch, repeat, flags);
}

void CInPlaceList::OnKeyUp(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_ESCAPE) SetWindowText(m_sInitText);
    if (!LeaveInPlaceList(this, WM_KEYUP, ch, m_nLastChar)) CComboBox::OnKeyUp(ch, repeat, flags);
}

void CInPlaceList::OnDropdown() { SetDroppedWidth(static_cast<UINT>(GetCorrectDropWidth())); }

void CInPlaceList::OnSelChange() { EndEdit(); }

UINT CInPlaceList::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

HBRUSH CInPlaceList::CtlColor(CDC*, UINT) { return nullptr; }

// ---- the combo cell

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

CGridCellCombo::CGridCellCombo() : m_dwStyle(CBS_DROPDOWN) {}

void CGridCellCombo::SetOptions(const std::vector<CString>& options) {
    m_Strings.clear();
    for (const CString& option : options) m_Strings.push_back(option);
}

BOOL CGridCellCombo::Edit(int row, int col, CRect rect, CPoint, UINT id, UINT ch) {
    // A list already open stays the only one: a second would leave the first open with no cell to report to.
    if (m_bEditing && m_pEditWnd) return TRUE;
    m_bEditing = TRUE;
    // The list deletes itself when its window is destroyed.
    m_pEditWnd = new CInPlaceList(GetGrid(), rect, m_dwStyle, id, row, col, GetTextClr(), GetBackClr(), m_Strings,
                                  GetText(), ch);
    return TRUE;
}

CWnd* CGridCellCombo::GetEditWnd() const {
    auto* list = dynamic_cast<CInPlaceList*>(m_pEditWnd);
    if (!list || IsDropDownList(m_dwStyle)) return nullptr;
    return &list->m_edit;
}

CSize CGridCellCombo::GetCellExtent(CDC* dc) { return InPlaceListCellExtent(CGridCell::GetCellExtent(dc)); }

void CGridCellCombo::EndEdit() {
    if (auto* list = dynamic_cast<CInPlaceList*>(m_pEditWnd)) list->EndEdit();
}

BOOL CGridCellCombo::Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd) {
    // Under the open list the cell shows no text.
    if (!m_bEditing) return CGridCell::Draw(dc, row, col, rect, eraseBkgnd);
    const CString text = m_strText;
    m_strText.Empty();
    const BOOL result = CGridCell::Draw(dc, row, col, rect, eraseBkgnd);
    m_strText = text;
    return result;
}
