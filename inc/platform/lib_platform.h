// The host platform: UI commands, the command prompt and the current project.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace libPlatform {

using UICommandHandler = long long (*)(void*);

// Registers a UI command under its identifier; the host invokes the handler with a null argument.
// Registering an identifier again replaces its handler. Returns 0.
int RegisterUICommand(const CString& id, UICommandHandler handler, unsigned long flags = 0);
// Removes a UI command; an unknown identifier is ignored.
void UnregisterUICommand(const CString& id);

// Appends text to the host's command prompt (lines start with "\n").
void SetCommandPrompt(const CString& text);

// The project folder, ending with "/", and the project name without extension. Both are empty when no
// project is open.
std::wstring GetDirectoryPathProject();
std::wstring GetFileNameProject();
// path = folder + name, name = the project name.
void GetCurrentProject(CString& path, CString& name);

} // namespace libPlatform
