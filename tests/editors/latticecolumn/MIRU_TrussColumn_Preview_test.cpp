// The lattice-column previews as the host records them: the golden drawings of both default columns, one
// segment of each kind drawn whole, the buried foot, the cap and the pipe ground-wire column on top, the
// face and diaphragm codes, and the inputs that draw nothing.
#include "editors/latticecolumn/MIRU_TrussColumn_Preview.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_TrussColumn.h"
#include "p4k/p4k_testing.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {
namespace {

using miru::lattice::DrawRectangleLatticePreview;
using miru::lattice::DrawTriangleLatticePreview;
using miru::lattice::LatticePreviewInput;

class LatticeColumnPreview : public ::testing::Test {
protected:
    void SetUp() override {
        FreshComponentHost();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        m_preview.reset();
        EXPECT_TRUE(host::testing::violations().empty());
        FreshComponentHost();
    }

    std::string Rectangle(const LatticePreviewInput& in) {
        return m_preview->Draw([&] { DrawRectangleLatticePreview(in); });
    }
    std::string Triangle(const LatticePreviewInput& in) {
        return m_preview->Draw([&] { DrawTriangleLatticePreview(in); });
    }

    // What an editor opened on a column with its defaults shows.
    template <class Column> static LatticePreviewInput DefaultColumn() {
        const KX_ID id = NewInDocument<Column>();
        Column& column = ObjectOf<Column>(id);
        column.SetDefaults();
        LatticePreviewInput in;
        in.baseWidth = column.GetBaseWidth();
        in.baseHeight = column.GetBaseHeight();
        in.earthingDepth = column.GetEarthingDepth();
        in.segments = column.GetColSegments();
        in.patterns = column.GetSecInfo();
        return in;
    }

    // One segment 1000 high on a 1000 x 1000 bottom, every face `code`, diaphragm `diaphragm`.
    static LatticePreviewInput OneSegment(std::int64_t code, std::int64_t diaphragm) {
        LatticePreviewInput in;
        in.baseWidth = in.baseHeight = 1000.0;
        in.segments = {TrussSegmentSize(1000.0, -1.0, -1.0)};
        in.patterns = {LatticeWebTypes(code, diaphragm)};
        return in;
    }

    // A pipe ground-wire column: a ground-wire part of 1500 when `groundPart`, a rod of 2000 and 1000.
    static KX_ID Pipe(bool groundPart) {
        const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
        MIRU_GCLR_CP& pipe = ObjectOf<MIRU_GCLR_CP>(id);
        pipe.InitDefault(false, false);
        pipe.SetGroundColumnExist(groundPart);
        EXPECT_TRUE(pipe.SetGCHeight(1500));
        EXPECT_TRUE(pipe.SetLRLengthZs({2000, 1000}));
        return id;
    }

    // The lines of the dump with that colour.
    static std::string Lines(const std::string& dump, int colour) {
        std::istringstream in(dump);
        std::string line, out;
        const std::string key = " colour " + std::to_string(colour) + " ";
        while (std::getline(in, line))
            if (line.rfind("line ", 0) == 0 && line.find(key) != std::string::npos) out += line + "\n";
        return out;
    }
    static std::string FirstLines(const std::string& text, std::size_t n) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < n && end != std::string::npos; ++i) {
            end = text.find('\n', end);
            if (end != std::string::npos) ++end;
        }
        return text.substr(0, end);
    }
    static std::size_t Count(const std::string& text) {
        std::size_t n = 0;
        for (char c : text)
            n += c == '\n';
        return n;
    }

    std::unique_ptr<TestPreview> m_preview;
};

// The golden files are the reviewed drawings; MIRU_UPDATE_GOLDEN=1 writes them anew, with their SVG
// pictures beside them for a person to look at. Drawn as the editors draw them, from the working values
// loaded from a new column of each kind.
TEST_F(LatticeColumnPreview, TheDefaultColumnsDrawTheirGoldenLattices) {
    const KX_ID rectangle = NewInDocument<MIRU_TrussColumnRectangle>();
    ObjectOf<MIRU_TrussColumnRectangle>(rectangle).SetDefaults();
    MIRU_TrussColumnRect_Params rect;
    rect.LoadFromObject(ObjectOf<MIRU_TrussColumnRectangle>(rectangle));
    const KX_ID triangle = NewInDocument<MIRU_TrussColumnTriangle>();
    ObjectOf<MIRU_TrussColumnTriangle>(triangle).SetDefaults();
    MIRU_TrussColumnTri_Params tri;
    tri.LoadFromObject(ObjectOf<MIRU_TrussColumnTriangle>(triangle));
    struct Case {
        const char* stem;
        bool triangle;
    };
    for (const Case& c : {Case{"rectangle_preview", false}, Case{"triangle_preview", true}}) {
        SCOPED_TRACE(c.stem);
        const std::string dump =
            c.triangle ? m_preview->Draw([&] { miru::lattice::DrawTriPreview(tri, triangle); })
                       : m_preview->Draw([&] { miru::lattice::DrawRectPreview(rect, rectangle); });
        const std::string folder = std::string(MIRU_TEST_DATA) + "/editors/latticecolumn/golden/";
        if (std::getenv("MIRU_UPDATE_GOLDEN")) {
            std::ofstream(folder + c.stem + ".txt") << dump;
            std::ofstream(folder + c.stem + ".svg") << host::p4k::svgPicture(*host::p4k::currentPreview());
        }
        std::ifstream in(folder + c.stem + ".txt");
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(golden.str(), dump);
        // Twenty segments, numbered; the chords of every segment; a diaphragm at every top.
        EXPECT_EQ(20u, Count(Lines(dump, 2)) / (c.triangle ? 3 : 4));
        EXPECT_EQ(20u, Count(Lines(dump, 142)) / (c.triangle ? 3 : 4));
    }
    // The same drawing as from the column's own values.
    EXPECT_EQ(Rectangle(DefaultColumn<MIRU_TrussColumnRectangle>()),
              m_preview->Draw([&] { miru::lattice::DrawPreview(rect, rectangle); }));
    // Another kind's column, or none, draws nothing.
    EXPECT_EQ("", m_preview->Draw([&] { miru::lattice::DrawRectPreview(rect, triangle); }));
    EXPECT_EQ("", m_preview->Draw([&] { miru::lattice::DrawTriPreview(tri, KX_ID()); }));
    // A chosen ground-wire column counts only while it is a pipe ground-wire column.
    rect.gclr = Pipe(true);
    EXPECT_EQ(2u, Count(Lines(m_preview->Draw([&] { miru::lattice::DrawRectPreview(rect, rectangle); }), 4)));
    rect.gclr = rectangle;
    EXPECT_EQ(0u, Count(Lines(m_preview->Draw([&] { miru::lattice::DrawRectPreview(rect, rectangle); }), 4)));
}

TEST_F(LatticeColumnPreview, OneRectangularSegmentDrawnWhole) {
    EXPECT_EQ(R"(line (-500 -500 0) (-500 -500 1000) colour 2 layer "四边形格构柱"
line (500 -500 0) (500 -500 1000) colour 2 layer "四边形格构柱"
line (-500 500 0) (-500 500 1000) colour 2 layer "四边形格构柱"
line (500 500 0) (500 500 1000) colour 2 layer "四边形格构柱"
line (-500 -500 0) (500 -500 1000) colour 6 layer "四边形格构柱"
line (-500 500 0) (500 500 1000) colour 6 layer "四边形格构柱"
line (-500 500 0) (-500 -500 1000) colour 6 layer "四边形格构柱"
line (500 500 0) (500 -500 1000) colour 6 layer "四边形格构柱"
line (-500 -500 1000) (500 -500 1000) colour 142 layer "四边形格构柱"
line (500 -500 1000) (500 500 1000) colour 142 layer "四边形格构柱"
line (500 500 1000) (-500 500 1000) colour 142 layer "四边形格构柱"
line (-500 500 1000) (-500 -500 1000) colour 142 layer "四边形格构柱"
dim (500 0 0) (500 0 1000) side (-1 0 0) flags false 0 1 true
circle "1" at (1500 0 1000) radius 200 u (1 0 0) v (0 0 1) colour 2 layer "四边形格构柱"
dim (-500 0 0) (-500 0 1000) side (-1 0 0) flags true 0 1 true
dim (-500 -500 0) (500 -500 0) side (0 1 0) flags false 0 1 true
dim (500 -500 0) (500 500 0) side (-1 0 0) flags false 0 1 true
)",
              Rectangle(OneSegment(272, 10)));
}

// The soil cover continues the lower slope of each size downwards; the dimensions stand at the widest.
TEST_F(LatticeColumnPreview, TheBuriedFootContinuesTheTaper) {
    LatticePreviewInput in = OneSegment(0, 0);
    in.earthingDepth = 500;
    in.segments = {TrussSegmentSize(1000, 800, 600), TrussSegmentSize(1000, -1, -1)};
    in.patterns.push_back(LatticeWebTypes(0, 0));
    EXPECT_EQ(R"(line (-550 -600 -500) (-500 -500 0) colour 2 layer "四边形格构柱"
line (550 -600 -500) (500 -500 0) colour 2 layer "四边形格构柱"
line (-550 600 -500) (-500 500 0) colour 2 layer "四边形格构柱"
line (550 600 -500) (500 500 0) colour 2 layer "四边形格构柱"
dim (-550 0 -500) (-550 0 0) side (-1 0 0) flags true 0 1 true
line (-500 -500 0) (-400 -300 1000) colour 2 layer "四边形格构柱"
line (500 -500 0) (400 -300 1000) colour 2 layer "四边形格构柱"
line (-500 500 0) (-400 300 1000) colour 2 layer "四边形格构柱"
line (500 500 0) (400 300 1000) colour 2 layer "四边形格构柱"
line (-400 -300 1000) (-400 -300 2000) colour 2 layer "四边形格构柱"
line (400 -300 1000) (400 -300 2000) colour 2 layer "四边形格构柱"
line (-400 300 1000) (-400 300 2000) colour 2 layer "四边形格构柱"
line (400 300 1000) (400 300 2000) colour 2 layer "四边形格构柱"
dim (550 0 0) (550 0 1000) side (-1 0 0) flags false 0 1 true
circle "1" at (1550 0 1000) radius 200 u (1 0 0) v (0 0 1) colour 2 layer "四边形格构柱"
dim (550 0 1000) (550 0 2000) side (-1 0 0) flags false 0 1 true
circle "2" at (1550 0 2000) radius 200 u (1 0 0) v (0 0 1) colour 2 layer "四边形格构柱"
dim (-550 0 0) (-550 0 2000) side (-1 0 0) flags true 0 1 true
dim (-500 -500 0) (500 -500 0) side (0 1 0) flags false 0 1 true
dim (500 -500 0) (500 500 0) side (-1 0 0) flags false 0 1 true
)",
              Rectangle(in));
    // The triangle's three buried chords follow the same slopes.
    EXPECT_EQ(R"(line (-550 -600 -500) (-500 -500 0) colour 2 layer "三角形格构柱"
line (550 -600 -500) (500 -500 0) colour 2 layer "三角形格构柱"
line (0 600 -500) (0 500 0) colour 2 layer "三角形格构柱"
)",
              FirstLines(Lines(Triangle(in), 2), 3));
    // No cover, or a negative one: no buried chords and no cover dimension.
    for (double depth : {0.0, -300.0}) {
        in.earthingDepth = depth;
        const std::string dump = Rectangle(in);
        EXPECT_EQ(0u, dump.find("line (-500 -500 0) (-400 -300 1000) colour 2")) << depth;
        EXPECT_EQ(8u, Count(Lines(dump, 2))) << depth;
        EXPECT_EQ(5u, Count(dump) - Count(Lines(dump, 2)) - 2) << depth; // 2 segment-number circles
    }
    // No size given anywhere: a straight prism down to the buried foot.
    in = OneSegment(0, 0);
    in.earthingDepth = 400;
    EXPECT_NE(std::string::npos, Rectangle(in).find("line (-500 -500 -400) (-500 -500 0) colour 2"));
}

// A ground-wire column on top caps the top segment with the frame and the cross, whatever its diaphragm
// code, and stands on the axis with its ground-wire part, then the rod pieces, each dimensioned on the left.
TEST_F(LatticeColumnPreview, APipeGroundWireColumnStandsOnTheCappedTop) {
    LatticePreviewInput in = OneSegment(272, 0);
    in.groundWireColumn = Pipe(true);
    std::string dump = Rectangle(in);
    EXPECT_EQ(4u, Count(Lines(dump, 142)));
    EXPECT_EQ(R"(line (-500 -500 1000) (500 500 1000) colour 4 layer "四边形格构柱"
line (-500 500 1000) (500 -500 1000) colour 4 layer "四边形格构柱"
)",
              Lines(dump, 4));
    EXPECT_EQ(R"(line (0 0 1000) (0 0 2500) colour 1 layer "地线柱"
dim (-500 0 1000) (-500 0 2500) side (-1 0 0) flags true 0 1 false
line (0 0 2500) (0 0 4500) colour 1 layer "避雷针"
line (0 0 4500) (0 0 5500) colour 1 layer "避雷针"
dim (-500 0 2500) (-500 0 4500) side (-1 0 0) flags true 0 1 false
dim (-500 0 4500) (-500 0 5500) side (-1 0 0) flags true 0 1 false
)",
              dump.substr(dump.find("line (0 0 1000)")));
    // Without its ground-wire part the rod starts at the column top.
    ObjectOf<MIRU_GCLR_CP>(in.groundWireColumn).SetGroundColumnExist(false);
    dump = Rectangle(in);
    EXPECT_EQ(R"(line (0 0 1000) (0 0 3000) colour 1 layer "避雷针"
line (0 0 3000) (0 0 4000) colour 1 layer "避雷针"
dim (-500 0 1000) (-500 0 3000) side (-1 0 0) flags true 0 1 false
dim (-500 0 3000) (-500 0 4000) side (-1 0 0) flags true 0 1 false
)",
              dump.substr(dump.find("line (0 0 1000)")));
    // Only the top segment is capped.
    in.segments.push_back(TrussSegmentSize(1000, -1, -1));
    in.patterns.push_back(LatticeWebTypes(272, 0));
    EXPECT_EQ(2u, Count(Lines(Rectangle(in), 4)));
    EXPECT_EQ(4u, Count(Lines(Rectangle(in), 142)));
}

TEST_F(LatticeColumnPreview, OneTriangularSegmentUnderALightningRod) {
    LatticePreviewInput in = OneSegment(272, 29);
    in.groundWireColumn = Pipe(false);
    EXPECT_EQ(R"(line (-500 -500 0) (-500 -500 1000) colour 2 layer "三角形格构柱"
line (500 -500 0) (500 -500 1000) colour 2 layer "三角形格构柱"
line (0 500 0) (0 500 1000) colour 2 layer "三角形格构柱"
line (-500 -500 0) (500 -500 1000) colour 6 layer "三角形格构柱"
line (0 500 0) (-500 -500 1000) colour 6 layer "三角形格构柱"
line (0 500 0) (500 -500 1000) colour 6 layer "三角形格构柱"
line (-500 -500 1000) (500 -500 1000) colour 142 layer "三角形格构柱"
line (500 -500 1000) (0 500 1000) colour 142 layer "三角形格构柱"
line (0 500 1000) (-500 -500 1000) colour 142 layer "三角形格构柱"
line (0 500 1000) (0 0 1000) colour 4 layer "三角形格构柱"
line (-500 -500 1000) (0 0 1000) colour 4 layer "三角形格构柱"
line (500 -500 1000) (0 0 1000) colour 4 layer "三角形格构柱"
dim (500 0 0) (500 0 1000) side (-1 0 0) flags false 0 1 true
circle "1" at (1500 0 1000) radius 200 u (1 0 0) v (0 0 1) colour 2 layer "三角形格构柱"
dim (-500 0 0) (-500 0 1000) side (-1 0 0) flags true 0 1 true
dim (-500 -500 0) (500 -500 0) side (0 1 0) flags false 0 1 true
dim (500 -500 0) (500 500 0) side (-1 0 0) flags false 0 1 true
line (0 0 1000) (0 0 3000) colour 1 layer "避雷针"
line (0 0 3000) (0 0 4000) colour 1 layer "避雷针"
dim (-500 0 1000) (-500 0 3000) side (-1 0 0) flags true 0 1 false
dim (-500 0 3000) (-500 0 4000) side (-1 0 0) flags true 0 1 false
)",
              Triangle(in));
}

TEST_F(LatticeColumnPreview, DiaphragmCodesOfBothKinds) {
    struct Case {
        bool triangle;
        std::int64_t code;
        std::size_t edges, inner;
    };
    const Case cases[] = {
        {false, 0, 0, 0},  {false, 10, 4, 0}, {false, 11, 4, 2}, {false, 12, 4, 4}, {false, 13, 4, 5},
        {false, 14, 4, 5}, {false, 15, 4, 6}, {false, 26, 4, 5}, {false, 27, 4, 5}, {false, 99, 4, 0},
        {true, 0, 0, 0},   {true, 28, 3, 0},  {true, 29, 3, 3},  {true, 10, 3, 0},
    };
    for (const Case& c : cases) {
        const LatticePreviewInput in = OneSegment(0, c.code);
        const std::string dump = c.triangle ? Triangle(in) : Rectangle(in);
        EXPECT_EQ(c.edges, Count(Lines(dump, 142))) << c.triangle << " " << c.code;
        EXPECT_EQ(c.inner, Count(Lines(dump, 4))) << c.triangle << " " << c.code;
    }
    // Code 29's inner triangle joins the side midpoints.
    EXPECT_EQ(R"(line (-250 0 1000) (0 -500 1000) colour 4 layer "三角形格构柱"
line (0 -500 1000) (250 0 1000) colour 4 layer "三角形格构柱"
line (250 0 1000) (-250 0 1000) colour 4 layer "三角形格构柱"
)",
              Lines(Triangle(OneSegment(0, 29)), 4));
}

TEST_F(LatticeColumnPreview, FaceCodesDrawTheirMembersOnEveryFace) {
    const std::pair<std::int64_t, std::size_t> cases[] = {
        {272, 1}, {273, 1}, {274, 2}, {275, 2}, {276, 2}, {277, 2}, {278, 2}, {279, 3}, {281, 3},
        {288, 4}, {289, 5}, {290, 6}, {0, 0},   {280, 0}, {282, 0}, {287, 0}, {10, 0},
    };
    for (const auto& [code, members] : cases) {
        EXPECT_EQ(4 * members, Count(Lines(Rectangle(OneSegment(code, 0)), 6))) << code;
        EXPECT_EQ(3 * members, Count(Lines(Triangle(OneSegment(code, 0)), 6))) << code;
        // The chords stand whatever the code.
        EXPECT_EQ(4u, Count(Lines(Rectangle(OneSegment(code, 0)), 2))) << code;
    }
    // 288 is the diamond through the side midpoints of the face (here the front face first).
    EXPECT_EQ(0u, Lines(Rectangle(OneSegment(288, 0)), 6)
                      .find("line (0 -500 0) (500 -500 500) colour 6 layer \"四边形格构柱\"\n"
                            "line (500 -500 500) (0 -500 1000) colour 6 layer \"四边形格构柱\"\n"
                            "line (0 -500 1000) (-500 -500 500) colour 6 layer \"四边形格构柱\"\n"
                            "line (-500 -500 500) (0 -500 0) colour 6 layer \"四边形格构柱\"\n"));
}

// The side faces of the triangle run from the apex chord towards the front chords: equal codes give mirror
// images about x = 0.
TEST_F(LatticeColumnPreview, EqualSideCodesOfTheTriangleMirrorEachOther) {
    for (std::int64_t code : {272, 277, 290}) {
        LatticePreviewInput in = OneSegment(0, 0);
        in.patterns[0].LeftWebMemberType = code;
        in.patterns[0].RightWebMemberType = code;
        std::istringstream lines(Lines(Triangle(in), 6));
        std::vector<std::array<double, 6>> drawn;
        std::string line;
        while (std::getline(lines, line)) {
            std::array<double, 6> p{};
            ASSERT_EQ(6, std::sscanf(line.c_str(), "line (%lf %lf %lf) (%lf %lf %lf)", &p[0], &p[1], &p[2],
                                     &p[3], &p[4], &p[5]));
            drawn.push_back(p);
        }
        ASSERT_EQ(0u, drawn.size() % 2) << code;
        const std::size_t half = drawn.size() / 2;
        for (std::size_t i = 0; i < half; ++i) {
            const auto& l = drawn[i];
            const auto& r = drawn[half + i];
            EXPECT_EQ((std::array<double, 6>{-l[0], l[1], l[2], -l[3], l[4], l[5]}), r) << code << " " << i;
        }
    }
}

TEST_F(LatticeColumnPreview, NoSegmentsOrPatternsOfAnotherCountDrawNothing) {
    LatticePreviewInput in = OneSegment(272, 10);
    in.patterns.push_back(LatticeWebTypes(272, 10));
    EXPECT_EQ("", Rectangle(in));
    EXPECT_EQ("", Triangle(in));
    in.patterns.pop_back();
    in.baseWidth = HUGE_VAL;
    EXPECT_EQ("", Rectangle(in));
    in.baseWidth = 1000;
    in.segments[0].height = NAN;
    EXPECT_EQ("", Triangle(in));
    in.segments.clear();
    in.patterns.clear();
    in.groundWireColumn = Pipe(true);
    EXPECT_EQ("", Rectangle(in));
    EXPECT_EQ("", Triangle(in));
}

} // namespace
} // namespace miru::testing
