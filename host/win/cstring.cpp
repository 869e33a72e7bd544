// CString over std::wstring, and the runtime's wide formatting ("%s" wide, "%S" narrow).
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "win.h"
#include "window_table.h"

namespace {

// Keeps a mutable wide string in m_text, a std::wstring, and fills it from formats through
// FormatWide. Narrow input is decoded from UTF-8 on the way in, with null giving an empty string.
// FormatWide walks the format once, turns conversions into text with printed and padded, and
// returns a new string that Format and FormatV store and AppendFormat appends. Methods that take
// int positions check or clamp them before the cast to size_t, because a negative int would become
// a huge index. The span, token and trim methods that take a set share inSet.
std::wstring fromUtf8(const char* text) { return text ? host::win::wide(text) : std::wstring(); }

// Widths count wide characters, and zero or less, including FormatWide's -1 for no width, adds
// nothing. Long text is not cut: "ab" in width 5 gains three spaces, "abcdef" stays whole.
std::wstring padded(std::wstring body, int width, bool left) {
    if (width > 0 && static_cast<int>(body.size()) < width) {
        std::wstring pad(static_cast<std::size_t>(width) - body.size(), L' ');
        body = left ? body + pad : pad + body;
    }
    return body;
}

// wcschr also finds the terminator, so without the test on c a null character inside the string
// would belong to every set. A null set has no members.
bool inSet(wchar_t c, const wchar_t* set) { return set && std::wcschr(set, c) != nullptr && c != 0; }

// One conversion printed whole, however long ("%f" of 1e308 has 316 characters, and a width or
// precision may ask for more): measured first, then written into a buffer of that size.
template <class T>
std::wstring printed(const std::string& pattern, T value) {
    const int n = std::snprintf(nullptr, 0, pattern.c_str(), value);
    // A negative count is an error, but zero is a valid result, as for "%.0lld" of 0. Both give an
    // empty string.
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern.c_str(), value);
    text.resize(static_cast<std::size_t>(n));
    return host::win::wide(text);
}

} // namespace

std::wstring FormatWide(const wchar_t* format, va_list args) {
    std::wstring out;
    if (!format) return out;
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        // Holds the narrow copy of flags, width and precision for snprintf. Length modifiers are
        // left out, because the integer cases widen the value to 64 bits and add "ll" themselves:
        // "%-6hd" is printed with "%-6lld".
        std::string pattern = "%";
        bool left = false;
        // wcschr would match the terminating null too, so *p is tested first; otherwise a format
        // ending in "%" would be read past its end.
        while (*p && std::wcschr(L"-+ #0", *p)) {
            if (*p == L'-') left = true;
            pattern += static_cast<char>(*p++);
        }
        int width = -1;
        if (*p == L'*') {
            width = va_arg(args, int);
            if (width < 0) left = true, width = -width;
            pattern += std::to_string(width);
            ++p;
        } else {
            // The -1 stays when no width is given. A leading 0 was already taken as a flag, so
            // "%08x" has the flag 0 and the width 8.
            if (std::iswdigit(*p)) width = 0;
            while (std::iswdigit(*p)) width = width * 10 + (*p - L'0'), pattern += static_cast<char>(*p++);
        }
        int precision = -1;
        if (*p == L'.') {
            pattern += '.';
            ++p;
            // A dot without digits means precision 0, so "%.s" prints no characters, while -1
            // means no limit.
            precision = 0;
            if (*p == L'*') {
                precision = va_arg(args, int);
                pattern += std::to_string(precision);
                ++p;
            } else {
                while (std::iswdigit(*p)) precision = precision * 10 + (*p - L'0'), pattern += static_cast<char>(*p++);
            }
        }
        // Length modifiers: h, l, ll, I64, I32, I, z, j, t, L.
        enum { None, Short, Long, LongLong, Size } length = None;
        bool narrowText = false, wideText = false;
        for (;;) {
            if (*p == L'h') {
                length = Short, narrowText = true, ++p;
            } else if (*p == L'l') {
                wideText = true;
                length = length == Long ? LongLong : Long;
                ++p;
            } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
                length = LongLong, p += 3;
            } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
                length = None, p += 3;
            } else if (*p == L'I' || *p == L'z' || *p == L'j' || *p == L't') {
                length = Size, ++p;
            } else if (*p == L'L') {
                ++p;
            } else {
                break;
            }
        }
        wchar_t conv = *p;
        // The format ended inside a conversion, which then prints nothing. The loop must be left
        // here, since its ++p would step over the terminator.
        if (!conv) break;
        switch (conv) {
        case L'd':
        case L'i': {
            long long v = length == LongLong ? va_arg(args, long long)
                        : length == Long     ? va_arg(args, long)
                        : length == Size     ? static_cast<long long>(va_arg(args, std::intptr_t))
                                             : va_arg(args, int);
            // A short arrives promoted to int, so it is cut back after reading: "%hd" of 65537
            // prints 1.
            if (length == Short) v = static_cast<short>(v);
            out += printed(pattern + "lld", v);
            break;
        }
        case L'u':
        case L'x':
        case L'X':
        case L'o': {
            // Reading an unsigned type makes the widening add zeros instead of sign bits, so "%x"
            // of the int -1 prints ffffffff and not sixteen digits.
            unsigned long long v = length == LongLong ? va_arg(args, unsigned long long)
                                 : length == Long     ? va_arg(args, unsigned long)
                                 : length == Size     ? static_cast<unsigned long long>(va_arg(args, std::uintptr_t))
                                                      : va_arg(args, unsigned int);
            if (length == Short) v = static_cast<unsigned short>(v);
            out += printed(pattern + "ll" + static_cast<char>(conv), v);
            break;
        }
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A': {
            double v = va_arg(args, double);
            out += printed(pattern + static_cast<char>(conv), v);
            break;
        }
        case L'p': {
            void* v = va_arg(args, void*);
            // Flags and precision in pattern are not used for pointers. The value 0x1A gives
            // 000000000000001A, and then just width and alignment apply.
            out += padded(printed("%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(v))), width,
                          left);
            break;
        }
        case L'c':
        case L'C': {
            int v = va_arg(args, int);
            bool narrowChar = (conv == L'C' && !wideText) || narrowText;
            std::wstring body = narrowChar ? host::win::wide(std::string(1, static_cast<char>(v)))
                                           : std::wstring(1, static_cast<wchar_t>(v));
            out += padded(body, width, left);
            break;
        }
        case L's':
        case L'S': {
            // Wide format: %s and %ls take a wide text, %S and %hs a narrow (UTF-8) one.
            bool narrowArg = (conv == L'S' && !wideText) || narrowText;
            std::wstring body;
            if (narrowArg) {
                const char* s = va_arg(args, const char*);
                body = s ? host::win::wide(s) : L"(null)";
            } else {
                const wchar_t* s = va_arg(args, const wchar_t*);
                body = s ? s : L"(null)";
            }
            // The cut comes after decoding, so precision counts wide characters and not UTF-8
            // bytes, and before padding: "%5.2s" of "abcd" gives three spaces and "ab".
            if (precision >= 0 && static_cast<int>(body.size()) > precision) body.resize(static_cast<std::size_t>(precision));
            out += padded(body, width, left);
            break;
        }
        default:
            // An unknown letter is echoed without its flags or width and takes no argument of its
            // own: "%5y" prints "%y".
            out += L'%';
            out += conv;
            break;
        }
    }
    return out;
}

CString::CString(const wchar_t* text) : m_text(text ? text : L"") {}
CString::CString(const wchar_t* text, int length) {
    // Copies exactly length characters, null characters included, so text needs no terminator but
    // must have that many readable.
    if (text && length > 0) m_text.assign(text, static_cast<std::size_t>(length));
}
CString::CString(wchar_t ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}
CString::CString(const char* utf8) : m_text(fromUtf8(utf8)) {}
CString::CString(const std::string& utf8) : m_text(host::win::wide(utf8)) {}

wchar_t CString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : 0;
}

void CString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength()) m_text[static_cast<std::size_t>(index)] = ch;
}

// Growing takes effect at once: the string is minLength long, filled up with zeros, until
// ReleaseBuffer sets the real length. The pointer holds until a later change reallocates the text.
wchar_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

// A negative length means up to the first null: after GetBuffer(260) and writing "abc" with its
// terminator, 3 characters remain. A given length can shorten the string but not extend it.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        m_text.resize(std::wcslen(m_text.c_str()));
    else
        m_text.resize(std::min<std::size_t>(static_cast<std::size_t>(newLength), m_text.size()));
}

CString& CString::operator=(const wchar_t* text) {
    m_text = text ? text : L"";
    return *this;
}
CString& CString::operator=(const std::wstring& text) {
    m_text = text;
    return *this;
}
CString& CString::operator=(const char* utf8) {
    m_text = fromUtf8(utf8);
    return *this;
}
CString& CString::operator=(wchar_t ch) {
    m_text.assign(1, ch);
    return *this;
}
CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}
CString& CString::operator+=(const wchar_t* text) {
    if (text) m_text += text;
    return *this;
}
CString& CString::operator+=(wchar_t ch) {
    m_text += ch;
    return *this;
}
CString& CString::Append(const wchar_t* text) { return *this += text; }
CString& CString::AppendChar(wchar_t ch) { return *this += ch; }

int CString::Compare(const wchar_t* text) const {
    int c = m_text.compare(text ? text : L"");
    // compare promises just the sign of its result, so it is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* text) const {
    std::wstring a = m_text, b = text ? text : L"";
    for (auto& c : a) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    for (auto& c : b) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

CString CString::Left(int count) const { return CString(m_text.substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength())))); }

CString CString::Right(int count) const {
    int n = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<std::size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // first is clamped before count, whose upper limit depends on it. Mid(3, 10) of "abcde" gets
    // the count 2 and returns "de".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* set) const {
    std::size_t i = 0;
    while (i < m_text.size() && inSet(m_text[i], set)) ++i;
    return CString(m_text.substr(0, i));
}

CString CString::SpanExcluding(const wchar_t* set) const {
    std::size_t i = 0;
    while (i < m_text.size() && !inSet(m_text[i], set)) ++i;
    return CString(m_text.substr(0, i));
}

// start is the caller's cursor: begin with 0 and stop once it is -1. For "a,,b" split at commas,
// the calls return "a" with start 2, "b" with start 4, then an empty string with -1. Runs of
// separators yield no empty tokens.
CString CString::Tokenize(const wchar_t* separators, int& start) const {
    if (start < 0) return CString();
    std::size_t i = static_cast<std::size_t>(start);
    while (i < m_text.size() && inSet(m_text[i], separators)) ++i;
    if (i >= m_text.size()) {
        start = -1;
        return CString();
    }
    std::size_t j = i;
    while (j < m_text.size() && !inSet(m_text[j], separators)) ++j;
    // Steps over the separator that ended the token. At the end of the text there is none, so
    // start stays at the length.
    start = static_cast<int>(j + (j < m_text.size() ? 1 : 0));
    return CString(m_text.substr(i, j - i));
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || start > GetLength()) return -1;
    auto pos = m_text.find(ch, static_cast<std::size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* text, int start) const {
    // A start equal to the length is accepted, and an empty text is found right there.
    if (!text || start < 0 || start > GetLength()) return -1;
    auto pos = m_text.find(text, static_cast<std::size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* set) const {
    for (std::size_t i = 0; i < m_text.size(); ++i)
        if (inSet(m_text[i], set)) return static_cast<int>(i);
    return -1;
}

int CString::ReverseFind(wchar_t ch) const {
    auto pos = m_text.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int n = 0;
    for (auto& c : m_text)
        if (c == oldCh) c = newCh, ++n;
    return n;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    if (!oldText || !*oldText) return 0;
    // Copies are taken because the arguments may point into m_text, which the loop rewrites.
    std::wstring from = oldText, to = newText ? newText : L"";
    int n = 0;
    // pos moves past the inserted text, so it is not searched again: replacing "a" by "aa" in
    // "aba" ends with "aabaa" and returns 2.
    for (std::size_t pos = 0; (pos = m_text.find(from, pos)) != std::wstring::npos; pos += to.size(), ++n)
        m_text.replace(pos, from.size(), to);
    return n;
}

int CString::Remove(wchar_t ch) {
    auto before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch) {
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    index = std::clamp(index, 0, GetLength());
    if (text) m_text.insert(static_cast<std::size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A bad index changes nothing here, whereas Insert clamps it. erase limits count to the end,
    // so Delete(3, 100) leaves the first 3 characters.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft(const wchar_t* set) {
    std::size_t i = 0;
    while (i < m_text.size() && inSet(m_text[i], set)) ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
    std::size_t n = m_text.size();
    while (n > 0 && inSet(m_text[n - 1], set)) --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimLeft() {
    std::size_t i = 0;
    while (i < m_text.size() && std::iswspace(static_cast<wint_t>(m_text[i]))) ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    std::size_t n = m_text.size();
    while (n > 0 && std::iswspace(static_cast<wint_t>(m_text[n - 1]))) --n;
    m_text.resize(n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    // The set needs its own terminator for wcschr. With ch 0 it is empty, and nothing is trimmed.
    wchar_t set[2] = {ch, 0};
    return TrimLeft(set);
}
CString& CString::TrimRight(wchar_t ch) {
    wchar_t set[2] = {ch, 0};
    return TrimRight(set);
}
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::MakeUpper() {
    for (auto& c : m_text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The result is complete before m_text is replaced, so an argument may point into this
    // string's own text.
    m_text = FormatWide(format, args);
    va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) {
    va_list copy;
    // Formatting from a copy leaves the caller's list where it was, ready to be read again.
    va_copy(copy, args);
    m_text = FormatWide(format, copy);
    va_end(copy);
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_text += FormatWide(format, args);
    va_end(args);
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) { return CString(a.str() + (b ? b : L"")); }
CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.str()); }
CString operator+(const CString& a, wchar_t b) { return CString(a.str() + b); }
CString operator+(wchar_t a, const CString& b) { return CString(a + b.str()); }
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const wchar_t* b) { return a.str() == (b ? b : L""); }
bool operator==(const wchar_t* a, const CString& b) { return b == a; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
