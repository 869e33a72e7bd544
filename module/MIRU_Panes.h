// The manager panes that the pane manager hosts: each is a modeless dialog on its own template with a
// close button, a list refill and a close-time clean-up flag (editors/common/MIRU_PaneShell.h). The
// component panes are complete panes on the shared pane shell (editors/common/MIRU_PaneBase.h); the
// hang-line program assignment and conductor-load view panes are the loads' own (editors/loads/).
#pragma once

// The component panes.
#include "editors/acolumn/MIRU_Dlg_AColumnMgr.h"
#include "editors/firewall/MIRU_Dlg_FireWallMgr.h"
#include "editors/gclr/MIRU_Dlg_GCLRMgr.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnMgr.h"
#include "editors/pipebeam/MIRU_Dlg_CPBMgr.h"
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamMgr.h"
#include "editors/windsail/MIRU_Dlg_WindSailColumnMgr.h"

// The load panes.
#include "editors/loads/MIRU_Dlg_ConductorLoadView.h"
#include "editors/loads/MIRU_Dlg_HangLineProgramAssign.h"
