/*
 * Draws the bars of one lattice segment as straight lines between corner points and midpoints. The
 * panel function hands each face and the top plane their corners and their own code, and a switch
 * over that code picks the bars. The points are worked out from the corners passed in, so a
 * tapered segment needs no case of its own.
 */
#include "editors/common/MIRU_LatticePreview.h"

#include "p4k.h"

namespace {

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

} // namespace

void MIRU_DrawLatticeFace(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                          std::int64_t faceType, const MIRU_LatticePreviewStyle& style) {
    const gePoint3d mb = Mid(p1, p2);
    const gePoint3d mt = Mid(p3, p4);
    const gePoint3d ml = Mid(p1, p3);
    const gePoint3d mr = Mid(p2, p4);
    auto line = [&](const gePoint3d& a, const gePoint3d& b) {
        libP4K::AddLineWithPoint1(a, b, style.faceColour, style.faceLayer);
    };
    // leftX joins both right corners to the middle of the left side, and rightX mirrors it; drawn
    // together they cross.
    auto leftX = [&] { line(p4, ml), line(ml, p2); };
    auto rightX = [&] { line(p3, mr), line(mr, p1); };
    auto faceDiamond = [&] {
        if (style.diamondFaces)
            line(mb, mr), line(mr, mt), line(mt, ml), line(ml, mb);
        else
            leftX(), rightX();
    };
    switch (faceType) {
    case 272: line(p1, p4); break;
    case 273: line(p3, p2); break;
    case 274: line(p1, mt), line(mt, p2); break;
    case 275: line(p3, mb), line(mb, p4); break;
    case 276: line(p1, p4), line(p3, p2); break;
    case 277: leftX(); break;
    case 278: rightX(); break;
    case 279: leftX(), line(ml, mr); break;
    case 281: rightX(), line(ml, mr); break;
    case 288: faceDiamond(); break;
    case 289: faceDiamond(), line(ml, mr); break;
    case 290: {
        // y and v are the middles of the two bars that meet at mt. On a face 4 wide and 4 high
        // with p1 at (0, 0), mt is (2, 4) and y is (1, 2), so the bar from ml (0, 2) to y is
        // level.
        const gePoint3d y = Mid(p1, mt);
        const gePoint3d v = Mid(p2, mt);
        line(p1, mt), line(ml, y), line(p3, y), line(mt, p2), line(v, mr), line(v, p4);
        break;
    }
    default: break;
    }
}

void MIRU_DrawLatticeTopPlane(const gePoint3d& q1, const gePoint3d& q2, const gePoint3d& q3, const gePoint3d& q4,
                              std::int64_t planeType, bool top, const MIRU_LatticePreviewStyle& style) {
    // Tested before planeType, so the top segment gets its edges and both diagonals even for code
    // 0.
    if (top) {
        for (const auto& [a, b] : {std::pair{q1, q2}, {q2, q3}, {q3, q4}, {q4, q1}, {q1, q3}, {q2, q4}})
            libP4K::AddLineWithPoint1(a, b, style.rigidColour, style.rigidLayer);
        return;
    }
    if (planeType == 0) return;
    for (const auto& [a, b] : {std::pair{q1, q2}, {q2, q3}, {q3, q4}, {q4, q1}})
        libP4K::AddLineWithPoint1(a, b, style.planeEdgeColour, style.planeEdgeLayer);
    const gePoint3d m12 = Mid(q1, q2);
    const gePoint3d m23 = Mid(q2, q3);
    const gePoint3d m34 = Mid(q3, q4);
    const gePoint3d m41 = Mid(q1, q4);
    auto line = [&](const gePoint3d& a, const gePoint3d& b) {
        libP4K::AddLineWithPoint1(a, b, style.planeInnerColour, style.planeInnerLayer);
    };
    auto diamond = [&] { line(m41, m34), line(m34, m23), line(m23, m12), line(m12, m41); };
    switch (planeType) {
    case 11: line(q1, q3), line(q4, q2); break;
    case 12: diamond(); break;
    case 13: diamond(), line(m41, m23); break;
    case 14: diamond(), line(m12, m34); break;
    case 15: diamond(), line(m41, m23), line(m12, m34); break;
    // Codes 26 and 27 halve the plane with a middle bar, m41 to m23 or m12 to m34, and cross each
    // half with its two diagonals.
    case 26: line(q4, m23), line(m41, q3), line(m41, m23), line(m41, q2), line(q1, m23); break;
    case 27: line(q1, m34), line(q4, m12), line(m12, m34), line(m12, q3), line(m34, q2); break;
    default: break;
    }
}

void MIRU_DrawLatticePanel(const gePoint3d (&p)[4], const gePoint3d (&u)[4], const LatticeWebTypes& types, bool top,
                           const MIRU_LatticePreviewStyle& style) {
    // Upper corners take the same indices as the lower ones, which keeps P3 above P1. Opposite
    // faces run the same way, so a code leans alike on both: 272 rises towards +x on front and
    // back, and towards -y on left and right.
    MIRU_DrawLatticeFace(p[0], p[1], u[0], u[1], types.FrontWebMemberType, style);
    MIRU_DrawLatticeFace(p[3], p[2], u[3], u[2], types.BackWebMemberType, style);
    MIRU_DrawLatticeFace(p[3], p[0], u[3], u[0], types.LeftWebMemberType, style);
    MIRU_DrawLatticeFace(p[2], p[1], u[2], u[1], types.RightWebMemberType, style);
    MIRU_DrawLatticeTopPlane(u[0], u[1], u[2], u[3], types.HoriCrossSectionType, top, style);
}
