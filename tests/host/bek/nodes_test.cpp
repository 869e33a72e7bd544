// Nodes merged by position, node removal and node properties.
#include "bek_fixture.h"

#include <cmath>
#include <limits>

namespace {

using bek_test::BekFixture;
using BekNodes = BekFixture;

TEST_F(BekNodes, PointsWithinTheToleranceAreOneNode) {
    double de = 0;
    libBEK::GetDE(de);
    EXPECT_GT(de, 0.0);
    EXPECT_LT(de, 0.5);
    struct Case {
        const char* name;
        gePoint3d a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"equal", {1000, 2000, 3000}, {1000, 2000, 3000}, true},
        {"rounding noise", {7000, 0, 0}, {6999.999999999999, 1e-12, 0}, true},
        {"across zero", {-de * 0.4, 0, 0}, {de * 0.4, 0, 0}, true},
        {"1 mm apart", {0, 0, 0}, {0, 0, 1}, false},
        {"1 mm apart in plan", {100, 100, 0}, {101, 100, 0}, false},
        {"negative side", {-5000, -5000, -20}, {-5000, -5000, -20}, true},
    };
    for (const Case& c : cases) {
        host::testing::resetHost();
        libBEK::OpenCADDB();
        const int a = libBEK::AddNode(c.a);
        const int b = libBEK::AddNode(c.b);
        EXPECT_NE(a, 0) << c.name;
        EXPECT_EQ(a == b, c.same) << c.name;
        EXPECT_EQ(model().nodes.size(), c.same ? 1u : 2u) << c.name;
    }
}

// Two points 0.9 tolerance apart are one node wherever they lie, whatever cells the search uses.
TEST_F(BekNodes, ClosePointsMergeAtEveryOffset) {
    double de = 0;
    libBEK::GetDE(de);
    for (int k = -40; k <= 40; ++k) {
        const double at = 1000 + k * de / 8;
        for (const auto& [a, b] :
             {std::pair(gePoint3d(at, 0, 0), gePoint3d(at + 0.9 * de, 0, 0)),
              std::pair(gePoint3d(0, at, 0), gePoint3d(0, at - 0.9 * de, 0)),
              std::pair(gePoint3d(0, 0, -at), gePoint3d(0.5 * de, 0.5 * de, -at - 0.5 * de))}) {
            host::testing::resetHost();
            libBEK::OpenCADDB();
            EXPECT_EQ(libBEK::AddNode(a), libBEK::AddNode(b)) << k;
        }
    }
}

TEST_F(BekNodes, TheNearestNodeWins) {
    const int a = libBEK::AddNode({0, 0, 0});
    const int b = libBEK::AddNode({0.0015, 0, 0}); // beyond the tolerance of a
    ASSERT_NE(a, b);
    EXPECT_EQ(libBEK::AddNode({0.0009, 0, 0}), b);
    EXPECT_EQ(libBEK::AddNode({0.0006, 0, 0}), a);
}

TEST_F(BekNodes, PointsThatAreNotFiniteAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const gePoint3d& p : {gePoint3d(nan, 0, 0), gePoint3d(0, inf, 0), gePoint3d(0, 0, -1e13)})
        EXPECT_EQ(libBEK::AddNode(p), 0);
    EXPECT_TRUE(model().nodes.empty());
    EXPECT_EQ(violations().size(), 3u);
    EXPECT_EQ(violations().at(2),
              "libBEK::AddNode at a point that is not finite or lies beyond 1e12 mm: (0 0 -1e+13)");
}

TEST_F(BekNodes, OutsideTheBracketNothingIsMade) {
    libBEK::CloseCADDB();
    EXPECT_EQ(libBEK::AddNode({1, 2, 3}), 0);
    EXPECT_TRUE(model().nodes.empty());
    EXPECT_EQ(violations(), (std::vector<std::string>{"libBEK::AddNode outside the model database bracket"}));
}

TEST_F(BekNodes, RemovalTakesTheNodeAndItsPropertiesAndIdsAreNotReused) {
    const int n = libBEK::AddNode({0, 0, 0});
    libBEK::AddProperty_TELO_Flag(n, "TBSupport", "1");
    libBEK::AddProperty_TELO_Json2(n, "TELO_ID:3", "Config", "GJModel", "Origin", "0,0,0;");
    EXPECT_TRUE(libBEK::IsNodeIsolate(n));
    libBEK::NodeRemove(n);
    std::string out = "stale";
    libBEK::GetProperty_TELO_Json(n, "TELO_ID:3", "Config", out);
    EXPECT_EQ(out, "");
    const int again = libBEK::AddNode({0, 0, 0});
    EXPECT_GT(again, n);
    EXPECT_TRUE(model().nodes.at(again).flags.empty());
    libBEK::NodeRemove(0);
    libBEK::NodeRemove(999);
    EXPECT_TRUE(violations().empty());
}

TEST_F(BekNodes, ANodeThatElementsUseStays) {
    libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, {}, nullptr);
    const int n = libBEK::AddNode({0, 0, 0});
    EXPECT_FALSE(libBEK::IsNodeIsolate(n));
    libBEK::NodeRemove(n);
    EXPECT_TRUE(model().nodes.contains(n));
    EXPECT_EQ(violations(),
              (std::vector<std::string>{"libBEK::NodeRemove of node 1, which elements still use"}));
}

TEST_F(BekNodes, BlocksAreKeyedByTheWholeKeyAndReplacedWhole) {
    const int n = libBEK::AddNode({0, 0, 0});
    libBEK::AddProperty_TELO_Json2(n, "TELO_ID:7", "Config", "GJModel", "Origin", "1,2,3;");
    struct Case {
        const char* key;
        const char* name;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"TELO_ID:7", "Config", "GJModel"}, {"TELO_ID:7", "Origin", "1,2,3;"}, {"TELO_ID:70", "Config", ""},
        {"TELO_ID:17", "Config", ""},       {"TELO_ID:", "Config", ""},        {"TELO_ID:7", "Other", ""},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        libBEK::GetProperty_TELO_Json(n, c.key, c.name, out);
        EXPECT_EQ(out, c.expected) << c.key << " " << c.name;
    }
    libBEK::AddProperty_TELO_Json2(n, "TELO_ID:7", "Origin", "4,5,6;", "Extra", "x");
    std::string config = "stale";
    libBEK::GetProperty_TELO_Json(n, "TELO_ID:7", "Config", config);
    EXPECT_EQ(config, "");
    EXPECT_EQ(model().nodes.at(n).blocks.at("TELO_ID:7"),
              (std::map<std::string, std::string>{{"Extra", "x"}, {"Origin", "4,5,6;"}}));
    libBEK::AddProperty_TELO_Json2(42, "TELO_ID:7", "Config", "GJModel", "Origin", "");
    EXPECT_EQ(violations(), (std::vector<std::string>{"libBEK::AddProperty_TELO_Json2 on unknown node 42"}));
}

TEST_F(BekNodes, GroupNumbersCountUpAndNeverRepeat) {
    EXPECT_EQ(libBEK::GetId(), 1);
    EXPECT_EQ(libBEK::GetId(), 2);
    EXPECT_EQ(libBEK::GetId(), 3);
    EXPECT_EQ(model().groups, (std::vector<int>{1, 2, 3}));
    host::testing::resetHost();
    EXPECT_EQ(libBEK::GetId(), 1);
}

} // namespace
