// Database bracket, layer selection and the model's canonical JSON dump.
#include "bek/model.h"
#include "bek/bek_testing.h"
#include "bek/model_state.h"

#include "testing.h"

#include <json/json.h>

#include <sstream>

namespace host::bek {
namespace detail {

State& state() {
    static State s;
    return s;
}

void log(std::string_view name, const std::string& args) {
    std::string full = "libBEK::";
    full += name;
    host::testing::logCall(full, args);
}

namespace {
void reset() {
    state() = State{};
}
const host::testing::ResetRegistration registration{50, "bek", &reset};
} // namespace

} // namespace detail

int bracketDepth() {
    return detail::state().depth;
}
int bracketsOpened() {
    return detail::state().opened;
}
int layerSelections() {
    return detail::state().layerSelections;
}

bool requireBracket(std::string_view call) {
    if (detail::state().depth > 0) return true;
    std::string text = "libBEK::";
    text += call;
    text += " outside the model database bracket";
    host::testing::violation(text);
    return false;
}

} // namespace host::bek

namespace libBEK {

void OpenCADDB() {
    host::bek::detail::log("OpenCADDB");
    auto& s = host::bek::detail::state();
    ++s.depth;
    ++s.opened;
}

void CloseCADDB() {
    host::bek::detail::log("CloseCADDB");
    auto& s = host::bek::detail::state();
    if (s.depth == 0) {
        host::testing::violation("libBEK::CloseCADDB with no open model database bracket");
        return;
    }
    --s.depth;
}

void SetLayerForShowLineOrObject() {
    host::bek::detail::log("SetLayerForShowLineOrObject");
    ++host::bek::detail::state().layerSelections;
}

} // namespace libBEK

namespace host::testing {

// The model as canonical JSON: keys sorted, one list per kind of record, written the same way every time.
std::string modelJson() {
    Json::Value root(Json::objectValue);
    for (const char* list :
         {"combinations", "groups", "loadCases", "members", "nodeLoads", "nodes", "properties", "sections"})
        root[list] = Json::Value(Json::arrayValue);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root) + "\n";
}

} // namespace host::testing
