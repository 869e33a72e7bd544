// The circular-pipe ground-wire column with lightning rod ("圆管地线柱避雷针"): a pipe of height
// "GCHeight" carrying the ground-wire hang points, and above it a lightning rod of pipe segments stacked
// bottom first, one length and one section per segment. Either part may be missing.
#pragma once

#include <cstdint>
#include <vector>

#include "kx.h"
#include "model/MIRU_GCLR.h"

#define MIRU_GCLR_CP_MEMBERS(M)                                                                             \
    M(CHECKED, KX_ID, GroundColumnSec, miru::IsSectionId)                                                          \
    M(CHECKED_LIST, KX_ID, LightningRodsSec, miru::IsSectionId)                                                    \
    M(CHECKED, double, GCHeight, AcceptAny)                                                                  \
    M(CHECKED_LIST, double, LRLengthZs, AcceptAny)                                                           \
    M(VALUE, std::int32_t, LightningRodSegCount, )                                                           \
    M(WIND, LoadWindPair, LoadWind, )

class MIRU_GCLR_CP : public MIRU_GCLR {
    MIRU_OBJECT_CLASS(MIRU_GCLR_CP, MIRU_GCLR, 1013, true)
    MIRU_MEMBERS(MIRU_GCLR_CP_MEMBERS)

public:
    // Length of a default rod segment and height of a default ground-wire part (mm).
    static constexpr double kDefaultRodLength = 3000.0;
    static constexpr double kDefaultHeight = 3000.0;

    MIRU_GCLR_CP() = default;
    ~MIRU_GCLR_CP() override = default;

    static bool AcceptAny(double) { return true; }

    // Every member to its defaults: a name from "BLZ_1"; standalone or rod-only gives no ground-wire part
    // and three rod segments of 3000, otherwise a ground-wire part of 3000 with one program "GX_1" (point
    // (0, 0, 3000), angle 0) and no rod; wind (2.0, 1.3); every section "D194X12.0", found or created.
    // Former program ids are dropped from the list, not destroyed.
    void InitDefault(bool single, bool rodOnly);

    // The ground-wire part's section, then every rod section, in order.
    std::vector<KX_ID> GetSectionIDs() const override;
    // The base copy, then, from a pipe ground-wire column, the rod count, height, rod lengths, sections
    // and wind. Rod lengths and sections are copied as they are (also when empty), so they stay in step
    // with the copied count.
    void CopyFrom(const KX_ID& source) override;
    // The row rule with the default height "GCHeight".
    std::vector<GCLRHangLineProgramRows> GetHangLinePrograms() const override;
    // The rebuild rule with the point (0, 0, height) on the pipe axis for every angle.
    void SetHangLinePrograms(std::vector<GCLRHangLineProgramRows> programs) override;
};
