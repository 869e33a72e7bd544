// The axis-grid dialog's parameters without a window: loading the texts, the bounded spacing parse, the
// origin rule and the write through the grid's setters.
#include "module/MIRU_Dlg_OrthGrids_Params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "testing.h"

namespace {

// Exercises the dialog's parameter object on real grids made in the current document, with no
// dialog open. A test loads the texts with FromObject, changes them and saves them back, or calls
// the static parse and apply functions directly, then reads the grid through its getters. The host
// is reset before and after every test, so each one starts from a fresh state.
class OrthGridParams : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }

    // The local wrapper ends with this function while the returned reference is still used, so the
    // tests rely on the document's object outliving the wrapper.
    MIRU_OrthGrids& NewGrid() {
        MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
        EXPECT_NE(grid.Ptr(), nullptr);
        return *grid.Ptr();
    }
};

TEST_F(OrthGridParams, LoadsTheTextsOfANewGrid) {
    const MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(NewGrid());
    EXPECT_EQ(p.xDistances, "20000,25000*3,20000");
    EXPECT_EQ(p.yDistances, "22500*2");
    EXPECT_EQ(p.angle, "0.0");
    EXPECT_EQ(p.origin, "0.0,0.0");
}

TEST_F(OrthGridParams, LoadsAngleInDegreesAndOriginWithOneDecimal) {
    MIRU_OrthGrids& grid = NewGrid();
    // The setter takes radians: this value is pi/6, which the loaded text shows as 30.0 degrees.
    ASSERT_TRUE(grid.SetRadianXY(0.5235987755982988));
    // 1.23456 is cut to 1.2, and -2.25, an exact tie in binary, rounds to the even digit and gives
    // -2.2. The z of 500 has no place in the text.
    grid.SetOriginPnt(gePoint3d(1.23456, -2.25, 500));
    const MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
    EXPECT_EQ(p.angle, "30.0");
    EXPECT_EQ(p.origin, "1.2,-2.2");
}

TEST_F(OrthGridParams, SpacingTextsAreCountedBeforeTheyAreExpanded) {
    struct Case {
        const char* text;
        bool accepted;
        std::size_t count;
    };
    // A piece is a spacing, optionally followed by a star and a repeat count, and the limit of
    // 1000 holds for the whole text: "999*999,5" makes 999 + 1 = 1000 and passes. Blanks and a
    // trailing comma add nothing, so " 20000, 25000 * 3 ," gives 1 + 3 = 4. An empty text is a
    // valid, empty list.
    const Case cases[] = {
        {"1000*1000", true, 1000},   {"999*999,5", true, 1000},  {"1000*1001", false, 0},
        {"1*2000000000", false, 0},  {"5,1*1e300", false, 0},        {"0.5,5000", true, 2},
        {"", true, 0},               {"20000,25000*3,20000", true, 5}, {" 20000, 25000 * 3 ,", true, 4},
    };
    for (const Case& c : cases) {
        // The 42 is a marker. A refused text must leave it untouched, and an accepted one must
        // replace it, since appending would make the size one too large.
        std::vector<double> values{42.0};
        const bool ok = MIRU_OrthGridParams::ParseSpacings(c.text, values);
        EXPECT_EQ(ok, c.accepted) << c.text;
        if (ok)
            EXPECT_EQ(values.size(), c.count) << c.text;
        else
            EXPECT_EQ(values, std::vector<double>{42.0}) << c.text;
    }
}

TEST_F(OrthGridParams, SpacingTextsWithAPieceThatIsNoSpacingAreRefusedWhole) {
    // Nothing is left out in silence: a piece that is no number, or no spacing the grid takes, refuses
    // the whole text and the grid keeps its list.
    const char* const refused[] = {"7500,abc", "0,5000",   "-100,5000", "5000,1000000", "7500x",
                                   "0x10",     "5000*0",   "5000*1.5",  "5000*abc",     "inf",
                                   "nan,5000", "5000,*3",  "1e400"};
    // Both ends of the range are covered: 0 and -100 are too small, 1000000 is too large. Forms
    // that a C number parser would take, such as "0x10", "inf" and "nan", are refused as well, and
    // so are a count of zero, a fractional count and a star without a spacing before it.
    for (const char* text : refused) {
        MIRU_OrthGrids& grid = NewGrid();
        const std::vector<double> before = grid.GetXDistances();
        std::vector<double> values{42.0};
        EXPECT_FALSE(MIRU_OrthGridParams::ParseSpacings(text, values)) << text;
        EXPECT_EQ(values, std::vector<double>{42.0}) << text;
        EXPECT_FALSE(MIRU_OrthGridParams::ApplySpacings(grid, MIRU_GridAxis::X, text)) << text;
        EXPECT_EQ(grid.GetXDistances(), before) << text;
    }
    MIRU_OrthGrids& grid = NewGrid();
    // A leading plus sign and an exponent are valid, and 999999 is still within the range.
    // "1.5e3*2" expands to 1500 twice, so three pieces give four spacings.
    ASSERT_TRUE(MIRU_OrthGridParams::ApplySpacings(grid, MIRU_GridAxis::Y, "+5000,999999,1.5e3*2"));
    EXPECT_EQ(grid.GetYDistances(), (std::vector<double>{5000, 999999, 1500, 1500}));
}

TEST_F(OrthGridParams, TooManySpacingsChangeNothing) {
    MIRU_OrthGrids& grid = NewGrid();
    const std::vector<double> before = grid.GetXDistances();
    // One spacing over the limit is enough for a refusal. The next text must be refused by its
    // count alone, as expanding it would need two thousand million values.
    EXPECT_FALSE(MIRU_OrthGridParams::ApplySpacings(grid, MIRU_GridAxis::X, "1000*1001"));
    EXPECT_FALSE(MIRU_OrthGridParams::ApplySpacings(grid, MIRU_GridAxis::X, "1*2000000000"));
    EXPECT_EQ(grid.GetXDistances(), before);
}

TEST_F(OrthGridParams, OriginTextNeedsExactlyTwoNumbers) {
    MIRU_OrthGrids& grid = NewGrid();
    // The z is not zero, so a text that wrongly reset it would show up in the comparison.
    grid.SetOriginPnt(gePoint3d(7, 8, 500));
    struct Case {
        const char* text;
        gePoint3d expected;
    };
    // Anything but two finite numbers leaves the loaded point (7, 8, 500) in place. The star form
    // is valid for spacings only, so "300*1" is refused here although it would expand to a single
    // number.
    const Case cases[] = {
        {"100,200", {100, 200, 500}},  // z is kept
        {"100", {7, 8, 500}},
        {"100,200,300", {7, 8, 500}},
        {"abc", {7, 8, 500}},
        {"1*2000000000", {7, 8, 500}},
        {"-5.5, 300 ", {-5.5, 300, 500}},
        {"-5.5,300*1", {7, 8, 500}},
        {"100a,200", {7, 8, 500}},
        {"nan,nan", {7, 8, 500}},
        {"nan,0", {7, 8, 500}},
        {"0,inf", {7, 8, 500}},
        {"1e999,0", {7, 8, 500}},
    };
    for (const Case& c : cases) {
        MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
        p.SetOriginText(c.text);
        EXPECT_EQ(p.originPnt, c.expected) << c.text;
        // The typed text is kept even when the point is not taken from it, so text and point can
        // differ until the text is mended.
        EXPECT_EQ(p.origin, c.text);
    }
}

TEST_F(OrthGridParams, OkTakesOnlyTypedNumbersForTheOriginAndTheAngle) {
    MIRU_OrthGrids& grid = NewGrid();
    const struct {
        const char* origin;  // null: the loaded text
        const char* angle;   // null: the loaded text
        bool acceptable;
    } cases[] = {
        {nullptr, nullptr, true},   {"100,200", nullptr, true}, {" -5 , 1e3 ", nullptr, true},
        {"nan,nan", nullptr, false}, {"100", nullptr, false},    {"1,2,3", nullptr, false},
        {"8,5a", nullptr, false},    {"", nullptr, false},       {nullptr, "30", true},
        {nullptr, "-180", true},     {nullptr, "200", false},    {nullptr, "nan", false},
        {nullptr, "30deg", false},   {nullptr, "", false},
    };
    for (const auto& c : cases) {
        MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
        // A null entry leaves the loaded text alone, so the first row proves that a freshly loaded
        // object is acceptable as it stands. Unlike an empty spacing text, an empty origin or
        // angle is refused.
        if (c.origin) p.SetOriginText(c.origin);
        if (c.angle) p.angle = c.angle;
        EXPECT_EQ(p.FieldsAcceptable(), c.acceptable) << (c.origin ? c.origin : "-") << " " << (c.angle ? c.angle : "-");
    }
}

TEST_F(OrthGridParams, UntouchedOriginAndAngleSurviveASave) {
    MIRU_OrthGrids& grid = NewGrid();
    grid.SetOriginPnt(gePoint3d(1.23456, 2, 500));
    // 0.1 radian is shown as 5.7 degrees, which would convert back to about 0.0995. The exact
    // comparison below therefore fails if an untouched field is saved from its rounded text.
    ASSERT_TRUE(grid.SetRadianXY(0.1));
    MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
    p.SetOriginText(p.origin);  // the field's own change notification when the text is shown
    EXPECT_TRUE(p.SaveToObject(grid));
    EXPECT_EQ(grid.GetOriginPnt(), gePoint3d(1.23456, 2, 500));
    EXPECT_EQ(grid.GetRadianXY(), 0.1);
}

TEST_F(OrthGridParams, TheLoadedOriginTypedBackAfterAnotherIsTheGridsOwn) {
    MIRU_OrthGrids& grid = NewGrid();
    grid.SetOriginPnt(gePoint3d(1.23456, 2, 500));
    MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
    p.SetOriginText(p.origin);
    // Another origin is taken in between, so the exact loaded point has to be remembered apart
    // from originPnt. Parsing "1.2,2.0" afresh would give x = 1.2 instead of 1.23456.
    p.SetOriginText("5000,5000");
    EXPECT_EQ(p.originPnt, gePoint3d(5000, 5000, 500));
    p.SetOriginText("1.2,2.0");  // the loaded text again
    EXPECT_TRUE(p.SaveToObject(grid));
    EXPECT_EQ(grid.GetOriginPnt(), gePoint3d(1.23456, 2, 500));
}

TEST_F(OrthGridParams, SaveWritesAngleInRadiansAndRefusesBeyondHalfATurn) {
    MIRU_OrthGrids& grid = NewGrid();
    MIRU_OrthGridParams p = MIRU_OrthGridParams::FromObject(grid);
    p.angle = "30";
    p.SetOriginText("100,200");
    p.xDistances = "6000*2";
    EXPECT_TRUE(p.SaveToObject(grid));
    EXPECT_EQ(grid.GetRadianXY(), 0.5235987755982988);
    EXPECT_EQ(MIRU_OrthGridParams::FromObject(grid).angle, "30.0");
    EXPECT_EQ(grid.GetOriginPnt(), gePoint3d(100, 200, 0));
    EXPECT_EQ(grid.GetXDistances(), (std::vector<double>{6000, 6000}));

    // The same parameter object is saved again: a refused angle must leave the radians of the
    // earlier save in the grid.
    p.angle = "200";
    EXPECT_FALSE(p.SaveToObject(grid));
    EXPECT_EQ(grid.GetRadianXY(), 0.5235987755982988);
    // The limit itself is allowed, so -180 is stored as exactly -pi.
    p.angle = "-180";
    EXPECT_TRUE(p.SaveToObject(grid));
    EXPECT_EQ(grid.GetRadianXY(), -3.141592653589793);
}

} // namespace
