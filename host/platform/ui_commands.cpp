/*
 * Keeps one process-wide table of commands, looked up by id, and runs a command's handler on
 * request. The text sent to the prompt gathers beside the table and is copied line by line to the
 * test transcript. A command has to be registered with a handler before it can run, and a reset
 * drops the table and the prompt together.
 */
#include <algorithm>
#include <vector>

#include "platform/platform_state.h"
#include "platform/platform_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace host::platform {
namespace {

struct Command {
    std::string id;
    std::string title;
    // While null, the command is still listed and counts as registered, but runCommand returns
    // false for it.
    libPlatform::UICommandHandler handler = nullptr;
};

struct Commands {
    std::vector<Command> table;  // registration order
    std::wstring prompt;
};

Commands& commands() {
    static Commands c;
    return c;
}

// Gives end() for an unknown id. The iterator is good only until the table next grows or shrinks.
std::vector<Command>::iterator find(const std::string& id) {
    auto& t = commands().table;
    return std::find_if(t.begin(), t.end(), [&](const Command& c) { return c.id == id; });
}

} // namespace

std::vector<std::string> registeredCommands() {
    std::vector<std::string> ids;
    for (const auto& c : commands().table) ids.push_back(c.id);
    return ids;
}

// The part after the last underscore: "AB_CD_Run" gives "Run". An id without an underscore is its
// own name.
std::string commandName(const std::string& id) {
    const std::size_t underscore = id.rfind('_');
    return underscore == std::string::npos ? id : id.substr(underscore + 1);
}

std::vector<UICommand> uiCommands() {
    std::vector<UICommand> out;
    for (const auto& c : commands().table) out.push_back({c.id, c.title});
    return out;
}

bool isCommandRegistered(const std::string& id) { return find(id) != commands().table.end(); }

bool runCommand(const std::string& id) {
    const auto it = find(id);
    if (it == commands().table.end() || it->handler == nullptr) return false;
    const libPlatform::UICommandHandler handler = it->handler;  // the handler may change the table
    handler(nullptr);
    return true;
}

std::string commandPrompt() { return ::platform::toNarrow(commands().prompt); }

namespace detail {

void registerCommand(const std::string& id, libPlatform::UICommandHandler handler) {
    // Registering a known id swaps only the handler, so ids stay unique and the entry keeps its
    // place in the order.
    const auto it = find(id);
    if (it != commands().table.end()) it->handler = handler;
    else commands().table.push_back({id, commandName(id), handler});
}

void unregisterCommand(const std::string& id) {
    const auto it = find(id);
    if (it != commands().table.end()) commands().table.erase(it);
}

// The prompt keeps the text as sent; the transcript gets one line per line of text, where a leading
// "\n" starts the line (so a lone "\n" shows as an empty line).
void appendPrompt(const std::wstring& text) {
    commands().prompt += text;
    const std::string narrow = ::platform::toNarrow(text);
    std::size_t start = (!narrow.empty() && narrow.front() == '\n') ? 1 : 0;
    if (narrow.empty()) return;
    for (;;) {
        const std::size_t end = narrow.find('\n', start);
        // "\nab\ncd" gives "ab" and "cd"; "ab\n" gives "ab" and an empty line, because substr at
        // exactly the end is valid and returns nothing.
        host::testing::transcript(narrow.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void resetCommands() { commands() = Commands{}; }

} // namespace detail

} // namespace host::platform
