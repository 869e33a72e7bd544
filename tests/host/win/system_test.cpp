// System services: window classes, cursors and the pointer, system parameters, version and registry.
#include "win_fixture.h"

#include <cstring>

namespace wintest {
namespace {

// The first lookup has to fail, so this test depends on no earlier test leaving MFCGridCtrl
// registered.
TEST_F(WinTest, RegisteredClassesAreFoundByNameAndKeepTheirFirstRecord) {
    // Opened before the first registration so that both AfxRegisterClass calls fall inside the
    // scope that countCalls reports on below.
    host::testing::CallLogScope recordCalls;
    WNDCLASSW info{};
    EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), L"MFCGridCtrl", &info));
    EXPECT_TRUE(GetClassInfo(nullptr, WC_EDIT, &info));  // the common controls always are
    WNDCLASSW grid{};
    grid.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    grid.lpfnWndProc = &DefWindowProcW;
    grid.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A window class names a system colour as its index plus one, because plain index 0 could not
    // be told from a null brush.
    grid.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    {
        std::wstring name = L"MFCGridCtrl";  // the record outlives the caller's text
        grid.lpszClassName = name.c_str();
        EXPECT_TRUE(AfxRegisterClass(&grid));
    }
    // The copied lpszClassName points at text that ended with the block above, so it must be set
    // anew before this structure is passed on.
    WNDCLASSW again = grid;
    again.style = CS_SAVEBITS;
    again.lpszClassName = L"mfcgridctrl";
    // Registering a known name again succeeds, ignoring case, but changes nothing: the lookup
    // below still gives the first style and the first spelling, not CS_SAVEBITS and the lower-case
    // name.
    EXPECT_TRUE(AfxRegisterClass(&again));
    ASSERT_TRUE(GetClassInfo(nullptr, L"MFCGridCtrl", &info));
    EXPECT_EQ(info.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(std::wstring(info.lpszClassName), L"MFCGridCtrl");
    EXPECT_EQ(info.hCursor, LoadCursor(nullptr, IDC_ARROW));
    // Two calls to AfxRegisterClass both returned TRUE, yet only the first one got as far as
    // registering a class.
    EXPECT_EQ(host::testing::countCalls("RegisterClass"), 1u);
    // A window of the class is a plain window the grid object then owns.
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, L"MFCGridCtrl", L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CString cls;
    wnd.GetClassName(cls);
    EXPECT_EQ(cls, L"MFCGridCtrl");
}

TEST_F(WinTest, CursorsAreNamedAndTheWaitCursorNestsAndRestores) {
    EXPECT_EQ(host::win::cursorName(), "");
    // An id that belongs to no standard cursor gives null instead of some default cursor.
    EXPECT_EQ(LoadCursor(nullptr, reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(1))), nullptr);
    SetCursor(AfxGetApp()->LoadStandardCursor(IDC_SIZEWE));
    EXPECT_EQ(host::win::cursorName(), "IDC_SIZEWE");
    {
        // The outermost wait cursor remembers IDC_SIZEWE. The inner one raises the depth to 2, and
        // its end must not bring the old cursor back while the outer one still stands.
        CWaitCursor outer;
        EXPECT_EQ(host::win::cursorName(), "IDC_WAIT");
        {
            CWaitCursor inner;
            EXPECT_EQ(host::win::waitCursorDepth(), 2);
        }
        EXPECT_EQ(host::win::cursorName(), "IDC_WAIT");
        SetCursor(LoadCursor(nullptr, IDC_ARROW));  // a box shown meanwhile
        // Restore shows the wait cursor again after something else replaced it. The arrow set
        // meanwhile is not remembered: the end of this block goes back to IDC_SIZEWE.
        outer.Restore();
        EXPECT_EQ(host::win::cursorName(), "IDC_WAIT");
    }
    EXPECT_EQ(host::win::waitCursorDepth(), 0);
    EXPECT_EQ(host::win::cursorName(), "IDC_SIZEWE");  // the cursor from before the wait
    RECT clip{};
    EXPECT_FALSE(host::win::cursorClipped());
    CRect r(10, 20, 30, 40);
    ClipCursor(&r);
    // The rectangle is an optional output: the other calls ask only whether a clip is set.
    ASSERT_TRUE(host::win::cursorClipped(&clip));
    EXPECT_EQ(CRect(clip), r);
    ClipCursor(nullptr);
    EXPECT_FALSE(host::win::cursorClipped());
}

TEST_F(WinTest, MouseMessagesMoveThePointerAndWindowFromPointFindsTheDeepestWindow) {
    CWnd top, child, hidden, disabled, popup;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top, 1));
    // This child covers the parent's whole area, so any point inside the parent would land on it
    // if invisible windows were not skipped.
    ASSERT_TRUE(hidden.CreateEx(0, nullptr, L"", WS_CHILD, CRect(0, 0, 300, 200), &top, 2));
    ASSERT_TRUE(disabled.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(200, 0, 300, 50), &top, 3));
    // A move carries client coordinates, so the window's place is added: 100 + 10 + 5 = 115 across
    // and 100 + 10 + 7 = 117 down.
    child.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 7));
    POINT p{};
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(CPoint(p), CPoint(115, 117));  // the child's client point on the screen
    DWORD pos = GetMessagePos();
    EXPECT_EQ(CPoint(GET_X_LPARAM(pos), GET_Y_LPARAM(pos)), CPoint(115, 117));
    // A wheel message already carries screen coordinates. Adding the child's origin here would
    // give (260,270) instead of (150,160).
    child.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(150, 160));  // screen point
    GetCursorPos(&p);
    EXPECT_EQ(CPoint(p), CPoint(150, 160));

    EXPECT_EQ(WindowFromPoint(CPoint(115, 117)), child.m_hWnd);
    EXPECT_EQ(WindowFromPoint(CPoint(350, 250)), top.m_hWnd);   // the hidden child is passed over
    // The disabled child spans (300,100)-(400,150) on the screen, so this point is inside it and
    // the answer falls to its parent.
    EXPECT_EQ(WindowFromPoint(CPoint(310, 110)), top.m_hWnd);   // and so is the disabled one
    EXPECT_EQ(WindowFromPoint(CPoint(50, 50)), nullptr);
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(110, 110, 140, 130), &top, 0));
    EXPECT_EQ(WindowFromPoint(CPoint(115, 117)), popup.m_hWnd);  // a later popup lies on top
}

TEST_F(WinTest, HitTestsTellClientScrollBarCaptionAndBorder) {
    CWnd top, child;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"窗口", WS_POPUP | WS_VISIBLE | WS_CAPTION, CRect(100, 100, 400, 300), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, CRect(10, 10, 110, 60),
                               &top, 1));
    // Asked of the window instead of computed, since the parent's caption and the child's border
    // both shift the client area.
    CPoint origin(0, 0);
    child.ClientToScreen(&origin);
    CRect client;
    child.GetClientRect(&client);
    // The points sit on either side of each edge. The client width excludes the scroll bar, so x =
    // width - 1 is the last client column and x = width the first column of the bar. One pixel up
    // and left of the origin is the border, and 500 to the right is outside the window altogether.
    struct Case {
        CPoint at;
        UINT code;
    } cases[] = {
        {origin, HTCLIENT},
        {origin + CSize(client.Width() - 1, client.Height() - 1), HTCLIENT},
        {origin + CSize(client.Width(), 5), HTVSCROLL},
        {origin - CSize(1, 1), HTBORDER},
        {origin + CSize(500, 0), HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(child.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.at.x, c.at.y)), static_cast<LRESULT>(c.code))
            << c.at.x << "," << c.at.y;
    // Hit-test points are screen coordinates: y 105 is five pixels below the window's top edge at
    // 100, which is within the caption.
    EXPECT_EQ(top.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(150, 105)), static_cast<LRESULT>(HTCAPTION));
}

TEST_F(WinTest, NonClientMetricsTakeTheTwoStructureSizesOnly) {
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the cell height.
    EXPECT_EQ(m.lfMessageFont.lfHeight, -12);
    EXPECT_EQ(m.lfMessageFont.lfWeight, FW_NORMAL);
    EXPECT_EQ(std::wstring(m.lfMessageFont.lfFaceName), L"宋体");
    EXPECT_EQ(m.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
    // The older structure has no padded border: the field after it stays untouched.
    NONCLIENTMETRICSW older{};
    older.cbSize = sizeof older - sizeof(int);
    // A marker value: if the call filled the full structure in spite of the smaller cbSize, 77
    // would be overwritten.
    older.iPaddedBorderWidth = 77;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, older.cbSize, &older, 0));
    EXPECT_EQ(older.iPaddedBorderWidth, 77);
    EXPECT_EQ(older.lfMessageFont.lfHeight, -12);
    NONCLIENTMETRICSW wrong{};
    // Matches neither accepted size, so the call must fail and leave the zeroed fields as they
    // are.
    wrong.cbSize = 12;
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 12, &wrong, 0));
    EXPECT_EQ(wrong.iBorderWidth, 0);
    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, nullptr, 0));
}

TEST_F(WinTest, VersionNeedsTheRecordSizeAndFollowsTheSettings) {
    OSVERSIONINFOW v{};
    // The size field is still zero here, and the call refuses a record that does not state its
    // size.
    EXPECT_FALSE(GetVersionExW(&v));
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExW(&v));
    EXPECT_EQ(v.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(v.dwMajorVersion, 6u);
    // The settings are read at each call, so a change shows in the next GetVersionExW without any
    // further step.
    host::win::systemSettings().platformId = VER_PLATFORM_WIN32_WINDOWS;
    host::win::systemSettings().minorVersion = 0;
    ASSERT_TRUE(GetVersionExW(&v));
    EXPECT_EQ(v.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(v.dwMinorVersion, 0u);
    host::win::systemSettings().versionAvailable = false;
    EXPECT_FALSE(GetVersionExW(&v));
}

TEST_F(WinTest, RegistryHoldsTheWheelLinesAndNeverWritesPastTheBuffer) {
    HKEY key = nullptr;
    // The path exists under the current user only. A failed open leaves the key null.
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    BYTE buffer[256];
    // A fill pattern that the value's text does not contain, so that a stray write can be seen.
    std::memset(buffer, 0xAB, sizeof buffer);
    // The byte count goes in as the buffer's capacity and comes back as the value's size, so it
    // has to be set again before each query.
    DWORD type = REG_NONE, bytes = sizeof buffer;
    ASSERT_EQ(RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, buffer, &bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // The digit and its terminator. Measured with sizeof(wchar_t) because the width of that type
    // differs between platforms.
    EXPECT_EQ(bytes, 2 * sizeof(wchar_t));
    EXPECT_EQ(std::wcstoul(reinterpret_cast<const wchar_t*>(buffer), nullptr, 10), 3ul);
    // A long value into a short buffer: the size needed, nothing written.
    host::win::systemSettings().registryWheelScrollLines = std::wstring(300, L'9');
    std::memset(buffer, 0xAB, sizeof buffer);
    bytes = sizeof buffer;
    EXPECT_EQ(RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, buffer, &bytes), ERROR_MORE_DATA);
    // 300 digits and a terminator make 301 characters, which exceeds 256 bytes whether wchar_t
    // takes two bytes or four.
    EXPECT_EQ(bytes, 301 * sizeof(wchar_t));
    for (BYTE b : buffer) ASSERT_EQ(b, 0xAB);
    // The key stays open while its value disappears, so the error must concern the value and not
    // the handle.
    host::win::systemSettings().registryHasWheelScrollLines = false;
    bytes = sizeof buffer;
    EXPECT_EQ(RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, buffer, &bytes), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);  // closed once only
    bytes = sizeof buffer;
    EXPECT_EQ(RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, buffer, &bytes), ERROR_INVALID_HANDLE);
}

} // namespace
} // namespace wintest
