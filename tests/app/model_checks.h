// Checks of a session's outputs that hold for every modelling session: the model hangs together without a
// duplicated member, and the document records every placed copy that the model holds, once.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <json/json.h>

namespace miru::testing {

// How many pieces the elements of the model fall into when elements that share a node hang together.
inline std::size_t Pieces(const Json::Value& model) {
    std::map<int, int> parent;
    std::function<int(int)> root = [&](int n) {
        if (!parent.count(n)) parent[n] = n;
        return parent[n] == n ? n : parent[n] = root(parent[n]);
    };
    for (const Json::Value& e : model["elements"]) {
        const int first = e["nodes"][0].asInt();
        for (const Json::Value& n : e["nodes"]) parent[root(n.asInt())] = root(first);
    }
    std::set<int> roots;
    for (const auto& [n, p] : parent) roots.insert(root(n));
    return roots.size();
}

// The members that another member duplicates: the node pairs that more than one element joins.
inline std::set<std::pair<int, int>> DuplicatedMembers(const Json::Value& model) {
    std::map<std::pair<int, int>, int> count;
    for (const Json::Value& e : model["elements"]) {
        const int a = e["nodes"][0].asInt(), b = e["nodes"][1].asInt();
        ++count[{std::min(a, b), std::max(a, b)}];
    }
    std::set<std::pair<int, int>> twice;
    for (const auto& [nodes, n] : count)
        if (n > 1) twice.insert(nodes);
    return twice;
}

// The placement records of a document text: every "FrameID" member, "group,element,...;" per record, as
// group -> elements. A group recorded twice is reported in `twice`.
inline std::map<int, std::string> PlacementRecords(const std::string& document, std::set<int>& twice) {
    std::map<int, std::string> records;
    const std::string key = "\"FrameID\":\"";
    for (auto at = document.find(key); at != std::string::npos; at = document.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        const std::string text = document.substr(begin, document.find('"', begin) - begin);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find(';', start);
            const std::string record = text.substr(start, end - start);
            const std::size_t comma = record.find(',');
            const int group = std::stoi(record.substr(0, comma));
            if (!records.emplace(group, comma == std::string::npos ? "" : record.substr(comma + 1)).second)
                twice.insert(group);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return records;
}

// The model's groups as group -> "element,element,...", in the form of the records.
// A group number whose elements have all been removed (the old copy of a component that 修改 generated
// anew) holds nothing of the model and is left out.
inline std::map<int, std::string> ModelGroups(const Json::Value& model) {
    std::map<int, std::string> groups;
    for (const Json::Value& g : model["groups"]) {
        std::string elements;
        for (const Json::Value& e : g["elements"]) elements += (elements.empty() ? "" : ",") + std::to_string(e.asInt());
        if (!elements.empty()) groups[g["id"].asInt()] = elements;
    }
    return groups;
}

} // namespace miru::testing
