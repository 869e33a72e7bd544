// The tools helper's crossing point, direction rule, end-release maps and angle reads.
#include <gtest/gtest.h>

#include <vector>

#include "generation/MIRU_ToolsHelper.h"
#include "testing.h"

namespace {

MIRU_ToolsHelper& Tools() { return *MIRU_ToolsHelper::Instance(); }

struct CrossingCase {
    const char* what;
    gePoint3d p1, p2, p3, p4;
    gePoint3d expected;
};

TEST(ToolsHelperLineIntersection, CrossingPointOrTheMidpointOfTheMidpoints) {
    // The crossing is used only if it lies within p1p2; otherwise the result is the mean of the
    // two segment midpoints. In the extension case the lines meet at (1000, 500), beyond p2, so
    // midpoints (200, 100) and (1000, 500) give (600, 300). The Z offset case gives Z = (0 + 10) /
    // 2 = 5. In the last case the fallback would give (550, 725), so (1000, 500) proves that
    // leaving p3p4 does not trigger it.
    const CrossingCase cases[] = {
        {"diagonals of a 2000 x 1000 panel", {0, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}, {2000, 0, 0}, {1000, 500, 0}},
        {"perpendicular diagonals of a square: the centre", {0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {1000, 0, 0}, {500, 500, 0}},
        {"crossing only on the extension of p1p2", {0, 0, 0}, {400, 200, 0}, {0, 1000, 0}, {2000, 0, 0}, {600, 300, 0}},
        {"parallel segments", {0, 0, 0}, {1000, 0, 0}, {0, 500, 0}, {1000, 500, 0}, {500, 250, 0}},
        {"second segment offset in Z", {0, 0, 0}, {2000, 1000, 0}, {0, 1000, 10}, {2000, 0, 10}, {1000, 500, 5}},
        {"crossing outside p3p4 is not tested", {0, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}, {200, 900, 0}, {1000, 500, 0}},
    };
    for (const CrossingCase& c : cases) {
        const gePoint3d got = Tools().LineIntersection(c.p1, c.p2, c.p3, c.p4);
        EXPECT_NEAR(c.expected.x, got.x, 1e-9) << c.what;
        EXPECT_NEAR(c.expected.y, got.y, 1e-9) << c.what;
        EXPECT_NEAR(c.expected.z, got.z, 1e-9) << c.what;
    }
}

struct DirectionCase {
    const char* what;
    TrussMemberInfo in;
    gePoint3d start, end;
    bool startFlag, endFlag;
};

TEST(ToolsHelperNormalizeMemberDirection, RunsTowardsPlusXOrStartsLowAndMarksFollowTheHigherEnd) {
    // With unequal marks there are two steps. A member running against the rule has its points and
    // marks swapped together; then, if the end is higher than the start, the marks alone are
    // swapped. The vertical case takes both: (true, false) becomes (false, true) on turning and
    // (true, false) again because the end is now at 3000.
    const DirectionCase cases[] = {
        {"equal marks stay whatever the direction", {{1000, 0, 0}, {0, 0, 0}, true, true, 0, 1, 1, 0},
         {1000, 0, 0}, {0, 0, 0}, true, true},
        {"towards -X is turned round", {{1000, 0, 0}, {0, 0, 0}, true, false, 0, 1, 1, 0},
         {0, 0, 0}, {1000, 0, 0}, false, true},
        {"parallel to Y runs towards +Y", {{0, 800, 0}, {0, 0, 0}, false, true, 0, 1, 1, 0},
         {0, 0, 0}, {0, 800, 0}, true, false},
        {"vertical from the top: turned to start low, then marks exchanged", {{0, 0, 3000}, {0, 0, 0}, true, false, 0, 1, 1, 0},
         {0, 0, 0}, {0, 0, 3000}, true, false},
        {"rising towards +X: points stay, marks exchanged", {{0, 0, 0}, {1000, 0, 500}, true, false, 0, 1, 1, 0},
         {0, 0, 0}, {1000, 0, 500}, false, true},
        {"falling towards +X: nothing changes", {{0, 0, 500}, {1000, 0, 0}, true, false, 0, 1, 1, 0},
         {0, 0, 500}, {1000, 0, 0}, true, false},
    };
    for (const DirectionCase& c : cases) {
        // The call changes its argument in place, so each case works on a copy.
        TrussMemberInfo m = c.in;
        Tools().NormalizeMemberDirection(m);
        // Exact comparison is enough here, since the points are only exchanged and never computed.
        EXPECT_EQ(c.start, m.start) << c.what;
        EXPECT_EQ(c.end, m.end) << c.what;
        EXPECT_EQ(c.startFlag, m.startFlag) << c.what;
        EXPECT_EQ(c.endFlag, m.endFlag) << c.what;
    }
}

TEST(ToolsHelperSpBracMap, OneKeyWithTwentyNumbersWhoseFirstTwoFollowTheEndMarks) {
    // These eighteen numbers are the same in all four maps; with the two leading entries they make
    // the list of twenty.
    const std::vector<double> tail{0, -70104, 0, -70104, 0, -1, -1, 0, 0, -3, -5, 0, 0, 202, 0, -75003, -161104, -1.32};
    struct Row {
        SpBracMap map;
        double first, second;
    } rows[] = {
        {Tools().MakeSpBracMap00(), 0, 0},
        {Tools().MakeSpBracMap01(), 0, 1},
        {Tools().MakeSpBracMap10(), 1, 0},
        {Tools().MakeSpBracMap11(), 1, 1},
    };
    for (const Row& row : rows) {
        // Checked first, because at() throws if the key is missing.
        ASSERT_EQ(1u, row.map.size());
        const std::vector<double>& list = row.map.at("SpBrac");
        ASSERT_EQ(20u, list.size());
        EXPECT_EQ(row.first, list[0]);
        EXPECT_EQ(row.second, list[1]);
        EXPECT_EQ(tail, std::vector<double>(list.begin() + 2, list.end()));
    }
    // The map for a member: entry 1 = 1 - startFlag, entry 2 = 1 - endFlag.
    EXPECT_EQ(Tools().MakeSpBracMap01(), Tools().MakeSpBracMapFor({{}, {}, true, false, 0, 1, 1, 0}));
    // A false start mark gives 1 - 0 = 1 and a true end mark gives 1 - 1 = 0, hence the map named
    // 10.
    EXPECT_EQ(Tools().MakeSpBracMap10(), Tools().MakeSpBracMapFor({{}, {}, false, true, 0, 1, 1, 0}));
    EXPECT_EQ(Tools().MakeSpBracMap00(), Tools().MakeSpBracMapFor({{}, {}, true, true, 0, 1, 1, 0}));
    EXPECT_EQ(Tools().MakeSpBracMap11(), Tools().MakeSpBracMapFor({{}, {}, false, false, 0, 1, 1, 0}));
}

TEST(ToolsHelperElementAngle, AnEmptyListIsZeroWithoutAskingTheHost) {
    host::testing::CallLogScope recordCalls;
    host::testing::resetHost();
    EXPECT_EQ(0.0, Tools().GetElementAngle({}));
    EXPECT_EQ(0.0, Tools().GetFireWallAngle({}));
    // A result of zero could also come from a host property that is zero, so only the call count
    // shows that the host was not asked.
    EXPECT_EQ(0u, host::testing::countCalls("libBEK::GetProperty_DOUBLE"));
}

} // namespace
