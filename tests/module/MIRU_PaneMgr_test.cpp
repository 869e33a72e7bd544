// The docked pane manager: showing a pane in a floating host bar, replacing it, refreshing and clearing
// it, and closing it from its own close button, which must not destroy the pane inside its own handler.
#include "module/MIRU_PaneMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "module/MIRU_Panes.h"
#include "dock.h"
#include "testing.h"
#include "win.h"

namespace {

using ShowFn = MIRU_PaneShell* (*)();

#define MIRU_SHOW(fn) [] { return static_cast<MIRU_PaneShell*>(MIRU_PaneMgr::Instance()->fn()); }

struct Row {
    const char* name;
    ShowFn show;
    unsigned templateId;
    int closeId;
};

const Row kRows[] = {
    {"AColumn", MIRU_SHOW(ShowAColumnMgr), 102, 10055},
    {"WindSailColumn", MIRU_SHOW(ShowWindSailColumnMgr), 175, 10370},
    {"CPB", MIRU_SHOW(ShowCPBMgr), 107, 10335},
    {"CPC", MIRU_SHOW(ShowCPCMgr), 115, 10116},
    {"GCLR", MIRU_SHOW(ShowGCLRMgr), 117, 10130},
    {"FireWall", MIRU_SHOW(ShowFireWallMgr), 129, 10155},
    {"TrussColumn", MIRU_SHOW(ShowTrussColumnMgr), 132, 10191},
    {"TrussBeam", MIRU_SHOW(ShowTrussBeamMgr), 131, 10337},
    {"HangLineProgramAssign", MIRU_SHOW(ShowHangLineProgramAssign), 165, IDOK},
    {"ConductorLoadView", MIRU_SHOW(ShowConductorLoadView), 168, IDOK},
};

#undef MIRU_SHOW

class PaneMgr : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        Reset();
    }
    static void Reset() {
        MIRU_PaneMgr::Release();
        host::testing::pumpMessages();
        host::testing::resetHost();
    }

    // What a pane command does: close whatever is open, then show the pane on a fresh manager.
    static MIRU_PaneShell* Command(const Row& row) {
        MIRU_PaneMgr::Instance();
        MIRU_PaneMgr::Release();
        return row.show();
    }

    // The user clicks the pane's close button.
    static void ClickClose(MIRU_PaneShell* pane) {
        CWnd* button = pane->GetDlgItem(pane->CloseButtonId());
        ASSERT_NE(button, nullptr);
        pane->SendMessage(WM_COMMAND, MAKEWPARAM(pane->CloseButtonId(), BN_CLICKED),
                          reinterpret_cast<LPARAM>(button->m_hWnd));
    }

    static std::size_t Brackets() { return host::testing::countCalls("libBEK::OpenCADDB"); }
};

TEST_F(PaneMgr, ShowsEachPaneInAFloatingBarOverTheView) {
    host::testing::CallLogScope recordCalls;
    for (const Row& row : kRows) {
        Reset();
        MIRU_PaneShell* pane = Command(row);
        ASSERT_NE(pane, nullptr) << row.name;
        MIRU_PaneMgr* mgr = MIRU_PaneMgr::Instance();
        QControlBar* bar = mgr->Bar();
        ASSERT_NE(bar, nullptr) << row.name;
        EXPECT_EQ(mgr->Pane(), pane);
        EXPECT_TRUE(IsWindow(pane->m_hWnd)) << row.name;
        EXPECT_EQ(pane->GetTemplateId(), row.templateId) << row.name;
        EXPECT_EQ(bar->GetChildDialog(), pane) << row.name;
        EXPECT_EQ(pane->CloseButtonId(), row.closeId) << row.name;
        CString close;
        pane->GetDlgItemText(row.closeId, close);
        EXPECT_EQ(close, CString(L"关闭")) << row.name;
        CRect client;
        bar->GetClientRect(&client);
        EXPECT_EQ(client.Width(), 300) << row.name;
        EXPECT_EQ(client.Height(), 600) << row.name;
        for (const char* call : {"QControlBar::Create", "QControlBar::SetChildDialog", "QControlBar::SetDockableZonalStamp",
                                 "QControlBar::SetFreeSize", "QControlBar::SetZonalStamp", "QFloatingUnmanagedWnd",
                                 "QAdjustFloatWnd"})
            EXPECT_EQ(host::testing::countCalls(call), 1u) << row.name << " " << call;
    }
}

TEST_F(PaneMgr, EveryPaneOpensWithoutSayingItIsMissing) {
    for (const Row& row : kRows) {
        Reset();
        ASSERT_NE(Command(row), nullptr) << row.name;
        EXPECT_EQ(host::testing::transcriptText().find("功能尚未提供"), std::string::npos) << row.name;
    }
}

TEST_F(PaneMgr, ShowingAnOpenPaneAgainOnlyReinitialisesIt) {
    host::testing::CallLogScope recordCalls;
    MIRU_PaneMgr* mgr = MIRU_PaneMgr::Instance();
    MIRU_Dlg_TrussBeamMgr* pane = mgr->ShowTrussBeamMgr();
    QControlBar* bar = mgr->Bar();
    EXPECT_EQ(mgr->ShowTrussBeamMgr(), pane);
    EXPECT_EQ(mgr->Bar(), bar);
    EXPECT_EQ(host::testing::countCalls("QControlBar::Create"), 1u);
}

TEST_F(PaneMgr, APaneCommandReplacesTheOpenPane) {
    host::testing::CallLogScope recordCalls;
    MIRU_PaneShell* truss = Command(kRows[7]);
    const HWND trussWnd = truss->m_hWnd;
    const HWND trussBar = MIRU_PaneMgr::Instance()->Bar()->m_hWnd;
    EXPECT_EQ(Brackets(), 0u);
    MIRU_PaneShell* frame = Command(kRows[0]);
    EXPECT_FALSE(IsWindow(trussWnd));
    EXPECT_FALSE(IsWindow(trussBar));
    EXPECT_EQ(Brackets(), 1u);  // the truss-beam pane switched its highlighting off on the way out
    EXPECT_EQ(MIRU_PaneMgr::Instance()->Pane(), frame);
    EXPECT_EQ(host::testing::countCalls("QCloseWindow"), 1u);
}

TEST_F(PaneMgr, TheCloseButtonReleasesOnlyAfterItsHandlerReturned) {
    host::testing::CallLogScope recordCalls;
    for (const Row& row : kRows) {
        Reset();
        MIRU_PaneShell* pane = Command(row);
        const HWND wnd = pane->m_hWnd;
        // The assignment pane switches the highlights of its copies off as it fills itself.
        const std::size_t opened = Brackets();
        ClickClose(pane);
        // Still there while the click is being handled; hidden, ended as OK where the close button is IDOK
        // (the load panes), else as Cancel.
        ASSERT_TRUE(MIRU_PaneMgr::Exists()) << row.name;
        EXPECT_EQ(pane->GetModalResult(), row.closeId == IDOK ? IDOK : IDCANCEL) << row.name;
        EXPECT_TRUE(IsWindow(wnd)) << row.name;
        EXPECT_FALSE(pane->IsWindowVisible()) << row.name;
        EXPECT_EQ(Brackets(), opened) << row.name;
        host::testing::pumpMessages();
        EXPECT_FALSE(MIRU_PaneMgr::Exists()) << row.name;
        EXPECT_FALSE(IsWindow(wnd)) << row.name;
        // Rows 1 to 9 clean up in the model database on the way out; the load view has nothing there.
        EXPECT_EQ(Brackets() - opened, row.templateId == 168 ? 0u : 1u) << row.name;
    }
}

TEST_F(PaneMgr, AReleaseRequestedForAnEarlierManagerLeavesTheNewPaneAlone) {
    ClickClose(Command(kRows[0]));
    MIRU_PaneShell* next = Command(kRows[2]);  // a pane command before the queue ran
    host::testing::pumpMessages();
    ASSERT_TRUE(MIRU_PaneMgr::Exists());
    EXPECT_EQ(MIRU_PaneMgr::Instance()->Pane(), next);
    EXPECT_TRUE(IsWindow(next->m_hWnd));
}

TEST_F(PaneMgr, ClearAllSwitchesThePanesHighlightsOffAtOnceAndClosingLeavesTheModelAlone) {
    host::testing::CallLogScope recordCalls;
    for (const Row& row : kRows) {
        Reset();
        Command(row);
        const std::size_t opened = Brackets();
        MIRU_PaneMgr::Instance()->ClearAll();
        // Rows 1 to 9 switch their highlights off at once, in the model database; the load view has none.
        const std::size_t atClear = Brackets();
        EXPECT_EQ(atClear - opened, row.templateId == 168 ? 0u : 1u) << row.name;
        MIRU_PaneMgr::Release();
        EXPECT_EQ(Brackets(), atClear) << row.name;
    }
}

TEST_F(PaneMgr, RefreshWithoutAPaneKeepsAnEmptyManager) {
    host::testing::CallLogScope recordCalls;
    MIRU_PaneMgr::Instance()->RefreshAll();
    EXPECT_TRUE(MIRU_PaneMgr::Exists());
    EXPECT_EQ(MIRU_PaneMgr::Instance()->Pane(), nullptr);
    EXPECT_TRUE(host::testing::callLog().empty());
}

TEST_F(PaneMgr, ReleaseWithoutAManagerDoesNothing) {
    host::testing::CallLogScope recordCalls;
    MIRU_PaneMgr::Release();
    MIRU_PaneMgr::RequestRelease();
    EXPECT_EQ(host::testing::pumpMessages(), 0);
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
    EXPECT_TRUE(host::testing::callLog().empty());
}

} // namespace
