// The docked pane manager: one floating host bar holding at most one manager pane.
//
// A pane command releases the manager (closing whatever pane was open) and shows its pane on a fresh one.
// Showing a pane that already exists only re-runs its initialisation.
#pragma once

#include <cstdint>

class CDialog;
class QControlBar;
class MIRU_Dlg_AColumnMgr;
class MIRU_Dlg_WindSailColumnMgr;
class MIRU_Dlg_CPBMgr;
class MIRU_Dlg_CPCMgr;
class MIRU_Dlg_GCLRMgr;
class MIRU_Dlg_FireWallMgr;
class MIRU_Dlg_TrussColumnMgr;
class MIRU_Dlg_TrussBeamMgr;
class MIRU_Dlg_HangLineProgramAssign;
class MIRU_Dlg_ConductorLoadView;

class MIRU_PaneMgr {
public:
    // The manager, created empty on first use.
    static MIRU_PaneMgr* Instance();
    // Closes the bar, destroys and deletes the pane, deletes the manager. Nothing when there is none.
    static void Release();
    static bool Exists();

    MIRU_Dlg_AColumnMgr* ShowAColumnMgr();
    MIRU_Dlg_WindSailColumnMgr* ShowWindSailColumnMgr();
    MIRU_Dlg_CPBMgr* ShowCPBMgr();
    MIRU_Dlg_CPCMgr* ShowCPCMgr();
    MIRU_Dlg_GCLRMgr* ShowGCLRMgr();
    MIRU_Dlg_FireWallMgr* ShowFireWallMgr();
    MIRU_Dlg_TrussColumnMgr* ShowTrussColumnMgr();
    MIRU_Dlg_TrussBeamMgr* ShowTrussBeamMgr();
    MIRU_Dlg_HangLineProgramAssign* ShowHangLineProgramAssign();
    MIRU_Dlg_ConductorLoadView* ShowConductorLoadView();

    // Refills every existing pane from the document (after the host model changed).
    void RefreshAll();
    // Makes every existing pane forget its highlighting and drawn loads, so that closing it later leaves
    // the host model alone.
    void ClearAll();

    // For a pane's own close button. The release destroys the pane, so it must not run inside the pane's
    // handler: this posts it, and it runs when the message pump next runs, provided the manager that was
    // current at the request still is (a pane command in between has already replaced it).
    static void RequestRelease();

    QControlBar* Bar() const { return m_bar; }
    // The one pane that exists, or null.
    CDialog* Pane() const;

private:
    MIRU_PaneMgr();
    ~MIRU_PaneMgr();
    MIRU_PaneMgr(const MIRU_PaneMgr&) = delete;
    MIRU_PaneMgr& operator=(const MIRU_PaneMgr&) = delete;

    template <class PaneT>
    PaneT* Show(PaneT*& field, unsigned templateId);
    static void RunRequestedRelease(std::uint64_t serial);
    void CloseBarAndPanes();
    friend struct MIRU_PaneMgrAccess;

    std::uint64_t m_serial;
    QControlBar* m_bar = nullptr;
    MIRU_Dlg_AColumnMgr* m_AColumnMgr = nullptr;
    MIRU_Dlg_WindSailColumnMgr* m_WindSailColumnMgr = nullptr;
    MIRU_Dlg_CPBMgr* m_CPBMgr = nullptr;
    MIRU_Dlg_CPCMgr* m_CPCMgr = nullptr;
    MIRU_Dlg_GCLRMgr* m_GCLRMgr = nullptr;
    MIRU_Dlg_FireWallMgr* m_FireWallMgr = nullptr;
    MIRU_Dlg_TrussColumnMgr* m_TrussColumnMgr = nullptr;
    MIRU_Dlg_TrussBeamMgr* m_TrussBeamMgr = nullptr;
    MIRU_Dlg_HangLineProgramAssign* m_HangLineProgramAssign = nullptr;
    MIRU_Dlg_ConductorLoadView* m_ConductorLoadView = nullptr;
};
