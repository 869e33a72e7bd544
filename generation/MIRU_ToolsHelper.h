// The process-wide bridge between the module and the host model: axis drawing in the main view, load and
// load-combination generation, and the group commands. Created on first use, released explicitly.
#pragma once

class MIRU_ToolsHelper {
public:
    static MIRU_ToolsHelper* Instance();
    static void Release();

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
    MIRU_ToolsHelper() = default;
    ~MIRU_ToolsHelper() = default;
    MIRU_ToolsHelper(const MIRU_ToolsHelper&) = delete;
    MIRU_ToolsHelper& operator=(const MIRU_ToolsHelper&) = delete;
};
