// The extended combo box (a combo whose items carry image indexes) and the recording tool-tip control.
#include <cwchar>

#include "user.h"
#include "window_table.h"

// Keeps the image indexes and data of extended combo items in the ListItem records of the
// control's Window, while inserting and deleting go through the plain combo methods. The tool-tip
// methods write their calls to the test log and store no tools or texts, so the log is the only
// trace of them.
IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// Null for a missing window or one of another kind; the callers turn that into their own failure
// value.
host::win::Window* comboOf(const CWnd* wnd) {
    host::win::Window* w = host::win::find(wnd->m_hWnd);
    return w && w->kind == host::win::Kind::Combo ? w : nullptr;
}

std::string toolName(const CWnd* wnd) { return wnd ? host::win::describeWindow(wnd->m_hWnd) : "null"; }

} // namespace

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_COMBOBOXEX, L"", style, rect, parent, id, nullptr);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEMW* item) {
    host::win::Window* w = comboOf(this);
    // Position -1 appends, and a position equal to the count is also valid: with 3 items, -1 to 3
    // are accepted.
    if (!w || !item || item->iItem < -1 || item->iItem > static_cast<INT_PTR>(w->items.size())) return -1;
    // An item without text is still inserted, with an empty string, so that its image and data
    // have a place.
    const wchar_t* text = (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : L"";
    int index = InsertString(static_cast<int>(item->iItem), text);
    if (index < 0) return -1;
    // Uses the index InsertString returned, since the requested position may have been -1.
    host::win::ListItem& it = w->items[static_cast<std::size_t>(index)];
    if (item->mask & CBEIF_IMAGE) it.image = item->iImage;
    if (item->mask & CBEIF_SELECTEDIMAGE) it.selectedImage = item->iSelectedImage;
    if (item->mask & CBEIF_LPARAM) it.data = static_cast<DWORD_PTR>(item->lParam);
    return index;
}

// A negative index is refused before the cast, which would turn it into a huge unsigned one.
int CComboBoxEx::DeleteItem(int index) { return index < 0 ? CB_ERR : DeleteString(static_cast<UINT>(index)); }

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEMW* item) const {
    host::win::Window* w = comboOf(this);
    // Unlike in InsertItem, -1 and the count itself are refused, as neither names a stored item.
    if (!w || !item || item->iItem < 0 || item->iItem >= static_cast<INT_PTR>(w->items.size())) return FALSE;
    const host::win::ListItem& it = w->items[static_cast<std::size_t>(item->iItem)];
    if ((item->mask & CBEIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax includes the terminator: with 4, "Printer" comes back as "Pri".
        std::size_t n = std::min<std::size_t>(it.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
        std::wmemcpy(item->pszText, it.text.c_str(), n);
        item->pszText[n] = L'\0';
    }
    if (item->mask & CBEIF_IMAGE) item->iImage = it.image;
    if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = it.selectedImage;
    if (item->mask & CBEIF_LPARAM) item->lParam = static_cast<LPARAM>(it.data);
    return TRUE;
}

BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEMW* item) {
    host::win::Window* w = comboOf(this);
    if (!w || !item || item->iItem < 0 || item->iItem >= static_cast<INT_PTR>(w->items.size())) return FALSE;
    host::win::ListItem& it = w->items[static_cast<std::size_t>(item->iItem)];
    // Only fields named in the mask change; a null text pointer leaves the old text in place even
    // when its bit is set.
    if ((item->mask & CBEIF_TEXT) && item->pszText) it.text = item->pszText;
    if (item->mask & CBEIF_IMAGE) it.image = item->iImage;
    if (item->mask & CBEIF_SELECTEDIMAGE) it.selectedImage = item->iSelectedImage;
    if (item->mask & CBEIF_LPARAM) it.data = static_cast<DWORD_PTR>(item->lParam);
    return TRUE;
}

CImageList* CComboBoxEx::SetImageList(CImageList* images) {
    host::win::Window* w = comboOf(this);
    // Swaps the pointer and returns the previous list. Neither list is copied or freed here, so
    // the caller must keep the new one alive while the combo refers to it.
    return w ? std::exchange(w->images, images) : nullptr;
}

CImageList* CComboBoxEx::GetImageList() const {
    host::win::Window* w = comboOf(this);
    return w ? w->images : nullptr;
}

// Null when the combo has no child 1001 or that child's object isn't a CEdit.
CEdit* CComboBoxEx::GetEditCtrl() const { return dynamic_cast<CEdit*>(GetDlgItem(1001)); }

// Tool tips.

BOOL CWnd::EnableToolTips(BOOL enable) {
    host::testing::logCall("EnableToolTips", host::win::describeWindow(m_hWnd) + "," + std::to_string(enable));
    return TRUE;
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    // Logged before the window is created, so a failed creation leaves an entry too.
    host::testing::logCall("ToolTip.Create", std::to_string(style));
    return CreateEx(WS_EX_TOOLWINDOW, TOOLTIPS_CLASS, L"", WS_POPUP | style, RECT{0, 0, 0, 0}, parent, 0, nullptr);
}

void CToolTipCtrl::Activate(BOOL activate) { host::testing::logCall("ToolTip.Activate", std::to_string(activate)); }

void CToolTipCtrl::SetDelayTime(DWORD duration, int time) {
    host::testing::logCall("ToolTip.SetDelayTime", std::to_string(duration) + "," + std::to_string(time));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT, UINT_PTR toolId) {
    // The call is logged even when it then fails for lack of a tip window or a tool; a null text
    // appears as an empty one.
    host::testing::logCall("ToolTip.AddTool", toolName(wnd) + "," + std::to_string(toolId) + ",\"" +
                                                  host::win::narrow(text ? text : L"") + "\"");
    return m_hWnd && wnd ? TRUE : FALSE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId) {
    host::testing::logCall("ToolTip.UpdateTipText", toolName(wnd) + "," + std::to_string(toolId) + ",\"" +
                                                         host::win::narrow(text ? text : L"") + "\"");
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
    host::testing::logCall("ToolTip.DelTool", toolName(wnd) + "," + std::to_string(toolId));
}

void CToolTipCtrl::RelayEvent(LPMSG msg) {
    // Records just the message number, for example 512 for WM_MOUSEMOVE.
    host::testing::logCall("ToolTip.RelayEvent", msg ? std::to_string(msg->message) : "null");
}

void CToolTipCtrl::Update() { host::testing::logCall("ToolTip.Update"); }
