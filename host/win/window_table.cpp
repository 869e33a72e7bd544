/*
 * Keeps the live windows in one table of records and moves messages between them synchronously.
 * Creating a window registers its record, binds a C++ object and sends the creation messages;
 * destroying it runs the teardown messages, drops the record and lets the object go. Every send is
 * noted on a dispatch stack, from which default processing recovers the current message, while
 * posted messages wait in a queue until the pump sends them. Focus and capture are single handles
 * in the same table. A handler may destroy windows during a send, so code that continues
 * afterwards looks its handles up again.
 */
#include "window_table.h"

#include <algorithm>
#include <deque>

#include "platform/wide_text.h"
#include "testing.h"

namespace host::win {
namespace {

// The map owns the records through pointers, so a Window* stays valid while other windows are
// added or removed, and dies only when its own entry is erased. Handles grow by 0x10 and are never
// reset, which makes map order creation order.
struct Table {
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::uintptr_t nextHandle = 0x10000;
    std::deque<MSG> posted;
    HWND focus = nullptr;
    HWND capture = nullptr;
};

Table& table() {
    static Table t;
    return t;
}

// One entry per send in progress, innermost last. It keeps the parameters as they were sent,
// whatever the handler does with its own copies.
struct Dispatch {
    HWND handle;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Dispatch>& dispatchStack() {
    static std::vector<Dispatch> s;
    return s;
}

// Class names compare without regard to case, as window classes do. An unknown class becomes
// Plain, so a custom control gets a bare CWnd when no object is supplied.
Kind kindOf(const std::wstring& cls) {
    auto is = [&](const wchar_t* name) { return wcscasecmp(cls.c_str(), name) == 0; };
    if (is(WC_BUTTON)) return Kind::Button;
    if (is(WC_EDIT)) return Kind::Edit;
    if (is(WC_STATIC)) return Kind::Static;
    if (is(WC_COMBOBOX) || is(WC_COMBOBOXEX)) return Kind::Combo;
    if (is(WC_LISTBOX)) return Kind::ListBox;
    if (is(WC_LISTVIEW)) return Kind::ListView;
    if (is(UPDOWN_CLASS)) return Kind::Spin;
    if (is(WC_TREEVIEW)) return Kind::Tree;
    if (is(WC_SCROLLBAR)) return Kind::ScrollBar;
    if (is(L"#32770")) return Kind::Dialog;
    return Kind::Plain;
}

} // namespace

// The caller takes ownership of the new object. Here that is createWindow, which marks the record
// hostOwned so that destroyWindow or bindObject deletes it later.
CWnd* objectForKind(Kind kind) {
    switch (kind) {
    case Kind::Button: return new CButton;
    case Kind::Edit: return new CEdit;
    case Kind::Static: return new CStatic;
    case Kind::Combo: return new CComboBox;
    case Kind::ListBox: return new CListBox;
    case Kind::ListView: return new CListCtrl;
    case Kind::Tree: return new CTreeCtrl;
    case Kind::Spin: return new CSpinButtonCtrl;
    case Kind::ScrollBar: return new CScrollBar;
    case Kind::Dialog:
    case Kind::Plain: break;
    }
    return new CWnd;
}

namespace {

// A window counts as its own descendant. Only parent links are followed, so an owned popup is not
// a descendant of its owner.
bool isDescendant(HWND child, HWND ancestor) {
    for (Window* w = find(child); w; w = find(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

} // namespace

// Null and destroyed handles both give null. Keep the result only up to the next send, since a
// handler may destroy the window and free the record.
Window* find(HWND handle) {
    if (!handle) return nullptr;
    auto& ws = table().windows;
    auto it = ws.find(handle);
    return it == ws.end() ? nullptr : it->second.get();
}

Window& get(HWND handle) { return *find(handle); }

// Returns a snapshot of handles, so callers can destroy windows while walking it. They must call
// find on each one, because an earlier step may have removed it.
std::vector<HWND> allWindows() {
    std::vector<HWND> out;
    for (auto& [h, w] : table().windows) out.push_back(h);
    return out;
}

std::string narrow(const std::wstring& text) { return platform::toNarrow(text); }
std::wstring wide(const std::string& text) { return platform::toWide(text); }

HWND createWindow(const CreateParams& p, CWnd* object) {
    Table& t = table();
    auto w = std::make_unique<Window>();
    w->handle = reinterpret_cast<HWND>(t.nextHandle);
    t.nextHandle += 0x10;
    w->className = p.className;
    w->kind = kindOf(p.className);
    w->text = p.text;
    w->style = p.style;
    w->exStyle = p.exStyle;
    w->id = p.id;
    // Without WS_CHILD the given parent is not a parent at all: it becomes the owner, unless an
    // owner was named. Such a window is missing from the children list and its rect is in screen
    // coordinates.
    w->parent = (p.style & WS_CHILD) ? p.parent : nullptr;
    w->owner = (p.style & WS_CHILD) ? nullptr : (p.owner ? p.owner : p.parent);
    w->rect = p.rect;
    if (w->kind == Kind::Combo || w->kind == Kind::ListBox) w->itemHeight = 16;
    HWND h = w->handle;
    Window* raw = w.get();
    t.windows.emplace(h, std::move(w));
    if (Window* parent = find(raw->parent)) parent->children.push_back(h);
    if (!object) {
        object = objectForKind(raw->kind);
        raw->hostOwned = true;
    }
    raw->object = object;
    // The handle is set before any message goes out, so WM_NCCREATE and WM_CREATE handlers can
    // already use the object as a window.
    object->m_hWnd = h;

    // An up-down control with UDS_AUTOBUDDY takes the previous sibling as its buddy.
    if (raw->kind == Kind::Spin && (raw->style & UDS_AUTOBUDDY)) {
        // The new spin is already last in the list, so its previous sibling is at size - 2: with
        // children {edit, spin} that is index 0. A spin that is the only child gets no buddy.
        if (Window* parent = find(raw->parent); parent && parent->children.size() >= 2)
            raw->buddy = parent->children[parent->children.size() - 2];
    }
    // A drop-down combo has an edit child with id 1001 that holds its text.
    if (raw->kind == Kind::Combo && (raw->style & 0x3) == CBS_DROPDOWN) {
        // The edit is made before the combo's own WM_CREATE, so a handler of that message finds it
        // in place. It fills the combo's whole rectangle, and windowText recognises it by id 1001
        // and its kind.
        CreateParams edit;
        edit.className = WC_EDIT;
        edit.style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        edit.rect = RECT{0, 0, raw->rect.right - raw->rect.left, raw->rect.bottom - raw->rect.top};
        edit.parent = h;
        edit.id = 1001;
        createWindow(edit, nullptr);
    }

    CREATESTRUCTW cs{};
    cs.lpCreateParams = p.param;
    cs.hwndParent = raw->parent;
    cs.x = p.rect.left;
    cs.y = p.rect.top;
    cs.cx = p.rect.right - p.rect.left;
    cs.cy = p.rect.bottom - p.rect.top;
    cs.style = static_cast<LONG>(p.style);
    cs.lpszName = raw->text.c_str();
    cs.lpszClass = raw->className.c_str();
    cs.dwExStyle = p.exStyle;
    send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // The answer to WM_NCCREATE is not looked at; creation stops here only when the handler
    // destroyed the window.
    if (!find(h)) return nullptr;
    if (send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroyWindow(h);
        return nullptr;
    }
    return find(h) ? h : nullptr;
}

// Order matters: focus and capture leave first, then WM_DESTROY, owned windows, children,
// WM_NCDESTROY, and last the record and the object. The destroying flag turns a nested call for
// the same window into a no-op.
void destroyWindow(HWND h) {
    Window* w = find(h);
    if (!w || w->destroying) return;
    pictureDialogBeforeClose(h);
    // The picture step runs with the window still whole and may change the table, so the record is
    // looked up afresh.
    w = find(h);
    if (!w || w->destroying) return;
    w->destroying = true;
    Table& t = table();
    if (t.focus && isDescendant(t.focus, h)) {
        HWND old = t.focus;
        // Cleared before the message, so a WM_KILLFOCUS handler that asks for the focus sees none
        // rather than a dying window.
        t.focus = nullptr;
        send(old, WM_KILLFOCUS, 0, 0);
    }
    if (t.capture && isDescendant(t.capture, h)) t.capture = nullptr;
    send(h, WM_DESTROY, 0, 0);
    // Owned popups and children go before the window's own WM_NCDESTROY.
    for (HWND other : allWindows())
        if (Window* o = find(other); o && o->owner == h) destroyWindow(other);
    if (Window* self = find(h)) {
        // A copy is needed because each destroyed child erases itself from this list.
        std::vector<HWND> children = self->children;
        for (HWND c : children) destroyWindow(c);
    }
    send(h, WM_NCDESTROY, 0, 0);
    w = find(h);
    if (!w) return;
    // Must come before the erase, since describeWindow reads the title from the record.
    if (w->kind == Kind::Dialog && w->modeless) testing::transcript(describeWindow(h) + " closed");
    if (Window* parent = find(w->parent)) {
        auto& cs = parent->children;
        cs.erase(std::remove(cs.begin(), cs.end(), h), cs.end());
    }
    for (auto& [oh, o] : t.windows)
        if (o->buddy == h) o->buddy = nullptr;
    // Copied out because the erase below frees w.
    CWnd* object = w->object;
    bool hostOwned = w->hostOwned;
    t.windows.erase(h);
    if (!object) return;
    // With the handle cleared first, a destructor that calls objectGone finds no window and stops
    // there. PostNcDestroy comes last because an object may delete itself in it.
    object->m_hWnd = nullptr;
    if (hostOwned)
        delete object;
    else
        object->PostNcDestroy();
}

void objectGone(CWnd* object) {
    Window* w = find(object->m_hWnd);
    object->m_hWnd = nullptr;
    if (!w || w->object != object) return;
    // From here send passes this window's messages to defaultProc, so the teardown never calls
    // into the half-destroyed object, and destroyWindow leaves it alone at the end.
    w->object = nullptr;
    w->hostOwned = false;
    // The object is half destroyed: the focus leaves quietly, so that no focus notification reaches a
    // parent whose members may be the ones being destroyed.
    Table& t = table();
    if (t.focus && isDescendant(t.focus, w->handle)) t.focus = nullptr;
    destroyWindow(w->handle);
}

// Refuses an object that already has a window. The record points at the new object before the old
// one is released, so deleting the old one cannot take the window down. An old object that is not
// hostOwned is only detached.
bool bindObject(HWND h, CWnd* object) {
    Window* w = find(h);
    if (!w || !object || object->m_hWnd) return false;
    CWnd* old = w->object;
    bool hostOwned = w->hostOwned;
    w->object = object;
    w->hostOwned = false;
    object->m_hWnd = h;
    if (old) {
        old->m_hWnd = nullptr;
        if (hostOwned) delete old;
    }
    return true;
}

// A dead handle answers 0. The object is called directly, so sends nest and the handler has
// finished when this returns; w is not used after the call, as the window may be gone.
LRESULT send(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(h);
    if (!w) return 0;
    CWnd* object = w->object;
    trackPointer(h, message, lParam);
    auto& stack = dispatchStack();
    stack.push_back({h, message, wParam, lParam});
    LRESULT r = object ? object->WindowProc(message, wParam, lParam) : defaultProc(h, message, wParam, lParam);
    stack.pop_back();
    return r;
}

bool post(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!find(h)) return false;
    MSG m{};
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    table().posted.push_back(m);
    return true;
}

// As a message loop does: the window's object and then those of its parents (owners for top-level
// windows) may take the message in PreTranslateMessage; it is then not dispatched. A window destroyed
// meanwhile gets nothing more.
bool pretranslated(MSG& m) {
    m.pt = POINT{0, 0};
    GetCursorPos(&m.pt);
    for (HWND h = m.hwnd; h;) {
        Window* w = find(h);
        if (!w) return true;
        // Read before the call, because PreTranslateMessage may destroy this window and free w.
        HWND next = w->parent ? w->parent : w->owner;
        if (w->object && !w->hostOwned && w->object->PreTranslateMessage(&m)) return true;
        if (!find(m.hwnd)) return true;
        h = next;
    }
    return false;
}

// Messages posted by handlers are handled in the same call. Those for dead windows are dropped
// uncounted: three posted, one to a destroyed window, gives 2. Messages taken by
// PreTranslateMessage do count.
int pump() {
    int count = 0;
    auto& q = table().posted;
    while (!q.empty()) {
        if (count == 100000) {
            testing::violation("win: the posted-message queue does not drain (100000 messages pumped)");
            q.clear();
            break;
        }
        MSG m = q.front();
        q.pop_front();
        if (!find(m.hwnd)) continue;
        ++count;
        if (pretranslated(m)) continue;
        send(m.hwnd, m.message, m.wParam, m.lParam);
    }
    return count;
}

LRESULT defaultForCurrent(HWND handle) {
    auto& stack = dispatchStack();
    if (stack.empty() || stack.back().handle != handle) return 0;
    // A copy, because default processing may send further messages and so reallocate the stack.
    Dispatch d = stack.back();
    return defaultProc(d.handle, d.message, d.wParam, d.lParam);
}

void notifyParent(HWND control, UINT code) {
    Window* w = find(control);
    if (!w || !find(w->parent)) return;
    // The id goes in the low word and the code in the high word: id 1001 with EN_CHANGE (0x0300)
    // gives 0x030003E9.
    send(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

// Fills in only the sender's handle and id; the caller sets the code beforehand. The result is the
// parent's answer, or 0 without a live parent.
LRESULT notifyParent(HWND control, NMHDR& header) {
    Window* w = find(control);
    if (!w || !find(w->parent)) return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(w->id);
    return send(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&header));
}

HWND focus() { return table().focus; }

HWND setFocus(HWND h) {
    Table& t = table();
    HWND old = t.focus;
    if (h && !find(h)) return nullptr;
    if (old == h) return old;
    // The table changes before either message, so both handlers already see the new focus. If the
    // WM_KILLFOCUS handler moves the focus on or destroys h, the check below skips WM_SETFOCUS.
    t.focus = h;
    if (find(old)) send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    if (h && t.focus == h) send(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND capture() { return table().capture; }

// Null releases the capture. Only the window losing it is told; the new one gets no message.
void setCapture(HWND h) {
    Table& t = table();
    HWND old = t.capture;
    if (old == h) return;
    t.capture = h;
    if (find(old)) send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
}

// The result holds four edge widths, not a rectangle. A WS_BORDER window with WS_EX_CLIENTEDGE has
// 1 + 2 = 3 on each side, and WS_VSCROLL adds the bar's width on the right.
RECT nonClientInsets(const Window& w) {
    RECT r{0, 0, 0, 0};
    int frame = 0;
    if ((w.style & WS_DLGFRAME) || (w.style & WS_THICKFRAME) || (w.kind == Kind::Dialog && (w.style & DS_MODALFRAME)))
        frame = 3;
    else if (w.style & WS_BORDER)
        frame = 1;
    if (w.exStyle & WS_EX_CLIENTEDGE) frame += 2;
    r.left = r.top = r.right = r.bottom = frame;
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so both must be present; a plain
    // non-zero test would give bordered windows a title bar.
    if ((w.style & WS_CAPTION) == WS_CAPTION) r.top += GetSystemMetrics(SM_CYCAPTION);
    // A scroll bar control is all bar; a combo's scroll styles belong to its drop-down list.
    if (w.kind != Kind::ScrollBar && w.kind != Kind::Combo) {
        if (w.style & WS_VSCROLL) r.right += GetSystemMetrics(SM_CXVSCROLL);
        if (w.style & WS_HSCROLL) r.bottom += GetSystemMetrics(SM_CYHSCROLL);
    }
    return r;
}

POINT clientOrigin(HWND h) {
    Window* w = find(h);
    if (!w) return POINT{0, 0};
    POINT base{0, 0};
    // Adds up the offsets through the parents: a borderless child at (10, 20) in a parent whose
    // client area starts at (103, 80) gives (113, 100).
    if (find(w->parent)) base = clientOrigin(w->parent);
    RECT in = nonClientInsets(*w);
    return POINT{base.x + w->rect.left + in.left, base.y + w->rect.top + in.top};
}

// A pure move sends nothing. WM_SIZE carries the client size, so a 120 x 20 window with WS_BORDER
// reports 118 x 18, and a window smaller than its frame reports 0.
void setWindowRect(HWND h, RECT rect, bool sendSize) {
    Window* w = find(h);
    if (!w) return;
    bool resized = (rect.right - rect.left) != (w->rect.right - w->rect.left) ||
                   (rect.bottom - rect.top) != (w->rect.bottom - w->rect.top);
    w->rect = rect;
    if (resized && sendSize) {
        RECT in = nonClientInsets(*w);
        int cx = std::max<int>(0, rect.right - rect.left - in.left - in.right);
        int cy = std::max<int>(0, rect.bottom - rect.top - in.top - in.bottom);
        send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
    }
}

std::wstring windowText(HWND h) {
    Window* w = find(h);
    if (!w) return {};
    // A combo with an edit child shows that edit's text, even when it is empty or differs from the
    // selected item. Other combos show the selected item, or nothing when the index is out of
    // range.
    if (w->kind == Kind::Combo) {
        for (HWND c : w->children)
            if (Window* e = find(c); e && e->id == 1001 && e->kind == Kind::Edit) return e->text;
        if (w->curSel >= 0 && w->curSel < static_cast<int>(w->items.size())) return w->items[w->curSel].text;
        return {};
    }
    return w->text;
}

void setText(HWND h, const std::wstring& text) { send(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); }

std::string describeWindow(HWND h) {
    Window* w = find(h);
    if (!w) return "a destroyed window";
    if (w->kind == Kind::Dialog && !w->title.empty()) return w->title;
    if (w->kind == Kind::Dialog) return "dialog " + std::to_string(w->templateId) + " \"" + narrow(w->text) + "\"";
    return "control " + std::to_string(w->id);
}

// Call it with no send in progress, since it empties the dispatch stack that each send pops.
void resetWindows() {
    Table& t = table();
    t.posted.clear();
    // Top-level windows first; each takes its children and owned windows along.
    for (int round = 0; round < 2 && !t.windows.empty(); ++round) {
        for (HWND h : allWindows())
            if (Window* w = find(h); w && !find(w->parent) && !find(w->owner)) destroyWindow(h);
        for (HWND h : allWindows()) destroyWindow(h);
    }
    t.windows.clear();
    t.posted.clear();
    t.focus = nullptr;
    t.capture = nullptr;
    dispatchStack().clear();
}

} // namespace host::win

namespace host::win {
// Counts raw queue entries, including messages whose window has died since; pump discards those
// later.
int postedCount() { return static_cast<int>(table().posted.size()); }
} // namespace host::win
