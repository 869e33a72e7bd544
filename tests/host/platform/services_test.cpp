/*
 * Tests the host services that touch files and project state: project paths, the parameter store,
 * file dialogs, folder creation and JSON files. Each test works in its own temporary folder, and
 * the fixture restores the current directory and the host state afterwards. File dialogs show no
 * window; they take answers queued beforehand and record what was asked, both in a list and in the
 * transcript. The JSON tests check that refused reads leave the document untouched and that failed
 * writes leave the target as it was.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "platform/file_util.h"
#include "platform/json_file.h"
#include "platform/lib_param.h"
#include "platform/lib_platform.h"
#include "platform/platform_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace fs = std::filesystem;
namespace ht = host::testing;

namespace {

class PlatformServices : public ::testing::Test {
protected:
    void SetUp() override {
        ht::resetHost();
        // Named after the running test, so tests do not see each other's files.
        m_dir = fs::temp_directory_path() / ("miru_platform_" + std::string(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since several checks depend on a
        // file being absent.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Remembered because file dialogs move the current directory of the process.
        m_cwd = fs::current_path();
    }
    void TearDown() override {
        // The process has to leave the folder before it is deleted, or its current directory would
        // no longer exist.
        fs::current_path(m_cwd);
        fs::remove_all(m_dir);
        ht::resetHost();
    }

    static std::string readFile(const fs::path& p) {
        // Binary mode keeps the bytes as written, so line ends and UTF-8 can be compared exactly.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
    fs::path m_cwd;
};

TEST_F(PlatformServices, ProjectFolderEndsWithASeparator) {
    // Without a project both texts are empty; no lone separator is returned.
    EXPECT_EQ(libPlatform::GetDirectoryPathProject(), L"");
    EXPECT_EQ(libPlatform::GetFileNameProject(), L"");
    ht::setProject("/tmp/工程", "P1");
    EXPECT_EQ(libPlatform::GetDirectoryPathProject(), L"/tmp/工程/");
    EXPECT_EQ(libPlatform::GetFileNameProject(), L"P1");
    // A folder that already ends with a separator does not get a second one.
    ht::setProject("/tmp/b/", "P2");
    EXPECT_EQ(libPlatform::GetDirectoryPathProject(), L"/tmp/b/");
    ht::resetHost();
    EXPECT_EQ(libPlatform::GetDirectoryPathProject(), L"");
}

TEST_F(PlatformServices, ParameterStore) {
    host::testing::CallLogScope recordCalls;
    EXPECT_EQ(libParam::GetJBFY(), 0.0);
    host::platform::setJBFY(0.35);
    EXPECT_EQ(libParam::GetJBFY(), 0.35);

    // The fourth number is a marker: for this parameter three values are stored, and 99 must not
    // be among them.
    float values[4] = {1.5f, 2.0f, 0.25f, 99.0f};
    libParam::SetValueF32Vec(2106, values);
    EXPECT_EQ(host::platform::paramVector(2106), (std::vector<float>{1.5f, 2.0f, 0.25f}));
    values[0] = 7;  // the store keeps a copy
    EXPECT_EQ(host::platform::paramVector(2106)->at(0), 1.5f);
    EXPECT_TRUE(ht::violations().empty());

    // No vector is stored for this number. The call is noted as a violation, and the null pointer
    // below adds the second one.
    libParam::SetValueF32Vec(1, values);
    EXPECT_FALSE(host::platform::paramVector(1).has_value());
    libParam::SetValueF32Vec(2106, nullptr);
    EXPECT_EQ(ht::violations().size(), 2u);

    libParam::Save();
    EXPECT_EQ(host::platform::paramSaveCount(), 1);
    EXPECT_EQ(ht::countCalls("libParam::Save"), 1u);

    // The reset clears the single value, the vectors and the save count alike.
    ht::resetHost();
    EXPECT_EQ(libParam::GetJBFY(), 0.0);
    EXPECT_FALSE(host::platform::paramVector(2106).has_value());
    EXPECT_EQ(host::platform::paramSaveCount(), 0);
}

TEST_F(PlatformServices, FileDialogsTakeTheQueuedAnswerOrCancel) {
    host::platform::setDialogDirectory(m_dir.string());
    const wchar_t filter[] = L"(miru_ac.config)\0*.miru_ac.config\0";  // the literal adds the closing NUL
    // Answers are used in the order they are queued: the first dialog gets the path, the second
    // the cancel, and the third meets an answer meant for something else.
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::File, 0, "/data/模板.miru_ac.config"));
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::FileCancel));
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::Ok));

    std::wstring path = L"old";
    EXPECT_TRUE(FileUtil::SelectOpenFilePath(nullptr, L"/start/", path, filter));
    EXPECT_EQ(path, L"/data/模板.miru_ac.config");
    EXPECT_EQ(fs::current_path(), fs::canonical(m_dir));  // the dialog moved the current directory

    // Moved back first, so that the check after the cancelled dialog proves a move of its own and
    // not the one before it.
    fs::current_path(m_cwd);
    path = L"old";
    EXPECT_FALSE(FileUtil::SelectSaveFilePath(nullptr, L"/start/", path, filter));
    // A cancelled dialog leaves the caller's path unchanged.
    EXPECT_EQ(path, L"old");
    EXPECT_EQ(fs::current_path(), fs::canonical(m_dir));  // also on cancel

    // An answer of another kind is not for a file dialog: it stays queued and the dialog cancels.
    EXPECT_FALSE(FileUtil::SelectOpenFilePath(nullptr, L"", path, filter));
    // Fatal if the answer was consumed, because it is taken from the queue on the next line.
    ASSERT_TRUE(ht::hasAnswer());
    EXPECT_EQ(ht::takeAnswer().kind, ht::Answer::Kind::Ok);
    // The queue is empty now, so this dialog cancels too; a missing filter is accepted.
    EXPECT_FALSE(FileUtil::SelectOpenFilePath(nullptr, L"", path, nullptr));

    // The host reset takes the process back to where it was before the first dialog moved it.
    EXPECT_EQ(fs::current_path(), fs::canonical(m_dir));
    // The records are copied before the reset, which empties them; the checks further down use the
    // copies.
    const auto shown = host::platform::fileDialogs();
    const std::string text = ht::transcriptText();
    ht::resetHost();
    EXPECT_EQ(fs::current_path(), m_cwd);
    EXPECT_TRUE(host::platform::fileDialogs().empty());

    // Cancelled dialogs are recorded as well, so all four calls appear.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(shown[0].save);
    EXPECT_TRUE(shown[1].save);
    EXPECT_EQ(shown[0].initialFolder, "/start/");
    // The filter is a run of NUL-separated texts closed by an additional NUL. It splits into the
    // label and the pattern, without an empty piece at the end.
    EXPECT_EQ(shown[0].filter, (std::vector<std::string>{"(miru_ac.config)", "*.miru_ac.config"}));
    EXPECT_TRUE(shown[3].filter.empty());
    // A queued cancel reads "file cancel", while a dialog that found no usable answer adds "(no
    // file answer)", so the transcript tells the two apart.
    EXPECT_EQ(text,
              "open file dialog in \"/start/\" for (miru_ac.config)|*.miru_ac.config\n"
              "> file \"/data/模板.miru_ac.config\"\n"
              "save file dialog in \"/start/\" for (miru_ac.config)|*.miru_ac.config\n"
              "> file cancel\n"
              "open file dialog in \"\" for (miru_ac.config)|*.miru_ac.config\n"
              "> file cancel (no file answer)\n"
              "open file dialog in \"\" for \n"
              "> file cancel (no file answer)\n");
}

TEST_F(PlatformServices, MakeSurePathExists) {
    const fs::path deep = m_dir / "a" / "b" / "c";
    // All three missing levels are created in one call. The repeat below succeeds too, as an
    // existing folder counts as success.
    EXPECT_TRUE(DirectoryUtil::MakeSurePathExistsW(deep.wstring()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(DirectoryUtil::MakeSurePathExistsW(deep.wstring()));
    EXPECT_FALSE(DirectoryUtil::MakeSurePathExistsW(L""));
    // The temporary stream is closed at the end of the statement, so the file is on disk for the
    // checks below.
    std::ofstream(m_dir / "file") << "x";
    // A regular file occupies the name, and in the next check it stands where a parent folder is
    // needed; neither can become a folder.
    EXPECT_FALSE(DirectoryUtil::MakeSurePathExistsW((m_dir / "file").wstring()));
    EXPECT_FALSE(DirectoryUtil::MakeSurePathExistsW((m_dir / "file" / "sub").wstring()));
}

TEST_F(PlatformServices, JsonFilesRoundTripWithRawUtf8) {
    Json::Value doc;
    doc["RECBeam"]["Name"] = "桁架梁";
    // This value is exact in binary, so the comparison after reading back needs no tolerance.
    doc["RECBeam"]["Length"] = 8000.5;
    const fs::path file = m_dir / "t.miru_tb_rec.config";
    ASSERT_TRUE(qJsonToFile(doc, file.wstring()));
    const std::string text = readFile(file);
    EXPECT_NE(text.find("桁架梁"), std::string::npos);
    EXPECT_EQ(text.find("\\u"), std::string::npos);

    Json::Value back;
    ASSERT_TRUE(qFileToJson(back, file.wstring()));
    EXPECT_EQ(back, doc);

    // A UTF-8 byte order mark before the text is skipped. The brace ends the last hex escape,
    // since it is not a hexadecimal digit.
    std::ofstream(m_dir / "bom.json", std::ios::binary) << "\xEF\xBB\xBF{\"a\": 1}";
    Json::Value bom;
    EXPECT_TRUE(qFileToJson(bom, (m_dir / "bom.json").wstring()));
    EXPECT_EQ(bom["a"].asInt(), 1);
}

TEST_F(PlatformServices, JsonReadFailuresLeaveTheDocument) {
    // The text breaks off after the colon. The document must remain null and not be left half
    // filled.
    std::ofstream(m_dir / "bad.json") << "{\"a\": ";
    Json::Value doc;
    EXPECT_FALSE(qFileToJson(doc, (m_dir / "bad.json").wstring()));
    EXPECT_TRUE(doc.isNull());
    // A complete value followed by a second one is refused as well: the file must hold a single
    // document.
    std::ofstream(m_dir / "extra.json") << "{\"a\": 1} {\"b\": 2}";
    EXPECT_FALSE(qFileToJson(doc, (m_dir / "extra.json").wstring()));
    EXPECT_FALSE(qFileToJson(doc, (m_dir / "missing.json").wstring()));
    EXPECT_FALSE(qFileToJson(doc, m_dir.wstring()));
    EXPECT_TRUE(doc.isNull());
}

// Only regular files are read: a device is not read until memory runs out, a FIFO without a writer does
// not block, and a file above the size limit is refused.
TEST_F(PlatformServices, JsonReadsOnlyRegularFilesOfBoundedSize) {
    Json::Value doc;
    EXPECT_FALSE(qFileToJson(doc, L"/dev/zero"));
    EXPECT_FALSE(qFileToJson(doc, L"/dev/null"));
    const fs::path fifo = m_dir / "fifo.json";
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(qFileToJson(doc, fifo.wstring()));
    const fs::path big = m_dir / "big.json";
    {
        // The inner block closes the stream, so the whole content is written before the file is
        // read.
        std::ofstream out(big, std::ios::binary);
        out << "[";
        const std::string chunk(1 << 20, ' ');
        // 65 blocks of 1 MiB between brackets form a valid empty array of a little over 65 MiB.
        // Only the size can be the reason for refusing it.
        for (int i = 0; i < 65; ++i) out << chunk;
        out << "]";
    }
    EXPECT_FALSE(qFileToJson(doc, big.wstring()));
    // The same path with short content is accepted, which shows that neither the name nor the
    // earlier refusal matters.
    std::ofstream(big, std::ios::binary | std::ios::trunc) << "[1]";
    EXPECT_TRUE(qFileToJson(doc, big.wstring()));
    EXPECT_EQ(doc.size(), 1u);
}

TEST_F(PlatformServices, FailedJsonWriteLeavesTheOldFileWhole) {
    Json::Value doc;
    doc["a"] = 1;
    // The missing parent folders are not created by the write; it fails instead.
    EXPECT_FALSE(qJsonToFile(doc, (m_dir / "no" / "such" / "dir.json").wstring()));
    EXPECT_FALSE(qJsonToFile(doc, L""));

    // The target is a directory: the write cannot replace it and nothing beside it remains.
    const fs::path target = m_dir / "target";
    // The folder inside makes the target non-empty, so it can neither be replaced by a file nor
    // pass for unchanged if its content were lost.
    fs::create_directories(target / "inner");
    EXPECT_FALSE(qJsonToFile(doc, target.wstring()));
    EXPECT_TRUE(fs::is_directory(target / "inner"));
    // A leftover temporary file beside the target would carry this name.
    EXPECT_FALSE(fs::exists(m_dir / "target.tmp~"));

    const fs::path file = m_dir / "keep.json";
    std::ofstream(file) << "{\"old\": true}\n";
    ASSERT_TRUE(qJsonToFile(doc, file.wstring()));
    // The new document replaces the old content completely. The format is fixed as well: four
    // spaces of indent, blanks around the colon and a final line break.
    EXPECT_EQ(readFile(file), "{\n    \"a\" : 1\n}\n");
}

// A relative path answered is taken in the folder the dialog opens in: its initial folder, else the folder
// the dialogs browse. An absolute path stays as it is.
TEST_F(PlatformServices, FileDialogsTakeARelativeAnswerInTheFolderTheyOpenIn) {
    // This is the folder used when the initial folder is empty, as in the last case.
    host::platform::setDialogDirectory(m_dir.string());
    // The second case has no closing separator and contains "..": "/proj" with "sub/../t/bay.json"
    // becomes "/proj/t/bay.json", so the joined path is also normalised.
    const struct {
        const wchar_t* initialFolder;
        const char* answer;
        std::string path;
    } cases[] = {
        {L"/proj/", "bay.miru_cpc.config", "/proj/bay.miru_cpc.config"},
        {L"/proj", "sub/../t/bay.json", "/proj/t/bay.json"},
        {L"/proj/", "/elsewhere/bay.json", "/elsewhere/bay.json"},
        {L"", "bay.json", (m_dir / "bay.json").string()},
    };
    for (const auto& c : cases) {
        ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::File, 0, c.answer));
        std::wstring path;
        EXPECT_TRUE(FileUtil::SelectOpenFilePath(nullptr, c.initialFolder, path, nullptr)) << c.answer;
        EXPECT_EQ(path, ::platform::toWide(c.path)) << c.answer;
        // The caller, the dialog record and the transcript must all show the resolved path, not
        // the answer as it was queued.
        EXPECT_EQ(host::platform::fileDialogs().back().path, c.path) << c.answer;
        EXPECT_EQ(ht::transcriptLines().back(), "> file \"" + c.path + "\"") << c.answer;
    }
    fs::current_path(m_cwd);
}

} // namespace
