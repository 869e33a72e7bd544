#include "kx/kx_file.h"

#include <cerrno>
#include <cstring>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kx/kx_state.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace kx_detail {

std::string toUtf8(const std::wstring& text) { return platform::toNarrow(text); }

namespace {

std::string systemReason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string parentDir(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

bool readWholeFile(const std::string& path, std::string& content, std::string& reason) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        reason = "路径无效";
        return false;
    }
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) {
        reason = errno == ENOENT ? std::string("文件不存在") : systemReason("无法打开");
        return false;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "不是普通文件";
        return false;
    }
    content.clear();
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = systemReason("读取失败");
            return false;
        }
        if (n == 0) break;
        content.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

void removeStaleTemporaries(const std::string& path) {
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) return;
    const std::string dir = parentDir(path);
    const auto slash = path.find_last_of('/');
    const std::string prefix = "." + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        // mkostemp's six characters after the prefix, nothing else: only this document's temporaries.
        if (entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0) stale.push_back(entry);
    }
    ::closedir(d);
    for (const std::string& entry : stale) {
        const std::string full = dir + "/" + entry;
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.c_str());
    }
}

bool writeFileAtomically(const std::string& path, const std::string& content, std::string& reason) {
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) {
        reason = "路径无效";
        return false;
    }
    // What a save that was killed before its rename left behind goes first.
    removeStaleTemporaries(path);
    const std::string dir = parentDir(path);
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = dir + "/." + name + ".tmp-XXXXXX";
    Fd f;
    f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (f.fd < 0) {
        reason = systemReason("无法创建临时文件");
        return false;
    }
    auto fail = [&](std::string why) {
        reason = std::move(why);
        if (f.fd >= 0) ::close(f.fd);
        f.fd = -1;
        ::unlink(temp.c_str());
        return false;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(f.fd, 0666 & ~mask);
    if (diagnostics().failWrites) {
        writeAll(f.fd, content.data(), content.size() / 2);
        return fail("写入失败（测试）");
    }
    if (!writeAll(f.fd, content.data(), content.size())) return fail(systemReason("写入失败"));
    if (::fsync(f.fd) != 0) return fail(systemReason("写入失败"));
    if (::close(f.fd) != 0) {
        f.fd = -1;
        return fail(systemReason("写入失败"));
    }
    f.fd = -1;
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(systemReason("无法替换文件"));
    Fd d;
    d.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd >= 0) ::fsync(d.fd);
    return true;
}

void reportFileFailure(bool reading, const std::string& path, const std::string& reason) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string message = (reading ? "文档读取失败：" : "文档保存失败：") + name + "：" + reason;
    diagnostics().lastError = message;
    host::testing::transcript(message);
}

} // namespace kx_detail
