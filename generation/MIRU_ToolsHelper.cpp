// The tools helper: host section definitions, the template readers' section lookup, and the preprocessing
// hand-over of load-combination templates.
#include <climits>
#include <cmath>

#include "bek.h"
#include "core/MIRU_Assert.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_LoadCombinationTemplates.h"
#include "generation/MIRU_ToolsHelper.h"
#include "pive.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The largest dimension a host section takes, in millimetres (the section members stay below 1000000).
constexpr int kLargestSectionMillimetres = 1000000;

} // namespace

// Whole millimetres toward zero, defined for every double: NaN gives 0, values beyond the int range give
// its ends. The small lift keeps a dimension computed in binary (20.4 - 2 x 2.2) from losing a millimetre
// to representation noise.
int MIRU_WholeMillimetres(double x) {
    if (std::isnan(x)) return 0;
    const double lifted = x < 0.0 ? x - 1e-6 : x + 1e-6;
    const double whole = std::trunc(lifted);
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

// A real section: every dimension at least 1 mm and below the largest section.
static bool IsRealDimension(int millimetres) { return millimetres >= 1 && millimetres < kLargestSectionMillimetres; }

// Sections that are not real sections (a dimension below 1 mm, negative, not a number, a pipe whose wall
// leaves no bore or more than its diameter) get no host definition: the result is 0, for which the member
// plan writer creates nothing and says "截面定义失败，构件未生成".
int MIRU_ToolsHelper::AddCirclePipeSectionSteel(double outer, double inner) {
    const int d = MIRU_WholeMillimetres(outer);
    const int b = MIRU_WholeMillimetres(inner);
    if (!IsRealDimension(d) || b < 0 || b >= d) return 0;
    int id = 0;
    (void)libBEK::AddBraceDef_CirclePipe(d, b, 5, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddCircleSectionSteel(double diameter) {
    const int d = MIRU_WholeMillimetres(diameter);
    if (!IsRealDimension(d)) return 0;
    int id = 0;
    (void)libBEK::AddBraceDef_Circle(d, 5, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddRectangleSectionSteel(double width, double height) {
    const int w = MIRU_WholeMillimetres(width);
    const int h = MIRU_WholeMillimetres(height);
    if (!IsRealDimension(w) || !IsRealDimension(h)) return 0;
    int id = 0;
    (void)libBEK::AddBeamDef_Rectangle(w, h, 5, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddColumnRectangleSectionConcrete(int width, int height) {
    int id = 0;
    (void)libBEK::AddColumnDef_Rectangle(width, height, 6, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddBeamRectangleSectionConcrete(int width, int height) {
    int id = 0;
    (void)libBEK::AddBeamDef_Rectangle(width, height, 6, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddRectangleSectionRigit(int width, int height) {
    int id = 0;
    (void)libBEK::AddBraceDef_Rectangle(width, height, 10, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddSectionByName(const std::string& name) {
    int id = 0;
    (void)libBEK::AddBraceDef_PIVE(PIVE_Query::GetPIVE(name), id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddSection(KX_ID sectionId) {
    MIRU_ObjPtr<MIRU_SectionBase> section(sectionId);
    if (!section.Ptr()) return 0;
    if (MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(sectionId); pipe.Ptr() && sectionId.IsExactly(MIRU_SectionCirclePipe::RTTI()))
        return AddCirclePipeSectionSteel(pipe->GetDiameter(), pipe->GetInnerDiameter());
    if (MIRU_ObjPtr<MIRU_SectionCircleSolid> solid(sectionId); solid.Ptr() && sectionId.IsExactly(MIRU_SectionCircleSolid::RTTI()))
        return AddCircleSectionSteel(solid->GetDiameter());
    if (section->GetBeUser()) {
        MIRU_ObjPtr<MIRU_SectionRectangle> rectangle(sectionId);
        if (rectangle.Ptr() && sectionId.IsExactly(MIRU_SectionRectangle::RTTI()))
            return AddRectangleSectionSteel(rectangle->GetBoxWidth(), rectangle->GetBoxHeight());
        return 0;
    }
    return AddSectionByName(section->GetSectionName());
}

KX_ID MIRU_ToolsHelper::FindOrCreateSection(const std::string& name, bool fromLibrary, int typeBit,
                                           Json::Value parameters) {
    MIRU_SectionMgr& manager = *MIRU_SectionMgr::Instance();
    const KX_ID existing = manager.FindByName(name);
    if (fromLibrary) {
        if (existing.IsValid()) return existing;
        // Only a name that the host library knows becomes a library section; anything else would be a
        // section without dimensions.
        if (!PIVE_Query::GetPIVE(name)) return KX_ID();
        return manager.CreateLibrarySection(MIRU_SectionMgr::TypeOfLibraryName(name), name);
    }

    if (existing.IsValid() && MIRU_SectionMgr::TypeOfSection(existing) != typeBit) return KX_ID();
    const KX_ID created = manager.CreateUserSection(typeBit);
    MIRU_ObjPtr<MIRU_SectionBase> fresh(created);
    if (fresh.Ptr() && !fresh->FromJson(parameters)) {
        // Fields missing, or a dimension the section refuses: the file describes no section to make.
        manager.Delete(created);
        return KX_ID();
    }
    if (!existing.IsValid()) return created;
    MIRU_ObjPtr<MIRU_SectionBase> old(existing);
    if (old.Ptr() && old->IsSame(created)) {
        manager.Delete(created);
        return existing;
    }
    return created;
}

// The loads are generated in generation/MIRU_LoadGen.cpp; the combination templates are planned and
// written in generation/MIRU_LoadCombinationTemplates.cpp.
void MIRU_ToolsHelper::MakeLoadCombinationTemplates() {
    miru::MakeLoadCombinationTemplates();
}
