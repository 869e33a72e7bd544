/*
 * Converts the five per-panel id lists and two chord ids into name lists for display and back into
 * ids. FromIds sets valid only when the five lists have equal lengths, and GetResult gives nothing
 * back without that flag.
 */
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign_Params.h"

MIRU_TrussBeamSectionAssignParams MIRU_TrussBeamSectionAssignParams::FromIds(
    const KX_ID& topChord, const KX_ID& bottomChord, const std::array<std::vector<KX_ID>, 5>& ids) {
    MIRU_TrussBeamSectionAssignParams params;
    for (const std::vector<KX_ID>& list : ids)
        if (list.size() != ids[0].size()) return params;
    params.top = MIRU_SectionNameList::FromIds({topChord});
    params.bottom = MIRU_SectionNameList::FromIds({bottomChord});
    for (std::size_t i = 0; i < ids.size(); ++i) params.lists[i] = MIRU_SectionNameList::FromIds(ids[i]);
    params.valid = true;
    return params;
}

int MIRU_TrussBeamSectionAssignParams::ListOfColumn(int column) {
    // The grid order swaps lists 1 with 2 and 3 with 4: column 3 gives list 4, stored at lists[3].
    // Entry 0 only fills the unused index.
    static constexpr int kLists[] = {0, 2, 1, 4, 3, 5};
    return column >= 1 && column <= 5 ? kLists[column] : 0;
}

void MIRU_TrussBeamSectionAssignParams::ApplyColumnResults(int column, const std::map<int, std::string>& results) {
    const int list = ListOfColumn(column);
    if (list == 0) return;
    lists[static_cast<std::size_t>(list - 1)].ApplyResults(results, 0);
}

bool MIRU_TrussBeamSectionAssignParams::GetResult(KX_ID& topChord, KX_ID& bottomChord,
                                                  std::array<std::vector<KX_ID>, 5>& ids) const {
    if (!valid) return false;
    // front() relies on valid: FromIds sets it only after building both chord lists from one id
    // each.
    topChord = top.Resolve().front();
    bottomChord = bottom.Resolve().front();
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = lists[i].Resolve();
    return true;
}
