/*
 * Sets up an inverted triangular truss beam: its hang points, its copy and its defaults. Both
 * default routines let the base set the panels first, then ApplyKindDefaults rebuilds the web
 * patterns and stores the hang points.
 */
#include "model/MIRU_TrussBeamTri_UpsideDn.h"

BeamHangLinePoints MIRU_TrussBeamTri_UpsideDn::ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes,
                                                                     bool symmetric) const {
    return TrussHangLinePoints(std::move(nodes), symmetric, 0.0, -m_TBeamHeight);
}

void MIRU_TrussBeamTri_UpsideDn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_TrussBeamTri_UpsideDn> from(source);
    if (!from.Ptr()) return;
    // Taken before the base copy runs, so nothing that copy does to this object can alter them,
    // even when the source is this object.
    const std::vector<TrussBeamTriSectionInfo> infos = from->m_SectionInfo;
    MIRU_TrussBeam::CopyFrom(source);
    m_SectionInfo = infos;
}

void MIRU_TrussBeamTri_UpsideDn::ApplyKindDefaults(bool forLength) {
    (void)SetTBeamType(1);
    (void)SetBeamEndOffset(50.0);
    m_SectionInfo.clear();
    for (const std::int64_t t : DefaultNodes(forLength, false)) m_SectionInfo.emplace_back(6, t, t);
    StoreDefaultPoints(!forLength, false);
}

void MIRU_TrussBeamTri_UpsideDn::SetDefaultsForLength(double length) {
    MIRU_TrussBeam::SetDefaultsForLength(length);
    ApplyKindDefaults(true);
}

void MIRU_TrussBeamTri_UpsideDn::SetDefaults() {
    MIRU_TrussBeam::SetDefaults();
    ApplyKindDefaults(false);
}
