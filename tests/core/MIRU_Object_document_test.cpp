// The document and its file: the one document, its version and time stamp, save, save-as, load, read and
// clear, including the failures that must not cost the user data.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "platform.h"
#include "kx/kx_testing.h"
#include "platform/platform_testing.h"
#include "testing.h"

namespace fs = std::filesystem;

namespace {

// The process id in the folder name keeps test runs in parallel processes apart. SetUp only names
// the folder and does not make it, so a first save also has to create it.
class DocumentFile : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        folder = fs::temp_directory_path() / ("miru_document_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        host::testing::setProject(folder.string() + "/", "P1");
        file = folder / "P1.nadu";
    }
    void TearDown() override {
        host::testing::resetHost();
        fs::remove_all(folder);
    }

    // Binary mode keeps the bytes as they are, so that two contents can be compared exactly. A
    // file that cannot be opened gives an empty text.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const fs::path& path, const std::string& text) {
        // The folder may not exist yet, because SetUp leaves it unmade.
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next read.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A grid in the document with a recognisable x spacing list.
    static KX_ID NewGrid(std::vector<double> xs) {
        // The id is returned and not the pointer, because the id still finds the grid after the
        // document has been read again.
        MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
        EXPECT_NE(grid.Ptr(), nullptr);
        EXPECT_TRUE(grid->SetXDistances(xs));
        return grid->GetID();
    }
    // Counts through the class record and not through cur_rq_doc, which would create a document
    // just by being asked.
    static std::size_t Documents() { return MIRU_Document::RTTI()->GetObjects().size(); }
    static std::vector<double> GridXs(KX_ID id) {
        MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
        // A grid that is gone gives an empty list, so a lost grid shows up as a failed comparison
        // and not as a crash.
        return grid.Ptr() ? grid->GetXDistances() : std::vector<double>{};
    }

    fs::path folder;
    fs::path file;
};

TEST_F(DocumentFile, ThePathIsFolderPlusNamePlusExtension) {
    EXPECT_EQ(DocumentFilePath(), (folder / "P1.nadu").wstring());
    host::testing::setProject(folder.string() + "/", "变电站");
    // The expected path is converted from UTF-8 text, so the Chinese name is compared without
    // going through the locale.
    EXPECT_EQ(DocumentFilePath(), AStrToWStr(folder.string() + "/变电站.nadu"));
}

TEST_F(DocumentFile, ThereIsOneDocumentWithVersionAndTimeStamp) {
    MIRU_ObjPtr<MIRU_Document> first = cur_rq_doc();
    MIRU_ObjPtr<MIRU_Document> second = cur_rq_doc();
    ASSERT_NE(first.Ptr(), nullptr);
    EXPECT_EQ(first.Ptr(), second.Ptr());
    EXPECT_EQ(Documents(), 1u);

    const auto versions = KX_Version::RTTI()->GetObjects();
    // The version and the time stamp come with the document: nothing here creates them, yet there
    // is one of each and the document owns it.
    ASSERT_EQ(versions.size(), 1u);
    MIRU_ObjPtr<KX_Version> version(versions.begin()->second);
    ASSERT_NE(version.Ptr(), nullptr);
    EXPECT_EQ(version->GetVersion(), kxVersion(1, 5, 0, 0));
    EXPECT_EQ(version->GetOwner(), first->GetID());
    const auto stamps = KX_TimeStamp::RTTI()->GetObjects();
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps.begin()->second.GetObj()->GetOwner(), first->GetID());
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(DocumentFile, TwoDocumentsAreABugAndGiveNoDocument) {
    ASSERT_NE(cur_rq_doc().Ptr(), nullptr);
    // Creating the object directly goes past cur_rq_doc, which is how a second document can exist
    // at all.
    MIRU_NewObject<MIRU_Document> extra{MIRU_NoOwner{}};
    ASSERT_NE(extra.Ptr(), nullptr);
    // With two documents there is no right one to choose, so the call gives null and reports the
    // state once.
    EXPECT_EQ(cur_rq_doc().Ptr(), nullptr);
    const auto& reports = host::platform::assertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message,
              "\nAnnotation: 不应该出现的\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.");
    EXPECT_EQ(reports[0].fileText, "MIRU_Object.cpp\nFunction: cur_rq_doc");
}

TEST_F(DocumentFile, ASavedDocumentReadsBackWithTheSameIds) {
    const KX_ID grid = NewGrid({1000, 2000.5});
    cur_rq_doc()->SetName("变电站");
    ASSERT_TRUE(SaveDocument());
    ASSERT_TRUE(fs::exists(file));

    ASSERT_TRUE(ReadDocument());
    EXPECT_FALSE(LastReadFailed());
    EXPECT_EQ(Documents(), 1u);
    // The id taken before the save still finds the grid, so ids stored in other objects stay good
    // across a save and a read.
    EXPECT_EQ(GridXs(grid), (std::vector<double>{1000, 2000.5}));
    EXPECT_EQ(cur_rq_doc()->GetName(), "变电站");
    EXPECT_EQ(KX_Version::RTTI()->GetObjects().size(), 1u);  // read, not created again
}

TEST_F(DocumentFile, AnInactiveModuleDoesNotOverwriteTheDocument) {
    NewGrid({1234});
    ASSERT_TRUE(SaveDocument());
    const std::string saved = ReadFile(file);
    ClearDocument();  // the end of an activation
    ASSERT_EQ(Documents(), 0u);

    // A save must not create the missing document. An empty one would be written over the file
    // that still holds the grid.
    EXPECT_FALSE(SaveDocument());
    EXPECT_FALSE(SaveDocumentAs((folder / "copy").wstring()));
    EXPECT_EQ(ReadFile(file), saved);
    EXPECT_FALSE(fs::exists(folder / "copy.nadu"));
    ASSERT_TRUE(ReadDocument());
    EXPECT_EQ(MIRU_OrthGrids::RTTI()->GetObjects().size(), 1u);
}

TEST_F(DocumentFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    NewGrid({1});
    ASSERT_TRUE(SaveDocument());
    const std::string saved = ReadFile(file);
    // The second grid makes the live document differ from the file, so an unchanged file proves
    // that the failed save wrote nothing.
    NewGrid({2});
    host::kx::failWrites(true);
    EXPECT_FALSE(SaveDocument());
    EXPECT_FALSE(SaveDocumentAs((folder / "copy").wstring()));
    host::kx::failWrites(false);
    EXPECT_EQ(ReadFile(file), saved);
}

TEST_F(DocumentFile, AProjectFolderThatCannotBeMadeFailsSaveAndLoad) {
    // A plain file stands where a folder is needed, so the project folder below it cannot be
    // created.
    WriteFile(folder / "blocker", "a file, not a folder");
    host::testing::setProject((folder / "blocker" / "sub").string() + "/", "P1");
    NewGrid({1});
    EXPECT_FALSE(SaveDocument());
    EXPECT_FALSE(LoadDocument());
}

TEST_F(DocumentFile, SaveAsWritesBesideThePathAndMakesOnlyTheParentFolder) {
    NewGrid({5});
    EXPECT_FALSE(SaveDocumentAs(L""));
    // Narrow paths are UTF-8 here; they are built as texts so that no locale conversion is involved.
    const std::string target = folder.string() + "/备份/副本";
    // The folder 备份 does not exist before this call. The save creates it and adds the extension to
    // the name 副本 itself.
    ASSERT_TRUE(SaveDocumentAs(AStrToWStr(target)));
    EXPECT_TRUE(fs::is_regular_file(fs::path(target + ".nadu")));
    EXPECT_FALSE(fs::exists(fs::path(target)));  // no folder named like the file

    // The copy reads as a document of its own.
    host::testing::setProject(folder.string() + "/备份/", "副本");
    ASSERT_TRUE(ReadDocument());
    EXPECT_EQ(MIRU_OrthGrids::RTTI()->GetObjects().size(), 1u);
}

TEST_F(DocumentFile, AProjectWithANonAsciiPathSavesAndReads) {
    // The project folder is new and has a space and Chinese characters in its name, so creating
    // the folder, writing and reading all have to cope with it.
    host::testing::setProject(folder.string() + "/工程 一/", "变电站");
    const KX_ID grid = NewGrid({777});
    ASSERT_TRUE(SaveDocument());
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder.string() + "/工程 一/变电站.nadu")));
    ASSERT_TRUE(ReadDocument());
    EXPECT_EQ(GridXs(grid), std::vector<double>{777});
}

TEST_F(DocumentFile, ReadingWithoutAFileLeavesNoDocument) {
    NewGrid({5});
    EXPECT_FALSE(LoadDocument());
    EXPECT_FALSE(ReadDocument());
    // A missing file is a normal state and not a damaged one: the calls return false, but no read
    // failure is recorded.
    EXPECT_FALSE(LastReadFailed());
    // The count has to come before the next line, since cur_rq_doc creates objects. It also shows
    // that the grid made above is gone.
    EXPECT_EQ(host::kx::objectCount(), 0u);
    EXPECT_NE(cur_rq_doc().Ptr(), nullptr);  // the next use makes an empty one
    EXPECT_EQ(Documents(), 1u);
}

TEST_F(DocumentFile, AnUnreadableFileKeepsTheLiveDocument) {
    const KX_ID grid = NewGrid({4321, 5});
    // The dump covers the whole object store, so any side effect of a failed read is noticed, and
    // it is compared again after each damaged text.
    const std::string before = host::kx::dump();
    // The last text is well-formed JSON with an array at the top, so being able to parse a file is
    // not enough to accept it.
    for (const char* damaged : {"{ not json", "", "[1, 2, 3]"}) {
        WriteFile(file, damaged);
        EXPECT_FALSE(ReadDocument()) << damaged;
        EXPECT_TRUE(LastReadFailed()) << damaged;
        EXPECT_EQ(host::kx::dump(), before) << damaged;
        EXPECT_EQ(GridXs(grid), (std::vector<double>{4321, 5})) << damaged;
        EXPECT_EQ(ReadFile(file), damaged);  // the damaged file is not replaced either
    }
    // The temporary folder holds at least the test's own folder; this makes sure that the loop
    // below has something to look at.
    EXPECT_TRUE(fs::directory_iterator(fs::temp_directory_path()) != fs::directory_iterator());
    // No entry named miru-keep- with this process's id may stay behind after the failed reads. The
    // id keeps entries of other processes out of the check.
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
        EXPECT_EQ(entry.path().filename().string().find("miru-keep-" + std::to_string(::getpid())), std::string::npos);

    // A good file afterwards reads normally and clears the failure.
    ASSERT_TRUE(SaveDocument());
    // The good file comes from the live document that outlived the failed reads, saved over the
    // damaged one.
    EXPECT_TRUE(ReadDocument());
    EXPECT_FALSE(LastReadFailed());
}

TEST_F(DocumentFile, LoadingAnUnreadableFileIntoAnEmptyDomainCreatesNothing) {
    WriteFile(file, "{ not json");
    EXPECT_FALSE(LoadDocument());
    EXPECT_TRUE(LastReadFailed());
    // The failed load must not leave an empty document behind, because a later save could write it
    // over the damaged file.
    EXPECT_EQ(host::kx::objectCount(), 0u);
    ClearDocument();  // the end of the activation that read it
    EXPECT_FALSE(LastReadFailed());
}

TEST_F(DocumentFile, ASuccessfulSaveEndsTheReadFailure) {
    WriteFile(file, "{ not json");
    EXPECT_FALSE(ReadDocument());
    ASSERT_TRUE(LastReadFailed());
    // Creating the grid also creates the document; without one both saves below would be refused.
    NewGrid({3});
    ASSERT_TRUE(SaveDocumentAs((folder / "elsewhere").wstring()));
    EXPECT_TRUE(LastReadFailed());  // the project's file is still the damaged one
    // Only writing the project's own file replaces the damaged one, so only this save ends the
    // failure.
    ASSERT_TRUE(SaveDocument());
    EXPECT_FALSE(LastReadFailed());
}

TEST_F(DocumentFile, ClearingAnEmptyDomainShowsNothing) {
    ClearDocument();
    EXPECT_EQ(host::platform::commandPrompt(), "");
    EXPECT_TRUE(host::testing::transcriptLines().empty());
}

TEST_F(DocumentFile, ClearingDestroysTheDocumentWithEverythingItOwns) {
    NewGrid({1});
    NewGrid({2});
    ClearDocument();
    // The two grids are owned by the document and go with it, so no survivors are reported.
    EXPECT_EQ(host::kx::objectCount(), 0u);
    EXPECT_EQ(host::platform::commandPrompt(), "");
}

TEST_F(DocumentFile, SurvivorsOfAClearAreListedPerClass) {
    ASSERT_NE(cur_rq_doc().Ptr(), nullptr);
    for (int i = 0; i < 3; ++i) {
        MIRU_NewObject<MIRU_OrthGrids> loose{MIRU_NoOwner{}};  // owned by nobody: survives the clear
        ASSERT_NE(loose.Ptr(), nullptr);
    }
    ClearDocument();
    // Three instances of one class give one line with their count. The document itself was
    // destroyed and is not listed.
    EXPECT_EQ(host::platform::commandPrompt(), "\n类型 MIRU_OrthGrids 存在 3 个实例未清除！\n");
    EXPECT_EQ(MIRU_OrthGrids::RTTI()->GetObjects().size(), 3u);
    // The error also goes to the transcript, which is separate from the command prompt checked
    // above.
    const std::string shown = host::testing::transcriptText();
    EXPECT_NE(shown.find("错误"), std::string::npos) << shown;
    EXPECT_NE(shown.find("读取节点设计数据时，KOVA_VX数据未完全清除"), std::string::npos) << shown;
}

TEST_F(DocumentFile, ADocumentWithoutItsVersionOrTimeStampIsReportedByName) {
    struct Case {
        const char* failing;
        const char* annotation;
    };
    for (const Case& c : {Case{"KX_Version", "!pVersion"}, Case{"KX_TimeStamp", "!pTimeStamp"}}) {
        // The reports add up until a reset, and each case expects exactly one of its own.
        host::testing::resetHost();
        // The failure has to be set before the first cur_rq_doc, because the document makes its
        // version and time stamp while it is being created.
        host::kx::failCreation(c.failing);
        // The document is still returned when one of its parts is missing; the defect is only
        // reported.
        ASSERT_NE(cur_rq_doc().Ptr(), nullptr) << c.failing;
        const auto& reports = host::platform::assertionReports();
        ASSERT_EQ(reports.size(), 1u) << c.failing;
        EXPECT_EQ(reports[0].message,
                  std::string("\nAnnotation: ") + c.annotation +
                      "\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.")
            << c.failing;
        EXPECT_EQ(reports[0].fileText, "MIRU_Object.cpp\nFunction: MIRU_Document::OnSetIDPost") << c.failing;
    }
}

} // namespace

namespace {

// The saved file with the first occurrence of `from` replaced by `to`.
void Corrupt(const fs::path& path, const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const std::size_t at = content.find(from);
    // A text that is not found fails the test here. Otherwise the caller would go on with an
    // undamaged file. The assertion returns only from this function, which is why it has to be
    // void.
    ASSERT_NE(at, std::string::npos) << from;
    content.replace(at, from.size(), to);
    // The reading stream is closed before the same file is opened again and truncated.
    in.close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

} // namespace

// Objects the reader had to skip are named in the command prompt, the read counts as failed for the
// automatic saves, and the explicit save keeps the original file beside the new one.
TEST_F(DocumentFile, AReadThatSkipsObjectsSaysWhichAndKeepsTheOriginalOnSave) {
    // Corrupt changes only the first match, so one of the two grids keeps its class name and is
    // read. When the document's own class is damaged, both grids are lost with their owner.
    const struct {
        const char* what;
        std::string from;
        std::string to;
        std::size_t grids;  // grids that the read still gives
    } cases[] = {
        {"a flipped byte in a class name", "\"MIRU_OrthGrids\"", "\"MIRU_OrthGrida\"", 1},
        {"a class name that is not UTF-8", "\"MIRU_OrthGrids\"", "\"MIRU_\xff\xfeGrids\"", 1},
        {"the document's own class", "\"MIRU_Document\"", "\"MIRU_Documenu\"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::testing::resetHost();
        fs::remove_all(folder);
        host::testing::setProject(folder.string() + "/", "P1");
        NewGrid({111});
        NewGrid({222});
        ASSERT_TRUE(SaveDocument());
        Corrupt(file, c.from, c.to);
        const std::string damaged = ReadFile(file);

        // The prompt keeps growing over the test, so only the part after this mark belongs to the
        // read.
        const std::size_t mark = host::platform::commandPrompt().size();
        // A read that skips objects still returns true, because there is a document to work with.
        // The loss is told by LastReadFailed and UnsavedReason.
        EXPECT_TRUE(ReadDocument());
        EXPECT_FALSE(host::kx::skippedObjects().empty());
        EXPECT_EQ(MIRU_OrthGrids::RTTI()->GetObjects().size(), c.grids);
        const std::string prompt = host::platform::commandPrompt().substr(mark);
        EXPECT_NE(prompt.find("文档读取时跳过了"), std::string::npos) << prompt;
        EXPECT_NE(prompt.find(host::kx::skippedObjects()[0].substr(0, 12)), std::string::npos) << prompt;
        // The invalid byte from the file must not reach the prompt. The loop uses unsigned char
        // because a signed char would hold this byte as -1, which never equals 0xFF.
        for (unsigned char ch : prompt.substr(prompt.find("跳过了"))) EXPECT_NE(ch, 0xFF);
        EXPECT_TRUE(LastReadFailed());
        EXPECT_FALSE(UnsavedReason().empty());

        // The explicit save writes, and the file as it was stays beside it.
        (void)cur_rq_doc();
        // In the last case the document itself was skipped, and the call above makes a new one; a
        // save without a document would be refused.
        ASSERT_TRUE(SaveDocument());
        // The copy has to hold the damaged bytes exactly, since the objects that were skipped
        // exist nowhere else.
        EXPECT_EQ(ReadFile(fs::path(file.string() + ".orig")), damaged);
        EXPECT_NE(host::platform::commandPrompt().find("P1.nadu.orig"), std::string::npos);
        EXPECT_FALSE(LastReadFailed());
    }
}

TEST_F(DocumentFile, TheOriginalIsNeverCopiedOverAnEarlierOne) {
    NewGrid({1});
    ASSERT_TRUE(SaveDocument());
    // An earlier copy already takes the first name, so the new one has to go to .orig2 and both
    // contents stay.
    WriteFile(fs::path(file.string() + ".orig"), "earlier");
    Corrupt(file, "\"MIRU_OrthGrids\"", "\"MIRU_OrthGridz\"");
    const std::string damaged = ReadFile(file);
    EXPECT_TRUE(ReadDocument());
    ASSERT_TRUE(SaveDocument());
    EXPECT_EQ(ReadFile(fs::path(file.string() + ".orig")), "earlier");
    EXPECT_EQ(ReadFile(fs::path(file.string() + ".orig2")), damaged);
}

// Member texts the setters refuse are listed once per read, each with its object, member and text.
TEST_F(DocumentFile, RefusedMemberTextsAreListedInTheCommandPrompt) {
    const KX_ID grid = NewGrid({5000});
    ASSERT_TRUE(SaveDocument());
    // The search text relies on the member format, where a spacing of 5000 is written as 5000.
    // with a closing semicolon. The negative spacing put in its place is refused by the setter.
    Corrupt(file, "\"XDistances\":\"5000.;\"", "\"XDistances\":\"-5.;\"");
    const std::size_t mark = host::platform::commandPrompt().size();
    EXPECT_TRUE(ReadDocument());
    const std::string prompt = host::platform::commandPrompt().substr(mark);
    EXPECT_NE(prompt.find("成员值不被接受"), std::string::npos) << prompt;
    // One entry gives the class, the id, the member and the refused text in quotes, enough to find
    // the object.
    EXPECT_NE(prompt.find("MIRU_OrthGrids " + grid.ToAStr() + " XDistances \"-5.;\""),
              std::string::npos)
        << prompt;
    // A refused member text is reported, but unlike a skipped object it does not count as a failed
    // read.
    EXPECT_FALSE(LastReadFailed());
}

TEST_F(DocumentFile, LongReadReportsAreShortened) {
    for (int i = 0; i < 15; ++i) NewGrid({1000.0 + i});
    ASSERT_TRUE(SaveDocument());
    std::string content = ReadFile(file);
    for (std::size_t at = 0; (at = content.find("\"XDistances\":\"", at)) != std::string::npos;) {
        // 14 is the length of the search text, so the insertion lands just inside the opening
        // quote of the value. The next search starts from there and finds the following grid.
        at += 14;
        // The first spacing becomes a minus sign, 300 nines and then 1000. That is still a finite
        // double, so it is the sign that gets it refused.
        content.insert(at, "-" + std::string(300, '9'));
    }
    WriteFile(file, content);
    const std::size_t mark = host::platform::commandPrompt().size();
    EXPECT_TRUE(ReadDocument());
    const std::string prompt = host::platform::commandPrompt().substr(mark);
    // All 15 grids have a refused text; ten are listed and the other five appear only as a count.
    EXPECT_NE(prompt.find("另有 5 项"), std::string::npos) << prompt;
    // The listed texts are cut as well: not even 200 of the 300 nines may appear in a row.
    EXPECT_EQ(prompt.find(std::string(200, '9')), std::string::npos);
}
