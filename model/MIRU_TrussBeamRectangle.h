// The rectangular truss beam: a truss TBeamWidth wide and TBeamHeight deep with four faces. Besides the
// truss-beam base it holds the web patterns of the four faces per panel ("SectionInfo", one record per
// panel, record i for the panel that ends at node i + 1), the joint at its two ends ("TB4LinkType": 1 to
// A-frame columns, 2 to lattice columns) and whether conductors hang at mid-height of the side faces
// ("BeHangLineMid").
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kx.h"
#include "model/MIRU_TrussBeam.h"

#define MIRU_TrussBeamRectangle_MEMBERS(M)                                                                  \
    M(LIST, TrussBeamRectSectionInfo, SectionInfo, )                                                         \
    M(VALUE, std::uint64_t, TB4LinkType, )                                                                   \
    M(VALUE, bool, BeHangLineMid, )

class MIRU_TrussBeamRectangle : public MIRU_TrussBeam,
                                public MIRU_TrussPanelGrid<MIRU_TrussBeamRectangle, TrussBeamRectSectionInfo,
                                                           TrussBeamRectSecLengthSectionInfo> {
    MIRU_OBJECT_CLASS(MIRU_TrussBeamRectangle, MIRU_TrussBeam, 1010, true)
    MIRU_MEMBERS(MIRU_TrussBeamRectangle_MEMBERS)

public:
    MIRU_TrussBeamRectangle() = default;
    ~MIRU_TrussBeamRectangle() override = default;

    // The reset of a change of end joint: the placed records are dropped, link type k (type 7 with both
    // offsets 0 for k = 2, else type 5 with offsets 300), not symmetric, default sizes, panels by the panel
    // rule for the length (a refused length keeps the stored one), default sections, node records and
    // web patterns as for a length, and the same default points stored into every program of the beam.
    // The name, the program list and the program names stay.
    void SetDefaultsForLinkType(double length, std::uint64_t linkType);

    // Left (x, +W/2, z), right (x, -W/2, z) with z = H/2 when hanging at mid-height, else 0; vertical
    // (x, 0, 0).
    BeamHangLinePoints ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric) const override;
    // The base's copy, the link type, the mid-height choice and the web patterns; nothing when the source
    // is not a rectangular truss beam.
    void CopyFrom(const KX_ID& source) override;
    // The base's defaults for the length, type 5, link type 1, bottom hanging, hang nodes at n/4, n/2 and
    // 3n/4, web patterns {6, 6, t, t}, and the points stored into the first program.
    void SetDefaultsForLength(double length) override;
    // The base's defaults, type 5, link type 1, bottom hanging, hang nodes n-1 and n/2+1, web patterns
    // {6, 6, 1, 1}, and the mirrored points stored into the first program.
    void SetDefaults() override;

private:
    // Node records and web patterns of the defaults.
    void ApplyKindLayout(bool forLength);
};
