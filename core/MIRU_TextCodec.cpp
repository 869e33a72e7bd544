#include "core/MIRU_TextCodec.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

// The end of the digits after dropping the zeros at the end of [begin, end).
const char* TrimZeros(const char* begin, const char* end) {
    while (end != begin && end[-1] == '0')
        --end;
    return end;
}

} // namespace

// 17 significant digits. With e the decimal exponent of the first significant digit: fixed notation with
// 16 - e digits after the point when -1 <= e <= 16, else d.ddddddddddddddddde±xxx (at least three exponent
// digits). Trailing zeros after the point go, the point stays.
std::string DoubleToText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

    // "-d.dddddddddddddddde±xx": the 17 digits correctly rounded, and the exponent after rounding.
    char scientific[40];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 16)
            .ptr;
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    char digits[17];
    digits[0] = mantissa[0];
    std::memcpy(digits + 1, mantissa + 2, 16);
    const char* exponentSign = mantissa + 19; // after "d." + 16 digits + 'e'
    int exponent = 0;
    std::from_chars(exponentSign + 1, end, exponent);
    if (*exponentSign == '-') exponent = -exponent;

    char out[48];
    char* o = out;
    if (negative) *o++ = '-';
    if (value == 0.0 || (exponent >= -1 && exponent <= 16)) {
        const int e = value == 0.0 ? 0 : exponent;
        const char* fraction = digits; // e == -1: the first digit is the first after the point
        if (e < 0) {
            *o++ = '0';
        } else {
            std::memcpy(o, digits, static_cast<std::size_t>(e) + 1);
            o += e + 1;
            fraction = digits + e + 1;
        }
        *o++ = '.';
        const char* fractionEnd = TrimZeros(fraction, digits + 17);
        std::memcpy(o, fraction, static_cast<std::size_t>(fractionEnd - fraction));
        o += fractionEnd - fraction;
    } else {
        *o++ = digits[0];
        *o++ = '.';
        const char* fractionEnd = TrimZeros(digits + 1, digits + 17);
        std::memcpy(o, digits + 1, static_cast<std::size_t>(fractionEnd - (digits + 1)));
        o += fractionEnd - (digits + 1);
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 100) *o++ = '0';
        if (magnitude < 10) *o++ = '0';
        o = std::to_chars(o, out + sizeof out, magnitude).ptr;
    }
    return std::string(out, o);
}

void DoubleToText(double value, std::string& text) { text = DoubleToText(value); }

bool ParseFiniteNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    double read = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, read, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(read)) return false;
    value = read;
    return true;
}

namespace {

// The digits of a canonical decimal: "0", or a non-empty run of digits that does not start with "0".
bool CanonicalDigits(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

bool ParseDecimalInteger(std::string_view text, std::int64_t lowest, std::int64_t highest, std::int64_t& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (!CanonicalDigits(digits) || (negative && digits == "0")) return false;
    std::int64_t read = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read, 10);
    if (error != std::errc() || stop != text.data() + text.size() || read < lowest || read > highest) return false;
    value = read;
    return true;
}

bool ParseDecimalUnsigned(std::string_view text, std::uint64_t& value) {
    if (!CanonicalDigits(text)) return false;
    std::uint64_t read = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read, 10);
    if (error != std::errc() || stop != text.data() + text.size()) return false;
    value = read;
    return true;
}

double StringToDouble(const std::string& text) { return std::atof(text.c_str()); }

bool TextToDouble(const std::string& text, double& value) { return ParseFiniteNumber(text, value); }

void IntToText(std::int32_t value, std::string& text) { text = std::to_string(value); }

bool TextToInt(const std::string& text, std::int32_t& value) {
    std::int64_t read = 0;
    if (!ParseDecimalInteger(text, INT_MIN, INT_MAX, read)) return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

void UInt64ToText(std::uint64_t value, std::string& text) { text = std::to_string(value); }

bool TextToUInt64(const std::string& text, std::uint64_t& value) { return ParseDecimalUnsigned(text, value); }

void BoolToText(bool value, std::string& text) { text = value ? "true" : "false"; }

bool TextToBool(const std::string& text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

void StringToText(const std::string& value, std::string& text) { text = value; }

bool TextToString(const std::string& text, std::string& value) {
    value = text;
    return true;
}

void IdToText(const KX_ID& id, std::string& text) { id.ToAStr(text); }

bool TextToId(const std::string& text, KX_ID& id) {
    std::uint64_t number = 0;
    if (!ParseDecimalUnsigned(text, number)) return false;
    KX_ID fresh;
    fresh.FromAStr(text);
    id = fresh;
    return true;
}

void PointToText(const gePoint3d& point, std::string& text) {
    text = DoubleToText(point.x) + "," + DoubleToText(point.y) + "," + DoubleToText(point.z);
}

bool TextToPoint(const std::string& text, gePoint3d& point) {
    double x = 0.0, y = 0.0, z = 0.0;
    if (!miru::ParseNumberFields(text, {&x, &y, &z})) return false;
    point = gePoint3d(x, y, z);
    return true;
}

void DataBlockToText(const qDataBlock32& handle, std::string& text) { text = handle.ToqAStr(); }

bool TextToDataBlock(const std::string& text, qDataBlock32& handle) {
    qDataBlock32 fresh;
    fresh.FromqAStr(text);
    if (fresh.IsNull() && text != "0") return false;
    handle = fresh;
    return true;
}

bool IsNearZero(double value, double tolerance) { return std::fabs(value) < tolerance; }

std::string DoubleToString(double value) {
    // Six decimals as a classic-locale stream in fixed notation writes them; the largest double has 309
    // digits before the point.
    char buffer[400];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
    return std::string(buffer, end);
}

std::string IntToString(std::int32_t value) { return std::to_string(value); }

bool SplitRecordFields(const std::string& text, std::size_t count, std::vector<std::string>& pieces) {
    std::vector<std::string> split = miru::SplitFields(text, ',');
    if (split.size() != count) return false;
    pieces = std::move(split);
    return true;
}

namespace miru {

std::vector<std::string> SplitFields(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

bool ParseNumberFields(const std::string& text, std::initializer_list<double*> values) {
    std::vector<std::string> pieces;
    if (!SplitRecordFields(text, values.size(), pieces)) return false;
    std::vector<double> read(values.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!ParseFiniteNumber(pieces[i], read[i])) return false;
    std::size_t i = 0;
    for (double* value : values) *value = read[i++];
    return true;
}

} // namespace miru

std::string LoadWindPair::ToText() const { return strFmt("%f,%f", shape, vibration); }

bool LoadWindPair::FromText(const std::string& text) { return miru::ParseNumberFields(text, {&shape, &vibration}); }
