// The run shared by the truss-beam kinds, as geometry: list checks, the unfolding of a symmetric beam, the
// end-shrink count and zones, the inverted kind's end widths, and the forward test of the chord angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "generation/MIRU_TrussBeamGen_fixture.h"
#include "model/MIRU_Component_fixture.h"

namespace {

using miru::testing::TrussInput;

// Joins the half widths of the panels into one string, so a whole beam can be compared in a single
// check and a failure prints the full run. A space follows each panel, which is why the expected
// texts below end in one.
std::string HalfWidthsText(const TrussBeamGenInput& in) {
    std::string text;
    for (const PanelHalfWidths& h : ShrinkHalfWidths(in))
        text += miru::testing::Num(h.start) + "-" + miru::testing::Num(h.end) + " ";
    return text;
}

TEST(TrussBeamGenFrame, ListsMustFitTheNodes) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000}, 3);
    EXPECT_TRUE(TrussListsFit(in));
    struct Case {
        const char* what;
        void (*spoil)(TrussBeamGenInput&);
    };
    // Each entry breaks one list and leaves the others in step, so a check dropped for that list
    // shows up under its own name. The last entry empties nodes and panels together.
    const Case cases[] = {
        {"a panel too many", [](TrussBeamGenInput& b) { b.panels.push_back({}); }},
        {"a panel too few", [](TrussBeamGenInput& b) { b.panels.pop_back(); }},
        {"horizontal poles short", [](TrussBeamGenInput& b) { b.horiPole.pop_back(); }},
        {"vertical poles long", [](TrussBeamGenInput& b) { b.vertPole.push_back(KX_ID()); }},
        {"inside webs short", [](TrussBeamGenInput& b) { b.insideWeb.pop_back(); }},
        {"horizontal webs short", [](TrussBeamGenInput& b) { b.horiWeb.pop_back(); }},
        {"vertical webs short", [](TrussBeamGenInput& b) { b.vertWeb.pop_back(); }},
        {"no nodes", [](TrussBeamGenInput& b) {
             b.nodes.clear();
             b.panels.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The spoiling works on a copy. On the shared input the first case would leave a panel too
        // many, and later cases could then be rejected for that instead of their own fault.
        TrussBeamGenInput spoilt = in;
        c.spoil(spoilt);
        EXPECT_FALSE(TrussListsFit(spoilt));
    }
    // One node without panels passes.
    EXPECT_TRUE(TrussListsFit(TrussInput(TrussBeamKind::Rectangle, {}, 5)));
}

TEST(TrussBeamGenFrame, SymmetricUnfoldingMirrorsNodesPanelsAndCodes) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 2000}, 3);
    // The codes are uneven on purpose: unfolding swaps 1 and 2 and keeps the other values. Panel 1
    // with 125 comes back as the last panel with 215, and panel 2 with 312 becomes panel 3 with
    // 321.
    in.panels = {{1, 2, 5, 0}, {3, 1, 2, 0}};
    for (int i = 0; i < 3; ++i) in.nodes[i].NodeInfo.InsideWebType = 10 + i;
    in.nodes[0].NodeInfo.BeVertPole = true;
    UnfoldSymmetric(in);

    std::string lengths, insides, codes;
    // SecLen is the distance from the previous node, so it mirrors by panel: 1000 2000 gives 2000
    // 1000. The flags mirror by node, so the middle node with 12 appears once, and three nodes
    // become five.
    for (const auto& node : in.nodes) {
        lengths += miru::testing::Num(node.SecLen) + " ";
        insides += std::to_string(node.NodeInfo.InsideWebType) + " ";
    }
    for (const TrussPanelCodes& c : in.panels)
        codes += std::to_string(c[0]) + std::to_string(c[1]) + std::to_string(c[2]) + " ";
    EXPECT_EQ("0 1000 2000 2000 1000 ", lengths);
    EXPECT_EQ("10 11 12 11 10 ", insides);
    EXPECT_EQ("125 312 321 215 ", codes);
    EXPECT_TRUE(in.nodes.back().NodeInfo.BeVertPole);  // the mirrored last node keeps node 0's flags
    EXPECT_TRUE(TrussListsFit(in));
}

TEST(TrussBeamGenFrame, SymmetricUnfoldingMirrorsTheSectionEntries) {
    miru::testing::FreshComponentHost();
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    const KX_ID a = sections->CreateLibrarySection(SectionType_Angle, "L50X5");
    const KX_ID b = sections->CreateLibrarySection(SectionType_Angle, "L63X5");
    const KX_ID c = sections->CreateLibrarySection(SectionType_Angle, "L70X6");
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000}, 3);
    // Three different ids in every list make the mirroring order visible. In the panel lists entry
    // 0 stands before the first panel and has no mirror image, so only b and c come back, as c b.
    in.horiPole = in.vertPole = in.insideWeb = in.horiWeb = in.vertWeb = {a, b, c};
    UnfoldSymmetric(in);
    // Node lists: entry k-1 for the mirrored node; panel lists: entry k for the mirrored panel.
    const std::vector<KX_ID> nodeOrder{a, b, c, b, a}, panelOrder{a, b, c, c, b};
    EXPECT_EQ(nodeOrder, in.horiPole);
    EXPECT_EQ(nodeOrder, in.vertPole);
    EXPECT_EQ(nodeOrder, in.insideWeb);
    EXPECT_EQ(panelOrder, in.horiWeb);
    EXPECT_EQ(panelOrder, in.vertWeb);
    // The section manager is shared between tests, so it is released and the host renewed before
    // the next one. EXPECT does not leave the test, so this also runs after a mismatch above.
    MIRU_SectionMgr::Release();
    miru::testing::FreshComponentHost();
}

TEST(TrussBeamGenFrame, ShrinkCountIsLimitedToTheNodes) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000, 1000}, 3);
    // Four panels make five nodes, and the count is held between 0 and the index of the last node,
    // which is 4.
    const struct {
        std::int64_t stored;
        int used;
    } cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {99999, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        in.shrink = c.stored;
        EXPECT_EQ(c.used, ClampedShrinkCount(in));
    }
}

TEST(TrussBeamGenFrame, EndShrinkZones) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000, 1000}, 3);
    // The beam is 1200 wide, half 600. With a count of 2 and an edge width of 800, the half width
    // climbs from 400 to 600 over the first 2000, so it is 500 at node 1, and the right end
    // mirrors this. With a count of 4 the climb takes all 4000, 50 per panel, and the right end
    // stays at 600.
    const struct {
        std::int64_t shrink;
        double edge;
        const char* halves;
    } cases[] = {
        {0, 800, "600-600 600-600 600-600 600-600 "},
        {-1, 800, "600-600 600-600 600-600 600-600 "},
        {1, 800, "400-600 600-600 600-600 600-400 "},
        {2, 800, "400-500 500-600 600-500 500-400 "},
        {2, 1200, "600-600 600-600 600-600 600-600 "},
        {2, 1600, "800-700 700-600 600-700 700-800 "},  // wider ends: the same rule
        {4, 800, "400-450 450-500 500-550 550-600 "},   // every panel in the left zone
        {99999, 800, "400-450 450-500 500-550 550-600 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink);
        in.shrink = c.shrink;
        in.edgeWidth = c.edge;
        EXPECT_EQ(c.halves, HalfWidthsText(in));
    }
    // Zones over panels of no length stay finite.
    TrussBeamGenInput flat = TrussInput(TrussBeamKind::Rectangle, {0, 0, 0}, 7);
    // The zone is then one panel of length 0, so a plain interpolation along it would divide zero
    // by zero.
    flat.shrink = 1;
    for (const PanelHalfWidths& h : ShrinkHalfWidths(flat)) EXPECT_TRUE(std::isfinite(h.start) && std::isfinite(h.end));
}

TEST(TrussBeamGenFrame, InvertedEndWidths) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::UpsideDown, {1000, 1000, 1000, 1000}, 3);
    in.leftOffset = 500;
    in.rightOffset = 1000;
    // The taper starts at the beam end, so the offset is part of its length and the first node is
    // already wider than the end. On the left 500 of 1500 gives 933.333, half of which is the
    // 466.667 in the text.
    const struct {
        std::int64_t shrink;
        double end, left, right;
        const char* halves;
    } cases[] = {
        // No shrinking: the widths are W whatever the offsets.
        {0, 1200, 1200, 1200, "600-600 600-600 600-600 600-600 "},
        // N = 1: wL = 800 + 400 * 500 / 1500, wR = 800 + 400 * 1000 / 2000.
        {1, 800, 800 + 400.0 / 3, 1000, "466.667-600 600-600 600-600 600-500 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink);
        in.shrink = c.shrink;
        const UpsideDownWidths w = UpsideDownEndWidths(in);
        EXPECT_DOUBLE_EQ(c.end, w.end);
        EXPECT_DOUBLE_EQ(c.left, w.left);
        EXPECT_DOUBLE_EQ(c.right, w.right);
        EXPECT_EQ(c.halves, HalfWidthsText(in));
    }
    // No offsets and a zone of no length: the ends keep the end width instead of 0 / 0.
    TrussBeamGenInput flat = TrussInput(TrussBeamKind::UpsideDown, {0, 0}, 3);
    flat.shrink = 1;
    const UpsideDownWidths w = UpsideDownEndWidths(flat);
    EXPECT_DOUBLE_EQ(800.0, w.left);
    EXPECT_DOUBLE_EQ(800.0, w.right);
}

TEST(TrussBeamGenFrame, ForwardDirection) {
    // In these cases a direction is forward when neither x nor y is negative. Height has no say,
    // and a y of -1e-7 counts as zero, so rounding noise on a beam along X does not flip the
    // answer.
    const struct {
        gePoint3d to;
        bool forward;
    } cases[] = {
        {{1000, 0, 0}, true},     {{-1000, 0, 0}, false},  {{0, 1000, 0}, true},   {{0, -1000, 0}, false},
        {{1000, 100, 0}, true},   {{1000, -100, 0}, false}, {{-1000, 100, 0}, false}, {{1000, 0, 5000}, true},
        {{0, 0, 1000}, true},     {{1000, -1e-7, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(miru::testing::PointText(c.to));
        EXPECT_EQ(c.forward, IsForwardDirection({0, 0, 0}, c.to));
        // Only the direction counts, not where it starts.
        EXPECT_EQ(c.forward, IsForwardDirection({500, -300, 20}, {500 + c.to.x, -300 + c.to.y, 20 + c.to.z}));
    }
}

} // namespace
