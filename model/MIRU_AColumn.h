// The A-frame column ("人字柱"): two inclined legs meeting at the top on a root opening, divided in height
// into segments with a main and a secondary diaphragm at every joint, optionally an end brace ("端撑"),
// a ground-wire column with lightning rods on top and an attached fire wall. Lengths in millimetres.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GJBase.h"

#define MIRU_AColumn_MEMBERS(M)                                                                             \
    M(CHECKED, double, LengthXB, miru::IsComponentWidth)                                                     \
    M(CHECKED, double, LengthXT, miru::IsComponentWidth)                                                     \
    MIRU_ColumnShared_MEMBERS(M)                                                                             \
    M(CHECKED_LIST, KX_ID, BeamSecMain, miru::IsSectionId)                                                   \
    M(CHECKED_LIST, KX_ID, BeamSecSub, miru::IsSectionId)                                                    \
    M(CHECKED, KX_ID, FireWall_RC, miru::IsFireWallId)                                                       \
    M(WIND, LoadWindPair, LoadWind, )

namespace miru {
// Legs whose foot and top lie on different sides of the axis cross each other; so would a brace that
// passes from front to back. The generation builds no such column, and the editor refuses one at OK.
inline bool AFrameCrosses(double rootOpening, double topWidth, bool hasBrace, double braceBottom, double braceTop) {
    return (rootOpening > 0.0) != (topWidth > 0.0) || (hasBrace && (braceBottom > 0.0) != (braceTop > 0.0));
}
} // namespace miru

class MIRU_AColumn : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_AColumn, MIRU_GJBase, 1004, true)
    MIRU_MEMBERS(MIRU_AColumn_MEMBERS)

public:
    MIRU_AColumn() = default;
    ~MIRU_AColumn() override = default;

    // The defaults of a new column: name from "GZ_1", three segments of 8000, root opening 4000, top
    // 150, end brace 4000/200, wind (2.0, 1.3), legs, brace and main diaphragms "D325X16.0", secondary
    // diaphragms "L70X6" (found or created), and the first listed pipe ground-wire column that is not
    // standalone, else a new one that is then listed.
    void OnCreatePost() override;

    // Takes every value of another A-frame column through the setters, under the name "Copy_" + its
    // name made unique; sections, ground-wire column and fire wall are shared; placed instances are not
    // copied. Nothing when the source is no A-frame column.
    void CopyFrom(const KX_ID& source);

    // Legs, end brace, every main diaphragm, every secondary diaphragm, as stored (invalid ids included).
    std::vector<KX_ID> GetSectionIDs() const override;

    // One more main ("D325X16.0") or secondary ("L70X6") diaphragm section, found or created.
    void AppendDefaultBeamSecMain();
    void AppendDefaultBeamSecSub();
};
