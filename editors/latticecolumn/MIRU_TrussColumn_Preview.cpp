/*
 * Draws a lattice column as lines, dimensions and numbered circles straight from unsaved editor
 * values. DrawRectPreview and DrawTriPreview hand over to DrawPreview, which checks the edited
 * column's kind, copies the values into a LatticePreviewInput and picks the rectangular or the
 * triangular drawing. Both drawings refuse unusable input first, let Complete fill in the tapered
 * sizes, and then climb from the ground, the top corners of one segment serving as the bottom
 * corners of the next. The widest width met on the way places the segment chain and the height
 * dimension, so these come after the climb.
 */
#include "editors/latticecolumn/MIRU_TrussColumn_Preview.h"

#include <algorithm>
#include <cmath>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_GCLRPreview.h"
#include "editors/common/MIRU_LatticePreview.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "geo/vector.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_TrussColumn.h"
#include "p4k.h"

namespace miru::lattice {

namespace {

constexpr unsigned char kChordColour = 2;
constexpr unsigned char kFaceColour = 6;
constexpr unsigned char kDiaphragmEdgeColour = 142;
constexpr unsigned char kDiaphragmInnerColour = 4;
constexpr double kNumberOffset = 1000.0; // segment-number circles stand this far right of the column
constexpr double kNumberRadius = 200.0;
// The frame and cross under a ground-wire column are what diaphragm code 11 draws.
constexpr std::int64_t kCapDiaphragm = 11;

const geVector3d& X = geVector3d::kXAxis;
const geVector3d& Z = geVector3d::kZAxis;

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d::MidPoint(a, b);
}

// Faces and diaphragms share one layer, the column's group name, and differ by colour. The
// triangular drawing takes this style for its faces but draws its diaphragms itself, in the same
// two diaphragm colours.
MIRU_LatticePreviewStyle StyleOf(const std::string& group) {
    MIRU_LatticePreviewStyle style;
    style.faceLayer = group;
    style.faceColour = kFaceColour;
    style.planeEdgeLayer = group;
    style.planeEdgeColour = kDiaphragmEdgeColour;
    style.planeInnerLayer = group;
    style.planeInnerColour = kDiaphragmInnerColour;
    style.diamondFaces = true;
    return style;
}

void Chord(const gePoint3d& a, const gePoint3d& b, const std::string& group) {
    libP4K::AddLineWithPoint1(a, b, kChordColour, group);
}

// The sizes of every segment and the buried foot's sizes: W + 2 d tan(first taper angle), or W when
// nothing is given.
struct Completed {
    std::vector<TrussSegmentSize> sizes;
    double buriedWidth = 0.0;
    double buriedHeight = 0.0;
};

// Carries the first taper on below ground. The factor 2 is there because both sides lean: with W =
// 2000, d = 1000 and a first angle whose tangent is 0.05, the foot is 2000 + 2 * 0.05 * 1000 =
// 2100 wide. A negative angle makes the foot narrower than the column at the ground.
Completed Complete(const LatticePreviewInput& in) {
    Completed c;
    TaperAngles widthTapers, heightTapers;
    c.sizes = ComputeLatticeTaper(in.segments, in.baseWidth, in.baseHeight, widthTapers, heightTapers);
    const double d = in.earthingDepth;
    c.buriedWidth =
        widthTapers.empty() ? in.baseWidth : in.baseWidth + 2.0 * std::tan(widthTapers.front().second) * d;
    c.buriedHeight = heightTapers.empty() ? in.baseHeight
                                          : in.baseHeight + 2.0 * std::tan(heightTapers.front().second) * d;
    return c;
}

// The soil-cover dimension at x = -widest / 2.
void CoverDimension(double widest, double d) {
    libP4K::AddDimension1(gePoint3d(-widest / 2, 0, -d), gePoint3d(-widest / 2, 0, 0), geVector3d::kNXAxis,
                          true, 0, 1, true);
}

// The chain of segment dimensions on the right at x = widest / 2, each with its number in a circle.
void SegmentChain(const std::vector<TrussSegmentSize>& sizes, double widest, const std::string& group) {
    // z is the running height of the segment tops. The circle stands level with the top of its
    // segment, numbered from 1 at the bottom: for a widest width of 2000 and lengths 3000 and
    // 2500, number 2 is centred at x = 1000 + 1000 = 2000, z = 5500.
    double z = 0.0;
    gePoint3d previous(widest / 2, 0, 0);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        z += sizes[i].length;
        const gePoint3d r(widest / 2, 0, z);
        libP4K::AddDimension1(previous, r, geVector3d::kNXAxis, false, 0, 1, true);
        libP4K::AddCircleWithText(std::to_string(i + 1), r + X * kNumberOffset, kNumberRadius, X, Z,
                                  kChordColour, group);
        previous = r;
    }
}

// The column's height at x = -widest / 2.
void HeightDimension(double widest, double height) {
    libP4K::AddDimension1(gePoint3d(-widest / 2, 0, 0), gePoint3d(-widest / 2, 0, height),
                          geVector3d::kNXAxis, true, 0, 1, true);
}

// A pipe ground-wire column standing on the axis at the top, dimensioned at x = -widest / 2.
void GroundWireColumnOnTop(const KX_ID& id, double widest, double height) {
    // The two drawings pass the id on whatever it holds, so an id that leads to no pipe column
    // ends here.
    MIRU_ObjPtr<MIRU_GCLR_CP> pipe(id);
    if (!pipe.Ptr()) return;
    MIRU_GCLRPreviewStyle style;
    style.pipePieceOffset = geVector3d(-widest / 2, 0, 0);
    MIRU_DrawGCLRPreview(id, gePoint3d(0, 0, height), style);
}

double TotalLength(const std::vector<TrussSegmentSize>& sizes) {
    double z = 0.0;
    for (const TrussSegmentSize& s : sizes)
        z += s.length;
    return z;
}

// Segments with one pattern each, and sizes that are numbers: an overflowing typed size draws nothing
// rather than points at infinity.
bool Drawable(const LatticePreviewInput& in) {
    // The drawings index the patterns by segment number, so a shorter pattern list would be read
    // past its end.
    if (in.segments.empty() || in.patterns.size() != in.segments.size()) return false;
    // isfinite is false for NaN too, the value an editor field holds for text that is no number,
    // so a half-typed size draws nothing instead of spreading NaN into the corner points.
    for (double v : {in.baseWidth, in.baseHeight, in.earthingDepth})
        if (!std::isfinite(v)) return false;
    for (const TrussSegmentSize& s : in.segments)
        if (!std::isfinite(s.length) || !std::isfinite(s.width) || !std::isfinite(s.height)) return false;
    return true;
}

// Rectangle corners 1 to 4 as the chords are numbered: (-,-), (+,-), (-,+), (+,+).
void RectangleCorners(double w, double h, double z, gePoint3d (&c)[4]) {
    // The index order does not follow the outline: 0 to 1 and 2 to 3 both run left to right. It
    // suits joining corner k to corner k, as the chords do, but walking round the plan needs 2 and
    // 3 swapped.
    c[0] = gePoint3d(-w / 2, -h / 2, z);
    c[1] = gePoint3d(w / 2, -h / 2, z);
    c[2] = gePoint3d(-w / 2, h / 2, z);
    c[3] = gePoint3d(w / 2, h / 2, z);
}

// Triangle corners: (-,-), (+,-), apex.
void TriangleCorners(double w, double h, double z, gePoint3d (&c)[3]) {
    c[0] = gePoint3d(-w / 2, -h / 2, z);
    c[1] = gePoint3d(w / 2, -h / 2, z);
    c[2] = gePoint3d(0, h / 2, z);
}

} // namespace

void DrawRectangleLatticeSegment(const gePoint3d (&bottom)[4], const gePoint3d (&top)[4],
                                 const LatticeWebTypes& pattern, bool capTop, const std::string& group) {
    // The cap's code goes into a copy, because the caller's pattern must stay as it is.
    LatticeWebTypes drawn = pattern;
    if (capTop) drawn.HoriCrossSectionType = kCapDiaphragm;
    MIRU_DrawLatticePanel(bottom, top, drawn, false, StyleOf(group));
}

void DrawTriangleLatticeDiaphragm(const gePoint3d& a, const gePoint3d& b, const gePoint3d& c,
                                  std::int64_t code, bool cap, const std::string& group) {
    // The cap is tested before the code, so a top segment with code 0 still gets its triangle and
    // members under a ground-wire column.
    if (!cap && code == 0) return;
    auto edge = [&](const gePoint3d& p, const gePoint3d& q) {
        libP4K::AddLineWithPoint1(p, q, kDiaphragmEdgeColour, group);
    };
    auto inner = [&](const gePoint3d& p, const gePoint3d& q) {
        libP4K::AddLineWithPoint1(p, q, kDiaphragmInnerColour, group);
    };
    edge(a, b), edge(b, c), edge(c, a);
    if (cap) {
        // Half-way between the apex and the middle of the front side lies the column axis, not the
        // centroid: for corners (-500, -600), (500, -600) and (0, 600) the middle of a and b is
        // (0, -600), and the middle of that and c is (0, 0), where the ground-wire column stands.
        const gePoint3d axis = Mid(c, Mid(a, b));
        inner(c, axis), inner(a, axis), inner(b, axis);
    } else if (code == 29) {
        const gePoint3d ab = Mid(a, b), ac = Mid(a, c), bc = Mid(b, c);
        inner(ac, ab), inner(ab, bc), inner(bc, ac);
    }
}

void DrawRectangleLatticePreview(const LatticePreviewInput& in) {
    if (!Drawable(in)) return;
    const std::string group = kRectangleLatticeGroup;
    const double W = in.baseWidth, H = in.baseHeight, d = in.earthingDepth;
    // The drawing below uses the completed sizes; in.segments may still hold 0 or -1 for a width
    // or height that follows the taper.
    const Completed completed = Complete(in);
    const std::vector<TrussSegmentSize>& sizes = completed.sizes;

    gePoint3d ground[4];
    RectangleCorners(W, H, 0.0, ground);
    double widest = W;
    // Zero or negative cover draws neither the foot nor its dimension, and widest then starts from
    // the ground width alone.
    if (d > 0) {
        gePoint3d buried[4];
        RectangleCorners(completed.buriedWidth, completed.buriedHeight, -d, buried);
        for (int k = 0; k < 4; ++k)
            Chord(buried[k], ground[k], group);
        widest = std::max(widest, completed.buriedWidth);
        CoverDimension(widest, d);
    }

    // A copy, since the loop overwrites previous while ground is still needed for the plan
    // dimensions at the end.
    gePoint3d previous[4] = {ground[0], ground[1], ground[2], ground[3]};
    double z = 0.0;
    const bool cap = in.groundWireColumn.IsValid();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        z += sizes[i].length;
        gePoint3d top[4];
        RectangleCorners(sizes[i].width, sizes[i].height, z, top);
        for (int k = 0; k < 4; ++k)
            Chord(previous[k], top[k], group);
        // The segment runs its corners round the outline: 1, 2, 4, 3.
        const gePoint3d lower[4] = {previous[0], previous[1], previous[3], previous[2]};
        const gePoint3d upper[4] = {top[0], top[1], top[3], top[2]};
        // The cap goes to the last segment alone; the ones below keep their own diaphragm code.
        DrawRectangleLatticeSegment(lower, upper, in.patterns[i], cap && i + 1 == sizes.size(), group);
        // Has to follow the drawing of the segment, which needs the old corners as its bottom.
        std::copy(std::begin(top), std::end(top), std::begin(previous));
        widest = std::max(widest, sizes[i].width);
    }

    const double height = TotalLength(sizes);
    SegmentChain(sizes, widest, group);
    HeightDimension(widest, height);
    libP4K::AddDimension1(ground[0], ground[1], geVector3d::kYAxis, false, 0, 1, true);
    libP4K::AddDimension1(ground[1], ground[3], geVector3d::kNXAxis, false, 0, 1, true);
    GroundWireColumnOnTop(in.groundWireColumn, widest, height);
}

void DrawTriangleLatticePreview(const LatticePreviewInput& in) {
    if (!Drawable(in)) return;
    const std::string group = kTriangleLatticeGroup;
    const MIRU_LatticePreviewStyle style = StyleOf(group);
    const double W = in.baseWidth, H = in.baseHeight, d = in.earthingDepth;
    const Completed completed = Complete(in);
    const std::vector<TrussSegmentSize>& sizes = completed.sizes;

    gePoint3d ground[3];
    TriangleCorners(W, H, 0.0, ground);
    double widest = W;
    if (d > 0) {
        gePoint3d buried[3];
        TriangleCorners(completed.buriedWidth, completed.buriedHeight, -d, buried);
        for (int k = 0; k < 3; ++k)
            Chord(buried[k], ground[k], group);
        widest = std::max(W, completed.buriedWidth);
        CoverDimension(widest, d);
    }

    gePoint3d b[3] = {ground[0], ground[1], ground[2]};
    double z = 0.0;
    const bool cap = in.groundWireColumn.IsValid();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        z += sizes[i].length;
        gePoint3d t[3];
        TriangleCorners(sizes[i].width, sizes[i].height, z, t);
        for (int k = 0; k < 3; ++k)
            Chord(b[k], t[k], group);
        // Three faces are drawn from the pattern; its back face code is not used here.
        const LatticeWebTypes& pattern = in.patterns[i];
        // The side faces run from the apex chord towards the front chords, so that equal codes on the
        // left and the right face mirror each other.
        MIRU_DrawLatticeFace(b[0], b[1], t[0], t[1], pattern.FrontWebMemberType, style);
        MIRU_DrawLatticeFace(b[2], b[0], t[2], t[0], pattern.LeftWebMemberType, style);
        MIRU_DrawLatticeFace(b[2], b[1], t[2], t[1], pattern.RightWebMemberType, style);
        DrawTriangleLatticeDiaphragm(t[0], t[1], t[2], pattern.HoriCrossSectionType,
                                     cap && i + 1 == sizes.size(), group);
        std::copy(std::begin(t), std::end(t), std::begin(b));
        widest = std::max(widest, sizes[i].width);
    }

    const double height = TotalLength(sizes);
    SegmentChain(sizes, widest, group);
    HeightDimension(widest, height);
    libP4K::AddDimension1(ground[0], ground[1], geVector3d::kYAxis, false, 0, 1, true);
    // The apex lies at x = 0, so the depth is taken to a point on the right-hand side that shares
    // the apex's y: from -H / 2 to H / 2, which is H.
    libP4K::AddDimension1(ground[1], gePoint3d(widest / 2, H / 2, 0), geVector3d::kNXAxis, false, 0, 1, true);
    GroundWireColumnOnTop(in.groundWireColumn, widest, height);
}

void DrawPreview(const MIRU_TrussColumn_Params& values, const KX_ID& column) {
    const bool rectangle = values.IsRectangular();
    const bool ofKind = rectangle ? MIRU_ObjPtr<MIRU_TrussColumnRectangle>(column).Ptr() != nullptr
                                  : MIRU_ObjPtr<MIRU_TrussColumnTriangle>(column).Ptr() != nullptr;
    // The edited column serves for this kind check alone; the sizes and patterns drawn come from
    // the editor's values.
    if (!ofKind) return;
    LatticePreviewInput in;
    in.baseWidth = values.baseWidth;
    in.baseHeight = values.baseHeight;
    in.earthingDepth = values.earthingDepth;
    // Any other object leaves the id invalid, which drops both the pipe and the cap frame, so the
    // two cannot disagree.
    if (MIRU_ObjPtr<MIRU_GCLR_CP>(values.gclr).Ptr()) in.groundWireColumn = values.gclr;
    in.segments = values.sizes;
    in.patterns = values.patterns;
    if (rectangle)
        DrawRectangleLatticePreview(in);
    else
        DrawTriangleLatticePreview(in);
}

void DrawRectPreview(const MIRU_TrussColumnRect_Params& values, const KX_ID& column) {
    DrawPreview(values, column);
}

void DrawTriPreview(const MIRU_TrussColumnTri_Params& values, const KX_ID& column) {
    DrawPreview(values, column);
}

} // namespace miru::lattice
