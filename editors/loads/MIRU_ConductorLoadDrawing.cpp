/*
 * Draws the loads of one hang-line row as labelled arrows in the model. Each case, weight or wind
 * function first resolves the row into a placement: a frame built from stored points, plus the
 * hang points of the member program. It then takes the figures from the row's loads, splits the
 * horizontal ones along global X and Y, and hands directions and printed magnitudes to
 * DrawLoadArrow, which adds the lines and text. A row that cannot be resolved draws nothing. The
 * printed text also decides which arrows exist, so number format and drawing depend on each other.
 */
#include "editors/loads/MIRU_ConductorLoadDrawing.h"

#include <json/value.h>

#include <cmath>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "p4k.h"
#include "platform.h"

namespace miru::loadview {

namespace {

// Must equal what Magnitude prints for zero, because DrawLoadArrow compares texts to leave an axis
// out. With "%.1f" in Magnitude, zero would print as "0.0" and empty axes would get arrows.
const char* const kZeroText = "0.00";
const char* const kInstallationLabel = "紧线相D21k";

// The sign is dropped because the arrow's direction carries it. It also keeps the zero test
// working: -0.001 would otherwise print as "-0.00" and not match kZeroText.
std::string Magnitude(double value) { return strFmt("%.2f", std::fabs(value)); }

geVector3d Turned(geVector3d v, double angle) {
    v.RotateBy(xAngle(angle));
    return v;
}

std::vector<gePoint3d> StoredPoints(const MIRU_GJBase& component, int frame) {
    // The call fills a config as well as returning the points; the drawing needs just the points,
    // so the config is dropped.
    Json::Value config;
    return MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(frame, component.FindFrame(frame).GetElementIds(),
                                                                    config);
}

// X = |A| cos αA + |B| cos αB, Y = |A| sin αA + |B| sin αB with α the plan angle of each vector.
void PlanComponents(const geVector3d& a, const geVector3d& b, double& x, double& y) {
    // Each vector enters with its full 3D length but its plan direction, so for horizontal vectors
    // the result is the plain sum: (3,4,0) and (1,0,0) give x = 4, y = 4.
    const double aa = geVector2d(a.x, a.y).Direction(), ab = geVector2d(b.x, b.y).Direction();
    x = a.Length() * std::cos(aa) + b.Length() * std::cos(ab);
    y = a.Length() * std::sin(aa) + b.Length() * std::sin(ab);
}

// The placement frame of a beam row and its member program; false when it cannot be had.
struct BeamPlacement {
    geMatrix3d frame;
    // These points are in the coordinates of `frame`; InModel has to move them before they are
    // drawn.
    std::vector<gePoint3d> left, right, vertical;
};

bool BeamPlacementOf(const KX_ID& beamId, const GJHangLineRow& row, BeamPlacement& out) {
    MIRU_ObjPtr<MIRU_BeamBase> beam(beamId);
    // One valid load is enough, since each side is looked up on its own later and a missing side
    // is skipped there.
    if (!beam.Ptr() || !row.program.IsValid() || (!row.leftLoad.IsValid() && !row.rightLoad.IsValid())) return false;
    const std::vector<gePoint3d> points = StoredPoints(*beam.Ptr(), row.frame);
    gePoint3d o;
    geVector3d axis;
    // Four points are two end pairs, and the axis joins their midpoints: (0,0,0), (0,2,0),
    // (10,0,0), (10,2,0) give origin (0,1,0) and axis (10,0,0). Two points are the axis ends
    // themselves. With another count there is no axis to build a frame on.
    if (points.size() == 4) {
        o = gePoint3d::MidPoint(points[0], points[1]);
        axis = gePoint3d::MidPoint(points[2], points[3]) - o;
    } else if (points.size() == 2) {
        o = points[0];
        axis = points[1] - points[0];
    } else {
        return false;
    }
    (void)geCoordSys3Util::BuildByAxisX(o, axis, out.frame, 0.0);
    // A program of another class does not open as a beam program and ends here. By then
    // `out.frame` is already filled, so callers must not use `out` after false.
    MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(row.program);
    if (!program.Ptr()) return false;
    out.left = program->GetLeftHangLinePoint();
    out.right = program->GetRightHangLinePoint();
    out.vertical = program->GetVerticalHangLinePoint();
    return true;
}

struct GroundPlacement {
    geMatrix3d frame;
    // One line angle, taken from the load, holds for the whole column, while `angles` holds one
    // direction per hang point, taken from the program.
    double lineAngle = 0.0;
    ConductorLoadCoef coef;
    std::vector<gePoint3d> points;
    std::vector<double> angles;
};

bool GroundPlacementOf(const KX_ID& columnId, const GJHangLineRow& row, const std::string& label,
                       GroundPlacement& out) {
    MIRU_ObjPtr<MIRU_GCLR> column(columnId);
    // The load of a ground-wire row sits in its left slot; the right one is not read.
    if (!column.Ptr() || !row.program.IsValid() || !row.leftLoad.IsValid()) return false;
    const std::vector<gePoint3d> points = StoredPoints(*column.Ptr(), row.frame);
    // One or two stored points are accepted, and the last of them becomes the origin. The frame's
    // Z axis is the global Z axis.
    if (points.size() != 1 && points.size() != 2) return false;
    (void)geCoordSys3Util::BuildByAxisZ(points.back(), geVector3d::kZAxis, out.frame, 0.0);
    MIRU_ObjPtr<MIRU_GroundConductorLoad> load(row.leftLoad);
    if (!load.Ptr()) return false;
    out.lineAngle = load->GetLineAngle();
    out.coef = load->FindCoefByCase(label);
    // An empty case label marks a condition for which the load has no record.
    if (out.coef.GetCaseLabel().empty()) return false;
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(row.program);
    if (!program.Ptr()) return false;
    out.points = program->GetHangLinePoint();
    out.angles = program->GetHangLineAngle();
    // Callers walk both lists with one index, so a program with unequal counts is refused here.
    return out.points.size() == out.angles.size();
}

// The record and line angle of one beam side's load; an empty record for a load that is not a beam load.
void SideLoad(const KX_ID& id, const std::string& label, ConductorLoadCoef& coef, double& angle) {
    // Reset first, so that each early return leaves an empty case label, which the callers test to
    // skip the side.
    coef = ConductorLoadCoef();
    angle = 0.0;
    MIRU_ObjPtr<MIRU_BeamConductorLoad> load(id);
    if (!id.IsValid() || !load.Ptr()) return;
    coef = load->FindCoefByCase(label);
    angle = load->GetLineAngle();
}

// Works on its own copy, so the placement's points stay in frame coordinates.
gePoint3d InModel(gePoint3d p, const geMatrix3d& frame) {
    p.TransformBy(frame);
    return p;
}

void DrawTension(std::vector<qDataBlock32>& drawn, const gePoint3d& p, const geVector3d& d, double a,
                 const ConductorLoadCoef& c) {
    const double h = c.GetHorizontalTension();
    const double r = c.GetVerticalLoad();
    // The tension h pulls along d turned by the line angle a, in radians. It is split into a part
    // o along d and the rest t - o across it, which PlanComponents adds up again. With d along
    // global Y, h = 10 and a of 30 degrees, the parts are 8.66 along Y and 5.00 along X.
    const geVector3d t = Turned(d, a) * h;
    const geVector3d o = d * (std::cos(a) * h);
    double x = 0.0, y = 0.0;
    PlanComponents(t - o, o, x, y);
    // A positive vertical load points down. A component of exactly zero falls into the negative
    // direction, which does not matter because its text "0.00" suppresses the arrow.
    DrawLoadArrow(drawn, p, x > 0 ? geVector3d::kXAxis : geVector3d::kNXAxis,
                  y > 0 ? geVector3d::kYAxis : geVector3d::kNYAxis, r > 0 ? geVector3d::kNZAxis : geVector3d::kZAxis,
                  Magnitude(x), Magnitude(y), Magnitude(r));
}

} // namespace

void DrawBeamCaseLoads(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row,
                       const std::string& label) {
    BeamPlacement place;
    if (!BeamPlacementOf(beam, row, place)) return;
    const geVector3d ay = place.frame.AxisY();
    for (int side = 0; side < 2; ++side) {
        ConductorLoadCoef c;
        double a = 0.0;
        SideLoad(side == 0 ? row.leftLoad : row.rightLoad, label, c, a);
        const std::vector<gePoint3d>& points = side == 0 ? place.left : place.right;
        // A side without points or without a record for the label is passed over, and the other
        // side is still drawn.
        if (points.empty() || c.GetCaseLabel().empty()) continue;
        // The two sides pull away from the beam in opposite directions: left along the frame's +Y,
        // right along -Y.
        const geVector3d d = side == 0 ? ay : -ay;
        for (const gePoint3d& p : points) DrawTension(drawn, InModel(p, place.frame), d, a, c);
    }
}

void DrawGroundWireCaseLoads(std::vector<qDataBlock32>& drawn, const KX_ID& column, const GJHangLineRow& row,
                             const std::string& label) {
    if (label == kInstallationLabel) return;
    GroundPlacement place;
    if (!GroundPlacementOf(column, row, label, place)) return;
    // The pull direction at each point is global X turned by that point's own angle; the line
    // angle and the record are shared by all points.
    for (std::size_t k = 0; k < place.points.size(); ++k)
        DrawTension(drawn, InModel(place.points[k], place.frame), Turned(geVector3d::kXAxis, place.angles[k]),
                    place.lineAngle, place.coef);
}

void DrawBeamAddedWeight(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row) {
    BeamPlacement place;
    if (!BeamPlacementOf(beam, row, place)) return;
    // Stays 0 when neither side opens as a beam load; the text is then "0.00" and no arrow
    // appears.
    double w = 0.0;
    if (MIRU_ObjPtr<MIRU_BeamConductorLoad> left(row.leftLoad); row.leftLoad.IsValid() && left.Ptr())
        w = left->GetAddedWeight();
    if (MIRU_ObjPtr<MIRU_BeamConductorLoad> right(row.rightLoad); row.rightLoad.IsValid() && right.Ptr())
        w = right->GetAddedWeight();
    // X and Y get the zero text, so at most the Z arrow is drawn: down for a positive weight, up
    // for a negative one.
    for (const gePoint3d& p : place.vertical)
        DrawLoadArrow(drawn, InModel(p, place.frame), geVector3d::kXAxis, geVector3d::kYAxis,
                      w > 0 ? geVector3d::kNZAxis : geVector3d::kZAxis, kZeroText, kZeroText, Magnitude(w));
}

void DrawBeamLateralWind(std::vector<qDataBlock32>& drawn, const KX_ID& beam, const GJHangLineRow& row,
                         const std::string& label, bool alongX) {
    BeamPlacement place;
    if (!BeamPlacementOf(beam, row, place)) return;
    const geVector3d ax = place.frame.AxisX();
    const geVector3d ay = place.frame.AxisY();
    for (int side = 0; side < 2; ++side) {
        ConductorLoadCoef c;
        double a = 0.0;
        SideLoad(side == 0 ? row.leftLoad : row.rightLoad, label, c, a);
        const std::vector<gePoint3d>& points = side == 0 ? place.left : place.right;
        if (points.empty() || c.GetCaseLabel().empty()) continue;
        const geVector3d d = side == 0 ? ay : -ay;
        const double v = c.GetLateralWindLoad();
        double x = 0.0, y = 0.0;
        // The wind load v is split by the line angle into cos(a)·v along the beam and sin(a)·v
        // across it. With a = 0, v = 5 and the beam along global X, x is 5 and y is 0, so a call
        // with alongX draws "5.00" and a call without it draws nothing.
        PlanComponents(ax * (std::cos(a) * v), d * (std::sin(a) * v), x, y);
        // The axis not asked for gets the zero text and Z gets Magnitude(0.0), so one arrow per
        // point remains at most. It points along the positive axis; the text gives the size
        // without a sign.
        for (const gePoint3d& p : points)
            DrawLoadArrow(drawn, InModel(p, place.frame), geVector3d::kXAxis, geVector3d::kYAxis, geVector3d::kZAxis,
                          alongX ? Magnitude(x) : kZeroText, alongX ? kZeroText : Magnitude(y), Magnitude(0.0));
    }
}

void DrawGroundWireLateralWind(std::vector<qDataBlock32>& drawn, const KX_ID& column, const GJHangLineRow& row,
                               const std::string& label, bool alongX) {
    GroundPlacement place;
    if (!GroundPlacementOf(column, row, label, place)) return;
    const double a = place.lineAngle;
    const double v = place.coef.GetLateralWindLoad();
    for (std::size_t k = 0; k < place.points.size(); ++k) {
        const geVector3d u = Turned(geVector3d::kXAxis, place.angles[k]);
        double x = 0.0, y = 0.0;
        // Same split as for a beam, with u, the point's own line direction, in the role of the
        // across axis and its perpendicular taking the cosine part.
        PlanComponents(u.PerpVector() * (std::cos(a) * v), u * (std::sin(a) * v), x, y);
        DrawLoadArrow(drawn, InModel(place.points[k], place.frame), geVector3d::kXAxis, geVector3d::kYAxis,
                      geVector3d::kZAxis, alongX ? Magnitude(x) : kZeroText, alongX ? kZeroText : Magnitude(y),
                      Magnitude(0.0));
    }
}

// The directions are expected as unit vectors, since the lengths below multiply them directly. The
// order of the arguments matters too: the head corners and text orientation are chosen by
// position, so dirX must lie along X, dirY along Y and dirZ along Z.
void DrawLoadArrow(std::vector<qDataBlock32>& drawn, gePoint3d point, geVector3d dirX, geVector3d dirY,
                   geVector3d dirZ, const std::string& textX, const std::string& textY, const std::string& textZ) {
    libBEK::SetLayerForShowLineOrObject();
    struct Axis {
        geVector3d d;
        const std::string& text;
        geVector3d e1, e2;
    };
    // e1 and e2 are the diagonals of the arrow head's square base, lying in the plane across each
    // axis.
    const Axis axes[3] = {{dirX, textX, {0, 1, 1}, {0, -1, 1}},
                          {dirY, textY, {1, 0, 1}, {-1, 0, 1}},
                          {dirZ, textZ, {1, 1, 0}, {-1, 1, 0}}};
    for (int i = 0; i < 3; ++i) {
        const Axis& axis = axes[i];
        // The test is on the printed text, so a value of 0.004 is left out while 0.006, printed as
        // "0.01", is drawn.
        if (axis.text == kZeroText) continue;
        const geVector3d& d = axis.d;
        const gePoint3d tip = point + d * 500.0;
        const gePoint3d base = point + d * 400.0;
        // The corners run round the base in order, so c1-c2, c2-c3, c3-c4 and c4-c1 are sides and
        // not diagonals. For the X axis they lie at (y, z) offsets (40,40), (-40,40), (-40,-40)
        // and (40,-40) from the shaft.
        const gePoint3d c1 = base + axis.e1 * 40.0, c2 = base + axis.e2 * 40.0;
        const gePoint3d c3 = base - axis.e1 * 40.0, c4 = base - axis.e2 * 40.0;
        const std::pair<gePoint3d, gePoint3d> lines[9] = {{point, tip}, {tip, c1}, {tip, c2}, {tip, c3}, {tip, c4},
                                                          {c1, c2},     {c2, c3},  {c3, c4},  {c4, c1}};
        // The shaft, four edges to the tip and four base sides. Null handles are not kept, so a
        // failed line leaves no entry in `drawn`.
        for (const auto& [from, to] : lines)
            if (const qDataBlock32 handle = libP4K::AddLine1(from, to, 3); !handle.IsNull()) drawn.push_back(handle);
        gePoint3d at;
        geVector3d first, second;
        if (i == 0) {
            // The text starts 20 or 320 beyond the tip, depending on which way the arrow points;
            // the difference equals the 300.0 passed to AddText below.
            at = d.x > 0 ? tip + d * 320.0 : tip + d * 20.0;
            first = geVector3d::kZAxis;
            second = d.PerpVector();
            if (!(d.x > 0)) second.Negate();
        } else if (i == 1) {
            at = d.y < 0 ? tip + d * 320.0 : tip + d * 20.0;
            first = geVector3d::kZAxis;
            second = geVector3d::kXAxis;
        } else {
            at = d.z < 0 ? tip + d * 320.0 : tip + d * 20.0;
            first = geVector3d::kNYAxis;
            second = geVector3d::kXAxis;
        }
        if (const qDataBlock32 handle = libP4K::AddText(axis.text, at, 3, first, second, 300.0, 30); !handle.IsNull())
            drawn.push_back(handle);
    }
}

} // namespace miru::loadview
