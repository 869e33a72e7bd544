/*
 * Moves an orthogonal grid's data into editable texts and back. FromObject fills the texts and
 * remembers the angle and origin as first shown; SetOriginText turns an edited origin into a
 * point, and SaveToObject writes everything to the grid. Comparing with the remembered texts keeps
 * one-decimal rounding from altering values the user left alone.
 */
#include "core/MIRU_Dlg_OrthGrids_Params.h"

#include <cstdio>

#include "core/MIRU_OrthGrids.h"
#include "model/MIRU_TextCodec.h"
#include "platform/string_util.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;

std::string OneDecimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

MIRU_OrthGridParams MIRU_OrthGridParams::FromObject(const MIRU_OrthGrids& grid) {
    MIRU_OrthGridParams p;
    p.xDistances = StringUtil::F64VectorToAStr(grid.GetXDistances());
    p.yDistances = StringUtil::F64VectorToAStr(grid.GetYDistances());
    p.loadedRadian = grid.GetRadianXY();
    p.angle = OneDecimal(p.loadedRadian * kDegreesPerRadian);
    p.originPnt = grid.GetOriginPnt();
    p.origin = OneDecimal(p.originPnt.x) + "," + OneDecimal(p.originPnt.y);
    p.loadedAngle = p.angle;
    p.loadedOrigin = p.origin;
    return p;
}

const char* MIRU_OrthGridParams::DefaultSpacingText(MIRU_GridAxis axis) {
    return axis == MIRU_GridAxis::X ? "20000,25000*3,20000" : "20000,20000";
}

void MIRU_OrthGridParams::SetOriginText(const std::string& text) {
    origin = text;
    if (text == loadedOrigin) return;  // the grid's own origin, shown rounded: keep it exact
    std::vector<double> values;
    // One number or an unparsable text leaves originPnt at its previous point, although origin
    // already holds the new text.
    if (!MIRU_OrthGrids::ParseSpacings(text, 2, values) || values.size() != 2) return;
    originPnt.x = values[0];
    originPnt.y = values[1];
}

bool MIRU_OrthGridParams::ParseSpacings(const std::string& text, std::vector<double>& values) {
    return MIRU_OrthGrids::ParseSpacings(text, MIRU_OrthGrids::kMaxSpacingValues, values);
}

bool MIRU_OrthGridParams::ApplySpacings(MIRU_OrthGrids& grid, MIRU_GridAxis axis, const std::string& text) {
    std::vector<double> values;
    // Parsing comes before the clear, so a refused text leaves the axis with its old distances.
    if (!ParseSpacings(text, values)) return false;
    if (axis == MIRU_GridAxis::X) {
        grid.ClearXDistances();
        grid.AppendEachXDistances(values);
    } else {
        grid.ClearYDistances();
        grid.AppendEachYDistances(values);
    }
    return true;
}

bool MIRU_OrthGridParams::SaveToObject(MIRU_OrthGrids& grid) const {
    bool ok = ApplySpacings(grid, MIRU_GridAxis::X, xDistances);
    // The call stands before "&& ok" so that Y is still applied when X was refused.
    ok = ApplySpacings(grid, MIRU_GridAxis::Y, yDistances) && ok;
    // An untouched angle is not written back: 0.7 rad shows as "40.1", which would return as about
    // 0.69988.
    if (angle != loadedAngle)
        ok = grid.SetRadianXY(StringToDouble(angle) * kPi / 180.0) && ok;
    grid.SetOriginPnt(originPnt);
    return ok;
}
