/*
 * Hands defaults and copying to the templates shared with the A-frame column, and leaves the
 * column unchanged when the source is another type.
 */
#include "model/MIRU_CirclePipeColumn.h"

void MIRU_CirclePipeColumn::OnCreatePost() { (void)miru::ApplyColumnDefaults(*this); }

void MIRU_CirclePipeColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> from(source);
    if (from.Ptr()) miru::CopyColumnValues(*this, *from.Ptr());
}

std::vector<KX_ID> MIRU_CirclePipeColumn::GetSectionIDs() const {
    std::vector<KX_ID> ids{m_ColumnSec, m_BraceSec};
    ids.insert(ids.end(), m_BeamSecSub.begin(), m_BeamSecSub.end());
    return ids;
}
