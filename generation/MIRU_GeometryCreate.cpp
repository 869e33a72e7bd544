// The beam generator's dispatch and the circular-pipe beam.
#include "generation/MIRU_GeometryCreate.h"

#include <cmath>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "core/MIRU_TextCodec.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "sections/MIRU_Section.h"

// Dispatches a beam placement on the component's class, and plans the circular-pipe beam itself.
// Classes derived from the pipe beam are accepted, while each truss kind must match exactly. For a
// pipe beam the two picked points and the component's segment lengths become a chain of braces in
// a MemberPlan, which is then written to the host; without a plan nothing is written and the
// caller's group number stays.
void GeometryCreateBeam::Generate(int* outGroupId) {
    if (!m_object.IsValid()) return;
    if (m_object.IsDerived(MIRU_CirclePipeBeam::RTTI()))
        GenerateCirclePipeBeam(outGroupId);
    else if (m_object.IsExactly(MIRU_TrussBeamTriangle::RTTI()))
        GenerateTriangleTrussBeam(outGroupId);
    else if (m_object.IsExactly(MIRU_TrussBeamRectangle::RTTI()))
        GenerateRectangleTrussBeam(outGroupId);
    else if (m_object.IsExactly(MIRU_TrussBeamTri_UpsideDn::RTTI()))
        GenerateTriangleUpsideDnTrussBeam(outGroupId);
}

void GeometryCreateBeam::GenerateCirclePipeBeam(int* outGroupId) {
    if (auto plan = PlanCirclePipeBeam(m_object, m_start, m_end)) (void)MIRU_WriteMemberPlan(*plan, outGroupId);
}

std::optional<MemberPlan> PlanCirclePipeBeam(const KX_ID& beamId, const gePoint3d& start, const gePoint3d& end) {
    MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(beamId);
    if (!beam.Ptr()) return std::nullopt;
    MIRU_ObjPtr<MIRU_SectionCirclePipe> section(beam->GetSection());
    if (!section.Ptr()) return std::nullopt;
    std::vector<double> lengths = beam->GetBeamSecLength();
    if (lengths.empty()) return std::nullopt;

    // Two picks of the same point give no direction to lay the beam along.
    double tolerance = 0.0;
    libBEK::GetDE(tolerance);
    geVector3d u = end - start;
    const double distance = u.Length();
    // Written as a negated comparison so that a NaN distance is refused too. It must precede
    // Normalize, which needs a nonzero length.
    if (!(distance > tolerance) || !std::isfinite(distance)) return std::nullopt;
    // Divided, not multiplied by the reciprocal: an axis-parallel beam keeps an exact unit direction, so
    // whole-millimetre segments end on whole millimetres.
    u.Normalize();

    if (beam->GetBeSymmetric()) {
        const std::size_t n = lengths.size();
        // Entry 0 is left out of the mirror: {0, 1000, 2000} becomes {0, 1000, 2000, 2000, 1000}.
        // A single entry adds nothing.
        for (std::size_t i = n - 1; i >= 1; --i)
            lengths.push_back(lengths[i]);
    }

    double tx = 0.0, fz = 0.0;
    beam->GetLoadWind(tx, fz);

    MemberPlan plan;
    plan.component = beamId;
    plan.properties = MIRU_SharedProperties(beamId, "CirclePipeBeam");
    plan.properties["TELO_TX"] = DoubleToString(tx);
    plan.properties["TELO_FZ"] = DoubleToString(fz);
    const std::size_t sec = plan.AddSection(SectionRequest::CirclePipe(section->GetDiameter(), section->GetInnerDiameter()));

    double pos = 0.0;
    // Without segments the far node stays at the picked end; otherwise it moves to the last
    // brace's end.
    gePoint3d last = end;
    // Starts at 1, so entry 0 never becomes a brace. The picked end gives only the direction:
    // segments 1000 and 2000 end 3000 from the start, however far apart the picks are.
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        const gePoint3d a = start + u * pos;
        const gePoint3d b = a + u * lengths[i];
        plan.AddBrace(a, b, sec, 0.0);
        pos += lengths[i];
        last = b;
    }
    plan.AddTaggedNode(start, {start, last});
    plan.AddTaggedNode(last, {start, last});
    return plan;
}
