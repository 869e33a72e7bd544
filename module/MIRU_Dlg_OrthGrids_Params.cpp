#include "module/MIRU_Dlg_OrthGrids_Params.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/MIRU_TypedNumber.h"
#include "model/MIRU_OrthGrids.h"
#include "core/MIRU_TextCodec.h"
#include "platform/number_text.h"
#include "platform/string_util.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;

std::string OneDecimal(double value) { return strFmt("%.1f", value); }

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text is one finite number (the module's reader of typed numbers).
bool WholeNumber(const std::string& text, double& value) { return ReadTypedNumber(text, value); }

// An origin text: exactly two typed numbers, x and y, separated by ",".
bool OriginValues(const std::string& text, double& x, double& y) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
    return WholeNumber(text.substr(0, comma), x) && WholeNumber(text.substr(comma + 1), y);
}

// One piece of a spacing list: "v" or "v*n", v a spacing the grid takes and n a whole count of at least 1.
bool SpacingPieceValid(const std::string& piece) {
    const std::string text = Trimmed(piece);
    if (text.empty()) return true;  // an empty piece stands for nothing, as the list reader skips it
    const std::size_t star = text.find('*');
    double value = 0.0;
    if (!WholeNumber(Trimmed(text.substr(0, star)), value) || value <= 0.0 || !MIRU_OrthGrids::IsSpacingValid(value))
        return false;
    if (star == std::string::npos) return true;
    double count = 0.0;
    return WholeNumber(Trimmed(text.substr(star + 1)), count) && count >= 1.0 && count == std::floor(count);
}

} // namespace

MIRU_OrthGridParams MIRU_OrthGridParams::FromObject(const MIRU_OrthGrids& grid) {
    MIRU_OrthGridParams p;
    p.xDistances = StringUtil::F64VectorToAStr(grid.GetXDistances());
    p.yDistances = StringUtil::F64VectorToAStr(grid.GetYDistances());
    p.loadedRadian = grid.GetRadianXY();
    p.angle = OneDecimal(p.loadedRadian * kDegreesPerRadian);
    p.originPnt = grid.GetOriginPnt();
    p.loadedOriginPnt = p.originPnt;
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
    if (text == loadedOrigin) {  // the grid's own origin, shown rounded: keep it exact
        originPnt = loadedOriginPnt;
        return;
    }
    double x = 0.0, y = 0.0;
    if (!OriginValues(text, x, y)) return;  // "nan,0" or "1e999,0" keeps the origin it had; OK refuses it
    originPnt.x = x;
    originPnt.y = y;
}

bool MIRU_OrthGridParams::FieldsAcceptable() const {
    double x = 0.0, y = 0.0, degrees = 0.0;
    if (origin != loadedOrigin && !OriginValues(origin, x, y)) return false;
    if (angle == loadedAngle) return true;
    return WholeNumber(angle, degrees) && MIRU_OrthGrids::IsAngleValid(degrees * kPi / 180.0);
}

bool MIRU_OrthGridParams::ParseSpacings(const std::string& text, std::vector<double>& values) {
    for (const std::string& piece : StringUtil::Split_Chars(text, ","))
        if (!SpacingPieceValid(piece)) return false;
    return MIRU_OrthGrids::ParseSpacings(text, MIRU_OrthGrids::kMaxSpacingValues, values);
}

bool MIRU_OrthGridParams::ApplySpacings(MIRU_OrthGrids& grid, MIRU_GridAxis axis, const std::string& text) {
    std::vector<double> values;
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
    ok = ApplySpacings(grid, MIRU_GridAxis::Y, yDistances) && ok;
    if (angle != loadedAngle) {
        double degrees = std::numeric_limits<double>::quiet_NaN();  // a refused text: the setter refuses NaN
        (void)WholeNumber(angle, degrees);
        ok = grid.SetRadianXY(degrees * kPi / 180.0) && ok;
    }
    grid.SetOriginPnt(originPnt);
    return ok;
}
