/*
 * Fills a reinforced-concrete wall, with fixed defaults or from another wall, and lists its
 * sections. Both fills write through the member setters, so the checks declared for the members
 * apply, and both ask the manager for a unique name.
 */
#include "model/MIRU_FireWall.h"

#include <string>

#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"

void MIRU_FireWall_RC::OnCreatePost() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("FHQ_1", RTTI()));
    SetLoadWind(2.0, 1.3);
    SetHasL0Beam(true);
    (void)SetL0BOffsetZ(100.0);
    (void)SetLengthZSoil(600.0);
    SetConcreteGrade(MIRU_ConcreteGrade(30));
    // The loop appends, so the list is emptied first; otherwise a second run would leave four
    // storeys instead of two.
    ClearLengthZs();
    for (int i = 0; i < 2; ++i)
        (void)AppendLengthZs(3000.0);
    ClearLengthXs();
    for (int i = 0; i < 3; ++i)
        (void)AppendLengthXs(4000.0);

    // The section setters accept only ids of rectangle sections, so the library is asked for that
    // type.
    const auto rectangle = [](const char* name) {
        return miru::FindOrCreateLibrarySection(name, SectionType_Rectangle);
    };
    (void)SetSecColumnEdge(rectangle(miru::kWallEdgeColumnSection));
    (void)SetSecColumnMid(rectangle(miru::kWallMidColumnSection));
    (void)SetSecBeamTop(rectangle(miru::kWallTopBeamSection));
    (void)SetSecBeamMid(rectangle(miru::kWallMidBeamSection));
    (void)SetSecBeamBase(rectangle(miru::kWallTieBeamSection));
}

void MIRU_FireWall_RC::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_FireWall_RC> from(source);
    if (!from.Ptr()) return;
    // The prefix goes on before the name is made unique, so the result is unique as a whole.
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from->GetFrameName(), RTTI()));
    (void)SetLengthXs(from->GetLengthXs());
    (void)SetLengthZs(from->GetLengthZs());
    (void)SetLengthZSoil(from->GetLengthZSoil());
    SetHasL0Beam(from->GetHasL0Beam());
    (void)SetL0BOffsetZ(from->GetL0BOffsetZ());
    SetLoadWind(from->GetLoadWind());
    SetConcreteGrade(from->GetConcreteGrade());
    (void)SetSecColumnEdge(from->GetSecColumnEdge());
    (void)SetSecBeamTop(from->GetSecBeamTop());
    (void)SetSecColumnMid(from->GetSecColumnMid());
    (void)SetSecBeamMid(from->GetSecBeamMid());
    (void)SetSecBeamBase(from->GetSecBeamBase());
}

std::vector<KX_ID> MIRU_FireWall_RC::GetSectionIDs() const {
    return {m_SecColumnEdge, m_SecBeamTop, m_SecColumnMid, m_SecBeamMid, m_SecBeamBase};
}
