// What miru-host says about itself: the usage line, the help text and the version.
#pragma once

#include <string>

namespace miru::app {

// The usage lines, ending with a newline.
std::string usage();
// The usage, what miru-host does, its options, its output files and its exit codes.
std::string helpText();
// "miru-host VERSION", the project's version.
std::string versionText();

} // namespace miru::app
