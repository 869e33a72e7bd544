// What the host-model stand-in holds and recorded, for tests and miru-host.
//
// Calls go into the call log as "libBEK::Name(args)". These are refused (nothing changes; an id result is
// 0) and recorded as violations: a model change outside the database bracket; a CloseCADDB with no open
// bracket; a node or member end at a point that is not finite or lies beyond 1e12 mm; a member whose two
// ends fall on one node; a property set on an unknown node or element; NodeRemove of a node that elements
// still use; a node load whose case names and load vectors (4 numbers each) do not pair up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bek/property_texts.h"

namespace host::bek {

// The host coordinate tolerance (mm): points closer than this are one node.
inline constexpr double kTolerance = 0.001;

// A node; its flags and blocks, which few nodes have, lie out of line, so that a node without them takes
// no more than its id and point.
struct Node {
    using Texts = std::map<std::string, std::string>;
    using Blocks = std::map<std::string, Texts>;

    int id = 0;
    double x = 0, y = 0, z = 0;

    const Texts& flags() const;   // AddProperty_TELO_Flag
    const Blocks& blocks() const; // AddProperty_TELO_Json2, by key
    Texts& changeFlags();         // made on first use
    Blocks& changeBlocks();

    Node();
    Node(const Node& other);
    Node& operator=(const Node& other);
    Node(Node&&) noexcept;
    Node& operator=(Node&&) noexcept;
    ~Node();

private:
    struct Properties;
    Properties& properties();
    std::unique_ptr<Properties> m_properties; // null while the node has neither
};

// The nodes of the model by id, in ascending order of id, with the part of a std::map's interface that
// its users take (find, at, contains, emplace, erase, iteration over (id, node) pairs). The nodes lie in
// one vector in id order, found through a table from id to place while the ids are dense (as the ids the
// host gives are), else by a binary search; a removed node leaves a gap until the gaps outnumber the
// nodes. So a node costs no heap block of its own.
class NodeTable {
public:
    using key_type = int;
    using mapped_type = Node;
    using value_type = std::pair<int, Node>;

    template <bool Const> class basic_iterator {
        using Table = std::conditional_t<Const, const NodeTable, NodeTable>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NodeTable::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        basic_iterator() = default;
        basic_iterator(Table* table, std::size_t place) : m_table(table), m_place(place) { skipGaps(); }
        operator basic_iterator<true>() const { return basic_iterator<true>(m_table, m_place); }
        reference operator*() const { return m_table->m_items[m_place]; }
        pointer operator->() const { return &m_table->m_items[m_place]; }
        basic_iterator& operator++() {
            ++m_place;
            skipGaps();
            return *this;
        }
        basic_iterator operator++(int) {
            basic_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const basic_iterator& a, const basic_iterator& b) {
            return a.m_place == b.m_place;
        }
        std::size_t place() const { return m_place; }

    private:
        void skipGaps() {
            while (m_place < m_table->m_items.size() && !m_table->m_live[m_place])
                ++m_place;
        }
        Table* m_table = nullptr;
        std::size_t m_place = 0;
    };
    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    void clear() { *this = NodeTable(); }

    iterator begin() { return iterator(sorted(), 0); }
    iterator end() { return iterator(this, m_items.size()); }
    const_iterator begin() const { return const_iterator(sorted(), 0); }
    const_iterator end() const { return const_iterator(this, m_items.size()); }
    // The node of the largest id, as a map's rbegin() gives it (the table must not be empty).
    const value_type* rbegin() const;

    iterator find(int id) { return iterator(this, placeOf(id)); }
    const_iterator find(int id) const { return const_iterator(this, placeOf(id)); }
    bool contains(int id) const { return placeOf(id) != m_items.size(); }
    std::size_t count(int id) const { return contains(id) ? 1 : 0; }
    Node& at(int id);
    const Node& at(int id) const;

    // Adds the node under the id unless the id is taken; the place of the id and whether it was added.
    std::pair<iterator, bool> emplace(int id, Node node);
    iterator emplace_hint(const_iterator, int id, Node node) { return emplace(id, std::move(node)).first; }
    iterator erase(const_iterator it);
    std::size_t erase(int id);

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // The table sorted by id (the ids of a model file may come in any order), for iteration and search.
    const NodeTable* sorted() const;
    NodeTable* sorted();
    std::size_t placeOf(int id) const; // m_items.size() when the id is not there
    void index(std::size_t place) const;
    void rebuild() const;

    mutable std::vector<value_type> m_items;     // by place; ascending ids once sorted
    mutable std::vector<char> m_live;            // by place: 0 for a removed node's gap
    mutable std::vector<std::uint32_t> m_places; // by id: the place, or kNone; ids beyond are searched
    mutable bool m_sorted = true;
    std::size_t m_count = 0; // live nodes
    mutable std::size_t m_gaps = 0;
};

enum class ElementKind { Brace, Column, Beam };
const char* kindName(ElementKind kind); // "brace", "column", "beam"

struct Element {
    int id = 0;
    ElementKind kind = ElementKind::Brace;
    int node1 = 0, node2 = 0; // start and end; a column's base and top
    int section = 0;
    double angle = 0; // degrees
    PropertyTexts properties;
    bool hasReleases = false;
    std::map<std::string, std::vector<double>> releases;
    std::vector<int> hostArgs;             // the host integers of a column or beam, as passed
    std::map<std::string, double> doubles; // SetProperty_DOUBLE, key in UTF-8
    std::map<std::string, int> ints;       // SetProperty_INT
};

struct Section {
    int id = 0;
    std::string kind; // "bracePipe", "braceCircle", "beamRectangle", "columnRectangle", "braceRectangle",
                      // "braceLibrary"
    int material = 0;
    std::map<std::string, double> dimensions; // by name, as passed
    std::string libraryName;                  // braceLibrary only
};

struct Grid {
    int id = 0;
    int node1 = 0, node2 = 0;
};

struct LoadCase {
    int id = 0;
    std::string name;
    std::vector<double> factors; // 9
    int kind = 0;
    double a = 0, b = 0, c = 0;
    bool repeated = false; // a load case of that name already existed
};

struct NodeLoad {
    int id = 0;
    int node = 0; // 0: no node lies at the point (unattached)
    double x = 0, y = 0, z = 0;
    std::vector<std::string> cases;
    // Per case {Fx, Fy, Fz, w} in kN, in model axes (z up): the host's vector with its third entry, the
    // vertical load positive downward, turned into Fz.
    std::vector<std::vector<double>> vectors;
};

// The model, each map ordered by id.
struct Model {
    NodeTable nodes;
    std::map<int, Element> elements;
    std::map<int, Section> sections;
    std::map<int, Grid> grids;
    std::vector<int> groups; // group numbers drawn, ascending
    std::set<int> highlighted;
    std::map<int, LoadCase> loadCases;
    std::map<int, NodeLoad> nodeLoads;
};

const Model& model();
// The elements whose "TELO_ID" property is the group's number, ascending.
std::vector<int> groupElements(int group);
// Node loads with no node at their point.
std::size_t unattachedLoads();

int bracketDepth();      // open OpenCADDB levels
int bracketsOpened();    // OpenCADDB calls since the last reset
int layerSelections();   // SetLayerForShowLineOrObject calls since the last reset
int lineStateSwitches(); // SwitchLineState calls since the last reset; even when every cycle was closed

// The time spent inside the stand-in's own calls (libBEK::...), so that a benchmark can tell the module's
// share of a job from the host model's. Off at start; turning it on starts the sum at zero. A call made
// from inside another is counted with the outer one. Resets leave it as it is.
void setCallTiming(bool on);
double callSeconds();
long long callCount(); // the calls timed (a call made inside another counts with it)

// For model calls that belong inside the bracket: records a violation naming the call when the bracket is
// closed, and says whether it is open.
bool requireBracket(std::string_view call);

// The next section definition fails (gives 0), once.
void failNextSection();
// The section definition after `successes` more successful ones fails, once (a later placement part).
void failSectionAfter(int successes);

// The model as the host's project file (model_file.cpp): every record without rounding and the last id
// given of each kind, as JSON. `document`, when not empty, names the document saved with it (kept as the
// file's "document" text, for the project to pair the two files).
std::string modelFileText(const std::string& document = {});
// The same text, written record by record into the stream.
void writeModelFile(std::ostream& out, const std::string& document = {});
// The processor time spent writing the model files (writeModelFile and host::testing::writeModelJson)
// since the program started, so that a benchmark can tell their share of a session.
double modelFileSeconds();
// Replaces the model with the one a project file holds, so that ids and group numbers go on after the ones
// read. A text that is not such a file, or whose records are not consistent (a number that is not finite
// among them), is refused: false with the first reason in `error`, and the model stays as it was. With
// `document`, a file that names another document than that is refused too.
bool readModelFile(const std::string& text, std::string& error, const std::string* document = nullptr);
// The "document" text of a project file; empty when the file names none or is no JSON object.
std::string modelFileDocument(const std::string& text);
// Whether every number of the model is finite, so that its project file reads back; false with the first
// one that is not ("element 3: double \"HNTDJ\" is not finite").
bool modelNumbersFinite(std::string& error);

// The picture of the model (model_picture.cpp): an isometric, a front and a plan view of every element,
// coloured by element kind and section, the supports (member ends at the model's lowest level) marked, the
// node loads of the load case with the most load rows as arrows scaled to the largest, a legend and the
// counts in the title. The same sketch is written as SVG and drawn as PNG (testing.h writeModelPictures).
std::string modelPictureSvg();
struct ModelPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, row by row
};
ModelPixels modelPicturePixels();

} // namespace host::bek
