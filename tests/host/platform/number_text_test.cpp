/*
 * Pins down the exact text that numbers are turned into and checks that doubles survive the trip
 * back. A fixed table covers the layout rules and the special values, while two randomised tests
 * cover the digits: one reads each text back, the other compares with the C library's formatter.
 * The remaining tests cover integers, the runtime-style conversions into a caller's buffer,
 * printf-style formatting and partial sums.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/runtime.h"

namespace {

// A value and its exact expected text, used for both the narrow and the wide conversion.
struct DoubleCase {
    double value;
    const char* text;
};

// The general 17-digit form: fixed for exponents -1..16, exponential with three exponent digits otherwise,
// trailing zeros dropped and the point kept.
const DoubleCase kDoubleCases[] = {
    {8000, "8000."},
    {2, "2."},
    {0.5, "0.5"},
    {1.3, "1.3"},
    {0.1, "0.10000000000000001"},
    {0.15, "0.14999999999999999"},
    {0.05, "5.0000000000000003e-002"},
    {0.001, "1.e-003"},
    {1e-6, "9.9999999999999995e-007"},
    {1e17, "1.e+017"},
    {1e16, "10000000000000000."},
    {123456789012345678.0, "1.2345678901234568e+017"},
    {0.0, "0."},
    {-0.0, "-0."},
    {-12.5, "-12.5"},
    {22500, "22500."},
    {3.141592653589793, "3.1415926535897931"},
    {1.5707963267948966, "1.5707963267948966"},
    {57.29577951308232, "57.295779513082323"},
    {1e300, "1.0000000000000001e+300"},
    {DBL_MAX, "1.7976931348623157e+308"},
    {DBL_MIN, "2.2250738585072014e-308"},
    {4.9406564584124654e-324, "4.9406564584124654e-324"},
    {99999999999999999.0, "1.e+017"},  // rounds up to 1e17, then takes the exponential form
    {9.9999999999999982, "9.9999999999999982"},
    {-1e-5, "-1.0000000000000001e-005"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
};

TEST(PlatformNumberText, DoubleTextsFollowTheGeneralForm) {
    for (const auto& c : kDoubleCases) {
        EXPECT_EQ(qToAStr(c.value), c.text) << "value " << c.text;
        // Widening character by character is enough because the expected texts are plain ASCII.
        EXPECT_EQ(qToWStr(c.value), std::wstring(c.text, c.text + std::strlen(c.text)));
    }
}

TEST(PlatformNumberText, DoubleTextsReadBackExactly) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 rng(20261231);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns rather than random values, so that very large, very small and
        // subnormal numbers all turn up. The bytes are copied because reading an integer object as
        // a double is undefined.
        std::uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // NaN never equals itself, so it could not pass the comparison below; infinities are
        // skipped with it.
        if (!std::isfinite(v)) continue;
        const std::string text = qToAStr(v);
        // Seventeen significant digits identify any finite double, so equality is exact and needs
        // no tolerance.
        ASSERT_EQ(std::atof(text.c_str()), v) << text;
    }
}

// The digits come from an exact decimal expansion; they must agree with a correctly rounding formatter.
TEST(PlatformNumberText, DigitsAgreeWithCorrectRounding) {
    std::mt19937_64 rng(7);
    // These are decimal exponents. The lower end goes below about 2.2e-308, the smallest normal
    // double, and so includes subnormals.
    std::uniform_real_distribution<double> mag(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, mag(rng)) * (rng() % 2 ? 1 : -1);
        if (!std::isfinite(v) || v == 0) continue;
        char ref[64];
        // One digit before the point and sixteen after it make seventeen. The sign is taken off so
        // that the offsets used below stay fixed.
        std::snprintf(ref, sizeof ref, "%.16e", std::fabs(v));
        const auto d = host::platform::exactDigits(v, 17);
        // The first digit is at 0, the point at 1, the other digits at 2 to 17 and the 'e' at 18.
        // For 0.05 the text is "5.0000000000000003e-02", giving the digits 50000000000000003 and,
        // read from 19, the exponent -2.
        std::string refDigits = std::string(1, ref[0]) + std::string(ref + 2, ref + 18);
        ASSERT_EQ(d.digits, refDigits) << ref;
        ASSERT_EQ(d.exponent, std::atoi(ref + 19)) << ref;
    }
}

TEST(PlatformNumberText, IntegerTexts) {
    EXPECT_EQ(qToAStr(std::int32_t{-12}), "-12");
    EXPECT_EQ(qToAStr(std::int32_t{1004}), "1004");
    EXPECT_EQ(qToAStr(std::int32_t{0}), "0");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that simply
    // negated it would overflow.
    EXPECT_EQ(qToAStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(qToAStr(std::uint64_t{18446744073709551615u}), "18446744073709551615");
    // unsigned long long can be a different type from std::uint64_t even at the same width, and
    // the call must still resolve.
    EXPECT_EQ(qToAStr(1004ULL), "1004");
}

TEST(PlatformNumberText, RuntimeConversionsWriteTheSameTexts) {
    char buf[64];
    ASSERT_EQ(_gcvt_s(buf, sizeof buf, 0.05, 17), 0);
    EXPECT_STREQ(buf, "5.0000000000000003e-002");
    ASSERT_EQ(_gcvt_s(buf, sizeof buf, 8000, 17), 0);
    EXPECT_STREQ(buf, "8000.");
    // Five bytes cannot hold "8000.5" and its terminator, which need seven. The call reports
    // ERANGE and leaves an empty string, not a cut one.
    char small[5] = "xxxx";
    EXPECT_EQ(_gcvt_s(small, sizeof small, 8000.5, 17), ERANGE);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(_gcvt_s(nullptr, 10, 1.0, 17), EINVAL);

    ASSERT_EQ(_itoa_s(-12, buf, sizeof buf, 10), 0);
    EXPECT_STREQ(buf, "-12");
    ASSERT_EQ(_itoa_s(255, buf, sizeof buf, 16), 0);
    EXPECT_STREQ(buf, "ff");
    ASSERT_EQ(_ui64toa_s(18446744073709551615u, buf, sizeof buf, 10), 0);
    EXPECT_STREQ(buf, "18446744073709551615");
    // A radix below 2 cannot represent numbers and is refused as an invalid argument.
    EXPECT_EQ(_itoa_s(1, buf, sizeof buf, 1), EINVAL);
}

TEST(PlatformNumberText, FormatAndSums) {
    EXPECT_EQ(strFmt("方案%d", 3), "方案3");
    EXPECT_EQ(strFmt("\n类型 %s 存在 %d 个实例未清除！", "MIRU_X", 3), "\n类型 MIRU_X 存在 3 个实例未清除！");
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(strFmt("%.2f,%f", 1.005, 2.0), "1.00,2.000000");
    EXPECT_EQ(strFmt("%s", ""), "");

    const std::vector<double> v{1, 2, 3};
    // The second argument is the number of leading elements to add: 1 + 2 = 3. Zero and negative
    // counts add nothing, and without the argument the whole list is summed.
    EXPECT_EQ(f64VectorSum(v, 2), 3);
    EXPECT_EQ(f64VectorSum(v, 4), 6);  // beyond the list: the whole list
    EXPECT_EQ(f64VectorSum(v, 0), 0);
    EXPECT_EQ(f64VectorSum(v, -1), 0);
    EXPECT_EQ(f64VectorSum(v), 6);
    EXPECT_EQ(f64VectorSum({}), 0);
}

} // namespace
