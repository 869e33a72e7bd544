// Element properties read as numbers, typed properties, and section definitions.
#include "bek_fixture.h"

#include <algorithm>

#include "pive.h"

namespace {

using bek_test::BekFixture;
using BekProperties = BekFixture;

// A text counts as a number only when the whole of it parses, so "12abc" and " 12" give 0. The
// integer reading accepts whole values that fit an int: "2.000000" gives 2 and "1e3" gives 1000,
// while "1.570796" gives 0, not 1, and "99999999999" gives 0 although the double reading keeps it.
TEST_F(BekProperties, MapTextsReadAsNumbersAndMissingOrBadTextsAsZero) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    };
    const std::vector<Case> cases = {
        {"12", 12, 12},     {"-3", -3, -3},      {"0", 0, 0},   {"1.570796", 0, 1.570796},
        {"2.000000", 2, 2}, {"1e3", 1000, 1000}, {"", 0, 0},    {"abc", 0, 0},
        {"12abc", 0, 0},    {" 12", 0, 0},       {"nan", 0, 0}, {"99999999999", 0, 99999999999.0},
    };
    for (const Case& c : cases) {
        const int e = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, {{"TELO_ID", c.text}}, nullptr);
        EXPECT_EQ(libBEK::GetProperty_INT(e, L"TELO_ID"), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(libBEK::GetProperty_DOUBLE(e, L"TELO_ID"), c.asDouble) << '"' << c.text << '"';
        // The narrow-name overload must agree with the wide one.
        EXPECT_EQ(libBEK::GetProperty_DOUBLE(e, std::string("TELO_ID")), c.asDouble) << '"' << c.text << '"';
        EXPECT_EQ(libBEK::GetProperty_INT(e, L"TELO_ANGLE"), 0);
        libBEK::BraceRemove(e);
    }
    // An unknown element reads as 0 like a missing property, so a caller can't tell either from a
    // stored zero.
    EXPECT_EQ(libBEK::GetProperty_INT(0, L"TELO_ID"), 0);
    EXPECT_EQ(libBEK::GetProperty_DOUBLE(12345, "TELO_ANGLE"), 0);
}

// A value set through SetProperty hides the text of the same name given when the element was made:
// HNTDJ was "10" and reads as 30 afterwards.
TEST_F(BekProperties, TypedValuesComeFirst) {
    const int e = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 1, 0, {{"HNTDJ", "10"}}, nullptr);
    libBEK::SetProperty_DOUBLE(e, L"HNTDJ", 30.0);
    libBEK::SetProperty_INT(e, L"GANGH", 0);
    libBEK::SetProperty_INT(e, L"钢号", 5);
    EXPECT_EQ(libBEK::GetProperty_DOUBLE(e, L"HNTDJ"), 30.0);
    // The integer reading also finds the typed double and converts it, instead of falling back to
    // the text "10".
    EXPECT_EQ(libBEK::GetProperty_INT(e, L"HNTDJ"), 30);
    EXPECT_EQ(libBEK::GetProperty_INT(e, L"钢号"), 5);
    // The name was given wide but is stored as narrow text, so the model is searched with a narrow
    // key.
    EXPECT_EQ(model().elements.at(e).ints().at("钢号"), 5);
    // Unlike a read, a write to an unknown element is recorded as a violation.
    libBEK::SetProperty_INT(99, L"GANGH", 1);
    EXPECT_EQ(violations(), (std::vector<std::string>{"libBEK::SetProperty_INT on unknown element 99"}));
}

TEST_F(BekProperties, EverySectionCallMakesANewDefinition) {
    // None of the ids starts at a value a call may give, so an output left unset would show.
    int a = -1, b = -1, c = -1, d = -1, e = -1;
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, a);
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, b);
    libBEK::AddBraceDef_Circle(20, 5, c);
    libBEK::AddColumnDef_Rectangle(400, 600, 6, d);
    libBEK::AddBraceDef_Rectangle(8, 8, 10, e);
    // The two equal pipes get ids 1 and 2, so equal definitions are not shared. Brace and column
    // sections draw from one sequence.
    EXPECT_EQ((std::vector<int>{a, b, c, d, e}), (std::vector<int>{1, 2, 3, 4, 5}));
    const host::bek::Section& pipe = model().sections.at(a);
    EXPECT_EQ(pipe.kind, "bracePipe");
    EXPECT_EQ(pipe.material, 5);
    using Dimensions = std::vector<std::pair<std::string, double>>;
    auto list = [](const host::bek::Dimensions& d) { return Dimensions(d.begin(), d.end()); };
    // Dimensions are stored sorted by name, not in argument order: outer was passed first but
    // inner comes first.
    EXPECT_EQ(list(pipe.dimensions), (Dimensions{{"inner", 80}, {"outer", 89}}));
    EXPECT_EQ(list(model().sections.at(d).dimensions), (Dimensions{{"height", 600}, {"width", 400}}));
}

// A section's dimensions hold what they were given whatever their number (up to two lie in the section
// itself, more in a list of their own), sort by name, copy whole and lose an item in place.
TEST(BekDimensions, HoldSortCopyAndEraseEveryNumberOfPairs) {
    using List = std::vector<std::pair<std::string, double>>;
    // Deliberately unsorted, with one long name. Sorted, the names run a, the long one, b, depth,
    // width, since a is a prefix of the long name.
    const List given = {
        {"width", 3}, {"a long name beyond the short text", 1}, {"depth", 2}, {"b", 5}, {"a", 4}};
    // Counts 0 to 5 cover both kinds of storage: up to two pairs in the object itself, three or
    // more in the separate list.
    for (std::size_t count = 0; count <= given.size(); ++count) {
        SCOPED_TRACE(count);
        host::bek::Dimensions dimensions;
        for (std::size_t i = 0; i < count; ++i)
            dimensions.emplace_back(given[i].first, given[i].second);
        const List first(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(count));
        EXPECT_EQ(List(dimensions.begin(), dimensions.end()), first);
        EXPECT_EQ(dimensions.size(), count);
        // Sorting moves pairs about through the iterators, so both kinds of storage must allow
        // pairs to be moved and swapped in place.
        std::sort(dimensions.begin(), dimensions.end());
        List sorted = first;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(List(dimensions.begin(), dimensions.end()), sorted);
        const host::bek::Dimensions copy = dimensions;
        EXPECT_EQ(List(copy.begin(), copy.end()), sorted);
        EXPECT_TRUE(copy == dimensions);
        // Nothing reads dimensions after the move; the later steps work from copy, taken before
        // it.
        host::bek::Dimensions moved = std::move(dimensions);
        EXPECT_EQ(List(moved.begin(), moved.end()), sorted);
        for (std::size_t at = 0; at < count; ++at) {
            // Each erase starts from a fresh copy, so every position is tried on the full number
            // of pairs. With three pairs, the erase brings the size back to two.
            host::bek::Dimensions less = copy;
            less.erase(less.begin() + at);
            List expected = sorted;
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            EXPECT_EQ(List(less.begin(), less.end()), expected) << at;
            less.clear();
            EXPECT_TRUE(less.empty());
        }
    }
}

TEST_F(BekProperties, SectionsFailOnDemandOnceOutsideTheBracketAndForAnEmptyRecord) {
    int id = -1;
    host::bek::failNextSection();
    EXPECT_FALSE(libBEK::AddBeamDef_Rectangle(100, 200, 5, id));
    // The failed call overwrites the -1 with 0, so 0 means no section.
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(libBEK::AddBeamDef_Rectangle(100, 200, 5, id));
    // The failure applied to one call and used up no id: the next section is number 1.
    EXPECT_EQ(id, 1);
    libBEK::AddBraceDef_PIVE(PIVE(), id);
    // An empty record makes no section and resets id from 1 to 0; the next section made is still
    // number 2.
    EXPECT_EQ(id, 0);
    const PIVE angle = PIVE_Query::GetPIVE("L70X6");
    // Stops the test if the library lacks this angle, because the checks below need a filled
    // record.
    ASSERT_TRUE(angle);
    libBEK::AddBraceDef_PIVE(angle, id);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(model().sections.at(2).libraryName, "L70X6");
    // The fixture starts with one bracket open, which is why the calls above work without opening
    // one; this close ends it.
    libBEK::CloseCADDB();
    libBEK::AddBraceDef_Circle(20, 5, id);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(model().sections.size(), 2u);
    // Only the call outside the bracket is reported; the forced failure and the empty record leave
    // no violation.
    EXPECT_EQ(violations(),
              (std::vector<std::string>{"libBEK::AddBraceDef_Circle outside the model database bracket"}));
}

} // namespace
