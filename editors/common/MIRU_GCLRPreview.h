// Preview drawing of the ground-wire column with lightning rod that stands on a column's top, shared by
// the column editors. A pipe ground-wire column draws its ground-wire part, its rod and their height
// chain; a four-chord lattice one its segments, their numbers and dimensions and its steel-pipe rod. Any
// other kind draws nothing. A value that cannot be drawn stops the drawing where it stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editors/common/MIRU_LatticePreview.h"
#include "geo/point.h"
#include "geo/vector.h"
#include "kx.h"

struct MIRU_GCLRPreviewStyle {
    // Where the pipe kind's height chain starts and the side it is offset to.
    gePoint3d pipeChainStart;
    geVector3d pipeChainSide;
    // When set, the pipe kind is dimensioned piece by piece instead of by one chain: the ground-wire part
    // and each rod piece get their own dimension on the line through the top moved by this offset, text
    // to `pipePieceSide`, with `pipePieceLastFlag` as the dimension's last flag. Every rod piece is drawn
    // then, whatever its length.
    std::optional<geVector3d> pipePieceOffset;
    geVector3d pipePieceSide = geVector3d::kNXAxis;
    bool pipePieceLastFlag = false;
    // Layer of the lattice kind's chords (colour 2) and of its numbered segment circles (colour 2).
    std::string chordLayer;
    std::string circleLayer;
    MIRU_LatticePreviewStyle lattice;
};

// The members of a pipe ground-wire column standing on `base`: its ground-wire part of `height` (colour 1,
// layer "地线柱") when `groundColumn`, then its rod segments (colour 1, layer "避雷针") on top of it. The
// point where the rod starts.
gePoint3d MIRU_DrawPipeGCLRMembers(const gePoint3d& base, bool groundColumn, double height,
                                   const std::vector<double>& rod);

// Draws the ground-wire column `gclr` standing on the point `top`.
void MIRU_DrawGCLRPreview(const KX_ID& gclr, const gePoint3d& top, const MIRU_GCLRPreviewStyle& style);
