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

struct State {
    View main = namedView("main");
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
