// Nodes merged by position, node removal and node properties.
#include "bek_fixture.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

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

// The node table groups cells in blocks of 2^15 cells of four tolerances: points within the tolerance of
// one another on both sides of a block's edge, on every axis and on both sides of zero, are one node, and
// points just beyond it are two, whichever is given first.
TEST_F(BekNodes, PointsAcrossTheEdgeOfACellBlockMerge) {
    double de = 0;
    libBEK::GetDE(de);
    const double edge = (32768 - 0.5) * 4 * de; // the boundary between cell 32767 and cell 32768
    struct Case {
        const char* name;
        gePoint3d a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"x across the edge", {edge - 0.4 * de, 5, 5}, {edge + 0.4 * de, 5, 5}, true},
        {"y across the edge", {5, edge + 0.45 * de, 5}, {5, edge - 0.45 * de, 5}, true},
        {"z across the edge", {5, 5, edge - 0.3 * de}, {5, 5, edge + 0.6 * de}, true},
        {"negative edge", {-edge - 0.4 * de, 0, 0}, {-edge + 0.4 * de, 0, 0}, true},
        {"diagonal across", {edge - 0.3 * de, edge - 0.3 * de, edge}, {edge + 0.2 * de, edge + 0.2 * de, edge}, true},
        {"beyond the tolerance", {edge - 0.6 * de, 0, 0}, {edge + 0.6 * de, 0, 0}, false},
        {"next blocks apart", {edge * 2, 0, 0}, {edge * 2 + 2 * de, 0, 0}, false},
    };
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            host::testing::resetHost();
            libBEK::OpenCADDB();
            const int a = libBEK::AddNode(swapped ? c.b : c.a);
            const int b = libBEK::AddNode(swapped ? c.a : c.b);
            EXPECT_NE(a, 0) << c.name;
            EXPECT_EQ(a == b, c.same) << c.name << (swapped ? " swapped" : "");
            EXPECT_EQ(model().nodes.size(), c.same ? 1u : 2u) << c.name;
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
    EXPECT_TRUE(model().nodes.at(again).flags().empty());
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
    EXPECT_EQ(model().nodes.at(n).blocks().at("TELO_ID:7"),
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

namespace {

using host::bek::Node;
using host::bek::NodeTable;

Node NodeAt(int id, double x) {
    Node n;
    n.id = id;
    n.x = x;
    return n;
}

std::vector<int> IdsOf(const NodeTable& table) {
    std::vector<int> ids;
    for (const auto& [id, node] : table) {
        EXPECT_EQ(node.id, id);
        ids.push_back(id);
    }
    return ids;
}

// The node table against a std::map given the same steps: ids in ascending order (also when added out
// of order, as a model file may give them, or far apart), removals in any order and beyond the point
// where the gaps are closed, lookups of present, removed and never-given ids.
TEST(BekNodeTable, BehavesAsAnOrderedMapOfIds) {
    struct Case {
        const char* name;
        std::vector<int> added;
        std::vector<int> removed;
    };
    std::vector<int> ascending, descending, everyThird;
    for (int i = 1; i <= 500; ++i)
        ascending.push_back(i);
    for (int i = 500; i >= 1; --i)
        descending.push_back(i);
    for (int i = 1; i <= 500; i += 3)
        everyThird.push_back(i);
    const Case cases[] = {
        {"ascending", ascending, {}},
        {"descending", descending, {}},
        {"sparse and huge", {7, 2147483647, 3, 1000000000, 9000}, {1000000000}},
        {"every third removed", ascending, everyThird},
        {"all removed backwards", ascending, descending},
        {"all but one removed", ascending, std::vector<int>(ascending.begin(), ascending.end() - 1)},
        {"removed twice and never given", {1, 2, 3}, {2, 2, 4, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeTable table;
        std::map<int, Node> reference;
        for (int id : c.added) {
            EXPECT_EQ(table.emplace(id, NodeAt(id, id * 2.0)).second,
                      reference.emplace(id, NodeAt(id, id * 2.0)).second);
            EXPECT_FALSE(table.emplace(id, NodeAt(id, -1.0)).second) << "an id is given once";
        }
        for (int id : c.removed)
            EXPECT_EQ(table.erase(id), reference.erase(id)) << id;
        EXPECT_EQ(table.size(), reference.size());
        EXPECT_EQ(table.empty(), reference.empty());
        std::vector<int> expected;
        for (const auto& [id, node] : reference)
            expected.push_back(id);
        EXPECT_EQ(IdsOf(table), expected);
        for (int id : c.added) {
            ASSERT_EQ(table.contains(id), reference.contains(id)) << id;
            if (reference.contains(id)) {
                EXPECT_EQ(table.at(id).x, id * 2.0);
                EXPECT_EQ(table.find(id)->first, id);
            } else {
                EXPECT_TRUE(table.find(id) == table.end());
                EXPECT_THROW(table.at(id), std::out_of_range);
            }
        }
        // New ids after the removals go on in order.
        const int next = expected.empty() ? 1 : expected.back() == 2147483647 ? 8 : expected.back() + 1;
        if (!table.contains(next)) {
            ASSERT_TRUE(table.emplace(next, NodeAt(next, 0.5)).second);
            EXPECT_EQ(table.at(next).x, 0.5);
        }
    }
}

// A model whose copies are generated anew again and again: each round gives every record a new id above all
// before and removes the old one, so that the ids climb far beyond any multiple of the record count. The
// table stays the same ordered map of ids as a std::map given the same steps.
TEST(BekNodeTable, RecordsGivenNewIdsRoundAfterRoundStayAnOrderedMap) {
    NodeTable table;
    std::map<int, Node> reference;
    int next = 1;
    std::vector<int> live;
    for (int i = 0; i < 100; ++i) {
        live.push_back(next);
        table.emplace(next, NodeAt(next, next * 2.0));
        reference.emplace(next, NodeAt(next, next * 2.0));
        ++next;
    }
    for (int round = 0; round < 300; ++round) {
        // Each old record gives way to a new one, the new one first, as a regenerated copy does.
        std::vector<int> renewed;
        for (const int old : live) {
            renewed.push_back(next);
            ASSERT_TRUE(table.emplace(next, NodeAt(next, next * 2.0)).second);
            reference.emplace(next, NodeAt(next, next * 2.0));
            ++next;
            ASSERT_EQ(table.erase(old), 1u);
            reference.erase(old);
        }
        live = renewed;
        ASSERT_EQ(table.size(), reference.size());
        for (const int id : {live.front() - 1, live.front(), live[50], live.back(), live.back() + 1}) {
            ASSERT_EQ(table.contains(id), reference.contains(id)) << round << " " << id;
            if (reference.contains(id)) {
                EXPECT_EQ(table.at(id).x, id * 2.0);
            }
        }
    }
    std::vector<int> expected;
    for (const auto& [id, node] : reference)
        expected.push_back(id);
    EXPECT_EQ(IdsOf(table), expected);
    EXPECT_GT(next, 300 * 100);
}

// Many nodes in one cell and its neighbours, removed and added again: each point still finds its own
// node, and a removed node's point makes a new one. The levels lie in blocks of their own, so that a block
// holds its few nodes in its own slot (3, 4), has just moved them into a bucket (5) or is crowded (20).
TEST_F(BekNodes, CrowdedCellsKeepEveryNodeApart) {
    for (const int perLevel : {3, 4, 5, 20}) {
        host::testing::resetHost();
        libBEK::OpenCADDB();
        std::vector<int> ids;
        std::vector<gePoint3d> points;
        for (int i = 0; i < 20 * perLevel; ++i) {
            // 2 tolerances apart along x within a few cells, on 20 levels.
            points.emplace_back(0.002 * (i % perLevel), 0.0, 1000.0 * (i / perLevel));
            ids.push_back(libBEK::AddNode(points.back()));
        }
        EXPECT_EQ(model().nodes.size(), points.size()) << perLevel;
        for (std::size_t i = 0; i < points.size(); i += 2)
            libBEK::NodeRemove(ids[i]);
        EXPECT_EQ(model().nodes.size(), points.size() / 2) << perLevel;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int again = libBEK::AddNode(points[i]);
            if (i % 2 == 1)
                EXPECT_EQ(again, ids[i]) << perLevel << " " << i;
            else
                EXPECT_GT(again, ids.back()) << perLevel << " " << i;
        }
        EXPECT_EQ(model().nodes.size(), points.size()) << perLevel;
        libBEK::CloseCADDB();
    }
}

// Points a block apart, one per block, given again in an order that steps back and forth over the blocks
// by small and by large strides (as a copy made anew and a model read in another order do): each finds
// the node it made, and no node is made twice.
TEST_F(BekNodes, PointsGivenAgainInAnyOrderFindTheirNodes) {
    libBEK::OpenCADDB();
    constexpr int kPoints = 60;
    const double block = 131.072; // 2^15 cells of 4 µm
    std::vector<int> ids;
    for (int i = 0; i < kPoints; ++i)
        ids.push_back(libBEK::AddNode(gePoint3d(0, 0, block * i)));
    ASSERT_EQ(model().nodes.size(), static_cast<std::size_t>(kPoints));
    for (const int stride : {1, -3, 4, 7, -9, 13, 29}) {
        for (int k = 0; k < kPoints; ++k) {
            const int i = ((k * stride) % kPoints + kPoints) % kPoints;
            EXPECT_EQ(libBEK::AddNode(gePoint3d(0, 0, block * i)), ids[i]) << stride << " " << i;
        }
    }
    EXPECT_EQ(model().nodes.size(), static_cast<std::size_t>(kPoints));
    libBEK::CloseCADDB();
}

} // namespace
