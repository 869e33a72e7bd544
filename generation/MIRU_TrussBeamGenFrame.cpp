// The truss-beam run shared by the three kinds: reading, unfolding, end zones, the panel loop and the plan.
#include "generation/MIRU_TrussBeamGenFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_ScopedCall.h"
#include "generation/MIRU_ToolsHelper.h"
#include "geo/matrix.h"
#include "geo/orientation.h"
#include "core/MIRU_TextCodec.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace {

// A triangle section record has three web codes, so the fourth is filled with 0 to share one panel
// type with the rectangle.
TrussPanelCodes CodesOf(const TrussBeamTriSectionInfo& s) { return {s.HoriWebType, s.VertFrontWebType, s.VertBackWebType, 0}; }
TrussPanelCodes CodesOf(const TrussBeamRectSectionInfo& s) {
    return {s.HoriUpWebType, s.HoriDownWebType, s.VertFrontWebType, s.VertBackWebType};
}

// Copies one beam object into the plain input that the rest of the run works on. It gives nothing
// when the id is not exactly of class T or the object cannot be reached. Subclasses are refused
// too, because the test is for the exact class.
template <class T> std::optional<TrussBeamGenInput> ReadKind(const KX_ID& id, TrussBeamKind kind) {
    if (!id.IsExactly(T::RTTI())) return std::nullopt;
    MIRU_ObjPtr<T> beam(id);
    if (!beam.Ptr()) return std::nullopt;
    const T& b = *beam.Ptr();
    TrussBeamGenInput in;
    in.kind = kind;
    in.nodes = b.GetSecLengthNodeInfo();
    for (const auto& record : b.GetSecLengthSectionInfo()) in.panels.push_back(CodesOf(record.SectionInfo));
    in.upChord = b.GetUpChordSec();
    in.downChord = b.GetDownChordSec();
    in.horiPole = b.GetHoriPoleSec();
    in.vertPole = b.GetVertPoleSec();
    in.horiWeb = b.GetHoriWebSec();
    in.vertWeb = b.GetVertWebSec();
    in.insideWeb = b.GetInsideWebSec();
    in.symmetric = b.GetBeSymmetric();
    in.type = b.GetTBeamType();
    in.width = b.GetTBeamWidth();
    in.height = b.GetTBeamHeight();
    in.leftOffset = b.GetTBeamLeftOffset();
    in.rightOffset = b.GetTBeamRightOffset();
    in.edgeWidth = b.GetTBeamEdgeWidth();
    in.edgeHeight = b.GetTBeamEdgeHeight();
    in.shrink = static_cast<std::int32_t>(b.GetEdgeShrinkNum());
    in.length = b.GetBeamLength();
    in.wind = b.GetLoadWind();
    // The branch is compiled for the rectangle alone, so the other two classes need no such getter
    // and their input keeps its default link type.
    if constexpr (std::is_same_v<T, MIRU_TrussBeamRectangle>) in.linkType = b.GetTB4LinkType();
    return in;
}

const char* KindText(TrussBeamKind kind) {
    switch (kind) {
    case TrussBeamKind::Triangle: return "TriangleTrussBeam";
    case TrussBeamKind::UpsideDown: return "TriangleUpsideDnTrussBeam";
    case TrussBeamKind::Rectangle: return "RectangleTrussBeam";
    }
    return "";
}

std::string VectorText(const geVector3d& v) {
    return DoubleToString(v.x) + "," + DoubleToString(v.y) + "," + DoubleToString(v.z);
}

// Panels are numbered from 1. Panel k lies between nodes k-1 and k, and its length is stored with
// node k.
double PanelLength(const TrussBeamGenInput& in, std::size_t k) { return in.nodes[k].SecLen; }

// The length of the first n panels (node lengths 0..n).
double LeadingLength(const TrussBeamGenInput& in, int n) {
    double sum = 0.0;
    for (int i = 0; i <= n && i < static_cast<int>(in.nodes.size()); ++i) sum += in.nodes[i].SecLen;
    return sum;
}

// The length of the last n panels.
double TrailingLength(const TrussBeamGenInput& in, int n) {
    double sum = 0.0;
    const int last = static_cast<int>(in.nodes.size()) - 1;
    // Counts back from the last node and stops before node 0, which closes no panel. With lengths
    // 0, 2000, 3000, 3000 and n = 2 the sum is 6000.
    for (int i = 0; i < n && last - i >= 1; ++i) sum += in.nodes[last - i].SecLen;
    return sum;
}

// a / b, and `fallback` when b is 0 (a zone or an offset of no length).
double Ratio(double a, double b, double fallback) { return b != 0.0 ? a / b : fallback; }

} // namespace

std::optional<TrussBeamGenInput> ReadTrussBeam(const KX_ID& beam, TrussBeamKind kind) {
    switch (kind) {
    case TrussBeamKind::Triangle: return ReadKind<MIRU_TrussBeamTriangle>(beam, kind);
    case TrussBeamKind::UpsideDown: return ReadKind<MIRU_TrussBeamTri_UpsideDn>(beam, kind);
    case TrussBeamKind::Rectangle: return ReadKind<MIRU_TrussBeamRectangle>(beam, kind);
    }
    return std::nullopt;
}

// N nodes go with N-1 panels, while poles and webs have one entry per node. The unfolding and the
// layout index these lists without further checks, so this must hold before either runs; an empty
// node list would also make the unsigned size minus 1 wrap round.
bool TrussListsFit(const TrussBeamGenInput& in) {
    const std::size_t n = in.nodes.size();
    return n >= 1 && in.panels.size() + 1 == n && in.horiPole.size() == n && in.vertPole.size() == n &&
           in.horiWeb.size() == n && in.vertWeb.size() == n && in.insideWeb.size() == n;
}

// Appends the mirror image of the given half, so n panels become 2n and n+1 nodes become 2n+1. The
// last given node is the middle and is not repeated. All lists grow in step, so a beam that passed
// TrussListsFit still fits.
void UnfoldSymmetric(TrussBeamGenInput& in) {
    const std::size_t n = in.nodes.size() - 1;
    for (std::size_t k = n; k >= 1; --k) {
        // Lengths belong to panels but node data to nodes, hence the two indexes. For nodes A, B,
        // C with lengths 0, a, b the result is A, B, C, B, A with lengths 0, a, b, b, a.
        in.nodes.emplace_back(in.nodes[k].SecLen, in.nodes[k - 1].NodeInfo);
        in.horiPole.push_back(in.horiPole[k - 1]);
        in.vertPole.push_back(in.vertPole[k - 1]);
        in.insideWeb.push_back(in.insideWeb[k - 1]);
        // Webs are stored per panel at its end node, so they mirror with index k like the lengths,
        // while poles and inside webs mirror with k-1 like the nodes.
        in.horiWeb.push_back(in.horiWeb[k]);
        in.vertWeb.push_back(in.vertWeb[k]);
    }
    // Panels are appended in reverse order with codes 1 and 2 exchanged and other codes kept: a
    // face with codes 1, 3 becomes 1, 3, 3, 2. Counting down inside the condition keeps the
    // unsigned index from wrapping below 0.
    for (std::size_t j = n; j-- > 0;) {
        TrussPanelCodes codes = in.panels[j];
        for (std::int64_t& code : codes) code = code == 1 ? 2 : code == 2 ? 1 : code;
        in.panels.push_back(codes);
    }
}

// Keeps the count between 0 and the number of panels, so the zone sums and panel loops can rely on
// it: with 4 panels, 9 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from
// falling below 0 for an empty list.
int ClampedShrinkCount(const TrussBeamGenInput& in) {
    const std::int64_t most = static_cast<std::int64_t>(in.nodes.size()) - 1;
    return static_cast<int>(std::clamp<std::int64_t>(in.shrink, 0, std::max<std::int64_t>(most, 0)));
}

// The paired chords run straight from the end width at the support line to the full width where
// the narrowed zone ends. The left and right widths are read off that line at the outer panel
// nodes.
UpsideDownWidths UpsideDownEndWidths(const TrussBeamGenInput& in) {
    const int n = ClampedShrinkCount(in);
    UpsideDownWidths w;
    w.end = n >= 1 ? in.edgeWidth : in.width;
    if (n == 0) {
        w.left = w.right = in.width;
        return w;
    }
    const double ls = LeadingLength(in, n);
    const double rs = TrailingLength(in, n);
    // For width 2000, edge width 1000, an offset of 500 and a zone of 1500 the share is 500 /
    // 2000, so the width at the node is 1250. A share of 0 stands in when offset and zone have no
    // length.
    w.left = w.end + (in.width - w.end) * Ratio(in.leftOffset, in.leftOffset + ls, 0.0);
    w.right = w.end + (in.width - w.end) * Ratio(in.rightOffset, in.rightOffset + rs, 0.0);
    return w;
}

// One pair of half widths per panel, entry k-1 for panel k. Every panel starts with half the full
// width at both ends, and only panels in a narrowed zone are changed, so a shrink count of 0
// returns the plain list.
std::vector<PanelHalfWidths> ShrinkHalfWidths(const TrussBeamGenInput& in) {
    const int count = static_cast<int>(in.nodes.size()) - 1;
    const int n = ClampedShrinkCount(in);
    std::vector<PanelHalfWidths> out(std::max(count, 0), PanelHalfWidths{in.width / 2.0, in.width / 2.0});
    if (n <= 0) return out;
    // The narrowed end: the edge width for the upright kinds; for the inverted kind the width at the
    // outer panel nodes, which its chord extensions carry on to the support lines.
    double left = in.edgeWidth;
    double right = in.edgeWidth;
    if (in.kind == TrussBeamKind::UpsideDown) {
        const UpsideDownWidths w = UpsideDownEndWidths(in);
        left = w.left;
        right = w.right;
    }
    const double ls = LeadingLength(in, n);
    // Share 0 gives half the edge width and share 1 half the full width. With edge 1000, width
    // 2000 and two left panels of 1500, the first runs from 500 to 750 and the second from 750 to
    // 1000.
    const auto at = [&](double edge, double share) { return edge / 2.0 + (in.width - edge) / 2.0 * share; };
    double x = 0.0;
    double t = 0.0;
    for (int k = 1; k <= count; ++k) {
        const double len = PanelLength(in, k);
        PanelHalfWidths& h = out[k - 1];
        // The left zone is tested first, so when the two zones overlap on a short beam a shared
        // panel counts as a left one.
        if (k <= n) {
            h.start = at(left, Ratio(x, ls, 1.0));
            h.end = at(left, Ratio(x + len, ls, 1.0));
        } else if (k > count - n) {
            h.start = at(right, Ratio(ls - t, ls, 0.0));
            h.end = at(right, Ratio(ls - t - len, ls, 0.0));
            t += len;
        }
        x += len;
    }
    return out;
}

// Tells which way a chord runs so that its placing angle can be chosen.
bool IsForwardDirection(gePoint3d p1, gePoint3d p2) {
    geVector3d d = p2 - p1;
    const geVector3d plan = d.DirectionXY();
    d.Normalize();
    const double a = d.AngleBetween(geVector3d::kXAxis);
    const double quarter = std::numbers::pi / 2.0;
    // The angle to X may reach a quarter turn, with 1e-6 radians to spare so that rounding does
    // not drop directions square to X. Those that pass are then judged by their plan direction.
    if (a > -quarter - 1e-6 && a < quarter + 1e-6) return !qHOrien(plan).IsInYNegative();
    return false;
}

// Adds two whole diagonals, or six members when split: each diagonal is cut at its midpoint and a
// strut is run to that midpoint.
void AddEndDiagonals(std::vector<TrussMemberInfo>& out, bool split, const gePoint3d& from1, const gePoint3d& to1,
                     const gePoint3d& from2, const gePoint3d& to2, const gePoint3d& strut1, const gePoint3d& strut2,
                     int section) {
    if (!split) {
        out.emplace_back(from1, to1, false, false, 0.0, 1.0, 1.0, section);
        out.emplace_back(from2, to2, false, false, 0.0, 1.0, 1.0, section);
        return;
    }
    const gePoint3d m1 = gePoint3d::MidPoint(from1, to1);
    const gePoint3d m2 = gePoint3d::MidPoint(from2, to2);
    // The mark is true only at the midpoint, where the two halves of one diagonal meet.
    // MakeSpBracMapFor later turns it into release entry 0 there and 1 at the outer ends.
    out.emplace_back(from1, m1, false, true, 0.0, 1.0, 1.0, section);
    out.emplace_back(m1, to1, true, false, 0.0, 1.0, 1.0, section);
    out.emplace_back(from2, m2, false, true, 0.0, 1.0, 1.0, section);
    out.emplace_back(m2, to2, true, false, 0.0, 1.0, 1.0, section);
    out.emplace_back(strut1, m1, false, false, 0.0, 1.0, 1.0, section);
    out.emplace_back(strut2, m2, false, false, 0.0, 1.0, 1.0, section);
}

// Works in the beam's own coordinates, with x running from the first support along the axis and y
// across. Members carry the section numbers that `slots` returns, not section ids. The lists must
// already fit and, for a symmetric beam, be unfolded.
std::vector<TrussMemberInfo> LayOutTrussBeam(const TrussBeamGenInput& in, const TrussSectionSlots& slots) {
    using R = TrussSectionRef;
    std::vector<TrussMemberInfo> members;
    const int up = slots(R{R::UpChord, 0});
    const int down = slots(R{R::DownChord, 0});
    const std::vector<PanelHalfWidths> halves = ShrinkHalfWidths(in);
    const int count = static_cast<int>(in.nodes.size()) - 1;

    if (in.kind == TrussBeamKind::UpsideDown) {
        // The paired chords carried on from the outer panel nodes to the support lines. An offset of 0
        // leaves nothing to carry on: a member of no length is not made.
        const UpsideDownWidths w = UpsideDownEndWidths(in);
        // The last panel node is placed by measuring back from the beam length, not by adding up
        // the panels.
        const double far = in.length - in.rightOffset;
        const struct {
            gePoint3d from, to;
            double forward, backward;
        } extensions[] = {
            {{0.0, w.end / 2.0, 0.0}, {in.leftOffset, w.left / 2.0, 0.0}, 270.0, 180.0},
            {{0.0, -w.end / 2.0, 0.0}, {in.leftOffset, -w.left / 2.0, 0.0}, 180.0, 270.0},
            {{in.length, w.end / 2.0, 0.0}, {far, w.right / 2.0, 0.0}, 180.0, 270.0},
            {{in.length, -w.end / 2.0, 0.0}, {far, -w.right / 2.0, 0.0}, 270.0, 180.0},
        };
        for (const auto& e : extensions) {
            if (e.from.DistanceTo(e.to) < xTol::TolDefault.zeroLength) continue;
            // The right-hand chords are listed from the support inwards, so they run towards -X
            // and take the backward angle. On the +Y side the left chord takes forward and the
            // right one backward, and both come out at 270.
            const double angle = IsForwardDirection(e.from, e.to) ? e.forward : e.backward;
            members.emplace_back(e.from, e.to, true, true, angle, 2.0, 2.0, down);
        }
    }

    double x = 0.0;
    for (int k = 1; k <= count; ++k) {
        TrussPanelFrame f;
        f.k = k;
        f.count = count;
        // x is the length of the panels already laid, and the left offset shifts them all. With an
        // offset of 500 and panels of 1500, panel 2 runs from 2000 to 3500.
        f.x0 = in.leftOffset + x;
        f.x1 = f.x0 + PanelLength(in, k);
        f.h0 = halves[k - 1].start;
        f.h1 = halves[k - 1].end;
        f.prev = in.nodes[k - 1].NodeInfo;
        f.cur = in.nodes[k].NodeInfo;
        f.codes = in.panels[k - 1];
        f.upChord = up;
        f.downChord = down;
        // Poles and inside webs are looked up at both nodes of the panel, but the webs only at its
        // end node, where the panel's own data is stored.
        const std::size_t s = k - 1;
        const std::size_t e = k;
        f.vpS = slots(R{R::VertPole, s});
        f.vpE = slots(R{R::VertPole, e});
        f.hpS = slots(R{R::HoriPole, s});
        f.hpE = slots(R{R::HoriPole, e});
        f.iwS = slots(R{R::InsideWeb, s});
        f.iwE = slots(R{R::InsideWeb, e});
        f.vw = slots(R{R::VertWeb, e});
        f.hw = slots(R{R::HoriWeb, e});
        if (in.kind == TrussBeamKind::Rectangle)
            LayOutRectanglePanel(f, in.width, in.height, in.type, members);
        else
            LayOutTrianglePanel(f, in.height, in.kind == TrussBeamKind::UpsideDown, in.type, members);
        x += PanelLength(in, k);
    }
    return members;
}

// Takes the input by value because unfolding rewrites its lists. The order is fixed: the lists are
// checked, then unfolded, and everything after that sees the whole beam. No plan is returned when
// the lists do not fit or the points give no usable frame.
std::optional<MemberPlan> PlanTrussBeam(TrussBeamGenInput in, const KX_ID& component, const gePoint3d& start,
                                        const gePoint3d& end) {
    if (!TrussListsFit(in)) return std::nullopt;
    if (in.symmetric) UnfoldSymmetric(in);
    // Two points that coincide within the host tolerance give the beam no direction.
    geVector3d axis = end - start;
    double tolerance = 0.0;
    libBEK::GetDE(tolerance);
    // Written as a negated comparison so that a NaN length is refused as well.
    if (!(axis.Length() > tolerance)) return std::nullopt;
    geMatrix3d frame;
    if (!geCoordSys3Util::BuildByAxisX(start, axis, frame, 0.0)) return std::nullopt;
    const auto world = [&](gePoint3d p) { return p.TransformBy(frame); };

    MemberPlan plan;
    plan.component = component;
    // The clamped count is the one stored as a property, so the model's record agrees with the
    // geometry, whatever number the beam object holds.
    const int shrink = ClampedShrinkCount(in);
    PropertyMap& p = plan.properties;
    p = MIRU_SharedProperties(component, KindText(in.kind));
    p["TELO_Shape"] = in.kind == TrussBeamKind::Rectangle ? "4" : "3";
    p["TELO_DF_X"] = DoubleToString(in.wind.ShieldX);
    p["TELO_DF_Y"] = DoubleToString(in.wind.ShieldY);
    p["TELO_TX_X"] = DoubleToString(in.wind.ShapeX);
    p["TELO_TX_Y"] = DoubleToString(in.wind.ShapeY);
    p["TELO_FZ"] = DoubleToString(in.wind.Vibration);
    p["TELO_Width"] = DoubleToString(in.width);
    p["TELO_Height"] = DoubleToString(in.height);
    p["TELO_EdgeWidth"] = DoubleToString(in.edgeWidth);
    p["TELO_EdgeHeight"] = DoubleToString(in.edgeHeight);
    p["TELO_ShrinkNum"] = IntToString(shrink);
    p["TELO_AxisX"] = VectorText(frame.AxisX());
    p["TELO_AxisY"] = VectorText(frame.AxisY());

    // Turns a list and index into a section id, registers it with the plan and returns the plan's
    // number for it. It holds references to `in` and `plan`, so it is only usable inside this
    // function.
    const auto slots = [&](const TrussSectionRef& ref) -> int {
        KX_ID id;
        switch (ref.list) {
        case TrussSectionRef::UpChord: id = in.upChord; break;
        case TrussSectionRef::DownChord: id = in.downChord; break;
        case TrussSectionRef::HoriPole: id = in.horiPole[ref.index]; break;
        case TrussSectionRef::VertPole: id = in.vertPole[ref.index]; break;
        case TrussSectionRef::HoriWeb: id = in.horiWeb[ref.index]; break;
        case TrussSectionRef::VertWeb: id = in.vertWeb[ref.index]; break;
        case TrussSectionRef::InsideWeb: id = in.insideWeb[ref.index]; break;
        }
        return static_cast<int>(plan.AddSection(SectionRequest::Of(id)));
    };
    const std::vector<TrussMemberInfo> members = LayOutTrussBeam(in, slots);

    MIRU_ToolsHelper* tools = MIRU_ToolsHelper::Instance();
    // Each member is copied, since the steps below change its points and marks.
    for (TrussMemberInfo r : members) {
        r.start = world(r.start);
        r.end = world(r.end);
        // The direction rule compares world X, Y and heights, so it must follow the
        // transformation. The release map must in turn be made after it, because the rule may
        // exchange the marks.
        tools->NormalizeMemberDirection(r);
        PropertyMap keys{{"TELO_L0CSI", DoubleToString(r.L0CSI)}, {"TELO_L0CSO", DoubleToString(r.L0CSO)}};
        plan.AddBrace(r.start, r.end, static_cast<std::size_t>(r.section), r.angle, std::move(keys),
                      tools->MakeSpBracMapFor(r));
    }

    // Rigid links from the support points to the chord ends.
    const std::size_t rigid = plan.AddSection(SectionRequest::Rigid(8, 8));
    const auto link = [&](const gePoint3d& a, const gePoint3d& b) {
        plan.AddBrace(world(a), world(b), rigid, 0.0, {}, tools->MakeSpBracMap00());
    };
    const gePoint3d supportA(0.0, 0.0, 0.0);
    const gePoint3d supportB(in.length, 0.0, 0.0);
    // The inverted kind's chords already reach the support lines, so its links only run sideways
    // from each support point to the two chord ends, half the end width away.
    if (in.kind == TrussBeamKind::UpsideDown) {
        const double half = UpsideDownEndWidths(in).end / 2.0;
        link(supportA, {0.0, -half, 0.0});
        link(supportA, {0.0, half, 0.0});
        link(supportB, {in.length, -half, 0.0});
        link(supportB, {in.length, half, 0.0});
    } else {
        // The upright kinds have chords that stop at the outer panel nodes, so their links span
        // the offset. An end with no offset gets none. The half width matches what
        // ShrinkHalfWidths gives at the beam's ends.
        const double half = shrink > 0 ? in.edgeWidth / 2.0 : in.width / 2.0;
        if (in.leftOffset > 0.0) {
            link(supportA, {in.leftOffset, -half, 0.0});
            link(supportA, {in.leftOffset, half, 0.0});
        }
        if (in.rightOffset > 0.0) {
            const double x = in.length - in.rightOffset;
            link(supportB, {x, -half, 0.0});
            link(supportB, {x, half, 0.0});
        }
    }

    // The tagged end nodes.
    axis.Normalize();
    // The second picked point only sets the direction. The end of the beam is the start plus its
    // own length, however far apart the picks were.
    const gePoint3d ec = start + axis * in.length;
    const std::vector<gePoint3d> ends{start, ec};
    if (in.kind == TrussBeamKind::UpsideDown) {
        // One node per support is tagged, half the end width to the side of the axis, while the
        // stored points are the two ends on the axis itself.
        geVector3d side = axis.PerpVector(xTol::TolDefault);
        side.Normalize();
        const double half = UpsideDownEndWidths(in).end / 2.0;
        plan.AddTaggedNode(start + side * half, ends);
        plan.AddTaggedNode(ec + side * half, ends);
    } else if (in.kind == TrussBeamKind::Rectangle && in.linkType == 2) {
        std::vector<gePoint3d> corners = RectangleEndCorners(in);
        // All corners are moved to world coordinates before the first tag is made, because every
        // tag stores the complete list.
        for (gePoint3d& c : corners) c = world(c);
        for (const gePoint3d& c : corners) plan.AddTaggedNode(c, corners);
    } else if (in.kind == TrussBeamKind::Triangle || in.linkType == 1) {
        plan.AddTaggedNode(start, ends);
        plan.AddTaggedNode(ec, ends);
        // Without links no member ends at S or Ec; the block is then also put on the start of the first
        // lower chord, so that the placed copy can be found from its elements.
        if (in.leftOffset <= 0.0 && in.rightOffset <= 0.0 && in.nodes.size() > 1) {
            const double h = ShrinkHalfWidths(in).front().start;
            plan.AddTaggedNode(world({in.leftOffset, -h, 0.0}), ends);
        }
    }
    return plan;
}

// Reads, plans and then writes, all inside one database bracket that also closes on the early
// returns. A beam of another class, lists that do not fit or coinciding points end the run before
// the write, and the caller's group number is then left as it was.
void MIRU_GenerateTrussBeam(const KX_ID& beam, TrussBeamKind kind, const gePoint3d& start, const gePoint3d& end,
                            int* outGroupId) {
    ScopedCall database(libBEK::OpenCADDB, libBEK::CloseCADDB);
    std::optional<TrussBeamGenInput> in = ReadTrussBeam(beam, kind);
    if (!in) return;
    std::optional<MemberPlan> plan = PlanTrussBeam(std::move(*in), beam, start, end);
    if (!plan) return;
    MIRU_WriteMemberPlan(*plan, outGroupId);
}
