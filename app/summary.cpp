#include "summary.h"

#include "bek/bek_testing.h"
#include "kx/kx_testing.h"
#include "pelmar/pelmar_testing.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

namespace miru::app {
namespace {

constexpr const char* kPlacementList = "FrameID";
constexpr const char* kComponentName = "FrameName";

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Node loads as the model output lists them: one per load case of each node-load call.
std::size_t nodeLoadRows() {
    std::size_t n = 0;
    for (const auto& [id, load] : host::bek::model().nodeLoads)
        n += load.cases.size();
    return n;
}

// The group number of an element ("TELO_ID"), or nothing when it has none that reads as a number.
std::optional<int> groupOf(const host::bek::Element& e) {
    auto it = e.properties.find("TELO_ID");
    if (it == e.properties.end()) return std::nullopt;
    const std::string text(it->second);
    char* end = nullptr;
    const long group = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return static_cast<int>(group);
}

// The groups that have at least one element in the host model.
std::set<int> builtGroups() {
    std::set<int> groups;
    for (const auto& [id, e] : host::bek::model().elements)
        if (const std::optional<int> group = groupOf(e)) groups.insert(*group);
    return groups;
}

// The pieces of the model: the element ids of each, every piece in ascending ids, the pieces by their
// lowest element id.
std::vector<std::vector<int>> modelPieces() {
    const host::bek::Model& m = host::bek::model();
    std::map<int, int> parent; // node -> node of the same piece, up to the piece's root
    auto root = [&](int n) {
        int r = parent.try_emplace(n, n).first->second;
        while (parent.at(r) != r)
            r = parent.at(r);
        for (int at = n; parent.at(at) != r;)
            at = std::exchange(parent.at(at), r);
        return r;
    };
    for (const auto& [id, e] : m.elements)
        parent[root(e.node1)] = root(e.node2);
    std::map<int, std::size_t> pieceOfRoot;
    std::vector<std::vector<int>> pieces;
    for (const auto& [id, e] : m.elements) {
        auto [it, added] = pieceOfRoot.try_emplace(root(e.node1), pieces.size());
        if (added) pieces.emplace_back();
        pieces[it->second].push_back(id);
    }
    return pieces;
}

// The text of an object's member, or null when the object has no such member.
const std::string* memberText(const host::kx::LiveObject& object, const char* member) {
    for (const auto& [name, text] : object.members)
        if (name == member) return &text;
    return nullptr;
}

// One record of a placement list: its group number and whether it names any element.
struct Record {
    int group = 0;
    bool hasElements = false;
};

// The records of a placement list text ("5,21,22;7,;"): the leading number of each record (a record
// without one counts as a group the model lacks, 0) and whether an element number follows it.
std::vector<Record> records(const std::string& text) {
    std::vector<Record> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string record = text.substr(start, end - start);
        if (!record.empty()) {
            const std::size_t comma = record.find(',');
            const bool elements =
                comma != std::string::npos && record.find_first_not_of(", ", comma) != std::string::npos;
            out.push_back({std::atoi(record.c_str()), elements});
        }
        start = end + 1;
    }
    return out;
}

} // namespace

std::string preprocessingLine() {
    const std::size_t templates = host::pelmar::savedTemplates().size();
    return "preprocessing: " + plural(host::bek::model().loadCases.size(), "load case", "load cases") + ", " +
           plural(nodeLoadRows(), "node load", "node loads") + ", " +
           plural(templates, "combination template", "combination templates");
}

std::vector<ComponentCount> countComponents() {
    const std::set<int> built = builtGroups();
    const std::vector<int>& drawn = host::bek::model().groups;
    const std::set<int> drawnGroups(drawn.begin(), drawn.end());
    std::vector<ComponentCount> counts;
    for (const host::kx::LiveObject& object : host::kx::liveObjects()) {
        const std::string* list = memberText(object, kPlacementList);
        if (list == nullptr) continue;
        if (counts.empty() || counts.back().className != object.className)
            counts.push_back({object.className});
        ComponentCount& c = counts.back();
        ++c.defined;
        for (const Record& record : records(*list)) {
            ++c.placed;
            // A copy of no elements (a column top with neither part) is in the model as its drawn group.
            if (!record.hasElements && drawnGroups.contains(record.group))
                ++c.empty;
            else if (!built.contains(record.group))
                ++c.missing;
        }
    }
    return counts;
}

std::map<int, std::string> componentsByGroup() {
    std::map<int, std::string> components;
    for (const host::kx::LiveObject& object : host::kx::liveObjects()) {
        const std::string* list = memberText(object, kPlacementList);
        if (list == nullptr) continue;
        const std::string* name = memberText(object, kComponentName);
        const std::string component = object.className + (name && !name->empty() ? " " + *name : "");
        for (const Record& record : records(*list)) components.try_emplace(record.group, component);
    }
    return components;
}

std::vector<std::string> pieceLines(const std::map<int, std::string>& components) {
    const std::vector<std::vector<int>> pieces = modelPieces();
    if (pieces.size() < 2) return {};
    std::vector<std::string> lines{"summary: model falls into " + std::to_string(pieces.size()) +
                                   " separate pieces"};
    const host::bek::Model& m = host::bek::model();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::set<int> groups;
        std::size_t ungrouped = 0;
        for (int id : pieces[i]) {
            const std::optional<int> group = groupOf(m.elements.at(id));
            if (group) groups.insert(*group);
            else ++ungrouped;
        }
        std::string line = "summary: piece " + std::to_string(i + 1) + ": " +
                           plural(pieces[i].size(), "element", "elements");
        std::string numbers, names;
        std::set<std::string> named;
        for (int group : groups) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(group);
            auto it = components.find(group);
            const std::string component = it == components.end() ? "no component" : it->second;
            if (named.insert(component).second) names += (names.empty() ? "" : ", ") + component;
        }
        if (!groups.empty()) line += (groups.size() == 1 ? ", group " : ", groups ") + numbers + ": " + names;
        if (ungrouped > 0) line += ", " + plural(ungrouped, "element", "elements") + " without a group";
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> summaryLines(const std::vector<ComponentCount>& components) {
    std::vector<std::string> lines;
    for (const ComponentCount& c : components) {
        std::string line = "summary: " + c.className + ": " + std::to_string(c.defined) + " defined, " +
                           std::to_string(c.placed) + " placed";
        std::vector<std::string> notes;
        if (c.missing > 0)
            notes.push_back(plural(static_cast<std::size_t>(c.missing), "names a group", "name groups") +
                            " the model lacks");
        if (c.empty > 0) notes.push_back(std::to_string(c.empty) + " without elements");
        for (std::size_t i = 0; i < notes.size(); ++i) line += (i == 0 ? " (" : ", ") + notes[i];
        if (!notes.empty()) line += ")";
        lines.push_back(line);
    }
    const host::bek::Model& m = host::bek::model();
    lines.push_back("summary: model: " + plural(m.nodes.size(), "node", "nodes") + ", " +
                    plural(m.elements.size(), "element", "elements") + ", " +
                    plural(m.groups.size(), "group", "groups") + ", " +
                    plural(m.loadCases.size(), "load case", "load cases") + ", " +
                    plural(nodeLoadRows(), "node load", "node loads"));
    return lines;
}

} // namespace miru::app
