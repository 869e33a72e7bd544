#include "runner.h"

#include "host_commands.h"
#include "summary.h"
#include "platform/wide_text.h"
#include "testing.h"
#include "dock/dock_testing.h"
#include "win/user.h"

#include <exception>

namespace miru::app {
namespace {

using session::Step;

void send(MessageProc proc, int message, const std::vector<std::string>& arguments) {
    std::wstring p = arguments.size() > 0 ? platform::toWide(arguments[0]) : std::wstring();
    std::wstring q = arguments.size() > 1 ? platform::toWide(arguments[1]) : std::wstring();
    proc(message, arguments.size() > 0 ? p.data() : nullptr, arguments.size() > 1 ? q.data() : nullptr);
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The step as the transcript shows it, in the session's own words.
std::string describe(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Project:
        return "project " + quoted(step.name);
    case Step::Kind::Message: {
        std::string s = "message " + std::to_string(step.message);
        for (const auto& a : step.arguments)
            s += " " + quoted(a);
        return s;
    }
    case Step::Kind::Start:
        return "start";
    case Step::Kind::Stop:
        return "stop";
    case Step::Kind::Command:
        return "command " + step.name;
    case Step::Kind::Answer:
        return host::testing::describe(step.answer);
    }
    return {};
}

// Runs one step; returns an error text when the step cannot be done.
std::string execute(const Step& step, MessageProc proc, const std::string& folder) {
    switch (step.kind) {
    case Step::Kind::Project:
        host::testing::setProject(folder, step.name);
        break;
    case Step::Kind::Message:
        send(proc, step.message, step.arguments);
        break;
    case Step::Kind::Start:
        // Register the save-as command and the command table, then activate the module.
        send(proc, 1, {});
        send(proc, 2, {});
        send(proc, 82, {kRootId, kModuleId});
        break;
    case Step::Kind::Stop:
        // Save and deactivate, then remove the command table and the save-as command.
        send(proc, 81, {kModuleId, kRootId});
        send(proc, 4, {});
        send(proc, 5, {});
        break;
    case Step::Kind::Command: {
        const std::string id = kCommandGroup + step.name;
        if (!runHostCommand(id))
            return "unknown command " + id + " (no UI or 3D-view command of that name is registered)";
        // A command that shows a pane leaves it open: the dialog answers still queued are the user's work
        // in it (clicks on its buttons and rows, with the dialogs, prompts and boxes they open taking
        // their own answers in turn).
        if (HWND pane = host::dock::currentPane()) host::win::runAnswers(pane);
        break;
    }
    case Step::Kind::Answer:
        host::testing::queueAnswer(step.answer);
        break;
    }
    return {};
}

// Answers that were taken but could not be applied fail the run; the transcript already shows each where
// it was taken.
void failOnUnusableAnswers(RunResult& result) {
    const auto& unusable = host::testing::unusableAnswers();
    if (unusable.empty()) return;
    result.ok = false;
    std::string error = std::to_string(unusable.size()) +
                        (unusable.size() == 1 ? " answer could not be used:" : " answers could not be used:");
    for (const auto& u : unusable)
        error += "\n  " + u;
    // main writes "miru-host: " before the whole error; following another part, this one starts its own
    // line so.
    result.error = result.error.empty() ? error : result.error + "\nmiru-host: " + error;
}

} // namespace

RunResult run(const std::vector<Step>& steps, MessageProc proc, const std::string& folder,
              const std::function<void()>& beforeStop) {
    RunResult result;
    host::testing::setProject(folder, kDefaultProject);
    // The components as the user last saw them: just before the module was deactivated, or at the end.
    std::vector<ComponentCount> components;
    std::map<int, std::string> groupComponents;
    bool counted = false;
    const auto summarise = [&] {
        if (result.endedActive || !counted) {
            components = countComponents();
            groupComponents = componentsByGroup();
        }
        for (const std::string& line : summaryLines(components))
            host::testing::transcript(line);
        result.pieces = pieceLines(groupComponents);
        for (const std::string& line : result.pieces)
            host::testing::transcript(line);
    };
    bool started = false;
    for (const Step& step : steps) {
        if (step.kind != Step::Kind::Answer) host::testing::transcript("> " + describe(step));
        if (step.kind == Step::Kind::Stop) {
            components = countComponents();
            groupComponents = componentsByGroup();
            counted = true;
        }
        if (step.kind == Step::Kind::Stop && beforeStop) beforeStop();
        if (step.kind == Step::Kind::Start) result.endedActive = started = true;
        if (step.kind == Step::Kind::Stop) result.endedActive = false;
        std::string error;
        try {
            error = execute(step, proc, folder);
            // Without an active module no command of it is registered: say so rather than "unknown".
            if (!error.empty() && step.kind == Step::Kind::Command && !result.endedActive)
                error = "command " + step.name + ": the module is not active " +
                        (started ? "any more (stop deactivated it and removed its commands)"
                                 : "yet (start activates it and registers its commands)");
            host::testing::pumpMessages();
            if (step.kind == Step::Kind::Message && step.message == 80) host::testing::transcript(preprocessingLine());
        } catch (const std::exception& e) {
            error = std::string("an exception left the module: ") + e.what();
        } catch (...) {
            error = "an exception left the module";
        }
        if (!error.empty()) {
            result.ok = false;
            result.error = std::to_string(step.line) + ": " + error;
            host::testing::transcript("miru-host: " + result.error);
            failOnUnusableAnswers(result);
            summarise();
            return result;
        }
    }
    const auto left = host::testing::remainingAnswers();
    if (!left.empty()) {
        result.ok = false;
        result.error = std::to_string(left.size()) + (left.size() == 1 ? " answer was" : " answers were") +
                       " left unused:";
        host::testing::transcript("miru-host: " + result.error);
        for (const auto& a : left) {
            result.error += "\n  " + host::testing::describe(a);
            host::testing::transcript("miru-host: unused answer: " + host::testing::describe(a));
        }
    }
    failOnUnusableAnswers(result);
    summarise();
    return result;
}

} // namespace miru::app
