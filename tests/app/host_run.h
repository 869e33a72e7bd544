// What the end-to-end tests of miru-host share: a folder of the test's own, miru-host run in it on a
// session text, and the reading of what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace miru::testing {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The text as one word of a POSIX shell command line.
inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline Json::Value parseJson(const std::string& text) {
    Json::Value root;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    std::string errors;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    return root;
}

struct Outcome {
    int code = -1;
    std::string out, err;
};

// Each test gets an empty folder named after the fixture's prefix and the test, removed again after it.
class HostRunTest : public ::testing::Test {
protected:
    explicit HostRunTest(std::string prefix) : m_prefix(std::move(prefix)) {}

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (m_prefix + "-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a command line in the test's folder; its standard output and error are kept.
    Outcome shell(const std::string& command) {
        const std::string full = "cd " + shellQuoted(dir.string()) + " && " + command + " >stdout.txt 2>stderr.txt";
        const int status = std::system(full.c_str());
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = readText(dir / "stdout.txt");
        o.err = readText(dir / "stderr.txt");
        return o;
    }
    // miru-host with these arguments, after an environment prefix ("MIRU_MODULE=... ").
    Outcome host(const std::string& arguments, const std::string& environment = "") {
        return shell(environment + " " + shellQuoted(MIRU_HOST_EXE) + " " + arguments);
    }
    // miru-host on the session text, with its outputs in "out".
    Outcome session(const std::string& text, const std::string& environment = "") {
        writeText(dir / "s.session", text);
        return host("s.session --out out", environment);
    }
    std::string outTranscript() const { return readText(dir / "out/transcript.txt"); }

    fs::path dir;

private:
    std::string m_prefix;
};

} // namespace miru::testing
