// The choices of the lattice-column web section dialog, without a window: per segment the sections of
// four web member groups, shown by name. Grid column c (1 … 4) shows list c; segments are numbered from 1.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

struct MIRU_TrussColumnSectionAssignParams {
    std::array<MIRU_SectionNameList, 4> lists;
    // Four lists of one length were given; otherwise nothing is shown and the result is empty.
    bool valid = false;

    // One row per segment of the inputs; an id that names no section shows an empty name.
    static MIRU_TrussColumnSectionAssignParams FromIds(const std::array<std::vector<KX_ID>, 4>& ids);
    std::size_t SegmentCount() const { return lists[0].size(); }

    // The headings of the grid: "序号", then "前后斜杆" when the title contains "矩形" (else "正面斜杆"),
    // "左右斜杆", "横立杆", "内腹杆".
    static std::vector<std::wstring> Headings(const std::wstring& title);

    // Column-editor results for grid column c: node n sets segment n (entry n - 1) of list c.
    void ApplyColumnResults(int column, const std::map<int, std::string>& results);

    // The ids of the names shown, one list per group. False, leaving the outputs alone, for invalid inputs.
    bool GetResult(std::array<std::vector<KX_ID>, 4>& ids) const;
};
