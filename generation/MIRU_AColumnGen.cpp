// Planning of an A-frame column placement.
#include "generation/MIRU_AColumnGen.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/MIRU_Object.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"

using namespace miru::colgen;

// Turns the stored sizes of an A-frame column into a ColumnPlan, which MIRU_WriteColumnPlan then
// writes or, if refused, reports. PlanAColumn goes from checks to sections, then the wall, whose
// height lifts the legs, then legs, cross members and the optional brace. From joint 1 up, joint k
// has the same height on legs and brace, which keeps the struts level. CheckGeometry looks over
// the finished members before the ground-wire column is planned on the top point. A refusal at any
// stage drops the whole plan, the wall included.
void GeometryCreateColumn::GenerateAColumn(int* out) {
    MIRU_WriteColumnPlan(PlanAColumn(m_object, m_start, m_angle), out);
}

PlanResult<ColumnPlan> PlanAColumn(const KX_ID& id, const gePoint3d& base, double angle) {
    using Result = PlanResult<ColumnPlan>;
    MIRU_ObjPtr<MIRU_AColumn> column(id);
    // An id of another class gives neither plan nor text, so nothing is written and nothing is
    // shown.
    if (!column.Ptr() || !id.IsExactly(MIRU_AColumn::RTTI())) return {};

    const std::vector<double> lengths = column->GetLengthZs();
    const std::size_t n = lengths.size();
    const double xb = column->GetLengthXB();
    const double xt = column->GetLengthXT();
    const double yb = column->GetLengthYB();
    const double yt = column->GetLengthYT();
    const double soil = column->GetLengthSoil();
    const bool hasBrace = column->GetHasBrace();
    // The empty list has to be caught here: n - 1 below is unsigned and would wrap to a huge joint
    // count.
    if (n == 0 || !AllFinite(lengths) || !AllFinite({xb, xt, yb, yt, soil})) return Result::Refused(kRefusedGeometry);
    if (miru::AFrameCrosses(xb, xt, hasBrace, yb, yt)) return Result::Refused(kRefusedGeometry);

    ColumnPlan plan;
    MemberPlan& members = plan.members;
    members.component = id;

    // Sections first, so that a refused A-frame places no wall either: rigid link, legs, brace, the cross
    // members, then the struts, all made whether or not there is a brace.
    const std::optional<SectionRequest> legSection = PipeSection(column->GetColumnSec());
    const std::optional<SectionRequest> braceSection = PipeSection(column->GetBraceSec());
    if (!legSection || !braceSection) return Result::Refused(kRefusedPipeSection);
    const std::size_t link = members.AddSection(SectionRequest::Rigid(8, 8));
    const std::size_t leg = members.AddSection(*legSection);
    const std::size_t brace = members.AddSection(*braceSection);
    // Three segments need two joint sections. Slot k - 1 belongs to joint k, which the loops below
    // rely on.
    const std::optional<std::vector<std::size_t>> main = AddJointSections(members, column->GetBeamSecMain(), n - 1, true);
    const std::optional<std::vector<std::size_t>> sub =
        AddJointSections(members, column->GetBeamSecSub(), hasBrace ? n - 1 : 0, false);
    if (!main || !sub) return Result::Refused(kRefusedJointSections);

    // The attached wall, at the insertion point; the legs stand on its top.
    double wallHeight = 0.0;
    const KX_ID wallId = column->GetFireWall_RC();
    if (MIRU_ObjPtr<MIRU_FireWall_RC> wall(wallId); wall.Ptr()) {
        PlanResult<MemberPlan> planned = PlanFireWall(wallId, base, angle, true);
        if (!planned.plan) return Result::Refused(planned.refusal);
        plan.wall = std::move(planned.plan);
        wallHeight = FireWallTopLevel(wallId);
    }

    double shape = 0.0;
    double vibration = 0.0;
    column->GetLoadWind(shape, vibration);
    members.properties = MIRU_SharedProperties(id, "AColumn");
    members.properties["TELO_TX"] = DoubleToString(shape);
    members.properties["TELO_FZ"] = DoubleToString(vibration);
    members.properties["TELO_ANGLE"] = qToAStr(angle);

    const geVector3d z = geVector3d::kZAxis;
    // The legs stand apart across the placing direction: at angle 0, v is (0, -1, 0), so foot1
    // lies on the +Y side.
    const double side = angle - std::numbers::pi / 2.0;
    const geVector3d v = PlanDirection(side);
    const double height = SumFirst(lengths, n);
    const gePoint3d top = base + z * (wallHeight + height);

    // Legs: from their feet on the wall top, each segment rising to the next joint height.
    const double alpha = std::atan(height / ((xb - xt) / 2.0));
    // The stored lengths are heights, so each is stretched along the slope. With height 4000, xb
    // 7000 and xt 1000 the sine is 0.8, and a 2000 segment becomes a 2500 pipe.
    std::vector<double> legLengths;
    for (double l : lengths)
        legLengths.push_back(l / std::sin(alpha));
    const gePoint3d foot1 = base - v * (xb / 2.0) + z * wallHeight;
    const gePoint3d foot2 = base + v * (xb / 2.0) + z * wallHeight;
    // Taking π - α flips the horizontal part, so both legs lean towards the axis and end xt / 2
    // from it.
    const geVector3d m1 = InclinedDirection(alpha, side);
    const geVector3d m2 = InclinedDirection(std::numbers::pi - alpha, side);
    const auto jointOn = [&](const gePoint3d& foot, const geVector3d& m, std::size_t k) {
        return foot + m * SumFirst(legLengths, k);
    };

    members.AddChain(foot1, m1, legLengths, leg, 0.0);
    members.AddChain(foot2, m2, legLengths, leg, 0.0);
    members.AddFlaggedNode(jointOn(foot1, m1, n), "TBSupport", "0");
    members.AddFlaggedNode(jointOn(foot2, m2, n), "TBSupport", "0");
    // The buried part continues the slope of the leg; soil is its vertical depth.
    if (soil >= 1e-6) {
        members.AddBrace(foot1 - m1 * (soil / std::sin(alpha)), foot1, leg, 0.0);
        members.AddBrace(foot2 - m2 * (soil / std::sin(alpha)), foot2, leg, 0.0);
    }
    for (std::size_t k = 1; k < n; ++k)
        members.AddBrace(jointOn(foot1, m1, k), jointOn(foot2, m2, k), (*main)[k - 1], 0.0);
    members.AddBrace(jointOn(foot1, m1, n), top, link, 0.0);
    members.AddBrace(jointOn(foot2, m2, n), top, link, 0.0);

    if (hasBrace) {
        // The brace foot stays at the insertion level; its first segment also spans the wall height.
        const double beta = std::atan((height + wallHeight) / (yb - yt));
        const gePoint3d foot = base + PlanDirection(angle) * yb;
        // A brace on the other side has negative yb and yt. With -3000 and -1000, beta and its
        // sine are negative, and dividing by that sine turns the steps along d upwards again,
        // towards the axis.
        const geVector3d d = InclinedDirection(std::numbers::pi - beta, angle);
        // With a wall of 3000 and lengths 4000 and 5000, the joints lie 0, 7000 and 12000 above
        // the insertion level, level with leg joints 1 and 2.
        std::vector<gePoint3d> joints{foot};
        for (std::size_t i = 0; i < n; ++i)
            joints.push_back(joints.back() + d * ((lengths[i] + (i == 0 ? wallHeight : 0.0)) / std::sin(beta)));

        for (std::size_t i = 0; i + 1 < n; ++i)
            members.AddBrace(joints[i], joints[i + 1], brace, 0.0);
        AddTopBraceSegment(members, joints[n - 1], joints[n], brace);
        members.AddFlaggedNode(joints[n], "TBSupport", "0");
        if (soil >= 1e-6) members.AddBrace(foot - d * (soil / std::sin(beta)), foot, brace, 0.0);
        const SpBracMap pinned = MIRU_ToolsHelper::Instance()->MakeSpBracMap11();
        for (std::size_t k = 1; k < n; ++k) {
            members.AddBrace(jointOn(foot1, m1, k), joints[k], (*sub)[k - 1], 0.0, {}, pinned);
            members.AddBrace(joints[k], jointOn(foot2, m2, k), (*sub)[k - 1], 0.0, {}, pinned);
        }
        members.AddBrace(joints[n], top, link, 0.0);
    }

    members.AddTaggedNode(foot1, {foot1, base});
    members.AddTaggedNode(foot2, {foot2, base});
    if (std::string refused = CheckGeometry(members); !refused.empty()) return Result::Refused(refused);
    // The top has to be set before AddGroundWireColumn, which plans from it.
    plan.top = top;
    if (std::string refused = AddGroundWireColumn(plan, column->GetGCLR()); !refused.empty())
        return Result::Refused(refused);
    return {std::move(plan), {}};
}
