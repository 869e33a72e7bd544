/*
 * Every overload funnels into one path: the blanks around the text are trimmed, what is left is
 * narrowed to ASCII, its form is checked, and only then is it converted. The integer and list
 * readers build on that path, so they accept the same number forms. Results are worked out in
 * locals first, which lets a refused text leave the caller's integer or list as it was.
 */
#include "core/MIRU_TypedNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/MIRU_TextCodec.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The text with the blanks around it taken off, in ASCII; false when anything in it is not ASCII.
template <class Char>
bool TrimmedAscii(std::basic_string_view<Char> text, std::string& out) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(static_cast<wchar_t>(text[begin]))) ++begin;
    while (end > begin && IsBlank(static_cast<wchar_t>(text[end - 1]))) --end;
    out.clear();
    for (std::size_t i = begin; i < end; ++i) {
        // The unsigned step keeps a UTF-8 byte such as 0xE3 at 227 whether or not char is signed,
        // so the range test below refuses it.
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(text[i]));
        if (c == 0 || c > 0x7F) return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

// [sign] (digits [. digits] | . digits) [e [sign] digits], and nothing else.
bool DecimalForm(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "", "+"
    // and "." do not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    // Leftover characters refuse the text: "100mm" stops at index 3 of 5.
    return i == s.size();
}

bool ReadAscii(const std::string& s, double& value) {
    if (!DecimalForm(s)) return false;
    // The stored-text reader takes the decimal form that is left once a '+' is dropped, and refuses what
    // is out of range (1e400, 1e-400) rather than taking it as infinity or zero.
    return ParseFiniteNumber(std::string_view(s).substr(s.front() == '+' ? 1 : 0), value);
}

template <class Char>
bool Read(std::basic_string_view<Char> text, double& value) {
    std::string ascii;
    return TrimmedAscii(text, ascii) && ReadAscii(ascii, value);
}

} // namespace

bool ReadTypedNumber(std::wstring_view text, double& value) { return Read(text, value); }
bool ReadTypedNumber(const wchar_t* text, double& value) {
    return text != nullptr && Read(std::wstring_view(text), value);
}
bool ReadTypedNumber(const std::wstring& text, double& value) { return Read(std::wstring_view(text), value); }
bool ReadTypedNumber(std::string_view text, double& value) { return Read(text, value); }
bool ReadTypedNumber(const char* text, double& value) {
    return text != nullptr && Read(std::string_view(text), value);
}
bool ReadTypedNumber(const std::string& text, double& value) { return Read(std::string_view(text), value); }

bool ReadTypedInteger(std::wstring_view text, int& value) {
    double read = 0.0;
    if (!ReadTypedNumber(text, read) || read != std::floor(read)) return false;
    // The range test has to come before the cast, because converting a double that int cannot hold
    // is undefined; "2147483648" is refused here.
    if (read < static_cast<double>(std::numeric_limits<int>::min()) ||
        read > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    value = static_cast<int>(read);
    return true;
}
bool ReadTypedInteger(const wchar_t* text, int& value) {
    return text != nullptr && ReadTypedInteger(std::wstring_view(text), value);
}

double TypedNumberOrNaN(std::wstring_view text) {
    // The result of the read is ignored on purpose: a refused text leaves this NaN in place.
    double value = std::numeric_limits<double>::quiet_NaN();
    ReadTypedNumber(text, value);
    return value;
}
double TypedNumberOrNaN(const wchar_t* text) {
    return text != nullptr ? TypedNumberOrNaN(std::wstring_view(text)) : std::numeric_limits<double>::quiet_NaN();
}

bool ReadTypedList(std::string_view text, std::vector<double>& values, std::size_t limit) {
    std::vector<double> read;
    std::size_t start = 0;
    // The bound is inclusive so that the piece after the last comma is visited too, even when
    // empty. For "5," the second pass starts at 2, skips an empty piece and moves start to 3,
    // which ends the loop. An empty text gives an empty list and true.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, comma - start);
        start = comma + 1;
        if (piece.find_first_not_of(" \t") == std::string_view::npos) continue;
        // Without a star the position is npos, and substr(0, npos) is the whole piece. In "2*3*4"
        // the count text is "3*4", which is refused.
        const std::size_t star = piece.find('*');
        double value = 0.0;
        if (!ReadTypedNumber(piece.substr(0, star), value)) return false;
        double count = 1.0;
        if (star != std::string_view::npos &&
            (!ReadTypedNumber(piece.substr(star + 1), count) || !(count >= 1.0) || count != std::floor(count)))
            return false;
        // The count is compared as a double before it is cast, so "1*1e300" is refused without
        // overflow. The subtraction cannot wrap, since each earlier piece passed this same test.
        // With 998 values read and a limit of 1000, "0*3" fails because 3 > 2.
        if (count > static_cast<double>(limit - read.size())) return false;
        read.insert(read.end(), static_cast<std::size_t>(count), value);
    }
    values = std::move(read);
    return true;
}
