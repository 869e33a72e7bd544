// The rectangular (four-chord) lattice ground-wire column with lightning rod ("矩形格构地线柱避雷针").
// A segment's cross-section is the rectangle of its width along X and its height along Y, centred on the
// column axis; the hang points lie in the middle of its four faces.
#pragma once

#include "model/MIRU_GCLR_Truss.h"

class MIRU_GCLR_Truss4 : public MIRU_GCLR_TrussBase<MIRU_GCLR_Truss4> {
    MIRU_OBJECT_CLASS(MIRU_GCLR_Truss4, MIRU_GCLR, 1014, true)

public:
    static constexpr double kSideFraction = 0.5;
    static constexpr std::int64_t kDefaultCrossSection = 10;

    MIRU_GCLR_Truss4() = default;
    ~MIRU_GCLR_Truss4() override = default;

    // The bottom segment: the four face codes 290 for a standalone column, else 272; the top segment (of
    // two or more): no face webs; the others 272; cross-section 10 in all.
    static LatticeWebTypes DefaultWebTypes(int segment, int count, bool single);
};
