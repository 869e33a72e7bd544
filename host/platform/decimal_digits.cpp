/*
 * Produces decimal text for doubles by exact integer arithmetic. exactDigits holds the value as a
 * ratio of two BigUInt numbers, scales it to lie between 1 and 10, peels off one digit at a time
 * and rounds on what is left over. generalFormat lays those digits out as fixed or exponent text,
 * while shortestText takes a separate path through std::to_chars. No state is kept between calls.
 */
#include "platform/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace host::platform {
namespace {

// A non-negative big integer, little-endian 32-bit limbs; just the operations the digit loop needs.
class BigUInt {
public:
    // Splits v into its low and then its high 32 bits. Zero adds no limb at all, which is the form
    // isZero tests for.
    explicit BigUInt(std::uint64_t v = 0) {
        while (v != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }

    bool isZero() const { return m_limbs.empty(); }

    void mulSmall(std::uint32_t f) {
        std::uint64_t carry = 0;
        for (auto& limb : m_limbs) {
            // Cannot overflow: the largest limb times the largest factor plus the largest carry is
            // still below 2^64.
            const std::uint64_t p = static_cast<std::uint64_t>(limb) * f + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry != 0) m_limbs.push_back(static_cast<std::uint32_t>(carry));
        // A factor of 0 turns each limb into 0, so the number has to be cut back to the empty
        // form.
        trim();
    }

    void mulPow10(int n) {
        // 10^9 is the largest power of ten that fits a 32-bit factor. For n = 20 this multiplies
        // twice by 10^9 and the table supplies the remaining 10^2.
        for (; n >= 9; n -= 9) mulSmall(1000000000u);
        static constexpr std::uint32_t kSmall[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        if (n > 0) mulSmall(kSmall[n]);
    }

    void shiftLeft(int bits) {
        // Zero has to stay without limbs; inserting zero words below would make isZero false.
        if (isZero() || bits == 0) return;
        const int words = bits / 32;
        const int rest = bits % 32;
        // A shift by whole words skips this loop, since limb >> (32 - 0) would be undefined. A
        // shift by 70 moves the bits by 6 here and adds two zero limbs at the low end below.
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0) m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(words), 0u);
    }

    // Requires *this >= other.
    void subtract(const BigUInt& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(m_limbs[i]) - borrow -
                             (i < other.m_limbs.size() ? static_cast<std::int64_t>(other.m_limbs[i]) : 0);
            // The borrow is taken from the sign before 2^32 is added back. With *this >= other
            // none remains after the top limb.
            borrow = d < 0 ? 1 : 0;
            if (d < 0) d += (std::int64_t{1} << 32);
            m_limbs[i] = static_cast<std::uint32_t>(d);
        }
        trim();
    }

    // Returns -1, 0 or 1. Comparing the lengths first is valid because neither number has zero
    // limbs at its top; for equal lengths the highest differing limb decides.
    friend int compare(const BigUInt& a, const BigUInt& b) {
        if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
            if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
    }

    // Least significant limb first. The last limb is never 0, and the number zero is the empty
    // vector; isZero and compare rely on both.
    std::vector<std::uint32_t> m_limbs;
};

} // namespace

// Long division on big integers: r / s stays exact throughout, so the one rounding is the one at
// the end. A count below 1 is taken as 1.
DecimalDigits exactDigits(double value, int count) {
    DecimalDigits out;
    out.negative = std::signbit(value);
    if (count < 1) count = 1;
    // Zero has no leading non-zero digit and log10 has no finite result for it, so it is answered
    // here with exponent 0. The sign is already set, so -0.0 stays negative.
    if (value == 0.0) {
        out.digits.assign(static_cast<std::size_t>(count), '0');
        return out;
    }

    // value = mantissa × 2^binExp exactly.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The 11 exponent bits above the 52 fraction bits. For 1.0 the field is 1023, so the mantissa
    // becomes 2^52 and binExp -52.
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binExp = 0;
    // Subnormal numbers have no implicit leading bit and share one fixed exponent; normal ones get
    // bit 52 added.
    if (biased == 0) {
        binExp = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        binExp = biased - 1075;
    }

    // r / s is the value; then scaled by a power of ten so that 1 <= r / s < 10.
    BigUInt r(mantissa);
    BigUInt s(1);
    if (binExp > 0) r.shiftLeft(binExp);
    else s.shiftLeft(-binExp);

    // An estimate: log10 is rounded, so near a power of ten the floor can be one off. The
    // comparisons below settle it exactly.
    int exp10 = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (exp10 >= 0) s.mulPow10(exp10);
    else r.mulPow10(-exp10);
    {
        // If r / s is 10 or more, the estimate was too low and s grows; if it is below 1, the
        // estimate was too high and r grows. Afterwards the first digit is between 1 and 9.
        BigUInt tenS = s;
        tenS.mulSmall(10);
        if (compare(r, tenS) >= 0) {
            s = tenS;
            ++exp10;
        } else if (compare(r, s) < 0) {
            r.mulSmall(10);
            --exp10;
        }
    }

    std::string digits;
    digits.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int d = 0;
        // Repeated subtraction gives the digit. It runs at most 9 times because r < 10 * s holds
        // at the start of each round.
        while (compare(r, s) >= 0) {
            r.subtract(s);
            ++d;
        }
        digits += static_cast<char>('0' + d);
        // After the last digit r stays unscaled, so r / s is the remainder in units of that digit,
        // as the rounding needs.
        if (i + 1 < count) r.mulSmall(10);
    }

    // Round on the remainder r / s: above one half up, exactly one half to even.
    BigUInt twice = r;
    twice.mulSmall(2);
    const int c = compare(twice, s);
    // With count 1, 2.5 leaves exactly one half after an even 2 and stays "2", while 3.5 becomes
    // "4".
    const bool up = c > 0 || (c == 0 && ((digits.back() - '0') % 2 == 1));
    if (up) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            // Reached with i at 0 only when each digit was a 9. For 9.5 with count 1, "9" turns to
            // "0", then to "1" with exponent 1, so the length stays at count.
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exp10;
            }
        }
    }
    out.digits = std::move(digits);
    out.exponent = exp10;
    return out;
}

std::string generalFormat(double value, int count) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (count < 1) count = 1;
    const DecimalDigits d = exactDigits(value, count);
    const int e = d.exponent;
    std::string out = d.negative ? "-" : "";
    // Drops trailing zeros of the fraction. The point is written separately and stays, so 100.0
    // with 17 digits gives "100.".
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        return s;
    };
    // Exponent form is used below 0.1 and from 10^count up. With 17 digits 0.25 (e = -1) gives
    // "0.25", 0.0625 (e = -2) gives "6.25e-002" and 1e17 gives "1.e+017".
    if (e < -1 || e >= count) {
        out += d.digits[0];
        out += '.';
        out += trimmed(d.digits.substr(1));
        out += 'e';
        out += e < 0 ? '-' : '+';
        std::string ex = std::to_string(e < 0 ? -e : e);
        while (ex.size() < 3) ex.insert(ex.begin(), '0');
        out += ex;
    } else if (e >= 0) {
        const auto whole = static_cast<std::size_t>(e) + 1;
        out += d.digits.substr(0, whole);
        out += '.';
        out += trimmed(d.digits.substr(whole));
    } else {
        out += "0.";
        out += trimmed(d.digits);
    }
    return out;
}

std::string shortestText(double value) {
    // Ample room: the longest results, such as -2.2250738585072014e-308, have 24 characters.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace host::platform
