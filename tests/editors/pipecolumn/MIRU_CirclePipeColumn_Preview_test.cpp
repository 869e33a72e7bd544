// The pipe-column preview drawn from the working values: the recorded entities of the default column
// against a golden dump (its SVG is written for a person to look at), and what the edge values leave out.
#include <gtest/gtest.h>

#include <fstream>

#include <memory>

#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_CirclePipeColumnParams;

// Draws the working values of a pipe column into a recording preview and checks the entities that
// come out. A test takes the values of a new column, edits them, and passes them to Draw, which
// returns the recording as text. One test compares the whole text with a golden dump, while the
// others count lines per layer or look for single lines. The layers tell the parts apart, so
// renaming one in the drawing code breaks these checks.
class PipeColumnPreview : public PipeColumnTest {
protected:
    // The preview is made after the base fixture is set up and released before it is torn down, so
    // it does not outlive what the base provides.
    void SetUp() override {
        PipeColumnTest::SetUp();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        m_preview.reset();
        PipeColumnTest::TearDown();
    }
    // Draws the values as the editor's redraw does and gives the recorded entities.
    std::string Draw(const Params& p, bool withGCLR) const {
        // The drawing is handed over as a callable, so that it runs under the control of
        // TestPreview, which then returns what was recorded.
        return m_preview->Draw([&] { p.DrawPreview(withGCLR); });
    }
    static Params Defaults() {
        return Params::FromObject(ObjectOf<MIRU_CirclePipeColumn>(NewInDocument<MIRU_CirclePipeColumn>()));
    }
    static std::size_t Lines(const std::string& dump, const std::string& layer) { return TestPreview::On(dump, layer); }

    std::unique_ptr<TestPreview> m_preview;
};

TEST_F(PipeColumnPreview, TheDefaultColumnWithItsGroundWireColumn) {
    Params p = Defaults();
    // A soil depth above zero adds the buried pipe line and the buried brace line, both of which
    // are absent at 0.
    p.soil = 1500;
    const std::string dump = Draw(p, true);
    // The brace narrows by 3800 over 24000, so at 8000 it stands at 4000 - 1266.67 = 2733.33, and
    // the same slope carried 1500 below ground gives 4000 + 237.5 = 4237.5. The comparison is of
    // exact text: digits such as 199.9999999999991 pin the order of the arithmetic, and a
    // reordered formula fails here even if the picture looks the same.
    EXPECT_EQ("line (0 0 0) (0 0 8000) colour 2 layer \"圆管柱\"\n"
              "line (0 0 8000) (0 0 16000) colour 2 layer \"圆管柱\"\n"
              "line (0 0 16000) (0 0 24000) colour 2 layer \"圆管柱\"\n"
              "line (0 0 -1500) (0 0 0) colour 2 layer \"圆管柱\"\n"
              "dim (0 0 0) (0 0 8000) (0 0 16000) (0 0 24000) side (-1 0 0) flags false 1\n"
              "line (0 4000 0) (0 2733.333333333333 8000) colour 6 layer \"端撑\"\n"
              "line (0 2733.333333333333 8000) (0 1466.666666666666 16000) colour 6 layer \"端撑\"\n"
              "line (0 1466.666666666666 16000) (0 199.9999999999991 24000) colour 6 layer \"端撑\"\n"
              "line (0 4237.5 -1500) (0 4000 0) colour 6 layer \"端撑\"\n"
              "dim (0 4000 -1500) (0 0 -1500) side (-1 0 0) flags false 0 1 true\n"
              "line (0 0 8000) (0 2733.333333333333 8000) colour 4 layer \"次横隔\"\n"
              "line (0 0 16000) (0 1466.6666666666665 16000) colour 4 layer \"次横隔\"\n"
              "line (0 200 24000) (0 0 24000) colour 1 layer \"刚性杆\"\n"
              "dim (0 200 24000) (0 0 24000) side (0 0 1) flags true 1 1 true\n"
              "line (0 0 24000) (0 0 27000) colour 1 layer \"地线柱\"\n"
              "dim (0 0 24000) (0 0 27000) side (-1 0 0) flags false 1\n",
              dump);
    // No check reads this picture; it goes to the test's temporary directory.
    std::ofstream(std::string(::testing::TempDir()) + "pipe_column_preview.svg")
        << host::p4k::svgPicture(*host::p4k::currentPreview());
}

TEST_F(PipeColumnPreview, EdgeValues) {
    // The refused values ask for the ground-wire column too, so their zero rod count shows that
    // the whole drawing is dropped and not just the column and brace. With the brace off, a soil
    // of 500 gives 3 + 1 = 4 pipe lines, and the top link disappears along with the brace and
    // struts.
    const struct {
        const char* what;
        void (*edit)(Params&);
        bool gclr;
        std::size_t pipe, brace, struts, links, rods;
    } cases[] = {
        {"defaults, soil 0: no embedded parts", [](Params&) {}, false, 3, 3, 2, 1, 0},
        {"soil 10000 or more", [](Params& p) { p.soil = 10000.5; }, true, 0, 0, 0, 0, 0},
        {"top as wide as bottom", [](Params& p) { p.braceTop = p.braceBottom; }, true, 0, 0, 0, 0, 0},
        {"a zero height", [](Params& p) { p.heights[1] = 0; }, true, 0, 0, 0, 0, 0},
        {"one segment: no struts", [](Params& p) { p.SetSegmentCount(1); }, false, 1, 1, 0, 1, 0},
        {"brace off", [](Params& p) { p.hasBrace = false; p.soil = 500; }, false, 4, 0, 0, 0, 0},
        {"brace off, top wider than bottom", [](Params& p) { p.hasBrace = false; p.braceTop = 9000; }, false, 3, 0, 0, 0, 0},
        {"ground-wire column drawn", [](Params&) {}, true, 3, 3, 2, 1, 1},
    };
    for (const auto& c : cases) {
        // Fresh values for each case keep one edit from leaking into the next.
        Params p = Defaults();
        c.edit(p);
        const std::string dump = Draw(p, c.gclr);
        EXPECT_EQ(c.pipe, Lines(dump, "圆管柱")) << c.what;
        EXPECT_EQ(c.brace, Lines(dump, "端撑")) << c.what;
        EXPECT_EQ(c.struts, Lines(dump, "次横隔")) << c.what;
        EXPECT_EQ(c.links, Lines(dump, "刚性杆")) << c.what;
        EXPECT_EQ(c.rods, Lines(dump, "地线柱")) << c.what;
    }
}

TEST_F(PipeColumnPreview, TheBraceMeetsTheJointsAndTheTop) {
    Params p = Defaults();
    p.heights = {4000, 6000};
    p.braceBottom = 2200;
    p.braceTop = 200;
    // Setting the heights directly does not touch the strut list, so the default two are cut to
    // the one joint left.
    p.strutSecs.resize(1);
    const std::string dump = Draw(p, false);
    // The brace point at the joint (z = 4000) lies 4000 / 10000 of the way from 2200 to 200.
    EXPECT_NE(std::string::npos, dump.find("line (0 0 4000) (0 1400 4000) colour 4 layer \"次横隔\"")) << dump;
    // The link lies at the full height, 4000 + 6000 = 10000, and spans the top width of 200.
    EXPECT_NE(std::string::npos, dump.find("line (0 200 10000) (0 0 10000) colour 1 layer \"刚性杆\"")) << dump;
}

} // namespace
} // namespace miru::testing
