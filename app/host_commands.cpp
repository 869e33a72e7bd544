/*
 * The 3D-view registry is tried only when the UI registry returns false.
 */
#include "host_commands.h"

#include "p4k/p4k_testing.h"
#include "platform/platform_testing.h"

namespace miru::app {

bool runHostCommand(const std::string& id) {
    return host::platform::runCommand(id) || host::p4k::runCommand(id);
}

} // namespace miru::app
