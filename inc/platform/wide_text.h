// Narrow (UTF-8) and wide (wchar_t, one code point per element) text conversions.
//
// These are the only place where narrow and wide text meet. Invalid input never fails: a byte sequence
// that is not well-formed UTF-8 becomes one U+FFFD per maximal invalid subpart, and a wide element that is
// not a Unicode scalar value (a surrogate or a value above U+10FFFF) is written as U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::wstring AStrToWStr(const std::string& text);
std::string WStrToAStr(const std::wstring& text);

namespace platform {
std::wstring toWide(std::string_view utf8);
std::string toNarrow(std::wstring_view wide);
} // namespace platform
