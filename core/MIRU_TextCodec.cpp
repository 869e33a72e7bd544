#include "core/MIRU_TextCodec.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform.h"

namespace {

// Drops the zeros at the end of the digits after the point; the point itself stays.
void TrimFraction(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

} // namespace

// 17 significant digits. With e the decimal exponent of the first significant digit: fixed notation with
// 16 - e digits after the point when -1 <= e <= 16, else d.ddddddddddddddddde±xxx (at least three exponent
// digits). Trailing zeros after the point go, the point stays.
std::string DoubleToText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

    char buffer[64];
    // "-d.dddddddddddddddde±xx": the 17 digits correctly rounded, and the exponent after rounding.
    std::snprintf(buffer, sizeof buffer, "%.16e", value);
    const std::string scientific(buffer);
    const std::size_t ePos = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);

    std::string text = negative ? "-" : "";
    if (value == 0.0 || (exponent >= -1 && exponent <= 16)) {
        const int e = value == 0.0 ? 0 : exponent;
        std::string whole;
        std::string fraction;
        if (e < 0) {
            whole = "0";
            fraction = digits;  // e == -1: the first digit is the first after the point
        } else {
            whole = digits.substr(0, static_cast<std::size_t>(e) + 1);
            fraction = digits.substr(static_cast<std::size_t>(e) + 1);
        }
        TrimFraction(fraction);
        text += whole + "." + fraction;
    } else {
        std::string fraction = digits.substr(1);
        TrimFraction(fraction);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += digits.substr(0, 1) + "." + fraction + exponentText;
    }
    return text;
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
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << value;
    return stream.str();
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
