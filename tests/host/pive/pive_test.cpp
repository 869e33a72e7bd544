// The section library stand-in: its lists, their entries' names against their dimensions, and lookup.
#include "pive.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

using Shape = PIVE_Object::Shape;

// Shortest decimal text of a dimension ("32", "2.5", "63.5").
std::string Number(double v) {
    // Six significant digits with trailing zeros dropped, so 32.0 becomes "32" and 63.5 stays
    // "63.5". A dimension that needs more than six digits would be rounded here and no longer
    // match its name.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The library name an entry of that shape and those dimensions must carry.
std::string ExpectedName(Shape shape, const std::vector<double>& d) {
    // The number of dimensions is checked before any is indexed. A wrong count yields "?", which
    // shows up as a name mismatch in the test instead of a read past the end.
    switch (shape) {
    case Shape::L:
        return d.size() == 2 ? "L" + Number(d[0]) + "X" + Number(d[1]) : "?";
    case Shape::CirclePipe:
        if (d.size() != 2) return "?";
        // The wall of a round pipe is written with one decimal even when it is whole: {325, 16}
        // gives "D325X16.0". The other shapes use the shortest text, so {100, 8} gives "L100X8".
        return "D" + Number(d[0]) + "X" + strFmt("%.1f", d[1]);
    case Shape::Circle:
        return d.size() == 1 ? "D" + Number(d[0]) : "?";
    case Shape::RectanglePipe:
        return d.size() == 3 ? "B" + Number(d[0]) + "X" + Number(d[1]) + "X" + Number(d[2]) : "?";
    // No name is defined for a plain rectangle; it ends at "?", so such an entry in one of the
    // lists would fail the name check.
    case Shape::Rectangle:
        break;
    }
    return "?";
}

// Ties a library list to the one shape its entries must have. The entries are held by reference,
// so the vector must outlive the List.
struct List {
    const char* name;
    const std::vector<PIVE>& entries;
    Shape shape;
};

std::vector<List> Lists() {
    return {{"CirclePipe_HotRolled", PIVE_Data::CirclePipe_HotRolled(), Shape::CirclePipe},
            {"Circle_Normal", PIVE_Data::Circle_Normal(), Shape::Circle},
            {"L_HotRolledEquilateral", PIVE_Data::L_HotRolledEquilateral(), Shape::L},
            {"RectanglePipe_Normal", PIVE_Data::RectanglePipe_Normal(), Shape::RectanglePipe},
            {"RectanglePipe_Square", PIVE_Data::RectanglePipe_Square(), Shape::RectanglePipe}};
}

TEST(Pive, EveryEntryIsNamedAfterItsShapeAndDimensions) {
    // The set spans all the lists, not one at a time, because lookup takes a name alone. A section
    // present in two lists would be reported as a duplicate.
    std::set<std::string> names;
    for (const List& list : Lists()) {
        EXPECT_GT(list.entries.size(), 10u) << list.name;
        for (const PIVE& entry : list.entries) {
            // Fatal on an empty handle, since the lines below dereference it.
            ASSERT_TRUE(entry) << list.name;
            EXPECT_EQ(entry->GetShape(), list.shape) << entry->GetName();
            EXPECT_EQ(entry->GetName(), ExpectedName(entry->GetShape(), entry->GetDimensions()));
            EXPECT_TRUE(names.insert(entry->GetName()).second) << "twice: " << entry->GetName();
            for (double v : entry->GetDimensions())
                EXPECT_GT(v, 0.0) << entry->GetName();
            // Exactly one shape test holds.
            const int shapes = entry->IsShape_L() + entry->IsShape_CirclePipe() + entry->IsShape_Circle() +
                               entry->IsShape_RectanglePipe() + entry->IsShape_Rectangle();
            EXPECT_EQ(shapes, 1) << entry->GetName();
            // Walls are thinner than half the section.
            const auto& d = entry->GetDimensions();
            // A solid circle has a single dimension and no wall, so it is skipped.
            if (d.size() >= 2) {
                // The wall is the last dimension and is compared with the smaller outer one. For
                // {200, 100, 6} that is 12 < 100; for {325, 16} both arguments of min are the
                // diameter, giving 32 < 325.
                EXPECT_LT(2 * d.back(), std::min(d[0], d[d.size() - 2])) << entry->GetName();
            }
        }
    }
    for (const PIVE& entry : PIVE_Data::RectanglePipe_Square())
        EXPECT_EQ(entry->GetDimensions()[0], entry->GetDimensions()[1]) << entry->GetName();
}

TEST(Pive, TheNamesTheModuleUsesAreThere) {
    // Each case ties a name to its shape and numbers, so a lookup that returned a neighbouring
    // entry would fail. The dimensions are compared exactly, as doubles.
    const struct {
        const char* name;
        Shape shape;
        std::vector<double> dimensions;
    } cases[] = {
        {"D325X16.0", Shape::CirclePipe, {325, 16}},
        {"D325X12.0", Shape::CirclePipe, {325, 12}},
        {"D325X10.0", Shape::CirclePipe, {325, 10}},
        {"D194X12.0", Shape::CirclePipe, {194, 12}},
        {"D194X10.0", Shape::CirclePipe, {194, 10}},
        {"D140X6.0", Shape::CirclePipe, {140, 6}},
        {"D114X4.0", Shape::CirclePipe, {114, 4}},
        {"D70X5.0", Shape::CirclePipe, {70, 5}},
        {"D219X8.0", Shape::CirclePipe, {219, 8}},
        {"L100X8", Shape::L, {100, 8}},
        {"L90X8", Shape::L, {90, 8}},
        {"L70X6", Shape::L, {70, 6}},
        {"L63X5", Shape::L, {63, 5}},
        {"L50X5", Shape::L, {50, 5}},
        {"L45X5", Shape::L, {45, 5}},
        {"D20", Shape::Circle, {20}},
        {"B200X100X6", Shape::RectanglePipe, {200, 100, 6}},
        {"B100X100X4", Shape::RectanglePipe, {100, 100, 4}},
    };
    for (const auto& c : cases) {
        const PIVE entry = PIVE_Query::GetPIVE(c.name);
        // Stops the test at the first name not found, because the entry is dereferenced next.
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->GetName(), c.name);
        EXPECT_EQ(entry->GetShape(), c.shape) << c.name;
        EXPECT_EQ(entry->GetDimensions(), c.dimensions) << c.name;
    }
}

TEST(Pive, LookupIsExactAndFindsEveryListedEntry) {
    // The addresses are compared, not the contents: lookup must hand back the very object held in
    // the list, not an equal copy.
    for (const List& list : Lists())
        for (const PIVE& entry : list.entries)
            EXPECT_EQ(PIVE_Query::GetPIVE(entry->GetName()).get(), entry.get());
    // Not library entries: the fire-wall rectangles, other spellings, empty text.
    for (const char* name : {"600X600", "500X500", "l70x6", "L70X6 ", "D325X16", "D325x16.0", "", "L63X40X5"})
        EXPECT_FALSE(PIVE_Query::GetPIVE(name)) << name;
    // A default-constructed handle tests false and holds a null pointer, the same false result a
    // failed lookup gives above.
    const PIVE empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    const PIVE copy = PIVE_Query::GetPIVE("L70X6");
    // Copying a handle shares the object it points to.
    const PIVE again = copy;
    EXPECT_EQ(again.get(), copy.get());
}

} // namespace
