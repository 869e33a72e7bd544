// Numbers the user types into edits, grid cells and list cells.
//
// A typed number is the whole text, blanks around it aside: an optional sign, decimal digits with at most
// one decimal point, and an optional exponent ("1200", "-0.5", "+.5", "1e3", " 42 "). It must be finite.
// Anything else is refused, so that no text is taken for the number it starts with: "12OO", "8,5", "abc",
// "", "nan", "inf", "0x10", "1 200", "1e400", "100mm". Every dialog, grid and list of the module reads its
// numbers here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The number, in `value`, when the whole text is one; false (and `value` untouched) when it is refused.
bool ReadTypedNumber(std::wstring_view text, double& value);
bool ReadTypedNumber(const wchar_t* text, double& value);
bool ReadTypedNumber(const std::wstring& text, double& value);
// The same for a narrow (UTF-8) text.
bool ReadTypedNumber(std::string_view text, double& value);
bool ReadTypedNumber(const char* text, double& value);
bool ReadTypedNumber(const std::string& text, double& value);

// A whole count: a typed number without a fraction that an int holds ("3", "3.0", "1e2").
bool ReadTypedInteger(std::wstring_view text, int& value);
bool ReadTypedInteger(const wchar_t* text, int& value);

// The typed number, or NaN when the text is refused. For editors that read their fields while they are
// typed and check them at OK: a refused text stays in their values as NaN, which every check of a value
// refuses (no setter takes a number that is not finite), so the dialog keeps open with its warning.
double TypedNumberOrNaN(std::wstring_view text);
double TypedNumberOrNaN(const wchar_t* text);

// A typed compact list "v,v*n,...": pieces split at ",", empty ones skipped, each piece a typed number or
// "v*n" with a typed whole n >= 1 standing for n copies. False, with `values` untouched, when a piece is
// no such piece or the list stands for more than `limit` values (a repeat count is never cut short).
inline constexpr std::size_t kMaxTypedListValues = 1000;
bool ReadTypedList(std::string_view text, std::vector<double>& values, std::size_t limit = kMaxTypedListValues);
