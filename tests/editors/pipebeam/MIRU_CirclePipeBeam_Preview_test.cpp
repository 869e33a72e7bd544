// The pipe-beam preview as the host records it: the golden drawing of the default beam, the numbering of
// the node circles of full and symmetric beams, and the hang-point arrows.
#include "editors/pipebeam/MIRU_CirclePipeBeam_Preview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "editors/pipebeam/MIRU_CirclePipeBeam_fixture.h"
#include "p4k.h"
#include "p4k/p4k_testing.h"
#include "win.h"

namespace {

using namespace miru::testing;
using host::p4k::EntityKind;

class PipeBeamPreview : public PipeBeamEditorTest {
protected:
    void SetUp() override {
        PipeBeamEditorTest::SetUp();
        m_dialog = std::make_unique<CWnd>();
        ASSERT_TRUE(m_dialog->CreateEx(0, nullptr, L"editor", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0));
        m_preview = libP4K::CreateWindowPreview();
        ASSERT_TRUE(m_preview->Create(nullptr, nullptr, 0x5001004E, CRect(10, 10, 600, 300), m_dialog.get(), 3028));
    }
    void TearDown() override {
        libP4K::DestroyWindowPreview(m_preview);
        m_dialog.reset();
        PipeBeamEditorTest::TearDown();
    }

    static const host::p4k::View& Drawn(const Nodes& nodes, bool symmetric) {
        libP4K::Clear();
        libP4K::EditBgn();
        miru::cpb::DrawPreview(nodes, symmetric);
        libP4K::EditEnd();
        return *host::p4k::currentPreview();
    }
    static std::string CircleTexts(const host::p4k::View& view) {
        std::string texts;
        for (const auto& e : view.entities)
            if (e.kind == EntityKind::Circle) texts += e.text + " ";
        return texts;
    }
    static std::size_t Count(const host::p4k::View& view, EntityKind kind) {
        std::size_t n = 0;
        for (const auto& e : view.entities) n += e.kind == kind;
        return n;
    }

    std::unique_ptr<CWnd> m_dialog;
    CWnd* m_preview = nullptr;
};

// The golden file is the reviewed drawing; MIRU_UPDATE_GOLDEN=1 writes it anew. The SVG picture of it goes
// into the test temporary folder.
TEST_F(PipeBeamPreview, TheDefaultBeamDrawsItsGoldenSchematic) {
    const MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    const host::p4k::View& view = Drawn(p.nodes, p.symmetric);
    const std::string dump = host::p4k::dumpEntities(view);
    const std::string path = std::string(MIRU_TEST_DATA) + "/editors/pipebeam/golden/default_preview.txt";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << dump;
    std::ifstream in(path);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), dump);
    // The picture is for a person to look at.
    std::ofstream(::testing::TempDir() + "pipebeam_default_preview.svg") << host::p4k::svgPicture(view);

    // 10 segments with 10 dimensions and 11 circles; hang points at nodes 3 and 5 of the half and at the
    // mirror of 3, each with three arrows of three lines.
    EXPECT_EQ(Count(view, EntityKind::Dimension), 10u);
    EXPECT_EQ(CircleTexts(view), "0 1 2 3 4 5 4 3 2 1 0 ");
    EXPECT_EQ(Count(view, EntityKind::Line), 10u + 3 * 9);
}

TEST_F(PipeBeamPreview, FullAndSymmetricBeamsNumberTheirCircles) {
    const Nodes half{Node(0), Node(1000), Node(2000), Node(3000)};
    EXPECT_EQ(CircleTexts(Drawn(half, false)), "0 1 2 3 ");
    EXPECT_EQ(Count(Drawn(half, false), EntityKind::Line), 3u);
    EXPECT_EQ(CircleTexts(Drawn(half, true)), "0 1 2 3 2 1 0 ");
    EXPECT_EQ(Count(Drawn(half, true), EntityKind::Line), 6u);
}

TEST_F(PipeBeamPreview, ANodeWithEveryHangPointDrawsNineLines) {
    const host::p4k::View& view = Drawn({Node(0, "LRV")}, false);
    ASSERT_EQ(view.entities.size(), 9u);
    EXPECT_EQ(host::p4k::dumpEntities(view),
              "line (0 0 0) (0 300 0) colour 2 layer \"圆管梁\"\n"
              "line (0 300 0) (-100 200 0) colour 2 layer \"圆管梁\"\n"
              "line (0 300 0) (100 200 0) colour 2 layer \"圆管梁\"\n"
              "line (0 0 0) (0 -300 0) colour 2 layer \"圆管梁\"\n"
              "line (0 -300 0) (100 -200 0) colour 2 layer \"圆管梁\"\n"
              "line (0 -300 0) (-100 -200 0) colour 2 layer \"圆管梁\"\n"
              "line (0 0 0) (0 0 -300) colour 2 layer \"圆管梁\"\n"
              "line (0 0 -300) (100 0 -200) colour 2 layer \"圆管梁\"\n"
              "line (0 0 -300) (-100 0 -200) colour 2 layer \"圆管梁\"\n");
}

TEST_F(PipeBeamPreview, AnEmptyNodeListDrawsNothing) {
    EXPECT_TRUE(Drawn({}, false).entities.empty());
    EXPECT_TRUE(Drawn({}, true).entities.empty());
}

} // namespace
