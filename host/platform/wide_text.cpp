/*
 * Converts between UTF-8 and wide strings, taking each wide character as one whole code point.
 * Neither direction can report an error: whatever is malformed or not encodable comes out as
 * U+FFFD and the conversion goes on. Decoding checks each sequence byte by byte, while encoding
 * passes one character at a time to a shared helper. The two functions at global scope only
 * forward to these.
 */
#include "platform/wide_text.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

void appendUtf8(std::string& out, char32_t cp) {
    // Has to come before the length is chosen, so that the replacement itself is encoded, in three
    // bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For U+20AC the three bytes are E2, 82 and AC: the top 4 bits, the middle 6 and the low
        // 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::wstring toWide(std::string_view utf8) {
    std::wstring out;
    // Enough for any input, as each character written uses up at least one byte.
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out += static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        // Lead byte: length and the allowed range of the second byte (which excludes overlong forms,
        // surrogates and values above U+10FFFF).
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            // Reached by a stray continuation byte, by C0 and C1 (which could only start overlong
            // forms) and by F5 to FF. Each such byte gives its own replacement.
            out += static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 1; k < len; ++k, ++j) {
            if (j >= n) {
                ok = false;
                break;
            }
            const auto b = static_cast<unsigned char>(utf8[j]);
            const bool inRange = (k == 1) ? (b >= lo && b <= hi) : isContinuation(b);
            if (!inRange) {
                ok = false;
                break;
            }
            // Each continuation byte adds 6 bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            // The maximal valid prefix (lead plus the continuation bytes accepted so far) is one U+FFFD.
            out += static_cast<wchar_t>(kReplacement);
            // j stands on the byte that did not fit, which is then decoded afresh: E2 82 41 gives
            // U+FFFD and "A". It is at least i + 1, so the loop moves on.
            i = j;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i = j;
    }
    return out;
}

// Surrogate halves are not joined; each becomes its own U+FFFD. The cast through uint32_t turns a
// negative wchar_t into a value above the Unicode range, which is replaced as well.
std::string toNarrow(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (wchar_t w : wide) appendUtf8(out, static_cast<char32_t>(static_cast<std::uint32_t>(w)));
    return out;
}

} // namespace platform

std::wstring AStrToWStr(const std::string& text) { return platform::toWide(text); }
std::string WStrToAStr(const std::wstring& text) { return platform::toNarrow(text); }
