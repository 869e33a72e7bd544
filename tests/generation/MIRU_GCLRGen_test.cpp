// Ground-wire column generation: the pipe kind (ground-wire part and rod segments), the two lattice kinds
// (shaft, base diaphragm on a column top, rigid top panel, steel-pipe top), the angle property, the
// dispatch and refused definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_TrussColumnGen_fixture.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "core/MIRU_TextCodec.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using namespace latgen;

// Drives the ground-wire column generator against a simulated host and checks what it leaves
// there. Pipe and Lattice build a component with known sizes, the tests may then spoil one of its
// lists, and Place runs the generator and hands back the group number or -7. Results are read back
// through the group text, the component's frame records, the dumped model and the host's
// transcript, so a component has to be built before it is placed and placed before it is read. The
// host model is shared within a test: repeated placements add up unless the test resets the host
// between cases.
class GCLRGen : public LatticeGenTest {
protected:
    // A pipe ground-wire column: a ground-wire part of `ground` (none when 0) in "D194X12.0", rods of the
    // given lengths in "D70X5.0", wind (2.0, 1.3).
    static KX_ID Pipe(double ground, const std::vector<double>& rods) {
        // The component is created first and then edited in place through a reference, so the id
        // returned at the end names the same object the generator will read.
        const KX_ID id = Listed<MIRU_GCLR_CP>();
        auto& g = ObjectOf<MIRU_GCLR_CP>(id);
        g.InitDefault(true, false);
        g.SetFrameName("BLZ_7");
        // A height of 0 switches the ground-wire part off and leaves the height setter uncalled,
        // so the part is dropped by its flag and not by a zero length. The flag shows up in the
        // result as TELO_BJ 1 or 0.
        g.SetGroundColumnExist(ground > 0);
        if (ground > 0) {
            EXPECT_TRUE(g.SetGCHeight(ground));
        }
        // Both rod lists are emptied after InitDefault so that the rods come from the argument
        // alone. With an empty argument they stay empty, which gives a column without rods.
        g.ClearLRLengthZs();
        g.ClearLightningRodsSec();
        if (!rods.empty()) {
            EXPECT_TRUE(g.SetLRLengthZs(rods));
            // One section per rod: the generator refuses a pipe column whose section count differs
            // from its rod count, so the two lists have to be changed together.
            EXPECT_TRUE(g.SetLightningRodsSec(
                std::vector<KX_ID>(rods.size(), Library("D70X5.0", SectionType_CirclePipe))));
        }
        return id;
    }

    // A lattice ground-wire column of T: base 1000 x 800, the given segment lengths (prismatic), faces
    // `face`, cross-section `cross`, one chord run in "L70X6", webs "L45X5", rods of the given lengths.
    template <class T>
    static KX_ID Lattice(const std::vector<double>& segments, std::int64_t face, std::int64_t cross,
                         const std::vector<double>& rods) {
        const KX_ID id = Listed<T>();
        auto& g = ObjectOf<T>(id);
        g.InitDefault(true, false);
        g.SetFrameName("BLZ_8");
        // Seven different values let the golden texts show where each one ends up: 1.1 and 1.2
        // become TELO_DF_X and TELO_DF_Y, 1.3 and 1.4 TELO_TX_X and TELO_TX_Y, 1.5 TELO_FZ, 1.6
        // TELO_TX4_Sg and 1.7 TELO_TX4_Db. The steel-pipe top takes 1.3 as its TELO_TX and 1.5 as
        // its TELO_FZ.
        g.SetLoadWind({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
        EXPECT_TRUE(g.SetGC_BtmWidth(1000));
        EXPECT_TRUE(g.SetGC_BtmHeight(800));
        std::vector<TrussSegmentSize> sizes;
        // With -1.0 for the other two sizes a segment keeps the base outline: the golden column
        // has its chords at x ±500 and y ±400 at both the bottom and the top.
        for (double s : segments) sizes.emplace_back(s, -1.0, -1.0);
        g.SetLRSegments(sizes);
        // The run lists the same lengths as the segments, so the chords cover the whole shaft. A
        // shorter run builds a shorter shaft, which the test of uncovered segments relies on.
        g.SetLR_ChordMainSec({ChordSectionRecord(Library("L70X6", SectionType_Angle), segments)});
        // One entry per segment. A list shorter than the segment list makes the generator refuse
        // the column as incomplete.
        g.SetLR_SecInfo(std::vector<LatticeWebTypes>(segments.size(), LatticeWebTypes(face, cross)));
        // The same list serves the main, front/back, left/right and inside webs, so "L45X5" in a
        // golden text marks a web but not which of the four lists it came from.
        const std::vector<KX_ID> webs(segments.size(), Library("L45X5", SectionType_Angle));
        EXPECT_TRUE(g.SetLR_WebMainSec(webs));
        EXPECT_TRUE(g.SetLR_FrontBackWebSubSec(webs));
        EXPECT_TRUE(g.SetLR_LeftRightWebSubSec(webs));
        EXPECT_TRUE(g.SetLR_InsideWebSec(webs));
        g.ClearLengthZs();
        g.ClearLightningRodsSec();
        if (!rods.empty()) {
            EXPECT_TRUE(g.SetLengthZs(rods));
            EXPECT_TRUE(g.SetLightningRodsSec(
                std::vector<KX_ID>(rods.size(), Library("D70X5.0", SectionType_CirclePipe))));
        }
        return id;
    }

    // Generates and gives *out (-7 when nothing was reported).
    static int Place(const KX_ID& id, const gePoint3d& at, double angle, bool standalone = true, bool onTop = false) {
        // The start value tells a refusal from a placement: a refused definition leaves -7
        // untouched, while a column without members still reports a group number of 0 or more.
        int out = -7;
        GeometryCreateGCLR generator(id, at, angle, standalone, onTop);
        // A standalone run opens and closes the CAD bracket by itself. Otherwise the generator
        // writes into a bracket that is already open, so this helper has to open one before
        // Generate and close it afterwards.
        if (standalone) {
            generator.Generate(&out);
        } else {
            // A column generation holds the bracket open around it.
            libBEK::OpenCADDB();
            generator.Generate(&out);
            libBEK::CloseCADDB();
        }
        return out;
    }
};

// Members stack from the base at z 50: 50 + 3000 = 3050 for the ground-wire part, then three rods
// of 3000 up to 12050. Pipes print as outer/inner diameter, so D194X12.0 gives 194 - 2 * 12 = 170
// and D70X5.0 gives 70 - 2 * 5 = 60.
TEST_F(GCLRGen, GoldenPipeColumnWithGroundWirePartAndThreeRods) {
    const KX_ID id = Pipe(3000, {3000, 3000, 3000});
    const int group = Place(id, {100, 200, 50}, 0.0);
    ASSERT_GT(group, 0);
    EXPECT_EQ(GroupText(group, id), R"(map0 KOVA_QA= TELO=CreateModel TELO_ANGLE=0.000000 TELO_BJ=1 TELO_CT=GCLR_CP TELO_FZ=1.300000 TELO_NAME=BLZ_7 TELO_TX=2.000000
100,200,50>100,200,3050 pipe194/170 a0
100,200,3050>100,200,6050 pipe70/60 a0
100,200,6050>100,200,9050 pipe70/60 a0
100,200,9050>100,200,12050 pipe70/60 a0
node 100,200,50 origin 100.,200.,50.;
)");
    const auto frames = Frames(id);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].GetGroupId(), group);
    // One ground-wire part plus three rods: the frame record holds the ids of all the members in
    // the group.
    EXPECT_EQ(frames[0].GetElementIds().size(), 4u);
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
    EXPECT_TRUE(host::testing::violations().empty());
    // Depth 0 shows that the bracket the standalone run opened was closed again.
    EXPECT_EQ(host::bek::bracketDepth(), 0);
}

TEST_F(GCLRGen, PipeColumnsWithoutOneOfTheirParts) {
    // No ground-wire part: the rods start at the base and "TELO_BJ" is 0.
    const int rodsOnly = Place(Pipe(0, {2000, 1000}), {0, 0, 0}, 0.0);
    const std::string rods = GroupText(rodsOnly);
    // The trailing space belongs to the match: it ends the value, so a longer text beginning with
    // 0 would not pass.
    EXPECT_NE(rods.find("TELO_BJ=0 "), std::string::npos);
    EXPECT_NE(rods.find("\n0,0,0>0,0,2000 pipe70/60 a0\n0,0,2000>0,0,3000 pipe70/60 a0\n"), std::string::npos) << rods;

    // The column-top default: a ground-wire part without rods.
    const KX_ID top = Pipe(3000, {});
    const int groundOnly = Place(top, {5000, 0, 0}, 0.0);
    EXPECT_NE(GroupText(groundOnly).find("\n5000,0,0>5000,0,3000 pipe194/170 a0\nnode 5000,0,0 origin"),
              std::string::npos);
    EXPECT_EQ(Frames(top).at(0).GetElementIds().size(), 1u);

    // Neither part: the base node and an empty record, on a column top as standalone.
    for (bool standalone : {true, false}) {
        SCOPED_TRACE(standalone);
        const KX_ID empty = Pipe(0, {});
        // Earlier placements in this test are still in the host, so the count is taken just before
        // placing and compared with itself, not with 0.
        const std::size_t elements = ElementCount();
        const int group = Place(empty, {9000, 0, 24000}, 0.0, standalone, !standalone);
        // A group number of 0 is accepted here, unlike in the golden tests. What matters is that
        // the generator reported a group at all and did not leave -7.
        EXPECT_GE(group, 0);
        EXPECT_EQ(ElementCount(), elements);
        ASSERT_EQ(Frames(empty).size(), 1u);
        // The record is written even though it lists no elements, and it carries the same group
        // number that Generate reported.
        EXPECT_EQ(Frames(empty).at(0).GetGroupId(), group);
        EXPECT_TRUE(Frames(empty).at(0).GetElementIds().empty());
        EXPECT_NE(GroupText(group).find("node 9000,0,24000 origin"), std::string::npos) << GroupText(group);
    }
    EXPECT_TRUE(host::testing::violations().empty());
}

// Works on the plan that PlanGCLR_CP returns, without running the generator. In the last case the
// ends add up as 50 + 1200.5 = 1250.5, then + 700 = 1950.5, then + 0.25 = 1950.75, so fractional
// lengths must not be rounded.
TEST_F(GCLRGen, PipeMembersStackUpFromTheBase) {
    struct Case {
        double ground;
        std::vector<double> rods;
        const char* spans;  // z ranges of the planned members, bottom first
        const char* bj;
    };
    const Case cases[] = {
        {3000, {3000, 3000, 3000}, "50-3050 3050-6050 6050-9050 9050-12050 ", "1"},
        {0, {3000, 3000, 3000}, "50-3050 3050-6050 6050-9050 ", "0"},
        {2500, {}, "50-2550 ", "1"},
        {1200.5, {700, 0.25}, "50-1250.5 1250.5-1950.5 1950.5-1950.75 ", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        const PlacementPlan planned = PlanGCLR_CP(Pipe(c.ground, c.rods), {10, 20, 50}, 0.4);
        ASSERT_TRUE(planned.plan.has_value());
        std::string spans;
        for (const PlannedBrace& b : planned.plan->braces) {
            // The start is checked in x and the end in y; together with the z spans this catches a
            // member that leaves the axis through (10, 20).
            EXPECT_EQ(b.start.x, 10);
            EXPECT_EQ(b.end.y, 20);
            EXPECT_FALSE(b.releases.has_value());
            spans += Num(b.start.z) + "-" + Num(b.end.z) + " ";
        }
        EXPECT_EQ(spans, c.spans);
        EXPECT_EQ(planned.plan->properties.at("TELO_BJ"), c.bj);
        EXPECT_EQ(planned.plan->properties.at("TELO_ANGLE"), "0.400000");
        // The plan has no KOVA_QA entry for pipe members; the golden texts print this as
        // "KOVA_QA=" with nothing after it.
        EXPECT_EQ(planned.plan->properties.count("KOVA_QA"), 0u);
        ASSERT_EQ(planned.plan->nodes.size(), 1u);
        // One origin point, the base itself. The tagged nodes of a lattice column carry two: the
        // foot of the chord and the base centre.
        EXPECT_EQ(planned.plan->nodes[0].origin.size(), 1u);
    }
}

TEST_F(GCLRGen, ThePipeKindTurnsOnlyItsAngleText) {
    const KX_ID id = Pipe(3000, {3000});
    const gePoint3d base{700, -300, 0};
    const int zero = Place(id, base, 0.0);
    // The dump is taken while the placement at angle 0 is the only one. Later dumps also contain
    // the turned groups, so the comparison picks them out by group number.
    const Json::Value model0 = ModelDump();
    for (double a : {std::numbers::pi / 2, std::numbers::pi, 3 * std::numbers::pi / 2, 0.25}) {
        SCOPED_TRACE(a);
        const int group = Place(id, base, a);
        // Vertical members on the axis: turned about it they are where they were, with no rotation change.
        EXPECT_EQ(ExpectPlacedTurned(model0, zero, ModelDump(), group, base, a), 0);
    }
    // Records follow the order of placement: at(0) is the run at angle 0 and at(1) the first
    // turned one, pi / 2, printed with six decimals as 1.570796.
    EXPECT_NE(GroupText(Frames(id).at(1).GetGroupId()).find("TELO_ANGLE=1.570796 "), std::string::npos);
}

TEST_F(GCLRGen, PipeColumnsThatDoNotFitTogetherMakeNothing) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and reach the component through
        // their argument. A failing ASSERT inside one returns from that lambda, not from the test.
        void (*spoil)(MIRU_GCLR_CP&);
        // Text the host transcript must contain after the refusal. The prompts say that the
        // section and segment counts differ, that a section is not a circular pipe, or that a
        // segment length is wrong, each ending with the component not being generated.
        const char* prompt;
    };
    const Case cases[] = {
        {"three rods, two sections",
         [](MIRU_GCLR_CP& g) { ASSERT_TRUE(g.SetLightningRodsSec({g.GetLightningRodsSec()[0], g.GetLightningRodsSec()[0]})); },
         "避雷针截面数与分段数不一致，构件未生成"},
        {"a rod of angle section",
         [](MIRU_GCLR_CP& g) {
             // The list is copied, changed at index 1 and set back, so the count stays at three
             // and the section kind is what gets refused, not the count.
             auto rods = g.GetLightningRodsSec();
             rods[1] = Library("L70X6", SectionType_Angle);
             ASSERT_TRUE(g.SetLightningRodsSec(rods));
         },
         "地线柱或避雷针截面不是圆管截面，构件未生成"},
        {"a ground-wire part of angle section",
         [](MIRU_GCLR_CP& g) { ASSERT_TRUE(g.SetGroundColumnSec(Library("L70X6", SectionType_Angle))); },
         "地线柱或避雷针截面不是圆管截面，构件未生成"},
        {"a rod of length 0", [](MIRU_GCLR_CP& g) { ASSERT_TRUE(g.SetLRLengthZs({3000, 0, 3000})); },
         "地线柱或避雷针分段长度不正确，构件未生成"},
        {"a ground-wire part of height -1", [](MIRU_GCLR_CP& g) { ASSERT_TRUE(g.SetGCHeight(-1)); },
         "地线柱或避雷针分段长度不正确，构件未生成"},
    };
    // The setters are expected to return true for a rod length of 0 and a height of -1, so such
    // values can sit in a component and it is the generator that has to turn them down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reset host for each case lets the element and node counts be compared with 0 and keeps
        // the prompt of one case from satisfying the next.
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
        const KX_ID id = Pipe(3000, {3000, 3000, 3000});
        c.spoil(ObjectOf<MIRU_GCLR_CP>(id));
        EXPECT_EQ(Place(id, {0, 0, 0}, 0.0), -7);
        EXPECT_EQ(ElementCount(), 0u);
        // Nodes are checked as well as elements, so a refused column may not leave its base node
        // behind, although a column with neither part does get one.
        EXPECT_EQ(ModelDump()["nodes"].size(), 0u);
        EXPECT_TRUE(Frames(id).empty());
        EXPECT_NE(host::testing::transcriptText().find(c.prompt), std::string::npos) << host::testing::transcriptText();
        EXPECT_TRUE(host::testing::violations().empty());
    }
}

TEST_F(GCLRGen, GoldenFourChordColumnOnAColumnTop) {
    const KX_ID id = Lattice<MIRU_GCLR_Truss4>({1000}, 272, 10, {1000, 500});
    // The base is at z 3000 and the shaft is 1000 high, so the rods start at 4000 and end at 5000
    // and 5500. The 32 lattice members are 8 bars of base diaphragm, 4 chords in 2 halves, 4 webs
    // and 12 bars of top panel. Lines ending in m1 use the second property map, the others the
    // first.
    const int group = Place(id, {0, 0, 3000}, 0.0, false, true);
    ASSERT_GT(group, 0);
    EXPECT_EQ(GroupText(group, id), R"(map0 KOVA_QA= TELO=CreateModel TELO_ANGLE=0.000000 TELO_BJ=0 TELO_CT=GCLR_CP TELO_FZ=1.500000 TELO_NAME=BLZ_8 TELO_TX=1.300000
0,0,4000>0,0,5000 pipe70/60 a0
0,0,5000>0,0,5500 pipe70/60 a0
map1 KOVA_QA=self TELO=CreateModel TELO_ANGLE=0.000000 TELO_AxisX=1.000000,0.000000,0.000000 TELO_AxisY=0.000000,1.000000,0.000000 TELO_CT=RectangleTrussColumn TELO_DF_X=1.100000 TELO_DF_Y=1.200000 TELO_FZ=1.500000 TELO_Height=800.000000 TELO_NAME=BLZ_8 TELO_Shape=4 TELO_TX4_Db=1.700000 TELO_TX4_Sg=1.600000 TELO_TX_X=1.300000 TELO_TX_Y=1.400000 TELO_Width=1000.000000
-500,-400,3000>500,-400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,-400,3000>-500,400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,400,3000>-500,400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,400,3000>500,-400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,-400,3000>0,0,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,0,3000>500,400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,400,3000>0,0,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,0,3000>500,-400,3000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,-400,3000>-500,-400,3500 L70X6 a0 r00 L2.000000/2.000000 m1
-500,-400,3500>-500,-400,4000 L70X6 a0 r00 L2.000000/2.000000 m1
500,-400,3000>500,-400,3500 L70X6 a90 r00 L2.000000/2.000000 m1
500,-400,3500>500,-400,4000 L70X6 a90 r00 L2.000000/2.000000 m1
-500,400,3000>-500,400,3500 L70X6 a270 r00 L2.000000/2.000000 m1
-500,400,3500>-500,400,4000 L70X6 a270 r00 L2.000000/2.000000 m1
500,400,3000>500,400,3500 L70X6 a180 r00 L2.000000/2.000000 m1
500,400,3500>500,400,4000 L70X6 a180 r00 L2.000000/2.000000 m1
-500,-400,3000>500,-400,4000 L45X5 a0 r11 L1.000000/1.000000 m1
-500,400,3000>500,400,4000 L45X5 a0 r11 L1.000000/1.000000 m1
-500,400,3000>-500,-400,4000 L45X5 a0 r11 L1.000000/1.000000 m1
500,400,3000>500,-400,4000 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,4000>0,-400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,-400,4000>500,-400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,-400,4000>500,0,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,0,4000>500,400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,400,4000>0,400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,400,4000>-500,400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,400,4000>-500,0,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,0,4000>-500,-400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,-400,4000>0,0,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,0,4000>500,400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-500,400,4000>0,0,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,0,4000>500,-400,4000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
node -500,-400,3000 origin -500.,-400.,3000.;0.,0.,3000.;
node 500,-400,3000 origin 500.,-400.,3000.;0.,0.,3000.;
node -500,400,3000 origin -500.,400.,3000.;0.,0.,3000.;
node 500,400,3000 origin 500.,400.,3000.;0.,0.,3000.;
)");
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(GCLRGen, GoldenThreeChordColumnStandalone) {
    // Face 288 gives two crossed panels of 500 on each of three faces, so 3 * 4 = 12 webs, next to
    // 3 chords in 2 halves. The rigid top has 6 half edges and 3 spokes that meet at 0,0,1000,
    // where the rod stands; without the spokes the rod would have no connection to the shaft.
    const KX_ID id = Lattice<MIRU_GCLR_Truss3>({1000}, 288, 28, {1000});
    // The three-chord kind never reads the column-top flag.
    const int group = Place(id, {0, 0, 0}, 0.0, true, true);
    ASSERT_GT(group, 0);
    EXPECT_EQ(GroupText(group, id), R"(map0 KOVA_QA= TELO=CreateModel TELO_ANGLE=0.000000 TELO_BJ=0 TELO_CT=GCLR_CP TELO_FZ=1.500000 TELO_NAME=BLZ_8 TELO_TX=1.300000
0,0,1000>0,0,2000 pipe70/60 a0
map1 KOVA_QA=self TELO=CreateModel TELO_ANGLE=0.000000 TELO_AxisX=1.000000,0.000000,0.000000 TELO_AxisY=0.000000,1.000000,0.000000 TELO_CT=TriangleTrussColumn TELO_DF_X=1.100000 TELO_DF_Y=1.200000 TELO_FZ=1.500000 TELO_Height=800.000000 TELO_NAME=BLZ_8 TELO_Shape=3 TELO_TX4_Db=1.700000 TELO_TX4_Sg=1.600000 TELO_TX_X=1.300000 TELO_TX_Y=1.400000 TELO_Width=1000.000000
-500,-400,0>-500,-400,500 L70X6 a0 r00 L2.000000/2.000000 m1
-500,-400,500>-500,-400,1000 L70X6 a0 r00 L2.000000/2.000000 m1
500,-400,0>500,-400,500 L70X6 a90 r00 L2.000000/2.000000 m1
500,-400,500>500,-400,1000 L70X6 a90 r00 L2.000000/2.000000 m1
0,400,0>0,400,500 L70X6 a225 r00 L2.000000/2.000000 m1
0,400,500>0,400,1000 L70X6 a225 r00 L2.000000/2.000000 m1
500,-400,1000>-500,-400,500 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,500>500,-400,0 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,1000>500,-400,500 L45X5 a0 r11 L1.000000/1.000000 m1
500,-400,500>-500,-400,0 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,1000>0,400,500 L45X5 a0 r11 L1.000000/1.000000 m1
0,400,500>-500,-400,0 L45X5 a0 r11 L1.000000/1.000000 m1
0,400,1000>-500,-400,500 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,500>0,400,0 L45X5 a0 r11 L1.000000/1.000000 m1
500,-400,1000>0,400,500 L45X5 a0 r11 L1.000000/1.000000 m1
0,400,500>500,-400,0 L45X5 a0 r11 L1.000000/1.000000 m1
0,400,1000>500,-400,500 L45X5 a0 r11 L1.000000/1.000000 m1
500,-400,500>0,400,0 L45X5 a0 r11 L1.000000/1.000000 m1
-500,-400,1000>0,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,-400,1000>500,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
500,-400,1000>250,0,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
250,0,1000>0,400,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,400,1000>-250,0,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
-250,0,1000>-500,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000 m1
0,0,1000>-500,-400,1000 rect8x8/10 a0 r00 L1.000000/1.000000 m1
0,0,1000>500,-400,1000 rect8x8/10 a0 r00 L1.000000/1.000000 m1
0,0,1000>0,400,1000 rect8x8/10 a0 r00 L1.000000/1.000000 m1
node -500,-400,0 origin -500.,-400.,0.;0.,0.,0.;
node 500,-400,0 origin 500.,-400.,0.;0.,0.,0.;
node 0,400,0 origin 0.,400.,0.;0.,0.,0.;
)");
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
}

TEST_F(GCLRGen, BaseDiaphragmOnlyOnAColumnTopAndTheTopPanelAlwaysRigid) {
    const KX_ID id = Lattice<MIRU_GCLR_Truss4>({1000, 1000}, 272, 10, {});
    const int standalone = Place(id, {0, 0, 0}, 0.0);
    const int onTop = Place(id, {5000, 0, 0}, 0.0, false, true);
    // Counts the rigid bars by their printed section, stepping one character past each hit so that
    // the search moves on and ends.
    const auto rigidBars = [](int group) {
        const std::string text = GroupText(group);
        std::size_t n = 0;
        for (std::size_t at = text.find("rect8x8/10"); at != std::string::npos; at = text.find("rect8x8/10", at + 1)) ++n;
        return n;
    };
    // The top panel has 4 sides and 2 diagonals, all split in two, giving 12. The base diaphragm
    // splits just its diagonals: 4 + 2 * 2 = 8.
    EXPECT_EQ(rigidBars(standalone), 12u);
    EXPECT_EQ(rigidBars(onTop), 12u + 8u);
    const auto records = Frames(id);
    ASSERT_EQ(records.size(), 2u);
    // Two segments of 8 chord halves and 4 webs, 8 further bars and the 12 of the top panel make
    // 44; on a column top the diaphragm brings it to 52. The 8 further bars come with the second
    // segment, as the one-segment golden column has none, and they are not rigid, as the count
    // above shows.
    EXPECT_EQ(records[0].GetElementIds().size(), 2u * (8 + 4) + 8u + 12u);
    EXPECT_EQ(records[1].GetElementIds().size(), 8u + 2u * (8 + 4) + 8u + 12u);
    // The diaphragm comes first, in the base plane.
    const std::string top = GroupText(onTop);
    // The base at x 5000 with a width of 1000 puts the first corner at 4500. The line ends without
    // m1 because a column without rods has a single property map.
    EXPECT_NE(top.find("\n4500,-400,0>5500,-400,0 rect8x8/10 a0 r00 L2.000000/2.000000\n"), std::string::npos) << top;
}

TEST_F(GCLRGen, TheSteelPipeTopStandsOnTheShaftAndComesFirstInTheRecord) {
    const KX_ID id = Lattice<MIRU_GCLR_Truss4>({3000, 3000}, 272, 10, {3000, 3000, 3000});
    const int group = Place(id, {0, 0, 0}, 0.8);
    // Order matters here: entries 0 to 2 are the rods from the bottom up and entry 3 is the first
    // shaft member, so code that reads the first id of a record gets a rod.
    const std::vector<int> ids = Frames(id).at(0).GetElementIds();
    const Json::Value model = ModelDump();
    const auto nodes = ById(model["nodes"]);
    const auto elements = ById(model["elements"]);
    // The shaft ends at 3000 + 3000 = 6000, where the rods begin. They stand on the axis, so the
    // placement angle of 0.8 changes their TELO_ANGLE but not their end points.
    const char* spans[] = {"0,0,6000>0,0,9000", "0,0,9000>0,0,12000", "0,0,12000>0,0,15000"};
    for (int i = 0; i < 3; ++i) {
        const Json::Value& e = elements.at(ids[i]);
        EXPECT_EQ(NodeText(nodes.at(e["nodes"][0].asInt())) + ">" + NodeText(nodes.at(e["nodes"][1].asInt())), spans[i]);
        EXPECT_EQ(e["properties"]["TELO_CT"].asString(), "GCLR_CP");
        EXPECT_EQ(e["properties"]["TELO_BJ"].asString(), "0");
        EXPECT_EQ(e["properties"]["TELO_TX"].asString(), "1.300000");
        EXPECT_EQ(e["properties"]["TELO_FZ"].asString(), "1.500000");
        EXPECT_EQ(e["properties"]["TELO_ANGLE"].asString(), "0.800000");
        EXPECT_EQ(e["properties"]["TELO_ID"].asString(), std::to_string(group));
        // The rods and the shaft share the group but not their keys: KOVA_QA and TELO_L0CSI stay
        // off the rods, and TELO_BJ stays off the shaft.
        EXPECT_FALSE(e["properties"].isMember("KOVA_QA"));
        EXPECT_FALSE(e["properties"].isMember("TELO_L0CSI"));
        EXPECT_FALSE(e.isMember("releases"));
    }
    const Json::Value& shaft = elements.at(ids[3]);
    EXPECT_EQ(shaft["properties"]["TELO_CT"].asString(), "RectangleTrussColumn");
    EXPECT_EQ(shaft["properties"]["TELO_Shape"].asString(), "4");
    EXPECT_EQ(shaft["properties"]["TELO_Width"].asString(), "1000.000000");
    EXPECT_FALSE(shaft["properties"].isMember("TELO_Earthdepth"));
    EXPECT_FALSE(shaft["properties"].isMember("TELO_BJ"));
    EXPECT_TRUE(shaft["properties"].isMember("TELO_L0CSI"));
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
}

TEST_F(GCLRGen, UncoveredSegmentsLeaveNoRigidTopAndLowerThePipeTop) {
    const KX_ID id = Lattice<MIRU_GCLR_Truss3>({1000, 1000}, 272, 28, {500});
    // The chord run is cut to the first 1000 of a 2000 high shaft while the web lists keep two
    // entries. The second segment is then left out without a refusal, and the rod starts at 1000
    // instead of 2000.
    ObjectOf<MIRU_GCLR_Truss3>(id).SetLR_ChordMainSec({ChordSectionRecord(Library("L70X6", SectionType_Angle), {1000})});
    const int group = Place(id, {0, 0, 0}, 0.0);
    const std::string text = GroupText(group);
    EXPECT_EQ(text.find("rect8x8"), std::string::npos);
    EXPECT_NE(text.find("\n0,0,1000>0,0,1500 pipe70/60 a0"), std::string::npos) << text;
    // One rod, 3 chords in 2 halves and 3 webs, one per face, plus 6 bars that are not rigid,
    // since the text contains no rect8x8.
    EXPECT_EQ(Frames(id).at(0).GetElementIds().size(), 1u + 6u + 3u + 6u);
}

// A lattice ground-wire column placed at an angle is the one placed at 0 turned about the base point; the
// steel-pipe top stays on the vertical axis.
TEST_F(GCLRGen, LatticeKindsPlacedAtAnAngleArePlacedAtZeroTurned) {
    for (bool four : {true, false}) {
        SCOPED_TRACE(four);
        // Each kind gets its own host, so the groups compared below come from one component.
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
        const KX_ID id = four ? Lattice<MIRU_GCLR_Truss4>({1000, 800}, 290, 15, {2000})
                              : Lattice<MIRU_GCLR_Truss3>({1000, 800}, 276, 29, {2000});
        const gePoint3d base{300, -400, 0};
        const int zero = Place(id, base, 0.0);
        const Json::Value model0 = ModelDump();
        // Three quarter turns and 2.2, which is no multiple of a right angle, so a rule that
        // merely swaps axes or signs would not pass.
        for (double a : {std::numbers::pi / 2, std::numbers::pi, 3 * std::numbers::pi / 2, 2.2}) {
            SCOPED_TRACE(a);
            const int group = Place(id, base, a);
            // Prismatic shafts: every chord is vertical and turns its section with the column.
            EXPECT_EQ(ExpectPlacedTurned(model0, zero, ModelDump(), group, base, a), four ? 16 : 12);
            EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
        }
    }
}

TEST_F(GCLRGen, DefaultLatticeColumnsAreConnectedFrames) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single);
        const KX_ID four = Listed<MIRU_GCLR_Truss4>();
        ObjectOf<MIRU_GCLR_Truss4>(four).InitDefault(single, false);
        const KX_ID three = Listed<MIRU_GCLR_Truss3>();
        ObjectOf<MIRU_GCLR_Truss3>(three).InitDefault(single, false);
        // Both flags follow !single: the first pass runs inside the caller's bracket without the
        // column-top flag, the second standalone with it. The three-chord column is placed
        // standalone in both passes.
        EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), Place(four, {0, 0, 0}, 0.0, !single, !single)));
        EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), Place(three, {9000, 0, 0}, 0.3)));
    }
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(GCLRGen, LatticeColumnsWithTooFewRodSectionsOrBadListsMakeNothing) {
    const KX_ID rods = Lattice<MIRU_GCLR_Truss4>({1000}, 272, 10, {1000, 1000});
    // Two rods but one section. The setter accepts the short list, so the mismatch surfaces when
    // the column is generated.
    ASSERT_TRUE(ObjectOf<MIRU_GCLR_Truss4>(rods).SetLightningRodsSec({Library("D70X5.0", SectionType_CirclePipe)}));
    EXPECT_EQ(Place(rods, {0, 0, 0}, 0.0), -7);
    const KX_ID lists = Lattice<MIRU_GCLR_Truss3>({1000, 1000}, 272, 28, {1000});
    // Two segments but one web entry, which is refused with a different prompt, about incomplete
    // lattice segment data. The rods of this column are in order, so that prompt can come just
    // from the segment lists.
    ObjectOf<MIRU_GCLR_Truss3>(lists).SetLR_SecInfo({LatticeWebTypes(272, 28)});
    EXPECT_EQ(Place(lists, {0, 0, 0}, 0.0), -7);
    // Neither host nor components are reset in between, so the zero covers both refusals, and the
    // transcript read below holds both prompts.
    EXPECT_EQ(ElementCount(), 0u);
    EXPECT_TRUE(Frames(rods).empty());
    EXPECT_TRUE(Frames(lists).empty());
    const std::string prompts = host::testing::transcriptText();
    EXPECT_NE(prompts.find("避雷针截面数与分段数不一致，构件未生成"), std::string::npos) << prompts;
    EXPECT_NE(prompts.find("格构段数据不完整，构件未生成"), std::string::npos) << prompts;
}

TEST_F(GCLRGen, OnAColumnTopTheGeneratorWritesIntoTheCallersBracketAndOpensNoneOfItsOwn) {
    for (const KX_ID& id : {Pipe(3000, {3000}), Lattice<MIRU_GCLR_Truss4>({1000, 1000}, 272, 28, {1000})}) {
        // Counted before each placement, so the +1 is the bracket that Place opens for the caller;
        // a generator opening its own would make it +2.
        const int brackets = host::bek::bracketsOpened();
        EXPECT_GT(Place(id, {0, 0, 6000}, 0.0, false, true), 0);
        EXPECT_EQ(host::bek::bracketsOpened(), brackets + 1);  // the caller's
        EXPECT_EQ(Frames(id).size(), 1u);
    }
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(GCLRGen, InvalidIdsAndOtherClassesGenerateNothing) {
    EXPECT_EQ(Place(KX_ID(), {0, 0, 0}, 0.0), -7);
    EXPECT_EQ(host::bek::bracketsOpened(), 0);  // not even the bracket
    const KX_ID section = Library("D70X5.0", SectionType_CirclePipe);
    // The id is valid but names a section, so the bracket is opened and closed again before
    // nothing is made, whereas the empty id above is turned away before any bracket.
    EXPECT_EQ(Place(section, {0, 0, 0}, 0.0), -7);
    EXPECT_EQ(host::bek::bracketsOpened(), 1);
    EXPECT_EQ(host::bek::bracketDepth(), 0);
    EXPECT_EQ(ElementCount(), 0u);
    // Neither case prompts the user: the message that a component was not generated is kept for
    // ground-wire columns whose data do not fit.
    EXPECT_EQ(host::testing::transcriptText().find("构件未生成"), std::string::npos);
}

} // namespace
