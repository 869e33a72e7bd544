// Main-view drawing of the orthogonal axis grids (the layout itself is MIRU_OrthGrids::AxisLayout).
#pragma once

#include "geo/point.h"

class MIRU_OrthGrids;

// Draws the grid's layout at the point into the main view (AddLine4, colour 100, flag 1, the segment's
// axis text, empty second text) and stores the handles, in drawing order, as the grid's "Entities"; the
// old list stays when nothing was drawn. The view is not refreshed.
void MIRU_DrawGridAt(MIRU_OrthGrids& grid, const gePoint3d& at);

// Removes the drawn lines of every listed grid of exactly the grid class, then refreshes the view.
// Handles that name nothing in this run (read from an earlier one) are harmless.
void MIRU_ClearGridAxes();

// When the component manager lists a grid (derived classes included): sets the host's line layer, draws
// every listed grid at its "OriginPnt" in list order, and refreshes. Does nothing at all otherwise.
void MIRU_DrawGridAxes();
