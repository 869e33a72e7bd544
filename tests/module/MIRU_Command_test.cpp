// The message protocol of the module's entry and the lifecycle it runs.
#include "module/MIRU_Command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "module/MIRU_Command_fixture.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "model/MIRU_GJBase.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "p4k/p4k_testing.h"
#include "platform/platform_testing.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// Binary mode keeps the bytes as they are on disk, so two results can be compared to prove that a
// file was left alone. A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Used after an activation has ended, where a single leftover manager is already a failure. It is
// not the opposite of AllManagersExist(): with a partial set this returns true and the other
// returns false.
bool AnyManagerExists() {
    return MIRU_GJMgr::Exists() || MIRU_SectionMgr::Exists() || MIRU_HangLineProgramMgr::Exists() ||
           MIRU_ConductorLoadMgr::Exists() || MIRU_LoadCombinationParaMgr::Exists();
}

// Used after an activation, where one absent manager is already a failure.
bool AllManagersExist() {
    return MIRU_GJMgr::Exists() && MIRU_SectionMgr::Exists() && MIRU_HangLineProgramMgr::Exists() &&
           MIRU_ConductorLoadMgr::Exists() && MIRU_LoadCombinationParaMgr::Exists();
}

std::size_t DocumentCount() {
    return MIRU_Document::RTTI()->GetObjects().size();
}

// A grid owned by the document and listed in the component manager.
KX_ID AddGrid(double firstSpacing) {
    // gtest's ASSERT macros return without a value and so cannot be used in a function that
    // returns an id. The failure is recorded with EXPECT, and a null object leads to an empty id.
    // Nothing is drawn here: a test that needs lines calls MIRU_RefreshAndDrawAxes() or activates
    // again.
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    EXPECT_NE(grid.Ptr(), nullptr);
    if (!grid.Ptr()) return {};
    EXPECT_TRUE(grid->SetXDistances({firstSpacing, 1000.0}));
    EXPECT_TRUE(grid->SetYDistances({2000.0}));
    MIRU_GJMgr::Instance()->AddUnique(grid->GetID());
    return grid->GetID();
}

// Serves as the count of drawn axis lines. The tests compare counts, so an unchanged number stands
// for "no line added or left behind".
std::size_t MainViewLines() {
    return host::p4k::mainView().entities.size();
}

} // namespace

TEST_F(EntryTest, EveryMessageReturnsZeroWithNullArguments) {
    // The messages run one after another in the same host, without a restart, so each must also
    // cope with what the earlier ones left. Save, end and read arrive here with no activation, and
    // -1 and 100000 lie far outside the other values.
    for (int msg : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 19, 80, 81, 82, 83, -1, 100000}) {
        SCOPED_TRACE(msg);
        EXPECT_EQ(0, Send(msg));
    }
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(EntryTest, IdentifierTestsAreExactAndPositional) {
    host::testing::CallLogScope recordCalls;
    struct Case {
        int msg;
        const wchar_t* p;
        const wchar_t* q;
        bool activates;
    };
    const Case cases[] = {
        {82, nullptr, L"IDModule_FALDO", true},
        {82, L"IDModule_FALDO", nullptr, false},  // 82 tests its second argument
        {82, nullptr, L"idmodule_faldo", false},  // letter case
        {82, nullptr, L"IDModule_FALDO ", false}, // trailing blank
        {82, nullptr, L"IDModule_FALD", false},   // shorter
        {82, nullptr, L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.msg << " " << (c.p ? "p" : "-") << " " << (c.q ? "q" : "-"));
        // Each case needs its own fresh host, or the activation of the first row would still be
        // there in the second. The call count below depends on this too, since it is expected to
        // be 1 in the first row and 0 in the next.
        Restart();
        EXPECT_EQ(0, Send(c.msg, c.p, c.q));
        EXPECT_EQ(c.activates, AllManagersExist());
        EXPECT_EQ(c.activates ? 1u : 0u, host::testing::countCalls("libP4K::SetLayerType"));
    }
}

TEST_F(EntryTest, ActivationReadsTheDocumentAndBuildsEveryManager) {
    Activate();
    const KX_ID grid = AddGrid(5000.0);
    Send(16);
    ASSERT_TRUE(std::filesystem::exists(DocumentFile()));
    // Message 19 drops the objects from memory without writing, so the file from message 16 is the
    // sole source for the second activation. The invalid id on the next line proves that the grid
    // is really gone before it is read back.
    Send(19);
    ASSERT_FALSE(grid.IsValid());

    Activate();
    EXPECT_TRUE(AllManagersExist());
    EXPECT_EQ(1u, DocumentCount());
    EXPECT_EQ(std::vector<KX_ID>{grid}, MIRU_GJMgr::Instance()->GetAll()); // ids survive the file
    EXPECT_EQ(0, host::p4k::layerType());
    EXPECT_GT(MainViewLines(), 0u); // the grid is drawn
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(EntryTest, ActivationWithoutADocumentFileMakesOnlyTheDefaultLoadObjects) {
    Activate();
    EXPECT_TRUE(AllManagersExist());
    // The managers' defaults create the document: one program, two conductor loads, one switch set.
    EXPECT_EQ(1u, DocumentCount());
    EXPECT_EQ(1u, MIRU_HangLineProgram::RTTI()->GetObjects().size());
    EXPECT_EQ(2u, MIRU_ConductorLoad::RTTI()->GetObjects().size());
    EXPECT_EQ(1u, MIRU_LoadCombinationPara::RTTI()->GetObjects().size());
    EXPECT_TRUE(MIRU_GJBase::RTTI()->GetObjects().empty());
    EXPECT_EQ(0u, MainViewLines());
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(EntryTest, DeactivationSavesAndThenEndsTheActivation) {
    Activate();
    AddGrid(5000.0);
    // The module id is passed in the wrong position and the first argument is null. The message
    // must then neither save nor end anything, which the two checks below confirm before the real
    // deactivation.
    Send(81, nullptr, kModuleId); // 81 tests its first argument
    EXPECT_FALSE(std::filesystem::exists(DocumentFile()));
    EXPECT_EQ(1u, DocumentCount());

    Deactivate();
    EXPECT_TRUE(std::filesystem::exists(DocumentFile()));
    EXPECT_EQ(0u, DocumentCount());
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());
    EXPECT_FALSE(AnyManagerExists());
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
}

TEST_F(EntryTest, MessageNineteenEndsWithoutSaving) {
    Activate();
    AddGrid(5000.0);
    // The setup is the same as for message 81, so the difference lies in the message alone: 81
    // leaves P1.nadu behind, 19 leaves no file.
    Send(19);
    EXPECT_FALSE(std::filesystem::exists(DocumentFile()));
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());
    EXPECT_FALSE(AnyManagerExists());
    EXPECT_EQ(0u, MainViewLines());
}

TEST_F(EntryTest, EndingAnActivationClearsAxesThenPaneThenManagersThenDocument) {
    Activate();
    AddGrid(5000.0);
    MIRU_RefreshAndDrawAxes();
    ASSERT_GT(MainViewLines(), 0u);
    // The call is made so that a pane manager is there to be released. Without it the later
    // Exists() check would hold even if message 19 ignored panes.
    MIRU_PaneMgr::Instance();
    Send(19);
    // The drawn lines are removed while their grid still exists, so none is left behind.
    EXPECT_EQ(0u, MainViewLines());
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
    EXPECT_FALSE(AnyManagerExists());
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());
}

TEST_F(EntryTest, SaveMessageOnlySaves) {
    Activate();
    const KX_ID grid = AddGrid(5000.0);
    Send(16);
    EXPECT_TRUE(std::filesystem::exists(DocumentFile()));
    // A valid id and a full set of managers show that message 16 writes the file without ending
    // the activation, unlike 81.
    EXPECT_TRUE(grid.IsValid());
    EXPECT_TRUE(AllManagersExist());
}

TEST_F(EntryTest, AutomaticSavesKeepADocumentFileThatCouldNotBeRead) {
    {
        // The inner block closes the stream, so the text is on disk before the activation reads
        // the file.
        std::ofstream out(DocumentFile(), std::ios::binary);
        out << "not a document";
    }
    // Message 2 registers the Save command that is run at the end of the test.
    Send(2);
    Activate();
    AddGrid(5000.0);
    Send(16);
    EXPECT_EQ("not a document", ReadFile(DocumentFile()));
    // The user's own save still writes.
    ASSERT_TRUE(host::p4k::runCommand("TELO_RQ1_Save"));
    EXPECT_NE("not a document", ReadFile(DocumentFile()));
}

// Messages 16 and 81 say that they did not save, and why, whenever they keep the file: after a read that
// failed and after one that skipped objects (which the save would drop from the file).
TEST_F(EntryTest, AutomaticSavesThatKeepTheFileSaySo) {
    const struct {
        const char* what;
        bool skipping;
        int message;
    } cases[] = {{"unreadable, 16", false, 16}, {"unreadable, 81", false, 81},
                 {"skipped object, 16", true, 16}, {"skipped object, 81", true, 81}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After a message 16 case the previous round's activation is still open. It is ended
        // before the file is removed, because ending it may write the file again. In the first
        // round there is nothing to end.
        Deactivate();
        std::filesystem::remove(DocumentFile());
        if (c.skipping) {
            Activate();
            AddGrid(5000.0);
            Send(16);
            Deactivate();
            std::string text = ReadFile(DocumentFile());
            const std::size_t at = text.find("\"MIRU_OrthGrids\"");
            ASSERT_NE(at, std::string::npos);
            // The quoted class name is 16 characters long, 14 plus the two quotes, and so is its
            // replacement, which leaves the rest of the text in place. The changed name matches no
            // class, so the reader skips this one object and still reads the others; hence the
            // expected count of 1 in the prompt.
            text.replace(at, 16, "\"MIRU_OrthGridq\"");
            // The temporary stream is destroyed at the end of the statement, which closes the file
            // before it is read back below.
            std::ofstream(DocumentFile(), std::ios::binary | std::ios::trunc) << text;
        } else {
            std::ofstream(DocumentFile(), std::ios::binary | std::ios::trunc) << "not a document";
        }
        const std::string kept = ReadFile(DocumentFile());
        Activate();
        // The activation may already have written to the prompt about the read. Taking the length
        // here limits the search to what message 16 or 81 adds.
        const std::size_t mark = host::platform::commandPrompt().size();
        if (c.message == 16)
            Send(16);
        else
            Deactivate();
        EXPECT_EQ(kept, ReadFile(DocumentFile()));
        const std::string prompt = host::platform::commandPrompt().substr(mark);
        EXPECT_NE(prompt.find("文档未保存："), std::string::npos) << prompt;
        EXPECT_NE(prompt.find(c.skipping ? "跳过了 1 个对象" : "读取失败"), std::string::npos) << prompt;
    }
}

TEST_F(EntryTest, DeactivationKeepsADocumentFileThatCouldNotBeRead) {
    {
        std::ofstream out(DocumentFile(), std::ios::binary);
        out << "not a document";
    }
    Activate();
    AddGrid(5000.0);
    // Refusing to save must not stop the ending: the file stays as it was, yet the objects are
    // released, including the grid that was never written.
    Deactivate();
    EXPECT_EQ("not a document", ReadFile(DocumentFile()));
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());
}

// Message 7 and the command Read run the same sequence: the managers list exactly what was read, and no
// line of a grid that was not saved stays drawn.
TEST_F(EntryTest, ReadingAgainRebuildsManagersAndAxes) {
    for (const bool byCommand : {false, true}) {
        SCOPED_TRACE(byCommand ? "command Read" : "message 7");
        Restart();
        // Restart() keeps the project folder, so the file saved in the first round would otherwise
        // be read by the activation of the second.
        std::filesystem::remove(DocumentFile());
        Send(2);
        Activate();
        const KX_ID saved = AddGrid(5000.0);
        Send(16);
        MIRU_RefreshAndDrawAxes();
        // The reference count is taken while the saved grid is the only one. The second grid must
        // raise it first, so that getting back to exactly this number shows its lines were removed
        // and the saved grid was drawn again.
        const std::size_t savedLines = MainViewLines();
        ASSERT_GT(savedLines, 0u);
        const KX_ID unsaved = AddGrid(7000.0);
        MIRU_RefreshAndDrawAxes();
        ASSERT_GT(MainViewLines(), savedLines);

        if (byCommand)
            ASSERT_TRUE(host::p4k::runCommand("TELO_RQ1_Read"));
        else
            Send(7);

        EXPECT_FALSE(unsaved.IsValid());
        EXPECT_EQ(std::vector<KX_ID>{saved}, MIRU_GJMgr::Instance()->GetAll());
        EXPECT_EQ(savedLines, MainViewLines());
        EXPECT_TRUE(host::platform::assertionReports().empty());
    }
}

TEST_F(EntryTest, AfterActivationAGridListsOnlyTheLinesDrawnNow) {
    Activate();
    const KX_ID grid = AddGrid(5000.0);
    // The grid is drawn before it is saved, so it has handles of this run at the time the file is
    // written. Were they still listed after the next read, the list would be longer than the
    // number of lines drawn then.
    MIRU_RefreshAndDrawAxes();
    Send(16);
    Send(19);
    Restart(); // a new run of the host: its view has never seen those handles

    Activate();
    MIRU_ObjPtr<MIRU_OrthGrids> read(grid);
    ASSERT_NE(read.Ptr(), nullptr);
    // What is listed now are the handles of this run's drawing, one per drawn line.
    EXPECT_EQ(MainViewLines(), read->GetEntities().size());
}

TEST_F(EntryTest, ActivatingAgainWithoutEndingRebuildsManagersAndAxes) {
    Activate();
    const KX_ID grid = AddGrid(5000.0);
    Send(16);
    MIRU_RefreshAndDrawAxes();
    const std::size_t savedLines = MainViewLines();
    AddGrid(7000.0);
    MIRU_RefreshAndDrawAxes();
    // No message 81 or 19 comes between the two activations, so the second has to clear the first
    // by itself. It goes back to the state of the file, and the grid added after the save is lost.
    Activate();
    EXPECT_EQ(std::vector<KX_ID>{grid}, MIRU_GJMgr::Instance()->GetAll());
    EXPECT_EQ(1u, DocumentCount());
    EXPECT_EQ(savedLines, MainViewLines()); // the unsaved grid's lines went with it
}

TEST_F(EntryTest, ShownMessageClearsTheAxesOnlyForTheModuleId) {
    struct Case {
        const wchar_t* p;
        const wchar_t* q;
        bool clears;
    };
    // The first three rows differ in the second argument alone and all clear, so that argument has
    // no influence. The others fail on the first one: null, another id, other letter case or a
    // trailing blank.
    const Case cases[] = {
        {L"IDModule_FALDO", L"IDTOAM_ROOT", true},  {L"IDModule_FALDO", L"IDTOAM_ROOT ", true},
        {L"IDModule_FALDO", nullptr, true},         {nullptr, L"IDTOAM_ROOT", false},
        {L"IDTOAM_ROOT", L"IDModule_FALDO", false},
        {L"idmodule_faldo", L"IDTOAM_ROOT", false},
        {L"IDModule_FALDO ", L"IDTOAM_ROOT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.p ? "p" : "-") << (c.q ? "q" : "-"));
        Restart();
        Activate();
        AddGrid(5000.0);
        MIRU_RefreshAndDrawAxes();
        ASSERT_GT(MainViewLines(), 0u);
        EXPECT_EQ(0, Send(80, c.p, c.q));
        // Both sides are truth values, so the line checks both directions: a matching id must
        // leave no lines, any other must leave some.
        EXPECT_EQ(c.clears, MainViewLines() == 0u);
        EXPECT_TRUE(AllManagersExist());
    }
}

TEST_F(EntryTest, ObjectsThatSurviveTheClearingAtActivationAreReported) {
    KX_Object* stray = MIRU_OrthGrids::RTTI()->CreateObject();
    ASSERT_NE(stray, nullptr);
    stray->AddToDB(true, 0); // owned by no document, so clearing the document leaves it
    Activate();
    bool reported = false;
    // Other reports may be present, so the loop looks for one that fits both conditions. The
    // message has to begin with the annotation text, while the function name may stand anywhere in
    // the file text.
    for (const auto& report : host::platform::assertionReports())
        if (report.message.find("\nAnnotation: !MIRU_Object::RTTI()->GetObjects().empty()") == 0 &&
            report.fileText.find("\nFunction: EF_MIRU_VX_ModuleInit") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(AllManagersExist()); // the activation goes on
}

// Message 80 makes the open pane forget its highlighting, so that closing it later leaves the host model
// alone; without it, closing the pane switches the highlighting off inside the model database.
TEST_F(EntryTest, ShownMessageMakesTheOpenPaneLeaveTheModelAloneOnClose) {
    host::testing::CallLogScope recordCalls;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "after message 80" : "without message 80");
        Restart();
        Send(2);
        Activate();
        ASSERT_TRUE(host::platform::runCommand("TELO_RQ1_AColumn"));
        if (shown) Send(80, kModuleId, nullptr);
        // The count is taken after message 80, so database openings caused by that message are not
        // included. What follows is message 19, which closes the pane.
        const std::size_t before = host::testing::countCalls("libBEK::OpenCADDB");
        Send(19);
        // With message 80 the count must stay the same, and without it the count must rise. The
        // second case shows that closing the pane normally does open the database, which gives the
        // first its meaning.
        EXPECT_EQ(shown, host::testing::countCalls("libBEK::OpenCADDB") == before);
    }
}
