/*
 * Lets tests read and steer the framework through its shared diagnostics and domain. Switches set
 * here stay in force until changed or reset, and the listings walk the live objects in domain
 * order, taking member texts from the registered writers. reset deletes the objects and clears the
 * switches and reports together.
 */
#include "kx/kx_testing.h"

#include <algorithm>

#include "kx/kx_state.h"
#include "testing.h"

using namespace kx_detail;

void kx_detail::tellFileObserver(bool reading, bool ok, const std::string& path, std::size_t objects,
                                 const std::string* text) {
    // A copy, so that an observer that replaces itself does not destroy the function it runs in.
    const auto observer = diagnostics().fileObserver;
    if (observer) observer(host::kx::FileEvent{reading, ok, path, objects, text});
}

namespace host::kx {

const std::string& lastFileError() { return diagnostics().lastError; }
const std::vector<std::string>& refusedReads() { return diagnostics().refusedReads; }
const std::vector<std::string>& skippedObjects() { return diagnostics().skippedObjects; }

// Removes the name before adding it, so it is held at most once and repeated calls do not pile up.
void failCreation(const std::string& className, bool fail) {
    auto& v = diagnostics().failingCreations;
    std::erase(v, className);
    if (fail) v.push_back(className);
}

void failWrites(bool fail) { diagnostics().failWrites = fail; }
void readWithJsonCppOnly(bool only) { diagnostics().jsonCppOnly = only; }

void setFileObserver(std::function<void(const FileEvent&)> observer) {
    diagnostics().fileObserver = std::move(observer);
}

std::vector<LiveObject> liveObjects() {
    std::vector<LiveObject> objects;
    for (std::uint64_t number : domainOrder()) {
        const Entry* e = find(number);
        // The member writers run between the steps, so each number is looked up anew and skipped
        // if its object has gone.
        if (!e) continue;
        objects.push_back(LiveObject{e->record->GetName(), memberTexts(Access::id(number))});
    }
    return objects;
}

std::size_t objectCount() { return domain().entries.size(); }

// A null or dead id gives an empty list. Each text is produced by its writer at the time of the
// call, not stored.
std::vector<std::pair<std::string, std::string>> memberTexts(KX_ID id) {
    std::vector<std::pair<std::string, std::string>> texts;
    const Entry* e = find(Access::number(id));
    if (!e) return texts;
    for (const KX_RTTI::Member* m : allMembers(e->record)) {
        std::string text;
        m->funcs.write(e->object, text);
        texts.emplace_back(m->name, std::move(text));
    }
    return texts;
}

std::string dump() {
    std::string out;
    for (std::uint64_t number : domainOrder()) {
        const Entry* e = find(number);
        const std::uint64_t owner = Access::owner(*e->object);
        // An owner that has left the domain is shown as 0, as GetOwner would report it.
        out += e->record->GetName() + " " + idText(number) + " owner " + (find(owner) ? idText(owner) : "0") + "\n";
        for (auto& [name, text] : memberTexts(Access::id(number))) out += "  " + name + " = " + text + "\n";
    }
    return out;
}

void reset() {
    // Objects go first, so anything their destructors leave in the diagnostics is cleared as well.
    destroyAllSilently();
    Diagnostics& d = diagnostics();
    d.lastError.clear();
    d.refusedReads.clear();
    d.skippedObjects.clear();
    d.failingCreations.clear();
    d.failWrites = false;
    d.jsonCppOnly = false;
    d.fileObserver = nullptr;
}

namespace {
const host::testing::ResetRegistration registration{10, "kx", &reset};
}

} // namespace host::kx

