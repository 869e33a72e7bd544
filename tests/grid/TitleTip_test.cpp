// The title tip over a window that logs what reaches it: shown only when the text needs more room than
// its rectangle, kept while the mouse stays over the hover area, and a press on it going to the window
// underneath as the same press.
#include "grid/TitleTip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing.h"
#include "win/user.h"

namespace {

// Logs the mouse and key messages it gets; its client area answers HTCLIENT, the rest HTCAPTION.
class Underneath : public CWnd {
public:
    std::vector<std::string> log;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const std::string where = std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
        switch (message) {
        case WM_NCHITTEST: {
            CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            ScreenToClient(&p);
            CRect client;
            GetClientRect(&client);
            return client.PtInRect(p) ? HTCLIENT : HTCAPTION;
        }
        case WM_MOUSEMOVE: log.push_back("move " + where); break;
        case WM_NCMOUSEMOVE: log.push_back("ncmove " + std::to_string(wParam)); break;
        case WM_LBUTTONDOWN: log.push_back("ldown " + where); break;
        case WM_LBUTTONDBLCLK: log.push_back("ldblclk " + where); break;
        case WM_RBUTTONDOWN: log.push_back("rdown " + where); break;
        case WM_NCLBUTTONDOWN: log.push_back("ncldown " + std::to_string(wParam)); break;
        case WM_KEYDOWN: log.push_back("key " + std::to_string(wParam)); break;
        default: break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TitleTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        host::win::setTickCount(0);
        // A caption gives the window a non-client strip at its top.
        ASSERT_TRUE(under.CreateEx(0, nullptr, L"under", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(100, 100, 400, 300),
                                   nullptr, 0));
        under.SetFocus();
        tipObject = std::make_unique<CTitleTip>();
        tip().SetParentWnd(&under);
    }
    void TearDown() override {
        tip().DestroyWindow();
        tipObject.reset();
        under.DestroyWindow();
        host::testing::resetHost();
    }
    // A cell 60 wide at (10, 10) of the window, with a text of `chars` characters.
    void ShowOverCell(int chars) {
        CRect cell(10, 10, 70, 30);
        tip().Show(cell, std::wstring(static_cast<std::size_t>(chars), L'x').c_str(), 0, &cell);
    }
    MSG Message(UINT message, int x, int y) { return MSG{tip().GetSafeHwnd(), message, 0, MAKELPARAM(x, y), 0, {0, 0}}; }

    Underneath under;
    std::unique_ptr<CTitleTip> tipObject;  // made after the host reset, which forgets window classes
    CTitleTip& tip() { return *tipObject; }
};

TEST_F(TitleTipTest, TheWindowClassIsRegisteredOnce) {
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), TITLETIP_CLASSNAME, &info));
    EXPECT_EQ(info.style, CS_SAVEBITS);
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)));
    CTitleTip second;  // finds the class and registers nothing
    EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), TITLETIP_CLASSNAME, &info));
}

TEST_F(TitleTipTest, ATextThatFitsShowsNoTip) {
    ShowOverCell(3);
    EXPECT_TRUE(tip().IsCreated());
    EXPECT_FALSE(tip().IsWindowVisible());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(TitleTipTest, ALongerTextShowsTheTipOverTheCellWithTheMouseCaptured) {
    ShowOverCell(30);
    ASSERT_TRUE(tip().IsWindowVisible());
    EXPECT_EQ(tip().GetExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    EXPECT_EQ(tip().GetStyle() & (WS_POPUP | WS_BORDER), WS_POPUP | WS_BORDER);
    CRect window;
    tip().GetWindowRect(&window);
    CPoint cellOnScreen(10, 10);
    under.ClientToScreen(&cellOnScreen);
    EXPECT_EQ(window.TopLeft(), cellOnScreen);
    EXPECT_GT(window.Width(), 60);
    EXPECT_EQ(window.Height(), 20);
    EXPECT_EQ(::GetCapture(), tip().GetSafeHwnd());
    // A second Show while it is up changes nothing.
    CRect other(10, 50, 70, 70);
    tip().Show(other, L"another long text that does not fit", 0, &other);
    CRect again;
    tip().GetWindowRect(&again);
    EXPECT_EQ(again, window);
}

TEST_F(TitleTipTest, NothingIsShownForAnEmptyRectangleOrWithoutKeyboardFocus) {
    tip().Show(CRect(10, 10, 10, 30), L"a text far too long for no room");
    EXPECT_FALSE(tip().IsWindowVisible());
    ::SetFocus(nullptr);
    ShowOverCell(30);
    EXPECT_FALSE(tip().IsWindowVisible());
}

TEST_F(TitleTipTest, MovingInsideTheHoverAreaKeepsTheTipAndLeavingItPassesTheMoveOn) {
    // The hover area is taken in the tip's coordinates before the tip moves over the cell, so it is
    // exact once the tip has been shown there.
    ShowOverCell(30);
    tip().Hide();
    ShowOverCell(30);
    ASSERT_TRUE(tip().IsWindowVisible());
    const CRect hover = tip().GetHoverRect();
    ::SendMessage(tip().GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(hover.left + 5, hover.top + 5));
    EXPECT_TRUE(tip().IsWindowVisible());
    EXPECT_TRUE(under.log.empty());

    // Leaving: the tip hides and the window underneath gets the move in its own coordinates.
    CPoint outside(hover.left + 5, hover.bottom + 10);
    ::SendMessage(tip().GetSafeHwnd(), WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(outside.x, outside.y));
    EXPECT_FALSE(tip().IsWindowVisible());
    EXPECT_EQ(::GetCapture(), nullptr);
    host::testing::pumpMessages();
    tip().ClientToScreen(&outside);
    under.ScreenToClient(&outside);
    EXPECT_EQ(under.log, (std::vector<std::string>{"move " + std::to_string(outside.x) + "," + std::to_string(outside.y)}));
}

TEST_F(TitleTipTest, APressOnTheTipReachesTheWindowUnderneathAsTheSamePress) {
    ShowOverCell(30);
    MSG press = Message(WM_LBUTTONDOWN, 3, 4);
    EXPECT_TRUE(tip().PreTranslateMessage(&press));
    EXPECT_FALSE(tip().IsWindowVisible());
    host::testing::pumpMessages();
    CPoint p(3, 4);
    tip().ClientToScreen(&p);
    under.ScreenToClient(&p);
    const std::string at = std::to_string(p.x) + "," + std::to_string(p.y);
    // The first press since the tip was made is no double click, whatever the clock says.
    EXPECT_EQ(under.log, (std::vector<std::string>{"ldown " + at}));

    // A second press within the double-click time arrives as a double click; a late one does not.
    ShowOverCell(30);
    host::win::setTickCount(GetDoubleClickTime());
    MSG second = Message(WM_LBUTTONDOWN, 3, 4);
    EXPECT_TRUE(tip().PreTranslateMessage(&second));
    host::win::setTickCount(3 * GetDoubleClickTime());
    ShowOverCell(30);
    MSG late = Message(WM_LBUTTONDOWN, 3, 4);
    EXPECT_TRUE(tip().PreTranslateMessage(&late));
    MSG right = Message(WM_RBUTTONDOWN, 3, 4);
    EXPECT_TRUE(tip().PreTranslateMessage(&right));
    host::testing::pumpMessages();
    EXPECT_EQ(under.log, (std::vector<std::string>{"ldown " + at, "ldblclk " + at, "ldown " + at, "rdown " + at}));
}

TEST_F(TitleTipTest, APressOutsideTheClientAreaUnderneathBecomesANonClientPress) {
    ShowOverCell(30);
    // The tip sits over the window's caption, above its client area.
    tip().MoveWindow(150, 100, 100, 20);
    MSG press = Message(WM_LBUTTONDOWN, 5, 2);
    EXPECT_TRUE(tip().PreTranslateMessage(&press));
    host::testing::pumpMessages();
    EXPECT_EQ(under.log, (std::vector<std::string>{"ncldown " + std::to_string(HTCAPTION)}));
}

TEST_F(TitleTipTest, KeysHideTheTipAndGoToItsParent) {
    ShowOverCell(30);
    MSG key{tip().GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 1, 0, {0, 0}};
    EXPECT_TRUE(tip().PreTranslateMessage(&key));
    EXPECT_FALSE(tip().IsWindowVisible());
    host::testing::pumpMessages();
    EXPECT_EQ(under.log, (std::vector<std::string>{"key " + std::to_string(VK_DOWN)}));
    // Other messages pass while a window has the focus; without focus the tip hides and eats them.
    ShowOverCell(30);
    MSG other{tip().GetSafeHwnd(), WM_TIMER, 1, 0, 0, {0, 0}};
    EXPECT_FALSE(tip().PreTranslateMessage(&other));
    EXPECT_TRUE(tip().IsWindowVisible());
    ::SetFocus(nullptr);
    EXPECT_TRUE(tip().PreTranslateMessage(&other));
    EXPECT_FALSE(tip().IsWindowVisible());
}

TEST_F(TitleTipTest, DestroyingTheWindowLetsTheNextShowCreateItAgain) {
    ShowOverCell(30);
    ASSERT_TRUE(tip().IsCreated());
    tip().Hide();
    EXPECT_TRUE(tip().DestroyWindow());
    EXPECT_FALSE(tip().IsCreated());
    ShowOverCell(30);
    EXPECT_TRUE(tip().IsCreated());
    EXPECT_TRUE(tip().IsWindowVisible());
}

} // namespace
