#include "editors/gclr/MIRU_GCLRLatticePrograms.h"

namespace miru::gclrprograms {

void SetHeights(List& list, std::vector<GCLRHangLineRow>& current, double height) {
    SetHeight(list, height);
    for (GCLRHangLineRow& row : current) row.height = height;
}

List Relink(const List& current, List read) {
    List relinked;
    for (GCLRHangLineProgramInfo& program : read) {
        const GCLRHangLineProgramInfo existing = Find(current, program.name);
        if (existing.program.IsValid())
            relinked.emplace_back(existing.program, std::move(program.rows), std::string());
        else
            relinked.push_back(std::move(program));
    }
    return relinked;
}

} // namespace miru::gclrprograms
