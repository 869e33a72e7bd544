// The hang-line programs of a ground-wire column while its editor edits them, for the ground-wire column
// editors.
//
// A record {program, rows, name} is a loaded program (valid id; its name is the object's), an added one
// (invalid id, its own name; the object is made at OK) or, with no rows, an existing program deleted in
// the editor (kept until OK destroys its object). Records without rows are never listed, found or counted
// for unique names.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_GCLR.h"

// An editor's working copy of one program of a ground-wire column.
struct GCLRHangLineProgramInfo {
    KX_ID program;
    std::vector<GCLRHangLineRow> rows;
    std::string name;

    GCLRHangLineProgramInfo() = default;
    GCLRHangLineProgramInfo(const KX_ID& program_, std::vector<GCLRHangLineRow> rows_, std::string name_)
        : program(program_), rows(std::move(rows_)), name(std::move(name_)) {}
};

namespace miru::gclrprograms {

using List = std::vector<GCLRHangLineProgramInfo>;

// One record per program of the column as the column hands them out, each with its rows.
List FromColumn(const MIRU_GCLR& column);
// A program's name: the object's name for a valid id, else the record's.
std::string Name(const GCLRHangLineProgramInfo& record);
// The names of the records with rows, in order (an added record without a name left out).
std::vector<std::string> Names(const List& list);
// A copy of the first record with rows of that name; an empty record when none.
GCLRHangLineProgramInfo Find(const List& list, const std::string& name);
// The rows a list selection shows: none without directions; for "" and "无" one unused row per direction
// at `height`; else the rows of the named program (none when there is no such program).
std::vector<GCLRHangLineRow> RowsFor(const List& list, const std::string& name, const std::vector<double>& directions,
                                     double height);
// The named program's rows become `rows`; false when there is no such program.
bool Replace(List& list, const std::string& name, const std::vector<GCLRHangLineRow>& rows);
// The name when no record with rows has it; else stem "_" (number + 1), tried again.
std::string MakeUnique(const List& list, const std::string& name);
// "添加挂线": a new record from "GX_1" made unique with the rows; returns its name.
std::string Add(List& list, const std::vector<GCLRHangLineRow>& rows);
// "删除挂线" once the caller has made sure no document program uses it: an added record is erased, an
// existing one keeps an emptied record for OK to destroy. False when there is no such program.
bool Delete(List& list, const std::string& name);
// Every row of every record takes the height.
void SetHeight(List& list, double height);
// The programs in the form the column stores, new program objects made (owned by the document) for added
// records. With exactly one record the rows shown (`shown`) count without "修改挂线"; an emptied record
// gives its program without rows, which the column then destroys.
std::vector<GCLRHangLineProgramRows> ToStore(const List& list, const std::vector<GCLRHangLineRow>& shown);

} // namespace miru::gclrprograms
