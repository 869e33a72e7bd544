// The pipe-beam editor's working values without a window: loading a beam, the segment rows and the
// symmetric fold, the member programs following every segment change, the target-length adjustment, the
// section chosen at OK and the programs an editor leaves behind.
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"

#include <gtest/gtest.h>

#include "editors/pipebeam/MIRU_CirclePipeBeam_fixture.h"
#include "model/MIRU_HangLineProgram.h"
#include "tests/param_names.h"

namespace {

using namespace miru::testing;

class PipeBeamParams : public PipeBeamEditorTest {};

TEST_F(PipeBeamParams, ADefaultBeamLoadsItsValuesAndFirstProgram) {
    const MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    EXPECT_EQ(p.name, "CPB_1");
    EXPECT_EQ(p.sectionName, "D194X10.0");
    EXPECT_EQ(p.vibration, 2.0);
    EXPECT_EQ(p.shape, 1.3);
    EXPECT_TRUE(p.symmetric);
    // The five segments add up to 10000, and a symmetric beam stores one half, so the total is
    // twice that.
    EXPECT_EQ(p.GetTotalLength(), 20000.0);
    // Each entry is a length followed by the flags L, R and V that are set at that node. The
    // leading 0 is the start node and not a segment.
    EXPECT_EQ(NodesText(p.nodes), "0 2000 2000 2000:LRV 2000 2000:LRV");
    EXPECT_EQ(p.segments, (std::vector<double>{0, 2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(p.GetProgramNames(), std::vector<std::string>{"GX_1"});
}

TEST_F(PipeBeamParams, ABeamWithoutProgramsShowsPlainSegments) {
    const KX_ID beam = DefaultBeam();
    // The flags belong to the programs and the lengths to the beam, so without programs the
    // lengths stay and the flags vanish.
    Beam(beam).DestroyHangLinePrograms();
    const MIRU_CirclePipeBeamParams p = Loaded(beam);
    EXPECT_TRUE(p.GetProgramNames().empty());
    EXPECT_EQ(NodesText(p.nodes), "0 2000 2000 2000 2000 2000");
}

// Row operations in grid rows: row 1 is the start node.
struct RowCase {
    const char* what;
    // Counted from 1 with the start node as row 1, so row n is node n - 1.
    int row;
    bool applied;
    // Expected both in the grid's nodes and in the program's, which have to stay in step.
    const char* nodes;
};

class PipeBeamRows : public PipeBeamEditorTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PipeBeamRows, InsertCopiesTheRowAndDeleteErasesItInTheNodesAndTheProgram) {
    const RowCase& c = GetParam();
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(1000), Node(2000, "L"), Node(3000)});
    // The empty id marks a program of the editor that has no object in the document yet.
    p.programs = {{KX_ID(), p.nodes, "GX_1"}};
    const bool applied = std::string(c.what) == "insert" ? p.InsertSegment(c.row) : p.DeleteSegment(c.row);
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(NodesText(p.nodes), c.nodes);
    EXPECT_EQ(NodesText(p.programs[0].nodes), c.nodes);
    EXPECT_EQ(p.segments.size(), p.nodes.size());
}

// Rows 0 and 5 lie outside the four nodes and row 1 is the start node, so both operations refuse
// them and change nothing. Row 4, the last, is valid for both.
INSTANTIATE_TEST_SUITE_P(, PipeBeamRows,
                         ::testing::Values(RowCase{"insert", 0, false, "0 1000 2000:L 3000"},
                                           RowCase{"insert", 1, false, "0 1000 2000:L 3000"},
                                           RowCase{"insert", 3, true, "0 1000 2000:L 2000:L 3000"},
                                           RowCase{"insert", 4, true, "0 1000 2000:L 3000 3000"},
                                           RowCase{"insert", 5, false, "0 1000 2000:L 3000"},
                                           RowCase{"delete", 1, false, "0 1000 2000:L 3000"},
                                           RowCase{"delete", 2, true, "0 2000:L 3000"},
                                           RowCase{"delete", 4, true, "0 1000 2000:L"},
                                           RowCase{"delete", 5, false, "0 1000 2000:L 3000"}),
                         [](const auto& info) {
                             // The test framework wants unique names of letters, digits and
                             // underscores for the cases, so they are built from the operation and
                             // its row.
                             return miru::testing::WordsName(std::string(info.param.what) + " row " +
                                                             std::to_string(info.param.row));
                         });

TEST_F(PipeBeamParams, InsertTakesTheFlagsTheGridShowsForEveryProgram) {
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(1000), Node(2000), Node(3000)});
    p.programs = {{KX_ID(), p.nodes, "GX_1"}, {KX_ID(), {Node(0), Node(1000, "R"), Node(2000), Node(3000)}, "GX_2"}};
    // Only the grid's nodes carry these flags. The new row copies them into both programs, while
    // each program's existing node at 2000 stays plain.
    p.nodes[2] = Node(2000, "LV"); // toggled in the grid, not stored
    ASSERT_TRUE(p.InsertSegment(3));
    EXPECT_EQ(NodesText(p.programs[0].nodes), "0 1000 2000 2000:LV 3000");
    EXPECT_EQ(NodesText(p.programs[1].nodes), "0 1000:R 2000 2000:LV 3000");
}

TEST_F(PipeBeamParams, AppendRepeatsTheLastLengthAndAfterDeletingAllSegmentsAppendsZero) {
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(1500, "L")});
    // The length is repeated but the L flag is not.
    p.AppendSegment();
    EXPECT_EQ(NodesText(p.nodes), "0 1500:L 1500");
    ASSERT_TRUE(p.DeleteSegment(3));
    ASSERT_TRUE(p.DeleteSegment(2));
    EXPECT_FALSE(p.DeleteSegment(1));
    // Only the start node is left, so the last length is its 0 and the new segment gets that.
    p.AppendSegment();
    EXPECT_EQ(NodesText(p.nodes), "0 0");
}

TEST_F(PipeBeamParams, FoldingKeepsTheFirstHalfAndUnfoldingMirrorsIt) {
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(1000, "L"), Node(2000, "R"), Node(3000), Node(4000), Node(5000)});
    // GX_2 has three nodes where the grid has six, so its half cannot match the grid's and the
    // program is dropped.
    p.programs = {{KX_ID(), p.nodes, "GX_1"}, {KX_ID(), {Node(0), Node(1), Node(2)}, "GX_2"}};
    p.KeepFirstHalf();
    EXPECT_EQ(NodesText(p.nodes), "0 1000:L 2000:R");
    EXPECT_EQ(p.GetProgramNames(), std::vector<std::string>{"GX_1"}); // GX_2 had another half
    EXPECT_EQ(NodesText(p.programs[0].nodes), "0 1000:L 2000:R");

    p.MirrorHalf();
    // The flags sit at the end of a segment. The middle node with R appears once, and the L at
    // 1000 from the start returns at 5000 of 6000, which is the end of the mirrored 2000. The last
    // node mirrors the start node and has none.
    EXPECT_EQ(NodesText(p.nodes), "0 1000:L 2000:R 2000:L 1000");
    EXPECT_EQ(NodesText(p.programs[0].nodes), "0 1000:L 2000:R 2000:L 1000");
}

TEST_F(PipeBeamParams, ProgramNamesCountOnAndAFreedNameIsTakenAgain) {
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(2000)});
    p.programs = {{KX_ID(), p.nodes, "GX_1"}, {KX_ID(), p.nodes, "GX_2"}};
    EXPECT_EQ(p.AddProgram(), "GX_3");
    ASSERT_TRUE(p.DeleteProgram("GX_2"));
    // The lowest free number is taken, so the gap left by GX_2 is filled before counting on to
    // GX_4.
    EXPECT_EQ(p.AddProgram(), "GX_2");
    EXPECT_FALSE(p.DeleteProgram("GX_9"));
    EXPECT_EQ(p.MakeUniqueProgramName("Main"), "Main");
    p.programs.push_back({KX_ID(), p.nodes, "Main"});
    EXPECT_EQ(p.MakeUniqueProgramName("Main"), "Main_1");
}

TEST_F(PipeBeamParams, ProgramNodesForNoProgramAreThePlainSegments) {
    MIRU_CirclePipeBeamParams p;
    EXPECT_TRUE(p.GetProgramNodes("").empty()); // no segments at all
    p.SetNodes({Node(0), Node(2000, "L")});
    EXPECT_EQ(NodesText(p.GetProgramNodes("无")), "0 2000");
    EXPECT_EQ(NodesText(p.GetProgramNodes("")), "0 2000");
    // An unknown name gives no nodes at all, which tells it apart from no program, where the plain
    // lengths come back.
    EXPECT_TRUE(p.GetProgramNodes("GX_1").empty());
}

TEST_F(PipeBeamParams, ALengthEditReachesEveryProgramAndDropsThoseOfAnotherCount) {
    MIRU_CirclePipeBeamParams p;
    p.programs = {{KX_ID(), {Node(0), Node(2000, "V"), Node(2000)}, "GX_1"},
                  {KX_ID(), {Node(0), Node(2000)}, "GX_2"}};
    p.SetNodes({Node(0), Node(1500, "V"), Node(2500)});
    // Carries the grid's lengths into the programs with as many nodes and keeps their flags. GX_2
    // has two nodes against three and cannot be matched, so it goes.
    p.LengthsEdited();
    EXPECT_EQ(p.GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_EQ(NodesText(p.programs[0].nodes), "0 1500:V 2500");
}

TEST_F(PipeBeamParams, RowOperationsOnAProgramOfAnotherCountStayInsideIt) {
    MIRU_CirclePipeBeamParams p;
    p.SetNodes({Node(0), Node(1000), Node(1000), Node(1000), Node(1000)});
    p.programs = {{KX_ID(), {Node(0), Node(1000)}, "GX_1"}};
    // Row 5 is beyond the program's two nodes, so only the grid changes. The grid goes from 5 to 6
    // nodes and back to 4, and the program is dropped only when the lengths are next compared.
    ASSERT_TRUE(p.InsertSegment(5));
    ASSERT_TRUE(p.DeleteSegment(6));
    ASSERT_TRUE(p.DeleteSegment(5));
    EXPECT_EQ(NodesText(p.programs[0].nodes), "0 1000");
    p.LengthsEdited();
    EXPECT_TRUE(p.GetProgramNames().empty());
}

struct TargetCase {
    bool symmetric;
    double target;
    bool adjusted;
    double total;
};

class PipeBeamTarget : public PipeBeamEditorTest, public ::testing::WithParamInterface<TargetCase> {};

// A symmetric half counts its last segment twice, so the whole difference lands in the total once.
TEST_P(PipeBeamTarget, ADifferenceWithinOneMillimetreGoesIntoTheLastSegment) {
    const TargetCase& c = GetParam();
    MIRU_CirclePipeBeamParams p;
    p.symmetric = c.symmetric;
    p.SetNodes({Node(0), Node(2000), Node(3000, "L")});
    p.programs = {{KX_ID(), p.nodes, "GX_1"}};
    // For the symmetric target 10000.8 the difference of 0.8 is halved and the last segment
    // becomes 3000.4, so the total is 2 * (2000 + 3000.4) = 10000.8.
    EXPECT_EQ(p.AdjustToTarget(c.target), c.adjusted);
    EXPECT_DOUBLE_EQ(p.GetTotalLength(), c.total);
    // The program's last length must follow the grid's. If only one were adjusted, the two would
    // disagree about the same beam.
    EXPECT_EQ(p.programs[0].nodes.back().length, p.nodes.back().length);
    EXPECT_TRUE(p.programs[0].nodes.back().left);
}

// The limit includes a difference of exactly 1, as 5001 shows. Beyond it the lengths stay as they
// were and the total does not move.
INSTANTIATE_TEST_SUITE_P(, PipeBeamTarget,
                         ::testing::Values(TargetCase{true, 10000.8, true, 10000.8},
                                           TargetCase{true, 9999.2, true, 9999.2},
                                           TargetCase{true, 10001.5, false, 10000.0},
                                           TargetCase{false, 5001.0, true, 5001.0},
                                           TargetCase{false, 4998.5, false, 5000.0}),
                         [](const auto& info) {
                             return miru::testing::WordsName((info.param.symmetric ? "symmetric to " : "to ") +
                                                             ::testing::PrintToString(info.param.target));
                         });

TEST_F(PipeBeamParams, TheSectionAtOkIsAPipeOfThatNameOrTheStoredOne) {
    const KX_ID stored = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, "D194X10.0");
    // An angle section given the name of a library pipe, so a search by name alone would return a
    // section of the wrong type.
    const KX_ID angle = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "D219X8.0");
    const std::size_t before = SectionCount();

    // Nothing selected, a name nobody knows, an angle library name, a non-pipe of the name: keep the stored.
    EXPECT_EQ(MIRU_CirclePipeBeamParams::ResolvePipeSection("", stored), stored);
    EXPECT_EQ(MIRU_CirclePipeBeamParams::ResolvePipeSection("XYZ", stored), stored);
    EXPECT_EQ(MIRU_CirclePipeBeamParams::ResolvePipeSection("L70X6", stored), stored);
    // Names that are refused must not leave a section behind.
    EXPECT_EQ(SectionCount(), before);

    // A library pipe of that name becomes a pipe section, passing over the angle that has it.
    const KX_ID created = MIRU_CirclePipeBeamParams::ResolvePipeSection("D219X8.0", stored);
    EXPECT_NE(created, angle);
    EXPECT_TRUE(created.IsDerived(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_EQ(NameOf(created), "D219X8.0");
    // The second call finds the pipe made by the first, so pressing OK repeatedly does not pile up
    // equal sections.
    EXPECT_EQ(MIRU_CirclePipeBeamParams::ResolvePipeSection("D219X8.0", stored), created);
}

TEST_F(PipeBeamParams, SavingWritesEveryValueAndTheSingleProgramTakesTheGridFlags) {
    const KX_ID beam = DefaultBeam();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    p.name = "Main beam";
    p.sectionName = "D219X8.0";
    p.vibration = 1.8;
    p.shape = 1.2;
    // Without symmetry the segments are the whole beam, so the length saved below is 3000 + 4000 =
    // 7000 and is not doubled.
    p.symmetric = false;
    p.SetNodes({Node(0), Node(3000, "L"), Node(4000)});
    p.SaveToObject(Beam(beam));

    MIRU_CirclePipeBeam& b = Beam(beam);
    EXPECT_EQ(b.GetFrameName(), "Main beam");
    EXPECT_EQ(NameOf(b.GetSection()), "D219X8.0");
    double shape = 0, vibration = 0;
    b.GetLoadWind(shape, vibration);
    EXPECT_EQ(shape, 1.2);
    EXPECT_EQ(vibration, 1.8);
    EXPECT_EQ(b.GetBeamLength(), 7000.0);
    EXPECT_FALSE(b.GetBeSymmetric());
    EXPECT_EQ(b.GetBeamSecLength(), (std::vector<double>{0, 3000, 4000}));
    ASSERT_EQ(b.GetGJHangLineProgram().size(), 1u);
    // The L was set only in the grid's nodes. With a single program there is no doubt whose flags
    // they are, so saving takes them without StoreProgramNodes.
    EXPECT_EQ(NodesText(Loaded(beam).nodes), "0 3000:L 4000");
}

TEST_F(PipeBeamParams, WithTwoProgramsAFlagEditCountsOnlyOnceStored) {
    const KX_ID beam = DefaultBeam();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    p.AddProgram(); // GX_2, the same nodes as GX_1
    p.nodes[1].left = true;
    // With two programs the grid's flags could belong to either, so saving leaves out flags that
    // were not stored under a name.
    p.SaveToObject(Beam(beam));
    MIRU_CirclePipeBeamParams again = Loaded(beam);
    ASSERT_EQ(again.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
    EXPECT_EQ(NodesText(again.GetProgramNodes("GX_2")), "0 2000 2000 2000:LRV 2000 2000:LRV");

    // Selecting loads this program's nodes into the grid. The toggle is then made on them and
    // stored before saving, and the order of these calls is what makes the edit last.
    again.SelectProgram("GX_2");
    again.nodes[1].left = true;
    again.StoreProgramNodes("GX_2");
    again.SaveToObject(Beam(beam));
    EXPECT_EQ(NodesText(Loaded(beam).GetProgramNodes("GX_2")), "0 2000:L 2000 2000:LRV 2000 2000:LRV");
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(PipeBeamParams, ADeletedProgramStaysDeletedThroughSegmentEditsAndOkDestroysIt) {
    const KX_ID beam = DefaultBeam();
    const KX_ID gx1 = Beam(beam).GetGJHangLineProgram().front();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    ASSERT_TRUE(p.DeleteProgram("GX_1"));
    EXPECT_TRUE(p.GetProgramNames().empty());
    p.AppendSegment();
    p.LengthsEdited();
    // Deleting the program does not clear the flags in the grid, and neither the append nor the
    // length update makes a program out of them again.
    EXPECT_EQ(NodesText(p.nodes), "0 2000 2000 2000:LRV 2000 2000:LRV 2000"); // the grid keeps its nodes
    p.SaveToObject(Beam(beam));
    // The object is destroyed by the save and not by DeleteProgram, so leaving the editor without
    // saving can keep it.
    EXPECT_FALSE(gx1.IsValid());
    EXPECT_TRUE(Beam(beam).GetGJHangLineProgram().empty());
}

TEST_F(PipeBeamParams, AProgramAddedAndDeletedInTheEditorNeverMakesAnObject) {
    const KX_ID beam = DefaultBeam();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    const std::string added = p.AddProgram();
    ASSERT_TRUE(p.DeleteProgram(added));
    p.SaveToObject(Beam(beam));
    // Counts the objects of the type and not the beam's list, so a program object left behind
    // without a beam would be found.
    EXPECT_EQ(MIRU_BeamOneHangLineProgram::RTTI()->GetObjects().size(), 1u);
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(PipeBeamParams, TheLedgerDestroysTheProgramsABeamNoLongerListsAndTheRowsUsingThem) {
    const KX_ID beam = DefaultBeam();
    miru::MemberProgramLedger ledger;
    // The ledger remembers the programs the beam lists at this moment. It has to be told before a
    // change drops them from the list, as they could not be found through the beam afterwards.
    ledger.Note(beam);
    const KX_ID first = Beam(beam).GetGJHangLineProgram().front();

    // A document program row uses the first program at a placed copy.
    MIRU_NewObject<MIRU_HangLineProgram> document(cur_rq_doc().Ptr());
    ASSERT_NE(document.Ptr(), nullptr);
    MIRU_HangLineProgramMgr::Instance()->Add(document->GetID());
    document->SetRows(beam, {GJHangLineRow{7, first, KX_ID(), KX_ID()}});

    Beam(beam).InitDefault(); // a reset: the list names a new GX_1 and drops the first
    ledger.Note(beam);
    // Compares what was noted with what the beam lists now: the first program is gone from the
    // list and is destroyed, the new GX_1 is still listed and stays.
    ledger.Close(beam);
    EXPECT_FALSE(first.IsValid());
    // The row that used the destroyed program goes with it, so the document program is not left
    // with a dead id.
    EXPECT_TRUE(document->FindEntry(beam).GetRows().empty());
    EXPECT_TRUE(ProgramsListedOnce());

    // The beam itself is gone (Cancel of a new beam): all its programs go.
    ledger.Note(beam);
    const KX_ID second = Beam(beam).GetGJHangLineProgram().front();
    beam.Destroy();
    // The beam no longer exists and has no list to compare with, so everything noted for it is
    // destroyed.
    ledger.Close(beam);
    EXPECT_FALSE(second.IsValid());
    EXPECT_TRUE(MIRU_BeamOneHangLineProgram::RTTI()->GetObjects().empty());
}

} // namespace
