// The flat drawing of the model picture, written as SVG text and drawn with cairo.
#include "bek/sketch.h"

#include "platform/number_text.h"
#include "win/picture_canvas.h"

#include <sstream>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace host::bek::sketch {

// Both writers read points[0] and points[1] of a line without a check, so a line shape must hold
// exactly its two ends, as made here.
void Sketch::line(Point a, Point b, Colour c, double w) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.points = {a, b};
    s.colour = c;
    s.width = w;
    shapes.push_back(std::move(s));
}

// The width matters only for an outlined polygon: both writers ignore it when the polygon is
// filled.
void Sketch::polygon(std::vector<Point> corners, Colour c, bool filled, double w) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(corners);
    s.colour = c;
    s.filled = filled;
    s.width = w;
    shapes.push_back(std::move(s));
}

// Takes no stroke width, since the outline is one pixel in both outputs: draw() sets 1 and the SVG
// leaves out the attribute, whose default is 1.
void Sketch::rect(Point corner, double w, double h, Colour fill, Colour outline) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.points = {corner};
    s.w = w;
    s.h = h;
    s.fill = fill;
    s.colour = outline;
    shapes.push_back(std::move(s));
}

void Sketch::text(Point baseline, std::string t, Colour c, double size, Shape::Anchor anchor, bool bold) {
    Shape s;
    s.kind = Shape::Kind::Text;
    s.points = {baseline};
    s.text = std::move(t);
    s.colour = c;
    s.size = size;
    s.anchor = anchor;
    s.bold = bold;
    shapes.push_back(std::move(s));
}

namespace {

std::string num(double v) {
    std::string s = strFmt("%.2f", v);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    // The point ends the loop above, so zeros of the whole part survive: "100.00" is cut to "100."
    // and then to "100".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative value such as -0.001 is formatted as "-0.00" and trimmed to "-0"; it is
    // written as plain zero.
    return s == "-0" ? "0" : s;
}

// The mask keeps the number to six digits, so that with the "#" and the terminator it exactly
// fills the eight bytes: 0xFF gives "#0000ff".
std::string hex(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

// One pass over the input, so the "&" of an entity just added is not escaped again. The bytes of a
// multi-byte UTF-8 character are all above the ASCII range, match no case and pass through
// unchanged.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The corner list of an SVG polygon, pairs parted by spaces: "0,0 10,0 10,5.5".
std::string points(const std::vector<Point>& ps) {
    std::string out;
    for (std::size_t i = 0; i < ps.size(); ++i)
        out += (i ? " " : "") + num(ps[i].x) + "," + num(ps[i].y);
    return out;
}

// Scales each 8-bit channel to cairo's 0 to 1: 0xFF8000 becomes 1, about 0.502 and 0. The colour
// stays set in the context until the next call.
void source(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Owns an image and the context drawing on it, and frees both on every way out of the caller. The
// surface must stay declared before the context, as members are initialised in that order and the
// context is created from the surface. A copy would free both twice, hence the deleted operations.
struct Surface {
    cairo_surface_t* surface;
    cairo_t* cr;
    explicit Surface(const Sketch& s)
        : surface(
              cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(s.width, 1), std::max(s.height, 1))),
          cr(cairo_create(surface)) {}
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// Draws the sketch for both raster() and writePng(). With hinting off, glyph shapes and advances
// are not rounded to whole pixels, so the measured text widths used for anchoring scale with the
// font size.
void draw(const Sketch& sketch, cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // The page is painted before any shape, as a new image of this format starts out black.
    source(cr, 0xFFFFFF);
    cairo_paint(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Shape& s : sketch.shapes) {
        switch (s.kind) {
        case Shape::Kind::Line:
            // The cap stays set for later shapes, but polygons and rectangles are closed paths
            // with no ends to cap.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, s.width);
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            cairo_line_to(cr, s.points[1].x, s.points[1].y);
            source(cr, s.colour);
            cairo_stroke(cr);
            break;
        case Shape::Kind::Polygon:
            for (std::size_t i = 0; i < s.points.size(); ++i)
                (i ? cairo_line_to : cairo_move_to)(cr, s.points[i].x, s.points[i].y);
            cairo_close_path(cr);
            source(cr, s.colour);
            cairo_set_line_width(cr, s.width);
            // Either call also clears the path, so the next shape starts with an empty one.
            s.filled ? cairo_fill(cr) : cairo_stroke(cr);
            break;
        case Shape::Kind::Rect:
            cairo_rectangle(cr, s.points[0].x, s.points[0].y, s.w, s.h);
            source(cr, s.fill);
            // Keeps the path, so that the same rectangle can be stroked afterwards; the outline
            // lies over the fill, centred on its edge.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1);
            source(cr, s.colour);
            cairo_stroke(cr);
            break;
        case Shape::Kind::Text: {
            cairo_select_font_face(cr, host::win::picture::kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                                   s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, s.size);
            // Measured only after the face and size are set, as the extents depend on both.
            cairo_text_extents_t e{};
            cairo_text_extents(cr, s.text.c_str(), &e);
            // Cairo starts text at the current point, so the anchor becomes a shift to the left: a
            // text 60 wide placed at x = 100 starts at 70 for Middle and at 40 for End.
            const double shift = s.anchor == Shape::Anchor::Middle ? e.x_advance / 2
                                 : s.anchor == Shape::Anchor::End  ? e.x_advance
                                                                   : 0;
            cairo_move_to(cr, s.points[0].x - shift, s.points[0].y);
            source(cr, s.colour);
            cairo_show_text(cr, s.text.c_str());
            break;
        }
        }
    }
    // Completes pending drawing, so that raster() may read the image's bytes directly.
    cairo_surface_flush(cairo_get_target(cr));
}

} // namespace

void writeSvg(const Sketch& sketch, std::ostream& stream) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(sketch.width) +
           "\" height=\"" + std::to_string(sketch.height) + "\" viewBox=\"0 0 " +
           std::to_string(sketch.width) + " " + std::to_string(sketch.height) + "\" font-family=\"'" +
           host::win::picture::kFontFamily + "',sans-serif\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    stream << out;
    // Each shape's element is written as it is made, so that a large picture's text is never held whole.
    for (const Shape& s : sketch.shapes) {
        out.clear();
        switch (s.kind) {
        case Shape::Kind::Line:
            out += "<line x1=\"" + num(s.points[0].x) + "\" y1=\"" + num(s.points[0].y) + "\" x2=\"" +
                   num(s.points[1].x) + "\" y2=\"" + num(s.points[1].y) + "\" stroke=\"" + hex(s.colour) +
                   "\" stroke-width=\"" + num(s.width) + "\" stroke-linecap=\"round\"/>\n";
            break;
        case Shape::Kind::Polygon:
            // A filled polygon gets no stroke and an outlined one no fill, matching draw().
            out += "<polygon points=\"" + points(s.points) + "\" " +
                   (s.filled ? "fill=\"" + hex(s.colour) + "\""
                             : "fill=\"none\" stroke=\"" + hex(s.colour) + "\" stroke-width=\"" +
                                   num(s.width) + "\"") +
                   "/>\n";
            break;
        case Shape::Kind::Rect:
            out += "<rect x=\"" + num(s.points[0].x) + "\" y=\"" + num(s.points[0].y) + "\" width=\"" +
                   num(s.w) + "\" height=\"" + num(s.h) + "\" fill=\"" + hex(s.fill) + "\" stroke=\"" +
                   hex(s.colour) + "\"/>\n";
            break;
        case Shape::Kind::Text:
            // The text is the one part that comes from the caller as free characters, so it alone
            // goes through escape().
            out += "<text x=\"" + num(s.points[0].x) + "\" y=\"" + num(s.points[0].y) + "\" font-size=\"" +
                   num(s.size) + "\" fill=\"" + hex(s.colour) + "\"" +
                   (s.anchor == Shape::Anchor::Middle ? " text-anchor=\"middle\""
                    : s.anchor == Shape::Anchor::End  ? " text-anchor=\"end\""
                                                      : "") +
                   (s.bold ? " font-weight=\"bold\"" : "") + ">" + escape(s.text) + "</text>\n";
            break;
        }
        stream << out;
    }
    stream << "</svg>\n";
}

std::string svg(const Sketch& sketch) {
    std::ostringstream text;
    writeSvg(sketch, text);
    // Taken from an rvalue stream, the text can be moved out rather than copied.
    return std::move(text).str();
}

Raster raster(const Sketch& sketch) {
    // The result is ignored, so unlike writePng() this draws whether or not the pinned font is
    // installed.
    host::win::picture::pinnedFontInstalled(nullptr); // registers the release of the font caches at exit
    Surface s(sketch);
    draw(sketch, s.cr);
    // The same lower bound of 1 as in Surface, so the loops below match the image; a sketch of
    // size 0 by 0 gives one pixel.
    Raster r{std::max(sketch.width, 1), std::max(sketch.height, 1), {}};
    const unsigned char* data = cairo_image_surface_get_data(s.surface);
    const int stride = cairo_image_surface_get_stride(s.surface);
    r.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    for (int y = 0; y < r.height; ++y) {
        // The stride counts bytes and may exceed four times the width, so the row is found in
        // bytes before the cast to pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // The upper byte of a pixel is unused in this format and its value undefined; the mask
        // clears it.
        for (int x = 0; x < r.width; ++x)
            r.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) +
                     static_cast<std::size_t>(x)] = row[x] & 0xFFFFFF;
    }
    return r;
}

bool writePng(const Sketch& sketch, const std::string& path, std::string* error) {
    if (!host::win::picture::pinnedFontInstalled(error)) return false;
    Surface s(sketch);
    draw(sketch, s.cr);
    // In the same directory as the target, so the rename stays within one file system and no
    // half-written picture appears under the final name.
    const std::string partial = path + ".partial";
    const cairo_status_t status = cairo_surface_write_to_png(s.surface, partial.c_str());
    // The rename is tried only after a complete write, so a failed write leaves an earlier file at
    // the path as it was.
    if (status == CAIRO_STATUS_SUCCESS && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::remove(partial.c_str());
    // A success status at this point means that the write went through and the rename failed.
    if (error)
        *error = "cannot write " + path + ": " +
                 (status == CAIRO_STATUS_SUCCESS ? std::string("the picture cannot replace the file")
                                                 : std::string(cairo_status_to_string(status)));
    return false;
}

} // namespace host::bek::sketch
