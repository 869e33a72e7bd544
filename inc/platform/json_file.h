// JSON files of the host.
#pragma once

#include <string>

namespace Json {
class Value;
}

// Reads and parses a JSON file (a UTF-8 byte-order mark is accepted). Only regular files of up to 64 MiB
// are read (a device, FIFO or directory is refused without waiting). On a missing, unreadable, too large
// or not regular file or a parse error it returns false and leaves `doc` as it was.
bool qFileToJson(Json::Value& doc, const std::wstring& path);
// Writes the document as indented JSON with raw UTF-8 strings, replacing the file only when the whole
// text was written. Returns false on failure, leaving any old file whole.
bool qJsonToFile(const Json::Value& doc, const std::wstring& path);
