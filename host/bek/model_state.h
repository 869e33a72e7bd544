// State of the host-model stand-in, shared by its translation units.
#pragma once

#include <string>
#include <string_view>

namespace host::bek::detail {

struct State {
    int depth = 0;
    int opened = 0;
    int layerSelections = 0;
};

State& state();

// Call-log helper: "libBEK::" + name.
void log(std::string_view name, const std::string& args = {});

} // namespace host::bek::detail
