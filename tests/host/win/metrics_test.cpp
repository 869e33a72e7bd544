// Fixed metrics, immediate scrolling, painting through a recording DC, and module-state scopes.
#include "win_fixture.h"

#include <cstring>

namespace wintest {
namespace {

// Pins down results that on a real desktop vary with fonts, theme and timing, so that other tests
// can rely on exact numbers. The tests call MFC and Win32 functions directly and read the effect
// from return values, from the calls a DC has recorded or from the host's list of violations.
// Several depend on order: a font is selected before text is measured, a window draws only when a
// paint is sent, and the clipboard is opened before it is filled and closed before it is queried.
TEST_F(WinTest, TextAndSystemMetricsAreFixed) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont font;
    ASSERT_TRUE(font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"宋体"));
    dc.SelectObject(&font);
    // The two blanks count as well: 12 + 2 characters of 6 pixels make 84.
    EXPECT_EQ(dc.GetTextExtent(L" XXXXXXXXXXXX "), CSize(14 * 6, 12));  // Latin: half the height
    EXPECT_EQ(dc.GetTextExtent(L"方案"), CSize(2 * 12, 12));             // CJK: twice a Latin character
    LOGFONTW back{};
    font.GetLogFont(&back);
    EXPECT_EQ(back.lfHeight, 12);
    EXPECT_EQ(std::wstring(back.lfFaceName), L"宋体");
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
}

TEST_F(WinTest, ScrollingTakesEffectAtOnceAndIsClampedToTheRange) {
    CWnd grid;
    ASSERT_TRUE(grid.CreateEx(0, L"MFCGridCtrl", L"", WS_POPUP | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 217, 117), nullptr, 0));
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 200, 100));  // scroll bars take 17 pixels each
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 50;
    grid.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), 50);
    // The limit is nMax - nPage + 1 = 99 - 10 + 1 = 90, the last position that still shows a full
    // page.
    EXPECT_EQ(grid.GetScrollLimit(SB_VERT), 90);
    // SetScrollPos returns the position before the call, here 50; the 500 asked for is cut to the
    // limit of 90.
    EXPECT_EQ(grid.SetScrollPos(SB_VERT, 500), 50);
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), 90);
    grid.SetScrollPos(SB_VERT, -3);
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(grid.GetScrollPos(SB_HORZ), 0);  // the bars are independent
}

TEST_F(WinTest, PaintingIsRecordedOnlyWhenAPaintIsSent) {
    // The message map is written out by hand because the usual macros define members outside the
    // class, which C++ does not allow for a class local to a function.
    class Painted : public CWnd {
    protected:
        afx_msg void OnPaint() {
            // The constructor and destructor of CPaintDC supply BeginPaint and EndPaint, which
            // therefore frame the recorded calls.
            CPaintDC dc(this);
            CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
            dc.SelectObject(&pen);
            dc.MoveTo(1, 2);
            dc.LineTo(30, 2);
            CRect r(0, 0, 50, 20);
            dc.DrawText(CString(L"轴线"), &r, DT_SINGLELINE | DT_CENTER);
        }
        static const AFX_MSGMAP* PASCAL GetThisMessageMap() {
            typedef Painted ThisClass;
            // ON_WM_PAINT() brings its own trailing comma, so the zero entry that ends the table
            // follows it directly.
            static const AFX_MSGMAP_ENTRY entries[] = {ON_WM_PAINT(){0, 0, 0, 0, nullptr}};
            // Messages without an entry here go on to the map of CWnd.
            static const AFX_MSGMAP map = {&CWnd::GetThisMessageMap, &entries[0]};
            return &map;
        }
        const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    };
    Painted w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 50, 20), nullptr, 0));
    w.Invalidate();
    // Only this call runs OnPaint; Invalidate adds nothing to the record. The 0x21 is
    // DT_SINGLELINE (0x20) with DT_CENTER (0x01).
    EXPECT_EQ(host::win::paint(w.m_hWnd),
              (std::vector<std::string>{"BeginPaint()", "SelectObject(pen(0,1,#FF0000))", "MoveTo(1,2)", "LineTo(30,2)",
                                        "DrawText(\"轴线\",0,0,50,20,0x21)", "EndPaint()"}));
}

TEST_F(WinTest, ModuleStateScopesNestAndRestore) {
    HINSTANCE app = AfxGetAppModuleState()->m_hCurrentInstanceHandle;
    HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    // If both handles were equal, the comparisons below could not tell the states apart.
    ASSERT_NE(app, module);
    AfxSetResourceHandle(app);
    {
        // The macro declares a local object that restores the former state at the end of its
        // block, so the braces set how long each state lasts.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        EXPECT_EQ(AfxGetResourceHandle(), module);
        EXPECT_EQ(AfxGetInstanceHandle(), module);
        {
            AFX_MANAGE_STATE(AfxGetAppModuleState());
            EXPECT_EQ(AfxGetResourceHandle(), app);
        }
        EXPECT_EQ(AfxGetResourceHandle(), module);
    }
    EXPECT_EQ(AfxGetResourceHandle(), app);
    EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

TEST_F(WinTest, ClipboardKeepsOneTextPerFormatAndIsEmptiedByTheReset) {
    const std::string text = "方案1\t20000\r\n";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // already open
    EXPECT_TRUE(EmptyClipboard());
    // One byte more than the text, for the terminator copied along with it.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, text.size() + 1);
    std::memcpy(GlobalLock(h), text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    // Success passes the block to the clipboard. GlobalFree then returns the handle, its sign of
    // failure, and the host notes one violation.
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
    EXPECT_EQ(GlobalFree(h), h);  // the clipboard owns it now: refused
    EXPECT_EQ(host::testing::violations().size(), 1u);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // The host function reads the text although the clipboard is closed, unlike GetClipboardData
    // below.
    EXPECT_EQ(host::win::clipboardText(), text);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // closed
    host::testing::resetHost();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(host::win::clipboardText(), "");
}

TEST_F(WinTest, ImageListsCutBitmapsIntoPicturesAndAMissingBitmapAddsNone) {
    HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    // Registered under the module's handle and id 9116; nothing is registered as 9117, which
    // serves as the absent bitmap.
    win::RegisterBitmap(module, 9116, 120, 12);  // six pictures of 20 x 12
    CImageList list;
    ASSERT_TRUE(list.Create(9116, 20, 0, RGB(255, 255, 255)));
    EXPECT_EQ(list.GetImageCount(), 6);
    CBitmap more, missing;
    ASSERT_TRUE(more.LoadBitmap(9116));
    EXPECT_FALSE(missing.LoadBitmap(9117));
    // Add returns the index of the first new picture: 0 to 5 were taken, so the next six start at
    // 6.
    EXPECT_EQ(list.Add(&more, RGB(255, 255, 255)), 6);
    EXPECT_EQ(list.Add(&missing, RGB(255, 255, 255)), -1);
    EXPECT_EQ(list.GetImageCount(), 12);
    CImageList none;
    EXPECT_FALSE(none.Create(9117, 20, 0, RGB(255, 255, 255)));
    EXPECT_EQ(none.GetImageCount(), 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_TRUE(list.Draw(&dc, 3, CPoint(4, 5), ILD_TRANSPARENT));
    // With 12 pictures, index 12 is the first past the end. The refused call records nothing, so
    // the last log entry is still that of picture 3 at 4,5.
    EXPECT_FALSE(list.Draw(&dc, 12, CPoint(0, 0), ILD_NORMAL));
    EXPECT_EQ(dc.Log().back(), "ImageList.Draw(3,4,5,1)");
}

} // namespace
} // namespace wintest
