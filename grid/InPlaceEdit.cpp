// In-place text editing of a grid cell.
#include "grid/InPlaceEdit.h"

#include "grid/GridTypes.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// Keys that leave the edit from the keyboard when the edit was not started with the mouse.
bool IsLeavingKey(UINT key) {
    return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT ||
           key == VK_DOWN;
}

} // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                           CString initText, UINT firstChar)
    : m_nRow(row), m_nColumn(column), m_sInitText(initText), m_bExitOnArrows(firstChar != VK_LBUTTON),
      m_Rect(rect) {
    const DWORD editStyle = style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    if (!Create(editStyle, rect, parent, id)) return;

    if (parent) SetFont(parent->GetFont());
    SetWindowText(m_sInitText);
    SetFocus();

    // Started by the mouse or Return the caret goes to the end; by Back it goes to the end and the key
    // deletes the last character; by a navigation key or the blank the whole text is selected; any other
    // key selects the whole text and then replaces it with that character.
    const int length = m_sInitText.GetLength();
    bool replay = false;
    switch (firstChar) {
    case VK_LBUTTON:
    case VK_RETURN: SetSel(length, length); break;
    case VK_BACK:
        SetSel(length, length);
        replay = true;
        break;
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: SetSel(0, -1); break;
    default:
        SetSel(0, -1);
        replay = true;
        break;
    }
    if (replay) PostMessage(firstChar < 128 ? WM_CHAR : WM_IME_CHAR, firstChar, 0);
}

void CInPlaceEdit::EndEdit() {
    // Closing the window takes its focus away, which would end the edit a second time.
    static bool alreadyEnding = false;
    if (alreadyEnding) return;
    alreadyEnding = true;

    CString text;
    GetWindowText(text);
    const HWND self = GetSafeHwnd();
    ReportEndOfEdit(this, GVIF_TEXT | GVIF_PARAM, m_nRow, m_nColumn, text, m_nLastChar);

    // The window may have gone while the owner handled the notification; this object with it.
    if (::IsWindow(self)) ::SendMessage(self, WM_CLOSE, 0, 0);
    alreadyEnding = false;
}

void CInPlaceEdit::LeaveWith(UINT key) {
    m_nLastChar = key;
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd) {
    CEdit::OnKillFocus(newWnd);
    EndEdit();
}

void CInPlaceEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_TAB || ch == VK_RETURN) {
        LeaveWith(ch);
        return;
    }
    if (ch == VK_ESCAPE) {
        // The initial text goes back first, so the notification reports the cell's old value.
        SetWindowText(m_sInitText);
        LeaveWith(ch);
        return;
    }
    CEdit::OnChar(ch, repeat, flags);
    GrowToText();
}

void CInPlaceEdit::GrowToText() {
    CString text;
    GetWindowText(text);
    CClientDC dc(this);
    CFont* font = GetFont();
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    const CSize size = dc.GetTextExtent(text + L"  ");
    if (font) dc.SelectObject(oldFont);

    if (size.cx <= m_Rect.Width()) return;
    CRect parentRect;
    if (CWnd* parent = GetParent()) parent->GetClientRect(&parentRect);
    m_Rect.right = size.cx + m_Rect.left < parentRect.right ? m_Rect.left + size.cx : parentRect.right;
    MoveWindow(&m_Rect);
}

void CInPlaceEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    if (IsLeavingKey(ch) && (m_bExitOnArrows || GetKeyState(VK_CONTROL) < 0)) {
        LeaveWith(ch);
        return;
    }
    CEdit::OnKeyDown(ch, repeat, flags);
}

UINT CInPlaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

BOOL CInPlaceEdit::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_SYSCHAR) return TRUE;
    return CEdit::PreTranslateMessage(msg);
}

void CInPlaceEdit::PostNcDestroy() {
    CEdit::PostNcDestroy();
    delete this;
}
