// What the two lattice ground-wire columns with lightning rod share: a lattice mast of segments stacked
// along Z with tapered sizes, chord, face, horizontal and diaphragm sections and web patterns per segment,
// and on top the lightning rod, either a plain tip or steel-pipe segments with their own lengths and
// sections. Hang points lie at the top of the lattice, on its outline.
//
// MIRU_GCLR_TrussBase<Self> is the body of MIRU_GCLR_Truss3 (three chords) and MIRU_GCLR_Truss4 (four
// chords): both classes derive from MIRU_GCLR in the object framework and register these members under their
// own class records. Self supplies
//     static constexpr double kSideFraction;   // plan X of the 0 and 180 degree hang points, times the width
//     static LatticeWebTypes DefaultWebTypes(int segment, int count, bool single);
#pragma once

#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_TrussColumnRecords.h"

#define MIRU_GCLR_TrussBase_MEMBERS(M)                                                                      \
    M(CHECKED, double, GC_BtmWidth, miru::IsComponentWidth)                                                  \
    M(CHECKED, double, GC_BtmHeight, miru::IsComponentWidth)                                                 \
    M(VALUE, bool, LightningRodExist, )                                                                      \
    M(LIST, double, LRSecLength, )                                                                           \
    M(LIST, double, LRSecWidth, )                                                                            \
    M(LIST, double, LRSecHeight, )                                                                           \
    M(VALUE, TrussColumnLoadWind, LoadWind, )                                                                \
    M(LIST, LatticeWebTypes, LR_SecInfo, )                                                                   \
    M(LIST, ChordSectionRecord, LR_ChordMainSec, )                                                           \
    M(CHECKED_LIST, KX_ID, LR_WebMainSec, miru::IsSectionId)                                                 \
    M(CHECKED_LIST, KX_ID, LR_FrontBackWebSubSec, miru::IsSectionId)                                         \
    M(CHECKED_LIST, KX_ID, LR_LeftRightWebSubSec, miru::IsSectionId)                                         \
    M(CHECKED_LIST, KX_ID, LR_InsideWebSec, miru::IsSectionId)                                               \
    M(VALUE, bool, BeTipDirect, )                                                                            \
    M(CHECKED_LIST, KX_ID, LightningRodsSec, miru::IsSectionId)                                              \
    M(CHECKED_LIST, double, LengthZs, AcceptAnyLength)

template <class Self>
class MIRU_GCLR_TrussBase : public MIRU_GCLR {
public:
    // The members are Self's and register with Self's class record.
    using MIRU_ThisClass = Self;
    static const KX_RTTI* RTTI() { return Self::RTTI(); }

    MIRU_MEMBERS(MIRU_GCLR_TrussBase_MEMBERS)

public:
    // The default steel-pipe segment of the lightning rod.
    static constexpr const char* kRodSection = "D70X5.0";
    static constexpr double kRodLength = 3000.0;

    static bool AcceptAnyLength(double) { return true; }

    int GetLRSecLengthCount() const { return static_cast<int>(m_LRSecLength.size()); }
    // Element i of the width or height list; i must be below the list's count (else a report and 0).
    double GetLRSecWidthAt(int i) const;
    double GetLRSecHeightAt(int i) const;

    // {LRSecLength[i], LRSecWidth[i], LRSecHeight[i]} per segment; empty when the counts differ.
    std::vector<TrussSegmentSize> GetLRSegments() const;
    // Replaces the three lists with the segments' lengths, widths and heights.
    void SetLRSegments(std::vector<TrussSegmentSize> segments);
    // The segments with every size filled in by the straight taper from the bottom sizes given (the callers
    // pass GC_BtmWidth and GC_BtmHeight); the taper lists are set. Reads nothing of the object.
    static std::vector<TrussSegmentSize> ComputeLRTaper(std::vector<TrussSegmentSize> segments, double bottomWidth,
                                                        double bottomHeight, TaperAngles& widthTapers,
                                                        TaperAngles& heightTapers);
    // The height of the lattice: the sum of LRSecLength.
    double SumLRSecLength() const { return miru::SumLengths(m_LRSecLength); }
    // Appends the section "D70X5.0" (found, else created as a library pipe) to LightningRodsSec.
    void AddDefaultLightningRodSec();

    // Every member to its defaults. Ground-wire column: bottom 600, five segments of 600, prismatic, and
    // one program "GX_1" with four hang points at the top; otherwise a lightning rod with bottom 2000 and
    // ten segments of 1200 (single) or 1000 and ten of 600, narrowing at segment 5 and to 600 at the top.
    // Chords "L70X6" in two runs, webs "L45X5", one rod segment of 3000 in "D70X5.0", not a plain tip.
    // Former program ids are dropped from the list, not destroyed.
    void InitDefault(bool single, bool groundColumnExist);

    // The chord section of every LR_ChordMainSec record, then the ids of LR_WebMainSec,
    // LR_FrontBackWebSubSec, LR_LeftRightWebSubSec, LR_InsideWebSec and LightningRodsSec.
    std::vector<KX_ID> GetSectionIDs() const override;
    // The base copy, then, from a column of the same kind, every lattice member through its setter.
    void CopyFrom(const KX_ID& source) override;
    // The row rule with the default height SumLRSecLength().
    std::vector<GCLRHangLineProgramRows> GetHangLinePrograms() const override;
    // Nothing when the lattice has no segments; else the rebuild rule with the points on the outline of
    // the tapered top segment at the row's height (0 and 180 degrees: on the X axis at kSideFraction of the
    // width; 90 and 270: on the Y axis at half the height). A used row of another direction has no place on
    // the outline: it is stored as unused, so the program keeps equal point and angle counts.
    void SetHangLinePrograms(std::vector<GCLRHangLineProgramRows> programs) override;

    // The hang point of a standard direction (0, 90, 180 or 270 degrees, within 1e-6) at height h on the
    // outline of a top segment of width w and height d; false for another direction.
    static bool PlanPoint(double w, double d, double h, double angle, gePoint3d& point);

protected:
    MIRU_GCLR_TrussBase() = default;
    ~MIRU_GCLR_TrussBase() override = default;
};
