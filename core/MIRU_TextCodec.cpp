#include "core/MIRU_TextCodec.h"

#include <cerrno>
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

double StringToDouble(const std::string& text) { return std::atof(text.c_str()); }

void TextToDouble(const std::string& text, double& value) { value = StringToDouble(text); }

void IntToText(std::int32_t value, std::string& text) { text = std::to_string(value); }

void TextToInt(const std::string& text, std::int32_t& value) {
    const long long read = std::strtoll(text.c_str(), nullptr, 10);
    if (read > INT_MAX)
        value = INT_MAX;
    else if (read < INT_MIN)
        value = INT_MIN;
    else
        value = static_cast<std::int32_t>(read);
}

void UInt64ToText(std::uint64_t value, std::string& text) { text = std::to_string(value); }

void TextToUInt64(const std::string& text, std::uint64_t& value) {
    value = static_cast<std::uint64_t>(std::strtoull(text.c_str(), nullptr, 0));
}

void BoolToText(bool value, std::string& text) { text = value ? "true" : "false"; }

bool TextToBool(const std::string& text, bool& value) {
    value = !text.empty() && (text[0] == 't' || text[0] == 'T');
    return value;
}

void StringToText(const std::string& value, std::string& text) { text = value; }

void TextToString(const std::string& text, std::string& value) { value = text; }

void IdToText(const KX_ID& id, std::string& text) { id.ToAStr(text); }

void TextToId(const std::string& text, KX_ID& id) {
    KX_ID fresh;
    fresh.FromAStr(text);
    id = fresh;
}

void PointToText(const gePoint3d& point, std::string& text) {
    text = DoubleToText(point.x) + "," + DoubleToText(point.y) + "," + DoubleToText(point.z);
}

void TextToPoint(const std::string& text, gePoint3d& point) {
    const std::vector<std::string> pieces = StringUtil::SplitByChar(text, ',');
    if (pieces.size() != 3) return;
    point = gePoint3d(StringToDouble(pieces[0]), StringToDouble(pieces[1]), StringToDouble(pieces[2]));
}

void DataBlockToText(const qDataBlock32& handle, std::string& text) { text = handle.ToqAStr(); }

void TextToDataBlock(const std::string& text, qDataBlock32& handle) {
    qDataBlock32 fresh;
    fresh.FromqAStr(text);
    handle = fresh;
}

bool IsNearZero(double value, double tolerance) { return std::fabs(value) < tolerance; }

std::string DoubleToString(double value) {
    // Six decimals as a classic-locale stream in fixed notation writes them; the largest double has 309
    // digits before the point.
    char buffer[400];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
    return std::string(buffer, end);
}

std::string IntToString(std::int32_t value) { return strFmt("%d", value); }

bool SplitRecordFields(const std::string& text, std::size_t count, std::vector<std::string>& pieces) {
    std::vector<std::string> split = StringUtil::Split_Chars(text, ",");
    if (split.size() != count) return false;
    pieces = std::move(split);
    return true;
}

namespace miru {

std::vector<std::string> SplitListText(const std::string& text) {
    if (text.empty()) return {};
    return StringUtil::Split_Chars(text, ";");
}

} // namespace miru

std::string LoadWindPair::ToText() const { return strFmt("%f,%f", shape, vibration); }

void LoadWindPair::FromText(const std::string& text) {
    std::vector<std::string> pieces;
    if (!SplitRecordFields(text, 2, pieces)) return;
    shape = StringToDouble(pieces[0]);
    vibration = StringToDouble(pieces[1]);
}
