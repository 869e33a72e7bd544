#include "module/MIRU_Panes.h"

#include "bek.h"
#include "module/MIRU_PaneMgr.h"
#include "p4k.h"

#define MIRU_PANE_MESSAGE_MAP(Class)                                                                          \
    BEGIN_MESSAGE_MAP(Class, MIRU_PaneShell)                                                                 \
        ON_BN_CLICKED(Class::IDC_CLOSE, &Class::OnCloseButton)                                                \
    END_MESSAGE_MAP()

MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_AColumnMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_WindSailColumnMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_GCLRMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_FireWallMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_TrussColumnMgr)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_HangLineProgramAssign)
MIRU_PANE_MESSAGE_MAP(MIRU_Dlg_ConductorLoadView)

#undef MIRU_PANE_MESSAGE_MAP

// --- hang-line program assignment --------------------------------------------------------------------

MIRU_Dlg_HangLineProgramAssign::~MIRU_Dlg_HangLineProgramAssign() {
    if (m_ClearHighlightOnClose) {
        ClearDrawnLoads();
        ClearAllHighlights();
    }
    m_ClearHighlightOnClose = 0;  // done here; the shell has nothing further to switch off
}

void MIRU_Dlg_HangLineProgramAssign::InitPane() {
    RefreshLists(true, true, true);
    MIRU_SayNotProvided(L"挂线梁及地线柱");
}
void MIRU_Dlg_HangLineProgramAssign::FillList() { RefreshLists(true, true, true); }

void MIRU_Dlg_HangLineProgramAssign::RefreshLists(bool, bool, bool) { UpdateData(FALSE); }

void MIRU_Dlg_HangLineProgramAssign::ClearDrawnLoads() { MIRU_RemoveDrawnEntities(m_drawnLoads); }

void MIRU_Dlg_HangLineProgramAssign::ClearState() {
    ClearDrawnLoads();
    ClearAllHighlights();
    SetClearHighlightOnClose(0);
}

void MIRU_Dlg_HangLineProgramAssign::ClearAllHighlights() {
    libBEK::OpenCADDB();
    libBEK::CloseCADDB();
}

// --- conductor-load view -----------------------------------------------------------------------------

MIRU_Dlg_ConductorLoadView::~MIRU_Dlg_ConductorLoadView() { ClearDrawnLoads(); }

void MIRU_Dlg_ConductorLoadView::InitPane() {
    FillTree();
    MIRU_SayNotProvided(L"导线荷载");
}
void MIRU_Dlg_ConductorLoadView::FillList() { FillTree(); }
void MIRU_Dlg_ConductorLoadView::FillTree() { UpdateData(FALSE); }

void MIRU_Dlg_ConductorLoadView::ClearDrawnLoads() { MIRU_RemoveDrawnEntities(m_drawnLoads); }
