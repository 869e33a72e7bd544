// Planning of the load cases of a program and of the node loads of one placed beam or ground-wire column:
// which cases, which vectors, at which world points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "generation/MIRU_LoadGen.h"
#include "generation/MIRU_LoadGen_fixture.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_Loads_fixture.h"

using namespace miru::loadgen_testing;

namespace {

// Runs the planning functions on hand-made loads and programs and compares what they return,
// without sending the module a message. The programs and loads are document objects from the
// fixture header, while the plan comes back in plain vectors that PlanText() turns into one line
// per call. For beams PlanBeam() fixes the frame and the case names, so a test varies just the
// program, the loads of the two sides and the number of per-point names. MakeLoad() gives
// different numbers to the conditions, so an expected vector tells which record it came from.
class LoadGenPlanTest : public LoadsTest {
protected:
    // A level beam along +X from (1000, 0, 0): local X = world X, local Y = world Y.
    static geMatrix3d LevelBeamFrame() {
        geMatrix3d frame;
        // EXPECT_TRUE rather than ASSERT_TRUE, because a gtest ASSERT returns without a value and
        // can't stand in a function that returns the frame. The frame only shifts by 1000 along X:
        // local (500,300,0) becomes world (1500,300,0).
        EXPECT_TRUE(miru::BeamFrameOf({gePoint3d(1000, 0, 0), gePoint3d(7000, 0, 0)}, frame));
        return frame;
    }
    // Builds the per-point names with numbers from 1, apart for the two sides: Names("D21k", 2, 1)
    // gives D21k(LP1) and D21k(LP2) on the left and D21k(RP1) on the right. A count of 0 leaves
    // that side's list empty.
    static HangPointCaseNames Names(const std::string& kase, int left, int right) {
        HangPointCaseNames names;
        for (int i = 1; i <= left; ++i)
            names.left.push_back(kase + "(LP" + std::to_string(i) + ")");
        for (int i = 1; i <= right; ++i)
            names.right.push_back(kase + "(RP" + std::to_string(i) + ")");
        return names;
    }
    // The name counts are independent of the program's points. The default of 2 is more than a
    // one-point program needs, and the surplus names stay unused; a count below the number of
    // points is how a test makes a side unfit.
    static std::vector<NodeLoadCall> PlanBeam(const KX_ID& program, const KX_ID& left, const KX_ID& right,
                                              int leftNames = 2, int rightNames = 2) {
        std::vector<NodeLoadCall> calls;
        miru::PlanBeamRowLoads(LevelBeamFrame(), *MIRU_ObjPtr<MIRU_BeamOneHangLineProgram>(program).Ptr(),
                               left, right, PlainCaseNames(), Names("D21k", leftNames, rightNames),
                               Names("D32k", leftNames, rightNames), calls);
        return calls;
    }
};

// The name is cut at its first parenthesis, and only then is D14k mapped, so "D14k(F3)" also gives
// D13k. A combined suffix such as "(F2_RP2)" goes in one piece, and a name without a parenthesis
// passes unchanged, the empty one included.
TEST_F(LoadGenPlanTest, ConditionOfACaseIsItsNameBeforeTheSuffixWithD14kReadAsD13k) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"D11k", "D11k"},
        {"D11k(F2)", "D11k"},
        {"D14k", "D13k"},
        {"D14k(F3)", "D13k"},
        {"D21k(LP1)", "D21k"},
        {"D32k(F2_RP2)", "D32k"},
        {"附加重量(F2)", "附加重量"},
        {"+X侧向风压", "+X侧向风压"},
        {"", ""},
    };
    for (const auto& [kase, condition] : table)
        EXPECT_EQ(condition, miru::ConditionOfCase(kase)) << kase;
}

// With two left points and one right, the thirteen names become 17 cases: eleven stay single, and
// D32k and D21k give three each. They are split in place, so D32k's cases still come before D21k's
// and D22k follows both.
TEST_F(LoadGenPlanTest, ProgramCasesSplitD32kAndD21kPerHangPointLeftFirst) {
    const MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    std::vector<LoadCaseCall> cases;
    // The per-point names of D21k are passed before those of D32k, the reverse of the order in
    // which their cases come out. Both arguments have one type, so a swap would compile and show
    // only in the names below.
    ASSERT_TRUE(miru::PlanProgramCases(PlainCaseNames(), loads->GetLoadCaseNames(), loads->GetLoadCaseKinds(),
                                       loads->GetLoadCaseFactors(), Names("D21k", 2, 1), Names("D32k", 2, 1),
                                       cases));
    std::string names;
    for (const LoadCaseCall& c : cases)
        names += c.name + " ";
    EXPECT_EQ(
        "附加重量 D11k D12k D13k D14k D31k D32k(LP1) D32k(LP2) D32k(RP1) D21k(LP1) D21k(LP2) D21k(RP1) D22k "
        "+X侧向风压 -X侧向风压 +Y侧向风压 -Y侧向风压 ",
        names);
    // Kinds and factors come from the tables under the host name, also for the per-point cases.
    for (const LoadCaseCall& c : cases) {
        // For a name without a parenthesis find() gives npos and substr() keeps the whole name.
        // D14k is looked up as itself here: the D13k reading concerns the load records, not the
        // kinds and factors.
        const std::string host = c.name.substr(0, c.name.find('('));
        EXPECT_EQ(ConductorCaseKindMap().at(host), c.kind) << c.name;
        EXPECT_EQ(ConductorCaseFactorMap().at(host), c.factors) << c.name;
    }
}

// Without per-point names D32k and D21k vanish altogether instead of falling back to one unsplit
// case: 13 - 2 = 11.
TEST_F(LoadGenPlanTest, ProgramCasesWithoutHangPointsDropTheSplitCases) {
    const MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    std::vector<LoadCaseCall> cases;
    ASSERT_TRUE(miru::PlanProgramCases(PlainCaseNames(), loads->GetLoadCaseNames(), loads->GetLoadCaseKinds(),
                                       loads->GetLoadCaseFactors(), {}, {}, cases));
    EXPECT_EQ(11u, cases.size());
}

TEST_F(LoadGenPlanTest, ProgramCasesNeedListsOfOneSizeAndNineFactors) {
    const MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    // One name is dropped, which leaves twelve against the manager's full list. The plan is
    // refused as a whole, with no case written.
    std::vector<std::string> twelve = PlainCaseNames();
    twelve.pop_back();
    std::vector<LoadCaseCall> cases;
    EXPECT_FALSE(miru::PlanProgramCases(twelve, loads->GetLoadCaseNames(), loads->GetLoadCaseKinds(),
                                        loads->GetLoadCaseFactors(), {}, {}, cases));
    EXPECT_TRUE(cases.empty());

    // A factor list of another length leaves its case out; the others stay.
    auto factors = loads->GetLoadCaseFactors();
    // D12k is left with eight factors. This is no failure of the whole plan: the call still
    // returns true with 11 - 1 = 10 cases, and D13k moves up to index 2, behind 附加重量 and D11k.
    factors["D12k"].pop_back();
    ASSERT_TRUE(miru::PlanProgramCases(PlainCaseNames(), loads->GetLoadCaseNames(), loads->GetLoadCaseKinds(),
                                       factors, {}, {}, cases));
    ASSERT_EQ(10u, cases.size());
    EXPECT_EQ("D13k", cases[2].name);
}

TEST_F(LoadGenPlanTest, BeamRowGolden) {
    // The two added weights differ so that the vertical point's vector tells which side supplied
    // it.
    const KX_ID left = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    const KX_ID right = MakeLoad<MIRU_BeamConductorLoad>(0.0, 4.0);
    // The points lie at different places, so a mixed-up side shows in the coordinates: left
    // (500,300,0) goes to (1500,300,0), right (500,-300,0) to (1500,-300,0). For D21k(LP1) the
    // records give 15 - 16 = -1 across and 10 - 1 = 9 down; the right side has the first number's
    // sign reversed. The wind value 3 is the third number of the D11k record.
    const KX_ID program =
        MakeBeamProgram({gePoint3d(500, 300, 0)}, {gePoint3d(500, -300, 0)}, {gePoint3d(3000, 0, -200)});
    // Left: tension along local +Y; right: along local -Y. D14k repeats D13k; the per-point D21k and D32k
    // cases carry their values less those of D22k. The vertical point takes the weight of the right side,
    // the last one handled.
    EXPECT_EQ(
        "(1500,300,0) D11k{0,10,2,0} D12k{0,11,4,0} D13k{0,12,6,0} D14k{0,12,6,0} D31k{0,13,8,0} "
        "D22k{0,16,1,0} +X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} -Y侧向风压{0,0,0,0}\n"
        "(1500,300,0) D21k(LP1){0,-1,9,0}\n"
        "(1500,300,0) D32k(LP1){0,-2,8,0}\n"
        "(1500,-300,0) D11k{0,-10,2,0} D12k{0,-11,4,0} D13k{0,-12,6,0} D14k{0,-12,6,0} D31k{0,-13,8,0} "
        "D22k{0,-16,1,0} +X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} -Y侧向风压{0,0,0,0}\n"
        "(1500,-300,0) D21k(RP1){0,1,9,0}\n"
        "(1500,-300,0) D32k(RP1){0,2,8,0}\n"
        "(4000,0,-200) 附加重量{0,0,4,0}\n",
        PlanText(PlanBeam(program, left, right)));
}

// A left or right point gives, in this order, one call with the shared cases, one for its D21k and
// one for its D32k. Left points come first, then right, then vertical, which makes 6 + 3 + 2 = 11
// calls here.
TEST_F(LoadGenPlanTest, BeamRowWithTwoLeftAndOneRightPointMakesThreeCallsPerPointAndOnePerVertical) {
    const KX_ID load = MakeLoad<MIRU_BeamConductorLoad>(0.1, 2.0);
    const KX_ID program =
        MakeBeamProgram({gePoint3d(500, 300, 0), gePoint3d(1500, 300, 0)}, {gePoint3d(500, -300, 0)},
                        {gePoint3d(0, 0, 0), gePoint3d(10, 0, 0)});
    const std::vector<NodeLoadCall> calls = PlanBeam(program, load, load);
    // An ASSERT, since the fixed indices below would run past the end of a shorter plan.
    ASSERT_EQ(2u * 3 + 1 * 3 + 2, calls.size());
    // Index 3 opens the second left point, so 4 is its D21k; the right point takes 6 to 8, so 8 is
    // its D32k.
    EXPECT_EQ("D21k(LP2)", calls[4].cases.at(0));
    EXPECT_EQ("D32k(RP1)", calls[8].cases.at(0));
    // The shared call holds ten of the thirteen cases: D21k and D32k have calls of their own, and
    // 附加重量 belongs to the vertical points.
    for (std::size_t i : {0u, 3u, 6u})
        EXPECT_EQ(10u, calls[i].cases.size());
}

TEST_F(LoadGenPlanTest, DeflectionAngleTurnsTheTensionAndTheLateralWindAboutZ) {
    const double quarter = std::numbers::pi / 2;
    const KX_ID load = MakeLoad<MIRU_BeamConductorLoad>(quarter, 2.0);
    const KX_ID program = MakeBeamProgram({gePoint3d(0, 0, 0)}, {gePoint3d(0, 0, 0)}, {});
    const std::vector<NodeLoadCall> calls = PlanBeam(program, load, load);
    // Three calls for the left point and three for the right one, so calls[3] opens the right
    // side; no vertical point adds to them.
    ASSERT_EQ(6u, calls.size());
    // Left: +Y turned by 90° is -X; right: -Y turned is +X. The lateral wind V (cos θ X + sin θ Y) is along
    // Y.
    EXPECT_EQ("{-10,0,2,0}", VectorText(calls[0].vectors[0]));
    EXPECT_EQ("{10,0,2,0}", VectorText(calls[3].vectors[0]));
    // Entries 0 to 5 are D11k, D12k, D13k, D14k, D31k and D22k, so 6 to 9 are the lateral winds
    // +X, -X, +Y and -Y. With θ = 90° and V = 3 the X part vanishes and the Y part is 3, which
    // fills only the last two. The cosine's rounding remainder is written as 0 by Num().
    EXPECT_EQ("{0,0,0,0} {0,0,0,0} {0,3,0,0} {0,-3,0,0}",
              VectorText(calls[0].vectors[6]) + " " + VectorText(calls[0].vectors[7]) + " " +
                  VectorText(calls[0].vectors[8]) + " " + VectorText(calls[0].vectors[9]));
}

TEST_F(LoadGenPlanTest, FourInsertionPointsGiveTheFrameBetweenTheMidpointsOfEachPair) {
    geMatrix3d frame;
    // The first pair has its midpoint at (0,0,0), the second at (0,6000,0). Two and four points
    // are accepted; one and three are refused below.
    ASSERT_TRUE(miru::BeamFrameOf(
        {gePoint3d(0, -500, 0), gePoint3d(0, 500, 0), gePoint3d(0, 5500, 0), gePoint3d(0, 6500, 0)}, frame));
    // From (0, 0, 0) along +Y: local Y = Z × Y = -X.
    gePoint3d p(1000, 200, 0);
    // A point off the axis checks origin and both plan directions at once: 1000 along the beam
    // becomes world y = 1000, and 200 sideways becomes world x = -200.
    p.TransformBy(frame);
    EXPECT_EQ("(-200,1000,0)", PointText(p.x, p.y, p.z));
    EXPECT_FALSE(miru::BeamFrameOf({gePoint3d(0, 0, 0)}, frame));
    EXPECT_FALSE(miru::BeamFrameOf({gePoint3d(0, 0, 0), gePoint3d(1, 0, 0), gePoint3d(2, 0, 0)}, frame));
}

TEST_F(LoadGenPlanTest, BeamSidesThatDoNotFitAreSkippedAndTheVerticalWeightFollowsTheLastSideHandled) {
    const KX_ID left = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    const KX_ID right = MakeLoad<MIRU_BeamConductorLoad>(0.0, 4.0);
    // Unequal sides, two points left and one right, so that the number of calls alone tells which
    // side was skipped.
    const KX_ID program =
        MakeBeamProgram({gePoint3d(0, 0, 0), gePoint3d(1, 0, 0)}, {gePoint3d(2, 0, 0)}, {gePoint3d(5, 0, 0)});
    struct Case {
        const char* what;
        KX_ID left, right;
        int leftNames, rightNames;
        std::size_t calls;
        const char* weight;
    };
    // The full plan has 6 left, 3 right and 1 vertical call. One name for two left points drops
    // the whole left side, not just its second point: 3 + 1 = 4. An object that isn't a conductor
    // load counts like no load. A skipped right side leaves the left weight 2.5 standing, and with
    // both skipped the vertical call still comes, with weight 0.
    const std::vector<Case> table = {
        {"both sides", left, right, 2, 1, 10, "{0,0,4,0}"},
        {"no right load", left, KX_ID(), 2, 1, 7, "{0,0,2.5,0}"},
        {"right load is a program", left, program, 2, 1, 7, "{0,0,2.5,0}"},
        {"left names short", left, right, 1, 1, 4, "{0,0,4,0}"},
        {"right names short", left, right, 2, 0, 7, "{0,0,2.5,0}"},
        {"no load at all", KX_ID(), KX_ID(), 2, 1, 1, "{0,0,0,0}"},
    };
    for (const Case& c : table) {
        const std::vector<NodeLoadCall> calls = PlanBeam(program, c.left, c.right, c.leftNames, c.rightNames);
        // Must stop the test on a wrong count, because back() on an empty plan is undefined.
        ASSERT_EQ(c.calls, calls.size()) << c.what;
        EXPECT_EQ("附加重量", calls.back().cases.at(0)) << c.what;
        EXPECT_EQ(c.weight, VectorText(calls.back().vectors.at(0))) << c.what;
    }
}

TEST_F(LoadGenPlanTest, BeamRowNeedsThirteenCaseNames) {
    const KX_ID load = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    const KX_ID program = MakeBeamProgram({gePoint3d(0, 0, 0)}, {}, {gePoint3d(5, 0, 0)});
    std::vector<std::string> names = PlainCaseNames();
    // Load, points and per-point names all fit, so the twelve-name list is the sole reason for the
    // empty plan. Even the vertical point gets no call.
    names.pop_back();
    std::vector<NodeLoadCall> calls;
    miru::PlanBeamRowLoads(LevelBeamFrame(), *MIRU_ObjPtr<MIRU_BeamOneHangLineProgram>(program).Ptr(), load,
                           load, names, Names("D21k", 1, 0), Names("D32k", 1, 0), calls);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoadGenPlanTest, GroundRowGolden) {
    const KX_ID load = MakeLoad<MIRU_GroundConductorLoad>(0.0, 2.0);
    // The wire of the first point runs along +Y (90°), of the second along +X.
    const KX_ID program =
        MakeGroundProgram({gePoint3d(0, 0, 15000), gePoint3d(100, 0, 14000)}, {std::numbers::pi / 2, 0.0});
    std::vector<NodeLoadCall> calls;
    // Hang points are offsets from the column's origin: (100,0,14000) lands at (2100,1000,14000).
    // A ground-wire point gives a single call of nine cases; 附加重量, D31k, D32k and D21k don't occur
    // in it, so the load's added weight of 2 reaches no vector.
    miru::PlanGroundRowLoads(gePoint3d(2000, 1000, 0), 0.0,
                             *MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(program).Ptr(), load,
                             PlainCaseNames(), calls);
    // Tension along the wire; the lateral wind V across it (the wire direction turned +90°).
    EXPECT_EQ("(2000,1000,15000) D11k{0,10,2,0} D12k{0,11,4,0} D13k{0,12,6,0} D14k{0,12,6,0} D22k{0,16,1,0} "
              "+X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} -Y侧向风压{0,0,0,0}\n"
              "(2100,1000,14000) D11k{10,0,2,0} D12k{11,0,4,0} D13k{12,0,6,0} D14k{12,0,6,0} D22k{16,0,1,0} "
              "+X侧向风压{0,0,0,0} -X侧向风压{0,0,0,0} +Y侧向风压{0,3,0,0} -Y侧向风压{0,-3,0,0}\n",
              PlanText(calls));
}

TEST_F(LoadGenPlanTest, GroundRowTurnsHangPointsButNotTheWires) {
    const KX_ID load = MakeLoad<MIRU_GroundConductorLoad>(0.0, 2.0);
    const KX_ID program =
        MakeGroundProgram({gePoint3d(0, 0, 15000), gePoint3d(100, 0, 14000)}, {std::numbers::pi / 2, 0.0});
    std::vector<NodeLoadCall> calls;
    // Same input as in the golden above except for the placing angle. The first point lies on the
    // axis and stays; the second goes from (2100,1000) to (2000,1100). Both keep the vectors they
    // had at angle 0.
    miru::PlanGroundRowLoads(gePoint3d(2000, 1000, 0), std::numbers::pi / 2,
                             *MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(program).Ptr(), load,
                             PlainCaseNames(), calls);
    // The points turned by 90°: the second moves to +Y. The wires keep their world directions.
    EXPECT_EQ("(2000,1000,15000) D11k{0,10,2,0} D12k{0,11,4,0} D13k{0,12,6,0} D14k{0,12,6,0} D22k{0,16,1,0} "
              "+X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} -Y侧向风压{0,0,0,0}\n"
              "(2000,1100,14000) D11k{10,0,2,0} D12k{11,0,4,0} D13k{12,0,6,0} D14k{12,0,6,0} D22k{16,0,1,0} "
              "+X侧向风压{0,0,0,0} -X侧向风压{0,0,0,0} +Y侧向风压{0,3,0,0} -Y侧向风压{0,-3,0,0}\n",
              PlanText(calls));
}

TEST_F(LoadGenPlanTest, GroundRowNeedsOneAnglePerPointAndAConductorLoad) {
    const KX_ID load = MakeLoad<MIRU_GroundConductorLoad>(0.0, 2.0);
    // Two points with one angle: the whole row is dropped, and the first point, which has its
    // angle, gets no call either.
    const KX_ID uneven = MakeGroundProgram({gePoint3d(0, 0, 1), gePoint3d(0, 0, 2)}, {0.0});
    const KX_ID even = MakeGroundProgram({gePoint3d(0, 0, 1)}, {0.0});
    std::vector<NodeLoadCall> calls;
    miru::PlanGroundRowLoads(gePoint3d(), 0.0, *MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(uneven).Ptr(),
                             load, PlainCaseNames(), calls);
    // Here the program's own id is given as the load, an object of the wrong class.
    miru::PlanGroundRowLoads(gePoint3d(), 0.0, *MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(even).Ptr(), even,
                             PlainCaseNames(), calls);
    EXPECT_TRUE(calls.empty());
    // The counter-check: the same program with a real load does give its call, so the empty plan
    // before it was due to the load.
    miru::PlanGroundRowLoads(gePoint3d(), 0.0, *MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(even).Ptr(), load,
                             PlainCaseNames(), calls);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(LoadGenPlanTest, GroundOriginIsTheOnlyOrTheSecondInsertionPoint) {
    // The odd start value shows that a refused list, of no points or of three, leaves the caller's
    // origin untouched.
    gePoint3d origin(9, 9, 9);
    EXPECT_FALSE(miru::GroundOriginOf({}, origin));
    EXPECT_FALSE(miru::GroundOriginOf({gePoint3d(), gePoint3d(), gePoint3d()}, origin));
    EXPECT_EQ(gePoint3d(9, 9, 9), origin);
    ASSERT_TRUE(miru::GroundOriginOf({gePoint3d(1, 2, 3)}, origin));
    EXPECT_EQ(gePoint3d(1, 2, 3), origin);
    ASSERT_TRUE(miru::GroundOriginOf({gePoint3d(1, 2, 3), gePoint3d(4, 5, 6)}, origin));
    EXPECT_EQ(gePoint3d(4, 5, 6), origin);
}

} // namespace
