// The run that the three truss-beam kinds share: the values read from the component, the unfolding of a
// symmetric beam, the narrowed end zones, the panel loop that the kind's layout fills with member records
// in the beam frame, and the plan that turns those records into host braces, rigid links at the supports
// and tagged end nodes.
//
// Beam frame: origin at the start point S, X along S -> E, Y = normalise(+Z x X) (so a level beam has
// local Z up and its front side at -Y). Lengths in mm. Node k lies at x = TBeamLeftOffset + the lengths of
// panels 1..k; panel k joins node k-1 and node k.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_TrussMemberInfo.h"
#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussBeamRecords.h"

enum class TrussBeamKind { Triangle, UpsideDown, Rectangle };

// The web-pattern codes of one panel in record order: HoriWebType, VertFrontWebType, VertBackWebType (and
// 0) for the triangular kinds; HoriUpWebType, HoriDownWebType, VertFrontWebType, VertBackWebType for the
// rectangular kind.
using TrussPanelCodes = std::array<std::int64_t, 4>;

// What one run reads from its component.
struct TrussBeamGenInput {
    TrussBeamKind kind = TrussBeamKind::Triangle;
    std::uint64_t type = 0;       // TBeamType: the end-panel layout
    bool symmetric = false;       // the lists describe the left half
    double length = 0.0;          // BeamLength, support to support
    double width = 0.0;           // TBeamWidth
    double height = 0.0;          // TBeamHeight
    double leftOffset = 0.0;      // TBeamLeftOffset
    double rightOffset = 0.0;     // TBeamRightOffset
    double edgeWidth = 0.0;       // TBeamEdgeWidth
    double edgeHeight = 0.0;      // TBeamEdgeHeight (property map only)
    std::int64_t shrink = 0;      // EdgeShrinkNum read as a signed 32-bit count
    TrussBeamLoadWind wind;
    std::uint64_t linkType = 1;   // TB4LinkType (rectangular kind)
    std::vector<TrussBeamSecLengthNodeInfo> nodes;  // one per node, node 0 first
    std::vector<TrussPanelCodes> panels;            // one per panel, panel 1 first
    KX_ID upChord;
    KX_ID downChord;
    std::vector<KX_ID> horiPole, vertPole, insideWeb;  // one per node
    std::vector<KX_ID> horiWeb, vertWeb;               // one per node, entry k for panel k (0 unused)
};

// The values of a truss beam of that kind; none when the id is not exactly of the kind's class.
std::optional<TrussBeamGenInput> ReadTrussBeam(const KX_ID& beam, TrussBeamKind kind);

// One panel fewer than nodes, and one entry of each section list per node.
bool TrussListsFit(const TrussBeamGenInput& in);
// Turns the left half of a symmetric beam into the whole beam, mirrored at the last stored node: node
// records and node-indexed sections mirrored, panel-indexed sections mirrored, panel codes mirrored with
// the single-diagonal codes 1 and 2 exchanged.
void UnfoldSymmetric(TrussBeamGenInput& in);
// The end-shrink count limited to 0 .. node count - 1 (a negative count is 0).
int ClampedShrinkCount(const TrussBeamGenInput& in);

// The half-widths of the chords that the end shrinking narrows, at the start and the end of each panel
// (entry k-1 for panel k), by the kind's rule.
struct PanelHalfWidths {
    double start = 0.0;
    double end = 0.0;
};
std::vector<PanelHalfWidths> ShrinkHalfWidths(const TrussBeamGenInput& in);
// The inverted kind's widths between the paired chords: at the support lines (Wend), at the first panel
// node (wL) and at the last one (wR).
struct UpsideDownWidths {
    double end = 0.0;
    double left = 0.0;
    double right = 0.0;
};
UpsideDownWidths UpsideDownEndWidths(const TrussBeamGenInput& in);

// The section lists a member's section comes from, and the entry.
struct TrussSectionRef {
    enum List { UpChord, DownChord, HoriPole, VertPole, HoriWeb, VertWeb, InsideWeb };
    List list = UpChord;
    std::size_t index = 0;
};
// Gives the slot that a member record carries for a section; called in the run's preparation order.
using TrussSectionSlots = std::function<int(const TrussSectionRef&)>;

// What the kind's layout of panel k sees. Sections are slots given by TrussSectionSlots.
struct TrussPanelFrame {
    int k = 1;                 // panel number, 1 .. count
    int count = 1;             // number of panels
    double x0 = 0.0;           // local x of the panel's start node
    double x1 = 0.0;           // local x of its end node
    double h0 = 0.0;           // narrowed half-width at the start node
    double h1 = 0.0;           // and at the end node
    TrussBeamNodeInfo prev;    // node k-1
    TrussBeamNodeInfo cur;     // node k
    TrussPanelCodes codes{};
    int upChord = 0, downChord = 0;
    int vpS = 0, vpE = 0, hpS = 0, hpE = 0, iwS = 0, iwE = 0, vw = 0, hw = 0;

    bool IsFirst() const { return k == 1; }
    bool IsLast() const { return k == count && count > 1; }
};

// The member records of a whole beam in the beam frame, in emission order; `in` must fit and be
// unfolded. The chord sections are prepared first, then eight per panel (start and end node's vertical
// pole, horizontal pole and inside web, the panel's vertical and horizontal web).
std::vector<TrussMemberInfo> LayOutTrussBeam(const TrussBeamGenInput& in, const TrussSectionSlots& slots);

// The kinds' panel layouts (generation/MIRU_TrussBeamGenTriangle.cpp, MIRU_TrussBeamGenRectangle.cpp).
void LayOutTrianglePanel(const TrussPanelFrame& f, double height, bool upsideDown, std::uint64_t type,
                         std::vector<TrussMemberInfo>& out);
void LayOutRectanglePanel(const TrussPanelFrame& f, double width, double height, std::uint64_t type,
                          std::vector<TrussMemberInfo>& out);
// The two end diagonals of an end panel, from1 -> to1 and from2 -> to2: whole, or each split at its
// middle (flag 1 there) and followed by the members strut1 -> middle 1 and strut2 -> middle 2. Angle 0,
// both L0 factors 1.0, the section given.
void AddEndDiagonals(std::vector<TrussMemberInfo>& out, bool split, const gePoint3d& from1, const gePoint3d& to1,
                     const gePoint3d& from2, const gePoint3d& to2, const gePoint3d& strut1, const gePoint3d& strut2,
                     int section);
// The four lower chord ends of a rectangular beam in the beam frame: LF0 and LB0 of the first panel, LF1
// and LB1 of the last (the first panel is also the last of a one-panel beam).
std::vector<gePoint3d> RectangleEndCorners(const TrussBeamGenInput& in);

// The forward test of the chord angles: p1 -> p2 within 90 degrees of +X and not pointing into -Y.
bool IsForwardDirection(gePoint3d p1, gePoint3d p2);

// The whole placement of a truss beam between S and E; none when the lists do not fit or S and E
// coincide. The component's id names the record and the "KOVA_QA"/"TELO_NAME" keys.
std::optional<MemberPlan> PlanTrussBeam(TrussBeamGenInput in, const KX_ID& component, const gePoint3d& start,
                                        const gePoint3d& end);

// One placement of a truss beam of that kind: nothing when the id is not exactly of the kind's class,
// its lists do not fit or the points coincide; otherwise the plan is written into the host model and
// *outGroupId receives the new group.
void MIRU_GenerateTrussBeam(const KX_ID& beam, TrussBeamKind kind, const gePoint3d& start, const gePoint3d& end,
                            int* outGroupId);
