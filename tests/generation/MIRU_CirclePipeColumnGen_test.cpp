// The circular-pipe column placement: its members and marks, the brace geometry at the standard angles
// and a typed one, the turn property, the ground-wire column on top, and refused definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "generation/MIRU_CirclePipeColumnGen.h"
#include "generation/MIRU_ColumnGen_fixture.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/frame_checks.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_WindSailColumn.h"
#include "bek/bek_testing.h"
#include "testing.h"

namespace {

using miru::testing::Near;
using miru::testing::ObjectOf;
using miru::testing::Text;

using miru::testing::kHuge;
using miru::testing::kInf;
using miru::testing::kPi;
// Bound to the shared list, not copied. The turn test below adds angles of its own, among them a
// negative one and one beyond a full turn.
const std::vector<double>& kAngles = miru::testing::kPlacingAngles;

// The tests edit a listed column through Of() and then either read its plan or place it and
// inspect the test host's model, the records and the transcript. Planning suits checks on
// geometry, placing suits checks on groups, marks and what is left after a failure. PlanOf() hands
// back the members alone, so a test that needs the ground-wire part calls PlanCirclePipeColumn()
// itself.
class PipeColumnGen : public miru::testing::ColumnGenTest {
protected:
    // The default column without its ground-wire column.
    KX_ID NewColumn() {
        const KX_ID id = Listed<MIRU_CirclePipeColumn>();
        // A default column has a ground-wire column attached. Without it PlaceColumn has no group
        // to give out, so the tests that use this helper expect -1 even when the column is built.
        Of(id).ClearGCLR();
        return id;
    }
    static MIRU_CirclePipeColumn& Of(const KX_ID& id) { return ObjectOf<MIRU_CirclePipeColumn>(id); }
    static MemberPlan PlanOf(const KX_ID& id, const gePoint3d& base, double angle) {
        PlanResult<ColumnPlan> planned = PlanCirclePipeColumn(id, base, angle);
        // The refusal text becomes the failure message, and the empty plan below keeps the helper
        // from reading an optional that holds nothing.
        EXPECT_TRUE(planned.plan) << planned.refusal;
        return planned.plan ? planned.plan->members : MemberPlan();
    }
};

TEST_F(PipeColumnGen, TwoSegmentsWithBraceAndSoilGiveTheseElementsAndMarks) {
    const KX_ID id = NewColumn();
    ASSERT_TRUE(Of(id).SetLengthZs({3000.0, 2000.0}));
    // The brace goes from 4000 to 200 over 5000, that is 0.76 per unit of height. At the joint it
    // stands 4000 - 0.76 * 3000 = 1720 in front of the column, at x 1820. The soil part carries
    // the same slope down: 4000 + 0.76 * 500 = 4380, at x 4480.
    ASSERT_TRUE(Of(id).SetLengthSoil(500.0));
    int out = PlaceColumn(id, {100.0, 200.0, 0.0}, 0.0);
    EXPECT_EQ(-1, out);
    // The object's id is put in when the test runs, so the expected text does not depend on which
    // id the column was given.
    const std::string kv = " KOVA_QA=" + id.ToAStr() +
                           " TELO=CreateModel TELO_ANGLE=0.000000 TELO_CT=BraceColumn TELO_FZ=1.300000 TELO_ID=1 "
                           "TELO_NAME=GZ_1 TELO_TX=2.000000\n";
    // The text fixes numbering, order and marks together. The column and brace are made from the
    // base up, and their soil parts follow them. The origin mark sits at the insertion point, not
    // at the bottom of the soil part, and the column top has TBSupport 1 where the brace top has
    // 0.
    EXPECT_EQ("section 1 height=8 kind=braceRectangle material=10 width=8\n"
              "section 2 inner=293 kind=bracePipe material=5 outer=325\n"
              "section 3 inner=293 kind=bracePipe material=5 outer=325\n"
              "section 4 kind=braceLibrary name=L70X6\n"
              "section 5 kind=braceLibrary name=L70X6\n" // the strut list keeps its entry for a third segment
              "group 1:" + kv +
              "brace 1 s2 (100,200,0) (100,200,3000)\n"
              "brace 2 s2 (100,200,3000) (100,200,5000)\n"
              "brace 3 s2 (100,200,-500) (100,200,0)\n"
              "brace 4 s3 (4100,200,0) (1820,200,3000)\n"
              "brace 5 s3 (300,200,5000) (1820,200,3000) releases=1,0\n"
              "brace 6 s3 (4480,200,-500) (4100,200,0)\n"
              "brace 7 s4 (100,200,3000) (1820,200,3000) releases=1,1\n"
              "brace 8 s1 (300,200,5000) (100,200,5000)\n"
              "node (100,200,0) TELO_ID:1={Config:GJModel}{Origin:100.,200.,0.;}\n"
              "node (100,200,5000) TBSupport=1\n"
              "node (300,200,5000) TBSupport=0\n",
              miru::testing::CompactModel(Model()));
    ASSERT_EQ(1u, Records(id).size());
    EXPECT_EQ(1, Records(id)[0].GetGroupId());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), Records(id)[0].GetElementIds());
}

TEST_F(PipeColumnGen, BraceJointsLieInFrontAtTheColumnJointHeightsAtEveryAngle) {
    const KX_ID id = NewColumn(); // 3 x 8000, brace 4000 / 200
    // The base is also raised by 20, so heights measured from zero instead of from the insertion
    // level would fail.
    const gePoint3d base(1000.0, -500.0, 20.0);
    for (double angle : kAngles) {
        SCOPED_TRACE(angle);
        const MemberPlan plan = PlanOf(id, base, angle);
        const geVector3d u(std::cos(angle), std::sin(angle), 0.0);
        // 3 column segments (one chain), 2 lower brace segments, the top segment, 2 struts, the link.
        ASSERT_EQ(7u, plan.braces.size());
        EXPECT_EQ(PlannedBrace::Kind::Chain, plan.braces[0].kind);
        // The column is upright, so the lengths in its chain equal the storey heights.
        EXPECT_EQ((std::vector<double>{8000.0, 8000.0, 8000.0}), plan.braces[0].chain);
        EXPECT_TRUE(Near(base + u * 4000.0, plan.braces[1].start)) << Text(plan.braces[1].start);
        for (int k = 1; k <= 2; ++k) {
            // Joint k has its strut at position 3 + k. The strut starts on the column and ends on
            // the brace, 2733.33 in front at the first joint and 1466.67 at the second.
            const PlannedBrace& strut = plan.braces[3 + k];
            EXPECT_TRUE(Near(base + geVector3d(0, 0, 8000.0 * k), strut.start));
            EXPECT_NEAR(20.0 + 8000.0 * k, strut.end.z, 1e-6);
            EXPECT_NEAR(4000.0 - (4000.0 - 200.0) * k / 3.0, (strut.end - base).DotProduct(u), 1e-6);
            // Struts are released at both ends, while the top brace segment is released at one,
            // its start at the brace top in the placed model above.
            EXPECT_EQ(MIRU_ToolsHelper::Instance()->MakeSpBracMap11(), *strut.releases);
        }
        const PlannedBrace& top = plan.braces[3];
        EXPECT_EQ(MIRU_ToolsHelper::Instance()->MakeSpBracMap10(), *top.releases);
        const gePoint3d braceTop = base + u * 200.0 + geVector3d(0, 0, 24000.0);
        // Either direction of the segment is accepted here; the element list of the two-segment
        // test is what fixes it.
        EXPECT_TRUE(Near(braceTop, top.start) || Near(braceTop, top.end));
        EXPECT_TRUE(Near(braceTop, plan.braces[6].start));
        EXPECT_TRUE(Near(base + geVector3d(0, 0, 24000.0), plan.braces[6].end));
        EXPECT_EQ("TBSupport", plan.nodes[1].flagKey);
        EXPECT_TRUE(Near(braceTop, plan.nodes[1].point));
    }
}

TEST_F(PipeColumnGen, PlacedAtAnAngleIsThePlacementAtZeroTurned) {
    const KX_ID id = NewColumn();
    ASSERT_TRUE(Of(id).SetLengthZs({5000.0, 3000.0, 2500.0, 1000.0}));
    ASSERT_TRUE(Of(id).SetLengthSoil(800.0));
    // Four segments have three joints, one more than the default strut list serves, so a third
    // section is added; with too few the plan would be refused.
    ASSERT_TRUE(Of(id).AppendBeamSecSub(Section("D89X4.0", 8)));
    const gePoint3d base(-300.0, 700.0, 50.0);
    const MemberPlan at0 = PlanOf(id, base, 0.0);
    // The value 10.0 is more than a full turn and -2.1 is negative, so the plan has to hold for
    // angles outside 0 to 2 pi.
    for (double angle : {kPi / 2.0, kPi, 3.0 * kPi / 2.0, 0.7, -2.1, 10.0}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(std::vector<std::string>{}, miru::testing::TurnDifferences(at0, PlanOf(id, base, angle), base, angle, false));
    }
}

TEST_F(PipeColumnGen, PlacedFramesAreConnectedWithAndWithoutGroundWireColumnAndBrace) {
    for (bool withGclr : {false, true}) {
        for (bool brace : {false, true}) {
            for (double angle : kAngles) {
                SCOPED_TRACE(std::to_string(withGclr) + std::to_string(brace) + " " + std::to_string(angle));
                Fresh();
                const KX_ID id = Listed<MIRU_CirclePipeColumn>();
                if (!withGclr) Of(id).ClearGCLR();
                Of(id).SetHasBrace(brace);
                ASSERT_TRUE(Of(id).SetLengthSoil(600.0));
                PlaceColumn(id, {10.0, 20.0, 0.0}, angle);
                ASSERT_EQ(1u, Records(id).size());
                // First the column's group must hang together by itself, then the whole model. The
                // second check fails if a ground-wire column does not share a node with the column
                // top.
                EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), Records(id)[0].GetGroupId()));
                EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson()));
            }
        }
    }
}

TEST_F(PipeColumnGen, AGroundWireColumnOnTopGetsItsOwnGroupWhichGoesOut) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    const KX_ID gclr = Of(id).GetGCLR();
    ASSERT_TRUE(gclr.IsExactly(MIRU_GCLR_CP::RTTI()));
    // The host's counter keeps running, so it is read before the placement and the test compares
    // the increase.
    const int brackets = host::bek::bracketsOpened();
    const int out = PlaceColumn(id, {0.0, 0.0, 0.0}, kPi / 2.0);
    // The column's generation holds the one database bracket; the ground-wire column on top opens none.
    EXPECT_EQ(host::bek::bracketsOpened(), brackets + 1);
    ASSERT_EQ(1u, Records(id).size());
    ASSERT_EQ(1u, Records(gclr).size());
    EXPECT_EQ(Records(gclr)[0].GetGroupId(), out);
    EXPECT_NE(Records(id)[0].GetGroupId(), out);
    // The ground-wire column stands on the column top and does not turn with the column.
    Json::Value config;
    EXPECT_EQ((std::vector<gePoint3d>{{0.0, 0.0, 24000.0}}),
              MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(out, Records(gclr)[0].GetElementIds(), config));
    // No element may stand in both records, since each record names the elements of its own
    // object.
    for (int element : Records(gclr)[0].GetElementIds())
        for (int other : Records(id)[0].GetElementIds())
            EXPECT_NE(element, other);
}

TEST_F(PipeColumnGen, ALightningRodOnTopStandsOnTheColumnTopUnturned) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    const KX_ID gclr = Of(id).GetGCLR();
    ObjectOf<MIRU_GCLR_CP>(gclr).InitDefault(false, true); // no ground-wire part, three rod segments of 3000
    // The base is off the origin and the angle is not a quarter turn, so a rod turned or shifted
    // with the column would miss the exact coordinates checked below.
    const int out = PlaceColumn(id, {50.0, 60.0, 0.0}, 0.7);
    ASSERT_EQ(1u, Records(gclr).size());
    EXPECT_EQ(Records(gclr)[0].GetGroupId(), out);
    const Json::Value model = Model();
    std::vector<double> rodTops;
    for (const Json::Value& element : model["elements"]) {
        // Elements of the column's own group are skipped; the group that came out is the rod's.
        if (element["properties"]["TELO_ID"].asString() != std::to_string(out)) continue;
        EXPECT_EQ("0.000000", element["properties"]["TELO_ANGLE"].asString());
        EXPECT_EQ("GCLR_CP", element["properties"]["TELO_CT"].asString());
        // An element holds node ids, so its second node is looked up to get the coordinates of its
        // upper end.
        for (const Json::Value& node : model["nodes"])
            if (node["id"] == element["nodes"][1]) {
                EXPECT_EQ(50.0, node["x"].asDouble());
                EXPECT_EQ(60.0, node["y"].asDouble());
                rodTops.push_back(node["z"].asDouble());
            }
    }
    // Three segments of 3000 on a column of 24000 end at 27000, 30000 and 33000. The list also
    // fixes their number and order.
    EXPECT_EQ((std::vector<double>{27000.0, 30000.0, 33000.0}), rodTops);
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson()));
}

TEST_F(PipeColumnGen, AnEmptyGroundWireColumnOnTopLeavesTheColumnPlacedAndItsOwnEmptyRecord) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    MIRU_GCLR_CP& gclr = ObjectOf<MIRU_GCLR_CP>(Of(id).GetGCLR());
    // These three calls take away the ground-wire part and all rod segments but leave the object
    // attached, which differs from ClearGCLR(): it still gets a group and a record, with no
    // elements in it.
    gclr.SetGroundColumnExist(false);
    gclr.ClearLRLengthZs();
    gclr.ClearLightningRodsSec();
    const int out = PlaceColumn(id, {0.0, 0.0, 0.0}, 0.0);
    ASSERT_EQ(1u, Records(id).size());
    EXPECT_FALSE(Records(id)[0].GetElementIds().empty());
    ASSERT_EQ(1u, Records(Of(id).GetGCLR()).size());
    EXPECT_EQ(Records(Of(id).GetGCLR())[0].GetGroupId(), out);
    EXPECT_TRUE(Records(Of(id).GetGCLR())[0].GetElementIds().empty());
    // Having nothing to build is not a failure here, so the transcript must not contain the
    // message that a component was not generated.
    EXPECT_EQ(host::testing::transcriptText().find("构件未生成"), std::string::npos) << host::testing::transcriptText();
}

TEST_F(PipeColumnGen, AGroundWireColumnThatCannotBeMadeRefusesTheWholeColumn) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    MIRU_GCLR_CP& gclr = ObjectOf<MIRU_GCLR_CP>(Of(id).GetGCLR());
    ASSERT_TRUE(gclr.SetLRLengthZs({3000.0, 3000.0}));
    // Two rod lengths need two sections. The fault lies in the ground-wire column alone, yet the
    // column under it must not remain either, as the zero counts below require.
    ASSERT_TRUE(gclr.SetLightningRodsSec({Section("D194X12.0", 8)})); // one section for two rod segments
    EXPECT_EQ(-1, PlaceColumn(id, {}, 0.0));
    EXPECT_EQ(0u, ElementCount());
    EXPECT_EQ(0u, Records(id).size());
    EXPECT_EQ(0u, gclr.GetFrameID().size());
    EXPECT_NE("", host::testing::transcriptText());
}

TEST_F(PipeColumnGen, AGroundWirePartTheHostRefusesTakesTheColumnBackListedOrNot) {
    // Both kinds of column are tried because taking the members back must not depend on the column
    // being in the list.
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        Fresh();
        const KX_ID id = listed ? Listed<MIRU_CirclePipeColumn>() : miru::testing::NewInDocument<MIRU_CirclePipeColumn>();
        // This plan serves to count the column's own sections, so the point of failure follows the
        // definition instead of a fixed number. The assertion below makes sure that a ground-wire
        // part exists to fail on.
        const PlanResult<ColumnPlan> planned = PlanCirclePipeColumn(id, {}, 0.0);
        ASSERT_TRUE(planned.plan && planned.plan->groundWire);
        // The column's own sections are defined; the first of the ground-wire column's is refused.
        host::bek::failSectionAfter(static_cast<int>(planned.plan->members.sections.size()));
        EXPECT_EQ(-1, PlaceColumn(id, {}, 0.0));
        EXPECT_EQ(0u, ElementCount());
        EXPECT_EQ(0u, Records(id).size());
        EXPECT_EQ(0u, Records(Of(id).GetGCLR()).size());
    }
}

TEST_F(PipeColumnGen, AThreeChordGroundWireColumnIsNotBuiltOnTopAndOutKeepsItsValue) {
    const KX_ID id = NewColumn();
    const KX_ID truss3 = Listed<MIRU_GCLR_Truss3>();
    ASSERT_TRUE(Of(id).SetGCLR(truss3));
    // Here -1 does not mean a refusal: the column has its record, and just the three-chord part on
    // top is left out.
    EXPECT_EQ(-1, PlaceColumn(id, {0.0, 0.0, 0.0}, 0.0));
    EXPECT_EQ(1u, Records(id).size());
    EXPECT_EQ(0u, Records(truss3).size());
}

TEST_F(PipeColumnGen, WithoutBraceOnlyTheColumnAndItsSoilPartAreMade) {
    const KX_ID id = NewColumn();
    Of(id).SetHasBrace(false);
    // A soil part of 0.01 is short but still built, in contrast to the 1e-6 that is refused
    // further down.
    ASSERT_TRUE(Of(id).SetLengthSoil(0.01));
    ASSERT_TRUE(Of(id).SetBeamSecSub({Section("B200X100X6", 2)})); // unused without a brace
    const MemberPlan plan = PlanOf(id, {}, 0.0);
    // The two entries are the column chain and its soil part. The strut list is too short for two
    // joints, but without a brace there are no struts and it is not held against the column.
    ASSERT_EQ(2u, plan.braces.size());
    // The type mark depends on the brace: the same column with one is marked BraceColumn.
    EXPECT_EQ("CirclePipeColumn", plan.properties.at("TELO_CT"));
    EXPECT_EQ(2u, plan.nodes.size()); // the flagged top and the tagged base
}

TEST_F(PipeColumnGen, EqualBraceWidthsGiveAVerticalBrace) {
    const KX_ID id = NewColumn();
    // Foot and top of the brace are now both 4000 from the axis, so its lean is zero and the first
    // joint lies straight above the foot, at x 4000 and height 8000.
    ASSERT_TRUE(Of(id).SetLengthYT(4000.0));
    const MemberPlan plan = PlanOf(id, {}, 0.0);
    EXPECT_TRUE(Near({4000.0, 0.0, 8000.0}, plan.braces[1].end)) << Text(plan.braces[1].end);
}

struct Refusal {
    const char* name;
    // Kept as a function so that it runs on a column made after Fresh(), together with any section
    // it creates or deletes.
    std::function<void(MIRU_CirclePipeColumn&)> spoil;
    const char* text;
};

TEST_F(PipeColumnGen, BadDefinitionsAreRefusedWithAMessageAndMakeNothing) {
    // Each case changes an otherwise good default column. D100X60.0 would have an inner diameter
    // of 100 - 120 = -20. Infinite lengths are rejected by the setters themselves, so those cases
    // go on with kHuge to test the planner. The brace section is checked even without a brace.
    const std::vector<Refusal> cases = {
        {"angle column", [](auto& c) { (void)c.SetColumnSec(Section("L70X6", 1)); }, miru::colgen::kRefusedPipeSection},
        {"angle brace without brace", [](auto& c) { c.SetHasBrace(false); (void)c.SetBraceSec(Section("L70X6", 1)); },
         miru::colgen::kRefusedPipeSection},
        {"deleted column section", [](auto& c) { MIRU_SectionMgr::Instance()->Delete(c.GetColumnSec()); },
         miru::colgen::kRefusedPipeSection},
        {"pipe thicker than half", [](auto& c) { (void)c.SetColumnSec(Section("D100X60.0", 8)); },
         miru::colgen::kRefusedPipeSection},
        {"one strut for two joints", [](auto& c) { (void)c.SetBeamSecSub({Section("L70X6", 1)}); },
         miru::colgen::kRefusedJointSections},
        {"rectangle strut", [](auto& c) { (void)c.SetBeamSecSub({Section("L70X6", 1), Section("300X500", 4)}); },
         miru::colgen::kRefusedJointSections},
        {"no segments", [](auto& c) { c.ClearLengthZs(); }, miru::colgen::kRefusedGeometry},
        {"endless segment", [](auto& c) { EXPECT_FALSE(c.SetLengthZs({8000.0, kInf})); (void)c.SetLengthZs({8000.0, kHuge, kHuge}); }, miru::colgen::kRefusedGeometry},
        {"endless brace foot", [](auto& c) { EXPECT_FALSE(c.SetLengthYB(-kInf)); (void)c.SetLengthYB(-kHuge); }, miru::colgen::kRefusedGeometry},
        {"brace through the column", [](auto& c) { (void)c.SetLengthYT(-200.0); },
         miru::colgen::kRefusedGeometry},
        {"soil part within the host tolerance", [](auto& c) { (void)c.SetLengthSoil(1e-6); },
         miru::colgen::kRefusedGeometry},
        {"segment below a thousandth", [](auto& c) { (void)c.SetLengthZs({8000.0, 1e-5, 8000.0}); },
         miru::colgen::kRefusedGeometry},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const KX_ID id = Listed<MIRU_CirclePipeColumn>();
        c.spoil(Of(id));
        const KX_ID gclr = Of(id).GetGCLR();
        EXPECT_EQ(-1, PlaceColumn(id, {}, 0.3));
        // The return value of -1 would also fit a column built with nothing on top, so the message
        // and the ids of both objects are checked here.
        ExpectRefused(c.text, {id, gclr});
    }
}

// Unlike a bad definition, an id this generator has nothing to build for gives no message: the
// transcript stays empty. The wall and the sail are real objects, so their records are checked as
// well.
TEST_F(PipeColumnGen, AnInvalidIdOrAnotherClassMakesNothingAndSaysNothing) {
    const KX_ID wall = Listed<MIRU_FireWall_RC>();
    const KX_ID sail = Listed<MIRU_WindSailColumn>(); // placed through this generator, which has nothing for it
    for (const KX_ID& id : {KX_ID(), wall, sail}) {
        EXPECT_EQ(-1, PlaceColumn(id, {}, 0.0));
        EXPECT_EQ(0u, ElementCount());
        EXPECT_EQ(0u, Records(wall).size());
        EXPECT_EQ(0u, Records(sail).size());
        EXPECT_EQ("", host::testing::transcriptText());
    }
}

} // namespace
