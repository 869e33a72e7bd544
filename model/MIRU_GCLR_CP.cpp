#include "model/MIRU_GCLR_CP.h"

#include "sections/MIRU_SectionMgr.h"

void MIRU_GCLR_CP::InitDefault(bool single, bool rodOnly) {
    SetDefaultName();
    m_Single = single;
    if (m_Single || rodOnly) {
        m_GroundColumnExist = false;
        m_LightningRodSegCount = 3;
    } else {
        m_GroundColumnExist = true;
        m_LightningRodSegCount = 0;
    }
    // The dropped program ids are the editor's to clean up when it closes (a cancelled reset restores them).
    m_GJHangLineProgram.clear();
    if (m_GroundColumnExist) {
        m_GCHeight = kDefaultHeight;
        (void)AddNewProgram("GX_1", gePoint3d(0.0, 0.0, m_GCHeight), 0.0);
    } else {
        m_GCHeight = 0.0;
    }
    m_LRLengthZs.assign(static_cast<std::size_t>(m_LightningRodSegCount), kDefaultRodLength);
    SetLoadWind(2.0, 1.3);

    const KX_ID section = miru::FindOrCreateLibrarySection("D194X12.0", SectionType_CirclePipe);
    (void)SetGroundColumnSec(section);
    m_LightningRodsSec.clear();
    for (std::int32_t i = 0; i < m_LightningRodSegCount; ++i)
        (void)AppendLightningRodsSec(section);
}

std::vector<KX_ID> MIRU_GCLR_CP::GetSectionIDs() const {
    std::vector<KX_ID> ids{m_GroundColumnSec};
    ids.insert(ids.end(), m_LightningRodsSec.begin(), m_LightningRodsSec.end());
    return ids;
}

void MIRU_GCLR_CP::CopyFrom(const KX_ID& source) {
    MIRU_GCLR::CopyFrom(source);
    MIRU_ObjPtr<MIRU_GCLR_CP> from(source);
    if (!from.Ptr() || from.Ptr() == this) return;
    m_LightningRodSegCount = from->m_LightningRodSegCount;
    (void)SetGCHeight(from->m_GCHeight);
    // The rod lists are taken as they are, not through the setters that refuse an empty list, so that
    // they stay in step with the copied count: a rodless source gives a rodless copy.
    m_LRLengthZs = from->m_LRLengthZs;
    m_LightningRodsSec = from->m_LightningRodsSec;
    (void)SetGroundColumnSec(from->m_GroundColumnSec);
    m_LoadWind = from->m_LoadWind;
}

std::vector<GCLRHangLineProgramRows> MIRU_GCLR_CP::GetHangLinePrograms() const {
    return ProgramsAsRows(m_GCHeight);
}

void MIRU_GCLR_CP::SetHangLinePrograms(std::vector<GCLRHangLineProgramRows> programs) {
    StoreRowPrograms(programs, [](double height, double) { return gePoint3d(0.0, 0.0, height); });
}
