// The model as the host's project file, and reading it back.
//
// The file holds every record of the model as it stands, numbers with 17 significant digits (so that each
// double reads back as the same double), and the last id given of each kind, so that ids and group numbers
// go on after the ones read, and optionally the "document" text that names the document saved with it.
// Unlike the canonical dump (dump.cpp), which is for people and golden tests, nothing is rounded or left
// out. A value that is not finite is written as NaN or Infinity, which the reader refuses; the project
// checks the model first (modelNumbersFinite), so such a model is not saved at all.
//
// The reader checks the whole file before it changes anything: the header, the type of every field (a
// number must be finite: NaN, Infinity and numbers beyond the double range such as 1e9999 are refused like
// a value of another type), unique positive ids, references to nodes and elements that the file holds,
// node points within the model's extent and that no two nodes share. A file that fails any check is
// refused with the first reason and the model stays as it was.
#include "bek/bek_testing.h"
#include "bek/model_state.h"
#include "bek/styled_json.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <sstream>
#include <unordered_set>
#include <utility>

namespace host::bek {
namespace {

// Written and compared through this one constant. Changing the text makes the reader refuse every
// file saved before the change.
constexpr const char* kFormat = "miru-host model";
// The reader accepts exactly this number, neither lower nor higher, so raising it also shuts out
// files that carry the old one.
constexpr int kVersion = 1;

using Out = StyledJson;

// The keys go out in alphabetical order, as in every record writer here, because the output goes
// straight to the stream and nothing sorts it later. A new field has to be put at its sorted
// place.
void writeNode(Out& out, const Node& n) {
    out.beginObject();
    out.key("blocks");
    out.beginObject();
    for (const auto& [key, block] : n.blocks()) {
        out.key(key);
        out.textsObject(block);
    }
    out.endObject();
    out.key("flags");
    out.textsObject(n.flags());
    out.key("id");
    out.integer(n.id);
    out.key("x");
    out.number(n.x);
    out.key("y");
    out.number(n.y);
    out.key("z");
    out.number(n.z);
    out.endObject();
}

// The highlight flag is not part of the record: writeModelFile gathers the flagged ids in the
// "highlighted" list, and readContent sets the flags again from there.
void writeElement(Out& out, const Element& e) {
    out.beginObject();
    out.key("angle");
    out.number(e.angle);
    out.key("doubles");
    out.beginObject();
    for (const auto& [key, value] : e.doubles()) {
        out.key(key);
        out.number(value);
    }
    out.endObject();
    out.key("hostArgs");
    out.integers(e.hostArgs());
    out.key("id");
    out.integer(e.id);
    out.key("ints");
    out.beginObject();
    for (const auto& [key, value] : e.ints()) {
        out.key(key);
        out.integer(value);
    }
    out.endObject();
    out.key("kind");
    // The kind is stored by name, so reordering the enumerators does not change what a saved file
    // means, but changing a name in kindName does.
    out.text(kindName(e.kind));
    out.key("node1");
    out.integer(e.node1);
    out.key("node2");
    out.integer(e.node2);
    out.key("properties");
    out.textsObject(e.properties);
    // The presence of the key carries the flag. An element with hasReleases set and an empty set
    // is written as an empty object, which reads back with the flag still set.
    if (e.hasReleases) {
        out.key("releases");
        out.beginObject();
        for (const auto& [key, values] : e.releases()) {
            out.key(key);
            out.numbers(values);
        }
        out.endObject();
    }
    out.key("section");
    out.integer(e.section);
    out.endObject();
}

void writeSection(Out& out, const Section& s) {
    out.beginObject();
    out.key("dimensions");
    out.beginObject();
    for (const auto& [name, value] : s.dimensions) {
        out.key(name.str());
        out.number(value);
    }
    out.endObject();
    out.key("id");
    out.integer(s.id);
    out.key("kind");
    out.text(s.kind.str());
    out.key("libraryName");
    out.text(s.libraryName.str());
    out.key("material");
    out.integer(s.material);
    out.endObject();
}

void writeGrid(Out& out, const Grid& g) {
    out.beginObject();
    out.key("id");
    out.integer(g.id);
    out.key("node1");
    out.integer(g.node1);
    out.key("node2");
    out.integer(g.node2);
    out.endObject();
}

void writeLoadCase(Out& out, const LoadCase& c) {
    out.beginObject();
    out.key("a");
    out.number(c.a);
    out.key("b");
    out.number(c.b);
    out.key("c");
    out.number(c.c);
    out.key("factors");
    out.numbers(c.factors);
    out.key("id");
    out.integer(c.id);
    out.key("kind");
    out.integer(c.kind);
    out.key("name");
    out.text(c.name);
    out.key("repeated");
    out.boolean(c.repeated);
    out.endObject();
}

// Entry i of "cases" belongs to entry i of "vectors", so both lists go out in their stored order
// and neither may be sorted or thinned out alone. A node of 0 stands for a load on no node.
void writeNodeLoad(Out& out, const NodeLoad& l) {
    out.beginObject();
    out.key("cases");
    out.scalars(l.cases, [](Out& o, const std::string& c) { o.appendText(c); });
    out.key("id");
    out.integer(l.id);
    out.key("node");
    out.integer(l.node);
    out.key("vectors");
    out.beginList();
    for (const auto& vector : l.vectors) {
        out.item();
        out.numbers(vector);
    }
    out.endList();
    out.key("x");
    out.number(l.x);
    out.key("y");
    out.number(l.y);
    out.key("z");
    out.number(l.z);
    out.endObject();
}

// A list of records by id, each written by `write`.
template <class Map, class Write> void writeRecords(Out& out, const char* key, const Map& map, Write write) {
    out.key(key);
    out.beginList();
    // The table's key is not written: the record's own id field is what reaches the file, so the
    // two have to agree.
    for (const auto& [id, record] : map) {
        out.item();
        write(out, record);
    }
    out.endList();
}

// ---- reading ----

// The first reason the file is refused; the reader stops at it.
struct Refusal {
    std::string reason;
};

// The throw leaves the nested readers from any depth and ends in readChecked, which turns it into
// the error text. As it never returns, callers need no code after it, and elementKind can end on
// it without a result.
[[noreturn]] void refuse(std::string reason) {
    throw Refusal{std::move(reason)};
}

// The result refers into the parsed document, so the root has to outlive it. A key whose value is
// null counts as present here and is refused by the type check of the caller.
const Json::Value& field(const Json::Value& object, const char* key, const std::string& where) {
    if (!object.isObject()) refuse(where + " is not an object");
    // Tested before the lookup because JsonCpp's const operator[] gives a null value for a missing
    // key, which would then be reported as a wrong type rather than as missing.
    if (!object.isMember(key)) refuse(where + " has no \"" + key + "\"");
    return object[key];
}

int intField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    // JsonCpp's isInt goes by the value, not the spelling: 3.0 passes as 3, while 3.5 and
    // 3000000000 are refused.
    if (!v.isInt()) refuse(where + ": \"" + key + "\" is not a whole number in the int range");
    return v.asInt();
}

// A finite number, or the reason it is none: "is not a number" or "is not a finite number".
const char* numberFault(const Json::Value& v) {
    if (!v.isNumeric()) return "is not a number";
    // Null means the number is good, so callers test the pointer and put the text into their own
    // message.
    return std::isfinite(v.asDouble()) ? nullptr : "is not a finite number";
}

double numberField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    if (const char* fault = numberFault(v)) refuse(where + ": \"" + key + "\" " + fault);
    return v.asDouble();
}

std::string textField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    if (!v.isString()) refuse(where + ": \"" + key + "\" is not a text");
    return v.asString();
}

bool flagField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    // The numbers 0 and 1 are not taken as flags; only true and false pass.
    if (!v.isBool()) refuse(where + ": \"" + key + "\" is not true or false");
    return v.asBool();
}

const Json::Value& listField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    if (!v.isArray()) refuse(where + ": \"" + key + "\" is not a list");
    return v;
}

const Json::Value& objectField(const Json::Value& object, const char* key, const std::string& where) {
    const Json::Value& v = field(object, key, where);
    if (!v.isObject()) refuse(where + ": \"" + key + "\" is not an object");
    return v;
}

// Reads an object whose values are all texts. The first entry of another type refuses the whole
// file, with the entry's name in the message; an empty object gives an empty map.
std::map<std::string, std::string> textMap(const Json::Value& object, const char* key,
                                           const std::string& where) {
    std::map<std::string, std::string> map;
    const Json::Value& v = objectField(object, key, where);
    for (const std::string& name : v.getMemberNames()) {
        if (!v[name].isString()) refuse(where + ": \"" + key + "\" entry \"" + name + "\" is not a text");
        map[name] = v[name].asString();
    }
    return map;
}

// Takes the list itself rather than an object and a key, because load vectors are nameless entries
// of another list. Order is kept and an empty list passes; callers that need a fixed length check
// it themselves.
std::vector<double> numberList(const Json::Value& list, const std::string& where) {
    if (!list.isArray()) refuse(where + " is not a list");
    std::vector<double> values;
    for (const Json::Value& v : list) {
        if (const char* fault = numberFault(v)) refuse(where + " holds an entry that " + fault);
        values.push_back(v.asDouble());
    }
    return values;
}

int positiveId(const Json::Value& object, const std::string& where) {
    const int id = intField(object, "id", where);
    // 0 cannot be an id because it means "none" elsewhere: a load on no node stores 0, and
    // findNode is tested against 0 for finding nothing.
    if (id <= 0) refuse(where + ": \"id\" is not positive");
    return id;
}

// Messages count from 1 while the index counts from 0, so the first node is "nodes entry 1".
std::string nth(const char* list, Json::ArrayIndex i) {
    return std::string(list) + " entry " + std::to_string(i + 1);
}

ElementKind elementKind(const std::string& text, const std::string& where) {
    // Compares with the names from kindName, so writer and reader cannot drift apart. The match is
    // exact: "beam" is accepted, "Beam" is refused.
    for (ElementKind k : {ElementKind::Brace, ElementKind::Column, ElementKind::Beam})
        if (text == kindName(k)) return k;
    refuse(where + ": \"kind\" is not brace, column or beam");
}

// The records of one list, gathered as the file gives them (an id given twice is refused at its second
// record) and put into their table in ascending order of id at the end: an id table takes records in
// ascending order at no cost, while one given in another order would be sorted again at every record.
template <class Table> class IdRecords {
public:
    using Record = typename Table::mapped_type;
    explicit IdRecords(Table& table) : m_table(table) {}
    void add(Record value, const std::string& where) {
        // insert() reports false for an id already in the set, so the duplicate is caught while
        // `where` still names the entry that repeats it.
        if (!m_ids.insert(value.id).second) refuse(where + ": id " + std::to_string(value.id) + " is given twice");
        m_records.push_back(std::move(value));
    }
    // Until this runs the table holds none of the gathered records. Each reader has to call it
    // after its loop, or later readers that look up ids in the table would find nothing.
    void putInPlace() {
        std::sort(m_records.begin(), m_records.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
        for (Record& r : m_records) {
            // Copied out first, so that the key does not depend on a record that the same call
            // moves from.
            const int id = r.id;
            m_table.emplace(id, std::move(r));
        }
        m_records.clear();
    }

private:
    // Refers to a table inside the caller's FileContent, which has to outlive this object.
    Table& m_table;
    std::vector<Record> m_records;
    std::unordered_set<int> m_ids;
};

// Everything the file holds, checked against itself.
struct FileContent {
    // Filled list by list, and later lists look ids up in the earlier ones. If a check fails the
    // whole content is dropped, and the live state has not been touched.
    Model model;
    int lastNode = 0, lastElement = 0, lastSection = 0, lastGrid = 0, lastGroup = 0, lastLoadCase = 0,
        lastNodeLoad = 0;
};

void readNodes(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "nodes", "the model");
    IdRecords records(c.model.nodes);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("nodes", i);
        const Json::Value& v = list[i];
        Node n;
        n.id = positiveId(v, where);
        // Adding 0.0 turns a negative zero into a plain zero and leaves every other number as it
        // is, so -0.0 and 0.0 in a file give the same coordinate.
        n.x = numberField(v, "x", where) + 0.0;
        n.y = numberField(v, "y", where) + 0.0;
        n.z = numberField(v, "z", where) + 0.0;
        // Checks each point by itself. Whether two nodes share a point is left to readModelFile,
        // which has the index to find it with.
        if (!detail::inModelExtent(gePoint3d(n.x, n.y, n.z)))
            refuse(where + ": the point is not finite or lies beyond 1e12 mm");
        n.texts.setFlags(textMap(v, "flags", where));
        const Json::Value& blocks = objectField(v, "blocks", where);
        // Each block is a text map of its own under its key. A block K of the wrong type in the
        // second node is reported as: nodes entry 2: block: "K" is not an object.
        for (const std::string& key : blocks.getMemberNames())
            n.texts.setBlock(key, textMap(blocks, key.c_str(), where + ": block"));
        records.add(std::move(n), where);
    }
    records.putInPlace();
}

void readElements(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "elements", "the model");
    IdRecords records(c.model.elements);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("elements", i);
        const Json::Value& v = list[i];
        Element e;
        e.id = positiveId(v, where);
        e.kind = elementKind(textField(v, "kind", where), where);
        e.node1 = intField(v, "node1", where);
        e.node2 = intField(v, "node2", where);
        // Needs the node table already in place. Zero and negative numbers need no test of their
        // own, as the table holds positive ids only.
        if (!c.model.nodes.contains(e.node1) || !c.model.nodes.contains(e.node2))
            refuse(where + ": an end names a node that the file does not hold");
        if (e.node1 == e.node2) refuse(where + ": both ends are one node");
        e.section = intField(v, "section", where);
        e.angle = numberField(v, "angle", where);
        e.properties = textMap(v, "properties", where);
        // The one optional field of an element. Its presence alone sets the flag, so an empty
        // object keeps hasReleases true although setReleases then stores no set.
        if (v.isMember("releases")) {
            e.hasReleases = true;
            const Json::Value& releases = objectField(v, "releases", where);
            Element::Releases read;
            for (const std::string& key : releases.getMemberNames())
                read[key] = numberList(releases[key], where + ": release \"" + key + "\"");
            // Handed over once, when the set is complete, because setReleases compares whole sets
            // to find one it can share.
            e.setReleases(read);
        }
        // The entries are appended in file order and repeats are kept, since this is a list of
        // arguments and not a set.
        for (const Json::Value& a : listField(v, "hostArgs", where)) {
            if (!a.isInt()) refuse(where + ": \"hostArgs\" holds an entry that is not a whole number");
            e.changeHostArgs().push_back(a.asInt());
        }
        const Json::Value& doubles = objectField(v, "doubles", where);
        for (const std::string& key : doubles.getMemberNames()) {
            if (const char* fault = numberFault(doubles[key])) refuse(where + ": double \"" + key + "\" " + fault);
            e.changeDoubles()[key] = doubles[key].asDouble();
        }
        const Json::Value& ints = objectField(v, "ints", where);
        for (const std::string& key : ints.getMemberNames()) {
            if (!ints[key].isInt()) refuse(where + ": int \"" + key + "\" is not a whole number");
            e.changeInts()[key] = ints[key].asInt();
        }
        records.add(std::move(e), where);
    }
    records.putInPlace();
}

void readSections(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "sections", "the model");
    IdRecords records(c.model.sections);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("sections", i);
        const Json::Value& v = list[i];
        Section s;
        s.id = positiveId(v, where);
        s.kind = textField(v, "kind", where);
        s.material = intField(v, "material", where);
        const Json::Value& dimensions = objectField(v, "dimensions", where);
        for (const std::string& name : dimensions.getMemberNames()) {
            if (const char* fault = numberFault(dimensions[name]))
                refuse(where + ": dimension \"" + name + "\" " + fault);
            // The dimensions are a sequence of pairs, not a map, so the order of appending is the
            // order in which writeSection writes them again.
            s.dimensions.emplace_back(name, dimensions[name].asDouble()); // names come in ascending order
        }
        s.libraryName = textField(v, "libraryName", where);
        records.add(std::move(s), where);
    }
    records.putInPlace();
}

void readGrids(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "grids", "the model");
    IdRecords records(c.model.grids);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("grids", i);
        const Json::Value& v = list[i];
        Grid g;
        g.id = positiveId(v, where);
        g.node1 = intField(v, "node1", where);
        g.node2 = intField(v, "node2", where);
        // Both ends are looked up before the grid is kept, because readModelFile later enters each
        // grid in the topology under these two nodes.
        if (!c.model.nodes.contains(g.node1) || !c.model.nodes.contains(g.node2))
            refuse(where + ": an end names a node that the file does not hold");
        records.add(g, where);
    }
    records.putInPlace();
}

// Returns the ids in ascending order whatever their order in the file: 5, 2, 9 comes back as 2, 5,
// 9, and 5, 2, 5 is refused. readContent relies on this when it takes the last group as the
// largest.
std::vector<int> readIdList(const Json::Value& root, const char* key) {
    std::vector<int> ids;
    for (const Json::Value& v : listField(root, key, "the model")) {
        if (!v.isInt() || v.asInt() <= 0)
            refuse(std::string("\"") + key + "\" holds an entry that is not a positive id");
        ids.push_back(v.asInt());
    }
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Only neighbours are compared, so this finds every repeat only because the list has been
    // sorted.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        refuse(std::string("\"") + key + "\" holds an id twice");
    return sorted;
}

void readLoadCases(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "loadCases", "the model");
    IdRecords records(c.model.loadCases);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("loadCases", i);
        const Json::Value& v = list[i];
        LoadCase lc;
        lc.id = positiveId(v, where);
        lc.name = textField(v, "name", where);
        // Fetched with field() and not listField(), as numberList makes the list check itself.
        lc.factors = numberList(field(v, "factors", where), where + ": \"factors\"");
        // The count is fixed: a shorter or longer list is refused rather than padded or cut.
        if (lc.factors.size() != 9) refuse(where + ": \"factors\" does not hold 9 numbers");
        lc.kind = intField(v, "kind", where);
        lc.a = numberField(v, "a", where);
        lc.b = numberField(v, "b", where);
        lc.c = numberField(v, "c", where);
        lc.repeated = flagField(v, "repeated", where);
        records.add(std::move(lc), where);
    }
    records.putInPlace();
}

void readNodeLoads(const Json::Value& root, FileContent& c) {
    const Json::Value& list = listField(root, "nodeLoads", "the model");
    IdRecords records(c.model.nodeLoads);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string where = nth("nodeLoads", i);
        const Json::Value& v = list[i];
        NodeLoad l;
        l.id = positiveId(v, where);
        l.node = intField(v, "node", where);
        // 0 is let through as a load on no node, the kind that unattachedLoads() counts; any other
        // number has to be a node read before.
        if (l.node != 0 && !c.model.nodes.contains(l.node))
            refuse(where + ": \"node\" names a node that the file does not hold");
        l.x = numberField(v, "x", where);
        l.y = numberField(v, "y", where);
        l.z = numberField(v, "z", where);
        for (const Json::Value& name : listField(v, "cases", where)) {
            if (!name.isString()) refuse(where + ": \"cases\" holds an entry that is not a text");
            l.cases.push_back(name.asString());
        }
        for (const Json::Value& vector : listField(v, "vectors", where)) {
            l.vectors.push_back(numberList(vector, where + ": a load vector"));
            // Tested after the append, which does no harm: a refusal drops the whole content with
            // it.
            if (l.vectors.back().size() != 4) refuse(where + ": a load vector does not hold 4 numbers");
        }
        // The two lists are matched by position, so three names with two vectors would leave a
        // case without its load.
        if (l.vectors.size() != l.cases.size())
            refuse(where + ": the case names and load vectors do not pair up");
        records.add(std::move(l), where);
    }
    records.putInPlace();
}

// The last id of a kind: the one the file gives, or the largest id read when that is larger.
template <class Map> int lastId(const Json::Value& last, const char* key, const Map& map) {
    const int given = intField(last, key, "\"last\"");
    if (given < 0) refuse(std::string("\"last\": \"") + key + "\" is negative");
    // The table is in ascending order, so its last key is the largest id. With ids up to 7, a
    // given 3 becomes 7, so no id is handed out twice; a given 12 stays 12, so the numbers of
    // deleted records are not used again.
    return std::max(given, map.empty() ? 0 : map.rbegin()->first);
}

// The order of the steps matters. Nodes come first because elements, grids and node loads look
// them up, elements come before the highlighted list, and the "last" numbers come after all the
// tables they are compared with.
FileContent readContent(const Json::Value& root) {
    // Has to come first: the lookups by key below are only valid on an object.
    if (!root.isObject()) refuse("it is not a JSON object");
    // A missing key gives a null value, which is no string, so a file without "format" gets the
    // same refusal as one with another format.
    if (!root["format"].isString() || root["format"].asString() != kFormat)
        refuse("it is not a miru-host model file");
    if (!root["version"].isInt() || root["version"].asInt() != kVersion)
        refuse("its version is not " + std::to_string(kVersion));
    // The text is optional and only its type is checked here; readChecked compares it with the
    // caller's document.
    if (root.isMember("document") && !root["document"].isString()) refuse("\"document\" is not a text");
    FileContent c;
    readNodes(root, c);
    readElements(root, c);
    readSections(root, c);
    readGrids(root, c);
    const std::vector<int> groups = readIdList(root, "groups");
    c.model.groups = groups;
    // The flag is set on the element itself, so an id without an element has nowhere to go and
    // refuses the file.
    for (int id : readIdList(root, "highlighted")) {
        if (!c.model.elements.contains(id))
            refuse("\"highlighted\" names an element that the file does not hold");
        c.model.elements.at(id).highlighted = true;
    }
    readLoadCases(root, c);
    readNodeLoads(root, c);
    const Json::Value& last = objectField(root, "last", "the model");
    c.lastNode = lastId(last, "node", c.model.nodes);
    c.lastElement = lastId(last, "element", c.model.elements);
    c.lastSection = lastId(last, "section", c.model.sections);
    c.lastGrid = lastId(last, "grid", c.model.grids);
    c.lastLoadCase = lastId(last, "loadCase", c.model.loadCases);
    c.lastNodeLoad = lastId(last, "nodeLoad", c.model.nodeLoads);
    // Groups have no table of records, only a sorted list of numbers, so lastId does not fit and
    // its rule is repeated here: the given number or the largest one read, whichever is larger.
    const int lastGroup = intField(last, "group", "\"last\"");
    if (lastGroup < 0) refuse("\"last\": \"group\" is negative");
    c.lastGroup = std::max(lastGroup, groups.empty() ? 0 : groups.back());
    return c;
}

bool parseFile(const std::string& text, Json::Value& root, std::string& error) {
    Json::CharReaderBuilder builder;
    // Strict mode also refuses comments, a key given twice in one object and text after the end of
    // the document.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after strictMode, which would turn it off again. NaN and Infinity then parse as numbers
    // and reach numberFault, which refuses them with the name of the record and field instead of a
    // bare syntax error.
    builder["allowSpecialFloats"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return true;
    // JsonCpp's report can run over several lines; only the first goes into the message, which has
    // to stay on one line.
    const auto eol = errors.find('\n');
    error = "it is not valid JSON (" + (eol == std::string::npos ? errors : errors.substr(0, eol)) + ")";
    return false;
}

// On false the content may be partly or even fully filled, as the document is compared last, so
// the caller must not use it. A null document skips that comparison, and so does a file that names
// none.
bool readChecked(const std::string& text, const std::string* document, FileContent& c, std::string& error) {
    Json::Value root;
    if (!parseFile(text, root, error)) return false;
    try {
        c = readContent(root);
        if (document && root.isMember("document") && root["document"].asString() != *document)
            refuse("it was saved with another document (the document was saved again without it, or one of "
                   "the two was replaced)");
    } catch (const Refusal& r) {
        error = r.reason;
        return false;
    } catch (const std::exception& e) {
        // Catches what is thrown besides a Refusal, such as an error from the JSON library or a
        // failed allocation, so that these too come back as a refused file and not as an
        // exception.
        error = e.what();
        return false;
    }
    return true;
}

} // namespace

namespace {

// Processor time of the whole process, all threads together, not time on the wall: waiting for a
// disk adds nothing. 2 seconds and 500000000 nanoseconds give 2.5.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One running total for the whole process; nothing here sets it back, so the cost of one save is
// the difference between two readings.
double& fileSeconds() {
    static double seconds = 0;
    return seconds;
}

} // namespace

detail::ModelFileClock::ModelFileClock() : m_start(processSeconds()) {}

// Adding in the destructor counts the time on every way out, an exception included. Two clocks
// alive at once would both add the span they share, so they should not be nested.
detail::ModelFileClock::~ModelFileClock() {
    fileSeconds() += processSeconds() - m_start;
}

double modelFileSeconds() {
    return fileSeconds();
}

// Writes the live model as it is and checks nothing, so modelNumbersFinite has to be asked
// beforehand. The top-level keys follow the sorted order too, which is why "format" stands between
// the elements and the grids.
void writeModelFile(std::ostream& stream, const std::string& document) {
    const detail::ModelFileClock clock;
    const detail::State& s = detail::state();
    const Model& m = s.model;
    // The keys of the file in sorted order, as the reader's JSON library keeps them.
    Out out(stream, Out::Style{" ", 17, true});
    out.beginObject();
    // Without a document name the key is left out altogether, and such a file later passes
    // readChecked for any document.
    if (!document.empty()) {
        out.key("document");
        out.text(document);
    }
    writeRecords(out, "elements", m.elements, writeElement);
    out.key("format");
    out.text(kFormat);
    writeRecords(out, "grids", m.grids, writeGrid);
    out.key("groups");
    out.integers(m.groups);
    out.key("highlighted");
    out.scalars(m.highlighted(), [](Out& o, int id) { o.appendInteger(id); });
    out.key("last");
    out.beginObject();
    // These are the counters of the state, not the largest ids in the tables: after the newest
    // node is deleted its number is still recorded. The names have to stay in alphabetical order.
    for (const auto& [key, id] : {std::pair{"element", s.lastElement}, {"grid", s.lastGrid}, {"group", s.lastGroup},
                                  {"loadCase", s.lastLoadCase}, {"node", s.lastNode}, {"nodeLoad", s.lastNodeLoad},
                                  {"section", s.lastSection}}) {
        out.key(key);
        out.integer(id);
    }
    out.endObject();
    writeRecords(out, "loadCases", m.loadCases, writeLoadCase);
    writeRecords(out, "nodeLoads", m.nodeLoads, writeNodeLoad);
    writeRecords(out, "nodes", m.nodes, writeNode);
    writeRecords(out, "sections", m.sections, writeSection);
    out.key("version");
    out.integer(kVersion);
    out.endObject();
    out.finish();
}

std::string modelFileText(const std::string& document) {
    std::ostringstream text;
    writeModelFile(text, document);
    // Calling str() on the moved stream lets C++20 libraries hand over the buffer instead of
    // copying the whole text.
    return std::move(text).str();
}

// Stops at the first number that is not finite and names its place, for example: element 12:
// "angle" is not finite. On success the error text is cleared.
bool modelNumbersFinite(std::string& error) {
    const Model& m = detail::state().model;
    // Always returns false, so that a check can fill in the error and leave the function in one
    // statement.
    const auto fault = [&](const std::string& record, int id, const std::string& what) {
        error = record + " " + std::to_string(id) + ": " + what + " is not finite";
        return false;
    };
    const auto finite = [](const std::vector<double>& values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    for (const auto& [id, e] : m.elements) {
        if (!std::isfinite(e.angle)) return fault("element", id, "\"angle\"");
        // Needs no look at hasReleases: an element without a set gives the shared empty one, and
        // the loop does nothing.
        for (const auto& [key, values] : e.releases())
            if (!finite(values)) return fault("element", id, "release \"" + key + "\"");
        for (const auto& [key, value] : e.doubles())
            if (!std::isfinite(value)) return fault("element", id, "double \"" + key + "\"");
    }
    for (const auto& [id, s] : m.sections)
        for (const auto& [name, value] : s.dimensions)
            if (!std::isfinite(value)) return fault("section", id, "dimension \"" + name.str() + "\"");
    // The nine factors and the numbers a, b and c share one message, so "a factor" can mean any of
    // the twelve.
    for (const auto& [id, c] : m.loadCases)
        if (!finite(c.factors) || !finite({c.a, c.b, c.c})) return fault("load case", id, "a factor");
    for (const auto& [id, l] : m.nodeLoads) {
        if (!finite({l.x, l.y, l.z})) return fault("node load", id, "the point");
        for (const auto& vector : l.vectors)
            if (!finite(vector)) return fault("node load", id, "a load vector");
    }
    error.clear();
    return true;
}

// An empty result can mean bad JSON, no document name or a name that is not a text. The records
// are not checked, so a name coming back does not mean that readModelFile will accept the file.
std::string modelFileDocument(const std::string& text) {
    Json::Value root;
    std::string error;
    if (!parseFile(text, root, error) || !root.isObject() || !root["document"].isString()) return {};
    return root["document"].asString();
}

bool readModelFile(const std::string& text, std::string& error, const std::string* document) {
    FileContent c;
    // Up to here only the local content has been filled, so a refusal leaves the state exactly as
    // it was.
    if (!readChecked(text, document, c, error)) return false;

    // The checked content replaces the model; the bracket, the armed failures and the scripted selections
    // stay as they are. Two nodes within the tolerance of each other are found as the index is rebuilt.
    detail::State& s = detail::state();
    // The old state is set aside whole, because findNode and insertNode work on the live state and
    // have to start from an empty one. It is needed again both for going back and for the fields
    // carried over below.
    detail::State kept = std::move(s);
    s = detail::State{};
    for (auto& [id, node] : c.model.nodes) {
        // Each node is compared with those already inserted, so every pair is met once, at its
        // later node. If 4 and 9 share a point, 4 goes in, 9 finds it, and the message is "nodes 4
        // and 9 lie on one point".
        const int other = detail::findNode(gePoint3d(node.x, node.y, node.z));
        if (other != 0) {
            error = "nodes " + std::to_string(other) + " and " + std::to_string(id) + " lie on one point";
            // Puts back the model, index, topology and counters in one move, undoing the nodes
            // inserted so far.
            s = std::move(kept);
            return false;
        }
        detail::insertNode(node);
    }
    // Only the fields named here survive a load; all others start fresh. A new field of State that
    // must outlive the reading of a file needs its own line here.
    s.depth = kept.depth;
    s.opened = kept.opened;
    s.layerSelections = kept.layerSelections;
    s.lineStateSwitches = kept.lineStateSwitches;
    s.sectionsBeforeFailure = kept.sectionsBeforeFailure;
    // The file does not hold the topology, so it is built again from the records: elements, grids
    // and loads each enter theirs once. This has to happen while the content still owns the
    // tables, before its model is moved away.
    for (const auto& [id, e] : c.model.elements)
        s.topology.countElement(e, 1);
    for (const auto& [id, g] : c.model.grids)
        s.topology.addGrid(g.node1, g.node2, id);
    for (const auto& [id, load] : c.model.nodeLoads)
        s.topology.addLoad(load.node, id);
    // The node table that insertNode filled along with the index goes into the content first.
    // Without this step, the next line would replace it with the table the loop above read from.
    c.model.nodes = std::move(s.model.nodes);
    s.model = std::move(c.model);
    // Set after the inserts, so the numbers from the file stand whatever the rebuilding did to the
    // counters. With a last node of 12 in the file, numbering goes on after 12 even if the largest
    // node read is 7.
    s.lastNode = c.lastNode;
    s.lastElement = c.lastElement;
    s.lastSection = c.lastSection;
    s.lastGrid = c.lastGrid;
    s.lastGroup = c.lastGroup;
    s.lastLoadCase = c.lastLoadCase;
    s.lastNodeLoad = c.lastNodeLoad;
    error.clear();
    return true;
}

} // namespace host::bek
