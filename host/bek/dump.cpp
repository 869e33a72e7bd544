// The model as canonical JSON (docs/model-file.md lists every key): keys sorted, each list ordered by id,
// numbers to 12 significant digits and below a nanometre written as 0, so that rounding noise does not show.
#include "bek/bek_testing.h"
#include "bek/model_state.h"

#include "testing.h"

#include <json/json.h>

#include <cmath>

namespace {

using namespace host::bek;

// A number as shown: rounding noise near zero and a negative zero both show as 0.
double shown(double v) {
    return std::fabs(v) < 1e-9 ? 0.0 : v;
}

Json::Value numbers(const std::vector<double>& values) {
    Json::Value list(Json::arrayValue);
    for (double v : values)
        list.append(shown(v));
    return list;
}

Json::Value texts(const std::map<std::string, std::string>& map) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : map)
        object[key] = value;
    return object;
}

Json::Value pair(int a, int b) {
    Json::Value list(Json::arrayValue);
    list.append(a);
    list.append(b);
    return list;
}

Json::Value nodeJson(const Node& n) {
    Json::Value v(Json::objectValue);
    v["id"] = n.id;
    v["x"] = shown(n.x);
    v["y"] = shown(n.y);
    v["z"] = shown(n.z);
    Json::Value properties = texts(n.flags);
    for (const auto& [key, block] : n.blocks)
        properties[key] = texts(block);
    if (!properties.empty()) v["properties"] = properties;
    return v;
}

Json::Value elementJson(const Element& e, bool highlighted) {
    Json::Value v(Json::objectValue);
    v["id"] = e.id;
    v["type"] = kindName(e.kind);
    v["nodes"] = pair(e.node1, e.node2);
    v["section"] = e.section;
    v["angle"] = shown(e.angle);
    v["properties"] = texts(e.properties);
    if (e.hasReleases) {
        Json::Value releases(Json::objectValue);
        for (const auto& [key, values] : e.releases)
            releases[key] = numbers(values);
        v["releases"] = releases;
    }
    if (!e.hostArgs.empty()) {
        Json::Value args(Json::arrayValue);
        for (int a : e.hostArgs)
            args.append(a);
        v["hostIntegers"] = args;
    }
    if (!e.doubles.empty() || !e.ints.empty()) {
        Json::Value typed(Json::objectValue);
        for (const auto& [key, value] : e.doubles)
            typed[key] = shown(value);
        for (const auto& [key, value] : e.ints)
            typed[key] = value;
        v["typedProperties"] = typed;
    }
    if (highlighted) v["highlighted"] = true;
    return v;
}

Json::Value sectionJson(const Section& s) {
    Json::Value v(Json::objectValue);
    v["id"] = s.id;
    v["kind"] = s.kind;
    if (s.libraryName.empty() && s.kind != "braceLibrary") v["material"] = s.material;
    for (const auto& [name, value] : s.dimensions)
        v[name] = shown(value);
    if (s.kind == "braceLibrary") v["name"] = s.libraryName;
    return v;
}

Json::Value loadCaseJson(const LoadCase& c) {
    Json::Value v(Json::objectValue);
    v["id"] = c.id;
    v["name"] = c.name;
    v["factors"] = numbers(c.factors);
    v["kind"] = c.kind;
    v["a"] = shown(c.a);
    v["b"] = shown(c.b);
    v["c"] = shown(c.c);
    if (c.repeated) v["repeated"] = true;
    return v;
}

// One row per case of a node-load call: the force in the host's units (kN, world axes). The host's load
// vector is {Fx, Fy, Fz, w}; it carries no moments, and its fourth entry is shown only when it is not 0.
// An unattached load keeps its point, since it has no node.
void appendNodeLoadRows(Json::Value& rows, const NodeLoad& l) {
    for (std::size_t i = 0; i < l.cases.size(); ++i) {
        const std::vector<double>& f = l.vectors[i];
        Json::Value v(Json::objectValue);
        v["id"] = static_cast<Json::UInt>(rows.size() + 1);
        v["call"] = l.id;
        v["case"] = l.cases[i];
        v["node"] = l.node;
        v["fx"] = shown(f[0]);
        v["fy"] = shown(f[1]);
        v["fz"] = shown(f[2]);
        v["mx"] = 0.0;
        v["my"] = 0.0;
        v["mz"] = 0.0;
        if (f[3] != 0.0) v["w"] = shown(f[3]);
        if (l.node == 0) {
            v["unattached"] = true;
            v["x"] = shown(l.x);
            v["y"] = shown(l.y);
            v["z"] = shown(l.z);
        }
        rows.append(v);
    }
}

} // namespace

namespace host::testing {

std::string modelJson() {
    const Model& m = host::bek::model();
    Json::Value root(Json::objectValue);
    for (const char* list : {"elementLines", "elements", "groups", "loadCases", "nodeLoads", "nodes", "sections"})
        root[list] = Json::Value(Json::arrayValue);
    for (const auto& [id, n] : m.nodes)
        root["nodes"].append(nodeJson(n));
    std::map<std::string, std::vector<int>> byGroup; // element ids by "TELO_ID" text
    for (const auto& [id, e] : m.elements) {
        root["elements"].append(elementJson(e, m.highlighted.contains(id)));
        if (auto it = e.properties.find("TELO_ID"); it != e.properties.end())
            byGroup[it->second].push_back(id);
    }
    // The host's line of each brace and beam (its "grid" in the host's calls); not an axis grid.
    for (const auto& [id, g] : m.grids) {
        Json::Value v(Json::objectValue);
        v["id"] = id;
        v["nodes"] = pair(g.node1, g.node2);
        root["elementLines"].append(v);
    }
    for (int group : m.groups) {
        Json::Value v(Json::objectValue);
        v["id"] = group;
        Json::Value elements(Json::arrayValue);
        for (int id : byGroup[std::to_string(group)])
            elements.append(id);
        v["elements"] = elements;
        root["groups"].append(v);
    }
    for (const auto& [id, s] : m.sections)
        root["sections"].append(sectionJson(s));
    for (const auto& [id, c] : m.loadCases)
        root["loadCases"].append(loadCaseJson(c));
    for (const auto& [id, l] : m.nodeLoads)
        appendNodeLoadRows(root["nodeLoads"], l);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None"; // short lists of numbers on one line
    builder["precision"] = 12;
    builder["precisionType"] = "significant";
    return Json::writeString(builder, root) + "\n";
}

} // namespace host::testing
