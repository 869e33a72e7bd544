// The inverted triangular truss beam: two upper chords side by side in the top face and one lower chord
// below their middle. Besides the truss-beam base it holds the web patterns of its three faces per panel
// ("SectionInfo", one record per panel, as for the upright kind) and a stored end offset that only the
// document and the defaults touch.
#pragma once

#include <cstddef>
#include <vector>

#include "kx.h"
#include "model/MIRU_TrussBeam.h"

#define MIRU_TrussBeamTri_UpsideDn_MEMBERS(M)                                                               \
    M(LIST, TrussBeamTriSectionInfo, SectionInfo, )                                                          \
    M(CHECKED, double, BeamEndOffset, IsOffsetValid)

class MIRU_TrussBeamTri_UpsideDn : public MIRU_TrussBeam,
                                   public MIRU_TrussPanelGrid<MIRU_TrussBeamTri_UpsideDn, TrussBeamTriSectionInfo,
                                                              TrussBeamTriSecLengthSectionInfo> {
    MIRU_OBJECT_CLASS(MIRU_TrussBeamTri_UpsideDn, MIRU_TrussBeam, 1009, true)
    MIRU_MEMBERS(MIRU_TrussBeamTri_UpsideDn_MEMBERS)

public:
    MIRU_TrussBeamTri_UpsideDn() = default;
    ~MIRU_TrussBeamTri_UpsideDn() override = default;

    // Left (x, +W/2, 0), right (x, -W/2, 0): the upper chords; vertical (x, 0, -H): the lower chord.
    BeamHangLinePoints ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric) const override;
    // The base's copy and the web patterns; the end offset is kept. Nothing when the source is not an
    // inverted triangular truss beam.
    void CopyFrom(const KX_ID& source) override;
    // As the upright kind's, with end offset 50 and hang nodes carrying left and right points only.
    void SetDefaultsForLength(double length) override;
    void SetDefaults() override;

private:
    void ApplyKindDefaults(bool forLength);
};
