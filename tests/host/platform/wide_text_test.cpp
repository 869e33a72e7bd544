/*
 * Checks WStrToAStr and AStrToWStr, the conversions between UTF-8 std::string and std::wstring, on
 * valid and malformed input. The expectations rest on a 32-bit wchar_t, where one wide character
 * holds a whole code point even above U+FFFF.
 */
#include "platform/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformWideText, ValidTextRoundTrips) {
    // The length 3 keeps the embedded null; built from the bare literal, the string would end at
    // "a".
    const std::string texts[] = {"", "abc", "方案", "人字柱 ... 开始", "°×～", "\xF0\x9F\x98\x80", std::string("a\0b", 3)};
    for (const auto& t : texts) EXPECT_EQ(WStrToAStr(AStrToWStr(t)), t);
    EXPECT_EQ(AStrToWStr("方案"), L"方案");
    EXPECT_EQ(AStrToWStr("方案").size(), 2u);
    EXPECT_EQ(AStrToWStr("\xF0\x9F\x98\x80"), std::wstring(1, wchar_t(0x1F600)));
    EXPECT_EQ(WStrToAStr(L"轴线X"), "轴线X");
}

TEST(PlatformWideText, InvalidBytesBecomeReplacementCharacters) {
    const std::wstring r(1, wchar_t(0xFFFD));
    struct Case {
        std::string bytes;
        std::wstring wide;
    };
    const Case cases[] = {
        {"\xFF", r},
        {"a\x80z", L"a" + r + L"z"},
        {"\xE6\x96", r},                 // truncated three-byte sequence: one replacement
        {"\xE6\x96z", r + L"z"},
        {"\xC0\xAF", r + r},             // overlong form
        {"\xED\xA0\x80", r + r + r},     // encoded surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"\xB0\xA1\xCE\xC4", r + r + r + r},  // GBK bytes are not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(AStrToWStr(c.bytes), c.wide);
}

TEST(PlatformWideText, InvalidWideValuesBecomeReplacementCharacters) {
    // 0xD800 is a surrogate and 0x110000 is one past the last code point, so neither has a UTF-8
    // form and both become U+FFFD.
    EXPECT_EQ(WStrToAStr(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(WStrToAStr(std::wstring(1, wchar_t(0x110000))), "\xEF\xBF\xBD");
}

} // namespace
