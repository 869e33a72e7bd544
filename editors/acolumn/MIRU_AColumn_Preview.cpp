// The A-frame column preview: the legs lie in the X-Z plane with the column's centre line on Z, standing
// on the top of the attached fire wall (drawn in the same plane, centred on x = 0) or on the ground; the
// end brace lies in the plane x = 0 on the +Y side and reaches down to the ground outside the wall; the
// ground-wire column stands on the apex.
#include <cmath>

#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "editors/common/MIRU_GCLRPreview.h"
#include "model/MIRU_FireWall.h"
#include "p4k.h"
#include "platform.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr unsigned char kWallColumnColour = 2;
constexpr unsigned char kWallBeamColour = 142;
constexpr unsigned char kLegColour = 2;
constexpr unsigned char kDiaphragmColour = 142;
constexpr unsigned char kBraceColour = 6;
constexpr unsigned char kLinkColour = 1;
constexpr const char* kWallColumnLayer = "防火墙柱";
constexpr const char* kWallBeamLayer = "防火墙梁";
constexpr const char* kLegLayer = "人字柱";
constexpr const char* kMainLayer = "主横隔";
constexpr const char* kSubLayer = "次横隔";
constexpr const char* kBraceLayer = "端撑";
constexpr const char* kLinkLayer = "刚性杆";

const geVector3d& Y = geVector3d::kYAxis;
const geVector3d& Z = geVector3d::kZAxis;
const geVector3d& NX = geVector3d::kNXAxis;
const geVector3d& NY = geVector3d::kNYAxis;

// Gives the distance from the start to joint k: for {3000, 5000}, k = 0 gives 0, k = 1 gives 3000,
// and a k past the end gives the full 8000.
double SumFirst(const std::vector<double>& values, std::size_t k) {
    double sum = 0.0;
    for (std::size_t i = 0; i < k && i < values.size(); ++i)
        sum += values[i];
    return sum;
}

// The fire wall in the plane y = 0, centred on x = 0, standing on the ground.
void DrawWall(const MIRU_FireWall_RC& wall) {
    const std::vector<double> widths = wall.GetLengthXs();
    const std::vector<double> storeys = wall.GetLengthZs();
    const double w = f64VectorSum(widths);
    const double f = f64VectorSum(storeys);
    const double sf = wall.GetLengthZSoil();
    // The loop includes widths.size() because n spans have n + 1 columns. Widths {4000, 6000} give
    // w = 10000 and columns at x = -5000, -1000 and 5000.
    for (std::size_t k = 0; k <= widths.size(); ++k) {
        const double x = -w / 2 + SumFirst(widths, k);
        libP4K::AddLineWithPoint1(gePoint3d(x, 0, 0), gePoint3d(x, 0, f), kWallColumnColour,
                                  kWallColumnLayer);
    }
    for (std::size_t k = 0; k <= widths.size(); ++k) {
        const double x = -w / 2 + SumFirst(widths, k);
        libP4K::AddLineWithPoint1(gePoint3d(x, 0, 0), gePoint3d(x, 0, -sf), kWallColumnColour,
                                  kWallColumnLayer);
    }
    // Starts at 1 because a beam lies at the top of its storey; the last one is at height f, where
    // the legs stand.
    for (std::size_t j = 1; j <= storeys.size(); ++j) {
        const double z = SumFirst(storeys, j);
        libP4K::AddLineWithPoint1(gePoint3d(-w / 2, 0, z), gePoint3d(w / 2, 0, z), kWallBeamColour,
                                  kWallBeamLayer);
    }
    if (wall.GetHasL0Beam()) {
        // This beam's height is its own offset from the ground and does not shift the storey
        // beams.
        const double z = wall.GetL0BOffsetZ();
        libP4K::AddLineWithPoint1(gePoint3d(-w / 2, 0, z), gePoint3d(w / 2, 0, z), kWallBeamColour,
                                  kWallBeamLayer);
    }
    libP4K::AddDimension1(gePoint3d(w / 2, 0, 0), gePoint3d(-w / 2, 0, 0), NY, true, 0, 1, true);
    libP4K::AddDimension1(gePoint3d(-w / 2, 0, 0), gePoint3d(-w / 2, 0, f), NX, true, 0, 1, true);
}

MIRU_GCLRPreviewStyle GroundWireStyle(const gePoint3d& chainStart, const geVector3d& chainSide) {
    MIRU_GCLRPreviewStyle style;
    style.pipeChainStart = chainStart;
    style.pipeChainSide = chainSide;
    style.chordLayer = kLegLayer;
    style.circleLayer = "四边形避雷针";
    style.lattice.faceLayer = kLegLayer;
    style.lattice.planeEdgeLayer = kLegLayer;
    style.lattice.planeInnerLayer = kLegLayer;
    return style;
}

} // namespace

void MIRU_AColumnParams::DrawPreview(bool withGCLR) const {
    // Past this check there is at least one height and the root opening exceeds the top width,
    // which the divisions and joint loops below rely on.
    if (!CanDraw()) return;
    const std::size_t n = heights.size();
    const double s = soil;
    const double h = f64VectorSum(heights);
    // The angle between a leg and the ground. For h = 8000, a root opening of 5000 and a top width
    // of 1000, each leg moves in by 2000, so the tangent is 4 and theta is about 76 degrees.
    const double theta = std::atan(h / ((rootOpening - topWidth) * 0.5));
    const double sinTheta = std::sin(theta);

    MIRU_ObjPtr<MIRU_FireWall_RC> wall(fireWall);
    // Stays 0 without a wall, which puts the feet of the legs on the ground.
    const double f = wall.Ptr() ? f64VectorSum(wall->GetLengthZs()) : 0.0;
    if (wall.Ptr()) DrawWall(*wall.Ptr());

    // Legs.
    const gePoint3d left(-rootOpening / 2, 0, f);
    const gePoint3d right(rootOpening / 2, 0, f);
    // The apex lies midway between the leg tops and level with them. The legs end half the top
    // width short of it, and the link lines close that gap.
    const gePoint3d apex(0, 0, h + f);
    const geVector3d uL(std::cos(theta), 0, sinTheta);
    const geVector3d uR(-std::cos(theta), 0, sinTheta);
    // Heights are vertical, so each is divided by sinTheta to get the length along the slope. With
    // the figures above, 8000 becomes about 8246. Both legs share the list because they mirror
    // each other.
    std::vector<double> legPieces;
    for (double height : heights)
        legPieces.push_back(height / sinTheta);
    libP4K::AddLineWithPoint3(left, uL, legPieces, kLegColour, kLegLayer);
    libP4K::AddLineWithPoint3(right, uR, legPieces, kLegColour, kLegLayer);
    if (s >= kTiny) {
        // The buried part continues the slope of the leg, and the division by sinTheta makes its
        // end lie exactly s below the foot.
        libP4K::AddLineWithPoint1(left - uL * (s / sinTheta), left, kLegColour, kLegLayer);
        libP4K::AddLineWithPoint1(right - uR * (s / sinTheta), right, kLegColour, kLegLayer);
    }
    // The points are shifted straight down, so the dimension still measures the root opening
    // although the buried leg ends lie further apart.
    libP4K::AddDimension1(right - Z * s, left - Z * s, Y, false, 0, 1, true);
    libP4K::AddDimension2(right, Z, heights, left - right, false, 1);
    // Joint 0 is the foot and joint n the top of the leg.
    auto legJoint = [&](const gePoint3d& foot, const geVector3d& u, std::size_t i) {
        return foot + u * SumFirst(legPieces, i);
    };
    // Only the joints between segments get a diaphragm, so a single segment has none.
    for (std::size_t i = 1; i < n; ++i)
        libP4K::AddLineWithPoint1(legJoint(left, uL, i), legJoint(right, uR, i), kDiaphragmColour,
                                  kMainLayer);
    const gePoint3d leftTop = legJoint(left, uL, n);
    const gePoint3d rightTop = legJoint(right, uR, n);
    libP4K::AddLineWithPoint1(leftTop, apex, kLinkColour, kLinkLayer);
    libP4K::AddLineWithPoint1(rightTop, apex, kLinkColour, kLinkLayer);
    libP4K::AddDimension1(leftTop, rightTop, Z, true, 1, 1, true);

    // End brace, from the ground outside the wall up to the apex.
    if (hasBrace) {
        // The whole difference of the widths is used here, not half as for the legs, because there
        // is one brace: it runs from y = braceBottom at the ground to y = braceTop at the apex
        // height.
        const double beta = std::atan((h + f) / (braceBottom - braceTop));
        const double sinBeta = std::sin(beta);
        const gePoint3d foot(0, braceBottom, 0);
        const geVector3d uB(0, -std::cos(beta), sinBeta);
        std::vector<double> pieces;
        // The brace starts at the ground and not on the wall, so its first piece also covers f.
        // With f = 3000 and heights {8000, 6000} the pieces rise 11000 and 6000, and brace joint 1
        // is level with leg joint 1 at z = 11000. Without f the secondary diaphragms would slope.
        for (std::size_t i = 0; i < n; ++i)
            pieces.push_back((heights[i] + (i == 0 ? f : 0.0)) / sinBeta);
        libP4K::AddLineWithPoint3(foot, uB, pieces, kBraceColour, kBraceLayer);
        if (s >= kTiny) libP4K::AddLineWithPoint1(foot - uB * (s / sinBeta), foot, kBraceColour, kBraceLayer);
        libP4K::AddDimension1(foot - Z * s, gePoint3d(0, 0, -s), NX, false, 0, 1, true);
        for (std::size_t i = 1; i < n; ++i) {
            const gePoint3d braceJoint = foot + uB * SumFirst(pieces, i);
            libP4K::AddLineWithPoint1(legJoint(left, uL, i), braceJoint, kDiaphragmColour, kSubLayer);
            libP4K::AddLineWithPoint1(braceJoint, legJoint(right, uR, i), kDiaphragmColour, kSubLayer);
        }
        const gePoint3d braceTopPoint = foot + uB * SumFirst(pieces, n);
        libP4K::AddLineWithPoint1(braceTopPoint, apex, kLinkColour, kLinkLayer);
        libP4K::AddDimension1(braceTopPoint, apex, Z, true, 2, 1, true);
    }

    // The caller alone decides on the ground-wire column; hasExtra is not read here. The chain
    // start is the point above the right foot at apex height, where the chain of segment heights
    // ends.
    if (withGCLR) MIRU_DrawGCLRPreview(gclr, apex, GroundWireStyle(right + Z * h, left - right));
}
