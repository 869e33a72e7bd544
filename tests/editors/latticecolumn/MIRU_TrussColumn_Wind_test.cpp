// The lattices' wind-load reference values: the default rectangular and triangular columns against a hand
// calculation, and small prisms whose areas can be read off, for the rules of the walk.
#include "editors/latticecolumn/MIRU_TrussColumn_Wind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {
namespace {

using miru::lattice::CalcLatticeWindReference;
using miru::lattice::CalcPanelWebArea;
using miru::lattice::LatticePlan;
using miru::lattice::LatticeWindInput;

constexpr double kTol = 1e-9;

::testing::AssertionResult Near(const TrussColumnLoadWind& expected, const TrussColumnLoadWind& actual) {
    const double e[] = {expected.ShieldX,   expected.ShieldY,        expected.ShapeX,        expected.ShapeY,
                        expected.Vibration, expected.DiagonalSingle, expected.DiagonalDouble};
    const double a[] = {actual.ShieldX,   actual.ShieldY,        actual.ShapeX,        actual.ShapeY,
                        actual.Vibration, actual.DiagonalSingle, actual.DiagonalDouble};
    for (int i = 0; i < 7; ++i)
        if (!(std::fabs(e[i] - a[i]) <= kTol))
            return ::testing::AssertionFailure() << "field " << i << ": expected " << e[i] << ", got " << a[i]
                                                 << " (" << actual.ToText() << ")";
    return ::testing::AssertionSuccess();
}

class LatticeWind : public ::testing::Test {
protected:
    void SetUp() override { FreshComponentHost(); }
    void TearDown() override { FreshComponentHost(); }

    static KX_ID Pipe(const std::string& name) {
        return MIRU_SectionMgr::Instance()->CreateLibrarySection(8, name);
    }
    static KX_ID Angle(const std::string& name) {
        return MIRU_SectionMgr::Instance()->CreateLibrarySection(1, name);
    }

    // What an editor opened on a column with its defaults shows.
    template <class Column> static LatticeWindInput DefaultColumn(LatticePlan plan) {
        const KX_ID id = NewInDocument<Column>();
        Column& column = ObjectOf<Column>(id);
        column.SetDefaults();
        LatticeWindInput in;
        in.plan = plan;
        in.baseWidth = column.GetBaseWidth();
        in.baseHeight = column.GetBaseHeight();
        in.segments = column.GetColSegments();
        in.patterns = column.GetSecInfo();
        in.chords = column.GetChordSecInfo();
        in.frontBackWebs = column.GetFrontBackWebSec();
        in.leftRightWebs = column.GetLeftRightWebSec();
        in.horizontals = column.GetHoriPoleSec();
        return in;
    }

    // A prism 1000 x 1000 of `count` segments of 1000 (no sizes given), all faces `code`, diaphragm
    // `diaphragm`; one chord stretch over all segments with a pipe of diameter `chord`; webs of angle legs
    // 10, horizontals of 100.
    static LatticeWindInput Prism(LatticePlan plan, int count, int chord, std::int64_t code = 0,
                                  std::int64_t diaphragm = 0) {
        LatticeWindInput in;
        in.plan = plan;
        in.baseWidth = in.baseHeight = 1000.0;
        const KX_ID web = Angle("L10X1");
        const KX_ID horizontal = Angle("L100X8");
        for (int i = 0; i < count; ++i) {
            in.segments.emplace_back(1000.0, -1.0, -1.0);
            in.patterns.emplace_back(code, diaphragm);
            in.frontBackWebs.push_back(web);
            in.leftRightWebs.push_back(web);
            in.horizontals.push_back(horizontal);
        }
        in.chords = {ChordSectionRecord(Pipe("D" + std::to_string(chord) + "X1.0"),
                                        std::vector<double>(static_cast<std::size_t>(count), 1000.0))};
        return in;
    }
};

// The default columns: A = B = 2200, twenty segments of 1200; sizes given only at the top of segment 10
// (1200) and of segment 19 (600), so the plan narrows by 1000 / 11 per segment up to segment 10 and by
// 600 / 9 per segment above. Chords D325 (width 325), webs L90 (90), horizontals L100 (100); faces 290 in
// segment 0 and 272 above, diaphragm 10 (rectangle) or 28 (triangle) in every segment.
//
// Worked by hand (a calculator, point by point as the walk goes):
// - a (-,-) chord piece is sqrt(1200^2 + 2 (dw / 2)^2): 1201.7205296594 below, 1200.9255689768 above;
//   L = 11 x 1201.72053 + 9 x 1200.92557 = 24027.255947045;
// - rectangle, each face: chords 2 x 325 x L = 15617716.366; diaphragm edges 100 x (sum of the twenty
//   top sizes, 26000) = 2600000; webs 90 x (the 290 members of segment 0 plus the nineteen 272 diagonals
//   sqrt(((w0 - w1) / 2)^2 + ((w0 + w1) / 2)^2 + 1200^2)) = 3594881.711; total 21812598.076;
//   ratio 21812598.076 / (L x 2200) = 0.412648757; face shape between 0.4 (2.0) and 0.5 (1.9):
//   1.987351243; square plan, so the diagonal blend is the same ratio: single 2.2 - 0.12649 x 0.3 =
//   2.162053728, double 2.4 - 0.12649 x 0.4 = 2.349404971;
// - triangle, X face (apex and (-,-)): the apex chord pieces are shorter (only the depth narrows them),
//   chords 15613288.637, diaphragm edges from the apex to (-,-) sqrt((w / 2)^2 + h^2) x 100 = 2906888.371,
//   webs 3816282.584; total 22336459.591, ratio 0.422559122, triangular shape 1.754881756; the Y face
//   equals the rectangle's (ratio 0.412648757, triangular shape 1.774702485); the diagonal values stay 1.
TEST_F(LatticeWind, TheDefaultColumnsMatchTheHandCalculation) {
    EXPECT_TRUE(
        Near({0.412648757, 0.412648757, 1.987351243, 1.987351243, 1.5, 2.162053728, 2.349404971},
             CalcLatticeWindReference(DefaultColumn<MIRU_TrussColumnRectangle>(LatticePlan::Rectangle))));
    EXPECT_TRUE(
        Near({0.422559122, 0.412648757, 1.754881756, 1.774702485, 1.5, 1.0, 1.0},
             CalcLatticeWindReference(DefaultColumn<MIRU_TrussColumnTriangle>(LatticePlan::Triangle))));
}

// The editors' entry points read the working values, and only for a column of their own kind.
TEST_F(LatticeWind, TheEditorsValuesGiveTheReferenceOfTheirKindOnly) {
    const KX_ID rectangle = NewInDocument<MIRU_TrussColumnRectangle>();
    ObjectOf<MIRU_TrussColumnRectangle>(rectangle).SetDefaults();
    const KX_ID triangle = NewInDocument<MIRU_TrussColumnTriangle>();
    ObjectOf<MIRU_TrussColumnTriangle>(triangle).SetDefaults();
    MIRU_TrussColumnRect_Params rect;
    rect.LoadFromObject(ObjectOf<MIRU_TrussColumnRectangle>(rectangle));
    MIRU_TrussColumnTri_Params tri;
    tri.LoadFromObject(ObjectOf<MIRU_TrussColumnTriangle>(triangle));

    const TrussColumnLoadWind expectedRect{0.412648757, 0.412648757, 1.987351243, 1.987351243,
                                           1.5,         2.162053728, 2.349404971};
    EXPECT_TRUE(Near(expectedRect, miru::lattice::CalcRectWindReference(rect, rectangle)));
    EXPECT_TRUE(Near(expectedRect, miru::lattice::CalcWindReference(rect, rectangle)));
    EXPECT_TRUE(Near({0.422559122, 0.412648757, 1.754881756, 1.774702485, 1.5, 1.0, 1.0},
                     miru::lattice::CalcTriWindReference(tri, triangle)));
    const TrussColumnLoadWind defaults = TrussColumnLoadWind::Defaults();
    EXPECT_EQ(defaults, miru::lattice::CalcRectWindReference(rect, triangle));
    EXPECT_EQ(defaults, miru::lattice::CalcTriWindReference(tri, rectangle));
    EXPECT_EQ(defaults, miru::lattice::CalcRectWindReference(rect, KX_ID()));

    // A typed bottom width counts, not the stored one: the Y face's gross area doubles.
    const double shieldY = miru::lattice::CalcRectWindReference(rect, rectangle).ShieldY;
    rect.baseWidth = 4400;
    EXPECT_LT(miru::lattice::CalcRectWindReference(rect, rectangle).ShieldY, shieldY * 0.6);
    rect.frontBackWebSec.pop_back();
    EXPECT_EQ(defaults, miru::lattice::CalcRectWindReference(rect, rectangle));
}

TEST_F(LatticeWind, MissingSegmentsOrListsOfAnotherCountGiveTheDefaults) {
    const TrussColumnLoadWind defaults{1.0, 1.0, 1.0, 1.0, 1.5, 1.0, 1.0};
    LatticeWindInput none = DefaultColumn<MIRU_TrussColumnRectangle>(LatticePlan::Rectangle);
    none.segments.clear();
    EXPECT_EQ(defaults, CalcLatticeWindReference(none));
    for (auto list : {&LatticeWindInput::frontBackWebs, &LatticeWindInput::leftRightWebs,
                      &LatticeWindInput::horizontals}) {
        LatticeWindInput shorter = DefaultColumn<MIRU_TrussColumnRectangle>(LatticePlan::Rectangle);
        (shorter.*list).pop_back();
        EXPECT_EQ(defaults, CalcLatticeWindReference(shorter));
    }
    LatticeWindInput patterns = DefaultColumn<MIRU_TrussColumnTriangle>(LatticePlan::Triangle);
    patterns.patterns.push_back(LatticeWebTypes(272, 28));
    EXPECT_EQ(defaults, CalcLatticeWindReference(patterns));
}

// Prisms of 1000 x 1000 by 1000 per segment: each face's chords give 2 x width x 1000 per segment over a
// gross area of 1000 x 1000 per segment.
TEST_F(LatticeWind, PrismRatiosAndTheirShapeCoefficients) {
    struct Case {
        const char* what;
        LatticePlan plan;
        int chord;
        std::int64_t code, diaphragm;
        double ratioX, ratioY, shapeX, shapeY;
    };
    const Case cases[] = {
        {"ratio 0.1, rectangle", LatticePlan::Rectangle, 50, 0, 0, 0.1, 0.1, 2.6, 2.6},
        {"ratio 0.5, rectangle", LatticePlan::Rectangle, 250, 0, 0, 0.5, 0.5, 1.9, 1.9},
        {"ratio 0.1, triangle", LatticePlan::Triangle, 50, 0, 0, 0.1, 0.1, 2.4, 2.4},
        {"ratio 0.5, triangle", LatticePlan::Triangle, 250, 0, 0, 0.5, 0.5, 1.6, 1.6},
        // Code 280 has no members; a diaphragm adds one 1000 x 100 member to each face: 0.1 + 0.1.
        {"no webs, diaphragm", LatticePlan::Rectangle, 50, 280, 10, 0.2, 0.2, 2.4, 2.4},
        // Crossed diagonals of width 10: 2 x sqrt(2) x 1000 x 10 over 1e6.
        {"cross, rectangle", LatticePlan::Rectangle, 50, 276, 0, 0.1 + 0.02 * std::sqrt(2.0),
         0.1 + 0.02 * std::sqrt(2.0), 2.6 - 2 * 0.02 * std::sqrt(2.0), 2.6 - 2 * 0.02 * std::sqrt(2.0)},
        // The triangle's X face runs from the apex (0, 500) to (-500, -500): its diagonals are
        // sqrt(500^2 + 1000^2 + 1000^2) = 1500 long, 2 x 1500 x 10 = 0.03.
        {"cross, triangle", LatticePlan::Triangle, 50, 276, 0, 0.13, 0.1 + 0.02 * std::sqrt(2.0),
         2.4 - 2 * 0.03, 2.4 - 2 * 0.02 * std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        const TrussColumnLoadWind r =
            CalcLatticeWindReference(Prism(c.plan, 2, c.chord, c.code, c.diaphragm));
        EXPECT_NEAR(c.ratioX, r.ShieldX, kTol) << c.what;
        EXPECT_NEAR(c.ratioY, r.ShieldY, kTol) << c.what;
        EXPECT_NEAR(c.shapeX, r.ShapeX, kTol) << c.what;
        EXPECT_NEAR(c.shapeY, r.ShapeY, kTol) << c.what;
        EXPECT_EQ(1.5, r.Vibration) << c.what;
    }
}

TEST_F(LatticeWind, ChordStretchesCoverConsecutiveSegmentsFromTheBottom) {
    // Stretches of 2, 3 and 4 segments with chords 10, 20 and 30 wide over nine segments: each face gets
    // 2 x 1000 x (2 x 10 + 3 x 20 + 4 x 30) = 400000 over 9000 x 1000.
    LatticeWindInput in = Prism(LatticePlan::Rectangle, 9, 10);
    in.chords = {ChordSectionRecord(Pipe("D10X1.0"), {1, 1}), ChordSectionRecord(Pipe("D20X1.0"), {1, 1, 1}),
                 ChordSectionRecord(Pipe("D30X1.0"), {1, 1, 1, 1})};
    EXPECT_NEAR(400000.0 / 9e6, CalcLatticeWindReference(in).ShieldX, kTol);
    // A stretch whose section is gone covers nothing: the next one starts where it would have, and the
    // segments nobody reaches add nothing (2 x 10 + 4 x 30 over 6 segments).
    in.chords[1].section = KX_ID();
    EXPECT_NEAR(2000.0 * 140.0 / 6e6, CalcLatticeWindReference(in).ShieldX, kTol);
    // A stretch longer than the column ends with the last segment.
    in.chords = {ChordSectionRecord(Pipe("D10X1.0"), std::vector<double>(12, 1000.0))};
    EXPECT_NEAR(0.02, CalcLatticeWindReference(in).ShieldY, kTol);
}

TEST_F(LatticeWind, TheDiagonalBlendAndPlansWithoutSize) {
    // A = 1000, B = 2000: the X face's gross area doubles, so its ratio halves; the blend weighs the faces
    // by B cos a and A sin a with tan a = 2: (2000 x 0.05 x 1 + 1000 x 0.1 x 2) / (2000 + 2000) = 0.075,
    // below the table: the first entries 2.9 and 3.1.
    LatticeWindInput in = Prism(LatticePlan::Rectangle, 2, 50);
    in.baseHeight = 2000.0;
    TrussColumnLoadWind r = CalcLatticeWindReference(in);
    EXPECT_NEAR(0.05, r.ShieldX, kTol);
    EXPECT_NEAR(0.1, r.ShieldY, kTol);
    EXPECT_NEAR(2.9, r.DiagonalSingle, kTol);
    EXPECT_NEAR(3.1, r.DiagonalDouble, kTol);
    // Chords 250 wide instead: 0.25 and 0.5, blend (2000 x 0.25 + 2000 x 0.5) / 4000 = 0.375.
    in.chords[0].section = Pipe("D250X1.0");
    r = CalcLatticeWindReference(in);
    EXPECT_NEAR(2.4 - 0.75 * 0.2, r.DiagonalSingle, kTol);
    EXPECT_NEAR(2.7 - 0.75 * 0.3, r.DiagonalDouble, kTol);

    // A bottom width of 0 leaves the Y face at 1; the diagonal then is the X face's ratio.
    in = Prism(LatticePlan::Rectangle, 2, 250);
    in.baseWidth = 0.0;
    r = CalcLatticeWindReference(in);
    EXPECT_EQ(1.0, r.ShieldY);
    double expected = 1.0;
    ASSERT_TRUE(qAlgorithm::Interpolation1D(miru::lattice::ShieldingRatios(),
                                            miru::lattice::DiagonalSingleAngleShapes(), r.ShieldX, expected));
    EXPECT_NEAR(expected, r.DiagonalSingle, kTol);
    // No plan at all: no face has a gross area and the blend has no direction; everything stays finite.
    in.baseHeight = 0.0;
    r = CalcLatticeWindReference(in);
    EXPECT_TRUE(r.IsFinite()) << r.ToText();
    EXPECT_EQ(1.0, r.ShieldX);
    EXPECT_EQ(1.9, r.DiagonalSingle);
}

TEST(LatticePanelWebArea, EveryCodeOfAUnitSquarePanel) {
    // P1 (0, 0, 0), P2 (1000, 0, 0), P3 above P2, P4 above P1; members read off the square: a diagonal
    // is 1414.214, a half-height or half-width slant 1118.034, the 290 secondaries 250 and 559.017.
    const gePoint3d p1(0, 0, 0), p2(1000, 0, 0), p3(1000, 0, 1000), p4(0, 0, 1000);
    const double d = 1000 * std::sqrt(2.0), s = 500 * std::sqrt(5.0), k = 250 * std::sqrt(5.0);
    const std::pair<std::int64_t, double> cases[] = {
        {272, d},
        {273, d},
        {274, 2 * s},
        {275, 2 * s},
        {276, 2 * d},
        {277, 2 * s},
        {278, 2 * s},
        {279, 2 * s + 1000},
        {281, 2 * s + 1000},
        {288, 4 * s},
        {289, 4 * s + 1000},
        {290, 2 * s + 2 * 250 + 2 * k},
        {0, 0},
        {280, 0},
        {282, 0},
        {287, 0},
        {10, 0},
    };
    for (const auto& [code, length] : cases)
        EXPECT_NEAR(2 * length, CalcPanelWebArea(p1, p2, p3, p4, 2.0, code), 1e-6) << code;
}

} // namespace
} // namespace miru::testing
