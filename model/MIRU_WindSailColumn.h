// The wind-sail column ("风帆柱"): one main column section with an optional main ("主端撑") and secondary
// ("副端撑") end brace, divided in height into an upper ("上段") and a lower ("下段") part of segments,
// with diaphragms ("横隔"), diagonals ("斜杆") and secondary diaphragms ("次横隔") between them, and
// optionally a ground-wire column with lightning rods on top ("附属构件"). It is edited and listed but
// never placed. Lengths in millimetres.
#pragma once

#include <cstdint>
#include <vector>

#include "kx.h"
#include "model/MIRU_GJBase.h"

namespace miru {

// A width of the wind-sail column (mm): not 0 and below 1000000; negative values pass, NaN fails.
inline bool IsSailWidth(double x) {
    return x != 0.0 && x < 1000000.0;
}
// Its soil cover (mm): below 1000000, 0 and negative values included; NaN fails.
inline bool IsSailEarthingDepth(double x) {
    return x < 1000000.0;
}

} // namespace miru

#define MIRU_WindSailColumn_MEMBERS(M)                                                                       \
    M(CHECKED, double, BaseWidth, miru::IsSailWidth)                                                         \
    M(CHECKED, double, EarthingDepth, miru::IsSailEarthingDepth)                                             \
    M(CHECKED, double, MainBraceWidth, miru::IsSailWidth)                                                    \
    M(CHECKED, double, SecBraceWidth, miru::IsSailWidth)                                                     \
    M(VALUE, bool, HasMainBrace, )                                                                           \
    M(VALUE, bool, HasSecBrace, )                                                                            \
    M(LIST, std::uint64_t, SecInfo, )                                                                        \
    M(LIST, std::uint64_t, SecInfo2, )                                                                       \
    M(CHECKED_LIST, double, TopLengthZs, miru::IsSegmentLength)                                              \
    M(CHECKED_LIST, double, BotLengthZs, miru::IsSegmentLength)                                              \
    M(WIND, LoadWindPair, LoadWind, )                                                                        \
    M(CHECKED, KX_ID, GCLR, miru::IsGroundWireColumnId)                                                      \
    M(CHECKED, KX_ID, ColumnSec, miru::IsSectionId)                                                          \
    M(CHECKED, KX_ID, MainBraceSec, miru::IsSectionId)                                                       \
    M(CHECKED, KX_ID, SecBraceSec, miru::IsSectionId)                                                        \
    M(CHECKED_LIST, KX_ID, BeamSecHor, miru::IsSectionId)                                                    \
    M(CHECKED_LIST, KX_ID, BeamSecTil, miru::IsSectionId)                                                    \
    M(CHECKED_LIST, KX_ID, BeamSecSub, miru::IsSectionId)

// BaseWidth ("底部宽度"), EarthingDepth ("覆土深度"), the brace flags and widths ("主撑宽度", "副撑宽度");
// TopLengthZs and BotLengthZs: the segment heights of the upper and the lower part; SecInfo2 and SecInfo:
// the diagonal pattern (1, 2 or 3) of each upper and each lower segment; GCLR: the ground-wire column on
// top, or none; the sections of the column, the two end braces, and one per joint of the diaphragms
// (BeamSecHor), diagonals (BeamSecTil) and secondary diaphragms (BeamSecSub).
//
// Besides the members the column keeps working lists for its editor, in memory only: the heights and the
// patterns of all segments, the upper part first. They are made from the members by OnCreatePost, by
// CopyFrom and by RebuildWorkingLists (which the editor runs for a column read from the document), and
// the editor's edits reach the members through ApplyWorkingLists.
class MIRU_WindSailColumn : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_WindSailColumn, MIRU_GJBase, 1021, true)
    MIRU_MEMBERS(MIRU_WindSailColumn_MEMBERS)

public:
    MIRU_WindSailColumn() = default;
    ~MIRU_WindSailColumn() override = default;

    // The defaults of a new column: name from "WSC_1", base 7000, no soil cover, lower part three
    // segments of 11000, upper part two of 4500, pattern 1 everywhere, both braces (4000, 1900), wind
    // (2.0, 1.3), column and braces "D325X16.0", and per joint (four) diaphragm and diagonal "D325X16.0"
    // and secondary diaphragm "L70X6", found or created.
    void OnCreatePost() override;

    // Takes the widths, soil cover, segment heights and patterns, braces, wind, ground-wire column and
    // sections of another wind-sail column through the setters, under the name "Copy_" + its name made
    // unique, and rebuilds the working lists. A value the check refuses leaves this column's own (an
    // empty height list leaves the list empty). Nothing when the source is no wind-sail column.
    void CopyFrom(const KX_ID& source);

    // Column, main brace, secondary brace, then every diaphragm, diagonal and secondary diaphragm entry,
    // as stored.
    std::vector<KX_ID> GetSectionIDs() const override;

    // --- working lists -------------------------------------------------------------------------------------
    // The heights and the diagonal patterns of all segments: the upper part, then the lower part.
    std::vector<double> GetAllLengthZs() const { return m_AllLengthZs; }
    void SetAllLengthZs(const std::vector<double>& lengths) { m_AllLengthZs = lengths; }
    std::vector<std::uint64_t> GetAllSecInfo() const { return m_AllSecInfo; }
    void SetAllSecInfo(const std::vector<std::uint64_t>& patterns) { m_AllSecInfo = patterns; }

    // Makes the working lists from the members: TopLengthZs then BotLengthZs, SecInfo2 then SecInfo.
    void RebuildWorkingLists();
    // Writes the working lists back into the members, split after as many entries as the upper part has:
    // the first into TopLengthZs and SecInfo2, the rest into BotLengthZs and SecInfo. Refused, changing
    // nothing, unless both working lists hold one entry per segment of the two parts and every height
    // passes the height check.
    [[nodiscard]] bool ApplyWorkingLists();

private:
    // The member lists at the time the working lists were made (read by nothing else).
    std::vector<double> m_TopLengthZsCopy;
    std::vector<double> m_AllLengthZs;
    std::vector<std::uint64_t> m_AllSecInfo;
    std::vector<std::uint64_t> m_SecInfo2Copy;
};
