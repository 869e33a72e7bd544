// The reader of typed numbers: the whole text is one finite number or it is refused.
#include "core/MIRU_TypedNumber.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

// value counts only when taken is true; in the refused rows its 0.0 is a filler.
struct Case {
    const wchar_t* text;
    bool taken;
    double value;
};

// Blanks around the number are allowed, the ideographic space U+3000 among them, but none inside.
// A leading plus is taken here, unlike in the codec's reader. Overflow and underflow (1e400,
// 1e-400) are both refused. The literal with \x3000 is split in two because the hex escape would
// otherwise swallow the 8.
const Case kCases[] = {
    {L"1200", true, 1200.0},
    {L"-0.5", true, -0.5},
    {L"+.5", true, 0.5},
    {L"5.", true, 5.0},
    {L"1e3", true, 1000.0},
    {L"2.5E-2", true, 0.025},
    {L" 42 ", true, 42.0},
    {L"\t7\r\n", true, 7.0},
    {L"\x3000" L"8", true, 8.0},
    {L"0", true, 0.0},
    {L"-0", true, 0.0},
    {L"00012", true, 12.0},
    {L"1.7976931348623157e308", true, 1.7976931348623157e308},
    {L"12OO", false, 0.0},
    {L"8,5", false, 0.0},
    {L"abc", false, 0.0},
    {L"", false, 0.0},
    {L"   ", false, 0.0},
    {L"nan", false, 0.0},
    {L"NaN", false, 0.0},
    {L"inf", false, 0.0},
    {L"-inf", false, 0.0},
    {L"infinity", false, 0.0},
    {L"0x10", false, 0.0},
    {L"1 200", false, 0.0},
    {L"1e400", false, 0.0},
    {L"-1e400", false, 0.0},
    {L"1e-400", false, 0.0},
    {L"1e", false, 0.0},
    {L"1e+", false, 0.0},
    {L"e3", false, 0.0},
    {L".", false, 0.0},
    {L"-", false, 0.0},
    {L"+-1", false, 0.0},
    {L"--1", false, 0.0},
    {L"1.2.3", false, 0.0},
    {L"100mm", false, 0.0},
    {L"1,200", false, 0.0},
    {L"１２", false, 0.0},  // full-width digits
    {L"4000*3", false, 0.0},
};

TEST(TypedNumber, TakesTheWholeTextAsOneFiniteNumberOrNothing) {
    for (const Case& c : kCases) {
        // Names the row by its index, since wide texts do not print legibly in a failure message.
        SCOPED_TRACE(testing::Message() << "text #" << (&c - kCases));
        // No row has the value -77, so finding it afterwards proves that nothing was written.
        double value = -77.0;
        EXPECT_EQ(ReadTypedNumber(c.text, value), c.taken);
        EXPECT_EQ(value, c.taken ? c.value : -77.0) << "a refused text leaves the value as it was";
        // The wide string, the narrow UTF-8 text and the NaN form agree.
        double wide = -77.0, narrow = -77.0;
        EXPECT_EQ(ReadTypedNumber(std::wstring(c.text), wide), c.taken);
        EXPECT_EQ(wide, value);
        std::string ascii;
        bool onlyAscii = true;
        for (const wchar_t* p = c.text; *p; ++p) {
            // The cast below keeps only the low bits of a wide character, so the narrow copy is a
            // true copy for ASCII rows alone. Rows with U+3000 or full-width digits skip the
            // narrow reader.
            onlyAscii = onlyAscii && *p < 0x80;
            ascii.push_back(static_cast<char>(*p));
        }
        if (onlyAscii) {
            EXPECT_EQ(ReadTypedNumber(ascii, narrow), c.taken);
            EXPECT_EQ(narrow, c.taken ? c.value : -77.0);
        }
        const double nanForm = TypedNumberOrNaN(c.text);
        if (c.taken) {
            EXPECT_EQ(nanForm, c.value);
        } else {
            EXPECT_TRUE(std::isnan(nanForm));
        }
    }
}

TEST(TypedNumber, NullTextIsRefused) {
    double value = 3.0;
    // The casts choose between the wide and narrow overloads, which a bare nullptr would leave
    // ambiguous.
    EXPECT_FALSE(ReadTypedNumber(static_cast<const wchar_t*>(nullptr), value));
    EXPECT_FALSE(ReadTypedNumber(static_cast<const char*>(nullptr), value));
    EXPECT_EQ(value, 3.0);
    EXPECT_TRUE(std::isnan(TypedNumberOrNaN(static_cast<const wchar_t*>(nullptr))));
}

// The value decides, not the spelling: "3.0" and "1e2" are whole and taken, 3.5 is not. One past
// either int limit is refused rather than wrapped or clamped.
TEST(TypedNumber, IntegersAreWholeNumbersAnIntHolds) {
    const struct {
        const wchar_t* text;
        bool taken;
        int value;
    } cases[] = {
        {L"3", true, 3},          {L" -2 ", true, -2},      {L"3.0", true, 3},         {L"1e2", true, 100},
        {L"2147483647", true, 2147483647},                  {L"2147483648", false, 0}, {L"3.5", false, 0},
        {L"nan", false, 0},       {L"3a", false, 0},        {L"", false, 0},           {L"-2147483649", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
        int value = -9;
        EXPECT_EQ(ReadTypedInteger(c.text, value), c.taken);
        EXPECT_EQ(value, c.taken ? c.value : -9);
    }
}

} // namespace
