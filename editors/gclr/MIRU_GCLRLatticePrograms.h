// What the lattice ground-wire column editors add to the program records of MIRU_GCLRPrograms: the row
// heights that follow the lattice top, the programs a template brings, and the argument orders the
// lattice editors call them in.
#pragma once

#include <string>
#include <vector>

#include "editors/gclr/MIRU_GCLRPrograms.h"

namespace miru::gclrprograms {

// RowsFor with the lattice height before the directions.
inline std::vector<GCLRHangLineRow> RowsFor(const List& list, const std::string& name, double height,
                                            const std::vector<double>& directions) {
    return RowsFor(list, name, directions, height);
}
// "修改挂线": the named program's rows become `rows`. An empty or unknown name stores nothing (false).
inline bool Store(List& list, const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    return Replace(list, name, rows);
}
// Every row of every record and of `current` stands at `height` (the hang points sit at the lattice top).
void SetHeights(List& list, std::vector<GCLRHangLineRow>& current, double height);
// The programs of a template taken over: a read program whose name a listed program of `current` carries
// keeps that program's object and takes the file's rows; the others are added programs of their own name.
List Relink(const List& current, List read);

} // namespace miru::gclrprograms
