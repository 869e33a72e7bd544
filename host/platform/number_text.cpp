/*
 * Turns numbers into text and sums vectors of doubles. Doubles go through generalFormat, integers
 * through std::to_string, and the wide form is converted from the narrow one.
 */
#include "platform/number_text.h"

#include <cstdarg>
#include <cstdio>

#include "platform/decimal_digits.h"
#include "platform/wide_text.h"

// 17 significant digits are enough to tell any two doubles apart; 0.1 comes out as
// "0.10000000000000001".
std::string qToAStr(double value) { return host::platform::generalFormat(value, 17); }
std::string qToAStr(std::int32_t value) { return std::to_string(value); }
std::string qToAStr(std::uint64_t value) { return std::to_string(value); }
std::string qToAStr(unsigned long long value) { return std::to_string(value); }
std::wstring qToWStr(double value) { return platform::toWide(qToAStr(value)); }

std::string strFmt(const char* fmt, ...) {
    if (fmt == nullptr) return {};
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        // vsnprintf also writes a terminating NUL; room is made for it here and cut off again
        // afterwards. A negative n, an encoding error, leaves the text empty.
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

double f64VectorSum(const std::vector<double>& values, int count) {
    double sum = 0.0;
    // The index is compared as a signed number, so a negative count adds nothing. A count beyond
    // the end stops at the last value.
    for (std::size_t i = 0; i < values.size() && static_cast<long long>(i) < count; ++i) sum += values[i];
    return sum;
}

double f64VectorSum(const std::vector<double>& values) {
    return f64VectorSum(values, values.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(values.size()));
}
