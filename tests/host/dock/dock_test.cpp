// Docking bars as the pane manager uses them: the calls are recorded, the pane fills the bar, and the
// bar's destruction takes the pane's window along.
#include <gtest/gtest.h>

#include "dock.h"
#include "dock/dock_testing.h"
#include "testing.h"
#include "win/user.h"

namespace {

// The number comes back in the expected texts as "pane 9101", so a change here has to be made
// there too.
constexpr int kPaneTemplate = 9101;
constexpr int kCloseButton = 10;

// Keeps each size it is told of as a text such as "300x600", in order of arrival. OnSize is
// reached through the message map and not by a virtual call, so without the ON_WM_SIZE entry sizes
// would stay empty.
class SizedPane : public CDialog {
public:
    std::vector<std::string> sizes;
    SizedPane() : CDialog(kPaneTemplate) {}

protected:
    afx_msg void OnSize(UINT type, int cx, int cy) {
        CDialog::OnSize(type, cx, cy);
        sizes.push_back(std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SizedPane, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class DockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The static's initialiser runs once per process although SetUp runs before each test, so
        // the template is registered one time and has to outlast the resets between tests.
        static const bool registered = win::RegisterDialogTemplate(
            AfxGetStaticModuleState()->m_hCurrentInstanceHandle,
            win::DialogTemplate{.id = kPaneTemplate, .caption = L"面板", .cx = 120, .cy = 200,
                                .style = WS_POPUP | WS_SYSMENU,
                                .controls = {{.id = kCloseButton, .className = WC_BUTTON, .text = L"关闭",
                                              .style = BS_PUSHBUTTON, .x = 5, .y = 5, .cx = 40, .cy = 14}}});
        (void)registered;
        host::testing::resetHost();
    }
    void TearDown() override { host::testing::resetHost(); }
};

TEST_F(DockTest, BarHoldsThePaneAtItsFreeSizeAndRecordsEveryCall) {
    // Opened before the first bar call, so that Create is the first entry of the list compared
    // below.
    host::testing::CallLogScope recordCalls;
    // Makes this module's state current for the rest of the scope, as the template was registered
    // under that module's instance handle.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HWND view = qCadInterfaceMgr::GetCurrentViewHwnd();
    ASSERT_TRUE(::IsWindow(view));
    EXPECT_EQ(qCadInterfaceMgr::GetCurrentViewHwnd(), view);
    auto* bar = new QControlBar;
    ASSERT_TRUE(bar->Create(L"", view, 0, nullptr, nullptr));
    auto* pane = new SizedPane;
    ASSERT_TRUE(pane->Create(kPaneTemplate, bar));
    pane->ShowWindow(1);
    bar->SetChildDialog(pane, 0, nullptr);
    bar->SetDockableZonalStamp(6);
    bar->SetFreeSize(300, 600);
    bar->SetZonalStamp(2);
    QFloatingUnmanagedWnd(bar, 5);
    QAdjustFloatWnd(bar, 0, nullptr);

    EXPECT_EQ(pane->GetParent(), bar);
    EXPECT_EQ(host::dock::currentPane(), pane->m_hWnd);
    // The template asks for WS_POPUP, so a child style here means that the style was changed on
    // the way into the bar.
    EXPECT_TRUE(pane->GetStyle() & WS_CHILD);
    CRect client;
    bar->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 600));
    pane->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 600));
    EXPECT_EQ(pane->sizes, (std::vector<std::string>{"0x0", "300x600"}));  // the child of an unsized bar first
    EXPECT_TRUE(pane->IsWindowVisible());
    // The log names windows by their role ("view", "bar", "pane 9101") and not by handle, so the
    // text is the same on each run. GetCurrentViewHwnd and the pane's ShowWindow were called as
    // well but leave no entry.
    EXPECT_EQ(host::testing::callLog(),
              (std::vector<std::string>{"QControlBar::Create(\"\", view, 0, null, null)",
                                        "QControlBar::SetChildDialog(pane 9101, 0, null)",
                                        "QControlBar::SetDockableZonalStamp(6)", "QControlBar::SetFreeSize(300, 600)",
                                        "QControlBar::SetZonalStamp(2)", "QFloatingUnmanagedWnd(bar, 5)",
                                        "QAdjustFloatWnd(bar, 0, null)"}));

    // Closing hides the bar; destroying it destroys the pane's window with it.
    QCloseWindow(bar);
    EXPECT_FALSE(bar->IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pane->m_hWnd));
    // The window goes first, then the two C++ objects. Destroying the bar takes only the pane's
    // window, so the pane object can still be read after the bar is deleted and needs its own
    // delete.
    bar->DestroyWindow();
    delete bar;
    EXPECT_EQ(pane->m_hWnd, nullptr);
    EXPECT_EQ(host::dock::currentPane(), nullptr);
    delete pane;
    EXPECT_TRUE(host::testing::violations().empty());
}

// A pane opens and closes under its bar's title when the bar has one, else under its own caption.
TEST_F(DockTest, APaneIsNamedByItsBarsTitle) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // The empty title in the second case makes the name fall back to the caption given in the
    // registered template.
    const struct {
        const wchar_t* barTitle;
        const char* shown;
    } cases[] = {{L"圆管柱", "pane 9101 \"圆管柱\""}, {L"", "pane 9101 \"面板\""}};
    for (const auto& c : cases) {
        // The transcript is compared as a whole, so the first case's two lines must be gone before
        // the second case begins.
        host::testing::resetHost();
        auto* bar = new QControlBar;
        ASSERT_TRUE(bar->Create(c.barTitle, qCadInterfaceMgr::GetCurrentViewHwnd(), 0, nullptr, nullptr));
        auto* pane = new SizedPane;
        ASSERT_TRUE(pane->Create(kPaneTemplate, bar));
        bar->SetChildDialog(pane, 0, nullptr);
        bar->DestroyWindow();
        delete bar;
        delete pane;
        EXPECT_EQ(host::testing::transcriptText(), std::string(c.shown) + " opened\n" + c.shown + " closed\n")
            << c.shown;
    }
}

TEST_F(DockTest, AbortIsCountedAndTheViewComesBackAfterAReset) {
    host::testing::CallLogScope recordCalls;
    qCadInterfaceMgr::AbortSCOperator();
    // The call with a null argument is counted under the same name as the one without, which gives
    // 2.
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), 2u);
    HWND view = qCadInterfaceMgr::GetCurrentViewHwnd();
    host::testing::resetHost();
    // The old handle is tested before the view is asked for again, because a new window might be
    // given the same handle value.
    EXPECT_FALSE(::IsWindow(view));
    EXPECT_TRUE(::IsWindow(qCadInterfaceMgr::GetCurrentViewHwnd()));
    // The reset empties the record of calls even though recordCalls is still in scope.
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), 0u);
}

} // namespace
