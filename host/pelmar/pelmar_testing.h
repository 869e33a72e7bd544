// What the load-case template library stand-in recorded, for tests and miru-host.
//
// Application::saveTemplete goes into the call log as "Application::saveTemplete(type=T,templates=N)" and
// keeps a deep copy of the templates it was given: the caller deletes them right afterwards.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace host::pelmar {

struct SavedRow {
    std::string name;
    int kind = 0;
    std::array<double, 9> factors{};
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    int field1 = 0;
    int field2 = 0;
    std::vector<std::string> basic;          // list 0, one text per ultimate combination
    std::vector<std::string> serviceability; // list 1, one text per serviceability combination
};

struct SavedTemplate {
    std::string name;
    std::array<int, 7> checkBoxes{};
    std::vector<SavedRow> rows;
};

int saveCount();                                    // saveTemplete calls since the last reset
int savedType();                                    // Application::m_Type at the last save; 0 before any
const std::vector<SavedTemplate>& savedTemplates(); // the set of the last save; empty before any

} // namespace host::pelmar

namespace host::testing {

// The templates of the last save as canonical JSON: {"saves": n, "type": t, "templates": [{"name",
// "checkBoxes", "rows": [{"name", "kind", "factors", "a", "b", "c", "fields", "basic",
// "serviceability"}]}]}.
std::string combinationsJson();

} // namespace host::testing
