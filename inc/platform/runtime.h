// Runtime-library functions that the module calls as the platform documents them, and the runtime's
// assertion report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"

// The runtime's general format with `digits` significant digits (see qToAStr). 0 on success; EINVAL for a
// null or empty buffer, ERANGE when the text does not fit (the buffer then holds an empty text).
errno_t _gcvt_s(char* buffer, std::size_t size, double value, int digits);
// Integer texts in the given radix (2..36). Same results as _gcvt_s.
errno_t _itoa_s(int value, char* buffer, std::size_t size, int radix);
errno_t _ui64toa_s(std::uint64_t value, char* buffer, std::size_t size, int radix);
// strtoull: base 0 reads "0x" as hexadecimal and a leading "0" as octal.
std::uint64_t _strtoui64(const char* text, char** end, int base);
// The leading decimal number, 0 when there is none.
std::int64_t _atoi64(const char* text);

// Leading blanks are skipped and the leading decimal number is read; 0 when there is none.
double _wtof(const wchar_t* text);
int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);

// 0 when the path (narrow, UTF-8) exists (mode 0), is writable (2), readable (4) or both (6); else -1.
int _access(const char* path, int mode);

// The process's current directory. GetCurrentDirectoryW returns the length written without the NUL, or,
// when the buffer is too small, the size needed including it.
DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer);
BOOL SetCurrentDirectoryW(const wchar_t* path);

// The runtime's assertion report. It is recorded and the program goes on.
void ReportAssertion(const wchar_t* message, const wchar_t* fileText, unsigned line);
