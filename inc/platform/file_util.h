// The host's file dialogs and directory creation.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace FileUtil {

// The open-file dialog. On a chosen file it sets `path` and returns true; on cancel it returns false and
// leaves `path` as it was. `filter` is a list of NUL-terminated texts ending with an empty one
// ("(description)\0*.ext\0\0"). The dialog may change the process's current directory.
bool SelectOpenFilePath(HWND owner, const std::wstring& initialFolder, std::wstring& path, const wchar_t* filter);
// The save-file dialog; as above. The chosen path is returned as it is (no extension added).
bool SelectSaveFilePath(HWND owner, const std::wstring& initialFolder, std::wstring& path, const wchar_t* filter);

} // namespace FileUtil

namespace DirectoryUtil {

// Creates the directory and its parents as needed; true when the directory exists afterwards.
bool MakeSurePathExistsW(const std::wstring& dir);

} // namespace DirectoryUtil
