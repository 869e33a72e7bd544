/*
 * Edits a working list of hang-line programs, writes it to document objects, and cleans up program
 * objects a member no longer uses. An entry with a valid id stands for an existing object and
 * takes its name from there; one without an id is new and carries its own name. Empty nodes mark
 * an entry as deleted, and lookups pass over it. ToStore turns the list into ids with nodes,
 * creating objects for new entries. The ledger works apart from the list: Note collects a member's
 * programs before a change, and Close destroys those it has dropped.
 */
#include "editors/common/MIRU_MemberPrograms.h"

#include <algorithm>
#include <cstdlib>

#include "core/MIRU_Object.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GCLR.h"

namespace {

// Index of the entry that Find gives, located by id (an existing program) or by stored name (an added
// one), never a deleted entry; -1 when none.
int Locate(const miru::programs::List& list, const std::string& name) {
    const BeamHangLineProgramInfo found = miru::programs::Find(list, name);
    if (found.nodes.empty()) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const BeamHangLineProgramInfo& entry = list[i];
        if (entry.nodes.empty()) continue;
        const bool same =
            found.id.IsValid() ? entry.id == found.id : !entry.id.IsValid() && entry.name == found.name;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

namespace miru::programs {

// Splits at the first underscore and counts on from the digits right after it, dropping any text
// behind them: GX_1 gives GX_2, A_7b gives A_8, and GX or GX_a gives GX_1. The limit of 18 digits
// keeps the number within a 64-bit integer.
std::string NextName(const std::string& name) {
    const std::size_t cut = name.find('_');
    const std::string stem = name.substr(0, cut);
    long long number = 0;
    if (cut != std::string::npos) {
        const std::string rest = name.substr(cut + 1);
        std::size_t digits = 0;
        while (digits < rest.size() && digits < 18 && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        if (digits > 0) number = std::atoll(rest.substr(0, digits).c_str());
    }
    return stem + "_" + std::to_string(number + 1);
}

// For an entry with an id the stored name is ignored. If its object cannot be reached the result
// is empty, and Names leaves the entry out.
std::string Name(const BeamHangLineProgramInfo& program) {
    if (!program.id.IsValid()) return program.name;
    MIRU_ObjPtr<MIRU_GJOneHangLineProgram> object(program.id);
    return object.Ptr() ? object->GetHangLineProgramName() : std::string();
}

std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const BeamHangLineProgramInfo& program : list) {
        if (program.nodes.empty()) continue;
        std::string programName = Name(program);
        if (!programName.empty()) names.push_back(std::move(programName));
    }
    return names;
}

// Deleted entries are skipped, so their names are free for new programs.
int FindIndex(const List& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].nodes.empty() && Name(list[i]) == name) return static_cast<int>(i);
    return -1;
}

// Returns a copy, so changes to it do not reach the list. Without a match the copy has no nodes
// and no valid id, which is what callers test.
BeamHangLineProgramInfo Find(const List& list, const std::string& name) {
    const int index = FindIndex(list, name);
    return index < 0 ? BeamHangLineProgramInfo() : list[static_cast<std::size_t>(index)];
}

std::string MakeUnique(const List& list, const std::string& name) {
    // Each taken candidate is the name of a different entry, so this ends within the list size.
    std::string candidate = name;
    // With GX_1 and GX_2 taken, GX_1 moves on to GX_2 and then to GX_3.
    while (FindIndex(list, candidate) >= 0)
        candidate = NextName(candidate);
    return candidate;
}

// Without a program each length gets a node with all flags off. A named program returns its nodes
// as stored, with their own lengths, and an unknown name returns nothing.
std::vector<BeamHangLineNode> NodesFor(const List& list, const std::string& name,
                                       const std::vector<double>& lengths) {
    if (lengths.empty()) return {};
    if (name.empty() || name == "无") {
        std::vector<BeamHangLineNode> plain;
        for (double length : lengths)
            plain.emplace_back(length, false, false, false);
        return plain;
    }
    return Find(list, name).nodes;
}

// An unknown name changes nothing. Storing an empty node list would make the entry count as
// deleted.
void Store(List& list, const std::string& name, const std::vector<BeamHangLineNode>& nodes) {
    const int index = Locate(list, name);
    if (index >= 0) list[static_cast<std::size_t>(index)].nodes = nodes;
}

// Deleted entries must stay without nodes; a node appended to one would bring it back.
void AppendNode(List& list, const BeamHangLineNode& node) {
    for (BeamHangLineProgramInfo& program : list)
        if (!program.nodes.empty()) program.nodes.push_back(node);
}

// Programs whose node count no longer matches (after an import) are changed only where the index exists in
// them; they leave the list at the next length edit.
void InsertNode(List& list, const BeamHangLineNode& node, std::size_t index) {
    for (BeamHangLineProgramInfo& program : list)
        if (!program.nodes.empty() && index <= program.nodes.size())
            program.nodes.insert(program.nodes.begin() + static_cast<std::ptrdiff_t>(index), node);
}

void EraseNode(List& list, std::size_t index) {
    for (BeamHangLineProgramInfo& program : list)
        if (index < program.nodes.size())
            program.nodes.erase(program.nodes.begin() + static_cast<std::ptrdiff_t>(index));
}

// With 4 lengths, a program of 3 nodes is removed and one of 4 takes the new lengths while keeping
// its flags. Deleted entries stay, so that their ids still reach ToStore.
void SyncLengths(List& list, const std::vector<double>& lengths) {
    std::erase_if(list, [&](BeamHangLineProgramInfo& program) {
        if (program.nodes.empty()) return false;
        if (program.nodes.size() != lengths.size()) return true;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            program.nodes[i].length = lengths[i];
        return false;
    });
}

// The new entry has no id yet; its document object is created in ToStore.
std::string Add(List& list, const std::vector<BeamHangLineNode>& nodes) {
    const std::string programName = MakeUnique(list, "GX_1");
    list.emplace_back(KX_ID(), nodes, programName);
    return programName;
}

bool Delete(List& list, const std::string& name) {
    const int index = Locate(list, name);
    if (index < 0) return false;
    BeamHangLineProgramInfo& entry = list[static_cast<std::size_t>(index)];
    if (!entry.id.IsValid()) {
        list.erase(list.begin() + index);
    } else {
        // An entry with an id stays in the list without nodes, so ToStore passes its id on with an
        // empty node list. A new entry has no object behind it and can simply be erased.
        entry.nodes.clear();
        entry.name.clear();
    }
    return true;
}

std::vector<BeamHangLineProgramNodes> ToStore(const List& list, const std::vector<BeamHangLineNode>& shown) {
    std::vector<BeamHangLineProgramNodes> stored;
    // The size test counts deleted entries too: one live and one deleted program make two, and
    // then `shown` is not used.
    for (const BeamHangLineProgramInfo& entry : list) {
        // With a single program the grid's flags count without "修改挂线".
        const std::vector<BeamHangLineNode>& entryNodes =
            list.size() == 1 && !entry.nodes.empty() ? shown : entry.nodes;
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

// Matches by name, so a program read again keeps the object it already had. A matched entry gets
// an empty name because Name reads it from the object; an unmatched one is kept as it was read.
// Current entries that were not read are not carried over.
List Relink(const List& current, List read) {
    List relinked;
    for (BeamHangLineProgramInfo& program : read) {
        const BeamHangLineProgramInfo existing = Find(current, program.name);
        if (existing.id.IsValid())
            relinked.emplace_back(existing.id, std::move(program.nodes), std::string());
        else
            relinked.push_back(std::move(program));
    }
    return relinked;
}

} // namespace miru::programs

namespace miru {

// The mirrored part pairs each length with the flags of the node before it. Lengths L0, L1, L2
// with flags f0, f1, f2 are followed by L2 with f1 and L1 with f0, five nodes in all. The first
// length and the last flags are not repeated, and an empty half stays empty.
std::vector<BeamHangLineNode> MirrorBeamNodes(const std::vector<BeamHangLineNode>& half) {
    std::vector<BeamHangLineNode> whole = half;
    for (std::size_t i = half.size(); i-- > 1;)
        whole.emplace_back(half[i].length, half[i - 1].left, half[i - 1].right, half[i - 1].vertical);
    return whole;
}

namespace {

// The programs a beam or a ground-wire column lists; false when the id names neither.
bool ListedPrograms(const KX_ID& component, std::vector<KX_ID>& programs) {
    if (MIRU_ObjPtr<MIRU_BeamBase> beam(component); beam.Ptr()) {
        programs = beam->GetGJHangLineProgram();
        return true;
    }
    if (MIRU_ObjPtr<MIRU_GCLR> column(component); column.Ptr()) {
        programs = column->GetGJHangLineProgram();
        return true;
    }
    return false;
}

} // namespace

// Can be called repeatedly before Close: ids add up without duplicates, and a component of another
// kind adds nothing.
void MemberProgramLedger::Note(const KX_ID& component) {
    std::vector<KX_ID> listed;
    if (!ListedPrograms(component, listed)) return;
    for (const KX_ID& id : listed)
        if (id.IsValid() && std::find(m_noted.begin(), m_noted.end(), id) == m_noted.end())
            m_noted.push_back(id);
}

void MemberProgramLedger::Close(const KX_ID& component) {
    std::vector<KX_ID> listed;
    const bool exists = ListedPrograms(component, listed);
    std::vector<KX_ID> dropped;
    // What was noted but is no longer listed is dropped: with A and B noted and B still listed, A
    // goes. If the component no longer exists, `listed` is empty and every noted program goes.
    for (const KX_ID& id : m_noted)
        if (std::find(listed.begin(), listed.end(), id) == listed.end()) dropped.push_back(id);
    // Cleared before the early return, so the ledger starts empty for the next round in either
    // case.
    m_noted.clear();
    if (dropped.empty()) return;

    // Rows of the document's programs that name a dropped program would point at nothing.
    if (exists) {
        for (const KX_ID& programId : MIRU_HangLineProgramMgr::Instance()->GetProgramIds()) {
            MIRU_ObjPtr<MIRU_HangLineProgram> program(programId);
            if (!program.Ptr()) continue;
            std::vector<GJHangLineRow> rows = program->FindEntry(component).GetRows();
            const std::size_t before = rows.size();
            std::erase_if(rows, [&](const GJHangLineRow& row) {
                return std::find(dropped.begin(), dropped.end(), row.program) != dropped.end();
            });
            // Rows are written back only when some were removed, which leaves unaffected programs
            // untouched. This happens before the objects are destroyed, so no row names a
            // destroyed program in between.
            if (rows.size() != before) program->SetRows(component, rows);
        }
    }
    // Only member program objects go (a damaged list cannot take another object along).
    DestroyProgramObjects(dropped, MIRU_GJOneHangLineProgram::RTTI());
}

} // namespace miru
