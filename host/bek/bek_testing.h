// What the host-model stand-in holds and recorded, for tests and miru-host.
//
// Calls go into the call log as "libBEK::Name(args)". These are refused (nothing changes; an id result is
// 0) and recorded as violations: a model change outside the database bracket; a CloseCADDB with no open
// bracket; a node or member end at a point that is not finite or lies beyond 1e12 mm; a member whose two
// ends fall on one node; a property set on an unknown node or element; NodeRemove of a node that elements
// still use; a node load whose case names and load vectors (4 numbers each) do not pair up.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host::bek {

// The host coordinate tolerance (mm): points closer than this are one node.
inline constexpr double kTolerance = 0.001;

struct Node {
    int id = 0;
    double x = 0, y = 0, z = 0;
    std::map<std::string, std::string> flags;                         // AddProperty_TELO_Flag
    std::map<std::string, std::map<std::string, std::string>> blocks; // AddProperty_TELO_Json2, by key
};

enum class ElementKind { Brace, Column, Beam };
const char* kindName(ElementKind kind); // "brace", "column", "beam"

struct Element {
    int id = 0;
    ElementKind kind = ElementKind::Brace;
    int node1 = 0, node2 = 0; // start and end; a column's base and top
    int section = 0;
    double angle = 0; // degrees
    std::map<std::string, std::string> properties;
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
    std::vector<std::vector<double>> vectors;
};

// The model, each map ordered by id.
struct Model {
    std::map<int, Node> nodes;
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

// For model calls that belong inside the bracket: records a violation naming the call when the bracket is
// closed, and says whether it is open.
bool requireBracket(std::string_view call);

// The next section definition fails (gives 0), once.
void failNextSection();
// The section definition after `successes` more successful ones fails, once (a later placement part).
void failSectionAfter(int successes);

// The model as the host's project file (model_file.cpp): every record without rounding and the last id
// given of each kind, as JSON.
std::string modelFileText();
// Replaces the model with the one a project file holds, so that ids and group numbers go on after the ones
// read. A text that is not such a file, or whose records are not consistent, is refused: false with the
// first reason in `error`, and the model stays as it was.
bool readModelFile(const std::string& text, std::string& error);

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
