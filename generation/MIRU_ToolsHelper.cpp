// The tools helper: host section definitions, the template readers' section lookup, and the preprocessing
// hand-over of load-combination templates.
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

// Whole millimetres toward zero. The small lift keeps a dimension computed in binary (20.4 - 2 x 2.2) from
// losing a millimetre to representation noise.
int WholeMillimetres(double x) {
    const double lifted = x < 0.0 ? x - 1e-6 : x + 1e-6;
    return static_cast<int>(std::trunc(lifted));
}

} // namespace

int MIRU_ToolsHelper::AddCirclePipeSectionSteel(double outer, double inner) {
    int id = 0;
    (void)libBEK::AddBraceDef_CirclePipe(WholeMillimetres(outer), WholeMillimetres(inner), 5, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddCircleSectionSteel(double diameter) {
    int id = 0;
    (void)libBEK::AddBraceDef_Circle(WholeMillimetres(diameter), 5, id);
    MIRU_BUG_IF_TEXT(id == 0, "!id", id);
    return id;
}

int MIRU_ToolsHelper::AddRectangleSectionSteel(double width, double height) {
    int id = 0;
    (void)libBEK::AddBeamDef_Rectangle(WholeMillimetres(width), WholeMillimetres(height), 5, id);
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
    if (fresh.Ptr()) (void)fresh->FromJson(parameters);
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
