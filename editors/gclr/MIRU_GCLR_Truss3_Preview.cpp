/*
 * Turns the editor's values into preview entities and changes none of those values. DrawPreview
 * first turns down sizes it cannot draw, then adds the rigid bars, hang-line arrows, segments,
 * dimensions and rod in that order. Segments are built from the foot upwards: the top corners of
 * one become the bottom corners of the next, and DrawPanel fills in the faces and the
 * cross-section between them. The column's axis stands at x = y = 0, with the foot at z = 0 and
 * the apex of the triangle towards +Y.
 */
#include "editors/gclr/MIRU_GCLR_Truss3_Preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editors/common/MIRU_LatticePreview.h"
#include "p4k.h"
#include "platform.h"

namespace miru::gclr3 {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned char kRigidEdge = 4;
constexpr unsigned char kRigidSpoke = 2;
constexpr unsigned char kHangColour = 2;
constexpr unsigned char kChordColour = 2;
constexpr unsigned char kRodColour = 1;
constexpr double kArrowLength = 500.0;
constexpr double kBarbLength = 100.0;
constexpr double kMarkOffset = 1000.0;
constexpr double kMarkRadius = 200.0;

const char* const kChordLayer = "三角形避雷针";
const char* const kPlaneLayer = "三角形格构柱";

const geVector3d& X = geVector3d::kXAxis;
const geVector3d& Y = geVector3d::kYAxis;
const geVector3d& Z = geVector3d::kZAxis;

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

const MIRU_LatticePreviewStyle& FaceStyle() {
    static const MIRU_LatticePreviewStyle style = [] {
        MIRU_LatticePreviewStyle s;
        s.faceLayer = kChordLayer;
        s.faceColour = 6;
        return s;
    }();
    return style;
}

void Line(const gePoint3d& a, const gePoint3d& b, unsigned char colour, const char* layer) {
    libP4K::AddLineWithPoint1(a, b, colour, layer);
}

// The topmost segment ignores its code and gets the outline with three spokes to e, halfway
// between t2 and the middle of the opposite edge: corners (-300, -300), (300, -300) and (0, 300)
// give e = (0, 0). Elsewhere code 0 draws nothing, 29 adds a triangle through the edge midpoints,
// and any other code draws the bare outline.
void DrawCrossSection(const gePoint3d& t0, const gePoint3d& t1, const gePoint3d& t2, std::int64_t code, bool top) {
    if (top) {
        const gePoint3d u = Mid(t0, t1);
        const gePoint3d e = Mid(t2, u);
        Line(t0, t1, 142, kPlaneLayer), Line(t1, t2, 142, kPlaneLayer), Line(t2, t0, 142, kPlaneLayer);
        Line(t2, e, 4, kPlaneLayer), Line(t0, e, 4, kPlaneLayer), Line(t1, e, 4, kPlaneLayer);
        return;
    }
    if (code == 0) return;
    Line(t0, t1, 142, kPlaneLayer), Line(t1, t2, 142, kPlaneLayer), Line(t2, t0, 142, kPlaneLayer);
    if (code != 29) return;
    const gePoint3d m02 = Mid(t0, t2);
    const gePoint3d m01 = Mid(t0, t1);
    const gePoint3d m12 = Mid(t1, t2);
    Line(m02, m01, 4, kPlaneLayer), Line(m01, m12, 4, kPlaneLayer), Line(m12, m02, 4, kPlaneLayer);
}

// -d turned by `degrees` about Z.
geVector3d Barb(const geVector3d& d, double degrees) {
    const double r = degrees * kPi / 180.0;
    // For d = (1, 0) and 45 degrees this is about (-0.707, -0.707), so a barb added at the arrow's
    // tip runs back along the shaft.
    return geVector3d(-(d.x * std::cos(r) - d.y * std::sin(r)), -(d.x * std::sin(r) + d.y * std::cos(r)), 0.0);
}

void DrawHangArrows(const MIRU_GCLR_Truss3Params& params) {
    for (const GCLRHangLineRow& row : params.rows) {
        if (!row.used || !std::isfinite(row.height) || !std::isfinite(row.angle)) continue;
        const double radians = row.angle * kPi / 180.0;
        const geVector3d d(std::cos(radians), std::sin(radians), 0.0);
        // At y = 0 the triangle is half as wide as its base, so an arrow at 0 or 180 degrees
        // starts a quarter of the width from the axis, on the sloping side: 300 for a width of
        // 1200. Other angles start half the height out, which at 90 and 270 degrees is the apex
        // and the front edge.
        const bool side = std::fabs(row.angle - 0.0) < 1e-6 || std::fabs(row.angle - 180.0) < 1e-6;
        const double reach = side ? params.bottomWidth / 4 : params.bottomHeight / 2;
        const gePoint3d p = gePoint3d(0, 0, row.height) + d * reach;
        const gePoint3d q = p + d * kArrowLength;
        Line(q, q + Barb(d, 45.0) * kBarbLength, kHangColour, "挂线");
        Line(q, q + Barb(d, -45.0) * kBarbLength, kHangColour, "挂线");
        Line(p, q, kHangColour, "挂线");
    }
}

} // namespace

void DrawPanel(const gePoint3d& p0, const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3,
               const gePoint3d& p4, const gePoint3d& p5, const LatticeWebTypes& web, bool top) {
    // Each face takes its two bottom corners, then the top corners above them in the same order;
    // reversing one pair alone would cross the face. Both side faces start from the apex.
    MIRU_DrawLatticeFace(p0, p1, p3, p4, web.FrontWebMemberType, FaceStyle());
    MIRU_DrawLatticeFace(p2, p0, p5, p3, web.LeftWebMemberType, FaceStyle());
    MIRU_DrawLatticeFace(p2, p1, p5, p4, web.RightWebMemberType, FaceStyle());
    DrawCrossSection(p3, p4, p5, web.HoriCrossSectionType, top);
}

void DrawPreview(const MIRU_GCLR_Truss3Params& params) {
    if (params.segments.empty() || params.webs.size() != params.segments.size()) return;
    const double W = params.bottomWidth;
    const double H = params.bottomHeight;
    if (!std::isfinite(W) || !std::isfinite(H)) return;
    const std::vector<TrussSegmentSize> segments = params.TaperedSegments();
    // The segment loop indexes webs by position in the tapered list, so the size of that list has
    // to match as well.
    if (segments.size() != params.webs.size()) return;
    // Checked before the first line is added, so a bad size leaves no half-drawn column.
    for (const TrussSegmentSize& s : segments)
        if (!std::isfinite(s.length) || !std::isfinite(s.width) || !std::isfinite(s.height)) return;

    const gePoint3d o(0, 0, 0);
    const gePoint3d l0(-W / 2, -H / 2, 0);
    const gePoint3d r0(W / 2, -H / 2, 0);
    const gePoint3d t0(0, H / 2, 0);
    if (!params.single) {
        Line(l0, r0, kRigidEdge, "刚性杆"), Line(t0, r0, kRigidEdge, "刚性杆");
        Line(l0, t0, kRigidSpoke, "刚性杆"), Line(l0, o, kRigidSpoke, "刚性杆");
        Line(t0, o, kRigidSpoke, "刚性杆"), Line(r0, o, kRigidSpoke, "刚性杆");
    }
    DrawHangArrows(params);

    gePoint3d l = l0, r = r0, t = t0;
    double z = 0.0;
    double widest = W;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const TrussSegmentSize& s = segments[i];
        // Width and height belong to the upper end of a segment, so z moves up before the corners
        // are set: lengths 2000 and 3000 put them at 2000 and 5000.
        z += s.length;
        const gePoint3d l1(-s.width / 2, -s.height / 2, z);
        const gePoint3d r1(s.width / 2, -s.height / 2, z);
        const gePoint3d t1(0, s.height / 2, z);
        Line(l, l1, kChordColour, kChordLayer), Line(r, r1, kChordColour, kChordLayer);
        Line(t, t1, kChordColour, kChordLayer);
        DrawPanel(l, r, t, l1, r1, t1, params.webs[i], i + 1 == segments.size());
        l = l1, r = r1, t = t1;
        widest = std::max(widest, s.width);
    }

    // A second pass is needed because the dimensions stand at the widest half-width, known only
    // after the last segment. With a widest of 1200 they stand at x = 600 and the marks at x =
    // 1600, each mark level with the top of its segment.
    double z0 = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const double z1 = z0 + segments[i].length;
        libP4K::AddDimension1(gePoint3d(widest / 2, 0, z0), gePoint3d(widest / 2, 0, z1), geVector3d::kNXAxis, false, 0,
                              1, true);
        libP4K::AddCircleWithText(strFmt("%d", static_cast<int>(i) + 1), gePoint3d(widest / 2 + kMarkOffset, 0, z1),
                                  kMarkRadius, X, Z, kChordColour, kChordLayer);
        z0 = z1;
    }
    const double top = z;
    libP4K::AddDimension1(gePoint3d(-widest / 2, 0, 0), gePoint3d(-widest / 2, 0, top), geVector3d::kNXAxis, true, 0, 1,
                          true);
    libP4K::AddDimension1(l0, r0, Y, false, 0, 1, true);
    libP4K::AddDimension1(r0, gePoint3d(widest / 2, H / 2, 0), geVector3d::kNXAxis, false, 0, 1, true);

    if (params.groundMode || params.rodLengths.empty()) return;
    // One length that is not finite drops the whole rod; the column already drawn stays.
    for (double length : params.rodLengths)
        if (!std::isfinite(length)) return;
    libP4K::AddLineWithPoint3(gePoint3d(0, 0, top), Z, params.rodLengths, kRodColour, "避雷针");
    // Holds the rod length already dimensioned: two pieces of 3000 on a lattice of 5000 run from
    // 5000 to 8000 and from 8000 to 11000.
    double below = 0.0;
    for (double length : params.rodLengths) {
        libP4K::AddDimension1(gePoint3d(0, 0, top + below), gePoint3d(0, 0, top + below + length), geVector3d::kNXAxis,
                              true, 0, 1, true);
        below += length;
    }
}

} // namespace miru::gclr3
