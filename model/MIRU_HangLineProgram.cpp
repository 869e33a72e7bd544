/*
 * Reads and writes entries as comma-separated text, edits a program's entry list, and builds the
 * load case names that keep programs apart. An edit changes a working copy of the list, which then
 * replaces the stored one by a clear followed by a set. Edits touch just the first entry of a
 * component, while the row lookups go on through later entries of the same component. Case names
 * depend on shared state: the suffix appears according to how many programs the manager lists, and
 * the hang-point labels come from the beam member programs that the rows name.
 */
#include "model/MIRU_HangLineProgram.h"

#include <algorithm>

#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadTables.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"

// --- entry texts -----------------------------------------------------------------------------------------------

namespace {

const char* const kNoId = "无";

std::string RowIdText(const KX_ID& id) { return id.IsValid() ? id.ToAStr() : std::string(kNoId); }

// The marker reads as the invalid id and counts as success, so false is left for text that
// TextToId refuses.
bool RowIdFromText(const std::string& text, KX_ID& id) {
    if (text != kNoId) return TextToId(text, id);
    id = KX_ID();
    return true;
}

} // namespace

std::string GJHangLineEntry::ToText() const {
    std::string text = m_component.IsValid() ? m_component.ToAStr() : std::string();
    // Both commas are written even without rows: an entry with an invalid component and no rows
    // becomes ",0,", which splits into three pieces, the fewest FromText accepts.
    text += "," + IntToString(static_cast<std::int32_t>(m_rows.size())) + ",";
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const GJHangLineRow& row = m_rows[i];
        if (i > 0) text += ",";
        text += IntToString(row.frame) + "," + RowIdText(row.program) + "," + RowIdText(row.leftLoad) + "," +
                RowIdText(row.rightLoad);
    }
    return text;
}

bool GJHangLineEntry::FromText(const std::string& text) {
    std::vector<std::string> pieces = miru::SplitFields(text, ',');
    // Must come first, because pieces 0, 1 and 2 are indexed below without further tests.
    if (pieces.size() < 3) return false;
    // An invalid component is written as nothing.
    KX_ID component;
    if (!pieces[0].empty() && !TextToId(pieces[0], component)) return false;
    std::int32_t count = 0;
    // A negative count has to be refused here; the cast to an unsigned size below would turn it
    // into a huge number.
    if (!TextToInt(pieces[1], count) || count < 0) return false;
    // Without rows the text ends in ","; else it holds four pieces per row.
    if (count == 0 ? pieces.size() != 3 || !pieces[2].empty()
                   : pieces.size() - 2 != 4 * static_cast<std::size_t>(count))
        return false;
    // The match of piece count and row count above keeps the indices of the loop in range. Two
    // rows need 2 + 4 * 2 = 10 pieces: row 0 reads pieces 2 to 5, row 1 pieces 6 to 9.
    std::vector<GJHangLineRow> rows(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GJHangLineRow& row = rows[i];
        if (!TextToInt(pieces[4 * i + 2], row.frame) || !RowIdFromText(pieces[4 * i + 3], row.program) ||
            !RowIdFromText(pieces[4 * i + 4], row.leftLoad) || !RowIdFromText(pieces[4 * i + 5], row.rightLoad))
            return false;
    }
    // The members are assigned only after the last piece has been read, which is what leaves the
    // entry unchanged on each false return.
    m_component = component;
    m_rows = std::move(rows);
    return true;
}

// --- MIRU_HangLineProgram -----------------------------------------------------------------------------------------

void MIRU_HangLineProgram::InitDefault(bool name_it) {
    if (name_it) m_ProgramName = MIRU_HangLineProgramMgr::Instance()->MakeUniqueName(kFirstProgramName);
}

void MIRU_HangLineProgram::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_HangLineProgram> from(source);
    if (!from.Ptr()) return;
    // Copied by value before the list is cleared: if the source is this same program, a reference
    // would be emptied together with the list.
    const std::vector<GJHangLineEntry> entries = from->m_GJHangLineProgram;
    // If this program is already listed, its own present name counts as taken too.
    m_ProgramName = MIRU_HangLineProgramMgr::Instance()->MakeUniqueName(kFirstProgramName);
    ClearGJHangLineProgram();
    SetGJHangLineProgram(entries);
}

namespace {

using Entries = std::vector<GJHangLineEntry>;

Entries::iterator FirstEntryOf(Entries& entries, const KX_ID& component) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const GJHangLineEntry& e) { return e.GetGJId() == component; });
}

std::vector<GJHangLineRow>::iterator FirstRowOf(std::vector<GJHangLineRow>& rows, int frame) {
    return std::find_if(rows.begin(), rows.end(), [&](const GJHangLineRow& r) { return r.frame == frame; });
}

// Whether the component still lists the member program: beams and ground-wire columns are asked; for any
// other class the answer is yes, so its rows stay.
bool ComponentKeepsProgram(const KX_ID& component, const KX_ID& program) {
    std::vector<KX_ID> programs;
    if (MIRU_ObjPtr<MIRU_BeamBase> beam(component); beam.Ptr())
        programs = beam->GetGJHangLineProgram();
    else if (MIRU_ObjPtr<MIRU_GCLR> column(component); column.Ptr())
        programs = column->GetGJHangLineProgram();
    else
        return true;
    // A program id missing from the component's list gives false, and RenumberFrame then erases
    // the row instead of moving it.
    return std::find(programs.begin(), programs.end(), program) != programs.end();
}

} // namespace

GJHangLineEntry MIRU_HangLineProgram::FindEntry(const KX_ID& component) const {
    for (const GJHangLineEntry& entry : m_GJHangLineProgram)
        if (entry.GetGJId() == component) return entry;
    // For a valid component, the invalid id in this empty entry tells "no entry" from an entry
    // stored without rows.
    return {};
}

// A component with two entries appears twice in the result.
std::vector<KX_ID> MIRU_HangLineProgram::GetComponentIds() const {
    std::vector<KX_ID> ids;
    for (const GJHangLineEntry& entry : m_GJHangLineProgram)
        if (entry.GetGJId().IsValid()) ids.push_back(entry.GetGJId());
    return ids;
}

void MIRU_HangLineProgram::SetRows(const KX_ID& component, const std::vector<GJHangLineRow>& rows) {
    Entries entries = m_GJHangLineProgram;
    const auto it = FirstEntryOf(entries, component);
    // Empty rows are stored as they are here, so the component keeps an entry without rows;
    // RemoveFrame and RenumberFrame erase such an entry instead.
    if (it != entries.end())
        *it = GJHangLineEntry(component, rows);
    else
        entries.emplace_back(component, rows);
    ClearGJHangLineProgram();
    SetGJHangLineProgram(entries);
}

std::string MIRU_HangLineProgram::GetRowProgramName(const KX_ID& component, int frame) const {
    for (const GJHangLineEntry& entry : m_GJHangLineProgram) {
        if (entry.GetGJId() != component) continue;
        for (const GJHangLineRow& row : entry.GetRows()) {
            // A row of the right frame with an invalid program id does not end the search. The
            // first valid id does, even when it opens no member program and the result is "".
            if (row.frame != frame || !row.program.IsValid()) continue;
            MIRU_ObjPtr<MIRU_GJOneHangLineProgram> program(row.program);
            return program.Ptr() ? program->GetHangLineProgramName() : std::string();
        }
    }
    return {};
}

bool MIRU_HangLineProgram::GetRowLoads(const KX_ID& component, int frame, KX_ID& left, KX_ID& right) const {
    for (const GJHangLineEntry& entry : m_GJHangLineProgram) {
        if (entry.GetGJId() != component) continue;
        for (const GJHangLineRow& row : entry.GetRows()) {
            // The row's program id plays no part here, and true means only that a row was found:
            // either load may still be an invalid id.
            if (row.frame != frame) continue;
            left = row.leftLoad;
            right = row.rightLoad;
            return true;
        }
    }
    return false;
}

void MIRU_HangLineProgram::RemoveFrame(const KX_ID& component, int frame) {
    Entries entries = m_GJHangLineProgram;
    const auto entry = FirstEntryOf(entries, component);
    if (entry == entries.end()) return;
    // GetRows returns a copy, so erasing from it changes nothing until StoreRows puts it back. If
    // the frame is not found, the rows are stored again unchanged.
    std::vector<GJHangLineRow> rows = entry->GetRows();
    if (const auto row = FirstRowOf(rows, frame); row != rows.end()) rows.erase(row);
    StoreRows(entries, entry, rows);
}

void MIRU_HangLineProgram::RenumberFrame(const KX_ID& component, int old_frame, int new_frame) {
    if (!component.IsValid()) return;
    Entries entries = m_GJHangLineProgram;
    const auto entry = FirstEntryOf(entries, component);
    if (entry == entries.end()) return;
    std::vector<GJHangLineRow> rows = entry->GetRows();
    const auto row = FirstRowOf(rows, old_frame);
    if (row == rows.end()) return;
    // Must be asked before the frame changes hands: a row whose member program is gone from the
    // component would otherwise live on under the new number.
    if (ComponentKeepsProgram(component, row->program))
        row->frame = new_frame;
    else
        rows.erase(row);
    StoreRows(entries, entry, rows);
}

void MIRU_HangLineProgram::StoreRows(std::vector<GJHangLineEntry>& entries,
                                     std::vector<GJHangLineEntry>::iterator entry,
                                     const std::vector<GJHangLineRow>& rows) {
    // The iterator must point at an element of this same working copy, not at its end; both
    // callers return early when the component has no entry.
    if (rows.empty())
        entries.erase(entry);
    else
        entry->SetRows(rows);
    ClearGJHangLineProgram();
    SetGJHangLineProgram(entries);
}

// --- case names -------------------------------------------------------------------------------------------------

std::string MIRU_HangLineProgram::GetCaseSuffix() const {
    // Listing a second program changes the first one's names as well: "D21k" becomes "D21k(F1)".
    // Names built earlier then no longer match, so they must be fetched again.
    if (MIRU_HangLineProgramMgr::Instance()->GetProgramIds().size() < 2) return {};
    return "(F" + miru::ProgramNumberText(m_ProgramName) + ")";
}

std::vector<std::string> MIRU_HangLineProgram::GetLoadCaseNames() const {
    const std::string suffix = GetCaseSuffix();
    std::vector<std::string> names;
    for (const std::string_view name : ConductorLoadCaseNames) names.push_back(std::string(name) + suffix);
    return names;
}

LeftRightNameLists MIRU_HangLineProgram::GetHangPointLabels() const {
    int left = 0;
    int right = 0;
    for (const GJHangLineEntry& entry : m_GJHangLineProgram) {
        for (const GJHangLineRow& row : entry.GetRows()) {
            // The pointer is null for a row whose id names no beam member program, such as a
            // ground-wire column's, and the row adds no points.
            MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(row.program);
            if (!program.Ptr()) continue;
            // Left and right maxima are independent: programs with 2 left and 1 right points and
            // with 1 left and 3 right points give LP1, LP2 and RP1 to RP3.
            left = std::max(left, program->GetLeftHangLinePointCount());
            right = std::max(right, program->GetRightHangLinePointCount());
        }
    }
    LeftRightNameLists labels;
    for (int i = 1; i <= left; ++i) labels.left.push_back("LP" + std::to_string(i));
    for (int i = 1; i <= right; ++i) labels.right.push_back("RP" + std::to_string(i));
    return labels;
}

void MIRU_HangLineProgram::GetHangPointCaseNames(LeftRightNameLists& installation,
                                                 LeftRightNameLists& maintenance) const {
    const std::string suffix = GetCaseSuffix();
    // Reopens the suffix so that the label fits inside the same brackets: "(F2)" is cut before ")"
    // to "(F2", then "_" is added, and the loops below complete it to "D21k(F2_LP1)".
    const std::string open = suffix.empty() ? std::string("(") : suffix.substr(0, suffix.find(')')) + "_";
    const std::string install(ConductorLoadCaseNames[kInstallationCaseIndex]);
    const std::string maintain(ConductorLoadCaseNames[kMaintenanceCaseIndex]);
    const LeftRightNameLists labels = GetHangPointLabels();
    // Whatever the caller's lists held is dropped, so the results do not pile up over repeated
    // calls.
    installation = {};
    maintenance = {};
    for (const std::string& label : labels.left) {
        installation.left.push_back(install + open + label + ")");
        maintenance.left.push_back(maintain + open + label + ")");
    }
    for (const std::string& label : labels.right) {
        installation.right.push_back(install + open + label + ")");
        maintenance.right.push_back(maintain + open + label + ")");
    }
}

ProgramCaseNames MIRU_HangLineProgram::GetCombinationCaseNames() const {
    ProgramCaseNames names;
    names.cases = GetLoadCaseNames();
    GetHangPointCaseNames(names.installation, names.maintenance);
    return names;
}

namespace miru {

ProgramCaseNames CombinationCaseNames(const KX_ID& program) {
    MIRU_ObjPtr<MIRU_HangLineProgram> p(program);
    return p.Ptr() ? p->GetCombinationCaseNames() : ProgramCaseNames{};
}

std::string ProgramNumberText(const std::string& name) {
    static const std::string kPrefix = "方案";
    // A name shorter than the prefix fails this comparison too, so the substr below cannot start
    // past the end. What follows the prefix is not checked for digits: "方案2b" gives "2b", and "方案"
    // alone gives "".
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) return "0";
    return name.substr(kPrefix.size());
}

} // namespace miru
