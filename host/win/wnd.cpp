// CWnd: windows as records of the window table.
#include <algorithm>
#include <cwchar>

#include "testing.h"
#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::ScrollState;
using host::win::Window;

// Implements the window class as a thin front over a table of window records. An object holds
// little more than its handle; nearly every call looks the record up again with find(), so a
// handle without a record yields a neutral result such as FALSE, 0 or null. Styles, ids, check
// marks, timers and scroll values are read and written in the record directly, while text, focus,
// capture, rectangles and messages go through host::win. Create and CreateEx make a window for an
// object, SubclassWindow binds one that exists, and Detach hands it back. The free functions at
// the end work on the same records by handle.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

Window* self(const CWnd* w) { return find(w->m_hWnd); }

// Null both for an unknown handle and for a record that has no object bound to it.
CWnd* objectOf(HWND h) {
    Window* w = find(h);
    return w ? w->object : nullptr;
}

// The bar constants index the scroll array directly: SB_HORZ is 0, SB_VERT 1 and SB_CTL 2. The
// range check keeps SB_BOTH (3) from indexing it. The result points into the window's record, so
// it must not be kept beyond the window's life.
ScrollState* scrollOf(HWND h, int bar) {
    Window* w = find(h);
    if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
    return &w->scroll[bar];
}

// Building a std::wstring from a null pointer is undefined, so a null class name becomes an empty
// text first.
std::wstring classNameOrPlain(LPCTSTR className) { return className ? className : L""; }

} // namespace

// An object that was detached has a null handle and reports nothing, so the window it left is not
// affected by its end.
CWnd::~CWnd() {
    if (m_hWnd) host::win::objectGone(this);
}

// No temporary wrapper is made for a handle without an object; the answer is null, exactly as in
// FromHandlePermanent.
CWnd* CWnd::FromHandle(HWND hWnd) { return objectOf(hWnd); }
CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return objectOf(hWnd); }

BOOL CWnd::Attach(HWND hWnd) { return host::win::bindObject(hWnd, this); }

// Gives the handle up without destroying the window. Afterwards the record points to a substitute
// object chosen by the window's kind, so messages and lookups still find one.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    Window* w = find(h);
    // When the record is gone or bound to another object, only this object's handle is forgotten;
    // the other binding must stay as it is.
    if (!w || w->object != this) {
        m_hWnd = nullptr;
        return h;
    }
    // The window keeps working with an object of its class made by the window system.
    m_hWnd = nullptr;
    w->object = nullptr;
    CWnd* replacement = host::win::objectForKind(w->kind);
    w->object = replacement;
    // Marks the bound object as the window system's own, unlike the caller's object that has just
    // left.
    w->hostOwned = true;
    replacement->m_hWnd = h;
    return h;
}

// The hook runs only after binding has succeeded, so an override can count on a bound window.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!host::win::bindObject(hWnd, this)) return FALSE;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    HWND h = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return h ? SubclassWindow(h) : FALSE;
}

// The same as Detach, so the window gets a substitute object here too, and the caller receives the
// handle.
HWND CWnd::UnsubclassWindow() { return Detach(); }

// The parent alone decides WS_CHILD: it is added when a parent is given and stripped when not,
// whatever the caller passed in style.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext*) {
    // A child of its parent; without a parent the window is a top-level one.
    return CreateEx(0, className, windowName, parent ? (style | WS_CHILD) : (style & ~WS_CHILD), rect, parent, id,
                    nullptr);
}

// An object serves one window at a time, so a second call while a handle is held fails and leaves
// the first window alone. Null texts are passed on as empty ones.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    if (m_hWnd) return FALSE;
    host::win::CreateParams p;
    p.className = classNameOrPlain(className);
    p.text = windowName ? windowName : L"";
    p.style = style;
    p.exStyle = exStyle;
    p.rect = rect;
    p.parent = parent ? parent->m_hWnd : nullptr;
    p.id = static_cast<int>(id);
    p.param = param;
    // Checked before anything is created, so a child with a null or dead parent leaves no record
    // behind. Windows without WS_CHILD may have no parent.
    if ((style & WS_CHILD) && !find(p.parent)) {
        host::testing::violation("win: child window created without a live parent");
        return FALSE;
    }
    HWND h = host::win::createWindow(p, this);
    if (!h) {
        // Creation was given this object and may have stored a handle in it before failing;
        // clearing it lets CreateEx be called again.
        m_hWnd = nullptr;
        return FALSE;
    }
    // Reached only for a window that was created, as in SubclassWindow, so an override serves both
    // ways of getting a window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx,
                    int cy, HWND parent, HMENU idOrMenu, LPVOID param) {
    // A default x discards y as well, and a default cx discards cy: x = CW_USEDEFAULT with y = 50
    // gives position 0, 0.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (cx == CW_USEDEFAULT) cx = cy = 0;
    RECT r{x, y, x + cx, y + cy};
    // The parent handle is turned into its object, so one without an object counts as no parent,
    // and a WS_CHILD window is then refused. The menu argument is read as the numeric control id.
    return CreateEx(exStyle, className, windowName, style, r, FromHandle(parent),
                    static_cast<UINT>(reinterpret_cast<UINT_PTR>(idOrMenu)), param);
}

BOOL CWnd::DestroyWindow() {
    if (!find(m_hWnd)) return FALSE;
    // No member is touched after this call, because a window class may delete its own object while
    // the window is being destroyed.
    host::win::destroyWindow(m_hWnd);
    return TRUE;
}

void CWnd::PostNcDestroy() {}
// Called by CreateEx and SubclassWindow once the object has its window; the default does nothing.
void CWnd::PreSubclassWindow() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::send(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::post(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::send(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

// One DoDataExchange override serves both directions, told apart by the flag in the exchange
// object. The result is FALSE when the exchange has marked itself failed or the window is gone.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!find(m_hWnd)) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.m_failed ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::GetDlgCtrlID() const {
    Window* w = self(this);
    return w ? w->id : 0;
}

// Returns the previous id. Lookups such as GetDlgItem compare with the record, so the new id
// counts from the next call on.
int CWnd::SetDlgCtrlID(int id) {
    Window* w = self(this);
    if (!w) return 0;
    int old = w->id;
    w->id = id;
    return old;
}

CWnd* CWnd::GetDlgItem(int id) const { return objectOf(::GetDlgItem(m_hWnd, id)); }

// The parent comes first and the owner is the fallback; GetOwner asks in the opposite order. They
// differ only for a window that has both.
CWnd* CWnd::GetParent() const {
    Window* w = self(this);
    return w ? objectOf(w->parent ? w->parent : w->owner) : nullptr;
}

CWnd* CWnd::GetOwner() const {
    Window* w = self(this);
    return w ? objectOf(w->owner ? w->owner : w->parent) : nullptr;
}

void CWnd::SetOwner(CWnd* owner) {
    if (Window* w = self(this)) w->owner = owner ? owner->m_hWnd : nullptr;
}

// Climbs parent links only, not owner links, and stops at the last window whose parent has no
// record. A top-level window returns its own object.
CWnd* CWnd::GetTopLevelParent() const {
    Window* w = self(this);
    while (w && find(w->parent)) w = find(w->parent);
    return w ? w->object : nullptr;
}

// All direct children are tested before any grandchild, so a near match wins over a deeper one
// that comes earlier in order. The second pass goes depth first, and a child without an object is
// skipped with everything below it.
CWnd* CWnd::GetDescendantWindow(int id, BOOL) const {
    Window* w = self(this);
    if (!w) return nullptr;
    for (HWND c : w->children)
        if (Window* cw = find(c); cw && cw->id == id) return cw->object;
    for (HWND c : w->children)
        if (CWnd* o = objectOf(c))
            if (CWnd* found = o->GetDescendantWindow(id)) return found;
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT command) const {
    Window* w = self(this);
    if (!w) return nullptr;
    // Child and owner are answered before the sibling part, which needs a live parent and would
    // give null for a top-level window.
    if (command == GW_CHILD) return w->children.empty() ? nullptr : objectOf(w->children.front());
    if (command == GW_OWNER) return objectOf(w->owner);
    Window* parent = find(w->parent);
    if (!parent) return nullptr;
    const auto& sibs = parent->children;
    auto it = std::find(sibs.begin(), sibs.end(), m_hWnd);
    if (it == sibs.end()) return nullptr;
    // With children A, B, C and this window B, next gives C and previous gives A. There is no
    // wrap: next of C and previous of A are null.
    switch (command) {
    case GW_HWNDFIRST: return objectOf(sibs.front());
    case GW_HWNDLAST: return objectOf(sibs.back());
    case GW_HWNDNEXT: return it + 1 == sibs.end() ? nullptr : objectOf(*(it + 1));
    case GW_HWNDPREV: return it == sibs.begin() ? nullptr : objectOf(*(it - 1));
    default: return nullptr;
    }
}

CWnd* CWnd::SetParent(CWnd* newParent) {
    Window* w = self(this);
    if (!w) return nullptr;
    CWnd* old = objectOf(w->parent);
    // Leaving early keeps the window's place among its siblings; removing and adding it again
    // would move it to the end.
    if (newParent && newParent->m_hWnd == w->parent) return old;
    if (Window* p = find(w->parent)) {
        auto& cs = p->children;
        // The old parent's list must lose the handle before the link changes, or the window would
        // be found under two parents.
        cs.erase(std::remove(cs.begin(), cs.end(), m_hWnd), cs.end());
    }
    w->parent = newParent ? newParent->m_hWnd : nullptr;
    if (Window* p = find(w->parent)) p->children.push_back(m_hWnd);
    // A child window hangs on its parent alone, so an owner link from its time as a top-level
    // window is dropped.
    if (w->parent && (w->style & WS_CHILD)) w->owner = nullptr;
    return old;
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    if (!wnd) return FALSE;
    // Starts at the given window and compares parents, so any depth counts but a window is not its
    // own child. Owner links are not followed.
    for (Window* w = find(wnd->m_hWnd); w; w = find(w->parent))
        if (w->parent == m_hWnd) return TRUE;
    return FALSE;
}

DWORD CWnd::GetStyle() const {
    Window* w = self(this);
    return w ? w->style : 0;
}

DWORD CWnd::GetExStyle() const {
    Window* w = self(this);
    return w ? w->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    Window* w = self(this);
    if (!w) return FALSE;
    DWORD old = w->style;
    // Removal comes first, so a bit named in both masks ends up set. Style 6 with remove 2 and add
    // 1 becomes 5. The result tells whether the style changed, so FALSE can also mean it already
    // had that value.
    w->style = (w->style & ~remove) | add;
    return old != w->style;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    Window* w = self(this);
    if (!w) return FALSE;
    DWORD old = w->exStyle;
    w->exStyle = (w->exStyle & ~remove) | add;
    return old != w->exStyle;
}

int CWnd::GetClassName(CString& name) const {
    Window* w = self(this);
    name = w ? w->className : std::wstring();
    return name.GetLength();
}

void CWnd::SetWindowText(LPCTSTR text) { host::win::setText(m_hWnd, text ? text : L""); }

// A negative count is raised to 0 before the cast, since -1 as an unsigned WPARAM would announce a
// huge buffer.
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    return static_cast<int>(host::win::send(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(maxCount, 0)),
                                            reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const { text = host::win::windowText(m_hWnd); }

int CWnd::GetWindowTextLength() const { return static_cast<int>(host::win::windowText(m_hWnd).size()); }

void CWnd::SetDlgItemText(int id, LPCTSTR text) { host::win::setText(::GetDlgItem(m_hWnd, id), text ? text : L""); }

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
    return static_cast<int>(host::win::send(::GetDlgItem(m_hWnd, id), WM_GETTEXT,
                                            static_cast<WPARAM>(std::max(maxCount, 0)),
                                            reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    text = host::win::windowText(::GetDlgItem(m_hWnd, id));
    return text.GetLength();
}

// Accepts leading blanks, a minus when signed, then digits up to the very end; "12 " or "12a"
// fails. Failure returns 0, so only translated tells it from a real zero. A signed "-5" comes back
// as 0xFFFFFFFB, to be cast to int.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    std::wstring text = host::win::windowText(::GetDlgItem(m_hWnd, id));
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == L'-') negative = true, ++i;
    long long value = 0;
    std::size_t digits = 0;
    // The bound on value ends the loop soon after 32 bits are exceeded, so a long row of digits
    // cannot overflow the 64-bit sum; the unread rest or the size then fails the check below.
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9' && value < 0x100000000LL)
        value = value * 10 + (text[i++] - L'0'), ++digits;
    // The limit depends on the sign: 2147483648 is accepted after a minus, but a signed text
    // without one stops at 2147483647 and an unsigned one at 4294967295.
    bool ok = digits > 0 && i == text.size() && value <= (negative ? 0x80000000LL : (isSigned ? 0x7FFFFFFFLL : 0xFFFFFFFFLL));
    if (translated) *translated = ok ? TRUE : FALSE;
    if (!ok) return 0;
    return static_cast<UINT>(negative ? -value : value);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // The same bits give different texts: 0xFFFFFFFF is written as -1 when signed and as
    // 4294967295 when not.
    std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
    host::win::setText(::GetDlgItem(m_hWnd, id), text);
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (Window* w = find(::GetDlgItem(m_hWnd, id)); w && w->kind == Kind::Button) w->check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    Window* w = find(::GetDlgItem(m_hWnd, id));
    return w && w->kind == Kind::Button ? static_cast<UINT>(w->check) : 0;
}

// Goes through every direct child button in the id range, clearing all but checkId. With 100 to
// 102 and checkId 101, buttons 100 and 102 are cleared; a checkId outside the range clears them
// all.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    Window* w = self(this);
    if (!w) return;
    for (HWND c : w->children)
        if (Window* cw = find(c); cw && cw->kind == Kind::Button && cw->id >= firstId && cw->id <= lastId)
            cw->check = cw->id == checkId ? BST_CHECKED : BST_UNCHECKED;
}

// The first match in child order wins, not the lowest id, and any nonzero check state counts. 0
// means none.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    Window* w = self(this);
    if (!w) return 0;
    for (HWND c : w->children)
        if (Window* cw = find(c); cw && cw->kind == Kind::Button && cw->id >= firstId && cw->id <= lastId &&
                                  cw->check)
            return cw->id;
    return 0;
}

// Returns the earlier state, TRUE if the window was disabled, not whether the call succeeded.
BOOL CWnd::EnableWindow(BOOL enable) {
    Window* w = self(this);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // A disabled window must not keep the keyboard focus.
    if (!enable && host::win::focus() == m_hWnd) host::win::setFocus(nullptr);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::ShowWindow(int command) {
    Window* w = self(this);
    if (!w) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    // No WM_SHOWWINDOW is sent when the visible bit already fits; handlers see only real changes.
    // The result is the earlier visibility.
    if (show == static_cast<bool>(wasVisible)) return wasVisible;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    HWND h = m_hWnd;
    host::win::send(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // Hiding takes the focus away from this window and from any window below it, since a hidden
    // window should not receive keys.
    if (!show && host::win::focus() && (host::win::focus() == h || IsChild(FromHandle(host::win::focus()))))
        host::win::setFocus(nullptr);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::SetRedraw(BOOL) { return TRUE; }

// Record rectangles are relative to the parent's client area. With the parent's client origin at
// (100, 50), {10, 20, 60, 40} becomes {110, 70, 160, 90}. Without a live parent the rectangle is
// in screen coordinates already.
void CWnd::GetWindowRect(LPRECT rect) const {
    Window* w = self(this);
    if (!w || !rect) return;
    POINT base{0, 0};
    if (find(w->parent)) base = host::win::clientOrigin(w->parent);
    *rect = RECT{base.x + w->rect.left, base.y + w->rect.top, base.x + w->rect.right, base.y + w->rect.bottom};
}

void CWnd::GetClientRect(LPRECT rect) const {
    Window* w = self(this);
    if (!w || !rect) return;
    // The client size is the window size less the insets on both sides, never below 0: a width of
    // 200 with insets of 2 gives 196. The origin is 0, 0 by definition.
    RECT in = host::win::nonClientInsets(*w);
    int cx = std::max<int>(0, w->rect.right - w->rect.left - in.left - in.right);
    int cy = std::max<int>(0, w->rect.bottom - w->rect.top - in.top - in.bottom);
    *rect = RECT{0, 0, cx, cy};
}

void CWnd::ScreenToClient(LPPOINT point) const {
    POINT o = host::win::clientOrigin(m_hWnd);
    point->x -= o.x;
    point->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
    POINT o = host::win::clientOrigin(m_hWnd);
    rect->left -= o.x, rect->right -= o.x, rect->top -= o.y, rect->bottom -= o.y;
}

void CWnd::ClientToScreen(LPPOINT point) const {
    POINT o = host::win::clientOrigin(m_hWnd);
    point->x += o.x;
    point->y += o.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    POINT o = host::win::clientOrigin(m_hWnd);
    rect->left += o.x, rect->right += o.x, rect->top += o.y, rect->bottom += o.y;
}

// Goes by way of screen coordinates; with a null target the result simply stays there.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    ClientToScreen(rect);
    if (to) to->ScreenToClient(rect);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    for (UINT i = 0; i < count; ++i) {
        ClientToScreen(&points[i]);
        if (to) to->ScreenToClient(&points[i]);
    }
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    host::win::setWindowRect(m_hWnd, RECT{x, y, x + width, y + height}, true);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// The window named by the first argument is not looked at, so only position, size and visibility
// change here.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    Window* w = self(this);
    if (!w) return FALSE;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges must move while the old left and top are still there. {10, 10, 110, 60}
        // moved to (30, 20) becomes {30, 20, 130, 70}, with its size kept.
        r.right += x - r.left, r.bottom += y - r.top;
        r.left = x, r.top = y;
    }
    // Comes after the move, so the size is measured from the new corner.
    if (!(flags & SWP_NOSIZE)) r.right = r.left + cx, r.bottom = r.top + cy;
    HWND h = m_hWnd;
    host::win::setWindowRect(h, r, true);
    // The object is looked up again by handle, because handling the new rectangle may have ended
    // or rebound the window.
    if (CWnd* o = objectOf(h)) {
        if (flags & SWP_SHOWWINDOW) o->ShowWindow(SW_SHOWNA);
        if (flags & SWP_HIDEWINDOW) o->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CWnd::Invalidate(BOOL) {
    if (Window* w = self(this)) w->invalid = true;
}

// The record holds a single flag, not a region, so any rectangle marks the whole window;
// ValidateRect clears it the same way.
void CWnd::InvalidateRect(LPCRECT, BOOL) {
    if (Window* w = self(this)) w->invalid = true;
}

void CWnd::ValidateRect(LPCRECT) {
    if (Window* w = self(this)) w->invalid = false;
}

void CWnd::UpdateWindow() {
    Window* w = self(this);
    if (w && w->invalid) {
        // Cleared before the paint message, so an Invalidate made by the paint handler survives
        // for the next update.
        w->invalid = false;
        host::win::send(m_hWnd, WM_PAINT, 0, 0);
    }
}

BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT) {
    Invalidate();
    return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    host::win::send(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(host::win::send(m_hWnd, WM_GETFONT, 0, 0)));
}

CWnd* CWnd::SetFocus() { return objectOf(host::win::setFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return objectOf(host::win::focus()); }

CWnd* CWnd::SetCapture() {
    // Read before the change, as the result is the window that held the capture until now.
    HWND old = host::win::capture();
    host::win::setCapture(m_hWnd);
    return objectOf(old);
}

CWnd* CWnd::GetCapture() { return objectOf(host::win::capture()); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*)(HWND, UINT, UINT_PTR, DWORD)) {
    Window* w = self(this);
    if (!w) return 0;
    // An id already in use gets the new interval instead of a second timer. The callback argument
    // is not used.
    w->timers[id] = elapse;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    Window* w = self(this);
    return w && w->timers.erase(id) ? TRUE : FALSE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL) {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (!s) return 0;
    int old = s->pos;
    // The highest position leaves a full page in view: range 0 to 99 with page 10 gives 90, so a
    // request for 95 ends at 90. A page of 0 or 1 allows 99.
    int top = std::max(s->min, s->max - std::max(0, s->page - 1));
    s->pos = std::clamp(pos, s->min, std::max(s->min, top));
    return old;
}

int CWnd::GetScrollPos(int bar) const {
    ScrollState* s = scrollOf(m_hWnd, bar);
    return s ? s->pos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL) {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (!s) return;
    s->min = minPos;
    s->max = maxPos;
    // std::clamp needs its upper bound not below the lower one; a reversed range therefore pins
    // the position to minPos.
    s->pos = std::clamp(s->pos, minPos, std::max(minPos, maxPos));
}

void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (minPos) *minPos = s ? s->min : 0;
    if (maxPos) *maxPos = s ? s->max : 0;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL) {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (!s || !info) return FALSE;
    if (info->fMask & SIF_RANGE) s->min = info->nMin, s->max = info->nMax;
    if (info->fMask & SIF_PAGE) s->page = static_cast<int>(info->nPage);
    if (info->fMask & SIF_POS) s->pos = info->nPos;
    if (info->fMask & SIF_TRACKPOS) s->track = info->nTrackPos;
    // Runs after all fields are stored and even without SIF_POS, because a new range or page can
    // push the old position out. At range 0 to 99, growing the page from 10 to 30 moves position
    // 90 to 70.
    int top = std::max(s->min, s->max - std::max(0, s->page - 1));
    s->pos = std::clamp(s->pos, s->min, top);
    return TRUE;
}

// The mask argument selects the fields; the fMask passed in is not read but overwritten. Fields
// outside the mask keep the caller's values.
BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (!s || !info) return FALSE;
    if (mask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
    if (mask & SIF_PAGE) info->nPage = static_cast<UINT>(s->page);
    if (mask & SIF_POS) info->nPos = s->pos;
    if (mask & SIF_TRACKPOS) info->nTrackPos = s->track;
    info->fMask = mask;
    return TRUE;
}

int CWnd::GetScrollLimit(int bar) const {
    ScrollState* s = scrollOf(m_hWnd, bar);
    if (!s) return 0;
    return std::max(s->min, s->max - std::max(0, s->page - 1));
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
    Window* w = self(this);
    if (!w) return;
    DWORD flags = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    // For SB_CTL the window is itself the scroll bar, so the whole window is shown or hidden
    // instead of a style bit.
    if (bar == SB_CTL) {
        ShowWindow(show ? SW_SHOW : SW_HIDE);
        return;
    }
    if (show)
        w->style |= flags;
    else
        w->style &= ~flags;
}

// Free window functions.

BOOL IsWindow(HWND hWnd) { return find(hWnd) ? TRUE : FALSE; }

// Visible means that the window and every parent above it have WS_VISIBLE; a child of a hidden
// parent gives FALSE although its own bit is set.
BOOL IsWindowVisible(HWND hWnd) {
    for (Window* w = find(hWnd); w; w = find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!find(w->parent)) return TRUE;
    }
    return FALSE;
}

// Unlike visibility, this looks only at the window's own style, not at its parents.
BOOL IsWindowEnabled(HWND hWnd) {
    Window* w = find(hWnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::send(hWnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::post(hWnd, message, wParam, lParam);
}

BOOL DestroyWindow(HWND hWnd) {
    if (!find(hWnd)) return FALSE;
    host::win::destroyWindow(hWnd);
    return TRUE;
}

HWND GetParent(HWND hWnd) {
    Window* w = find(hWnd);
    return w ? (w->parent ? w->parent : w->owner) : nullptr;
}

// Searches direct children only, and the first in child order wins when an id occurs twice.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = find(dialog);
    if (!w) return nullptr;
    for (HWND c : w->children)
        if (Window* cw = find(c); cw && cw->id == id) return c;
    return nullptr;
}

HWND GetFocus() { return host::win::focus(); }
HWND SetFocus(HWND hWnd) { return host::win::setFocus(hWnd); }

BOOL ReleaseCapture() {
    host::win::setCapture(nullptr);
    return TRUE;
}

HWND GetCapture() { return host::win::capture(); }

BOOL UpdateWindow(HWND hWnd) {
    if (CWnd* o = objectOf(hWnd)) o->UpdateWindow();
    // Looked up after painting, so the result is FALSE if the paint handler destroyed the window.
    return find(hWnd) ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND hWnd, LPCRECT, BOOL) {
    Window* w = find(hWnd);
    if (!w) return FALSE;
    w->invalid = true;
    return TRUE;
}

// Multiplies in 64 bits, so the product cannot overflow before the division. Rounds to nearest
// with halves away from zero: 10 * 96 / 72 is (960 + 36) / 72 = 13.
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long p = static_cast<long long>(number) * numerator;
    long long half = (denominator < 0 ? -denominator : denominator) / 2;
    // Magnitudes are divided and the sign is put back afterwards, so rounding is the same on both
    // sides of zero: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives -4.
    long long q = (p >= 0) == (denominator > 0) ? (std::llabs(p) + half) / std::llabs(denominator)
                                                : -((std::llabs(p) + half) / std::llabs(denominator));
    return static_cast<int>(q);
}
