// The picture of the host model: a small frame with every element kind, supports, a flagged top and the
// node loads of two cases; the SVG text against its golden, the PNG by what it must show.
#include "bek_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using bek_test::BekFixture;
using ModelPicture = BekFixture;

// Two columns of a portal, a beam across their tops, a brace in the portal, and loads on the beam.
void smallFrame() {
    int pipe = 0, column = 0, beam = 0, bar = 0;
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, pipe);
    libBEK::AddColumnDef_Rectangle(400, 400, 6, column);
    libBEK::AddBeamDef_Rectangle(300, 500, 6, beam);
    libBEK::AddBraceDef_Circle(20, 5, bar);
    const int g = libBEK::GetId();
    const libBEK::PropertyMap map = {{"TELO", "CreateModel"}, {"TELO_ID", std::to_string(g)}};
    libBEK::AddColumn1({0, 0, 0}, column, 1, 2, 4000, 0, map, nullptr);
    libBEK::AddColumn1({6000, 0, 0}, column, 1, 2, 4000, 0, map, nullptr);
    libBEK::AddBeam1({0, 0, 4000}, {6000, 0, 4000}, beam, 0, 0, 0, 0, map, nullptr);
    libBEK::AddBrace1({0, 0, 0}, {3000, 0, 4000}, pipe, 0, map, nullptr);
    libBEK::AddBrace1({3000, 0, 4000}, {6000, 0, 0}, pipe, 0, map, nullptr);
    libBEK::AddBrace1({0, 0, 4000}, {0, 3000, 4000}, bar, 0, map, nullptr);
    libBEK::AddProperty_TELO_Flag(2, "TBSupport", "1");
    const double f[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    libBEK::AddPMByName("D11k", f, 1, 0, 0, 0);
    libBEK::AddPMByName("附加重量", f, 0, 0, 0, 0);
    // "D11k" has three rows (two on one node, summed) and is shown; "附加重量" has one. The vertical loads
    // are the host's, positive downward: the arrows point down.
    libBEK::AddNodeLoad({3000, 0, 4000}, {"D11k", "附加重量"}, {{0, 0, 10, 0}, {0, 0, 1, 0}});
    libBEK::AddNodeLoad({3000, 0, 4000}, {"D11k"}, {{0, 0, 10, 0}});
    libBEK::AddNodeLoad({6000, 0, 4000}, {"D11k"}, {{5, 0, 0, 0}});
    libBEK::CloseCADDB();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The golden file is the reviewed picture; MIRU_UPDATE_GOLDEN=1 writes it anew.
TEST_F(ModelPicture, ASmallFrameDrawsItsGoldenPicture) {
    smallFrame();
    ASSERT_TRUE(violations().empty());
    const std::string svg = host::bek::modelPictureSvg();
    const std::string path = std::string(MIRU_TEST_DATA) + "/host/bek/golden/small_frame.svg";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << svg;
    EXPECT_EQ(readFile(path), svg);
    // The PNG is for a person to look at.
    std::string ignored;
    host::testing::writeModelPictures(::testing::TempDir(), &ignored);
    // What a reader looks for, in words.
    EXPECT_NE(svg.find(">host model: 6 nodes, 6 elements (1 beam, 3 braces, 2 columns), 1 group<"),
              std::string::npos);
    EXPECT_NE(svg.find("column, rectangle 400 x 400, concrete (section 2): 2 elements"), std::string::npos);
    EXPECT_NE(svg.find("brace, pipe D89 / d80, steel (section 1): 2 elements"), std::string::npos);
    EXPECT_NE(svg.find("supports: the lowest nodes of 1 column or wall that stands on nothing: 2 nodes"),
              std::string::npos);
    EXPECT_NE(svg.find("node loads of load case &quot;D11k&quot; (one of 2 cases with node loads): 2 nodes, "
                       "arrows scaled "
                       "to the largest, 20 kN"),
              std::string::npos);
}

// The supports' triangles in the SVG (filled ink polygons of three corners), as text.
std::size_t supportMarks(const std::string& svg) {
    std::size_t n = 0;
    for (auto at = svg.find("<polygon points=\""); at != std::string::npos; at = svg.find("<polygon points=\"", at + 1)) {
        const std::string shape = svg.substr(at, svg.find('>', at) - at);
        if (shape.find("fill=\"#222222\"") != std::string::npos &&
            std::count(shape.begin(), shape.end(), ',') == 3)
            ++n;
    }
    return n;
}

TEST_F(ModelPicture, SupportsAreTheFeetOfEveryColumnAndWallThatStandsOnNothing) {
    int column = 0, pipe = 0, beam = 0;
    libBEK::AddColumnDef_Rectangle(400, 400, 6, column);
    libBEK::AddBraceDef_CirclePipe(300, 280, 5, pipe);
    libBEK::AddBeamDef_Rectangle(300, 500, 6, beam);
    auto group = [](const char* kind) {
        return libBEK::PropertyMap{{"TELO_ID", std::to_string(libBEK::GetId())}, {"TELO_CT", kind}};
    };
    // A wall on footings 600 deep; an A-frame leg standing on its end column's top.
    const libBEK::PropertyMap wall = group("ColumnBeamFrame");
    for (double x : {0.0, 4000.0}) {
        libBEK::AddColumn1({x, 0, -600}, column, 1, 2, 0, 0, wall, nullptr);
        libBEK::AddColumn1({x, 0, 0}, column, 1, 2, 3000, 0, wall, nullptr);
    }
    libBEK::AddBeam1({0, 0, 3000}, {4000, 0, 3000}, beam, 0, 0, 0, 0, wall, nullptr);
    libBEK::AddBrace1({0, 0, 3000}, {0, 0, 9000}, pipe, 0, group("AColumn"), nullptr);
    // A pipe column on the ground, a beam from the leg's top to its top, and a ground-wire column on it.
    libBEK::AddBrace1({8000, 0, 0}, {8000, 0, 9000}, pipe, 0, group("CirclePipeColumn"), nullptr);
    libBEK::AddBrace1({0, 0, 9000}, {8000, 0, 9000}, pipe, 0, group("CirclePipeBeam"), nullptr);
    libBEK::AddBrace1({8000, 0, 9000}, {8000, 0, 12000}, pipe, 0, group("GCLR_CP"), nullptr);
    libBEK::CloseCADDB();
    ASSERT_TRUE(violations().empty());
    const std::string svg = host::bek::modelPictureSvg();
    // The wall's two footings and the pipe column's foot, in each of the three views.
    EXPECT_NE(svg.find("supports: the lowest nodes of 2 columns and walls that stand on nothing: 3 nodes"),
              std::string::npos);
    EXPECT_EQ(supportMarks(svg), 3u * 3u + 1u); // and the legend's own mark
}

// Long section lists are folded into ranges and broken into lines, so no text runs off the page.
TEST_F(ModelPicture, TheLegendStaysInsideThePicture) {
    // 160 pipe sections, every other id, and rectangles between them: no long run folds.
    int id = 0;
    for (int i = 0; i < 160; ++i) {
        libBEK::AddBraceDef_CirclePipe(89, 80, 5, id);
        libBEK::AddBraceDef_Circle(20, 5, id);
        libBEK::AddBrace1({i * 1000.0, 0, 0}, {i * 1000.0, 0, 3000}, id - 1, 0, {}, nullptr);
        libBEK::AddBrace1({i * 1000.0, 0, 3000}, {i * 1000.0 + 1000, 0, 3000}, id, 0, {}, nullptr);
    }
    libBEK::CloseCADDB();
    const std::string svg = host::bek::modelPictureSvg();
    // The list shows its first 24 ids and counts the rest, so that a large model's legend stays a few
    // lines long (thousands of sections made a picture too tall to be written).
    EXPECT_NE(svg.find("brace, pipe D89 / d80, steel (sections 1, 3, 5, "), std::string::npos);
    EXPECT_NE(svg.find("43, 45, 47, and 136 more): 160 elements"), std::string::npos);
    const host::bek::ModelPixels p = host::bek::modelPicturePixels();
    EXPECT_LT(p.height, 1400);
    // Nothing is drawn in the picture's right margin.
    for (int y = 0; y < p.height; ++y)
        for (int x = p.width - 12; x < p.width; ++x)
            ASSERT_EQ(p.pixels[static_cast<std::size_t>(y) * p.width + x], 0xffffffu) << x << "," << y;
}

TEST_F(ModelPicture, ThePngShowsTheSketchOfTheSvgInItsColours) {
    smallFrame();
    const host::bek::ModelPixels p = host::bek::modelPicturePixels();
    const std::string svg = host::bek::modelPictureSvg();
    ASSERT_NE(
        svg.find("width=\"" + std::to_string(p.width) + "\" height=\"" + std::to_string(p.height) + "\""),
        std::string::npos);
    ASSERT_EQ(p.pixels.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    const std::set<std::uint32_t> colours(p.pixels.begin(), p.pixels.end());
    // Every member colour of the legend, the load red and the support black are drawn.
    for (std::uint32_t c : {0x1f77b4u, 0xff7f0eu, 0x2ca02cu, 0x9467bdu, 0xd62728u, 0x222222u})
        EXPECT_TRUE(colours.contains(c)) << std::hex << c;
    EXPECT_FALSE(colours.contains(0x8c564bu)); // a fifth member colour: there are four styles
    EXPECT_EQ(p.pixels[0], 0xffffffu);
    EXPECT_EQ(p.pixels.back(), 0xffffffu);
}

TEST_F(ModelPicture, AnEmptyModelSaysSo) {
    libBEK::CloseCADDB();
    const std::string svg = host::bek::modelPictureSvg();
    EXPECT_NE(svg.find(">host model: 0 nodes, 0 elements, 0 groups<"), std::string::npos);
    EXPECT_NE(svg.find("(the model is empty)"), std::string::npos);
    EXPECT_NE(svg.find("node loads: none"), std::string::npos);
}

TEST_F(ModelPicture, BothPicturesAreWrittenWholeOrNotAtAll) {
    smallFrame();
    const std::string dir = ::testing::TempDir() + "model_picture_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(host::testing::writeModelPictures(dir, &error)) << error;
    EXPECT_EQ(readFile(dir + "/model.svg"), host::bek::modelPictureSvg());
    EXPECT_EQ(readFile(dir + "/model.png").substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(dir + "/model.svg.tmp"));
    EXPECT_FALSE(host::testing::writeModelPictures(dir + "/no/such/folder", &error));
    EXPECT_NE(error.find("cannot"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
