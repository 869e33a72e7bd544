/*
 * Holds the pipe-beam editor's working values apart from any window: they are loaded from a beam,
 * edited in memory and written back by SaveToObject. The node list, the segment list and the
 * programs describe the same segments, so each row operation first rebuilds nodes and segments
 * through SetNodes and then makes the same change in the programs. The program functions pass the
 * shared lists on to miru::programs. Lengths are synchronised from the segment list, so that list
 * must be current before SyncProgramLengths runs.
 */
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/MIRU_Object.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "pive.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The largest difference to a target length that OK puts into the last segment without asking (mm).
constexpr double kTargetTolerance = 1.0;

} // namespace


// --- object -> values -------------------------------------------------------------------------------------

void MIRU_CirclePipeBeamParams::LoadFromObject(const MIRU_CirclePipeBeam& beam) {
    // The typed pointer is null when the beam's section is not a circular pipe, and the name then
    // stays empty.
    MIRU_ObjPtr<MIRU_SectionCirclePipe> section(beam.GetSection());
    sectionName = section.Ptr() ? section->GetSectionName() : std::string();
    name = beam.GetFrameName();
    beam.GetLoadWind(shape, vibration);
    shownLength = beam.GetBeamLength();
    symmetric = beam.GetBeSymmetric();

    programs.clear();
    for (BeamHangLineProgramNodes& program : beam.GetHangLinePrograms())
        programs.emplace_back(program.program, std::move(program.nodes), std::string());
    // Segments and programs must both be filled before the lookup below, because GetProgramNodes
    // reads both.
    segments = beam.GetBeamSecLength();
    const std::vector<std::string> names = GetProgramNames();
    nodes = GetProgramNodes(names.empty() ? std::string() : names.front());
}

// --- the node list ------------------------------------------------------------------------------------------

void MIRU_CirclePipeBeamParams::SetNodes(const std::vector<BeamHangLineNode>& read) {
    // Segments are rebuilt rather than patched, so both lists have the same count and lengths
    // after each call. Programs are not touched here; the caller has to bring them along.
    nodes = read;
    segments.clear();
    for (const BeamHangLineNode& node : nodes) segments.push_back(node.length);
}

double MIRU_CirclePipeBeamParams::GetTotalLength() const {
    double total = 0.0;
    for (const BeamHangLineNode& node : nodes) total += node.length;
    // A symmetric beam stores one half only: lengths 0, 3000 and 2000 give 5000, and 10000 for the
    // whole beam.
    return symmetric ? 2.0 * total : total;
}

void MIRU_CirclePipeBeamParams::AppendSegment() {
    const BeamHangLineNode node(nodes.empty() ? 0.0 : nodes.back().length, false, false, false);
    std::vector<BeamHangLineNode> grown = nodes;
    // The new node repeats the last length but not its flags, so the added segment starts without
    // hang points in the grid and in the programs.
    grown.push_back(node);
    SetNodes(grown);
    AppendNodeToPrograms(node);
}

bool MIRU_CirclePipeBeamParams::InsertSegment(int row) {
    // Row 1 is refused because the start node must stay single and first. Row equal to the node
    // count is allowed and inserts at the end.
    if (row < 2 || row > static_cast<int>(nodes.size())) return false;
    const std::size_t index = static_cast<std::size_t>(row);
    // With lengths 0, 3000, 2000 and row 2, index is 2 and node 1 is copied, giving 0, 3000, 3000,
    // 2000. The copy carries the hang-point flags too, and programs receive this same node at the
    // same index.
    const BeamHangLineNode copy = nodes[index - 1];
    std::vector<BeamHangLineNode> grown = nodes;
    grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(index), copy);
    SetNodes(grown);
    InsertNodeInPrograms(copy, index);
    return true;
}

bool MIRU_CirclePipeBeamParams::DeleteSegment(int row) {
    if (row < 2 || row > static_cast<int>(nodes.size())) return false;
    // Here the index is the node of the row itself, one less than in InsertSegment: row 2 erases
    // node 1. Since row 1 is refused, the start node survives and the list cannot become empty.
    const std::size_t index = static_cast<std::size_t>(row) - 1;
    std::vector<BeamHangLineNode> shrunk = nodes;
    shrunk.erase(shrunk.begin() + static_cast<std::ptrdiff_t>(index));
    SetNodes(shrunk);
    EraseNodeFromPrograms(index);
    return true;
}

void MIRU_CirclePipeBeamParams::KeepFirstHalf() {
    SyncProgramLengths();
    // Without this return the unsigned size() - 1 below would wrap round on an empty list.
    if (nodes.empty()) return;
    // The division rounds down: 5 or 6 nodes both give half = 2, so nodes 0 to 2 stay. It is
    // computed before SetNodes shortens the list.
    const std::size_t half = (nodes.size() - 1) / 2;
    auto keep = [half](const std::vector<BeamHangLineNode>& list) {
        return std::vector<BeamHangLineNode>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(half + 1));
    };
    SetNodes(keep(nodes));
    std::erase_if(programs, [&](BeamHangLineProgramInfo& program) {
        // An emptied entry stands for a deleted program and must stay in the list until OK handles
        // it.
        if (program.nodes.empty()) return false;
        if ((program.nodes.size() - 1) / 2 != half) return true;
        program.nodes = keep(program.nodes);
        return false;
    });
}

void MIRU_CirclePipeBeamParams::MirrorHalf() {
    SyncProgramLengths();
    // The count is taken first because SetNodes replaces the list with the longer one, 3 nodes
    // becoming 5, while the programs still have the old count. Lengths 0, 3000, 2000 become 0,
    // 3000, 2000, 2000, 3000.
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
    // The negated comparison also refuses a difference that is not a number. Fewer than two nodes
    // means there is only a start node, which must not take up length.
    if (!(std::fabs(difference) <= kTargetTolerance) || nodes.size() < 2) return false;
    // The last node of a symmetric half stands for two segments of the whole beam.
    if (symmetric) difference *= 0.5;
    const std::size_t count = nodes.size();
    std::vector<BeamHangLineNode> adjusted = nodes;
    adjusted.back().length += difference;
    SetNodes(adjusted);
    // Programs with the same node count take the new last length and keep their own flags.
    // Example: a symmetric total of 9999.2 with target 10000 differs by 0.8, so the last node
    // grows by 0.4.
    for (BeamHangLineProgramInfo& program : programs)
        if (program.nodes.size() == count) program.nodes.back().length = adjusted.back().length;
    return true;
}

// --- member hang-line programs ------------------------------------------------------------------------------

std::string MIRU_CirclePipeBeamParams::ProgramName(const BeamHangLineProgramInfo& program) {
    return miru::programs::Name(program);
}

int MIRU_CirclePipeBeamParams::FindProgramIndex(const std::string& name) const {
    return miru::programs::FindIndex(programs, name);
}

BeamHangLineProgramInfo MIRU_CirclePipeBeamParams::FindProgram(const std::string& name) const {
    return miru::programs::Find(programs, name);
}


std::vector<BeamHangLineNode> MIRU_CirclePipeBeamParams::GetProgramNodes(const std::string& name) const {
    return miru::programs::NodesFor(programs, name, segments);
}

std::vector<std::string> MIRU_CirclePipeBeamParams::GetProgramNames() const {
    return miru::programs::Names(programs);
}

std::string MIRU_CirclePipeBeamParams::MakeUniqueProgramName(const std::string& name) const {
    return miru::programs::MakeUnique(programs, name);
}

// Flags edited in the grid exist only in the node list until this call copies them into the
// program, so it has to come before SelectProgram replaces that list.
void MIRU_CirclePipeBeamParams::StoreProgramNodes(const std::string& name) {
    miru::programs::Store(programs, name, nodes);
}

void MIRU_CirclePipeBeamParams::AppendNodeToPrograms(const BeamHangLineNode& node) {
    miru::programs::AppendNode(programs, node);
}

void MIRU_CirclePipeBeamParams::InsertNodeInPrograms(const BeamHangLineNode& node, std::size_t index) {
    miru::programs::InsertNode(programs, node, index);
}

void MIRU_CirclePipeBeamParams::EraseNodeFromPrograms(std::size_t index) {
    miru::programs::EraseNode(programs, index);
}

void MIRU_CirclePipeBeamParams::SyncProgramLengths() {
    miru::programs::SyncLengths(programs, segments);
}

std::string MIRU_CirclePipeBeamParams::AddProgram() {
    return miru::programs::Add(programs, nodes);
}

bool MIRU_CirclePipeBeamParams::DeleteProgram(const std::string& programName) {
    return miru::programs::Delete(programs, programName);
}

// --- values -> object -----------------------------------------------------------------------------------------

KX_ID MIRU_CirclePipeBeamParams::FindPipeSection(const std::string& sectionName) {
    for (const KX_ID& id : MIRU_SectionMgr::Instance()->GetSectionIDs()) {
        // Sections of another kind give a null pointer and are skipped, even when they carry the
        // same name.
        MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
        if (pipe.Ptr() && pipe->GetSectionName() == sectionName) return id;
    }
    return KX_ID();
}

namespace {

bool IsLibraryPipeName(const std::string& sectionName) {
    // Both tests are needed: the library must know the name, and the name must belong to a
    // circular pipe.
    return PIVE_Query::GetPIVE(sectionName) &&
           MIRU_SectionMgr::TypeOfLibraryName(sectionName) == SectionType_CirclePipe;
}

} // namespace

KX_ID MIRU_CirclePipeBeamParams::ResolvePipeSection(const std::string& sectionName, const KX_ID& stored) {
    if (sectionName.empty()) return stored;
    // Existing sections are searched before one is created, so a repeated OK with the same name
    // reuses the section instead of adding another.
    if (const KX_ID found = FindPipeSection(sectionName); found.IsValid()) return found;
    if (IsLibraryPipeName(sectionName)) {
        const KX_ID created = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, sectionName);
        if (created.IsValid()) return created;
    }
    return stored;
}

bool MIRU_CirclePipeBeamParams::IsPipeSectionName(const std::string& sectionName) {
    // Applies the same two tests as ResolvePipeSection but creates nothing, so it can be asked
    // before OK.
    return FindPipeSection(sectionName).IsValid() || IsLibraryPipeName(sectionName);
}

std::vector<BeamHangLineProgramNodes> MIRU_CirclePipeBeamParams::ProgramsToStore() const {
    return miru::programs::ToStore(programs, nodes);
}

void MIRU_CirclePipeBeamParams::SaveToObject(MIRU_CirclePipeBeam& beam) const {
    // May create a library section; the beam's present section is the fallback.
    beam.SetSection(ResolvePipeSection(sectionName, beam.GetSection()));
    beam.SetFrameName(name);
    beam.SetLoadWind(shape, vibration);
    (void)beam.SetBeamLength(GetTotalLength()); // checked by the caller before
    beam.SetBeSymmetric(symmetric);
    // For a symmetric beam this list covers only the half, while the length set above is already
    // doubled; the symmetric flag tells the two cases apart.
    beam.SetBeamSecLength(segments);
    beam.ClearGJHangLineProgram();
    beam.SetHangLinePrograms(ProgramsToStore());
}
