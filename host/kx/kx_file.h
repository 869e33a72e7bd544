// File access of the document reader and writer: path text, whole-file read, atomic replace, failure report.
#pragma once

#include <string>
#include <string_view>

namespace kx_detail {

// UTF-8 form of a wide path (code points that are not valid become U+FFFD).
std::string toUtf8(const std::wstring& text);

// Reads the whole file; false with a reason when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content, std::string& reason);

// Appends the text as a JSON string, quoted and escaped exactly as JsonCpp's compact writer with emitUTF8
// does: '"', '\\' and the controls \b \f \n \r \t by their short escapes, the other bytes below 0x20 as
// \u00xx, every other byte as it is.
void appendJsonString(std::string& out, std::string_view text);

// Writes content to a temporary file beside path, flushes it to disk and renames it over path. On any
// failure the temporary file is removed, path is left as it was, and the reason is given.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string& reason);

// Removes the temporary files ".NAME.tmp-XXXXXX" that saves of this path killed before their rename left
// beside it (regular files only; errors are ignored).
void removeStaleTemporaries(const std::string& path);

// Records the failure of a document read or write and tells the user, naming the file.
void reportFileFailure(bool reading, const std::string& path, const std::string& reason);

} // namespace kx_detail
