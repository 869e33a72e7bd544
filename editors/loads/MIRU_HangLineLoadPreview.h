// The preview of the hang-line program assignment pane: for one placed copy of a beam or ground-wire
// column and one assignment row, an arrow per hang point with the load's name, drawn into the host's main
// 3D view, and the highlighting of the host elements of the copies concerned. The state is the list of
// highlighted copies and of drawn entities, so that the next event can remove them again.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_GJBase.h"
#include "p4k/data_block.h"

// The assignment of one placed copy as the pane's grid shows it.
struct HangLineAssignRow {
    int frame = 0;
    std::string programName;
    KX_ID leftLoad;  // the ground-wire load for a ground-wire column
    KX_ID rightLoad; // always invalid for a ground-wire column

    HangLineAssignRow() = default;
    HangLineAssignRow(int f, std::string name, KX_ID left, KX_ID right)
        : frame(f), programName(std::move(name)), leftLoad(left), rightLoad(right) {}
    friend bool operator==(const HangLineAssignRow&, const HangLineAssignRow&) = default;
};

struct HangLinePreviewState {
    std::vector<FrameRecord> highlighted;
    std::vector<qDataBlock32> drawn;
};

namespace miru::preview {

// Draws the loads of one placed copy of a beam (left and right hang points, once the vertical ones) and
// adds the copy to the highlighted copies.
void DrawBeamLoads(HangLinePreviewState& state, const KX_ID& member, const HangLineAssignRow& row);
// The same for a ground-wire column: one arrow per hang point along its own angle.
void DrawGroundWireLoads(HangLinePreviewState& state, const KX_ID& member, const HangLineAssignRow& row);
// Removes every drawn entity, then empties the list.
void ClearDrawnLoads(HangLinePreviewState& state);
// Highlighting on for every highlighted copy.
void HighlightMembers(const HangLinePreviewState& state);
// Highlighting off for every highlighted copy, then the list is emptied.
void UnhighlightMembers(HangLinePreviewState& state);
// Highlighting off for every placed copy of every beam and ground-wire column.
void ClearAllHighlights();

} // namespace miru::preview
