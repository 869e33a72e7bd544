/*
 * Estimates reference wind values for a beam from the members of its front face. One template
 * walks the panels, adds width times length for chords, poles and webs, and divides the sum by the
 * outline area to get the solidity. The shape factors are then interpolated from a table by aspect
 * ratio and solidity, so the solidity has to be settled first. The rectangular and triangular
 * kinds share all of this and differ in the function that places the four corners of a panel.
 * Where the area cannot be determined, the preset solidity of 1.0 stays.
 */
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Wind.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Wind.h"
#include "platform.h"
#include "sections/MIRU_Section.h"

namespace miru::truss {

namespace {

// The width of a section; 0 for an id that names none.
double WidthOf(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    return section.Ptr() ? section->Width() : 0.0;
}

// A list shorter than the index yields 0, so the member adds no area instead of being read out of
// range.
double WidthAt(const std::vector<KX_ID>& list, std::size_t i) {
    return i < list.size() ? WidthOf(list[i]) : 0.0;
}

double Dist(const gePoint3d& a, const gePoint3d& b) {
    return a.DistanceTo(b);
}

// Coinciding points return the zero vector; normalizing it would divide by zero.
geVector3d Unit(const gePoint3d& from, const gePoint3d& to) {
    geVector3d v = to - from;
    if (v.Length() > 0.0) v.Normalize();
    return v;
}

// The front face of one panel in the local frame (u along the beam, v across it).
struct Face {
    // pa and pb are the bottom corners at the panel's start and end, pc and pd the top corners
    // above them.
    gePoint3d pa, pb, pc, pd;
};

// The rectangular kind's front face is upright: its top points lie straight above the bottom ones, H
// along v.
Face RectangleFaceOf(double p, double length, double height, double ws, double we) {
    return {gePoint3d(p, -ws, 0.0), gePoint3d(p + length, -we, 0.0), gePoint3d(p, height, 0.0),
            gePoint3d(p + length, height, 0.0)};
}

// A triangular kind's front face is inclined: from a bottom chord, -ws or -we across, up to the apex
// chord above the middle (z up). Which way the apex points plays no part.
Face TriangleFaceOf(double p, double length, double height, double ws, double we) {
    return {gePoint3d(p, -ws, 0.0), gePoint3d(p + length, -we, 0.0), gePoint3d(p, 0.0, height),
            gePoint3d(p + length, 0.0, height)};
}

// The aspect ratios are the columns of ShapeTable and the solidities its rows; lengthening either
// list needs matching values in the table.
const std::vector<double> kAspects{1.0, 2.0, 4.0, 6.0};
const std::vector<double> kSolidities{0.1, 0.2, 0.3, 0.4, 0.5};

// Every base value is scaled by 0.9, so the row for solidity 0.1 holds 2.34 throughout and the row
// for 0.2 starts with 2.4 * 0.9 = 2.16.
std::vector<std::vector<double>> ShapeTable() {
    const double base[5][4] = {
        {2.6, 2.6, 2.6, 2.6}, {2.4, 2.5, 2.6, 2.6}, {2.2, 2.3, 2.3, 2.4},
        {2.0, 2.1, 2.2, 2.3}, {1.8, 1.9, 2.0, 2.1},
    };
    std::vector<std::vector<double>> rows;
    for (const auto& row : base) {
        std::vector<double> values;
        for (double v : row)
            values.push_back(v * 0.9);
        rows.push_back(values);
    }
    return rows;
}

} // namespace

namespace {

// Mind the argument order: pa, pc, pb, pd, with the two start corners first, unlike the member
// order of Face. Swapped points would still compile.
double PanelWebArea(const gePoint3d& pa, const gePoint3d& pc, const gePoint3d& pb, const gePoint3d& pd,
                    std::int64_t front, double w) {
    // Codes 1 and 2 are single diagonals and 6 is both. Codes 3 and 5 are two members meeting at
    // the middle of the top or bottom chord, and 7 and 8 add a post there. Other codes, 4
    // included, add nothing. For an upright panel 4000 long and 3000 high with members 100 wide,
    // code 1 gives 100 * 5000 = 500000 and code 6 twice that.
    switch (front) {
    case 1:
        return w * Dist(pa, pd);
    case 2:
        return w * Dist(pc, pb);
    case 3: {
        const gePoint3d m = gePoint3d::MidPoint(pc, pd);
        return w * Dist(pa, m) + w * Dist(m, pb);
    }
    case 5: {
        const gePoint3d m = gePoint3d::MidPoint(pa, pb);
        return w * Dist(pc, m) + w * Dist(m, pd);
    }
    case 6:
        return w * Dist(pa, pd) + w * Dist(pc, pb);
    case 7: {
        const gePoint3d e = gePoint3d::MidPoint(pc, pd), d = gePoint3d::MidPoint(pa, pb);
        return w * Dist(pa, e) + w * Dist(e, pb) + w * Dist(e, d);
    }
    case 8: {
        const gePoint3d f = gePoint3d::MidPoint(pa, pb), g = gePoint3d::MidPoint(pc, pd);
        return w * Dist(pc, f) + w * Dist(f, pd) + w * Dist(f, g);
    }
    default:
        return 0.0;
    }
}

// The reference values of either kind: `faceOf` gives a panel's front face, `Params` the kind's values.
template <class Params>
TrussBeamLoadWind Reference(const Params& v, Face (*faceOf)(double, double, double, double, double)) {
    TrussBeamLoadWind result(1.0, 1.0, 1.0, 1.0, 1.5);
    const std::vector<TrussBeamSecLengthNodeInfo>& nodes = v.nodes;
    const std::size_t n = nodes.size();
    const double W = v.width, H = v.height, EW = v.edgeWidth;
    const int T = v.edgeTypeIndex;
    const bool sym = v.symmetric;
    double area = 0.0;

    // Guards the subscripts below: panels[j - 1] needs one panel fewer than nodes, and n - 1 needs
    // at least one node. If a size does not match, the area stays 0 and the solidity keeps its
    // preset.
    if (n == v.vertPoleSec.size() && n == v.vertWebSec.size() && n >= 2 && v.panels.size() + 1 == n) {
        const std::size_t N =
            static_cast<std::size_t>(std::clamp<long long>(v.shrinkNum, 0, static_cast<long long>(n) - 1));
        double shrink = 0.0;
        // SecLen of node k is the length of the panel that ends there. With N = 2 and lengths 0,
        // 3000, 3000 the zone is 6000 long.
        for (std::size_t k = 0; k <= N; ++k)
            shrink += nodes[k].SecLen;
        const double dw = (W - EW) * 0.5;
        // A shrink zone of no length has no slope.
        const double alpha = N > 0 && shrink > 0.0 ? std::atan(std::fabs(dw) / shrink) : 0.0;
        const double t = std::tan(alpha);
        const double s1 = WidthOf(v.upChordSec), s2 = WidthOf(v.downChordSec);
        double p = 0.0, q = 0.0;
        for (std::size_t j = 1; j < n; ++j) {
            const double L = nodes[j].SecLen;
            const auto& codes = v.panels[j - 1].SectionInfo;
            double ws = 0.0, we = 0.0;
            if (N > 0 && j <= N) {
                if (dw < 0.0) {
                    ws = EW * 0.5 - (shrink - p) * t;
                    we = EW * 0.5 - (shrink - p - L) * t;
                } else {
                    // Half the width grows linearly from the end. With W = 2000, EW = 1000 and a
                    // zone of 6000, t is 500 / 6000, so the half width is 500 at p = 0, 750 at
                    // 3000 and 1000, half of W, at 6000.
                    ws = EW * 0.5 + p * t;
                    we = EW * 0.5 + (p + L) * t;
                }
            }
            Face f = faceOf(p, L, H, ws, we);
            const bool vertPole = nodes[j].NodeInfo.BeVertPole;
            // The first panel depends on the edge type. Types 0 and 1 have one slanted member from
            // pa to pd in place of upper chord and web; any other type is a full panel with the
            // end pole of node 0. The lower chord counts in each case.
            if (j == 1) {
                if (T == 0 || T == 1) {
                    area += WidthAt(v.vertPoleSec, 1) * Dist(f.pa, f.pd);
                    if (T == 1) {
                        // Half the panel back and half the height up from pb. For an upright panel
                        // 4000 by 3000 this is (2000, 1500), the middle of the slanted member, and
                        // the strut from pb is 2500 long.
                        const gePoint3d Q = f.pb - Unit(f.pa, f.pb) * (0.5 * Dist(f.pa, f.pb)) +
                                            Unit(f.pb, f.pd) * (0.5 * Dist(f.pb, f.pd));
                        area += WidthAt(v.vertPoleSec, 1) * Dist(f.pb, Q);
                    }
                } else {
                    area += WidthAt(v.vertPoleSec, 0) * H;
                    area += s1 * L;
                    area += PanelWebArea(f.pa, f.pc, f.pb, f.pd, codes.VertFrontWebType, WidthAt(v.vertWebSec, 1));
                }
                area += s2 * L;
                if (vertPole) area += WidthAt(v.vertPoleSec, 1) * H;
            } else if (sym) {
                area += s1 * L + s2 * L;
                if (vertPole) area += WidthAt(v.vertPoleSec, j) * H;
                area += PanelWebArea(f.pa, f.pc, f.pb, f.pd, codes.VertFrontWebType, WidthAt(v.vertWebSec, j));
            } else {
                // Picks the last N panels: with n = 8 and N = 2 these are j = 6 and 7. N is at
                // most n - 1, so the unsigned difference cannot wrap. The corners computed above
                // are replaced for these panels.
                if (N > 0 && j > n - 1 - N) {
                    if (dw < 0.0) {
                        ws = W * 0.5 + shrink * t;
                        we = W * 0.5 + (shrink + L) * t;
                    } else {
                        ws = EW * 0.5 + (shrink - q) * t;
                        we = EW * 0.5 + (shrink - q - L) * t;
                    }
                    f = faceOf(p, L, H, ws, we);
                    q += L;
                }
                // Mirrors the first panel, with the slanted member running from pc to pb and the
                // strut starting at pa. A beam with a single panel never gets here, since j == 1
                // is handled first.
                if (j == n - 1) {
                    if (T == 0 || T == 1) {
                        area += WidthAt(v.vertPoleSec, n - 1) * Dist(f.pc, f.pb);
                        if (T == 1) {
                            const gePoint3d Q = f.pa + Unit(f.pa, f.pb) * (0.5 * Dist(f.pa, f.pb)) +
                                                Unit(f.pa, f.pc) * (0.5 * Dist(f.pa, f.pc));
                            area += WidthAt(v.vertPoleSec, n - 1) * Dist(f.pa, Q);
                        }
                    } else {
                        area += WidthAt(v.vertPoleSec, n - 1) * H;
                        area += s1 * L;
                        area += PanelWebArea(f.pa, f.pc, f.pb, f.pd, codes.VertFrontWebType, WidthAt(v.vertWebSec, n - 1));
                    }
                    area += s2 * L;
                } else {
                    area += s1 * L + s2 * L;
                    if (vertPole) area += WidthAt(v.vertPoleSec, j) * H;
                    area += PanelWebArea(f.pa, f.pc, f.pb, f.pd, codes.VertFrontWebType, WidthAt(v.vertWebSec, j));
                }
            }
            p += L;
        }
    }

    const double wmax = W > EW ? W : EW;
    // The height of the outline is measured along a slope over half the greater width: a width of
    // 2000 and H = 3000 give about 3162.
    const double slant = std::sqrt(wmax * 0.5 * wmax * 0.5 + H * H);
    double outline = (v.GetTotalLength() - v.leftOffset - v.rightOffset) * slant;
    if (sym) outline *= 0.5;
    if (outline > 0.0 && area > 0.0 && std::isfinite(area / outline)) result.ShieldY = area / outline;
    // A zero height gives no aspect ratio; the table's first column stands for it.
    const double r = H != 0.0 && std::isfinite(wmax / H) ? wmax / H : kAspects.front();
    const std::vector<std::vector<double>> table = ShapeTable();
    result.ShapeX = 1.0;
    (void)qAlgorithm::Interpolation1D(kAspects, table[1], r, result.ShapeX);
    result.ShapeY = 1.0;
    (void)qAlgorithm::Interpolation2D(kAspects, kSolidities, table, r, result.ShieldY, result.ShapeY);
    result.Vibration = 1.5;
    return result;
}

} // namespace

// Of the four web codes the front one alone enters the area; the overload for the triangular kind
// does the same.
double CalcPanelWebArea(const gePoint3d& pa, const gePoint3d& pc, const gePoint3d& pb, const gePoint3d& pd,
                        const TrussBeamRectSectionInfo& codes, double width) {
    return PanelWebArea(pa, pc, pb, pd, codes.VertFrontWebType, width);
}

double CalcPanelWebArea(const gePoint3d& pa, const gePoint3d& pc, const gePoint3d& pb, const gePoint3d& pd,
                        const TrussBeamTriSectionInfo& codes, double width) {
    return PanelWebArea(pa, pc, pb, pd, codes.VertFrontWebType, width);
}

TrussBeamLoadWind CalcWindLoadReference(const MIRU_TrussBeamRectangleParams& values) {
    return Reference(values, &RectangleFaceOf);
}

TrussBeamLoadWind CalcWindLoadReference(const MIRU_TrussBeamTriangleParams& values) {
    return Reference(values, &TriangleFaceOf);
}

} // namespace miru::truss
