// The rectangular-lattice ground-wire column preview drawn from the working values: the golden drawing of
// the default ground-wire column (its SVG beside it), and what the kind, the standalone flag and the hang
// rows add or leave out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/editors/gclr/MIRU_GCLR_Truss4_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_GCLR_Truss4Params;

class GCLRTruss4Preview : public GCLRTruss4Test {
protected:
    void SetUp() override {
        GCLRTruss4Test::SetUp();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        m_preview.reset();
        GCLRTruss4Test::TearDown();
    }
    std::string Draw(const Params& p) const {
        return m_preview->Draw([&] { p.DrawPreview(); });
    }
    static Params Defaults(bool single, bool groundMode) {
        const KX_ID id = NewInDocument<MIRU_GCLR_Truss4>();
        Column(id).InitDefault(single, groundMode);
        Params p = Params::FromObject(Column(id));
        p.single = single;
        return p;
    }
    static std::size_t On(const std::string& dump, const std::string& layer) { return TestPreview::On(dump, layer); }
    static std::string Lines(const std::string& dump, const std::string& layer) {
        std::istringstream in(dump);
        std::string line, found;
        while (std::getline(in, line))
            if (line.find("layer \"" + layer + "\"") != std::string::npos) found += line + "\n";
        return found;
    }

    std::unique_ptr<TestPreview> m_preview;
};

// The golden file is the reviewed drawing; MIRU_UPDATE_GOLDEN=1 writes it anew, with its SVG picture beside
// it for a person to look at.
TEST_F(GCLRTruss4Preview, TheDefaultGroundWireColumnDrawsItsGoldenLattice) {
    const std::string dump = Draw(Defaults(true, true));
    const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/gclr/golden/";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) {
        std::ofstream(folder + "truss4_ground_preview.txt") << dump;
        std::ofstream(folder + "truss4_ground_preview.svg") << host::p4k::svgPicture(*host::p4k::currentPreview());
    }
    std::ifstream in(folder + "truss4_ground_preview.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), dump);
    // Four arrows of three strokes, no pipe top, no rigid base for a standalone column.
    EXPECT_EQ(12u, On(dump, "挂线"));
    EXPECT_EQ(0u, On(dump, "避雷针"));
    EXPECT_EQ(0u, On(dump, "刚性杆"));
}

TEST_F(GCLRTruss4Preview, TheDefaultStandaloneLightningRodHasItsPipeTopAndNoArrows) {
    const std::string dump = Draw(Defaults(true, false));
    std::ofstream(std::string(::testing::TempDir()) + "truss4_rod_preview.svg")
        << host::p4k::svgPicture(*host::p4k::currentPreview());
    EXPECT_EQ(0u, On(dump, "挂线"));
    EXPECT_EQ(1u, On(dump, "避雷针"));
    // The pipe's piece dimension stands on the axis from the lattice top.
    EXPECT_NE(std::string::npos, dump.find("dim (0 0 12000) (0 0 15000) side (-1 0 0) flags true 0 1 true"));
}

TEST_F(GCLRTruss4Preview, AColumnOnAColumnTopHasItsRigidBase) {
    EXPECT_EQ(6u, On(Draw(Defaults(false, false)), "刚性杆"));
}

TEST_F(GCLRTruss4Preview, AnUnhungRowDrawsNoArrowAndNinetyDegreesPointsAlongY) {
    Params p = Defaults(true, true);
    p.rows = {{3000, 90, true}, {3000, 180, false}};
    const std::string arrows = Lines(Draw(p), "挂线");
    EXPECT_EQ(3u, On(arrows, "挂线"));
    // The base stands at half the bottom width from the axis.
    EXPECT_NE(std::string::npos, arrows.find(" 300 3000) ("));
    EXPECT_NE(std::string::npos, arrows.find(" 800 3000) colour 2"));
}

TEST_F(GCLRTruss4Preview, SegmentAndPatternListsOfDifferentLengthsDrawNothing) {
    Params p = Defaults(true, true);
    p.webs.pop_back();
    EXPECT_EQ("", Draw(p));
    p.segments.clear();
    p.webs.clear();
    EXPECT_EQ("", Draw(p));
}

} // namespace
} // namespace miru::testing
