// Planning of a circular-pipe column placement.
#include "generation/MIRU_CirclePipeColumnGen.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/MIRU_Object.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "generation/MIRU_ToolsHelper.h"
#include "core/MIRU_TextCodec.h"

using namespace miru::colgen;

void GeometryCreateColumn::GenerateCirclePipeColumn(int* out) {
    MIRU_WriteColumnPlan(PlanCirclePipeColumn(m_object, m_start, m_angle), out);
}

PlanResult<ColumnPlan> PlanCirclePipeColumn(const KX_ID& id, const gePoint3d& base, double angle) {
    using Result = PlanResult<ColumnPlan>;
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(id);
    if (!column.Ptr() || !id.IsExactly(MIRU_CirclePipeColumn::RTTI())) return {};

    const std::vector<double> lengths = column->GetLengthZs();
    const std::size_t n = lengths.size();
    const double soil = column->GetLengthSoil();
    const double yb = column->GetLengthYB();
    const double yt = column->GetLengthYT();
    const bool hasBrace = column->GetHasBrace();
    if (n == 0 || !AllFinite(lengths) || !AllFinite({soil, yb, yt})) return Result::Refused(kRefusedGeometry);
    // A brace whose foot and top lie on different sides of the column passes through it.
    if (hasBrace && (yb > 0.0) != (yt > 0.0)) return Result::Refused(kRefusedGeometry);

    ColumnPlan plan;
    MemberPlan& members = plan.members;
    members.component = id;

    // Sections: rigid link, column, brace, then the struts, all made whether or not there is a brace.
    const std::optional<SectionRequest> columnSection = PipeSection(column->GetColumnSec());
    const std::optional<SectionRequest> braceSection = PipeSection(column->GetBraceSec());
    if (!columnSection || !braceSection) return Result::Refused(kRefusedPipeSection);
    const std::size_t link = members.AddSection(SectionRequest::Rigid(8, 8));
    const std::size_t pipe = members.AddSection(*columnSection);
    const std::size_t brace = members.AddSection(*braceSection);
    const std::optional<std::vector<std::size_t>> struts =
        AddJointSections(members, column->GetBeamSecSub(), hasBrace ? n - 1 : 0, false);
    if (!struts) return Result::Refused(kRefusedJointSections);

    double shape = 0.0;
    double vibration = 0.0;
    column->GetLoadWind(shape, vibration);
    members.properties = MIRU_SharedProperties(id, hasBrace ? "BraceColumn" : "CirclePipeColumn");
    members.properties["TELO_TX"] = DoubleToString(shape);
    members.properties["TELO_FZ"] = DoubleToString(vibration);
    members.properties["TELO_ANGLE"] = DoubleToString(angle);

    const geVector3d z = geVector3d::kZAxis;
    const double height = SumFirst(lengths, n);
    const gePoint3d top = base + z * height;

    // The column, one pipe per segment from the base up, its top flagged, and the part in the soil.
    members.AddChain(base, z, lengths, pipe, 0.0);
    members.AddFlaggedNode(top, "TBSupport", "1");
    if (soil >= 1e-6) members.AddBrace(base - z * soil, base, pipe, 0.0);

    if (hasBrace) {
        // The brace rises from its foot in front of the column back towards the column; its joints lie
        // at the heights of the column joints.
        const double alpha = std::atan(height / (yb - yt));
        const gePoint3d foot = base + PlanDirection(angle) * yb;
        const geVector3d d = InclinedDirection(std::numbers::pi - alpha, angle);
        std::vector<gePoint3d> joints{foot};
        for (std::size_t i = 0; i < n; ++i)
            joints.push_back(joints.back() + d * (lengths[i] / std::sin(alpha)));

        for (std::size_t i = 0; i + 1 < n; ++i)
            members.AddBrace(joints[i], joints[i + 1], brace, 0.0);
        AddTopBraceSegment(members, joints[n - 1], joints[n], brace);
        members.AddFlaggedNode(joints[n], "TBSupport", "0");
        if (soil >= 1e-6) members.AddBrace(foot - d * (soil / std::sin(alpha)), foot, brace, 0.0);
        for (std::size_t k = 1; k < n; ++k)
            members.AddBrace(base + z * SumFirst(lengths, k), joints[k], (*struts)[k - 1], 0.0, {},
                             MIRU_ToolsHelper::Instance()->MakeSpBracMap11());
        members.AddBrace(joints[n], top, link, 0.0);
    }

    members.AddTaggedNode(base, {base});
    if (std::string refused = CheckGeometry(members); !refused.empty()) return Result::Refused(refused);
    plan.top = top;
    if (std::string refused = AddGroundWireColumn(plan, column->GetGCLR()); !refused.empty())
        return Result::Refused(refused);
    return {std::move(plan), {}};
}
