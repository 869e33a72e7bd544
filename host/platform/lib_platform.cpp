/*
 * Forwards the libPlatform calls for UI commands, the command prompt and the current project to
 * the shared platform state. Each function logs its call first and then acts. Command identifiers
 * are converted to narrow text on the way, so registering and unregistering use the same key.
 */
#include "platform/lib_platform.h"

#include "platform/platform_state.h"
#include "platform/wide_text.h"
#include "testing.h"
#include "win/cstring.h"

namespace libPlatform {

int RegisterUICommand(const CString& id, UICommandHandler handler, unsigned long flags) {
    const std::string narrow = platform::toNarrow(id.str());
    host::testing::logCall("libPlatform::RegisterUICommand", host::platform::detail::quoted(narrow) + ", " + std::to_string(flags));
    host::platform::detail::registerCommand(narrow, handler);
    // Reports 0 whatever the registry did with the identifier.
    return 0;
}

void UnregisterUICommand(const CString& id) {
    const std::string narrow = platform::toNarrow(id.str());
    host::testing::logCall("libPlatform::UnregisterUICommand", host::platform::detail::quoted(narrow));
    host::platform::detail::unregisterCommand(narrow);
}

void SetCommandPrompt(const CString& text) {
    host::testing::logCall("libPlatform::SetCommandPrompt", host::platform::detail::quoted(platform::toNarrow(text.str())));
    // The log gets the narrow, quoted form; the prompt gets the wide text unchanged.
    host::platform::detail::appendPrompt(text.str());
}

void GetCurrentProject(CString& path, CString& name) {
    host::testing::logCall("libPlatform::GetCurrentProject");
    const std::wstring folder = host::platform::detail::projectFolder();
    const std::wstring project = host::platform::detail::projectName();
    // The folder already ends with "/", so plain joining works: "/work/" and "a" give "/work/a".
    // With no project open both results are empty.
    path = CString(folder + project);
    name = CString(project);
}

} // namespace libPlatform
