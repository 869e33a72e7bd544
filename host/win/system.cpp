// System services: window classes, cursors and the pointer, system parameters and version, registry.
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <optional>

#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

// The stored copy of a registered class. RegisterClass points info.lpszClassName at this record's
// own name, so the record must stay where it is in the map: copying it elsewhere would leave the
// copy's pointer aimed at the old string.
struct ClassRecord {
    std::wstring name;
    WNDCLASSW info{};
};

// Everything in this file that lasts between calls lives here, so resetSystem can restore the
// start state by assigning one fresh object. A new lasting value belongs here too, or it would
// survive a reset.
struct SystemState {
    POINT cursor{0, 0};
    HCURSOR current = nullptr;
    std::optional<RECT> clip;
    int waitDepth = 0;
    HCURSOR beforeWait = nullptr;
    SystemSettings settings;
    std::map<std::wstring, ClassRecord> classes;  // by lower-case name
    int openKeys = 0;
};

// Built on the first call, so code running during static initialisation elsewhere can already use
// it.
SystemState& state() {
    static SystemState s;
    return s;
}

// A null pointer gives an empty string. Class names are compared without regard to case by passing
// both sides through here.
std::wstring lower(const wchar_t* text) {
    std::wstring s = text ? text : L"";
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

// The name must already be lower case, since only the constants are folded here; "Button" would
// not match, "button" does.
bool isCommonControl(const std::wstring& name) {
    for (const wchar_t* c : {WC_BUTTON, WC_EDIT, WC_STATIC, WC_COMBOBOX, WC_LISTBOX, WC_SCROLLBAR, WC_LISTVIEW,
                             UPDOWN_CLASS, WC_TREEVIEW, WC_COMBOBOXEX, TOOLTIPS_CLASS, L"#32770"})
        if (name == lower(c)) return true;
    return false;
}

struct CursorName {
    ULONG_PTR id;
    const char* name;
};
constexpr CursorName kCursors[] = {
    {32512, "IDC_ARROW"},   {32513, "IDC_IBEAM"},    {32514, "IDC_WAIT"},     {32515, "IDC_CROSS"},
    {32646, "IDC_SIZEALL"}, {32642, "IDC_SIZENWSE"}, {32643, "IDC_SIZENESW"}, {32644, "IDC_SIZEWE"},
    {32645, "IDC_SIZENS"},  {32648, "IDC_NO"},
};

// The one key of the registry, while open.
HKEY desktopKey() { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x5100)); }

// A child's rect is relative to its parent's client area, a top-level window's is already in
// screen coordinates. A child at left 10 in a parent whose client area starts at x = 100 gives
// 110.
RECT screenRect(HWND h) {
    Window& w = get(h);
    if (!w.parent) return w.rect;
    POINT o = clientOrigin(w.parent);
    return RECT{w.rect.left + o.x, w.rect.top + o.y, w.rect.right + o.x, w.rect.bottom + o.y};
}

// Right and bottom are exclusive: a rect from 0 to 10 holds x = 9 but not x = 10, so two adjoining
// windows never both claim a point.
bool holds(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool reachable(const Window& w) { return !w.destroying && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED); }

// Also destroys the class records, so name pointers handed out earlier through a WNDCLASSW end
// here.
void resetSystem() {
    SystemState& s = state();
    s = SystemState{};
}

testing::ResetRegistration registration{31, "win-system", &resetSystem};

} // namespace

// Keeps the stored pointer in step with a mouse message. Messages outside the mouse range leave it
// alone.
void trackPointer(HWND h, UINT message, LPARAM lParam) {
    // A wheel message carries screen coordinates already, so adding the client origin as below
    // would shift the point twice.
    if (message == WM_MOUSEWHEEL) {
        state().cursor = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return;
    }
    if (message < WM_MOUSEMOVE || message > 0x0209 /* WM_MBUTTONDBLCLK */) return;
    POINT o = clientOrigin(h);
    state().cursor = POINT{GET_X_LPARAM(lParam) + o.x, GET_Y_LPARAM(lParam) + o.y};
}

void setCursorPos(POINT screen) { state().cursor = screen; }

// The handle's value is the resource id itself, as LoadCursor made it, so the name is found by
// comparing numbers. No cursor, or one outside the table, gives an empty string.
std::string cursorName() {
    auto id = reinterpret_cast<ULONG_PTR>(state().current);
    for (const auto& c : kCursors)
        if (c.id == id) return c.name;
    return "";
}

// The rectangle is written only when a clip is set; clip may be null if just the answer matters.
bool cursorClipped(RECT* clip) {
    if (!state().clip) return false;
    if (clip) *clip = *state().clip;
    return true;
}

int waitCursorDepth() { return state().waitDepth; }

SystemSettings& systemSettings() { return state().settings; }

// Knows only classes added by RegisterClass. The common controls, which GetClassInfo also accepts,
// give false here.
bool classRegistered(const std::wstring& name, WNDCLASSW* info) {
    auto it = state().classes.find(lower(name.c_str()));
    if (it == state().classes.end()) return false;
    if (info) *info = it->second.info;
    return true;
}

} // namespace host::win

using host::win::state;

LRESULT DefWindowProcW(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return host::win::defaultProc(hWnd, message, wParam, lParam);
}

// Registered classes are looked up first, so a program's own registration under a common control's
// name wins over the built-in answer.
BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASSW* info) {
    if (!className) return FALSE;
    std::wstring key = host::win::lower(className);
    auto it = state().classes.find(key);
    if (it != state().classes.end()) {
        if (info) *info = it->second.info;
        return TRUE;
    }
    if (!host::win::isCommonControl(key)) return FALSE;
    // A common control has no record, so a minimal one is made up. Its lpszClassName is the
    // caller's pointer and lasts only as long as the caller's string.
    if (info) {
        *info = WNDCLASSW{};
        info->lpfnWndProc = &DefWindowProcW;
        info->lpszClassName = className;
    }
    return TRUE;
}

// Returns 0 only for a missing structure or name. Registering a name again, in whatever case,
// keeps the first record, logs nothing and still succeeds.
ATOM RegisterClass(const WNDCLASSW* info) {
    if (!info || !info->lpszClassName) return 0;
    auto& classes = state().classes;
    std::wstring key = host::win::lower(info->lpszClassName);
    auto it = classes.find(key);
    if (it == classes.end()) {
        host::win::ClassRecord& r = classes[key];
        r.name = info->lpszClassName;
        r.info = *info;
        // The caller's string may go away after the call, so the record points at its own copy.
        // Map entries do not move when others are added, which keeps this pointer valid.
        r.info.lpszClassName = r.name.c_str();
        r.info.lpszMenuName = nullptr;
        host::testing::logCall("RegisterClass", host::win::narrow(r.name));
        it = classes.find(key);
    }
    return static_cast<ATOM>(0xC000 + std::distance(classes.begin(), it));
}

BOOL AfxRegisterClass(WNDCLASSW* info) { return RegisterClass(info) != 0 ? TRUE : FALSE; }

// Only the predefined cursors load, and only with a null instance. The name is taken as a number
// and never read as text, since these names are ids cast to pointers.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name) {
    auto id = reinterpret_cast<ULONG_PTR>(name);
    if (instance) return nullptr;
    for (const auto& c : host::win::kCursors)
        if (c.id == id) return reinterpret_cast<HCURSOR>(id);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(state().current, cursor); }
HCURSOR GetCursor() { return state().current; }

// The rectangle is only recorded and logged: the stored pointer is not moved into it, and
// SetCursorPos does not limit itself to it.
BOOL ClipCursor(LPCRECT rect) {
    if (rect) {
        state().clip = *rect;
        host::testing::logCall("ClipCursor", std::to_string(rect->left) + "," + std::to_string(rect->top) + "," +
                                                 std::to_string(rect->right) + "," + std::to_string(rect->bottom));
    } else {
        state().clip.reset();
        host::testing::logCall("ClipCursor", "null");
    }
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    state().cursor = POINT{x, y};
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = state().cursor;
    return TRUE;
}

// Packs x into the low word and y into the high word, 16 bits each. A reader must take them out as
// signed values: x = -5 is stored as 0xFFFB.
DWORD GetMessagePos() {
    POINT p = state().cursor;
    return static_cast<DWORD>(static_cast<std::uint32_t>(MAKELONG(p.x, p.y)));
}

// Finds a top-level window first, then goes down one level at a time until no child holds the
// point. Hidden, disabled or closing windows are passed over, so a point on a disabled button
// yields the window beneath it.
HWND WindowFromPoint(POINT point) {
    using namespace host::win;
    std::vector<HWND> all = allWindows();
    HWND found = nullptr;
    // Walked from the back, so of two overlapping windows the later one in the list wins. The
    // children below follow the same rule.
    for (auto it = all.rbegin(); it != all.rend() && !found; ++it) {
        Window* w = find(*it);
        if (w && !w->parent && reachable(*w) && holds(w->rect, point)) found = *it;
    }
    while (found) {
        HWND deeper = nullptr;
        const auto& children = get(found).children;
        for (auto it = children.rbegin(); it != children.rend() && !deeper; ++it) {
            Window* c = find(*it);
            if (c && reachable(*c) && holds(screenRect(*it), point)) deeper = *it;
        }
        if (!deeper) break;
        found = deeper;
    }
    return found;
}

CWnd* CWndFromPoint(POINT point) { return CWnd::FromHandle(WindowFromPoint(point)); }

// A positive code enters, a negative one leaves and zero shows the wait cursor again if a wait is
// active. Only the outermost pair touches the cursor: depths 0, 1, 2, 1, 0 save it at the first
// step and restore it at the last.
void CWinApp::DoWaitCursor(int code) {
    auto& s = state();
    if (code > 0) {
        if (s.waitDepth++ == 0) s.beforeWait = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    } else if (code < 0) {
        // The depth test comes first, so a leave without an enter neither goes below zero nor
        // restores a stale cursor.
        if (s.waitDepth > 0 && --s.waitDepth == 0) ::SetCursor(s.beforeWait);
    } else if (s.waitDepth > 0) {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    }
}

CWinApp* AfxGetApp() {
    static CWinApp app;
    return &app;
}

CWaitCursor::CWaitCursor() { AfxGetApp()->DoWaitCursor(1); }
CWaitCursor::~CWaitCursor() { AfxGetApp()->DoWaitCursor(-1); }
void CWaitCursor::Restore() { AfxGetApp()->DoWaitCursor(0); }

namespace {

LOGFONTW systemFont(LONG weight) {
    LOGFONTW f{};
    f.lfHeight = -12;
    f.lfWeight = weight;
    f.lfCharSet = GB2312_CHARSET;
    // Copies at most 31 characters; the structure was zeroed, so the last place of the face name
    // remains a terminator.
    std::wcsncpy(f.lfFaceName, L"宋体", 31);
    return f;
}

} // namespace

BOOL SystemParametersInfoW(UINT action, UINT, LPVOID pvParam, UINT) {
    if (!pvParam) return FALSE;
    if (action == SPI_GETWHEELSCROLLLINES) {
        *static_cast<UINT*>(pvParam) = state().settings.wheelScrollLines;
        return TRUE;
    }
    if (action != SPI_GETNONCLIENTMETRICS) return FALSE;
    auto* m = static_cast<NONCLIENTMETRICSW*>(pvParam);
    const UINT full = sizeof(NONCLIENTMETRICSW);
    // Callers built against the structure without its last int pass a size smaller by that int.
    // Both sizes are accepted, others fail.
    const UINT older = full - sizeof(int);
    if (m->cbSize != full && m->cbSize != older) return FALSE;
    NONCLIENTMETRICSW v{};
    v.cbSize = m->cbSize;
    v.iBorderWidth = 1;
    v.iScrollWidth = v.iScrollHeight = GetSystemMetrics(SM_CXVSCROLL);
    v.iCaptionWidth = v.iCaptionHeight = GetSystemMetrics(SM_CYCAPTION);
    v.iSmCaptionWidth = v.iSmCaptionHeight = 17;
    v.iMenuWidth = v.iMenuHeight = 19;
    v.lfCaptionFont = systemFont(FW_BOLD);
    v.lfSmCaptionFont = systemFont(FW_BOLD);
    v.lfMenuFont = v.lfStatusFont = v.lfMessageFont = systemFont(FW_NORMAL);
    // Copies only as many bytes as the caller declared, so the shorter structure is not overrun.
    std::memcpy(m, &v, m->cbSize);
    return TRUE;
}

// Fails unless the caller has set the exact structure size, or when the settings say that no
// version is available.
BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    const auto& s = state().settings;
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) || !s.versionAvailable) return FALSE;
    *info = OSVERSIONINFOW{};
    info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    info->dwMajorVersion = s.majorVersion;
    info->dwMinorVersion = s.minorVersion;
    info->dwBuildNumber = 7601;
    info->dwPlatformId = s.platformId;
    return TRUE;
}

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
    if (!result) return ERROR_INVALID_HANDLE;
    *result = nullptr;
    if (key != HKEY_CURRENT_USER || !subKey || wcscasecmp(subKey, L"Control Panel\\Desktop") != 0)
        return ERROR_FILE_NOT_FOUND;
    // Each open yields the same handle value, so only this count tells how many closes are due.
    ++state().openKeys;
    *result = host::win::desktopKey();
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataBytes) {
    const auto& s = state();
    if (key != host::win::desktopKey() || s.openKeys == 0) return ERROR_INVALID_HANDLE;
    if (!valueName || wcscasecmp(valueName, L"WheelScrollLines") != 0 || !s.settings.registryHasWheelScrollLines)
        return ERROR_FILE_NOT_FOUND;
    const std::wstring& text = s.settings.registryWheelScrollLines;
    // Size in bytes with the terminator: a one-character value needs two wchar_t.
    const DWORD needed = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    if (type) *type = REG_SZ;
    // Without a buffer this is a size query, which succeeds even if dataBytes is null too.
    if (!data) {
        if (dataBytes) *dataBytes = needed;
        return ERROR_SUCCESS;
    }
    if (!dataBytes) return ERROR_INVALID_HANDLE;
    // A short buffer is left untouched and the needed size reported, so the caller can retry.
    if (*dataBytes < needed) {
        *dataBytes = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, text.c_str(), needed);
    *dataBytes = needed;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (key != host::win::desktopKey() || state().openKeys == 0) return ERROR_INVALID_HANDLE;
    --state().openKeys;
    return ERROR_SUCCESS;
}
