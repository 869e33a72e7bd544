// The bars of one lattice panel besides its chords: the web bars of each side face, chosen by the face's
// pattern code, and the bars of the cross-section (diaphragm) in the panel's top plane, chosen by its own
// code. Pure geometry in the lattice's local frame; no host call, no state. Every record carries the
// section id it was given (a plan's section slot in the generators) and the angle 0.
//
// Face labels: BL, BR, TL, TR are the face's corners; MB, MT, ML, MR the midpoints of its bottom, top,
// left and right edges. Records are written start>end (startFlag,endFlag); an end flag of 1 marks the
// split point of a bar that continues through it.
#pragma once

#include <cstdint>
#include <vector>

#include "generation/MIRU_TrussMemberInfo.h"
#include "geo/point.h"
#include "model/MIRU_TrussColumnRecords.h"

// Lattice columns and lattice ground-wire columns share every pattern but face codes 288 and 289: on a
// column they are the diamond through the four edge midpoints (289 with the middle horizontal); on a
// ground-wire column they are the crossing pairs TR>ML, ML>BR, TL>MR, MR>BL (289 with ML>MR).
enum class LatticeFaceStyle { Column, GroundWireColumn };

namespace miru::lattice {

// The web bars of one face (face section, angle 0, L0 factors 1.0). Codes: 272 BL>TR; 273 TL>BR; 274 BL>MT,
// MT>BR; 275 TL>MB, MB>TR; 276 the two diagonals split at their crossing; 277 TR>ML, ML>BR; 278 TL>MR,
// MR>BL; 279 as 277 and ML>MR; 281 as 278 and ML>MR; 288, 289 (see LatticeFaceStyle); 290 the double
// K through Y = mid(BL, MT) and S = mid(BR, MT). Any other code makes no bar.
std::vector<TrussMemberInfo> PanelFaceBars(const gePoint3d& BL, const gePoint3d& BR, const gePoint3d& TL,
                                           const gePoint3d& TR, std::int64_t code, int section,
                                           LatticeFaceStyle style);

// A four-corner cross-section, corners Q0..Q3 counter-clockwise from (-X,-Y). topRigid: the eight half
// edges (horiSection) and the four half diagonals to the axis (insideSection), all (1,1), L0 2.0, whatever
// the code. Else code 0: nothing; any other code: the eight half edges, flag 1 at the edge midpoints, L0
// 2.0, then the inner bars of codes 11, 12, 13, 14, 15, 26 and 27 (insideSection, L0 1.0).
std::vector<TrussMemberInfo> RectangleInnerBars(const gePoint3d& Q0, const gePoint3d& Q1, const gePoint3d& Q2,
                                                const gePoint3d& Q3, std::int64_t code, int horiSection,
                                                int insideSection, bool topRigid);

// A three-corner cross-section R0 (-X,-Y), R1 (+X,-Y), R2 (0,+Y); its axis point AX = mid(R2, mid(R0, R1)).
// topRigid: six half edges (horiSection, L0 2.0) and AX>R0, AX>R1, AX>R2 (insideSection, L0 1.0), all
// (1,1). Else code 0: nothing; any other code: the six half edges, flag 1 at the midpoints; code 29 adds
// the inner triangle of the edge midpoints (insideSection, L0 1.0).
std::vector<TrussMemberInfo> TriangleInnerBars(const gePoint3d& R0, const gePoint3d& R1, const gePoint3d& R2,
                                               std::int64_t code, int horiSection, int insideSection, bool topRigid);

// A four-leg panel: bottom corners B0..B3 and top corners T0..T3, each counter-clockwise from (-X,-Y). The
// front (-Y: B0 B1 T0 T1), back (+Y: B3 B2 T3 T2), left (-X: B3 B0 T3 T0) and right (+X: B2 B1 T2 T1)
// faces, then the cross-section of T0..T3.
std::vector<TrussMemberInfo> RectanglePanelBars(const gePoint3d& B0, const gePoint3d& B1, const gePoint3d& B2,
                                                const gePoint3d& B3, const gePoint3d& T0, const gePoint3d& T1,
                                                const gePoint3d& T2, const gePoint3d& T3, const LatticeWebTypes& rec,
                                                int frontBackSection, int leftRightSection, int horiSection,
                                                int insideSection, bool topRigid, LatticeFaceStyle style);

// A three-leg panel: bottom corners B0 (-X,-Y), B1 (+X,-Y), B2 (0,+Y) and top corners T0..T2 likewise. The
// front (B0 B1 T0 T1), left (B2 B0 T2 T0) and right (B2 B1 T2 T1) faces, then the cross-section of T0..T2.
// The back face code is not read.
std::vector<TrussMemberInfo> TrianglePanelBars(const gePoint3d& B0, const gePoint3d& B1, const gePoint3d& B2,
                                               const gePoint3d& T0, const gePoint3d& T1, const gePoint3d& T2,
                                               const LatticeWebTypes& rec, int frontBackSection, int leftRightSection,
                                               int horiSection, int insideSection, bool topRigid,
                                               LatticeFaceStyle style);

} // namespace miru::lattice
