/*
 * Edits a list of program records in memory and turns it into column data at the end. FromColumn
 * fills the list, the calls that take a name change or read it, and ToStore produces what the
 * column is given. Lookups by name go through FindIndex, which passes over records without rows,
 * so emptying a record's rows is what deletes it. Program objects are opened for their names along
 * the way but created only in ToStore.
 */
#include "editors/gclr/MIRU_GCLRPrograms.h"

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "loads/MIRU_GJOneHangLineProgram.h"

namespace miru::gclrprograms {

namespace {

// The first match wins. An empty name can match a record with rows that has no name, so Replace
// and Delete turn an empty name away before asking.
int FindIndex(const List& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].rows.empty() && Name(list[i]) == name) return static_cast<int>(i);
    return -1;
}

} // namespace

List FromColumn(const MIRU_GCLR& column) {
    List list;
    for (GCLRHangLineProgramRows& program : column.GetHangLinePrograms())
        list.emplace_back(program.program, std::move(program.rows), std::string());
    return list;
}

std::string Name(const GCLRHangLineProgramInfo& record) {
    // With a valid id record.name is ignored, which is why FromColumn can leave it empty.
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
    const int index = FindIndex(list, name);
    return index < 0 ? GCLRHangLineProgramInfo() : list[static_cast<std::size_t>(index)];
}

std::vector<GCLRHangLineRow> RowsFor(const List& list, const std::string& name, const std::vector<double>& directions,
                                     double height) {
    if (directions.empty()) return {};
    if (name.empty() || name == "无") {
        std::vector<GCLRHangLineRow> plain;
        // Directions 0 and 90 at height 3000 give the rows (3000, 0, unused) and (3000, 90,
        // unused). A named program's rows keep their own heights instead.
        for (double direction : directions) plain.emplace_back(height, direction, false);
        return plain;
    }
    return Find(list, name).rows;
}

bool Replace(List& list, const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    // An empty name (an empty list box) names nothing: a deleted record is never overwritten.
    if (name.empty()) return false;
    const int index = FindIndex(list, name);
    if (index < 0) return false;
    // Storing empty rows here has the effect of a deletion: the record is no longer found by name.
    list[static_cast<std::size_t>(index)].rows = rows;
    return true;
}

std::string MakeUnique(const List& list, const std::string& name) {
    // Each taken candidate is the name of a different record, so this ends within the list size.
    std::string candidate = name;
    while (FindIndex(list, candidate) >= 0) candidate = miru::programs::NextName(candidate);
    return candidate;
}

std::string Add(List& list, const std::vector<GCLRHangLineRow>& rows) {
    // With GX_1 and GX_2 taken this gives GX_3. The name of an emptied record is free again.
    const std::string name = MakeUnique(list, "GX_1");
    list.emplace_back(KX_ID(), rows, name);
    return name;
}

bool Delete(List& list, const std::string& name) {
    if (name.empty()) return false;
    const int index = FindIndex(list, name);
    if (index < 0) return false;
    GCLRHangLineProgramInfo& record = list[static_cast<std::size_t>(index)];
    if (!record.program.IsValid()) {
        list.erase(list.begin() + index);
    } else {
        // The record must stay because its id is what tells ToStore which program lost its rows.
        record.rows.clear();
        record.name.clear();
    }
    return true;
}

void SetHeight(List& list, double height) {
    for (GCLRHangLineProgramInfo& record : list)
        for (GCLRHangLineRow& row : record.rows) row.height = height;
}

// The single-program rule counts emptied records too: after one of two loaded programs is deleted
// the list still has two records, so the other one is stored with its own rows, not the shown
// ones.
std::vector<GCLRHangLineProgramRows> ToStore(const List& list, const std::vector<GCLRHangLineRow>& shown) {
    std::vector<GCLRHangLineProgramRows> stored;
    for (const GCLRHangLineProgramInfo& record : list) {
        // With a single program the grid's rows count without "修改挂线".
        const std::vector<GCLRHangLineRow>& rows = list.size() == 1 && !record.rows.empty() ? shown : record.rows;
        if (record.program.IsValid()) {
            stored.emplace_back(record.program, rows);
            continue;
        }
        if (record.name.empty() || rows.empty()) continue;
        // The new id goes only into the result, not back into the list, so a second call with the
        // same list makes new objects again.
        MIRU_NewObject<MIRU_GroundOneHangLineProgram> created(cur_rq_doc().Ptr());
        if (!created.Ptr()) continue;
        created->SetHangLineProgramName(record.name);
        stored.emplace_back(created->GetID(), rows);
    }
    return stored;
}

} // namespace miru::gclrprograms
