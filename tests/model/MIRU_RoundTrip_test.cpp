// Every persistent class through a save and a read of the document: each row (tests/model/MIRU_RoundTrip.h)
// on its own, then all rows in one document.
#include "model/MIRU_RoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>

#include "model/MIRU_AColumn.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "core/MIRU_Object.h"
#include "module/miru_system.h"
#include "model/MIRU_OrthGrids.h"
#include "kx/kx_testing.h"
#include "platform/platform_testing.h"
#include "model/MIRU_Component_fixture.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace miru::testing {

// Holds the one table that the namespace-scope RoundTripRegistration objects fill while the
// program starts. The vector is a function-local static, so the first registration to run creates
// it, whichever file that registration stands in. A plain global could still be unconstructed when
// another file's row is pushed, because C++ sets no order of static initialisation between files.
std::vector<RoundTripRow>& RoundTripRows() {
    static std::vector<RoundTripRow> rows;
    return rows;
}

} // namespace miru::testing

namespace {

using miru::MemberTexts;
using miru::testing::RoundTripRegistration;
using miru::testing::RoundTripRow;

// --- rows of the classes that have no test file of their own here ------------------------------------------

const RoundTripRegistration kDocumentRow{{
    MIRU_Document::RTTI(),
    [] { return cur_rq_doc().Ptr() ? cur_rq_doc()->GetID() : KX_ID(); },
    [](const KX_ID&) -> MemberTexts { return {{"Name", "变电站 A"}}; },
    {},
}};

// The texts must be in exactly the form the writers produce, since MakeAndFill compares what is
// written back character by character. The same double can be spelled 0.1, but it is given here as
// 0.10000000000000001, and whole numbers keep their point, as in "-2.".
const RoundTripRegistration kOrthGridsRow{{
    MIRU_OrthGrids::RTTI(),
    [] {
        MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
        return grid.Ptr() ? grid->GetID() : KX_ID();
    },
    [](const KX_ID&) -> MemberTexts {
        return {{"FrameName", "轴网_7"},
                {"FrameID", "12,301,302;7,;"},
                {"OriginPnt", "1.5,-2.,0.10000000000000001"},
                {"XDistances", "1000.;0.5;"},
                {"YDistances", "3000.;"},
                {"RadianXY", "-0.5"},
                {"Entities", "0000002a-17;0000002a-18;"}};
    },
    {},
}};

// --- the frame -------------------------------------------------------------------------------------------------

class RoundTrip : public ::testing::Test {
protected:
    // Order matters: the host is reset first, then leftovers of an earlier run are deleted before
    // the folder is made again, and the project is set last. The folder carries the name of the
    // running test, so two tests of this fixture do not share files. The slash is added because
    // the folder and the project name "P1" are passed as separate texts; the saved file is then
    // P1.nadu inside the folder.
    void SetUp() override {
        Fresh();
        m_folder = std::filesystem::path(::testing::TempDir()) / "miru_round_trip" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        host::testing::setProject(m_folder.string() + "/", "P1");
    }
    void TearDown() override {
        Fresh();
        std::filesystem::remove_all(m_folder);
    }

    static void Fresh() { miru::testing::FreshComponentHost(); }

    static std::vector<RoundTripRow> RowsInClassIdOrder() {
        // Sorts a copy, so the shared table keeps its registration order. That order depends on
        // how the files' static objects are initialised; sorting by class id makes the run order
        // independent of it. Rows with equal class ids would keep their relative order.
        std::vector<RoundTripRow> rows = miru::testing::RoundTripRows();
        std::stable_sort(rows.begin(), rows.end(), [](const RoundTripRow& a, const RoundTripRow& b) {
            return a.record->GetClassID() < b.record->GetClassID();
        });
        return rows;
    }

    // Makes the row's object and stores the row's texts in it. The id, or the invalid id after a failure.
    static KX_ID MakeAndFill(const RoundTripRow& row) {
        // The checks in this method are EXPECTs because gtest's ASSERT macros can only be used in
        // functions that return void. A row that makes nothing, or an object of another class, is
        // recorded as a failure and gives the invalid id, on which the table tests skip the row
        // and go on.
        const KX_ID id = row.create();
        EXPECT_TRUE(id.IsExactly(row.record)) << "the row makes no object of its class";
        if (!id.IsExactly(row.record)) return KX_ID();
        KX_Object& object = *id.GetObj();

        // Taken before any text is stored: this snapshot supplies both the list of registered
        // member names and the fresh texts that the row's texts have to differ from.
        const MemberTexts fresh = miru::SnapshotMembers(object);
        const MemberTexts texts = row.texts(id);
        std::map<std::string, std::string> given;
        for (const auto& member : texts) {
            // Named references instead of a structured binding, because the lambda below captures
            // the name and C++17 does not let a lambda capture a structured binding.
            const std::string& name = member.first;
            const std::string& text = member.second;
            const bool registered = std::any_of(fresh.begin(), fresh.end(), [&](const auto& m) { return m.first == name; });
            EXPECT_TRUE(registered) << "\"" << name << "\" is not a registered member";
            // emplace leaves the map alone when the key is there already, so a member given twice
            // fails here and the first text is the one used in the checks below.
            EXPECT_TRUE(given.emplace(name, text).second) << "\"" << name << "\" is given twice";
        }
        // The loop above finds names the class does not register; this one finds registered
        // members the row forgot. Together they make the row match the member list exactly, so a
        // newly registered member fails the test until its row gets a text.
        for (const auto& [name, text] : fresh) {
            const auto it = given.find(name);
            if (it == given.end()) {
                ADD_FAILURE() << "the row gives no text for \"" << name << "\"";
                continue;
            }
            // Comes after the check for a missing text, so a member listed as unset still needs a
            // text in the row; it is only excused from differing from the fresh one.
            if (std::find(row.unset.begin(), row.unset.end(), name) != row.unset.end()) continue;
            EXPECT_NE(text, it->second) << "the text given for \"" << name << "\" is the fresh object's own";
        }
        EXPECT_TRUE(miru::RestoreMembers(object, texts)) << "a reader refused a text of the row";
        // A second snapshot shows what the members really hold now. A reader that takes a text but
        // stores something else passes the restore above and fails here.
        for (const auto& [name, text] : miru::SnapshotMembers(object)) {
            const auto it = given.find(name);
            if (it != given.end()) {
                EXPECT_EQ(it->second, text) << "\"" << name << "\" writes another text";
            }
        }
        return id;
    }

    // What is remembered of a referred object across the clear. The object itself is gone by then,
    // so its class record is kept beside the id and compared with the class of whatever the id
    // resolves to after the read.
    struct Reference {
        KX_ID id;
        const KX_RTTI* record;
    };
    static std::vector<Reference> References(const RoundTripRow& row, const KX_ID& id) {
        std::vector<Reference> refs;
        if (!row.references) return refs;
        for (const KX_ID& ref : row.references(id)) {
            EXPECT_TRUE(ref.IsValid()) << "a reference names no live object before the save";
            // The class record stays null when the id resolves to nothing. The EXPECT above does
            // not stop the loop, so the pointer has to be tested before it is used.
            refs.push_back({ref, ref.GetObj() ? ref.GetObj()->GetRTTI() : nullptr});
        }
        return refs;
    }

    // Saves, clears and reads the document; the domain (every object with its id, owner and member texts)
    // must come back unchanged and no reader may refuse its stored text.
    static void SaveClearRead() {
        // Both are taken before the save, since the clear removes what they describe. The dump is
        // compared as one text, so a changed id, owner or member anywhere in the document shows
        // up.
        const std::string before = host::kx::dump();
        const std::size_t count = host::kx::objectCount();
        ASSERT_TRUE(SaveDocument());
        ClearDocument();
        // Without an empty domain here the later comparison would prove little: objects that
        // survived the clear would look like objects that were read back.
        EXPECT_EQ(0u, host::kx::objectCount()) << "the clear left objects";
        MIRU_GJMgr::Release();
        MIRU_SectionMgr::Release();
        ASSERT_TRUE(ReadDocument()) << host::kx::lastFileError();
        // A reader may refuse the text of a value left at its constructed state (an invalid id, an empty
        // list) and keep that state; any other refusal shows as a difference of the dumps.
        const std::string refused = ::testing::PrintToString(host::kx::refusedReads());
        EXPECT_TRUE(host::kx::skippedObjects().empty()) << ::testing::PrintToString(host::kx::skippedObjects());
        EXPECT_EQ(count, host::kx::objectCount()) << "objects added or lost";
        EXPECT_EQ(before, host::kx::dump()) << "refused reads: " << refused;
    }

    // Looks the objects up again through the ids collected before the save. IsValid is tested a
    // second time because EXPECT goes on after a failure and GetObj would then be dereferenced
    // without an object.
    static void ExpectResolved(const std::vector<Reference>& refs) {
        for (const Reference& ref : refs) {
            EXPECT_TRUE(ref.id.IsValid()) << "a reference names no live object after the read";
            if (ref.id.IsValid()) {
                EXPECT_EQ(ref.record, ref.id.GetObj()->GetRTTI());
            }
        }
    }

    std::filesystem::path m_folder;
};

TEST_F(RoundTrip, EveryConcreteClassHasARow) {
    // Checks the table in both directions. The set refuses a record it already holds, which shows
    // a class with two rows; the second loop then asks for a row for every concrete class record.
    // Classes that are not concrete need none.
    std::set<const KX_RTTI*> covered;
    for (const RoundTripRow& row : miru::testing::RoundTripRows())
        EXPECT_TRUE(covered.insert(row.record).second) << "two rows for " << row.record->GetName();
    for (const KX_RTTI* record : MIRU_ClassRecords()) {
        if (record->IsConcrete()) {
            EXPECT_TRUE(covered.count(record)) << "no row for " << record->GetName();
        }
    }
}

TEST_F(RoundTrip, EveryClassOnItsOwn) {
    // With an empty table the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(miru::testing::RoundTripRows().empty());
    for (const RoundTripRow& row : RowsInClassIdOrder()) {
        SCOPED_TRACE(row.record->GetName());
        // Each row starts from a reset host, so it cannot lean on objects that an earlier row left
        // behind. The project is set again because SetUp did so before this reset.
        Fresh();
        host::testing::setProject(m_folder.string() + "/", "P1");
        const KX_ID id = MakeAndFill(row);
        // MakeAndFill has already recorded the failure; skipping leaves the remaining rows to be
        // tested.
        if (!id.IsValid()) continue;
        const std::vector<Reference> refs = References(row, id);
        SaveClearRead();
        EXPECT_TRUE(id.IsExactly(row.record));
        ExpectResolved(refs);
    }
}

TEST_F(RoundTrip, EveryClassInOneDocument) {
    // There is no reset between the rows here, so each create has to work in a document that
    // already holds the objects of the rows before it. Ids and references are collected for all
    // rows first, and a single save and read then covers them together.
    std::vector<std::pair<KX_ID, std::vector<Reference>>> made;
    for (const RoundTripRow& row : RowsInClassIdOrder()) {
        SCOPED_TRACE(row.record->GetName());
        const KX_ID id = MakeAndFill(row);
        if (id.IsValid()) made.emplace_back(id, References(row, id));
    }
    SaveClearRead();
    for (const auto& [id, refs] : made) {
        EXPECT_TRUE(id.IsValid());
        ExpectResolved(refs);
    }
}

// A stored text that is not in its member's form is named in the read report, and the member keeps the
// value a freshly read object has, whatever kind of value the member holds.
TEST_F(RoundTrip, RefusedStoredTextsOfEveryKindAreReportedAndTheMemberStaysDefault) {
    // One damaged member text. The member's text must be "kept" after the read, neither the
    // damaged text nor the value the row had stored. For "1;x;2;" in LengthSoil that is "0.", so
    // the readable 1 at the front is not taken over.
    struct Case {
        const KX_RTTI* record;
        const char* member;
        const char* stored;
        const char* kept;  // the text of the member after the read
    };
    const Case cases[] = {
        {MIRU_CirclePipeColumn::RTTI(), "HasBrace", "nan", "false"},                // a flag
        {MIRU_CirclePipeColumn::RTTI(), "HasBrace", "1", "false"},
        {MIRU_CirclePipeBeam::RTTI(), "Section", "-5", "0"},                        // an id
        {MIRU_CirclePipeColumn::RTTI(), "BeamSecSub", "-5;", ""},                   // an id list
        {MIRU_CirclePipeColumn::RTTI(), "LoadWind", "nan", "0.000000,0.000000"},    // a record of two fields
        {MIRU_AColumn::RTTI(), "LoadWind", "1,2,3", "0.000000,0.000000"},
        {MIRU_TrussBeamRectangle::RTTI(), "TBeamType", "1e400", "0"},              // an integer
        {MIRU_TrussBeamRectangle::RTTI(), "TBeamType", "0x10", "0"},
        {MIRU_CirclePipeColumn::RTTI(), "LengthSoil", "1;x;2;", "0."},              // numbers by their prefix
        {MIRU_CirclePipeColumn::RTTI(), "LengthSoil", "0x10", "0."},
        {MIRU_CirclePipeColumn::RTTI(), "LengthZs", "1000.;x;", ""},                // a number list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " \"" + c.stored + "\"");
        Fresh();
        host::testing::setProject(m_folder.string() + "/", "P1");
        const auto row = std::find_if(miru::testing::RoundTripRows().begin(), miru::testing::RoundTripRows().end(),
                                      [&](const RoundTripRow& r) { return r.record == c.record; });
        ASSERT_NE(row, miru::testing::RoundTripRows().end());
        const KX_ID id = MakeAndFill(*row);
        ASSERT_TRUE(id.IsValid());
        ASSERT_TRUE(SaveDocument());

        // The object's own line of the file takes the bad text.
        const std::filesystem::path file = m_folder / "P1.nadu";
        std::stringstream content;
        // The file stream is a temporary that lives until the end of this statement, long enough
        // for its whole buffer to be copied.
        content << std::ifstream(file).rdbuf();
        std::string text = content.str();
        // Only the line that carries this object's own "id" is changed, because other objects may
        // have a member of the same name. If the object stands on the first line, rfind gives
        // npos, and adding 1 wraps it to 0, the start of the file.
        const std::size_t at = text.find("\"id\":\"" + id.ToAStr() + "\"");
        ASSERT_NE(at, std::string::npos);
        const std::size_t begin = text.rfind('\n', at) + 1, end = text.find('\n', at);
        const std::string line = text.substr(begin, end - begin);
        // The quotes around the name are part of the pattern, so "Section" does not match inside a
        // longer name such as "SectionInfo". The value ends at the next quote.
        const std::string damaged = std::regex_replace(
            line, std::regex("\"" + std::string(c.member) + "\":\"[^\"]*\""),
            "\"" + std::string(c.member) + "\":\"" + c.stored + "\"");
        // Guards the test itself: if the pattern matched nothing, the file would stay intact and
        // the read would have nothing to refuse.
        ASSERT_NE(damaged, line);
        text.replace(begin, end - begin, damaged);
        // The temporary stream is flushed and closed at the end of this statement, so the damaged
        // file is complete on disk before the document is read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

        ClearDocument();
        MIRU_GJMgr::Release();
        MIRU_SectionMgr::Release();
        // The prompt text is cut at its present length, so a message written before this read
        // cannot satisfy the checks below.
        const std::size_t mark = host::platform::commandPrompt().size();
        ASSERT_TRUE(ReadDocument()) << host::kx::lastFileError();
        const std::string prompt = host::platform::commandPrompt().substr(mark);
        EXPECT_NE(prompt.find("成员值不被接受"), std::string::npos) << prompt;
        // The report has to name the class, the object id, the member and the refused text in
        // quotes, which is enough to find the damaged place in the file.
        EXPECT_NE(prompt.find(std::string(c.record->GetName()) + " " + id.ToAStr() + " " + c.member + " \"" +
                              c.stored + "\""),
                  std::string::npos)
            << prompt;
        ASSERT_TRUE(id.IsExactly(c.record));
        std::string held;
        for (const auto& [name, value] : miru::SnapshotMembers(*id.GetObj()))
            if (name == c.member) held = value;
        EXPECT_EQ(held, c.kept);
    }
}

} // namespace
