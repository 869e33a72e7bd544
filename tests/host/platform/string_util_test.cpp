/*
 * Checks splitting, number recognition, substring search and the compact list notation, in which
 * "25000*3" stands for three equal values. Reading that notation is lenient: empty pieces vanish,
 * text without a number counts as zero and an unusable count means one copy. Writing folds runs of
 * equal neighbours and uses the shortest digits that read back the same, so a written list returns
 * unchanged.
 */
#include "platform/string_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Pieces = std::vector<std::string>;

TEST(PlatformStringUtil, SplittingDropsEmptyPieces) {
    struct Case {
        std::string text, seps;
        Pieces pieces;
    };
    // The separators are a set of characters, not one delimiter text: "1,2;3" with ",;" is cut at
    // both. An empty set leaves the text whole.
    const Case cases[] = {
        {"a;b;", ";", {"a", "b"}},
        {",0,", ",", {"0"}},
        {"1,2;3", ",;", {"1", "2", "3"}},
        {";;;", ";", {}},
        {"", ";", {}},
        {"abc", "", {"abc"}},
        {"方案1;方案2;", ";", {"方案1", "方案2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::Split_Chars(c.text, c.seps), c.pieces) << c.text;

    EXPECT_EQ(StringUtil::SplitByChar("1,,2", ','), (Pieces{"1", "2"}));
    EXPECT_EQ(StringUtil::SplitByChar("1,2,3", ','), (Pieces{"1", "2", "3"}));
    // Text made only of separators gives an empty list, not a list of empty strings.
    EXPECT_EQ(StringUtil::SplitByChar(",", ','), Pieces{});
}

TEST(PlatformStringUtil, IsNumberAcceptsSignDigitsAndOnePoint) {
    struct Case {
        const char* text;
        bool number;
    };
    // At least one digit is required, so a lone sign or point fails. Exponents, hexadecimal and
    // blanks on either side are refused, although a numeric reader might accept them.
    const Case cases[] = {
        {"16.0", true}, {"8", true},   {"-3.5", true},  {"+2", true},   {"5.", true},    {".5", true},
        {"010", true},  {"", false},   {"-", false},    {".", false},   {"1.2.3", false}, {"1e5", false},
        {"0x10", false}, {" 1", false}, {"1 ", false},  {"+-1", false}, {"一", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::IsNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(PlatformStringUtil, IsStringInFindsTheSecondInTheFirst) {
    // The text to search comes first and the part to find second; the last check swaps them and
    // fails. An empty part is found in any text.
    EXPECT_TRUE(StringUtil::IsStringIn("TELO_RQ1_AColumn", "AColumn"));
    EXPECT_TRUE(StringUtil::IsStringIn("abc", ""));
    EXPECT_TRUE(StringUtil::IsStringIn("方案12", "方案"));
    EXPECT_FALSE(StringUtil::IsStringIn("", "a"));
    EXPECT_FALSE(StringUtil::IsStringIn("AColumn", "TELO_RQ1_AColumn"));
}

TEST(PlatformStringUtil, CompactListsAreRead) {
    using V = std::vector<double>;
    struct Case {
        const char* text;
        V values;
    };
    // Each piece is a value with an optional "*count". In "3abc*2" the leading number 3 is taken
    // and the count still applies, giving {3, 3}.
    const Case cases[] = {
        {"20000,25000*3,20000", {20000, 25000, 25000, 25000, 20000}},
        {"22500*2", {22500, 22500}},
        {" 5 , 6", {5, 6}},
        {",1,,2,", {1, 2}},
        {"", {}},
        {"abc", {0}},
        {"7*0", {7}},     // not a count of at least one: one copy
        {"7*2.5", {7}},   // not a whole count: one copy
        {"7*-3", {7}},
        {"7*x", {7}},
        {"1.5e3,-2", {1500, -2}},
        {"3abc*2", {3, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::AStrToF64Vector(c.text), c.values) << c.text;
}

TEST(PlatformStringUtil, CompactListExpansionStopsAfter1001Values) {
    // The limit is applied during expansion, so a huge count does not allocate a huge list.
    EXPECT_EQ(StringUtil::AStrToF64Vector("1*2000000000").size(), 1001u);
    EXPECT_EQ(StringUtil::AStrToF64Vector("1*1e300").size(), 1001u);
    // A list of 1000 is not cut. In the next line the 2 becomes value 1001 and the 3 is dropped.
    EXPECT_EQ(StringUtil::AStrToF64Vector("1*1000").size(), 1000u);
    EXPECT_EQ(StringUtil::AStrToF64Vector("1*1000,2,3").size(), 1001u);
    // 999 ones leave room for two of the five twos: the limit can fall in the middle of a repeated
    // group.
    const auto many = StringUtil::AStrToF64Vector("1*999,2*5");
    ASSERT_EQ(many.size(), 1001u);
    EXPECT_EQ(many.back(), 2);
}

TEST(PlatformStringUtil, CompactListsAreWrittenShortestAndFolded) {
    using V = std::vector<double>;
    struct Case {
        V values;
        const char* text;
    };
    // Only equal neighbours are folded, so {1, 2, 1} stays as it is. Negative and positive zero
    // compare equal but are written apart, because folding them would lose the sign.
    const Case cases[] = {
        {{22500, 22500}, "22500*2"},
        {{20000, 25000, 25000, 25000, 20000}, "20000,25000*3,20000"},
        {{0.1}, "0.1"},
        {{1200.5}, "1200.5"},
        {{}, ""},
        {{-0.0, 0.0}, "-0,0"},
        {{1, 2, 1}, "1,2,1"},
        {{1e-7, 1e-7, 1e-7}, "1e-07*3"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::F64VectorToAStr(c.values), c.text) << c.text;
}

TEST(PlatformStringUtil, WrittenListsReadBackAsTheSameList) {
    // Values such as 0.30000000000000004 need all seventeen digits, and the repeated thirds and
    // fives pass through folding and expansion as well.
    const std::vector<std::vector<double>> lists = {
        {0.1, 0.2, 0.30000000000000004},
        {1.0 / 3, 1.0 / 3, 2.0 / 3},
        {1e300, -1e-300, 123456789.123},
        {5, 5, 5, 5, 6, 6, 7},
    };
    // Compared exactly: a single digit too few in the written text would change a value.
    for (const auto& l : lists) EXPECT_EQ(StringUtil::AStrToF64Vector(StringUtil::F64VectorToAStr(l)), l);
}

} // namespace
