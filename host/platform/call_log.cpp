/*
 * Quotes text for the call log, escaping newlines, double quotes and backslashes so the text's own
 * quotes cannot end it early.
 */
#include "platform/platform_state.h"

namespace host::platform::detail {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace host::platform::detail
