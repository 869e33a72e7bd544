// The axis grid object: defaults, checks and limits of its members, their texts, the bounded spacing
// parse, the axis-line layout and the erasing of drawn lines.
#include "model/MIRU_OrthGrids.h"

#include <cmath>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "kx/kx_testing.h"
#include "p4k.h"
#include "platform.h"
#include "testing.h"

namespace {

// Must be the double nearest to pi, since the tests compare it exactly with the angle read from a
// stored text.
constexpr double kPi = 3.141592653589793;

// Gives each test a fresh host with one new grid. The grid is kept by id and looked up at each
// call, so the helpers still work after the document has been saved and read again.
class OrthGrids : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        MIRU_NewObject<MIRU_OrthGrids> created(cur_rq_doc().Ptr());
        ASSERT_NE(created.Ptr(), nullptr);
        id = created->GetID();
    }
    void TearDown() override { host::testing::resetHost(); }

    MIRU_OrthGrids& grid() { return *MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr(); }
    // The map makes single members easy to reach but sorts them by name. A test of the member
    // order has to read the snapshot itself.
    std::map<std::string, std::string> texts() {
        const miru::MemberTexts all = miru::SnapshotMembers(grid());
        return {all.begin(), all.end()};
    }

    KX_ID id;
};

TEST_F(OrthGrids, ANewGridHasTheDefaults) {
    EXPECT_EQ(grid().GetOriginPnt(), gePoint3d(0, 0, 0));
    // The layout test builds on these defaults: the five X spacings add up to 115000 and the two Y
    // spacings to 45000.
    EXPECT_EQ(grid().GetXDistances(), (std::vector<double>{20000, 25000, 25000, 25000, 20000}));
    EXPECT_EQ(grid().GetYDistances(), (std::vector<double>{22500, 22500}));
    EXPECT_EQ(grid().GetRadianXY(), 0.0);
    EXPECT_TRUE(grid().GetEntities().empty());
    EXPECT_EQ(grid().GetFrameName(), "");
    EXPECT_TRUE(grid().GetSectionIDs().empty());
}

TEST_F(OrthGrids, TheMembersAreWrittenInTheirTextForms) {
    EXPECT_EQ(texts(), (std::map<std::string, std::string>{
                           {"FrameName", ""},
                           {"FrameID", ""},
                           {"OriginPnt", "0.,0.,0."},
                           {"XDistances", "20000.;25000.;25000.;25000.;20000.;"},
                           {"YDistances", "22500.;22500.;"},
                           {"RadianXY", "0."},
                           {"Entities", ""},
                       }));
    // The comparison above goes through a map and cannot see the order, so the names are checked
    // again from the snapshot.
    std::vector<std::string> order;
    for (const auto& [name, text] : miru::SnapshotMembers(grid())) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"FrameName", "FrameID", "OriginPnt", "XDistances", "YDistances",
                                               "RadianXY", "Entities"}));
}

TEST_F(OrthGrids, SpacingsAreFromZeroToBelowAMillion) {
    // Both limits have a small tolerance. Slightly below zero, -1e-7 still passes and -1e-6 does
    // not; at the top 999999.999998 passes, while 999999.9999995 already counts as a million. NaN
    // needs its own case, because any ordered comparison with it is false.
    const std::pair<double, bool> cases[] = {
        {0, true},         {-1e-7, true},   {999999, true},    {999999.999998, true}, {1000000, false},
        {999999.9999995, false}, {-1, false}, {-1e-6, false}, {std::nan(""), false},  {25000, true},
    };
    for (const auto& [v, valid] : cases) {
        EXPECT_EQ(grid().CheckXDistancesElement(v), valid) << v;
        EXPECT_EQ(grid().CheckYDistancesElement(v), valid) << v;
    }
}

TEST_F(OrthGrids, SpacingListsRefuseEmptyOrBadListsAndKeepTheOld) {
    const std::vector<double> before = grid().GetXDistances();
    // One bad value refuses the whole list, so neither 1000 nor 3000 is taken over. An empty list
    // is refused as well; ClearXDistances is the way to get one.
    EXPECT_FALSE(grid().SetXDistances({}));
    EXPECT_FALSE(grid().SetXDistances({1000, -5}));
    EXPECT_FALSE(grid().AppendAllXDistances({3000, 1000000}));
    EXPECT_FALSE(grid().AppendXDistances(-5));
    EXPECT_EQ(grid().GetXDistances(), before);

    // Unlike AppendAllXDistances, this one judges each value by itself: -5 is left out, while 3000
    // and 4000 are appended.
    grid().AppendEachXDistances({3000, -5, 4000});
    EXPECT_EQ(grid().GetXDistances(), (std::vector<double>{20000, 25000, 25000, 25000, 20000, 3000, 4000}));

    ASSERT_TRUE(grid().SetXDistances({20000, 25000, 25000, 25000, 20000}));
    // Removal goes by value and takes out each spacing equal to 25000, here three of them, not
    // just the first.
    grid().RemoveXDistances(25000);
    EXPECT_EQ(grid().GetXDistances(), (std::vector<double>{20000, 20000}));
    EXPECT_EQ(grid().GetXDistanceCount(), 2);
    EXPECT_EQ(grid().GetXDistanceAt(1), 20000.0);
    // An index outside the list gives 0. As 0 is also a valid spacing, a caller that has to tell
    // the two apart needs GetXDistanceCount().
    EXPECT_EQ(grid().GetXDistanceAt(2), 0.0);
    EXPECT_EQ(grid().GetXDistanceAt(-1), 0.0);
    EXPECT_EQ(grid().GetYDistanceCount(), 2);
    EXPECT_EQ(grid().GetYDistanceAt(0), 22500.0);
}

TEST_F(OrthGrids, TheAngleIsWithinPlusMinusPi) {
    ASSERT_TRUE(grid().SetRadianXY(1.0));
    EXPECT_FALSE(grid().SetRadianXY(3.2));
    EXPECT_FALSE(grid().SetRadianXY(-3.2));
    EXPECT_FALSE(grid().SetRadianXY(std::nan("")));
    // The refused angles, NaN among them, must leave the earlier 1.0 in place.
    EXPECT_EQ(grid().GetRadianXY(), 1.0);
    EXPECT_TRUE(grid().SetRadianXY(-kPi));
    // The limit has a tolerance of about 1e-6, so an angle that lands slightly above pi through
    // rounding is still taken: 9e-7 above passes, 1.1e-6 above does not.
    EXPECT_TRUE(grid().SetRadianXY(kPi + 9e-7));
    EXPECT_FALSE(grid().SetRadianXY(kPi + 1.1e-6));
    grid().ClearRadianXY();
    EXPECT_EQ(grid().GetRadianXY(), 0.0);
}

TEST_F(OrthGrids, StoredTextsThatFailTheChecksAreNotTaken) {
    ASSERT_TRUE(grid().SetRadianXY(0.5));
    const auto before = texts();
    // Each text fails for a reason of its own: an empty spacing list, a negative spacing, an angle
    // above pi and an empty entity list. None of them may change its member.
    EXPECT_FALSE(miru::RestoreMembers(grid(), {{"XDistances", ""},
                                               {"YDistances", "1000.;-1.;"},
                                               {"RadianXY", "4."},
                                               {"Entities", ""}}));
    EXPECT_EQ(texts(), before);

    EXPECT_TRUE(miru::RestoreMembers(grid(), {{"OriginPnt", "1.5,-2.,300."},
                                              {"XDistances", "6000.;0.;"},
                                              {"RadianXY", "-3.1415926535897931"}}));
    EXPECT_EQ(grid().GetOriginPnt(), gePoint3d(1.5, -2, 300));
    EXPECT_EQ(grid().GetXDistances(), (std::vector<double>{6000, 0}));
    // The comparison is exact: reading the 17 digits must give back the same double, without a
    // rounding step in between.
    EXPECT_EQ(grid().GetRadianXY(), -kPi);
}

// A stored grid takes no more spacings than the dialog: 1000 per direction. A longer list is refused, as
// the read of a document holding one refuses it, so that activation never lays out millions of lines.
TEST_F(OrthGrids, AtMostAThousandSpacingsAreTaken) {
    // A short list that is easy to recognise; it must still be there after each of the longer ones
    // has been refused.
    ASSERT_TRUE(grid().SetXDistances({5000}));
    EXPECT_TRUE(grid().SetYDistances(std::vector<double>(1000, 10.0)));
    EXPECT_FALSE(grid().SetXDistances(std::vector<double>(1001, 10.0)));
    // The Y list already holds 1000 spacings, so the limit also applies to appending a single
    // valid value.
    EXPECT_FALSE(grid().AppendYDistances(10.0));
    EXPECT_EQ(grid().GetXDistances(), std::vector<double>{5000});
    EXPECT_EQ(grid().GetYDistances().size(), 1000u);

    // A million spacings make a text of three million characters. The reader has to apply the same
    // limit as the setters.
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "1.;";
    EXPECT_FALSE(miru::RestoreMembers(grid(), {{"XDistances", huge}}));
    EXPECT_EQ(grid().GetXDistances(), std::vector<double>{5000});
}

// The line offsets are the running sums of the spacings, added in list order.
TEST_F(OrthGrids, TheLayoutOffsetsAreTheRunningSumsOfTheSpacings) {
    std::vector<double> x, y;
    for (int i = 0; i < 1000; ++i) x.push_back(0.1 + i * 0.37);
    for (int j = 0; j < 3; ++j) y.push_back(1000.0 / (j + 3));
    ASSERT_TRUE(grid().SetXDistances(x));
    ASSERT_TRUE(grid().SetYDistances(y));
    ASSERT_TRUE(grid().SetRadianXY(0.0));
    const std::vector<MIRU_AxisSegment> segments = grid().AxisLayout(gePoint3d(0, 0, 0));
    // n spacings give n + 1 lines. The 1001 lines along v have 3 segments each and the 4 lines
    // along u have 1000 each, 7003 in all.
    ASSERT_EQ(segments.size(), 1001u * 3u + 4u * 1000u);
    for (int i = 0; i <= 1000; i += 97) {
        for (int j = 0; j < 3; ++j) {
            // Lines along v come first, one X station after the other, so segment j of line i has
            // the index i * 3 + j. The loop samples every 97th station.
            const MIRU_AxisSegment& s = segments[static_cast<std::size_t>(i * 3 + j)];
            // The segment starts at the sum of the first i X spacings and the first j Y spacings.
            // With a thousand uneven fractions, an offset that drifted from the running sum would
            // show.
            EXPECT_NEAR(s.start.x, f64VectorSum(x, i), 1e-9);
            EXPECT_NEAR(s.start.y, f64VectorSum(y, j), 1e-9);
        }
    }
}

TEST_F(OrthGrids, EntitiesAreTheHandleTextsEachFollowedBySemicolon) {
    // Real lines are drawn so that the three handles are ones the host gave out, not made-up
    // values.
    const qDataBlock32 a = libP4K::AddLine4({0, 0, 0}, {1, 0, 0}, 100, 1, "轴线X", "");
    const qDataBlock32 b = libP4K::AddLine4({0, 0, 0}, {0, 1, 0}, 100, 1, "轴线Y", "");
    const qDataBlock32 c = libP4K::AddLine4({0, 0, 0}, {1, 1, 0}, 100, 1, "轴线Y", "");
    ASSERT_TRUE(grid().SetEntities({a, b, c}));
    EXPECT_EQ(texts()["Entities"], a.ToqAStr() + ";" + b.ToqAStr() + ";" + c.ToqAStr() + ";");
    EXPECT_FALSE(grid().SetEntities({}));  // no segment drawn: the old list stays
    EXPECT_EQ(grid().GetEntities().size(), 3u);

    // Reading replaces the list: of the three handles only b is left.
    ASSERT_TRUE(miru::RestoreMembers(grid(), {{"Entities", b.ToqAStr() + ";"}}));
    EXPECT_EQ(grid().GetEntities(), (std::vector<qDataBlock32>{b}));
}

TEST_F(OrthGrids, EraseRemovesTheDrawnSegmentsAndForgetsThem) {
    host::testing::CallLogScope recordCalls;
    std::vector<qDataBlock32> handles;
    // One line is drawn for each segment of the default layout, so the grid holds 27 handles to
    // erase.
    for (const MIRU_AxisSegment& s : grid().AxisLayout(grid().GetOriginPnt()))
        handles.push_back(libP4K::AddLine4(s.start, s.end, 100, 1, s.text, ""));
    ASSERT_TRUE(grid().SetEntities(handles));
    // The count is taken just before the erasing and subtracted afterwards, so earlier calls do
    // not matter. One removal per handle is expected.
    const std::size_t before = host::testing::countCalls("libP4K::RemoveEntity");
    grid().EraseEntities();
    EXPECT_EQ(host::testing::countCalls("libP4K::RemoveEntity") - before, handles.size());
    EXPECT_TRUE(grid().GetEntities().empty());
}

TEST_F(OrthGrids, TheDefaultLayoutHasTwelveLinesAlongVThenFifteenAlongU) {
    const std::vector<MIRU_AxisSegment> segments = grid().AxisLayout(gePoint3d(0, 0, 0));
    // Six X stations with 2 segments each make 12 along v, and three Y stations with 5 segments
    // each make 15 along u.
    ASSERT_EQ(segments.size(), 27u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(segments[i].text, "轴线Y") << i;
    for (std::size_t i = 12; i < 27; ++i) EXPECT_EQ(segments[i].text, "轴线X") << i;
    EXPECT_EQ(segments[0].start, gePoint3d(0, 0, 0));
    EXPECT_NEAR(segments[0].end.y, 22500, 1e-9);
    EXPECT_NEAR(segments[0].end.x, 0, 1e-9);
    // Lines along v at x = 0, 20000, 45000, ...; the last one ends at the far corner.
    EXPECT_NEAR(segments[2].start.x, 20000, 1e-9);
    EXPECT_NEAR(segments[11].end.x, 115000, 1e-9);
    EXPECT_NEAR(segments[11].end.y, 45000, 1e-9);
    // Lines along u at y = 0, 22500, 45000, each cut at every x station.
    EXPECT_NEAR(segments[12].end.x, 20000, 1e-9);
    // Index 17 is 12 + 5, the first segment of the second line along u, which therefore lies at y
    // = 22500.
    EXPECT_NEAR(segments[17].start.y, 22500, 1e-9);
    EXPECT_NEAR(segments[26].start.x, 95000, 1e-9);
    EXPECT_NEAR(segments[26].end.x, 115000, 1e-9);
}

TEST_F(OrthGrids, TheLayoutTurnsWithTheAngleAndStaysInTheOriginsPlane) {
    ASSERT_TRUE(grid().SetXDistances({1000}));
    ASSERT_TRUE(grid().SetYDistances({2000}));
    ASSERT_TRUE(grid().SetRadianXY(kPi / 2));
    const std::vector<MIRU_AxisSegment> segments = grid().AxisLayout(gePoint3d(100, 200, 50));
    ASSERT_EQ(segments.size(), 4u);
    // v = (-1, 0, 0) and u = (0, 1, 0).
    EXPECT_NEAR(segments[0].end.x, 100 - 2000, 1e-9);
    EXPECT_NEAR(segments[0].end.y, 200, 1e-9);
    // The second line along v is moved by the X spacing along u, which now points in the y
    // direction.
    EXPECT_NEAR(segments[1].start.y, 200 + 1000, 1e-9);
    for (const MIRU_AxisSegment& s : segments) {
        // The turn is about the vertical axis only, so z is the origin's 50 exactly and needs no
        // tolerance.
        EXPECT_EQ(s.start.z, 50.0);
        EXPECT_EQ(s.end.z, 50.0);
    }
}

TEST_F(OrthGrids, EmptyListsDrawOnlyWhatTheOtherListGives) {
    grid().ClearXDistances();
    // Without X spacings there is one X station with 2 segments, and the three lines along u have
    // none. With both lists empty nothing is left to draw.
    EXPECT_EQ(grid().AxisLayout({}).size(), 2u);  // one line along v of m segments
    grid().ClearYDistances();
    EXPECT_TRUE(grid().AxisLayout({}).empty());
    ASSERT_TRUE(grid().SetXDistances({1, 2, 3}));
    EXPECT_EQ(grid().AxisLayout({}).size(), 3u);  // one line along u of n segments
}

TEST_F(OrthGrids, SpacingTextsAreCountedBeforeTheyAreExpanded) {
    struct Case {
        const char* text;
        bool accepted;
        std::size_t count;
    };
    // "25000*3" stands for three equal spacings, so the first text gives 1 + 3 + 1 = 5. The limit
    // applies to the total, not to a single item: "1000*999,5" just fits and "1000*1000,5" is one
    // too many.
    const Case cases[] = {
        {"20000,25000*3,20000", true, 5},
        {"22500*2", true, 2},
        {"1000*1000", true, 1000},
        {"1000*999,5", true, 1000},
        {"1000*1001", false, 0},
        {"1000*1000,5", false, 0},
        {"1*2000000000", false, 0},
        {"1*99999999999999999999999", false, 0},
        {"1*2.5", true, 1},  // not a whole count: one copy
        {"", true, 0},
    };
    for (const Case& c : cases) {
        // The list starts with a value that no text here produces. An accepted text must replace
        // it, even the empty one, which leaves no values; a refused text must leave it.
        std::vector<double> values = {-1};
        EXPECT_EQ(MIRU_OrthGrids::ParseSpacings(c.text, MIRU_OrthGrids::kMaxSpacingValues, values), c.accepted)
            << c.text;
        if (c.accepted)
            EXPECT_EQ(values.size(), c.count) << c.text;
        else
            EXPECT_EQ(values, (std::vector<double>{-1})) << c.text;
    }
    std::vector<double> two;
    // The limit is inclusive: two values fit into a limit of 2, a third one is refused.
    EXPECT_TRUE(MIRU_OrthGrids::ParseSpacings("100,200", 2, two));
    EXPECT_EQ(two, (std::vector<double>{100, 200}));
    EXPECT_FALSE(MIRU_OrthGrids::ParseSpacings("100,200,300", 2, two));
}

TEST_F(OrthGrids, AGridSurvivesASaveAndARead) {
    const std::string folder = ::testing::TempDir() + "miru_orthgrids_test";
    host::testing::setProject(folder + "/", "P1");
    // The values have fractions that a shortened number format would cut off, and an angle exactly
    // at the limit, which the check must accept again when reading.
    grid().SetOriginPnt(gePoint3d(1.23456, 2, 500));
    ASSERT_TRUE(grid().SetXDistances({0.1, 1e-3, 999999}));
    ASSERT_TRUE(grid().SetRadianXY(-kPi));
    const auto before = texts();
    ASSERT_TRUE(SaveDocument());
    ASSERT_TRUE(ReadDocument());
    // The grid must be found under the id it had before the save. The helpers below look it up by
    // that id and would otherwise dereference null.
    ASSERT_NE(MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr(), nullptr);
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(grid().GetOriginPnt(), gePoint3d(1.23456, 2, 500));
    EXPECT_EQ(grid().GetRadianXY(), -kPi);
    std::filesystem::remove_all(folder);
}

} // namespace
