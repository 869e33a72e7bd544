// The bars of lattice faces, cross-sections and whole panels, as geometry with named points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_LatticeBars.h"
#include "testing.h"

namespace {

using Named = std::vector<std::pair<const char*, gePoint3d>>;

// The first name whose point equals p wins. A point without a name is printed as coordinates, so a
// misplaced bar shows up readably in the text comparison.
std::string Label(const Named& names, const gePoint3d& p) {
    for (const auto& [name, q] : names)
        if (p.IsEqualTo(q)) return name;
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

// "S>E" + flags + section letter (f face 7, h 1, i 2, r 9, else ?) + L0 factor, records separated by blanks.
std::string Text(const Named& names, const std::vector<TrussMemberInfo>& bars) {
    std::string text;
    for (const TrussMemberInfo& b : bars) {
        if (!text.empty()) text += " ";
        const char* section = b.section == 7 ? "f" : b.section == 1 ? "h" : b.section == 2 ? "i" : "?";
        text += Label(names, b.start) + ">" + Label(names, b.end) + (b.startFlag ? "1" : "0") + (b.endFlag ? "1" : "0") +
                section + std::to_string(static_cast<int>(b.L0CSI));
        // These two checks run for every bar that any test turns into text. As both factors are
        // equal, the text needs to show only one of them.
        EXPECT_EQ(b.angle, 0.0);
        EXPECT_EQ(b.L0CSI, b.L0CSO);
    }
    return text;
}

// A 2000 x 1000 face in the XZ plane.
const gePoint3d BL{0, 0, 0}, BR{2000, 0, 0}, TL{0, 0, 1000}, TR{2000, 0, 1000};
// X is the centre of the face. Y and S are the midpoints of the lines from the bottom corners to
// MT: BL (0, 0) and MT (1000, 1000) give Y at (500, 500), and BR gives S at (1500, 500).
const Named kFace = {{"BL", BL},
                     {"BR", BR},
                     {"TL", TL},
                     {"TR", TR},
                     {"MB", {1000, 0, 0}},
                     {"MT", {1000, 0, 1000}},
                     {"ML", {0, 0, 500}},
                     {"MR", {2000, 0, 500}},
                     {"X", {1000, 0, 500}},
                     {"Y", {500, 0, 500}},
                     {"S", {1500, 0, 500}}};

std::string Face(std::int64_t code, LatticeFaceStyle style = LatticeFaceStyle::Column) {
    return Text(kFace, miru::lattice::PanelFaceBars(BL, BR, TL, TR, code, 7, style));
}

// A diagonal that is cut gives two bars, flagged only at the cut: in code 276, BL>X01 ends flagged
// at X and X>TR10 starts flagged there. Uncut bars have no flag. Code 290 cuts two diagonals at Y
// and S and ties both points to the side, which makes eight bars.
TEST(LatticeBars, FacePatterns) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {272, "BL>TR00f1"},
        {273, "TL>BR00f1"},
        {274, "BL>MT00f1 MT>BR00f1"},
        {275, "TL>MB00f1 MB>TR00f1"},
        {276, "BL>X01f1 X>TR10f1 TL>X01f1 X>BR10f1"},
        {277, "TR>ML00f1 ML>BR00f1"},
        {278, "TL>MR00f1 MR>BL00f1"},
        {279, "TR>ML00f1 ML>BR00f1 ML>MR00f1"},
        {281, "TL>MR00f1 MR>BL00f1 ML>MR00f1"},
        {288, "MB>MR00f1 MR>MT00f1 MT>ML00f1 ML>MB00f1"},
        {289, "MB>MR00f1 MR>MT00f1 MT>ML00f1 ML>MB00f1 ML>MR00f1"},
        {290, "BL>Y01f1 Y>MT10f1 ML>Y00f1 TL>Y00f1 MT>S01f1 S>BR10f1 S>MR00f1 S>TR00f1"},
    };
    for (const auto& [code, bars] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Face(code), bars);
    }
}

// The list takes the neighbours of the range (271 and 291), the gaps inside it, a cross-section
// code (10) and a negative value. Each gives an empty list.
TEST(LatticeBars, CodesWithoutAPatternMakeNoFaceBar) {
    for (std::int64_t code : {0, 10, 271, 280, 282, 283, 284, 285, 286, 287, 291, -272})
        EXPECT_EQ(Face(code), "") << code;
}

// In this style code 288 is two K shapes, one meeting at ML and one at MR, in place of the diamond
// between the edge midpoints. Code 289 adds the bar ML>MR in both styles.
TEST(LatticeBars, GroundWireColumnsCrossCodes288And289AndShareTheRest) {
    EXPECT_EQ(Face(288, LatticeFaceStyle::GroundWireColumn), "TR>ML00f1 ML>BR00f1 TL>MR00f1 MR>BL00f1");
    EXPECT_EQ(Face(289, LatticeFaceStyle::GroundWireColumn), "TR>ML00f1 ML>BR00f1 TL>MR00f1 MR>BL00f1 ML>MR00f1");
    // GeometryCreateGCLR takes no style argument and must give the ground wire form.
    EXPECT_EQ(Text(kFace, GeometryCreateGCLR::BuildPanelFaceBars(BL, BR, TL, TR, 288, 7)),
              Face(288, LatticeFaceStyle::GroundWireColumn));
    // The loop also passes the codes without a pattern, such as 280, for which both styles give an
    // empty text.
    for (std::int64_t code = 272; code <= 290; ++code) {
        if (code == 288 || code == 289) continue;
        EXPECT_EQ(Face(code, LatticeFaceStyle::GroundWireColumn), Face(code)) << code;
    }
}

// Both diagonals have their midpoint at (500, 0, 500), so the midpoint of the two is that same
// point. The four halves keep the order and flags of code 276 on the wider face.
TEST(LatticeBars, DiagonalsThatDoNotCrossAreSplitAtTheMidpointOfTheirMidpoints) {
    // A square face: the diagonals are perpendicular and take the fall-back point, its centre.
    const gePoint3d bl{0, 0, 0}, br{1000, 0, 0}, tl{0, 0, 1000}, tr{1000, 0, 1000};
    const Named names = {{"BL", bl}, {"BR", br}, {"TL", tl}, {"TR", tr}, {"C", {500, 0, 500}}};
    EXPECT_EQ(Text(names, miru::lattice::PanelFaceBars(bl, br, tl, tr, 276, 7, LatticeFaceStyle::Column)),
              "BL>C01f1 C>TR10f1 TL>C01f1 C>BR10f1");
}

// A 1000 x 800 cross-section at z = 0.
const gePoint3d Q0{-500, -400, 0}, Q1{500, -400, 0}, Q2{500, 400, 0}, Q3{-500, 400, 0};
// The last four points are where the diagonals of codes 26 and 27 are cut: Q3 and M12 have their
// midpoint at F (0, 200), and Q0 and M23 have theirs at H (-250, 0).
const Named kSquare = {{"Q0", Q0},          {"Q1", Q1},         {"Q2", Q2},          {"Q3", Q3},
                       {"M01", {0, -400, 0}}, {"M12", {500, 0, 0}}, {"M23", {0, 400, 0}}, {"M30", {-500, 0, 0}},
                       {"AX", {0, 0, 0}},     {"F", {0, 200, 0}},   {"E", {0, -200, 0}},  {"H", {-250, 0, 0}},
                       {"G", {250, 0, 0}}};
// Each side is cut at its midpoint and the ring runs Q0, Q1, Q2, Q3 and back. The halves are
// flagged at the midpoint only and carry factor 2, while the halves of inner diagonals carry 1.
const std::string kEdges = "Q0>M0101h2 M01>Q110h2 Q1>M1201h2 M12>Q210h2 Q2>M2301h2 M23>Q310h2 Q3>M3001h2 M30>Q010h2";

// The sides take the first section number (1, printed h) and the inner bars the second (2, printed
// i).
std::string Square(std::int64_t code, bool rigid = false) {
    return Text(kSquare, miru::lattice::RectangleInnerBars(Q0, Q1, Q2, Q3, code, 1, 2, rigid));
}

TEST(LatticeBars, FourCornerCrossSections) {
    // The leading blank lets this text be appended to the edges. The four ties join neighbouring
    // side midpoints and are not cut, so they have no flags.
    const std::string inscribed = " M30>M2300i1 M23>M1200i1 M12>M0100i1 M01>M3000i1";
    // Codes 10 and 28 give the edges alone, while code 0 gives nothing at all, not even the edges.
    // Codes 13 and 14 add one uncut tie across the middle. Code 15 adds both ties, which are then
    // cut at AX.
    const std::pair<std::int64_t, std::string> cases[] = {
        {10, kEdges},
        {11, kEdges + " Q0>AX01i1 AX>Q210i1 Q3>AX01i1 AX>Q110i1"},
        {12, kEdges + inscribed},
        {13, kEdges + inscribed + " M30>M1200i1"},
        {14, kEdges + inscribed + " M01>M2300i1"},
        {15, kEdges + inscribed + " M30>AX01i1 AX>M1210i1 M01>AX01i1 AX>M2310i1"},
        {26, kEdges + " Q3>F01i1 F>M1210i1 M30>F01i1 F>Q210i1 M30>M1200i1 M30>E01i1 E>Q110i1 Q0>E01i1 E>M1210i1"},
        {27, kEdges + " Q0>H01i1 H>M2310i1 Q3>H01i1 H>M0110i1 M01>M2300i1 M01>G01i1 G>Q210i1 M23>G01i1 G>Q110i1"},
        {28, kEdges},
        {0, ""},
    };
    for (const auto& [code, bars] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Square(code), bars);
    }
}

TEST(LatticeBars, RigidCrossSectionsIgnoreTheCode) {
    // A rigid section flags both ends of each bar and gives the diagonals factor 2 as well. It is
    // made even for code 0, which otherwise yields no bar.
    const std::string rigid = "Q0>M0111h2 M01>Q111h2 Q1>M1211h2 M12>Q211h2 Q2>M2311h2 M23>Q311h2 Q3>M3011h2 "
                              "M30>Q011h2 Q0>AX11i2 AX>Q211i2 Q3>AX11i2 AX>Q111i2";
    for (std::int64_t code : {0, 10, 15, 27})
        EXPECT_EQ(Square(code, true), rigid) << code;

    // The centre point AX is halfway between the base midpoint (0, -400) and the apex (0, 400). It
    // is not the centroid, which would lie at y = -133.3.
    const gePoint3d R0{-500, -400, 0}, R1{500, -400, 0}, R2{0, 400, 0};
    const Named tri = {{"R0", R0},          {"R1", R1},          {"R2", R2},         {"M01", {0, -400, 0}},
                       {"M12", {250, 0, 0}}, {"M20", {-250, 0, 0}}, {"AX", {0, 0, 0}}};
    const auto triangle = [&](std::int64_t code, bool rigidTop) {
        return Text(tri, miru::lattice::TriangleInnerBars(R0, R1, R2, code, 1, 2, rigidTop));
    };
    const std::string edges = "R0>M0101h2 M01>R110h2 R1>M1201h2 M12>R210h2 R2>M2001h2 M20>R010h2";
    EXPECT_EQ(triangle(28, false), edges);
    EXPECT_EQ(triangle(29, false), edges + " M20>M0100i1 M01>M1200i1 M12>M2000i1");
    EXPECT_EQ(triangle(0, false), "");
    // A rigid triangle has three spokes from AX to the corners instead of crossing diagonals, and
    // they keep factor 1.
    EXPECT_EQ(triangle(0, true), "R0>M0111h2 M01>R111h2 R1>M1211h2 M12>R211h2 R2>M2011h2 M20>R011h2 "
                                 "AX>R011i1 AX>R111i1 AX>R211i1");
}

TEST(LatticeBars, PanelsTakeTheFacesInOrderWithTheirSections) {
    const double w = 1000, h = 800;
    const gePoint3d b0{-w / 2, -h / 2, 0}, b1{w / 2, -h / 2, 0}, b2{w / 2, h / 2, 0}, b3{-w / 2, h / 2, 0};
    const gePoint3d t0{-w / 2, -h / 2, 1000}, t1{w / 2, -h / 2, 1000}, t2{w / 2, h / 2, 1000},
        t3{-w / 2, h / 2, 1000};
    const Named names = {{"B0", b0}, {"B1", b1}, {"B2", b2}, {"B3", b3},
                         {"T0", t0}, {"T1", t1}, {"T2", t2}, {"T3", t3}};

    LatticeWebTypes rec(272, 10);
    auto bars = miru::lattice::RectanglePanelBars(b0, b1, b2, b3, t0, t1, t2, t3, rec, 5, 6, 1, 2, false,
                                                  LatticeFaceStyle::Column);
    // Four faces with one diagonal each and the eight edge halves of code 10 make 12 bars. With
    // face code 290 it is 4 x 8 + 8 = 40.
    ASSERT_EQ(bars.size(), 12u);
    // The face bars come first, in the order front, back, left, right, so keeping four drops the
    // cross-section.
    bars.resize(4);
    // Sections 5 and 6 have no letter in Text, so they are mapped to numbers that do. A bar with
    // another section would become 0 and print as a question mark.
    for (auto& b : bars) b.section = b.section == 5 ? 7 : b.section == 6 ? 1 : 0; // front/back f, left/right h
    EXPECT_EQ(Text(names, bars), "B0>T100f1 B3>T200f1 B3>T000h1 B2>T100h1");

    EXPECT_EQ(miru::lattice::RectanglePanelBars(b0, b1, b2, b3, t0, t1, t2, t3, LatticeWebTypes(290, 10), 5, 6, 1, 2,
                                                false, LatticeFaceStyle::Column)
                  .size(),
              40u);

    // The three-leg panel reads no back face code.
    LatticeWebTypes tri(272, 28);
    // Code 290 would bring eight bars if it were read. The expected 9 are three diagonals and six
    // edge halves, and the rigid panel adds three spokes to make 12.
    tri.BackWebMemberType = 290;
    const gePoint3d apexB{0, h / 2, 0}, apexT{0, h / 2, 1000};
    EXPECT_EQ(GeometryCreateGCLR::BuildTrianglePanelBars(b0, b1, apexB, t0, t1, apexT, tri, 5, 6, 1, 2, false).size(),
              9u);
    EXPECT_EQ(GeometryCreateGCLR::BuildTrianglePanelBars(b0, b1, apexB, t0, t1, apexT, tri, 5, 6, 1, 2, true).size(),
              12u);
}

} // namespace
