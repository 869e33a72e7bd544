// The triangular truss beam: two lower chords side by side, TBeamWidth apart in the bottom face, and one
// upper chord TBeamHeight above their middle. Besides the truss-beam base it holds the web patterns of
// its three faces per panel: "SectionInfo" has one record per panel (one fewer than "BeamSecLength"),
// record i for the panel that ends at node i + 1.
#pragma once

#include <cstddef>
#include <vector>

#include "kx.h"
#include "model/MIRU_TrussBeam.h"

#define MIRU_TrussBeamTriangle_MEMBERS(M) M(LIST, TrussBeamTriSectionInfo, SectionInfo, )

class MIRU_TrussBeamTriangle : public MIRU_TrussBeam,
                               public MIRU_TrussPanelGrid<MIRU_TrussBeamTriangle, TrussBeamTriSectionInfo,
                                                          TrussBeamTriSecLengthSectionInfo> {
    MIRU_OBJECT_CLASS(MIRU_TrussBeamTriangle, MIRU_TrussBeam, 1008, true)
    MIRU_MEMBERS(MIRU_TrussBeamTriangle_MEMBERS)

public:
    MIRU_TrussBeamTriangle() = default;
    ~MIRU_TrussBeamTriangle() override = default;

    // Left (x, +W/2, 0), right (x, -W/2, 0), vertical (x, 0, 0): the two lower chords and their middle.
    BeamHangLinePoints ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric) const override;
    // The base's copy and the web patterns; nothing when the source is not a triangular truss beam.
    void CopyFrom(const KX_ID& source) override;
    // The base's defaults for the length, type 1, hang nodes at n/4, n/2 and 3n/4 with all three flags,
    // web patterns {6, t, t} (t: 1, then 2 after mid-span), and the points stored into the first program.
    void SetDefaultsForLength(double length) override;
    // The base's defaults, type 1, hang nodes n-1 and n/2+1 with all three flags, web patterns {6, 1, 1},
    // and the mirrored points stored into the first program.
    void SetDefaults() override;

private:
    void ApplyKindDefaults(bool forLength);
};
