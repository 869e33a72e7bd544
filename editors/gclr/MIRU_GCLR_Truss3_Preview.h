// Preview drawing of the triangular lattice ground-wire column from the editor's current values: the rigid
// bars at the foot of a column that stands on another component, the hang-line arrows of the shown
// program, the three chords and the members of every segment, the segment and overall dimensions with
// numbered segment marks, and in the lightning-rod mode the rod with its segment dimensions.
#pragma once

#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"
#include "geo/point.h"

namespace miru::gclr3 {

// One segment: bottom corners P0 (left), P1 (right), P2 (apex) and top corners P3, P4, P5 above them;
// its front, left and right faces by their patterns, then its top cross-section (the rigid top triangle
// on the topmost segment).
void DrawPanel(const gePoint3d& p0, const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3,
               const gePoint3d& p4, const gePoint3d& p5, const LatticeWebTypes& web, bool top);

// The whole column; nothing without segments or when the web records do not match them.
void DrawPreview(const MIRU_GCLR_Truss3Params& params);

} // namespace miru::gclr3
