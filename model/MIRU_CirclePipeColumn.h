// The circular-pipe column: a vertical pipe of segments stacked from the base point, optionally with an
// inclined end brace beside it and struts to it at the segment joints, and optionally carrying a pipe
// ground-wire column on top. Lengths in millimetres.
#pragma once

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "kx.h"
#include "model/MIRU_GJBase.h"
#include "sections/MIRU_SectionMgr.h"

// The run of members that the pipe column and the A-frame column have alike, in this order: soil depth,
// segment heights, end brace widths and flag, ground-wire column flag and id, column and brace sections.
#define MIRU_ColumnShared_MEMBERS(M)                                                                        \
    M(CHECKED, double, LengthSoil, miru::IsSoilDepth)                                                        \
    M(CHECKED_LIST, double, LengthZs, miru::IsSegmentLength)                                                 \
    M(CHECKED, double, LengthYB, miru::IsComponentWidth)                                                     \
    M(CHECKED, double, LengthYT, miru::IsComponentWidth)                                                     \
    M(VALUE, bool, HasBrace, )                                                                               \
    M(VALUE, bool, HasExtra, )                                                                               \
    M(CHECKED, KX_ID, GCLR, miru::IsGroundWireColumnId)                                                      \
    M(CHECKED, KX_ID, ColumnSec, miru::IsSectionId)                                                          \
    M(CHECKED, KX_ID, BraceSec, miru::IsSectionId)

#define MIRU_CirclePipeColumn_MEMBERS(M)                                                                    \
    MIRU_ColumnShared_MEMBERS(M)                                                                             \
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

// What the pipe column shares with the A-frame column, whose members include all of the pipe column's:
// the part of the defaults and of the copy that touches those members. T is either class.
namespace miru {

// Name from "GZ_1", three segments of 8000, soil 0, end brace 4000/200, both flags, wind (2.0, 1.3),
// column and brace "D325X16.0" and one "L70X6" strut per joint (found or created), and the shared pipe
// ground-wire column. The pipe section is returned for the caller's further members.
template <class T>
KX_ID ApplyColumnDefaults(T& column) {
    column.SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("GZ_1", T::RTTI()));
    column.ClearLengthZs();
    for (int i = 0; i < 3; ++i) (void)column.AppendLengthZs(8000.0);
    (void)column.SetLengthSoil(0.0);
    (void)column.SetLengthYB(4000.0);
    (void)column.SetLengthYT(200.0);
    column.SetHasBrace(true);
    column.SetHasExtra(true);
    column.SetLoadWind(2.0, 1.3);

    const KX_ID pipe = FindOrCreateLibrarySection(kColumnPipeSection, SectionType_CirclePipe);
    (void)column.SetColumnSec(pipe);
    (void)column.SetBraceSec(pipe);
    column.ClearBeamSecSub();
    const KX_ID angle = FindOrCreateLibrarySection(kColumnAngleSection, SectionType_Angle);
    for (std::size_t i = 0; i + 1 < column.GetLengthZs().size(); ++i) (void)column.AppendBeamSecSub(angle);
    (void)column.SetGCLR(SharedPipeGroundWireColumn());
    return pipe;
}

// The name "Copy_" + the source's name made unique, then the shared members through their setters (a
// refused value keeps the column's own; the segment list is emptied first). The source may be the column.
template <class T>
void CopyColumnValues(T& column, const T& from) {
    column.SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + from.GetFrameName(), T::RTTI()));
    const std::vector<double> lengths = from.GetLengthZs();
    column.ClearLengthZs();
    (void)column.SetLengthZs(lengths);
    (void)column.SetLengthSoil(from.GetLengthSoil());
    (void)column.SetLengthYB(from.GetLengthYB());
    (void)column.SetLengthYT(from.GetLengthYT());
    column.SetHasBrace(from.GetHasBrace());
    column.SetHasExtra(from.GetHasExtra());
    column.SetLoadWind(from.GetLoadWind());
    (void)column.SetGCLR(from.GetGCLR());
    (void)column.SetColumnSec(from.GetColumnSec());
    (void)column.SetBraceSec(from.GetBraceSec());
    (void)column.SetBeamSecSub(from.GetBeamSecSub());
}

} // namespace miru
