// The preview of the rectangular-lattice ground-wire column editor: the four-chord lattice with its faces,
// diaphragms, segment numbers and dimensions, the rigid base of a column that stands on a column top, an
// arrow at every hung row of the shown program (ground-wire column) and the steel-pipe top with its piece
// dimensions (lightning rod).
#include <algorithm>
#include <cmath>

#include "editors/common/MIRU_LatticePreview.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "geo/tolerance.h"
#include "geo/vector.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "p4k.h"
#include "platform.h"

namespace {

constexpr double kPi = 3.141592653589793;
const std::string kLattice = "四边形避雷针";
constexpr unsigned char kChordColour = 2;
constexpr unsigned char kRigidColour = 1;
constexpr unsigned char kArrowColour = 2;
constexpr unsigned char kRodColour = 1;
constexpr double kArrowLength = 500.0;
constexpr double kArrowHead = 100.0;
constexpr double kCircleOffset = 1000.0;
constexpr double kCircleRadius = 200.0;
// The top of the lattice always shows its frame and cross: the diaphragm of the cross code.
constexpr std::int64_t kCrossDiaphragm = 11;

const geVector3d& X = geVector3d::kXAxis;
const geVector3d& Y = geVector3d::kYAxis;
const geVector3d& Z = geVector3d::kZAxis;

MIRU_LatticePreviewStyle LatticeStyle() {
    MIRU_LatticePreviewStyle style;
    style.faceLayer = kLattice;
    style.faceColour = 6;
    style.planeEdgeLayer = kLattice;
    style.planeEdgeColour = 142;
    style.planeInnerLayer = kLattice;
    style.planeInnerColour = 4;
    return style;
}

// The corners of a section at height z, counter-clockwise from above from (-w/2, -h/2).
void Corners(double z, double w, double h, gePoint3d (&c)[4]) {
    c[0] = gePoint3d(-w / 2, -h / 2, z);
    c[1] = gePoint3d(w / 2, -h / 2, z);
    c[2] = gePoint3d(w / 2, h / 2, z);
    c[3] = gePoint3d(-w / 2, h / 2, z);
}

void DrawArrow(const GCLRHangLineRow& row, double w) {
    if (!row.used) return;
    const double a = row.angle * kPi / 180.0;
    const geVector3d dir(std::cos(a), std::sin(a), 0.0);
    const gePoint3d base = gePoint3d(0.0, 0.0, row.height) + dir * (w / 2);
    const gePoint3d tip = base + dir * kArrowLength;
    geVector3d u = -dir;
    u.RotateBy(xAngle(kPi / 4));
    geVector3d v = -dir;
    v.RotateBy(xAngle(-kPi / 4));
    libP4K::AddLineWithPoint1(tip, tip + u * kArrowHead, kArrowColour, "挂线");
    libP4K::AddLineWithPoint1(tip, tip + v * kArrowHead, kArrowColour, "挂线");
    libP4K::AddLineWithPoint1(base, tip, kArrowColour, "挂线");
}

} // namespace

void MIRU_GCLR_Truss4Params::DrawPreview() const {
    if (this->segments.empty() || this->segments.size() != webs.size()) return;
    const double w = bottomWidth;
    const double h = bottomHeight;
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    const std::vector<TrussSegmentSize> segments =
        MIRU_GCLR_Truss4::ComputeLRTaper(this->segments, w, h, widthTapers, heightTapers);
    if (segments.size() != webs.size()) return;

    gePoint3d c[4];
    Corners(0.0, w, h, c);
    // c1 (-,-), c2 (+,-), c3 (-,+), c4 (+,+) as the dimensions and the rigid base name them.
    const gePoint3d& c1 = c[0];
    const gePoint3d& c2 = c[1];
    const gePoint3d& c3 = c[3];
    const gePoint3d& c4 = c[2];
    if (!single) {
        for (const auto& [a, b] : {std::pair{c1, c4}, {c3, c2}, {c1, c2}, {c1, c3}, {c4, c2}, {c4, c3}})
            libP4K::AddLineWithPoint1(a, b, kRigidColour, "刚性杆");
    }

    if (groundMode)
        for (const GCLRHangLineRow& row : rows) DrawArrow(row, w);

    const MIRU_LatticePreviewStyle style = LatticeStyle();
    gePoint3d lower[4] = {c[0], c[1], c[2], c[3]};
    double z = 0.0;
    double maxW = w;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        z += segments[i].length;
        gePoint3d upper[4];
        Corners(z, segments[i].width, segments[i].height, upper);
        for (int k : {0, 1, 3, 2}) libP4K::AddLineWithPoint1(lower[k], upper[k], kChordColour, kLattice);
        const bool top = i + 1 == segments.size();
        LatticeWebTypes types = webs[i];
        if (top) types.HoriCrossSectionType = kCrossDiaphragm;
        MIRU_DrawLatticePanel(lower, upper, types, false, style);
        std::copy(std::begin(upper), std::end(upper), std::begin(lower));
        maxW = std::max(maxW, segments[i].width);
    }

    gePoint3d previous(maxW / 2, 0.0, 0.0);
    z = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        z += segments[i].length;
        const gePoint3d r(maxW / 2, 0.0, z);
        libP4K::AddDimension1(previous, r, geVector3d::kNXAxis, false, 0, 1, true);
        libP4K::AddCircleWithText(strFmt("%d", static_cast<int>(i) + 1), r + X * kCircleOffset, kCircleRadius, X, Z,
                                  kChordColour, kLattice);
        previous = r;
    }
    const double ztop = z;
    libP4K::AddDimension1(gePoint3d(-maxW / 2, 0.0, 0.0), gePoint3d(-maxW / 2, 0.0, ztop), geVector3d::kNXAxis, true, 0,
                          1, true);
    libP4K::AddDimension1(c1, c2, Y, false, 0, 1, true);
    libP4K::AddDimension1(c2, c4, geVector3d::kNXAxis, false, 0, 1, true);

    if (groundMode) return;
    const gePoint3d rodStart(0.0, 0.0, ztop);
    libP4K::AddLineWithPoint3(rodStart, Z, rodLengths, kRodColour, "避雷针");
    double before = 0.0;
    for (double length : rodLengths) {
        libP4K::AddDimension1(rodStart + Z * before, rodStart + Z * (before + length), -X, true, 0, 1, true);
        before += length;
    }
}
