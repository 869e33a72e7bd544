// A flat drawing for people (page pixels, y down): lines, filled polygons, rectangles and texts. One sketch
// is written both as SVG text and as a PNG drawn with cairo, so the two pictures show the same thing.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace host::bek::sketch {

using Colour = std::uint32_t; // 0xRRGGBB

struct Point {
    double x = 0, y = 0;
};

struct Shape {
    enum class Kind { Line, Polygon, Rect, Text };
    enum class Anchor { Start, Middle, End };
    Kind kind = Kind::Line;
    std::vector<Point> points; // line: its two ends; polygon: its corners; rect and text: the first corner /
                               // the text's baseline point
    double w = 0, h = 0;       // rect
    Colour colour = 0;         // stroke (line, rect outline) or fill (polygon) or ink (text)
    Colour fill = 0xFFFFFF;    // rect fill
    bool filled = true;        // rect: filled with `fill`; polygon: filled, else outlined
    double width = 1;          // stroke width
    std::string text;          // UTF-8
    double size = 12;          // text size (px)
    bool bold = false;
    Anchor anchor = Anchor::Start;
};

struct Sketch {
    int width = 0, height = 0;
    std::vector<Shape> shapes; // in drawing order

    void line(Point a, Point b, Colour c, double width = 1);
    void polygon(std::vector<Point> corners, Colour c, bool filled = true, double width = 1);
    void rect(Point corner, double w, double h, Colour fill, Colour outline);
    void text(Point baseline, std::string text, Colour c, double size = 12,
              Shape::Anchor anchor = Shape::Anchor::Start, bool bold = false);
};

// The sketch as SVG text; numbers with at most two decimals, so the text is stable.
std::string svg(const Sketch& sketch);
// The same text, written element by element into the stream.
void writeSvg(const Sketch& sketch, std::ostream& out);

// The sketch drawn with cairo on a white page of its size, in the pinned picture font.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, row by row
};
Raster raster(const Sketch& sketch);
// Writes the PNG beside the path and moves it over the path when whole; false with a message on failure
// (also when the pinned font is not installed).
bool writePng(const Sketch& sketch, const std::string& path, std::string* error);

} // namespace host::bek::sketch
