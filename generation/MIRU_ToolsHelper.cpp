// The tools helper's load generation and group commands.
#include "generation/MIRU_ToolsHelper.h"

#include "core/MIRU_CommandTable.h"
#include "core/MIRU_PaneMgr.h"

void MIRU_ToolsHelper::GenerateLoads() {}

void MIRU_ToolsHelper::MakeLoadCombinationTemplates() {}

void MIRU_ToolsHelper::DeleteGroup() {
    CommandPromptScope scope(L"群组删除");
    MIRU_PaneMgr::Instance()->RefreshAll();
}

void MIRU_ToolsHelper::CopyGroup() {
    CommandPromptScope scope(L"复制群组");
    MIRU_PaneMgr::Instance()->RefreshAll();
}
