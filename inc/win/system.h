// System services of the window system: window-class registration, cursors, system parameters and
// version, the per-user registry, and pointer functions. The values are fixed (and settable by tests
// through host/win/user.h), so everything that depends on them is deterministic.
#pragma once

#include "win/gdi.h"
#include "win/wnd.h"

// Window classes.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef WORD ATOM;
struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra, cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};
typedef WNDCLASSW WNDCLASS;
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// The default window procedure: default processing of the message for that window.
LRESULT DefWindowProcW(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// TRUE and the class's record when the class is registered (the common controls always are).
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASSW* info);
// Registers a class by name; registering a name again keeps the first record. Never fails.
ATOM RegisterClass(const WNDCLASSW* info);
BOOL AfxRegisterClass(WNDCLASSW* info);

// Hit-test codes (WM_NCHITTEST, WM_SETCURSOR).
inline constexpr UINT HTERROR = static_cast<UINT>(-2);
inline constexpr UINT HTTRANSPARENT = static_cast<UINT>(-1);
inline constexpr UINT HTNOWHERE = 0;
inline constexpr UINT HTCLIENT = 1;
inline constexpr UINT HTCAPTION = 2;
inline constexpr UINT HTHSCROLL = 6;
inline constexpr UINT HTVSCROLL = 7;
inline constexpr UINT HTBORDER = 18;

// Cursors. The standard cursor names are resource ids, as in Windows.
#define MIRU_CURSOR_ID(n) (reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(n)))
#define IDC_ARROW MIRU_CURSOR_ID(32512)
#define IDC_IBEAM MIRU_CURSOR_ID(32513)
#define IDC_WAIT MIRU_CURSOR_ID(32514)
#define IDC_CROSS MIRU_CURSOR_ID(32515)
#define IDC_SIZEALL MIRU_CURSOR_ID(32646)
#define IDC_SIZENWSE MIRU_CURSOR_ID(32642)
#define IDC_SIZENESW MIRU_CURSOR_ID(32643)
#define IDC_SIZEWE MIRU_CURSOR_ID(32644)
#define IDC_SIZENS MIRU_CURSOR_ID(32645)
#define IDC_NO MIRU_CURSOR_ID(32648)
// A standard cursor (instance null) by its id; null for any other.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
#define LoadCursorW LoadCursor
// Makes the cursor current (null hides it) and returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Confines the pointer to the rectangle (screen coordinates); null frees it. Recorded.
BOOL ClipCursor(LPCRECT rect);
BOOL SetCursorPos(int x, int y);
// The deepest visible, enabled window whose window rectangle holds the screen point, or null.
HWND WindowFromPoint(POINT point);
CWnd* CWndFromPoint(POINT point);

// The application object, for the MFC way of reaching the standard cursors.
class CWinApp : public CCmdTarget {
public:
    HCURSOR LoadStandardCursor(LPCTSTR name) const { return ::LoadCursor(nullptr, name); }
    HCURSOR LoadCursor(LPCTSTR name) const { return ::LoadCursor(nullptr, name); }
    // Shows (1) or takes back (-1) the wait cursor; the count nests.
    void DoWaitCursor(int code);
};
CWinApp* AfxGetApp();

// The wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

// System parameters.
inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;
inline constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
struct NONCLIENTMETRICSW {
    UINT cbSize;
    int iBorderWidth, iScrollWidth, iScrollHeight, iCaptionWidth, iCaptionHeight;
    LOGFONTW lfCaptionFont;
    int iSmCaptionWidth, iSmCaptionHeight;
    LOGFONTW lfSmCaptionFont;
    int iMenuWidth, iMenuHeight;
    LOGFONTW lfMenuFont, lfStatusFont, lfMessageFont;
    int iPaddedBorderWidth;
};
typedef NONCLIENTMETRICSW NONCLIENTMETRICS;
// SPI_GETNONCLIENTMETRICS fills a NONCLIENTMETRICSW whose cbSize is the whole structure, or the structure
// without iPaddedBorderWidth (older systems); any other cbSize fails. SPI_GETWHEELSCROLLLINES writes a
// UINT. FALSE, writing nothing, for a null buffer or any other action.
BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT winIni);
#define SystemParametersInfo SystemParametersInfoW

// System version.
inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformId;
    WCHAR szCSDVersion[128];
};
typedef OSVERSIONINFOW OSVERSIONINFO;
typedef OSVERSIONINFOW* LPOSVERSIONINFOW;
// Fills the record when its dwOSVersionInfoSize is sizeof(OSVERSIONINFOW); FALSE otherwise.
BOOL GetVersionExW(LPOSVERSIONINFOW info);
#define GetVersionEx GetVersionExW

// The per-user registry. It holds one key, "Control Panel\Desktop" under HKEY_CURRENT_USER, with one
// string value, "WheelScrollLines" = "3".
struct HKEY__;
typedef HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef DWORD REGSAM;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000UL)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001UL)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002UL)))
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_READ = 0x20019;
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
// The value's bytes (a wide string with its NUL) into data when *dataBytes is large enough, else
// ERROR_MORE_DATA with *dataBytes set to the size needed and nothing written. data may be null to ask the size.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataBytes);
LONG RegCloseKey(HKEY key);
#define RegOpenKeyEx RegOpenKeyExW
#define RegQueryValueEx RegQueryValueExW
