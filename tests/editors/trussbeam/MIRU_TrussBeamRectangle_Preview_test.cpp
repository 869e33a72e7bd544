// The rectangular truss-beam preview as the host records it: the golden drawing of the default beam, the
// numbering of a symmetric beam, the rigid links by link type, the taper of shrunk ends, the lifted hang
// marks and shrink counts outside the panels.
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Preview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "p4k.h"
#include "p4k/p4k_testing.h"
#include "win.h"

namespace {

using namespace miru::testing;
using host::p4k::EntityKind;

class TrussBeamPreview : public TrussBeamTest {
protected:
    void SetUp() override {
        TrussBeamTest::SetUp();
        m_dialog = std::make_unique<CWnd>();
        ASSERT_TRUE(m_dialog->CreateEx(0, nullptr, L"editor", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0));
        m_preview = libP4K::CreateWindowPreview();
        ASSERT_TRUE(
            m_preview->Create(nullptr, nullptr, 0x5001004E, CRect(10, 10, 600, 300), m_dialog.get(), 3028));
    }
    void TearDown() override {
        libP4K::DestroyWindowPreview(m_preview);
        m_dialog.reset();
        TrussBeamTest::TearDown();
    }

    static const host::p4k::View& Drawn(const MIRU_TrussBeamRectangleParams& p, std::uint64_t link = 1) {
        libP4K::Clear();
        libP4K::EditBgn();
        miru::truss::DrawRectanglePreview(p, link);
        libP4K::EditEnd();
        return *host::p4k::currentPreview();
    }
    static std::string CircleTexts(const host::p4k::View& view) {
        std::string texts;
        for (const auto& e : view.entities)
            if (e.kind == EntityKind::Circle) texts += e.text + " ";
        return texts;
    }
    static std::size_t On(const host::p4k::View& view, const std::string& layer) {
        std::size_t n = 0;
        for (const auto& e : view.entities)
            n += e.kind == EntityKind::Line && e.layer == layer;
        return n;
    }
    // The y of the lower chords' ends at the chord start x, as "y1 y2".
    static std::string ChordEnds(const host::p4k::View& view, double x) {
        std::string ends;
        for (const auto& e : view.entities)
            if (e.layer == "下弦杆" && e.points[0].x == x)
                ends += std::to_string(static_cast<int>(e.points[0].y)) + " ";
        return ends;
    }

    std::unique_ptr<CWnd> m_dialog;
    CWnd* m_preview = nullptr;
};

// The golden file is the reviewed drawing; MIRU_UPDATE_GOLDEN=1 writes it anew, with its SVG picture beside
// it for a person to look at.
TEST_F(TrussBeamPreview, TheDefaultBeamDrawsItsGoldenTruss) {
    const MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    const host::p4k::View& view = Drawn(p);
    const std::string dump = host::p4k::dumpEntities(view);
    const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/trussbeam/golden/";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) {
        std::ofstream(folder + "default_preview.txt") << dump;
        std::ofstream(folder + "default_preview.svg") << host::p4k::svgPicture(view);
    }
    std::ifstream in(folder + "default_preview.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), dump);

    // Twelve panels of the unfolded half, numbered back down to 0; four rigid links to the supports.
    EXPECT_EQ(CircleTexts(view), "0 1 2 3 4 5 6 5 4 3 2 1 0 ");
    EXPECT_EQ(On(view, "刚性杆"), 4u);
    EXPECT_EQ(On(view, "下弦杆"), 24u);
    EXPECT_EQ(On(view, "上弦杆"), 20u) << "type 1 end panels have no upper chords";
}

TEST_F(TrussBeamPreview, OnlyABeamOnAFrameColumnsHasRigidLinks) {
    const MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    EXPECT_EQ(On(Drawn(p, 1), "刚性杆"), 4u);
    EXPECT_EQ(On(Drawn(p, 2), "刚性杆"), 0u);
    EXPECT_EQ(On(Drawn(p, 0), "刚性杆"), 0u);
}

TEST_F(TrussBeamPreview, ShrunkEndsTaperFromTheEndWidthToTheWidth) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.shrinkNum = 2;
    p.edgeWidth = 800;
    const host::p4k::View& view = Drawn(p);
    // At the chord start (x = 300) the chords stand at ±400; at node 2 (x = 2700) at ±600.
    EXPECT_EQ(ChordEnds(view, 300), "-400 400 ");
    EXPECT_EQ(ChordEnds(view, 2700), "-600 600 ");
}

TEST_F(TrussBeamPreview, HangMarksStartAtMidHeightWhenAskedAndVerticalMarksStayOnTheAxis) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.hangLineMid = true;
    const host::p4k::View& view = Drawn(p);
    std::size_t side = 0;
    for (const auto& e : view.entities) {
        if (e.layer != "挂线点") continue;
        // The marks lie flat, at half the height.
        EXPECT_EQ(e.points[0].z, 900.0);
        EXPECT_EQ(e.points[1].z, 900.0);
        ++side;
    }
    EXPECT_EQ(side, 3u * 6u) << "left and right marks at nodes 4 and 6 of the half and the mirror of 4";
    std::size_t vertical = 0;
    for (const auto& e : view.entities)
        if (e.kind == EntityKind::Line && e.layer == "矩形桁架梁") {
            EXPECT_EQ(e.points[0].y, 0.0);
            ++vertical;
        }
    EXPECT_EQ(vertical, 3u * 3u) << "nodes 4 and 6 of the half and the mirror of 4";
}

TEST_F(TrussBeamPreview, ShrinkCountsOutsideThePanelsDrawAsTheirNearestBound) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.symmetric = false;
    const std::size_t panels = p.panels.size();
    struct Case {
        int count;
        int clamped;
    };
    const Case cases[] = {{-1, 0},
                          {0, 0},
                          {static_cast<int>(panels), static_cast<int>(panels)},
                          {static_cast<int>(panels) + 1, static_cast<int>(panels)},
                          {99999, static_cast<int>(panels)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        p.shrinkNum = c.clamped;
        const std::string expected = host::p4k::dumpEntities(Drawn(p));
        p.shrinkNum = c.count;
        EXPECT_EQ(host::p4k::dumpEntities(Drawn(p)), expected);
    }
}

TEST_F(TrussBeamPreview, InconsistentListsDrawNothing) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.panels.pop_back();
    EXPECT_TRUE(Drawn(p).entities.empty());
    p.nodes.clear();
    p.panels.clear();
    EXPECT_TRUE(Drawn(p).entities.empty());
}

} // namespace
