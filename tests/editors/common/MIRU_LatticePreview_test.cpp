// The preview bars of one lattice segment: which bars each face code and each cross-section code draws.
#include "editors/common/MIRU_LatticePreview.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"

namespace miru::testing {
namespace {

// Draws single lattice faces, cross-section planes and one whole panel into a test preview and
// compares the dumped text, one line per bar. Each test passes its drawing call to Dump, then
// counts lines, searches for one bar or compares whole strings. The three layer names set in SetUp
// tell face, edge and inner bars apart in that text. Because bars are matched as text, their start
// and end order, colour and layer matter as well as their position.
class LatticePreview : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        m_preview = std::make_unique<TestPreview>();
        m_style.faceLayer = "面";
        m_style.planeEdgeLayer = "边";
        m_style.planeInnerLayer = "内";
    }
    void TearDown() override {
        // The preview goes first, so a violation raised while it is destroyed is still seen by the
        // check, which reads the list before the host is reset.
        m_preview.reset();
        EXPECT_TRUE(host::testing::violations().empty());
        host::testing::resetHost();
    }
    template <class Draw> std::string Dump(Draw draw) { return m_preview->Draw(draw); }
    // Each bar ends with a newline, so newlines count bars; an empty dump gives 0.
    static std::size_t Count(const std::string& dump) {
        std::size_t n = 0;
        for (char c : dump) n += c == '\n';
        return n;
    }

    std::unique_ptr<TestPreview> m_preview;
    // The test framework builds a new fixture for each test, so a flag set here in one test does
    // not reach the next.
    MIRU_LatticePreviewStyle m_style;
};

TEST_F(LatticePreview, FaceCodes) {
    // A face 2 wide and 4 high in the x-z plane: P1 (0 0 0), P2 (2 0 0), P3 (0 0 4), P4 (2 0 4).
    const gePoint3d p1(0, 0, 0), p2(2, 0, 0), p3(0, 0, 4), p4(2, 0, 4);
    // Bars may end at edge midpoints: 274 has one from P1 to (1 0 4), the middle of the top edge.
    // Codes expected to draw nothing carry a null text.
    const struct {
        std::int64_t code;
        std::size_t bars;
        const char* oneOfThem;
    } cases[] = {
        {272, 1, "(0 0 0) (2 0 4)"}, {273, 1, "(0 0 4) (2 0 0)"}, {274, 2, "(0 0 0) (1 0 4)"},
        {275, 2, "(0 0 4) (1 0 0)"}, {276, 2, "(0 0 4) (2 0 0)"}, {277, 2, "(2 0 4) (0 0 2)"},
        {278, 2, "(0 0 4) (2 0 2)"}, {279, 3, "(0 0 2) (2 0 2)"}, {281, 3, "(2 0 2) (0 0 0)"},
        {288, 4, "(0 0 2) (2 0 0)"}, {289, 5, "(0 0 2) (2 0 2)"}, {290, 6, "(0 0 2) (0.5 0 2)"},
        {280, 0, nullptr},           {282, 0, nullptr},           {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::string dump = Dump([&] { MIRU_DrawLatticeFace(p1, p2, p3, p4, c.code, m_style); });
        EXPECT_EQ(c.bars, Count(dump)) << c.code << "\n" << dump;
        // A null text must not reach the string concatenation; for those codes the count of 0 is
        // the whole check.
        if (c.oneOfThem) {
            EXPECT_NE(std::string::npos, dump.find(std::string("line ") + c.oneOfThem + " colour 6 layer \"面\""))
                << c.code << "\n" << dump;
        }
    }
}

TEST_F(LatticePreview, TheLatticeColumnsDrawCodes288And289AsTheDiamond) {
    const gePoint3d p1(0, 0, 0), p2(2, 0, 0), p3(0, 0, 4), p4(2, 0, 4);
    m_style.diamondFaces = true;
    // The corners are the midpoints of the face's edges: bottom (1 0 0), right (2 0 2), top (1 0
    // 4), left (0 0 2). Code 289 adds the level bar between left and right.
    const std::string diamond = "line (1 0 0) (2 0 2) colour 6 layer \"面\"\n"
                                "line (2 0 2) (1 0 4) colour 6 layer \"面\"\n"
                                "line (1 0 4) (0 0 2) colour 6 layer \"面\"\n"
                                "line (0 0 2) (1 0 0) colour 6 layer \"面\"\n";
    EXPECT_EQ(diamond, Dump([&] { MIRU_DrawLatticeFace(p1, p2, p3, p4, 288, m_style); }));
    EXPECT_EQ(diamond + "line (0 0 2) (2 0 2) colour 6 layer \"面\"\n",
              Dump([&] { MIRU_DrawLatticeFace(p1, p2, p3, p4, 289, m_style); }));
    // The other codes do not depend on it.
    for (std::int64_t code : {272, 277, 278, 290, 280}) {
        const std::string with = Dump([&] { MIRU_DrawLatticeFace(p1, p2, p3, p4, code, m_style); });
        m_style.diamondFaces = false;
        EXPECT_EQ(with, Dump([&] { MIRU_DrawLatticeFace(p1, p2, p3, p4, code, m_style); })) << code;
        // Switched on again for the next code; otherwise both of its dumps would be drawn with the
        // flag off and match trivially.
        m_style.diamondFaces = true;
    }
}

TEST_F(LatticePreview, CrossSectionCodes) {
    const gePoint3d q1(-1, -1, 0), q2(1, -1, 0), q3(1, 1, 0), q4(-1, 1, 0);
    // With top set, the six rigid bars replace edges and inner bars whatever the code, as 11 and 0
    // show. Otherwise 10 and 20 give the four edges alone, and 0 gives nothing.
    const struct {
        std::int64_t code;
        bool top;
        std::size_t edges, inner, rigid;
    } cases[] = {
        {0, false, 0, 0, 0},  {11, false, 4, 2, 0}, {12, false, 4, 4, 0}, {13, false, 4, 5, 0},
        {14, false, 4, 5, 0}, {15, false, 4, 6, 0}, {26, false, 4, 5, 0}, {27, false, 4, 5, 0},
        {10, false, 4, 0, 0}, {20, false, 4, 0, 0}, {11, true, 0, 0, 6},  {0, true, 0, 0, 6},
    };
    for (const auto& c : cases) {
        const std::string dump = Dump([&] { MIRU_DrawLatticeTopPlane(q1, q2, q3, q4, c.code, c.top, m_style); });
        auto on = [&](const char* layer) { return TestPreview::On(dump, layer); };
        EXPECT_EQ(c.edges, on("边")) << c.code << (c.top ? " top" : "");
        EXPECT_EQ(c.inner, on("内")) << c.code << (c.top ? " top" : "");
        EXPECT_EQ(c.rigid, on("刚性杆")) << c.code << (c.top ? " top" : "");
    }
}

TEST_F(LatticePreview, APanelDrawsItsFourFacesFromItsOwnCodes) {
    const gePoint3d p[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const gePoint3d u[4] = {{-1, -1, 3}, {1, -1, 3}, {1, 1, 3}, {-1, 1, 3}};
    LatticeWebTypes types;
    // Code 272 runs from a face's P1 to its P4, so here P1 is p4 and P4 is u1. Code 273 runs from
    // P3 to P2, hence u3 to p2 on the right.
    types.LeftWebMemberType = 272;   // x = -1: from p4 to u1
    types.RightWebMemberType = 273;  // x = +1: from u3 to p2
    types.FrontWebMemberType = 0;
    types.BackWebMemberType = 272;   // y = +1: from p4 to u3
    types.HoriCrossSectionType = 11;
    const std::string dump = Dump([&] { MIRU_DrawLatticePanel(p, u, types, false, m_style); });
    // Front, back, left, right, then the plane.
    const std::string faces = "line (-1 1 0) (1 1 3) colour 6 layer \"面\"\n"
                              "line (-1 1 0) (-1 -1 3) colour 6 layer \"面\"\n"
                              "line (1 1 3) (1 -1 0) colour 6 layer \"面\"\n";
    // The front code 0 draws no bar, so the dump starts with the back face.
    EXPECT_EQ(faces, dump.substr(0, faces.size()));
    // Three face bars, then four edges and two inner bars for cross-section code 11: nine lines,
    // so nothing else was drawn.
    EXPECT_EQ(3u + 4u + 2u, Count(dump));
}

} // namespace
} // namespace miru::testing
