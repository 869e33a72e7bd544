// The fire wall ("防火墙"): a reinforced-concrete frame of columns and beams, placed on its own or carried
// by an A-frame column. MIRU_FireWall is the base of the wall kinds; MIRU_FireWall_RC, the reinforced-
// concrete wall, is the one kind that exists. Lengths in millimetres.
#pragma once

#include <cstddef>
#include <vector>

#include "kx.h"
#include "model/MIRU_ConcreteGrade.h"
#include "model/MIRU_GJBase.h"
#include "sections/MIRU_Section.h"

class MIRU_FireWall : public MIRU_GJBase {
    MIRU_OBJECT_CLASS(MIRU_FireWall, MIRU_GJBase, 1016, false)

public:
    MIRU_FireWall() = default;
    ~MIRU_FireWall() override = default;

    // A wall of no particular kind has no defaults.
    void OnCreatePost() override {}
};

namespace miru {

// The soil cover of a wall and the top of its tie beams (mm): not 0 and below 100000; negative values
// pass, NaN fails.
inline bool IsWallLevel(double x) {
    return x != 0.0 && x < 100000.0;
}

// The default sections of a new wall, all solid rectangles.
inline constexpr const char* kWallEdgeColumnSection = "600X600";
inline constexpr const char* kWallMidColumnSection = "500X500";
inline constexpr const char* kWallTopBeamSection = "300X600";
inline constexpr const char* kWallMidBeamSection = "250X500";
inline constexpr const char* kWallTieBeamSection = "300X500";

} // namespace miru

#define MIRU_FireWall_RC_MEMBERS(M)                                                                          \
    M(CHECKED_LIST, double, LengthXs, miru::IsSegmentLength)                                                 \
    M(CHECKED_LIST, double, LengthZs, miru::IsSegmentLength)                                                 \
    M(CHECKED, double, LengthZSoil, miru::IsWallLevel)                                                       \
    M(CHECKED, double, L0BOffsetZ, miru::IsWallLevel)                                                        \
    M(VALUE, bool, HasL0Beam, )                                                                              \
    M(WIND, LoadWindPair, LoadWind, )                                                                        \
    M(VALUE, MIRU_ConcreteGrade, ConcreteGrade, )                                                            \
    M(CHECKED, KX_ID, SecColumnEdge, MIRU_IsIdOf<MIRU_SectionRectangle>)                                     \
    M(CHECKED, KX_ID, SecBeamTop, MIRU_IsIdOf<MIRU_SectionRectangle>)                                        \
    M(CHECKED, KX_ID, SecColumnMid, MIRU_IsIdOf<MIRU_SectionRectangle>)                                      \
    M(CHECKED, KX_ID, SecBeamMid, MIRU_IsIdOf<MIRU_SectionRectangle>)                                        \
    M(CHECKED, KX_ID, SecBeamBase, MIRU_IsIdOf<MIRU_SectionRectangle>)

// LengthXs: the bay lengths along the wall from one end ("水平向布置长度"); LengthZs: the storey heights
// from the bottom ("竖向布置长度"); LengthZSoil: the soil cover ("覆土厚度"); L0BOffsetZ: the top of the
// tie beams ("梁顶标高"); HasL0Beam: tie beams are placed ("是否布置联系梁"); ConcreteGrade ("材料");
// the sections of the edge columns ("边柱"), top beams ("顶梁"), middle columns ("中柱"), middle beams
// ("中梁") and tie beams ("联系梁").
class MIRU_FireWall_RC : public MIRU_FireWall {
    MIRU_OBJECT_CLASS(MIRU_FireWall_RC, MIRU_FireWall, 1017, true)
    MIRU_MEMBERS(MIRU_FireWall_RC_MEMBERS)

public:
    MIRU_FireWall_RC() = default;
    ~MIRU_FireWall_RC() override = default;

    // The defaults of a new wall: name from "FHQ_1", wind (2.0, 1.3), tie beams at 100, soil cover 600,
    // grade C30, two storeys of 3000, three bays of 4000, and the sections "600X600" (edge columns),
    // "500X500" (middle columns), "300X600" (top beams), "250X500" (middle beams) and "300X500" (tie
    // beams), found or created as rectangles.
    void OnCreatePost() override;

    // Takes the layout, levels, tie-beam flag, wind, grade and sections of another reinforced-concrete
    // wall through the setters, under the name "Copy_" + its name made unique; sections are shared;
    // placed instances are not copied. Nothing when the source is no such wall.
    void CopyFrom(const KX_ID& source);

    // Edge columns, top beams, middle columns, middle beams, tie beams, as stored.
    std::vector<KX_ID> GetSectionIDs() const override;

    // One storey height; 0 for an index past the end.
    double GetLengthZsAt(std::size_t index) const {
        return index < m_LengthZs.size() ? m_LengthZs[index] : 0.0;
    }
};
