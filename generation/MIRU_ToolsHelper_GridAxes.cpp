// The tools helper's drawing of the axis grids in the main view (core/MIRU_GridDraw.h draws them).
#include "model/MIRU_GridDraw.h"
#include "generation/MIRU_ToolsHelper.h"

void MIRU_ToolsHelper::ClearGridAxes() {
    MIRU_ClearGridAxes();
}

void MIRU_ToolsHelper::DrawGridAxes() {
    MIRU_DrawGridAxes();
}
