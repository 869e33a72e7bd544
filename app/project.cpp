#include "project.h"

#include "runner.h"

#include "bek/bek_testing.h"
#include "kx/kx_testing.h"
#include "platform/platform_testing.h"
#include "testing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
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
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "it is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open it";
        return false;
    }
    try {
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        in.setstate(std::ios::badbit);
    }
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

fs::path temporaryOf(const fs::path& model) {
    fs::path temporary = model;
    temporary += ".tmp";
    return temporary;
}

std::string systemError(const fs::path& path, const char* what) {
    const std::string name = std::string(what) + " " + path.filename().string();
    return errno == 0 ? name : name + ": " + std::strerror(errno);
}

// Writes the file through `write` and flushes it to the disk, so that it is complete whatever happens
// next; false with a message when it cannot (and nothing is left at the path then).
bool writeDurably(const fs::path& path, const std::function<void(std::ostream&)>& write, std::string& error) {
    errno = 0;
    bool ok = false;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = systemError(path, "cannot create");
            return false;
        }
        write(out);
        out.close();
        ok = !out.fail();
    }
    // The stream's bytes are in the file now; a descriptor of the file flushes them to the disk.
    const int fd = ok ? ::open(path.c_str(), O_WRONLY | O_CLOEXEC) : -1;
    ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (!ok) {
        error = systemError(path, "cannot write");
        ::unlink(path.c_str());
    }
    return ok;
}

// Renames the file over the other one and flushes the folder; false with a message when it cannot.
bool putInPlace(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = "cannot put " + from.filename().string() + " in place of " + to.filename().string() + ": " +
                ec.message();
        return false;
    }
    const int dir = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The document and the model file are saved as one pair. Before the document's write begins, the model
// file is written complete as NAME.model.json.tmp, naming the document it goes with by documentMark; once
// the document is in place the temporary is renamed over NAME.model.json. A save cut short between the
// two renames thus leaves the temporary beside the new document, and the next read puts it in place; a
// read that finds a model file naming another document refuses the pair. A failed document write removes
// the temporary, so the files stay the pair they were.
struct PreparedModel {
    bool ready = false;
    fs::path temporary, path;
};

PreparedModel& prepared() {
    static PreparedModel p;
    return p;
}

void modelSaveFailed(const std::string& error) {
    host::testing::transcript("model save failed: " + error);
    std::string& failures = saveFailures();
    failures += (failures.empty() ? "cannot save the host model: " : "; ") + error;
}

void prepareModelBeside(const std::string& document) {
    PreparedModel& p = prepared();
    p.path = modelFilePath(host::platform::projectFolder(), host::platform::projectName());
    p.temporary = temporaryOf(p.path);
    std::string error;
    // The host never saves a model file that it would refuse to read back (a number that is not finite).
    if (!host::bek::modelNumbersFinite(error)) {
        modelSaveFailed("the model would not read back: " + error);
        p.ready = false;
        return;
    }
    const std::string mark = documentMark(document);
    p.ready = writeDurably(
        p.temporary, [&mark](std::ostream& out) { host::bek::writeModelFile(out, mark); }, error);
    if (!p.ready) modelSaveFailed(error);
}

void putModelInPlace() {
    PreparedModel& p = prepared();
    if (!p.ready) return;  // its failure has been told
    p.ready = false;
    std::string error;
    if (putInPlace(p.temporary, p.path, error)) {
        host::testing::transcript("model saved: " + p.path.filename().string() + " (" + modelCounts() + ")");
        return;
    }
    std::error_code ignored;
    fs::remove(p.temporary, ignored);
    modelSaveFailed(error);
}

void dropPreparedModel() {
    PreparedModel& p = prepared();
    if (!p.ready) return;
    p.ready = false;
    std::error_code ignored;
    fs::remove(p.temporary, ignored);
}

void onDocumentFile(const host::kx::FileEvent& event) {
    const bool projectDocument =
        !event.reading && inProject(event.path) == host::platform::projectName() + ".nadu";
    if (event.text) {
        if (projectDocument) prepareModelBeside(*event.text);
        return;
    }
    // A failed read or write is told by the object framework itself; a failed write of a document the
    // session asked for makes the run fail (exit 1), as any output that could not be written does.
    if (!event.ok) {
        if (event.reading) return;
        if (projectDocument) dropPreparedModel();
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
    if (projectDocument) putModelInPlace();
}

} // namespace

std::string documentMark(const std::string& document) {
    // 64-bit FNV-1a over every byte, with the length: any change of the document changes the mark.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : document) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digest(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) digest[static_cast<std::size_t>(i)] = kHex[hash & 15];
    return std::to_string(document.size()) + ":" + digest;
}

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
    const fs::path temporary = temporaryOf(model);
    std::error_code ec;
    if (fresh) {
        for (const fs::path& p : {document, model, temporary}) {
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
    const bool hasTemporary = fs::is_regular_file(temporary, ec);
    if (!hasDocument && !hasModel && !hasTemporary) return true;
    const auto refused = [&](const std::string& reason) {
        error = "cannot read the project " + shown + ": " + reason + "; nothing was run";
        return false;
    };
    // The mark of the document found; empty when there is none or it cannot be read (the module then
    // reports its read).
    std::string mark, content, reason;
    if (hasDocument && readWhole(document, content, reason)) mark = documentMark(content);
    std::string found = hasDocument ? document.filename().string() : "no document";

    // A model file left complete by a save cut short after the document's rename: it names this very
    // document, so it is the model of the document's save and takes the place of the older model file.
    if (hasTemporary && !mark.empty() && readWhole(temporary, content, reason) &&
        host::bek::modelFileDocument(content) == mark && host::bek::readModelFile(content, reason)) {
        if (!putInPlace(temporary, model, reason)) return refused(reason);
        host::testing::transcript("project read: " + shown + " (" + found + ", " + model.filename().string() +
                                  ": " + modelCounts() + ", put in place from " + temporary.filename().string() +
                                  ", which the document's save left)");
        return true;
    }
    if (hasModel) {
        // A model file that names no document (an older file) is taken as it is.
        if (!readWhole(model, content, reason) ||
            !host::bek::readModelFile(content, reason, mark.empty() ? nullptr : &mark))
            return refused(model.filename().string() + ": " + reason);
        found += ", " + model.filename().string() + ": " + modelCounts();
    } else {
        found += ", no model file: the model starts empty";
    }
    // What a save cut short before the document's write left is of no use: the files found are one pair.
    if (hasTemporary) fs::remove(temporary, ec);
    if (!hasDocument && !hasModel) return true;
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
