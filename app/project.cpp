#include "project.h"

#include "outputs.h"
#include "runner.h"

#include "bek/bek_testing.h"
#include "kx/kx_testing.h"
#include "platform/platform_testing.h"
#include "testing.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace miru::app {
namespace fs = std::filesystem;
namespace {

std::string& saveFailures() {
    static std::string failures;
    return failures;
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string modelCounts() {
    const host::bek::Model& m = host::bek::model();
    return plural(m.nodes.size(), "node", "nodes") + ", " + plural(m.elements.size(), "element", "elements");
}

bool readWhole(const fs::path& path, std::string& content, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open it";
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read it";
        return false;
    }
    return true;
}

// The path as the transcript names it: relative to the project folder when it lies inside; empty otherwise.
std::string inProject(const std::string& path) {
    const std::string folder = host::platform::projectFolder();
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return {};
    const std::string name = path.substr(folder.size());
    return name.find('/') == std::string::npos ? name : std::string();
}

void saveModelBeside() {
    const fs::path path = modelFilePath(host::platform::projectFolder(), host::platform::projectName());
    std::string error;
    if (writeWhole(path, host::bek::writeModelFile, error)) {
        host::testing::transcript("model saved: " + path.filename().string() + " (" + modelCounts() + ")");
        return;
    }
    host::testing::transcript("model save failed: " + error);
    std::string& failures = saveFailures();
    failures += (failures.empty() ? "cannot save the host model: " : "; ") + error;
}

void onDocumentFile(const host::kx::FileEvent& event) {
    // A failed read or write is told by the object framework itself; a failed write of a document the
    // session asked for makes the run fail (exit 1), as any output that could not be written does.
    if (!event.ok) {
        if (event.reading) return;
        const std::string shown = inProject(event.path);
        if (shown.empty() && event.path.find("/miru-keep-") != std::string::npos) return;  // the module's side copy
        std::string& failures = saveFailures();
        failures += (failures.empty() ? "" : "; ") + std::string("cannot save the document ") +
                    (shown.empty() ? event.path : shown);
        return;
    }
    const std::string name = inProject(event.path);
    if (name.empty()) return; // not the project's: a side copy or a file elsewhere
    const std::string objects = plural(event.objects, "object", "objects");
    host::testing::transcript(std::string(event.reading ? "document read: " : "document saved: ") + name +
                              " (" + objects + ")");
    if (!event.reading && name == host::platform::projectName() + ".nadu") saveModelBeside();
}

} // namespace

fs::path modelFilePath(const fs::path& folder, const std::string& name) {
    return folder / (name + ".model.json");
}

std::string startingProjectName(const std::vector<session::Step>& steps) {
    std::string name = kDefaultProject;
    for (const session::Step& step : steps) {
        if (step.kind == session::Step::Kind::Project) name = step.name;
        if (step.kind == session::Step::Kind::Start || step.kind == session::Step::Kind::Message ||
            step.kind == session::Step::Kind::Command)
            break;
    }
    return name;
}

bool openProject(const fs::path& folder, const std::string& shown, const std::string& name, bool fresh,
                 std::string& error) {
    const fs::path document = folder / (name + ".nadu");
    const fs::path model = modelFilePath(folder, name);
    std::error_code ec;
    if (fresh) {
        for (const fs::path& p : {document, model}) {
            fs::remove(p, ec);
            if (ec) {
                error = "cannot start an empty project in " + shown + ": cannot remove " +
                        p.filename().string() + ": " + ec.message();
                return false;
            }
        }
        host::testing::transcript("project new: " + shown +
                                  " (the default session starts from an empty project)");
        return true;
    }
    const bool hasDocument = fs::exists(document, ec);
    const bool hasModel = fs::exists(model, ec);
    if (!hasDocument && !hasModel) return true;
    std::string found = hasDocument ? document.filename().string() : "no document";
    if (hasModel) {
        std::string content, reason;
        if (!readWhole(model, content, reason) || !host::bek::readModelFile(content, reason)) {
            error = "cannot read the project " + shown + ": " + model.filename().string() + ": " + reason +
                    "; nothing was run";
            return false;
        }
        found += ", " + model.filename().string() + ": " + modelCounts();
    } else {
        found += ", no model file: the model starts empty";
    }
    host::testing::transcript("project read: " + shown + " (" + found + ")");
    return true;
}

void watchProjectFiles() {
    saveFailures().clear();
    host::kx::setFileObserver(&onDocumentFile);
}

std::string modelSaveFailures() {
    return saveFailures();
}

} // namespace miru::app
