// The host's structural-model interface.
//
// Model calls run between OpenCADDB and CloseCADDB. Brackets nest: each OpenCADDB opens one level and each
// CloseCADDB closes one. Node and element ids are host ints; 0 means none or failure. Points are in mm.
// Narrow texts (property keys and values, prompts) are UTF-8.
#pragma once

#include "geo.h"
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

// Selects the drawing layer before lines are drawn into the main view.
void SetLayerForShowLineOrObject();

// An interactive point pick. A picked point fills out and gives true; Esc gives false and leaves out
// unchanged.
bool PickPoint(gePoint3d& out, const std::string& prompt);

// The host's save-as dialog: the chosen path without the ".nadu" extension, or an empty text on cancel.
CString SaveAs();

} // namespace libBEK
