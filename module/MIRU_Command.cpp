// The message switch of the entry and the lifecycle operations behind it.
#include "module/MIRU_Command.h"

#include <string>

#include "core/MIRU_Assert.h"
#include "module/MIRU_CommandTable.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "module/MIRU_PaneMgr.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"
#include "win/cstring.h"

namespace {

const std::wstring& ModuleId() {
    static const std::wstring id = L"IDModule_FALDO";
    return id;
}

const std::wstring& RootId() {
    static const std::wstring id = L"IDTOAM_ROOT";
    return id;
}

// The whole text at `arg` equals `id`; a null argument never does.
bool Is(const wchar_t* arg, const std::wstring& id) {
    return arg != nullptr && id == arg;
}

const wchar_t* const kSaveAsCommand = L"TELO_RQ1_SaveAs";

void ReadDocumentAfresh() {
    // The drawn axes are removed while the grids that hold their handles still exist.
    MIRU_ToolsHelper::Instance()->ClearGridAxes();
    if (ReadDocument()) MIRU_ToolsHelper::Instance()->ReportRecordsWithoutElements();
    // Handles kept in the file name entities of an earlier run of the view; the grids forget them.
    for (const auto& [number, id] : MIRU_OrthGrids::RTTI()->GetObjects()) {
        MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
        if (grid.Ptr()) grid->ClearEntities();
    }
}

// The managers are built afresh from the document just read, and an open pane lists from them again
// instead of showing objects that no longer exist.
void RebuildManagers() {
    MIRU_ReleaseManagers();
    MIRU_CreateManagers();
    if (MIRU_PaneMgr::Exists()) MIRU_PaneMgr::Instance()->RefreshAll();
}

// A document file that existed but could not be read is not replaced by the automatic saves: that would
// put an empty document over the user's file. The commands Save and save-as still write when asked.
void SaveUnlessReadFailed() {
    if (!LastReadFailed()) {
        (void)SaveDocument();
        return;
    }
    libPlatform::SetCommandPrompt(CString(AStrToWStr("\n文档未保存：" + UnsavedReason() + "（保存命令仍会写入，原文件另存为 .orig）")));
}

// One function per message.
void OnRegisterSaveAs() {
    (void)libPlatform::RegisterUICommand(CString(std::wstring(kSaveAsCommand)), &CmdSaveAs, 0);
}
void OnRegisterCommands() {
    MIRU_RegisterCommands(MIRU_CommandTable::Instance());
}
void OnUnregisterCommands() {
    MIRU_UnregisterCommands(MIRU_CommandTable::Instance());
}
void OnUnregisterSaveAs() {
    libPlatform::UnregisterUICommand(CString(std::wstring(kSaveAsCommand)));
}

void OnShown(const wchar_t* p, const wchar_t* q) {
    if (!Is(p, ModuleId())) return;
    MIRU_OnModuleShown();
    if (Is(q, RootId())) MIRU_OnPreprocessing();
}

void OnDeactivate(const wchar_t* p) {
    if (!Is(p, ModuleId())) return;
    SaveUnlessReadFailed();
    MIRU_ModuleTerm();
}

void OnActivate(const wchar_t* q) {
    if (!Is(q, ModuleId())) return;
    // Axes drawn by an activation that never ended are removed before their grids are destroyed.
    MIRU_ToolsHelper::Instance()->ClearGridAxes();
    EF_MIRU_VX_ModuleInit();
    ReadDocumentAfresh();
    libP4K::SetLayerType(0);
    // Managers left from an activation that never ended list the destroyed objects: rebuild them.
    RebuildManagers();
    // Tested after the managers, whose creation may have made the document.
    if (!MIRU_Document::RTTI()->GetObjects().empty()) MIRU_RefreshAndDrawAxes();
}

void Dispatch(int msg, const wchar_t* p, const wchar_t* q) {
    switch (msg) {
    case 1:
        OnRegisterSaveAs();
        break;
    case 2:
        OnRegisterCommands();
        break;
    case 4:
        OnUnregisterCommands();
        break;
    case 5:
        OnUnregisterSaveAs();
        break;
    case 7:
        MIRU_ReloadDocument();
        break;
    case 16:
        SaveUnlessReadFailed();
        break;
    case 19:
        MIRU_ModuleTerm();
        break;
    case 80:
        OnShown(p, q);
        break;
    case 81:
        OnDeactivate(p);
        break;
    case 82:
        OnActivate(q);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" MIRU_EXPORT long long PlugInMessageProc(int msg, wchar_t* p, wchar_t* q) {
    MIRU_RunGuarded([&] {
        ModuleId();
        Dispatch(msg, p, q);
    });
    return 0;
}

void EF_MIRU_VX_ModuleInit() {
    ClearDocument();
    MIRU_BUG_IF(!MIRU_Object::RTTI()->GetObjects().empty());
}

void MIRU_CreateManagers() {
    MIRU_GJMgr::Instance();
    MIRU_SectionMgr::Instance();
    MIRU_HangLineProgramMgr::Instance();
    MIRU_ConductorLoadMgr::Instance();
    MIRU_LoadCombinationParaMgr::Instance();
}

void MIRU_ReleaseManagers() {
    MIRU_GJMgr::Instance();
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Instance();
    MIRU_SectionMgr::Release();
    MIRU_HangLineProgramMgr::Instance();
    MIRU_HangLineProgramMgr::Release();
    MIRU_ConductorLoadMgr::Instance();
    MIRU_ConductorLoadMgr::Release();
    MIRU_LoadCombinationParaMgr::Instance();
    MIRU_LoadCombinationParaMgr::Release();
}

void MIRU_ModuleTerm() {
    MIRU_ToolsHelper::Instance()->ClearGridAxes();
    MIRU_PaneMgr::Instance();
    MIRU_PaneMgr::Release();
    MIRU_ReleaseManagers();
    ClearDocument();
}

void MIRU_OnModuleShown() {
    MIRU_ToolsHelper::Instance()->ClearGridAxes();
    MIRU_PaneMgr::Instance()->ClearAll();
}

void MIRU_OnPreprocessing() {
    MIRU_ToolsHelper::Instance()->GenerateLoads();
    MIRU_ToolsHelper::Instance()->MakeLoadCombinationTemplates();
}

void MIRU_RefreshAndDrawAxes() {
    MIRU_ToolsHelper::Instance()->ClearGridAxes();
    MIRU_ToolsHelper::Instance()->DrawGridAxes();
}

void MIRU_ReloadDocument() {
    ReadDocumentAfresh();
    RebuildManagers();
    MIRU_RefreshAndDrawAxes();
}
