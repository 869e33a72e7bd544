/*
 * Gives the upright triangular truss beam its hang points, copy and defaults. Each default routine
 * runs the base's version first, because ApplyKindDefaults then derives the web patterns and hang
 * points on top of that result.
 */
#include "model/MIRU_TrussBeamTriangle.h"

BeamHangLinePoints MIRU_TrussBeamTriangle::ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes,
                                                                 bool symmetric) const {
    return TrussHangLinePoints(std::move(nodes), symmetric, 0.0, 0.0);
}

void MIRU_TrussBeamTriangle::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_TrussBeamTriangle> from(source);
    if (!from.Ptr()) return;
    const std::vector<TrussBeamTriSectionInfo> infos = from->m_SectionInfo;
    MIRU_TrussBeam::CopyFrom(source);
    m_SectionInfo = infos;
}

void MIRU_TrussBeamTriangle::ApplyKindDefaults(bool forLength) {
    (void)SetTBeamType(1);
    m_SectionInfo.clear();
    // Rebuilt from empty, so repeated calls do not pile up records; t fills the last two fields,
    // giving {6, 1, 1} for t = 1.
    for (const std::int64_t t : DefaultNodes(forLength, true)) m_SectionInfo.emplace_back(6, t, t);
    StoreDefaultPoints(!forLength, false);
}

void MIRU_TrussBeamTriangle::SetDefaultsForLength(double length) {
    MIRU_TrussBeam::SetDefaultsForLength(length);
    ApplyKindDefaults(true);
}

void MIRU_TrussBeamTriangle::SetDefaults() {
    MIRU_TrussBeam::SetDefaults();
    ApplyKindDefaults(false);
}
