#include "platform/json_file.h"

#include <json/json.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/platform_state.h"
#include "platform/wide_text.h"
#include "testing.h"

bool qFileToJson(Json::Value& doc, const std::wstring& path) {
    const std::string narrow = platform::toNarrow(path);
    host::testing::logCall("qFileToJson", host::platform::detail::quoted(narrow));
    try {
        std::ifstream in(narrow, std::ios::binary);
        if (!in) return false;
        std::ostringstream buf;
        buf << in.rdbuf();
        if (in.bad()) return false;
        std::string text = buf.str();
        if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;  // text after the document means a damaged file
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value parsed;
        std::string errors;
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) return false;
        doc = std::move(parsed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool qJsonToFile(const Json::Value& doc, const std::wstring& path) {
    const std::string narrow = platform::toNarrow(path);
    host::testing::logCall("qJsonToFile", host::platform::detail::quoted(narrow));
    if (narrow.empty()) return false;
    try {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "    ";
        builder["emitUTF8"] = true;
        const std::string text = Json::writeString(builder, doc) + "\n";
        // Write beside the target and rename over it, so a failed write leaves the old file whole.
        const std::string temp = narrow + ".tmp~";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) return false;
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.flush();
            if (!out) {
                out.close();
                std::remove(temp.c_str());
                return false;
            }
        }
        std::error_code ec;
        std::filesystem::rename(temp, narrow, ec);
        if (ec) {
            std::remove(temp.c_str());
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
