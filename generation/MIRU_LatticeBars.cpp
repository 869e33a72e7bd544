// The web bars of lattice faces and the bars of lattice cross-sections.
#include "generation/MIRU_LatticeBars.h"

#include "generation/MIRU_ToolsHelper.h"

namespace miru::lattice {

namespace {

using Bars = std::vector<TrussMemberInfo>;

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d::MidPoint(a, b);
}

// Appends records of one section, angle 0 and the same L0 factors.
class BarSink {
public:
    // Keeps a reference to the caller's vector, so the vector must outlive the sink. Several sinks
    // may append to one vector in turn, as the inner-bar functions do with different sections and
    // factors.
    BarSink(Bars& bars, int section, double l0) : m_bars(bars), m_section(section), m_l0(l0) {}
    void Add(const gePoint3d& s, const gePoint3d& e, bool startFlag = false, bool endFlag = false) {
        m_bars.emplace_back(s, e, startFlag, endFlag, 0.0, m_l0, m_l0, m_section);
    }
    // A bar split at p: s>p (0,1), p>e (1,0).
    void Split(const gePoint3d& s, const gePoint3d& p, const gePoint3d& e) {
        // The flags are set only at p, where the two halves meet; the outer ends keep false.
        Add(s, p, false, true);
        Add(p, e, true, false);
    }

private:
    Bars& m_bars;
    int m_section;
    double m_l0;
};

void Append(Bars& to, const Bars& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The edges of a closed polygon, each split at its midpoint: corner>mid, mid>next corner, L0 2.0. Rigid
// links are fixed at both ends; plain bars continue through the midpoints.
template <std::size_t N>
void HalfEdges(Bars& bars, const gePoint3d (&corners)[N], const gePoint3d (&mids)[N], int section, bool rigid) {
    BarSink edges(bars, section, 2.0);
    // mids[k] must be the midpoint between corners[k] and the next corner, and the modulo closes
    // the outline: for N = 4 the last half runs from mids[3] to corners[0]. Each polygon gives 2N
    // bars.
    for (std::size_t k = 0; k < N; ++k) {
        edges.Add(corners[k], mids[k], rigid, true);
        edges.Add(mids[k], corners[(k + 1) % N], true, rigid);
    }
}

} // namespace

// Looks up the web pattern of one side face by its code. Corners are bottom and top, left and
// right as the caller orders them, so swapping left and right mirrors a one-sided pattern such as
// 272. Only web bars come out; the face's own edges are not drawn.
Bars PanelFaceBars(const gePoint3d& BL, const gePoint3d& BR, const gePoint3d& TL, const gePoint3d& TR,
                   std::int64_t code, int section, LatticeFaceStyle style) {
    const gePoint3d MB = Mid(BL, BR);
    const gePoint3d MT = Mid(TL, TR);
    const gePoint3d ML = Mid(BL, TL);
    const gePoint3d MR = Mid(BR, TR);
    Bars bars;
    BarSink face(bars, section, 1.0);
    const auto diamond = [&] {
        face.Add(MB, MR);
        face.Add(MR, MT);
        face.Add(MT, ML);
        face.Add(ML, MB);
    };
    // The bars of codes 277 and 278 together: each side midpoint is joined to the two corners of
    // the opposite side.
    const auto crossing = [&] {
        face.Add(TR, ML);
        face.Add(ML, BR);
        face.Add(TL, MR);
        face.Add(MR, BL);
    };
    switch (code) {
    case 272: face.Add(BL, TR); break;
    case 273: face.Add(TL, BR); break;
    case 274:
        face.Add(BL, MT);
        face.Add(MT, BR);
        break;
    case 275:
        face.Add(TL, MB);
        face.Add(MB, TR);
        break;
    case 276: {
        // In a tapered panel the diagonals do not cross at their midpoints, so the point is
        // computed. With BL (0,0), BR (4,0), TL (1,3) and TR (3,3) they meet at (2,2), while the
        // middle of BL to TR is (1.5,1.5).
        const gePoint3d X = MIRU_ToolsHelper::Instance()->LineIntersection(BL, TR, TL, BR);
        face.Split(BL, X, TR);
        face.Split(TL, X, BR);
        break;
    }
    case 277:
    case 279:
        face.Add(TR, ML);
        face.Add(ML, BR);
        // Code 279 is 277 plus the horizontal between the side midpoints; 281 extends 278 and 289
        // extends 288 in the same way.
        if (code == 279) face.Add(ML, MR);
        break;
    case 278:
    case 281:
        face.Add(TL, MR);
        face.Add(MR, BL);
        if (code == 281) face.Add(ML, MR);
        break;
    case 288:
    case 289:
        // The only place where the style changes the result.
        if (style == LatticeFaceStyle::GroundWireColumn)
            crossing();
        else
            diamond();
        if (code == 289) face.Add(ML, MR);
        break;
    case 290: {
        // Y and S halve the two bars that rise to MT. Those bars are split there so that the short
        // bars to the side midpoints and top corners meet them at bar ends, giving eight bars in
        // total.
        const gePoint3d Y = Mid(BL, MT);
        const gePoint3d S = Mid(BR, MT);
        face.Split(BL, Y, MT);
        face.Add(ML, Y);
        face.Add(TL, Y);
        face.Split(MT, S, BR);
        face.Add(S, MR);
        face.Add(S, TR);
        break;
    }
    // An unlisted code leaves the face without web bars and raises no error.
    default: break;
    }
    return bars;
}

// Draws the bars of one horizontal section, with corners given in order around it. A rigid top
// takes priority over the code: it gets the outline and four links to the centre whatever the code
// says. Otherwise code 0 gives nothing, and any other code gives at least the split outline.
Bars RectangleInnerBars(const gePoint3d& Q0, const gePoint3d& Q1, const gePoint3d& Q2, const gePoint3d& Q3,
                        std::int64_t code, int horiSection, int insideSection, bool topRigid) {
    const gePoint3d M01 = Mid(Q0, Q1);
    const gePoint3d M12 = Mid(Q1, Q2);
    const gePoint3d M23 = Mid(Q2, Q3);
    const gePoint3d M30 = Mid(Q3, Q0);
    // Middle of one diagonal; it lies on the other one as well only when the corners form a
    // parallelogram.
    const gePoint3d AX = Mid(Q0, Q2);
    Bars bars;
    if (!topRigid && code == 0) return bars;

    const gePoint3d corners[4] = {Q0, Q1, Q2, Q3};
    const gePoint3d mids[4] = {M01, M12, M23, M30};
    HalfEdges(bars, corners, mids, horiSection, topRigid);
    if (topRigid) {
        // The links share the outline's L0 factor of 2.0, while the plain inner bars below use
        // 1.0.
        BarSink axis(bars, insideSection, 2.0);
        axis.Add(Q0, AX, true, true);
        axis.Add(AX, Q2, true, true);
        axis.Add(Q3, AX, true, true);
        axis.Add(AX, Q1, true, true);
        return bars;
    }

    BarSink inner(bars, insideSection, 1.0);
    // Joins the midpoints of neighbouring edges, so these bars end where HalfEdges has already
    // split the outline.
    const auto inscribed = [&] {
        inner.Add(M30, M23);
        inner.Add(M23, M12);
        inner.Add(M12, M01);
        inner.Add(M01, M30);
    };
    switch (code) {
    case 11:
        inner.Split(Q0, AX, Q2);
        inner.Split(Q3, AX, Q1);
        break;
    case 12: inscribed(); break;
    case 13:
        inscribed();
        inner.Add(M30, M12);
        break;
    case 14:
        inscribed();
        inner.Add(M01, M23);
        break;
    case 15:
        inscribed();
        inner.Split(M30, AX, M12);
        inner.Split(M01, AX, M23);
        break;
    case 26: {
        // The line M30 to M12 cuts the section in two, and each half gets a pair of diagonals. F
        // and E are midpoints of one diagonal each, which is also the crossing in a rectangle:
        // with Q0 (0,0), Q1 (2,0), Q2 (2,2) and Q3 (0,2), F is (1,1.5) and E is (1,0.5).
        const gePoint3d F = Mid(M30, Q2);
        inner.Split(Q3, F, M12);
        inner.Split(M30, F, Q2);
        inner.Add(M30, M12);
        const gePoint3d E = Mid(M30, Q1);
        inner.Split(M30, E, Q1);
        inner.Split(Q0, E, M12);
        break;
    }
    case 27: {
        // The same pattern as code 26 turned a quarter: the dividing line is M01 to M23, and H and
        // G are the crossings in the two halves.
        const gePoint3d H = Mid(Q0, M23);
        inner.Split(Q0, H, M23);
        inner.Split(Q3, H, M01);
        inner.Add(M01, M23);
        const gePoint3d G = Mid(M01, Q2);
        inner.Split(M01, G, Q2);
        inner.Split(M23, G, Q1);
        break;
    }
    default: break;
    }
    return bars;
}

// The triangular counterpart, with the same priority of a rigid top and the same empty result for
// code 0. Code 29 is the only one that adds inner bars; other nonzero codes give just the split
// outline.
Bars TriangleInnerBars(const gePoint3d& R0, const gePoint3d& R1, const gePoint3d& R2, std::int64_t code,
                       int horiSection, int insideSection, bool topRigid) {
    const gePoint3d M01 = Mid(R0, R1);
    const gePoint3d M12 = Mid(R1, R2);
    const gePoint3d M20 = Mid(R0, R2);
    // Halfway along the median from R2, not the centroid. For R0 (0,0), R1 (4,0) and R2 (2,4) it
    // is (2,2), while the centroid lies at height 4/3.
    const gePoint3d AX = Mid(R2, M01);
    Bars bars;
    if (!topRigid && code == 0) return bars;

    const gePoint3d corners[3] = {R0, R1, R2};
    const gePoint3d mids[3] = {M01, M12, M20};
    HalfEdges(bars, corners, mids, horiSection, topRigid);
    BarSink inner(bars, insideSection, 1.0);
    if (topRigid) {
        // These links use the inner sink, so their L0 factor is 1.0, unlike the rectangle's rigid
        // links with 2.0.
        inner.Add(AX, R0, true, true);
        inner.Add(AX, R1, true, true);
        inner.Add(AX, R2, true, true);
    } else if (code == 29) {
        inner.Add(M20, M01);
        inner.Add(M01, M12);
        inner.Add(M12, M20);
    }
    return bars;
}

// Collects one panel's bars: four side faces, then the section at the top corners. The bottom
// corners get no section here, so stacked panels do not draw their common level twice.
Bars RectanglePanelBars(const gePoint3d& B0, const gePoint3d& B1, const gePoint3d& B2, const gePoint3d& B3,
                        const gePoint3d& T0, const gePoint3d& T1, const gePoint3d& T2, const gePoint3d& T3,
                        const LatticeWebTypes& rec, int frontBackSection, int leftRightSection, int horiSection,
                        int insideSection, bool topRigid, LatticeFaceStyle style) {
    Bars bars;
    Append(bars, PanelFaceBars(B0, B1, T0, T1, rec.FrontWebMemberType, frontBackSection, style));
    // The corner order sets which way a one-sided pattern leans. Running from 3 to 2 keeps the
    // back parallel to the front, so code 272 rises from side 0-3 towards side 1-2 on both.
    Append(bars, PanelFaceBars(B3, B2, T3, T2, rec.BackWebMemberType, frontBackSection, style));
    Append(bars, PanelFaceBars(B3, B0, T3, T0, rec.LeftWebMemberType, leftRightSection, style));
    Append(bars, PanelFaceBars(B2, B1, T2, T1, rec.RightWebMemberType, leftRightSection, style));
    Append(bars, RectangleInnerBars(T0, T1, T2, T3, rec.HoriCrossSectionType, horiSection, insideSection, topRigid));
    return bars;
}

Bars TrianglePanelBars(const gePoint3d& B0, const gePoint3d& B1, const gePoint3d& B2, const gePoint3d& T0,
                       const gePoint3d& T1, const gePoint3d& T2, const LatticeWebTypes& rec, int frontBackSection,
                       int leftRightSection, int horiSection, int insideSection, bool topRigid,
                       LatticeFaceStyle style) {
    Bars bars;
    Append(bars, PanelFaceBars(B0, B1, T0, T1, rec.FrontWebMemberType, frontBackSection, style));
    // Both slanting faces start at corner 2, so equal codes on left and right lean the same way
    // seen from that corner. There is no back face, and rec.BackWebMemberType is not read.
    Append(bars, PanelFaceBars(B2, B0, T2, T0, rec.LeftWebMemberType, leftRightSection, style));
    Append(bars, PanelFaceBars(B2, B1, T2, T1, rec.RightWebMemberType, leftRightSection, style));
    Append(bars, TriangleInnerBars(T0, T1, T2, rec.HoriCrossSectionType, horiSection, insideSection, topRigid));
    return bars;
}

} // namespace miru::lattice
