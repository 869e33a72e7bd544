// The model as canonical JSON (docs/model-file.md lists every key): keys sorted, each list ordered by id,
// numbers to 12 significant digits and below a nanometre written as 0, so that rounding noise does not show.
#include "bek/bek_testing.h"
#include "bek/model_state.h"

#include "testing.h"

#include "bek/styled_json.h"

#include <cmath>
#include <initializer_list>
#include <sstream>

namespace {

using namespace host::bek;

// A number as shown: rounding noise near zero and a negative zero both show as 0.
double shown(double v) {
    return std::fabs(v) < 1e-9 ? 0.0 : v;
}

using Out = host::bek::StyledJson;

void writeNumbers(Out& out, const std::vector<double>& values) {
    out.scalars(values, [](Out& o, double v) { o.appendNumber(shown(v)); });
}

void writePair(Out& out, int a, int b) {
    out.scalars(std::initializer_list<int>{a, b}, [](Out& o, int v) { o.appendInteger(v); });
}

// The node's flags and blocks as one object by key; a block wins over a flag of the same key.
void writeNodeProperties(Out& out, const Node& n) {
    const NodeTexts::Texts flags = n.flags();
    const NodeTexts::Blocks blocks = n.blocks();
    out.key("properties");
    out.beginObject();
    auto f = flags.begin();
    auto b = blocks.begin();
    while (f != flags.end() || b != blocks.end()) {
        if (b == blocks.end() || (f != flags.end() && f->first < b->first)) {
            out.key(f->first);
            out.text(f->second);
            ++f;
            continue;
        }
        if (f != flags.end() && f->first == b->first) ++f;
        out.key(b->first);
        out.textsObject(b->second);
        ++b;
    }
    out.endObject();
}

void writeNode(Out& out, const Node& n) {
    out.beginObject();
    out.key("id");
    out.integer(n.id);
    if (!n.flags().empty() || !n.blocks().empty()) writeNodeProperties(out, n);
    out.key("x");
    out.number(shown(n.x));
    out.key("y");
    out.number(shown(n.y));
    out.key("z");
    out.number(shown(n.z));
    out.endObject();
}

// The typed properties by key; an int wins over a double of the same key.
void writeTypedProperties(Out& out, const Element& e) {
    out.key("typedProperties");
    out.beginObject();
    auto d = e.doubles().begin();
    auto i = e.ints().begin();
    while (d != e.doubles().end() || i != e.ints().end()) {
        if (i == e.ints().end() || (d != e.doubles().end() && d->first < i->first)) {
            out.key(d->first);
            out.number(shown(d->second));
            ++d;
            continue;
        }
        if (d != e.doubles().end() && d->first == i->first) ++d;
        out.key(i->first);
        out.integer(i->second);
        ++i;
    }
    out.endObject();
}

void writeElement(Out& out, const Element& e, bool highlighted) {
    out.beginObject();
    out.key("angle");
    out.number(shown(e.angle));
    if (highlighted) {
        out.key("highlighted");
        out.boolean(true);
    }
    if (!e.hostArgs().empty()) {
        out.key("hostIntegers");
        out.integers(e.hostArgs());
    }
    out.key("id");
    out.integer(e.id);
    out.key("nodes");
    writePair(out, e.node1, e.node2);
    out.key("properties");
    out.textsObject(e.properties);
    if (e.hasReleases) {
        out.key("releases");
        out.beginObject();
        for (const auto& [key, values] : e.releases()) {
            out.key(key);
            writeNumbers(out, values);
        }
        out.endObject();
    }
    out.key("section");
    out.integer(e.section);
    out.key("type");
    out.text(kindName(e.kind));
    if (!e.doubles().empty() || !e.ints().empty()) writeTypedProperties(out, e);
    out.endObject();
}

// A section's keys mix fixed names with its dimensions' names, so they are gathered and sorted (a later
// one of the same name wins, as the dimensions follow the fixed names).
void writeSection(Out& out, const Section& s) {
    struct Value {
        enum class Type { Integer, Number, Text } type;
        double number = 0;
        std::string text;
    };
    std::map<std::string, Value> values;
    values["id"] = Value{Value::Type::Integer, static_cast<double>(s.id), {}};
    values["kind"] = Value{Value::Type::Text, 0, s.kind};
    if (s.libraryName.empty() && s.kind != "braceLibrary")
        values["material"] = Value{Value::Type::Integer, static_cast<double>(s.material), {}};
    for (const auto& [name, value] : s.dimensions)
        values[name] = Value{Value::Type::Number, shown(value), {}};
    if (s.kind == "braceLibrary") values["name"] = Value{Value::Type::Text, 0, s.libraryName};
    out.beginObject();
    for (const auto& [key, v] : values) {
        out.key(key);
        if (v.type == Value::Type::Text)
            out.text(v.text);
        else if (v.type == Value::Type::Integer)
            out.integer(static_cast<long long>(v.number));
        else
            out.number(v.number);
    }
    out.endObject();
}

void writeLoadCase(Out& out, const LoadCase& c) {
    out.beginObject();
    out.key("a");
    out.number(shown(c.a));
    out.key("b");
    out.number(shown(c.b));
    out.key("c");
    out.number(shown(c.c));
    out.key("factors");
    writeNumbers(out, c.factors);
    out.key("id");
    out.integer(c.id);
    out.key("kind");
    out.integer(c.kind);
    out.key("name");
    out.text(c.name);
    if (c.repeated) {
        out.key("repeated");
        out.boolean(true);
    }
    out.endObject();
}

// One row per case of a node-load call: the force in the host's units (kN, world axes). The host's load
// vector is {Fx, Fy, Fz, w}; it carries no moments, and its fourth entry is shown only when it is not 0.
// An unattached load keeps its point, since it has no node. Rows are numbered from 1 across all calls.
void writeNodeLoadRows(Out& out, const NodeLoad& l, long long& rows) {
    for (std::size_t i = 0; i < l.cases.size(); ++i) {
        const std::vector<double>& f = l.vectors[i];
        out.item();
        out.beginObject();
        out.key("call");
        out.integer(l.id);
        out.key("case");
        out.text(l.cases[i]);
        const char* forces[] = {"fx", "fy", "fz"};
        for (int axis = 0; axis < 3; ++axis) {
            out.key(forces[axis]);
            out.number(shown(f[axis]));
        }
        out.key("id");
        out.integer(++rows);
        for (const char* moment : {"mx", "my", "mz"}) {
            out.key(moment);
            out.number(0.0);
        }
        out.key("node");
        out.integer(l.node);
        if (l.node == 0) {
            out.key("unattached");
            out.boolean(true);
        }
        if (f[3] != 0.0) {
            out.key("w");
            out.number(shown(f[3]));
        }
        if (l.node == 0) {
            out.key("x");
            out.number(shown(l.x));
            out.key("y");
            out.number(shown(l.y));
            out.key("z");
            out.number(shown(l.z));
        }
        out.endObject();
    }
}

} // namespace

namespace host::testing {

void writeModelJson(std::ostream& stream) {
    const host::bek::detail::ModelFileClock clock;
    const Model& m = host::bek::model();
    // The root's keys in sorted order, as JsonCpp keeps them; each record is written as it is reached.
    Out out(stream, Out::Style{"  ", 12, false});
    out.beginObject();
    // The host's line of each brace and beam (its "grid" in the host's calls); not an axis grid.
    out.key("elementLines");
    out.beginList();
    for (const auto& [id, g] : m.grids) {
        out.item();
        out.beginObject();
        out.key("id");
        out.integer(id);
        out.key("nodes");
        writePair(out, g.node1, g.node2);
        out.endObject();
    }
    out.endList();
    std::map<std::string, std::vector<int>> byGroup; // element ids by "TELO_ID" text
    out.key("elements");
    out.beginList();
    for (const auto& [id, e] : m.elements) {
        out.item();
        writeElement(out, e, e.highlighted);
        if (auto it = e.properties.find("TELO_ID"); it != e.properties.end()) byGroup[std::string(it->second)].push_back(id);
    }
    out.endList();
    out.key("groups");
    out.beginList();
    for (int group : m.groups) {
        out.item();
        out.beginObject();
        out.key("elements");
        static const std::vector<int> none;
        const auto members = byGroup.find(std::to_string(group));
        out.integers(members == byGroup.end() ? none : members->second);
        out.key("id");
        out.integer(group);
        out.endObject();
    }
    out.endList();
    out.key("loadCases");
    out.beginList();
    for (const auto& [id, c] : m.loadCases) {
        out.item();
        writeLoadCase(out, c);
    }
    out.endList();
    out.key("nodeLoads");
    out.beginList();
    long long rows = 0;
    for (const auto& [id, l] : m.nodeLoads)
        writeNodeLoadRows(out, l, rows);
    out.endList();
    out.key("nodes");
    out.beginList();
    for (const auto& [id, n] : m.nodes) {
        out.item();
        writeNode(out, n);
    }
    out.endList();
    out.key("sections");
    out.beginList();
    for (const auto& [id, sec] : m.sections) {
        out.item();
        writeSection(out, sec);
    }
    out.endList();
    out.endObject();
    out.finish();
}

std::string modelJson() {
    std::ostringstream text;
    writeModelJson(text);
    return std::move(text).str();
}

} // namespace host::testing
