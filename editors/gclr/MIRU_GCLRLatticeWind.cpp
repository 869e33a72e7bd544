/*
 * Estimates wind coefficients from the geometry of a tapering lattice: it climbs the segments,
 * adds up the projected member areas of the left and the front face, divides them by a reference
 * face area and looks the ratios up in tables. The chord records drive the climb, each covering as
 * many segments as it has lengths. The corners and the height carry over from one segment to the
 * next, so segments must be visited from the bottom up.
 */
#include "editors/gclr/MIRU_GCLRLatticeWind.h"

#include <cmath>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_LatticePreview.h"
#include "platform.h"
#include "sections/MIRU_Section.h"

namespace {

double WidthOf(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    return section.Ptr() ? section->Width() : 0.0;
}

// The shape coefficients over the solidity grid 0.1 ... 0.5; the end values outside it.
const std::vector<double> kSolidity = {0.1, 0.2, 0.3, 0.4, 0.5};
// Each table runs parallel to kSolidity: a solidity of 0.3 gives a face coefficient of 2.2.
const std::vector<double> kFaceShape = {2.6, 2.4, 2.2, 2.0, 1.9};
const std::vector<double> kDiagonalSingle = {2.9, 2.7, 2.4, 2.2, 1.9};
const std::vector<double> kDiagonalDouble = {3.1, 2.9, 2.7, 2.4, 2.0};

// `value` starts as the fallback because the result of the interpolation call is not looked at.
double Read(const std::vector<double>& table, double solidity, double fallback) {
    double value = fallback;
    (void)qAlgorithm::Interpolation1D(kSolidity, table, solidity, value);
    return value;
}

} // namespace

double MIRU_GCLRPanelWebArea(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                             double width, std::int64_t code) {
    // The face drawing names its corners BL, BR, TL, TR.
    double length = 0.0;
    // p4 goes before p3: the corners here run round the face, while the drawing wants top left
    // before top right.
    for (const MIRU_LatticeBar& bar : MIRU_LatticeFaceBars(p1, p2, p4, p3, code)) length += bar.from.DistanceTo(bar.to);
    return width * length;
}

TrussColumnLoadWind MIRU_GCLRLatticeWindReference(const MIRU_GCLRLatticeWindInput& in) {
    TrussColumnLoadWind result = TrussColumnLoadWind::Defaults();
    const std::size_t n = in.segments.size();
    if (n == 0 || in.webs.size() != n || in.frontBackWeb.size() != n || in.leftRightWeb.size() != n ||
        in.horizontal.size() != n)
        return result;
    const double W = in.bottomWidth;
    const double H = in.bottomHeight;
    // Three corners suffice: d and a bound the left face, a and b the front face.
    gePoint3d a(-W / 2, -H / 2, 0.0);
    gePoint3d b(W / 2, -H / 2, 0.0);
    gePoint3d d(-W / 2, H / 2, 0.0);
    double sx = 0.0;
    double sy = 0.0;
    double chordLength = 0.0;
    double z = 0.0;
    std::size_t next = 0;
    for (const ChordSectionRecord& record : in.chords) {
        MIRU_ObjPtr<MIRU_SectionBase> chord(record.section);
        if (!chord.Ptr()) continue;
        const double t = chord->Width();
        // Records with 2 and 3 lengths cover segments 0 to 1 and 2 to 4; the test against n stops
        // a record that covers more than there are.
        const std::size_t first = next;
        next += record.lengths.size();
        for (std::size_t i = first; i < next && i < n; ++i) {
            const TrussSegmentSize& s = in.segments[i];
            z += s.length;
            const gePoint3d a1(-s.width / 2, -s.height / 2, z);
            const gePoint3d b1(s.width / 2, -s.height / 2, z);
            const gePoint3d d1(-s.width / 2, s.height / 2, z);
            sx += t * d.DistanceTo(d1) + t * a.DistanceTo(a1);
            sy += t * a.DistanceTo(a1) + t * b.DistanceTo(b1);
            if (in.webs[i].HoriCrossSectionType != 0) {
                const double th = WidthOf(in.horizontal[i]);
                sx += th * d1.DistanceTo(a1);
                sy += th * a1.DistanceTo(b1);
            }
            sx += MIRU_GCLRPanelWebArea(d, a, a1, d1, WidthOf(in.leftRightWeb[i]), in.webs[i].LeftWebMemberType);
            sy += MIRU_GCLRPanelWebArea(a, b, b1, a1, WidthOf(in.frontBackWeb[i]), in.webs[i].FrontWebMemberType);
            // The length along the chord, not the vertical height; it serves as the height of the
            // reference area for both faces.
            chordLength += a.DistanceTo(a1);
            a = a1;
            b = b1;
            d = d1;
        }
    }
    // The reference area uses the bottom size throughout. An area of 3000000 over a chord length
    // of 10000 and H = 1000 gives 0.3. Without a usable area the default of 1 stays.
    if (chordLength * H > 0.0 && sx > 0.0) result.ShieldX = sx / (chordLength * H);
    if (chordLength * W > 0.0 && sy > 0.0) result.ShieldY = sy / (chordLength * W);
    result.ShapeX = Read(kFaceShape, result.ShieldX, 1.0);
    result.ShapeY = Read(kFaceShape, result.ShieldY, 1.0);
    // The diagonal wind sees both faces, weighted by their projections on the diagonal.
    const double angle = std::atan2(H, W);
    // For W = H both weights are equal, so ratios of 0.2 and 0.4 give 0.3, and from the tables 2.4
    // and 2.7.
    const double denominator = H * std::cos(angle) + W * std::sin(angle);
    const double diagonal = denominator > 0.0
                                ? (H * result.ShieldX * std::cos(angle) + W * result.ShieldY * std::sin(angle)) /
                                      denominator
                                : 1.0;
    result.DiagonalSingle = Read(kDiagonalSingle, diagonal, 1.0);
    result.DiagonalDouble = Read(kDiagonalDouble, diagonal, 1.0);
    // A fixed value that does not depend on the geometry.
    result.Vibration = 1.5;
    return result;
}
