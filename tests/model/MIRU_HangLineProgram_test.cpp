/*
 * Checks a hang-line program as a list of entries, one component with its rows, where a row joins
 * a frame number to a member program and a left and a right load. The tests follow that data
 * through its text form and back, through setting, removing and renumbering rows, and on to the
 * load case names and hang point labels derived from it. They share the program 方案1, which the
 * manager makes during SetUp. Case names also depend on the manager, since a suffix appears only
 * when it lists two or more programs.
 */
#include "model/MIRU_HangLineProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/MIRU_Loads_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using miru::MemberTexts;

class HangLineProgramTest : public LoadsTest {
protected:
    // The base SetUp has to run first, because Instance() works on the current document. The
    // document holds no program yet, so the manager makes 方案1 and the tests start from a program
    // without entries.
    void SetUp() override {
        LoadsTest::SetUp();
        m_program = MIRU_HangLineProgramMgr::Instance()->FindByName("方案1");
        ASSERT_TRUE(m_program.IsValid());
    }
    // Looks the object up again at each call instead of keeping a pointer. m_program must still be
    // valid, because the result is dereferenced unchecked.
    MIRU_HangLineProgram& Program() const { return *MIRU_ObjPtr<MIRU_HangLineProgram>(m_program).Ptr(); }

    // A beam program with that many left and right points, listed by the beam when one is given.
    static KX_ID BeamProgram(const std::string& name, int left, int right, const KX_ID& beam = KX_ID()) {
        // The points are all left at their default value, because the tests use only how many
        // there are on each side.
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(New<MIRU_BeamOneHangLineProgram>());
        program->SetHangLineProgramName(name);
        program->SetLeftHangLinePoint(std::vector<gePoint3d>(static_cast<std::size_t>(left)));
        program->SetRightHangLinePoint(std::vector<gePoint3d>(static_cast<std::size_t>(right)));
        // With the default id the pointer is null and nothing is appended. The result is a program
        // that no component lists, which the renumbering test relies on.
        if (MIRU_ObjPtr<MIRU_BeamBase> b(beam); b.Ptr()) b->AppendGJHangLineProgram(program->GetID());
        return program->GetID();
    }
    // The writer is a static function that takes the object, so this gives the text of the whole
    // entry list, while ToText gives that of a single entry.
    static std::string EntryListText(const MIRU_HangLineProgram& program) {
        std::string text;
        MIRU_HangLineProgram::WriteGJHangLineProgram(&program, text);
        return text;
    }

    KX_ID m_program;
};

// --- entry texts --------------------------------------------------------------------------------------------

TEST_F(HangLineProgramTest, EntryTextsWriteIdsCountsAndRowsAndReadBack) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    const KX_ID gx = BeamProgram("GX_1", 2, 2, beam);
    const KX_ID left = MIRU_ConductorLoadMgr::Instance()->FindByName("导线荷载");
    const std::string b = beam.ToAStr(), p = gx.ToAStr(), l = left.ToAStr();

    // The text is the component id, the row count and then four pieces per row: frame, program,
    // left load and right load. Two rows thus make 2 + 2 * 4 = 10 pieces. An invalid id is written
    // as 无, and a negative frame number such as -3 is kept.
    const GJHangLineEntry entry(beam, {{7, gx, left, left}, {-3, gx, left, KX_ID()}});
    EXPECT_EQ(b + ",2,7," + p + "," + l + "," + l + ",-3," + p + "," + l + ",无", entry.ToText());
    GJHangLineEntry read;
    read.FromText(entry.ToText());
    EXPECT_EQ(entry, read);

    const GJHangLineEntry empty(beam, {});
    // The comma after the 0 stays, so an entry without rows still splits into three pieces, the
    // last one empty. The reader refuses the shorter form without it.
    EXPECT_EQ(b + ",0,", empty.ToText());
    GJHangLineEntry readEmpty;
    readEmpty.FromText(empty.ToText());
    EXPECT_EQ(empty, readEmpty);
}

TEST_F(HangLineProgramTest, EntryTextsThatDoNotFitAreRefusedAndLeaveTheEntry) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    const KX_ID gx = BeamProgram("GX_1", 1, 1, beam);
    const std::string b = beam.ToAStr(), p = gx.ToAStr();
    // The row count must match the pieces that follow. The text with count 2 would need eight
    // pieces after it and has four; the one with count 0 carries a piece that belongs to no row.
    const std::string bad[] = {
        "",
        b,                                              // fewer than three pieces
        b + ",0",                                       // no rows without the closing ","
        b + ",2,1," + p + ",无,无",                     // count and pieces disagree
        b + ",1,1," + p + ",无",
        b + ",0,1",
        b + ",-1,1,2,3",
        b + ",2147483647999,1," + p + ",无,无",          // an absurd count
        b + ",1,x," + p + ",无,无",                      // a frame that is no number
        b + ",1,1," + p + ",无,junk",                    // an id that is no id
        b + ",1,1,-5,无,无",
        "x,0,",
    };
    // The entry starts with a row of its own, so a reader that cleared it or filled it halfway
    // before finding the error would be noticed.
    const GJHangLineEntry kept(beam, {{2, gx, KX_ID(), KX_ID()}});
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        GJHangLineEntry entry = kept;
        EXPECT_FALSE(entry.FromText(text));
        EXPECT_EQ(kept, entry);
    }
    // A component that is no longer there reads as the invalid id, as the writer writes it now.
    GJHangLineEntry entry;
    // The component id is a number here, merely without an object behind it, so the text is
    // accepted. That differs from "x" in the refused list, which is no id at all.
    EXPECT_TRUE(entry.FromText("999999,1,4," + p + ",无,无"));
    EXPECT_EQ((GJHangLineEntry(KX_ID(), {{4, gx, KX_ID(), KX_ID()}})), entry);
}

// An entry whose component is gone is written without its id; its rows still read back at their places
// instead of shifting into the component's place.
TEST_F(HangLineProgramTest, AnEntryOfAVanishedComponentKeepsItsRows) {
    const KX_ID gx = BeamProgram("GX_1", 1, 1);
    const GJHangLineEntry entry(KX_ID(), {{1, gx, KX_ID(), KX_ID()}});
    // The text starts with a comma because the first piece is empty. The count is still the second
    // piece, so the row keeps frame 1 and its program.
    EXPECT_EQ(",1,1," + gx.ToAStr() + ",无,无", entry.ToText());
    GJHangLineEntry read;
    read.FromText(entry.ToText());
    EXPECT_EQ(entry, read);
}

TEST_F(HangLineProgramTest, ThreeHundredRowsAndSeveralEntriesSurviveTheMemberText) {
    const KX_ID a = New<MIRU_CirclePipeBeam>(), c = New<MIRU_GCLR_CP>();
    const KX_ID gx = BeamProgram("GX_1", 1, 1, a);
    std::vector<GJHangLineRow> rows;
    // The frames run from 1000 to 1299, and the entry's text has 2 + 300 * 4 = 1202 pieces. A
    // fixed limit on length or pieces below that would lose rows here.
    for (int i = 0; i < 300; ++i) rows.push_back({1000 + i, gx, KX_ID(), KX_ID()});
    Program().SetRows(a, rows);
    Program().SetRows(c, {});
    const std::string text = EntryListText(Program());
    // A semicolon follows each entry in the member text, the last one included.
    EXPECT_EQ(';', text.back());
    // The entries are cleared before reading, so what is compared below can only come from the
    // text.
    Program().ClearGJHangLineProgram();
    ASSERT_TRUE(MIRU_HangLineProgram::ReadGJHangLineProgram(&Program(), text));
    ASSERT_EQ(2u, Program().GetGJHangLineProgram().size());
    EXPECT_EQ(rows, Program().FindEntry(a).GetRows());
    // The second entry has no rows, yet it must come back with its component, because the mere
    // mention of a component has a meaning of its own.
    EXPECT_EQ(c, Program().GetGJHangLineProgram()[1].GetGJId());
    EXPECT_TRUE(Program().GetGJHangLineProgram()[1].GetRows().empty());
}

// --- rows ---------------------------------------------------------------------------------------------------

TEST_F(HangLineProgramTest, SetRowsAppendsAnEntryOrReplacesTheFirstInPlace) {
    const KX_ID a = New<MIRU_CirclePipeBeam>(), b = New<MIRU_CirclePipeBeam>();
    Program().SetRows(a, {{1, KX_ID(), KX_ID(), KX_ID()}});
    Program().SetRows(b, {{2, KX_ID(), KX_ID(), KX_ID()}});
    // The third call finds the entry of a and replaces its rows as a whole: frame 1 is gone,
    // frames 3 and 4 are there. The entry keeps its first place although it was set last.
    Program().SetRows(a, {{3, KX_ID(), KX_ID(), KX_ID()}, {4, KX_ID(), KX_ID(), KX_ID()}});
    const std::vector<GJHangLineEntry> entries = Program().GetGJHangLineProgram();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(a, entries[0].GetGJId());
    EXPECT_EQ(2u, entries[0].GetRows().size());
    EXPECT_EQ(3, entries[0].GetRows()[0].frame);
    EXPECT_EQ((std::vector<KX_ID>{a, b}), Program().GetComponentIds());
    // A component without an entry gives a default entry, so callers can read its rows without
    // asking first whether it exists.
    EXPECT_EQ(GJHangLineEntry(), Program().FindEntry(New<MIRU_CirclePipeBeam>()));
}

TEST_F(HangLineProgramTest, RowProgramNamesAndLoads) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    const KX_ID gx = BeamProgram("GX_2", 1, 1, beam);
    const KX_ID load = MIRU_ConductorLoadMgr::Instance()->FindByName("导线荷载");
    // Frame 5 appears twice, once without a program and once with gx, and the two rows carry their
    // load on opposite sides. The results below therefore show which of the two rows was used.
    Program().SetRows(beam, {{5, KX_ID(), load, KX_ID()},
                             {5, gx, KX_ID(), load},
                             {6, cur_rq_doc()->GetID(), load, load}});
    EXPECT_EQ("GX_2", Program().GetRowProgramName(beam, 5));  // the row without a program is passed over
    EXPECT_EQ("", Program().GetRowProgramName(beam, 6));      // an id that is no member program
    EXPECT_EQ("", Program().GetRowProgramName(beam, 7));
    // Both outputs start as gx, an id that no load has. A frame without a row must return false
    // and leave them as they are.
    KX_ID left = gx, right = gx;
    EXPECT_FALSE(Program().GetRowLoads(beam, 7, left, right));
    EXPECT_EQ(gx, left);
    // Loads come from the first row of the frame, even though it has no program, unlike the
    // program name. That row has a left load only, so right is overwritten with the invalid id.
    EXPECT_TRUE(Program().GetRowLoads(beam, 5, left, right));
    EXPECT_EQ(load, left);
    EXPECT_FALSE(right.IsValid());
}

TEST_F(HangLineProgramTest, RemoveFrameErasesOneRowAndAnEntryLeftEmpty) {
    const KX_ID a = New<MIRU_CirclePipeBeam>(), b = New<MIRU_CirclePipeBeam>();
    Program().SetRows(a, {{1, KX_ID(), KX_ID(), KX_ID()}, {2, KX_ID(), KX_ID(), KX_ID()}});
    Program().SetRows(b, {{1, KX_ID(), KX_ID(), KX_ID()}});
    // There is no row for frame 9, so the entry stays as it was.
    Program().RemoveFrame(a, 9);
    EXPECT_EQ(2u, Program().FindEntry(a).GetRows().size());
    Program().RemoveFrame(a, 1);
    ASSERT_EQ(1u, Program().FindEntry(a).GetRows().size());
    EXPECT_EQ(2, Program().FindEntry(a).GetRows()[0].frame);
    // This was the only row of b. The entry goes together with it, and b is no longer among the
    // components.
    Program().RemoveFrame(b, 1);
    EXPECT_EQ((std::vector<KX_ID>{a}), Program().GetComponentIds());
}

TEST_F(HangLineProgramTest, RenumberFrameFollowsTheComponentsProgramList) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    const KX_ID kept = BeamProgram("GX_1", 1, 1, beam);
    const KX_ID dropped = BeamProgram("GX_2", 1, 1);  // not listed by the beam
    MIRU_ObjPtr<MIRU_GCLR_CP> column(New<MIRU_GCLR_CP>());
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> ground(New<MIRU_GroundOneHangLineProgram>());
    column->AppendGJHangLineProgram(ground->GetID());

    // Both rows name an existing program, but the beam lists only the first. The beam's list
    // decides which row survives a renumbering, not whether the program exists.
    Program().SetRows(beam, {{1, kept, KX_ID(), KX_ID()}, {2, dropped, KX_ID(), KX_ID()}});
    Program().SetRows(column->GetID(), {{1, ground->GetID(), KX_ID(), KX_ID()}});
    const KX_ID grid = cur_rq_doc()->GetID();  // any other class keeps its rows
    Program().SetRows(grid, {{1, dropped, KX_ID(), KX_ID()}});

    // Frame 1 becomes 11, because its program is in the beam's list. Frame 2 is dropped instead of
    // becoming 12. Frame 3 has no row and the invalid component has no entry, so those calls
    // change nothing.
    Program().RenumberFrame(beam, 1, 11);
    Program().RenumberFrame(beam, 2, 12);
    Program().RenumberFrame(beam, 3, 13);
    Program().RenumberFrame(column->GetID(), 1, 21);
    Program().RenumberFrame(grid, 1, 31);
    Program().RenumberFrame(KX_ID(), 1, 41);
    ASSERT_EQ(1u, Program().FindEntry(beam).GetRows().size());
    EXPECT_EQ(11, Program().FindEntry(beam).GetRows()[0].frame);
    EXPECT_EQ(21, Program().FindEntry(column->GetID()).GetRows()[0].frame);
    EXPECT_EQ(31, Program().FindEntry(grid).GetRows()[0].frame);

    // With the column's list emptied, the program of its row is no longer listed. The renumbering
    // from 21 to 22 therefore removes the row and then the emptied entry, while the order of the
    // other two stays.
    column->ClearGJHangLineProgram();
    Program().RenumberFrame(column->GetID(), 21, 22);
    EXPECT_EQ((std::vector<KX_ID>{beam, grid}), Program().GetComponentIds());
}

// --- copies and case names ----------------------------------------------------------------------------------

TEST_F(HangLineProgramTest, CopyTakesTheEntriesUnderANewName) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    Program().SetRows(beam, {{1, KX_ID(), KX_ID(), KX_ID()}});
    MIRU_ObjPtr<MIRU_HangLineProgram> copy(New<MIRU_HangLineProgram>());
    // The source is called 方案1 and that name is taken, so the copy gets the next free one, 方案2.
    // The entries are taken over as they are.
    copy->CopyFrom(m_program);
    EXPECT_EQ("方案2", copy->GetProgramName());
    EXPECT_EQ(Program().GetGJHangLineProgram(), copy->GetGJHangLineProgram());
    const MemberTexts before = miru::SnapshotMembers(*copy.Ptr());
    // The beam is no hang-line program. The copy must then stay unchanged in all its members, its
    // name included.
    copy->CopyFrom(beam);
    EXPECT_EQ(before, miru::SnapshotMembers(*copy.Ptr()));
}

TEST_F(HangLineProgramTest, CaseNamesCarryASuffixOnlyWithTwoOrMorePrograms) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    // The one row uses a member program with one left and one right point, which gives the labels
    // LP1 and RP1 in the names below.
    Program().SetRows(beam, {{1, BeamProgram("GX_1", 1, 1, beam), KX_ID(), KX_ID()}});
    EXPECT_EQ("", Program().GetCaseSuffix());
    EXPECT_EQ("D11k", Program().GetLoadCaseNames()[1]);
    LeftRightNameLists install, maintain;
    Program().GetHangPointCaseNames(install, maintain);
    EXPECT_EQ((LeftRightNameLists{{"D21k(LP1)"}, {"D21k(RP1)"}}), install);
    EXPECT_EQ((LeftRightNameLists{{"D32k(LP1)"}, {"D32k(RP1)"}}), maintain);

    MIRU_ObjPtr<MIRU_HangLineProgram> second(New<MIRU_HangLineProgram>());
    second->InitDefault(true);
    // The suffix depends on the manager's list, so the second program has to be added before
    // either one gets it. From then on the first program's names change too.
    MIRU_HangLineProgramMgr::Instance()->Add(second->GetID());
    EXPECT_EQ("方案2", second->GetProgramName());
    EXPECT_EQ("(F1)", Program().GetCaseSuffix());
    EXPECT_EQ("-Y侧向风压(F2)", second->GetLoadCaseNames()[12]);
    // The program's part and the point label share one pair of brackets, as in (F1_LP1). The two
    // lists still hold the earlier names and must be replaced, not extended.
    Program().GetHangPointCaseNames(install, maintain);
    EXPECT_EQ((LeftRightNameLists{{"D21k(F1_LP1)"}, {"D21k(F1_RP1)"}}), install);
    EXPECT_EQ((LeftRightNameLists{{"D32k(F1_LP1)"}, {"D32k(F1_RP1)"}}), maintain);
}

TEST_F(HangLineProgramTest, HangPointLabelsCountTheLargestBeamProgramsOnly) {
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> ground(New<MIRU_GroundOneHangLineProgram>());
    // Nine points are more than any beam program here has, so a label LP5 or higher would show
    // that ground programs were counted.
    ground->SetHangLinePoint(std::vector<gePoint3d>(9));
    // The largest count is taken for each side on its own: 4 on the left from B and 3 on the right
    // from A. None of these programs is listed by the beam, so the labels depend on the rows
    // alone.
    Program().SetRows(beam, {{1, BeamProgram("A", 2, 3), KX_ID(), KX_ID()},
                             {2, BeamProgram("B", 4, 1), KX_ID(), KX_ID()},
                             {3, ground->GetID(), KX_ID(), KX_ID()}});
    EXPECT_EQ((LeftRightNameLists{{"LP1", "LP2", "LP3", "LP4"}, {"RP1", "RP2", "RP3"}}), Program().GetHangPointLabels());
    Program().ClearGJHangLineProgram();
    EXPECT_EQ(LeftRightNameLists(), Program().GetHangPointLabels());
}

// Foreign program names do not start with "方案": they count as number 0, and nothing is cut beyond them.
TEST_F(HangLineProgramTest, ForeignProgramNamesBuildCaseNamesWithoutFailing) {
    // A second program must be listed, otherwise the suffix would be empty for each of the names.
    MIRU_HangLineProgramMgr::Instance()->Add(New<MIRU_HangLineProgram>());
    struct Case {
        const char* name;
        const char* suffix;
    };
    // What follows 方案 is taken as it is, so 方案x gives Fx although x is no number. A name without
    // the whole prefix gives F0; 方 alone is shorter than the prefix and must not be cut beyond its
    // end.
    const Case cases[] = {{"A", "(F0)"}, {"", "(F0)"}, {"方案x", "(Fx)"}, {"方", "(F0)"}, {"方案12", "(F12)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program().SetProgramName(c.name);
        EXPECT_EQ(c.suffix, Program().GetCaseSuffix());
        EXPECT_EQ(std::string("D22k") + c.suffix, Program().GetLoadCaseNames()[8]);
    }
}

// --- document round trip ------------------------------------------------------------------------------------

const miru::testing::RoundTripRegistration kHangLineProgramRow{{
    MIRU_HangLineProgram::RTTI(),
    [] { return LoadsTest::New<MIRU_HangLineProgram>(); },
    [](const KX_ID&) -> MemberTexts {
        // The text below refers to these objects by id, so they have to exist before it is put
        // together.
        const KX_ID beam = LoadsTest::New<MIRU_CirclePipeBeam>();
        const KX_ID program = LoadsTest::New<MIRU_BeamOneHangLineProgram>();
        const KX_ID load = LoadsTest::New<MIRU_BeamConductorLoad>();
        const std::string b = beam.ToAStr(), p = program.ToAStr(), l = load.ToAStr();
        // The first entry has two rows: frame 3 without a right load, and frame 4 with nothing but
        // a right load. The second entry names the same beam again with no rows, so the round trip
        // also covers a repeated component and an empty entry.
        return {{"ProgramName", "方案7"},
                {"GJHangLineProgram", b + ",2,3," + p + "," + l + ",无,4,无,无," + l + ";" + b + ",0,;"}};
    },
    [](const KX_ID& self) {
        // Collects the ids that the program refers to, in the order of the text: each entry's
        // component, then the valid ids of its rows. For the text above these are beam, program,
        // load, load and beam again; repeats are kept.
        std::vector<KX_ID> refs;
        MIRU_ObjPtr<MIRU_HangLineProgram> program(self);
        for (const GJHangLineEntry& entry : program->GetGJHangLineProgram()) {
            refs.push_back(entry.GetGJId());
            for (const GJHangLineRow& row : entry.GetRows())
                for (const KX_ID& id : {row.program, row.leftLoad, row.rightLoad})
                    if (id.IsValid()) refs.push_back(id);
        }
        return refs;
    },
}};

} // namespace
