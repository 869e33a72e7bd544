// The lattice ground-wire column body, built for its two kinds.
#include "model/MIRU_GCLR_Truss.h"

#include <cmath>

#include "core/MIRU_Assert.h"
#include "core/MIRU_Object.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "core/MIRU_TextCodec.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The lattice of the defaults: bottom size, total height and segment length.
struct DefaultLattice {
    double bottom;
    double total;
    double segment;
};

// The ground-column case is tested first, so it wins over single. Total divided by segment gives
// the segment count in InitDefault: 3000 / 600 = 5 with a ground column, 12000 / 1200 = 10 when
// single, 6000 / 600 = 10 otherwise.
DefaultLattice DefaultLatticeOf(bool single, bool groundColumnExist) {
    if (groundColumnExist) return {600.0, 3000.0, 600.0};
    if (single) return {2000.0, 12000.0, 1200.0};
    return {1000.0, 6000.0, 600.0};
}

} // namespace

template <class Self>
double MIRU_GCLR_TrussBase<Self>::GetLRSecWidthAt(int i) const {
    MIRU_BUG_IF(i < 0 || static_cast<std::size_t>(i) >= m_LRSecWidth.size(), 0.0);
    return m_LRSecWidth[static_cast<std::size_t>(i)];
}

template <class Self>
double MIRU_GCLR_TrussBase<Self>::GetLRSecHeightAt(int i) const {
    MIRU_BUG_IF(i < 0 || static_cast<std::size_t>(i) >= m_LRSecHeight.size(), 0.0);
    return m_LRSecHeight[static_cast<std::size_t>(i)];
}

template <class Self>
std::vector<TrussSegmentSize> MIRU_GCLR_TrussBase<Self>::GetLRSegments() const {
    return miru::ZipSegments(m_LRSecLength, m_LRSecWidth, m_LRSecHeight);
}

template <class Self>
void MIRU_GCLR_TrussBase<Self>::SetLRSegments(std::vector<TrussSegmentSize> segments) {
    miru::UnzipSegments(segments, m_LRSecLength, m_LRSecWidth, m_LRSecHeight);
}

template <class Self>
std::vector<TrussSegmentSize> MIRU_GCLR_TrussBase<Self>::ComputeLRTaper(std::vector<TrussSegmentSize> segments,
                                                                        double bottomWidth, double bottomHeight,
                                                                        TaperAngles& widthTapers,
                                                                        TaperAngles& heightTapers) {
    return miru::ComputeLatticeTaper(std::move(segments), bottomWidth, bottomHeight, widthTapers, heightTapers);
}

template <class Self>
void MIRU_GCLR_TrussBase<Self>::AddDefaultLightningRodSec() {
    (void)AppendLightningRodsSec(miru::FindOrCreateLibrarySection(kRodSection, SectionType_CirclePipe));
}

// Looks the angle (degrees) up among StandardHangLineAngles and hands out the point at the same
// index, so the two orders must match. With d = 600 and h = 3000, an angle of 90 gives (0, 300,
// 3000). An angle outside the table returns false and leaves the point untouched; 360 is not
// folded to 0.
template <class Self>
bool MIRU_GCLR_TrussBase<Self>::PlanPoint(double w, double d, double h, double angle, gePoint3d& point) {
    const double side = Self::kSideFraction * w;
    const gePoint3d points[] = {gePoint3d(side, 0.0, h), gePoint3d(0.0, d / 2.0, h), gePoint3d(-side, 0.0, h),
                                gePoint3d(0.0, -d / 2.0, h)};
    for (std::size_t i = 0; i < StandardHangLineAngles.size(); ++i) {
        if (IsNearZero(angle - StandardHangLineAngles[i], 1e-6)) {
            point = points[i];
            return true;
        }
    }
    return false;
}

// Order matters: the lattice is stored first, because the web types need its segment count and the
// GX_1 program its top size and total height.
template <class Self>
void MIRU_GCLR_TrussBase<Self>::InitDefault(bool single, bool groundColumnExist) {
    SetDefaultName();
    m_Single = single;
    m_LightningRodExist = true;
    m_GroundColumnExist = groundColumnExist;

    const DefaultLattice lattice = DefaultLatticeOf(single, groundColumnExist);
    (void)SetGC_BtmWidth(lattice.bottom);
    (void)SetGC_BtmHeight(lattice.bottom);
    m_LoadWind = TrussColumnLoadWind::Defaults();

    const int n = static_cast<int>(lattice.total / lattice.segment);
    std::vector<TrussSegmentSize> segments;
    for (int i = 0; i < n; ++i) {
        // A size stays -1 where no rule below sets it. With a ground column only the last segment
        // gets one, 600; otherwise, with n = 10, segment 5 gets 1200 (single) or 600 and segment 9
        // gets 600. The last segment thus has a real size, which the hang points below read
        // directly.
        double size = -1.0;
        if (groundColumnExist) {
            if (i == n - 1) size = lattice.bottom;
        } else if (i == n - 1) {
            size = 600.0;
        } else if (i == n / 2) {
            size = single ? 1200.0 : 600.0;
        }
        segments.emplace_back(lattice.segment, size, size);
    }
    SetLRSegments(segments);

    const KX_ID chord = miru::FindOrCreateLibrarySection("L70X6", SectionType_Angle);
    m_LR_ChordMainSec = miru::SplitChordRecords(n, lattice.segment, chord, chord);
    // Cleared because the loop below appends one section per segment to each web list; leftovers
    // would shift the segment indices.
    m_LR_WebMainSec.clear();
    m_LR_FrontBackWebSubSec.clear();
    m_LR_LeftRightWebSubSec.clear();
    m_LR_InsideWebSec.clear();
    const KX_ID web = miru::FindOrCreateLibrarySection("L45X5", SectionType_Angle);
    for (int i = 0; i < n; ++i) {
        (void)AppendLR_WebMainSec(web);
        (void)AppendLR_FrontBackWebSubSec(web);
        (void)AppendLR_LeftRightWebSubSec(web);
        (void)AppendLR_InsideWebSec(web);
    }

    m_LR_SecInfo.clear();
    const int count = GetLRSecLengthCount();
    for (int i = 0; i < count; ++i) m_LR_SecInfo.push_back(Self::DefaultWebTypes(i, count, m_Single));

    m_BeTipDirect = false;
    m_LengthZs = {kRodLength};
    m_LightningRodsSec.clear();
    // One section per rod length, so both lists keep the same count.
    for (std::size_t i = 0; i < m_LengthZs.size(); ++i) AddDefaultLightningRodSec();

    // The dropped program ids are the editor's to clean up when it closes (a cancelled reset restores them).
    m_GJHangLineProgram.clear();
    if (m_GroundColumnExist && !m_LRSecWidth.empty() && !m_LRSecHeight.empty()) {
        const double w = m_LRSecWidth.back();
        const double d = m_LRSecHeight.back();
        const double z = SumLRSecLength();
        // The program is created with a placeholder point and angle, both replaced below by four
        // of each. That way AddNewProgram handles the naming and listing.
        const KX_ID id = AddNewProgram("GX_1", gePoint3d(), 0.0);
        MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(id);
        if (!program.Ptr()) return;
        std::vector<gePoint3d> points;
        for (const double angle : StandardHangLineAngles) {
            gePoint3d point;
            (void)PlanPoint(w, d, z, angle, point);
            points.push_back(point);
        }
        program->SetHangLinePoint(points);
        // Radians, in the order of StandardHangLineAngles, because point i and angle i belong
        // together.
        program->SetHangLineAngle({0.0, kPi / 2.0, kPi, 3.0 * kPi / 2.0});
    }
}

template <class Self>
std::vector<KX_ID> MIRU_GCLR_TrussBase<Self>::GetSectionIDs() const {
    std::vector<KX_ID> ids;
    for (const ChordSectionRecord& record : m_LR_ChordMainSec) ids.push_back(record.section);
    for (const std::vector<KX_ID>* list : {&m_LR_WebMainSec, &m_LR_FrontBackWebSubSec, &m_LR_LeftRightWebSubSec,
                                           &m_LR_InsideWebSec, &m_LightningRodsSec})
        ids.insert(ids.end(), list->begin(), list->end());
    return ids;
}

template <class Self>
void MIRU_GCLR_TrussBase<Self>::CopyFrom(const KX_ID& source) {
    MIRU_GCLR::CopyFrom(source);
    MIRU_ObjPtr<Self> from(source);
    // A ground-wire column of another kind stops here: it has given its flags and programs through
    // the base copy, but no lattice.
    if (!from.Ptr()) return;
    (void)SetGC_BtmWidth(from->m_GC_BtmWidth);
    (void)SetGC_BtmHeight(from->m_GC_BtmHeight);
    SetLRSecLength(from->m_LRSecLength);
    SetLRSecWidth(from->m_LRSecWidth);
    SetLRSecHeight(from->m_LRSecHeight);
    SetLoadWind(from->m_LoadWind);
    SetLR_SecInfo(from->m_LR_SecInfo);
    SetLR_ChordMainSec(from->m_LR_ChordMainSec);
    (void)SetLR_WebMainSec(from->m_LR_WebMainSec);
    (void)SetLR_FrontBackWebSubSec(from->m_LR_FrontBackWebSubSec);
    (void)SetLR_LeftRightWebSubSec(from->m_LR_LeftRightWebSubSec);
    (void)SetLR_InsideWebSec(from->m_LR_InsideWebSec);
    SetLightningRodExist(from->m_LightningRodExist);
    SetBeTipDirect(from->m_BeTipDirect);
    (void)SetLengthZs(from->m_LengthZs);
    (void)SetLightningRodsSec(from->m_LightningRodsSec);
}

template <class Self>
std::vector<GCLRHangLineProgramRows> MIRU_GCLR_TrussBase<Self>::GetHangLinePrograms() const {
    return ProgramsAsRows(SumLRSecLength());
}

template <class Self>
void MIRU_GCLR_TrussBase<Self>::SetHangLinePrograms(std::vector<GCLRHangLineProgramRows> programs) {
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    // The stored sizes may be -1 as InitDefault leaves them, so the taper is computed first and
    // the top size read from its result.
    const std::vector<TrussSegmentSize> segments =
        ComputeLRTaper(GetLRSegments(), m_GC_BtmWidth, m_GC_BtmHeight, widthTapers, heightTapers);
    // No segments means no top size; the stored programs then stay as they were.
    if (segments.empty()) return;
    const double w = segments.back().width;
    const double d = segments.back().height;
    gePoint3d unused;
    // Rows at an angle outside the standard four are switched off here, since the lambda below
    // ignores PlanPoint's result and would store a default point for them. An entry whose rows are
    // all switched off keeps its program, without points.
    for (GCLRHangLineProgramRows& entry : programs)
        for (GCLRHangLineRow& row : entry.rows)
            if (row.used && !PlanPoint(w, d, row.height, row.angle, unused)) row.used = false;
    // The plan offset comes from the top segment for each row, whatever its height.
    StoreRowPrograms(programs, [w, d](double height, double angle) {
        gePoint3d point;
        (void)PlanPoint(w, d, height, angle, point);
        return point;
    });
}

LatticeWebTypes MIRU_GCLR_Truss3::DefaultWebTypes(int segment, int, bool single) {
    // The && binds tighter than ?:, so 290 goes only to segment 0 of a standalone column.
    return LatticeWebTypes(segment == 0 && single ? 290 : 272, kDefaultCrossSection);
}

LatticeWebTypes MIRU_GCLR_Truss4::DefaultWebTypes(int segment, int count, bool single) {
    // Segment 0 is tested before the last one, so a column with one segment gets the first-segment
    // value, not 0.
    if (segment == 0) return LatticeWebTypes(single ? 290 : 272, kDefaultCrossSection);
    if (segment == count - 1) return LatticeWebTypes(0, kDefaultCrossSection);
    return LatticeWebTypes(272, kDefaultCrossSection);
}

// The member bodies live in this source file, so both kinds must be instantiated here; without
// these lines their users would fail to link.
template class MIRU_GCLR_TrussBase<MIRU_GCLR_Truss3>;
template class MIRU_GCLR_TrussBase<MIRU_GCLR_Truss4>;
