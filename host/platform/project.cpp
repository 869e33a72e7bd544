/*
 * Holds the one open project, set by tests through setProject and read by the libPlatform
 * functions. The names are stored as narrow text; the functions in detail convert them to wide
 * text on each read, and the libPlatform functions log the call before using those.
 */
#include "platform/lib_platform.h"
#include "platform/platform_state.h"
#include "platform/platform_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace host::platform {
namespace {

struct Project {
    std::string folder;  // ends with "/" when not empty
    std::string name;
};

// Created on first use, so it is ready even for a call made during static initialization.
Project& project() {
    static Project p;
    return p;
}

} // namespace

namespace detail {
// Leaves both names empty, which is the state for no open project.
void resetProject() { project() = Project{}; }
std::wstring projectFolder() { return ::platform::toWide(project().folder); }
std::wstring projectName() { return ::platform::toWide(project().name); }
} // namespace detail

std::string projectFolder() { return project().folder; }
std::string projectName() { return project().name; }

} // namespace host::platform

// The project the host has open; the folder always gets its trailing separator.
void host::testing::setProject(const std::string& folder, const std::string& name) {
    auto& p = host::platform::project();
    p.folder = folder;
    // "/work" becomes "/work/", while an empty folder stays empty and does not turn into the root.
    if (!p.folder.empty() && p.folder.back() != '/') p.folder += '/';
    p.name = name;
}

namespace libPlatform {

std::wstring GetDirectoryPathProject() {
    host::testing::logCall("libPlatform::GetDirectoryPathProject");
    return host::platform::detail::projectFolder();
}

std::wstring GetFileNameProject() {
    host::testing::logCall("libPlatform::GetFileNameProject");
    return host::platform::detail::projectName();
}

} // namespace libPlatform
