// The resets of the platform services' parts; reset.cpp runs them all.
#pragma once

namespace host::platform::detail {

void resetCommands();
void resetProject();
void resetParams();
void resetFileDialogs();
void resetAssertions();

} // namespace host::platform::detail

#include <string>

#include "platform/lib_platform.h"

namespace host::platform::detail {

// The UI command table and the command prompt, by UTF-8 identifier and wide text.
void registerCommand(const std::string& id, libPlatform::UICommandHandler handler);
void unregisterCommand(const std::string& id);
void appendPrompt(const std::wstring& text);

// The open project's folder (ending with "/") and name; empty when none.
std::wstring projectFolder();
std::wstring projectName();

} // namespace host::platform::detail

namespace host::platform::detail {

// A text argument for the call log: in double quotes, with '"', '\' and line breaks escaped.
std::string quoted(const std::string& text);

} // namespace host::platform::detail
