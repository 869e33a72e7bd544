// The pipe-column preview: in the preview's own frame the column axis is Z with the base at the origin,
// the end brace lies in the Y-Z plane on the +Y side, and the ground-wire column stands on the pipe top.
#include <cmath>

#include "editors/common/MIRU_GCLRPreview.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"
#include "p4k.h"
#include "platform.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr unsigned char kPipeColour = 2;
constexpr unsigned char kBraceColour = 6;
constexpr unsigned char kStrutColour = 4;
constexpr unsigned char kLinkColour = 1;
constexpr const char* kPipeLayer = "圆管柱";
constexpr const char* kBraceLayer = "端撑";
constexpr const char* kStrutLayer = "次横隔";
constexpr const char* kLinkLayer = "刚性杆";

const geVector3d& Z = geVector3d::kZAxis;

MIRU_GCLRPreviewStyle GroundWireStyle(double top) {
    MIRU_GCLRPreviewStyle style;
    style.pipeChainStart = gePoint3d(0, 0, top);
    style.pipeChainSide = geVector3d::kNXAxis;
    style.chordLayer = kPipeLayer;
    style.circleLayer = "四边形格构柱";
    style.lattice.faceLayer = "四边形格构柱";
    style.lattice.planeEdgeLayer = "腹杆";
    style.lattice.planeInnerLayer = "四边形格构柱";
    return style;
}

} // namespace

void MIRU_CirclePipeColumnParams::DrawPreview(bool withGCLR) const {
    if (!CanDraw()) return;
    const gePoint3d origin;
    const double s = soil;
    const double height = f64VectorSum(heights);

    libP4K::AddLineWithPoint3(origin, Z, heights, kPipeColour, kPipeLayer);
    if (s >= kTiny) libP4K::AddLineWithPoint1(gePoint3d(0, 0, -s), origin, kPipeColour, kPipeLayer);
    libP4K::AddDimension2(origin, Z, heights, geVector3d::kNXAxis, false, 1);

    if (hasBrace) {
        const double phi = std::atan(height / (braceBottom - braceTop));
        const double sinPhi = std::sin(phi);
        const geVector3d u(0, -std::cos(phi), sinPhi);
        const gePoint3d foot(0, braceBottom, 0);
        const gePoint3d end(0, braceTop, height);
        // The brace point at height z (also below ground), from its two widths directly.
        auto braceAt = [&](double z) { return gePoint3d(0, braceBottom - z * (braceBottom - braceTop) / height, z); };

        std::vector<double> pieces;
        for (double h : heights) pieces.push_back(h / sinPhi);
        libP4K::AddLineWithPoint3(foot, u, pieces, kBraceColour, kBraceLayer);
        if (s >= kTiny) libP4K::AddLineWithPoint1(braceAt(-s), foot, kBraceColour, kBraceLayer);
        libP4K::AddDimension1(gePoint3d(0, braceBottom, -s), gePoint3d(0, 0, -s), geVector3d::kNXAxis, false, 0, 1,
                              true);
        double z = 0.0;
        for (std::size_t j = 0; j + 1 < heights.size(); ++j) {
            z += heights[j];
            libP4K::AddLineWithPoint1(gePoint3d(0, 0, z), braceAt(z), kStrutColour, kStrutLayer);
        }
        libP4K::AddLineWithPoint1(end, gePoint3d(0, 0, height), kLinkColour, kLinkLayer);
        libP4K::AddDimension1(end, gePoint3d(0, 0, height), Z, true, 1, 1, true);
    }

    if (withGCLR) MIRU_DrawGCLRPreview(gclr, gePoint3d(0, 0, height), GroundWireStyle(height));
}
