// The session miru-host runs when none is given (app/sessions/default.session, embedded at build time).
#pragma once

#include <string_view>

namespace miru::app {
std::string_view defaultSession();
}
