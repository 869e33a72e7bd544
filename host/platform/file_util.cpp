#include "platform/file_util.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/platform_state.h"
#include "platform/platform_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace host::platform {
namespace {

struct DialogState {
    std::vector<FileDialog> shown;
    std::string directory;  // empty: the system's temporary folder
    std::string before;     // the current directory before a dialog first moved it; reset goes back there
};

DialogState& dialogs() {
    static DialogState s;
    return s;
}

std::vector<std::string> filterTexts(const wchar_t* filter) {
    std::vector<std::string> out;
    if (filter == nullptr) return out;
    while (*filter != L'\0') {
        const std::wstring piece(filter);
        out.push_back(::platform::toNarrow(piece));
        filter += piece.size() + 1;
    }
    return out;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) {
        if (!out.empty()) out += '|';
        out += t;
    }
    return out;
}

// A real file dialog leaves the process in the folder it browsed; so does this one, so that tests see
// whether the caller restores its current directory.
void moveCurrentDirectory() {
    if (dialogs().before.empty()) {
        std::error_code ec;
        dialogs().before = std::filesystem::current_path(ec).string();
    }
    const std::string dir = dialogDirectory();
    if (::chdir(dir.c_str()) != 0) host::testing::violation("file dialog: cannot enter " + dir);
}

// An answered path as the dialog gives it back: a relative one is taken in the folder the dialog opens in.
std::string resolved(const std::string& answer, const std::string& initialFolder) {
    const std::filesystem::path path(answer);
    if (answer.empty() || path.is_absolute()) return answer;
    const std::filesystem::path folder(initialFolder.empty() ? dialogDirectory() : initialFolder);
    return (folder / path).lexically_normal().string();
}

bool runDialog(bool save, const std::wstring& initialFolder, std::wstring& path, const wchar_t* filter) {
    FileDialog d;
    d.save = save;
    d.initialFolder = ::platform::toNarrow(initialFolder);
    d.filter = filterTexts(filter);
    const char* name = save ? "FileUtil::SelectSaveFilePath" : "FileUtil::SelectOpenFilePath";
    host::testing::logCall(name, detail::quoted(d.initialFolder) + ", " + detail::quoted(joined(d.filter)));
    host::testing::transcript(std::string(save ? "save file dialog" : "open file dialog") + " in \"" +
                              d.initialFolder + "\" for " + joined(d.filter));

    const host::testing::Answer* next = host::testing::peekAnswer();
    if (next != nullptr && next->kind == host::testing::Answer::Kind::File) {
        d.chosen = true;
        host::testing::Answer a = host::testing::takeAnswer();
        d.path = resolved(a.text, d.initialFolder);
        a.text = d.path;  // the transcript shows the file the answer names
        host::testing::transcriptAnswer(a);
        path = ::platform::toWide(d.path);
    } else if (next != nullptr && next->kind == host::testing::Answer::Kind::FileCancel) {
        host::testing::transcriptAnswer(host::testing::takeAnswer());
    } else {
        host::testing::transcript("> file cancel (no file answer)");
    }
    moveCurrentDirectory();
    const bool chosen = d.chosen;
    dialogs().shown.push_back(std::move(d));
    return chosen;
}

} // namespace

const std::vector<FileDialog>& fileDialogs() { return dialogs().shown; }

std::string dialogDirectory() {
    if (!dialogs().directory.empty()) return dialogs().directory;
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/") : tmp.string();
}

void setDialogDirectory(const std::string& dir) { dialogs().directory = dir; }

namespace detail {
void resetFileDialogs() {
    // A folder that is gone since leaves the process where it is.
    [[maybe_unused]] const bool back = dialogs().before.empty() || ::chdir(dialogs().before.c_str()) == 0;
    dialogs() = DialogState{};
}
} // namespace detail

} // namespace host::platform

namespace FileUtil {

bool SelectOpenFilePath(HWND, const std::wstring& initialFolder, std::wstring& path, const wchar_t* filter) {
    return host::platform::runDialog(false, initialFolder, path, filter);
}

bool SelectSaveFilePath(HWND, const std::wstring& initialFolder, std::wstring& path, const wchar_t* filter) {
    return host::platform::runDialog(true, initialFolder, path, filter);
}

} // namespace FileUtil

namespace DirectoryUtil {

bool MakeSurePathExistsW(const std::wstring& dir) {
    const std::string narrow = ::platform::toNarrow(dir);
    host::testing::logCall("DirectoryUtil::MakeSurePathExistsW", host::platform::detail::quoted(narrow));
    if (narrow.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(narrow, ec);
    return std::filesystem::is_directory(narrow, ec);
}

} // namespace DirectoryUtil
