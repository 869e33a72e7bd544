// The triangular (three-chord) lattice ground-wire column with lightning rod ("三角形格构地线柱避雷针").
// A segment's triangle, in the column's plan frame, has its base along X at y = -height/2 from
// x = -width/2 to +width/2 and its apex at (0, +height/2).
#pragma once

#include "model/MIRU_GCLR_Truss.h"

class MIRU_GCLR_Truss3 : public MIRU_GCLR_TrussBase<MIRU_GCLR_Truss3> {
    MIRU_OBJECT_CLASS(MIRU_GCLR_Truss3, MIRU_GCLR, 1015, true)

public:
    // The 0 and 180 degree hang points lie mid-way up the two sloping faces: at a quarter of the width.
    static constexpr double kSideFraction = 0.25;
    static constexpr std::int64_t kDefaultCrossSection = 28;

    MIRU_GCLR_Truss3() = default;
    ~MIRU_GCLR_Truss3() override = default;

    // Every segment: the four face codes 290 for the bottom one of a standalone column, else 272;
    // cross-section 28.
    static LatticeWebTypes DefaultWebTypes(int segment, int count, bool single);
};
