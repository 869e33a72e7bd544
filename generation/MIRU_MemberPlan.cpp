// The plan of one placement and its writer.
#include "generation/MIRU_MemberPlan.h"

#include <algorithm>
#include <utility>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_ScopedCall.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GJBase.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"
#include "win/cstring.h"

namespace {

// Collects a placement as plain data and then replays it into the host model. The planning methods
// only append to the plan's vectors, and elements refer to sections by slot index, so a section is
// added before the element that names its slot. Writing turns slots into host ids, checks them,
// creates the elements, then the nodes, and records the group last. Each stage relies on the one
// before having passed, so a failure returns false before anything later is touched.
SectionRequest Request(SectionRequest::Kind kind, double a = 0.0, double b = 0.0) {
    SectionRequest request;
    request.kind = kind;
    request.a = a;
    request.b = b;
    return request;
}

// Fills the fields that the four kinds share. The callers set the rest (releases, direction and
// chain, or ints) on braces.back() straight after the push.
PlannedBrace Element(PlannedBrace::Kind kind, const gePoint3d& start, const gePoint3d& end, std::size_t section,
                     double angle, PropertyMap keys) {
    PlannedBrace element;
    element.kind = kind;
    element.start = start;
    element.end = end;
    element.section = section;
    element.angle = angle;
    element.keys = std::move(keys);
    return element;
}

} // namespace

SectionRequest SectionRequest::Of(const KX_ID& section) {
    SectionRequest request = Request(Kind::Section);
    request.section = section;
    return request;
}

SectionRequest SectionRequest::CirclePipe(double outer, double inner) {
    return Request(Kind::CirclePipeSteel, outer, inner);
}

// The integers are held as doubles without loss, and DefineSection casts them back.
SectionRequest SectionRequest::Rigid(int width, int height) {
    return Request(Kind::RectangleRigid, width, height);
}

SectionRequest SectionRequest::Named(std::string name) {
    SectionRequest request = Request(Kind::ByName);
    request.name = std::move(name);
    return request;
}

// Equal requests are not merged: adding the same one twice gives two slots and two host
// definitions. Slots are appended at the end, so indices handed out earlier stay valid.
std::size_t MemberPlan::AddSection(const SectionRequest& request) {
    sections.push_back(request);
    return sections.size() - 1;
}

void MemberPlan::AddBrace(const gePoint3d& start, const gePoint3d& end, std::size_t section, double angle,
                          PropertyMap keys, std::optional<SpBracMap> releases) {
    braces.push_back(Element(PlannedBrace::Kind::Brace, start, end, section, angle, std::move(keys)));
    braces.back().releases = std::move(releases);
}

void MemberPlan::AddChain(const gePoint3d& base, const geVector3d& unitDir, std::vector<double> lengths,
                          std::size_t section, double angle, PropertyMap keys) {
    // The end is set to the base as a filler, because CreateElement places a chain from its start,
    // direction and lengths alone.
    braces.push_back(Element(PlannedBrace::Kind::Chain, base, base, section, angle, std::move(keys)));
    braces.back().direction = unitDir;
    braces.back().chain = std::move(lengths);
}

void MemberPlan::AddColumn(const gePoint3d& base, std::size_t section, int arg1, int arg2, int topLevel,
                           double angle, PropertyMap keys) {
    // The end repeats the base and is not read for a column; its height comes from the top level
    // in ints[2].
    braces.push_back(Element(PlannedBrace::Kind::Column, base, base, section, angle, std::move(keys)));
    braces.back().ints = {arg1, arg2, topLevel};
}

void MemberPlan::AddBeam(const gePoint3d& start, const gePoint3d& end, std::size_t section, int arg1, int arg2,
                         int arg3, double angle, PropertyMap keys) {
    braces.push_back(Element(PlannedBrace::Kind::Beam, start, end, section, angle, std::move(keys)));
    braces.back().ints = {arg1, arg2, arg3};
}

void MemberPlan::AddTaggedNode(const gePoint3d& point, std::vector<gePoint3d> origin) {
    PlannedNode node;
    node.point = point;
    node.origin = std::move(origin);
    nodes.push_back(std::move(node));
}

// The origin list stays empty, which makes the writer skip the node block for this node.
void MemberPlan::AddFlaggedNode(const gePoint3d& point, std::string key, std::string value) {
    PlannedNode node;
    node.point = point;
    node.flagKey = std::move(key);
    node.flagValue = std::move(value);
    nodes.push_back(std::move(node));
}

PropertyMap MIRU_SharedProperties(const KX_ID& component, const std::string& kind, bool withId, bool withName) {
    PropertyMap map;
    map["TELO"] = "CreateModel";
    map["TELO_CT"] = kind;
    if (withId) map["KOVA_QA"] = component.ToAStr();
    if (withName) {
        // A component that does not open as a MIRU_GJBase still gets the key, with an empty text.
        MIRU_ObjPtr<MIRU_GJBase> gj(component);
        map["TELO_NAME"] = gj.Ptr() ? gj->GetFrameName() : std::string();
    }
    return map;
}

namespace {

// Gives the host id of one slot's definition; 0 means failure, which the writer tests before it
// creates any element.
int DefineSection(MIRU_ToolsHelper& tools, const SectionRequest& request) {
    using Kind = SectionRequest::Kind;
    switch (request.kind) {
    case Kind::Section: return tools.AddSection(request.section);
    case Kind::CirclePipeSteel: return tools.AddCirclePipeSectionSteel(request.a, request.b);
    case Kind::CircleSteel: return tools.AddCircleSectionSteel(request.a);
    case Kind::RectangleSteel: return tools.AddRectangleSectionSteel(request.a, request.b);
    case Kind::ColumnRectangleConcrete:
        // The cast drops any fraction, so 300.7 is passed as 300. The steel kinds hand their
        // doubles on and leave the rounding to the helper.
        return tools.AddColumnRectangleSectionConcrete(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::BeamRectangleConcrete:
        return tools.AddBeamRectangleSectionConcrete(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::RectangleRigid:
        return tools.AddRectangleSectionRigit(static_cast<int>(request.a), static_cast<int>(request.b));
    case Kind::ByName: return tools.AddSectionByName(request.name);
    }
    return 0;
}

// The ids of the element's host members into `ids` (whose room is kept from one element to the next).
void CreateElement(const PlannedBrace& e, int section, const PropertyMap& map, std::vector<int>& ids) {
    using Kind = PlannedBrace::Kind;
    // The vector is shared by all elements, so ids left from the previous one would be recorded a
    // second time.
    ids.clear();
    switch (e.kind) {
    case Kind::Brace:
        // The pointer refers into the plan's own optional, which outlives the call.
        ids.push_back(libBEK::AddBrace1(e.start, e.end, section, e.angle, map, e.releases ? &*e.releases : nullptr));
        return;
    case Kind::Chain: ids = libBEK::AddBrace3(e.start, e.direction, e.chain, section, e.angle, map); return;
    case Kind::Column:
        ids = libBEK::AddColumn1(e.start, section, e.ints[0], e.ints[1], e.ints[2], e.angle, map, nullptr);
        return;
    case Kind::Beam:
        ids = libBEK::AddBeam1(e.start, e.end, section, e.ints[0], e.ints[1], e.ints[2], e.angle, map, nullptr);
        return;
    }
}

} // namespace

bool MIRU_WriteMemberPlan(const MemberPlan& plan, int* outGroup, std::vector<int>* outElements) {
    ScopedCall bracket([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });
    return MIRU_WriteMemberPlanInOpenDatabase(plan, outGroup, outElements);
}

bool MIRU_WriteMemberPlanInOpenDatabase(const MemberPlan& plan, int* outGroup, std::vector<int>* outElements) {
    MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();

    std::vector<int> hostSections;
    hostSections.reserve(plan.sections.size());
    for (const SectionRequest& request : plan.sections)
        hostSections.push_back(DefineSection(tools, request));
    for (const PlannedBrace& brace : plan.braces) {
        // The range test must come first, as it guards the indexing after it. Only slots named by
        // an element count: a failed definition that nothing uses does not stop the run.
        if (brace.section >= hostSections.size() || hostSections[brace.section] == 0) {
            libPlatform::SetCommandPrompt(CString(L"\n截面定义失败，构件未生成"));
            return false;
        }
    }

    // The same number goes into the element map and the node blocks as text and into the frame
    // record as an integer, tying the three together.
    const int gid = libBEK::GetId();
    const std::string groupText = IntToString(gid);
    PropertyMap run = plan.properties;
    run["TELO_ID"] = groupText;

    std::vector<int> elements;
    elements.reserve(plan.braces.size());
    // The run's map with the element's own keys over it, made once and put back after each element, as
    // copying the whole map for every element of a large placement costs more than the element.
    PropertyMap map = run;
    std::vector<int> ids;
    for (const PlannedBrace& brace : plan.braces) {
        for (const auto& [key, value] : brace.keys)
            map[key] = value;
        CreateElement(brace, hostSections[brace.section], map, ids);
        // Undoes the element's keys: one that the run also has returns to the run's value, and one
        // that it lacks, such as "TELO_L0CSI", is erased so it cannot leak into the next element.
        for (const auto& [key, value] : brace.keys) {
            const auto own = run.find(key);
            if (own == run.end())
                map.erase(key);
            else
                map[key] = own->second;
        }
        // A chain of three lengths must give exactly three ids, none of them 0; a column or beam
        // needs at least one id.
        const bool refused = std::find(ids.begin(), ids.end(), 0) != ids.end() ||
                             (brace.kind == PlannedBrace::Kind::Chain ? ids.size() != brace.chain.size() : ids.empty());
        if (refused) {
            // A placement is whole or absent: take back what this run made.
            std::vector<int> made = elements;
            // The refused element may be partly made: ids 12, 0, 14 add 12 and 14 to the removal,
            // since neither is in the elements list yet.
            for (const int id : ids)
                if (id != 0) made.push_back(id);
            tools.RemoveHostElements(made);
            return false;
        }
        for (const int id : ids) {
            for (const auto& [key, value] : plan.doubleProperties)
                libBEK::SetProperty_DOUBLE(id, key, value);
            for (const auto& [key, value] : plan.intProperties)
                libBEK::SetProperty_INT(id, key, value);
            elements.push_back(id);
        }
    }

    for (const PlannedNode& node : plan.nodes) {
        // Planned nodes wait until every element is accepted, so the removal above has only
        // elements to take back.
        const int id = libBEK::AddNode(node.point);
        if (!node.origin.empty()) tools.SetNodeOriginAndConfig(id, groupText, node.origin);
        if (!node.flagKey.empty()) libBEK::AddProperty_TELO_Flag(id, node.flagKey, node.flagValue);
    }

    // Must run before the element list is moved out below, or the record would receive an emptied
    // list.
    MIRU_GJMgr::Instance()->AddFrame(plan.component, gid, elements);
    if (outGroup) *outGroup = gid;
    if (outElements) *outElements = std::move(elements);
    return true;
}
