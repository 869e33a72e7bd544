// Braces, columns and beams: end nodes, grid lines, removal, topology reads and highlighting.
#include "bek_fixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using bek_test::BekFixture;
using host::bek::ElementKind;
using BekMembers = BekFixture;

const libBEK::PropertyMap kMap = {{"TELO", "CreateModel"}, {"TELO_ID", "1"}};

TEST_F(BekMembers, MembersShareTheirEndNodesAndKeepWhatWasPassed) {
    libBEK::SpBracMap releases = {{"SpBrac", std::vector<double>(20, 0.0)}};
    releases["SpBrac"][0] = 1;
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 4, 90, kMap, &releases);
    const int b = libBEK::AddBrace1({1000, 0, 0}, {1000, 1000, 0}, 5, 0, kMap, nullptr);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    const host::bek::Element& ea = model().elements.at(a);
    const host::bek::Element& eb = model().elements.at(b);
    EXPECT_EQ(ea.node2, eb.node1);
    EXPECT_EQ(model().nodes.size(), 3u);
    EXPECT_EQ(ea.section, 4);
    EXPECT_EQ(ea.angle, 90);
    EXPECT_EQ(ea.properties, kMap);
    EXPECT_TRUE(ea.hasReleases);
    EXPECT_EQ(ea.releases(), releases);
    EXPECT_FALSE(eb.hasReleases);
    int n1 = -1, n2 = -1, grid = -1;
    libBEK::GetNodeIdByBraceId(a, n1, n2);
    EXPECT_EQ(std::pair(n1, n2), std::pair(ea.node1, ea.node2));
    libBEK::GetGridIdByNodeId(n2, n1, grid);
    EXPECT_NE(grid, 0);
    libBEK::GetNodeIdByBeamId(a, n1, n2);
    EXPECT_EQ(std::pair(n1, n2), std::pair(0, 0));
    libBEK::GetNodeIdByColumnId(a, n1);
    EXPECT_EQ(n1, 0);
}

// End releases given by turns, as the braces of a column copy and of the ground-wire copy on its top give
// them: elements given the same set share one, however many copies lie between.
TEST_F(BekMembers, ElementsGivenTheSameReleasesByTurnsShareThem) {
    std::vector<libBEK::SpBracMap> sets(3, {{"SpBrac", std::vector<double>(20, 0.0)}});
    for (std::size_t i = 0; i < sets.size(); ++i)
        sets[i]["SpBrac"][i] = 1;
    std::vector<std::vector<int>> given(sets.size());
    for (int copy = 0; copy < 50; ++copy)
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const double y = 1000.0 * (copy * 3 + static_cast<int>(i));
            given[i].push_back(libBEK::AddBrace1({0, y, 0}, {1000, y, 0}, 1, 0, kMap, &sets[i]));
        }
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (const int e : given[i]) {
            EXPECT_EQ(model().elements.at(e).releases(), sets[i]);
            EXPECT_EQ(&model().elements.at(e).releases(), &model().elements.at(given[i][0]).releases());
        }
    EXPECT_NE(&model().elements.at(given[0][0]).releases(), &model().elements.at(given[1][0]).releases());
}

TEST_F(BekMembers, AMemberWithBothEndsOnOneNodeIsRefused) {
    const int n = libBEK::AddNode({0, 0, 0});
    struct Case {
        const char* name;
        gePoint3d start, end;
    };
    const std::vector<Case> cases = {
        {"same point", {5, 5, 5}, {5, 5, 5}},
        {"within the tolerance", {5, 5, 5}, {5.0005, 5, 5}},
        {"both ends merge into one node", {0.0009, 0, 0}, {-0.0009, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(libBEK::AddBrace1(c.start, c.end, 1, 0, kMap, nullptr), 0) << c.name;
    EXPECT_EQ(libBEK::AddBeam1({1, 1, 1}, {1, 1, 1}, 1, 0, 0, 0, 0, kMap, nullptr), (std::vector<int>{0}));
    EXPECT_EQ(libBEK::AddColumn1({0, 0, 3000}, 1, 0, 0, 3000, 0, kMap, nullptr), (std::vector<int>{0}));
    EXPECT_TRUE(model().elements.empty());
    EXPECT_EQ(model().nodes.size(), 1u);
    EXPECT_TRUE(model().nodes.contains(n));
    ASSERT_EQ(violations().size(), 5u);
    EXPECT_EQ(violations().at(0), "libBEK::AddBrace1 with both ends on one node at (5 5 5)");
}

TEST_F(BekMembers, AChainOfBracesRunsEndToEndFromTheBase) {
    const std::vector<int> ids = libBEK::AddBrace3({0, 0, 1000}, {0, 0, 1}, {2000, 3000}, 7, 45, kMap);
    ASSERT_EQ(ids.size(), 2u);
    const host::bek::Element& first = model().elements.at(ids[0]);
    const host::bek::Element& second = model().elements.at(ids[1]);
    EXPECT_EQ(first.node2, second.node1);
    EXPECT_EQ(model().nodes.at(second.node2).z, 6000);
    EXPECT_EQ(second.angle, 45);
    EXPECT_TRUE(libBEK::AddBrace3({0, 0, 0}, {1, 0, 0}, {}, 7, 0, kMap).empty());
    EXPECT_TRUE(violations().empty());
    // A zero length in the chain gives 0 in its place; outside the bracket every place is 0.
    EXPECT_EQ(libBEK::AddBrace3({0, 0, 9000}, {0, 0, 1}, {1000, 0, 1000}, 7, 0, kMap).at(1), 0);
    libBEK::CloseCADDB();
    EXPECT_EQ(libBEK::AddBrace3({0, 0, 0}, {1, 0, 0}, {1000, 1000}, 7, 0, kMap), (std::vector<int>{0, 0}));
    EXPECT_EQ(model().elements.size(), 4u);
    EXPECT_EQ(violations().size(), 2u);
}

TEST_F(BekMembers, ColumnsRiseToTheirTopLevelAndKeepTheHostArguments) {
    const std::vector<int> column = libBEK::AddColumn1({100, 200, 0}, 3, 11, 12, 4500, 30, kMap, nullptr);
    ASSERT_EQ(column.size(), 1u);
    const host::bek::Element c = model().elements.at(column[0]); // a copy: adding the beam may move the elements
    EXPECT_EQ(c.kind, ElementKind::Column);
    EXPECT_EQ(c.hostArgs(), (std::vector<int>{11, 12, 4500}));
    const host::bek::Node& top = model().nodes.at(c.node2);
    EXPECT_EQ(std::tuple(top.x, top.y, top.z), std::tuple(100.0, 200.0, 4500.0));
    int base = 0;
    libBEK::GetNodeIdByColumnId(column[0], base);
    EXPECT_EQ(base, c.node1);
    const std::vector<int> beam =
        libBEK::AddBeam1({100, 200, 4500}, {3100, 200, 4500}, 3, 1, 2, 3, 0, kMap, nullptr);
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_EQ(model().elements.at(beam[0]).node1, c.node2);
    int n1 = 0, n2 = 0;
    libBEK::GetNodeIdByBeamId(beam[0], n1, n2);
    EXPECT_EQ(n1, c.node2);
    EXPECT_EQ(model().grids.size(), 1u); // the beam's; columns have none
}

// Removing the elements of one copy the way a group deletion does, with the shared node kept.
TEST_F(BekMembers, RemovalLeavesNodesAndIgnoresWrongKinds) {
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, kMap, nullptr);
    const int b = libBEK::AddBrace1({1000, 0, 0}, {2000, 0, 0}, 1, 0, kMap, nullptr);
    const int col = libBEK::AddColumn1({0, 0, 0}, 1, 0, 0, 1000, 0, kMap, nullptr).at(0);
    libBEK::BeamRemove(a);
    libBEK::ColumnRemove(a);
    libBEK::BraceRemove(col);
    libBEK::BraceRemove(0);
    libBEK::BraceRemove(999);
    EXPECT_EQ(model().elements.size(), 3u);

    int n1 = 0, n2 = 0, grid = 0;
    libBEK::GetNodeIdByBraceId(b, n1, n2);
    libBEK::GetGridIdByNodeId(n1, n2, grid);
    libBEK::BraceRemove(b);
    libBEK::GridRemove(grid);
    libBEK::GridRemove(0);
    libBEK::GridRemove(grid);
    EXPECT_FALSE(libBEK::IsNodeIsolate(n1)); // still the end of brace a
    EXPECT_TRUE(libBEK::IsNodeIsolate(n2));
    libBEK::NodeRemove(n2);
    int again = -1;
    libBEK::GetGridIdByNodeId(n1, n2, again);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(model().elements.size(), 2u);
    EXPECT_EQ(model().nodes.size(), 3u);
    EXPECT_EQ(model().grids.size(), 1u);
    EXPECT_TRUE(violations().empty());
}

// Two braces between the same two nodes have a grid line each: the lookup by the nodes, in either order,
// gives the lower one while it stands, then the other; a line whose element and nodes are gone stays
// findable by its nodes until it is removed itself, as it stays in the model.
TEST_F(BekMembers, GridLinesAreFoundByTheirNodesInEitherOrder) {
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, kMap, nullptr);
    const int b = libBEK::AddBrace1({1000, 0, 0}, {0, 0, 0}, 1, 0, kMap, nullptr);
    int n1 = 0, n2 = 0;
    libBEK::GetNodeIdByBraceId(a, n1, n2);
    int first = 0, second = 0, found = 0;
    libBEK::GetGridIdByNodeId(n1, n2, first);
    libBEK::GetGridIdByNodeId(n2, n1, found);
    EXPECT_NE(first, 0);
    EXPECT_EQ(found, first);
    libBEK::GridRemove(first);
    libBEK::GetGridIdByNodeId(n2, n1, second);
    EXPECT_GT(second, first);

    libBEK::BraceRemove(a);
    libBEK::BraceRemove(b);
    libBEK::NodeRemove(n1);
    libBEK::NodeRemove(n2);
    EXPECT_TRUE(model().nodes.empty());
    libBEK::GetGridIdByNodeId(n1, n2, found);
    EXPECT_EQ(found, second);
    libBEK::GridRemove(second);
    libBEK::GetGridIdByNodeId(n1, n2, found);
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(model().grids.empty());
    EXPECT_TRUE(violations().empty());
}

TEST_F(BekMembers, ANodeKeepsAGroupsBlockOnlyWhileAnElementOfThatGroupEndsThere) {
    // Group 1 (two braces) and group 2 (one brace) meet at (1000 0 0), which both tag.
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, {{"TELO_ID", "1"}}, nullptr);
    const int b = libBEK::AddBrace1({1000, 0, 0}, {1000, 1000, 0}, 1, 0, {{"TELO_ID", "1"}}, nullptr);
    const int c = libBEK::AddBrace1({1000, 0, 0}, {2000, 0, 0}, 1, 0, {{"TELO_ID", "2"}}, nullptr);
    const int shared = model().elements.at(a).node2;
    libBEK::AddProperty_TELO_Json2(shared, "TELO_ID:1", "Config", "GJModel", "Origin", "0.,0.,0.;");
    libBEK::AddProperty_TELO_Json2(shared, "TELO_ID:2", "Config", "GJModel", "Origin", "1000.,0.,0.;");
    libBEK::AddProperty_TELO_Flag(shared, "TELO_ID:1", "kept");
    const auto keys = [&] {
        std::string text;
        for (const auto& [key, block] : model().nodes.at(shared).blocks()) text += std::string(key) + " ";
        return text;
    };
    libBEK::BraceRemove(a);
    EXPECT_EQ(keys(), "TELO_ID:1 TELO_ID:2 ");  // b of group 1 still ends there
    libBEK::BraceRemove(b);
    EXPECT_EQ(keys(), "TELO_ID:2 ");
    EXPECT_EQ(model().nodes.at(shared).flags().size(), 1u);  // flags are not group blocks
    libBEK::BraceRemove(c);
    EXPECT_EQ(keys(), "");
}

// Groups of every kind of text at one node: plain numbers (counted in place while two places are free),
// further numbers, texts that read as a number but are not one in its plain form (and so name other groups
// than "1" or "4"), and other texts. A group's block goes with its last element there, and only then.
TEST_F(BekMembers, EveryGroupsBlockGoesWithItsLastElementAtTheNodeWhateverItsText) {
    const gePoint3d shared{1000, 0, 0};
    std::map<std::string, std::vector<int>> elements; // by group text, as the oracle
    int made = 0;
    int node = 0;
    const auto add = [&](const std::string& group) {
        ++made;
        const int e = libBEK::AddBrace1({0, 100.0 * made, 0}, shared, 1, 0, {{"TELO_ID", group}}, nullptr);
        ASSERT_NE(e, 0);
        node = model().elements.at(e).node2;
        if (elements[group].empty())
            libBEK::AddProperty_TELO_Json2(node, "TELO_ID:" + group, "Config", "GJModel", "Origin", "0,0,0;");
        elements[group].push_back(e);
    };
    const auto remove = [&](const std::string& group) {
        libBEK::BraceRemove(elements[group].back());
        elements[group].pop_back();
        if (elements[group].empty()) elements.erase(group);
    };
    struct Step {
        bool add;
        std::string group;
    };
    const std::vector<Step> steps = {
        {true, "1"},          {true, "1"},  {true, "12"},          {true, "3"},   {true, "3"},
        {true, "01"},         {true, "-4"}, {true, "x"},           {true, ""},    {true, "4"},
        {true, "2147483647"}, {true, "+4"}, {false, "12"},         {true, "3"},   {true, "5"},
        {false, "1"},         {false, "3"}, {false, "1"},          {false, "3"},  {false, "3"},
        {false, "01"},        {false, "4"}, {false, "5"},          {false, "-4"}, {false, "+4"},
        {false, "x"},         {false, ""},  {false, "2147483647"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].add)
            add(steps[i].group);
        else
            remove(steps[i].group);
        std::set<std::string> blocks, expected;
        for (const auto& [key, block] : model().nodes.at(node).blocks())
            blocks.insert(std::string(key));
        for (const auto& [group, ids] : elements)
            expected.insert("TELO_ID:" + group);
        EXPECT_EQ(blocks, expected);
    }
    EXPECT_TRUE(elements.empty());
}

// Many grid lines from one node, in both directions and to two other nodes, more than the node holds in
// place: each read gives the lowest grid id still joining the two nodes, whichever way they are asked.
TEST_F(BekMembers, TheLowestGridLineJoiningTwoNodesIsFoundAsLinesComeAndGo) {
    const gePoint3d a{0, 0, 0}, b{1000, 0, 0}, c{0, 1000, 0};
    std::map<std::pair<int, int>, std::set<int>> lines; // grid ids by (lower, higher) node, as the oracle
    const auto add = [&](const gePoint3d& from, const gePoint3d& to) {
        const int e = libBEK::AddBrace1(from, to, 1, 0, kMap, nullptr);
        EXPECT_NE(e, 0);
        const host::bek::Element& element = model().elements.at(e);
        const int grid = model().grids.rbegin()->first;
        lines[std::minmax(element.node1, element.node2)].insert(grid);
        return grid;
    };
    std::vector<int> grids;
    for (const auto& [from, to] : std::vector<std::pair<gePoint3d, gePoint3d>>{
             {a, b}, {b, a}, {a, c}, {a, b}, {c, a}, {a, b}, {b, c}})
        grids.push_back(add(from, to));
    const int nodeA = libBEK::AddNode(a), nodeB = libBEK::AddNode(b), nodeC = libBEK::AddNode(c);
    const auto check = [&] {
        for (const auto& [n1, n2] : std::vector<std::pair<int, int>>{
                 {nodeA, nodeB}, {nodeB, nodeA}, {nodeA, nodeC}, {nodeC, nodeA}, {nodeB, nodeC}, {nodeC, nodeB}}) {
            const std::set<int>& ids = lines[std::minmax(n1, n2)];
            int grid = -1;
            libBEK::GetGridIdByNodeId(n1, n2, grid);
            EXPECT_EQ(grid, ids.empty() ? 0 : *ids.begin()) << n1 << "-" << n2;
        }
    };
    check();
    for (const std::size_t i : {0u, 3u, 2u, 6u, 1u, 5u, 4u}) {
        SCOPED_TRACE(i);
        libBEK::GridRemove(grids[i]);
        for (auto& [pair, ids] : lines)
            ids.erase(grids[i]);
        check();
    }
}

TEST_F(BekMembers, HighlightingFollowsTheCallsAndIgnoresUnknownIds) {
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, kMap, nullptr);
    const int b = libBEK::AddBrace1({0, 0, 0}, {0, 1000, 0}, 1, 0, kMap, nullptr);
    libBEK::SetPropertyHightLight(a, true);
    libBEK::SetPropertyHightLight(b, true);
    libBEK::SetPropertyHightLight(77, true);
    libBEK::SetPropertyHightLight(b, false);
    EXPECT_EQ(model().highlighted(), (std::set<int>{a}));
    libBEK::BraceRemove(a);
    EXPECT_TRUE(model().highlighted().empty());
    libBEK::CloseCADDB();
    libBEK::SetPropertyHightLight(b, true);
    EXPECT_TRUE(model().highlighted().empty());
    EXPECT_EQ(violations(),
              (std::vector<std::string>{"libBEK::SetPropertyHightLight outside the model database bracket"}));
}

TEST_F(BekMembers, GroupsListTheElementsThatCarryTheirNumber) {
    const int g = libBEK::GetId();
    libBEK::GetId();
    const libBEK::PropertyMap first = {{"TELO_ID", "1"}};
    const libBEK::PropertyMap other = {{"TELO_ID", "11"}};
    const int a = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, first, nullptr);
    libBEK::AddBrace1({0, 0, 0}, {0, 1000, 0}, 1, 0, other, nullptr);
    const int c = libBEK::AddBrace1({0, 0, 0}, {0, 0, 1000}, 1, 0, first, nullptr);
    EXPECT_EQ(host::bek::groupElements(g), (std::vector<int>{a, c}));
    EXPECT_TRUE(host::bek::groupElements(2).empty());
}

} // namespace
