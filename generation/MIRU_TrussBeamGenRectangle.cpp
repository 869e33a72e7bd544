// The panel layout of the rectangular truss beam, and its generate operation.
//
// Four chords: lower front LF (-y) and lower back LB (+y) in the plane z = 0, narrowed in the end zones;
// upper front UF and upper back UB at z = TBeamHeight, always W/2 to either side. Every chord, post and
// cross-bar piece is made of two halves split at its middle.
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_TrussBeamGenFrame.h"

namespace {

using Members = std::vector<TrussMemberInfo>;

void Append(Members& out, const Members& more) { out.insert(out.end(), more.begin(), more.end()); }

// The corners of one cross-section of the panel.
struct Corners {
    // The order lf, lb, uf, ub is what the brace initialisers of c0 and c1 rely on; reordering the
    // fields would silently swap corners.
    gePoint3d lf, lb, uf, ub;
};

} // namespace

void LayOutRectanglePanel(const TrussPanelFrame& f, double width, double height, std::uint64_t type, Members& out) {
    const double hw = width / 2.0;
    // Only the lower corners take the narrowed half-widths h0 and h1; the upper ones stay at width
    // / 2, so posts lean in the cross-section wherever the beam is narrowed.
    const Corners c0{{f.x0, -f.h0, 0.0}, {f.x0, f.h0, 0.0}, {f.x0, -hw, height}, {f.x0, hw, height}};
    const Corners c1{{f.x1, -f.h1, 0.0}, {f.x1, f.h1, 0.0}, {f.x1, -hw, height}, {f.x1, hw, height}};
    const bool first = f.IsFirst();
    const bool last = f.IsLast();
    const bool diagonalEnds = type == 5 || type == 6;

    // Both halves meet at m with flag 1 there, while f0 and f1 mark the outer ends. Each half
    // carries the factor 2.0, so its product with the half length gives the whole piece again:
    // 3000 mm becomes two halves of 1500, and 1500 x 2.0 = 3000.
    const auto halves = [&](const gePoint3d& a, const gePoint3d& b, bool f0, bool f1, double angle, int section) {
        const gePoint3d m = gePoint3d::MidPoint(a, b);
        out.emplace_back(a, m, f0, true, angle, 2.0, 2.0, section);
        out.emplace_back(m, b, true, f1, angle, 2.0, 2.0, section);
    };
    // The angle is chosen per chord because narrowing tilts them in opposite senses. With h0 = h1
    // both run forward and get 90 and 0. With h0 = 100 and h1 = 150 the front chord goes from y =
    // -100 to -150, which is not forward, so both get 0; with 150 to 100 the back chord turns
    // instead and both get 90.
    const auto lowerChords = [&] {
        const double front = IsForwardDirection(c0.lf, c1.lf) ? 90.0 : 0.0;
        const double back = IsForwardDirection(c0.lb, c1.lb) ? 0.0 : 90.0;
        halves(c0.lf, c1.lf, !first, !last, front, f.downChord);
        halves(c0.lb, c1.lb, !first, !last, back, f.downChord);
    };
    const auto upperChords = [&] {
        const double front = IsForwardDirection(c0.uf, c1.uf) ? 180.0 : 270.0;
        const double back = IsForwardDirection(c0.ub, c1.ub) ? 270.0 : 180.0;
        halves(c0.uf, c1.uf, true, true, front, f.upChord);
        halves(c0.ub, c1.ub, true, true, back, f.upChord);
    };
    const auto posts = [&](const Corners& c, int section) {
        halves(c.lf, c.uf, false, false, 0.0, section);
        halves(c.lb, c.ub, false, false, 0.0, section);
    };
    const auto lowerCross = [&](const Corners& c, int section) { halves(c.lf, c.lb, false, false, 0.0, section); };
    const auto upperCross = [&](const Corners& c, int section) { halves(c.uf, c.ub, false, false, 0.0, section); };
    const auto faceWebs = [&] {
        Append(out, GeometryCreateBeam::BuildRectangleFaceWebs(c0.lf, c0.lb, c0.uf, c0.ub, c1.lf, c1.lb, c1.uf, c1.ub,
                                                               f.hw, f.vw, f.codes.data()));
    };
    const auto singleLower = [&] {
        Append(out, GeometryCreateBeam::BuildRectangleSingleFaceWebs(c0.lf, c1.lf, c0.lb, c1.lb, f.hw, f.codes.data(), 0));
    };
    // The points form a 3 x 3 grid numbered row by row from the upper back corner: p1 to p3 on
    // top, p4 to p6 at mid-height, p7 to p9 at the bottom. A negative code becomes a huge unsigned
    // value, matches no pattern and adds nothing.
    const auto inside = [&](const Corners& c, int section, std::int64_t code) {
        const gePoint3d p2 = gePoint3d::MidPoint(c.ub, c.uf);
        const gePoint3d p4 = gePoint3d::MidPoint(c.ub, c.lb);
        const gePoint3d p6 = gePoint3d::MidPoint(c.uf, c.lf);
        const gePoint3d p8 = gePoint3d::MidPoint(c.lb, c.lf);
        Append(out, GeometryCreateBeam::BuildRectangleInsideWebs(c.ub, p2, c.uf, p4, gePoint3d::MidPoint(p4, p6), p6,
                                                                 c.lb, p8, c.lf, section,
                                                                 static_cast<std::uint64_t>(code)));
    };
    // Each panel draws the cross-section at its end node, and only the first also draws one at its
    // start, so shared nodes are not doubled. A one-panel beam takes this branch, since IsLast
    // needs count > 1.
    if (first) {
        if (diagonalEnds) {
            // The diagonals rise from the lower corners at the support to the upper corners at
            // node 1, replacing the upper chords and support posts here.
            AddEndDiagonals(out, type == 6, c0.lf, c1.uf, c0.lb, c1.ub, c1.lf, c1.lb, f.vw);
            singleLower();
        } else {
            if (f.prev.BeVertPole) posts(c0, f.vpS);
            upperChords();
            faceWebs();
        }
        if (f.prev.BeHoriPole) {
            lowerCross(c0, f.hpS);
            if (type == 7) upperCross(c0, f.hpS);
        }
        lowerChords();
        if (f.cur.BeVertPole) posts(c1, f.vpE);
        if (f.cur.BeHoriPole) {
            lowerCross(c1, f.hpE);
            upperCross(c1, f.hpE);
        }
        inside(c1, f.iwE, f.cur.InsideWebType);
    } else if (last) {
        if (diagonalEnds) {
            // Mirror of the first panel: the diagonals fall from the upper corners at the start
            // node to the lower corners at the support, and the struts of type 6 start at c0.
            AddEndDiagonals(out, type == 6, c0.uf, c1.lf, c0.ub, c1.lb, c0.lf, c0.lb, f.vw);
            singleLower();
        } else {
            if (f.cur.BeVertPole) posts(c1, f.vpE);
            upperChords();
            faceWebs();
            inside(c1, f.iwE, f.cur.InsideWebType);
        }
        if (f.cur.BeHoriPole) {
            lowerCross(c1, f.hpE);
            if (type == 7) upperCross(c1, f.hpE);
        }
        lowerChords();
    } else {
        lowerChords();
        upperChords();
        if (f.cur.BeHoriPole) {
            lowerCross(c1, f.hpE);
            upperCross(c1, f.hpE);
        }
        if (f.cur.BeVertPole) posts(c1, f.vpE);
        faceWebs();
        inside(c1, f.iwE, f.cur.InsideWebType);
    }
}

std::vector<gePoint3d> RectangleEndCorners(const TrussBeamGenInput& in) {
    const std::vector<PanelHalfWidths> halves = ShrinkHalfWidths(in);
    // Guards front() and back() below, which are undefined on an empty vector.
    if (halves.empty()) return {};
    double total = 0.0;
    // Starts at 1 because panel k's length is stored with node k. Offset 200 and panels of 1000
    // and 1500 give x1 = 2700.
    for (std::size_t k = 1; k < in.nodes.size(); ++k) total += in.nodes[k].SecLen;
    const double x0 = in.leftOffset;
    const double x1 = in.leftOffset + total;
    const double h0 = halves.front().start;
    const double h1 = halves.back().end;
    return {{x0, -h0, 0.0}, {x0, h0, 0.0}, {x1, -h1, 0.0}, {x1, h1, 0.0}};
}

void GeometryCreateBeam::GenerateRectangleTrussBeam(int* outGroupId) {
    MIRU_GenerateTrussBeam(m_object, TrussBeamKind::Rectangle, m_start, m_end, outGroupId);
}
