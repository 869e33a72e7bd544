// The beam generator: dispatch by class, the pipe beam's plan and what its placement leaves in the host
// model, and the writer's refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "generation/MIRU_GeometryCreate.h"
#include "tests/generation/MIRU_Generation_fixture.h"
#include "tests/generation/frame_checks.h"

namespace {

using miru::testing::GenerationTest;
using miru::testing::GroupProperties;
using miru::testing::GroupText;

class PipeBeamGeneration : public GenerationTest {};

// The leading 0 of lengths is the start node and makes no brace: {0, 2000, 3000, 2000} expects
// three braces and {0} expects none.
struct PlanCase {
    const char* what;
    std::vector<double> lengths;
    bool symmetric;
    std::vector<double> braces;  // lengths of the braces in order
    double endX;                 // of the second tagged node (the start is at x = 1000)
};

// With segments present, the picked end gives only the direction. The pick is at x = 10000, yet
// three segments end at 1000 + 7000 = 8000 and the mirrored run at 1000 + 14000 = 15000, past the
// pick. Only a beam with the start node alone takes the picked point as its second node.
TEST_F(PipeBeamGeneration, PlanFollowsTheSegmentsFromTheStartTowardsTheEnd) {
    const PlanCase cases[] = {
        {"three segments", {0, 2000, 3000, 2000}, false, {2000, 3000, 2000}, 8000},
        {"mirrored about the middle", {0, 2000, 3000, 2000}, true, {2000, 3000, 2000, 2000, 3000, 2000}, 15000},
        {"the start node alone: the second node at the picked end", {0}, false, {}, 10000},
        {"the start node alone, symmetric", {0}, true, {}, 10000},
    };
    for (const PlanCase& c : cases) {
        const KX_ID beam = PipeBeam(c.lengths, c.symmetric);
        const auto plan = PlanCirclePipeBeam(beam, {1000, 0, 0}, {10000, 0, 0});
        ASSERT_TRUE(plan) << c.what;
        // The count is a fatal check because the loop below indexes plan->braces by the expected
        // number of braces.
        ASSERT_EQ(c.braces.size(), plan->braces.size()) << c.what;
        // The running x is the end of one brace and the start of the next, so a gap or an overlap
        // fails. For the first case it goes 1000, 3000, 6000, 8000.
        double x = 1000;
        for (std::size_t i = 0; i < c.braces.size(); ++i) {
            EXPECT_NEAR(x, plan->braces[i].start.x, 1e-9) << c.what << " brace " << i;
            x += c.braces[i];
            EXPECT_NEAR(x, plan->braces[i].end.x, 1e-9) << c.what << " brace " << i;
            EXPECT_FALSE(plan->braces[i].releases) << c.what;
        }
        // Only the two ends of the run are tagged, however many braces lie between them.
        ASSERT_EQ(2u, plan->nodes.size());
        EXPECT_EQ(gePoint3d(1000, 0, 0), plan->nodes[0].point) << c.what;
        EXPECT_NEAR(c.endX, plan->nodes[1].point.x, 1e-9) << c.what;
        // Both end nodes carry the same origin list, start first and then end, so either one is
        // enough to find the whole run.
        EXPECT_EQ((std::vector<gePoint3d>{{1000, 0, 0}, plan->nodes[1].point}), plan->nodes[0].origin) << c.what;
        EXPECT_EQ(plan->nodes[0].origin, plan->nodes[1].origin) << c.what;
    }
}

TEST_F(PipeBeamGeneration, WholeMillimetreSegmentsEndOnWholeMillimetres) {
    // 1 / 22000 is no exact double: a direction made with it would end the beam at 21999.999999999996.
    for (const gePoint3d& end : {gePoint3d(22000, 0, 0), gePoint3d(0, 22000, 0), gePoint3d(0, -7000, 0)}) {
        // One of the two coordinates is 0 for each end, so the absolute sum is the length: (0,
        // -7000) gives 7000. Two halves of it make a beam that should stop on the picked point
        // itself.
        const double length = std::abs(end.x + end.y);
        const KX_ID beam = PipeBeam({0, length / 2, length / 2}, false);
        const auto plan = PlanCirclePipeBeam(beam, {0, 0, 0}, end);
        ASSERT_TRUE(plan);
        ASSERT_EQ(2u, plan->nodes.size());
        EXPECT_EQ(end, plan->nodes[1].point);
        EXPECT_EQ(end, plan->braces.back().end);
    }
}

// The pick at y = 10000 again serves as a direction: the braces stop at 0 + 2000 + 3000 = 5000,
// and both node blocks name that point as the end.
TEST_F(PipeBeamGeneration, APlacementMakesTheBracesTaggedEndsAndOneRecord) {
    const KX_ID beam = PipeBeam({0, 2000, 3000}, false);
    int group = -1;
    GeometryCreateBeam(beam, {0, 0, 0}, {0, 10000, 0}).Generate(&group);
    ASSERT_EQ(1, group);
    EXPECT_EQ("brace (0 0 0)-(0 2000 0) bracePipe inner=174 outer=194\n"
              "brace (0 2000 0)-(0 5000 0) bracePipe inner=174 outer=194\n"
              "node (0 0 0) Config=GJModel Origin=0.,0.,0.;0.,5000.,0.;\n"
              "node (0 5000 0) Config=GJModel Origin=0.,0.,0.;0.,5000.,0.;\n",
              GroupText(group));
    // The group's KOVA_QA is the id of the beam, which ties the placed group back to its
    // component. The expected text lists the keys in alphabetical order.
    EXPECT_EQ("KOVA_QA=" + beam.ToAStr() + "\nTELO=CreateModel\nTELO_CT=CirclePipeBeam\nTELO_FZ=2.000000\n"
              "TELO_ID=1\nTELO_NAME=CPB_1\nTELO_TX=1.300000\n",
              GroupProperties(group));
    // One host definition for the whole run, one bracket, one record with the braces in creation order.
    EXPECT_EQ(1u, host::bek::model().sections.size());
    EXPECT_EQ(1, host::bek::bracketsOpened());
    // A depth of 0 shows that the one bracket opened by Generate was also closed.
    EXPECT_EQ(0, host::bek::bracketDepth());
    const auto frames = Frames(beam);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(1, frames[0].GetGroupId());
    // The record must hold the same element ids as the host group, in the same order.
    EXPECT_EQ(host::bek::groupElements(1), frames[0].GetElementIds());
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson()));
}

// The second point lies only one unit from the start, which is enough for a direction. The
// mirrored segments then make six braces per placement.
TEST_F(PipeBeamGeneration, TwoPlacementsGiveTwoGroupsAndTwoRecordsInPlacementOrder) {
    const KX_ID beam = PipeBeam({0, 2000, 3000, 2000}, true);
    int first = -1, second = -1;
    GeometryCreateBeam(beam, {0, 0, 0}, {1, 0, 0}).Generate(&first);
    GeometryCreateBeam(beam, {0, 5000, 0}, {1, 5000, 0}).Generate(&second);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    const auto frames = Frames(beam);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(1, frames[0].GetGroupId());
    EXPECT_EQ(2, frames[1].GetGroupId());
    EXPECT_EQ(6u, frames[1].GetElementIds().size());
    // Each group is checked on its own, since the two runs lie 5000 apart in y and share no node.
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), 1));
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), 2));
}

TEST_F(PipeBeamGeneration, NothingIsMadeForWhatCannotBePlaced) {
    const KX_ID angleSectioned = PipeBeam({0, 2000}, false);
    MIRU_ObjPtr<MIRU_CirclePipeBeam>(angleSectioned)->SetSection(LibrarySection(1, "L70X6"));
    // An empty list differs from {0}: the latter is a start node alone and can be planned, while a
    // beam without nodes is refused.
    const KX_ID noNodes = PipeBeam({}, false);
    const KX_ID fine = PipeBeam({0, 2000}, false);
    // This id is valid but belongs to another class, so the refusal has to come from the dispatch
    // by class and not from the id check.
    const KX_ID section = LibrarySection(8, "D194X10.0");
    struct Case {
        const char* what;
        KX_ID id;
        gePoint3d end;
    } cases[] = {
        {"invalid id", KX_ID(), {1000, 0, 0}},
        {"a section is no beam", section, {1000, 0, 0}},
        {"section not a pipe", angleSectioned, {1000, 0, 0}},
        {"no nodes", noNodes, {1000, 0, 0}},
        {"the same point picked twice", fine, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A refusal must leave the output argument alone. Starting from -7 would also reveal a
        // generator that resets it to -1 or 0.
        int group = -7;
        GeometryCreateBeam(c.id, {0, 0, 0}, c.end).Generate(&group);
        EXPECT_EQ(-7, group) << c.what;
    }
    EXPECT_TRUE(host::bek::model().groups.empty());
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_TRUE(host::bek::model().nodes.empty());
    EXPECT_TRUE(Frames(fine).empty());
}

// A user pipe of -5 mm (the section members take negative sizes) is no real section: nothing is made, the
// prompt says why, and no assertion is raised.
TEST_F(PipeBeamGeneration, APipeThatIsNoRealSectionIsRefusedWithItsPrompt) {
    // Each pair fails in its own way: a negative outer diameter, a negative wall, and a wall of
    // 120 that is more than the radius of 97, so the inner diameter would be 194 - 240 = -46.
    const struct {
        double diameter;
        double thickness;
    } cases[] = {{-5.0, 1.0}, {194.0, -3.0}, {194.0, 120.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        const KX_ID beam = PipeBeam({0, 2000}, false);
        const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
        MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(user);
        pipe->SetBeUser(true);
        // The setters accept these sizes, so the refusal has to happen when the beam is generated.
        ASSERT_TRUE(pipe->SetDiameter(c.diameter));
        ASSERT_TRUE(pipe->SetThickness(c.thickness));
        MIRU_ObjPtr<MIRU_CirclePipeBeam>(beam)->SetSection(user);
        // The prompt text grows from pass to pass. Searching only behind this mark keeps the
        // message of an earlier case from satisfying the check.
        const std::size_t mark = host::platform::commandPrompt().size();
        int group = -1;
        GeometryCreateBeam(beam, {0, 0, 0}, {1000, 0, 0}).Generate(&group);
        EXPECT_EQ(-1, group);
        EXPECT_TRUE(host::bek::model().elements.empty());
        EXPECT_TRUE(host::bek::model().sections.empty());
        EXPECT_TRUE(Frames(beam).empty());
        EXPECT_TRUE(host::platform::assertionReports().empty());
        EXPECT_NE(std::string::npos, host::platform::commandPrompt().substr(mark).find("\n截面定义失败，构件未生成"));
    }
}

TEST_F(PipeBeamGeneration, AFailedSectionDefinitionIsReportedAndMakesNothing) {
    const KX_ID beam = PipeBeam({0, 2000}, false);
    // The pipe itself is valid here and the host refuses its definition. Unlike a section with
    // impossible sizes, this raises one assertion report in addition to the prompt.
    host::bek::failNextSection();
    int group = -1;
    GeometryCreateBeam(beam, {0, 0, 0}, {1000, 0, 0}).Generate(&group);
    EXPECT_EQ(-1, group);
    const auto& reports = host::platform::assertionReports();
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ("\nAnnotation: !id\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.", reports[0].message);
    EXPECT_EQ("MIRU_ToolsHelper.cpp\nFunction: MIRU_ToolsHelper::AddCirclePipeSectionSteel", reports[0].fileText);
    EXPECT_NE(std::string::npos, host::platform::commandPrompt().find("\n截面定义失败，构件未生成"));
    EXPECT_TRUE(host::bek::model().groups.empty());
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_TRUE(Frames(beam).empty());
    // The checks above read the reports through a reference, so the list is emptied only after
    // them.
    host::platform::clearAssertionReports();
}

TEST_F(PipeBeamGeneration, TheWriterTakesBackARunWhoseBraceTheHostRefuses) {
    const KX_ID beam = PipeBeam({0, 2000, 3000}, false);
    // The plan starts with two good braces and gets a bad third one below, so the run fails only
    // after there is something to take back.
    auto plan = PlanCirclePipeBeam(beam, {0, 0, 0}, {1000, 0, 0});
    ASSERT_TRUE(plan);
    // A brace from a point to itself is refused by the host.
    plan->AddBrace({9000, 0, 0}, {9000, 0, 0}, 0, 0.0);
    int group = -1;
    EXPECT_FALSE(MIRU_WriteMemberPlan(*plan, &group));
    EXPECT_EQ(-1, group);
    // The two good braces and their nodes must be gone as well: a run is written whole or not at
    // all.
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_TRUE(host::bek::model().nodes.empty());
    EXPECT_TRUE(Frames(beam).empty());
    EXPECT_FALSE(host::testing::violations().empty());
    Fresh();
}

} // namespace

namespace {

// These plans are put together by hand, so the writer is tested apart from the pipe beam's
// planner. The beam serves only as the component that owns the record.
class MemberPlanWriter : public miru::testing::GenerationTest {};

TEST_F(MemberPlanWriter, ReplaysEveryElementKindWithItsMapTypedPropertiesAndNodeMarks) {
    const KX_ID beam = PipeBeam({0}, false);
    MemberPlan plan;
    plan.component = beam;
    plan.properties = MIRU_SharedProperties(beam, "Test", false, false);
    // AddSection returns the index by which braces refer to the section. The sizes reach the host
    // cut to whole numbers: 194.9 and 174.2 become outer 194 and inner 174, as the text below
    // expects.
    const std::size_t pipe = plan.AddSection(SectionRequest::CirclePipe(194.9, 174.2));
    const std::size_t rigid = plan.AddSection(SectionRequest::Rigid(8, 8));
    // The chain takes lengths, not positions, and has no leading 0: {1000, 2000} along +z gives
    // braces from 0 to 1000 and from 1000 to 3000.
    plan.AddChain({0, 0, 0}, {0, 0, 1}, {1000, 2000}, pipe, 90.0);
    // This brace has a property and releases of its own, which must not spread to the braces of
    // the chain.
    plan.AddBrace({0, 0, 3000}, {1000, 0, 3000}, rigid, 0.0, {{"TELO_L0CSI", "1.000000"}},
                  MIRU_ToolsHelper::Instance()->MakeSpBracMap01());
    // Typed properties belong to the plan as a whole and go on every element of the group, as the
    // loop below checks.
    plan.doubleProperties = {{L"HNTDJ", 30.0}};
    plan.intProperties = {{L"GANGH", 0}};
    plan.AddTaggedNode({0, 0, 0}, {{0, 0, 0}});
    plan.AddFlaggedNode({0, 0, 3000}, "TBSupport", "1");
    int group = -1;
    ASSERT_TRUE(MIRU_WriteMemberPlan(plan, &group));
    EXPECT_EQ(1, group);
    EXPECT_EQ("brace (0 0 0)-(0 0 1000) bracePipe inner=174 outer=194 angle 90\n"
              "brace (0 0 1000)-(0 0 3000) bracePipe inner=174 outer=194 angle 90\n"
              "brace (0 0 3000)-(1000 0 3000) braceRectangle height=8 width=8 releases 01\n"
              "node (0 0 0) Config=GJModel Origin=0.,0.,0.;\n",
              GroupText(group));
    const auto& m = host::bek::model();
    for (const int id : host::bek::groupElements(group)) {
        EXPECT_EQ(30.0, m.elements.at(id).doubles().at("HNTDJ"));
        EXPECT_EQ(0, m.elements.at(id).ints().at("GANGH"));
        EXPECT_EQ("Test", m.elements.at(id).properties.at("TELO_CT"));
        // The shared properties made with these arguments carry no KOVA_QA, whereas the group of a
        // placed pipe beam does.
        EXPECT_FALSE(m.elements.at(id).properties.count("KOVA_QA"));
    }
    // Index 2 is the single brace, written after the two of the chain. The first chain brace must
    // not have received its property.
    EXPECT_EQ("1.000000", m.elements.at(host::bek::groupElements(group)[2]).properties.at("TELO_L0CSI"));
    EXPECT_FALSE(m.elements.at(host::bek::groupElements(group)[0]).properties.count("TELO_L0CSI"));
    // The flagged node carries its flag and no block.
    int flagged = 0;
    // The flagged node does not appear in the group text, so it is looked up among the model's
    // nodes. A result of 0 means it was not found, and the fatal check then stops the test before
    // at() could throw.
    for (const auto& [id, node] : m.nodes)
        if (node.flags().count("TBSupport")) flagged = id;
    ASSERT_NE(0, flagged);
    EXPECT_EQ("1", m.nodes.at(flagged).flags().at("TBSupport"));
    EXPECT_TRUE(m.nodes.at(flagged).blocks().empty());
    ASSERT_EQ(1u, Frames(beam).size());
    EXPECT_EQ(host::bek::groupElements(group), Frames(beam)[0].GetElementIds());
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), group));
}

// The failed name is the first request and the brace uses the second. The failure must not shift
// the indices, and it still leaves one assertion report although the run succeeds.
TEST_F(MemberPlanWriter, AnUnusedFailedSectionDoesNotStopTheRun) {
    const KX_ID beam = PipeBeam({0}, false);
    MemberPlan plan;
    plan.component = beam;
    plan.AddSection(SectionRequest::Named("NO-SUCH-NAME"));
    const std::size_t pipe = plan.AddSection(SectionRequest::CirclePipe(100, 90));
    plan.AddBrace({0, 0, 0}, {1000, 0, 0}, pipe, 0.0);
    int group = -1;
    EXPECT_TRUE(MIRU_WriteMemberPlan(plan, &group));
    EXPECT_EQ(1, group);
    EXPECT_EQ(1u, host::platform::assertionReports().size());
    host::platform::clearAssertionReports();
}

} // namespace
