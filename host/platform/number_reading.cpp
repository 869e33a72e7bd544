/*
 * Reads a number from the start of a text and ignores whatever follows it. Both readers skip
 * blanks and take the sign themselves before reading the digits. Neither reports an error: text
 * without a number gives 0, and leadingDouble can also tell how many characters it used.
 */
#include "platform/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace host::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

} // namespace

// For "  -2.5mm" the result is -2.5 and used is 6: two blanks, the sign and three characters of
// number.
double leadingDouble(std::string_view text, std::size_t* used) {
    // Set first, so that each early return below leaves it at 0.
    if (used) *used = 0;
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars takes no sign of its own here (it would accept a second '-').
    if (i >= text.size() || text[i] == '-' || text[i] == '+') return 0.0;
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, as the C library's reader does.
        const std::string piece(first, res.ptr);
        // On a range error from_chars leaves value unchanged but res.ptr past the number, so the
        // same piece can be read again.
        value = std::strtod(piece.c_str(), nullptr);
    } else if (res.ec != std::errc()) {
        return 0.0;
    }
    if (used) *used = static_cast<std::size_t>(res.ptr - text.data());
    return negative ? -value : value;
}

// The range must include 0, which is returned when there are no digits. In the range -128 to 127,
// "300" gives 127 and "-300" gives -128.
std::int64_t leadingInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate negatively so that the minimum of the range is reachable.
    std::int64_t acc = 0;
    bool clamped = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (clamped) continue;
        const int d = text[i] - '0';
        // Tests before multiplying whether acc * 10 - d would pass the 64-bit minimum. Division
        // truncates toward zero, so the bound is exact: at acc = -922337203685477580 the digit 8
        // still fits and 9 clamps.
        if (acc < (std::numeric_limits<std::int64_t>::min() + d) / 10) {
            clamped = true;
            acc = std::numeric_limits<std::int64_t>::min();
            continue;
        }
        acc = acc * 10 - d;
    }
    if (negative) return acc < min ? min : acc;
    // Compared while still negative. Past this line acc is at least -max, so negating it cannot
    // overflow.
    if (acc < -max) return max;
    return -acc;
}

} // namespace host::platform
