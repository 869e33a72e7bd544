// The process-wide bridge between the module and the host model: axis drawing in the main view, load and
// load-combination generation, and the group commands. Created on first use, released explicitly.
#pragma once

#include "core/MIRU_Singleton.h"

class MIRU_ToolsHelper : public MIRU_Singleton<MIRU_ToolsHelper> {
public:
    // Axis grids in the main view.
    void ClearGridAxes();
    void DrawGridAxes();

    // Preprocessing: node loads, load cases and load-combination templates.
    void GenerateLoads();
    void MakeLoadCombinationTemplates();

    // Bodies of the commands DeleteGroup and CopyGroup.
    void DeleteGroup();
    void CopyGroup();

private:
    friend class MIRU_Singleton<MIRU_ToolsHelper>;
    MIRU_ToolsHelper() = default;
    ~MIRU_ToolsHelper() = default;
    MIRU_ToolsHelper(const MIRU_ToolsHelper&) = delete;
    MIRU_ToolsHelper& operator=(const MIRU_ToolsHelper&) = delete;
};
