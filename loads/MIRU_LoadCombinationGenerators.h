// The standard load combinations of one hang-line program, as lists of load-case names with factors.
//
// The generators themselves are operations of MIRU_LoadCombinationParaMgr (they read its switches and its
// basic wind pressure); this header holds what they hand out. A list comes in two forms:
//   host form (display false): every case name is one that the module defines in the host model, and the
//     wind factors of the icing, temperature, installation, maintenance and standard combinations carry
//     the scale 0.0625 / w0;
//   display form (display true): those wind cases and the temperature cases go by their display names
//     ("+X风W10K", "Δ-40", ...) and the scale is 1.
#pragma once

#include <string>
#include <vector>

struct LoadCombinationTerm {
    LoadCombinationTerm() = default;
    LoadCombinationTerm(std::string name, double value) : caseName(std::move(name)), factor(value) {}

    std::string caseName;
    double factor = 0.0;
    friend bool operator==(const LoadCombinationTerm&, const LoadCombinationTerm&) = default;
};

// One combination: its terms in order; no case name occurs twice.
using LoadCombination = std::vector<LoadCombinationTerm>;

struct LeftRightNameLists {
    std::vector<std::string> left;
    std::vector<std::string> right;
    friend bool operator==(const LeftRightNameLists&, const LeftRightNameLists&) = default;
};

// The load-case names of one hang-line program that its combinations are made of: the thirteen
// conductor-load cases, and per hang point the installation (D21k) and maintenance (D32k) case. The
// program hands them out (MIRU_HangLineProgram::GetCombinationCaseNames); empty lists stand for no program.
struct ProgramCaseNames {
    std::vector<std::string> cases;
    LeftRightNameLists installation;
    LeftRightNameLists maintenance;
    friend bool operator==(const ProgramCaseNames&, const ProgramCaseNames&) = default;
};
