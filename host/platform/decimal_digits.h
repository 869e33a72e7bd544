// Exact decimal digits of a double, for the number texts of the runtime's general format.
#pragma once

#include <string>

namespace host::platform {

struct DecimalDigits {
    std::string digits;  // exactly the requested count of decimal digits, the first non-zero unless value is 0
    int exponent = 0;    // decimal exponent of the first digit: value ≈ 0.d1d2... × 10^(exponent + 1)
    bool negative = false;
};

// The value (finite) correctly rounded to `count` significant digits, ties to even.
DecimalDigits exactDigits(double value, int count);

// The runtime's general form with `count` significant digits (see qToAStr); "nan", "inf", "-inf" for
// the values that have no digits.
std::string generalFormat(double value, int count);

// The shortest decimal text that reads back as exactly the same double ("22500", "0.1", "1e+20").
std::string shortestText(double value);

} // namespace host::platform
