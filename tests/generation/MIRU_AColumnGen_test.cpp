// The A-frame column placement: its legs, cross members, brace and marks, the attached fire wall and the
// ground-wire column on top, the geometry at the standard angles and a typed one, the turn property, and
// refused definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_AColumnGen.h"
#include "generation/MIRU_ColumnGen_fixture.h"
#include "generation/MIRU_ToolsHelper.h"
#include "generation/frame_checks.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace {

using miru::testing::Near;
using miru::testing::ObjectOf;
using miru::testing::Text;

using miru::testing::kHuge;
using miru::testing::kInf;
using miru::testing::kPi;
// The name binds to the shared list without copying it, so the A-frame tests and the pipe column
// tests walk through the same angles, and an angle added to that list is checked in both.
const std::vector<double>& kAngles = miru::testing::kPlacingAngles;

// Tests change a listed column through Of(), then take one of two routes. PlanOf() computes the
// members without placing them, which suits checks of geometry and of the order of members.
// PlaceColumn() builds them in the test host, where Model(), Records() and ElementCount() show
// what was made. Its return value alone does not tell success from refusal: it is the group of the
// ground-wire column on top, and -1 both when there is none and when the placement is refused.
class AColumnGen : public miru::testing::ColumnGenTest {
protected:
    // The default A-frame column without its ground-wire column.
    KX_ID NewColumn() {
        const KX_ID id = Listed<MIRU_AColumn>();
        // A new column comes with a ground-wire column already set. Clearing it leaves just the
        // column's own members to compare, and -1 becomes the expected result of a good placement.
        Of(id).ClearGCLR();
        return id;
    }
    // A listed wall of the given storey heights.
    KX_ID NewWall(const std::vector<double>& heights) {
        const KX_ID wall = Listed<MIRU_FireWall_RC>();
        ObjectOf<MIRU_FireWall_RC>(wall).ClearLengthZs();
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and so cannot
        // stand in a function that returns an id.
        EXPECT_TRUE(ObjectOf<MIRU_FireWall_RC>(wall).SetLengthZs(heights));
        return wall;
    }
    static MIRU_AColumn& Of(const KX_ID& id) { return ObjectOf<MIRU_AColumn>(id); }
    // A refusal fails the test with the refusal text as its message. The empty plan returned then
    // avoids reading an optional without a value, and the size assertions in the callers stop
    // before they index into it.
    static ColumnPlan PlanOf(const KX_ID& id, const gePoint3d& base, double angle) {
        PlanResult<ColumnPlan> planned = PlanAColumn(id, base, angle);
        EXPECT_TRUE(planned.plan) << planned.refusal;
        return planned.plan ? *planned.plan : ColumnPlan();
    }
};

TEST_F(AColumnGen, TwoSegmentsWithBraceGiveTheseElementsAndMarks) {
    const KX_ID id = NewColumn();
    // The joint lies at 3000 of 5000. The legs start 2000 / 2 = 1000 from the axis and end at 100,
    // so at the joint they are 1000 - 900 * 3 / 5 = 460 away. The brace goes from 3000 to the
    // default 200, so there it is 3000 - 2800 * 3 / 5 = 1320 in front.
    ASSERT_TRUE(Of(id).SetLengthZs({3000.0, 2000.0}));
    ASSERT_TRUE(Of(id).SetLengthXB(2000.0));
    ASSERT_TRUE(Of(id).SetLengthXT(200.0));
    ASSERT_TRUE(Of(id).SetLengthYB(3000.0));
    ASSERT_TRUE(Of(id).SetLengthSoil(0.0));
    EXPECT_EQ(-1, PlaceColumn(id, {0.0, 0.0, 0.0}, 0.0));
    // The inner diameter is the outer one less twice the wall of 16: 325 - 32 = 293. Legs, brace
    // and cross members share this text.
    const std::string pipe = " inner=293 kind=bracePipe material=5 outer=325\n";
    // The whole model is compared as text, so the order of sections and elements counts as well as
    // their values. Sections 5 and 7 are defined though no element uses them. The tiny x values in
    // the origin marks are the 6.1e-17 that double arithmetic gives for the cosine of a quarter
    // turn, times 1000; a different way of computing the side direction would change this text.
    EXPECT_EQ("section 1 height=8 kind=braceRectangle material=10 width=8\n"
              "section 2" + pipe + "section 3" + pipe +
              // the diaphragm lists keep their entries for a third segment
              "section 4" + pipe + "section 5" + pipe +
              "section 6 kind=braceLibrary name=L70X6\n"
              "section 7 kind=braceLibrary name=L70X6\n"
              "group 1: KOVA_QA=" + id.ToAStr() + " TELO=CreateModel TELO_ANGLE=0. TELO_CT=AColumn TELO_FZ=1.300000 "
              "TELO_ID=1 TELO_NAME=GZ_1 TELO_TX=2.000000\n"
              "brace 1 s2 (0,1000,0) (0,460,3000)\n"
              "brace 2 s2 (0,460,3000) (0,100,5000)\n"
              "brace 3 s2 (0,-1000,0) (0,-460,3000)\n"
              "brace 4 s2 (0,-460,3000) (0,-100,5000)\n"
              "brace 5 s4 (0,460,3000) (0,-460,3000)\n"
              "brace 6 s1 (0,100,5000) (0,0,5000)\n"
              "brace 7 s1 (0,-100,5000) (0,0,5000)\n"
              "brace 8 s3 (3000,0,0) (1320,0,3000)\n"
              "brace 9 s3 (200,0,5000) (1320,0,3000) releases=1,0\n"
              "brace 10 s6 (0,460,3000) (1320,0,3000) releases=1,1\n"
              "brace 11 s6 (1320,0,3000) (0,-460,3000) releases=1,1\n"
              "brace 12 s1 (200,0,5000) (0,0,5000)\n"
              "node (0,1000,0) TELO_ID:1={Config:GJModel}{Origin:-6.1232339957367662e-014,1000.,0.;0.,0.,0.;}\n"
              "node (0,100,5000) TBSupport=0\n"
              "node (0,-1000,0) TELO_ID:1={Config:GJModel}{Origin:6.1232339957367662e-014,-1000.,0.;0.,0.,0.;}\n"
              "node (0,-100,5000) TBSupport=0\n"
              "node (200,0,5000) TBSupport=0\n",
              miru::testing::CompactModel(Model()));
    ASSERT_EQ(1u, Records(id).size());
    // Twelve elements: four leg segments, one cross member, two top links, two brace segments, two
    // struts and the link from the brace top. The record must hold them all.
    EXPECT_EQ(12u, Records(id)[0].GetElementIds().size());
}

TEST_F(AColumnGen, TheDefaultsStandAcrossTheAngleWithTheBraceInFrontAtEveryAngle) {
    const KX_ID id = NewColumn(); // 3 x 8000, legs 4000 / 150, brace 4000 / 200, soil 0
    const gePoint3d base(300.0, 400.0, 0.0);
    for (double angle : kAngles) {
        SCOPED_TRACE(angle);
        const ColumnPlan plan = PlanOf(id, base, angle);
        const MemberPlan& m = plan.members;
        // u points to the front, where the brace stands, and v is u turned by -90 degrees, along
        // which the legs spread. At angle 0 they are (1,0,0) and (0,-1,0), so the first leg, at
        // base - v * 2000, has the positive y.
        const geVector3d u(std::cos(angle), std::sin(angle), 0.0);
        const geVector3d v(std::sin(angle), -std::cos(angle), 0.0);
        const geVector3d z(0.0, 0.0, 1.0);
        // 2 leg chains, 2 cross members, 2 top links, 2 lower brace segments, the top one, 4 struts, the link.
        ASSERT_EQ(14u, m.braces.size());
        EXPECT_TRUE(Near(base - v * 2000.0, m.braces[0].start));
        EXPECT_TRUE(Near(base + v * 2000.0, m.braces[1].start));
        // Each leg leans inward by 2000 - 75 = 1925 over its height of 24000. The chain holds
        // lengths along the leg and not heights, so a storey of 8000 gives about 8025.69.
        const double alpha = std::atan(24000.0 / 1925.0);
        EXPECT_NEAR(8000.0 / std::sin(alpha), m.braces[0].chain[0], 1e-9);
        // The cross member at the second joint: 16000 high, its ends symmetric about the axis.
        const PlannedBrace& cross = m.braces[3];
        EXPECT_NEAR(16000.0, cross.start.z, 1e-6);
        // The offset from the axis is 2000 - 1925 * 2 / 3 = 716.67 at the second joint, negative
        // at the start because the member runs from the first leg to the second.
        EXPECT_NEAR(-(2000.0 - 1925.0 * 2.0 / 3.0), (cross.start - base).DotProduct(v), 1e-6);
        EXPECT_NEAR(2000.0 - 1925.0 * 2.0 / 3.0, (cross.end - base).DotProduct(v), 1e-6);
        // The leg tops 150 apart at 24000, linked to the axis point.
        EXPECT_TRUE(Near(base - v * 75.0 + z * 24000.0, m.braces[4].start)) << Text(m.braces[4].start);
        EXPECT_TRUE(Near(base + z * 24000.0, m.braces[4].end));
        EXPECT_TRUE(Near(base + u * 4000.0, m.braces[6].start));
        EXPECT_EQ(MIRU_ToolsHelper::Instance()->MakeSpBracMap10(), *m.braces[8].releases);
        EXPECT_TRUE(Near(base + z * 24000.0, plan.top));
        // The angle is marked in the form qToAStr gives, "0." for zero, while the pipe column
        // writes six decimals.
        EXPECT_EQ(qToAStr(angle), m.properties.at("TELO_ANGLE"));
        // Three marks flag the tops of the two legs and the brace, and two tag the leg feet. A
        // foot's origin list holds the foot itself first and then the insertion point.
        ASSERT_EQ(5u, m.nodes.size());
        ASSERT_EQ(2u, m.nodes[3].origin.size());
        EXPECT_TRUE(Near(base - v * 2000.0, m.nodes[3].origin[0]));
        EXPECT_TRUE(Near(base, m.nodes[3].origin[1]));
    }
}

TEST_F(AColumnGen, PlacedAtAnAngleIsThePlacementAtZeroTurned) {
    const KX_ID id = NewColumn();
    ASSERT_TRUE(Of(id).SetLengthSoil(700.0));
    ASSERT_TRUE(Of(id).SetFireWall_RC(NewWall({3000.0, 2500.0})));
    // The base is away from the origin on purpose of the comparison: a member turned about the
    // world origin instead of the insertion point would show up as a difference.
    const gePoint3d base(-300.0, 700.0, 0.0);
    const ColumnPlan at0 = PlanOf(id, base, 0.0);
    for (double angle : {kPi / 2.0, kPi, 3.0 * kPi / 2.0, 0.7, -2.1}) {
        SCOPED_TRACE(angle);
        const ColumnPlan atA = PlanOf(id, base, angle);
        // Comparing with an empty list, not a count, prints the differences themselves when the
        // check fails.
        EXPECT_EQ(std::vector<std::string>{}, miru::testing::TurnDifferences(at0.members, atA.members, base, angle, false));
        EXPECT_EQ(std::vector<std::string>{}, miru::testing::TurnDifferences(*at0.wall, *atA.wall, base, angle, true));
    }
}

TEST_F(AColumnGen, OnAWallTheLegsStandOnItsTopAndTheBraceFootStaysDown) {
    const KX_ID id = Listed<MIRU_AColumn>(); // with the default pipe ground-wire column
    const KX_ID wall = NewWall({3000.0, 3000.0});
    ASSERT_TRUE(Of(id).SetFireWall_RC(wall));
    const KX_ID gclr = Of(id).GetGCLR();
    const int out = PlaceColumn(id, {0.0, 0.0, 0.0}, 0.0);

    ASSERT_EQ(1u, Records(wall).size());
    ASSERT_EQ(1u, Records(id).size());
    ASSERT_EQ(1u, Records(gclr).size());
    const int wallGroup = Records(wall)[0].GetGroupId();
    const int columnGroup = Records(id)[0].GetGroupId();
    EXPECT_EQ(Records(gclr)[0].GetGroupId(), out);
    // Group ids rise in the order of creation, so these two checks fix that order: wall, column,
    // ground-wire column.
    EXPECT_LT(wallGroup, columnGroup);
    EXPECT_LT(columnGroup, out);

    const Json::Value model = Model();
    for (const Json::Value& element : model["elements"]) {
        // An element's TELO_ID mark is its group number as text, which ties it to the record of
        // the object it was made for.
        const int group = std::stoi(element["properties"]["TELO_ID"].asString());
        if (group == wallGroup) {
            // Under the column the wall runs along the side direction, its columns turned to -90 degrees.
            EXPECT_EQ("0.", element["properties"]["TELO_ANGLE"].asString());
            if (element["type"].asString() == "column") {
                EXPECT_EQ(-90.0, element["angle"].asDouble());
            }
        }
    }
    Json::Value config;
    const std::vector<gePoint3d> wallEnds =
        MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(wallGroup, Records(wall)[0].GetElementIds(), config);
    ASSERT_EQ(2u, wallEnds.size());
    EXPECT_TRUE(Near({0.0, 6000.0, 0.0}, wallEnds[0])) << Text(wallEnds[0]);
    const std::vector<gePoint3d> legs =
        MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(columnGroup, Records(id)[0].GetElementIds(), config);
    ASSERT_EQ(2u, legs.size());
    // The first origin is the leg foot, raised by the two wall storeys to 6000; the second is the
    // insertion point, which stays at level 0.
    EXPECT_TRUE(Near({0.0, 2000.0, 6000.0}, legs[0])) << Text(legs[0]);
    EXPECT_TRUE(Near({0.0, 0.0, 0.0}, legs[1]));
    const std::vector<gePoint3d> top =
        MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(out, Records(gclr)[0].GetElementIds(), config);
    // The ground-wire column stands on 6000 of wall plus 3 * 8000 of legs, at 30000.
    EXPECT_EQ((std::vector<gePoint3d>{{0.0, 0.0, 30000.0}}), top);

    // The brace foot is at the insertion level and its first segment reaches the first joint above the wall.
    const ColumnPlan plan = PlanOf(id, {}, 0.0);
    // Position 6 is the lowest brace segment, after two legs, two cross members and two top links.
    // It ends at 6000 + 8000 = 14000, so it spans the wall height as well as the first storey.
    const PlannedBrace& first = plan.members.braces[6];
    EXPECT_TRUE(Near({4000.0, 0.0, 0.0}, first.start)) << Text(first.start);
    EXPECT_NEAR(14000.0, first.end.z, 1e-6);
    for (int group : {wallGroup, columnGroup, out})
        EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), group));
}

TEST_F(AColumnGen, OneSegmentHasNoCrossMembersNoStrutsAndOneBraceSegment) {
    const KX_ID id = NewColumn();
    // One segment has no inner joint. The default cross member and strut lists stay longer than
    // needed, which is accepted; lists that are too short are refused.
    ASSERT_TRUE(Of(id).SetLengthZs({9000.0}));
    const MemberPlan plan = PlanOf(id, {}, 0.3).members;
    // 2 leg chains of one segment, 2 top links, the brace segment, its link.
    ASSERT_EQ(6u, plan.braces.size());
    EXPECT_EQ(1u, plan.braces[0].chain.size());
    // The single brace segment is also the top one, so it carries the top segment's release.
    EXPECT_EQ(MIRU_ToolsHelper::Instance()->MakeSpBracMap10(), *plan.braces[4].releases);
}

TEST_F(AColumnGen, PlacedFramesAreConnectedWithAndWithoutGroundWireColumnBraceAndWall) {
    // The bits of variant are switches: 1 clears the ground-wire column, 2 sets a four-chord one
    // and 4 drops the brace. Bit 2 acts after bit 1, so variant 3 has the truss, and only variants
    // 1 and 5 have nothing on top.
    for (int variant = 0; variant < 8; ++variant) {
        for (double angle : kAngles) {
            SCOPED_TRACE(std::to_string(variant) + " " + std::to_string(angle));
            // Called before the column is made, so that the record counts below concern this
            // combination alone.
            Fresh();
            const KX_ID id = Listed<MIRU_AColumn>();
            if (variant & 1) Of(id).ClearGCLR();
            if (variant & 2) {
                const KX_ID truss4 = Listed<MIRU_GCLR_Truss4>();
                ObjectOf<MIRU_GCLR_Truss4>(truss4).InitDefault(false, true);
                ASSERT_TRUE(Of(id).SetGCLR(truss4));
            }
            Of(id).SetHasBrace(!(variant & 4));
            ASSERT_TRUE(Of(id).SetLengthSoil(500.0));
            PlaceColumn(id, {10.0, 20.0, 0.0}, angle);
            ASSERT_EQ(1u, Records(id).size());
            EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), Records(id)[0].GetGroupId()));
            if (Of(id).GetGCLR().IsValid()) {
                EXPECT_EQ(1u, Records(Of(id).GetGCLR()).size()) << host::testing::transcriptText();
            }
        }
    }
}

TEST_F(AColumnGen, WhenTheHostCannotDefineASectionOfTheColumnItsWallIsTakenBackToo) {
    host::testing::CallLogScope recordCalls;
    const KX_ID id = NewColumn();
    const KX_ID wall = NewWall({3000.0});
    ASSERT_TRUE(Of(id).SetFireWall_RC(wall));
    const KX_ID unknown = Section("L999X99", 1); // an angle that the host library does not hold
    ASSERT_TRUE(unknown.IsValid());
    // The column has two joints, so two sections are given; a single one would be refused while
    // planning, and the test is about a failure during placement, after the wall is built.
    ASSERT_TRUE(Of(id).SetBeamSecSub({unknown, unknown}));
    EXPECT_EQ(-1, PlaceColumn(id, {}, 0.0));
    // The wall was made first, then removed with its record.
    std::size_t wallColumns = 0;
    // rfind with position 0 tests whether the call starts with this name, and each match adds 1.
    // Without this count, the zeros below would also hold if the wall had never been made.
    for (const std::string& call : host::testing::callLog())
        wallColumns += call.rfind("libBEK::AddColumn1", 0) == 0;
    EXPECT_EQ(8u, wallColumns);
    EXPECT_EQ(0u, ElementCount());
    EXPECT_EQ(0u, Records(id).size());
    EXPECT_EQ(0u, Records(wall).size());
    EXPECT_EQ(0u, Model()["nodes"].size());
}

struct ARefusal {
    const char* name;
    // Run after Fresh() and after the column and its wall exist, so that the sections it makes or
    // deletes belong to the state being tested.
    std::function<void(MIRU_AColumn&)> spoil;
    const char* text;
};

TEST_F(AColumnGen, BadDefinitionsAreRefusedWithAMessageAndPlaceNeitherColumnNorWall) {
    // Each case spoils one thing in a column that is otherwise good. The brace section is checked
    // even when the brace is switched off. An infinite root is already rejected by its setter, so
    // that case goes on with kHuge to reach the check in the planner.
    const std::vector<ARefusal> cases = {
        {"angle legs", [](auto& c) { (void)c.SetColumnSec(Section("L70X6", 1)); }, miru::colgen::kRefusedPipeSection},
        {"angle brace without brace", [](auto& c) { c.SetHasBrace(false); (void)c.SetBraceSec(Section("L70X6", 1)); },
         miru::colgen::kRefusedPipeSection},
        {"one cross member for two joints", [](auto& c) { (void)c.SetBeamSecMain({Section("D325X16.0", 8)}); },
         miru::colgen::kRefusedJointSections},
        {"angle cross member", [](auto& c) { (void)c.SetBeamSecMain({Section("D325X16.0", 8), Section("L70X6", 1)}); },
         miru::colgen::kRefusedJointSections},
        {"one strut for two joints", [](auto& c) { (void)c.SetBeamSecSub({Section("L70X6", 1)}); },
         miru::colgen::kRefusedJointSections},
        {"no segments", [](auto& c) { c.ClearLengthZs(); }, miru::colgen::kRefusedGeometry},
        {"legs crossing", [](auto& c) { (void)c.SetLengthXT(-150.0); }, miru::colgen::kRefusedGeometry},
        {"brace through the legs", [](auto& c) { (void)c.SetLengthYB(-4000.0); }, miru::colgen::kRefusedGeometry},
        {"endless root", [](auto& c) { EXPECT_FALSE(c.SetLengthXB(-kInf)); (void)c.SetLengthXB(-kHuge); }, miru::colgen::kRefusedGeometry},
        {"wall section deleted",
         [](auto& c) { MIRU_SectionMgr::Instance()->Delete(ObjectOf<MIRU_FireWall_RC>(c.GetFireWall_RC()).GetSecColumnEdge()); },
         miru::colgen::kRefusedWallSection},
    };
    for (const ARefusal& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const KX_ID id = Listed<MIRU_AColumn>();
        const KX_ID wall = NewWall({3000.0});
        // The wall is attached before spoiling because the last case finds it through the column.
        ASSERT_TRUE(Of(id).SetFireWall_RC(wall));
        c.spoil(Of(id));
        const KX_ID gclr = Of(id).GetGCLR();
        EXPECT_EQ(-1, PlaceColumn(id, {}, 0.3));
        ExpectRefused(c.text, {id, wall, gclr});
    }
}

} // namespace
