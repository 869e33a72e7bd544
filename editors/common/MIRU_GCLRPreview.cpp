/*
 * Turns the stored values of a ground-wire column into lines, dimensions and numbered circles. The
 * entry function opens the id as the pipe class first and as the lattice class second, and the
 * class that opens picks the drawing path. Both paths climb from the given top point along Z and
 * add up the lengths, so that a piece starts where the one below it ends. No state is kept between
 * calls.
 */
#include "editors/common/MIRU_GCLRPreview.h"

#include <algorithm>
#include <vector>

#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "p4k.h"
#include "platform.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr unsigned char kChordColour = 2;
constexpr unsigned char kRodColour = 1;
constexpr double kCircleOffset = 1000.0;
constexpr double kCircleRadius = 200.0;

const geVector3d& X = geVector3d::kXAxis;
const geVector3d& Y = geVector3d::kYAxis;
const geVector3d& Z = geVector3d::kZAxis;

// The pipe kind dimensioned piece by piece on the line through top + offset.
void DrawPipeKindByPieces(const MIRU_GCLR_CP& column, const gePoint3d& top, const geVector3d& offset,
                          const MIRU_GCLRPreviewStyle& style) {
    const auto dimension = [&](const gePoint3d& from, double length) {
        libP4K::AddDimension1(from + offset, from + offset + Z * length, style.pipePieceSide, true, 0, 1,
                              style.pipePieceLastFlag);
    };
    gePoint3d foot = top;
    if (column.GetGroundColumnExist()) {
        const double height = column.GetGCHeight();
        libP4K::AddLineWithPoint3(foot, Z, {height}, kRodColour, "地线柱");
        dimension(foot, height);
        foot = foot + Z * height;
    }
    const std::vector<double> rod = column.GetLRLengthZs();
    if (rod.empty()) return;
    libP4K::AddLineWithPoint3(foot, Z, rod, kRodColour, "避雷针");
    double along = 0.0;
    // `along` grows only after the dimension is made, because it holds the start of the current
    // piece: a rod of 3000 and 1500 is dimensioned from 0 to 3000, then from 3000 to 4500.
    for (double length : rod) {
        dimension(foot + Z * along, length);
        along += length;
    }
}

void DrawPipeKind(const MIRU_GCLR_CP& column, const gePoint3d& top, const MIRU_GCLRPreviewStyle& style) {
    if (style.pipePieceOffset) {
        DrawPipeKindByPieces(column, top, *style.pipePieceOffset, style);
        return;
    }
    const std::vector<double> rod = column.GetLRLengthZs();
    // Tests the whole rod before anything is drawn, so one bad piece leaves out the members and
    // the chain alike. The negated comparison also catches NaN, which `length < kTiny` would let
    // through.
    for (double length : rod)
        if (!(length >= kTiny)) return;
    std::vector<double> chain;
    if (column.GetGroundColumnExist()) chain.push_back(column.GetGCHeight());
    (void)MIRU_DrawPipeGCLRMembers(top, column.GetGroundColumnExist(), column.GetGCHeight(), rod);
    // The ground-wire height comes before the rod pieces, as they stand: 2000 with a rod of 3000
    // and 1500 gives the chain 2000, 3000, 1500. The chain is laid from style.pipeChainStart, not
    // from `top`, so the two line up only when the caller puts that start at the height of `top`.
    chain.insert(chain.end(), rod.begin(), rod.end());
    libP4K::AddDimension2(style.pipeChainStart, Z, chain, style.pipeChainSide, false, 1);
}

void DrawLatticeKind(const MIRU_GCLR_Truss4& column, const gePoint3d& t, const MIRU_GCLRPreviewStyle& style) {
    std::vector<TrussSegmentSize> segments = column.GetLRSegments();
    const std::vector<LatticeWebTypes> records = column.GetLR_SecInfo();
    if (segments.empty() || records.size() != segments.size()) return;
    const double w = column.GetGC_BtmWidth();
    const double d = column.GetGC_BtmHeight();
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    segments = MIRU_GCLR_Truss4::ComputeLRTaper(segments, w, d, widthTapers, heightTapers);
    // Checked again because the taper step has replaced the list. Equal sizes keep records[k] in
    // range, and since records is not empty, levels.back() below has an element to return.
    if (segments.size() != records.size()) return;

    // Corners run counter-clockwise from (-x, -y), the order MIRU_DrawLatticePanel expects of both
    // its arrays; another order would put the web codes on the wrong faces.
    auto corners = [&](double z, double width, double depth, gePoint3d (&c)[4]) {
        const gePoint3d at = t + Z * z;
        c[0] = at + X * (-width / 2) + Y * (-depth / 2);
        c[1] = at + X * (width / 2) + Y * (-depth / 2);
        c[2] = at + X * (width / 2) + Y * (depth / 2);
        c[3] = at + X * (-width / 2) + Y * (depth / 2);
    };
    gePoint3d base[4];
    corners(0.0, w, d, base);
    const std::string& rigid = style.lattice.rigidLayer;
    const unsigned char rigidColour = style.lattice.rigidColour;
    if (!column.GetSingle()) {
        const auto& [c1, c2, c3, c4] = base;
        for (const auto& [a, b] : {std::pair{c1, c3}, {c4, c2}, {c1, c2}, {c1, c4}, {c3, c2}, {c3, c4}})
            libP4K::AddLineWithPoint1(a, b, rigidColour, rigid);
    }

    gePoint3d lower[4] = {base[0], base[1], base[2], base[3]};
    std::vector<double> levels;
    double z = 0.0;
    double widest = w;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        z += segments[k].length;
        levels.push_back(z);
        widest = std::max(widest, segments[k].width);
        gePoint3d upper[4];
        corners(z, segments[k].width, segments[k].height, upper);
        for (int i : {0, 1, 3, 2}) libP4K::AddLineWithPoint1(lower[i], upper[i], kChordColour, style.chordLayer);
        // The last segment passes true for `top` and so gets the rigid top frame in place of its
        // cross-section code.
        MIRU_DrawLatticePanel(lower, upper, records[k], k + 1 == segments.size(), style.lattice);
        std::copy(std::begin(upper), std::end(upper), std::begin(lower));
    }

    // The dimensions stand at half of the widest width, foot included, so that no segment reaches
    // beyond them: a foot of 800 with segments of 600 and 1000 puts them 500 from the axis.
    gePoint3d previous = t + X * (widest / 2);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const gePoint3d at = t + X * (widest / 2) + Z * levels[k];
        libP4K::AddDimension1(at, previous, X, true, 0, 1, false);
        libP4K::AddCircleWithText(strFmt("%d", static_cast<int>(k) + 1), at + X * kCircleOffset, kCircleRadius, X, Z,
                                  kChordColour, style.circleLayer);
        previous = at;
    }
    const double height = levels.back();
    libP4K::AddDimension1(t + X * (-widest / 2), t + X * (-widest / 2) + Z * height, geVector3d::kNXAxis, true, 0, 1,
                          false);
    libP4K::AddDimension1(base[0], base[1], Y, false, 0, 1, true);
    libP4K::AddDimension1(base[2], base[1], X, true, 0, 1, true);

    if (!column.GetBeTipDirect()) {
        const std::vector<double> rod = column.GetLengthZs();
        const gePoint3d rodStart = t + Z * height;
        libP4K::AddLineWithPoint3(rodStart, Z, rod, kRodColour, "避雷针");
        double along = 0.0;
        for (double length : rod) {
            libP4K::AddDimension1(rodStart + Z * along, rodStart + Z * (along + length), geVector3d::kNXAxis, true, 0,
                                  1, true);
            along += length;
        }
    }
}

} // namespace

// The lengths are drawn as given, so a caller that wants to keep out tiny or NaN rod pieces tests
// them first, as DrawPipeKind does.
gePoint3d MIRU_DrawPipeGCLRMembers(const gePoint3d& base, bool groundColumn, double height,
                                   const std::vector<double>& rod) {
    gePoint3d rodStart = base;
    if (groundColumn) {
        libP4K::AddLineWithPoint3(base, Z, {height}, kRodColour, "地线柱");
        rodStart = base + Z * height;
    }
    libP4K::AddLineWithPoint3(rodStart, Z, rod, kRodColour, "避雷针");
    return rodStart;
}

void MIRU_DrawGCLRPreview(const KX_ID& gclr, const gePoint3d& top, const MIRU_GCLRPreviewStyle& style) {
    MIRU_ObjPtr<MIRU_GCLR_CP> pipe(gclr);
    if (pipe.Ptr()) {
        DrawPipeKind(*pipe.Ptr(), top, style);
        return;
    }
    MIRU_ObjPtr<MIRU_GCLR_Truss4> lattice(gclr);
    if (lattice.Ptr()) DrawLatticeKind(*lattice.Ptr(), top, style);
}
