// The pipe-column parameters without a window: segment counts and strut lists, the checks of heights and
// of drawable values, and the write through the column's setters.
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_CirclePipeColumnParams;

// Checks the plain parameter set of a pipe column against a real column object in a document.
// Values are copied out with FromObject, edited as ordinary fields, judged by HeightsAccepted and
// CanDraw, and written back with SaveToObject, after which the column's getters tell what was
// stored. Where no object is needed, a test starts from an empty Params and sets only the fields
// its check depends on. Sections are compared by name through the helpers, so the tests do not
// depend on the ids a document hands out.
class PipeColumnParams : public PipeColumnTest {};

TEST_F(PipeColumnParams, FromObjectCopiesEveryValueOfANewColumn) {
    const KX_ID id = NewInDocument<MIRU_CirclePipeColumn>();
    const Params p = Params::FromObject(ObjectOf<MIRU_CirclePipeColumn>(id));
    EXPECT_EQ("GZ_1", p.name);
    EXPECT_EQ((std::vector<double>{8000, 8000, 8000}), p.heights);
    EXPECT_EQ(0.0, p.soil);
    EXPECT_EQ(4000.0, p.braceBottom);
    EXPECT_EQ(200.0, p.braceTop);
    EXPECT_TRUE(p.hasBrace);
    EXPECT_TRUE(p.hasExtra);
    EXPECT_TRUE(p.gclr.IsValid());
    EXPECT_EQ("D325X16.0", SectionName(p.columnSec));
    EXPECT_EQ("D325X16.0", SectionName(p.braceSec));
    // A strut belongs to a joint between two segments, so three heights come with two struts.
    EXPECT_EQ((std::vector<std::string>{"L70X6", "L70X6"}), SectionNames(p.strutSecs));
    EXPECT_EQ(2.0, p.shape);
    EXPECT_EQ(1.3, p.vibration);
}

TEST_F(PipeColumnParams, SegmentCountResetsEveryHeightAndStrut) {
    // The strut count is one less than the segment count but stops at zero: 5 segments give 4
    // struts, while 0 and -3 leave both lists empty.
    const struct {
        int count;
        std::size_t heights, struts;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {5, 5, 4}, {0, 0, 0}, {-3, 0, 0}};
    for (const auto& c : cases) {
        Params p;
        // The old contents are wrong in number and in value, so heights left over from before the
        // call would fail the 8000 check.
        p.heights = {1, 2, 3, 4, 5, 6};
        p.strutSecs = {KX_ID(), KX_ID()};
        p.SetSegmentCount(c.count);
        EXPECT_EQ(c.heights, p.heights.size()) << c.count;
        for (double h : p.heights) EXPECT_EQ(8000.0, h) << c.count;
        EXPECT_EQ(std::vector<std::string>(c.struts, "L70X6"), SectionNames(p.strutSecs)) << c.count;
    }
    // "L70X6" is found again, not made once per joint.
    const std::vector<std::string> names = ListedSectionNames();
    // The cases ask for 1 + 4 = 5 struts in the same document, yet the name may be listed once
    // only.
    EXPECT_EQ(1, std::count(names.begin(), names.end(), "L70X6"));
}

TEST_F(PipeColumnParams, StrutListsAreFittedToTheJoints) {
    // The pipe differs from the "L70X6" used as filler, so kept entries can be told from added
    // ones.
    const KX_ID pipe = MIRU_SectionMgr::Instance()->CreateLibrarySection(8, "D219X8.0");
    // Fitting keeps the leading entries, cuts the surplus and pads what is lacking. Three heights
    // have two joints, so one strut gains an "L70X6" and four are cut to two. With no heights the
    // result must be empty; an unsigned 0 - 1 would instead ask for a huge list.
    const struct {
        std::size_t heights, struts;
        std::vector<std::string> expected;
    } cases[] = {
        {3, 1, {"D219X8.0", "L70X6"}},
        {3, 4, {"D219X8.0", "D219X8.0"}},
        {1, 2, {}},
        {0, 1, {}},
        {2, 1, {"D219X8.0"}},
    };
    for (const auto& c : cases) {
        Params p;
        p.heights.assign(c.heights, 1000.0);
        p.strutSecs.assign(c.struts, pipe);
        p.FitStrutSections();
        EXPECT_EQ(c.expected, SectionNames(p.strutSecs)) << c.heights << " heights, " << c.struts << " struts";
    }
}

TEST_F(PipeColumnParams, HeightsAndDrawableValues) {
    // Each ordered comparison with NaN is false, so a height test that only looks for values at or
    // below zero would let NaN through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two answers are separate. HeightsAccepted depends on the list alone: not empty, and each
    // height above zero, however small. CanDraw also wants soil from 0 to 10000 inclusive and,
    // while the brace is on, a top width above zero and below the bottom width. Hence 5000 over
    // 4000 is drawable with the brace off.
    const struct {
        const char* what;
        std::vector<double> heights;
        double soil, bottom, top;
        bool brace;
        bool heightsAccepted, drawable;
    } cases[] = {
        {"defaults", {8000, 8000, 8000}, 0, 4000, 200, true, true, true},
        {"no segment", {}, 0, 4000, 200, true, false, false},
        {"zero height", {8000, 0}, 0, 4000, 200, true, false, false},
        {"tiny height", {8000, 1e-6}, 0, 4000, 200, true, true, true},
        {"NaN height", {nan}, 0, 4000, 200, true, false, false},
        {"soil 10000", {8000}, 10000, 4000, 200, true, true, true},
        {"soil above 10000", {8000}, 10000.01, 4000, 200, true, true, false},
        {"negative soil", {8000}, -1, 4000, 200, true, true, false},
        {"top as wide as bottom", {8000}, 0, 4000, 4000, true, true, false},
        {"top wider, brace off", {8000}, 0, 4000, 5000, false, true, true},
        {"zero top width", {8000}, 0, 4000, 0, true, true, false},
    };
    for (const auto& c : cases) {
        Params p;
        p.heights = c.heights;
        p.soil = c.soil;
        p.braceBottom = c.bottom;
        p.braceTop = c.top;
        p.hasBrace = c.brace;
        EXPECT_EQ(c.heightsAccepted, p.HeightsAccepted()) << c.what;
        EXPECT_EQ(c.drawable, p.CanDraw()) << c.what;
    }
}

TEST_F(PipeColumnParams, SaveWritesThroughTheSettersAndRefusedValuesKeepTheStoredOnes) {
    const KX_ID id = NewInDocument<MIRU_CirclePipeColumn>();
    MIRU_CirclePipeColumn& column = ObjectOf<MIRU_CirclePipeColumn>(id);
    // Taken before the save, to show that saving with hasExtra still true keeps the same
    // ground-wire column.
    const KX_ID gclr = column.GetGCLR();

    Params p = Params::FromObject(column);
    p.name = "柱A";
    p.heights = {6000, 7000};
    p.soil = 1500;
    p.braceBottom = 3000;
    p.braceTop = 300;
    p.hasBrace = false;
    p.shape = 1.5;
    p.vibration = 1.25;
    // One strut matches the single joint between the two heights set above.
    p.strutSecs = {MIRU_SectionMgr::Instance()->CreateLibrarySection(1, "L63X5")};
    p.SaveToObject(column);
    EXPECT_EQ("柱A", column.GetFrameName());
    EXPECT_EQ((std::vector<double>{6000, 7000}), column.GetLengthZs());
    EXPECT_EQ(1500.0, column.GetLengthSoil());
    EXPECT_EQ(3000.0, column.GetLengthYB());
    EXPECT_EQ(300.0, column.GetLengthYT());
    EXPECT_FALSE(column.GetHasBrace());
    EXPECT_EQ((std::vector<std::string>{"L63X5"}), SectionNames(column.GetBeamSecSub()));
    EXPECT_EQ(1.5, column.GetLoadWind().shape);
    EXPECT_EQ(1.25, column.GetLoadWind().vibration);
    EXPECT_EQ(gclr, column.GetGCLR());

    // Refused: zero widths, soil of 100000, an invalid section, an empty strut list. The stored values stay.
    Params refused = Params::FromObject(column);
    // The bottom width is zero and the top width is 100000, and both stored widths must survive
    // the save.
    refused.braceBottom = 0;
    refused.braceTop = 100000;
    refused.soil = 100000;
    refused.columnSec = KX_ID();
    refused.strutSecs.clear();
    refused.SaveToObject(column);
    EXPECT_EQ(3000.0, column.GetLengthYB());
    EXPECT_EQ(300.0, column.GetLengthYT());
    EXPECT_EQ(1500.0, column.GetLengthSoil());
    EXPECT_EQ("D325X16.0", SectionName(column.GetColumnSec()));
    // The column still has two heights and so one joint; the empty list must not strip its strut.
    EXPECT_EQ((std::vector<std::string>{"L63X5"}), SectionNames(column.GetBeamSecSub()));

    // Switched off, the ground-wire column is cleared, whatever the choice.
    Params off = Params::FromObject(column);
    // The gclr field still holds the valid id read from the column, so the flag alone has to
    // decide.
    off.hasExtra = false;
    off.SaveToObject(column);
    EXPECT_FALSE(column.GetHasExtra());
    EXPECT_FALSE(column.GetGCLR().IsValid());
}

} // namespace
} // namespace miru::testing
