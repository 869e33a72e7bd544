/*
 * Turns comma-separated text into a list of numbers and back, with a run of equal values written
 * once as "v*n". Reading cuts the text at commas, expands each piece and stops at a fixed total;
 * writing folds neighbours that print alike. The splitter and the text tests also work on their
 * own, and nothing is kept between calls.
 */
#include "platform/string_util.h"

#include <cmath>

#include "platform/decimal_digits.h"
#include "platform/number_reading.h"

namespace StringUtil {
namespace {

constexpr std::size_t kMaxListValues = 1001;

// The value and repeat count of one "v" or "v*n" piece.
std::pair<double, std::size_t> readPiece(const std::string& piece) {
    const std::size_t star = piece.find('*');
    const double value = host::platform::leadingDouble(std::string_view(piece).substr(0, star));
    if (star == std::string::npos) return {value, 1};
    const double n = host::platform::leadingDouble(std::string_view(piece).substr(star + 1));
    // Written as a negation so that NaN fails too. A count below 1 or with a fraction is ignored:
    // 0 or 2.5 still gives the value once.
    if (!(n >= 1.0) || n != std::floor(n)) return {value, 1};
    // Clamped before the cast, since converting a double too large for size_t is undefined.
    return {value, n >= static_cast<double>(kMaxListValues) ? kMaxListValues : static_cast<std::size_t>(n)};
}

} // namespace

// Each character of separators cuts by itself and empty pieces are dropped: "a,,b," gives "a" and
// "b". With no separators the text stays one piece.
std::vector<std::string> Split_Chars(const std::string& text, const std::string& separators) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = separators.empty() ? std::string::npos : text.find_first_of(separators, start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) out.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return out;
}

std::vector<std::string> SplitByChar(const std::string& text, char sep) { return Split_Chars(text, std::string(1, sep)); }

// Accepts "5.", ".5" and "-3"; refuses "", "-", "1e5" and surrounding spaces.
bool IsNumber(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool IsStringIn(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<double> AStrToF64Vector(const std::string& text) {
    std::vector<double> out;
    for (const std::string& piece : Split_Chars(text, ",")) {
        const auto [value, count] = readPiece(piece);
        // The break below keeps out.size() under the limit here, so the subtraction cannot wrap:
        // with 1000 values held, a count of 5 adds one.
        const std::size_t take = std::min(count, kMaxListValues - out.size());
        out.insert(out.end(), take, value);
        if (out.size() >= kMaxListValues) break;
    }
    return out;
}

std::string F64VectorToAStr(const std::vector<double>& values) {
    std::string out;
    std::size_t i = 0;
    while (i < values.size()) {
        std::size_t j = i + 1;
        // Values with the same text fold (0 and -0 stay apart), so the list reads back exactly.
        while (j < values.size() && host::platform::shortestText(values[j]) == host::platform::shortestText(values[i]))
            ++j;
        if (!out.empty()) out += ',';
        out += host::platform::shortestText(values[i]);
        if (j - i >= 2) out += "*" + std::to_string(j - i);
        i = j;
    }
    return out;
}

} // namespace StringUtil
