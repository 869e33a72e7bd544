// The soundness check of a generated frame, shared by the generator tests: read from the host model's dump
// (host::testing::modelJson()), the elements of a group (or of the whole model) must form one connected
// structure:
//   - no member of length zero (its two end nodes coincide, or it ends twice at the same node);
//   - no two members between the same two nodes;
//   - no node left unconnected: every node of the model is an end of some element of the checked set
//     (with a group: every node that the group's elements reach, and every node that carries the group's
//     node block "TELO_ID:<group>"), and all these nodes hang together through the elements.
//
//     EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson()));
//     EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), group));
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <json/reader.h>
#include <json/value.h>

namespace miru::testing {

// Every group of the model: the value to pass for "no group filter".
inline constexpr int kAnyGroup = -1;

// The problems found, one line each; empty when the frame is sound.
inline std::vector<std::string> FrameProblems(const std::string& modelJson, int group = kAnyGroup) {
    std::vector<std::string> problems;
    Json::Value model;
    Json::Reader reader;
    if (!reader.parse(modelJson, model) || !model.isObject()) return {"the model dump is not a JSON object"};

    struct Point {
        double x, y, z;
    };
    std::map<int, Point> nodes;
    std::set<int> tagged;  // nodes with the group's block
    const std::string blockKey = "TELO_ID:" + std::to_string(group);
    for (const Json::Value& node : model["nodes"]) {
        const int id = node["id"].asInt();
        nodes[id] = {node["x"].asDouble(), node["y"].asDouble(), node["z"].asDouble()};
        const bool hasBlock = node.isMember(blockKey) || (node["properties"].isObject() && node["properties"].isMember(blockKey));
        if (group != kAnyGroup && hasBlock) tagged.insert(id);
    }

    // Union-find over node ids.
    std::map<int, int> parent;
    auto find = [&parent](int n) {
        while (parent[n] != n) n = parent[n] = parent[parent[n]];
        return n;
    };
    auto join = [&](int a, int b) { parent[find(a)] = find(b); };

    std::set<std::pair<int, int>> pairs;
    std::set<int> reached;
    std::size_t checked = 0;
    for (const Json::Value& element : model["elements"]) {
        const int id = element["id"].asInt();
        if (group != kAnyGroup) {
            const Json::Value& telo = element["properties"]["TELO_ID"];
            if (!telo.isString() || telo.asString() != std::to_string(group)) continue;
        }
        ++checked;
        std::vector<int> ends;
        for (const Json::Value& n : element["nodes"])
            ends.push_back(n.asInt());
        for (int n : ends) {
            if (!nodes.count(n)) problems.push_back("element " + std::to_string(id) + " ends at a missing node " + std::to_string(n));
            if (!parent.count(n)) parent[n] = n;
            reached.insert(n);
        }
        if (ends.size() != 2) continue;  // a column stands on one node
        const int a = std::min(ends[0], ends[1]), b = std::max(ends[0], ends[1]);
        join(a, b);
        const Point pa = nodes[a], pb = nodes[b];
        const double length = std::sqrt((pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y) +
                                        (pa.z - pb.z) * (pa.z - pb.z));
        if (a == b || !(length > 1e-6)) problems.push_back("element " + std::to_string(id) + " has length zero");
        if (!pairs.insert({a, b}).second)
            problems.push_back("element " + std::to_string(id) + " repeats a member between nodes " +
                               std::to_string(a) + " and " + std::to_string(b));
    }
    if (checked == 0) problems.push_back("no element to check");

    for (const auto& [id, point] : nodes)
        if ((group == kAnyGroup || tagged.count(id)) && !reached.count(id))
            problems.push_back("node " + std::to_string(id) + " is not connected");
    std::set<int> roots;
    for (int n : reached)
        roots.insert(find(n));
    if (roots.size() > 1) problems.push_back("the frame falls apart into " + std::to_string(roots.size()) + " pieces");
    return problems;
}

inline ::testing::AssertionResult IsConnectedFrame(const std::string& modelJson, int group = kAnyGroup) {
    const std::vector<std::string> problems = FrameProblems(modelJson, group);
    if (problems.empty()) return ::testing::AssertionSuccess();
    std::ostringstream out;
    for (const std::string& p : problems)
        out << "\n  " << p;
    return ::testing::AssertionFailure() << "the generated frame is not sound:" << out.str();
}

} // namespace miru::testing
