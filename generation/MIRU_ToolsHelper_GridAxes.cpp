// The tools helper's drawing of the axis grids in the main view.
#include "generation/MIRU_ToolsHelper.h"

void MIRU_ToolsHelper::ClearGridAxes() {}

void MIRU_ToolsHelper::DrawGridAxes() {}
