// The command table, its registration with the host, the save-as command and the prompt scope.
#include "module/MIRU_CommandTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/MIRU_Command_fixture.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "platform/platform_testing.h"
#include "win.h"

namespace {

// The order is part of the expectation: this vector is compared as a whole with the table's UI
// rows and with the host's list of registered commands. Adding, removing or moving a row in the
// table means the same change here, and the literal 18 in the registration test must follow the
// new length.
const std::vector<std::string> kUICommands = {
    "TELO_RQ1_OrthoGrids1",
    "TELO_RQ1_EditOrthoGrids1",
    "TELO_RQ1_DelOrthoGrids1",
    "TELO_RQ1_AColumn",
    "TELO_RQ1_WSColumn",
    "TELO_RQ1_CirclePipeBeam",
    "TELO_RQ1_CirclePipeColumn",
    "TELO_RQ1_GCLR",
    "TELO_RQ1_FireWall",
    "TELO_RQ1_TrussColumn",
    "TELO_RQ1_TrussBeam",
    "TELO_RQ1_DeleteGroup",
    "TELO_RQ1_CopyGroup",
    "TELO_RQ1_ConductorLoad",
    "TELO_RQ1_HangLineProgramAssign",
    "TELO_RQ1_ConductorLoadView",
    "TELO_RQ1_CombinationView",
    "TELO_RQ1_OpenSectionDefDlg",
};

// The registration calls in the call log, in order, as "kind id".
std::vector<std::string> RegistrationCalls() {
    std::vector<std::string> calls;
    // A line counts when a kind stands between "::" and "(", so the bare word inside an argument
    // does not match. What is stored is the kind alone: a line containing "::InsertCommand(" adds
    // "InsertCommand" and its arguments are dropped. That lets the tests compare against plain
    // repetitions of a kind.
    for (const std::string& line : host::testing::callLog())
        for (const char* kind :
             {"InsertCommand", "RemoveCommand", "RegisterUICommand", "UnregisterUICommand"})
            if (line.find(std::string("::") + kind + "(") != std::string::npos) calls.push_back(kind);
    return calls;
}

std::vector<std::string> Repeat(const char* kind, std::size_t n) {
    return std::vector<std::string>(n, kind);
}

// The first list is taken by value, so the second can be appended to it without touching the
// caller's vector.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(CommandTable, HoldsTheUICommandsAndThenTheViewCommandsInTableOrder) {
    const MIRU_CommandTable& table = MIRU_CommandTable::Instance();
    std::vector<std::string> ui;
    // Equal function pointers collapse in the set, so its size reaches the number of commands when
    // no two rows share a handler. If two of the 18 rows did, it would hold 17.
    std::set<long long (*)(void*)> handlers;
    for (const UICommandEntry& entry : table.UIEntries()) {
        EXPECT_EQ(L"TELO_RQ1", entry.group);
        EXPECT_NE(nullptr, entry.handler);
        handlers.insert(entry.handler);
        ui.push_back(platform::toNarrow(MIRU_CommandTable::Identifier(entry)));
    }
    EXPECT_EQ(kUICommands, ui);
    EXPECT_EQ(kUICommands.size(), handlers.size()); // one body per command

    ASSERT_EQ(2u, table.ViewEntries().size());
    EXPECT_EQ("TELO_RQ1_Save", MIRU_CommandTable::Identifier(table.ViewEntries()[0]));
    EXPECT_EQ("TELO_RQ1_Read", MIRU_CommandTable::Identifier(table.ViewEntries()[1]));
    EXPECT_NE(table.ViewEntries()[0].handler, table.ViewEntries()[1].handler);
    EXPECT_EQ(&table, &MIRU_CommandTable::Instance());
}

TEST_F(EntryTest, MessagesTwoAndFourRegisterAndRemoveTheTable) {
    // RegistrationCalls() reads the host's call log, so the scope is opened before the first
    // message is sent.
    host::testing::CallLogScope recordCalls;
    Send(2);
    EXPECT_EQ(kUICommands, host::platform::registeredCommands());
    // The host lists the two view commands as Read, Save, while the table holds them as Save,
    // Read. This line fixes the host's order, not the table's.
    EXPECT_EQ((std::vector<std::string>{"TELO_RQ1_Read", "TELO_RQ1_Save"}), host::p4k::commandIds());
    // The two 3D-view commands go first; removal takes the UI commands first.
    EXPECT_EQ(Joined(Repeat("InsertCommand", 2), Repeat("RegisterUICommand", 18)), RegistrationCalls());

    Restart();
    Send(2);
    // This marks the end of the log once message 2 has run again. The comparison below starts at
    // this index, so it sees what message 4 added and not the registrations before it.
    const std::size_t registered = RegistrationCalls().size();
    Send(4);
    EXPECT_TRUE(host::platform::registeredCommands().empty());
    EXPECT_TRUE(host::p4k::commandIds().empty());
    const std::vector<std::string> all = RegistrationCalls();
    EXPECT_EQ(Joined(Repeat("UnregisterUICommand", 18), Repeat("RemoveCommand", 2)),
              std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(registered), all.end()));
}

// The two message pairs must not touch each other's commands. Message 1 registers one command and
// message 2 adds its 18; message 5 takes away the one, leaving exactly the list of message 2, and
// message 4 then empties it.
TEST_F(EntryTest, MessagesOneAndFiveRegisterAndRemoveSaveAsOnly) {
    Send(1);
    EXPECT_EQ(std::vector<std::string>{"TELO_RQ1_SaveAs"}, host::platform::registeredCommands());
    EXPECT_TRUE(host::p4k::commandIds().empty());
    Send(2);
    Send(5);
    EXPECT_EQ(kUICommands, host::platform::registeredCommands());
    Send(4);
    EXPECT_TRUE(host::platform::registeredCommands().empty());
}

TEST_F(EntryTest, SaveAsWritesTheChosenPathWithoutLosingCharacters) {
    Send(1);
    Activate();
    MIRU_GJMgr::Instance();
    ASSERT_NE(nullptr, cur_rq_doc().Ptr());
    // The path has no extension and its parent folder does not exist yet, since the fixture
    // creates just m_folder. The command therefore has to create the folder and append ".nadu",
    // and the Chinese names have to survive each string conversion on the way.
    const std::filesystem::path target = m_folder / "副本" / "拷贝";
    // The answer is queued before the command runs because the file dialog takes it during the
    // call. It must be used up: the check at the end and the fixture's TearDown both fail on a
    // leftover.
    host::testing::queueAnswer(
        host::testing::Answer::make(host::testing::Answer::Kind::File, 0, target.string()));
    ASSERT_TRUE(host::platform::runCommand("TELO_RQ1_SaveAs"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folder / "副本" / "拷贝.nadu"));
    EXPECT_FALSE(std::filesystem::exists(target)); // no directory named like the file
    EXPECT_FALSE(host::testing::hasAnswer());
}

TEST_F(EntryTest, SaveAsCancelledWritesNothing) {
    Send(1);
    Activate();
    ASSERT_NE(nullptr, cur_rq_doc().Ptr());
    // No answer is queued, so the file dialog ends as cancelled. SetUp emptied the project folder,
    // and is_empty therefore catches a file or folder of whatever name.
    ASSERT_TRUE(host::platform::runCommand("TELO_RQ1_SaveAs"));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

TEST_F(EntryTest, SaveCommandWritesTheDocument) {
    Send(2);
    Activate();
    ASSERT_NE(nullptr, cur_rq_doc().Ptr());
    // Save is a 3D-view command, so it is run through host::p4k and not host::platform. Message 2
    // has to come first, or the id would not be registered.
    ASSERT_TRUE(host::p4k::runCommand("TELO_RQ1_Save"));
    EXPECT_TRUE(std::filesystem::is_regular_file(DocumentFile()));
}

// The modal commands cancel the host's running interaction before anything else is shown.
TEST_F(EntryTest, ModalCommandsCancelTheRunningInteractionFirst) {
    host::testing::CallLogScope recordCalls;
    Send(2);
    Activate();
    for (const char* id :
         {"TELO_RQ1_ConductorLoad", "TELO_RQ1_CombinationView", "TELO_RQ1_OpenSectionDefDlg"}) {
        SCOPED_TRACE(id);
        // The log length before the call is the index of the first line the command adds: with 40
        // lines logged, that is log[40]. The size check after the call guards this index.
        const std::size_t before = host::testing::callLog().size();
        ASSERT_TRUE(host::platform::runCommand(id));
        const std::vector<std::string>& log = host::testing::callLog();
        ASSERT_GT(log.size(), before);
        EXPECT_NE(std::string::npos, log[before].find("AbortSCOperator")) << log[before];
    }
}

// Each pane command shows the pane of its row.
TEST_F(EntryTest, PaneCommandsShowTheirOwnPane) {
    Send(2);
    Activate();
    const std::pair<const char*, unsigned> rows[] = {
        {"TELO_RQ1_AColumn", 102},
        {"TELO_RQ1_WSColumn", 175},
        {"TELO_RQ1_CirclePipeBeam", 107},
        {"TELO_RQ1_CirclePipeColumn", 115},
        {"TELO_RQ1_GCLR", 117},
        {"TELO_RQ1_FireWall", 129},
        {"TELO_RQ1_TrussColumn", 132},
        {"TELO_RQ1_TrussBeam", 131},
        {"TELO_RQ1_HangLineProgramAssign", 165},
        {"TELO_RQ1_ConductorLoadView", 168},
    };
    for (const auto& [id, templateId] : rows) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(host::platform::runCommand(id));
        // Exists() is asserted before Instance() is called, so that the manager is known to come
        // from the command and not from the test's own access.
        ASSERT_TRUE(MIRU_PaneMgr::Exists());
        CDialog* pane = MIRU_PaneMgr::Instance()->Pane();
        ASSERT_NE(nullptr, pane);
        EXPECT_EQ(templateId, pane->GetTemplateId());
    }
}

// Each pane command closes the open pane and shows its own on a fresh manager, also when it is the same
// pane: at most one pane window exists at a time.
TEST_F(EntryTest, PaneCommandsKeepAtMostOnePane) {
    Send(2);
    Activate();
    std::vector<HWND> panes;
    for (const char* id :
         {"TELO_RQ1_AColumn", "TELO_RQ1_TrussBeam", "TELO_RQ1_TrussBeam", "TELO_RQ1_ConductorLoadView"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(host::platform::runCommand(id));
        ASSERT_TRUE(MIRU_PaneMgr::Exists());
        CDialog* pane = MIRU_PaneMgr::Instance()->Pane();
        ASSERT_NE(nullptr, pane);
        // Window handles from earlier rounds are kept and must all be dead by now. The first round
        // has none to check; the third runs the same command as the second, so even an identical
        // pane has to get a new window.
        for (HWND old : panes)
            EXPECT_FALSE(IsWindow(old));
        EXPECT_TRUE(IsWindow(pane->GetSafeHwnd()));
        panes.push_back(pane->GetSafeHwnd());
    }
}

TEST_F(EntryTest, GroupCommandsMarkTheirBeginAndEndInThePrompt) {
    Send(2);
    Activate();
    ASSERT_TRUE(host::platform::runCommand("TELO_RQ1_DeleteGroup"));
    ASSERT_TRUE(host::platform::runCommand("TELO_RQ1_CopyGroup"));
    const std::string prompt = host::platform::commandPrompt();
    // The leading "\n" in each text requires the marker to start on a line of its own. The
    // searches are independent, so other output between begin and end is allowed.
    EXPECT_NE(std::string::npos, prompt.find("\n群组删除 ... 开始"));
    EXPECT_NE(std::string::npos, prompt.find("\n群组删除 ... 结束"));
    EXPECT_NE(std::string::npos, prompt.find("\n复制群组 ... 开始"));
    EXPECT_NE(std::string::npos, prompt.find("\n复制群组 ... 结束"));
}

TEST_F(EntryTest, PromptScopeWritesItsEndLineAlsoWhenLeftEarly) {
    try {
        // The scope object is destroyed while the stack unwinds, before the handler is entered, so
        // its end line is already written when the prompt is read. The comparison is exact because
        // the fixture starts with a fresh host.
        CommandPromptScope scope(L"复制群组");
        throw std::runtime_error("left early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ("\n复制群组 ... 开始\n复制群组 ... 结束", host::platform::commandPrompt());
}

TEST_F(EntryTest, NoExceptionGoesBackToTheHost) {
    // The exception has to stop inside MIRU_RunGuarded, as one that got through would fail the
    // test here. Its what() text is expected on a new prompt line, with nothing added.
    MIRU_RunGuarded([] { throw std::runtime_error("磁盘已满"); });
    EXPECT_EQ("\n磁盘已满", host::platform::commandPrompt());
}
