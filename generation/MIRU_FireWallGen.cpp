// Planning and generation of a fire-wall placement.
#include "generation/MIRU_FireWallGen.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/MIRU_Object.h"
#include "model/MIRU_FireWall.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"
#include "sections/MIRU_Section.h"

using namespace miru::colgen;

void GeometryCreateFireWall::Generate(int* out) {
    PlanResult<MemberPlan> planned = PlanFireWall(m_object, m_start, m_angle, false);
    if (!planned.plan) {
        ReportRefusal(planned.refusal);
        return;
    }
    MIRU_WriteMemberPlan(*planned.plan, out);
}

namespace {

// Degrees per radian, as the host takes column angles.
constexpr double kDegreesPerRadian = 57.29577951308232;

// A level or offset handed to the host as whole millimetres must fit an int.
bool FitsHostInt(double x) {
    return std::isfinite(x) && std::fabs(x) < 1e9;
}

// A concrete rectangle of whole millimetres, for a column or a beam.
SectionRequest Concrete(SectionRequest::Kind kind, const MIRU_SectionRectangle& section) {
    SectionRequest request;
    request.kind = kind;
    request.a = static_cast<int>(section.GetBoxWidth());
    request.b = static_cast<int>(section.GetBoxHeight());
    return request;
}

// The rectangle behind a section member; none for anything else, and for a rectangle that is not at
// least a millimetre each way (the host takes whole millimetres).
const MIRU_SectionRectangle* Rectangle(const KX_ID& section) {
    if (!section.IsExactly(MIRU_SectionRectangle::RTTI())) return nullptr;
    const MIRU_SectionRectangle* rectangle = MIRU_ObjPtr<MIRU_SectionRectangle>(section).Ptr();
    if (!rectangle || !(rectangle->GetBoxWidth() >= 1.0) || !(rectangle->GetBoxHeight() >= 1.0)) return nullptr;
    return rectangle;
}

} // namespace

int FireWallTopLevel(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(id);
    if (!wall.Ptr()) return 0;
    const std::vector<double> heights = wall->GetLengthZs();
    const double height = SumFirst(heights, heights.size());
    return FitsHostInt(height) ? static_cast<int>(height) : 0;
}

PlanResult<MemberPlan> PlanFireWall(const KX_ID& id, const gePoint3d& base, double angle, bool underColumn) {
    using Result = PlanResult<MemberPlan>;
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(id);
    if (!wall.Ptr() || !id.IsExactly(MIRU_FireWall_RC::RTTI())) return {};

    const std::vector<double> spans = wall->GetLengthXs();
    const std::vector<double> heights = wall->GetLengthZs();
    const double soil = wall->GetLengthZSoil();
    const double tieOffset = wall->GetL0BOffsetZ();
    const MIRU_ConcreteGrade grade = wall->GetConcreteGrade();

    const MIRU_SectionRectangle* edgeColumn = Rectangle(wall->GetSecColumnEdge());
    const MIRU_SectionRectangle* midColumn = Rectangle(wall->GetSecColumnMid());
    const MIRU_SectionRectangle* tieBeam = Rectangle(wall->GetSecBeamBase());
    const MIRU_SectionRectangle* midBeam = Rectangle(wall->GetSecBeamMid());
    const MIRU_SectionRectangle* topBeam = Rectangle(wall->GetSecBeamTop());
    if (!edgeColumn || !midColumn || !tieBeam || !midBeam || !topBeam) return Result::Refused(kRefusedWallSection);
    if (!grade.IsValid()) return Result::Refused(kRefusedConcreteGrade);
    if (spans.empty() || heights.empty() || !AllFinite(spans) || !AllFinite(heights) || !(soil > 0.0) ||
        !FitsHostInt(soil) || !FitsHostInt(tieOffset))
        return Result::Refused(kRefusedGeometry);

    const std::size_t m = spans.size();
    const std::size_t p = heights.size();
    const double length = SumFirst(spans, m);
    if (!FitsHostInt(length) || !FitsHostInt(SumFirst(heights, p))) return Result::Refused(kRefusedGeometry);

    MemberPlan plan;
    plan.component = id;
    double shape = 0.0;
    double vibration = 0.0;
    wall->GetLoadWind(shape, vibration);
    plan.properties = MIRU_SharedProperties(id, "ColumnBeamFrame", false, false);
    plan.properties["TELO_TX"] = DoubleToString(shape);
    plan.properties["TELO_FZ"] = DoubleToString(vibration);
    plan.properties["TELO_ANGLE"] = underColumn ? qToAStr(angle) : DoubleToString(angle);
    plan.doubleProperties = {{L"HNTDJ", static_cast<double>(grade.GetValue())}};
    plan.intProperties = {{L"GANGH", 0}};

    const double wallAngle = underColumn ? angle - std::numbers::pi / 2.0 : angle + std::numbers::pi / 2.0;
    const geVector3d w = PlanDirection(wallAngle);
    const geVector3d z = geVector3d::kZAxis;
    const gePoint3d left = base - w * (length / 2.0);
    const gePoint3d right = base + w * (length / 2.0);

    // Storeys: the embedded one from -soil to 0, then one per storey height; storey i >= 1 starts at the
    // first i - 1 heights summed. The host takes a column's top as a whole-millimetre level, so every level
    // where columns and beams meet is that level: the storey above starts there and the beam row lies
    // there, and the frame stays joined.
    const auto levelOf = [&](std::size_t i) { return static_cast<int>(SumFirst(heights, i - 1)); };
    const double shortest = ShortestMember();
    for (std::size_t i = 0; i <= p; ++i) {
        const double bottom = i == 0 ? -soil : levelOf(i);
        const int topLevel = levelOf(i + 1);
        if (!(topLevel - bottom > shortest)) return Result::Refused(kRefusedGeometry);
        for (std::size_t j = 0; j <= m; ++j) {
            const MIRU_SectionRectangle& section = (j == 0 || j == m) ? *edgeColumn : *midColumn;
            const std::size_t slot = plan.AddSection(Concrete(SectionRequest::Kind::ColumnRectangleConcrete, section));
            plan.AddColumn(left + z * bottom + w * SumFirst(spans, j), slot, 0, 0, topLevel,
                           wallAngle * kDegreesPerRadian);
        }
    }

    // One row of beams over every span at a level, each with its own host section.
    const auto addRow = [&](double level, const MIRU_SectionRectangle& section, int offset) {
        for (std::size_t k = 0; k < m; ++k) {
            const gePoint3d start = left + z * level + w * SumFirst(spans, k);
            const std::size_t slot = plan.AddSection(Concrete(SectionRequest::Kind::BeamRectangleConcrete, section));
            plan.AddBeam(start, start + w * spans[k], slot, 0, offset, offset, 0.0);
        }
    };
    if (wall->GetHasL0Beam()) addRow(0.0, *tieBeam, static_cast<int>(tieOffset));
    addRow(levelOf(p + 1), *topBeam, 0);
    for (std::size_t r = 1; r < p; ++r)
        addRow(levelOf(r + 1), *midBeam, 0);

    plan.AddTaggedNode(left, {left, right});
    plan.AddTaggedNode(right, {left, right});

    if (std::string refused = CheckGeometry(plan); !refused.empty()) return Result::Refused(refused);
    return {std::move(plan), {}};
}
