// The live picture of a triangular truss beam of either kind in the editor's preview: two chords side by
// side at z = 0 (tapered towards the ends when end shrinking is on) and the apex chord at z = +H (upright)
// or z = -H (inverted), the rungs and verticals of the nodes, the diagonals of the three faces of every
// panel by their codes, the inner webs, the end panels by edge type, the rigid links to the supports (for
// the inverted kind with the side chords continued through the offsets), hang-point marks, node numbers
// and dimensions.
//
// Frame (mm): x along the beam from the start support point (0,0,0) to the end support point (Ltot,0,0),
// y to the beam's left (the side of the left hang points), z up.
#pragma once

#include <cstdint>

#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"
#include "geo.h"

namespace miru::truss {

// Draws the beam the values describe into the preview scene open for editing. Nothing when the nodes are
// empty or the panels are not one fewer than the nodes. A shrink count outside 0 .. panel count is taken
// as its nearest bound.
void DrawTrianglePreview(const MIRU_TrussBeamTriangleParams& values, TriangleKind kind);

// The inner web of one cross-section: left and right side-chord points, the apex chord point and the
// code (10 the triangle of the sides' midpoints, 11 apex to the middle of the opposite side; anything
// else draws nothing).
void DrawTriangleInsideWebs(const gePoint3d& left, const gePoint3d& right, const gePoint3d& apex,
                            std::int64_t code);

} // namespace miru::truss
