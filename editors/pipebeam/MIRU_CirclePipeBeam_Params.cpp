#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/MIRU_Object.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "loads/MIRU_HangLineProgram.h"
#include "loads/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "pive.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The largest difference to a target length that OK puts into the last segment without asking (mm).
constexpr double kTargetTolerance = 1.0;

// The candidate after `name`: the part before the first "_", "_", and the leading number after it plus one.
std::string NextProgramName(const std::string& name) {
    const std::size_t cut = name.find('_');
    const std::string stem = name.substr(0, cut);
    long long number = 0;
    if (cut != std::string::npos) {
        const std::string rest = name.substr(cut + 1);
        std::size_t digits = 0;
        while (digits < rest.size() && digits < 18 && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        if (digits > 0) number = std::atoll(rest.substr(0, digits).c_str());
    }
    return stem + "_" + std::to_string(number + 1);
}

std::vector<BeamHangLineNode> PlainNodes(const std::vector<double>& segments) {
    std::vector<BeamHangLineNode> nodes;
    for (double length : segments) nodes.emplace_back(length, false, false, false);
    return nodes;
}

} // namespace

namespace miru {

std::vector<BeamHangLineNode> MirrorBeamNodes(const std::vector<BeamHangLineNode>& half) {
    std::vector<BeamHangLineNode> whole = half;
    for (std::size_t i = half.size(); i-- > 1;)
        whole.emplace_back(half[i].length, half[i - 1].left, half[i - 1].right, half[i - 1].vertical);
    return whole;
}

void MemberProgramLedger::Note(const KX_ID& component) {
    MIRU_ObjPtr<MIRU_BeamBase> beam(component);
    if (!beam.Ptr()) return;
    for (const KX_ID& id : beam->GetGJHangLineProgram())
        if (id.IsValid() && std::find(m_noted.begin(), m_noted.end(), id) == m_noted.end()) m_noted.push_back(id);
}

void MemberProgramLedger::Close(const KX_ID& component) {
    std::vector<KX_ID> listed;
    MIRU_ObjPtr<MIRU_BeamBase> beam(component);
    if (beam.Ptr()) listed = beam->GetGJHangLineProgram();
    std::vector<KX_ID> dropped;
    for (const KX_ID& id : m_noted)
        if (std::find(listed.begin(), listed.end(), id) == listed.end()) dropped.push_back(id);
    m_noted.clear();
    if (dropped.empty()) return;

    // Rows of the document's programs that name a dropped program would point at nothing.
    if (beam.Ptr()) {
        for (const KX_ID& programId : MIRU_HangLineProgramMgr::Instance()->GetProgramIds()) {
            MIRU_ObjPtr<MIRU_HangLineProgram> program(programId);
            if (!program.Ptr()) continue;
            std::vector<GJHangLineRow> rows = program->FindEntry(component).GetRows();
            const std::size_t before = rows.size();
            std::erase_if(rows, [&](const GJHangLineRow& row) {
                return std::find(dropped.begin(), dropped.end(), row.program) != dropped.end();
            });
            if (rows.size() != before) program->SetRows(component, rows);
        }
    }
    DestroyProgramObjects(dropped, MIRU_BeamOneHangLineProgram::RTTI());
}

} // namespace miru

// --- object -> values -------------------------------------------------------------------------------------

void MIRU_CirclePipeBeamParams::LoadFromObject(const MIRU_CirclePipeBeam& beam) {
    MIRU_ObjPtr<MIRU_SectionCirclePipe> section(beam.GetSection());
    sectionName = section.Ptr() ? section->GetSectionName() : std::string();
    name = beam.GetFrameName();
    beam.GetLoadWind(shape, vibration);
    shownLength = beam.GetBeamLength();
    symmetric = beam.GetBeSymmetric();

    programs.clear();
    for (BeamHangLineProgramNodes& program : beam.GetHangLinePrograms())
        programs.emplace_back(program.program, std::move(program.nodes), std::string());
    segments = beam.GetBeamSecLength();
    const std::vector<std::string> names = GetProgramNames();
    nodes = GetProgramNodes(names.empty() ? std::string() : names.front());
}

// --- the node list ------------------------------------------------------------------------------------------

void MIRU_CirclePipeBeamParams::SetNodes(const std::vector<BeamHangLineNode>& read) {
    nodes = read;
    segments.clear();
    for (const BeamHangLineNode& node : nodes) segments.push_back(node.length);
}

double MIRU_CirclePipeBeamParams::GetTotalLength() const {
    double total = 0.0;
    for (const BeamHangLineNode& node : nodes) total += node.length;
    return symmetric ? 2.0 * total : total;
}

void MIRU_CirclePipeBeamParams::AppendSegment() {
    const BeamHangLineNode node(nodes.empty() ? 0.0 : nodes.back().length, false, false, false);
    std::vector<BeamHangLineNode> grown = nodes;
    grown.push_back(node);
    SetNodes(grown);
    AppendNodeToPrograms(node);
}

bool MIRU_CirclePipeBeamParams::InsertSegment(int row) {
    if (row < 2 || row > static_cast<int>(nodes.size())) return false;
    const std::size_t index = static_cast<std::size_t>(row);
    const BeamHangLineNode copy = nodes[index - 1];
    std::vector<BeamHangLineNode> grown = nodes;
    grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(index), copy);
    SetNodes(grown);
    InsertNodeInPrograms(copy, index);
    return true;
}

bool MIRU_CirclePipeBeamParams::DeleteSegment(int row) {
    if (row < 2 || row > static_cast<int>(nodes.size())) return false;
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    std::vector<BeamHangLineNode> shrunk = nodes;
    shrunk.erase(shrunk.begin() + static_cast<std::ptrdiff_t>(index));
    SetNodes(shrunk);
    EraseNodeFromPrograms(index);
    return true;
}

void MIRU_CirclePipeBeamParams::KeepFirstHalf() {
    SyncProgramLengths();
    if (nodes.empty()) return;
    const std::size_t half = (nodes.size() - 1) / 2;
    auto keep = [half](const std::vector<BeamHangLineNode>& list) {
        return std::vector<BeamHangLineNode>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(half + 1));
    };
    SetNodes(keep(nodes));
    std::erase_if(programs, [&](BeamHangLineProgramInfo& program) {
        if (program.nodes.empty()) return false;
        if ((program.nodes.size() - 1) / 2 != half) return true;
        program.nodes = keep(program.nodes);
        return false;
    });
}

void MIRU_CirclePipeBeamParams::MirrorHalf() {
    SyncProgramLengths();
    const std::size_t count = nodes.size();
    SetNodes(miru::MirrorBeamNodes(nodes));
    std::erase_if(programs, [&](BeamHangLineProgramInfo& program) {
        if (program.nodes.empty()) return false;
        if (program.nodes.size() != count) return true;
        program.nodes = miru::MirrorBeamNodes(program.nodes);
        return false;
    });
}

bool MIRU_CirclePipeBeamParams::AdjustToTarget(double target) {
    double difference = target - GetTotalLength();
    if (!(std::fabs(difference) <= kTargetTolerance) || nodes.size() < 2) return false;
    // The last node of a symmetric half stands for two segments of the whole beam.
    if (symmetric) difference *= 0.5;
    const std::size_t count = nodes.size();
    std::vector<BeamHangLineNode> adjusted = nodes;
    adjusted.back().length += difference;
    SetNodes(adjusted);
    for (BeamHangLineProgramInfo& program : programs)
        if (program.nodes.size() == count) program.nodes.back().length = adjusted.back().length;
    return true;
}

// --- member hang-line programs ------------------------------------------------------------------------------

std::string MIRU_CirclePipeBeamParams::ProgramName(const BeamHangLineProgramInfo& program) {
    if (!program.id.IsValid()) return program.name;
    MIRU_ObjPtr<MIRU_GJOneHangLineProgram> object(program.id);
    return object.Ptr() ? object->GetHangLineProgramName() : std::string();
}

int MIRU_CirclePipeBeamParams::FindProgramIndex(const std::string& name) const {
    for (std::size_t i = 0; i < programs.size(); ++i)
        if (!programs[i].nodes.empty() && ProgramName(programs[i]) == name) return static_cast<int>(i);
    return -1;
}

BeamHangLineProgramInfo MIRU_CirclePipeBeamParams::FindProgram(const std::string& name) const {
    const int index = FindProgramIndex(name);
    return index < 0 ? BeamHangLineProgramInfo() : programs[static_cast<std::size_t>(index)];
}

int MIRU_CirclePipeBeamParams::LocateProgram(const std::string& name) const {
    const BeamHangLineProgramInfo found = FindProgram(name);
    if (found.nodes.empty()) return -1;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const BeamHangLineProgramInfo& entry = programs[i];
        if (entry.nodes.empty()) continue;
        const bool same = found.id.IsValid() ? entry.id == found.id : !entry.id.IsValid() && entry.name == found.name;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

std::vector<BeamHangLineNode> MIRU_CirclePipeBeamParams::GetProgramNodes(const std::string& name) const {
    if (segments.empty()) return {};
    if (name.empty() || name == "无") return PlainNodes(segments);
    return FindProgram(name).nodes;
}

std::vector<std::string> MIRU_CirclePipeBeamParams::GetProgramNames() const {
    std::vector<std::string> names;
    for (const BeamHangLineProgramInfo& program : programs) {
        if (program.nodes.empty()) continue;
        std::string programName = ProgramName(program);
        if (!programName.empty()) names.push_back(std::move(programName));
    }
    return names;
}

std::string MIRU_CirclePipeBeamParams::MakeUniqueProgramName(const std::string& name) const {
    // Each taken candidate is the name of a different entry, so this ends within the list size.
    std::string candidate = name;
    while (FindProgramIndex(candidate) >= 0) candidate = NextProgramName(candidate);
    return candidate;
}

void MIRU_CirclePipeBeamParams::StoreProgramNodes(const std::string& name) {
    const int index = LocateProgram(name);
    if (index >= 0) programs[static_cast<std::size_t>(index)].nodes = nodes;
}

void MIRU_CirclePipeBeamParams::AppendNodeToPrograms(const BeamHangLineNode& node) {
    for (BeamHangLineProgramInfo& program : programs)
        if (!program.nodes.empty()) program.nodes.push_back(node);
}

// Programs whose node count no longer matches (after an import) are changed only where the index exists in
// them; they leave the list at the next length edit.
void MIRU_CirclePipeBeamParams::InsertNodeInPrograms(const BeamHangLineNode& node, std::size_t index) {
    for (BeamHangLineProgramInfo& program : programs)
        if (!program.nodes.empty() && index <= program.nodes.size())
            program.nodes.insert(program.nodes.begin() + static_cast<std::ptrdiff_t>(index), node);
}

void MIRU_CirclePipeBeamParams::EraseNodeFromPrograms(std::size_t index) {
    for (BeamHangLineProgramInfo& program : programs)
        if (index < program.nodes.size()) program.nodes.erase(program.nodes.begin() + static_cast<std::ptrdiff_t>(index));
}

void MIRU_CirclePipeBeamParams::SyncProgramLengths() {
    std::erase_if(programs, [&](BeamHangLineProgramInfo& program) {
        if (program.nodes.empty()) return false;
        if (program.nodes.size() != segments.size()) return true;
        for (std::size_t i = 0; i < segments.size(); ++i) program.nodes[i].length = segments[i];
        return false;
    });
}

std::string MIRU_CirclePipeBeamParams::AddProgram() {
    const std::string programName = MakeUniqueProgramName("GX_1");
    programs.emplace_back(KX_ID(), nodes, programName);
    return programName;
}

bool MIRU_CirclePipeBeamParams::DeleteProgram(const std::string& programName) {
    const int index = LocateProgram(programName);
    if (index < 0) return false;
    BeamHangLineProgramInfo& entry = programs[static_cast<std::size_t>(index)];
    if (!entry.id.IsValid()) {
        programs.erase(programs.begin() + index);
    } else {
        entry.nodes.clear();
        entry.name.clear();
    }
    return true;
}

// --- values -> object -----------------------------------------------------------------------------------------

KX_ID MIRU_CirclePipeBeamParams::ResolvePipeSection(const std::string& sectionName, const KX_ID& stored) {
    if (sectionName.empty()) return stored;
    MIRU_SectionMgr& manager = *MIRU_SectionMgr::Instance();
    for (const KX_ID& id : manager.GetSectionIDs()) {
        MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
        if (pipe.Ptr() && pipe->GetSectionName() == sectionName) return id;
    }
    if (PIVE_Query::GetPIVE(sectionName) &&
        MIRU_SectionMgr::TypeOfLibraryName(sectionName) == SectionType_CirclePipe) {
        const KX_ID created = manager.CreateLibrarySection(SectionType_CirclePipe, sectionName);
        if (created.IsValid()) return created;
    }
    return stored;
}

std::vector<BeamHangLineProgramNodes> MIRU_CirclePipeBeamParams::ProgramsToStore() const {
    std::vector<BeamHangLineProgramNodes> stored;
    for (const BeamHangLineProgramInfo& entry : programs) {
        // With a single program the grid's flags count without "修改挂线".
        const std::vector<BeamHangLineNode>& entryNodes =
            programs.size() == 1 && !entry.nodes.empty() ? nodes : entry.nodes;
        if (entry.id.IsValid()) {
            stored.emplace_back(entry.id, entryNodes);
            continue;
        }
        if (entry.name.empty()) continue;
        MIRU_NewObject<MIRU_BeamOneHangLineProgram> created(cur_rq_doc().Ptr());
        if (!created.Ptr()) continue;
        created->SetHangLineProgramName(entry.name);
        stored.emplace_back(created->GetID(), entryNodes);
    }
    return stored;
}

void MIRU_CirclePipeBeamParams::SaveToObject(MIRU_CirclePipeBeam& beam) const {
    beam.SetSection(ResolvePipeSection(sectionName, beam.GetSection()));
    beam.SetFrameName(name);
    beam.SetLoadWind(shape, vibration);
    (void)beam.SetBeamLength(GetTotalLength()); // checked by the caller before
    beam.SetBeSymmetric(symmetric);
    beam.SetBeamSecLength(segments);
    beam.ClearGJHangLineProgram();
    beam.SetHangLinePrograms(ProgramsToStore());
}
