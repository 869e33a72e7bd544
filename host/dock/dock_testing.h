// What tests and the session runner read of the docking bars.
#pragma once

#include "win/types.h"

namespace host::dock {

// The pane (child dialog) of the most recently created live docking bar, or null when no bar holds one.
HWND currentPane();
// The host's main view window, if it has been made.
HWND viewWindow();

} // namespace host::dock
