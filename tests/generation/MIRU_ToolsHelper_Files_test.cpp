// The template file dialogs: they open in the project's folder, give the chosen path, and leave the
// process's current directory as it was, also on cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/MIRU_ToolsHelper.h"
#include "platform/platform_testing.h"
#include "testing.h"

namespace {

using host::testing::Answer;

// The current directory belongs to the whole process, so SetUp saves it and TearDown puts it back
// even after a failed check; otherwise a dialog that moved it would affect later tests. The dialog
// directory is set to the temporary folder, apart from the project folder that the test expects as
// the starting place.
class TemplateFileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        MIRU_ToolsHelper::Release();
        host::testing::resetHost();
        m_before = std::filesystem::current_path();
        m_elsewhere = std::filesystem::temp_directory_path();
        host::platform::setDialogDirectory(m_elsewhere.string());
        host::testing::setProject("/work/projects/站点A/", "bay");
    }
    void TearDown() override {
        std::filesystem::current_path(m_before);
        host::testing::resetHost();
    }
    std::filesystem::path m_before, m_elsewhere;
};

TEST_F(TemplateFileDialogs, BothDialogsStartInTheProjectFolderAndRestoreTheCurrentDirectory) {
    // The list holds two strings separated by a null. The written null at the end and the
    // literal's own terminator together form the double null that closes a Windows dialog filter.
    const wchar_t filter[] = L"(miru_cpb.config)\0*.miru_cpb.config\0";
    struct Case {
        const char* what;
        bool save;
        Answer answer;
        bool chosen;
    } cases[] = {
        {"open, chosen", false, Answer::make(Answer::Kind::File, 0, "/work/t/梁.miru_cpb.config"), true},
        {"open, cancelled", false, Answer::make(Answer::Kind::FileCancel), false},
        {"save, chosen", true, Answer::make(Answer::Kind::File, 0, "/work/t/b.miru_cpb.config"), true},
        {"save, cancelled", true, Answer::make(Answer::Kind::FileCancel), false},
    };
    for (const Case& c : cases) {
        host::testing::queueAnswer(c.answer);
        // A preset value shows whether a cancelled dialog leaves the caller's path alone.
        std::wstring path = L"kept";
        MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();
        const bool chosen = c.save ? tools.SelectSaveFile(path, filter) : tools.SelectOpenFile(path, filter);
        EXPECT_EQ(c.chosen, chosen) << c.what;
        EXPECT_EQ(m_before, std::filesystem::current_path()) << c.what;
        // An assertion, because calling back() on an empty list is undefined.
        ASSERT_FALSE(host::platform::fileDialogs().empty()) << c.what;
        const auto& shown = host::platform::fileDialogs().back();
        EXPECT_EQ(c.save, shown.save) << c.what;
        EXPECT_EQ("/work/projects/站点A/", shown.initialFolder) << c.what;
        EXPECT_EQ((std::vector<std::string>{"(miru_cpb.config)", "*.miru_cpb.config"}), shown.filter) << c.what;
        if (!c.chosen) {
            EXPECT_EQ(L"kept", path) << c.what;
        }
    }
    // The records add up over the loop, so four means one dialog per case.
    EXPECT_EQ(4u, host::platform::fileDialogs().size());
}

} // namespace
