// Web members of one face and of one cross-section: the member lists of every pattern code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_TrussBeamGen_fixture.h"
#include "testing.h"

namespace {

using miru::testing::MembersText;
using Members = std::vector<TrussMemberInfo>;

// Calls the web builders of GeometryCreateBeam directly with hand-picked corner points and pattern
// codes, without laying out a whole beam. The returned records are compared as text through
// MembersText, so member order, direction, end flags and section slot are all part of the
// expectation; where only the pattern's size or shape matters, counts and lengths are checked
// instead. Face webs come first, then the webs inside a cross-section. The tests share the
// constant face below, and the base fixture resets the host around each test because crossing
// points depend on its tolerance.
class TrussBeamGenWebs : public miru::testing::TrussLayoutTest {
protected:
    // A 2000 x 1000 face in the plane z = 0: chord a along y = 0, chord b along y = 1000. The section slot
    // prints as "v3".
    static constexpr gePoint3d a0{0, 0, 0}, a1{2000, 0, 0}, b0{0, 1000, 0}, b1{2000, 1000, 0};
    // SlotName splits the number: 503 / 100 = 5 picks the letter "v" and 503 % 100 = 3 is the
    // index.
    static constexpr int kSection = 503;
};

TEST_F(TrussBeamGenWebs, FacePatternsOfEveryCode) {
    struct Case {
        std::int64_t code;
        const char* members;
    };
    // A code without a pattern (0, 4, 9, -1) gives an empty list, not an error. Code 6 is the one
    // pattern here that splits its diagonals: they cross at (1000,500), and the flag is set at the
    // crossing end of each half, hence 01 followed by 10. Codes 7 and 8 are the V of 3 and 5 plus
    // a post at mid-length, with the second leg running the other way.
    const Case cases[] = {
        {0, ""},
        {1, "0,0,0>2000,1000,0 00 a0 L1 v3\n"},
        {2, "0,1000,0>2000,0,0 00 a0 L1 v3\n"},
        {3, "0,0,0>1000,1000,0 00 a0 L1 v3\n2000,0,0>1000,1000,0 00 a0 L1 v3\n"},
        {4, ""},
        {5, "0,1000,0>1000,0,0 00 a0 L1 v3\n2000,1000,0>1000,0,0 00 a0 L1 v3\n"},
        {6, "0,0,0>1000,500,0 01 a0 L1 v3\n1000,500,0>2000,1000,0 10 a0 L1 v3\n"
            "0,1000,0>1000,500,0 01 a0 L1 v3\n1000,500,0>2000,0,0 10 a0 L1 v3\n"},
        {7, "0,0,0>1000,1000,0 00 a0 L1 v3\n1000,1000,0>2000,0,0 00 a0 L1 v3\n1000,1000,0>1000,0,0 00 a0 L1 v3\n"},
        {8, "0,1000,0>1000,0,0 00 a0 L1 v3\n1000,0,0>2000,1000,0 00 a0 L1 v3\n1000,0,0>1000,1000,0 00 a0 L1 v3\n"},
        {9, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The triangular kinds' face 0 and the rectangular kinds' lower face follow the same table.
        const TrussBeamTriSectionInfo tri(c.code, 0, 0);
        // The third chord point only shapes the two other faces, whose codes are 0. The slot 0
        // passed after kSection would print as "u", so a web filed under the wrong slot changes
        // the text.
        const Members triangle = GeometryCreateBeam::BuildTriangleFaceWebs(a0, b0, {0, 500, 900}, a1, b1,
                                                                           {2000, 500, 900}, kSection, 0, tri);
        EXPECT_EQ(c.members, MembersText(triangle));
        // Index 1 is the lower face, so the other three faces add nothing to the list.
        const std::int64_t codes[4] = {0, c.code, 0, 0};
        const Members box = GeometryCreateBeam::BuildRectangleFaceWebs(a0, b0, {0, 0, 900}, {0, 1000, 900}, a1, b1,
                                                                       {2000, 0, 900}, {2000, 1000, 900}, kSection, 0,
                                                                       codes);
        EXPECT_EQ(c.members, MembersText(box));
    }
}

// The same four halves as code 6 in the table above, but the diagonal from b0 leads here. The
// order differs between the builders, so the two texts are not interchangeable.
TEST_F(TrussBeamGenWebs, SingleFaceListsTheCrossFromTheSecondChordFirst) {
    const std::string cross = "0,1000,0>1000,500,0 01 a0 L1 v3\n1000,500,0>2000,0,0 10 a0 L1 v3\n"
                              "0,0,0>1000,500,0 01 a0 L1 v3\n1000,500,0>2000,1000,0 10 a0 L1 v3\n";
    // The points go chord by chord here (a0, a1, b0, b1), whereas the whole-panel builders take
    // the start section first and then the end section.
    EXPECT_EQ(cross, MembersText(GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, {6, 1, 2}, 0)));
    const std::int64_t codes[4] = {6, 1, 2, 3};
    EXPECT_EQ(cross, MembersText(GeometryCreateBeam::BuildRectangleSingleFaceWebs(a0, a1, b0, b1, kSection, codes, 0)));
}

TEST_F(TrussBeamGenWebs, FaceNumberAndSelectorChooseTheCode) {
    const TrussBeamTriSectionInfo tri(1, 2, 3);
    EXPECT_EQ(1u, GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, tri, 0).size());  // code 1
    EXPECT_EQ(1u, GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, tri, 1).size());  // code 2
    EXPECT_EQ(2u, GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, tri, 2).size());  // code 3
    // A face number outside 0 to 2 yields no members.
    EXPECT_TRUE(GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, tri, 3).empty());
    EXPECT_TRUE(GeometryCreateBeam::BuildFaceWebs(a0, a1, b0, b1, kSection, tri, -1).empty());

    // Selector 0 takes the upper-face code, 1 the front, 2 the back; the lower-face code cannot be chosen.
    const std::int64_t codes[4] = {1, 6, 3, 7};
    // Selectors 0, 1 and 2 read codes[0], codes[2] and codes[3], that is 1, 3 and 7, giving 1, 2
    // and 3 members. The lower-face code 6 would give 4, a count that must not appear.
    const std::size_t counts[] = {1, 2, 3, 0, 0};
    for (int selector = 0; selector < 5; ++selector) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(counts[selector],
                  GeometryCreateBeam::BuildRectangleSingleFaceWebs(a0, a1, b0, b1, kSection, codes, selector).size());
    }
}

TEST_F(TrussBeamGenWebs, FourFacesOfABoxPanelInFaceOrder) {
    // Codes in record order: upper 1, lower 2, front 3, back 5; horizontal webs slot 402, vertical 502.
    const std::int64_t codes[4] = {1, 2, 3, 5};
    const Members m = GeometryCreateBeam::BuildRectangleFaceWebs(
        {0, -600, 0}, {0, 600, 0}, {0, -600, 1800}, {0, 600, 1800}, {1200, -600, 0}, {1200, 600, 0},
        {1200, -600, 1800}, {1200, 600, 1800}, 402, 502, codes);
    // Faces come out as lower, front, back, upper, although the codes are stored upper first. The
    // lower and upper faces use the horizontal slot, the front and back the vertical one.
    EXPECT_EQ("0,600,0>1200,-600,0 00 a0 L1 h2\n"
              "0,-600,0>600,-600,1800 00 a0 L1 v2\n"
              "1200,-600,0>600,-600,1800 00 a0 L1 v2\n"
              "0,600,1800>600,600,0 00 a0 L1 v2\n"
              "1200,600,1800>600,600,0 00 a0 L1 v2\n"
              "0,-600,1800>1200,600,1800 00 a0 L1 h2\n",
              MembersText(m));
}

TEST_F(TrussBeamGenWebs, CrossOnAFaceWhoseDiagonalsDoNotMeetUsesTheFallbackPoint) {
    // A skewed face: b lies above a, so its diagonals are skew; the crossing is the centre of the two
    // diagonal midpoints.
    const Members m = GeometryCreateBeam::BuildFaceWebs({0, 0, 0}, {2000, 0, 0}, {0, 1000, 0}, {2000, 1000, 500},
                                                        kSection, {6, 0, 0}, 0);
    ASSERT_EQ(4u, m.size());
    // The diagonal midpoints are (1000,500,250) and (1000,500,0), and their centre has z = 125.
    EXPECT_EQ("1000,500,125", miru::testing::PointText(m[0].end));
    // Exactly one end of each half is flagged, even when the crossing is a fallback point.
    for (const TrussMemberInfo& r : m) EXPECT_NE(r.startFlag, r.endFlag);
}

TEST_F(TrussBeamGenWebs, TriangleInsideWebs) {
    // An equilateral cross-section of side 1000.
    const gePoint3d p1{0, 500, 0}, p2{0, -500, 0}, p3{0, 0, 866.0254037844386};
    const Members ring = GeometryCreateBeam::BuildTriangleInsideWebs(p1, p2, p3, 600, 10);
    ASSERT_EQ(3u, ring.size());
    // 500 is half the side, the distance between the midpoints of two sides.
    for (const TrussMemberInfo& r : ring) EXPECT_NEAR(500.0, r.start.DistanceTo(r.end), 1e-9);
    EXPECT_EQ("0,0,866.025>0,0,0 00 a0 L1 I0\n",
              MembersText(GeometryCreateBeam::BuildTriangleInsideWebs(p1, p2, p3, 600, 11)));
    // Code -10 checks that the sign is not dropped, which would turn it into the ring.
    for (std::int64_t code : {0, 1, 9, 12, -10}) EXPECT_TRUE(GeometryCreateBeam::BuildTriangleInsideWebs(p1, p2, p3, 600, code).empty());
}

TEST_F(TrussBeamGenWebs, RectangleInsideWebs) {
    // The nine-point grid of a cross-section 1200 wide and 1800 high at x = 0.
    const gePoint3d ub{0, 600, 1800}, uf{0, -600, 1800}, lb{0, 600, 0}, lf{0, -600, 0};
    // The points are numbered row by row from the top, back to front, so p5 is the centre
    // (0,0,900).
    const gePoint3d p2 = gePoint3d::MidPoint(ub, uf), p4 = gePoint3d::MidPoint(ub, lb), p6 = gePoint3d::MidPoint(uf, lf),
                    p8 = gePoint3d::MidPoint(lb, lf), p5 = gePoint3d::MidPoint(p4, p6);
    const auto webs = [&](std::uint64_t code) {
        return GeometryCreateBeam::BuildRectangleInsideWebs(ub, p2, uf, p4, p5, p6, lb, p8, lf, 600, code);
    };
    const Members x = webs(10);
    ASSERT_EQ(4u, x.size());
    for (const TrussMemberInfo& r : x) {
        // Centre to corner is 600 across and 900 up, so this length together with the next check
        // pins all four members to the corners.
        EXPECT_NEAR(std::hypot(600.0, 900.0), r.start.DistanceTo(r.end), 1e-9);
        EXPECT_TRUE(r.start == p5 || r.end == p5);
    }
    const std::size_t counts[] = {0, 4, 4, 5, 5, 8, 9, 9, 0};
    // The code is unsigned, so the loop must not start below 9 or the index code - 9 would wrap
    // around.
    for (std::uint64_t code = 9; code <= 17; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(counts[code - 9], webs(code).size());
    }
    int atCentre = 0;
    // The sum adds at most one per member, so 4 of the 8 members of code 14 touch the centre.
    for (const TrussMemberInfo& r : webs(14)) atCentre += r.start == p5 || r.end == p5;
    EXPECT_EQ(4, atCentre);
    // Code 15 stacks two crosses, centred at z = 1350 and z = 450, with a horizontal member at z =
    // 900 between them: 4 + 1 + 4 = 9. Unlike the face crosses, these halves carry no flag at the
    // crossing.
    EXPECT_EQ("0,600,1800>0,0,1350 00 a0 L1 I0\n0,0,1350>0,-600,900 00 a0 L1 I0\n"
              "0,-600,1800>0,0,1350 00 a0 L1 I0\n0,0,1350>0,600,900 00 a0 L1 I0\n"
              "0,600,900>0,-600,900 00 a0 L1 I0\n0,600,900>0,0,450 00 a0 L1 I0\n"
              "0,0,450>0,-600,0 00 a0 L1 I0\n0,-600,900>0,0,450 00 a0 L1 I0\n"
              "0,0,450>0,600,0 00 a0 L1 I0\n",
              MembersText(webs(15)));
}

} // namespace
