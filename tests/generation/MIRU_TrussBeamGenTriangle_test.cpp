// The panel layouts of the triangular and the inverted triangular truss beams, in the beam frame.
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

using TrussBeamGenTriangle = miru::testing::TrussLayoutTest;

// Slots as the fixture names them.
constexpr int kUp = 0, kDown = 100, kVertPole0 = 300, kVertWeb1 = 501, kVertWeb3 = 503;

TEST_F(TrussBeamGenTriangle, MiddlePanelWithoutWebsOrFlagsHasOnlyItsChords) {
    const Members m = LayOut(TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000}, 3));
    // Panel 2 starts after the four poles, two upper-chord and four lower-chord records of panel 1.
    ASSERT_EQ(10u + 6u + 10u, m.size());
    EXPECT_EQ("1000,-600,0>1500,-600,0 11 a90 L2 d\n"
              "1500,-600,0>2000,-600,0 11 a90 L2 d\n"
              "1000,600,0>1500,600,0 11 a0 L2 d\n"
              "1500,600,0>2000,600,0 11 a0 L2 d\n"
              "1000,0,1800>1500,0,1800 11 a225 L2 u\n"
              "1500,0,1800>2000,0,1800 11 a225 L2 u\n",
              MembersText(Members(m.begin() + 10, m.begin() + 16)));
}

TEST_F(TrussBeamGenTriangle, SingleEndDiagonals) {
    const Members m = LayOut(TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000}, 1, {1, 0, 0, 0}));
    EXPECT_EQ(// panel 1: end diagonals, lower face, lower chords (node 0 halves unmarked at the start)
              "0,-600,0>1000,0,1800 00 a0 L1 v1\n"
              "0,600,0>1000,0,1800 00 a0 L1 v1\n"
              "0,-600,0>1000,600,0 00 a0 L1 h1\n"
              "0,-600,0>500,-600,0 01 a90 L2 d\n"
              "500,-600,0>1000,-600,0 11 a90 L2 d\n"
              "0,600,0>500,600,0 01 a0 L2 d\n"
              "500,600,0>1000,600,0 11 a0 L2 d\n"
              // panel 2: chords and the lower-face diagonal; the upper chord covers only this panel
              "1000,-600,0>1500,-600,0 11 a90 L2 d\n"
              "1500,-600,0>2000,-600,0 11 a90 L2 d\n"
              "1000,600,0>1500,600,0 11 a0 L2 d\n"
              "1500,600,0>2000,600,0 11 a0 L2 d\n"
              "1000,0,1800>1500,0,1800 11 a225 L2 u\n"
              "1500,0,1800>2000,0,1800 11 a225 L2 u\n"
              "1000,-600,0>2000,600,0 00 a0 L1 h2\n"
              // panel 3: end diagonals from the upper chord's end, lower face, lower chords
              "2000,0,1800>3000,-600,0 00 a0 L1 v3\n"
              "2000,0,1800>3000,600,0 00 a0 L1 v3\n"
              "2000,-600,0>3000,600,0 00 a0 L1 h3\n"
              "2000,-600,0>2500,-600,0 11 a90 L2 d\n"
              "2500,-600,0>3000,-600,0 10 a90 L2 d\n"
              "2000,600,0>2500,600,0 11 a0 L2 d\n"
              "2500,600,0>3000,600,0 10 a0 L2 d\n",
              MembersText(m));
}

TEST_F(TrussBeamGenTriangle, SplitEndDiagonalsWithSecondaryMembers) {
    const Members m = LayOut(TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000}, 2));
    EXPECT_EQ("0,-600,0>500,-300,900 01 a0 L1 v1\n"
              "500,-300,900>1000,0,1800 10 a0 L1 v1\n"
              "0,600,0>500,300,900 01 a0 L1 v1\n"
              "500,300,900>1000,0,1800 10 a0 L1 v1\n"
              "1000,-600,0>500,-300,900 00 a0 L1 v1\n"
              "1000,600,0>500,300,900 00 a0 L1 v1\n",
              MembersText(Members(m.begin(), m.begin() + 6)));
    const Members last(m.end() - 10, m.end() - 4);
    EXPECT_EQ("2000,0,1800>2500,-300,900 01 a0 L1 v3\n"
              "2500,-300,900>3000,-600,0 10 a0 L1 v3\n"
              "2000,0,1800>2500,300,900 01 a0 L1 v3\n"
              "2500,300,900>3000,600,0 10 a0 L1 v3\n"
              "2000,-600,0>2500,-300,900 00 a0 L1 v3\n"
              "2000,600,0>2500,300,900 00 a0 L1 v3\n",
              MembersText(last));
    EXPECT_EQ(6u, Count(m, kVertWeb1));
    EXPECT_EQ(6u, Count(m, kVertWeb3));
}

TEST_F(TrussBeamGenTriangle, RegularEndPanelsAlwaysHaveTheirEndPolesAndInsideWebs) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000}, 3);
    miru::testing::SetAllNodes(in, false, false, 11);
    const Members m = LayOut(in);
    EXPECT_EQ(4u, Count(m, kVertPole0));
    EXPECT_EQ(4u, Count(m, 303));  // node 3's poles from the last panel
    EXPECT_EQ(0u, Count(m, 301) + Count(m, 302));
    // Inside webs: node 0 (first panel's start), nodes 1 and 2 (panels ending there) and node 3.
    for (int node = 0; node <= 3; ++node) EXPECT_EQ(1u, Count(m, 600 + node)) << node;
    // The member from the apex down to the middle of the lower side.
    EXPECT_EQ("0,0,1800>0,0,0 00 a0 L1 I0\n", MembersText(Members{m[6]}));
}

TEST_F(TrussBeamGenTriangle, OnePanelBeamIsLaidOutAsAFirstPanel) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000}, 1);
    const Members bare = LayOut(in);
    EXPECT_EQ(2u, Count(bare, 501));       // only the left end diagonals
    EXPECT_EQ(4u, Count(bare, kDown));
    EXPECT_EQ(0u, Count(bare, 301));       // no poles at the right end without the flag
    in.nodes[1].NodeInfo.BeVertPole = true;
    EXPECT_EQ(4u, Count(LayOut(in), 301));
}

TEST_F(TrussBeamGenTriangle, MirroredLastPanelTakesTheSameEndLayout) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000}, 1);
    in.symmetric = true;
    const Members m = LayOut(in);
    EXPECT_EQ(2u, Count(m, 501));
    EXPECT_EQ(2u, Count(m, 504));  // the end diagonals of panel 4, the mirror of panel 1
    EXPECT_EQ("3000,0,1800>4000,-600,0 00 a0 L1 v4\n3000,0,1800>4000,600,0 00 a0 L1 v4\n",
              MembersText(Members(m.end() - 6, m.end() - 4)));
}

TEST_F(TrussBeamGenTriangle, ShrinkingChordsRunAskewAndTakeTheirAnglesFromTheForwardTest) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::Triangle, {1000, 1000, 1000}, 3);
    in.shrink = 1;
    const Members m = LayOut(in);
    std::string chords;
    for (const TrussMemberInfo& r : m)
        if (r.section == kDown) chords += MembersText({r});
    EXPECT_EQ(// left zone: chord 1 runs towards -y (not forward: 0), chord 2 towards +y (forward: 0)
              "0,-400,0>500,-500,0 01 a0 L2 d\n500,-500,0>1000,-600,0 11 a0 L2 d\n"
              "0,400,0>500,500,0 01 a0 L2 d\n500,500,0>1000,600,0 11 a0 L2 d\n"
              "1000,-600,0>1500,-600,0 11 a90 L2 d\n1500,-600,0>2000,-600,0 11 a90 L2 d\n"
              "1000,600,0>1500,600,0 11 a0 L2 d\n1500,600,0>2000,600,0 11 a0 L2 d\n"
              // right zone: chord 1 runs towards +y (forward: 90), chord 2 towards -y (not forward: 90)
              "2000,-600,0>2500,-500,0 11 a90 L2 d\n2500,-500,0>3000,-400,0 10 a90 L2 d\n"
              "2000,600,0>2500,500,0 11 a90 L2 d\n2500,500,0>3000,400,0 10 a90 L2 d\n",
              chords);
    // The upper chord stays on the axis at the full height.
    for (const TrussMemberInfo& r : m) {
        if (r.section == kUp) { EXPECT_TRUE(r.start.y == 0.0 && r.start.z == 1800.0 && r.end.z == 1800.0); }
    }
}

// --- the inverted kind --------------------------------------------------------------------------------------

TEST_F(TrussBeamGenTriangle, InvertedBeamHangsItsSingleChordAndTurnsTheAngles) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::UpsideDown, {1000, 1000, 1000}, 3);
    in.leftOffset = 300;
    in.rightOffset = 200;
    in.length = 3500;
    const Members m = LayOut(in);
    // The four chord extensions come first: left +y, left -y, right +y, right -y.
    EXPECT_EQ("0,600,0>300,600,0 11 a270 L2 d\n"
              "0,-600,0>300,-600,0 11 a180 L2 d\n"
              "3500,600,0>3300,600,0 11 a270 L2 d\n"
              "3500,-600,0>3300,-600,0 11 a180 L2 d\n",
              MembersText(Members(m.begin(), m.begin() + 4)));
    std::string middle;
    for (auto it = m.begin() + 4; it != m.end(); ++it)
        if ((it->section == kUp || it->section == kDown) && it->start.x >= 1300 && it->end.x <= 2300)
            middle += MembersText({*it});
    EXPECT_EQ("1300,-600,0>1800,-600,0 11 a180 L2 d\n1800,-600,0>2300,-600,0 11 a180 L2 d\n"
              "1300,600,0>1800,600,0 11 a270 L2 d\n1800,600,0>2300,600,0 11 a270 L2 d\n"
              "1300,0,-1800>1800,0,-1800 11 a45 L2 u\n1800,0,-1800>2300,0,-1800 11 a45 L2 u\n",
              middle);
}

TEST_F(TrussBeamGenTriangle, InvertedExtensionsContinueTheNarrowingChords) {
    TrussBeamGenInput in = TrussInput(TrussBeamKind::UpsideDown, {1000, 1000, 1000, 1000}, 3);
    in.leftOffset = 500;
    in.rightOffset = 500;
    in.length = 5000;
    in.shrink = 2;
    const Members m = LayOut(in);
    // Extension and the zone chord halves of the front chord at the left end lie on one straight line
    // from (0, -400) to the zone's inner end (2500, -600).
    const auto onLine = [](const gePoint3d& p) { return std::fabs(-400.0 - 200.0 * p.x / 2500.0 - p.y) < 1e-9; };
    const TrussMemberInfo& extension = m[1];
    EXPECT_TRUE(onLine(extension.start) && onLine(extension.end)) << MembersText({extension});
    int onZoneLine = 0;
    for (const TrussMemberInfo& r : m)
        if (r.section == kDown && r.start.y < 0 && r.end.x <= 2500 && onLine(r.start) && onLine(r.end)) ++onZoneLine;
    EXPECT_EQ(1 + 4, onZoneLine);
}

TEST_F(TrussBeamGenTriangle, InvertedExtensionsOfNoLengthAreLeftOut) {
    // Offsets 0: both extensions at each end would start and end at the same point.
    TrussBeamGenInput in = TrussInput(TrussBeamKind::UpsideDown, {1000, 1000}, 3);
    const Members m = LayOut(in);
    for (const TrussMemberInfo& r : m) EXPECT_GT(r.start.DistanceTo(r.end), 1.0) << MembersText({r});
    in.leftOffset = 250;
    in.length = 2250;
    const Members left = LayOut(in);
    EXPECT_EQ(m.size() + 2, left.size());
    EXPECT_EQ("0,600,0>250,600,0 11 a270 L2 d\n0,-600,0>250,-600,0 11 a180 L2 d\n",
              MembersText(Members(left.begin(), left.begin() + 2)));
}

} // namespace
