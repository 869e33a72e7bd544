/*
 * Converts between CString and std::string by way of the platform's wide-text helpers.
 */
#include "platform/cstring_text.h"

#include "platform/wide_text.h"
#include "win/cstring.h"

std::string CStringToStdString(const CString& text) { return platform::toNarrow(text.str()); }
CString StdStringToCString(const std::string& text) { return CString(platform::toWide(text)); }
