// The live picture of a rectangular truss beam in the editor's preview: four chords (tapered towards the
// ends when end shrinking is on), the rungs and verticals of the nodes, the diagonals of the four faces of
// every panel by their codes, the inner webs, the end panels by edge type, rigid links to the supports
// for a beam on A-frame columns, hang-point marks, node numbers and dimensions.
//
// Frame (mm): x along the beam from the start support point (0,0,0) to the end support point (Ltot,0,0),
// y to the beam's left (the side of the left hang points), z up; the lower chords at z = 0, the upper ones
// at z = H.
#pragma once

#include <cstdint>
#include <vector>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "geo.h"

namespace miru::truss {

// Draws the beam the values describe into the preview scene open for editing, with the beam's stored
// link type (1: rigid links to A-frame columns). Nothing when the nodes are empty or the panels are not
// one fewer than the nodes. A shrink count outside 0 .. panel count is taken as its nearest bound.
void DrawRectanglePreview(const MIRU_TrussBeamRectangleParams& values, std::uint64_t linkType);

// The inner web of one cross-section with its code (10 to 16; anything else draws nothing). The points
// are the section's 3 x 3 grid row by row from the top, each row from the left (+y) to the right: LU, Tm,
// RU; Lm, M, Rm; LL, Bm, RL.
void DrawInsideWebs(const gePoint3d& lu, const gePoint3d& tm, const gePoint3d& ru, const gePoint3d& lm,
                    const gePoint3d& m, const gePoint3d& rm, const gePoint3d& ll, const gePoint3d& bm,
                    const gePoint3d& rl, std::int64_t code);

// The web of one face of one panel: chord A from a0 to a1 and chord B from b0 to b1, index 0 at the
// panel's start node. Selector 0 takes the upper plan code, 1 the front and 2 the back elevation code.
void DrawFaceWebs(const gePoint3d& a0, const gePoint3d& a1, const gePoint3d& b0, const gePoint3d& b1,
                  int selector, const TrussBeamRectSectionInfo& codes, const char* name);

} // namespace miru::truss
