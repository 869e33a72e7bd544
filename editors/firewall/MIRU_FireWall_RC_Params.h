// The values behind the fire-wall dialog: a working copy of one reinforced-concrete fire wall, the write
// through the wall's setters, the section sizes, the template file form and the preview drawing. The
// dialog only moves texts between its controls and this struct; tests drive the struct without a window.
#pragma once

#include <json/forwards.h>

#include <array>
#include <string>
#include <vector>

#include "kx.h"

class MIRU_FireWall_RC;

// The five rectangle sections of a wall, in the order of the size dialog and the template: edge columns,
// middle columns, top beams, middle beams, tie beams.
enum class MIRU_WallSection { EdgeColumn, MidColumn, TopBeam, MidBeam, TieBeam };
inline constexpr std::size_t kWallSectionCount = 5;

// A width and a height (mm).
struct MIRU_WallSectionSize {
    double width = 0.0;
    double height = 0.0;
};

struct MIRU_FireWallParams {
    std::string name;
    // The list texts of the spacings along the wall and of the storey heights, and their values.
    std::string spacingText;
    std::string storeyText;
    std::vector<double> spacings;
    std::vector<double> storeys;
    double soil = 0.0;
    double tieLevel = 0.0;
    bool hasTieBeam = false;
    // Wind: shape coefficient and wind-vibration coefficient.
    double shape = 0.0;
    double vibration = 0.0;
    // The grade name shown ("C30"; empty without a choice).
    std::string grade;

    static MIRU_FireWallParams FromObject(const MIRU_FireWall_RC& wall);

    // The list texts become the working lists ("4000*3" gives three spacings of 4000). A text that is no
    // typed list ("4000,abc", more than 1000 values such as "4000*1000000") gives the list of one NaN, which
    // the preview does not draw and OK refuses.
    void SetSpacingText(const std::string& text);
    void SetStoreyText(const std::string& text);

    // The values make a wall that the preview can draw.
    bool CanDraw() const;

    // Name, wind, lists, tie beam and soil cover through the wall's setters; a refused value keeps the
    // stored one. The grade and the sections are written by their own controls.
    void SaveToObject(MIRU_FireWall_RC& wall) const;

    // The template file form {"MIRU_FireWall_Rc": {...}} of these values and the sizes of the wall's five
    // sections (a member that names no rectangle writes [0, 0]).
    void WriteTemplate(Json::Value& value, const MIRU_FireWall_RC& wall) const;
    // Takes a template over when every one of its 14 members is there with its type (the size members
    // arrays of two numbers); otherwise false and nothing changes. The sizes are returned, not applied.
    [[nodiscard]] bool ReadTemplate(const Json::Value& value,
                                    std::array<MIRU_WallSectionSize, kWallSectionCount>& sizes);

    // The wall's elevation in the X-Z plane from the middle of its foot.
    void DrawPreview() const;
};

namespace miru::firewall {

// The grades the editor offers, in the order of its combo: 15, 20, ... 60.
std::vector<int> OfferedGrades();
// The grade of a name as the combo offers it ("C45" gives 45, letter case ignored); 0 for a name that
// is not offered.
int GradeOfName(const std::string& name);

// The section id of one of the wall's five members.
KX_ID SectionOf(const MIRU_FireWall_RC& wall, MIRU_WallSection which);
// The width and height of that section; zeros when it is no rectangle.
MIRU_WallSectionSize SizeOf(const MIRU_FireWall_RC& wall, MIRU_WallSection which);
// The name of the rectangle of that size: "<W>X<H>" ("700X700").
std::string RectangleName(const MIRU_WallSectionSize& size);
// Gives the wall's member the rectangle of that size: the listed rectangle of that name, else a new
// library rectangle of that size. The section objects themselves are never resized, since other walls
// and components share them. False (and the member unchanged) for a size that no section can have.
bool SetSectionSize(MIRU_FireWall_RC& wall, MIRU_WallSection which, const MIRU_WallSectionSize& size);

} // namespace miru::firewall
