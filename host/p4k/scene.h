// State of the 3D drawing stand-in, shared by its translation units.
#pragma once

#include "p4k/p4k_testing.h"
#include "platform/win_types.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CWnd;
struct gePoint3d;
struct geVector3d;

namespace host::p4k::detail {

struct PreviewSlot {
    CWnd* window = nullptr; // the object from CreateWindowPreview; null once destroyed
    HWND hwnd = nullptr;    // its window handle, once its window was created
};

inline View namedView(std::string name) {
    View v;
    v.name = std::move(name);
    return v;
}

// The main view's entities with removal by handle in constant time: a removed entity keeps its place with
// a null handle until the list is compacted, which happens when it is read (mainView) or when the removed
// ones outnumber the rest, so that removing every entity costs time in proportion to their number.
struct MainEntities {
    View view = namedView("main");
    // The place in view.entities by handle number, counted from the first handle given since the reset:
    // handle numbers only count up, so the table grows at its end. kNowhere for a removed entity.
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    std::uint64_t firstNumber = 0;
    std::vector<std::size_t> places;
    std::size_t removed = 0; // null-handle places in view.entities

    qDataBlock32 add(Entity e);
    void remove(qDataBlock32 handle); // unknown, removed or stale handles are ignored
    void compact();                   // drops the removed places, keeping the drawing order
};

struct State {
    MainEntities main;
    std::deque<View> previews;     // stable addresses
    std::deque<PreviewSlot> slots; // one per preview, same index
    std::optional<std::size_t> current;
    struct Command {
        void (*handler)() = nullptr;
        std::string title;  // the command's name (the registration carries no title)
    };
    std::map<std::string, Command> commands;
    unsigned short layerType = 0;
    int refreshes = 0;
    int pickDepth = 0;
};

State& state();

// A new main-view handle: numbers count up per process and are never reused, also across resets.
qDataBlock32 newHandle();
// The token of this host run that every handle carries.
std::uint32_t runToken();

// An entity placed at one point with two axes in its plane: a text (direction, up) or a circle.
Entity anchored(EntityKind kind, const gePoint3d& at, const geVector3d& u, const geVector3d& v, double size,
                int colour, const std::string& text);

Vec3 toVec(const gePoint3d& p);
Vec3 toVec(const geVector3d& v);

// The view drawn into a window's client area of width x height pixels, as a recorded DC log (svg.cpp).
std::vector<std::string> previewLog(const View& view, int width, int height);

// Call-log helper: "libP4K::" + name.
void log(std::string_view name, const std::string& args = {});

} // namespace host::p4k::detail
