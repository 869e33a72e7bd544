// Preview drawing of the lattice columns from what an editor shows (typed bottom sizes and soil cover,
// its segment sizes and web patterns, the chosen ground-wire column), never from the stored column: the
// chords from the buried foot to the top, every face's web members by its code, the diaphragm at every
// segment top, the segment numbers, the dimensions, and a pipe ground-wire column with its lightning rod
// on top. The drawing goes into the open edit batch of the current preview; the caller clears the view
// and brackets the batch.
//
// Frame: millimetres, origin on the column axis at ground level, X along the front face, Y from the
// front face to the back (or to the apex chord), Z up; the soil cover lies below z = 0.
#pragma once

#include <string>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

struct MIRU_TrussColumn_Params;
struct MIRU_TrussColumnRect_Params;
struct MIRU_TrussColumnTri_Params;

namespace miru::lattice {

// What a lattice-column preview is drawn from, bottom segment first; a segment size of 0 or below follows
// the taper from the bottom sizes.
struct LatticePreviewInput {
    double baseWidth = 0.0;     // W, along X
    double baseHeight = 0.0;    // H, along Y (the triangle's depth from the front face to the apex)
    double earthingDepth = 0.0; // d; only d > 0 draws a buried part
    KX_ID groundWireColumn;     // the pipe ground-wire column on top; invalid for none
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> patterns;
};

inline constexpr const char* kRectangleLatticeGroup = "四边形格构柱";
inline constexpr const char* kTriangleLatticeGroup = "三角形格构柱";

// One segment of a four-chord lattice: the front, back, left and right faces, then the diaphragm at the
// top. Both corner sets run (-,-), (+,-), (+,+), (-,+). With `capTop` the top gets the frame and the cross
// under a ground-wire column, whatever its diaphragm code.
void DrawRectangleLatticeSegment(const gePoint3d (&bottom)[4], const gePoint3d (&top)[4],
                                 const LatticeWebTypes& pattern, bool capTop, const std::string& group);

// The diaphragm of a three-chord lattice at a segment top with corners a (-,-), b (+,-) and c (the apex).
// With `cap` the triangle and the three members to the axis; otherwise code 0 draws nothing, code 29 the
// triangle and the inner triangle through the side midpoints, any other code the triangle alone.
void DrawTriangleLatticeDiaphragm(const gePoint3d& a, const gePoint3d& b, const gePoint3d& c,
                                  std::int64_t code, bool cap, const std::string& group);

// The whole column. Nothing is drawn without segments, when the pattern list holds another count, or when
// a size is not a finite number.
void DrawRectangleLatticePreview(const LatticePreviewInput& input);
void DrawTriangleLatticePreview(const LatticePreviewInput& input);

// The preview of a lattice-column editor from its working values (typed sizes and soil cover, segments,
// patterns, the chosen ground-wire column, which counts only when it is a pipe ground-wire column);
// nothing unless `column`, the edited column, is a column of the values' kind. The third takes the kind
// from the values.
void DrawRectPreview(const MIRU_TrussColumnRect_Params& values, const KX_ID& column);
void DrawTriPreview(const MIRU_TrussColumnTri_Params& values, const KX_ID& column);
void DrawPreview(const MIRU_TrussColumn_Params& values, const KX_ID& column);

} // namespace miru::lattice
