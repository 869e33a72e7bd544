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
        p.sizes = {{1000, -1, -1}, {2000, 900, 800}, {3000, -1, -1}};
        p.patterns = {SegmentPatternRecord(290, 10), SegmentPatternRecord(272, 11), SegmentPatternRecord(274, 12)};
        const KX_ID lower = p.chords.front().section, upper = p.chords.back().section;
        p.chords = {ChordSectionRecord(lower, {1000}), ChordSectionRecord(upper, {2000, 3000})};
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
    EXPECT_EQ(ChordText(rect.chords), "D325X12.0:11 D325X10.0:9");
    EXPECT_EQ(rect.GridRow(10).width, 1200.0);
    EXPECT_EQ(rect.GridRow(19).height, 600.0);
    EXPECT_EQ(rect.GridRow(0).width, -1.0);
    EXPECT_EQ(rect.GridRow(0).frontPicture, 12);
    EXPECT_EQ(rect.GridRow(5).leftPicture, 1);
    EXPECT_EQ(rect.GridRow(5).diaphragmPicture, 1);
    EXPECT_TRUE(rect.IsAcceptable(Column<MIRU_TrussColumnRectangle>(DefaultColumn<MIRU_TrussColumnRectangle>())));

    const MIRU_TrussColumnTri_Params tri = LoadedTri(DefaultColumn<MIRU_TrussColumnTriangle>());
    EXPECT_EQ(tri.patterns.back().ToText(), "272,272,272,272,28");
    EXPECT_EQ(tri.GridRow(7).diaphragmPicture, 1);
    EXPECT_FALSE(tri.IsRectangular());
}

TEST_F(TrussColumnParams, PicturesAndCodesMapBothWays) {
    const std::int64_t faces[] = {0, 272, 273, 274, 275, 276, 277, 278, 279, 281, 288, 289, 290};
    for (int picture = 0; picture < kFacePictureCount; ++picture) {
        EXPECT_EQ(PictureToPattern(picture), faces[picture]);
        EXPECT_EQ(PatternToPicture(faces[picture]), picture);
    }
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
    EXPECT_EQ(DiaphragmToPicture(Kind::Triangle, 10), 0);
    EXPECT_EQ(DiaphragmToPicture(Kind::Rectangle, 28), 0);
    EXPECT_EQ(PictureToDiaphragm(Kind::Triangle, 1), 28);
    EXPECT_EQ(PictureToDiaphragm(Kind::Triangle, 3), 0);
}

} // namespace
