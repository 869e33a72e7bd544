// The lattice-column editors' values without a window: loading the defaults, the picture codes, the grid
// read, the row buttons with their chord and section bookkeeping, the reversal boxes, the column edit,
// the column-top choices, the column's own checks and the save.
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editors/latticecolumn/MIRU_TrussColumn_fixture.h"
#include "model/MIRU_GCLR_CP.h"

namespace {

using namespace miru::testing;
using namespace miru::lattice;

// These tests work on value objects filled from real columns. The loaders return copies, so a test
// may change them freely, and the column sees nothing of it until SaveToObject is called.
class TrussColumnParams : public TrussColumnTest {
protected:
    static MIRU_TrussColumnRect_Params LoadedRect(const KX_ID& id) {
        MIRU_TrussColumnRect_Params p;
        p.LoadFromObject(Column<MIRU_TrussColumnRectangle>(id));
        return p;
    }
    static MIRU_TrussColumnTri_Params LoadedTri(const KX_ID& id) {
        MIRU_TrussColumnTri_Params p;
        p.LoadFromObject(Column<MIRU_TrussColumnTriangle>(id));
        return p;
    }
    // A short column: three segments of 1000, 2000, 3000 with two chord stretches (1 + 2).
    static void MakeShort(MIRU_TrussColumn_Params& p) {
        // Index 0 is the bottom segment. The lengths, face codes and diaphragm codes all differ,
        // so a test can tell from the texts which segment was copied, moved or removed.
        p.sizes = {{1000, -1, -1}, {2000, 900, 800}, {3000, -1, -1}};
        p.patterns = {SegmentPatternRecord(290, 10), SegmentPatternRecord(272, 11), SegmentPatternRecord(274, 12)};
        // Both sections are copied out before p.chords is replaced, because the assignment
        // discards the records they come from.
        const KX_ID lower = p.chords.front().section, upper = p.chords.back().section;
        p.chords = {ChordSectionRecord(lower, {1000}), ChordSectionRecord(upper, {2000, 3000})};
        // The section lists still have the length of the loaded column; they must have one entry
        // per segment, or IsAcceptable refuses the values.
        p.FitSectionLists();
    }
};

TEST_F(TrussColumnParams, DefaultColumnsLoadAsTheEditorsShowThem) {
    const MIRU_TrussColumnRect_Params rect = LoadedRect(DefaultColumn<MIRU_TrussColumnRectangle>());
    EXPECT_EQ(rect.name, "TC_1");
    EXPECT_EQ(rect.baseWidth, 2200.0);
    EXPECT_EQ(rect.baseHeight, 2200.0);
    EXPECT_EQ(rect.earthingDepth, 0.0);
    EXPECT_EQ(rect.topLinkType, 0);
    EXPECT_FALSE(rect.gclr.IsValid());
    EXPECT_EQ(rect.loadWind, TrussColumnLoadWind::Defaults());
    ASSERT_EQ(rect.SegmentCount(), 20u);
    EXPECT_EQ(rect.TotalHeight(), 24000.0);
    EXPECT_EQ(rect.patterns.front().ToText(), "290,290,290,290,10");
    EXPECT_EQ(rect.patterns.back().ToText(), "272,272,272,272,10");
    // The two stretches cover 11 + 9 = 20 segments, one length for each.
    EXPECT_EQ(LatticeChordText(rect.chords), "D325X12.0:11 D325X10.0:9");
    // GridRow counts segments from 0 at the bottom, unlike the rows of the window: GridRow(10) is
    // node 11 and GridRow(19) the top segment.
    EXPECT_EQ(rect.GridRow(10).width, 1200.0);
    EXPECT_EQ(rect.GridRow(19).height, 600.0);
    EXPECT_EQ(rect.GridRow(0).width, -1.0);
    EXPECT_EQ(rect.GridRow(0).frontPicture, 12);
    EXPECT_EQ(rect.GridRow(5).leftPicture, 1);
    EXPECT_EQ(rect.GridRow(5).diaphragmPicture, 1);
    EXPECT_TRUE(rect.IsAcceptable(Column<MIRU_TrussColumnRectangle>(DefaultColumn<MIRU_TrussColumnRectangle>())));

    const MIRU_TrussColumnTri_Params tri = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
    EXPECT_EQ(tri.patterns.back().ToText(), "272,272,272,272,28");
    // Diaphragm code 28 is picture 1 in a triangular column, as code 10 is in a rectangular one.
    EXPECT_EQ(tri.GridRow(7).diaphragmPicture, 1);
    EXPECT_FALSE(tri.IsRectangular());
}

TEST_F(TrussColumnParams, PicturesAndCodesMapBothWays) {
    // The index is the picture number and the value its code. The codes have gaps, such as 280 and
    // 282 to 287, so a picture cannot be found by subtracting a constant.
    const std::int64_t faces[] = {0, 272, 273, 274, 275, 276, 277, 278, 279, 281, 288, 289, 290};
    for (int picture = 0; picture < kFacePictureCount; ++picture) {
        EXPECT_EQ(PictureToPattern(picture), faces[picture]);
        EXPECT_EQ(PatternToPicture(faces[picture]), picture);
    }
    // A code without a picture shows as picture 0. The other direction does the same: pictures run
    // from 0 to 12, so 13 gives code 0.
    for (std::int64_t other : {280, 282, 287, 291, -1, 10})
        EXPECT_EQ(PatternToPicture(other), 0) << other;
    EXPECT_EQ(PictureToPattern(13), 0);
    const std::int64_t rect[] = {0, 10, 11, 12, 13, 14, 15, 26, 27};
    for (int picture = 0; picture < DiaphragmPictureCount(Kind::Rectangle); ++picture) {
        EXPECT_EQ(PictureToDiaphragm(Kind::Rectangle, picture), rect[picture]);
        EXPECT_EQ(DiaphragmToPicture(Kind::Rectangle, rect[picture]), picture);
    }
    EXPECT_EQ(DiaphragmPictureCount(Kind::Triangle), 3);
    EXPECT_EQ(DiaphragmToPicture(Kind::Triangle, 29), 2);
    // The column kind decides which diaphragm codes are known. Code 10 belongs to the rectangle
    // and 28 to the triangle, and under the other kind both fall back to picture 0.
    EXPECT_EQ(DiaphragmToPicture(Kind::Triangle, 10), 0);
    EXPECT_EQ(DiaphragmToPicture(Kind::Rectangle, 28), 0);
    EXPECT_EQ(PictureToDiaphragm(Kind::Triangle, 1), 28);
    // The triangle has pictures 0 to 2, so 3 is already out of range.
    EXPECT_EQ(PictureToDiaphragm(Kind::Triangle, 3), 0);
}

} // namespace

namespace {

TEST_F(TrussColumnParams, RowButtonsKeepSizesPatternsChordsAndSectionsInStep) {
    MIRU_TrussColumnRect_Params p = LoadedRect(DefaultColumn<MIRU_TrussColumnRectangle>());
    MakeShort(p);
    // One section list short, as a refused setter or an import may leave it.
    p.insideWebSec.pop_back();
    // Null texts mean that the step must leave sizes and chords as they were, which goes with
    // `done` being false.
    struct Step {
        const char* what;
        bool (MIRU_TrussColumn_Params::*op)(int);
        int segment;
        bool done;
        const char* sizes;
        const char* chords;
    };
    // The steps run on one object, so each starts from the result of the one before and their
    // order matters. The chord counts go from 1 and 2 to 2 and 2, 2 and 3, 2 and 2, then 1 and 2.
    // Deleting the last segment of the lower stretch removes that stretch, and the upper one goes
    // on alone with 2 and then 1.
    const Step steps[] = {
        {"insert above the bottom segment", &MIRU_TrussColumn_Params::InsertSegment, 0, true,
         "1000/-1x-1 1000/-1x-1 2000/900x800 3000/-1x-1", "D325X12.0:2 D325X10.0:2"},
        {"insert above the top segment", &MIRU_TrussColumn_Params::InsertSegment, 3, true,
         "1000/-1x-1 1000/-1x-1 2000/900x800 3000/-1x-1 3000/-1x-1", "D325X12.0:2 D325X10.0:3"},
        {"no segment beyond the top", &MIRU_TrussColumn_Params::InsertSegment, 5, false, nullptr, nullptr},
        {"delete the segment of 2000", &MIRU_TrussColumn_Params::DeleteSegment, 2, true,
         "1000/-1x-1 1000/-1x-1 3000/-1x-1 3000/-1x-1", "D325X12.0:2 D325X10.0:2"},
        {"delete both lower segments: the lower stretch goes", &MIRU_TrussColumn_Params::DeleteSegment, 0, true,
         "1000/-1x-1 3000/-1x-1 3000/-1x-1", "D325X12.0:1 D325X10.0:2"},
        {"", &MIRU_TrussColumn_Params::DeleteSegment, 0, true, "3000/-1x-1 3000/-1x-1", "D325X10.0:2"},
        {"", &MIRU_TrussColumn_Params::DeleteSegment, 1, true, "3000/-1x-1", "D325X10.0:1"},
        {"the last segment stays", &MIRU_TrussColumn_Params::DeleteSegment, 0, false, nullptr, nullptr},
        {"negative segment", &MIRU_TrussColumn_Params::InsertSegment, -1, false, nullptr, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before the operation, to compare with when a step is refused.
        const std::string sizes = LatticeSizeText(p.sizes), chords = LatticeChordText(p.chords);
        EXPECT_EQ((p.*step.op)(step.segment), step.done);
        EXPECT_EQ(LatticeSizeText(p.sizes), step.sizes ? step.sizes : sizes);
        EXPECT_EQ(LatticeChordText(p.chords), step.chords ? step.chords : chords);
        ASSERT_EQ(p.patterns.size(), p.sizes.size());
        // Checks that the short list is repaired as well: insideWebSec starts with two entries for
        // three segments and must have four after the first insertion.
        for (const std::vector<KX_ID>* list : {&p.frontBackWebSec, &p.leftRightWebSec, &p.horiPoleSec, &p.insideWebSec})
            EXPECT_EQ(list->size(), p.sizes.size());
    }
    EXPECT_EQ(LatticeSectionNames(p.insideWebSec), "L70X6");

    // Appending repeats the top segment with its codes 274 and 12 and lengthens the last chord
    // stretch by one.
    EXPECT_TRUE(p.AppendSegment());
    EXPECT_EQ(LatticeSizeText(p.sizes), "3000/-1x-1 3000/-1x-1");
    EXPECT_EQ(LatticeChordText(p.chords), "D325X10.0:2");
    EXPECT_EQ(LatticePatternText(p.patterns), "274,274,274,274,12 274,274,274,274,12");
}

TEST_F(TrussColumnParams, AnEmptySectionListIsPaddedWithTheDefaultSection) {
    MIRU_TrussColumnTri_Params p = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
    MakeShort(p);
    // An empty list has no entry that could be repeated for the missing segments, so the default
    // section has to fill it.
    p.horiPoleSec.clear();
    // Five entries for three segments: after the append there are four, so this list must shrink
    // by one while the empty one grows to four.
    p.frontBackWebSec.resize(5, p.frontBackWebSec.front());
    EXPECT_TRUE(p.AppendSegment());
    EXPECT_EQ(LatticeSectionNames(p.horiPoleSec), "L100X8 L100X8 L100X8 L100X8");
    EXPECT_EQ(LatticeSectionNames(p.frontBackWebSec), "L90X8 L90X8 L90X8 L90X8");
}

TEST_F(TrussColumnParams, ReadingTheGridCompletesWidthsMirrorsFacesAndMovesChordLengths) {
    MIRU_TrussColumnRect_Params p = LoadedRect(DefaultColumn<MIRU_TrussColumnRectangle>());
    MakeShort(p);
    // Makes the back face differ from the front, so that the mirroring in ReadGrid shows: picture
    // 1 must turn both into 272.
    p.patterns[1].BackWebMemberType = 273;
    // Rows are given from the bottom segment up, with length, width and height first, then the
    // front, left and diaphragm pictures. A width of 0.0005 is treated as zero and becomes -1.
    std::vector<MIRU_TrussColumnGridRow> rows = {
        {1500, 0, -20, 12, 5, 2},
        {2500, 0.0005, std::nan(""), 1, 1, 8},
        {3000, 700, 700, 3, 0, 0},
    };
    p.ReadGrid(rows);
    // NaN, a typed text that is no number, stays for OK to refuse; zero and negatives are "not given".
    EXPECT_EQ(LatticeSizeText(p.sizes), "1500/-1x-1 2500/-1xnan 3000/700x700");
    // In the first row front picture 12 gives 290 for front and back, left picture 5 gives 276 for
    // left and right, and diaphragm picture 2 gives 11.
    EXPECT_EQ(LatticePatternText(p.patterns), "276,276,290,290,11 272,272,272,272,27 0,0,274,274,0");
    // The row lengths are dealt out to the stretches in order: one to the first, two to the
    // second.
    EXPECT_EQ(p.chords[0].lengths, (std::vector<double>{1500}));
    EXPECT_EQ(p.chords[1].lengths, (std::vector<double>{2500, 3000}));
    // Chords that do not hold one length per row keep their lengths.
    p.chords[1].lengths.pop_back();
    // The stretches now hold 1 + 1 = 2 lengths for three rows, so this 999 must not reach them.
    rows[0].length = 999;
    p.ReadGrid(rows);
    EXPECT_EQ(p.chords[0].lengths, (std::vector<double>{1500}));

    MIRU_TrussColumnTri_Params t = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
    // Two rows replace the 20 loaded segments, so the number of rows sets the number of patterns.
    // Picture 7 does not exist for a triangle and gives diaphragm code 0.
    t.ReadGrid({{1200, 1, 1, 1, 1, 2}, {1200, 1, 1, 1, 1, 7}});
    EXPECT_EQ(LatticePatternText(t.patterns), "272,272,272,272,29 272,272,272,272,0");
}

TEST_F(TrussColumnParams, ReversalsAndColumnEditsSetTheFacePairs) {
    MIRU_TrussColumnRect_Params p = LoadedRect(DefaultColumn<MIRU_TrussColumnRectangle>());
    MakeShort(p);
    // Reversing writes 272 in front and 273 behind for every segment, whatever was there; the left
    // and right pair is not touched.
    p.SetFrontBackReversed(true);
    EXPECT_EQ(LatticePatternText(p.patterns), "290,290,272,273,10 272,272,272,273,11 274,274,272,273,12");
    // Setting false is an action too: it overwrites 290 and 274 with 272 on both faces.
    p.SetLeftRightReversed(false);
    EXPECT_EQ(LatticePatternText(p.patterns), "272,272,272,273,10 272,272,272,273,11 272,272,272,273,12");
    // Nodes 1 and 3 and one outside the column: picture 1 mirrors into the back face while reversed.
    EXPECT_TRUE(p.ApplyColumnPictures(4, {{1, 1}, {3, 3}, {9, 5}, {0, 5}}));
    EXPECT_EQ(LatticePatternText(p.patterns), "272,272,272,273,10 272,272,272,273,11 272,272,274,274,12");
    // The flag is set directly, because SetLeftRightReversed would rewrite the patterns of all
    // segments.
    p.leftRightReversed = true;
    EXPECT_TRUE(p.ApplyColumnPictures(5, {{2, 1}}));
    EXPECT_TRUE(p.ApplyColumnPictures(6, {{2, 8}}));
    EXPECT_EQ(p.patterns[1].ToText(), "272,273,272,273,27");
    // Column 3 holds a size and no picture, so the call is refused.
    EXPECT_FALSE(p.ApplyColumnPictures(3, {{1, 1}}));
    // Node 4 lies above the three segments and is skipped.
    EXPECT_TRUE(p.ApplyColumnHeights({{3, 4000}, {4, 10}}));
    EXPECT_EQ(LatticeSizeText(p.sizes), "1000/-1x-1 2000/900x800 4000/-1x-1");

    // The triangle's front edit leaves the back face alone.
    MIRU_TrussColumnTri_Params t = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
    t.leftRightReversed = true;
    EXPECT_TRUE(t.ApplyColumnPictures(4, {{2, 2}}));
    EXPECT_TRUE(t.ApplyColumnPictures(5, {{2, 1}}));
    // Column 4 put 273 in front and left the back at 272. Column 5 still mirrors in a triangle, so
    // picture 1 gives 272 on the left and 273 on the right.
    EXPECT_EQ(t.patterns[1].ToText(), "272,273,273,272,28");
}

TEST_F(TrussColumnParams, TheColumnTopFollowsTheGroundWireColumnAndTheConnection) {
    const KX_ID gclr = TopGroundWireColumn("DXZ_1");
    struct Case {
        bool rectangular;
        const char* steps; // g: choose gclr, n: choose none, m/p: member/plate connection
        const char* top;
        int link;
        const char* refused;
    };
    // The two kinds differ at the top. A rectangle loses its face codes with the plate connection
    // itself and gets 272 back with the member connection. A triangle loses them with the
    // ground-wire column and gets them back as soon as that is dropped, though the link stays 1
    // until it is changed.
    const Case cases[] = {
        {true, "g", "0,0,0,0,10", 1, ""},
        {true, "gm", "0,0,0,0,10", 1, "m"},
        {true, "gnm", "272,272,272,272,10", 0, ""},
        {true, "p", "0,0,0,0,10", 1, ""},
        {true, "gn", "0,0,0,0,10", 1, ""},
        {false, "gn", "272,272,272,272,28", 1, ""},
        {false, "gnm", "272,272,272,272,28", 0, ""},
        {false, "gp", "0,0,0,0,28", 1, "p"},
        {false, "p", "272,272,272,272,28", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rectangular ? "rectangular " : "triangular ") + c.steps);
        MIRU_TrussColumnRect_Params rect = LoadedRect(DefaultColumn<MIRU_TrussColumnRectangle>());
        MIRU_TrussColumnTri_Params tri = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
        // Rect and Tri parameters are separate classes, so one side is cast to the base to give
        // the conditional a common type; p then refers to the object itself and not to a copy.
        MIRU_TrussColumn_Params& p = c.rectangular ? static_cast<MIRU_TrussColumn_Params&>(rect) : tri;
        std::string refused;
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'g') p.ChooseGCLR(gclr);
            if (*s == 'n') p.ChooseGCLR(KX_ID());
            // ChooseTopLink returns false when it refuses. The letters gathered show which step it
            // was: "gm" for a rectangle and "gp" for a triangle each refuse the second one.
            if ((*s == 'm' || *s == 'p') && !p.ChooseTopLink(*s == 'p' ? 1 : 0)) refused += *s;
        }
        EXPECT_EQ(p.patterns.back().ToText(), c.top);
        EXPECT_EQ(p.topLinkType, c.link);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(p.TopFacesLocked(), c.rectangular && c.link == 1);
    }
}

TEST_F(TrussColumnParams, SaveWritesEveryValueAndTheChecksRefuseWhatTheColumnWould) {
    const KX_ID id = DefaultColumn<MIRU_TrussColumnRectangle>();
    MIRU_TrussColumnRectangle& column = Column<MIRU_TrussColumnRectangle>(id);
    MIRU_TrussColumnRect_Params p = LoadedRect(id);
    MakeShort(p);
    p.name = "GGZ";
    p.baseWidth = 3000;
    p.earthingDepth = 0;
    p.topLinkType = 1;
    p.gclr = TopGroundWireColumn("DXZ_1");
    p.loadWind.ShapeX = 1.3;
    // Fatal, because the save and all comparisons below rest on values that the column accepts.
    ASSERT_TRUE(p.IsAcceptable(column));
    p.SaveToObject(column);
    // Loaded afresh from the column, so the comparisons see what was stored and not what p still
    // holds.
    MIRU_TrussColumnRect_Params back = LoadedRect(id);
    EXPECT_EQ(LatticeSizeText(back.sizes), "1000/-1x-1 2000/900x800 3000/-1x-1");
    EXPECT_EQ(back.name, "GGZ");
    EXPECT_EQ(back.baseWidth, 3000.0);
    EXPECT_EQ(back.topLinkType, 1);
    EXPECT_EQ(back.gclr, p.gclr);
    EXPECT_EQ(back.loadWind.ShapeX, 1.3);
    EXPECT_EQ(LatticeChordText(back.chords), "D325X12.0:1 D325X10.0:2");
    EXPECT_EQ(LatticePatternText(back.patterns), LatticePatternText(p.patterns));
    // "无" clears the reference.
    p.gclr = KX_ID();
    p.SaveToObject(column);
    EXPECT_FALSE(column.GetGCLR().IsValid());

    struct Bad {
        const char* what;
        void (*spoil)(MIRU_TrussColumn_Params&);
    };
    // Each entry spoils one value of an otherwise acceptable set, so a refusal can come from that
    // value alone. The lambdas capture nothing, which lets them convert to the plain function
    // pointer in Bad.
    const Bad bad[] = {
        {"width 0", [](MIRU_TrussColumn_Params& v) { v.baseWidth = 0; }},
        {"height 1e6", [](MIRU_TrussColumn_Params& v) { v.baseHeight = 1e6; }},
        {"depth NaN", [](MIRU_TrussColumn_Params& v) { v.earthingDepth = std::nan(""); }},
        {"no name", [](MIRU_TrussColumn_Params& v) { v.name.clear(); }},
        {"infinite length", [](MIRU_TrussColumn_Params& v) { v.sizes[1].length = std::numeric_limits<double>::infinity(); }},
        {"a pattern short", [](MIRU_TrussColumn_Params& v) { v.patterns.pop_back(); }},
        {"a section list short", [](MIRU_TrussColumn_Params& v) { v.horiPoleSec.pop_back(); }},
        {"a section that is none", [](MIRU_TrussColumn_Params& v) { v.insideWebSec[0] = KX_ID(); }},
        {"wind NaN", [](MIRU_TrussColumn_Params& v) { v.loadWind.Vibration = std::nan(""); }},
    };
    for (const Bad& b : bad) {
        // A new copy for each case, so that one spoiled value does not carry over into the next.
        MIRU_TrussColumnRect_Params spoiled = p;
        b.spoil(spoiled);
        EXPECT_FALSE(spoiled.IsAcceptable(column)) << b.what;
    }
    // Chord stretches that cover fewer or more segments than the column has are the column's to keep.
    const Bad taken[] = {
        {"chords short", [](MIRU_TrussColumn_Params& v) { v.chords.back().lengths.pop_back(); }},
        {"chords long", [](MIRU_TrussColumn_Params& v) { v.chords.back().lengths.push_back(1200); }},
        {"no chords", [](MIRU_TrussColumn_Params& v) { v.chords.clear(); }},
    };
    // For three segments the stretches hold 2, 4 and no lengths. They must pass the check and also
    // come back from the column unchanged, neither padded nor cut.
    for (const Bad& t : taken) {
        MIRU_TrussColumnRect_Params odd = p;
        t.spoil(odd);
        EXPECT_TRUE(odd.IsAcceptable(column)) << t.what;
        odd.SaveToObject(column);
        EXPECT_EQ(LatticeChordText(LoadedRect(id).chords), LatticeChordText(odd.chords)) << t.what;
    }
}

} // namespace
