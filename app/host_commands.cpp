#include "host_commands.h"

#include "platform/platform_testing.h"

// The 3D drawing stand-in's command runner (p4k/p4k_testing.h). Referenced weakly until that stand-in is
// part of every build: without it no 3D-view command is registered, so "not found" is the right answer.
namespace host::p4k {
__attribute__((weak)) bool runCommand(const std::string& id);
}

namespace miru::app {

bool runHostCommand(const std::string& id) {
    if (host::platform::runCommand(id)) return true;
    return &host::p4k::runCommand != nullptr && host::p4k::runCommand(id);
}

} // namespace miru::app
