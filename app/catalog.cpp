/*
 * Builds two plain-text listings from what the loaded module has registered with the host.
 * Controls come straight from the dialog catalogue, so the module must be loaded but gets no
 * message. Commands exist in the registries between the start and end messages, so that listing
 * drives the module through `proc` and reads both registries in between.
 */
#include "catalog.h"

#include "p4k/p4k_testing.h"
#include "platform/platform_testing.h"
#include "win/catalog_testing.h"

#include <string_view>
#include <vector>

namespace miru::app {
namespace {

// `text` padded with spaces to `width` bytes (the padded columns hold ASCII only).
std::string padded(std::string text, std::size_t width) {
    // A text already at or over the width is returned uncut, so a long value pushes the later
    // columns right.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

std::string controlsListing() {
    std::string out = "# Every dialog and pane the module can open: its template id and caption, then one line per\n"
                      "# control: id (\"-\" for none), kind, text, and (label) as the transcript names it.\n";
    for (const host::win::CatalogDialog& d : host::win::dialogCatalog()) {
        out += std::string(d.pane ? "pane " : "dialog ") + std::to_string(d.id) + " " + quoted(d.caption) + "\n";
        for (const host::win::CatalogControl& c : d.controls) {
            const std::string id = c.id == -1 ? "-" : std::to_string(c.id);
            // Right-aligns the id in six columns: "12" gets four spaces before it, "-" gets five.
            // The size test keeps the unsigned subtraction from wrapping when an id is longer than
            // six.
            std::string line = "  " + std::string(id.size() < 6 ? 6 - id.size() : 0, ' ') + id + "  " +
                               padded(c.kind, 15) + quoted(c.text);
            if (!c.label.empty()) line += " (" + c.label + ")";
            out += line + "\n";
        }
    }
    return out;
}

std::string commandsListing(MessageProc proc) {
    proc(1, nullptr, nullptr);
    proc(2, nullptr, nullptr);
    struct Row {
        std::string id, registry, title;
    };
    // Rows own copies of the strings, so formatting needs nothing from the registries after
    // messages 4 and 5.
    std::vector<Row> rows;
    for (const auto& c : host::platform::uiCommands()) rows.push_back({c.id, "ui", c.title});
    for (const auto& c : host::p4k::commands()) rows.push_back({c.id, "3d-view", c.title});
    proc(4, nullptr, nullptr);
    proc(5, nullptr, nullptr);

    const std::string_view group = kCommandGroup;
    std::string out = "# Every command a session can run: `command NAME` runs the registered command " +
                      std::string(group) + "NAME.\n# NAME, registry, identifier, title.\n";
    for (const Row& r : rows) {
        // An id shorter than the group compares unequal without throwing, and an id outside the
        // group is listed whole as its NAME.
        const bool inGroup = r.id.compare(0, group.size(), group) == 0;
        const std::string name = inGroup ? r.id.substr(group.size()) : r.id;
        out += padded(name, 24) + padded(r.registry, 9) + padded(r.id, 33) + quoted(r.title) + "\n";
    }
    return out;
}

} // namespace miru::app
