// What the host-model stand-in recorded, for tests and miru-host.
//
// Calls go into the call log as "libBEK::Name(args)". A model call made outside the database bracket and a
// CloseCADDB with no open bracket are violations.
#pragma once

#include <string>
#include <string_view>

namespace host::bek {

int bracketDepth();    // open OpenCADDB levels
int bracketsOpened();  // OpenCADDB calls since the last reset
int layerSelections(); // SetLayerForShowLineOrObject calls since the last reset

// For model calls that belong inside the bracket: records a violation naming the call when the bracket is
// closed, and says whether it is open.
bool requireBracket(std::string_view call);

} // namespace host::bek
