// The segment grid of every lattice editor, filled from the segments: a header row, then one row per
// segment with the top segment first; the node number (read only), the length, the width and the height
// as whole numbers, and three picture cells (front faces, left faces, diaphragms) that drop down the
// pictures of their bitmaps.
#pragma once

#include <vector>

#include "editors/common/MIRU_LatticeSegments.h"
#include "grid/GridCtrl.h"

namespace miru::latticesegments {

// The picture cells' choices: the face and diaphragm bitmaps in picture order and the picture width the
// cells share.
struct GridPictures {
    const std::vector<int>& faceBitmapIds;
    const std::vector<int>& diaphragmBitmapIds;
    const double* pictureWidth;
};

// Replaces the grid's cells by the header texts and the rows (bottom segment first), then sets the
// column widths: 40, 70, 70, 70 and a third each of what the grid's client width leaves beyond 250.
void FillSegmentGrid(CGridCtrl& grid, const wchar_t* const (&headers)[7], const std::vector<GridRow>& bottomFirst,
                     const GridPictures& pictures);

} // namespace miru::latticesegments
