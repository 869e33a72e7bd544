/*
 * Holds the one recorded scene that the drawing calls write and the test accessors read. Main-view
 * entities are found by handle through a table of places; a removed one leaves a gap, which is
 * closed before the view is read. A reset replaces the scene but leaves the handle counter and the
 * run token alone, so an old handle cannot match a new entity.
 */
#include "scene.h"

#include "geo.h"
#include "testing.h"

#include <charconv>
#include <random>

namespace host::p4k {
namespace detail {

State& state() {
    static State s;
    return s;
}

namespace {

// Kept outside State because reset() replaces that whole object.
std::uint64_t& handleCounter() {
    static std::uint64_t n = 0;
    return n;
}

void reset() {
    State& s = state();
    // Preview objects still alive belong to editors that were never destroyed; their windows go with the
    // window system's reset, so the objects are only forgotten here.
    s = State{};
}

const host::testing::ResetRegistration registration{40, "p4k", &reset};

} // namespace

// With firstNumber 41, handle number 44 gets slot 3. Numbers passed over since the last add, if
// there are any, are filled with kNowhere.
qDataBlock32 MainEntities::add(Entity e) {
    e.handle = newHandle();
    const std::uint64_t number = e.handle.Number();
    // The table never shrinks when entities are removed, so it is empty only before the first add
    // after a reset.
    if (places.empty()) firstNumber = number;
    places.resize(static_cast<std::size_t>(number - firstNumber) + 1, kNowhere);
    places.back() = view.entities.size();
    view.entities.push_back(std::move(e));
    return view.entities.back().handle;
}

void MainEntities::remove(qDataBlock32 handle) {
    if (handle.IsNull() || places.empty() || handle.Number() < firstNumber) return;
    const std::uint64_t slot = handle.Number() - firstNumber;
    if (slot >= places.size() || places[slot] == kNowhere) return;
    Entity& e = view.entities[places[slot]];
    if (e.handle != handle) return; // the same number from another run
    e.handle = qDataBlock32();
    places[slot] = kNowhere;
    ++removed;
    // Of 10 entities the sixth removal compacts (6 > 5), leaving 4 to renumber.
    if (removed > view.entities.size() / 2) compact();
}

void MainEntities::compact() {
    if (removed == 0) return;
    std::erase_if(view.entities, [](const Entity& e) { return e.handle.IsNull(); });
    removed = 0;
    // Removed handles already have kNowhere in the table, so only the survivors, which have moved
    // up, need their places rewritten.
    for (std::size_t i = 0; i < view.entities.size(); ++i)
        places[static_cast<std::size_t>(view.entities[i].handle.Number() - firstNumber)] = i;
}

qDataBlock32 newHandle() {
    return qDataBlock32(runToken(), ++handleCounter());
}

std::uint32_t runToken() {
    static const std::uint32_t token = [] {
        std::random_device device;
        // Zero is drawn again, so no handle carries a zero token.
        std::uint32_t t = 0;
        while (t == 0)
            t = device();
        return t;
    }();
    return token;
}

Entity anchored(EntityKind kind, const gePoint3d& at, const geVector3d& u, const geVector3d& v, double size,
                int colour, const std::string& text) {
    Entity e;
    e.kind = kind;
    e.points = {toVec(at)};
    e.u = toVec(u);
    e.v = toVec(v);
    e.size = size;
    e.colour = colour;
    e.text = text;
    return e;
}

Vec3 toVec(const gePoint3d& p) {
    return {p.x, p.y, p.z};
}
Vec3 toVec(const geVector3d& v) {
    return {v.x, v.y, v.z};
}

void log(std::string_view name, const std::string& args) {
    std::string full = "libP4K::";
    full += name;
    host::testing::logCall(full, args);
}

} // namespace detail

// Reading compacts the list, so callers see no null handles; pointers to single entities may not
// outlive such a call.
const View& mainView() {
    detail::MainEntities& main = detail::state().main;
    main.compact();
    return main.view;
}

std::vector<const View*> previews() {
    std::vector<const View*> out;
    for (const View& v : detail::state().previews)
        out.push_back(&v);
    return out;
}

const View* currentPreview() {
    const detail::State& s = detail::state();
    return s.current ? &s.previews[*s.current] : nullptr;
}

std::vector<std::string> commandIds() {
    std::vector<std::string> ids;
    for (const auto& [id, command] : detail::state().commands)
        ids.push_back(id);
    return ids;
}

bool runCommand(const std::string& id) {
    const auto& commands = detail::state().commands;
    auto it = commands.find(id);
    // A command registered without a handler is answered like an unknown one.
    if (it == commands.end() || it->second.handler == nullptr) return false;
    it->second.handler();
    return true;
}

std::vector<CommandRecord> commands() {
    std::vector<CommandRecord> out;
    for (const auto& [id, command] : detail::state().commands) out.push_back({id, command.title});
    return out;
}

unsigned short layerType() {
    return detail::state().layerType;
}
int refreshCount() {
    return detail::state().refreshes;
}
int pickCycleDepth() {
    return detail::state().pickDepth;
}

std::string number(double v) {
    if (v == 0) return "0";
    char buf[64];
    // to_chars writes no terminating null, so the end comes from result.ptr. The shortest form of
    // a double fits easily into 64 characters.
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

std::string point(const Vec3& p) {
    return "(" + number(p.x) + " " + number(p.y) + " " + number(p.z) + ")";
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace host::p4k
