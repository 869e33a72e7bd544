/*
 * Draws a rectangular truss beam as coloured, named lines with dimensions, working from the
 * editor's values alone. A symmetric beam is first unfolded into its full length; the panels are
 * then drawn in three zones: a tapering start, a middle of constant width and a tapering far end.
 * Every zone builds the cross-sections at a panel's two nodes and joins them with chords, poles,
 * marks and webs. A panel carries the number of the node it ends at, and draws that node's
 * members, so node 0 is left to the first panel. The web patterns come from two shared functions
 * that turn a code into lines between given points.
 */
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editors/trussbeam/MIRU_TrussPreviewStyle.h"
#include "p4k.h"

namespace miru::truss {

namespace {

using namespace preview;

constexpr const char* kKindName = "矩形桁架梁";

// The four chord points of a cross-section at chord position x with half width h.
struct Section {
    // The first letter is the side, r at negative y and l at positive y; the second is the level,
    // l at z = 0 and u at the beam's height. SectionAt fills them by position, so the order of the
    // fields matters.
    gePoint3d rl, ll, ru, lu;
};

Section SectionAt(double x, double h, double height) {
    return {gePoint3d(x, -h, 0.0), gePoint3d(x, h, 0.0), gePoint3d(x, -h, height), gePoint3d(x, h, height)};
}

// The mirrored working lists of a symmetric beam: the half and its mirror image about its last node, with
// the rising and falling diagonals exchanged in the mirrored panels.
void Unfold(std::vector<SecLengthNodeInfo>& nodes, std::vector<SecLengthSectionInfo>& panels) {
    const std::size_t ns = nodes.size();
    // The node record comes from one place nearer the start than the length, because a length
    // belongs to the panel before its node. Nodes A, B, C with lengths 0, 2, 3 gain B with 3 and A
    // with 2, and C stays single at mid-span. The list must not be empty, or ns - 1 wraps.
    for (std::size_t i = ns - 1; i >= 1; --i)
        nodes.emplace_back(nodes[i].SecLen, nodes[i - 1].NodeInfo);
    for (std::size_t p = ns - 1; p-- > 0;) {
        // Working on a copy keeps the half's own panel unchanged and the reference s valid when
        // push_back reallocates.
        SecLengthSectionInfo mirrored = panels[p];
        TrussBeamRectSectionInfo& s = mirrored.SectionInfo;
        for (std::int64_t* code :
             {&s.HoriUpWebType, &s.HoriDownWebType, &s.VertFrontWebType, &s.VertBackWebType})
            *code = OpposedWebType(*code, true);
        panels.push_back(mirrored);
    }
}

class Drawing {
public:
    // Copies the node and panel lists, so unfolding leaves the editor's half beam alone, but keeps
    // a reference to the values, which must outlive the drawing. The link type drawn is the
    // argument, not the one stored in the values.
    Drawing(const MIRU_TrussBeamRectangleParams& values, std::uint64_t linkType)
        : m_values(values), m_nodes(values.nodes), m_panels(values.panels), m_linkType(linkType) {
        // Taken before unfolding, since the node chain needs the count of the half as entered; m_n
        // is the full count.
        m_ns = m_nodes.size();
        if (values.symmetric) Unfold(m_nodes, m_panels);
        m_n = m_nodes.size();
        m_total = values.GetTotalLength();
        m_H = values.height;
        m_W = values.width;
        m_We = values.edgeWidth;
        const long long panelCount = static_cast<long long>(m_n) - 1;
        // Clamping to the panel count keeps m_n - m_S at 1 or more, so the unsigned sums below
        // can't wrap.
        m_S = static_cast<std::size_t>(std::clamp<long long>(values.shrinkNum, 0, panelCount));
        m_e = values.edgeTypeIndex;
        m_endWidth = m_S >= 1 ? m_We : m_W;
        m_p.assign(m_n, 0.0);
        // m_p measures from the first node and m_d from the last. Lengths 0, 2, 3, 3, 2 give m_p
        // 0, 2, 5, 8, 10 and m_d 10, 8, 5, 2, 0; with one tapering panel at each end, m_Ls and
        // m_Lf are both 2.
        for (std::size_t k = 1; k < m_n; ++k)
            m_p[k] = m_p[k - 1] + m_nodes[k].SecLen;
        m_d.assign(m_n, 0.0);
        // The test-then-decrement form visits m_n - 2 down to 0 without an unsigned index passing
        // below zero.
        for (std::size_t k = m_n - 1; k-- > 0;)
            m_d[k] = m_d[k + 1] + m_nodes[k + 1].SecLen;
        m_Ls = 0.0;
        for (std::size_t k = 0; k <= m_S && k < m_n; ++k)
            m_Ls += m_nodes[k].SecLen;
        m_Lf = 0.0;
        for (std::size_t k = m_n - m_S; k < m_n && m_S > 0; ++k)
            m_Lf += m_nodes[k].SecLen;
    }

    void Run() {
        RigidLinks();
        for (std::size_t j = 1; j <= m_S; ++j)
            StartPanel(j);
        // With 5 nodes and m_S = 1, panel 1 is the start zone, 2 and 3 the middle and 4 the far
        // zone. With m_S = 0 the middle loop takes them all and handles the end panels itself.
        for (std::size_t k = m_S + 1; k + m_S <= m_n - 1; ++k)
            MiddlePanel(k);
        for (std::size_t m = m_n - 1; m >= m_n - m_S && m >= 1 && m_S > 0; --m)
            FarPanel(m);
        Annotations();
    }

private:
    double Left() const { return m_values.leftOffset; }
    double Right() const { return m_values.rightOffset; }
    double ChordEnd() const { return m_total - Right(); }

    // Half the beam width at distance x from the end: half the edge width at 0, growing evenly to
    // half the full width at the zone's length, where it meets the middle sections. Edge width 1,
    // full width 2 and zone 4 give 0.75 at x = 2. A zone of zero length returns the edge value
    // instead of dividing by zero.
    double Taper(double x, double zone) const {
        if (!(zone > 0.0)) return m_We / 2.0;
        return m_We / 2.0 + (m_W - m_We) * x / (2.0 * zone);
    }
    // Cross-sections of node k as the start zone, the middle zone and the far zone see it.
    Section StartSection(std::size_t k) const { return SectionAt(Left() + m_p[k], Taper(m_p[k], m_Ls), m_H); }
    Section MiddleSection(std::size_t k) const { return SectionAt(Left() + m_p[k], m_W / 2.0, m_H); }
    Section FarSection(std::size_t k) const {
        // Far sections are placed back from the chord's end rather than forward from its start, so
        // the taper reads its distance from the end node directly.
        return SectionAt(ChordEnd() - m_d[k], Taper(m_d[k], m_Lf), m_H);
    }

    const TrussBeamNodeInfo& Info(std::size_t k) const { return m_nodes[k].NodeInfo; }
    bool IsEnd(std::size_t k) const { return k == 0 || k == m_n - 1; }

    void RigidLinks() {
        if (m_linkType != 1) return;
        const gePoint3d start(0.0, 0.0, 0.0), end(m_total, 0.0, 0.0);
        // The links must meet the chords at the width drawn there: the edge width when the ends
        // taper, the full width otherwise.
        const double h = m_endWidth / 2.0;
        Line(start, gePoint3d(Left(), h, 0.0), kChordColour, "刚性杆");
        Line(start, gePoint3d(Left(), -h, 0.0), kChordColour, "刚性杆");
        Line(end, gePoint3d(m_total - Right(), h, 0.0), kChordColour, "刚性杆");
        Line(end, gePoint3d(m_total - Right(), -h, 0.0), kChordColour, "刚性杆");
    }

    // The lower chords always; the upper ones except in the two end panels, which draw theirs with their
    // end-panel members.
    void Chords(const Section& s0, const Section& s1, bool endPanel) {
        Line(s0.rl, s1.rl, kChordColour, "下弦杆");
        Line(s0.ll, s1.ll, kChordColour, "下弦杆");
        // EndPanel adds the upper chords of an end panel, and only for edge type 2.
        if (endPanel) return;
        Line(s0.ru, s1.ru, kChordColour, "上弦杆");
        Line(s0.lu, s1.lu, kChordColour, "上弦杆");
    }

    // Draws an arrow pointing outwards from the positive-y side: a stem along y, then two head
    // strokes running back from its tip. Lift raises it from the lower chord to half the height
    // when the hang line is at mid-height. RightMark is its mirror image.
    void LeftMark(const Section& s, std::size_t k) {
        if (!Info(k).LeftHang) return;
        const gePoint3d p = s.ll + geVector3d(0.0, 0.0, Lift());
        const gePoint3d e = p + geVector3d(0.0, kStem, 0.0);
        Line(p, e, kMarkColour, "挂线点");
        Line(e, e - geVector3d(kHead, kHead, 0.0), kMarkColour, "挂线点");
        Line(e, e + geVector3d(kHead, -kHead, 0.0), kMarkColour, "挂线点");
    }
    void RightMark(const Section& s, std::size_t k) {
        if (!Info(k).RightHang) return;
        const gePoint3d p = s.rl + geVector3d(0.0, 0.0, Lift());
        const gePoint3d e = p - geVector3d(0.0, kStem, 0.0);
        Line(p, e, kMarkColour, "挂线点");
        Line(e, e + geVector3d(kHead, kHead, 0.0), kMarkColour, "挂线点");
        Line(e, e + geVector3d(-kHead, kHead, 0.0), kMarkColour, "挂线点");
    }
    double Lift() const { return m_values.hangLineMid ? m_H / 2.0 : 0.0; }

    void Poles(const Section& s, std::size_t k) {
        // At an end node only edge type 2 has an upper chord point to join, so other types keep
        // just the lower cross pole there.
        const bool full = !IsEnd(k) || m_e == 2;
        if (Info(k).BeHoriPole) {
            Line(s.rl, s.ll, kPoleColour, "平面立杆");
            if (full) Line(s.ru, s.lu, kPoleColour, "平面立杆");
        }
        if (Info(k).BeVertPole && full) {
            Line(s.rl, s.ru, kPoleColour, "立面立杆");
            Line(s.ll, s.lu, kPoleColour, "立面立杆");
        }
    }

    void InsideWeb(const Section& s, std::size_t k) {
        // Node 0 and the last node get no inside web, whatever their code. Adding 2 to k avoids
        // subtracting from an unsigned count.
        if (k < 1 || k + 2 > m_n) return;
        // Averaging the midpoints of both diagonals gives the centre of the section.
        const gePoint3d m = Mid(Mid(s.lu, s.rl), Mid(s.ru, s.ll));
        DrawInsideWebs(s.lu, Mid(s.lu, s.ru), s.ru, Mid(s.lu, s.ll), m, Mid(s.ru, s.rl), s.ll,
                       Mid(s.ll, s.rl), s.rl, Info(k).InsideWebType);
    }

    const TrussBeamRectSectionInfo& Codes(std::size_t panel) const { return m_panels[panel - 1].SectionInfo; }

    void PanelFaces(const Section& s0, const Section& s1, std::size_t panel) {
        const TrussBeamRectSectionInfo& c = Codes(panel);
        const char* name = "立面斜杆";
        DrawFaceWebs(s0.ru, s1.ru, s0.lu, s1.lu, 0, c, name);
        DrawFaceWebs(s0.rl, s1.rl, s0.ru, s1.ru, 1, c, name);
        DrawFaceWebs(s0.ll, s1.ll, s0.lu, s1.lu, 2, c, name);
        // The bottom face takes the lower plan code, which no selector names.
        TrussBeamRectSectionInfo bottom = c;
        bottom.HoriUpWebType = c.HoriDownWebType;
        DrawFaceWebs(s0.rl, s1.rl, s0.ll, s1.ll, 0, bottom, name);
    }

    // The members of an end panel by edge type: `outer` at the beam's end node, `inner` at its neighbour,
    // `s0`/`s1` the same sections in the beam's direction.
    void EndPanel(const Section& outer, const Section& inner, const Section& s0, const Section& s1,
                  std::size_t panel, bool startZone) {
        // Outer and inner make the sloping end members rise towards mid-span at both ends, while
        // s0 and s1 keep the coded patterns reading along the beam. The startZone flag affects
        // only the names given to the lines.
        const TrussBeamRectSectionInfo& c = Codes(panel);
        const bool zone = m_S >= 1;
        if (m_e == 2) {
            Line(s0.ru, s1.ru, kChordColour, "上弦杆");
            Line(s0.lu, s1.lu, kChordColour, "上弦杆");
        }
        const char* diagonal = zone ? (startZone ? "立面斜杆" : "斜杆") : "斜杆";
        if (zone || m_e == 0 || m_e == 1) {
            Line(outer.rl, inner.ru, kWebColour, diagonal);
            Line(outer.ll, inner.lu, kWebColour, diagonal);
        }
        // Edge type 1 braces the sloping member: a strut runs from the inner lower chord point to
        // its midpoint.
        if (m_e == 1) {
            Line(inner.rl, Mid(outer.rl, inner.ru), kWebColour, "斜杆");
            Line(inner.ll, Mid(outer.ll, inner.lu), kWebColour, "斜杆");
        }
        // Without a taper, an edge type other than 0 or 1 has no sloping member and shows its
        // coded front and back patterns instead.
        if (!zone && m_e != 0 && m_e != 1) {
            DrawFaceWebs(s0.rl, s1.rl, s0.ru, s1.ru, 1, c, "斜杆");
            DrawFaceWebs(s0.ll, s1.ll, s0.lu, s1.lu, 2, c, "斜杆");
        }
        const char* bottom = zone ? (startZone ? "平面斜杆" : "斜杆") : "底面斜杆";
        DrawFaceWebs(s0.rl, s1.rl, s0.ll, s1.ll, 0, c, bottom);
        if (m_e == 2) {
            const char* top = zone ? (startZone ? "平面斜杆" : "斜杆") : "顶面斜杆";
            DrawFaceWebs(s0.ru, s1.ru, s0.lu, s1.lu, 0, c, top);
        }
    }

    void StartPanel(std::size_t j) {
        const Section s0 = StartSection(j - 1), s1 = StartSection(j);
        const bool first = j == 1;
        Chords(s0, s1, first);
        // No earlier panel ends at node 0, so its marks and poles are drawn here.
        if (first) {
            LeftMark(s0, 0);
            RightMark(s0, 0);
        }
        LeftMark(s1, j);
        RightMark(s1, j);
        if (first) Poles(s0, 0);
        Poles(s1, j);
        if (first)
            EndPanel(s0, s1, s0, s1, j, true);
        else
            PanelFaces(s0, s1, j);
        InsideWeb(s1, j);
    }

    void MiddlePanel(std::size_t k) {
        const Section s0 = MiddleSection(k - 1), s1 = MiddleSection(k);
        // Without tapering zones the first and last panels arrive here and need end-panel members.
        // A beam of one panel matches this test first and is drawn once, as the start.
        if (m_S == 0 && k == 1) {
            Chords(s0, s1, true);
            LeftMark(s0, 0);
            LeftMark(s1, 1);
            RightMark(s0, 0);
            RightMark(s1, 1);
            Poles(s0, 0);
            Poles(s1, 1);
            EndPanel(s0, s1, s0, s1, k, true);
            InsideWeb(s1, 1);
            return;
        }
        if (m_S == 0 && k == m_n - 1) {
            Chords(s0, s1, true);
            LeftMark(s1, k);
            RightMark(s1, k);
            Poles(s1, k);
            EndPanel(s1, s0, s0, s1, k, false);
            return;
        }
        Chords(s0, s1, false);
        LeftMark(s1, k);
        RightMark(s1, k);
        Poles(s1, k);
        if (Info(k).InsideWebType != 0) InsideWeb(s1, k);
        PanelFaces(s0, s1, k);
    }

    void FarPanel(std::size_t m) {
        const Section s0 = FarSection(m - 1), s1 = FarSection(m);
        const bool last = m == m_n - 1;
        Chords(s0, s1, last);
        LeftMark(s1, m);
        RightMark(s1, m);
        Poles(s1, m);
        // The end node is s1 here, so the sections swap places as outer and inner but keep their
        // order as s0 and s1.
        if (last)
            EndPanel(s1, s0, s0, s1, m, false);
        else
            PanelFaces(s0, s1, m);
        if (!last) InsideWeb(s1, m);
    }


    void Annotations() {
        const gePoint3d origin(0.0, 0.0, 0.0), end(m_total, 0.0, 0.0);
        if (Left() > 0.0) Dimension(origin, gePoint3d(Left(), 0.0, 0.0), geVector3d::kZAxis, false);
        std::vector<ChainNode> chain;
        for (std::size_t k = 0; k < m_n; ++k)
            chain.push_back({gePoint3d(Left() + m_p[k], 0.0, 0.0), Info(k).VerticalHang});
        // The chain covers the unfolded beam, while m_ns tells it how many nodes the entered half
        // has.
        NodeChain(chain, m_values.symmetric, m_ns, kKindName);
        if (Right() > 0.0) Dimension(gePoint3d(m_total - Right(), 0.0, 0.0), end, geVector3d::kZAxis, false);
        Dimension(origin, gePoint3d(0.0, 0.0, m_H), geVector3d::kNXAxis, true);
        Dimension(end, gePoint3d(m_total, 0.0, m_H), geVector3d::kNXAxis, false);
        const double h = m_endWidth / 2.0;
        Dimension(gePoint3d(0.0, -h, 0.0), gePoint3d(0.0, h, 0.0), geVector3d::kNXAxis, true);
        Dimension(gePoint3d(m_total, -h, 0.0), gePoint3d(m_total, h, 0.0), geVector3d::kNXAxis, false);
    }

    const MIRU_TrussBeamRectangleParams& m_values;
    // Full-length lists once a symmetric beam is unfolded, so indices into them can exceed those
    // of m_values.
    std::vector<SecLengthNodeInfo> m_nodes;
    std::vector<SecLengthSectionInfo> m_panels;
    std::uint64_t m_linkType;
    std::size_t m_ns = 0, m_n = 0, m_S = 0;
    int m_e = 0;
    double m_total = 0.0, m_H = 0.0, m_W = 0.0, m_We = 0.0, m_endWidth = 0.0, m_Ls = 0.0, m_Lf = 0.0;
    std::vector<double> m_p, m_d;
};

} // namespace

void DrawRectanglePreview(const MIRU_TrussBeamRectangleParams& values, std::uint64_t linkType) {
    // Guarantees at least two nodes and one panel fewer than nodes; the unfolding, the constructor
    // and Codes index and subtract on that basis without checking again.
    if (values.nodes.empty() || values.panels.empty() || values.panels.size() + 1 != values.nodes.size())
        return;
    Drawing drawing(values, linkType);
    drawing.Run();
}

// Draws one cross-section's inner bracing over a grid of three by three points, passed row by row
// from the top: corners, edge midpoints and the centre m. Codes 11 to 14 share the diamond through
// the four edge midpoints and differ in the struts added inside it. A code outside 10 to 16 draws
// nothing.
void DrawInsideWebs(const gePoint3d& lu, const gePoint3d& tm, const gePoint3d& ru, const gePoint3d& lm,
                    const gePoint3d& m, const gePoint3d& rm, const gePoint3d& ll, const gePoint3d& bm,
                    const gePoint3d& rl, std::int64_t code) {
    auto line = [](const gePoint3d& a, const gePoint3d& b) { Line(a, b, kInsideColour, "内腹杆"); };
    auto diamond = [&] {
        line(tm, lm);
        line(tm, rm);
        line(lm, bm);
        line(rm, bm);
    };
    switch (code) {
    case 10:
        line(lu, m);
        line(m, rl);
        line(ru, m);
        line(m, ll);
        break;
    case 11:
        diamond();
        break;
    case 12:
        diamond();
        line(lm, rm);
        break;
    case 13:
        diamond();
        line(tm, bm);
        break;
    case 14:
        // Both struts are split at the centre, giving four members that meet at m, where codes 12
        // and 13 run one strut straight through.
        diamond();
        line(tm, m);
        line(lm, m);
        line(m, rm);
        line(m, bm);
        break;
    case 15: {
        // Code 15 stacks two crosses, one in each half of the height, with a strut between them; q
        // and r are their centres. The midpoint of lu and rm is also that of ru and lm, so one
        // point serves both diagonals.
        const gePoint3d q = Mid(lu, rm), r = Mid(lm, rl);
        line(lu, q);
        line(q, rm);
        line(ru, q);
        line(q, lm);
        line(lm, rm);
        line(lm, r);
        line(r, rl);
        line(rm, r);
        line(r, ll);
        break;
    }
    case 16: {
        // Code 16 sets the two crosses side by side, with s and t as centres and a vertical strut
        // between them.
        const gePoint3d s = Mid(lu, bm), t = Mid(tm, rl);
        line(lu, s);
        line(s, bm);
        line(tm, s);
        line(s, ll);
        line(tm, bm);
        line(tm, t);
        line(t, rl);
        line(ru, t);
        line(t, bm);
        break;
    }
    default:
        break;
    }
}

// Draws one face's pattern between edge a and edge b, where 0 marks the start of the panel and 1
// its end. The selector picks which code to read: 0 upper plan, 1 front, 2 back; any other draws
// nothing. With a as the lower edge, code 1 rises from a0 to b1 and code 2 falls from b0 to a1, so
// swapping the edges would exchange the two. Codes 0 and 4 leave the face empty.
void DrawFaceWebs(const gePoint3d& a0, const gePoint3d& a1, const gePoint3d& b0, const gePoint3d& b1,
                  int selector, const TrussBeamRectSectionInfo& codes, const char* name) {
    std::int64_t code = 0;
    switch (selector) {
    case 0:
        code = codes.HoriUpWebType;
        break;
    case 1:
        code = codes.VertFrontWebType;
        break;
    case 2:
        code = codes.VertBackWebType;
        break;
    default:
        return;
    }
    auto line = [name](const gePoint3d& a, const gePoint3d& b) { Line(a, b, kWebColour, name); };
    const gePoint3d mA = Mid(a0, a1), mB = Mid(b0, b1);
    switch (code) {
    case 1:
        line(a0, b1);
        break;
    case 2:
        line(b0, a1);
        break;
    // Codes 3 and 7 meet at the middle of edge b, codes 5 and 8 at the middle of edge a; 7 and 8
    // add the strut joining both midpoints.
    case 3:
        line(a0, mB);
        line(a1, mB);
        break;
    case 5:
        line(b0, mA);
        line(b1, mA);
        break;
    case 6:
        line(b0, a1);
        line(a0, b1);
        break;
    case 7:
        line(a0, mB);
        line(mB, a1);
        line(mB, mA);
        break;
    case 8:
        line(b0, mA);
        line(mA, b1);
        line(mA, mB);
        break;
    default:
        break;
    }
}

} // namespace miru::truss
