// Message dispatch the MFC way: message maps from the most derived class up, reflection of control
// notifications to the control first, default processing per window class last. Nothing here touches a
// window or its object after a handler has run, so a handler may destroy (and delete) its own window.
#include <algorithm>
#include <cwchar>

#include "window_table.h"
#include "win/system.h"

using host::win::Kind;
using host::win::Window;

// Routes a message from CWnd::WindowProc through OnWndMsg to a message map handler, and on to
// defaultProc when no handler took it. WM_COMMAND and WM_NOTIFY go through OnCommand and OnNotify,
// which offer them to the sending control by OnChildNotify before they search the parent's own
// map. FindMessageEntry does the lookup for all of these and for CCmdUI::DoUpdate. At the end of
// the chain defaultProc works on the Window record found by handle, and may itself send
// notifications that enter the same path at the parent.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    // The row without a handler ends the table, and the null base function in the map ends the
    // climb through the classes.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The first match wins, so a derived class's row hides a base class's row for the same message.
// Commands and notifications match on code and on an id range: a row for ids 100 to 110 takes 105
// but not 111. Reflected ones match on the code alone, since the control being asked is already
// the one concerned. For other messages code and id are ignored.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
    const bool keyed = message == WM_COMMAND || message == WM_NOTIFY;
    const bool reflected = message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY;
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nMessage != message) continue;
            if (keyed && (e->nCode != code || id < e->nID || id > e->nLastID)) continue;
            if (reflected && e->nCode != code) continue;
            return e;
        }
    }
    return nullptr;
}

// As in MFC, every window reflects owner-draw requests to the control they are about.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // A handler that declines may have stored a result already; the default's answer replaces it.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    // The handler's own return value is passed on, so one that returns FALSE still gets default
    // processing from WindowProc.
    if (const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0)) return e->pfn(this, wParam, lParam, result);
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    LRESULT ignored = 0;
    // Menu and accelerator commands carry no control handle, so they go straight to this window's
    // map. With wParam 0x00010064 the code is 1 and the id 100.
    if (lParam) {
        if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam)); child && child != this)
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    return e ? e->pfn(this, wParam, lParam, &ignored) : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    // The sender is asked first, and its TRUE keeps the parent's handler from running. A window
    // that notifies itself skips this step and uses its ordinary map rows.
    if (CWnd* child = FromHandlePermanent(header->hwndFrom); child && child != this)
        if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    return e ? e->pfn(this, wParam, lParam, result) : FALSE;
}

// Handles only WM_COMMAND and WM_NOTIFY here. Owner-draw messages get FALSE, so a control that
// draws or measures itself has to override this.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    UINT code = 0;
    if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        code = reinterpret_cast<NMHDR*>(lParam)->code;
    else
        return FALSE;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + message, code, 0);
    return e ? e->pfn(this, wParam, lParam, result) : FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::defaultProc(m_hWnd, message, wParam, lParam);
}

// Takes nothing but the window: the ON_WM_* handlers below drop their parameters, so a value
// changed by an override before it calls its base class isn't forwarded.
LRESULT CWnd::Default() { return host::win::defaultForCurrent(m_hWnd); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Default handlers of the ON_WM_* rows.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
    if (CWnd* control = dis ? FromHandlePermanent(dis->hwndItem) : nullptr) {
        LRESULT r = 0;
        if (control->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(dis), &r)) return;
    }
    Default();
}

// The measure request names its control by id, not by window handle, hence the lookup among this
// window's children.
void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    if (CWnd* control = GetDlgItem(id)) {
        LRESULT r = 0;
        if (control->OnChildNotify(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(mis), &r)) return;
    }
    Default();
}

namespace host::win {
namespace {

void focusNotification(HWND h, bool gained) {
    Window* w = find(h);
    if (!w) return;
    switch (w->kind) {
    case Kind::Edit: notifyParent(h, gained ? EN_SETFOCUS : EN_KILLFOCUS); break;
    case Kind::Combo: notifyParent(h, gained ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
    case Kind::ListBox:
        // A list box reports focus changes only when its style asks for notifications; edits and
        // combos report them regardless.
        if (w->style & LBS_NOTIFY) notifyParent(h, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
        break;
    case Kind::ListView:
    case Kind::Tree: {
        NMHDR header{};
        header.code = gained ? NM_SETFOCUS : NM_KILLFOCUS;
        notifyParent(h, header);
        break;
    }
    default: break;
    }
}

// Where a screen point lies on the window, as DefWindowProc answers WM_NCHITTEST.
UINT hitTest(HWND h, const Window& w, POINT p) {
    // A window's rect is relative to its parent's client area. With the parent's client origin at
    // x 100, a left edge of 10 lies at screen x 110; without a parent the rect already is in
    // screen coordinates.
    POINT base{0, 0};
    if (find(w.parent)) base = clientOrigin(w.parent);
    const RECT outer{base.x + w.rect.left, base.y + w.rect.top, base.x + w.rect.right, base.y + w.rect.bottom};
    // Right and bottom edges are exclusive: a span from 0 to 10 contains 9 but not 10, so
    // adjoining areas never both claim a point.
    auto inside = [&](const RECT& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
    if (!inside(outer)) return HTNOWHERE;
    const RECT in = nonClientInsets(w);
    const POINT c = clientOrigin(h);
    const RECT client{c.x, c.y, outer.right - in.right, outer.bottom - in.bottom};
    if (inside(client)) return HTCLIENT;
    // The scroll bars lie outside the client area, each in a strip that starts where the client
    // area ends.
    if (w.kind != Kind::ScrollBar && (w.style & WS_VSCROLL) &&
        inside(RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom}))
        return HTVSCROLL;
    if (w.kind != Kind::ScrollBar && (w.style & WS_HSCROLL) &&
        inside(RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)}))
        return HTHSCROLL;
    // WS_CAPTION consists of two style bits, one of them WS_BORDER. Testing for non-zero would
    // give a merely bordered window a caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION && p.y < client.top && p.y >= client.top - GetSystemMetrics(SM_CYCAPTION))
        return HTCAPTION;
    // Whatever is left inside the outer rect counts as border, including the corner where two
    // scroll bars meet.
    return HTBORDER;
}

} // namespace

LRESULT defaultProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(h);
    // The handle may have died in an earlier handler; every message to it then answers 0.
    if (!w) return 0;
    // Typing, paste and selection messages end here for an edit. The others, such as WM_SETTEXT,
    // come back false and go on to the switch.
    if (LRESULT r = 0; w->kind == Kind::Edit && editDefault(h, *w, message, wParam, lParam, r)) return r;
    if (w->kind == Kind::Dialog && message == WM_NEXTDLGCTL) {
        dialogNextControl(h, wParam, lParam);
        return 0;
    }
    switch (message) {
    case WM_SETTEXT: {
        std::wstring text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        if (w->kind == Kind::Combo) {
            // A combo with an edit field hands the text to that child, whose id is 1001, and
            // leaves its own selection as it is.
            for (HWND c : w->children)
                if (Window* e = find(c); e && e->id == 1001) {
                    setText(c, text);
                    return TRUE;
                }
            // A drop-down list shows only its items: the text selects the item of that text, if any.
            for (std::size_t i = 0; i < w->items.size(); ++i)
                if (w->items[i].text == text) {
                    // The comparison is exact and the first of several equal items wins. No
                    // notification goes to the parent, and without a match the old selection
                    // stays.
                    w->curSel = static_cast<int>(i);
                    return TRUE;
                }
            return CB_ERR;
        }
        w->text = text;
        if (w->kind == Kind::Edit) {
            // An edit control reports every text change, also one from code and one to an equal text.
            w->selStart = w->selEnd = static_cast<int>(text.size());
            // Sent last, with text and caret already updated, because the parent's handler may
            // read the control or destroy it; w must not be used afterwards.
            notifyParent(h, EN_CHANGE);
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        std::wstring text = windowText(h);
        if (!lParam || wParam == 0) return 0;
        // wParam counts the terminator too: a buffer of 5 receives "Dial" from "Dialog", then the
        // null, and the result is 4.
        std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
        std::wmemcpy(reinterpret_cast<wchar_t*>(lParam), text.c_str(), n);
        reinterpret_cast<wchar_t*>(lParam)[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(windowText(h).size());
    case WM_SETFOCUS: focusNotification(h, true); return 0;
    case WM_KILLFOCUS: focusNotification(h, false); return 0;
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_CLOSE:
        if (w->kind == Kind::Dialog) {
            // Closing a dialog only sends it the cancel command, so its IDCANCEL handler decides
            // what happens. Without a cancel button the handle is null, and OnCommand then goes
            // directly to the dialog's map.
            HWND cancel = GetDlgItem(h, IDCANCEL);
            send(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        } else {
            destroyWindow(h);
        }
        return 0;
    // The coordinates are extracted as signed values, since screen points left of or above the
    // primary monitor are negative.
    case WM_NCHITTEST: return static_cast<LRESULT>(hitTest(h, *w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
    case WM_ERASEBKGND: return 1;
    // Clears the pending paint of a window whose class draws nothing itself.
    case WM_PAINT: w->invalid = false; return 0;
    default: return 0;
    }
}

} // namespace host::win

// Update handlers sit in the same maps as the command handlers, told apart by the code
// CN_UPDATE_COMMAND_UI. The handler receives this object through lParam. FALSE without a row for
// the id lets the caller try another target.
BOOL CCmdUI::DoUpdate(CCmdTarget* target) {
    const AFX_MSGMAP_ENTRY* entry = target ? target->FindMessageEntry(WM_COMMAND, CN_UPDATE_COMMAND_UI, m_nID) : nullptr;
    if (!entry) return FALSE;
    LRESULT result = 0;
    return entry->pfn(target, 0, reinterpret_cast<LPARAM>(this), &result);
}
