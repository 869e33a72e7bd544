// The docked pane manager: one floating host bar holding at most one manager pane.
#pragma once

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
    static MIRU_PaneMgr* Instance();
    static void Release();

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

    void RefreshAll();
    void ClearAll();

    // For a pane's own close button: the release must not run inside the pane's handler, because it
    // destroys the pane. This posts the release; it runs once the message pump is back in control, and
    // only if the manager that was current at the request still is.
    static void RequestRelease();
};
