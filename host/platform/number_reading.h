// Leading-number readers shared by the runtime shims and the string utilities.
#pragma once

#include <cstdint>
#include <string_view>

namespace host::platform {

// Skips leading blanks and reads the leading decimal number (optional sign, digits, point, exponent, and
// "inf"/"nan"); 0 when there is none. `used` (optional) gets the count of characters read, blanks
// included, or 0 when nothing was read.
double leadingDouble(std::string_view text, std::size_t* used = nullptr);
// Skips leading blanks and reads an optional sign and decimal digits; 0 when there are none. Values
// beyond the range are clamped to it.
std::int64_t leadingInteger(std::string_view text, std::int64_t min, std::int64_t max);

} // namespace host::platform
