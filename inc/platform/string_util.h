// Text utilities of the host. Narrow texts are UTF-8; splitting and searching work on bytes.
#pragma once

#include <string>
#include <vector>

namespace StringUtil {

// Splits at every character of `separators` and returns only the non-empty pieces, in order.
std::vector<std::string> Split_Chars(const std::string& text, const std::string& separators);
// Splits at one character and returns only the non-empty pieces, in order.
std::vector<std::string> SplitByChar(const std::string& text, char sep);
// An optional sign, then digits with at most one decimal point and at least one digit.
bool IsNumber(const std::string& text);
// `part` occurs in `text`; an empty part always does.
bool IsStringIn(const std::string& text, const std::string& part);
// Reads the compact list "v,v*n,...": each non-empty piece's leading number is a value, and "v*n" with a
// whole n >= 1 stands for n copies. At most 1001 values are produced.
std::vector<double> AStrToF64Vector(const std::string& text);
// Writes the compact list: each value as the shortest text that reads back exactly, runs of two or more
// equal values folded into "v*n", pieces joined by ",".
std::string F64VectorToAStr(const std::vector<double>& values);

} // namespace StringUtil
