// The group delete and copy commands, and the removal and highlighting of a placed copy's elements.
#include <gtest/gtest.h>

#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_GeometryCreate.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "tests/generation/MIRU_Generation_fixture.h"
#include "tests/generation/frame_checks.h"

namespace {

using host::testing::Answer;
using miru::testing::GenerationTest;

class GroupCommands : public GenerationTest {
protected:
    static MIRU_ToolsHelper& Tools() { return *MIRU_ToolsHelper::Instance(); }

    // The end point gives only the direction: a beam of 2000 and 3000 placed from x=0 towards x=1
    // ends at x=5000. The group number comes back through the pointer, and -1 stays if Generate
    // writes nothing.
    static int Place(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end) {
        int group = -1;
        GeometryCreateBeam(beam, start, end).Generate(&group);
        return group;
    }
    static void Pick(double x, double y, double z) { host::testing::queueAnswer(Answer::pick(x, y, z)); }
    static void Esc() { host::testing::queueAnswer(Answer::make(Answer::Kind::Esc)); }
    // Keeps the order of the component's frame records and lists a group as often as it has
    // records, so comparing the whole vector also catches a record left over or doubled.
    static std::vector<int> GroupsOf(const KX_ID& id) {
        std::vector<int> groups;
        for (const FrameRecord& r : Frames(id))
            groups.push_back(r.GetGroupId());
        return groups;
    }
};

TEST_F(GroupCommands, DeleteRemovesEachPickedGroupOnceWithItsRecordAndUnusedNodes) {
    const KX_ID a = PipeBeam({0, 2000, 3000}, false);
    const KX_ID b = PipeBeam({0, 4000}, false);
    const int g1 = Place(a, {0, 0, 0}, {1, 0, 0});
    const int g2 = Place(a, {5000, 0, 0}, {6000, 0, 0});  // starts at the end node of the first copy
    const int g3 = Place(b, {0, 9000, 0}, {1, 9000, 0});
    const int g4 = Place(a, {0, 20000, 0}, {1, 20000, 0});
    // Read before the deletion, since the group's element list is empty afterwards.
    const std::vector<int> first = host::bek::groupElements(g1);
    // One pick with two elements of g1 and one of g4, then nothing.
    host::testing::queueAnswer(
        host::testing::Answer::select({first[1], first[0], host::bek::groupElements(g4)[0]}));
    Tools().DeleteGroup();

    EXPECT_EQ((std::vector<int>{g2}), GroupsOf(a));
    EXPECT_EQ((std::vector<int>{g3}), GroupsOf(b));
    EXPECT_TRUE(host::bek::groupElements(g1).empty());
    EXPECT_TRUE(host::bek::groupElements(g4).empty());
    // The second copy keeps both its spans, 2000 and 3000, although it touches the deleted first
    // copy at x=5000.
    EXPECT_EQ(2u, host::bek::groupElements(g2).size());
    // The node shared with the second copy stays; the first copy's other nodes and every node of the
    // fourth copy go.
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), g2));
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), g3));
    // Ten nodes exist before: five along the two joined copies, two for g3 and three for g4. The
    // deletion takes x=0 and x=2000 of the first copy and all three of g4, which leaves three for
    // g2 and two for g3.
    EXPECT_EQ(5u, host::bek::model().nodes.size());
    EXPECT_FALSE(host::testing::hasAnswer());
    EXPECT_EQ("\n群组删除 ... 开始\n群组删除 ... 结束", host::platform::commandPrompt());
    // Zero means that each opening of the host database was matched by a close.
    EXPECT_EQ(0, host::bek::bracketDepth());
}

TEST_F(GroupCommands, DeletePicksUntilNothingIsPickedAndSkipsGroupsNoComponentLists) {
    const KX_ID a = PipeBeam({0, 2000}, false);
    const int g1 = Place(a, {0, 0, 0}, {1, 0, 0});
    const int g2 = Place(a, {0, 5000, 0}, {1, 5000, 0});
    // Two separate picks, the later copy first. If the command stopped after one pick, g1 would
    // keep its record, elements and nodes and the checks below would fail.
    host::testing::queueAnswer(host::testing::Answer::select({host::bek::groupElements(g2)[0]}));
    host::testing::queueAnswer(host::testing::Answer::select({host::bek::groupElements(g1)[0]}));
    Tools().DeleteGroup();
    EXPECT_TRUE(GroupsOf(a).empty());
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_TRUE(host::bek::model().nodes.empty());
}

TEST_F(GroupCommands, DeleteDropsTheRemovedCopysRowsFromTheHangLinePrograms) {
    const KX_ID a = PipeBeam({0, 2000}, false);
    const int g1 = Place(a, {0, 0, 0}, {1, 0, 0});
    const int g2 = Place(a, {0, 5000, 0}, {1, 5000, 0});
    MIRU_NewObject<MIRU_HangLineProgram> program(cur_rq_doc().Ptr());
    ASSERT_TRUE(program.Ptr());
    MIRU_HangLineProgramMgr::Instance()->Add(program->GetID());
    GJHangLineRow r1, r2;
    // A row is tied to a placed copy by the group number in its frame field, so deleting g1 must
    // drop r1 and leave r2.
    r1.frame = g1;
    r2.frame = g2;
    program->SetRows(a, {r1, r2});

    host::testing::queueAnswer(host::testing::Answer::select({host::bek::groupElements(g1)[0]}));
    Tools().DeleteGroup();
    // Comparing whole rows also shows that the surviving row was not altered.
    EXPECT_EQ((std::vector<GJHangLineRow>{r2}), program->FindEntry(a).GetRows());
}

TEST_F(GroupCommands, CopyPlacesTheComponentOfTheSmallestPickedGroupAtNewPoints) {
    // Created before the placements and kept to the end of the test, so the Init and Term counts
    // compared below cover the placements as well as the copy.
    host::testing::CallLogScope recordCalls;
    const KX_ID a = PipeBeam({0, 2000, 3000}, false);
    const KX_ID b = PipeBeam({0, 4000}, false);
    const int ga = Place(a, {0, 0, 0}, {1, 0, 0});
    const int gb = Place(b, {0, 9000, 0}, {1, 9000, 0});
    // The element of gb comes first in the pick, yet the copy is expected from component a. The
    // choice therefore follows the smallest group number, not the order of picking.
    host::testing::queueAnswer(
        host::testing::Answer::select({host::bek::groupElements(gb)[0], host::bek::groupElements(ga)[1]}));
    Pick(0, 30000, 0);
    Pick(0, 40000, 0);  // the copy runs towards this point with the component's own length
    Pick(100, 0, 5000);
    Esc();              // Esc at the end prompt: nothing for that start point
    Tools().CopyGroup();

    // The original and one copy; the start point abandoned with Esc must add no record. This has
    // to stop the test on failure, because index 1 is read next.
    ASSERT_EQ(2u, Frames(a).size());
    EXPECT_EQ(1u, Frames(b).size());
    const int copy = Frames(a)[1].GetGroupId();
    // The spans add up from the picked start: 30000 + 2000 = 32000, then 32000 + 3000 = 35000,
    // well short of the second pick at 40000. Both end nodes carry the same Origin, the start and
    // end of the whole copy, and the joint at 32000 has no node line.
    EXPECT_EQ("brace (0 30000 0)-(0 32000 0) bracePipe inner=174 outer=194\n"
              "brace (0 32000 0)-(0 35000 0) bracePipe inner=174 outer=194\n"
              "node (0 30000 0) Config=GJModel Origin=0.,30000.,0.;0.,35000.,0.;\n"
              "node (0 35000 0) Config=GJModel Origin=0.,30000.,0.;0.,35000.,0.;\n",
              miru::testing::GroupText(copy));
    EXPECT_FALSE(host::testing::hasAnswer());
    // Every pick cycle is closed again, also the one that Esc ended.
    EXPECT_EQ(0, host::bek::lineStateSwitches() % 2);
    EXPECT_EQ(host::testing::countCalls("libP4K::TELO_RQ_Init"), host::testing::countCalls("libP4K::TELO_RQ_Term"));
    EXPECT_EQ("\n复制群组 ... 开始\n复制群组 ... 结束", host::platform::commandPrompt());
}

TEST_F(GroupCommands, CopyOfAColumnTakesThePlacingAngleOfThePickedCopy) {
    MIRU_NewObject<MIRU_CirclePipeColumn> column(cur_rq_doc().Ptr());
    ASSERT_TRUE(column.Ptr());
    column->ClearGCLR();
    const KX_ID id = column->GetID();
    MIRU_GJMgr::Instance()->AddUnique(id);
    int ignored = -1;
    // A quarter turn in radians. CopyGroup is given no angle later, so the value has to come from
    // the picked copy.
    GeometryCreateColumn(id, {0, 0, 0}, 1.5707963267948966).Generate(&ignored);
    ASSERT_EQ(1u, Frames(id).size());
    host::testing::queueAnswer(host::testing::Answer::select({Frames(id)[0].GetElementIds().back()}));
    // A column needs one point for each copy, so the Esc that follows answers the prompt for the
    // next copy and ends the command.
    Pick(8000, 0, 0);
    Esc();
    Tools().CopyGroup();
    ASSERT_EQ(2u, Frames(id).size());
    const std::vector<int> copy = Frames(id)[1].GetElementIds();
    ASSERT_FALSE(copy.empty());
    // The host keeps the angle as text with six decimals, hence the shortened value of pi/2.
    EXPECT_EQ("1.570796", host::bek::model().elements.at(copy[0]).properties.at("TELO_ANGLE"));
    EXPECT_FALSE(host::testing::hasAnswer());
}

TEST_F(GroupCommands, RemovalKeepsNodesThatOtherElementsUse) {
    const KX_ID a = PipeBeam({0, 2000, 3000}, false);
    const int g1 = Place(a, {0, 0, 0}, {1, 0, 0});
    const int g2 = Place(a, {5000, 0, 0}, {6000, 0, 0});
    // The second copy starts at x=5000, the end node of the first. Removing that node along with
    // the second copy's elements would leave the first copy's last span without an end, which the
    // connection check below would show.
    Tools().RemoveHostElements(host::bek::groupElements(g2));
    EXPECT_TRUE(host::bek::groupElements(g2).empty());
    EXPECT_EQ(2u, host::bek::groupElements(g1).size());
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson()));
    // Removing nothing, or an id that names nothing, is harmless.
    Tools().RemoveHostElements({});
    Tools().RemoveHostElements({999});
    EXPECT_EQ(2u, host::bek::groupElements(g1).size());
}

TEST_F(GroupCommands, HighlightSwitchesEachListedElement) {
    const KX_ID a = PipeBeam({0, 2000, 3000}, false);
    const int g = Place(a, {0, 0, 0}, {1, 0, 0});
    const std::vector<int> ids = host::bek::groupElements(g);
    libBEK::OpenCADDB();
    Tools().HighlightElements(ids, true);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), host::bek::model().highlighted());
    Tools().HighlightElements({ids[0]}, false);
    // Switching one element off must not clear the other, so the call works on the listed ids and
    // not on the whole highlight.
    EXPECT_EQ(std::set<int>{ids[1]}, host::bek::model().highlighted());
    libBEK::CloseCADDB();
}

TEST_F(GroupCommands, NodeBlockIsFoundOnlyForItsOwnGroupAndOnlyWhenComplete) {
    libBEK::OpenCADDB();
    const int brace = libBEK::AddBrace1({0, 0, 0}, {1000, 0, 0}, 0, 0.0, {}, nullptr);
    int n1 = 0, n2 = 0;
    libBEK::GetNodeIdByBraceId(brace, n1, n2);
    // The complete block, with both Origin and Config, is put on the second node only, under group
    // 7.
    Tools().SetNodeOriginAndConfig(n2, "7", {{0, 0, 0}, {1000, 0, 0}});
    // The first node carries an "Origin" without "Config": the second node is tried.
    libBEK::AddProperty_TELO_Json2(n1, "TELO_ID:7", "Origin", "5,5,5;", "Other", "x");
    libBEK::CloseCADDB();

    Json::Value config = "untouched";
    // 70 and 17 both contain the digit 7, so a search that matched only part of the stored group
    // number would wrongly find the block.
    EXPECT_TRUE(Tools().GetElementsOriginAndConfig(70, {brace}, config).empty());
    EXPECT_TRUE(Tools().GetElementsOriginAndConfig(17, {brace}, config).empty());
    // The caller's config keeps its old value when no block is found.
    EXPECT_EQ("untouched", config.asString());
    // For its own group the lookup passes over the first node, which has an Origin but no Config,
    // and returns the two points stored on the second.
    EXPECT_EQ((std::vector<gePoint3d>{{0, 0, 0}, {1000, 0, 0}}), Tools().GetElementsOriginAndConfig(7, {brace}, config));
}

} // namespace
