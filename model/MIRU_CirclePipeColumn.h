// The circular-pipe column: a vertical pipe of segments stacked from the base point, optionally with an
// inclined end brace beside it and struts to it at the segment joints, and optionally carrying a pipe
// ground-wire column on top. Lengths in millimetres.
#pragma once

#include <vector>

#include "kx.h"
#include "model/MIRU_GJBase.h"

#define MIRU_CirclePipeColumn_MEMBERS(M)                                                                    \
    M(CHECKED, double, LengthSoil, miru::IsSoilDepth)                                                        \
    M(CHECKED_LIST, double, LengthZs, miru::IsSegmentLength)                                                 \
    M(CHECKED, double, LengthYB, miru::IsComponentWidth)                                                     \
    M(CHECKED, double, LengthYT, miru::IsComponentWidth)                                                     \
    M(VALUE, bool, HasBrace, )                                                                               \
    M(VALUE, bool, HasExtra, )                                                                               \
    M(CHECKED, KX_ID, GCLR, miru::IsGroundWireColumnId)                                                      \
    M(CHECKED, KX_ID, ColumnSec, miru::IsSectionId)                                                          \
    M(CHECKED, KX_ID, BraceSec, miru::IsSectionId)                                                           \
    M(CHECKED_LIST, KX_ID, BeamSecSub, miru::IsSectionId)                                                    \
    M(WIND, LoadWindPair, LoadWind, )

class MIRU_CirclePipeColumn : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_CirclePipeColumn, MIRU_GJBase, 1011, true)
    MIRU_MEMBERS(MIRU_CirclePipeColumn_MEMBERS)

public:
    MIRU_CirclePipeColumn() = default;
    ~MIRU_CirclePipeColumn() override = default;

    // The defaults of a new column: name from "GZ_1", three segments of 8000, soil 0, end brace
    // 4000/200, wind (2.0, 1.3), column and brace "D325X16.0", one strut "L70X6" per joint (found or
    // created), and the first listed pipe ground-wire column that is not standalone, else a new one that
    // is then listed.
    void OnCreatePost() override;

    // Takes every value of another pipe column through the setters, under the name "Copy_" + its name
    // made unique; sections and ground-wire column are shared; placed instances are not copied. Nothing
    // when the source is no pipe column.
    void CopyFrom(const KX_ID& source);

    // Column, end brace, then every strut section, as stored (invalid ids included).
    std::vector<KX_ID> GetSectionIDs() const override;
};
