#include "summary.h"

#include "bek/bek_testing.h"
#include "kx/kx_testing.h"
#include "pelmar/pelmar_testing.h"

#include <cstdlib>
#include <set>

namespace miru::app {
namespace {

constexpr const char* kPlacementList = "FrameID";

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

// The groups that have at least one element in the host model.
std::set<int> builtGroups() {
    std::set<int> groups;
    for (const auto& [id, e] : host::bek::model().elements) {
        auto it = e.properties.find("TELO_ID");
        if (it == e.properties.end()) continue;
        const std::string text(it->second);
        char* end = nullptr;
        const long group = std::strtol(text.c_str(), &end, 10);
        if (end != text.c_str() && *end == '\0') groups.insert(static_cast<int>(group));
    }
    return groups;
}

// The group numbers of the records of a placement list text ("5,21,22;7,;"): the leading number of each
// record; a record without one counts as a group the model lacks (0).
std::vector<int> recordGroups(const std::string& text) {
    std::vector<int> groups;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string record = text.substr(start, end - start);
        if (!record.empty()) groups.push_back(std::atoi(record.c_str()));
        start = end + 1;
    }
    return groups;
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
    std::vector<ComponentCount> counts;
    for (const host::kx::LiveObject& object : host::kx::liveObjects()) {
        const std::string* list = nullptr;
        for (const auto& [name, text] : object.members)
            if (name == kPlacementList) list = &text;
        if (list == nullptr) continue;
        if (counts.empty() || counts.back().className != object.className)
            counts.push_back({object.className});
        ComponentCount& c = counts.back();
        ++c.defined;
        for (int group : recordGroups(*list)) {
            ++c.placed;
            if (!built.contains(group)) ++c.missing;
        }
    }
    return counts;
}

std::vector<std::string> summaryLines(const std::vector<ComponentCount>& components) {
    std::vector<std::string> lines;
    for (const ComponentCount& c : components) {
        std::string line = "summary: " + c.className + ": " + std::to_string(c.defined) + " defined, " +
                           std::to_string(c.placed) + " placed";
        if (c.missing > 0)
            line += " (" + plural(static_cast<std::size_t>(c.missing), "names a group", "name groups") +
                    " the model lacks)";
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
