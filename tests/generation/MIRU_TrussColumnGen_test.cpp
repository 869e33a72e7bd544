// Lattice column generation: the shaft layout as geometry (tapers, embedded part, leg angles, rigid top),
// whole placements in the host model (golden texts of small columns, the defaults, the angle property, the
// ground-wire column on top) and refused definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_TrussColumnGen.h"
#include "generation/MIRU_TrussColumnGen_fixture.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "core/MIRU_TextCodec.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using namespace latgen;

// A lattice of `legs` legs with the segments given (length, width, height; sizes <= 0 follow the taper),
// every face 272, cross-section `cross`, one chord record over all segments, section ids unset.
LatticeShaftInput Shaft(int legs, double w, double h, const std::vector<TrussSegmentSize>& given, std::int64_t cross) {
    LatticeShaftInput in;
    in.legs = legs;
    in.baseWidth = w;
    in.baseHeight = h;
    // With base 1000 x 800 and segments {1000, -1, -1}, {1000, 600, 400}, the unset top lies
    // halfway to the next given size and becomes 800 x 600. After the last given size the shaft
    // stays prismatic.
    in.segments = miru::ComputeLatticeTaper(given, w, h, in.widthTapers, in.heightTapers);
    std::vector<double> lengths;
    for (const TrussSegmentSize& s : given) lengths.push_back(s.length);
    // A record covers as many segments as it has lengths, counted from the bottom. More lengths
    // than segments are refused, and segments without a length get no members.
    in.chords = {ChordSectionRecord(KX_ID(), lengths)};
    in.webTypes.assign(given.size(), LatticeWebTypes(272, cross));
    // One default id per segment is enough for the layout tests, because CheckLatticeShaft
    // compares the list counts and accepts unset ids.
    in.frontBackWebs = in.leftRightWebs = in.horizontals = in.insideWebs = std::vector<KX_ID>(given.size());
    return in;
}

// Points become text so that a whole chain of members can be compared in one exact string. The
// test dimensions are chosen so that the coordinates come out round.
std::string P(const gePoint3d& p) {
    return Num(p.x) + "," + Num(p.y) + "," + Num(p.z);
}

TEST(TrussColumnShaft, LegsFollowTheTaperAndSplitAtMidHeight) {
    // 1000 x 800 at the base, 600 x 400 at the top of segment 1, prismatic above it.
    LatticeShaftInput in = Shaft(4, 1000, 800, {{1000, -1, -1}, {1000, 600, 400}, {500, -1, -1}}, 10);
    MemberPlan plan;
    double height = 0;
    // The call returns the member records, fills plan.sections with the sections they refer to by
    // index, and writes the shaft height. Reading a record's section therefore needs the same
    // plan.
    const auto records = LayOutLatticeShaft(in, 0.0, plan, height);
    EXPECT_EQ(height, 2500.0);
    // Each segment gives 20 records: 4 legs in 2 halves, 4 face diagonals and 8 half edges at its
    // top. This is an ASSERT because the loop below indexes by that stride.
    ASSERT_EQ(records.size(), 3u * 20u);
    // Leg c3 of each segment: the two halves, then the next segment starts at its top.
    const std::string expected[] = {"500,400,0>450,350,500>400,300,1000", "400,300,1000>350,250,1500>300,200,2000",
                                    "300,200,2000>300,200,2250>300,200,2500"};
    for (int s = 0; s < 3; ++s) {
        // Within a segment the legs come first, two records each with the lower half leading. The
        // fourth leg, at +x and +y, is thus at offsets 6 and 7.
        const TrussMemberInfo& lower = records[s * 20 + 6];
        const TrussMemberInfo& upper = records[s * 20 + 7];
        EXPECT_EQ(P(lower.start) + ">" + P(lower.end) + ">" + P(upper.end), expected[s]) << s;
        EXPECT_TRUE(lower.startFlag && lower.endFlag && upper.startFlag && upper.endFlag);
        // 2.0 goes with members that are halves of a divided bar. The undivided diagonals in the
        // golden texts carry 1.
        EXPECT_EQ(lower.L0CSI, 2.0);
        // Leaning legs take 225 degrees; the prismatic segment's vertical legs the corner angle 180.
        EXPECT_EQ(lower.angle, s < 2 ? 225.0 : 180.0) << s;
    }
    // Slots: rigid link, then per record its chord and per segment four webs.
    EXPECT_EQ(plan.sections.size(), 1u + 1u + 3u * 4u);
    // The rigid link holds slot 0 only when there is no embedded part. With an embedding the first
    // chord section is requested earlier and takes that slot.
    EXPECT_EQ(plan.sections[0].kind, SectionRequest::Kind::RectangleRigid);
}

TEST(TrussColumnShaft, VerticalLegsTurnWithThePlacingAngle) {
    struct Case {
        int legs;
        double angle;
        // Listed in record order, which runs row by row and not around the outline: (-,-), (+,-),
        // (-,+), (+,+). That is why 270 stands before 180. With three legs the third entry is the
        // apex at mid width.
        std::vector<double> legAngles;
    };
    const double d30 = std::numbers::pi / 6;
    // The placing angle is given in radians and the leg angles are in degrees, so pi/6 adds 30 to
    // each entry: 270 becomes 300 and 225 becomes 255.
    const Case cases[] = {{4, 0.0, {0, 90, 270, 180}},
                          {4, d30, {30, 120, 300, 210}},
                          {3, 0.0, {0, 90, 225}},
                          {3, d30, {30, 120, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legs);
        // The segment keeps its base size so that the legs are vertical. Leaning legs would all
        // read 225 and show nothing of the corner or the placing angle.
        LatticeShaftInput in = Shaft(c.legs, 1000, 1000, {{1000, -1, -1}}, 10);
        MemberPlan plan;
        double height = 0;
        const auto records = LayOutLatticeShaft(in, c.angle, plan, height);
        for (int k = 0; k < c.legs; ++k) {
            // Both halves of a leg must have the same section angle, or the profile would twist at
            // mid height. The tolerance absorbs the conversion from radians.
            EXPECT_NEAR(records[2 * k].angle, c.legAngles[k], 1e-9) << k;
            EXPECT_NEAR(records[2 * k + 1].angle, c.legAngles[k], 1e-9) << k;
        }
    }
}

TEST(TrussColumnShaft, EmbeddedPartContinuesTheLowestTaper) {
    // Width 1000 -> 600 over 1000 mm: tan a = 0.2, so 500 below ground the width is 1200 (height 800 -> 1000).
    LatticeShaftInput in = Shaft(4, 1000, 800, {{1000, 600, 400}}, 10);
    // Each side moves by (1000 - 600) / 2 / 1000 = 0.2 per mm, so at -500 the half width is 500 +
    // 100 = 600 and the half height 400 + 100 = 500. At the split at -250 they are 550 and 450.
    in.earthingDepth = 500;
    MemberPlan plan;
    double height = 0;
    const auto records = LayOutLatticeShaft(in, 0.0, plan, height);
    // The embedded legs, 4 in 2 halves, come before the 20 records of the segment, so any index
    // into the shaft shifts by 8 when there is an embedding.
    ASSERT_EQ(records.size(), 8u + 20u);
    std::string text;
    // The order differs from the shaft's: all four lower halves come first, then all four upper
    // halves, whereas a shaft segment keeps the two halves of one leg together.
    for (int i = 0; i < 8; ++i) text += P(records[i].start) + ">" + P(records[i].end) + " ";
    EXPECT_EQ(text, "-600,-500,-500>-550,-450,-250 600,-500,-500>550,-450,-250 -600,500,-500>-550,450,-250 "
                    "600,500,-500>550,450,-250 -550,-450,-250>-500,-400,0 550,-450,-250>500,-400,0 "
                    "-550,450,-250>-500,400,0 550,450,-250>500,400,0 ");
    EXPECT_EQ(plan.sections[0].kind, SectionRequest::Kind::Section);  // the first chord record's section
    EXPECT_EQ(records[0].section, 0);
    EXPECT_EQ(records[0].angle, 225.0);
    // The height counts from the ground up and leaves out the 500 below it. A ground-wire column
    // on top depends on this value for its foot.
    EXPECT_EQ(height, 1000.0);
}

TEST(TrussColumnShaft, OnlyTheLastSegmentOfAPlateConnectedColumnIsRigid) {
    LatticeShaftInput in = Shaft(3, 1000, 1000, {{1000, -1, -1}, {1000, -1, -1}}, 28);
    // The first segment keeps its 15 records. In the last one the 6 half edges become rigid and 3
    // rigid spokes to the centre are added, giving 6 + 3 + 9 = 18.
    in.rigidTop = true;
    MemberPlan plan;
    double height = 0;
    const auto records = LayOutLatticeShaft(in, 0.0, plan, height);
    // Three legs: 6 leg halves, 3 face bars, then 6 half edges (9 rigid bars at the top).
    ASSERT_EQ(records.size(), 15u + 18u);
    // Index of the rigid link in plan.sections. It is 0 because this shaft has no embedded part.
    const int rigid = 0;
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [&](const TrussMemberInfo& r) { return r.section == rigid; }),
              9);
    // The rigid bars are laid out last, so the final record of a plate-connected shaft has to be
    // one of them.
    EXPECT_EQ(records.back().section, rigid);
    EXPECT_TRUE(records.back().startFlag && records.back().endFlag);
}

TEST(TrussColumnShaft, ListsThatDoNotFitAreRefused) {
    const LatticeShaftInput good = Shaft(4, 1000, 1000, {{1000, -1, -1}, {1000, -1, -1}}, 10);
    // The unspoilt input has to pass first. Otherwise a refusal below could come from the helper's
    // own data and not from the change under test.
    EXPECT_EQ(CheckLatticeShaft(good), "");
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(LatticeShaftInput&);
        const char* refusal;
    };
    // Two kinds of refusal are told apart: this one says that the segment data are incomplete, for
    // lists whose counts do not fit together, and the next that a segment size is incorrect.
    const char* incomplete = "格构段数据不完整，构件未生成";
    // NaN compares false with every number, so a check written as "value <= 0" would let it
    // through. The table holds the check to NaN and infinity as well as to zero and negative
    // sizes.
    const char* badSize = "格构段尺寸不正确，构件未生成";
    const Case cases[] = {
        {"patterns short", [](LatticeShaftInput& in) { in.webTypes.pop_back(); }, incomplete},
        {"front webs short", [](LatticeShaftInput& in) { in.frontBackWebs.pop_back(); }, incomplete},
        {"side webs short", [](LatticeShaftInput& in) { in.leftRightWebs.pop_back(); }, incomplete},
        {"horizontals short", [](LatticeShaftInput& in) { in.horizontals.pop_back(); }, incomplete},
        {"inner webs short", [](LatticeShaftInput& in) { in.insideWebs.pop_back(); }, incomplete},
        {"chords beyond the segments", [](LatticeShaftInput& in) { in.chords.front().lengths.push_back(1000); },
         incomplete},
        {"no chord record", [](LatticeShaftInput& in) { in.chords.clear(); }, incomplete},
        {"segments lost", [](LatticeShaftInput& in) { in.segments.clear(); }, incomplete},
        {"zero segment", [](LatticeShaftInput& in) { in.segments[1].length = 0; }, badSize},
        {"negative width", [](LatticeShaftInput& in) { in.segments[0].width = -5; }, badSize},
        {"NaN height", [](LatticeShaftInput& in) { in.segments[0].height = std::nan(""); }, badSize},
        {"negative base", [](LatticeShaftInput& in) { in.baseWidth = -1000; }, badSize},
        {"endless embedding", [](LatticeShaftInput& in) { in.earthingDepth = INFINITY; }, badSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so one change cannot hide or cause the refusal expected
        // of the next.
        LatticeShaftInput spoilt = good;
        c.spoil(spoilt);
        EXPECT_EQ(CheckLatticeShaft(spoilt), c.refusal);
    }
}

// Small builds a column, Place generates it and returns its group, and the tests then read the
// host model or the column's frame records. Small is a template because the rectangle and triangle
// columns take the same setters.
class TrussColumnGen : public LatticeGenTest {
protected:
    // A small column: base 1000 x 800, the given segments, faces 272, cross-section `cross`, one chord run.
    template <class T>
    KX_ID Small(const std::vector<TrussSegmentSize>& segments, std::int64_t cross, double earthing = 0) {
        const KX_ID id = Listed<T>();
        T& c = ObjectOf<T>(id);
        EXPECT_TRUE(c.SetBaseWidth(1000));
        EXPECT_TRUE(c.SetBaseHeight(800));
        EXPECT_TRUE(c.SetEarthingDepth(earthing));
        c.SetFrameName("TC_9");
        // Seven different values, so that a swapped pair shows in the golden map: 1.1 and 1.2 end
        // up under the DF keys, 1.3 and 1.4 under TX_X and TX_Y, 1.5 under FZ, 1.6 and 1.7 under
        // the TX4 keys.
        c.SetLoadWind({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
        c.SetColSegments(segments);
        std::vector<double> lengths;
        for (const TrussSegmentSize& s : segments) lengths.push_back(s.length);
        // The golden texts print this pipe as 325/301: outer diameter 325 and inner diameter 325 -
        // 2 x 12 = 301.
        c.SetChordSecInfo({ChordSectionRecord(Library("D325X12.0", SectionType_CirclePipe), lengths)});
        c.SetSecInfo(std::vector<LatticeWebTypes>(segments.size(), LatticeWebTypes(272, cross)));
        // Face webs, horizontals and inner webs get different angles, so the section name in a
        // golden line tells which list the member took its section from.
        const std::vector<KX_ID> webs(segments.size(), Library("L90X8", SectionType_Angle));
        const std::vector<KX_ID> horis(segments.size(), Library("L100X8", SectionType_Angle));
        const std::vector<KX_ID> insides(segments.size(), Library("L70X6", SectionType_Angle));
        EXPECT_TRUE(c.SetFrontBackWebSec(webs));
        EXPECT_TRUE(c.SetLeftRightWebSec(webs));
        EXPECT_TRUE(c.SetHoriPoleSec(horis));
        EXPECT_TRUE(c.SetInsideWebSec(insides));
        return id;
    }

    // Places the column and gives its group (the last record's), or -1 when nothing was recorded.
    static int Place(const KX_ID& id, const gePoint3d& at, double angle, int* out = nullptr) {
        // Generate writes its output only when a ground-wire column is built. The value -7 is no
        // group number, so callers that pass their own variable can see that it was left alone.
        int ignored = -7;
        GeometryCreateColumn generator(id, at, angle);
        generator.Generate(out ? out : &ignored);
        const auto frames = Frames(id);
        // A second placement adds a record, so the last one belongs to the newest. After a
        // refusal, -1 comes back only if the column has no earlier placement.
        return frames.empty() ? -1 : frames.back().GetGroupId();
    }

    static KX_ID PipeGroundWireColumn() {
        const KX_ID id = Listed<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(id).InitDefault(false, false);  // ground-wire part 3000, no rod
        return id;
    }
};

TEST_F(TrussColumnGen, GoldenFourLegColumnWithTaperAndEmbeddedPart) {
    const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, 600, 400}}, 10, 500);
    const int group = Place(id, {0, 0, 0}, 0.0);
    ASSERT_GT(group, 0);
    // The text lists the map, 28 members (8 embedded halves, 8 leg halves, 4 diagonals, 8 half
    // edges) and the tagged nodes. TELO_Height is the base size 800, not the column height of
    // 1000. A divided edge has its release digit 1 at the corner end and 0 at the middle,
    // whichever way the half runs. Only the corners at ground level are tagged, not the feet at
    // -500.
    EXPECT_EQ(GroupText(group, id), R"(map0 KOVA_QA=self TELO=CreateModel TELO_ANGLE=0.000000 TELO_AxisX=1.000000,0.000000,0.000000 TELO_AxisY=0.000000,1.000000,0.000000 TELO_CT=RectangleTrussColumn TELO_DF_X=1.100000 TELO_DF_Y=1.200000 TELO_Earthdepth=500.000000 TELO_FZ=1.500000 TELO_Height=800.000000 TELO_NAME=TC_9 TELO_Shape=4 TELO_TX4_Db=1.700000 TELO_TX4_Sg=1.600000 TELO_TX_X=1.300000 TELO_TX_Y=1.400000 TELO_Width=1000.000000
-600,-500,-500>-550,-450,-250 pipe325/301 a225 r00 L2.000000/2.000000
600,-500,-500>550,-450,-250 pipe325/301 a225 r00 L2.000000/2.000000
-600,500,-500>-550,450,-250 pipe325/301 a225 r00 L2.000000/2.000000
600,500,-500>550,450,-250 pipe325/301 a225 r00 L2.000000/2.000000
-550,-450,-250>-500,-400,0 pipe325/301 a225 r00 L2.000000/2.000000
550,-450,-250>500,-400,0 pipe325/301 a225 r00 L2.000000/2.000000
-550,450,-250>-500,400,0 pipe325/301 a225 r00 L2.000000/2.000000
550,450,-250>500,400,0 pipe325/301 a225 r00 L2.000000/2.000000
-500,-400,0>-400,-300,500 pipe325/301 a225 r00 L2.000000/2.000000
-400,-300,500>-300,-200,1000 pipe325/301 a225 r00 L2.000000/2.000000
500,-400,0>400,-300,500 pipe325/301 a225 r00 L2.000000/2.000000
400,-300,500>300,-200,1000 pipe325/301 a225 r00 L2.000000/2.000000
-500,400,0>-400,300,500 pipe325/301 a225 r00 L2.000000/2.000000
-400,300,500>-300,200,1000 pipe325/301 a225 r00 L2.000000/2.000000
500,400,0>400,300,500 pipe325/301 a225 r00 L2.000000/2.000000
400,300,500>300,200,1000 pipe325/301 a225 r00 L2.000000/2.000000
-500,-400,0>300,-200,1000 L90X8 a0 r11 L1.000000/1.000000
-500,400,0>300,200,1000 L90X8 a0 r11 L1.000000/1.000000
-500,400,0>-300,-200,1000 L90X8 a0 r11 L1.000000/1.000000
500,400,0>300,-200,1000 L90X8 a0 r11 L1.000000/1.000000
-300,-200,1000>0,-200,1000 L100X8 a0 r10 L2.000000/2.000000
0,-200,1000>300,-200,1000 L100X8 a0 r01 L2.000000/2.000000
300,-200,1000>300,0,1000 L100X8 a0 r10 L2.000000/2.000000
300,0,1000>300,200,1000 L100X8 a0 r01 L2.000000/2.000000
0,200,1000>300,200,1000 L100X8 a0 r01 L2.000000/2.000000
-300,200,1000>0,200,1000 L100X8 a0 r10 L2.000000/2.000000
-300,0,1000>-300,200,1000 L100X8 a0 r01 L2.000000/2.000000
-300,-200,1000>-300,0,1000 L100X8 a0 r10 L2.000000/2.000000
node -500,-400,0 origin -500.,-400.,0.;0.,0.,0.;
node 500,-400,0 origin 500.,-400.,0.;0.,0.,0.;
node -500,400,0 origin -500.,400.,0.;0.,0.,0.;
node 500,400,0 origin 500.,400.,0.;0.,0.,0.;
)");
    // The golden text compares coordinates and would read the same if two nodes shared one point.
    // This check follows node ids, so legs and braces that merely touch would count as separate
    // pieces.
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(TrussColumnGen, GoldenThreeLegPlateConnectedColumn) {
    const KX_ID id = Small<MIRU_TrussColumnTriangle>({{1000, -1, -1}}, 28);
    // Confirms that the plate connection is not already the default, so the rigid panel below
    // results from the next line.
    ASSERT_TRUE(ObjectOf<MIRU_TrussColumnTriangle>(id).GetTopLinkType() == 0);
    ObjectOf<MIRU_TrussColumnTriangle>(id).SetTopLinkType(MIRU_TrussColumn::kPlateConnection);
    const int group = Place(id, {0, 0, 0}, 0.0);
    ASSERT_GT(group, 0);
    // The 9 rect8x8 lines are 6 half edges and 3 spokes. The spokes meet at 0,0, the middle of the
    // 1000 x 800 base box, and not at the triangle's centroid, whose y would be -400 / 3, about
    // -133.
    EXPECT_EQ(GroupText(group, id), R"(map0 KOVA_QA=self TELO=CreateModel TELO_ANGLE=0.000000 TELO_AxisX=1.000000,0.000000,0.000000 TELO_AxisY=0.000000,1.000000,0.000000 TELO_CT=TriangleTrussColumn TELO_DF_X=1.100000 TELO_DF_Y=1.200000 TELO_Earthdepth=0.000000 TELO_FZ=1.500000 TELO_Height=800.000000 TELO_NAME=TC_9 TELO_Shape=3 TELO_TX4_Db=1.700000 TELO_TX4_Sg=1.600000 TELO_TX_X=1.300000 TELO_TX_Y=1.400000 TELO_Width=1000.000000
-500,-400,0>-500,-400,500 pipe325/301 a0 r00 L2.000000/2.000000
-500,-400,500>-500,-400,1000 pipe325/301 a0 r00 L2.000000/2.000000
500,-400,0>500,-400,500 pipe325/301 a90 r00 L2.000000/2.000000
500,-400,500>500,-400,1000 pipe325/301 a90 r00 L2.000000/2.000000
0,400,0>0,400,500 pipe325/301 a225 r00 L2.000000/2.000000
0,400,500>0,400,1000 pipe325/301 a225 r00 L2.000000/2.000000
-500,-400,0>500,-400,1000 L90X8 a0 r11 L1.000000/1.000000
0,400,0>-500,-400,1000 L90X8 a0 r11 L1.000000/1.000000
0,400,0>500,-400,1000 L90X8 a0 r11 L1.000000/1.000000
-500,-400,1000>0,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000
0,-400,1000>500,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000
500,-400,1000>250,0,1000 rect8x8/10 a0 r00 L2.000000/2.000000
250,0,1000>0,400,1000 rect8x8/10 a0 r00 L2.000000/2.000000
0,400,1000>-250,0,1000 rect8x8/10 a0 r00 L2.000000/2.000000
-250,0,1000>-500,-400,1000 rect8x8/10 a0 r00 L2.000000/2.000000
0,0,1000>-500,-400,1000 rect8x8/10 a0 r00 L1.000000/1.000000
0,0,1000>500,-400,1000 rect8x8/10 a0 r00 L1.000000/1.000000
0,0,1000>0,400,1000 rect8x8/10 a0 r00 L1.000000/1.000000
node -500,-400,0 origin -500.,-400.,0.;0.,0.,0.;
node 500,-400,0 origin 500.,-400.,0.;0.,0.,0.;
node 0,400,0 origin 0.,400.,0.;0.,0.,0.;
)");
    EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
}

TEST_F(TrussColumnGen, GroundCornersAreTaggedInTheirOrderWithTheInsertionPoint) {
    // An insertion point off the origin makes the two origin entries differ and shifts the
    // corners: 100 - 500 = -400 and 100 + 500 = 600.
    const gePoint3d base{100, 0, 0};
    const struct {
        KX_ID id;
        const char* corners;
    } cases[] = {
        {Small<MIRU_TrussColumnRectangle>({{1000, -1, -1}}, 10, 300), "-400,-400,0 -400,400,0 600,-400,0 600,400,0 "},
        {Small<MIRU_TrussColumnTriangle>({{1000, -1, -1}}, 28), "-400,-400,0 600,-400,0 100,400,0 "},
    };
    for (const auto& c : cases) {
        // The plan is read directly because the order of its nodes is what matters here. For four
        // corners it is (-,-), (-,+), (+,-), (+,+), unlike the leg order. The column embedded by
        // 300 still has its corners at z = 0.
        const PlacementPlan planned = PlanTrussColumn(c.id, base, 0.0);
        ASSERT_TRUE(planned.plan.has_value());
        std::string corners;
        for (const PlannedNode& n : planned.plan->nodes) {
            corners += P(n.point) + " ";
            ASSERT_EQ(n.origin.size(), 2u);
            EXPECT_EQ(n.origin[0], n.point);
            EXPECT_EQ(n.origin[1], base);
        }
        EXPECT_EQ(corners, c.corners);
    }
}

TEST_F(TrussColumnGen, DefaultColumnsAreWholeConnectedFrames) {
    struct Case {
        bool four;
        // The expected totals are 48 + 19 x 20 = 428 members for four legs and 36 + 19 x 15 = 321
        // for three. A double K face counts 8 bars.
        std::size_t elements;
    };
    // Segment 0: legs and four double K faces and the cross-section; 19 segments of one diagonal per face.
    for (const Case& c : {Case{true, (8 + 32 + 8) + 19u * (8 + 4 + 8)}, Case{false, (6 + 24 + 6) + 19u * (6 + 3 + 6)}}) {
        SCOPED_TRACE(c.four);
        // ElementCount covers the whole model, so the second column needs a host without the first
        // one's members.
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
        KX_ID id;
        if (c.four) {
            id = Listed<MIRU_TrussColumnRectangle>();
            ObjectOf<MIRU_TrussColumnRectangle>(id).SetDefaults();
        } else {
            id = Listed<MIRU_TrussColumnTriangle>();
            ObjectOf<MIRU_TrussColumnTriangle>(id).SetDefaults();
        }
        int out = -7;
        const int group = Place(id, {5000, 2000, 0}, 0.0, &out);
        EXPECT_EQ(out, -7);  // no ground-wire column on top
        ASSERT_GT(group, 0);
        const auto frames = Frames(id);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].GetElementIds().size(), c.elements);
        // Equal counts in the record and in the model show that no member was made without being
        // recorded.
        EXPECT_EQ(ElementCount(), c.elements);
        EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
        EXPECT_TRUE(host::testing::violations().empty());
        EXPECT_EQ(host::bek::bracketDepth(), 0);
    }
}

// Placed at an angle a, a column is the column placed at 0 turned by a about the insertion point: the same
// members between the turned points, with the same sections, releases and maps; only the placing angle, the
// frame axes and the rotation of vertical legs follow a.
TEST_F(TrussColumnGen, PlacedAtAnAngleIsPlacedAtZeroTurned) {
    // The lower segment and the embedded part lean, while the upper segment stays at 600 x 400
    // with vertical legs. Both rules for the leg angle are therefore covered by one column.
    const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, 600, 400}, {800, -1, -1}}, 15, 300);
    // Away from the origin, a turn about the insertion point and a turn about the model origin
    // give different coordinates.
    const gePoint3d base{1000, 2000, 0};
    const int zero = Place(id, base, 0.0);
    // Taken before any turned placement, so it holds the reference group alone.
    const Json::Value model0 = ModelDump();
    // Quarter turns only swap or negate coordinates. The angle 0.7 also needs sine and cosine to
    // be applied correctly.
    for (double a : {std::numbers::pi / 2, std::numbers::pi, 3 * std::numbers::pi / 2, 0.7}) {
        SCOPED_TRACE(a);
        // The 8 counted below are 4 vertical legs in 2 halves. The halves of the leaning segment
        // and of the embedded part keep 225 at any placing angle.
        const int group = Place(id, base, a);
        // Only the vertical legs of the prismatic upper segment turn their section with the column.
        EXPECT_EQ(ExpectPlacedTurned(model0, zero, ModelDump(), group, base, a), 8);
        EXPECT_TRUE(IsConnectedFrame(host::testing::modelJson(), group));
    }
}

TEST_F(TrussColumnGen, APipeGroundWireColumnStandsOnTheAxisAtTheTopAndReportsItsGroup) {
    const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, -1, -1}, {1500, -1, -1}}, 10);
    const KX_ID gclr = PipeGroundWireColumn();
    ASSERT_TRUE(ObjectOf<MIRU_TrussColumnRectangle>(id).SetGCLR(gclr));
    int out = -7;
    // Read before placing, because the check below is on the increase.
    const int brackets = host::bek::bracketsOpened();
    // The segments add up to 1000 + 1500 = 2500, so the 3000 long ground-wire part runs from 2500
    // to 5500 above the insertion point. The angle 0.9 must not reach it.
    const int group = Place(id, {100, 200, 0}, 0.9, &out);
    // One database bracket for the column and the ground-wire column on its top.
    EXPECT_EQ(host::bek::bracketsOpened(), brackets + 1);
    const auto gframes = Frames(gclr);
    ASSERT_EQ(gframes.size(), 1u);
    EXPECT_EQ(out, gframes[0].GetGroupId());
    EXPECT_NE(out, group);
    // The ground-wire part from the top of the column up, not turned; its map says angle 0.
    EXPECT_EQ(GroupText(out), "map0 TELO=CreateModel TELO_ANGLE=0.000000 TELO_BJ=1 TELO_CT=GCLR_CP TELO_FZ=1.300000 "
                              "TELO_NAME=" + ObjectOf<MIRU_GCLR_CP>(gclr).GetFrameName() + " TELO_TX=2.000000\n"
                              "100,200,2500>100,200,5500 pipe194/170 a0\n"
                              "node 100,200,2500 origin 100.,200.,2500.;\n");
    // The column's record holds none of the ground-wire column's elements.
    const auto own = Frames(id).back().GetElementIds();
    // An element in both records would belong to two components at once, so the two id lists must
    // not overlap.
    for (int e : gframes[0].GetElementIds()) EXPECT_EQ(std::count(own.begin(), own.end(), e), 0);
}

TEST_F(TrussColumnGen, ARefusedGroundWireColumnOnTopRefusesTheWholePlacement) {
    const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, -1, -1}}, 10);
    const KX_ID gclr = PipeGroundWireColumn();
    auto& top = ObjectOf<MIRU_GCLR_CP>(gclr);
    ASSERT_TRUE(top.SetLRLengthZs({3000, 3000}));  // two rods, no rod section
    ASSERT_TRUE(ObjectOf<MIRU_TrussColumnRectangle>(id).SetGCLR(gclr));
    int out = -7;
    EXPECT_EQ(Place(id, {0, 0, 0}, 0.0, &out), -1);
    EXPECT_EQ(out, -7);
    // The column itself is valid, yet none of its members may exist either: a refusal of the part
    // on top has to take effect before anything is created.
    EXPECT_EQ(ElementCount(), 0u);
    EXPECT_TRUE(Frames(gclr).empty());
    // The prompt says that the number of rod sections does not match the number of rod segments.
    EXPECT_NE(host::testing::transcriptText().find("避雷针截面数与分段数不一致，构件未生成"), std::string::npos);
}

TEST_F(TrussColumnGen, OtherGroundWireColumnsAreNotBuiltOnALatticeColumn) {
    const KX_ID id = Small<MIRU_TrussColumnTriangle>({{1000, -1, -1}}, 28);
    const KX_ID gclr = Listed<MIRU_GCLR_Truss3>();
    ObjectOf<MIRU_GCLR_Truss3>(gclr).InitDefault(false, true);
    ASSERT_TRUE(ObjectOf<MIRU_TrussColumnTriangle>(id).SetGCLR(gclr));
    int out = -7;
    // Unlike a refused pipe column, a ground-wire column of this type does not stop the placement.
    // The lattice is built, the output stays untouched and nothing is recorded for the top.
    ASSERT_GT(Place(id, {0, 0, 0}, 0.0, &out), 0);
    EXPECT_EQ(out, -7);
    EXPECT_TRUE(Frames(gclr).empty());
}

TEST_F(TrussColumnGen, UncoveredSegmentsAreLeftOutAndNoPanelCountsAsTheTop) {
    const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, -1, -1}, {1000, -1, -1}}, 10);
    auto& c = ObjectOf<MIRU_TrussColumnRectangle>(id);
    c.SetTopLinkType(MIRU_TrussColumn::kPlateConnection);
    // One length for two segments leaves the upper segment without chords, so it is left out and
    // not refused.
    c.SetChordSecInfo({ChordSectionRecord(Library("D325X12.0", SectionType_CirclePipe), {1000})});
    const KX_ID gclr = PipeGroundWireColumn();
    ASSERT_TRUE(c.SetGCLR(gclr));
    int out = -7;
    const int group = Place(id, {0, 0, 0}, 0.0, &out);
    // The 20 are the members of the lower segment. The rigid panel belongs to the last segment,
    // which is missing here, and does not move down to the segment below.
    EXPECT_EQ(Frames(id).back().GetElementIds().size(), 20u);  // one segment, no rigid panel
    EXPECT_EQ(GroupText(group).find("rect8x8"), std::string::npos);
    // The ground-wire column stands on the highest segment that was built, at 1000 and not at
    // 2000, and ends 3000 above it.
    EXPECT_NE(GroupText(out).find("0,0,1000>0,0,4000"), std::string::npos);
}

TEST_F(TrussColumnGen, PlacingTwiceGivesTwoGroupsEachWithItsOwnNumberOnEveryBrace) {
    const KX_ID id = Small<MIRU_TrussColumnTriangle>({{1000, -1, -1}}, 28);
    const int first = Place(id, {0, 0, 0}, 0.0);
    const int second = Place(id, {5000, 0, 0}, 0.0);
    EXPECT_NE(first, second);
    ASSERT_EQ(Frames(id).size(), 2u);
    const Json::Value model = ModelDump();
    EXPECT_EQ(GroupElements(model, first).size(), 15u);
    EXPECT_EQ(GroupElements(model, second).size(), 15u);
    // The whole model holds 15 + 15 elements, so the two placements share none and the second does
    // not replace the first.
    EXPECT_EQ(ElementCount(), 30u);
}

TEST_F(TrussColumnGen, RefusedColumnsMakeNothingAndSayWhy) {
    struct Case {
        const char* what;
        void (*spoil)(MIRU_TrussColumnRectangle&);
        const char* prompt;
    };
    const Case cases[] = {
        {"a pattern short", [](MIRU_TrussColumnRectangle& c) { c.SetSecInfo({LatticeWebTypes(272, 10)}); },
         "格构段数据不完整，构件未生成"},
        {"chords beyond the segments",
         [](MIRU_TrussColumnRectangle& c) {
             // The present section is used again, so the third length is the only thing wrong:
             // three lengths for two segments.
             c.SetChordSecInfo({ChordSectionRecord(c.GetChordSecInfo()[0].section, {1000, 1000, 1000})});
         },
         "格构段数据不完整，构件未生成"},
        {"size lists of different counts", [](MIRU_TrussColumnRectangle& c) { c.SetColSecWidth({-1}); },
         "格构段数据不完整，构件未生成"},
        {"a segment of length 0", [](MIRU_TrussColumnRectangle& c) { c.SetColSecLength({1000, 0}); },
         "格构段尺寸不正确，构件未生成"},
        {"a web the host cannot define",
         [](MIRU_TrussColumnRectangle& c) {
             // Two ids for two segments let the list pass the count check, so the refusal comes
             // from the section and not from the data.
             const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_Angle);
             // ASSERT_TRUE leaves the function with a plain return, which works here because the
             // lambda returns void.
             ASSERT_TRUE(c.SetFrontBackWebSec({user, user}));
         },
         "截面定义失败，构件未生成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three cases expect the same prompt, so each one starts on a fresh host.
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
        const KX_ID id = Small<MIRU_TrussColumnRectangle>({{1000, -1, -1}, {1000, -1, -1}}, 10);
        const KX_ID gclr = PipeGroundWireColumn();
        auto& column = ObjectOf<MIRU_TrussColumnRectangle>(id);
        // A ground-wire column that could be built is attached, to show that it is dropped
        // together with the refused column.
        ASSERT_TRUE(column.SetGCLR(gclr));
        c.spoil(column);
        int out = -7;
        EXPECT_EQ(Place(id, {0, 0, 0}, 0.0, &out), -1);
        EXPECT_EQ(out, -7);
        EXPECT_EQ(ElementCount(), 0u);
        EXPECT_TRUE(Frames(gclr).empty());
        EXPECT_NE(host::testing::transcriptText().find(c.prompt), std::string::npos) << host::testing::transcriptText();
        EXPECT_TRUE(host::testing::violations().empty());
        // A refusal must also leave every database bracket closed, at whatever stage it happens.
        EXPECT_EQ(host::bek::bracketDepth(), 0);
    }
}

} // namespace
