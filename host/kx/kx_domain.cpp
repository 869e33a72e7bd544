#include "kx/kx_state.h"

using namespace kx_detail;

// The module's domain, constant-initialised so that static initialisers may use it in any order.
constinit KX_Domain KX_Domain::MIRU;

std::vector<std::string> KX_Domain::LastReadSkippedObjects() const { return diagnostics().skippedObjects; }
std::vector<std::string> KX_Domain::LastReadRefusedMembers() const { return diagnostics().refusedReads; }

KX_Domain::ObjectMap KX_Domain::GetObjects() const {
    ObjectMap result;
    for (auto& [record, objects] : domain().byClass) {
        auto& slot = result[record];
        for (auto& [number, object] : objects) slot.emplace_hint(slot.end(), number, Access::id(number));
    }
    return result;
}
