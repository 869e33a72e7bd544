// The wind-sail column preview. x runs across the sail from the sail chord (x = 0) to the main chord
// (x = BaseWidth), y is perpendicular to the sail (the end braces lie in planes of constant x), z points
// up from the ground. The sail chord stands straight over the lower part and slopes in over the upper part
// to meet the main chord at the top; the main brace runs beside the main chord over the whole height,
// the secondary brace beside the sail chord over the lower part.
#include <string>
#include <vector>

#include "editors/common/MIRU_GCLRPreview.h"
#include "editors/windsail/MIRU_WindSailColumn_Params.h"
#include "model/MIRU_WindSailColumn.h"
#include "p4k.h"

namespace {

constexpr double kTiny = 0.000001;
// The deepest soil cover the preview draws (mm).
constexpr double kDeepestSoil = 2000.0;
constexpr unsigned char kChordColour = 2;
constexpr unsigned char kDiaphragmColour = 142;
constexpr unsigned char kBraceColour = 6;
constexpr const char* kColumnLayer = "风帆柱";
constexpr const char* kDiaphragmLayer = "横隔";
constexpr const char* kSubDiaphragmLayer = "次横隔";
constexpr const char* kMainBraceLayer = "左撑";
constexpr const char* kSecBraceLayer = "右撑";

const geVector3d& X = geVector3d::kXAxis;
const geVector3d& Y = geVector3d::kYAxis;
const geVector3d& Z = geVector3d::kZAxis;

void Line(const gePoint3d& a, const gePoint3d& b, unsigned char colour, const char* layer) {
    libP4K::AddLineWithPoint1(a, b, colour, layer);
}

void Dimension(const gePoint3d& a, const gePoint3d& b, const geVector3d& side) {
    libP4K::AddDimension1(a, b, side, true, 0, 1, true);
}

// The diagonals of one panel: 1 from the main chord's lower node to the sail chord's upper node, 2 from the
// main chord's upper node to the sail chord's lower node, 3 both; any other code none.
void DrawDiagonal(const gePoint3d& mainLow, const gePoint3d& sailLow, const gePoint3d& mainUp,
                  const gePoint3d& sailUp, std::uint64_t code) {
    if (code == 1 || code == 3) Line(mainLow, sailUp, kBraceColour, kColumnLayer);
    if (code == 2 || code == 3) Line(mainUp, sailLow, kBraceColour, kColumnLayer);
}

// The pipe ground-wire column on the main chord's top, its ground-wire part and every rod piece dimensioned
// on their own line, text to +X.
MIRU_GCLRPreviewStyle GroundWireStyle(const gePoint3d& top) {
    MIRU_GCLRPreviewStyle style;
    style.pipeChainStart = top;
    style.pipeChainSide = X;
    style.pipePieceOffset = geVector3d(0.0, 0.0, 0.0);
    style.pipePieceSide = X;
    style.pipePieceLastFlag = true;
    style.chordLayer = kColumnLayer;
    style.circleLayer = kColumnLayer;
    return style;
}

} // namespace

void MIRU_WindSailColumnParams::DrawPreview(const MIRU_WindSailColumn& column) const {
    const double width = column.GetBaseWidth();
    const double depth = column.GetEarthingDepth();
    const bool mainBrace = column.GetHasMainBrace();
    const bool secBrace = column.GetHasSecBrace();
    const double mainWidth = column.GetMainBraceWidth();
    const double secWidth = column.GetSecBraceWidth();
    if (!CanDraw()) return;
    if (!(depth > -kTiny && depth - kDeepestSoil < kTiny)) return;
    if (!(width >= kTiny)) return;
    if (mainBrace && !(mainWidth >= kTiny)) return;
    if (secBrace && !(secWidth >= kTiny)) return;

    const std::size_t n = heights.size();
    const std::size_t nB = lowerCount;
    std::vector<double> z(n + 1, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        z[k + 1] = z[k] + heights[k];
    const double hb = z[nB];
    const double h = z[n];
    const double ht = h - hb;

    std::vector<gePoint3d> a, s, m, b;
    for (std::size_t k = 0; k <= n; ++k) {
        a.emplace_back(width, 0.0, z[k]);
        s.emplace_back(k <= nB ? 0.0 : width * (z[k] - hb) / ht, 0.0, z[k]);
        m.emplace_back(width, mainWidth * (1.0 - z[k] / h), z[k]);
        if (k <= nB) b.emplace_back(0.0, secWidth * (1.0 - z[k] / hb), z[k]);
    }

    for (std::size_t k = 0; k < n; ++k) {
        Line(a[k], a[k + 1], kChordColour, kColumnLayer);
        Line(s[k], s[k + 1], kChordColour, kColumnLayer);
        Dimension(a[k], a[k + 1], X);
    }
    // The base-width dimension goes with every diaphragm (drawn once per inner node, one over the other).
    for (std::size_t k = 1; k < n; ++k) {
        Line(a[k], s[k], kDiaphragmColour, kDiaphragmLayer);
        Dimension(a[0], s[0], -Y);
    }

    if (mainBrace) {
        for (std::size_t k = 0; k < n; ++k)
            Line(m[k], m[k + 1], kBraceColour, kMainBraceLayer);
        // The brace-width dimension likewise goes with every secondary diaphragm.
        for (std::size_t k = 1; k < n; ++k) {
            Line(a[k], m[k], kDiaphragmColour, kSubDiaphragmLayer);
            Line(m[k], s[k], kDiaphragmColour, kSubDiaphragmLayer);
            Dimension(m[0], a[0], X);
        }
    }
    if (secBrace) {
        for (std::size_t k = 0; k < nB; ++k)
            Line(b[k], b[k + 1], kBraceColour, kSecBraceLayer);
        Dimension(b[0], s[0], X);
    }

    // The top panel is a triangle and has no diagonal; a panel without a pattern has none either.
    for (std::size_t k = 0; k + 1 < n && k < patterns.size(); ++k)
        DrawDiagonal(a[k], s[k], a[k + 1], s[k + 1], patterns[k]);

    if (depth > 0.0) {
        const gePoint3d a0 = a[0] - Z * depth;
        const gePoint3d s0 = s[0] - Z * depth;
        const gePoint3d m0 = a0 + Y * (mainWidth * (1.0 + depth / h));
        const gePoint3d b0 = s0 + Y * (secWidth * (1.0 + depth / hb));
        Line(a[0], a0, kChordColour, kColumnLayer);
        Line(s[0], s0, kChordColour, kColumnLayer);
        Line(m[0], m0, kBraceColour, kColumnLayer);
        Line(b[0], b0, kBraceColour, kColumnLayer);
        Dimension(a0, a[0], X);
    }

    MIRU_DrawGCLRPreview(gclr, a[n], GroundWireStyle(a[n]));
}
