// The tools helper's load and load-combination generation.
#include "generation/MIRU_ToolsHelper.h"

void MIRU_ToolsHelper::GenerateLoads() {}

void MIRU_ToolsHelper::MakeLoadCombinationTemplates() {}
