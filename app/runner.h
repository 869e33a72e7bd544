// Runs a session's steps against the loaded module, in order, through the host's messages.
#pragma once

#include "session.h"

#include <functional>
#include <string>
#include <vector>

namespace miru::app {

// The module's one entry, as found in the loaded library.
using MessageProc = long long (*)(int message, wchar_t* p, wchar_t* q);

// Identifiers the host passes with its lifecycle messages.
inline constexpr const char* kModuleId = "IDModule_FALDO";
inline constexpr const char* kRootId = "IDTOAM_ROOT";
inline constexpr const char* kCommandGroup = "TELO_RQ1_";
inline constexpr const char* kDefaultProject = "miru";

struct RunResult {
    bool ok = true;
    std::string error; // "LINE: message" of the step that stopped the run, the unused answers, and the
                       // answers that could not be used
    bool endedActive = false; // the module was active when the run ended (a `start` without its `stop`)
    // The summary's lines on a model that falls into separate pieces (pieceLines), also for standard
    // output; empty when the model hangs together.
    std::vector<std::string> pieces;
};

// Runs every step; the project folder is `folder` (ending with "/"), the project name "miru" until a
// `project` step names another. Posted messages are pumped after every step. The run stops at the first
// step that fails (an unknown command). Answers still queued at the end are written to the transcript and
// fail the run; so do answers that were taken but could not be applied (host::testing::unusableAnswers).
// `beforeStop` runs just before each `stop` deactivates the module, while its drawing is still on the
// views. The host's preprocessing message (80) is followed by what it made (summary.h), and the
// transcript ends with the summary of the components, as they stood before the last `stop` (or at the end
// when the module is left active), and of the model.
RunResult run(const std::vector<session::Step>& steps, MessageProc proc, const std::string& folder,
              const std::function<void()>& beforeStop = {});

} // namespace miru::app
