// The rows of the section library's table (pive_table.cpp) and their lists.
#pragma once

#include <cstddef>

namespace host::pive {

// One entry: its name and its standard dimensions (mm) in the order of the name; a list uses the first
// `dimensionCount` of them.
struct Row {
    const char* name;
    double dimensions[3];
};

struct Table {
    const Row* rows;
    std::size_t count;
    std::size_t dimensionCount;
};

Table CirclePipeHotRolledTable();
Table CircleNormalTable();
Table LHotRolledEquilateralTable();
Table RectanglePipeNormalTable();
Table RectanglePipeSquareTable();

} // namespace host::pive
