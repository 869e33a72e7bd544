#include "model/MIRU_BeamBase.h"

#include <algorithm>
#include <cmath>

#include "loads/MIRU_GJOneHangLineProgram.h"

std::string MIRU_BeamBase::MakeUniqueHangLineProgramName(std::string name) const {
    return miru::MakeUniqueProgramName(m_GJHangLineProgram, std::move(name));
}

std::vector<std::string> MIRU_BeamBase::GetProgramNames() const { return miru::ProgramNames(m_GJHangLineProgram); }

KX_ID MIRU_BeamBase::FindProgramByName(std::string name) const {
    return miru::FindProgramByName(m_GJHangLineProgram, name);
}

std::string MIRU_BeamBase::GetProgramName(const KX_ID& id) const {
    return miru::ProgramNameInList(m_GJHangLineProgram, id);
}

BeamHangLinePoints MIRU_BeamBase::GetHangLinePoints(std::string name) const {
    for (const KX_ID& id : m_GJHangLineProgram) {
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(id);
        if (program.Ptr() && program->GetHangLineProgramName() == name)
            return BeamHangLinePoints(program->GetLeftHangLinePoint(), program->GetRightHangLinePoint(),
                                      program->GetVerticalHangLinePoint());
    }
    return BeamHangLinePoints();
}

namespace {

std::vector<double> Xs(const std::vector<gePoint3d>& points) {
    std::vector<double> xs;
    xs.reserve(points.size());
    for (const gePoint3d& point : points) xs.push_back(point.x);
    return xs;
}

} // namespace

BeamHangLinePointXs MIRU_BeamBase::GetHangLinePointXs(const KX_ID& id) const {
    for (const KX_ID& listed : m_GJHangLineProgram) {
        if (!(listed == id)) continue;
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(listed);
        if (!program.Ptr()) continue;
        return BeamHangLinePointXs{Xs(program->GetLeftHangLinePoint()), Xs(program->GetRightHangLinePoint()),
                                   Xs(program->GetVerticalHangLinePoint())};
    }
    return BeamHangLinePointXs{};
}

bool MIRU_BeamBase::ContainsPosition(std::vector<double> xs, double x) {
    return std::any_of(xs.begin(), xs.end(), [x](double e) { return std::fabs(e - x) < 1e-6; });
}

void MIRU_BeamBase::DestroyHangLinePrograms() {
    const std::vector<KX_ID> programs = m_GJHangLineProgram;
    m_GJHangLineProgram.clear();
    miru::DestroyProgramObjects(programs, MIRU_BeamOneHangLineProgram::RTTI());
}

BeamHangLinePoints MIRU_BeamBase::ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric) const {
    if (symmetric) {
        const std::size_t n = nodes.size();
        for (std::size_t k = n; k-- > 1;) {
            BeamHangLineNode mirrored = nodes[k - 1];
            mirrored.length = nodes[k].length;
            nodes.push_back(mirrored);
        }
    }
    BeamHangLinePoints points;
    double x = 0.0;
    for (const BeamHangLineNode& node : nodes) {
        x += node.length;
        const gePoint3d point(x, 0.0, 0.0);
        if (node.left) points.left.push_back(point);
        if (node.right) points.right.push_back(point);
        if (node.vertical) points.vertical.push_back(point);
    }
    return points;
}

KX_ID MIRU_BeamBase::AddNewProgram(const std::string& name, const BeamHangLinePoints& points) {
    MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return KX_ID();
    program->SetHangLineProgramName(MakeUniqueHangLineProgramName(name));
    program->SetLeftHangLinePoint(points.left);
    program->SetRightHangLinePoint(points.right);
    program->SetVerticalHangLinePoint(points.vertical);
    const KX_ID id = program->GetID();
    m_GJHangLineProgram.push_back(id);
    return id;
}
