/*
 * Turns the static section tables into lists of shared, constant objects and looks them up by
 * name. Each list is built when first asked for and then kept, so the returned references stay
 * valid. The first lookup builds an index over the lists, which builds any list not yet requested.
 */
#include "pive.h"

#include <map>

#include "pive/pive_table.h"

namespace {

using Shape = PIVE_Object::Shape;

// Copies only the leading dimensions of each row: with a dimensionCount of 2, dimensions[2] is
// ignored. The count must not exceed 3, the size of the row's array.
std::vector<PIVE> Entries(host::pive::Table table, Shape shape) {
    std::vector<PIVE> entries;
    entries.reserve(table.count);
    for (std::size_t i = 0; i < table.count; ++i) {
        const host::pive::Row& row = table.rows[i];
        entries.emplace_back(std::make_shared<const PIVE_Object>(
            row.name, shape, std::vector<double>(row.dimensions, row.dimensions + table.dimensionCount)));
    }
    return entries;
}

// Every entry by name. A name that two lists hold resolves to the first list in library order.
const std::map<std::string, PIVE>& ByName() {
    static const std::map<std::string, PIVE> byName = [] {
        std::map<std::string, PIVE> map;
        // The order of this list decides which entry wins for a shared name, because emplace
        // leaves an existing key untouched.
        for (const auto* list : {&PIVE_Data::CirclePipe_HotRolled(), &PIVE_Data::Circle_Normal(),
                                 &PIVE_Data::L_HotRolledEquilateral(), &PIVE_Data::RectanglePipe_Normal(),
                                 &PIVE_Data::RectanglePipe_Square()})
            for (const PIVE& entry : *list)
                map.emplace(entry->GetName(), entry);
        return map;
    }();
    return byName;
}

} // namespace

namespace PIVE_Data {

const std::vector<PIVE>& CirclePipe_HotRolled() {
    static const std::vector<PIVE> list = Entries(host::pive::CirclePipeHotRolledTable(), Shape::CirclePipe);
    return list;
}

const std::vector<PIVE>& Circle_Normal() {
    static const std::vector<PIVE> list = Entries(host::pive::CircleNormalTable(), Shape::Circle);
    return list;
}

const std::vector<PIVE>& L_HotRolledEquilateral() {
    static const std::vector<PIVE> list = Entries(host::pive::LHotRolledEquilateralTable(), Shape::L);
    return list;
}

const std::vector<PIVE>& RectanglePipe_Normal() {
    static const std::vector<PIVE> list =
        Entries(host::pive::RectanglePipeNormalTable(), Shape::RectanglePipe);
    return list;
}

// Uses the same shape as RectanglePipe_Normal, so the shape alone does not tell which list an
// entry came from.
const std::vector<PIVE>& RectanglePipe_Square() {
    static const std::vector<PIVE> list =
        Entries(host::pive::RectanglePipeSquareTable(), Shape::RectanglePipe);
    return list;
}

} // namespace PIVE_Data

namespace PIVE_Query {

// The match is exact and case-sensitive. An unknown name gives a default-constructed PIVE, which
// callers must check for before using it.
PIVE GetPIVE(const std::string& name) {
    const auto& byName = ByName();
    const auto it = byName.find(name);
    return it == byName.end() ? PIVE() : it->second;
}

} // namespace PIVE_Query
