#include "model/MIRU_CirclePipeColumn.h"

#include "core/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"

void MIRU_CirclePipeColumn::OnCreatePost() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("GZ_1", RTTI()));
    ClearLengthZs();
    for (int i = 0; i < 3; ++i) (void)AppendLengthZs(8000.0);
    (void)SetLengthSoil(0.0);
    (void)SetLengthYB(4000.0);
    (void)SetLengthYT(200.0);
    SetHasBrace(true);
    SetHasExtra(true);
    SetLoadWind(2.0, 1.3);

    const KX_ID pipe = miru::FindOrCreateLibrarySection(miru::kColumnPipeSection, SectionType_CirclePipe);
    (void)SetColumnSec(pipe);
    (void)SetBraceSec(pipe);
    ClearBeamSecSub();
    const KX_ID angle = miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle);
    for (std::size_t i = 0; i + 1 < m_LengthZs.size(); ++i) (void)AppendBeamSecSub(angle);

    (void)SetGCLR(miru::SharedPipeGroundWireColumn());
}

void MIRU_CirclePipeColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> from(source);
    if (!from.Ptr()) return;
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from->GetFrameName(), RTTI()));
    const std::vector<double> lengths = from->GetLengthZs();  // taken before the clear: the source may be this
    ClearLengthZs();
    (void)SetLengthZs(lengths);
    (void)SetLengthSoil(from->GetLengthSoil());
    (void)SetLengthYB(from->GetLengthYB());
    (void)SetLengthYT(from->GetLengthYT());
    SetHasBrace(from->GetHasBrace());
    SetHasExtra(from->GetHasExtra());
    SetLoadWind(from->GetLoadWind());
    (void)SetGCLR(from->GetGCLR());
    (void)SetColumnSec(from->GetColumnSec());
    (void)SetBraceSec(from->GetBraceSec());
    (void)SetBeamSecSub(from->GetBeamSecSub());
}

std::vector<KX_ID> MIRU_CirclePipeColumn::GetSectionIDs() const {
    std::vector<KX_ID> ids{m_ColumnSec, m_BraceSec};
    ids.insert(ids.end(), m_BeamSecSub.begin(), m_BeamSecSub.end());
    return ids;
}
