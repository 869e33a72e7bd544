// The wind-load reference values of the lattices, computed from what an editor shows (its typed bottom
// sizes, its segment sizes, web patterns and sections), never from the stored component. Two faces are
// walked segment by segment: the X face (the left face, at x = -w/2) for wind along X and the Y face (the
// front face, at y = -h/2) for wind along Y. Each face's projected member area (chords, diaphragm edges
// and face webs, length times section width) over its gross area (total chord length times the bottom
// size across the face) is its shielding ratio; the shape coefficients are read from fixed tables by
// that ratio, the diagonal-wind ones (four-chord lattices only) by the ratio blended over both faces.
// The wind-vibration coefficient is never computed: the reference carries 1.5.
#pragma once

#include <cstdint>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

struct MIRU_TrussColumn_Params;
struct MIRU_TrussColumnRect_Params;
struct MIRU_TrussColumnTri_Params;

namespace miru::lattice {

// The plan of a lattice: four chords at (±w/2, ±h/2), or three at (-w/2, -h/2), (w/2, -h/2) and the apex
// (0, h/2).
enum class LatticePlan { Rectangle, Triangle };

// What the reference values are computed from, bottom segment first. `baseWidth` (A) is the plan size
// along X, `baseHeight` (B) along Y; a segment size of 0 or below follows the taper from them.
struct LatticeWindInput {
    LatticePlan plan = LatticePlan::Rectangle;
    double baseWidth = 0.0;
    double baseHeight = 0.0;
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> patterns;  // left code for the X face, front code for the Y face
    std::vector<ChordSectionRecord> chords; // each stretch covers as many segments as it has lengths
    std::vector<KX_ID> frontBackWebs;       // Y-face web section per segment
    std::vector<KX_ID> leftRightWebs;       // X-face web section per segment
    std::vector<KX_ID> horizontals;         // diaphragm section per segment
};

// The shape-coefficient tables by shielding ratio 0.1 ... 0.5.
const std::vector<double>& ShieldingRatios();
const std::vector<double>& RectangleFaceShapes();
const std::vector<double>& TriangleFaceShapes();
const std::vector<double>& DiagonalSingleAngleShapes();
const std::vector<double>& DiagonalDoubleAngleShapes();

// The member area of one face panel by its web code: the sum over the code's members of length times
// `width`. P1 and P2 are the bottom corners, P3 lies above P2 and P4 above P1. Codes 272 ... 279, 281,
// 288 ... 290 have members; any other code none.
double CalcPanelWebArea(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                        double width, std::int64_t code);

// The reference record. {1, 1, 1, 1, 1.5, 1, 1} unless there are segments and the pattern list and the
// three web and diaphragm section lists each hold one entry per segment. A chord stretch whose section
// names no section adds nothing and covers no segments; segments no stretch reaches add nothing; a web
// or diaphragm section that names none counts with width 0. A face without member or gross area keeps
// ratio 1. A triangular lattice keeps the two diagonal-wind values at 1.
TrussColumnLoadWind CalcLatticeWindReference(const LatticeWindInput& input);

// The reference values a lattice-column editor's "风荷载" button offers, from the editor's working values
// (typed bottom sizes, segments, patterns, chords and the face web and horizontal sections); the defaults
// unless `column`, the edited column, is a column of the values' kind. The third takes the kind from the
// values.
TrussColumnLoadWind CalcRectWindReference(const MIRU_TrussColumnRect_Params& values, const KX_ID& column);
TrussColumnLoadWind CalcTriWindReference(const MIRU_TrussColumnTri_Params& values, const KX_ID& column);
TrussColumnLoadWind CalcWindReference(const MIRU_TrussColumn_Params& values, const KX_ID& column);

} // namespace miru::lattice
