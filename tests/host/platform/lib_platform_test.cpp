/*
 * Exercises the command registry, the command prompt, the current project and the text conversions
 * of the host platform. Commands are registered through libPlatform with wide identifiers and then
 * run or listed through host::platform with narrow ones. The handlers report through a shared run
 * counter, which the fixture clears together with the host state before each test. What the calls
 * leave behind is read back from the registry, the call log and the transcript.
 */
#include "platform/lib_platform.h"

#include <gtest/gtest.h>

#include "platform/cstring_text.h"
#include "platform/platform_testing.h"
#include "testing.h"
#include "win/cstring.h"

namespace ht = host::testing;
namespace hp = host::platform;

namespace {

int g_runs = 0;
// Counts only when the argument is null, so a run that passed anything else would show as a
// missing count.
long long countRun(void* arg) {
    if (arg == nullptr) ++g_runs;
    return 0;
}
// Adds two instead of one, so the counter tells which handler ran.
long long countTwice(void*) {
    g_runs += 2;
    return 0;
}
// A handler that removes its own command while it runs.
long long removeSelf(void*) {
    // The entry is removed before the handler has finished, so the registry must not depend on
    // that entry while the call is still in progress.
    libPlatform::UnregisterUICommand(CString(std::wstring(L"TELO_RQ1_Self")));
    ++g_runs;
    return 0;
}

class PlatformCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The host state outlives a single test, so commands left by an earlier one would
        // otherwise appear in the lists checked here.
        ht::resetHost();
        g_runs = 0;
    }
    void TearDown() override { ht::resetHost(); }
};

CString wide(const wchar_t* text) { return CString(std::wstring(text)); }

TEST_F(PlatformCommands, RegisteredCommandsRunByIdentifier) {
    // Kept alive for the whole test, as the call counts and the log text are checked near its end.
    host::testing::CallLogScope recordCalls;
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_OrthoGrids1"), &countRun, 0);
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_SaveAs"), &countRun);
    EXPECT_EQ(hp::registeredCommands(), (std::vector<std::string>{"TELO_RQ1_OrthoGrids1", "TELO_RQ1_SaveAs"}));
    EXPECT_TRUE(hp::runCommand("TELO_RQ1_OrthoGrids1"));
    EXPECT_EQ(g_runs, 1);
    EXPECT_FALSE(hp::runCommand("TELO_RQ1_orthogrids1"));  // identifiers are case-sensitive
    EXPECT_FALSE(hp::runCommand("TELO_RQ1_Unknown"));
    EXPECT_EQ(g_runs, 1);

    // Registering an identifier again replaces the handler and keeps one entry.
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_SaveAs"), &countTwice);
    EXPECT_EQ(hp::registeredCommands().size(), 2u);
    EXPECT_TRUE(hp::runCommand("TELO_RQ1_SaveAs"));
    // One run of the first handler plus two from the replacement. Had the old handler stayed in
    // place the sum would be 2.
    EXPECT_EQ(g_runs, 3);

    libPlatform::UnregisterUICommand(wide(L"TELO_RQ1_OrthoGrids1"));
    libPlatform::UnregisterUICommand(wide(L"TELO_RQ1_NeverRegistered"));  // ignored
    EXPECT_EQ(hp::registeredCommands(), std::vector<std::string>{"TELO_RQ1_SaveAs"});
    EXPECT_FALSE(hp::isCommandRegistered("TELO_RQ1_OrthoGrids1"));

    // Replacing a handler is logged like a first registration, so three calls stand against two
    // entries.
    EXPECT_EQ(ht::countCalls("libPlatform::RegisterUICommand"), 3u);
    EXPECT_EQ(ht::callLog().front(), "libPlatform::RegisterUICommand(\"TELO_RQ1_OrthoGrids1\", 0)");
    ht::resetHost();
    EXPECT_TRUE(hp::registeredCommands().empty());
}

// The registration carries no title: the registry keeps the command's name, its identifier after the group.
TEST_F(PlatformCommands, EachCommandIsKeptWithItsNameAsTitle) {
    // An identifier without an underscore is its own name, and one that ends in the underscore has
    // an empty name.
    const struct {
        const char* id;
        const char* name;
    } names[] = {{"TELO_RQ1_OrthoGrids1", "OrthoGrids1"}, {"TELO_RQ1_SaveAs", "SaveAs"}, {"Plain", "Plain"},
                 {"GROUP_", ""}};
    for (const auto& n : names) EXPECT_EQ(hp::commandName(n.id), n.name) << n.id;

    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_OrthoGrids1"), &countRun, 0);
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_SaveAs"), &countRun);
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_OrthoGrids1"), &countTwice);  // the same entry, in its place
    const std::vector<hp::UICommand> commands = hp::uiCommands();
    // Three registrations leave two entries, and the repeated one keeps its first position. The
    // check is fatal because the entries are indexed below.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, "TELO_RQ1_OrthoGrids1");
    EXPECT_EQ(commands[0].title, "OrthoGrids1");
    EXPECT_EQ(commands[1].id, "TELO_RQ1_SaveAs");
    EXPECT_EQ(commands[1].title, "SaveAs");
}

TEST_F(PlatformCommands, AHandlerMayRemoveItsOwnCommand) {
    libPlatform::RegisterUICommand(wide(L"TELO_RQ1_Self"), &removeSelf);
    // The run still reports success although the command no longer exists when the handler
    // returns.
    EXPECT_TRUE(hp::runCommand("TELO_RQ1_Self"));
    EXPECT_EQ(g_runs, 1);
    EXPECT_FALSE(hp::isCommandRegistered("TELO_RQ1_Self"));
}

TEST_F(PlatformCommands, CommandPromptKeepsTheTextAndShowsItsLines) {
    host::testing::CallLogScope recordCalls;
    libPlatform::SetCommandPrompt(wide(L"\n正交网格 ... 开始"));
    libPlatform::SetCommandPrompt(wide(L"\n类型 A 存在 3 个实例未清除！\n类型 B 存在 1 个实例未清除！"));
    libPlatform::SetCommandPrompt(wide(L"\n"));
    // The prompt is the plain concatenation of the three texts, with their leading line breaks
    // kept.
    EXPECT_EQ(hp::commandPrompt(), "\n正交网格 ... 开始\n类型 A 存在 3 个实例未清除！\n类型 B 存在 1 个实例未清除！\n");
    // In the transcript each text loses its leading line break and is ended by one instead. The
    // last text, a lone line break, therefore leaves an empty line, which is the doubled break at
    // the end.
    EXPECT_EQ(ht::transcriptText(), "正交网格 ... 开始\n类型 A 存在 3 个实例未清除！\n类型 B 存在 1 个实例未清除！\n\n");
    EXPECT_EQ(ht::countCalls("libPlatform::SetCommandPrompt"), 3u);
    ht::resetHost();
    EXPECT_EQ(hp::commandPrompt(), "");
}

TEST_F(PlatformCommands, CurrentProjectIsFolderPlusName) {
    host::testing::CallLogScope recordCalls;
    ht::setProject("/tmp/proj", "P1");
    CString path, name;
    libPlatform::GetCurrentProject(path, name);
    // The path includes the project name after the folder; it is not the folder alone.
    EXPECT_EQ(path.str(), L"/tmp/proj/P1");
    EXPECT_EQ(name.str(), L"P1");
    // Both parameters are outputs, and the log entry shows no arguments for them.
    EXPECT_EQ(ht::callLog(), std::vector<std::string>{"libPlatform::GetCurrentProject()"});
}

TEST_F(PlatformCommands, CStringConversions) {
    // The conversions must carry text beyond ASCII unchanged in both directions; an empty CString
    // gives an empty string.
    EXPECT_EQ(CStringToStdString(wide(L"方案10")), "方案10");
    EXPECT_EQ(StdStringToCString("轴线X").str(), L"轴线X");
    EXPECT_EQ(CStringToStdString(CString()), "");
}

} // namespace
