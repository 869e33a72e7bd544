// Preview drawing of one segment of a four-chord lattice: its four faces by their face codes and its top
// plane by its cross-section code. Layers and colours differ between the editors that draw lattices, so
// they come in a style.
#pragma once

#include <string>

#include "geo/point.h"
#include "model/MIRU_TrussColumnRecords.h"

struct MIRU_LatticePreviewStyle {
    std::string faceLayer;
    unsigned char faceColour = 6;
    std::string planeEdgeLayer;
    unsigned char planeEdgeColour = 142;
    std::string planeInnerLayer;
    unsigned char planeInnerColour = 4;
    std::string rigidLayer = "刚性杆";
    unsigned char rigidColour = 1;
    // Face codes 288 and 289: the lattice columns draw the diamond through the four side midpoints, the
    // ground-wire columns on other columns' tops the two crossing pairs of 277 and 278.
    bool diamondFaces = false;
};

// One face: P1 and P2 the lower corners, P3 above P1 and P4 above P2. Codes 272 ... 279, 281, 288 ... 290
// draw their bars (288 and 289 as the style says); any other code draws nothing.
void MIRU_DrawLatticeFace(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                          std::int64_t faceType, const MIRU_LatticePreviewStyle& style);
// The plane through Q1 ... Q4 (counter-clockwise from above). On the top segment it is the rigid top
// frame; otherwise code 0 draws nothing and any other code its four edges and the inner bars of codes 11
// ... 15, 26 and 27.
void MIRU_DrawLatticeTopPlane(const gePoint3d& q1, const gePoint3d& q2, const gePoint3d& q3, const gePoint3d& q4,
                              std::int64_t planeType, bool top, const MIRU_LatticePreviewStyle& style);
// One segment between its lower corners p1 ... p4 and upper corners u1 ... u4 (counter-clockwise from above,
// starting at (-x, -y)): the front, back, left and right faces, then the top plane.
void MIRU_DrawLatticePanel(const gePoint3d (&p)[4], const gePoint3d (&u)[4], const LatticeWebTypes& types, bool top,
                           const MIRU_LatticePreviewStyle& style);
