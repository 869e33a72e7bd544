#include "platform/json_file.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/platform_state.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace {

// The largest JSON file read, in bytes: far above any template, far below what would exhaust memory.
constexpr std::size_t kLargestJsonFile = std::size_t(64) << 20;

// Reads a regular file of at most kLargestJsonFile bytes. Devices (/dev/zero), FIFOs and directories are
// refused without reading; the file is opened without blocking, so a FIFO with no writer cannot hang.
bool readRegularFile(const std::string& path, std::string& text) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<unsigned long long>(st.st_size) <= kLargestJsonFile;
    text.clear();
    char buf[1 << 16];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kLargestJsonFile) ok = false;  // grew while being read
    }
    ::close(fd);
    return ok;
}

} // namespace

bool qFileToJson(Json::Value& doc, const std::wstring& path) {
    const std::string narrow = platform::toNarrow(path);
    host::testing::logCall("qFileToJson", host::platform::detail::quoted(narrow));
    try {
        std::string text;
        if (!readRegularFile(narrow, text)) return false;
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
