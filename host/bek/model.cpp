// Database bracket, tolerance, layer selection and the stand-in's records.
#include "bek/model.h"
#include "bek/bek_testing.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "testing.h"

#include <algorithm>
#include <array>
#include <memory>

namespace host::bek {
namespace detail {

// Everything in this file works on the one State made here at the first call. The libBEK calls
// change it, and model(), bracketDepth() and the other queries read it. reset() assigns over the
// same object, so a reference to the State stays good across a reset.
State& state() {
    static State s;
    return s;
}

// Kept apart from State, so reset() leaves the measured time and the switch alone; setCallTiming()
// is what clears them.
CallTiming& callTiming() {
    static CallTiming t;
    return t;
}

void log(std::string_view name, const std::string& args) {
    std::string full = "libBEK::";
    full += name;
    host::testing::logCall(full, args);
}

std::string text(const gePoint3d& p) {
    return host::p4k::point(host::p4k::Vec3{p.x, p.y, p.z});
}

std::string text(double v) {
    return host::p4k::number(v);
}

namespace {
void reset() {
    state() = State{};
}
const host::testing::ResetRegistration registration{50, "bek", &reset};
} // namespace

} // namespace detail

// Turning timing off clears the total and the count just as turning it on does, so callSeconds()
// and callCount() have to be read first.
void setCallTiming(bool on) {
    detail::CallTiming& t = detail::callTiming();
    t = detail::CallTiming{};
    t.on = on;
}

double callSeconds() {
    return std::chrono::duration<double>(detail::callTiming().total).count();
}

long long callCount() {
    return detail::callTiming().calls;
}

const char* kindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::Brace:
        return "brace";
    case ElementKind::Column:
        return "column";
    case ElementKind::Beam:
        return "beam";
    }
    // Reached only by a value that is none of the three enumerators, such as one cast from an int.
    return "?";
}

// An element with no stored set gets one shared empty set, so callers can loop over the result
// without a null check.
const Element::Releases& Element::releases() const {
    static const Releases none;
    return m_releases ? *m_releases : none;
}

void Element::setReleases(const Releases& releases) {
    // The few sets given last, most recent first, shared by the next elements given the same: the braces
    // of a placed copy and of the copies standing with it take one of a few sets, by turns.
    static auto* recent = new std::array<Shared<Releases>, 4>(); // never destroyed
    if (releases.empty()) {
        m_releases.reset();
        return;
    }
    auto& sets = *recent;
    // With sets A, B, C, D, giving C again finds it and the rotation leaves C, A, B, D. Giving a
    // new E overwrites D and leaves E, A, B, C.
    auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set && *set == releases; });
    if (it == sets.end()) {
        it = sets.end() - 1;
        *it = Shared<Releases>::make(0, releases);
    }
    std::rotate(sets.begin(), it, it + 1);
    m_releases = sets.front();
}

std::set<int> Model::highlighted() const {
    std::set<int> ids;
    for (const auto& [id, e] : elements)
        if (e.highlighted) ids.insert(ids.end(), id);
    return ids;
}

const Model& model() {
    return detail::state().model;
}

std::vector<int> groupElements(int group) {
    const std::string number = std::to_string(group);
    std::vector<int> ids;
    for (const auto& [id, e] : model().elements) {
        // The number is compared as text: group 7 matches "7" but not "07".
        auto it = e.properties.find("TELO_ID");
        if (it != e.properties.end() && it->second == number) ids.push_back(id);
    }
    return ids;
}

std::size_t unattachedLoads() {
    std::size_t n = 0;
    for (const auto& [id, load] : model().nodeLoads)
        if (load.node == 0) ++n;
    return n;
}

int bracketDepth() {
    return detail::state().depth;
}
int bracketsOpened() {
    return detail::state().opened;
}
int layerSelections() {
    return detail::state().layerSelections;
}
int lineStateSwitches() {
    return detail::state().lineStateSwitches;
}

// Reports the violation and returns false but does not stop the call; the caller has to act on the
// result.
bool requireBracket(std::string_view call) {
    if (detail::state().depth > 0) return true;
    std::string text = "libBEK::";
    text += call;
    text += " outside the model database bracket";
    host::testing::violation(text);
    return false;
}

void failNextSection() { failSectionAfter(0); }

// Every negative count is stored as -1, so the field has one negative value only.
void failSectionAfter(int successes) { detail::state().sectionsBeforeFailure = successes < 0 ? -1 : successes; }

} // namespace host::bek

namespace libBEK {

// Brackets nest: depth goes up here and down in CloseCADDB, while opened only counts up until a
// reset.
void OpenCADDB() {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("OpenCADDB");
    auto& s = host::bek::detail::state();
    ++s.depth;
    ++s.opened;
}

void CloseCADDB() {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("CloseCADDB");
    auto& s = host::bek::detail::state();
    // An unmatched close is reported and leaves the depth at 0, so the depth never becomes
    // negative and the next open starts a proper bracket.
    if (s.depth == 0) {
        host::testing::violation("libBEK::CloseCADDB with no open model database bracket");
        return;
    }
    --s.depth;
}

void GetDE(double& out) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("GetDE");
    out = host::bek::kTolerance;
}

void SetLayerForShowLineOrObject() {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("SetLayerForShowLineOrObject");
    ++host::bek::detail::state().layerSelections;
}

} // namespace libBEK
