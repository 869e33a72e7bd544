// The output folder as the host's project: the module's document and, beside it, the host model's own file.
//
// The host model is the host's part of the project. It is saved beside the document each time the
// project's document is saved, so the two files always belong together, and it is read back before the
// module is activated, so that the placement records of a document read back name elements that exist and
// new ids and group numbers go on after the ones read.
#pragma once

#include "session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace miru::app {

// The host model's file of a project: FOLDER/NAME.model.json.
std::filesystem::path modelFilePath(const std::filesystem::path& folder, const std::string& name);

// What the model file keeps of the document saved with it ("SIZE:DIGEST", the document's length in bytes
// and its 64-bit FNV-1a digest in hex), so that a read finds out whether the two are of one save.
std::string documentMark(const std::string& document);

// The project name in effect when the session first talks to the module: that of the last `project` step
// before its first `start`, `message` or `command`, else the default name.
std::string startingProjectName(const std::vector<session::Step>& steps);

// Opens the project NAME in the folder before anything runs; `shown` is the folder as the user named it,
// for the transcript.
// - fresh (the default session): the project's document and model file are removed, so that every run
//   starts from an empty project; the transcript says so.
// - else: a model file found there is read into the host model, strictly; the transcript says what was
//   found ("project read: ..."). A model file that names another document than the one found is refused.
//   A temporary model file (NAME.model.json.tmp) that names the document found is what a save cut short
//   left: it is read and put in place of the model file; any other one is removed.
// False with the reason when a file cannot be removed or the model file cannot be read or does not belong
// to the document; the host model and the folder are then unchanged and nothing should run.
bool openProject(const std::filesystem::path& folder, const std::string& shown, const std::string& name,
                 bool fresh, std::string& error);

// From now on the transcript tells each read and save of a document in the project folder, and each save
// of the project's document saves the host model beside it.
void watchProjectFiles();
// The saves of the host model that failed, as one message; empty when none did.
std::string modelSaveFailures();

} // namespace miru::app
