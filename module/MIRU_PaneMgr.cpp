#include "module/MIRU_PaneMgr.h"

#include "core/MIRU_PaneRequests.h"
#include "module/MIRU_Panes.h"
#include "dock.h"
#include "win.h"

namespace {

// Posted to the release window by a pane's close button; wParam carries the manager's serial.
constexpr UINT WM_MIRU_RELEASE_PANES = WM_APP + 0x105;

MIRU_PaneMgr* g_paneMgr = nullptr;
std::uint64_t g_nextSerial = 1;

// A hidden window of the module that is not part of any pane, so that the release it runs cannot
// destroy the window whose message is being dispatched.
class PaneReleaseWnd : public CWnd {
public:
    static PaneReleaseWnd* Get();

protected:
    afx_msg LRESULT OnReleasePanes(WPARAM serial, LPARAM);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    static PaneReleaseWnd*& Slot() {
        static PaneReleaseWnd* wnd = nullptr;
        return wnd;
    }
};

} // namespace

struct MIRU_PaneMgrAccess {
    static void Run(std::uint64_t serial) { MIRU_PaneMgr::RunRequestedRelease(serial); }
};

namespace {

BEGIN_MESSAGE_MAP(PaneReleaseWnd, CWnd)
    ON_MESSAGE(WM_MIRU_RELEASE_PANES, &PaneReleaseWnd::OnReleasePanes)
END_MESSAGE_MAP()

PaneReleaseWnd* PaneReleaseWnd::Get() {
    PaneReleaseWnd*& wnd = Slot();
    if (wnd && !IsWindow(wnd->m_hWnd)) {
        // The window system was reset under it: drop the object without touching the dead handle.
        wnd->m_hWnd = nullptr;
        delete wnd;
        wnd = nullptr;
    }
    if (!wnd) {
        wnd = new PaneReleaseWnd();
        if (!wnd->CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0)) {
            delete wnd;
            wnd = nullptr;
        }
    }
    return wnd;
}

LRESULT PaneReleaseWnd::OnReleasePanes(WPARAM serial, LPARAM) {
    MIRU_PaneMgrAccess::Run(static_cast<std::uint64_t>(serial));
    return 0;
}

void PaneReleaseWnd::PostNcDestroy() {
    if (Slot() == this) Slot() = nullptr;
    delete this;
}

// Destroys the window of a pane or bar if it still has one, then deletes the object.
template <class Wnd>
void DestroyAndDelete(Wnd*& wnd) {
    if (!wnd) return;
    if (IsWindow(wnd->m_hWnd)) wnd->DestroyWindow();
    delete wnd;
    wnd = nullptr;
}

} // namespace

MIRU_PaneMgr::MIRU_PaneMgr() : m_serial(g_nextSerial++) {}

MIRU_PaneMgr::~MIRU_PaneMgr() { CloseBarAndPanes(); }

void MIRU_PaneMgr::CloseBarAndPanes() {
    if (m_bar) {
        QCloseWindow(m_bar);
        DestroyAndDelete(m_bar);
    }
    DestroyAndDelete(m_AColumnMgr);
    DestroyAndDelete(m_WindSailColumnMgr);
    DestroyAndDelete(m_CPBMgr);
    DestroyAndDelete(m_CPCMgr);
    DestroyAndDelete(m_GCLRMgr);
    DestroyAndDelete(m_FireWallMgr);
    DestroyAndDelete(m_TrussColumnMgr);
    DestroyAndDelete(m_TrussBeamMgr);
    DestroyAndDelete(m_HangLineProgramAssign);
    DestroyAndDelete(m_ConductorLoadView);
}

MIRU_PaneMgr* MIRU_PaneMgr::Instance() {
    if (!g_paneMgr) g_paneMgr = new MIRU_PaneMgr();
    return g_paneMgr;
}

void MIRU_PaneMgr::Release() {
    MIRU_PaneMgr* old = g_paneMgr;
    g_paneMgr = nullptr;
    delete old;
}

bool MIRU_PaneMgr::Exists() { return g_paneMgr != nullptr; }

void MIRU_PaneMgr::RequestRelease() {
    if (!g_paneMgr) return;
    if (PaneReleaseWnd* wnd = PaneReleaseWnd::Get())
        wnd->PostMessage(WM_MIRU_RELEASE_PANES, static_cast<WPARAM>(g_paneMgr->m_serial), 0);
}

void MIRU_PaneMgr::RunRequestedRelease(std::uint64_t serial) {
    if (g_paneMgr && g_paneMgr->m_serial == serial) Release();
}

template <class PaneT>
PaneT* MIRU_PaneMgr::Show(PaneT*& field, unsigned templateId) {
    if (field) {
        field->InitPane();
        return field;
    }
    // At most one pane at a time: another pane of this manager goes first.
    CloseBarAndPanes();
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const HWND view = qCadInterfaceMgr::GetCurrentViewHwnd();
    m_bar = new QControlBar();
    m_bar->Create(L"", view, 0, nullptr, nullptr);
    PaneT* pane = new PaneT(m_bar);
    pane->Create(templateId, m_bar);
    pane->ShowWindow(SW_SHOWNORMAL);
    m_bar->SetChildDialog(pane, 0, nullptr);
    m_bar->SetDockableZonalStamp(6);
    m_bar->SetFreeSize(300, 600);
    m_bar->SetZonalStamp(2);
    QFloatingUnmanagedWnd(m_bar, 5);
    QAdjustFloatWnd(m_bar, 0, nullptr);
    field = pane;
    return pane;
}

MIRU_Dlg_AColumnMgr* MIRU_PaneMgr::ShowAColumnMgr() { return Show(m_AColumnMgr, MIRU_Dlg_AColumnMgr::IDD); }
MIRU_Dlg_WindSailColumnMgr* MIRU_PaneMgr::ShowWindSailColumnMgr() {
    return Show(m_WindSailColumnMgr, MIRU_Dlg_WindSailColumnMgr::IDD);
}
MIRU_Dlg_CPBMgr* MIRU_PaneMgr::ShowCPBMgr() { return Show(m_CPBMgr, MIRU_Dlg_CPBMgr::IDD); }
MIRU_Dlg_CPCMgr* MIRU_PaneMgr::ShowCPCMgr() { return Show(m_CPCMgr, MIRU_Dlg_CPCMgr::IDD); }
MIRU_Dlg_GCLRMgr* MIRU_PaneMgr::ShowGCLRMgr() { return Show(m_GCLRMgr, MIRU_Dlg_GCLRMgr::IDD); }
MIRU_Dlg_FireWallMgr* MIRU_PaneMgr::ShowFireWallMgr() { return Show(m_FireWallMgr, MIRU_Dlg_FireWallMgr::IDD); }
MIRU_Dlg_TrussColumnMgr* MIRU_PaneMgr::ShowTrussColumnMgr() {
    return Show(m_TrussColumnMgr, MIRU_Dlg_TrussColumnMgr::IDD);
}
MIRU_Dlg_TrussBeamMgr* MIRU_PaneMgr::ShowTrussBeamMgr() { return Show(m_TrussBeamMgr, MIRU_Dlg_TrussBeamMgr::IDD); }
MIRU_Dlg_HangLineProgramAssign* MIRU_PaneMgr::ShowHangLineProgramAssign() {
    return Show(m_HangLineProgramAssign, MIRU_Dlg_HangLineProgramAssign::IDD);
}
MIRU_Dlg_ConductorLoadView* MIRU_PaneMgr::ShowConductorLoadView() {
    return Show(m_ConductorLoadView, MIRU_Dlg_ConductorLoadView::IDD);
}

// The panes in field order.
#define MIRU_FOR_EACH_PANE(call)                                                                             \
    for (MIRU_PaneShell* pane : {static_cast<MIRU_PaneShell*>(m_AColumnMgr),                                 \
                                 static_cast<MIRU_PaneShell*>(m_WindSailColumnMgr),                          \
                                 static_cast<MIRU_PaneShell*>(m_CPBMgr), static_cast<MIRU_PaneShell*>(m_CPCMgr), \
                                 static_cast<MIRU_PaneShell*>(m_GCLRMgr),                                    \
                                 static_cast<MIRU_PaneShell*>(m_FireWallMgr),                                \
                                 static_cast<MIRU_PaneShell*>(m_TrussColumnMgr),                             \
                                 static_cast<MIRU_PaneShell*>(m_TrussBeamMgr),                               \
                                 static_cast<MIRU_PaneShell*>(m_HangLineProgramAssign),                      \
                                 static_cast<MIRU_PaneShell*>(m_ConductorLoadView)})                         \
        if (pane) { call; }

CDialog* MIRU_PaneMgr::Pane() const {
    MIRU_FOR_EACH_PANE(return pane)
    return nullptr;
}

void MIRU_PaneMgr::RefreshAll() {
    if (m_bar && IsWindow(m_bar->m_hWnd)) m_bar->UpdateWindow();
    MIRU_FOR_EACH_PANE(pane->FillList(); pane->UpdateData(FALSE))
}

void MIRU_PaneMgr::ClearAll() { MIRU_FOR_EACH_PANE(pane->ClearState()) }

#undef MIRU_FOR_EACH_PANE

void MIRU_RefreshPanes() { MIRU_PaneMgr::Instance()->RefreshAll(); }

void MIRU_RequestPaneRelease() { MIRU_PaneMgr::RequestRelease(); }
