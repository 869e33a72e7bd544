// The fire-wall placement: its columns, beam rows, numeric properties and end nodes, the layout rules
// at the standard angles and a typed one, the turn property, and refused definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_ColumnGen_fixture.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/frame_checks.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_FireWall.h"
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
const std::vector<double>& kAngles = miru::testing::kPlacingAngles;

// Tests work at two levels: PlanOf inspects the planned members without placing anything, while
// PlaceWall from the base class goes through the generator, so its effects are read back from the
// host model and the component's records.
class FireWallGen : public miru::testing::ColumnGenTest {
protected:
    static MIRU_FireWall_RC& Of(const KX_ID& id) { return ObjectOf<MIRU_FireWall_RC>(id); }
    // A refusal is reported as a test failure with its text, and an empty plan is returned.
    // ASSERT_TRUE can't be used here, because it needs a function that returns void.
    static MemberPlan PlanOf(const KX_ID& id, const gePoint3d& base, double angle, bool underColumn = false) {
        PlanResult<MemberPlan> planned = PlanFireWall(id, base, angle, underColumn);
        EXPECT_TRUE(planned.plan) << planned.refusal;
        return planned.plan ? *planned.plan : MemberPlan();
    }
};

// The bays add up to 7000 and are centred on the base, so the column lines lie at y = -3500, -3500
// + 4000 = 500 and 3500. At angle 0 the wall runs along y, which is why x stays 100 and the
// columns are turned by 90 degrees.
TEST_F(FireWallGen, TwoBaysOneFractionalStoreyGiveTheseElementsAndMarks) {
    const KX_ID id = Listed<MIRU_FireWall_RC>();
    Of(id).ClearLengthXs();
    ASSERT_TRUE(Of(id).SetLengthXs({4000.0, 3000.0}));
    Of(id).ClearLengthZs();
    ASSERT_TRUE(Of(id).SetLengthZs({2500.5}));
    const int out = PlaceWall(id, {100.0, 0.0, 0.0}, 0.0);
    // Ends each expected element line. Each element gets its own section even where sizes repeat.
    // The Origin texts show 99.999999999999787 because cos(pi/2) is about 6e-17 in doubles, and
    // 3500 times that shifts x by about 2e-13; the node points hide this by printing six
    // significant digits.
    const std::string typed = " typedProperties={\"GANGH\":0,\"HNTDJ\":30.0}\n";
    // The storey top is the whole millimetre below: the columns end there and the top beams lie there.
    EXPECT_EQ("section 1 height=600 kind=columnRectangle material=6 width=600\n"
              "section 2 height=500 kind=columnRectangle material=6 width=500\n"
              "section 3 height=600 kind=columnRectangle material=6 width=600\n"
              "section 4 height=600 kind=columnRectangle material=6 width=600\n"
              "section 5 height=500 kind=columnRectangle material=6 width=500\n"
              "section 6 height=600 kind=columnRectangle material=6 width=600\n"
              "section 7 height=500 kind=beamRectangle material=6 width=300\n"
              "section 8 height=500 kind=beamRectangle material=6 width=300\n"
              "section 9 height=600 kind=beamRectangle material=6 width=300\n"
              "section 10 height=600 kind=beamRectangle material=6 width=300\n"
              "group 1: TELO=CreateModel TELO_ANGLE=0.000000 TELO_CT=ColumnBeamFrame TELO_FZ=1.300000 TELO_ID=1 "
              "TELO_TX=2.000000\n"
              "column 1 s1 (100,-3500,-600) (100,-3500,0) angle=90 hostIntegers=[0,0,0]" + typed +
              "column 2 s2 (100,500,-600) (100,500,0) angle=90 hostIntegers=[0,0,0]" + typed +
              "column 3 s3 (100,3500,-600) (100,3500,0) angle=90 hostIntegers=[0,0,0]" + typed +
              "column 4 s4 (100,-3500,0) (100,-3500,2500) angle=90 hostIntegers=[0,0,2500]" + typed +
              "column 5 s5 (100,500,0) (100,500,2500) angle=90 hostIntegers=[0,0,2500]" + typed +
              "column 6 s6 (100,3500,0) (100,3500,2500) angle=90 hostIntegers=[0,0,2500]" + typed +
              "beam 7 s7 (100,-3500,0) (100,500,0) hostIntegers=[0,100,100]" + typed +
              "beam 8 s8 (100,500,0) (100,3500,0) hostIntegers=[0,100,100]" + typed +
              "beam 9 s9 (100,-3500,2500) (100,500,2500) hostIntegers=[0,0,0]" + typed +
              "beam 10 s10 (100,500,2500) (100,3500,2500) hostIntegers=[0,0,0]" + typed +
              "node (100,-3500,0) TELO_ID:1={Config:GJModel}{Origin:99.999999999999787,-3500.,0.;"
              "100.00000000000021,3500.,0.;}\n"
              "node (100,3500,0) TELO_ID:1={Config:GJModel}{Origin:99.999999999999787,-3500.,0.;"
              "100.00000000000021,3500.,0.;}\n",
              miru::testing::CompactModel(Model()));
    // One placement leaves one record. Its group id is the number the generator wrote out, and its
    // element ids follow the order of creation: columns, tie beams, then top beams.
    ASSERT_EQ(1u, Records(id).size());
    EXPECT_EQ(Records(id)[0].GetGroupId(), out);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Records(id)[0].GetElementIds());
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), out));
}

// The expected counts follow from the layout: columns = (bays + 1) * (storeys + 1), the extra
// layer being the part in the soil, and inner beams = bays * (storeys - 1). For three bays and two
// storeys that is 4 * 3 = 12 columns and 3 * 1 = 3 inner beams.
struct WallCase {
    const char* name;
    std::vector<double> spans;
    std::vector<double> heights;
    bool tieBeams;
    // columns, tie beams, top beams, inner beams
    std::size_t columns, ties, tops, inner;
};

TEST_F(FireWallGen, ColumnsAndBeamRowsFollowTheBaysAndStoreys) {
    const std::vector<WallCase> cases = {
        {"defaults", {4000, 4000, 4000}, {3000, 3000}, true, 12, 3, 3, 3},
        {"no tie beams", {4000, 4000, 4000}, {3000, 3000}, false, 12, 0, 3, 3},
        {"one storey", {5000, 2000}, {4000}, true, 6, 2, 2, 0},
        {"one bay three storeys", {6000}, {3000, 2000, 1000}, true, 8, 1, 1, 2},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new host, so the section edits and the tie-beam switch of one
        // case don't reach the next.
        Fresh();
        const KX_ID id = Listed<MIRU_FireWall_RC>();
        Of(id).ClearLengthXs();
        ASSERT_TRUE(Of(id).SetLengthXs(c.spans));
        Of(id).ClearLengthZs();
        ASSERT_TRUE(Of(id).SetLengthZs(c.heights));
        Of(id).SetHasL0Beam(c.tieBeams);
        const MemberPlan plan = PlanOf(id, {}, 0.0);
        std::size_t columns = 0, ties = 0, tops = 0, inner = 0;
        // The sum can be compared exactly with a beam's z below, because these heights are whole
        // millimetres, which doubles hold without rounding.
        double height = 0.0;
        for (double h : c.heights) height += h;
        for (const PlannedBrace& e : plan.braces) {
            if (e.kind == PlannedBrace::Kind::Column) {
                ++columns;
            } else if (e.ints[1] == 100) {
                // A second integer of 100 marks a tie beam, as in the golden text above, and its
                // row lies at the level of the base.
                ++ties;
                EXPECT_EQ(0.0, e.start.z);
            } else if (e.start.z == height) {
                ++tops;
            } else {
                // What remains is a beam row at a storey level below the top, so a wall of one
                // storey has none.
                ++inner;
            }
        }
        EXPECT_EQ(c.columns, columns);
        EXPECT_EQ(c.ties, ties);
        EXPECT_EQ(c.tops, tops);
        EXPECT_EQ(c.inner, inner);
        // End lines carry the edge section (600 x 600), inner lines the middle one.
        for (std::size_t i = 0; i < columns; ++i) {
            const std::size_t line = i % (c.spans.size() + 1);
            const bool edge = line == 0 || line == c.spans.size();
            EXPECT_EQ(edge ? 600.0 : 500.0, plan.sections[plan.braces[i].section].a);
        }
        // The first column belongs to the soil layer, from -600 up to 0, and its third integer
        // stays 0, where storey columns carry a height.
        EXPECT_EQ(-600.0, plan.braces[0].start.z);
        EXPECT_EQ(0, plan.braces[0].ints[2]);
    }
}

TEST_F(FireWallGen, TheWallRunsAcrossTheAngleCentredOnThePointAtEveryAngle) {
    const KX_ID id = Listed<MIRU_FireWall_RC>(); // three bays of 4000
    const gePoint3d base(500.0, -200.0, 0.0);
    for (double angle : kAngles) {
        SCOPED_TRACE(angle);
        // Unit vector along the wall, a quarter turn ahead of the placing angle. At angle 0 it is
        // (0, 1), so with half of 12000 the end nodes lie at y = -6200 and y = 5800.
        const geVector3d w(std::cos(angle + kPi / 2.0), std::sin(angle + kPi / 2.0), 0.0);
        const MemberPlan plan = PlanOf(id, base, angle);
        ASSERT_EQ(2u, plan.nodes.size());
        EXPECT_TRUE(Near(base - w * 6000.0, plan.nodes[0].point)) << Text(plan.nodes[0].point);
        EXPECT_TRUE(Near(base + w * 6000.0, plan.nodes[1].point)) << Text(plan.nodes[1].point);
        EXPECT_EQ(plan.nodes[1].origin, plan.nodes[0].origin);
        // The rotation isn't brought back into one turn: at 3 * pi / 2 it is 270 + 90 = 360, not
        // 0.
        EXPECT_NEAR(angle * 180.0 / kPi + 90.0, plan.braces[0].angle, 1e-9);
        EXPECT_EQ(DoubleToString(angle), plan.properties.at("TELO_ANGLE"));
        // Under an A-frame column the wall runs the other way and writes the angle in 17 digits.
        const MemberPlan under = PlanOf(id, base, angle, true);
        // The first node is now at the other end, and the column rotation differs by 180 degrees
        // from the usual placement.
        EXPECT_TRUE(Near(base + w * 6000.0, under.nodes[0].point));
        EXPECT_NEAR(angle * 180.0 / kPi - 90.0, under.braces[0].angle, 1e-9);
        EXPECT_EQ(qToAStr(angle), under.properties.at("TELO_ANGLE"));
    }
}

TEST_F(FireWallGen, PlacedAtAnAngleIsThePlacementAtZeroTurned) {
    const KX_ID id = Listed<MIRU_FireWall_RC>();
    // A base away from the origin makes a turn about the wrong centre show up as a difference.
    const gePoint3d base(-300.0, 700.0, 0.0);
    const MemberPlan at0 = PlanOf(id, base, 0.0);
    for (double angle : {kPi / 2.0, kPi, 3.0 * kPi / 2.0, 0.7, -2.1}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(std::vector<std::string>{},
                  miru::testing::TurnDifferences(at0, PlanOf(id, base, angle), base, angle, true));
    }
}

TEST_F(FireWallGen, PlacedWallsAreConnectedAndTwoPlacementsTwoRecords) {
    const KX_ID id = Listed<MIRU_FireWall_RC>();
    // PlaceWall gives -1 when nothing was written, so the first comparison also catches a refused
    // placement.
    int last = -1;
    for (double angle : kAngles) {
        SCOPED_TRACE(angle);
        // The walls gather in one host model, so the point moves with the angle to give each its
        // own place, for example x = 700 for 0.7.
        const int out = PlaceWall(id, {1000.0 * angle, 0.0, 0.0}, angle);
        EXPECT_NE(last, out);
        last = out;
        EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), out));
    }
    EXPECT_EQ(kAngles.size(), Records(id).size());
}

struct WallRefusal {
    const char* name;
    // Edits the live component, which otherwise keeps its defaults, so each case has one cause for
    // refusal.
    std::function<void(MIRU_FireWall_RC&)> spoil;
    const char* text;
};

TEST_F(FireWallGen, BadDefinitionsAreRefusedWithAMessageAndMakeNothing) {
    const std::vector<WallRefusal> cases = {
        {"deleted tie-beam section", [](auto& w) { MIRU_SectionMgr::Instance()->Delete(w.GetSecBeamBase()); },
         miru::colgen::kRefusedWallSection},
        {"grade out of range", [](auto& w) { w.SetConcreteGrade(MIRU_ConcreteGrade(7)); },
         miru::colgen::kRefusedConcreteGrade},
        {"negative soil", [](auto& w) { (void)w.SetLengthZSoil(-600.0); }, miru::colgen::kRefusedGeometry},
        {"endless tie offset", [](auto& w) { EXPECT_FALSE(w.SetL0BOffsetZ(-kInf)); (void)w.SetL0BOffsetZ(-kHuge); }, miru::colgen::kRefusedGeometry},
        {"no bays", [](auto& w) { w.ClearLengthXs(); }, miru::colgen::kRefusedGeometry},
        {"no storeys", [](auto& w) { w.ClearLengthZs(); }, miru::colgen::kRefusedGeometry},
        {"storey below a millimetre", [](auto& w) { (void)w.SetLengthZs({3000.0, 0.5}); },
         miru::colgen::kRefusedGeometry},
        {"endless bay", [](auto& w) { EXPECT_FALSE(w.SetLengthXs({4000.0, kInf})); (void)w.SetLengthXs({4000.0, kHuge}); }, miru::colgen::kRefusedGeometry},
    };
    for (const WallRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        // ExpectRefused wants a host model without elements or sections, so no case may inherit
        // anything from an earlier one.
        Fresh();
        const KX_ID id = Listed<MIRU_FireWall_RC>();
        c.spoil(Of(id));
        EXPECT_EQ(-1, PlaceWall(id, {}, 0.0));
        ExpectRefused(c.text, {id});
    }
}

TEST_F(FireWallGen, AnInvalidIdOrAnotherClassMakesNothingAndSaysNothing) {
    const KX_ID column = Listed<MIRU_CirclePipeColumn>();
    // Unlike a bad definition, these ids leave the prompt empty. The host isn't renewed between
    // the two, so the checks on the second also cover the first.
    for (const KX_ID& id : {KX_ID(), column}) {
        EXPECT_EQ(-1, PlaceWall(id, {}, 0.0));
        EXPECT_EQ(0u, ElementCount());
        EXPECT_EQ("", host::testing::transcriptText());
    }
}

} // namespace
