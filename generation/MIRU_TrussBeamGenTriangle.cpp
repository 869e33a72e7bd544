// The panel layout of the two triangular truss-beam kinds, and their generate operations.
//
// Upright kind: lower chords 1 (front, -y) and 2 (back, +y) in the plane z = 0, the upper chord on the
// axis at z = TBeamHeight. The inverted kind is the same layout turned over: the paired chords stay at
// z = 0 and the single chord hangs at z = -TBeamHeight; only the chord angles differ.
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_TrussBeamGenFrame.h"

namespace {

using Members = std::vector<TrussMemberInfo>;

void Append(Members& out, const Members& more) { out.insert(out.end(), more.begin(), more.end()); }

// A piece split at its middle: a -> m with flags (0, 1), m -> b with (1, 0).
void Split(Members& out, const gePoint3d& a, const gePoint3d& b, int section) {
    const gePoint3d m = gePoint3d::MidPoint(a, b);
    out.emplace_back(a, m, false, true, 0.0, 2.0, 2.0, section);
    out.emplace_back(m, b, true, false, 0.0, 2.0, 2.0, section);
}

} // namespace

void LayOutTrianglePanel(const TrussPanelFrame& f, double height, bool upsideDown, std::uint64_t type, Members& out) {
    const double z = upsideDown ? -height : height;
    const gePoint3d b1s(f.x0, -f.h0, 0.0), b1e(f.x1, -f.h1, 0.0);
    const gePoint3d b2s(f.x0, f.h0, 0.0), b2e(f.x1, f.h1, 0.0);
    const gePoint3d ts(f.x0, 0.0, z), te(f.x1, 0.0, z);
    const TrussBeamTriSectionInfo codes(f.codes[0], f.codes[1], f.codes[2]);
    const bool first = f.IsFirst();
    const bool last = f.IsLast();
    const bool endDiagonals = type == 1 || type == 2;

    const auto upperChord = [&] {
        const gePoint3d m = gePoint3d::MidPoint(ts, te);
        const double angle = upsideDown ? 45.0 : 225.0;
        out.emplace_back(ts, m, true, true, angle, 2.0, 2.0, f.upChord);
        out.emplace_back(m, te, true, true, angle, 2.0, 2.0, f.upChord);
    };
    const auto lowerChords = [&] {
        const bool startFlag = !first;       // the half at node 0 is marked (0, 1)
        const bool endFlag = !last;          // the half at the last node is marked (1, 0)
        const bool fwd1 = IsForwardDirection(b1s, b1e);
        const bool fwd2 = IsForwardDirection(b2s, b2e);
        const double a1 = upsideDown ? (fwd1 ? 180.0 : 270.0) : (fwd1 ? 90.0 : 0.0);
        const double a2 = upsideDown ? (fwd2 ? 270.0 : 180.0) : (fwd2 ? 0.0 : 90.0);
        const auto chord = [&](const gePoint3d& s, const gePoint3d& e, double angle) {
            const gePoint3d m = gePoint3d::MidPoint(s, e);
            out.emplace_back(s, m, startFlag, true, angle, 2.0, 2.0, f.downChord);
            out.emplace_back(m, e, true, endFlag, angle, 2.0, 2.0, f.downChord);
        };
        chord(b1s, b1e, a1);
        chord(b2s, b2e, a2);
    };
    const auto startPoles = [&] {
        Split(out, b1s, ts, f.vpS);
        Split(out, b2s, ts, f.vpS);
    };
    const auto endPoles = [&] {
        Split(out, b1e, te, f.vpE);
        Split(out, b2e, te, f.vpE);
    };
    const auto startCross = [&] { Split(out, b1s, b2s, f.hpS); };
    const auto endCross = [&] { Split(out, b1e, b2e, f.hpE); };
    const auto faces = [&] {
        Append(out, GeometryCreateBeam::BuildTriangleFaceWebs(b1s, b2s, ts, b1e, b2e, te, f.hw, f.vw, codes));
    };
    const auto lowerFace = [&] { Append(out, GeometryCreateBeam::BuildFaceWebs(b1s, b1e, b2s, b2e, f.hw, codes, 0)); };
    const auto startInside = [&] {
        Append(out, GeometryCreateBeam::BuildTriangleInsideWebs(b2s, b1s, ts, f.iwS, f.prev.InsideWebType));
    };
    const auto endInside = [&] {
        Append(out, GeometryCreateBeam::BuildTriangleInsideWebs(b2e, b1e, te, f.iwE, f.cur.InsideWebType));
    };

    if (first) {
        if (endDiagonals) {
            AddEndDiagonals(out, type == 2, b1s, te, b2s, te, b1e, b2e, f.vw);
            lowerFace();
        } else {
            startPoles();
            upperChord();
            faces();
            startInside();
        }
        if (f.prev.BeHoriPole) startCross();
        lowerChords();
        if (f.cur.BeVertPole) endPoles();
        if (f.cur.BeHoriPole) endCross();
        endInside();
    } else if (last) {
        if (endDiagonals) {
            AddEndDiagonals(out, type == 2, ts, b1e, ts, b2e, b1s, b2s, f.vw);
            lowerFace();
        } else {
            endPoles();
            upperChord();
            faces();
            endInside();
        }
        if (f.cur.BeHoriPole) endCross();
        lowerChords();
    } else {
        lowerChords();
        upperChord();
        if (f.cur.BeHoriPole) endCross();
        if (f.cur.BeVertPole) endPoles();
        faces();
        endInside();
    }
}

void GeometryCreateBeam::GenerateTriangleTrussBeam(int* outGroupId) {
    MIRU_GenerateTrussBeam(m_object, TrussBeamKind::Triangle, m_start, m_end, outGroupId);
}

void GeometryCreateBeam::GenerateTriangleUpsideDnTrussBeam(int* outGroupId) {
    MIRU_GenerateTrussBeam(m_object, TrussBeamKind::UpsideDown, m_start, m_end, outGroupId);
}
