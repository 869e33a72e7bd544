// The panel layout of the rectangular truss beam, in the beam frame, and its lower chord end corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/MIRU_TrussBeamGen_fixture.h"
#include "testing.h"

namespace {

using miru::testing::LayOut;
using miru::testing::MembersText;
using miru::testing::TrussInput;
using Members = std::vector<TrussMemberInfo>;

using TrussBeamGenRectangle = miru::testing::TrussLayoutTest;

constexpr int kUp = 0, kDown = 100;

TEST_F(TrussBeamGenRectangle, MiddlePanelChordsAndTheirAngles) {
    const Members m = LayOut(TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000}, 7));
    std::string middle;
    for (const TrussMemberInfo& r : m)
        if ((r.section == kUp || r.section == kDown) && r.start.x >= 1000 && r.end.x <= 2000) middle += MembersText({r});
    EXPECT_EQ("1000,-600,0>1500,-600,0 11 a90 L2 d\n1500,-600,0>2000,-600,0 11 a90 L2 d\n"
              "1000,600,0>1500,600,0 11 a0 L2 d\n1500,600,0>2000,600,0 11 a0 L2 d\n"
              "1000,-600,1800>1500,-600,1800 11 a180 L2 u\n1500,-600,1800>2000,-600,1800 11 a180 L2 u\n"
              "1000,600,1800>1500,600,1800 11 a270 L2 u\n1500,600,1800>2000,600,1800 11 a270 L2 u\n",
              middle);
}

TEST_F(TrussBeamGenRectangle, SingleInclinedEndDiagonals) {
    // Codes: upper 1, lower 2; node 1 with posts and cross bars.
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000}, 5, {1, 2, 0, 0});
    in.nodes[1].NodeInfo.BeVertPole = true;
    in.nodes[1].NodeInfo.BeHoriPole = true;
    const Members m = LayOut(in);
    const Members first(m.begin(), m.begin() + 15);
    EXPECT_EQ("0,-600,0>1000,-600,1800 00 a0 L1 v1\n"
              "0,600,0>1000,600,1800 00 a0 L1 v1\n"
              // the lower face takes the upper-face code
              "0,-600,0>1000,600,0 00 a0 L1 h1\n"
              "0,-600,0>500,-600,0 01 a90 L2 d\n500,-600,0>1000,-600,0 11 a90 L2 d\n"
              "0,600,0>500,600,0 01 a0 L2 d\n500,600,0>1000,600,0 11 a0 L2 d\n"
              "1000,-600,0>1000,-600,900 01 a0 L2 V1\n1000,-600,900>1000,-600,1800 10 a0 L2 V1\n"
              "1000,600,0>1000,600,900 01 a0 L2 V1\n1000,600,900>1000,600,1800 10 a0 L2 V1\n"
              "1000,-600,0>1000,0,0 01 a0 L2 H1\n1000,0,0>1000,600,0 10 a0 L2 H1\n"
              "1000,-600,1800>1000,0,1800 01 a0 L2 H1\n1000,0,1800>1000,600,1800 10 a0 L2 H1\n",
              MembersText(first));
    // The upper chords exist only in panel 2.
    for (const TrussMemberInfo& r : m) {
        if (r.section == kUp) { EXPECT_TRUE(r.start.x >= 1000 && r.end.x <= 2000) << MembersText({r}); }
    }
    EXPECT_EQ(4u, Count(m, kUp));
    EXPECT_EQ("2000,-600,1800>3000,-600,0 00 a0 L1 v3\n2000,600,1800>3000,600,0 00 a0 L1 v3\n", Of(m, 503));
}

TEST_F(TrussBeamGenRectangle, EndDiagonalsWithStruts) {
    const Members m = LayOut(TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000}, 6));
    EXPECT_EQ("0,-600,0>500,-600,900 01 a0 L1 v1\n500,-600,900>1000,-600,1800 10 a0 L1 v1\n"
              "0,600,0>500,600,900 01 a0 L1 v1\n500,600,900>1000,600,1800 10 a0 L1 v1\n"
              "1000,-600,0>500,-600,900 00 a0 L1 v1\n1000,600,0>500,600,900 00 a0 L1 v1\n",
              Of(m, 501));
    EXPECT_EQ("2000,-600,1800>2500,-600,900 01 a0 L1 v3\n2500,-600,900>3000,-600,0 10 a0 L1 v3\n"
              "2000,600,1800>2500,600,900 01 a0 L1 v3\n2500,600,900>3000,600,0 10 a0 L1 v3\n"
              "2000,-600,0>2500,-600,900 00 a0 L1 v3\n2000,600,0>2500,600,900 00 a0 L1 v3\n",
              Of(m, 503));
}

TEST_F(TrussBeamGenRectangle, BoxEndsWithEveryFlagPostAndBarTheEndNodes) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000}, 7);
    miru::testing::SetAllNodes(in, true, true, 10);
    const Members m = LayOut(in);
    for (int node = 0; node <= 3; ++node) {
        SCOPED_TRACE(node);
        EXPECT_EQ(4u, Count(m, 300 + node));  // two posts of two halves
        EXPECT_EQ(4u, Count(m, 200 + node));  // lower and upper cross bar
    }
    // Inside webs at nodes 1, 2, 3 but not at node 0.
    EXPECT_EQ(0u, Count(m, 600));
    for (int node = 1; node <= 3; ++node) EXPECT_EQ(4u, Count(m, 600 + node)) << node;
    // A type outside 5 to 7: laid out as a box end without the upper cross bars of the end nodes.
    in.type = 9;
    const Members other = LayOut(in);
    EXPECT_EQ(2u, Count(other, 200));
    EXPECT_EQ(2u, Count(other, 203));
    EXPECT_EQ(4u, Count(other, 201));
    EXPECT_EQ(m.size() - 4, other.size());
}

TEST_F(TrussBeamGenRectangle, ShrinkingMovesOnlyTheLowerCorners) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000, 1000, 1000}, 7);
    in.shrink = 2;
    miru::testing::SetAllNodes(in, false, true, 0);
    const Members m = LayOut(in);
    // Front posts of nodes 0, 1 and 2: the feet move in, the heads stay at -W/2.
    EXPECT_EQ("0,-400,0>0,-500,900 01 a0 L2 V0\n0,-500,900>0,-600,1800 10 a0 L2 V0\n"
              "0,400,0>0,500,900 01 a0 L2 V0\n0,500,900>0,600,1800 10 a0 L2 V0\n",
              Of(m, 300));
    EXPECT_EQ("1000,-500,0>1000,-550,900 01 a0 L2 V1\n1000,-550,900>1000,-600,1800 10 a0 L2 V1\n"
              "1000,500,0>1000,550,900 01 a0 L2 V1\n1000,550,900>1000,600,1800 10 a0 L2 V1\n",
              Of(m, 301));
    EXPECT_EQ("2000,-600,0>2000,-600,900 01 a0 L2 V2\n2000,-600,900>2000,-600,1800 10 a0 L2 V2\n"
              "2000,600,0>2000,600,900 01 a0 L2 V2\n2000,600,900>2000,600,1800 10 a0 L2 V2\n",
              Of(m, 302));
    for (const TrussMemberInfo& r : m) {
        if (r.section == kUp) { EXPECT_TRUE(std::fabs(r.start.y) == 600.0 && std::fabs(r.end.y) == 600.0); }
    }
}

TEST_F(TrussBeamGenRectangle, EndCornersOfTheLowerChords) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Rectangle, {1000, 1000, 1000}, 7);
    const auto text = [](const std::vector<gePoint3d>& points) {
        std::string t;
        for (const gePoint3d& p : points) t += miru::testing::PointText(p) + " ";
        return t;
    };
    EXPECT_EQ("0,-600,0 0,600,0 3000,-600,0 3000,600,0 ", text(RectangleEndCorners(in)));
    in.leftOffset = 300;
    in.shrink = 1;
    EXPECT_EQ("300,-400,0 300,400,0 3300,-400,0 3300,400,0 ", text(RectangleEndCorners(in)));
    // One panel: it is also the last, so its end gives the second pair.
    EXPECT_EQ("0,-600,0 0,600,0 1000,-600,0 1000,600,0 ",
              text(RectangleEndCorners(TrussInput(TrussBeamKind::Rectangle, {1000}, 7))));
    EXPECT_TRUE(RectangleEndCorners(TrussInput(TrussBeamKind::Rectangle, {}, 7)).empty());
}

TEST_F(TrussBeamGenRectangle, SymmetricBeamMirrorsTheSingleDiagonals) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Rectangle, {1000, 1000}, 7, {0, 0, 1, 0});
    in.symmetric = true;
    const Members m = LayOut(in);
    // Front-face diagonal of panel 1 (code 1) and of its mirror, panel 4 (code 2): mirror images about
    // the middle node at x = 2000.
    EXPECT_EQ("0,-600,0>1000,-600,1800 00 a0 L1 v1\n", Of(m, 501));
    EXPECT_EQ("3000,-600,1800>4000,-600,0 00 a0 L1 v4\n", Of(m, 504));
}

} // namespace
