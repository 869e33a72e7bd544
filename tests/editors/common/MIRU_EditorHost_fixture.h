// What editor dialog tests share: a host after the module's activation with a project folder of its own
// (under the temporary folder, named by the prefix and the test), scripted answers, and a count of what
// the user saw. Each test ends with every answer used and no host violation.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {

class EditorHostTest : public ::testing::Test {
protected:
    explicit EditorHostTest(std::string folderPrefix) : m_folderPrefix(std::move(folderPrefix)) {}

    void SetUp() override {
        FreshComponentHost();
        m_dir = std::filesystem::temp_directory_path() /
                (m_folderPrefix + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        host::testing::setProject(m_dir.string() + "/", "bay");
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
    }
    void TearDown() override {
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << "violation: " << v;
        FreshComponentHost();
        std::filesystem::remove_all(m_dir);
    }

    using Answer = host::testing::Answer;
    static void Set(int id, const std::string& text) { host::testing::queueAnswer(Answer::make(Answer::Kind::Set, id, text)); }
    static void Check(int id, bool on) { host::testing::queueAnswer(Answer::make(Answer::Kind::Check, id, on ? "1" : "0")); }
    static void Choose(int id, const std::string& item) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, id, item));
    }
    static void Click(int id) { host::testing::queueAnswer(Answer::make(Answer::Kind::Click, id)); }
    static void Ok() { host::testing::queueAnswer(Answer::make(Answer::Kind::Ok)); }
    static void Cancel() { host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel)); }
    static void File(const std::string& path) { host::testing::queueAnswer(Answer::make(Answer::Kind::File, 0, path)); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // The transcript lines that contain the text.
    static std::size_t Seen(const std::string& text) {
        std::size_t n = 0;
        for (const std::string& line : host::testing::transcriptLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path m_dir;

private:
    std::string m_folderPrefix;
};

} // namespace miru::testing
