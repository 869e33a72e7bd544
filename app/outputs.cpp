/*
 * Puts a run's results on disk under one output folder. Text files go through writeWhole, while
 * pictures are drawn by the host into the "views" and "dialogs" subfolders. Dialog pictures are
 * switched on before the session and off after it, because they are made as it runs. The views can
 * be written during the run, and writeOutputs is then told to leave them alone.
 */
#include "outputs.h"

#include "pelmar/pelmar_testing.h"
#include "testing.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace miru::app {
namespace fs = std::filesystem;

bool writeWhole(const fs::path& path, const std::string& content, std::string& error) {
    return writeWhole(path, [&content](std::ostream& out) { out << content; }, error);
}

bool writeWhole(const fs::path& path, const std::function<void(std::ostream&)>& write, std::string& error) {
    fs::path temporary = path;
    // The temporary name is in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. If opening fails, `write` is
        // skipped and the state test below reports it.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) write(out);
        // Flushing first brings a late failure, such as a full disk, into the stream state while
        // the old file is still untouched.
        out.flush();
        if (!out) {
            error = "cannot write " + path.string();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<fs::path> makeOutputFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        error = "cannot create the output folder " + folder + (ec ? ": " + ec.message() : ": not a folder");
        return std::nullopt;
    }
    // canonical needs an existing path, so it follows the creation; it also resolves symbolic
    // links.
    fs::path absolute = fs::canonical(folder, ec);
    if (ec) {
        error = "cannot resolve the output folder " + folder + ": " + ec.message();
        return std::nullopt;
    }
    return absolute;
}

// Creates the picture folder and removes the pictures with that extension that an earlier run left.
static bool freshPictureFolder(const fs::path& pictures, const char* extension, std::string& error) {
    std::error_code ec;
    fs::create_directories(pictures, ec);
    if (ec) {
        error = "cannot create " + pictures.string() + ": " + ec.message();
        return false;
    }
    // Paths are collected before removal because deleting entries during a directory iteration
    // leaves it unspecified whether the iterator still yields them.
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(pictures, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) old.push_back(entry.path());
    for (const auto& p : old)
        fs::remove(p, ec);
    return true;
}

bool writeViews(const fs::path& folder, std::string& error) {
    const fs::path views = folder / "views";
    if (!freshPictureFolder(views, ".svg", error)) return false;
    std::string message;
    if (!host::testing::writeViews(views.string(), &message)) {
        error = "cannot write the views into " + views.string() + (message.empty() ? "" : ": " + message);
        return false;
    }
    return true;
}

bool startDialogPictures(const fs::path& folder, std::string& error) {
    const fs::path dialogs = folder / "dialogs";
    if (!freshPictureFolder(dialogs, ".png", error)) return false;
    host::testing::setDialogPictures(dialogs.string());
    return true;
}

std::string stopDialogPictures() {
    std::string failures;
    // The first failure carries the introduction and later ones are joined with "; ", so no
    // failures give an empty string.
    for (const std::string& e : host::testing::dialogPictureErrors())
        failures += (failures.empty() ? "cannot picture the dialogs: " : "; ") + e;
    host::testing::setDialogPictures("");
    return failures;
}

bool writeModelPictures(const fs::path& folder, std::string& error) {
    const fs::path views = folder / "views";
    std::error_code ec;
    fs::create_directories(views, ec);
    std::string message;
    // A folder error short-circuits the host call, so the message below takes its reason from `ec`
    // or from the host, whichever failed.
    if (ec || !host::testing::writeModelPictures(views.string(), &message)) {
        error = "cannot picture the model into " + views.string() + ": " + (ec ? ec.message() : message);
        return false;
    }
    return true;
}

bool writeOutputs(const fs::path& folder, bool views, std::string& error) {
    // Each output is tried, so that one that cannot be written does not cost the others. The model pictures
    // come after the views, whose writing removes the svg pictures it finds, and show the model at the end.
    std::string errors[5];
    // A braced list is evaluated left to right, which guarantees the order the pictures depend on.
    // Each entry's position matches its slot in `errors`, and views that were not asked for count
    // as written.
    const bool written[] = {writeWhole(folder / "model.json", host::testing::writeModelJson, errors[0]),
                            writeWhole(folder / "transcript.txt", host::testing::transcriptText(), errors[1]),
                            !views || writeViews(folder, errors[2]),
                            writeWhole(folder / "combinations.json", host::testing::combinationsJson(), errors[3]),
                            writeModelPictures(folder, errors[4])};
    error.clear();
    // If entries 1 and 4 fail, the result is both messages joined by "; ". Every failing writer
    // sets a non-empty message, so an empty `error` means that all succeeded.
    for (int i = 0; i < 5; ++i)
        if (!written[i]) error += (error.empty() ? "" : "; ") + errors[i];
    return error.empty();
}

} // namespace miru::app
