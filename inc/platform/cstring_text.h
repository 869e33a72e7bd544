// Conversions between CString (wide) and narrow UTF-8 texts.
#pragma once

#include <string>

#include "platform/win_types.h"

std::string CStringToStdString(const CString& text);
CString StdStringToCString(const std::string& text);
