// The text forms of member values: exact texts, the readers' leniency, and exact round trips.
#include "core/MIRU_TextCodec.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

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
    for (int i = 0; i < 2000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

TEST_F(TextCodec, DoubleTextsReadBackExactly) {
    for (const double v : SpreadDoubles(7, 30)) {
        double back = 1.0;
        TextToDouble(DoubleToText(v), back);
        ASSERT_EQ(back, v) << DoubleToText(v);
    }
    double nan = 0;
    TextToDouble("nan", nan);
    EXPECT_TRUE(std::isnan(nan));
    double inf = 0;
    TextToDouble("-inf", inf);
    EXPECT_EQ(inf, -std::numeric_limits<double>::infinity());
}

TEST_F(TextCodec, DoubleTextsAgreeWithTheHostForm) {
    for (const double v : SpreadDoubles(11, 25)) {
        ASSERT_EQ(DoubleToText(v), qToAStr(v)) << v;
    }
}

TEST_F(TextCodec, NumberReadersTakeTheLeadingNumber) {
    double d = 5;
    TextToDouble("12.5abc", d);
    EXPECT_EQ(d, 12.5);
    TextToDouble("abc", d);
    EXPECT_EQ(d, 0.0);
    TextToDouble("null", d);
    EXPECT_EQ(d, 0.0);

    std::int32_t i = 5;
    TextToInt("-12", i);
    EXPECT_EQ(i, -12);
    TextToInt("7x", i);
    EXPECT_EQ(i, 7);
    TextToInt("", i);
    EXPECT_EQ(i, 0);
    TextToInt("99999999999", i);
    EXPECT_EQ(i, std::numeric_limits<std::int32_t>::max());

    std::string text;
    IntToText(-12, text);
    EXPECT_EQ(text, "-12");
    UInt64ToText(1004, text);
    EXPECT_EQ(text, "1004");

    std::uint64_t u = 1;
    TextToUInt64("010", u);
    EXPECT_EQ(u, 8u);
    TextToUInt64("0x10", u);
    EXPECT_EQ(u, 16u);
    TextToUInt64("0X1f", u);
    EXPECT_EQ(u, 31u);
    TextToUInt64("1004", u);
    EXPECT_EQ(u, 1004u);
    TextToUInt64("18446744073709551615", u);
    EXPECT_EQ(u, std::numeric_limits<std::uint64_t>::max());
}

TEST_F(TextCodec, FlagsReadTrueExactlyWhenTheTextStartsWithT) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"True", true}, {"TRUE", true}, {"t", true},   {"tx", true},
        {"false", false}, {"1", false}, {"yes", false}, {"", false}, {" true", false},
    };
    for (const auto& [text, expected] : cases) {
        bool value = !expected;
        EXPECT_EQ(TextToBool(text, value), expected) << text;
        EXPECT_EQ(value, expected) << text;
    }
    std::string text;
    BoolToText(true, text);
    EXPECT_EQ(text, "true");
    BoolToText(false, text);
    EXPECT_EQ(text, "false");
}

TEST_F(TextCodec, TextsPassUnchanged) {
    std::string text;
    StringToText("GZ_1;a,b 人字柱", text);
    EXPECT_EQ(text, "GZ_1;a,b 人字柱");
    std::string value = "old";
    TextToString("", value);
    EXPECT_EQ(value, "");
}

TEST_F(TextCodec, PointsAreThreeCommaSeparatedCoordinates) {
    std::string text;
    PointToText(gePoint3d(1, 2.5, -3), text);
    EXPECT_EQ(text, "1.,2.5,-3.");

    gePoint3d p(9, 9, 9);
    TextToPoint("1.,2.5,-3.", p);
    EXPECT_EQ(p, gePoint3d(1, 2.5, -3));

    for (const char* bad : {"1,2", "1,2,3,4", "", "1,,2"}) {
        gePoint3d q(7, 8, 9);
        TextToPoint(bad, q);
        EXPECT_EQ(q, gePoint3d(7, 8, 9)) << bad;
    }
}

TEST_F(TextCodec, ListsAreElementsEachFollowedBySemicolon) {
    std::string text;
    DoubleVectorToText({8000, 8000, 8000}, text);
    EXPECT_EQ(text, "8000.;8000.;8000.;");
    text.clear();
    DoubleVectorToText({22500, 22500}, text);
    EXPECT_EQ(text, "22500.;22500.;");
    text = "kept:";
    DoubleVectorToText({0.5}, text);  // list writers append
    EXPECT_EQ(text, "kept:0.5;");
    text.clear();
    DoubleVectorToText({}, text);
    EXPECT_EQ(text, "");

    std::vector<double> list;
    TextToDoubleVector("", list);
    EXPECT_TRUE(list.empty());
    TextToDoubleVector("8000.;0.10000000000000001;5.0000000000000003e-002;", list);
    EXPECT_EQ(list, (std::vector<double>{8000, 0.1, 0.05}));
    list = {1};
    TextToDoubleVector("2;x;", list);  // readers append; an unreadable piece is 0
    EXPECT_EQ(list, (std::vector<double>{1, 2, 0}));

    std::string points;
    PointListToText({gePoint3d(1, 2, 3), gePoint3d(0, 0.5, 0)}, points);
    EXPECT_EQ(points, "1.,2.,3.;0.,0.5,0.;");
    std::vector<gePoint3d> read;
    TextToPointList(points + "1,2;", read);  // a bad piece gives the default point
    EXPECT_EQ(read, (std::vector<gePoint3d>{gePoint3d(1, 2, 3), gePoint3d(0, 0.5, 0), gePoint3d()}));
}

TEST_F(TextCodec, WindPairsHaveSixDecimalsAndNeedExactlyTwoFields) {
    EXPECT_EQ((LoadWindPair{2.0, 1.3}).ToText(), "2.000000,1.300000");
    EXPECT_EQ((LoadWindPair{1.3, 2.0}).ToText(), "1.300000,2.000000");

    const std::pair<const char*, LoadWindPair> cases[] = {
        {"2.000000,1.300000", {2.0, 1.3}},
        {"1.5,0.25", {1.5, 0.25}},
        {"2.0", {0, 0}},
        {"1,2,3", {0, 0}},
        {"", {0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        LoadWindPair pair;
        miru::Codec<LoadWindPair>::Read(text, pair);
        EXPECT_EQ(pair, expected) << text;
    }
}

TEST_F(TextCodec, SharedNumberHelpers) {
    EXPECT_TRUE(IsNearZero(0.0, 1e-6));
    EXPECT_TRUE(IsNearZero(-9e-7, 1e-6));
    EXPECT_FALSE(IsNearZero(1e-6, 1e-6));  // strictly less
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

TEST_F(TextCodec, IdsAndHandlesReadFromFreshValues) {
    KX_ID id;
    std::string text;
    IdToText(id, text);
    KX_ID back;
    TextToId(text, back);
    EXPECT_FALSE(back.IsValid());
    TextToId("not an id", back);
    EXPECT_FALSE(back.IsValid());

    qDataBlock32 handle;
    TextToDataBlock("garbage", handle);
    EXPECT_TRUE(handle.IsNull());
}

} // namespace
