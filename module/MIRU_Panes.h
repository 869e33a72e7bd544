// The manager panes that the pane manager hosts: each is a modeless dialog on its own template with a
// close button, a list refill and a close-time clean-up flag (editors/common/MIRU_PaneShell.h). The A-frame
// column, fire-wall, pipe-column, pipe-beam, truss-beam and lattice-column panes are complete component
// panes on the shared pane shell (editors/common/MIRU_PaneBase.h); the hang-line program assignment and
// conductor-load view panes are the loads' own (editors/loads/); the other component panes are still
// shells whose subsystems fill in their lists, buttons and placing.
#pragma once

#include <vector>

#include "editors/common/MIRU_PaneShell.h"
#include "core/MIRU_Prompt.h"
#include "p4k/data_block.h"
#include "win.h"

// The component panes not built yet. The close button id is the one of each pane's template; the title is
// the pane's heading, said on the command line with "功能尚未提供" whenever the pane is shown.
#define MIRU_COMPONENT_PANE(Class, templateId, closeId, title)                                              \
    class Class : public MIRU_PaneShell {                                                                    \
    public:                                                                                                  \
        enum : int { IDD = templateId, IDC_CLOSE = closeId };                                                \
        explicit Class(CWnd* parent) : MIRU_PaneShell(IDD, IDC_CLOSE, parent) {}                             \
        void InitPane() override {                                                                           \
            MIRU_PaneShell::InitPane();                                                                      \
            MIRU_SayNotProvided(title);                                                                      \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        DECLARE_MESSAGE_MAP()                                                                                \
    };

MIRU_COMPONENT_PANE(MIRU_Dlg_WindSailColumnMgr, 175, 10370, L"风帆柱")
MIRU_COMPONENT_PANE(MIRU_Dlg_GCLRMgr, 117, 10130, L"地线柱避雷针")

#undef MIRU_COMPONENT_PANE


// The component panes that have their own list, buttons and placing.
#include "editors/acolumn/MIRU_Dlg_AColumnMgr.h"
#include "editors/firewall/MIRU_Dlg_FireWallMgr.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnMgr.h"
#include "editors/pipebeam/MIRU_Dlg_CPBMgr.h"
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"

// The load panes.
#include "editors/loads/MIRU_Dlg_ConductorLoadView.h"
#include "editors/loads/MIRU_Dlg_HangLineProgramAssign.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamMgr.h"
