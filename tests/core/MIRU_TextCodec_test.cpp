// The text forms of member values: exact texts, what the strict readers take and refuse, and exact round
// trips.
#include "core/MIRU_TextCodec.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "core/MIRU_Object.h"
#include "platform.h"
#include "testing.h"

namespace {

class TextCodec : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

struct DoubleCase {
    double value;
    const char* text;
};

// The form keeps up to 17 significant digits, cuts trailing zeros but leaves the point, and writes
// exponents with at least three digits. Values below 0.1 and from 1e17 upward use the exponent:
// 1e16 has 17 digits and stays fixed, 1e17 would need 18. Zero stays "0.".
TEST_F(TextCodec, DoublesHaveSeventeenDigitsInTheGeneralForm) {
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        {8000, "8000."},
        {2, "2."},
        {0.5, "0.5"},
        {1.3, "1.3"},
        {0.1, "0.10000000000000001"},
        {0.05, "5.0000000000000003e-002"},
        {0.001, "1.e-003"},
        {1e17, "1.e+017"},
        {1e-6, "9.9999999999999995e-007"},
        {1e16, "10000000000000000."},
        {22500, "22500."},
        {-12.5, "-12.5"},
        {-0.25, "-0.25"},
        {0, "0."},
        {3.141592653589793, "3.1415926535897931"},
        {123456789012345678.0, "1.2345678901234568e+017"},
        {1.5e-300, "1.5000000000000001e-300"},
        {-2e100, "-2.e+100"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(DoubleToText(c.value), c.text) << c.text;
        // The old content shows that this overload replaces the string, unlike the list writers,
        // which append to it.
        std::string text = "old";
        DoubleToText(c.value, text);
        EXPECT_EQ(text, c.text);
    }
}

// Doubles spread over many magnitudes, the same ones in every run.
std::vector<double> SpreadDoubles(unsigned seed, int maxExponent) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-maxExponent, maxExponent);
    std::vector<double> values;
    // With a maxExponent of 30 the magnitudes reach up to about 1e31, and the mantissa range gives
    // both signs.
    for (int i = 0; i < 2000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

// Seventeen significant digits tell any two doubles apart, so the comparison is exact and needs no
// tolerance. ASSERT stops at the first mismatch instead of reporting up to 2000 of them.
TEST_F(TextCodec, DoubleTextsReadBackExactly) {
    for (const double v : SpreadDoubles(7, 30)) {
        double back = 1.0;
        ASSERT_TRUE(TextToDouble(DoubleToText(v), back)) << DoubleToText(v);
        ASSERT_EQ(back, v) << DoubleToText(v);
    }
}

TEST_F(TextCodec, DoubleTextsAgreeWithTheHostForm) {
    // The exponent range of 25 reaches both sides of the switch between fixed and exponent
    // notation, so both forms are compared with qToAStr.
    for (const double v : SpreadDoubles(11, 25)) {
        ASSERT_EQ(DoubleToText(v), qToAStr(v)) << v;
    }
}

// A reader takes the text when it is wholly in its kind's form and sets the value; otherwise it refuses
// the text and leaves the value as it was (`kept`).
template <class T>
struct Texts {
    std::vector<std::pair<std::string, T>> taken;
    std::vector<std::string> refused;
    // Start value for the taken texts as well. It should differ from the expected value, or a
    // reader that returns true without writing would pass.
    T kept;
};

// Goes through miru::Codec<T>, so one helper serves scalars, points, handles, ids and lists. T
// needs copying and == only, since a failure prints the text and the value is left to gtest.
template <class T>
void ExpectReadings(const Texts<T>& texts) {
    for (const auto& [text, expected] : texts.taken) {
        T value = texts.kept;
        EXPECT_TRUE(miru::Codec<T>::Read(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
    }
    for (const std::string& text : texts.refused) {
        T value = texts.kept;
        EXPECT_FALSE(miru::Codec<T>::Read(text, value)) << '"' << text << '"';
        // Catches partial results: a list reader that stored the 1 of "1;x;2;" before meeting the
        // x would leave {9, 1} here instead of {9}.
        EXPECT_EQ(value, texts.kept) << '"' << text << '"';
    }
}

TEST_F(TextCodec, NumbersAreReadWholeAndFiniteOrRefused) {
    // The reader is wider than the writer's form, taking ".5", "7" and "1e5", but a leading plus,
    // blanks, hexadecimal and the words for non-finite values are refused. The smallest denormal
    // is still taken, while 1e400 overflows and is refused.
    ExpectReadings(Texts<double>{
        {{"8000.", 8000},
         {"-0.5", -0.5},
         {"1.e-003", 0.001},
         {"5.0000000000000003e-002", 0.05},
         {"12.500000", 12.5},
         {".5", 0.5},
         {"7", 7},
         {"1e5", 1e5},
         {"4.9406564584124654e-324", 4.9406564584124654e-324},
         {"-1.7976931348623157e+308", -1.7976931348623157e+308}},
        {"", " 1", "1 ", "+1", "0x10", "1;x;2;", "12.5abc", "abc", "null", "nan", "inf", "-inf", "infinity",
         "1e400", "-1e400", "1e", "1e+", "--1", "1,5", "1.2.3", ".", "-", "e5"},
        3.0});
    // Integers have one spelling each, so "+1", "010", "00" and "-0" are refused along with values
    // one past either limit. The lowest value is written as a difference because 2147483648 is not
    // an int literal.
    ExpectReadings(Texts<std::int32_t>{
        {{"0", 0}, {"-12", -12}, {"1004", 1004}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}},
        {"", "12abc", "7x", "+1", "010", "-0", "00", "2147483648", "-2147483649", "99999999999", "1e400", "1.0",
         " 1", "0x10", "-"},
        5});
    // The largest value plus one and "-1" must be refused rather than wrap around, as strtoull
    // would do with a negative text.
    ExpectReadings(Texts<std::uint64_t>{
        {{"0", 0u}, {"1004", 1004u}, {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()}},
        {"", "-1", "010", "0x10", "0X1f", "18446744073709551616", "1e400", "1e3", "16 ", "+16"},
        9u});
}

TEST_F(TextCodec, FlagsAreTrueOrFalseExactly) {
    ExpectReadings(Texts<bool>{{{"true", true}, {"false", false}},
                               {"True", "TRUE", "t", "tx", "1", "0", "yes", "nan", "", " true", "truex", "False"},
                               true});
    // Repeats the reading of "true" from a start value of false. In the run above the value was
    // already true, so only "false" proved a write there.
    ExpectReadings(Texts<bool>{{{"true", true}}, {"false "}, false});
    std::string text;
    BoolToText(true, text);
    EXPECT_EQ(text, "true");
    BoolToText(false, text);
    EXPECT_EQ(text, "false");
}

TEST_F(TextCodec, PointsWindPairsListsAndHandlesAreReadWholeOrRefused) {
    // Three components exactly, each a number by the rules for doubles. An empty piece at the
    // start, middle or end refuses the whole text, and so does a nan in one component.
    ExpectReadings(Texts<gePoint3d>{{{"1.,2.5,-3.", gePoint3d(1, 2.5, -3)}, {"0,0,0", gePoint3d()}},
                                    {"1,2", "1,2,3,4", "", "1,,2", "1,2,nan", "1,2,3x", ",1,2,3", "1,2,3,"},
                                    gePoint3d(7, 8, 9)});
    ExpectReadings(Texts<LoadWindPair>{{{"2.000000,1.300000", {2.0, 1.3}}, {"1.5,0.25", {1.5, 0.25}}},
                                       {"nan", "2.0", "1,2,3", "", "1,", ",1", "1,0x10", "1,inf", "1;2"},
                                       {4.0, 5.0}});
    // Each element needs its closing semicolon, so "1;2" is refused, while the empty text is a
    // list of no elements and leaves the start value {9} as it is. A lone ";" is an empty element
    // and is refused.
    ExpectReadings(Texts<std::vector<double>>{
        {{"", {9}}, {"8000.;0.10000000000000001;", {9, 8000, 0.1}}},  // list readers append
        {"1;x;2;", "1;2", "1", ";", "1;;2;", "nan;", "0x10;", "1,5;"},
        {9}});
    ExpectReadings(Texts<std::vector<std::uint64_t>>{{{"2;3;", {2, 3}}}, {"0x10;010;x;", ";;4;", "-1;"}, {}});
    ExpectReadings(Texts<std::vector<gePoint3d>>{
        {{"1.,2.,3.;0.,0.5,0.;", {gePoint3d(1, 2, 3), gePoint3d(0, 0.5, 0)}}}, {"1.,2.,3.;1,2;"}, {}});

    const qDataBlock32 handle(0x1a, 7);
    // The text of a non-null handle comes from ToqAStr(), so the test does not fix how it is
    // spelled. The null handle is exactly "0", and "00" is refused.
    ExpectReadings(Texts<qDataBlock32>{{{"0", qDataBlock32()}, {handle.ToqAStr(), handle}},
                                       {"", "garbage", handle.ToqAStr() + "x", "00"},
                                       qDataBlock32(3, 4)});
}

TEST_F(TextCodec, IdsAreDecimalDigitsAndAGoneObjectReadsAsTheInvalidId) {
    const KX_ID doc = cur_rq_doc()->GetID();
    // "123456789" is well formed but names no object here, so it is taken and overwrites the start
    // value with the invalid id. Malformed texts and digits too many for 64 bits are refused and
    // leave the document's id in place.
    ExpectReadings(Texts<KX_ID>{{{"0", KX_ID()}, {doc.ToAStr(), doc}, {"123456789", KX_ID()}},
                                {"-5", "", "abc", "1.5", "0x10", "007", "99999999999999999999999", "无", " 1"},
                                doc});
    ExpectReadings(Texts<std::vector<KX_ID>>{{{doc.ToAStr() + ";0;", {doc, KX_ID()}}}, {"-5;", "1;x;"}, {}});
}

// Separators, blanks and non-ASCII characters are not escaped. An empty text is a valid value and
// replaces the old one.
TEST_F(TextCodec, TextsPassUnchanged) {
    std::string text;
    StringToText("GZ_1;a,b 人字柱", text);
    EXPECT_EQ(text, "GZ_1;a,b 人字柱");
    std::string value = "old";
    TextToString("", value);
    EXPECT_EQ(value, "");
}

TEST_F(TextCodec, ListsAreElementsEachFollowedBySemicolon) {
    std::string text;
    DoubleVectorToText({8000, 8000, 8000}, text);
    EXPECT_EQ(text, "8000.;8000.;8000.;");
    // Needed because the list writer appends: without it the next text would begin with the three
    // 8000 entries.
    text.clear();
    DoubleVectorToText({22500, 22500}, text);
    EXPECT_EQ(text, "22500.;22500.;");
    text = "kept:";
    DoubleVectorToText({0.5}, text);  // list writers append
    EXPECT_EQ(text, "kept:0.5;");
    text.clear();
    DoubleVectorToText({}, text);
    EXPECT_EQ(text, "");

    std::string points;
    PointListToText({gePoint3d(1, 2, 3), gePoint3d(0, 0.5, 0)}, points);
    EXPECT_EQ(points, "1.,2.,3.;0.,0.5,0.;");
    PointToText(gePoint3d(1, 2.5, -3), text);
    EXPECT_EQ(text, "1.,2.5,-3.");
    // The wind pair uses the six-decimal form of DoubleToString, not the 17-digit form that points
    // and lists use.
    EXPECT_EQ((LoadWindPair{2.0, 1.3}).ToText(), "2.000000,1.300000");
    // text still holds the point written above, so "-12" alone shows that the integer writer
    // replaces it.
    IntToText(-12, text);
    EXPECT_EQ(text, "-12");
    UInt64ToText(1004, text);
    EXPECT_EQ(text, "1004");
    IdToText(KX_ID(), text);
    EXPECT_EQ(text, "0");
}

TEST_F(TextCodec, SharedNumberHelpers) {
    EXPECT_TRUE(IsNearZero(0.0, 1e-6));
    EXPECT_TRUE(IsNearZero(-9e-7, 1e-6));
    EXPECT_FALSE(IsNearZero(1e-6, 1e-6));  // strictly less
    // A comparison with NaN is false, so NaN does not count as near zero.
    EXPECT_FALSE(IsNearZero(std::nan(""), 1e-6));

    EXPECT_EQ(DoubleToString(12.5), "12.500000");
    EXPECT_EQ(DoubleToString(-3), "-3.000000");
    EXPECT_EQ(DoubleToString(1234567.0), "1234567.000000");
    EXPECT_EQ(IntToString(-12), "-12");
    EXPECT_EQ(IntToString(1004), "1004");
}

// The number writers at the edges of their forms: the switch between fixed and exponent notation, the
// smallest and largest doubles, signed zero, rounding at the last digit, and values that are not finite.
TEST_F(TextCodec, NumberWritersAtEdgeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double max = std::numeric_limits<double>::max();
    // The adjacent literals join into the 309 digits of the largest double. With sign, point and
    // six decimals the fixed form of -max is 317 characters long, which a buffer for everyday
    // values would not hold.
    const std::string maxFixed = "179769313486231570814527423731704356798070567525844996598917476803157260780"
                                 "02853876058955863276687817154"
                                 "045895351438246423432132688946418276846754670353751698604991057655128207624"
                                 "54900903893289440758685084551"
                                 "339423045832369032229481658085593321233482747978262041447231687381771809192"
                                 "99881250404026184124858368";
    struct Case {
        double value;
        const char* text;  // DoubleToText
        std::string fixed; // DoubleToString
    };
    // The two writers part at the edges. 0.0000005 is stored slightly below the half, so six
    // decimals give 0.000000, while 0.0000015 rounds up to 0.000002. Small negative values keep
    // their minus sign when rounded to zero. DoubleToText drops the sign of a NaN, DoubleToString
    // keeps it.
    const Case cases[] = {
        {0.0, "0.", "0.000000"},
        {-0.0, "-0.", "-0.000000"},
        {0.1, "0.10000000000000001", "0.100000"},
        {0.09999999999999999, "9.9999999999999992e-002", "0.100000"},
        {0.099, "9.9000000000000005e-002", "0.099000"},
        {9.999999999999998e16, "99999999999999984.", "99999999999999984.000000"},
        {1e16, "10000000000000000.", "10000000000000000.000000"},
        {1e20, "1.e+020", "100000000000000000000.000000"},
        {1e21, "1.e+021", "1000000000000000000000.000000"},
        {5e-324, "4.9406564584124654e-324", "0.000000"},
        {2.2250738585072014e-308, "2.2250738585072014e-308", "0.000000"},
        {max, "1.7976931348623157e+308", maxFixed + ".000000"},
        {-max, "-1.7976931348623157e+308", "-" + maxFixed + ".000000"},
        {0.0000005, "4.9999999999999998e-007", "0.000000"},
        {0.0000015, "1.5e-006", "0.000002"},
        {-0.0000004, "-3.9999999999999998e-007", "-0.000000"},
        {-1e-7, "-9.9999999999999995e-008", "-0.000000"},
        {123456.7890125, "123456.7890125", "123456.789012"},
        {2.5e-5, "2.5000000000000001e-005", "0.000025"},
        {1.0000000000000002, "1.0000000000000002", "1.000000"},
        {std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan", "-nan"},
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleToText(c.value), c.text) << c.text;
        EXPECT_EQ(DoubleToString(c.value), c.fixed) << c.text;
    }
}

} // namespace
