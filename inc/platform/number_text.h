// Number texts and small numeric helpers of the host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 17 significant digits in the general form: fixed notation when the decimal exponent e of the first
// significant digit is -1 <= e <= 16, else one digit, the point, the further digits and "e±ddd"; trailing
// zeros after the point are removed, the point itself stays ("8000.", "0.5", "5.0000000000000003e-002").
// Not-a-number gives "nan", infinities "inf" and "-inf".
std::string qToAStr(double value);
// Decimal integer texts ("-12", "1004").
std::string qToAStr(std::int32_t value);
std::string qToAStr(std::uint64_t value);
std::string qToAStr(unsigned long long value);
// The double text, wide.
std::wstring qToWStr(double value);

// printf-style formatting into a narrow text.
std::string strFmt(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The sum of the first `count` values (all of them when count exceeds the size; 0 when count <= 0).
double f64VectorSum(const std::vector<double>& values, int count);
double f64VectorSum(const std::vector<double>& values);
