/*
 * Moves the values of one fire wall between the wall object, the dialog's texts and the preview,
 * and gives the wall's members rectangles of a wanted size. FromObject fills the working copy, the
 * two text setters replace a list text together with its numbers, and SaveToObject writes the copy
 * back through the wall's setters. Grade and section sizes stay out of that write: SetSectionSize
 * works on the wall directly and finds or makes a library section by its name. DrawPreview draws
 * nothing until CanDraw accepts the lists and the soil depth.
 */
#include "editors/firewall/MIRU_FireWall_RC_Params.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/MIRU_TypedNumber.h"
#include "model/MIRU_FireWall.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::firewall {

std::vector<int> OfferedGrades() {
    std::vector<int> grades;
    // The upper bound is included, so the loop yields ten grades.
    for (int g = 15; g <= 60; g += 5)
        grades.push_back(g);
    return grades;
}

// Compares with names built from OfferedGrades, so a grade added there is recognised here as well.
// "c45" gives 45, while "C47" and "C450" give 0.
int GradeOfName(const std::string& name) {
    for (int g : OfferedGrades()) {
        const std::string offered = "C" + std::to_string(g);
        if (offered.size() != name.size()) continue;
        bool equal = true;
        // The lengths are equal here, so one index serves both strings. The cast keeps toupper
        // defined for bytes above 127, which a name with Chinese text can hold.
        for (std::size_t i = 0; i < name.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != offered[i]) equal = false;
        if (equal) return g;
    }
    return 0;
}

KX_ID SectionOf(const MIRU_FireWall_RC& wall, MIRU_WallSection which) {
    switch (which) {
    case MIRU_WallSection::EdgeColumn:
        return wall.GetSecColumnEdge();
    case MIRU_WallSection::MidColumn:
        return wall.GetSecColumnMid();
    case MIRU_WallSection::TopBeam:
        return wall.GetSecBeamTop();
    case MIRU_WallSection::MidBeam:
        return wall.GetSecBeamMid();
    // The tie beam is stored by the wall as its base beam.
    case MIRU_WallSection::TieBeam:
        return wall.GetSecBeamBase();
    }
    return KX_ID();
}

MIRU_WallSectionSize SizeOf(const MIRU_FireWall_RC& wall, MIRU_WallSection which) {
    MIRU_ObjPtr<MIRU_SectionRectangle> rect(SectionOf(wall, which));
    if (!rect.Ptr()) return {};
    return {rect->GetBoxWidth(), rect->GetBoxHeight()};
}

namespace {

// Whole numbers are written without decimals, so 700.0 becomes "700" and a 700 by 700 size finds
// the section named "700X700".
std::string Dimension(double v) {
    return v == std::floor(v) ? strFmt("%.0f", v) : qToAStr(v);
}

[[nodiscard]] bool SetMember(MIRU_FireWall_RC& wall, MIRU_WallSection which, const KX_ID& id) {
    switch (which) {
    case MIRU_WallSection::EdgeColumn:
        return wall.SetSecColumnEdge(id);
    case MIRU_WallSection::MidColumn:
        return wall.SetSecColumnMid(id);
    case MIRU_WallSection::TopBeam:
        return wall.SetSecBeamTop(id);
    case MIRU_WallSection::MidBeam:
        return wall.SetSecBeamMid(id);
    case MIRU_WallSection::TieBeam:
        return wall.SetSecBeamBase(id);
    }
    return false;
}

} // namespace

std::string RectangleName(const MIRU_WallSectionSize& size) {
    return Dimension(size.width) + "X" + Dimension(size.height);
}

bool SetSectionSize(MIRU_FireWall_RC& wall, MIRU_WallSection which, const MIRU_WallSectionSize& size) {
    // A dimension that no section can have keeps the current one, as the section's own setters would.
    const MIRU_WallSectionSize current = SizeOf(wall, which);
    MIRU_WallSectionSize wanted = size;
    // Each dimension is repaired on its own: with a current size of 700 by 700, a wanted NaN by
    // 800 becomes 700 by 800.
    if (!IsSectionDimensionValid(wanted.width) || std::isnan(wanted.width)) wanted.width = current.width;
    if (!IsSectionDimensionValid(wanted.height) || std::isnan(wanted.height)) wanted.height = current.height;
    // The current size is zeros when the member has no rectangle, so a value taken from it has to
    // be tested again.
    if (!IsSectionDimensionValid(wanted.width) || !IsSectionDimensionValid(wanted.height)) return false;
    // An unchanged size counts as success and leaves the member on its present section, whatever
    // that section is called.
    if (wanted.width == current.width && wanted.height == current.height) return true;

    const std::string name = RectangleName(wanted);
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    KX_ID id = sections->FindByName(name);
    if (id.IsValid()) {
        // A section of that name that is no rectangle of that size cannot stand for it.
        MIRU_ObjPtr<MIRU_SectionRectangle> found(id);
        if (!found.Ptr() || found->GetBoxWidth() != wanted.width || found->GetBoxHeight() != wanted.height)
            return false;
    } else {
        id = sections->CreateLibrarySection(SectionType_Rectangle, name);
        MIRU_ObjPtr<MIRU_SectionRectangle> created(id);
        if (!created.Ptr()) return false;
        // The new section is this size whatever its name parses to.
        (void)created->SetBoxWidth(wanted.width);
        (void)created->SetBoxHeight(wanted.height);
    }
    // The wall's setter decides last, and its refusal is handed to the caller.
    return SetMember(wall, which, id);
}

} // namespace miru::firewall

namespace {

// The least bay or storey length that is drawn, and the slack at both ends of the soil range: a
// soil depth of -0.0000005 still passes as zero.
constexpr double kTiny = 1e-6;
// The preview draws no wall buried deeper than this (mm).
constexpr double kPreviewSoilLimit = 10000.0;

} // namespace

MIRU_FireWallParams MIRU_FireWallParams::FromObject(const MIRU_FireWall_RC& wall) {
    MIRU_FireWallParams p;
    p.name = wall.GetFrameName();
    p.spacings = wall.GetLengthXs();
    p.storeys = wall.GetLengthZs();
    // The texts are formatted from the lists, so the lists must be read first.
    p.spacingText = StringUtil::F64VectorToAStr(p.spacings);
    p.storeyText = StringUtil::F64VectorToAStr(p.storeys);
    p.soil = wall.GetLengthZSoil();
    p.tieLevel = wall.GetL0BOffsetZ();
    p.hasTieBeam = wall.GetHasL0Beam();
    wall.GetLoadWind(p.shape, p.vibration);
    const int grade = static_cast<int>(wall.GetConcreteGrade().GetValue());
    // A grade outside the offered list leaves the name empty, so that the combo shows no choice:
    // 45 gives "C45", 62 gives "".
    p.grade =
        miru::firewall::GradeOfName("C" + std::to_string(grade)) != 0 ? "C" + std::to_string(grade) : "";
    return p;
}

namespace {

// A list text that is no typed list (a piece that is no number, more values than a list takes) stands as
// one NaN, which the preview does not draw and the check at OK refuses.
std::vector<double> TypedListOrNaN(const std::string& text) {
    std::vector<double> values;
    if (!ReadTypedList(text, values)) values.assign(1, std::numeric_limits<double>::quiet_NaN());
    return values;
}

} // namespace

void MIRU_FireWallParams::SetSpacingText(const std::string& text) {
    // The text is kept as typed even when it is no list; only the numbers turn into the NaN mark.
    spacingText = text;
    spacings = TypedListOrNaN(text);
}

void MIRU_FireWallParams::SetStoreyText(const std::string& text) {
    storeyText = text;
    storeys = TypedListOrNaN(text);
}

bool MIRU_FireWallParams::CanDraw() const {
    if (spacings.empty() || storeys.empty()) return false;
    if (soil < -kTiny || soil > kPreviewSoilLimit + kTiny) return false;
    // The negated comparison also refuses NaN, for which every ordering test is false; "v < kTiny"
    // would let it through.
    for (double v : spacings)
        if (!(v >= kTiny)) return false;
    for (double v : storeys)
        if (!(v >= kTiny)) return false;
    return true;
}

void MIRU_FireWallParams::SaveToObject(MIRU_FireWall_RC& wall) const {
    // The setters run one after another and their results are not examined, so a refused value
    // does not hold back those after it.
    wall.SetFrameName(name);
    wall.SetLoadWind(shape, vibration);
    (void)wall.SetLengthXs(spacings);
    (void)wall.SetLengthZs(storeys);
    wall.SetHasL0Beam(hasTieBeam);
    (void)wall.SetL0BOffsetZ(tieLevel);
    (void)wall.SetLengthZSoil(soil);
}

void MIRU_FireWallParams::DrawPreview() const {
    if (!CanDraw()) return;
    const double w = f64VectorSum(spacings);
    const double h = f64VectorSum(storeys);
    const gePoint3d foot(-w / 2, 0, 0);
    double x = -w / 2;
    // There is one column more than there are spacings, hence "<=" here and the guard before the
    // step. Spacings of 4000, 4000, 4000 put columns at -6000, -2000, 2000 and 6000.
    for (std::size_t k = 0; k <= spacings.size(); ++k) {
        libP4K::AddLineWithPoint1(gePoint3d(x, 0, 0), gePoint3d(x, 0, h), 2, "防火墙柱");
        if (k < spacings.size()) x += spacings[k];
    }
    // The second pass starts again at the left end and draws the buried part of each column, from
    // the foot down to -soil.
    x = -w / 2;
    for (std::size_t k = 0; k <= spacings.size(); ++k) {
        libP4K::AddLineWithPoint1(gePoint3d(x, 0, 0), gePoint3d(x, 0, -soil), 2, "防火墙柱");
        if (k < spacings.size()) x += spacings[k];
    }
    // Beams lie at the top of each storey: heights 3000 and 4000 give beams at 3000 and 7000, and
    // none at the foot.
    double z = 0.0;
    for (double storey : storeys) {
        z += storey;
        libP4K::AddLineWithPoint1(gePoint3d(-w / 2, 0, z), gePoint3d(w / 2, 0, z), 142, "防火墙梁");
    }
    if (hasTieBeam)
        libP4K::AddLineWithPoint1(gePoint3d(-w / 2, 0, tieLevel), gePoint3d(w / 2, 0, tieLevel), 142,
                                  "防火墙梁");
    libP4K::AddDimension2(foot, geVector3d::kXAxis, spacings, geVector3d::kZAxis, false, 1);
    // The height dimension spans the whole wall in one piece, while the spacings above are
    // dimensioned one by one.
    libP4K::AddDimension1(foot, foot + geVector3d::kZAxis * h, geVector3d::kNXAxis, true, 0, 1, true);
}
