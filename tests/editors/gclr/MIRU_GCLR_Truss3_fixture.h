// What the triangular lattice ground-wire column tests share: a fresh host and managers for every test,
// default columns in the document, compact texts of segments and web records, and the invariant that
// every ground-wire program object is listed by exactly one ground-wire column.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/MIRU_Member.h"
#include "core/MIRU_Object.h"
#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"
#include "generation/MIRU_Generation_fixture.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GJMgr.h"
#include "testing.h"

namespace miru::testing {

// "600/-1/-1 ..." of the segments from the bottom.
inline std::string SegmentText(const std::vector<TrussSegmentSize>& segments) {
    std::string text;
    for (const TrussSegmentSize& s : segments) {
        // The separator goes in front of each item but the first, so an empty list gives an empty
        // string and the result never ends in a space. Tests compare these texts whole.
        if (!text.empty()) text += ' ';
        char buffer[64];
        // %g drops trailing zeros, so a length of 600.0 reads "600", and it keeps six significant
        // digits: values that differ only beyond those look equal here.
        std::snprintf(buffer, sizeof buffer, "%g/%g/%g", s.length, s.width, s.height);
        text += buffer;
    }
    return text;
}

// "272,272,272,272,28 ..." of the web records (left, right, front, back, cross-section).
inline std::string WebText(const std::vector<LatticeWebTypes>& webs) {
    std::string text;
    for (const LatticeWebTypes& w : webs) {
        if (!text.empty()) text += ' ';
        text += std::to_string(w.LeftWebMemberType) + "," + std::to_string(w.RightWebMemberType) + "," +
                std::to_string(w.FrontWebMemberType) + "," + std::to_string(w.BackWebMemberType) + "," +
                std::to_string(w.HoriCrossSectionType);
    }
    return text;
}

// "h@a* ..." of rows: height, angle and a star for a used row.
inline std::string RowText(const std::vector<GCLRHangLineRow>& rows) {
    std::string text;
    for (const GCLRHangLineRow& r : rows) {
        if (!text.empty()) text += ' ';
        char buffer[64];
        // Rows keep the order of the list and are not sorted by angle, so a reordering shows up in
        // the comparison: 3000, 90, used followed by 3000, 0, unused gives "3000@90* 3000@0".
        std::snprintf(buffer, sizeof buffer, "%g@%g%s", r.height, r.angle, r.used ? "*" : "");
        text += buffer;
    }
    return text;
}

// Runs each test against a project in its own temporary folder. A test queues the answers for the
// dialogs first, then runs the code that asks for them; TearDown fails the test if some are left
// over. Columns are handled by id, and Column and Loaded turn an id into the object or into editor
// values.
class GCLRTruss3Test : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        m_dir = std::filesystem::temp_directory_path() /
                ("miru_gtri_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run of the same test may have left, so the project starts
        // with an empty folder.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        host::testing::setProject(m_dir.string() + "/", "bay");
    }
    void TearDown() override {
        // Checked before the base class tears down. EXPECT rather than ASSERT lets the cleanup
        // below run even when answers remain.
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        GenerationTest::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    using Answer = host::testing::Answer;
    static void Set(int id, const std::string& text) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Set, id, text));
    }
    static void Click(int id) { host::testing::queueAnswer(Answer::make(Answer::Kind::Click, id)); }
    static void Ok() { host::testing::queueAnswer(Answer::make(Answer::Kind::Ok)); }
    static void Cancel() { host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel)); }
    static void File(const std::string& path) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::File, 0, path));
    }
    static void Choose(int id, const std::string& item) {
        host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, id, item));
    }
    static void Cell(int grid, int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, grid, row, column, text));
    }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }
    static std::size_t Seen(const std::string& text) {
        std::size_t n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const std::string& line : host::testing::transcriptLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // Every persistent member of the object as "name=text".
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : miru::SnapshotMembers(*id.GetObj())) texts.push_back(name + "=" + text);
        return texts;
    }

    // A new column in the document with the defaults of (single, ground-wire part).
    static KX_ID NewColumn(bool single, bool ground) {
        MIRU_NewObject<MIRU_GCLR_Truss3> column(cur_rq_doc().Ptr());
        if (!column.Ptr()) return KX_ID();
        // The tests use (false, true) for a column on another component in ground-wire mode and
        // (true, false) for a standalone one with a lightning rod.
        column->InitDefault(single, ground);
        return column->GetID();
    }
    static KX_ID ListedColumn(const std::string& name, bool single = true, bool ground = true) {
        // Unlike NewColumn alone, this also names the column and enters it in the manager.
        // Creation must have succeeded, because Column dereferences the id unchecked.
        const KX_ID id = NewColumn(single, ground);
        Column(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    static MIRU_GCLR_Truss3& Column(const KX_ID& id) { return *MIRU_ObjPtr<MIRU_GCLR_Truss3>(id).Ptr(); }
    static MIRU_GCLR_Truss3Params Loaded(const KX_ID& id) {
        MIRU_GCLR_Truss3Params params;
        // The values are returned as a separate object, so a test can copy and alter them freely;
        // load again after SaveToObject to see what the column stored.
        params.LoadFromObject(Column(id));
        return params;
    }
    std::filesystem::path m_dir;

    static std::size_t Columns() { return MIRU_GCLR_Truss3::RTTI()->GetObjects().size(); }
    static std::size_t Programs() { return MIRU_GroundOneHangLineProgram::RTTI()->GetObjects().size(); }
    static std::string ProgramName(const KX_ID& id) {
        MIRU_ObjPtr<MIRU_GJOneHangLineProgram> program(id);
        // An id that no longer resolves to a program gives "?", so a comparison of names fails
        // readably instead of crashing.
        return program.Ptr() ? program->GetHangLineProgramName() : std::string("?");
    }

    // Every ground-wire program object is listed by exactly one ground-wire column.
    static ::testing::AssertionResult ProgramsListedOnce() {
        std::map<KX_ID, int> listings;
        // Starting every existing program at 0 is what exposes orphans: a program that no column
        // lists would otherwise be absent from the map and go unnoticed.
        for (const auto& [number, id] : MIRU_GroundOneHangLineProgram::RTTI()->GetObjects()) listings[id] = 0;
        for (const auto& [number, id] : MIRU_GCLR::RTTI()->GetObjects()) {
            MIRU_ObjPtr<MIRU_GCLR> column(id);
            if (!column.Ptr()) continue;
            for (const KX_ID& program : column->GetGJHangLineProgram()) ++listings[program];
        }
        // A count of 0 is an orphan, and 2 means a shared program, for example two columns that
        // both hold the same id. The first mismatch ends the check.
        for (const auto& [id, count] : listings)
            if (count != 1)
                return ::testing::AssertionFailure() << "program " << id.ToAStr() << " listed " << count << " times";
        return ::testing::AssertionSuccess();
    }
};

} // namespace miru::testing
