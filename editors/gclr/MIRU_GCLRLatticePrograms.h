// The hang-line programs of a ground-wire column while its editor edits them, shared by the pipe and the
// three- and four-chord lattice editors.
//
// A record {program, rows, name} is a loaded program (valid id; its name is the program object's), an
// added one (invalid id, its own name; the object is made at OK) or, with no rows, a program deleted in
// the editor (an existing one is kept until OK destroys its object). Records without rows are never
// listed or found.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_GCLR.h"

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

// The program object's name for a valid id, else the record's own name.
std::string Name(const GCLRHangLineProgramInfo& record);
// The names of the records with rows, in order (an added record without a name left out).
std::vector<std::string> Names(const List& list);
// A copy of the first record with rows of that name; an empty record when none.
GCLRHangLineProgramInfo Find(const List& list, const std::string& name);
// The name when no record with rows has it; else stem "_" (number + 1), tried again.
std::string MakeUnique(const List& list, const std::string& name);
// The rows a list selection shows: none without directions; for "" and "无" an unused row per direction at
// `height`; else the rows of the named program (none when there is none).
std::vector<GCLRHangLineRow> RowsFor(const List& list, const std::string& name, double height,
                                     const std::vector<double>& directions);
// The loaded records of a column: one per program it gives, with its rows and no name of their own.
List FromColumn(const MIRU_GCLR& column);
// "添加挂线": a record from "GX_1" made unique holding `rows`; returns its name.
std::string Add(List& list, const std::vector<GCLRHangLineRow>& rows);
// "修改挂线": the named program's rows become `rows`. An empty or unknown name stores nothing (false).
bool Store(List& list, const std::string& name, const std::vector<GCLRHangLineRow>& rows);
// "删除挂线", once the caller has made sure that no document program uses it: an added record is erased,
// an existing one keeps an emptied record for OK to destroy. False when there is no such program.
bool Delete(List& list, const std::string& name);
// Every row of every record and of `current` stands at `height` (the hang points sit at the lattice top).
void SetHeights(List& list, std::vector<GCLRHangLineRow>& current, double height);
// The programs in the form the column stores, new program objects made (owned by the document) for added
// records. With a single record the grid's rows `shown` count without "修改挂线".
std::vector<GCLRHangLineProgramRows> ToStore(const List& list, const std::vector<GCLRHangLineRow>& shown);
// The programs of a template taken over: a read program whose name a listed program of `current` carries
// keeps that program's object and takes the file's rows; the others are added programs of their own name.
List Relink(const List& current, List read);

} // namespace miru::gclrprograms
