// The pipe-beam editor's preview: a schematic of the beam in its own frame (along +X from the origin, +Y its
// left side, +Z up, mm) with one line and one dimension per segment, a numbered circle under every node and
// an arrow for every hang point of the nodes shown. Drawn into the current preview between the caller's
// EditBgn and EditEnd.
#pragma once

#include <vector>

#include "model/MIRU_BeamBase.h"

namespace miru::cpb {

// The layer (group) name and colour of every entity of the preview.
inline constexpr const char* kPreviewLayer = "圆管梁";
inline constexpr unsigned char kPreviewColour = 2;

// Draws the beam of the node list; a symmetric half is drawn whole, its mirrored nodes numbered like the
// nodes they mirror.
void DrawPreview(const std::vector<BeamHangLineNode>& nodes, bool symmetric);

} // namespace miru::cpb
