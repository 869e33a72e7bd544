// The triangular truss-beam previews as the host records them: the golden drawings of both default
// beams, the numbering of a symmetric beam, the chords by edge type, the inverted kind's links across the
// support lines with its side chords through the offsets, the exchanged diagonals of the inverted kind,
// the inner webs and the end verticals.
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "p4k.h"
#include "p4k/p4k_testing.h"
#include "win.h"

namespace {

using namespace miru::testing;
using host::p4k::EntityKind;
using miru::truss::TriangleKind;

class TrianglePreview : public TrussBeamTest {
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

    static MIRU_TrussBeamTriangleParams Defaults(TriangleKind kind) {
        MIRU_TrussBeamTriangleParams params;
        if (kind == TriangleKind::Upright) {
            MIRU_NewObject<MIRU_TrussBeamTriangle> beam(cur_rq_doc().Ptr());
            beam->SetDefaults();
            params.LoadFromObject(*beam.Ptr());
        } else {
            MIRU_NewObject<MIRU_TrussBeamTri_UpsideDn> beam(cur_rq_doc().Ptr());
            beam->SetDefaults();
            params.LoadFromObject(*beam.Ptr());
        }
        return params;
    }
    static const host::p4k::View& Drawn(const MIRU_TrussBeamTriangleParams& p, TriangleKind kind) {
        libP4K::Clear();
        libP4K::EditBgn();
        miru::truss::DrawTrianglePreview(p, kind);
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
    // Whether a line of the layer runs from a to b.
    static bool HasLine(const host::p4k::View& view, const std::string& layer, const gePoint3d& a,
                        const gePoint3d& b) {
        auto near = [](const auto& p, const gePoint3d& q) {
            return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6 && std::abs(p.z - q.z) < 1e-6;
        };
        for (const auto& e : view.entities)
            if (e.kind == EntityKind::Line && e.layer == layer && e.points.size() >= 2 && near(e.points[0], a) &&
                near(e.points[1], b))
                return true;
        return false;
    }

    std::unique_ptr<CWnd> m_dialog;
    CWnd* m_preview = nullptr;
};

// The golden files are the reviewed drawings; MIRU_UPDATE_GOLDEN=1 writes them anew, with their SVG
// pictures beside them for a person to look at.
TEST_F(TrianglePreview, TheDefaultBeamsDrawTheirGoldenTrusses) {
    for (TriangleKind kind : {TriangleKind::Upright, TriangleKind::Inverted}) {
        const std::string stem = kind == TriangleKind::Upright ? "triangle_preview" : "inverted_preview";
        SCOPED_TRACE(stem);
        const host::p4k::View& view = Drawn(Defaults(kind), kind);
        const std::string dump = host::p4k::dumpEntities(view);
        const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/trussbeam/golden/";
        if (std::getenv("MIRU_UPDATE_GOLDEN")) {
            std::ofstream(folder + stem + ".txt") << dump;
            std::ofstream(folder + stem + ".svg") << host::p4k::svgPicture(view);
        }
        std::ifstream in(folder + stem + ".txt");
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(golden.str(), dump);
        EXPECT_EQ(On(view, "刚性杆"), 4u);
        EXPECT_EQ(On(view, "挂线点") % 3, 0u);
    }
}

TEST_F(TrianglePreview, ASymmetricBeamIsUnfoldedAndNumberedBackDown) {
    MIRU_TrussBeamTriangleParams p = Defaults(TriangleKind::Upright);
    p.symmetric = true;
    p.nodes.resize(4);
    p.panels.resize(3);
    p.shrinkNum = 0;
    const host::p4k::View& view = Drawn(p, TriangleKind::Upright);
    EXPECT_EQ(CircleTexts(view), "0 1 2 3 2 1 0 ");
    // Six panels, two side chords each; the apex chord except in the end panels of type 1.
    EXPECT_EQ(On(view, "下弦杆"), 12u);
    EXPECT_EQ(On(view, "上弦杆"), 4u);
    p.edgeTypeIndex = 2;
    EXPECT_EQ(On(Drawn(p, TriangleKind::Upright), "上弦杆"), 6u);
}

// A beam of two panels, 1000 each, 1000 wide and 800 high, with the given edge type and no offsets.
MIRU_TrussBeamTriangleParams Small(int edgeType) {
    MIRU_TrussBeamTriangleParams p;
    p.width = 1000;
    p.height = 800;
    p.edgeWidth = 1000;
    p.edgeTypeIndex = edgeType;
    p.nodes = {TrussBeamSecLengthNodeInfo(), TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo()),
               TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo()),
               TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo())};
    p.panels.assign(3, TriSecLengthSectionInfo(1000, TrussBeamTriSectionInfo(1, 0, 0)));
    return p;
}

TEST_F(TrianglePreview, TheInvertedKindExchangesRisingAndFallingAndHangsItsSingleChordBelow) {
    const MIRU_TrussBeamTriangleParams p = Small(0);
    // Middle panel 2 runs from x = 1000 to x = 2000; code 1 on the horizontal face.
    const host::p4k::View& upright = Drawn(p, TriangleKind::Upright);
    EXPECT_TRUE(HasLine(upright, "斜杆", gePoint3d(1000, -500, 0), gePoint3d(2000, 500, 0)));
    EXPECT_TRUE(HasLine(upright, "上弦杆", gePoint3d(1000, 0, 800), gePoint3d(2000, 0, 800)));
    const host::p4k::View& inverted = Drawn(p, TriangleKind::Inverted);
    EXPECT_TRUE(HasLine(inverted, "斜杆", gePoint3d(1000, 500, 0), gePoint3d(2000, -500, 0)));
    EXPECT_TRUE(HasLine(inverted, "下弦杆", gePoint3d(1000, 0, -800), gePoint3d(2000, 0, -800)));
    EXPECT_EQ(On(inverted, "上弦杆"), 6u + 4u) << "two side chords per panel and the four offset pieces";
}

TEST_F(TrianglePreview, TheInvertedKindsLinksLieAcrossTheSupportsAndItsEdgesRunStraight) {
    MIRU_TrussBeamTriangleParams p = Small(2);
    p.leftOffset = 500;
    p.rightOffset = 500;
    p.shrinkNum = 1;
    p.edgeWidth = 600;
    // Ltot 4000; the start zone is node 0 and node 1 (1000 long); e' = 600.
    const host::p4k::View& view = Drawn(p, TriangleKind::Inverted);
    EXPECT_TRUE(HasLine(view, "刚性杆", gePoint3d(0, 0, 0), gePoint3d(0, 300, 0)));
    EXPECT_TRUE(HasLine(view, "刚性杆", gePoint3d(4000, 0, 0), gePoint3d(4000, -300, 0)));
    // wL = 500 * (1000 - 600) / 1500 + 600; the offset piece meets the start zone there.
    const double half = (500.0 * 400.0 / 1500.0 + 600.0) / 2.0;
    EXPECT_TRUE(HasLine(view, "上弦杆", gePoint3d(0, 300, 0), gePoint3d(500, half, 0)));
    EXPECT_TRUE(HasLine(view, "上弦杆", gePoint3d(500, half, 0), gePoint3d(1500, 500, 0)));
    // The upright kind's links reach the chord ends.
    const host::p4k::View& upright = Drawn(p, TriangleKind::Upright);
    EXPECT_TRUE(HasLine(upright, "刚性杆", gePoint3d(0, 0, 0), gePoint3d(500, 300, 0)));
    EXPECT_TRUE(HasLine(upright, "下弦杆", gePoint3d(500, 300, 0), gePoint3d(1500, 500, 0)));
}

TEST_F(TrianglePreview, EndNodesIgnoreTheirVerticalFlagAndTypeTwoFixesTheirVerticals) {
    for (int type : {0, 2}) {
        MIRU_TrussBeamTriangleParams p = Small(type);
        for (TrussBeamSecLengthNodeInfo& node : p.nodes)
            node.NodeInfo.BeVertPole = true;
        p.nodes[1].NodeInfo.InsideWebType = 10;
        p.nodes[2].NodeInfo.InsideWebType = 11;
        const host::p4k::View& view = Drawn(p, TriangleKind::Upright);
        // Nodes 1 and 2 by their flags, the end nodes only for type 2: two verticals per node.
        EXPECT_EQ(On(view, "立杆"), type == 2 ? 8u : 4u) << type;
        EXPECT_EQ(On(view, "内腹杆"), 3u + 1u);
        EXPECT_TRUE(HasLine(view, "内腹杆", gePoint3d(2000, 0, 800), gePoint3d(2000, 0, 0)));
    }
}

TEST_F(TrianglePreview, ABeamOfOnePanelHasBothEndNodesRungsAndFixedVerticals) {
    MIRU_TrussBeamTriangleParams p = Small(2);
    p.nodes.resize(2);
    p.panels.resize(1);
    for (TrussBeamSecLengthNodeInfo& node : p.nodes)
        node.NodeInfo.BeHoriPole = true;
    const host::p4k::View& view = Drawn(p, TriangleKind::Upright);
    // Two rungs and two fixed verticals at each end.
    EXPECT_EQ(On(view, "立杆"), 6u);
    EXPECT_TRUE(HasLine(view, "立杆", gePoint3d(1000, -500, 0), gePoint3d(1000, 500, 0)));
    EXPECT_EQ(CircleTexts(view), "0 1 ");
}

TEST_F(TrianglePreview, InconsistentListsDrawNothing) {
    MIRU_TrussBeamTriangleParams p = Small(0);
    p.panels.pop_back();
    EXPECT_TRUE(Drawn(p, TriangleKind::Upright).entities.empty());
    p.nodes.clear();
    p.panels.clear();
    EXPECT_TRUE(Drawn(p, TriangleKind::Inverted).entities.empty());
}

} // namespace
