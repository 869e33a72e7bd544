// The session language of miru-host: plain text, one step a line, read into a list of steps.
//
// The reader is pure: it turns text into steps or into the first error with its line number, and calls
// nothing in the host. The runner (runner.h) executes the steps. The language is described in README.md
// ("Session language").
#pragma once

#include "testing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miru::session {

struct Step {
    enum class Kind {
        Project, // project NAME
        Message, // message N [P [Q]]
        Start,   // start
        Stop,    // stop
        Command, // command NAME
        Answer,  // set, check, choose, click, cell, cellclick, celldblclick, select, ok, cancel, box, pick,
                 // esc, file
    };
    Kind kind = Kind::Start;
    int line = 0;                       // 1-based line of the session text
    std::string name;                   // Project: project name; Command: command name
    int message = 0;                    // Message: message number
    std::vector<std::string> arguments; // Message: zero, one or two texts (UTF-8)
    host::testing::Answer answer;       // Answer: what is queued, with its line
};

struct Error {
    int line = 0;
    std::string message;
};

struct Session {
    std::vector<Step> steps;
    std::optional<Error> error; // set when the text is not a valid session; steps are then empty
};

// Reads a whole session text. On the first bad line the result holds that error and no steps.
Session parse(std::string_view text);

// "LINE: message", the form in which miru-host reports a bad step.
std::string formatError(const Error& error);

// Control ids that answers may name.
inline constexpr int kMinControlId = 1;
inline constexpr int kMaxControlId = 65535;

// Rows and columns that cell answers may name, and element ids that `select` may give.
inline constexpr int kMaxCellIndex = 99999;
inline constexpr int kMaxElementId = 2147483647;

// Message-box buttons that `box` may name, as queued (lower case; the session may write any case).
inline constexpr std::string_view kBoxButtons[] = {"ok", "cancel", "yes", "no", "abort", "retry", "ignore"};

} // namespace miru::session
