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

#include "bek/id_table.h"
#include "bek/names.h"
#include "bek/node_texts.h"
#include "bek/out_of_line.h"
#include "bek/property_texts.h"
#include "bek/shared_block.h"
#include "bek/small_list.h"

namespace host::bek {

// The host coordinate tolerance (mm): points closer than this are one node.
inline constexpr double kTolerance = 0.001;

// A node; its flags and blocks, which few nodes have, lie out of line in one block (node_texts.h), so that
// a node without them takes no more than its id and point.
struct Node {
    int id = 0;
    double x = 0, y = 0, z = 0;

    NodeTexts::Texts flags() const { return texts.flags(); }    // AddProperty_TELO_Flag
    NodeTexts::Blocks blocks() const { return texts.blocks(); } // AddProperty_TELO_Json2, by key
    NodeTexts texts;
};

// The nodes of the model by id (id_table.h).
using NodeTable = IdTable<Node>;

enum class ElementKind : std::uint8_t { Brace, Column, Beam };
const char* kindName(ElementKind kind); // "brace", "column", "beam"

// An element; the parts that few elements have (end releases, the host integers, typed properties) lie
// out of line, so that the elements of a large model stay small.
struct Element {
    using Releases = std::map<std::string, std::vector<double>>;
    using Doubles = std::map<std::string, double>;
    using Ints = std::map<std::string, int>;

    int id = 0;
    int node1 = 0, node2 = 0; // start and end; a column's base and top
    int section = 0;
    ElementKind kind = ElementKind::Brace;
    bool hasReleases = false;
    bool highlighted = false; // SetPropertyHightLight
    double angle = 0;         // degrees
    PropertyTexts properties;

    const Releases& releases() const;
    const std::vector<int>& hostArgs() const { return m_extra.get().hostArgs; } // of a column or beam, as passed
    const Doubles& doubles() const { return m_extra.get().doubles; }            // SetProperty_DOUBLE, key in UTF-8
    const Ints& ints() const { return m_extra.get().ints; }                     // SetProperty_INT
    // The releases, never changed once given, are shared with the element given the same releases last
    // (the braces of a copy take one of a few sets).
    void setReleases(const Releases& releases);
    std::vector<int>& changeHostArgs() { return m_extra.change().hostArgs; } // made on first use
    Doubles& changeDoubles() { return m_extra.change().doubles; }
    Ints& changeInts() { return m_extra.change().ints; }

private:
    struct Extra {
        std::vector<int> hostArgs;
        Doubles doubles;
        Ints ints;
    };
    OutOfLine<Extra> m_extra;
    Shared<Releases> m_releases; // null for none
};

// A section definition. Every regeneration of a copy defines its sections anew and the model keeps them
// all, so a section holds its texts as names of the program's table (names.h) and takes no heap block.
struct Section {
    int id = 0;
    Name kind; // "bracePipe", "braceCircle", "beamRectangle", "columnRectangle", "braceRectangle",
               // "braceLibrary"
    int material = 0;
    Name libraryName;      // braceLibrary only
    Dimensions dimensions; // as passed, in ascending order of name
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
    IdTable<Element> elements;
    IdTable<Section> sections;
    IdTable<Grid> grids;
    std::vector<int> groups; // group numbers drawn, ascending
    std::map<int, LoadCase> loadCases;
    std::map<int, NodeLoad> nodeLoads;

    std::set<int> highlighted() const; // the ids of the highlighted elements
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
