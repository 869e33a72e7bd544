/*
 * Keeps an editable list of hang-line programs and creates objects for added ones only when
 * ToStore runs. A record with a valid id is named by its object, an added one carries its own
 * name, and a record with empty rows counts as deleted and is passed over by the lookups. Store
 * and Delete change records in place through Locate, which builds on Find. FromColumn fills the
 * list, and Relink ties programs that were read to existing objects by name.
 */
#include "editors/gclr/MIRU_GCLRLatticePrograms.h"

#include <algorithm>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "loads/MIRU_GJOneHangLineProgram.h"

namespace miru::gclrprograms {

namespace {

// Index of the record that Find gives, located by id (an existing program) or by its own name (an added
// one), never a deleted record; -1 when none.
int Locate(const List& list, const std::string& name) {
    // Name gives an empty string for a record whose object is not reachable, so an empty search
    // name could otherwise match such a record.
    if (name.empty()) return -1;
    const GCLRHangLineProgramInfo found = Find(list, name);
    if (found.rows.empty()) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const GCLRHangLineProgramInfo& record = list[i];
        if (record.rows.empty()) continue;
        const bool same = found.program.IsValid() ? record.program == found.program
                                                  : !record.program.IsValid() && record.name == found.name;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::string Name(const GCLRHangLineProgramInfo& record) {
    if (!record.program.IsValid()) return record.name;
    MIRU_ObjPtr<MIRU_GJOneHangLineProgram> object(record.program);
    return object.Ptr() ? object->GetHangLineProgramName() : std::string();
}

std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const GCLRHangLineProgramInfo& record : list) {
        if (record.rows.empty()) continue;
        std::string name = Name(record);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

GCLRHangLineProgramInfo Find(const List& list, const std::string& name) {
    for (const GCLRHangLineProgramInfo& record : list)
        if (!record.rows.empty() && Name(record) == name) return record;
    return {};
}

std::string MakeUnique(const List& list, const std::string& name) {
    // Find passes over deleted records, so the name of a deleted program is free to be used again.
    std::string candidate = name;
    // Each step takes a listed name, so the loop ends within one step per record.
    for (std::size_t steps = 0; steps <= list.size() && !Find(list, candidate).rows.empty(); ++steps)
        candidate = miru::programs::NextName(candidate);
    return candidate;
}

std::vector<GCLRHangLineRow> RowsFor(const List& list, const std::string& name, double height,
                                     const std::vector<double>& directions) {
    // Without directions there are no rows, even for a listed program.
    if (directions.empty()) return {};
    // No program chosen: one row per direction, all at `height` and none used, so four directions
    // give four rows. A name that is not listed gives no rows at all.
    if (name.empty() || name == "无") {
        std::vector<GCLRHangLineRow> rows;
        for (double angle : directions) rows.emplace_back(height, angle, false);
        return rows;
    }
    return Find(list, name).rows;
}

List FromColumn(const MIRU_GCLR& column) {
    List list;
    // The name stays empty because Name asks the object whenever the id is valid.
    for (GCLRHangLineProgramRows& program : column.GetHangLinePrograms())
        list.emplace_back(program.program, std::move(program.rows), std::string());
    return list;
}

std::string Add(List& list, const std::vector<GCLRHangLineRow>& rows) {
    const std::string name = MakeUnique(list, "GX_1");
    list.emplace_back(KX_ID(), rows, name);
    return name;
}

bool Store(List& list, const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    const int index = Locate(list, name);
    // A program without rows would count as deleted; the grid always shows rows, but an empty grid stores
    // nothing either.
    if (index < 0 || rows.empty()) return false;
    list[static_cast<std::size_t>(index)].rows = rows;
    return true;
}

bool Delete(List& list, const std::string& name) {
    const int index = Locate(list, name);
    if (index < 0) return false;
    GCLRHangLineProgramInfo& record = list[static_cast<std::size_t>(index)];
    // An existing program keeps its id with empty rows, so ToStore still passes it on as emptied.
    // An added one has no object yet and is simply removed.
    if (record.program.IsValid())
        record = GCLRHangLineProgramInfo(record.program, {}, std::string());
    else
        list.erase(list.begin() + index);
    return true;
}

void SetHeights(List& list, std::vector<GCLRHangLineRow>& current, double height) {
    // The shown rows are a separate copy from the records, so both need the new height; angles and
    // used flags are kept.
    for (GCLRHangLineRow& row : current) row.height = height;
    for (GCLRHangLineProgramInfo& record : list)
        for (GCLRHangLineRow& row : record.rows) row.height = height;
}

std::vector<GCLRHangLineProgramRows> ToStore(const List& list, const std::vector<GCLRHangLineRow>& shown) {
    std::vector<GCLRHangLineProgramRows> stored;
    for (const GCLRHangLineProgramInfo& record : list) {
        // With a single program the grid's rows count without "修改挂线"; a deleted one stays deleted.
        const std::vector<GCLRHangLineRow>& rows = list.size() == 1 && !record.rows.empty() ? shown : record.rows;
        if (record.program.IsValid()) {
            stored.emplace_back(record.program, rows);
            continue;
        }
        // An added program gets an object only when it has both a name and rows, so nothing is
        // created in the document for an unusable record.
        if (record.name.empty() || rows.empty()) continue;
        MIRU_NewObject<MIRU_GroundOneHangLineProgram> created(cur_rq_doc().Ptr());
        if (!created.Ptr()) continue;
        created->SetHangLineProgramName(record.name);
        stored.emplace_back(created->GetID(), rows);
    }
    return stored;
}

List Relink(const List& current, List read) {
    List relinked;
    for (GCLRHangLineProgramInfo& program : read) {
        // A match takes over the existing id with the rows that were read; without one the record
        // stays an added program. Programs of `current` that `read` does not name are not in the
        // result.
        const GCLRHangLineProgramInfo existing = Find(current, program.name);
        if (existing.program.IsValid())
            relinked.emplace_back(existing.program, std::move(program.rows), std::string());
        else
            relinked.push_back(std::move(program));
    }
    return relinked;
}

} // namespace miru::gclrprograms
