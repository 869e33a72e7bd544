// The values behind the pipe ground-wire column editor: what a column gives, the ground-wire switch, the
// height and segment rules, the program records, the refusals of OK, the write through the setters, and
// the preview of the default column-top column against a golden drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "editors/gclr/MIRU_GCLRLatticePrograms.h"
#include "p4k/p4k_testing.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/editors/gclr/MIRU_GCLR_CP_fixture.h"

namespace miru::testing {
namespace {

namespace programs = miru::gclrprograms;

using GCLRParams = GCLRTest;

TEST_F(GCLRParams, AColumnTopColumnGivesItsProgramWithEveryDirection) {
    const Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    EXPECT_TRUE(p.groundColumn);
    EXPECT_EQ(3000.0, p.height);
    EXPECT_TRUE(p.lengths.empty());
    EXPECT_EQ((std::vector<std::string>{"GX_1"}), p.ProgramNames());
    EXPECT_EQ((std::vector<Row>{{3000, 0, true}, {3000, 90, false}, {3000, 180, false}, {3000, 270, false}}), p.rows);
    // A standalone one has no ground-wire part, so no programs are shown.
    const Params single = Params::FromObject(GCLR(ListedGCLR("B", true)));
    EXPECT_FALSE(single.groundColumn);
    EXPECT_TRUE(single.programs.empty());
    EXPECT_TRUE(single.rows.empty());
    EXPECT_EQ((std::vector<double>{3000, 3000, 3000}), single.lengths);
}

TEST_F(GCLRParams, TheGroundWireSwitchAndTheHeight) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", true)));
    p.SwitchGroundColumn(true);
    EXPECT_EQ(3000.0, p.height);
    EXPECT_EQ((std::vector<Row>{{3000, 0, false}, {3000, 90, false}, {3000, 180, false}, {3000, 270, false}}), p.rows);
    p.rows[1].used = true;
    EXPECT_EQ("GX_1", programs::Add(p.programs, p.rows));
    EXPECT_EQ("GX_2", programs::Add(p.programs, p.rows));
    p.SetHeight(4500);
    for (const GCLRHangLineProgramInfo& record : p.programs)
        for (const Row& row : record.rows) EXPECT_EQ(4500.0, row.height);
    for (const Row& row : p.rows) EXPECT_EQ(4500.0, row.height);
    // Off drops the added programs and empties the loaded ones (OK destroys their objects).
    Params loaded = Params::FromObject(GCLR(ListedGCLR("C", false)));
    (void)programs::Add(loaded.programs, loaded.rows);
    loaded.SwitchGroundColumn(false);
    ASSERT_EQ(1u, loaded.programs.size());
    EXPECT_TRUE(loaded.programs[0].program.IsValid());
    EXPECT_TRUE(loaded.programs[0].rows.empty());
    EXPECT_TRUE(loaded.ProgramNames().empty());
    EXPECT_EQ(0.0, loaded.height);
    // On again: no program is listed, so every direction is offered again.
    loaded.SwitchGroundColumn(true);
    EXPECT_EQ(4u, loaded.rows.size());
}

TEST_F(GCLRParams, ProgramRecordsFindReplaceAndDeleteByName) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    const std::string added = programs::Add(p.programs, p.rows);
    EXPECT_EQ("GX_2", added);
    std::vector<Row> rows = p.rows;
    rows[2].used = true;
    EXPECT_TRUE(programs::Store(p.programs, "GX_2", rows));
    EXPECT_EQ(rows, p.RowsFor("GX_2"));
    EXPECT_EQ(4u, p.RowsFor("无").size());
    EXPECT_TRUE(p.RowsFor("GX_9").empty());
    // An empty name (an empty list box) changes nothing.
    EXPECT_FALSE(programs::Store(p.programs, "", rows));
    EXPECT_FALSE(programs::Delete(p.programs, ""));
    // The loaded program stays as an emptied record, the added one goes.
    EXPECT_TRUE(programs::Delete(p.programs, "GX_1"));
    EXPECT_TRUE(programs::Delete(p.programs, "GX_2"));
    ASSERT_EQ(1u, p.programs.size());
    EXPECT_TRUE(p.programs[0].rows.empty());
    EXPECT_FALSE(programs::Store(p.programs, "", rows));
    EXPECT_TRUE(p.programs[0].rows.empty());
}

TEST_F(GCLRParams, OkRefusesAColumnWithoutPartsAndNumbersTheColumnWouldNotTake) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        bool ground;
        std::vector<double> lengths;
        double height;
        double vibration;
        const wchar_t* refusal;
    } cases[] = {
        {"both parts", true, {3000}, 3000, 1.3, L""},
        {"ground-wire part alone", true, {}, 3000, 1.3, L""},
        {"rod alone", false, {3000, 3000}, 0, 1.3, L""},
        {"neither part", false, {}, 0, 1.3, L"地线柱避雷针不能同时不存在，请更改！"},
        {"a rod segment of 0", false, {3000, 0}, 0, 1.3, L"段高度不正确，请更改！"},
        {"a ground-wire part of 0", true, {3000}, 0, 1.3, L"参数不正确，请更改！"},
        {"a coefficient that is no number", true, {3000}, 3000, nan, L"参数不正确，请更改！"},
    };
    for (const auto& c : cases) {
        Params p;
        p.groundColumn = c.ground;
        p.lengths = c.lengths;
        p.height = c.height;
        p.vibration = c.vibration;
        p.shape = 2.0;
        EXPECT_EQ(std::wstring(c.refusal), p.Refusal()) << c.what;
    }
}

TEST_F(GCLRParams, SavingWritesEveryValueAndTheShownRowsOfASingleProgram) {
    const KX_ID id = ListedGCLR("A", false);
    Params p = Params::FromObject(GCLR(id));
    p.name = "B";
    p.vibration = 1.5;
    p.SetSegmentCount(2);
    p.rows[3].used = true;
    p.SaveToObject(GCLR(id));
    EXPECT_EQ("B", GCLR(id).GetFrameName());
    EXPECT_EQ(1.5, GCLR(id).GetLoadWind().vibration);
    EXPECT_EQ((std::vector<double>{3000, 3000}), GCLR(id).GetLRLengthZs());
    EXPECT_EQ(2, GCLR(id).GetLightningRodSegCount());
    EXPECT_EQ(2u, GCLR(id).GetLightningRodsSec().size());
    EXPECT_EQ((std::vector<std::string>{"GX_1: 3000 0 1; 3000 270 1; 3000 90 0; 3000 180 0;"}), Programs(id));

    // With two programs each keeps the rows of its record; the shown ones count only through "修改挂线".
    Params two = Params::FromObject(GCLR(id));
    (void)programs::Add(two.programs, two.rows);
    two.rows[2].used = true;
    two.SaveToObject(GCLR(id));
    EXPECT_EQ((std::vector<std::string>{"GX_1: 3000 0 1; 3000 270 1; 3000 90 0; 3000 180 0;",
                                        "GX_2: 3000 0 1; 3000 270 1; 3000 90 0; 3000 180 0;"}),
              Programs(id));

    // The ground-wire part switched off: its programs are destroyed, and the rod keeps the column.
    const std::size_t objects = ProgramObjects();
    Params off = Params::FromObject(GCLR(id));
    off.SwitchGroundColumn(false);
    off.SaveToObject(GCLR(id));
    EXPECT_FALSE(GCLR(id).GetGroundColumnExist());
    EXPECT_TRUE(GCLR(id).GetGJHangLineProgram().empty());
    EXPECT_EQ(objects - 2, ProgramObjects());
}

TEST_F(GCLRParams, RodSectionsFollowTheRodLengths) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", true)));
    const KX_ID rod = p.rodSecs.at(0);
    p.lengths = {1000, 2000, 3000, 4000};
    p.rodSecs = {KX_ID(), rod};
    p.FitRodSections();
    EXPECT_EQ((std::vector<KX_ID>{rod, rod, rod, rod}), p.rodSecs);
    p.lengths = {1000};
    p.FitRodSections();
    EXPECT_EQ(1u, p.rodSecs.size());
}

class PipeGCLREditorPreview : public GCLRTest {
protected:
    void SetUp() override {
        GCLRTest::SetUp();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        m_preview.reset();
        GCLRTest::TearDown();
    }
    std::string Draw(const Params& p) const {
        return m_preview->Draw([&] { p.DrawPreview(); });
    }
    std::unique_ptr<TestPreview> m_preview;
};

TEST_F(PipeGCLREditorPreview, TheDefaultColumnTopColumnWithARodAndTwoHangPoints) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    p.SetSegmentCount(2);
    p.rows[1].used = true;
    const std::string dump = Draw(p);
    EXPECT_EQ(Golden("default_preview.txt", dump), dump);
    std::ofstream(::testing::TempDir() + "gclr_cp_default_preview.svg")
        << host::p4k::svgPicture(*host::p4k::currentPreview());
    // A rod segment of 0 leaves the preview blank; without used rows no arrow is drawn.
    p.lengths[1] = 0;
    EXPECT_EQ("", Draw(p));
    p.lengths[1] = 3000;
    for (Row& row : p.rows) row.used = false;
    EXPECT_EQ(0u, TestPreview::On(Draw(p), "挂线"));
}

} // namespace
} // namespace miru::testing
