// The choices of the truss-beam section assignment dialog, without a window: the two chord sections and,
// per panel, the sections of five member groups, all shown by name.
//
// Grid column c (1 … 5) shows list ListOfColumn(c): 2, 1, 4, 3, 5. Panels are numbered from 0.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

struct MIRU_TrussBeamSectionAssignParams {
    // Chord names with their original ids (one-entry lists).
    MIRU_SectionNameList top;
    MIRU_SectionNameList bottom;
    // Lists 1 … 5, one entry per panel.
    std::array<MIRU_SectionNameList, 5> lists;
    // The inputs were consistent (five lists of one length); otherwise nothing is shown or given back.
    bool valid = false;

    // One row per panel of the inputs; an id that names no section shows an empty name. Lists of different
    // lengths leave the struct invalid and empty.
    static MIRU_TrussBeamSectionAssignParams FromIds(const KX_ID& topChord, const KX_ID& bottomChord,
                                                     const std::array<std::vector<KX_ID>, 5>& ids);

    // The list (1 … 5) that grid column c shows; 0 for a column that shows none.
    static int ListOfColumn(int column);
    std::size_t PanelCount() const { return lists[0].size(); }

    // Column-editor results for grid column c: node n sets panel n of that column's list.
    void ApplyColumnResults(int column, const std::map<int, std::string>& results);

    // The ids of the names shown. False, leaving the outputs alone, when the struct is invalid.
    bool GetResult(KX_ID& topChord, KX_ID& bottomChord, std::array<std::vector<KX_ID>, 5>& ids) const;
};
