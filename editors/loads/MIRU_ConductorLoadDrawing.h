// The drawing of the conductor-load view pane: for one row of a document hang-line program (one placed
// copy of a beam or ground-wire column with its member program and loads) and one load condition, the
// load at every hang point as arrows along the global axes, 500 long, with the magnitude ("%.2f") beside
// each. An axis whose magnitude prints as 0.00 is left out. Every line and text is appended to `drawn`.
#pragma once

#include <string>
#include <vector>

#include "geo.h"
#include "kx.h"
#include "model/MIRU_HangLineProgram.h"
#include "p4k/data_block.h"

namespace miru::loadview {

// H and R of the condition's record at the left and right hang points.
void DrawBeamCaseLoads(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row,
                       const std::string& label);
// H and R of the condition's record at the column's hang points; nothing for "紧线相D21k".
void DrawGroundWireCaseLoads(std::vector<qDataBlock32>& drawn, const KX_ID& column, const GJHangLineRow& row,
                             const std::string& label);
// The added weight (the right load's when both sides have one) at the vertical hang points.
void DrawBeamAddedWeight(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row);
// V of the record of the label (the pane passes "最大风速D11k") along X or along Y.
void DrawBeamLateralWind(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row,
                         const std::string& label, bool alongX);
void DrawGroundWireLateralWind(std::vector<qDataBlock32>& drawn, const KX_ID& column, const GJHangLineRow& row,
                               const std::string& label, bool alongX);
// Up to three arrows from the point, one per axis whose text is not 0.00.
void DrawLoadArrow(std::vector<qDataBlock32>& drawn, gePoint3d point, geVector3d dirX, geVector3d dirY,
                   geVector3d dirZ, const std::string& textX, const std::string& textY, const std::string& textZ);

} // namespace miru::loadview
