// The manager panes that the pane manager hosts: each is a modeless dialog on its own template with a
// close button, a list refill and a close-time clean-up flag (editors/common/MIRU_PaneShell.h). The pipe-column,
// pipe-beam and truss-beam panes are complete component panes on the shared pane shell (editors/common/MIRU_PaneBase.h);
// the other component panes are still shells whose subsystems fill in their lists, buttons and placing.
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

MIRU_COMPONENT_PANE(MIRU_Dlg_AColumnMgr, 102, 10055, L"人字柱")
MIRU_COMPONENT_PANE(MIRU_Dlg_WindSailColumnMgr, 175, 10370, L"风帆柱")
MIRU_COMPONENT_PANE(MIRU_Dlg_GCLRMgr, 117, 10130, L"地线柱避雷针")
MIRU_COMPONENT_PANE(MIRU_Dlg_FireWallMgr, 129, 10155, L"防火墙")
MIRU_COMPONENT_PANE(MIRU_Dlg_TrussColumnMgr, 132, 10191, L"格构柱")

#undef MIRU_COMPONENT_PANE


// The hang-line program assignment pane: its clean-up removes its drawn loads and all highlights.
class MIRU_Dlg_HangLineProgramAssign : public MIRU_PaneShell {
public:
    enum : int { IDD = 165, IDC_CLOSE = 1 };
    explicit MIRU_Dlg_HangLineProgramAssign(CWnd* parent) : MIRU_PaneShell(IDD, IDC_CLOSE, parent) {}
    ~MIRU_Dlg_HangLineProgramAssign() override;

    void InitPane() override;  // RefreshLists(true, true, true)
    void FillList() override;  // RefreshLists(true, true, true)
    // Refills the program choice, the member list and the grid.
    void RefreshLists(bool programs, bool members, bool grid);
    // Removes every drawn load entity from the host view and empties the handle list.
    void ClearDrawnLoads();
    // Switches off the highlighting of the placed elements of all beams and ground-wire columns.
    void ClearAllHighlights();
    // Drawn loads, then all highlights, then no clean-up on close.
    void ClearState() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::vector<qDataBlock32> m_drawnLoads;
};

// The conductor-load view pane: removes its drawn load entities when it is destroyed.
class MIRU_Dlg_ConductorLoadView : public MIRU_PaneShell {
public:
    enum : int { IDD = 168, IDC_CLOSE = 1 };
    // This pane has no highlighting of its own to clear on close.
    explicit MIRU_Dlg_ConductorLoadView(CWnd* parent) : MIRU_PaneShell(IDD, IDC_CLOSE, parent) {
        m_ClearHighlightOnClose = 0;
    }
    ~MIRU_Dlg_ConductorLoadView() override;

    void InitPane() override;  // FillTree
    void FillList() override;  // FillTree
    // Rebuilds the tree of programs and load conditions.
    void FillTree();
    // Removes every drawn load entity and empties the handle list.
    void ClearDrawnLoads();
    void ClearState() override { ClearDrawnLoads(); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::vector<qDataBlock32> m_drawnLoads;
};

// The component panes that have their own list, buttons and placing.
#include "editors/pipebeam/MIRU_Dlg_CPBMgr.h"
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamMgr.h"
