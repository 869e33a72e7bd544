// The command table, its registration with the host and the bodies of the commands that live in the
// module core.
#include "module/MIRU_CommandTable.h"
#include "core/MIRU_Prompt.h"

#include <utility>

#include "bek.h"
#include "module/MIRU_Command.h"
#include "module/MIRU_Dlg_OrthGrids.h"
#include "core/MIRU_Object.h"
#include "module/MIRU_PaneMgr.h"
#include "dock.h"
#include "editors/loads/MIRU_Dlg_ConductorLoadDef.h"
#include "editors/loads/MIRU_Dlg_LoadCombination.h"
#include "generation/MIRU_ToolsHelper.h"
#include "p4k.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#include "win.h"

namespace {

const wchar_t* const kGroup = L"TELO_RQ1";

// A UI handler: ignores its argument, runs the command body and returns 0.
template <void (*Body)()> long long UIHandler(void*) {
    MIRU_RunGuarded(Body);
    return 0;
}

// A 3D-view handler: runs the command body.
template <void (*Body)()> void ViewHandler() {
    MIRU_RunGuarded(Body);
}

// A pane command closes the open pane with its manager and shows its own pane on a fresh manager, so
// that at most one pane exists.
template <auto Show> void ShowPane() {
    MIRU_PaneMgr::Instance();
    MIRU_PaneMgr::Release();
    (void)(MIRU_PaneMgr::Instance()->*Show)();
}

// A command that opens a modal dialog first cancels the host's running interaction (a pending pick, for
// example) and makes the module's own resources current while the dialog runs.
template <void (*Dialog)()> void RunModal() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Dialog();
}

void DeleteGroup() {
    MIRU_ToolsHelper::Instance()->DeleteGroup();
}
void CopyGroup() {
    MIRU_ToolsHelper::Instance()->CopyGroup();
}
void Save() {
    (void)SaveDocument();
}

} // namespace

MIRU_CommandTable::MIRU_CommandTable() {
    auto ui = [this](const wchar_t* name, long long (*handler)(void*)) {
        m_ui.push_back({kGroup, name, handler});
    };
    auto view = [this](const char* name, void (*handler)()) {
        m_view.push_back({platform::toNarrow(kGroup), name, handler});
    };
    ui(L"OrthoGrids1", &UIHandler<&CmdOrthoGrids>);
    ui(L"EditOrthoGrids1", &UIHandler<&CmdEditOrthoGrids>);
    ui(L"DelOrthoGrids1", &UIHandler<&CmdDelOrthoGrids>);
    ui(L"AColumn", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowAColumnMgr>>);
    ui(L"WSColumn", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowWindSailColumnMgr>>);
    ui(L"CirclePipeBeam", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowCPBMgr>>);
    ui(L"CirclePipeColumn", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowCPCMgr>>);
    ui(L"GCLR", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowGCLRMgr>>);
    ui(L"FireWall", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowFireWallMgr>>);
    ui(L"TrussColumn", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowTrussColumnMgr>>);
    ui(L"TrussBeam", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowTrussBeamMgr>>);
    ui(L"DeleteGroup", &UIHandler<&DeleteGroup>);
    ui(L"CopyGroup", &UIHandler<&CopyGroup>);
    view("Save", &ViewHandler<&Save>);
    // Reading the document again also rebuilds the managers and the drawn axes from it.
    view("Read", &ViewHandler<&MIRU_ReloadDocument>);
    ui(L"ConductorLoad", &UIHandler<&ShowConductorLoadDefDialog>);
    ui(L"HangLineProgramAssign", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowHangLineProgramAssign>>);
    ui(L"ConductorLoadView", &UIHandler<&ShowPane<&MIRU_PaneMgr::ShowConductorLoadView>>);
    ui(L"CombinationView", &UIHandler<&ShowLoadCombinationDialog>);
    ui(L"OpenSectionDefDlg", &UIHandler<&RunModal<&CmdSectionDef>>);
}

const MIRU_CommandTable& MIRU_CommandTable::Instance() {
    static const MIRU_CommandTable table;
    return table;
}

void MIRU_RegisterCommands(const MIRU_CommandTable& table) {
    for (const ViewCommandEntry& entry : table.ViewEntries())
        (void)libP4K::InsertCommand(MIRU_CommandTable::Identifier(entry), entry.handler, 0);
    for (const UICommandEntry& entry : table.UIEntries())
        (void)libPlatform::RegisterUICommand(CString(MIRU_CommandTable::Identifier(entry)), entry.handler, 0);
}

void MIRU_UnregisterCommands(const MIRU_CommandTable& table) {
    for (const UICommandEntry& entry : table.UIEntries())
        libPlatform::UnregisterUICommand(CString(MIRU_CommandTable::Identifier(entry)));
    for (const ViewCommandEntry& entry : table.ViewEntries())
        (void)libP4K::RemoveCommand(MIRU_CommandTable::Identifier(entry));
}

long long CmdSaveAs(void*) {
    MIRU_RunGuarded([] {
        // The chosen path stays wide all the way to the file, so no character of it is lost.
        const CString path = libBEK::SaveAs();
        (void)SaveDocumentAs(path.str());
    });
    return 0;
}

