/*
 * Holds the four name lists behind the web section grid; FromIds accepts only lists of equal
 * length, and the flag it sets decides whether GetResult hands ids back.
 */
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign_Params.h"

MIRU_TrussColumnSectionAssignParams MIRU_TrussColumnSectionAssignParams::FromIds(
    const std::array<std::vector<KX_ID>, 4>& ids) {
    MIRU_TrussColumnSectionAssignParams params;
    for (const std::vector<KX_ID>& list : ids)
        if (list.size() != ids[0].size()) return params;
    for (std::size_t i = 0; i < ids.size(); ++i) params.lists[i] = MIRU_SectionNameList::FromIds(ids[i]);
    params.valid = true;
    return params;
}

std::vector<std::wstring> MIRU_TrussColumnSectionAssignParams::Headings(const std::wstring& title) {
    // Only the heading of column 1 depends on the title; the order and number of columns stay the
    // same.
    const bool rectangular = title.find(L"矩形") != std::wstring::npos;
    return {L"序号", rectangular ? L"前后斜杆" : L"正面斜杆", L"左右斜杆", L"横立杆", L"内腹杆"};
}

void MIRU_TrussColumnSectionAssignParams::ApplyColumnResults(int column, const std::map<int, std::string>& results) {
    if (column < 1 || column > 4) return;
    // Results are numbered from 1: node 3 of column 2 sets entry 2 of lists[1].
    lists[static_cast<std::size_t>(column - 1)].ApplyResults(results, 1);
}

bool MIRU_TrussColumnSectionAssignParams::GetResult(std::array<std::vector<KX_ID>, 4>& ids) const {
    if (!valid) return false;
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = lists[i].Resolve();
    return true;
}
