/*
 * Keeps a beam's hang-line programs and translates them between stored points and editor nodes.
 * Reading runs from the id list through GetHangLinePointXs to ProgramsAsNodes, which flags nodes
 * by matching X positions. Writing runs through StoreNodePrograms, which has ComputeHangLinePoints
 * turn nodes back into points. The list holds ids, not objects, so unlisting a program and
 * destroying it are separate steps.
 */
#include "model/MIRU_BeamBase.h"

#include <algorithm>
#include <cmath>

#include "loads/MIRU_GJOneHangLineProgram.h"

std::string MIRU_BeamBase::MakeUniqueHangLineProgramName(std::string name) const {
    return miru::MakeUniqueProgramName(m_GJHangLineProgram, std::move(name));
}

std::vector<std::string> MIRU_BeamBase::GetProgramNames() const {
    return miru::ProgramNames(m_GJHangLineProgram);
}

KX_ID MIRU_BeamBase::FindProgramByName(std::string name) const {
    return miru::FindProgramByName(m_GJHangLineProgram, name);
}

std::string MIRU_BeamBase::GetProgramName(const KX_ID& id) const {
    return miru::ProgramNameInList(m_GJHangLineProgram, id);
}

BeamHangLinePoints MIRU_BeamBase::GetHangLinePoints(std::string name) const {
    for (const KX_ID& id : m_GJHangLineProgram) {
        // The typed pointer is empty for an id that is not a beam program, so such entries are
        // passed over and the search goes on.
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
    for (const gePoint3d& point : points)
        xs.push_back(point.x);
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
    // Positions are running sums of panel lengths, so an exact comparison could miss a point
    // through rounding: 5999.9999995 matches 6000, 6000.00001 does not.
    return std::any_of(xs.begin(), xs.end(), [x](double e) { return std::fabs(e - x) < 1e-6; });
}

void MIRU_BeamBase::DestroyHangLinePrograms() {
    // The ids are copied first so that the member list is already empty when the objects are
    // destroyed and never names a destroyed program.
    const std::vector<KX_ID> programs = m_GJHangLineProgram;
    m_GJHangLineProgram.clear();
    miru::DestroyProgramObjects(programs, MIRU_BeamOneHangLineProgram::RTTI());
}

BeamHangLinePoints MIRU_BeamBase::ComputeHangLinePoints(std::vector<BeamHangLineNode> nodes,
                                                        bool symmetric) const {
    if (symmetric) {
        const std::size_t n = nodes.size();
        // Node lengths 0, 2000, 3000 gain 3000 with node 1's flags and 2000 with node 0's, giving
        // positions 0, 2000, 5000, 8000, 10000. The middle node is not repeated, and zero or one
        // node adds nothing.
        for (std::size_t k = n; k-- > 1;) {
            // A local copy, since push_back may reallocate the vector being read; k stays below
            // the original count, so appended nodes are never mirrored again.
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

std::vector<BeamHangLineProgramNodes> MIRU_BeamBase::ProgramsAsNodes(const std::vector<double>& panels,
                                                                     double start) const {
    std::vector<BeamHangLineProgramNodes> result;
    for (const KX_ID& id : m_GJHangLineProgram) {
        const BeamHangLinePointXs xs = GetHangLinePointXs(id);
        std::vector<BeamHangLineNode> nodes;
        double x = start;
        for (const double v : panels) {
            // Advanced before the test, as in ComputeHangLinePoints, so a node sits at the end of
            // its panel: from start 0, panels 0, 2000, 2000 are tested at 0, 2000 and 4000.
            x += v;
            nodes.emplace_back(v, ContainsPosition(xs.left, x), ContainsPosition(xs.right, x),
                               ContainsPosition(xs.vertical, x));
        }
        result.emplace_back(id, std::move(nodes));
    }
    return result;
}

void MIRU_BeamBase::StoreNodePrograms(const std::vector<BeamHangLineProgramNodes>& programs, bool symmetric) {
    m_GJHangLineProgram.clear();
    for (const BeamHangLineProgramNodes& entry : programs) {
        // Only beam programs are touched: an entry naming another object neither destroys it nor lists it.
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(entry.program);
        if (!program.Ptr()) continue;
        if (entry.nodes.empty()) {
            entry.program.Destroy();
            miru::RemoveFromList(m_GJHangLineProgram, entry.program); // listed by an earlier entry
            continue;
        }
        // A virtual call, so a derived beam with its own node rule has it applied here too.
        const BeamHangLinePoints points = ComputeHangLinePoints(entry.nodes, symmetric);
        program->SetLeftHangLinePoint(points.left);
        program->SetRightHangLinePoint(points.right);
        program->SetVerticalHangLinePoint(points.vertical);
        m_GJHangLineProgram.push_back(entry.program);
    }
}

KX_ID MIRU_BeamBase::AddNewProgram(const std::string& name, const BeamHangLinePoints& points) {
    MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return KX_ID();
    // Named before it is listed, so the name is checked only against the programs already on this
    // beam.
    program->SetHangLineProgramName(MakeUniqueHangLineProgramName(name));
    program->SetLeftHangLinePoint(points.left);
    program->SetRightHangLinePoint(points.right);
    program->SetVerticalHangLinePoint(points.vertical);
    const KX_ID id = program->GetID();
    m_GJHangLineProgram.push_back(id);
    return id;
}
