// The two lists a session writer reads before writing a session: the module's dialogs and panes with
// their controls (--controls), and the commands a session can run (--commands).
#pragma once

#include "runner.h"

#include <string>

namespace miru::app {

// Every dialog and pane whose template the loaded module registered, in ascending template id: a line
// `dialog ID "CAPTION"` or `pane ID "CAPTION"`, then one line per control in tab order: id ("-" for a
// control without one), kind, "text", and the label in parentheses when the control takes it from
// another control.
std::string controlsListing();

// Registers the module's commands as a session's `start` does (messages 1 and 2), lists every command
// then in the host's UI and 3D-view registries, and removes them again (messages 4 and 5). One line per
// command: the NAME that `command NAME` runs, the registry (ui, 3d-view), the identifier and the title.
// UI commands in their order of registration, then 3D-view commands by identifier.
std::string commandsListing(MessageProc proc);

} // namespace miru::app
