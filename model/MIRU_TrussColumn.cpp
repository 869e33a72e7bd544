/*
 * Copies lattice columns and builds their default state. The base class does the work both kinds
 * share: segments, chords, web sections and wind factors. The four-legged and three-legged kinds
 * guard the copy by source kind and, after the base defaults, add web patterns for as many
 * segments as the base has set. Segment arithmetic is left to the helpers in the miru namespace.
 */
#include "model/MIRU_TrussColumn.h"

#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The default lattice: twenty segments of 1200, given sizes at segments 10 and 19.
constexpr int kDefaultSegments = 24000 / 1200;
constexpr double kDefaultSegmentLength = 1200.0;
constexpr double kDefaultBase = 2200.0;

} // namespace

std::vector<TrussSegmentSize> MIRU_TrussColumn::GetColSegments() const {
    return miru::ZipSegments(m_ColSecLength, m_ColSecWidth, m_ColSecHeight);
}

void MIRU_TrussColumn::SetColSegments(const std::vector<TrussSegmentSize>& segments) {
    miru::UnzipSegments(segments, m_ColSecLength, m_ColSecWidth, m_ColSecHeight);
}

std::vector<TrussSegmentSize> MIRU_TrussColumn::ComputeColTaper(std::vector<TrussSegmentSize> segments, double baseWidth,
                                                                double baseHeight, TaperAngles& widthTapers,
                                                                TaperAngles& heightTapers) {
    return miru::ComputeLatticeTaper(std::move(segments), baseWidth, baseHeight, widthTapers, heightTapers);
}

// Ids are gathered list by list without removing duplicates, so a default column returns its two
// chord ids followed by 80 web ids, most of them repeats.
std::vector<KX_ID> MIRU_TrussColumn::GetSectionIDs() const {
    std::vector<KX_ID> ids;
    for (const ChordSectionRecord& record : m_ChordSecInfo) ids.push_back(record.section);
    for (const std::vector<KX_ID>* list : {&m_FrontBackWebSec, &m_LeftRightWebSec, &m_HoriPoleSec, &m_InsideWebSec})
        ids.insert(ids.end(), list->begin(), list->end());
    return ids;
}

// Accepts either kind of lattice column; the derived classes narrow this to their own kind before
// calling it. A source that is no lattice column leaves the object as it was, name included.
void MIRU_TrussColumn::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_TrussColumn> from(source);
    if (!from.Ptr()) return;
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from->GetFrameName(), MIRU_TrussColumn::RTTI()));
    ClearFrameID();
    SetTopLinkType(from->m_TopLinkType);
    (void)SetBaseWidth(from->m_BaseWidth);
    (void)SetBaseHeight(from->m_BaseHeight);
    (void)SetEarthingDepth(from->m_EarthingDepth);
    SetColSecLength(from->m_ColSecLength);
    SetColSecWidth(from->m_ColSecWidth);
    SetColSecHeight(from->m_ColSecHeight);
    SetLoadWind(from->m_LoadWind);
    SetSecInfo(from->m_SecInfo);
    SetChordSecInfo(from->m_ChordSecInfo);
    (void)SetFrontBackWebSec(from->m_FrontBackWebSec);
    (void)SetLeftRightWebSec(from->m_LeftRightWebSec);
    (void)SetHoriPoleSec(from->m_HoriPoleSec);
    (void)SetInsideWebSec(from->m_InsideWebSec);
    (void)SetGCLR(from->m_GCLR);
}

void MIRU_TrussColumn::SetDefaults() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("TC_1", MIRU_TrussColumn::RTTI()));
    m_TopLinkType = kMemberConnection;
    (void)SetBaseWidth(kDefaultBase);
    (void)SetBaseHeight(kDefaultBase);
    (void)SetEarthingDepth(0.0);
    m_LoadWind = TrussColumnLoadWind::Defaults();

    const int n = kDefaultSegments;
    std::vector<TrussSegmentSize> segments;
    for (int i = 0; i < n; ++i) {
        // With n = 20, segment 10 gets 1200 and segment 19 gets 600; -1 marks a size as not given,
        // to be filled by the taper. From the base of 2200 the width then falls by 1000 over
        // eleven segments, about 90.9 each, and by 600 over the next nine, about 66.7 each.
        const double size = i == n - 1 ? 600.0 : i == n / 2 ? 1200.0 : -1.0;
        segments.emplace_back(kDefaultSegmentLength, size, size);
    }
    SetColSegments(segments);

    // The web lists are filled by appending below, so without clearing, a second call would leave
    // 40 entries for 20 segments.
    m_ChordSecInfo.clear();
    m_FrontBackWebSec.clear();
    m_LeftRightWebSec.clear();
    m_HoriPoleSec.clear();
    m_InsideWebSec.clear();
    const KX_ID lowerChord = miru::FindOrCreateLibrarySection("D325X12.0", SectionType_CirclePipe);
    const KX_ID upperChord = miru::FindOrCreateLibrarySection("D325X10.0", SectionType_CirclePipe);
    // For 20 segments the lower chord record gets eleven lengths (segments 0 to 10) and the upper
    // one nine (11 to 19).
    m_ChordSecInfo = miru::SplitChordRecords(n, kDefaultSegmentLength, lowerChord, upperChord);

    const KX_ID horizontal = miru::FindOrCreateLibrarySection("L100X8", SectionType_Angle);
    const KX_ID web = miru::FindOrCreateLibrarySection("L90X8", SectionType_Angle);
    const KX_ID inner = miru::FindOrCreateLibrarySection("L70X6", SectionType_Angle);
    for (int i = 0; i < n; ++i) {
        (void)AppendFrontBackWebSec(web);
        (void)AppendLeftRightWebSec(web);
        (void)AppendHoriPoleSec(horizontal);
        (void)AppendInsideWebSec(inner);
    }
}

namespace {

// The web patterns of the defaults: 290 on every face of the bottom segment, 272 above; one
// cross-section pattern throughout.
std::vector<LatticeWebTypes> DefaultSecInfo(std::size_t count, std::int64_t crossSection) {
    std::vector<LatticeWebTypes> info;
    for (std::size_t i = 0; i < count; ++i) info.emplace_back(i == 0 ? 290 : 272, crossSection);
    return info;
}

} // namespace

// The base would also take a three-legged source, whose default cross-section code is 28 instead
// of 10, hence the check on the kind first.
void MIRU_TrussColumnRectangle::CopyFrom(const KX_ID& source) {
    if (source.IsDerived(MIRU_TrussColumnRectangle::RTTI())) MIRU_TrussColumn::CopyFrom(source);
}

void MIRU_TrussColumnRectangle::SetDefaults() {
    MIRU_TrussColumn::SetDefaults();
    // Must follow the base defaults: the count comes from the length list they set, giving one
    // {290, 10} and nineteen {272, 10}.
    m_SecInfo = DefaultSecInfo(m_ColSecLength.size(), kDefaultCrossSection);
}

void MIRU_TrussColumnTriangle::CopyFrom(const KX_ID& source) {
    if (source.IsDerived(MIRU_TrussColumnTriangle::RTTI())) MIRU_TrussColumn::CopyFrom(source);
}

void MIRU_TrussColumnTriangle::SetDefaults() {
    MIRU_TrussColumn::SetDefaults();
    m_SecInfo = DefaultSecInfo(m_ColSecLength.size(), kDefaultCrossSection);
}
