#include "model/MIRU_AColumn.h"

#include "core/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"

void MIRU_AColumn::OnCreatePost() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("GZ_1", RTTI()));
    (void)SetLengthXB(4000.0);
    (void)SetLengthXT(150.0);
    ClearLengthZs();
    for (int i = 0; i < 3; ++i) (void)AppendLengthZs(8000.0);
    (void)SetLengthSoil(0.0);
    (void)SetLengthYB(4000.0);
    (void)SetLengthYT(200.0);
    SetHasBrace(true);
    SetHasExtra(true);
    SetLoadWind(2.0, 1.3);

    const std::size_t joints = m_LengthZs.empty() ? 0 : m_LengthZs.size() - 1;
    ClearBeamSecMain();
    const KX_ID pipe = miru::FindOrCreateLibrarySection(miru::kColumnPipeSection, SectionType_CirclePipe);
    (void)SetColumnSec(pipe);
    (void)SetBraceSec(pipe);
    for (std::size_t i = 0; i < joints; ++i) (void)AppendBeamSecMain(pipe);
    ClearBeamSecSub();
    const KX_ID angle = miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle);
    for (std::size_t i = 0; i < joints; ++i) (void)AppendBeamSecSub(angle);

    (void)SetGCLR(miru::SharedPipeGroundWireColumn());
}

void MIRU_AColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_AColumn> from(source);
    if (!from.Ptr()) return;
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from->GetFrameName(), RTTI()));
    (void)SetLengthXB(from->GetLengthXB());
    (void)SetLengthXT(from->GetLengthXT());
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
    (void)SetFireWall_RC(from->GetFireWall_RC());
    (void)SetColumnSec(from->GetColumnSec());
    (void)SetBraceSec(from->GetBraceSec());
    (void)SetBeamSecMain(from->GetBeamSecMain());
    (void)SetBeamSecSub(from->GetBeamSecSub());
}

std::vector<KX_ID> MIRU_AColumn::GetSectionIDs() const {
    std::vector<KX_ID> ids{m_ColumnSec, m_BraceSec};
    ids.insert(ids.end(), m_BeamSecMain.begin(), m_BeamSecMain.end());
    ids.insert(ids.end(), m_BeamSecSub.begin(), m_BeamSecSub.end());
    return ids;
}

void MIRU_AColumn::AppendDefaultBeamSecMain() {
    (void)AppendBeamSecMain(miru::FindOrCreateLibrarySection(miru::kColumnPipeSection, SectionType_CirclePipe));
}

void MIRU_AColumn::AppendDefaultBeamSecSub() {
    (void)AppendBeamSecSub(miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle));
}
