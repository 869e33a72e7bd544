/*
 * Adds to the common truss beam what the rectangular kind needs: the web patterns of four faces, a
 * link type and the choice of height for the side hang lines. The defaults first lay out the
 * panels, then derive node records and web patterns from them, and compute the points last.
 */
#include "model/MIRU_TrussBeamRectangle.h"

BeamHangLinePoints MIRU_TrussBeamRectangle::ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes,
                                                                  bool symmetric) const {
    // The side lines lie at half the beam height or at 0: a height of 1800 gives 900. The vertical
    // line stays at 0 in both cases.
    return TrussHangLinePoints(std::move(nodes), symmetric, m_BeHangLineMid ? m_TBeamHeight / 2.0 : 0.0, 0.0);
}

void MIRU_TrussBeamRectangle::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> from(source);
    // Leaves before the base copy, which would accept a truss beam of another kind.
    if (!from.Ptr()) return;
    const std::uint64_t link = from->m_TB4LinkType;
    const bool mid = from->m_BeHangLineMid;
    const std::vector<TrussBeamRectSectionInfo> infos = from->m_SectionInfo;
    MIRU_TrussBeam::CopyFrom(source);
    m_TB4LinkType = link;
    m_BeHangLineMid = mid;
    m_SectionInfo = infos;
}

void MIRU_TrussBeamRectangle::ApplyKindLayout(bool forLength) {
    m_SectionInfo.clear();
    // DefaultNodes also refills m_NodeInfo, which StoreDefaultPoints reads afterwards. The
    // seven-node default gives six records of 6, 6, 1, 1.
    for (const std::int64_t t : DefaultNodes(forLength, true)) m_SectionInfo.emplace_back(6, 6, t, t);
}

void MIRU_TrussBeamRectangle::SetDefaultsForLength(double length) {
    MIRU_TrussBeam::SetDefaultsForLength(length);
    (void)SetTBeamType(5);
    m_TB4LinkType = 1;
    m_BeHangLineMid = false;
    ApplyKindLayout(true);
    StoreDefaultPoints(false, false);
}

void MIRU_TrussBeamRectangle::SetDefaults() {
    MIRU_TrussBeam::SetDefaults();
    (void)SetTBeamType(5);
    m_TB4LinkType = 1;
    m_BeHangLineMid = false;
    ApplyKindLayout(false);
    // The base has just reduced the list to the new program, so the first entry is that one.
    StoreDefaultPoints(true, false);
}

void MIRU_TrussBeamRectangle::SetDefaultsForLinkType(double length, std::uint64_t linkType) {
    ClearFrameID();
    m_TB4LinkType = linkType;
    m_BeSymmetric = false;
    m_BeHangLineMid = false;
    // Link type 2 drops the offsets, which changes the panels: a length of 15000 gives thirteen,
    // ten of 1200 and three of 1000, where offsets of 300 give twelve of 1200.
    const bool toLattice = linkType == 2;
    (void)SetTBeamType(toLattice ? 7 : 5);
    ApplyDefaultSizes(toLattice ? 0.0 : 300.0);
    m_BeamSecLength.clear();
    (void)SetBeamLength(length);
    LayOutPanelsForNetSpan();
    ApplyDefaultSections();
    ApplyKindLayout(true);
    // No program is created here; the points go to all programs already listed.
    StoreDefaultPoints(false, true);
}
