/*
 * Clears commands, project, parameters, file dialogs and assertions in one call, and registers
 * that call with the host reset at order 20.
 */
#include "testing.h"

#include "platform/platform_state.h"
#include "platform/platform_testing.h"

namespace host::platform {

void reset() {
    detail::resetCommands();
    detail::resetProject();
    detail::resetParams();
    detail::resetFileDialogs();
    detail::resetAssertions();
}

namespace {
const host::testing::ResetRegistration registration{20, "platform", &reset};
} // namespace

} // namespace host::platform
