// The lattice columns: tapered steel lattice towers standing on the ground, described bottom up as a stack
// of segments. Chords (legs) run up the edges with sections by runs of segments; each segment has its web
// patterns, its face diagonal, horizontal and inner web sections; a ground-wire column may stand on top.
// MIRU_TrussColumn is the base of the four-legged MIRU_TrussColumnRectangle and the three-legged
// MIRU_TrussColumnTriangle; only those two are ever created.
#pragma once

#include <cstdint>
#include <vector>

#include "kx.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussColumnRecords.h"

#define MIRU_TrussColumn_MEMBERS(M)                                                                         \
    M(VALUE, std::int32_t, TopLinkType, )                                                                    \
    M(CHECKED, double, BaseWidth, IsColumnWidth)                                                             \
    M(CHECKED, double, BaseHeight, IsColumnWidth)                                                            \
    M(CHECKED, double, EarthingDepth, IsEarthingDepth)                                                       \
    M(LIST, double, ColSecLength, )                                                                          \
    M(LIST, double, ColSecWidth, )                                                                           \
    M(LIST, double, ColSecHeight, )                                                                          \
    M(VALUE, TrussColumnLoadWind, LoadWind, )                                                                \
    M(LIST, LatticeWebTypes, SecInfo, )                                                                      \
    M(LIST, ChordSectionRecord, ChordSecInfo, )                                                              \
    M(CHECKED_LIST, KX_ID, FrontBackWebSec, miru::IsSectionId)                                               \
    M(CHECKED_LIST, KX_ID, LeftRightWebSec, miru::IsSectionId)                                               \
    M(CHECKED_LIST, KX_ID, HoriPoleSec, miru::IsSectionId)                                                   \
    M(CHECKED_LIST, KX_ID, InsideWebSec, miru::IsSectionId)                                                  \
    M(CHECKED, KX_ID, GCLR, miru::IsGroundWireColumnId)

class MIRU_TrussColumn : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_TrussColumn, MIRU_GJBase, 1018, false)
    MIRU_MEMBERS(MIRU_TrussColumn_MEMBERS)

public:
    // TopLinkType: how the chords meet at the top.
    static constexpr std::int32_t kMemberConnection = 0;  // "杆件连接"
    static constexpr std::int32_t kPlateConnection = 1;   // "钢板连接"

    MIRU_TrussColumn() = default;
    ~MIRU_TrussColumn() override = default;

    // A base width or height (mm): not 0 and below 1000000; negative values pass, NaN fails.
    static bool IsColumnWidth(double x) { return x != 0.0 && x < 1000000.0; }
    // A soil cover depth (mm): below 1000000, 0 and negative values included; NaN fails.
    static bool IsEarthingDepth(double x) { return x < 1000000.0; }

    // {ColSecLength[i], ColSecWidth[i], ColSecHeight[i]} per segment; empty when the counts differ.
    std::vector<TrussSegmentSize> GetColSegments() const;
    // Replaces the three lists with the segments' lengths, widths and heights.
    void SetColSegments(const std::vector<TrussSegmentSize>& segments);
    // The segments with every size filled in by the straight taper from the base sizes given (the callers
    // pass BaseWidth and BaseHeight); the taper lists are set. Reads nothing of the object.
    static std::vector<TrussSegmentSize> ComputeColTaper(std::vector<TrussSegmentSize> segments, double baseWidth,
                                                         double baseHeight, TaperAngles& widthTapers,
                                                         TaperAngles& heightTapers);
    // The column's height: the sum of ColSecLength.
    double SumColSecLength() const { return miru::SumLengths(m_ColSecLength); }

    // The chord section of every ChordSecInfo record, then every id of FrontBackWebSec, LeftRightWebSec,
    // HoriPoleSec and InsideWebSec, repeats included.
    std::vector<KX_ID> GetSectionIDs() const override;
    // From a lattice column: the name "Copy_" + the source's made unique among lattice columns, no placed
    // instances, then every member through its setter (a refused value keeps this object's own).
    virtual void CopyFrom(const KX_ID& source);
    // The defaults of a new column: name from "TC_1"; base 2200 x 2200; twenty segments of 1200 tapering
    // to 1200 at the top of segment 10 and to 600 at the top; chords "D325X12.0" (segments 0 to 10) and
    // "D325X10.0"; webs "L90X8", horizontals "L100X8", inner webs "L70X6"; sections found or created.
    // The ground-wire column reference is not touched.
    virtual void SetDefaults();
};

// The four-legged lattice column.
class MIRU_TrussColumnRectangle : public MIRU_TrussColumn {
    MIRU_OBJECT_CLASS(MIRU_TrussColumnRectangle, MIRU_TrussColumn, 1020, true)

public:
    // Cross-section pattern of its defaults.
    static constexpr std::int64_t kDefaultCrossSection = 10;

    MIRU_TrussColumnRectangle() = default;
    ~MIRU_TrussColumnRectangle() override = default;

    // Only from a four-legged lattice column; another source changes nothing.
    void CopyFrom(const KX_ID& source) override;
    // The base defaults, then per segment the face patterns 290 (segment 0) or 272 and cross-section 10.
    void SetDefaults() override;
};

// The three-legged lattice column.
class MIRU_TrussColumnTriangle : public MIRU_TrussColumn {
    MIRU_OBJECT_CLASS(MIRU_TrussColumnTriangle, MIRU_TrussColumn, 1019, true)

public:
    static constexpr std::int64_t kDefaultCrossSection = 28;

    MIRU_TrussColumnTriangle() = default;
    ~MIRU_TrussColumnTriangle() override = default;

    // Only from a three-legged lattice column; another source changes nothing.
    void CopyFrom(const KX_ID& source) override;
    // The base defaults, then per segment the face patterns 290 (segment 0) or 272 and cross-section 28.
    void SetDefaults() override;
};
