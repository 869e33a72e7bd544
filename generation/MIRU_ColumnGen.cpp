// The column generator's dispatch, the writing of a column plan and what the column and wall planners share.
#include "generation/MIRU_ColumnGen.h"

#include <cmath>
#include <utility>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_ScopedCall.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/MIRU_TrussMemberInfo.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"
#include "win/cstring.h"
#include "sections/MIRU_Section.h"

// Picks the planner by the component's class, writes finished plans and holds the geometry,
// section and checking helpers that planners call. A planner returns either a ColumnPlan or a
// refusal text, and MIRU_WriteColumnPlan sends the first to the database and the second to the
// command prompt. Writing runs in the order wall, column, ground-wire column, and a Written record
// of each part lets TakeBack undo the earlier ones when a later one fails. The helpers report bad
// input through an empty optional or a non-empty text, so callers must test the result before
// using it.
void GeometryCreateColumn::Generate(int* out) {
    if (!m_object.IsValid()) return;
    if (m_object.IsExactly(MIRU_AColumn::RTTI())) {
        GenerateAColumn(out);
    } else if (m_object.IsExactly(MIRU_CirclePipeColumn::RTTI())) {
        GenerateCirclePipeColumn(out);
    } else if (m_object.IsDerived(MIRU_TrussColumn::RTTI())) {
        if (m_object.IsExactly(MIRU_TrussColumnRectangle::RTTI()))
            GenerateRectangleTrussColumn(out);
        else if (m_object.IsExactly(MIRU_TrussColumnTriangle::RTTI()))
            GenerateTriangleTrussColumn(out);
    }
}

namespace {

// One placement written by this run: what it made, so that it can be taken back whole.
struct Written {
    // Stays -1 until the write call fills it in.
    int group = -1;
    std::vector<int> elements;
};

// Removes a written placement's elements and its record (if the component keeps one) again.
void TakeBack(const KX_ID& component, const Written& written) {
    MIRU_ToolsHelper::Instance()->RemoveHostElements(written.elements);
    // The record is removed by component and group number together, so the group must be the one
    // this run's write returned.
    if (MIRU_ObjPtr<MIRU_GJBase>(component).Ptr()) MIRU_GJMgr::Instance()->RemoveFrame(component, written.group);
}

} // namespace

void MIRU_WriteColumnPlan(const ColumnPlan& plan, int* out) {
    // One bracket for the whole placement: the wall, the column and the ground-wire column on top are
    // written inside it and open none of their own.
    ScopedCall bracket([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });

    Written wall;
    if (plan.wall && !MIRU_WriteMemberPlanInOpenDatabase(*plan.wall, &wall.group, &wall.elements)) return;
    Written own;
    // On failure just the earlier parts are taken back here, so the write call itself has to leave
    // nothing behind of the part that failed.
    if (!MIRU_WriteMemberPlanInOpenDatabase(plan.members, &own.group, &own.elements)) {
        if (plan.wall) TakeBack(plan.wall->component, wall);
        return;
    }
    Written groundWire;
    if (plan.groundWire && !MIRU_WriteMemberPlanInOpenDatabase(*plan.groundWire, &groundWire.group, &groundWire.elements)) {
        // The parts go in the reverse of the order they were written: the column first, then the
        // wall under it.
        TakeBack(plan.members.component, own);
        if (plan.wall) TakeBack(plan.wall->component, wall);
        return;
    }
    // Set last, once every part is written; without a ground-wire column, or after a failure, the
    // caller's value stays as it was.
    if (plan.groundWire && out) *out = groundWire.group;
}

// A result with neither plan nor text passes an empty string on, so a wrong component class ends
// silently.
void MIRU_WriteColumnPlan(const PlanResult<ColumnPlan>& planned, int* out) {
    if (planned.plan)
        MIRU_WriteColumnPlan(*planned.plan, out);
    else
        miru::colgen::ReportRefusal(planned.refusal);
}

namespace miru::colgen {

void ReportRefusal(const std::string& text) {
    if (!text.empty()) libPlatform::SetCommandPrompt(CString(AStrToWStr(text).c_str()));
}

double ShortestMember() {
    double tolerance = 0.0;
    libBEK::GetDE(tolerance);
    return tolerance;
}

geVector3d PlanDirection(double phi) {
    return geVector3d(std::cos(phi), std::sin(phi), 0.0);
}

// At φ = 0, an α of 60° gives about (0.5, 0, 0.866) and 120° gives (-0.5, 0, 0.866). Planners pass
// π - α in this way to make a member lean back.
geVector3d InclinedDirection(double alpha, double phi) {
    return geVector3d(std::cos(alpha) * std::cos(phi), std::cos(alpha) * std::sin(phi), std::sin(alpha));
}

// A k of 0 gives 0, which is the foot of a chain. For 2000, 3000, 1500 and k = 2 the result is
// 5000, the height of joint 2.
double SumFirst(const std::vector<double>& values, std::size_t k) {
    double sum = 0.0;
    for (std::size_t i = 0; i < k && i < values.size(); ++i)
        sum += values[i];
    return sum;
}

// An empty list counts as finite, so a planner has to check the number of segments separately.
bool AllFinite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

std::optional<SectionRequest> PipeSection(const KX_ID& section) {
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(section);
    // The exact class is required as well as the cast, so an object of a class derived from the
    // pipe is turned down.
    if (!pipe.Ptr() || !section.IsExactly(MIRU_SectionCirclePipe::RTTI())) return std::nullopt;
    // The range test is a negated "all hold", so a NaN diameter fails it too. Outer 219 with inner
    // 207 passes, inner 0 passes as a full bar, and inner equal to outer is refused.
    const double outer = pipe->GetDiameter();
    const double inner = pipe->GetInnerDiameter();
    // The host takes whole millimetres: a pipe must be at least one across, with a wall that leaves a
    // hole of zero or more.
    if (!(outer >= 1.0 && outer < 1e9 && inner >= 0.0 && inner < outer)) return std::nullopt;
    return SectionRequest::CirclePipe(outer, inner);
}

std::optional<SectionRequest> JointSection(const KX_ID& section) {
    if (section.IsExactly(MIRU_SectionAngle::RTTI())) {
        MIRU_ObjPtr<MIRU_SectionAngle> angle(section);
        return SectionRequest::Named(angle->GetSectionName());
    }
    return PipeSection(section);
}

std::optional<std::vector<std::size_t>> AddJointSections(MemberPlan& plan, const std::vector<KX_ID>& sections,
                                                          std::size_t joints, bool pipesOnly) {
    // With no joints needed an empty list is fine and gives an empty vector, not an empty
    // optional.
    if (sections.size() < joints) return std::nullopt;
    // Requests are collected before any slot is added, so an unusable needed entry leaves the
    // plan's sections untouched. With two joints and a list of pipe, angle, unusable, pipe, the
    // slots are those of entries 1, 2 and 4; skipping happens only after the needed entries, so
    // slot k - 1 still fits joint k.
    std::vector<std::optional<SectionRequest>> requests;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        requests.push_back(pipesOnly ? PipeSection(sections[i]) : JointSection(sections[i]));
        if (i < joints && !requests.back()) return std::nullopt;
    }
    std::vector<std::size_t> slots;
    for (const auto& request : requests)
        if (request) slots.push_back(plan.AddSection(*request));
    return slots;
}

void AddTopBraceSegment(MemberPlan& plan, const gePoint3d& lower, const gePoint3d& top, std::size_t section) {
    TrussMemberInfo member(lower, top, true, false, 0.0, 0.0, 0.0, static_cast<int>(section));
    MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();
    // Must come before the ends and the releases are read from member, since it settles which end
    // is the start.
    tools.NormalizeMemberDirection(member);
    plan.AddBrace(member.start, member.end, section, 0.0, {}, tools.MakeSpBracMapFor(member));
}

std::string AddGroundWireColumn(ColumnPlan& plan, const KX_ID& groundWireColumn) {
    PlacementPlan planned;
    if (groundWireColumn.IsExactly(MIRU_GCLR_CP::RTTI()))
        planned = PlanGCLR_CP(groundWireColumn, plan.top, 0.0);
    else if (groundWireColumn.IsExactly(MIRU_GCLR_Truss4::RTTI()))
        planned = PlanGCLR_Truss(groundWireColumn, plan.top, 0.0, true);
    else
        return {};
    // A planner that gives neither plan nor text also comes back as empty, and the column is then
    // built without a ground-wire column.
    if (!planned.plan) return planned.refusal;
    plan.groundWire = std::move(planned.plan);
    return {};
}

namespace {

bool IsFinite(const gePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

std::string CheckGeometry(const MemberPlan& plan) {
    const std::string refused = kRefusedGeometry;
    const double shortest = ShortestMember();
    for (const PlannedBrace& brace : plan.braces) {
        if (!IsFinite(brace.start)) return refused;
        // A chain is given by start, direction and lengths, so its direction and each length are
        // checked in place of an end point.
        if (brace.kind == PlannedBrace::Kind::Chain) {
            if (!IsFinite(brace.start + brace.direction) || !AllFinite(brace.chain)) return refused;
            // The negated comparison refuses a length equal to the tolerance: with a tolerance of
            // 1, a member of 1 fails and one of 1.5 passes. The absolute value lets negative
            // lengths through.
            for (double length : brace.chain)
                if (!(std::fabs(length) > shortest)) return refused;
            continue;
        }
        if (!IsFinite(brace.end)) return refused;
        // This kind is excused from the length test, but its two ends must still be finite.
        if (brace.kind == PlannedBrace::Kind::Column) continue;
        if (!(brace.start.DistanceTo(brace.end) > shortest)) return refused;
    }
    for (const PlannedNode& node : plan.nodes)
        if (!IsFinite(node.point)) return refused;
    return {};
}

} // namespace miru::colgen
