// The host's structural-model interface.
//
// Model calls run between OpenCADDB and CloseCADDB. Brackets nest: each OpenCADDB opens one level and each
// CloseCADDB closes one. Node and element ids are host ints; 0 means none or failure. Points are in mm,
// member rotation angles in degrees. Narrow texts (property keys and values, prompts) are UTF-8.
#pragma once

#include "geo.h"
#include "pive.h"
#include "platform/win_types.h"

#include <map>
#include <string>
#include <vector>

namespace libBEK {

// The property map attached to a generated element, and the member-end releases of a brace
// (the single key "SpBrac" with 20 numbers).
using PropertyMap = std::map<std::string, std::string>;
using SpBracMap = std::map<std::string, std::vector<double>>;

// Database bracket.
void OpenCADDB();
void CloseCADDB();

// The host coordinate tolerance (mm), used for node merging and direction tests.
void GetDE(double& out);

// Groups and nodes. GetId draws a new group number: 1, 2, 3 ... never reused. AddNode gives the node at the
// point: an existing one within the tolerance, else a new one.
int GetId();
int AddNode(const gePoint3d& point);
bool IsNodeIsolate(int node); // no element uses the node
void NodeRemove(int node);    // the node and its properties

// Members. Each stores its section id, rotation angle, a copy of the property map and its end nodes, which
// are found or created at the end points as by AddNode.
int AddBrace1(const gePoint3d& start, const gePoint3d& end, int section, double angleDeg,
              const PropertyMap& properties, const SpBracMap* releases);
// One brace per length, end to end from the base along the unit direction; ids in that order.
std::vector<int> AddBrace3(const gePoint3d& base, const geVector3d& unitDir,
                           const std::vector<double>& lengths, int section, double angleDeg,
                           const PropertyMap& properties);
// A concrete column from the base point up to the level topLevel (mm); the integers are the host's. A refused
// column or beam gives the single id 0.
std::vector<int> AddColumn1(const gePoint3d& base, int section, int arg1, int arg2, int topLevel,
                            double angleDeg, const PropertyMap& properties, void* reserved);
// A concrete beam from start to end; the integers are the host's.
std::vector<int> AddBeam1(const gePoint3d& start, const gePoint3d& end, int section, int arg1, int arg2,
                          int arg3, double angleDeg, const PropertyMap& properties, void* reserved);
// Remove an element of that kind and its properties; the nodes stay. A wrong-kind or unknown id is ignored.
void BraceRemove(int element);
void BeamRemove(int element);
void ColumnRemove(int element);

// Section definitions. Each call makes a new definition and writes its id into id (0 when none was made).
// Dimensions in whole mm; material 5 steel, 6 concrete, 10 rigid link.
bool AddBraceDef_CirclePipe(int outer, int inner, int material, int& id);
bool AddBraceDef_Circle(int diameter, int material, int& id);
bool AddBeamDef_Rectangle(int width, int height, int material, int& id);
bool AddColumnDef_Rectangle(int width, int height, int material, int& id);
bool AddBraceDef_Rectangle(int width, int height, int material, int& id);
// From a section-library entry; an empty entry gives 0.
bool AddBraceDef_PIVE(PIVE record, int& id);

// Node properties. A keyed block of two named texts (the key is compared whole; the same key again
// replaces the block), one text of a block read back (empty when absent), and a plain text property.
void AddProperty_TELO_Json2(int node, const std::string& key, const std::string& name1,
                            const std::string& value1, const std::string& name2, const std::string& value2);
void GetProperty_TELO_Json(int node, const std::string& key, const std::string& name, std::string& out);
void AddProperty_TELO_Flag(int node, const std::string& key, const std::string& value);

// Element properties. The getters read the typed value first, else the text of the element's property map
// as a number; 0 when absent or not a number.
void SetProperty_DOUBLE(int element, const std::wstring& key, const double& value);
void SetProperty_INT(int element, const std::wstring& key, const int& value);
int GetProperty_INT(int element, const std::wstring& key);
double GetProperty_DOUBLE(int element, const std::wstring& key);
double GetProperty_DOUBLE(int element, const std::string& key);

// Topology. End nodes of a brace (beam), both 0 when the id is not of that kind; the base node of a column,
// 0 when not a column. The grid line between two nodes (one per brace or beam), 0 when there is none.
void GetNodeIdByBraceId(int element, int& node1, int& node2);
void GetNodeIdByBeamId(int element, int& node1, int& node2);
void GetNodeIdByColumnId(int element, int& node);
void GetGridIdByNodeId(int node1, int node2, int& grid);
void GridRemove(int grid); // 0 and unknown ids are harmless

// Highlighting and layers. Unknown ids are ignored.
void SetPropertyHightLight(int element, bool on);
// Selects the drawing layer before lines are drawn into the main view.
void SetLayerForShowLineOrObject();

// Interaction.
// An interactive point pick. A picked point fills out and gives true; Esc gives false and leaves out
// unchanged.
bool PickPoint(gePoint3d& out, const std::string& prompt);
// The user picks elements of those host kinds; empty when nothing was picked.
std::vector<int> SelectByKindEx(const std::vector<int>& kinds, const std::wstring& prompt);
// Called once before and once after every pick cycle.
void SwitchLineState();
// The host's save-as dialog: the chosen path without the ".nadu" extension, or an empty text on cancel.
CString SaveAs();

// Loads. ClearAllPMAndLoad removes all load cases and node loads. AddPMByName makes a load case with nine
// factors. AddNodeLoad puts one load vector (4 numbers) per named case on the node at the point.
void ClearAllPMAndLoad();
void AddPMByName(const std::string& caseName, const double factors[9], int kind, double a, double b,
                 double c);
void AddNodeLoad(const gePoint3d& point, const std::vector<std::string>& cases,
                 const std::vector<std::vector<double>>& vectors);

} // namespace libBEK
