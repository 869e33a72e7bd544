// Runs the built miru-host on small sessions and checks its exit codes, messages and outputs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Outcome {
    int code = -1;
    std::string out, err;
};

class MiruHost : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("miru-host-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs miru-host with these arguments (and an environment prefix), in the test's folder.
    Outcome host(const std::string& arguments, const std::string& environment = "") {
        const std::string command = "cd " + shellQuoted(dir.string()) + " && " + environment + " " +
                                    shellQuoted(MIRU_HOST_EXE) + " " + arguments +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = readText(dir / "stdout.txt");
        o.err = readText(dir / "stderr.txt");
        return o;
    }
    Outcome session(const std::string& text, const std::string& environment = "") {
        writeText(dir / "s.session", text);
        return host("s.session --out out", environment);
    }

    fs::path dir;
};

TEST_F(MiruHost, BadStepStopsBeforeAnythingRuns) {
    const Outcome o = session("start\n# fine so far\nbogus 1\nstop\n");
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "3: unknown step \"bogus\"\n");
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST_F(MiruHost, StartAndStopWriteTheOutputs) {
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(fs::is_regular_file(dir / "out/model.json"));
    EXPECT_TRUE(fs::is_directory(dir / "out/views"));
    const std::string transcript = readText(dir / "out/transcript.txt");
    EXPECT_NE(transcript.find("> start\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("> stop\n"), std::string::npos) << transcript;
    EXPECT_LT(transcript.find("> start\n"), transcript.find("> stop\n"));
}

TEST_F(MiruHost, PicturesOfAnEarlierRunAreRemoved) {
    fs::create_directories(dir / "out/views");
    writeText(dir / "out/views/stale.svg", "<svg/>");
    writeText(dir / "out/views/notes.txt", "kept");
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_FALSE(fs::exists(dir / "out/views/stale.svg"));
    EXPECT_TRUE(fs::exists(dir / "out/views/notes.txt"));
}

TEST_F(MiruHost, UnusedAnswersFailTheRun) {
    const Outcome o = session("start\nset 10048 \"1000\"\nbox yes\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("2 answers were left unused:\n  set 10048 \"1000\" (line 2)\n  box yes (line 3)\n"),
              std::string::npos)
        << o.err;
    const std::string transcript = readText(dir / "out/transcript.txt");
    EXPECT_NE(transcript.find("miru-host: unused answer: set 10048 \"1000\" (line 2)\n"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("miru-host: unused answer: box yes (line 3)\n"), std::string::npos)
        << transcript;
}

TEST_F(MiruHost, UnknownCommandStopsTheRun) {
    const Outcome o = session("start\ncommand NoSuchThing\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("2: unknown command TELO_RQ1_NoSuchThing"), std::string::npos) << o.err;
    const std::string transcript = readText(dir / "out/transcript.txt");
    EXPECT_NE(transcript.find("> command NoSuchThing\n"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("> stop"), std::string::npos) << transcript;
}

TEST_F(MiruHost, ModuleThatCannotBeLoadedFails) {
    const Outcome o = session("start\n", "MIRU_MODULE=" + shellQuoted((dir / "missing.so").string()));
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("cannot load the module"), std::string::npos) << o.err;
}

TEST_F(MiruHost, BadArguments) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--bogus", "miru-host: unknown option --bogus\n"},
        {"a.session b.session", "miru-host: only one session file may be given\n"},
        {"--out", "miru-host: --out needs a folder\n"},
        {"missing.session", "miru-host: cannot read the session missing.session"},
    };
    for (const auto& c : cases) {
        const Outcome o = host(c.arguments);
        EXPECT_EQ(o.code, 2) << c.arguments;
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << c.arguments << ": " << o.err;
    }
}

TEST_F(MiruHost, OutputFolderThatIsAFileFails) {
    writeText(dir / "out", "not a folder");
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("cannot create the output folder out"), std::string::npos) << o.err;
}

} // namespace
