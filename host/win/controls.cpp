// The common controls: state kept in the window table, no notification from state set by code.
#include <algorithm>
#include <cwctype>

#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::ListItem;
using host::win::Window;

// Implements the control classes as thin views on the window table: a method finds the Window
// record for its handle, checks that it has the expected kind and reads or changes it there. If
// the record is missing or of another kind, setters do nothing and getters return zero, null or
// the error value. Combo and list boxes pass their item work through the shared items helpers to
// insertItem, deleteItem and findItem, which keep the selection in step with the list. Edit
// replacement and spin positions go through the ordinary text setters, while most other state is
// written directly into the record.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace host::win {

// Returns -1, 0 or 1 after lowering each character by itself, so the C locale decides which
// letters match. When one text is the start of the other, the shorter sorts first: "ab" comes
// before "ABC".
int compareNoCase(const std::wstring& a, const std::wstring& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        wint_t x = std::towlower(static_cast<wint_t>(a[i])), y = std::towlower(static_cast<wint_t>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Search after `startAfter`, wrapping round; prefix or whole-text match, case-insensitive.
int findItem(const std::vector<ListItem>& items, int startAfter, const std::wstring& text, bool exact) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    // With 5 items and startAfter 3, the order is 4, 0, 1, 2, 3, so the starting item is tried
    // last. Starting after the last item gives first = n, which the modulo wraps to 0; a value out
    // of range also begins at 0.
    int first = (startAfter < -1 || startAfter >= n) ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        const std::wstring& item = items[i].text;
        // In prefix mode an empty search text matches the first item tried. The size test keeps a
        // shorter item from matching a longer text.
        if (exact ? compareNoCase(item, text) == 0
                  : item.size() >= text.size() && compareNoCase(item.substr(0, text.size()), text) == 0)
            return i;
    }
    return -1;
}

int insertItem(Window& w, int index, const std::wstring& text, bool sorted) {
    auto& items = w.items;
    // Sorted insertion ignores the index passed in. The scan passes over equal texts, so a
    // duplicate lands after those already there.
    if (sorted) {
        index = 0;
        while (index < static_cast<int>(items.size()) && compareNoCase(items[index].text, text) <= 0) ++index;
    } else if (index < 0 || index > static_cast<int>(items.size())) {
        // A negative index means append, while one beyond the end is refused; an index equal to
        // the size is valid and appends as well.
        if (index > static_cast<int>(items.size())) return -1;
        index = static_cast<int>(items.size());
    }
    ListItem item;
    item.text = text;
    // The height is copied from the control's current default, so a later change of the default
    // reaches existing items only if the caller updates them.
    item.height = w.itemHeight;
    items.insert(items.begin() + index, item);
    // Keeps the same item selected: with item 2 selected, an insertion at 1 moves the selection to
    // 3. With no selection, -1 is below any index here and stays.
    if (w.curSel >= index) ++w.curSel;
    return index;
}

int deleteItem(Window& w, UINT index) {
    // The index is unsigned, so a negative number converted by a caller becomes huge and is
    // refused here.
    if (index >= w.items.size()) return -1;
    w.items.erase(w.items.begin() + static_cast<long>(index));
    // Deleting the selected item clears the selection, and deleting an earlier one shifts it: with
    // 3 selected, removing 1 leaves 2. The result is the number of items left, not the index.
    if (w.curSel == static_cast<int>(index))
        w.curSel = -1;
    else if (w.curSel > static_cast<int>(index))
        --w.curSel;
    return static_cast<int>(w.items.size());
}

// Assigns the edit's text directly instead of calling setText, so a selection made by code does
// not go through the path that reports a text change. curSel must be -1 or a valid index, because
// it is used without a further check.
void syncComboEdit(Window& combo) {
    for (HWND c : combo.children)
        if (Window* e = find(c); e && e->id == 1001 && e->kind == Kind::Edit)
            e->text = combo.curSel >= 0 ? combo.items[combo.curSel].text : std::wstring();
}

// Writes the up-down position into its buddy, which reports the change as any text change.
void writeBuddy(Window& spin) {
    // The buddy is kept as a handle, so its window may be gone by now; in that case only the
    // spin's own position changes.
    if ((spin.style & UDS_SETBUDDYINT) && find(spin.buddy)) setText(spin.buddy, std::to_wstring(spin.pos));
}

} // namespace host::win

namespace {

// The common gate of the methods below. A control object without a window, or attached to a window
// of another kind, yields null, which each caller turns into its own failure value. The object
// pointer itself must not be null.
Window* as(const CWnd* wnd, Kind kind) {
    Window* w = find(wnd->m_hWnd);
    return w && w->kind == kind ? w : nullptr;
}

BOOL createControl(CWnd* self, const wchar_t* cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return self->CreateEx(0, cls, text, style, rect, parent, id, nullptr);
}

// The caller's buffer must hold the text plus its terminator, as no size is passed in. The result
// leaves out the terminator, and a null buffer just asks for the length.
int copyText(const std::wstring& text, LPTSTR buffer) {
    if (buffer) std::wcscpy(buffer, text.c_str());
    return static_cast<int>(text.size());
}

} // namespace

// CButton

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_BUTTON, caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
    Window* w = as(this, Kind::Button);
    return w ? w->check : 0;
}

void CButton::SetCheck(int check) {
    if (Window* w = as(this, Kind::Button)) w->check = check;
}

UINT CButton::GetState() const { return static_cast<UINT>(GetCheck()); }
void CButton::SetState(BOOL) {}

UINT CButton::GetButtonStyle() const {
    Window* w = as(this, Kind::Button);
    return w ? static_cast<UINT>(w->style & 0xFF) : 0;
}

void CButton::SetButtonStyle(UINT style, BOOL) {
    // Only the low byte, which holds the button type and its flags, is replaced. Style 0x50010003
    // set to 0x09 becomes 0x50010009, so the window style bits above it survive.
    if (Window* w = as(this, Kind::Button)) w->style = (w->style & ~0xFFUL) | (style & 0xFF);
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    Window* w = as(this, Kind::Button);
    if (!w) return nullptr;
    // After the swap the parameter holds the previous bitmap, which goes back to the caller;
    // nothing is deleted here.
    std::swap(w->bitmap, bitmap);
    return bitmap;
}

HBITMAP CButton::GetBitmap() const {
    Window* w = as(this, Kind::Button);
    return w ? w->bitmap : nullptr;
}

// CEdit

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_EDIT, L"", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL) {
    if (Window* w = as(this, Kind::Edit)) host::win::setEditSelection(*w, start, end);
}

void CEdit::GetSel(int& start, int& end) const {
    Window* w = as(this, Kind::Edit);
    start = w ? w->selStart : 0;
    end = w ? w->selEnd : 0;
}

// Each position gets 16 bits, so one above 65535 is cut: 70000 comes back as 4464. The overload
// with two references returns the full values.
DWORD CEdit::GetSel() const {
    int s = 0, e = 0;
    GetSel(s, e);
    return static_cast<DWORD>(MAKELONG(s, e));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    Window* w = as(this, Kind::Edit);
    if (!w) return;
    std::wstring t = w->text;
    // The stored selection may lie beyond a text that has since become shorter, and substr would
    // throw on a start past the end. Using s as the lower bound for e turns a reversed selection
    // into an insertion point.
    int s = std::clamp(w->selStart, 0, static_cast<int>(t.size()));
    int e = std::clamp(w->selEnd, s, static_cast<int>(t.size()));
    std::wstring insert = text ? text : L"";
    // With "abcdef", a selection of 2..4 and "X", the pieces "ab", "X" and "ef" give "abXef", and
    // the caret ends up at 3.
    t = t.substr(0, s) + insert + t.substr(e);
    SetWindowText(t.c_str());
    // The record is looked up again instead of reusing w, so a window that is gone after the text
    // change is skipped. The caret is set last so that it holds whatever the text change did to
    // the selection.
    if (Window* after = as(this, Kind::Edit)) after->selStart = after->selEnd = s + static_cast<int>(insert.size());
}

// A negative limit becomes 0, which GetLimitText treats as no limit set.
void CEdit::LimitText(int maxChars) { SetLimitText(static_cast<UINT>(std::max(maxChars, 0))); }

void CEdit::SetLimitText(UINT maxChars) {
    if (Window* w = as(this, Kind::Edit)) w->limit = maxChars;
}

UINT CEdit::GetLimitText() const {
    Window* w = as(this, Kind::Edit);
    // A stored 0 means that no limit was set and reads as 30000, whereas a returned 0 means there
    // is no edit window.
    return w ? (w->limit ? w->limit : 30000) : 0;
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    Window* w = as(this, Kind::Edit);
    if (!w) return FALSE;
    if (readOnly)
        w->style |= ES_READONLY;
    else
        w->style &= ~ES_READONLY;
    return TRUE;
}

int CEdit::GetLineCount() const {
    Window* w = as(this, Kind::Edit);
    if (!w) return 0;
    // Counts line feeds only, so a CR LF pair is one break and an empty text still has one line.
    // Lines wrapped for display are not counted.
    return 1 + static_cast<int>(std::count(w->text.begin(), w->text.end(), L'\n'));
}

// CStatic

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_STATIC, text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    Window* w = as(this, Kind::Static);
    if (!w) return nullptr;
    std::swap(w->bitmap, bitmap);
    return bitmap;
}

HBITMAP CStatic::GetBitmap() const {
    Window* w = as(this, Kind::Static);
    return w ? w->bitmap : nullptr;
}

// Item lists of combo and list boxes share one implementation; -1 is CB_ERR and LB_ERR alike.
namespace items {

// The one place where item indexes are checked: a null window, a negative index and an index past
// the end all give null. The pointer refers into the vector, so an insertion or deletion can
// invalidate it.
const ListItem* at(const Window* w, int index) {
    return w && index >= 0 && index < static_cast<int>(w->items.size()) ? &w->items[index] : nullptr;
}
// Casting const away is valid because the window was passed in as non-const.
ListItem* at(Window* w, int index) { return const_cast<ListItem*>(at(static_cast<const Window*>(w), index)); }
int count(const Window* w) { return w ? static_cast<int>(w->items.size()) : -1; }
int current(const Window* w) { return w ? w->curSel : -1; }
// The -1 appends when the list is unsorted and is ignored when it is sorted. The caller passes its
// own sort bit, since combo and list boxes use different ones.
int add(Window* w, LPCTSTR text, DWORD sortStyle) {
    return w ? host::win::insertItem(*w, -1, text ? text : L"", (w->style & sortStyle) != 0) : -1;
}
// Inserts at the given position even if the control has a sort style, so mixing this with add can
// leave a list out of order, and add then stops at the first greater item.
int insert(Window* w, int index, LPCTSTR text) { return w ? host::win::insertItem(*w, index, text ? text : L"", false) : -1; }
int remove(Window* w, UINT index) { return w ? host::win::deleteItem(*w, index) : -1; }
int text(const Window* w, int index, LPTSTR buffer) {
    const ListItem* item = at(w, index);
    return item ? copyText(item->text, buffer) : -1;
}
// Without such an item the output is emptied, so the caller never sees a leftover text.
void text(const Window* w, int index, CString& out) {
    const ListItem* item = at(w, index);
    out = item ? item->text : std::wstring();
}
int length(const Window* w, int index) {
    const ListItem* item = at(w, index);
    return item ? static_cast<int>(item->text.size()) : -1;
}
int find(const Window* w, int startAfter, LPCTSTR text, bool exact) {
    return w ? host::win::findItem(w->items, startAfter, text ? text : L"", exact) : -1;
}
int setData(Window* w, int index, DWORD_PTR data) {
    ListItem* item = at(w, index);
    if (!item) return -1;
    item->data = data;
    return 0;
}
// The failure value has all bits set, so stored data of the same value cannot be told from a
// missing item.
DWORD_PTR data(const Window* w, int index) {
    const ListItem* item = at(w, index);
    return item ? item->data : static_cast<DWORD_PTR>(-1);
}
// An index without an item gives the control's default height, not an error; -1 as a result means
// there is no window.
int height(const Window* w, int index) {
    if (!w) return -1;
    const ListItem* item = at(w, index);
    return item ? item->height : w->itemHeight;
}
// Routes the two owner-draw messages to the given callbacks, with lParam carrying the matching
// structure for each. TRUE tells the caller that the message is dealt with, and FALSE leaves it to
// the base class.
BOOL childNotify(UINT message, LPARAM lParam, CWnd* self, void (*draw)(CWnd*, LPDRAWITEMSTRUCT),
                 void (*measure)(CWnd*, LPMEASUREITEMSTRUCT)) {
    if (message == WM_DRAWITEM) {
        draw(self, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        measure(self, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace items

// CComboBox

namespace {
Window* combo(const CComboBox* c) { return as(c, Kind::Combo); }
Window* listBox(const CListBox* c) { return as(c, Kind::ListBox); }
} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_COMBOBOX, L"", style, rect, parent, id);
}
int CComboBox::GetCount() const { return items::count(combo(this)); }
int CComboBox::GetCurSel() const { return items::current(combo(this)); }

int CComboBox::SetCurSel(int index) {
    Window* w = combo(this);
    if (!w) return CB_ERR;
    // An index without an item clears the selection and, through the sync, the edit text as well.
    // The method then returns CB_ERR, even for -1 passed on purpose; CListBox returns 0 in that
    // case.
    w->curSel = items::at(w, index) ? index : -1;
    host::win::syncComboEdit(*w);
    return w->curSel < 0 ? CB_ERR : index;
}

int CComboBox::AddString(LPCTSTR text) { return items::add(combo(this), text, CBS_SORT); }
int CComboBox::InsertString(int index, LPCTSTR text) { return items::insert(combo(this), index, text); }
int CComboBox::DeleteString(UINT index) { return items::remove(combo(this), index); }

void CComboBox::ResetContent() {
    if (Window* w = combo(this)) {
        w->items.clear();
        // Must precede the sync, which would otherwise index the emptied list with the old
        // selection.
        w->curSel = -1;
        host::win::syncComboEdit(*w);
    }
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const { return items::text(combo(this), index, buffer); }
void CComboBox::GetLBText(int index, CString& text) const { items::text(combo(this), index, text); }
int CComboBox::GetLBTextLen(int index) const { return items::length(combo(this), index); }
int CComboBox::FindString(int startAfter, LPCTSTR text) const { return items::find(combo(this), startAfter, text, false); }
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return items::find(combo(this), startAfter, text, true);
}
// Matches by prefix, so "10" can select "100" if that comes first in the search order. If nothing
// matches, the current selection stays as it was.
int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    int i = FindString(startAfter, text);
    return i < 0 ? CB_ERR : SetCurSel(i);
}
int CComboBox::SetItemData(int index, DWORD_PTR data) { return items::setData(combo(this), index, data); }
DWORD_PTR CComboBox::GetItemData(int index) const { return items::data(combo(this), index); }
int CComboBox::SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
// For a missing item this is a pointer with all bits set, not null, because the failure value of
// GetItemData is cast unchanged.
void* CComboBox::GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }

int CComboBox::SetItemHeight(int index, UINT height) {
    Window* w = combo(this);
    if (!w) return CB_ERR;
    // Any negative index sets the default and overwrites the height of every existing item,
    // including those set one by one before.
    if (index < 0) {
        w->itemHeight = static_cast<int>(height);
        for (auto& item : w->items) item.height = w->itemHeight;
        return 0;
    }
    ListItem* item = items::at(w, index);
    if (!item) return CB_ERR;
    item->height = static_cast<int>(height);
    return 0;
}

int CComboBox::GetItemHeight(int index) const { return items::height(combo(this), index); }

int CComboBox::SetDroppedWidth(UINT width) {
    Window* w = combo(this);
    if (!w) return CB_ERR;
    w->droppedWidth = static_cast<int>(width);
    return w->droppedWidth;
}

int CComboBox::GetDroppedWidth() const {
    Window* w = combo(this);
    if (!w) return CB_ERR;
    // Zero means that no dropped width was set, and the control's own width stands in for it.
    return w->droppedWidth ? w->droppedWidth : static_cast<int>(w->rect.right - w->rect.left);
}

void CComboBox::SetHorizontalExtent(UINT) {}

void CComboBox::ShowDropDown(BOOL show) {
    if (Window* w = combo(this)) w->dropped = show != FALSE;
}

BOOL CComboBox::GetDroppedState() const {
    Window* w = combo(this);
    return w && w->dropped ? TRUE : FALSE;
}

// Reports success but stores nothing, so no limit applies to the text of a combo box.
BOOL CComboBox::LimitText(int) { return TRUE; }
BOOL CComboBox::SetEditSel(int, int) { return TRUE; }
// Does nothing by default; an owner-draw class overrides it and is reached through OnChildNotify.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The lambdas capture nothing, so they convert to the plain function pointers that childNotify
    // takes. The downcast holds because childNotify hands back the same object it was given.
    auto draw = [](CWnd* self, LPDRAWITEMSTRUCT d) { static_cast<CComboBox*>(self)->DrawItem(d); };
    auto measure = [](CWnd* self, LPMEASUREITEMSTRUCT m) { static_cast<CComboBox*>(self)->MeasureItem(m); };
    // The base class sees the message only if it was not one of the two drawing messages; result
    // is left unwritten for those.
    return items::childNotify(message, lParam, this, draw, measure) ||
           CWnd::OnChildNotify(message, wParam, lParam, result);
}

// CListBox

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_LISTBOX, L"", style, rect, parent, id);
}
int CListBox::GetCount() const { return items::count(listBox(this)); }
int CListBox::GetCurSel() const { return items::current(listBox(this)); }

int CListBox::SetCurSel(int index) {
    Window* w = listBox(this);
    if (!w) return LB_ERR;
    w->curSel = items::at(w, index) ? index : -1;
    // Clearing with -1 counts as success and returns 0. With 3 items, index 5 also clears the
    // selection but returns LB_ERR.
    return w->curSel >= 0 ? index : (index == -1 ? 0 : LB_ERR);
}

int CListBox::AddString(LPCTSTR text) { return items::add(listBox(this), text, LBS_SORT); }
int CListBox::InsertString(int index, LPCTSTR text) { return items::insert(listBox(this), index, text); }
int CListBox::DeleteString(UINT index) { return items::remove(listBox(this), index); }

void CListBox::ResetContent() {
    if (Window* w = listBox(this)) {
        w->items.clear();
        w->curSel = -1;
        // The old top index could point past the end of the list once it is filled again with
        // fewer items.
        w->topIndex = 0;
    }
}

int CListBox::GetText(int index, LPTSTR buffer) const { return items::text(listBox(this), index, buffer); }
void CListBox::GetText(int index, CString& text) const { items::text(listBox(this), index, text); }
int CListBox::GetTextLen(int index) const { return items::length(listBox(this), index); }
int CListBox::FindString(int startAfter, LPCTSTR text) const { return items::find(listBox(this), startAfter, text, false); }
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return items::find(listBox(this), startAfter, text, true);
}
int CListBox::SelectString(int startAfter, LPCTSTR text) {
    int i = FindString(startAfter, text);
    return i < 0 ? LB_ERR : SetCurSel(i);
}
int CListBox::SetItemData(int index, DWORD_PTR data) { return items::setData(listBox(this), index, data); }
DWORD_PTR CListBox::GetItemData(int index) const { return items::data(listBox(this), index); }

int CListBox::SetItemHeight(int index, UINT height) {
    Window* w = listBox(this);
    if (!w) return LB_ERR;
    // An index without an item, negative ones included, sets the default for items inserted later
    // and leaves existing heights alone; CComboBox rewrites those too.
    if (ListItem* item = items::at(w, index))
        item->height = static_cast<int>(height);
    else
        w->itemHeight = static_cast<int>(height);
    return 0;
}

int CListBox::GetItemHeight(int index) const { return items::height(listBox(this), index); }

int CListBox::GetTopIndex() const {
    Window* w = listBox(this);
    return w ? w->topIndex : 0;
}

int CListBox::SetTopIndex(int index) {
    Window* w = listBox(this);
    // Taking at least 1 as the bound lets index 0 succeed on an empty list, so scrolling to the
    // top never fails for lack of items.
    if (!w || index < 0 || index >= std::max<int>(1, static_cast<int>(w->items.size()))) return LB_ERR;
    w->topIndex = index;
    return 0;
}

void CListBox::SetHorizontalExtent(int) {}
BOOL CListBox::SetTabStops(int, LPINT) { return TRUE; }
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto draw = [](CWnd* self, LPDRAWITEMSTRUCT d) { static_cast<CListBox*>(self)->DrawItem(d); };
    auto measure = [](CWnd* self, LPMEASUREITEMSTRUCT m) { static_cast<CListBox*>(self)->MeasureItem(m); };
    return items::childNotify(message, lParam, this, draw, measure) ||
           CWnd::OnChildNotify(message, wParam, lParam, result);
}

// CSpinButtonCtrl

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, UPDOWN_CLASS, L"", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) { SetRange32(lower, upper); }

// The limits are stored as given, even with lower above upper, and the current position is not
// moved into the new range until the next SetPos32.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (Window* w = as(this, Kind::Spin)) {
        w->lower = lower;
        w->upper = upper;
    }
}

DWORD CSpinButtonCtrl::GetRange() const {
    int l = 0, u = 0;
    GetRange32(l, u);
    // The upper limit goes into the low word and the lower limit into the high word, 16 bits each:
    // for 0..100 the low word is 100. Wider ranges need GetRange32.
    return static_cast<DWORD>(MAKELONG(u, l));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    Window* w = as(this, Kind::Spin);
    lower = w ? w->lower : 0;
    upper = w ? w->upper : 0;
}

int CSpinButtonCtrl::SetPos(int pos) { return SetPos32(pos); }

int CSpinButtonCtrl::GetPos() const { return GetPos32(); }

int CSpinButtonCtrl::SetPos32(int pos) {
    Window* w = as(this, Kind::Spin);
    if (!w) return 0;
    int old = w->pos;
    // Sorting the limits first is required because std::clamp needs its low bound not above its
    // high one. With lower 100 and upper 0, a position of 120 becomes 100.
    w->pos = std::clamp(pos, std::min(w->lower, w->upper), std::max(w->lower, w->upper));
    // Comes after the position is stored, since writeBuddy reads it from the record. The old value
    // was copied earlier, so nothing is read from w once the buddy's text has changed.
    host::win::writeBuddy(*w);
    return old;
}

int CSpinButtonCtrl::GetPos32(LPBOOL error) const {
    Window* w = as(this, Kind::Spin);
    // The flag tells a real position 0 from the 0 returned when there is no spin window; a null
    // pointer skips it.
    if (error) *error = w ? FALSE : TRUE;
    return w ? w->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    Window* w = as(this, Kind::Spin);
    if (!w) return nullptr;
    CWnd* old = FromHandle(w->buddy);
    // Only the link is stored: the new buddy shows the position after the next SetPos32, and a
    // null argument unlinks the old one.
    w->buddy = buddy ? buddy->m_hWnd : nullptr;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    Window* w = as(this, Kind::Spin);
    return w ? FromHandle(w->buddy) : nullptr;
}

// CScrollBar

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return createControl(this, WC_SCROLLBAR, L"", style, rect, parent, id);
}

// This and the methods below forward to CWnd with SB_CTL, which selects the scroll bar control
// itself and not a standard bar at a window's edge.
int CScrollBar::GetScrollPos() const { return CWnd::GetScrollPos(SB_CTL); }
int CScrollBar::SetScrollPos(int pos, BOOL redraw) { return CWnd::SetScrollPos(SB_CTL, pos, redraw); }
void CScrollBar::GetScrollRange(LPINT minPos, LPINT maxPos) const { CWnd::GetScrollRange(SB_CTL, minPos, maxPos); }
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    CWnd::SetScrollRange(SB_CTL, minPos, maxPos, redraw);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) { return CWnd::SetScrollInfo(SB_CTL, info, redraw); }
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) { return CWnd::GetScrollInfo(SB_CTL, info, mask); }
void CScrollBar::ShowScrollBar(BOOL show) { CWnd::ShowScrollBar(SB_CTL, show); }
