// The tools helper's template file dialogs: they start in the current project's folder and leave the
// process's current directory as they found it.
#include <string>

#include "generation/MIRU_ToolsHelper.h"
#include "platform.h"
#include "win/cstring.h"

namespace {

using FileDialog = bool (*)(HWND, const std::wstring&, std::wstring&, const wchar_t*);

// The project path up to and including its last separator ("\" or, for the host's native paths, "/");
// empty when it has none.
std::wstring ProjectFolder() {
    CString path, name;
    libPlatform::GetCurrentProject(path, name);
    const std::wstring& text = path.str();
    const std::size_t cut = text.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : text.substr(0, cut + 1);
}

bool RunFileDialog(FileDialog dialog, std::wstring& path, const wchar_t* filter) {
    wchar_t remembered[1024] = {};
    const DWORD length = GetCurrentDirectoryW(1024, remembered);
    const bool haveDirectory = length > 0 && length < 1024;
    const bool chosen = dialog(nullptr, ProjectFolder(), path, filter);
    if (haveDirectory) (void)SetCurrentDirectoryW(remembered);
    return chosen;
}

} // namespace

bool MIRU_ToolsHelper::SelectOpenFile(std::wstring& path, const wchar_t* filter) {
    return RunFileDialog(&FileUtil::SelectOpenFilePath, path, filter);
}

bool MIRU_ToolsHelper::SelectSaveFile(std::wstring& path, const wchar_t* filter) {
    return RunFileDialog(&FileUtil::SelectSaveFilePath, path, filter);
}
