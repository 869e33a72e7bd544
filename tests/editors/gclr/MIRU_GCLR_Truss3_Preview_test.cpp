// The triangular lattice ground-wire column preview as the host records it: the golden drawing of the
// default standalone column, the rigid foot of a column on another component, the hang-line arrows, the
// rod and its dimensions only in the lightning-rod mode, and nothing for inconsistent lists.
#include "editors/gclr/MIRU_GCLR_Truss3_Preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "editors/common/MIRU_Preview_fixture.h"
#include "editors/gclr/MIRU_GCLR_Truss3_fixture.h"
#include "p4k/p4k_testing.h"

namespace {

using namespace miru::testing;
using host::p4k::EntityKind;

class Truss3Preview : public GCLRTruss3Test {
protected:
    void SetUp() override {
        GCLRTruss3Test::SetUp();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        m_preview.reset();
        GCLRTruss3Test::TearDown();
    }
    static const host::p4k::View& Drawn(const MIRU_GCLR_Truss3Params& p) {
        libP4K::Clear();
        libP4K::EditBgn();
        miru::gclr3::DrawPreview(p);
        libP4K::EditEnd();
        return *host::p4k::currentPreview();
    }
    static std::size_t Count(const host::p4k::View& view, EntityKind kind, const std::string& layer = {}) {
        std::size_t n = 0;
        for (const auto& e : view.entities) n += e.kind == kind && (layer.empty() || e.layer == layer);
        return n;
    }
    static std::string Circles(const host::p4k::View& view) {
        std::string texts;
        for (const auto& e : view.entities)
            if (e.kind == EntityKind::Circle) texts += e.text + " ";
        return texts;
    }
    // The hang lines' points to the millimetre, "x,y,z>x,y,z" per line.
    static std::string HangLines(const host::p4k::View& view) {
        std::string text;
        for (const auto& e : view.entities) {
            if (e.kind != EntityKind::Line || e.layer != "挂线") continue;
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "%ld,%ld,%ld>%ld,%ld,%ld ", std::lround(e.points[0].x),
                          std::lround(e.points[0].y), std::lround(e.points[0].z), std::lround(e.points[1].x),
                          std::lround(e.points[1].y), std::lround(e.points[1].z));
            text += buffer;
        }
        return text;
    }
    std::unique_ptr<TestPreview> m_preview;
};

// The golden files are the reviewed drawings; MIRU_UPDATE_GOLDEN=1 writes them anew, with their SVG
// picture beside them for a person to look at.
TEST_F(Truss3Preview, TheDefaultStandaloneColumnDrawsItsGoldenLattice) {
    const MIRU_GCLR_Truss3Params p = Loaded(NewColumn(true, false));
    const host::p4k::View& view = Drawn(p);
    const std::string dump = host::p4k::dumpEntities(view);
    const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/gclr/golden/";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) {
        std::ofstream(folder + "truss3_preview.txt") << dump;
        std::ofstream(folder + "truss3_preview.svg") << host::p4k::svgPicture(view);
    }
    std::ifstream in(folder + "truss3_preview.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), dump);
    // Ten segments numbered from the bottom; three chords each; one rod of one segment with its dimension.
    EXPECT_EQ(Circles(view), "1 2 3 4 5 6 7 8 9 10 ");
    EXPECT_EQ(Count(view, EntityKind::Line, "刚性杆"), 0u);
    EXPECT_EQ(Count(view, EntityKind::Line, "避雷针"), 1u);
}

TEST_F(Truss3Preview, AColumnOnAnotherComponentHasItsRigidFootAndTheGroundModeHangsWires) {
    MIRU_GCLR_Truss3Params p = Loaded(NewColumn(false, true));
    p.bottomWidth = 1200;
    p.bottomHeight = 1000;
    p.rows = {GCLRHangLineRow(3000, 90, true), GCLRHangLineRow(3000, 180, true), GCLRHangLineRow(3000, 0, false)};
    const host::p4k::View& view = Drawn(p);
    EXPECT_EQ(Count(view, EntityKind::Line, "刚性杆"), 6u);
    // 90°: from (0, H/2) 500 along +Y, barbs 100 back at ±45°; 180°: from (-W/4, 0). The unused row draws nothing.
    const std::string lines = HangLines(view);
    EXPECT_NE(lines.find("0,500,3000>0,1000,3000"), std::string::npos) << lines;
    EXPECT_NE(lines.find("-300,0,3000>-800,0,3000"), std::string::npos) << lines;
    EXPECT_EQ(Count(view, EntityKind::Line, "挂线"), 6u);
    // No rod in the ground-wire mode.
    EXPECT_EQ(Count(view, EntityKind::Line, "避雷针"), 0u);
}

TEST_F(Truss3Preview, InconsistentListsDrawNothingAndAPlainTipHasNoRod) {
    MIRU_GCLR_Truss3Params p = Loaded(NewColumn(true, false));
    MIRU_GCLR_Truss3Params shortWebs = p;
    shortWebs.webs.pop_back();
    EXPECT_TRUE(Drawn(shortWebs).entities.empty());
    MIRU_GCLR_Truss3Params none = p;
    none.segments.clear(), none.webs.clear();
    EXPECT_TRUE(Drawn(none).entities.empty());
    p.UseRodTip();
    const host::p4k::View& view = Drawn(p);
    EXPECT_EQ(Count(view, EntityKind::Line, "避雷针"), 0u);
    // Segment dimensions, overall height, bottom width and depth; no rod dimension.
    EXPECT_EQ(Count(view, EntityKind::Dimension), 10u + 3u);
}

} // namespace
