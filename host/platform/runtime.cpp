/*
 * Provides the Windows runtime and directory calls on top of POSIX and the platform's number
 * helpers. The functions that write numbers build a std::string first and hand it to copyOut,
 * which alone decides whether it fits. The ones that read wide numbers narrow the text and use the
 * leading-number readers. Nothing here is logged.
 */
#include "platform/runtime.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/number_reading.h"
#include "platform/wide_text.h"

namespace {

// size counts the terminating NUL, so "abc" needs 4. A text that does not fit is not cut short:
// the buffer becomes an empty string and ERANGE is returned.
errno_t copyOut(const std::string& text, char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return EINVAL;
    if (text.size() + 1 > size) {
        buffer[0] = '\0';
        return ERANGE;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
}

// Takes digits from the lowest up and puts each in front, so 255 in base 16 gives "ff". The
// callers check the radix first; 0 would divide by zero and 1 would never end.
std::string unsignedText(std::uint64_t value, int radix) {
    if (value == 0) return "0";
    std::string out;
    while (value != 0) {
        const int d = static_cast<int>(value % static_cast<unsigned>(radix));
        out.insert(out.begin(), static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10));
        value /= static_cast<unsigned>(radix);
    }
    return out;
}

bool badRadix(int radix) { return radix < 2 || radix > 36; }

} // namespace

errno_t _gcvt_s(char* buffer, std::size_t size, double value, int digits) {
    if (buffer == nullptr || size == 0) return EINVAL;
    // The buffer is known to be usable by now, so a bad argument still leaves a terminated, empty
    // string.
    if (digits < 1) {
        buffer[0] = '\0';
        return EINVAL;
    }
    return copyOut(host::platform::generalFormat(value, digits), buffer, size);
}

errno_t _itoa_s(int value, char* buffer, std::size_t size, int radix) {
    if (buffer == nullptr || size == 0) return EINVAL;
    if (badRadix(radix)) {
        buffer[0] = '\0';
        return EINVAL;
    }
    // As the runtime does, only base 10 writes a sign; other bases write the two's-complement bits.
    std::string text;
    // Widened to 64 bits before negating, because the smallest int has no positive counterpart in
    // 32 bits. In base 16, -1 takes the other branch and gives "ffffffff".
    if (radix == 10 && value < 0) text = "-" + unsignedText(static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)), 10);
    else text = unsignedText(radix == 10 ? static_cast<std::uint64_t>(value) : static_cast<std::uint32_t>(value), radix);
    return copyOut(text, buffer, size);
}

errno_t _ui64toa_s(std::uint64_t value, char* buffer, std::size_t size, int radix) {
    if (buffer == nullptr || size == 0) return EINVAL;
    if (badRadix(radix)) {
        buffer[0] = '\0';
        return EINVAL;
    }
    return copyOut(unsignedText(value, radix), buffer, size);
}

std::uint64_t _strtoui64(const char* text, char** end, int base) {
    if (text == nullptr) {
        if (end) *end = nullptr;
        return 0;
    }
    return std::strtoull(text, end, base);
}

std::int64_t _atoi64(const char* text) {
    if (text == nullptr) return 0;
    return host::platform::leadingInteger(text, INT64_MIN, INT64_MAX);
}

double _wtof(const wchar_t* text) {
    if (text == nullptr) return 0.0;
    return host::platform::leadingDouble(platform::toNarrow(text));
}

int _wtoi(const wchar_t* text) {
    if (text == nullptr) return 0;
    // Clamped to the int range before the cast, so "99999999999" gives INT_MAX.
    return static_cast<int>(host::platform::leadingInteger(platform::toNarrow(text), INT_MIN, INT_MAX));
}

long _wtol(const wchar_t* text) {
    if (text == nullptr) return 0;
    return static_cast<long>(host::platform::leadingInteger(platform::toNarrow(text), LONG_MIN, LONG_MAX));
}

int _access(const char* path, int mode) {
    if (path == nullptr) return -1;
    // F_OK is 0 and asks whether the path exists; bit 2 adds the write check and bit 4 the read
    // check, so 6 asks for both.
    int how = F_OK;
    if (mode & 2) how |= W_OK;
    if (mode & 4) how |= R_OK;
    return ::access(path, how) == 0 ? 0 : -1;
}

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer) {
    std::string cwd;
    std::size_t cap = 256;
    for (;;) {
        cwd.resize(cap);
        if (::getcwd(cwd.data(), cap) != nullptr) break;
        if (errno != ERANGE) return 0;
        // ERANGE means that the path did not fit, so the buffer is doubled and the call repeated.
        // Other errors end with 0.
        cap *= 2;
    }
    cwd.resize(std::strlen(cwd.c_str()));
    const std::wstring wide = platform::toWide(cwd);
    // Too small a buffer gets nothing written, and the result is the size needed with the
    // terminator. On success the result leaves the terminator out: "/tmp" needs 5 and returns 4.
    if (buffer == nullptr || size < wide.size() + 1) return static_cast<DWORD>(wide.size() + 1);
    std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
    return static_cast<DWORD>(wide.size());
}

BOOL SetCurrentDirectoryW(const wchar_t* path) {
    if (path == nullptr || *path == L'\0') return 0;
    // Changes the directory of the whole process, so relative paths used afterwards resolve
    // against it.
    return ::chdir(platform::toNarrow(path).c_str()) == 0 ? 1 : 0;
}
