// The host's command runner as miru-host sees it: one call by command id.
#pragma once

#include <string>

namespace miru::app {

// Runs the registered UI command, or else the registered 3D-view command, with this id. False when
// neither is registered.
bool runHostCommand(const std::string& id);

} // namespace miru::app
