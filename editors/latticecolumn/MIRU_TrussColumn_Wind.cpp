/*
 * Computes wind shielding ratios and shape coefficients for a lattice column by building its
 * geometry from the bottom up and summing member areas on two faces. The public entry points check
 * the column's class, copy the editor values into a LatticeWindInput and hand it to
 * CalcLatticeWindReference, which does the work. That function carries the corners of the last
 * plan level from segment to segment, so chords and segments have to be visited in bottom-to-top
 * order. The summed areas become ratios, and the ratios then pick values from the fixed tables.
 * Inputs that cannot be used leave the result, or the part they concern, at its default.
 */
#include "editors/latticecolumn/MIRU_TrussColumn_Wind.h"

#include <cmath>

#include "core/MIRU_Object.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"
#include "sections/MIRU_Section.h"

namespace miru::lattice {

namespace {

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d::MidPoint(a, b);
}

// The width of a section; 0 for an id that names none.
double WidthOf(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    return section.Ptr() ? section->Width() : 0.0;
}

// The chord corners of a plan of size w x h at height z: rectangle (-,-), (+,-), (+,+), (-,+); triangle
// (-,-), (+,-), apex. The faces walked use (-,-) and, for the X face, `xFaceOther` and for the Y face (+,-).
struct Corners {
    gePoint3d minusMinus; // (-w/2, -h/2): on both walked faces
    gePoint3d plusMinus;  // (+w/2, -h/2): the Y face's other chord
    gePoint3d xFaceOther; // (-w/2, +h/2), or the apex (0, +h/2) of a triangle: the X face's other chord
};

// The plan is centred on the z axis, so a tapering segment moves its chords inwards on both sides.
// With w = 4 and h = 2 the shared corner is (-2, -1, z); the other X-face chord is (-2, 1, z) for
// a rectangle and (0, 1, z) for a triangle.
Corners CornersAt(LatticePlan plan, double w, double h, double z) {
    Corners c;
    c.minusMinus = gePoint3d(-w / 2, -h / 2, z);
    c.plusMinus = gePoint3d(w / 2, -h / 2, z);
    c.xFaceOther = plan == LatticePlan::Triangle ? gePoint3d(0.0, h / 2, z) : gePoint3d(-w / 2, h / 2, z);
    return c;
}

double Interpolated(const std::vector<double>& table, double ratio) {
    // The status of the interpolation is dropped, so the value starts at the neutral 1.0 and is
    // never uninitialised.
    double value = 1.0;
    (void)qAlgorithm::Interpolation1D(ShieldingRatios(), table, ratio, value);
    return value;
}

} // namespace

// The ratios are the common abscissa of the four shape tables below. Entries are paired by index,
// so every table must keep the same five positions, in the same order.
const std::vector<double>& ShieldingRatios() {
    static const std::vector<double> table{0.1, 0.2, 0.3, 0.4, 0.5};
    return table;
}
const std::vector<double>& RectangleFaceShapes() {
    static const std::vector<double> table{2.6, 2.4, 2.2, 2.0, 1.9};
    return table;
}
const std::vector<double>& TriangleFaceShapes() {
    static const std::vector<double> table{2.4, 2.2, 2.0, 1.8, 1.6};
    return table;
}
const std::vector<double>& DiagonalSingleAngleShapes() {
    static const std::vector<double> table{2.9, 2.7, 2.4, 2.2, 1.9};
    return table;
}
const std::vector<double>& DiagonalDoubleAngleShapes() {
    static const std::vector<double> table{3.1, 2.9, 2.7, 2.4, 2.0};
    return table;
}

// The corners run round the panel, so p1-p4 and p2-p3 are its sides. For p1 (0,0), p2 (3,0), p3
// (3,4), p4 (0,4), code 276 adds two diagonals of 5 each; with width 0.1 the area is 10 * 0.1 = 1.
double CalcPanelWebArea(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                        double width, std::int64_t code) {
    const gePoint3d mb = Mid(p1, p2); // bottom middle
    const gePoint3d mt = Mid(p4, p3); // top middle
    const gePoint3d s1 = Mid(p1, p4); // middle of side 1
    const gePoint3d s2 = Mid(p2, p3); // middle of side 2
    double length = 0.0;
    auto member = [&](const gePoint3d& a, const gePoint3d& b) { length += a.DistanceTo(b); };
    // These two half-panel shapes are shared by several codes: 279 and 281 add the middle strut to
    // one of them, 288 joins both, and 289 does both and adds the strut.
    auto toSide1 = [&] { member(p3, s1), member(s1, p2); }; // 277
    auto toSide2 = [&] { member(p4, s2), member(s2, p1); }; // 278
    switch (code) {
    case 272:
        member(p1, p3);
        break;
    case 273:
        member(p4, p2);
        break;
    case 274:
        member(p1, mt), member(mt, p2);
        break;
    case 275:
        member(p4, mb), member(mb, p3);
        break;
    case 276:
        member(p1, p3), member(p4, p2);
        break;
    case 277:
        toSide1();
        break;
    case 278:
        toSide2();
        break;
    case 279:
        toSide1(), member(s1, s2);
        break;
    case 281:
        toSide2(), member(s1, s2);
        break;
    case 288:
        toSide1(), toSide2();
        break;
    case 289:
        toSide1(), toSide2(), member(s1, s2);
        break;
    case 290: {
        // k1 and k2 are the middles of the two legs that meet at the top middle. From each, one
        // short member runs to the middle of the near side and one to the top corner on that side.
        const gePoint3d k1 = Mid(p1, mt);
        const gePoint3d k2 = Mid(p2, mt);
        member(p1, mt), member(s1, k1), member(p4, k1), member(mt, p2), member(k2, s2), member(k2, p3);
        break;
    }
    default:
        break;
    }
    return length * width;
}

TrussColumnLoadWind CalcLatticeWindReference(const LatticeWindInput& in) {
    TrussColumnLoadWind result = TrussColumnLoadWind::Defaults();
    const std::size_t n = in.segments.size();
    // The walk below indexes all these lists with the segment index and no further check, so
    // unequal lengths end here with the defaults. The chord list is exempt because it has one
    // entry per stretch, not per segment.
    if (n == 0 || in.patterns.size() != n || in.frontBackWebs.size() != n || in.leftRightWebs.size() != n ||
        in.horizontals.size() != n)
        return result;

    const double A = in.baseWidth;
    const double B = in.baseHeight;
    TaperAngles widthTapers, heightTapers;
    // Gives the sizes that the walk uses in place of the raw input; the taper angles it also fills
    // are not needed here.
    const std::vector<TrussSegmentSize> sizes =
        ComputeLatticeTaper(in.segments, A, B, widthTapers, heightTapers);

    // The walk starts from the bottom plan at z = 0. Each segment then spans from these corners to
    // its own top corners.
    Corners previous = CornersAt(in.plan, A, B, 0.0);
    double z = 0.0, chordLength = 0.0, ax = 0.0, ay = 0.0;
    std::size_t s = 0;
    for (const ChordSectionRecord& stretch : in.chords) {
        MIRU_ObjPtr<MIRU_SectionBase> chord(stretch.section);
        // Skipping leaves s where it was, so the next stretch takes over the same segments. If a
        // first stretch of 2 lengths names no section, a second one of 3 covers segments 0 to 2.
        if (!chord.Ptr()) continue;
        const double wc = chord->Width();
        const std::size_t end = s + stretch.lengths.size();
        // A stretch may list more lengths than there are segments left; the bound n keeps the
        // index inside the lists.
        for (std::size_t i = s; i < end && i < n; ++i) {
            z += sizes[i].length;
            const Corners top = CornersAt(in.plan, sizes[i].width, sizes[i].height, z);
            const double leg = previous.minusMinus.DistanceTo(top.minusMinus);
            // The chord at the shared corner lies on both faces, so its leg counts in ax and in
            // ay. Distances are taken in space, so a leaning chord counts with its true length,
            // not its height.
            ax += wc * (previous.xFaceOther.DistanceTo(top.xFaceOther) + leg);
            ay += wc * (leg + previous.plusMinus.DistanceTo(top.plusMinus));
            // The diaphragm is counted at the top of the segment, which means the bottom plan adds
            // no horizontal edges.
            if (in.patterns[i].HoriCrossSectionType != 0) {
                const double wh = WidthOf(in.horizontals[i]);
                ax += wh * top.xFaceOther.DistanceTo(top.minusMinus);
                ay += wh * top.minusMinus.DistanceTo(top.plusMinus);
            }
            // The corners are passed so that p3 stands above p2 and p4 above p1. Swapping the last
            // two would turn the panel's sides into its diagonals and change the area of nearly
            // every code.
            ax += CalcPanelWebArea(previous.xFaceOther, previous.minusMinus, top.minusMinus, top.xFaceOther,
                                   WidthOf(in.leftRightWebs[i]), in.patterns[i].LeftWebMemberType);
            ay += CalcPanelWebArea(previous.minusMinus, previous.plusMinus, top.plusMinus, top.minusMinus,
                                   WidthOf(in.frontBackWebs[i]), in.patterns[i].FrontWebMemberType);
            chordLength += leg;
            // Must follow all uses of the lower corners, since the next segment starts where this
            // one ends.
            previous = top;
        }
        s = end;
    }

    // Gross areas: the total chord length times the bottom size across the face; the taper does not enter.
    const double gx = chordLength * B;
    const double gy = chordLength * A;
    // With a chord length of 10 and B = 2 the gross area is 20; a member area of 4 gives 0.2,
    // where the rectangle table holds 2.4. Zero, negative or NaN areas fail the comparisons and
    // keep the default.
    if (gx > 0.0 && ax > 0.0 && std::isfinite(ax / gx)) result.ShieldX = ax / gx;
    if (gy > 0.0 && ay > 0.0 && std::isfinite(ay / gy)) result.ShieldY = ay / gy;
    const std::vector<double>& faceTable =
        in.plan == LatticePlan::Triangle ? TriangleFaceShapes() : RectangleFaceShapes();
    result.ShapeX = Interpolated(faceTable, result.ShieldX);
    result.ShapeY = Interpolated(faceTable, result.ShieldY);
    if (in.plan == LatticePlan::Triangle) return result;

    // Wind along the diagonal: the two ratios blended by the diagonal's direction. A plan of no size
    // has no direction; the blend then stands at 1.
    const double a = std::atan2(B, A);
    // For A = 3 and B = 4, cos(a) is 0.6 and sin(a) 0.8, so both weights are 2.4 and the
    // denominator is 4.8. Ratios of 0.2 and 0.4 then blend to 0.3, where the single-angle table
    // holds 2.4 and the double-angle table 2.7.
    const double denominator = B * std::cos(a) + A * std::sin(a);
    double diagonal = 1.0;
    if (denominator != 0.0) {
        const double blended =
            (B * result.ShieldX * std::cos(a) + A * result.ShieldY * std::sin(a)) / denominator;
        if (std::isfinite(blended)) diagonal = blended;
    }
    result.DiagonalSingle = Interpolated(DiagonalSingleAngleShapes(), diagonal);
    result.DiagonalDouble = Interpolated(DiagonalDoubleAngleShapes(), diagonal);
    return result;
}

TrussColumnLoadWind CalcWindReference(const MIRU_TrussColumn_Params& values, const KX_ID& column) {
    const bool rectangle = values.IsRectangular();
    // The column id serves for this class check alone; all numbers come from the values.
    const bool ofKind = rectangle ? MIRU_ObjPtr<MIRU_TrussColumnRectangle>(column).Ptr() != nullptr
                                  : MIRU_ObjPtr<MIRU_TrussColumnTriangle>(column).Ptr() != nullptr;
    if (!ofKind) return TrussColumnLoadWind::Defaults();
    LatticeWindInput in;
    in.plan = rectangle ? LatticePlan::Rectangle : LatticePlan::Triangle;
    in.baseWidth = values.baseWidth;
    in.baseHeight = values.baseHeight;
    in.segments = values.sizes;
    in.patterns = values.patterns;
    in.chords = values.chords;
    in.frontBackWebs = values.frontBackWebSec;
    in.leftRightWebs = values.leftRightWebSec;
    in.horizontals = values.horiPoleSec;
    return CalcLatticeWindReference(in);
}

TrussColumnLoadWind CalcRectWindReference(const MIRU_TrussColumnRect_Params& values, const KX_ID& column) {
    return CalcWindReference(values, column);
}

TrussColumnLoadWind CalcTriWindReference(const MIRU_TrussColumnTri_Params& values, const KX_ID& column) {
    return CalcWindReference(values, column);
}

} // namespace miru::lattice
