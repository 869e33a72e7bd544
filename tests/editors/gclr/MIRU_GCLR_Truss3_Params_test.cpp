// The triangular lattice ground-wire column editor's values without a window: the picture maps, the
// row, chord and rod operations, the programs of the panel, the lattice height that the hang rows follow,
// the checks at OK, and the wind-load reference values against a hand calculation.
#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editors/gclr/MIRU_GCLRLatticeWind.h"
#include "editors/gclr/MIRU_GCLR_Truss3_fixture.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using namespace miru::testing;
namespace gp = miru::gclrprograms;

class Truss3Params : public GCLRTruss3Test {};

TEST_F(Truss3Params, PicturesAndCodesMapBothWaysAndUnknownsAreNone) {
    const std::int64_t codes[] = {0, 272, 273, 274, 275, 276, 277, 278, 279, 281, 288, 289, 290};
    for (int picture = 0; picture < 13; ++picture) {
        EXPECT_EQ(miru::gclr3::PictureToWebPattern(picture), codes[picture]);
        EXPECT_EQ(miru::gclr3::WebPatternToPicture(codes[picture]), picture);
    }
    for (std::int64_t other : {280, 282, 287, -1, 1000}) EXPECT_EQ(miru::gclr3::WebPatternToPicture(other), 0);
    EXPECT_EQ(miru::gclr3::PictureToWebPattern(13), 0);
    EXPECT_EQ(miru::gclr3::PictureToWebPattern(-1), 0);
    EXPECT_EQ(miru::gclr3::CrossSectionToPicture(29), 2);
    EXPECT_EQ(miru::gclr3::CrossSectionToPicture(11), 0);
    EXPECT_EQ(miru::gclr3::PictureToCrossSection(1), 28);
    EXPECT_EQ(miru::gclr3::PictureToCrossSection(3), 0);
}

TEST_F(Truss3Params, RowButtonsKeepTheListsChordRunsAndHangHeightsInStep) {
    MIRU_GCLR_Truss3Params p = Loaded(NewColumn(false, true));
    ASSERT_EQ(SegmentText(p.segments), "600/-1/-1 600/-1/-1 600/-1/-1 600/-1/-1 600/600/600");
    ASSERT_EQ(RowText(p.rows), "3000@0* 3000@90* 3000@180* 3000@270*");
    p.segments.back() = TrussSegmentSize(400, 500, 500);
    ASSERT_TRUE(p.AddSegment());
    EXPECT_EQ(SegmentText(p.segments), "600/-1/-1 600/-1/-1 600/-1/-1 600/-1/-1 400/500/500 400/500/500");
    std::size_t lengths = 0;
    for (const ChordSectionRecord& record : p.chords) lengths += record.lengths.size();
    EXPECT_EQ(lengths, 6u);
    EXPECT_EQ(p.chords.back().lengths.back(), 400.0);
    for (const auto* list : {&p.frontBackWeb, &p.leftRightWeb, &p.horizontal, &p.insideWeb}) EXPECT_EQ(list->size(), 6u);
    // The hang rows stand at the new lattice top, in every program.
    EXPECT_EQ(RowText(p.rows), "3200@0* 3200@90* 3200@180* 3200@270*");
    EXPECT_EQ(RowText(p.programs.front().rows), RowText(p.rows));

    // Insert above segment 0 copies it; a list one short is padded first.
    p.insideWeb.pop_back();
    ASSERT_TRUE(p.InsertSegment(0));
    EXPECT_EQ(p.segments.size(), 7u);
    EXPECT_EQ(p.insideWeb.size(), 7u);
    EXPECT_EQ(p.chords.front().lengths.size() + p.chords.back().lengths.size(), 7u);
    EXPECT_EQ(p.rows.front().height, 3800.0);

    ASSERT_TRUE(p.DeleteSegment(6));
    EXPECT_EQ(SegmentText(p.segments), "600/-1/-1 600/-1/-1 600/-1/-1 600/-1/-1 600/-1/-1 400/500/500");
    // The only segment stays.
    p.segments.resize(1), p.webs.resize(1);
    for (auto* list : {&p.frontBackWeb, &p.leftRightWeb, &p.horizontal, &p.insideWeb}) list->resize(1);
    EXPECT_FALSE(p.DeleteSegment(0));
    EXPECT_EQ(p.segments.size(), 1u);
    EXPECT_FALSE(p.InsertSegment(1));
}

TEST_F(Truss3Params, TheSideReversalAndTheColumnEditorSetTheSidePatterns) {
    MIRU_GCLR_Truss3Params p = Loaded(NewColumn(false, true));
    p.SetLeftRightReverse(true);
    EXPECT_EQ(WebText(p.webs).substr(0, 17), "272,273,272,272,2");
    struct Case {
        int picture;
        const char* record;
    };
    // Picture 2 is code 273, picture 5 code 276: only the single diagonals are mirrored.
    for (const Case& c : {Case{2, "273,272,272,272,28"}, Case{5, "276,276,272,272,28"}}) {
        ASSERT_TRUE(p.ApplyColumnResults(5, {{1, c.picture}, {99, 1}, {0, 1}}, {}));
        EXPECT_EQ(WebText({p.webs[0]}), c.record);
    }
    ASSERT_TRUE(p.ApplyColumnResults(4, {{2, 3}}, {}));
    EXPECT_EQ(WebText({p.webs[1]}), "272,273,274,272,28");
    ASSERT_TRUE(p.ApplyColumnResults(6, {{5, 2}}, {}));
    EXPECT_EQ(p.webs[4].HoriCrossSectionType, 29);
    ASSERT_TRUE(p.ApplyColumnResults(1, {}, {{1, 1000.0}, {6, 5.0}}));
    EXPECT_EQ(p.segments[0].length, 1000.0);
    EXPECT_EQ(p.rows.front().height, 3400.0);
    EXPECT_FALSE(p.ApplyColumnResults(2, {{1, 1}}, {}));
}

TEST_F(Truss3Params, ProgramPanelNamesAddsStoresAndDeletes) {
    const KX_ID column = NewColumn(false, true);
    MIRU_GCLR_Truss3Params p = Loaded(column);
    ASSERT_EQ(p.ProgramNames(), std::vector<std::string>{"GX_1"});
    // Two additions give GX_2 and GX_3; an added one deleted is erased, and its name is free again.
    EXPECT_EQ(gp::Add(p.programs, p.rows), "GX_2");
    EXPECT_EQ(gp::Add(p.programs, p.rows), "GX_3");
    EXPECT_TRUE(gp::Delete(p.programs, "GX_2"));
    EXPECT_EQ(p.ProgramNames(), (std::vector<std::string>{"GX_1", "GX_3"}));
    EXPECT_EQ(gp::Add(p.programs, p.rows), "GX_2");
    // The loaded program deleted keeps an empty record for OK to destroy.
    EXPECT_TRUE(gp::Delete(p.programs, "GX_1"));
    EXPECT_EQ(p.programs.front().rows.size(), 0u);
    EXPECT_TRUE(p.programs.front().program.IsValid());
    // Storing into no program, or a name nobody has, changes nothing.
    const auto before = p.programs.size();
    EXPECT_FALSE(gp::Store(p.programs, "", {GCLRHangLineRow(1, 0, true)}));
    EXPECT_FALSE(gp::Store(p.programs, "GX_1", {GCLRHangLineRow(1, 0, true)}));
    EXPECT_EQ(p.programs.size(), before);
    // "" and "无" show the default rows at the lattice top.
    EXPECT_EQ(RowText(gp::RowsFor(p.programs, "无", 3000, p.directions)), "3000@0 3000@90 3000@180 3000@270");
    EXPECT_TRUE(gp::RowsFor(p.programs, "", 3000, {}).empty());
}

TEST_F(Truss3Params, OkWritesProgramsAndDestroysDeletedOnes) {
    const KX_ID column = NewColumn(false, true);
    MIRU_GCLR_Truss3Params p = Loaded(column);
    const KX_ID gx1 = p.programs.front().program;
    (void)gp::Add(p.programs, {GCLRHangLineRow(3000, 90, true), GCLRHangLineRow(3000, 0, false)});
    ASSERT_TRUE(gp::Delete(p.programs, "GX_1"));
    ASSERT_TRUE(p.IsAcceptable());
    p.SaveToObject(Column(column));
    EXPECT_EQ(gx1.GetObj(), nullptr);
    const std::vector<KX_ID> listed = Column(column).GetGJHangLineProgram();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(ProgramName(listed[0]), "GX_2");
    EXPECT_EQ(RowText(Loaded(column).rows), "3000@90* 3000@0 3000@180 3000@270");
    EXPECT_TRUE(ProgramsListedOnce());

    // The lightning-rod mode leaves the column without programs.
    p = Loaded(column);
    p.groundMode = false;
    p.SaveToObject(Column(column));
    EXPECT_TRUE(Column(column).GetGJHangLineProgram().empty());
}

TEST_F(Truss3Params, RefusedValuesAreTable) {
    const KX_ID column = NewColumn(true, false);
    struct Case {
        const char* what;
        void (*change)(MIRU_GCLR_Truss3Params&);
    };
    const Case cases[] = {
        {"bottom width 0", [](MIRU_GCLR_Truss3Params& p) { p.bottomWidth = 0; }},
        {"bottom height NaN", [](MIRU_GCLR_Truss3Params& p) { p.bottomHeight = std::nan(""); }},
        {"bottom width 100000", [](MIRU_GCLR_Truss3Params& p) { p.bottomWidth = 100000; }},
        {"segment length 0", [](MIRU_GCLR_Truss3Params& p) { p.segments[2].length = 0; }},
        {"no segment", [](MIRU_GCLR_Truss3Params& p) { p.segments.clear(), p.webs.clear(); }},
        {"one web record short", [](MIRU_GCLR_Truss3Params& p) { p.webs.pop_back(); }},
        {"a list one short", [](MIRU_GCLR_Truss3Params& p) { p.horizontal.pop_back(); }},
        {"a list with no section", [](MIRU_GCLR_Truss3Params& p) { p.insideWeb[0] = KX_ID(); }},
        {"rod segment of 0", [](MIRU_GCLR_Truss3Params& p) { p.rodLengths = {0.0}; }},
        {"pipe rod without segments", [](MIRU_GCLR_Truss3Params& p) { p.rodLengths.clear(); }},
        {"infinite coefficient", [](MIRU_GCLR_Truss3Params& p) { p.wind.ShapeX = INFINITY; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MIRU_GCLR_Truss3Params p = Loaded(column);
        ASSERT_TRUE(p.IsAcceptable());
        c.change(p);
        EXPECT_FALSE(p.IsAcceptable());
    }
    // A plain tip needs no rod segments, and OK stores none.
    MIRU_GCLR_Truss3Params tip = Loaded(column);
    tip.UseRodTip();
    ASSERT_TRUE(tip.IsAcceptable());
    tip.SaveToObject(Column(column));
    EXPECT_TRUE(Column(column).GetBeTipDirect());
    EXPECT_TRUE(Column(column).GetLengthZs().empty());
    EXPECT_TRUE(Column(column).GetLightningRodsSec().empty());
}

TEST_F(Truss3Params, RodSegmentsGetOneSectionEachAndTheCountMakesTheDefaultPipeOnce) {
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    MIRU_GCLR_Truss3Params p;
    p.SetRodCount(3);
    EXPECT_EQ(p.rodLengths, (std::vector<double>{3000, 3000, 3000}));
    ASSERT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections + 1);
    EXPECT_EQ(p.rodSections, std::vector<KX_ID>(3, MIRU_SectionMgr::Instance()->FindByName("D70X5.0")));
    // Lengths typed beyond the sections get the default pipe at OK.
    const KX_ID column = NewColumn(true, false);
    p = Loaded(column);
    p.rodLengths = {2000, 2000, 1000, 500};
    p.SaveToObject(Column(column));
    EXPECT_EQ(Column(column).GetLightningRodsSec().size(), 4u);
    EXPECT_EQ(Column(column).GetLengthZs().size(), 4u);
}

// The wind reference of the default column on another column's top in the ground-wire mode, by hand:
// bottom 600 x 600, five prismatic segments of 600 (L = 3000); chords L70X6 (t = 70), webs and horizontal
// members L45X5 (45); every face pattern 272 (one diagonal of sqrt(600² + 600²) = 848.528) and cross-
// section 28. Per segment and face: chords 2 · 70 · 600 = 84000, horizontal 45 · 600 = 27000, diagonal
// 45 · 848.528 = 38183.77, together 149183.77; five segments 745918.83 in each face.
// φX = φY = 745918.83 / (3000 · 600) = 0.414399; μ = 2.0 + (1.9 − 2.0) · 0.14399 = 1.98560; with W = H the
// diagonal ratio is φ again: single 2.2 − 0.3 · 0.14399 = 2.15680, combined 2.4 − 0.4 · 0.14399 = 2.34240.
TEST_F(Truss3Params, WindReferenceValuesMatchTheHandCalculation) {
    const MIRU_GCLR_Truss3Params base = Loaded(NewColumn(false, true));
    struct Case {
        const char* what;
        void (*change)(MIRU_GCLR_Truss3Params&);
        double shield, shape, single, combined;
    };
    const double phi = 745918.83 / 1800000.0;
    const Case cases[] = {
        {"default", [](MIRU_GCLR_Truss3Params&) {}, phi, 1.98560, 2.15680, 2.34240},
        // Without horizontal members each face has 5 · 122183.77 = 610918.83: φ = 0.339399.
        {"no cross-sections",
         [](MIRU_GCLR_Truss3Params& p) {
             for (LatticeWebTypes& w : p.webs) w.HoriCrossSectionType = 0;
         },
         610918.83 / 1800000.0, 2.2 - 0.2 * 0.39399, 2.4 - 0.2 * 0.39399, 2.7 - 0.3 * 0.39399},
        // Chords without a section: nothing is measured, the ratios stay 1 and the tables give their end values.
        {"chords without section",
         [](MIRU_GCLR_Truss3Params& p) {
             for (ChordSectionRecord& r : p.chords) r.section = KX_ID();
         },
         1.0, 1.9, 1.9, 2.0},
        {"no segment", [](MIRU_GCLR_Truss3Params& p) { p.segments.clear(), p.webs.clear(); }, 1.0, 1.0, 1.0, 1.0},
        {"one web record short", [](MIRU_GCLR_Truss3Params& p) { p.webs.pop_back(); }, 1.0, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MIRU_GCLR_Truss3Params p = base;
        c.change(p);
        const TrussColumnLoadWind w = p.WindReference();
        EXPECT_NEAR(w.ShieldX, c.shield, 1e-6);
        EXPECT_NEAR(w.ShieldY, c.shield, 1e-6);
        EXPECT_NEAR(w.ShapeX, c.shape, 1e-5);
        EXPECT_NEAR(w.ShapeY, c.shape, 1e-5);
        EXPECT_EQ(w.Vibration, 1.5);
        EXPECT_NEAR(w.DiagonalSingle, c.single, 1e-5);
        EXPECT_NEAR(w.DiagonalDouble, c.combined, 1e-5);
    }
}

TEST_F(Truss3Params, PanelWebAreaSumsTheBarsOfTheCode) {
    const gePoint3d p1(0, 0, 0), p2(600, 0, 0), p3(600, 0, 800), p4(0, 0, 800);
    EXPECT_NEAR(MIRU_GCLRPanelWebArea(p1, p2, p3, p4, 10, 272), 10 * 1000.0, 1e-9);
    // Two halves from the bottom corners to the top middle: 2 · sqrt(300² + 800²).
    EXPECT_NEAR(MIRU_GCLRPanelWebArea(p1, p2, p3, p4, 1, 274), 2 * std::sqrt(300.0 * 300 + 800 * 800), 1e-9);
    EXPECT_EQ(MIRU_GCLRPanelWebArea(p1, p2, p3, p4, 10, 280), 0.0);
}

} // namespace
