/*
 * Manages a column's hang-line programs as a list of ids: finds, copies, destroys and creates
 * them, and converts them to and from editor rows. The list does not hold the objects themselves,
 * so the loops here resolve each id and pass over those that are not ground-wire programs.
 * ProgramsAsRows reads points and radians into rows in degrees; StoreRowPrograms takes rows back,
 * drops the unused ones and rebuilds the objects and the list.
 */
#include "model/MIRU_GCLR.h"

#include <algorithm>

#include "model/MIRU_GJMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "core/MIRU_TextCodec.h"

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

std::string MIRU_GCLR::MakeUniqueProgramName(std::string name) const {
    return miru::MakeUniqueProgramName(m_GJHangLineProgram, std::move(name));
}

std::vector<std::string> MIRU_GCLR::GetProgramNames() const {
    return miru::ProgramNames(m_GJHangLineProgram);
}

KX_ID MIRU_GCLR::FindProgramByName(std::string name) const {
    return miru::FindProgramByName(m_GJHangLineProgram, name);
}

std::string MIRU_GCLR::GetProgramName(const KX_ID& id) const {
    return miru::ProgramNameInList(m_GJHangLineProgram, id);
}

std::vector<GroundHangPoint> MIRU_GCLR::GetHangPointsByProgramName(std::string name) const {
    for (const KX_ID& id : m_GJHangLineProgram) {
        MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(id);
        if (!program.Ptr() || program->GetHangLineProgramName() != name) continue;
        const std::vector<gePoint3d> points = program->GetHangLinePoint();
        const std::vector<double> angles = program->GetHangLineAngle();
        std::vector<GroundHangPoint> result;
        // A count mismatch ends the search with an empty result, even when a later program has the
        // same name.
        if (points.size() != angles.size()) return result;
        for (std::size_t i = 0; i < points.size(); ++i)
            result.emplace_back(points[i], angles[i]);
        return result;
    }
    return {};
}

GroundHangLineAngleHeights MIRU_GCLR::GetHangLinePoints(const KX_ID& id) const {
    for (const KX_ID& listed : m_GJHangLineProgram) {
        if (!(listed == id)) continue;
        MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(listed);
        if (!program.Ptr()) continue;
        std::vector<double> heights;
        for (const gePoint3d& point : program->GetHangLinePoint())
            heights.push_back(point.z);
        return GroundHangLineAngleHeights(program->GetHangLineAngle(), std::move(heights));
    }
    return GroundHangLineAngleHeights();
}

void MIRU_GCLR::DestroyHangLinePrograms() {
    // The list is emptied before the objects go, so no listed id refers to an object being
    // destroyed.
    const std::vector<KX_ID> programs = m_GJHangLineProgram;
    m_GJHangLineProgram.clear();
    miru::DestroyProgramObjects(programs, MIRU_GroundOneHangLineProgram::RTTI());
}

void MIRU_GCLR::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_GCLR> from(source);
    if (!from.Ptr()) return;
    // Taken before anything changes, so a column can copy itself.
    const std::string name = from->GetFrameName();
    const bool single = from->m_Single;
    const bool exists = from->m_GroundColumnExist;
    const std::vector<KX_ID> programs = from->m_GJHangLineProgram;

    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + name, MIRU_GCLR::RTTI()));
    m_Single = single;
    m_GroundColumnExist = exists;
    // The former ids are dropped here; their objects are not destroyed.
    m_GJHangLineProgram = miru::CopyPrograms<MIRU_GroundOneHangLineProgram>(programs);
}

void MIRU_GCLR::SetDefaultName() {
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("BLZ_1", MIRU_GCLR::RTTI()));
}

std::vector<GCLRHangLineProgramRows> MIRU_GCLR::ProgramsAsRows(double defaultHeight) const {
    std::vector<GCLRHangLineProgramRows> result;
    for (const KX_ID& id : m_GJHangLineProgram) {
        const GroundHangLineAngleHeights program = GetHangLinePoints(id);
        if (program.angles.size() != program.heights.size()) continue;
        // Starts with the standard angles and loses each one that a point uses. Points at 0 and pi
        // / 2 give used rows at 0 and 90, then unused rows at 180 and 270.
        std::vector<double> remaining(StandardHangLineAngles.begin(), StandardHangLineAngles.end());
        std::vector<GCLRHangLineRow> rows;
        for (std::size_t i = 0; i < program.angles.size(); ++i) {
            const double a = program.angles[i] * 180.0 / kPi;
            rows.emplace_back(program.heights[i], a, true);
            // The tolerance absorbs rounding from the radian conversion. Angles are not wrapped,
            // so 360 does not count as 0.
            const auto offer = std::find_if(remaining.begin(), remaining.end(),
                                            [a](double v) { return IsNearZero(a - v, 1e-6); });
            if (offer != remaining.end()) remaining.erase(offer);
        }
        for (const double v : remaining)
            rows.emplace_back(defaultHeight, v, false);
        result.emplace_back(id, std::move(rows));
    }
    return result;
}

void MIRU_GCLR::StoreRowPrograms(const std::vector<GCLRHangLineProgramRows>& programs,
                                 const std::function<gePoint3d(double height, double angle)>& pointAt) {
    // Rebuilt from nothing, so the list takes the order of the entries.
    m_GJHangLineProgram.clear();
    for (const GCLRHangLineProgramRows& entry : programs) {
        MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(entry.program);
        if (!program.Ptr()) continue;
        // Only an empty row list destroys the program. An entry whose rows are all unused keeps
        // it, listed without points.
        if (entry.rows.empty()) {
            entry.program.Destroy();
            miru::RemoveFromList(m_GJHangLineProgram, entry.program); // listed by an earlier entry
            continue;
        }
        program->ClearHangLinePoint();
        program->ClearHangLineAngle();
        for (const GCLRHangLineRow& row : entry.rows) {
            if (!row.used) continue;
            // Point and angle are added as a pair, since the readers above reject lists of unequal
            // length. The callback takes degrees, the program stores radians: 90 becomes about
            // 1.5708.
            program->AddHangLinePoint(pointAt(row.height, row.angle));
            program->AddHangLineAngle(row.angle * kPi / 180.0);
        }
        m_GJHangLineProgram.push_back(entry.program);
    }
}

KX_ID MIRU_GCLR::AddNewProgram(const std::string& name, const gePoint3d& point, double angle) {
    MIRU_NewObject<MIRU_GroundOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return KX_ID();
    // Named before it is listed, so the name is compared with the column's other programs only.
    program->SetHangLineProgramName(MakeUniqueProgramName(name));
    program->SetHangLinePoint({point});
    program->SetHangLineAngle({angle});
    const KX_ID id = program->GetID();
    m_GJHangLineProgram.push_back(id);
    return id;
}
