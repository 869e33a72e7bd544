/*
 * Sets up and copies an A-frame column by first running the routines shared with the pipe column,
 * then handling the members those do not touch: root opening, top width, main diaphragms and fire
 * wall.
 */
#include "model/MIRU_AColumn.h"

void MIRU_AColumn::OnCreatePost() {
    const KX_ID pipe = miru::ApplyColumnDefaults(*this);
    (void)SetLengthXB(4000.0);
    (void)SetLengthXT(150.0);
    ClearBeamSecMain();
    // One section per joint, so the shared defaults must already have filled the heights: three
    // segments give two diaphragms. Writing i + 1 avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < m_LengthZs.size(); ++i) (void)AppendBeamSecMain(pipe);
}

void MIRU_AColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_AColumn> from(source);
    if (!from.Ptr()) return;
    miru::CopyColumnValues(*this, *from.Ptr());
    (void)SetLengthXB(from->GetLengthXB());
    (void)SetLengthXT(from->GetLengthXT());
    (void)SetFireWall_RC(from->GetFireWall_RC());
    (void)SetBeamSecMain(from->GetBeamSecMain());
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
