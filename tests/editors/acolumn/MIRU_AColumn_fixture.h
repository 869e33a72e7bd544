// What the A-frame column and fire-wall editor tests share: a host after the module's activation with a
// project folder of its own, scripted answers, and readers of the components, the sections and what the
// user saw.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GJMgr.h"
#include "p4k/p4k_testing.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {

// Each test queues its answers before the dialog runs, and the host consumes them in the order
// queued, so a script reads top to bottom like a user's session. The helpers are static so that
// captureless lambdas in a table of cases can call them.
class AFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshComponentHost();
        // The folder name joins suite and test name, so two different tests do not share files.
        // Removing it first clears what an aborted run may have left behind.
        m_dir = std::filesystem::temp_directory_path() /
                ("miru_aframe_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        host::testing::setProject(m_dir.string() + "/", "bay");
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
    }
    void TearDown() override {
        // A leftover answer means that a dialog closed earlier, or asked less, than the script
        // expected.
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        for (const std::string& v : host::testing::violations())
            ADD_FAILURE() << "violation: " << v;
        FreshComponentHost();
        std::filesystem::remove_all(m_dir);
    }

    using Answer = host::testing::Answer;
    static void Set(int id, const std::string& text) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Set, id, text));
    }
    static void Check(int id, bool on) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Check, id, on ? "1" : "0"));
    }
    static void Choose(int id, const std::string& item) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, id, item));
    }
    static void Click(int id) { host::testing::queueAnswer(Answer::make(Answer::Kind::Click, id)); }
    static void Ok() { host::testing::queueAnswer(Answer::make(Answer::Kind::Ok)); }
    static void Cancel() { host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel)); }
    static void Box() { host::testing::queueAnswer(Answer::make(Answer::Kind::Box, 0, "ok")); }
    static void File(const std::string& path) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::File, 0, path));
    }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    template <class T> static KX_ID ListedNew(const std::string& name) {
        const KX_ID id = NewInDocument<T>();
        ObjectOf<T>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // The count comes from the class's RTTI and not from the manager's list.
    template <class T> static std::size_t CountOf() { return T::RTTI()->GetObjects().size(); }
    // Counts lines, not occurrences: a line holding the text twice adds one. Earlier runs in the
    // same test still count, so callers compare with a count taken beforehand.
    static std::size_t Seen(const std::string& text) {
        std::size_t n = 0;
        for (const std::string& line : host::testing::transcriptLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Without a preview the fixed text is returned, so a search for an entity fails with something
    // readable.
    static std::string LastPreviewDump() {
        const std::vector<const host::p4k::View*> views = host::p4k::previews();
        return views.empty() ? std::string("(no preview)") : host::p4k::dumpEntities(*views.back());
    }
    // The golden file is the reviewed text; MIRU_UPDATE_GOLDEN=1 writes it anew.
    static std::string Golden(const std::string& relative, const std::string& actual) {
        const std::string path = std::string(MIRU_TEST_DATA) + "/editors/" + relative;
        // The temporary stream closes at the end of this statement, so the read below sees the
        // complete new file and the comparison then passes. A file that cannot be opened gives an
        // empty string, which differs from non-empty output.
        if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << actual;
        std::ifstream in(path);
        std::stringstream golden;
        golden << in.rdbuf();
        return golden.str();
    }

    std::filesystem::path m_dir;
};

} // namespace miru::testing
