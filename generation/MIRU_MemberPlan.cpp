// The plan of one placement and its writer.
#include "generation/MIRU_MemberPlan.h"

#include <utility>

#include "core/MIRU_GJMgr.h"
#include "core/miru_system.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TextCodec.h"
#include "platform.h"
#include "win/cstring.h"

SectionRequest SectionRequest::Of(const KX_ID& section) {
    SectionRequest request;
    request.kind = Kind::Section;
    request.section = section;
    return request;
}

SectionRequest SectionRequest::CirclePipe(double outer, double inner) {
    SectionRequest request;
    request.kind = Kind::CirclePipeSteel;
    request.a = outer;
    request.b = inner;
    return request;
}

SectionRequest SectionRequest::Rigid(int width, int height) {
    SectionRequest request;
    request.kind = Kind::RectangleRigid;
    request.a = width;
    request.b = height;
    return request;
}

SectionRequest SectionRequest::Named(std::string name) {
    SectionRequest request;
    request.kind = Kind::ByName;
    request.name = std::move(name);
    return request;
}

std::size_t MemberPlan::AddSection(const SectionRequest& request) {
    sections.push_back(request);
    return sections.size() - 1;
}

void MemberPlan::AddBrace(const gePoint3d& start, const gePoint3d& end, std::size_t section, double angle,
                          PropertyMap keys, std::optional<SpBracMap> releases) {
    braces.push_back({start, end, section, angle, std::move(keys), std::move(releases)});
}

void MemberPlan::AddTaggedNode(const gePoint3d& point, std::vector<gePoint3d> origin) {
    nodes.push_back({point, std::move(origin)});
}

PropertyMap MIRU_SharedProperties(const KX_ID& component, const std::string& kind, bool withId, bool withName) {
    PropertyMap map;
    map["TELO"] = "CreateModel";
    map["TELO_CT"] = kind;
    if (withId) map["KOVA_QA"] = component.ToAStr();
    if (withName) {
        MIRU_ObjPtr<MIRU_GJBase> gj(component);
        map["TELO_NAME"] = gj.Ptr() ? gj->GetFrameName() : std::string();
    }
    return map;
}

namespace {

int DefineSection(MIRU_ToolsHelper& tools, const SectionRequest& request) {
    using Kind = SectionRequest::Kind;
    switch (request.kind) {
    case Kind::Section: return tools.AddSection(request.section);
    case Kind::CirclePipeSteel: return tools.AddCirclePipeSectionSteel(request.a, request.b);
    case Kind::CircleSteel: return tools.AddCircleSectionSteel(request.a);
    case Kind::RectangleSteel: return tools.AddRectangleSectionSteel(request.a, request.b);
    case Kind::ColumnRectangleConcrete:
        return tools.AddColumnRectangleSectionConcrete(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::BeamRectangleConcrete:
        return tools.AddBeamRectangleSectionConcrete(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::RectangleRigid:
        return tools.AddRectangleSectionRigit(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::ByName: return tools.AddSectionByName(request.name);
    }
    return 0;
}

} // namespace

bool MIRU_WriteMemberPlan(const MemberPlan& plan, int* outGroup) {
    ScopedCall bracket([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });
    MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();

    std::vector<int> hostSections;
    hostSections.reserve(plan.sections.size());
    for (const SectionRequest& request : plan.sections)
        hostSections.push_back(DefineSection(tools, request));
    for (const PlannedBrace& brace : plan.braces) {
        if (brace.section >= hostSections.size() || hostSections[brace.section] == 0) {
            libPlatform::SetCommandPrompt(CString(L"\n截面定义失败，构件未生成"));
            return false;
        }
    }

    const int gid = libBEK::GetId();
    const std::string groupText = IntToString(gid);
    PropertyMap run = plan.properties;
    run["TELO_ID"] = groupText;

    std::vector<int> elements;
    elements.reserve(plan.braces.size());
    for (const PlannedBrace& brace : plan.braces) {
        PropertyMap map = run;
        for (const auto& [key, value] : brace.keys)
            map[key] = value;
        const SpBracMap* releases = brace.releases ? &*brace.releases : nullptr;
        const int id = libBEK::AddBrace1(brace.start, brace.end, hostSections[brace.section], brace.angle, map,
                                         releases);
        if (id == 0) {
            // A placement is whole or absent: take back what this run made.
            tools.RemoveHostElements(elements);
            return false;
        }
        elements.push_back(id);
    }

    for (const PlannedNode& node : plan.nodes) {
        const int id = libBEK::AddNode(node.point);
        tools.SetNodeOriginAndConfig(id, groupText, node.origin);
    }

    MIRU_GJMgr::Instance()->AddFrame(plan.component, gid, elements);
    if (outGroup) *outGroup = gid;
    return true;
}
