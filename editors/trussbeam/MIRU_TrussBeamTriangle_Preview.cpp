/*
 * Turns the editor's values into the line scene of the preview. The constructor of Drawing first
 * unfolds a symmetric beam to its full length and works out node positions and taper widths; Run
 * then draws the links, the panels zone by zone (start taper, full-width middle, far taper) and
 * last the dimensions. Each panel step builds the cross-sections at its two nodes and passes them
 * to the shared helpers for chords, marks, poles, faces and inner webs. Later steps rely on the
 * computed fields, so nothing is drawn before the constructor has finished.
 */
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Preview.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Preview.h"
#include "editors/trussbeam/MIRU_TrussPreviewStyle.h"
#include "p4k.h"

namespace miru::truss {

namespace {

using namespace preview;

constexpr const char* kKindName = "三角形桁架梁";

// The three chord points of a cross-section: right and left side chords and the apex chord.
struct Section {
    // The right chord lies at negative y, the left one at positive y.
    gePoint3d r, l, t;
};

// Works on its own copies of the nodes and panels, since a symmetric beam extends them, but keeps
// a reference to the values for offsets and symmetry; these must outlive the object. It needs at
// least one panel and one node more than panels, which DrawTrianglePreview checks, because the
// counts below are unsigned and subtract 1.
class Drawing {
public:
    Drawing(const MIRU_TrussBeamTriangleParams& values, TriangleKind kind)
        : m_values(values), m_nodes(values.nodes), m_panels(values.panels),
          m_inverted(kind == TriangleKind::Inverted) {
        m_ns = m_nodes.size();
        if (values.symmetric) {
            // Appends the second half in reverse. A node's SecLen belongs to the panel before it,
            // so the mirrored node takes its length from node i but its flags from node i - 1:
            // lengths 0, a, b become 0, a, b, b, a, with the flags of nodes 0, 1, 2, 1, 0. The
            // mid-span node is not repeated.
            for (std::size_t i = m_ns - 1; i >= 1; --i)
                m_nodes.emplace_back(m_nodes[i].SecLen, m_nodes[i - 1].NodeInfo);
            for (std::size_t p = m_ns - 1; p-- > 0;) {
                TriSecLengthSectionInfo mirrored = m_panels[p];
                MirrorPanel(mirrored);
                m_panels.push_back(mirrored);
            }
        }
        m_n = m_nodes.size();
        m_total = values.GetTotalLength();
        m_H = values.height;
        m_W = values.width;
        m_We = values.edgeWidth;
        // Clamped after the unfolding, so the bound is the panel count of the whole beam and not
        // of the stored half.
        m_S = static_cast<std::size_t>(
            std::clamp<long long>(values.shrinkNum, 0, static_cast<long long>(m_n) - 1));
        m_e = values.edgeTypeIndex;
        // Without shrinking the ends are as wide as the rest, so the edge width is ignored.
        m_endWidth = m_S >= 1 ? m_We : m_W;
        // m_p is the distance of a node from the first node and m_d its distance from the last.
        // Four panels of 1000 give 0 .. 4000 in m_p and 4000 .. 0 in m_d.
        m_p.assign(m_n, 0.0);
        for (std::size_t k = 1; k < m_n; ++k)
            m_p[k] = m_p[k - 1] + m_nodes[k].SecLen;
        m_d.assign(m_n, 0.0);
        for (std::size_t k = m_n - 1; k-- > 0;)
            m_d[k] = m_d[k + 1] + m_nodes[k + 1].SecLen;
        for (std::size_t k = 0; k <= m_S && k < m_n; ++k)
            m_Ls += m_nodes[k].SecLen;
        for (std::size_t k = m_n - m_S; k < m_n && m_S > 0; ++k)
            m_Lf += m_nodes[k].SecLen;
        // The upright kind's zones start from the end width at the chord ends; the inverted kind's edges
        // run straight from the end width at the supports, crossing the chord ends a little wider.
        m_startWidth = m_finishWidth = m_We;
        // Has to follow the end width and both zone lengths, which ChordEndWidth uses. Without
        // shrinking it returns the full width, so the side chords run straight through the
        // offsets.
        if (m_inverted) {
            m_startWidth = ChordEndWidth(Left(), m_Ls);
            m_finishWidth = ChordEndWidth(Right(), m_Lf);
        }
        m_sideChord = m_inverted ? "上弦杆" : "下弦杆";
        m_apexChord = m_inverted ? "下弦杆" : "上弦杆";
        m_apexZ = m_inverted ? -m_H : m_H;
        m_axisZ = m_inverted ? -m_H : 0.0;
    }

    void Run() {
        RigidLinks();
        // With five nodes and a shrink count of 1, panel 1 is drawn by the start zone, 2 and 3 by
        // the middle and 4 by the far zone. The middle test adds m_S to k instead of subtracting
        // it from the node count, so large shrink counts simply leave the middle empty.
        for (std::size_t j = 1; j <= m_S; ++j)
            StartPanel(j);
        for (std::size_t k = m_S + 1; k + m_S <= m_n - 1; ++k)
            MiddlePanel(k);
        for (std::size_t m = m_n - 1; m_S > 0 && m >= m_n - m_S && m >= 1; --m)
            FarPanel(m);
        Annotations();
    }

private:
    double Left() const { return m_values.leftOffset; }
    double Right() const { return m_values.rightOffset; }
    double ChordEnd() const { return m_total - Right(); }

    // Where the line from the end width at the support to the full width at the zone's inner node
    // crosses the chord end; a zone and offset of no length keep the end width.
    double ChordEndWidth(double offset, double zone) const {
        const double run = offset + zone;
        if (!(run > 0.0)) return m_endWidth;
        // End width 400, full width 1000, offset 500 and zone 2500: 500 * 600 / 3000 + 400 = 500
        // at the chord end.
        return offset * (m_W - m_endWidth) / run + m_endWidth;
    }

    // Returns half the width at distance x into a zone, ready to be used as a y coordinate. From
    // 400 to 1000 over 3000, x = 1500 gives 200 + 600 * 1500 / 6000 = 350, a full width of 700. A
    // zone of no length would divide by zero and keeps the starting width.
    static double Taper(double x, double zone, double from, double to) {
        if (!(zone > 0.0)) return from / 2.0;
        return from / 2.0 + (to - from) * x / (2.0 * zone);
    }
    Section SectionAt(double x, double h) const {
        return {gePoint3d(x, -h, 0.0), gePoint3d(x, h, 0.0), gePoint3d(x, 0.0, m_apexZ)};
    }
    Section StartSection(std::size_t k) const {
        return SectionAt(Left() + m_p[k], Taper(m_p[k], m_Ls, m_startWidth, m_W));
    }
    Section MiddleSection(std::size_t k) const { return SectionAt(Left() + m_p[k], m_W / 2.0); }
    // Measured backwards from the far chord end, so x in Taper is 0 at the last node and the width
    // grows towards mid-span, as in the start zone.
    Section FarSection(std::size_t k) const {
        return SectionAt(ChordEnd() - m_d[k], Taper(m_d[k], m_Lf, m_finishWidth, m_W));
    }

    const TrussBeamNodeInfo& Info(std::size_t k) const { return m_nodes[k].NodeInfo; }
    bool IsEnd(std::size_t k) const { return k == 0 || k == m_n - 1; }
    const TrussBeamTriSectionInfo& Codes(std::size_t panel) const { return m_panels[panel - 1].SectionInfo; }

    void RigidLinks() {
        const gePoint3d start(0.0, 0.0, 0.0), end(m_total, 0.0, 0.0);
        const double h = m_endWidth / 2.0;
        // The upright kind's links reach the chord ends; the inverted kind's lie across the support lines,
        // and its side chords continue through the offsets.
        const double x0 = m_inverted ? 0.0 : Left(), x1 = m_inverted ? m_total : ChordEnd();
        Line(start, gePoint3d(x0, h, 0.0), kLinkColour, "刚性杆");
        Line(start, gePoint3d(x0, -h, 0.0), kLinkColour, "刚性杆");
        Line(end, gePoint3d(x1, h, 0.0), kLinkColour, "刚性杆");
        Line(end, gePoint3d(x1, -h, 0.0), kLinkColour, "刚性杆");
        if (!m_inverted) return;
        Line(gePoint3d(0.0, h, 0.0), gePoint3d(Left(), m_startWidth / 2.0, 0.0), kChordColour, "上弦杆");
        Line(gePoint3d(0.0, -h, 0.0), gePoint3d(Left(), -m_startWidth / 2.0, 0.0), kChordColour, "上弦杆");
        Line(gePoint3d(m_total, h, 0.0), gePoint3d(ChordEnd(), m_finishWidth / 2.0, 0.0), kChordColour,
             "上弦杆");
        Line(gePoint3d(m_total, -h, 0.0), gePoint3d(ChordEnd(), -m_finishWidth / 2.0, 0.0), kChordColour,
             "上弦杆");
    }

    // The side chords always, right first; the apex chord except in the end panels (the first and the
    // last) of edge types other than 2.
    void Chords(const Section& s0, const Section& s1, bool endPanel) {
        Line(s0.r, s1.r, kChordColour, m_sideChord);
        Line(s0.l, s1.l, kChordColour, m_sideChord);
        if (!endPanel || m_e == 2) Line(s0.t, s1.t, kChordColour, m_apexChord);
    }

    // An arrow pointing away from the beam: a stem from the chord to the tip, then two head
    // strokes running back from the tip. RightMark is the same turned to negative y.
    void LeftMark(const Section& s, std::size_t k) {
        if (!Info(k).LeftHang) return;
        const gePoint3d e = s.l + geVector3d(0.0, kStem, 0.0);
        Line(s.l, e, kMarkColour, "挂线点");
        Line(e, e - geVector3d(kHead, kHead, 0.0), kMarkColour, "挂线点");
        Line(e, e + geVector3d(kHead, -kHead, 0.0), kMarkColour, "挂线点");
    }
    void RightMark(const Section& s, std::size_t k) {
        if (!Info(k).RightHang) return;
        const gePoint3d e = s.r - geVector3d(0.0, kStem, 0.0);
        Line(s.r, e, kMarkColour, "挂线点");
        Line(e, e + geVector3d(kHead, kHead, 0.0), kMarkColour, "挂线点");
        Line(e, e + geVector3d(-kHead, kHead, 0.0), kMarkColour, "挂线点");
    }
    void Marks(const Section& s, std::size_t k) {
        LeftMark(s, k);
        RightMark(s, k);
    }

    void Rung(const Section& s, std::size_t k) {
        if (Info(k).BeHoriPole) Line(s.r, s.l, kPoleColour, "立杆");
    }
    // A middle node's verticals by its flag; an end node's fixed verticals of edge type 2.
    void Verticals(const Section& s, std::size_t k) {
        // The flag of an end node is not consulted. This agrees with TriCellIsDash, which shows a
        // dash in that column for the end rows.
        const bool draw = IsEnd(k) ? m_e == 2 : Info(k).BeVertPole;
        if (!draw) return;
        Line(s.r, s.t, kPoleColour, "立杆");
        Line(s.l, s.t, kPoleColour, "立杆");
    }
    void Poles(const Section& s, std::size_t k) {
        Rung(s, k);
        Verticals(s, k);
    }

    // Middle nodes by their code; the end nodes only with end shrinking and edge type 2.
    void InsideWeb(const Section& s, std::size_t k) {
        if (IsEnd(k) && !(m_S >= 1 && m_e == 2)) return;
        DrawTriangleInsideWebs(s.l, s.r, s.t, Info(k).InsideWebType);
    }

    // One face by its code; the inverted kind's rising and falling diagonals are exchanged.
    void Face(const gePoint3d& a0, const gePoint3d& a1, const gePoint3d& b0, const gePoint3d& b1,
              std::int64_t code) {
        // Swaps codes 1 and 2 (3 - 1 = 2, 3 - 2 = 1) and leaves every other code alone. It applies
        // to the horizontal face too, since all three faces come through here.
        if (m_inverted && (code == 1 || code == 2)) code = 3 - code;
        DrawFaceWebs(a0, a1, b0, b1, 1, TrussBeamRectSectionInfo(0, 0, code, 0), "斜杆");
    }
    // The front face spans the right chord and the apex, the back face the left chord and the
    // apex. The first chord named is the a side of the face, so exchanging the two chords would
    // turn the diagonals round.
    void PanelFaces(const Section& s0, const Section& s1, std::size_t panel) {
        const TrussBeamTriSectionInfo& c = Codes(panel);
        Face(s0.r, s1.r, s0.l, s1.l, c.HoriWebType);
        Face(s0.r, s1.r, s0.t, s1.t, c.VertFrontWebType);
        Face(s0.l, s1.l, s0.t, s1.t, c.VertBackWebType);
    }

    // An end panel by edge type: `outer` at the beam's end node, `inner` at its neighbour, `s0`/`s1` the
    // same sections in the beam's direction; last its horizontal face.
    void EndPanel(const Section& outer, const Section& inner, const Section& s0, const Section& s1,
                  std::size_t panel) {
        const TrussBeamTriSectionInfo& c = Codes(panel);
        if (m_e == 0 || m_e == 1) {
            // With edge types 0 and 1 the end has no apex chord and no verticals, so these two
            // members alone bring the apex down to the side chords, from the inner node's apex to
            // the outer node. They are drawn from outer to inner, so the same code serves both
            // ends of the beam.
            Line(outer.r, inner.t, kWebColour, "斜杆");
            Line(outer.l, inner.t, kWebColour, "斜杆");
            if (m_e == 1) {
                // Type 1 also props each sloping member at its middle from the inner node's side
                // chord.
                Line(inner.r, Mid(outer.r, inner.t), kWebColour, "斜杆");
                Line(inner.l, Mid(outer.l, inner.t), kWebColour, "斜杆");
            }
        } else {
            // The face codes are defined along the beam, so these calls take s0 and s1; with outer
            // and inner a far end panel would show its diagonals reversed.
            Face(s0.r, s1.r, s0.t, s1.t, c.VertFrontWebType);
            Face(s0.l, s1.l, s0.t, s1.t, c.VertBackWebType);
        }
        Face(s0.r, s1.r, s0.l, s1.l, c.HoriWebType);
    }

    // Draws what belongs to the panel's far node j; node j - 1 was done by the panel before. The
    // first panel has no predecessor and therefore also draws node 0.
    void StartPanel(std::size_t j) {
        const Section s0 = StartSection(j - 1), s1 = StartSection(j);
        const bool first = j == 1;
        Chords(s0, s1, first || j == m_n - 1);
        if (first) Marks(s0, 0);
        Marks(s1, j);
        if (first) Poles(s0, 0);
        Poles(s1, j);
        if (first)
            EndPanel(s0, s1, s0, s1, j);
        else
            PanelFaces(s0, s1, j);
        if (first) InsideWeb(s0, 0);
        InsideWeb(s1, j);
    }

    void MiddlePanel(std::size_t k) {
        const Section s0 = MiddleSection(k - 1), s1 = MiddleSection(k);
        // Without shrinking this is where the beam starts, so node 0 is drawn here as well. Its
        // inner web is left out because InsideWeb draws none at an end node when the shrink count
        // is 0. The test comes before the one for the last panel, so a beam of one panel is drawn
        // once.
        if (m_S == 0 && k == 1) {
            Chords(s0, s1, true);
            LeftMark(s0, 0);
            LeftMark(s1, 1);
            RightMark(s0, 0);
            RightMark(s1, 1);
            // A beam of one panel: node 1 is its far end node, whose poles and inner web follow the end
            // rules.
            Rung(s0, 0);
            Poles(s1, 1);
            Verticals(s0, 0);
            EndPanel(s0, s1, s0, s1, k);
            InsideWeb(s1, 1);
            return;
        }
        if (m_S == 0 && k == m_n - 1) {
            Chords(s0, s1, true);
            Marks(s1, k);
            Rung(s1, k);
            Verticals(s1, k);
            // The last node is the outer one here, so the sections change places for the sloping
            // members while s0 and s1 keep the beam's direction.
            EndPanel(s1, s0, s0, s1, k);
            return;
        }
        // From here on neither node k nor the panel is at an end of the beam, so the node's own
        // flags and the panel's codes decide everything.
        Chords(s0, s1, false);
        Marks(s1, k);
        Poles(s1, k);
        if (Info(k).InsideWebType != 0) InsideWeb(s1, k);
        PanelFaces(s0, s1, k);
    }

    // Run calls this from the last panel inwards. Each call draws its outer node m; the innermost
    // node of the zone, m_n - 1 - m_S, has already been drawn by the middle or start zone.
    void FarPanel(std::size_t m) {
        const Section s0 = FarSection(m - 1), s1 = FarSection(m);
        const bool last = m == m_n - 1;
        Chords(s0, s1, last || m == 1);
        Marks(s1, m);
        Poles(s1, m);
        if (last)
            EndPanel(s1, s0, s0, s1, m);
        else
            PanelFaces(s0, s1, m);
        InsideWeb(s1, m);
    }


    void Annotations() {
        // The offsets and the node chain are drawn at the lowest level of the beam: the side
        // chords of the upright kind, the apex chord of the inverted one.
        const double z = m_axisZ;
        if (Left() > 0.0) Dimension(gePoint3d(0.0, 0.0, z), gePoint3d(Left(), 0.0, z), geVector3d::kZAxis, false);
        std::vector<ChainNode> chain;
        for (std::size_t k = 0; k < m_n; ++k)
            chain.push_back({gePoint3d(Left() + m_p[k], 0.0, z), Info(k).VerticalHang});
        // The chain holds the unfolded nodes, so the stored count goes along with the symmetry
        // flag.
        NodeChain(chain, m_values.symmetric, m_ns, kKindName);
        if (Right() > 0.0)
            Dimension(gePoint3d(ChordEnd(), 0.0, z), gePoint3d(m_total, 0.0, z), geVector3d::kZAxis, false);
        // The upright kind measures at the chord ends, the inverted one at the support lines.
        const double x0 = m_inverted ? 0.0 : Left(), x1 = m_inverted ? m_total : ChordEnd();
        if (m_inverted) {
            Dimension(gePoint3d(x0, 0.0, -m_H), gePoint3d(x0, 0.0, 0.0), geVector3d::kNXAxis, true);
            Dimension(gePoint3d(x1, 0.0, -m_H), gePoint3d(x1, 0.0, 0.0), geVector3d::kNXAxis, false);
        } else {
            Dimension(gePoint3d(x0, 0.0, 0.0), gePoint3d(x0, 0.0, m_H), geVector3d::kNXAxis, true);
            Dimension(gePoint3d(x1, 0.0, 0.0), gePoint3d(x1, 0.0, m_H), geVector3d::kNXAxis, false);
        }
        // The end width holds exactly at x0 and x1: at the chord ends for the upright kind, at the
        // supports for the inverted one, whose chord ends are already wider.
        const double h = m_endWidth / 2.0;
        Dimension(gePoint3d(x0, -h, 0.0), gePoint3d(x0, h, 0.0), geVector3d::kNXAxis, true);
        Dimension(gePoint3d(x1, -h, 0.0), gePoint3d(x1, h, 0.0), geVector3d::kNXAxis, false);
    }

    const MIRU_TrussBeamTriangleParams& m_values;
    std::vector<TrussBeamSecLengthNodeInfo> m_nodes;
    std::vector<TriSecLengthSectionInfo> m_panels;
    bool m_inverted;
    std::size_t m_ns = 0, m_n = 0, m_S = 0;
    int m_e = 0;
    double m_total = 0.0, m_H = 0.0, m_W = 0.0, m_We = 0.0, m_endWidth = 0.0, m_Ls = 0.0, m_Lf = 0.0;
    double m_startWidth = 0.0, m_finishWidth = 0.0, m_apexZ = 0.0, m_axisZ = 0.0;
    const char* m_sideChord = "";
    const char* m_apexChord = "";
    std::vector<double> m_p, m_d;
};

} // namespace

void DrawTrianglePreview(const MIRU_TrussBeamTriangleParams& values, TriangleKind kind) {
    // The size test together with non-empty panels guarantees two nodes or more, which the
    // unsigned arithmetic in Drawing depends on.
    if (values.nodes.empty() || values.panels.empty() || values.panels.size() + 1 != values.nodes.size())
        return;
    Drawing drawing(values, kind);
    drawing.Run();
}

void DrawTriangleInsideWebs(const gePoint3d& left, const gePoint3d& right, const gePoint3d& apex,
                            std::int64_t code) {
    auto line = [](const gePoint3d& a, const gePoint3d& b) { Line(a, b, kInsideColour, "内腹杆"); };
    // The middle of the side-chord line, which is the top side for the inverted kind. With side
    // chords at y = -500 and 500 and the apex at z = 800, code 10 joins (0, 0), (-250, 400) and
    // (250, 400) in y and z, and code 11 draws the line from (0, 800) to (0, 0).
    const gePoint3d bottom = Mid(left, right);
    if (code == 10) {
        const gePoint3d rightSide = Mid(right, apex), leftSide = Mid(apex, left);
        line(bottom, rightSide);
        line(rightSide, leftSide);
        line(leftSide, bottom);
    } else if (code == 11) {
        line(apex, bottom);
    }
}

} // namespace miru::truss
