// The wind-sail column preview drawn from the column and the editor's segment rows: the recorded entities
// of the default column (with soil cover and a pipe ground-wire column on top) against a golden dump, its
// SVG beside it for a person to look at, and what the edge values leave out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "editors/windsail/MIRU_WindSailColumn_Params.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_WindSailColumn.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_WindSailColumnParams;

class WindSailPreview : public PipeColumnTest {
protected:
    void SetUp() override {
        PipeColumnTest::SetUp();
        m_preview = std::make_unique<TestPreview>();
        m_id = NewInDocument<MIRU_WindSailColumn>();
    }
    void TearDown() override {
        m_preview.reset();
        PipeColumnTest::TearDown();
    }
    MIRU_WindSailColumn& Column() const { return ObjectOf<MIRU_WindSailColumn>(m_id); }
    Params Defaults() const { return Params::FromObject(Column()); }
    std::string Draw(const Params& p) const {
        return m_preview->Draw([&] { p.DrawPreview(Column()); });
    }
    static std::size_t Lines(const std::string& dump, const std::string& layer) {
        return TestPreview::On(dump, layer);
    }

    std::unique_ptr<TestPreview> m_preview;
    KX_ID m_id;
};

// The golden file is the reviewed drawing; MIRU_UPDATE_GOLDEN=1 writes it anew, with its SVG picture.
TEST_F(WindSailPreview, TheDefaultColumnDrawsItsGoldenSail) {
    ASSERT_TRUE(Column().SetEarthingDepth(1000));
    const KX_ID gclr = NewInDocument<MIRU_GCLR_CP>();
    ObjectOf<MIRU_GCLR_CP>(gclr).InitDefault(false, false);
    ASSERT_TRUE(ObjectOf<MIRU_GCLR_CP>(gclr).SetLRLengthZs({2000, 1500}));
    Params p = Defaults();
    p.gclr = gclr;
    const std::string dump = Draw(p);
    const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/windsail/golden/";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) {
        std::ofstream(folder + "default_preview.txt") << dump;
        std::ofstream(folder + "default_preview.svg") << host::p4k::svgPicture(*host::p4k::currentPreview());
    }
    std::ifstream in(folder + "default_preview.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), dump);
}

TEST_F(WindSailPreview, EdgeValues) {
    const struct {
        const char* what;
        void (*edit)(MIRU_WindSailColumn&, Params&);
        // Lines on the layers 风帆柱 (chords, diagonals, parts below ground), 横隔, 次横隔, 左撑, 右撑.
        std::size_t column, diaphragms, subs, mainBrace, secBrace;
    } cases[] = {
        {"defaults: 10 chord pieces and 4 rising diagonals", [](MIRU_WindSailColumn&, Params&) {}, 14, 4, 8,
         5, 3},
        {"no upper segment",
         [](MIRU_WindSailColumn&, Params& p) {
             p.heights.resize(3);
             p.patterns.resize(3);
         },
         0, 0, 0, 0, 0},
        {"no lower segment",
         [](MIRU_WindSailColumn&, Params& p) {
             p.heights.erase(p.heights.begin(), p.heights.begin() + 3);
             p.patterns.erase(p.patterns.begin(), p.patterns.begin() + 3);
             p.lowerCount = 0;
         },
         0, 0, 0, 0, 0},
        {"a zero height", [](MIRU_WindSailColumn&, Params& p) { p.heights[4] = 0; }, 0, 0, 0, 0, 0},
        {"soil 2000 still draws below ground",
         [](MIRU_WindSailColumn& c, Params&) { (void)c.SetEarthingDepth(2000); }, 18, 4, 8, 5, 3},
        {"soil 2001 draws nothing", [](MIRU_WindSailColumn& c, Params&) { (void)c.SetEarthingDepth(2001); },
         0, 0, 0, 0, 0},
        {"negative soil draws nothing", [](MIRU_WindSailColumn& c, Params&) { (void)c.SetEarthingDepth(-1); },
         0, 0, 0, 0, 0},
        {"main brace off, soil 500: its stub below ground stays",
         [](MIRU_WindSailColumn& c, Params&) {
             c.SetHasMainBrace(false);
             (void)c.SetEarthingDepth(500);
         },
         18, 4, 0, 0, 3},
        {"crosses in the lower panels",
         [](MIRU_WindSailColumn&, Params& p) {
             p.patterns = {3, 3, 3, 0, 1};
         },
         16, 4, 8, 5, 3},
        {"patterns missing: no diagonals there",
         [](MIRU_WindSailColumn&, Params& p) {
             p.patterns = {2, 5};
         },
         11, 4, 8, 5, 3},
    };
    for (const auto& c : cases) {
        m_id = NewInDocument<MIRU_WindSailColumn>();
        Params p = Defaults();
        c.edit(Column(), p);
        const std::string dump = Draw(p);
        EXPECT_EQ(c.column, Lines(dump, "风帆柱")) << c.what;
        EXPECT_EQ(c.diaphragms, Lines(dump, "横隔")) << c.what;
        EXPECT_EQ(c.subs, Lines(dump, "次横隔")) << c.what;
        EXPECT_EQ(c.mainBrace, Lines(dump, "左撑")) << c.what;
        EXPECT_EQ(c.secBrace, Lines(dump, "右撑")) << c.what;
    }
}

TEST_F(WindSailPreview, OneUpperAndOneLowerSegment) {
    Params p = Defaults();
    p.heights = {6000, 3000};
    p.patterns = {2, 1};
    p.lowerCount = 1;
    const std::string dump = Draw(p);
    // One inner node: one diaphragm; the lower panel's falling diagonal, none in the top triangle.
    EXPECT_EQ(1u, Lines(dump, "横隔"));
    EXPECT_NE(std::string::npos, dump.find("line (7000 0 6000) (0 0 0) colour 6 layer \"风帆柱\"")) << dump;
    // The sail chord slopes in over the upper part to the main chord's top.
    EXPECT_NE(std::string::npos, dump.find("line (0 0 6000) (7000 0 9000) colour 2 layer \"风帆柱\""))
        << dump;
    EXPECT_EQ(2u + 2u + 1u, Lines(dump, "风帆柱"));
}

} // namespace
} // namespace miru::testing
