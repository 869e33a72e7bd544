// Load cases and node loads. A node load goes to the node at its point; with no node there it is kept
// against the point, unattached, and no node is made. The host reads the third entry of a load vector as
// the vertical load, positive downward (a conductor's weight R comes as +R); the model keeps its forces in
// model axes, z up, so that entry is stored negated as the force's z component.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "testing.h"

namespace libBEK {

using namespace host::bek::detail;

void ClearAllPMAndLoad() {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("ClearAllPMAndLoad");
    state().model.loadCases.clear();
    state().model.nodeLoads.clear();
    state().topology.clearLoads();
}

void AddPMByName(const std::string& caseName, const double factors[9], int kind, double a, double b,
                 double c) {
    const host::bek::detail::CallClock clock;
    State& s = state();
    bool repeated = false;
    for (const auto& [id, existing] : s.model.loadCases)
        repeated = repeated || existing.name == caseName;
    if (host::testing::callLogOn())
        log("AddPMByName", host::p4k::quoted(caseName) + ", " + std::to_string(kind) + ", " + text(a) + ", " +
                               text(b) + ", " + text(c) + (repeated ? ", repeated" : ""));
    if (factors == nullptr) {
        host::testing::violation("libBEK::AddPMByName without factors for " + host::p4k::quoted(caseName));
        return;
    }
    host::bek::LoadCase lc;
    lc.id = ++s.lastLoadCase;
    lc.name = caseName;
    lc.factors.assign(factors, factors + 9);
    lc.kind = kind;
    lc.a = a;
    lc.b = b;
    lc.c = c;
    lc.repeated = repeated;
    s.model.loadCases.emplace_hint(s.model.loadCases.end(), lc.id, std::move(lc));
}

void AddNodeLoad(const gePoint3d& point, const std::vector<std::string>& cases,
                 const std::vector<std::vector<double>>& vectors) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddNodeLoad", text(point) + ", " + std::to_string(cases.size()) + " cases");
    bool fourEach = true;
    for (const auto& v : vectors)
        fourEach = fourEach && v.size() == 4;
    if (cases.size() != vectors.size() || !fourEach) {
        host::testing::violation("libBEK::AddNodeLoad at " + text(point) + " with " +
                                 std::to_string(cases.size()) + " case names and " +
                                 std::to_string(vectors.size()) + " load vectors, each to have 4 numbers");
        return;
    }
    State& s = state();
    host::bek::NodeLoad load;
    load.id = ++s.lastNodeLoad;
    load.node = findNode(point);
    load.x = point.x + 0.0;
    load.y = point.y + 0.0;
    load.z = point.z + 0.0;
    load.cases = cases;
    load.vectors = vectors;
    for (std::vector<double>& v : load.vectors)
        v[2] = 0.0 - v[2]; // down positive to z up; 0 stays +0
    s.topology.addLoad(load.node, load.id);
    s.model.nodeLoads.emplace_hint(s.model.nodeLoads.end(), load.id, std::move(load));
}

} // namespace libBEK
