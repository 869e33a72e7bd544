// The host's load-combination templates, one per hang-line program, handed over in the preprocessing
// right after the loads.
//
// A template is a table with one row per load case (the dead load, the four winds, the two temperature
// actions, the X and Y earthquakes, then the program's own cases with one row per hang point for D32k and
// D21k) and, per row, one factor entry for every ultimate and every serviceability combination of the
// program. The plan is computed as plain data first, then written into the host's template.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadCombinationGenerators.h"
#include "loads/MIRU_LoadTables.h"

class PMTemplete;

namespace miru {

struct CombinationTemplateRow {
    std::string name;
    ConductorCaseKind kind;
    std::vector<double> factors;        // the nine factors of the row's case
    std::vector<double> basic;          // one entry per ultimate combination
    std::vector<double> serviceability; // one entry per serviceability combination
    friend bool operator==(const CombinationTemplateRow&, const CombinationTemplateRow&) = default;
};

struct CombinationTemplatePlan {
    bool fits = false; // false: the template stays empty, without name or rows
    std::string name;
    std::vector<CombinationTemplateRow> rows;
};

// Everything one template is made from.
struct CombinationTemplateInputs {
    std::string programName;
    std::vector<std::string> programCases; // the program's 13 case names, suffixed
    LeftRightNameLists installation;       // the D21k cases per hang point
    LeftRightNameLists maintenance;        // the D32k cases per hang point
    std::vector<std::string> hostCases;    // the 13 case names without suffix
    std::map<std::string, ConductorCaseKind> kinds;
    std::map<std::string, std::vector<double>> factors;
    std::vector<LoadCombination> basic;
    std::vector<LoadCombination> serviceability;
};

// The rows and their factor entries. A term whose case has no row is left out, and the rows it does not
// name get 0 as always, so every row keeps one entry per combination. Not fitting (case lists and tables
// of different sizes): the empty plan.
CombinationTemplatePlan PlanLoadCombinationTemplate(const CombinationTemplateInputs& inputs);

// Name, the seven check-box values and the rows of the plan, into an empty template; nothing for a plan
// that does not fit.
void WriteLoadCombinationTemplate(const CombinationTemplatePlan& plan, PMTemplete& t);

// The template of one program, from the document and the load managers (host-form combinations). Nothing
// for an id that names no hang-line program or a null template.
void FillLoadCombinationTemplate(KX_ID program, PMTemplete* t);

// One template per listed hang-line program, after refreshing the basic wind pressure, saved in the host's
// library as type 5 and deleted again. With no program an empty list is saved.
void MakeLoadCombinationTemplates();

} // namespace miru
