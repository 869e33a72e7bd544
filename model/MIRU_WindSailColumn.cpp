/*
 * Fills, copies and lists the members of a wind-sail column and converts between its separate
 * upper and lower lists and the joined ones. RebuildWorkingLists joins the member lists, and
 * ApplyWorkingLists cuts the joined lists apart again and stores the halves. Both put the upper
 * part first, so the length of TopLengthZs alone tells where the cut lies. OnCreatePost and
 * CopyFrom therefore rebuild once the heights and patterns are set.
 */
#include "model/MIRU_WindSailColumn.h"

#include <string>

#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

template <class T> std::vector<T> Joined(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

} // namespace

void MIRU_WindSailColumn::OnCreatePost() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("WSC_1", RTTI()));
    (void)SetBaseWidth(7000.0);
    (void)SetEarthingDepth(0.0);

    ClearBotLengthZs();
    for (int i = 0; i < 3; ++i)
        (void)AppendBotLengthZs(11000.0);
    // The loop counts the heights the list really holds, so a refused height gets no pattern.
    ClearSecInfo();
    for (std::size_t i = 0; i < m_BotLengthZs.size(); ++i)
        AppendSecInfo(1);
    ClearTopLengthZs();
    for (int i = 0; i < 2; ++i)
        (void)AppendTopLengthZs(4500.0);
    ClearSecInfo2();
    for (std::size_t i = 0; i < m_TopLengthZs.size(); ++i)
        AppendSecInfo2(1);
    // Must come before the joint count below, which reads m_AllLengthZs.
    RebuildWorkingLists();

    SetHasMainBrace(true);
    (void)SetMainBraceWidth(4000.0);
    SetHasSecBrace(true);
    (void)SetSecBraceWidth(1900.0);
    SetLoadWind(2.0, 1.3);

    // Joints lie between neighbouring segments: 2 upper and 3 lower ones give 5 heights and 4
    // joints. The empty test keeps the unsigned subtraction from wrapping round to a huge count.
    const std::size_t joints = m_AllLengthZs.empty() ? 0 : m_AllLengthZs.size() - 1;
    const KX_ID pipe = miru::FindOrCreateLibrarySection(miru::kColumnPipeSection, SectionType_CirclePipe);
    (void)SetColumnSec(pipe);
    (void)SetMainBraceSec(pipe);
    (void)SetSecBraceSec(pipe);
    ClearBeamSecHor();
    for (std::size_t i = 0; i < joints; ++i)
        (void)AppendBeamSecHor(pipe);
    ClearBeamSecTil();
    for (std::size_t i = 0; i < joints; ++i)
        (void)AppendBeamSecTil(pipe);
    const KX_ID angle = miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle);
    ClearBeamSecSub();
    for (std::size_t i = 0; i < joints; ++i)
        (void)AppendBeamSecSub(angle);
}

void MIRU_WindSailColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_WindSailColumn> from(source);
    if (!from.Ptr()) return;
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from->GetFrameName(), RTTI()));
    (void)SetBaseWidth(from->GetBaseWidth());
    (void)SetEarthingDepth(from->GetEarthingDepth());
    // The lists are taken before the clear: the source may be this column.
    const std::vector<double> bottom = from->GetBotLengthZs();
    const std::vector<double> top = from->GetTopLengthZs();
    ClearBotLengthZs();
    (void)SetBotLengthZs(bottom);
    ClearTopLengthZs();
    (void)SetTopLengthZs(top);
    // The patterns belong to the segments: without them the copy would show the source's heights with
    // patterns of another column.
    SetSecInfo(from->GetSecInfo());
    SetSecInfo2(from->GetSecInfo2());
    SetHasMainBrace(from->GetHasMainBrace());
    (void)SetMainBraceWidth(from->GetMainBraceWidth());
    SetHasSecBrace(from->GetHasSecBrace());
    (void)SetSecBraceWidth(from->GetSecBraceWidth());
    SetLoadWind(from->GetLoadWind());
    (void)SetGCLR(from->GetGCLR());
    (void)SetColumnSec(from->GetColumnSec());
    (void)SetMainBraceSec(from->GetMainBraceSec());
    (void)SetSecBraceSec(from->GetSecBraceSec());
    (void)SetBeamSecHor(from->GetBeamSecHor());
    (void)SetBeamSecTil(from->GetBeamSecTil());
    (void)SetBeamSecSub(from->GetBeamSecSub());
    RebuildWorkingLists();
}

std::vector<KX_ID> MIRU_WindSailColumn::GetSectionIDs() const {
    // Repeated ids stay in: a new column with 4 joints gives 3 + 4 + 4 + 4 = 15 entries drawn from
    // two sections.
    std::vector<KX_ID> ids{m_ColumnSec, m_MainBraceSec, m_SecBraceSec};
    ids.insert(ids.end(), m_BeamSecHor.begin(), m_BeamSecHor.end());
    ids.insert(ids.end(), m_BeamSecTil.begin(), m_BeamSecTil.end());
    ids.insert(ids.end(), m_BeamSecSub.begin(), m_BeamSecSub.end());
    return ids;
}

void MIRU_WindSailColumn::RebuildWorkingLists() {
    m_TopLengthZsCopy = m_TopLengthZs;
    m_SecInfo2Copy = m_SecInfo2;
    // Heights and patterns are joined separately, so an index names the same segment in both lists
    // only while SecInfo2 is as long as TopLengthZs.
    m_AllLengthZs = Joined(m_TopLengthZsCopy, m_BotLengthZs);
    m_AllSecInfo = Joined(m_SecInfo2Copy, m_SecInfo);
}

bool MIRU_WindSailColumn::ApplyWorkingLists() {
    // The cut comes from the member list: with 2 upper and 3 lower segments, entries 0 and 1 go up
    // and 2 to 4 go down. Values can change this way, but not the number of segments in a part.
    const std::size_t upper = m_TopLengthZs.size();
    const std::size_t segments = upper + m_BotLengthZs.size();
    if (m_AllLengthZs.size() != segments || m_AllSecInfo.size() != segments) return false;
    const auto split = m_AllLengthZs.begin() + static_cast<std::ptrdiff_t>(upper);
    const std::vector<double> top(m_AllLengthZs.begin(), split);
    const std::vector<double> bottom(split, m_AllLengthZs.end());
    // Both halves are checked before either is stored, so a bad lower height cannot leave the
    // upper part already changed.
    if (!CheckTopLengthZs(top) || !CheckBotLengthZs(bottom)) return false;
    (void)SetTopLengthZs(top);
    (void)SetBotLengthZs(bottom);
    const auto patterns = m_AllSecInfo.begin() + static_cast<std::ptrdiff_t>(upper);
    SetSecInfo2(std::vector<std::uint64_t>(m_AllSecInfo.begin(), patterns));
    SetSecInfo(std::vector<std::uint64_t>(patterns, m_AllSecInfo.end()));
    RebuildWorkingLists();
    return true;
}
