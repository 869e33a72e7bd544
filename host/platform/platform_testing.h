// What tests and miru-host use to drive and inspect the platform services stand-in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host::platform {

// The project the host has open (host::testing::setProject): its folder (ending with "/", or empty) and name.
std::string projectFolder();
std::string projectName();

// UI commands, in registration order (identifiers as UTF-8).
std::vector<std::string> registeredCommands();
// The registry keeps a title with each command. Neither registration call (RegisterUICommand,
// libP4K::InsertCommand) carries one, so the title is the command's name: its identifier after the
// group, that is after the last "_" ("TELO_RQ1_OrthoGrids1" gives "OrthoGrids1").
std::string commandName(const std::string& id);
struct UICommand {
    std::string id;
    std::string title;
};
std::vector<UICommand> uiCommands();  // in registration order
bool isCommandRegistered(const std::string& id);
// Runs a registered command's handler with a null argument; false when no such command is registered.
// Records nothing itself: the caller says what it ran.
bool runCommand(const std::string& id);

// Everything written to the command prompt, concatenated, as UTF-8.
std::string commandPrompt();

// Parameter store.
void setJBFY(double value);
std::optional<std::vector<float>> paramVector(int number);  // none when never stored
int paramSaveCount();

// File dialogs: each shown dialog, and the folder they move the process's current directory to. A relative
// path answered is taken relative to the folder the dialog opens in: its initial folder, or else the folder
// below; `path` is the path so resolved.
struct FileDialog {
    bool save = false;            // save dialog, else open dialog
    std::string initialFolder;    // UTF-8
    std::vector<std::string> filter;  // the NUL-separated filter texts, in order
    bool chosen = false;          // a path was answered
    std::string path;             // the answered path (UTF-8)
};
const std::vector<FileDialog>& fileDialogs();
std::string dialogDirectory();
void setDialogDirectory(const std::string& dir);

// Assertion reports received by ReportAssertion, in order.
struct AssertionReport {
    std::string message;   // UTF-8
    std::string fileText;  // UTF-8
    unsigned line = 0;
};
const std::vector<AssertionReport>& assertionReports();
void clearAssertionReports();

// Brings the platform services back to a fresh process (registered with the host reset, order 20).
void reset();

} // namespace host::platform
