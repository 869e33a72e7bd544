// SVG pictures of the recorded views, for people: lines in their colours grouped by layer, dimensions with
// their lengths, circles with their texts, main-view texts, labels on the main view's lines, a legend and a
// scale bar.
#include "p4k/p4k_testing.h"
#include "scene.h"

#include "platform/number_text.h"
#include "testing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace host::p4k {

namespace {

// A point on the projection plane in mm, or on the page in pixels once px() has converted it.
struct Vec2 {
    double x = 0, y = 0;
};

Vec3 add(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 scale(const Vec3& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double length(const Vec3& a) {
    return std::sqrt(dot(a, a));
}
// A zero vector stays zero instead of turning into NaN; lineLabels relies on this to recognise
// lines without length.
Vec3 unit(const Vec3& a) {
    const double l = length(a);
    return l > 0 ? scale(a, 1.0 / l) : Vec3{};
}

// Screen axes of a view: the main view in plan; a preview by its last camera preset
// (0 front, 1 plan, 2 side, 3 and others isometric).
struct Projection {
    // Both must be unit vectors at right angles, since project() takes plain dot products with
    // them.
    Vec3 right, up;
    std::string name;
};

// The main view is recognised by its address, so a copy of it would be drawn as a preview. A
// preview without a camera call is shown isometric.
Projection projectionOf(const View& view) {
    int preset = &view == &mainView() ? 1 : 3;
    if (&view != &mainView() && !view.cameraCalls.empty()) preset = view.cameraCalls.back().view;
    switch (preset) {
    case 0:
        return {{1, 0, 0}, {0, 0, 1}, "front (x right, z up)"};
    case 1:
        return {{1, 0, 0}, {0, 1, 0}, "plan (x right, y up)"};
    case 2:
        return {{0, 1, 0}, {0, 0, 1}, "side (y right, z up)"};
    default:
        // The axes are perpendicular: (1 1 0) and (-1 1 2) have dot product 0. A step of 1000 mm
        // along x goes about 707 right and 408 down; the same step along z goes about 816 straight
        // up.
        return {unit({1, 1, 0}), unit({-1, 1, 2}), "isometric"};
    }
}

std::string colourOf(int index) {
    static const std::map<int, const char*> palette = {
        {1, "#d62728"}, {2, "#b8860b"}, {3, "#2ca02c"}, {4, "#0e9aa7"}, {5, "#1f4fd6"},
        {6, "#b5179e"}, {7, "#222222"}, {8, "#7f7f7f"}, {9, "#a0a0a0"}, {100, "#3b6ea5"}};
    if (auto it = palette.find(index); it != palette.end()) return it->second;
    // Other indexes: a hue of their own, spread by the golden angle, dark enough for a white page.
    const double h = std::fmod(index * 137.508, 360.0);
    // Index 10 gives 1375.08 mod 360 = 295.08 and so "hsl(295,70%,38%)". This is not a "#rrggbb"
    // text, which log() has to allow for.
    return strFmt("hsl(%.0f,70%%,38%%)", h);
}

// Single quotes may stay as they are, because the attributes holding escaped text are delimited by
// double quotes.
std::string escape(std::string_view text) {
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

// Writes 12.5 as "12.5" and 100 as "100": the format always leaves a decimal point, which stops
// the stripping of zeros before the integer digits. A tiny negative such as -0.001 becomes "-0"
// and is written as "0".
std::string num(double v) {
    std::string s = strFmt("%.2f", v);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Two-dimensional primitives in drawing units (mm on the projection plane), collected per group.
struct Stroke {
    // Never empty: log() reads the first point without a check. Exactly two points are written as
    // an SVG line, other counts as a polyline.
    std::vector<Vec2> points;
    std::string colour;
    double width = 1.5; // px
};
struct Label {
    Vec2 at;
    std::string text;
    std::string colour;
    double size = 12; // px
    double angle = 0; // degrees, counter-clockwise on the page
    // A fixed label keeps its pixel size at any drawing scale; otherwise worldSize is scaled with
    // the drawing and held within readable limits.
    bool fixedSize = true;
    double worldSize = 0; // when not fixed: the text height in mm
};
struct Group {
    std::string name;
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    std::map<std::string, int> colours; // colour -> number of entities, for the legend
};

// Serves one call of render() or log(): both start with collect(), which appends to the groups, so
// a second call on the same object would draw everything twice. The view is held by reference and
// must outlive the picture.
class Picture {
public:
    Picture(const View& view) : m_view(view), m_projection(projectionOf(view)) {}

    std::string render() {
        collect();
        return write();
    }

    // The drawing fitted into a client area of width x height pixels, as a recorded DC log: lines in their
    // colours on white, texts centred on their anchors. The picture of a preview window shows it.
    std::vector<std::string> log(int width, int height) {
        collect();
        // The white background is the first entry in every case, so an empty view or a tiny window
        // still yields a log.
        std::vector<std::string> out = {"FillSolidRect(0,0," + std::to_string(width) + "," + std::to_string(height) +
                                        ",#FFFFFF)"};
        bool any = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Strokes alone set the bounds here, while write() also counts label anchors. A view with
        // texts only therefore leaves any false and yields just the background.
        for (const Group& g : m_groups) {
            for (const Stroke& st : g.strokes)
                for (const Vec2& p : st.points) {
                    if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                    any = true;
                }
        }
        if (!any || width < 8 || height < 8) return out;
        // A 200 x 100 window gets a margin of 8 px and keeps 184 x 84. A drawing of 1840 x 420 mm
        // then has the choice of 0.1 and 0.2 px per mm, and the smaller is taken so that both
        // directions fit.
        const double margin = std::min(width, height) * 0.08;
        // A drawing narrower than a millimetre is drawn as one a millimetre wide, centred.
        const double scale = std::min((width - 2 * margin) / std::max(x1 - x0, 1.0),
                                      (height - 2 * margin) / std::max(y1 - y0, 1.0));
        const double cx = width / 2.0, cy = height / 2.0, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // Pixels far outside the window are held at a bound, so that every number stays an int.
        auto pixel = [](double v) { return std::to_string(std::lround(std::clamp(v, -1e6, 1e6))); };
        // The middle of the drawing goes to the middle of the window. Pixel rows count downwards,
        // so the height above the middle is subtracted.
        auto px = [&](const Vec2& p) { return pixel(cx + (p.x - mx) * scale) + "," + pixel(cy - (p.y - my) * scale); };
        auto hex = [](const std::string& colour) {
            // Palette colours are "#rrggbb"; the others (hsl) are drawn in the default dark grey.
            return colour.size() == 7 && colour[0] == '#' ? colour : std::string("#444444");
        };
        for (const Group& g : m_groups) {
            for (const Stroke& st : g.strokes) {
                out.push_back("SelectObject(pen(0,1," + hex(st.colour) + "))");
                out.push_back("MoveTo(" + px(st.points[0]) + ")");
                for (std::size_t i = 1; i < st.points.size(); ++i)
                    out.push_back("LineTo(" + px(st.points[i]) + ")");
            }
        }
        // The labels follow in a second pass over the groups, so that no line is drawn across a
        // text; background mode 1 is transparent and leaves the lines visible between the letters.
        out.push_back("SetBkMode(1)");
        for (const Group& g : m_groups) {
            for (const Label& l : g.labels) {
                if (l.text.empty()) continue;
                // A text 200 mm high at 0.05 px per mm comes to 11 px; one of 400 mm would be 22
                // px and is held at 16.
                const double size = l.fixedSize ? 11 : std::clamp(l.worldSize * scale * 1.1, 9.0, 16.0);
                // Text is placed by its top left corner: half its width (about 0.6 em a letter, 1 em an
                // ideograph) left of the anchor and half its height above it.
                double em = 0;
                for (std::size_t i = 0; i < l.text.size(); ++i) {
                    // The text is UTF-8: a byte below 0x80 is a letter of its own, one from 0xC0
                    // up starts a longer character, and the continuation bytes between add
                    // nothing. "轴线X1" makes 1 + 1 + 0.6 + 0.6 = 3.2 em.
                    const unsigned char ch = static_cast<unsigned char>(l.text[i]);
                    if (ch < 0x80) em += 0.6;
                    else if (ch >= 0xC0) em += 1.0;
                }
                const double x = cx + (l.at.x - mx) * scale - em * size / 2, y = cy - (l.at.y - my) * scale - size / 2;
                // A negative font height asks Windows for the character height rather than the
                // cell height, so it matches the em estimate above.
                out.push_back("SelectObject(font(Noto Sans CJK SC," + std::to_string(-std::lround(size)) + ",400))");
                out.push_back("SetTextColor(" + hex(l.colour) + ")");
                out.push_back("TextOut(" + pixel(x) + "," + pixel(y) +
                              ",\"" + l.text + "\")");
            }
        }
        return out;
    }

private:
    Vec2 project(const Vec3& p) const { return {dot(p, m_projection.right), dot(p, m_projection.up)}; }

    // Groups keep the order in which they were first used, which is also the order of drawing and
    // of the legend. The reference holds only until the next call, since adding a group may move
    // the others.
    Group& group(const std::string& name) {
        for (Group& g : m_groups)
            if (g.name == name) return g;
        m_groups.push_back({name, {}, {}, {}});
        return m_groups.back();
    }

    // The size of the drawing in mm, for offsets that must be visible whatever the drawing's scale.
    double worldExtent() const {
        // Takes the space diagonal of the box around the entities' points: 6000 by 8000 mm gives
        // 10000. Circle radii are not counted, and the result is at least 1 so that offsets do not
        // vanish.
        bool any = false;
        Vec3 lo, hi;
        for (const Entity& e : m_view.entities) {
            if (!finite(e)) continue;
            for (const Vec3& p : e.points) {
                if (!any) lo = hi = p;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
                any = true;
            }
        }
        return any ? std::max(length(sub(hi, lo)), 1.0) : 1.0;
    }

    static bool finite(const Vec3& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    // The axes and the size are checked besides the points, because a NaN in one of them would
    // spread into the bounds and from there into the scale of the whole picture.
    static bool finite(const Entity& e) {
        for (const Vec3& p : e.points)
            if (!finite(p)) return false;
        return finite(e.u) && finite(e.v) && std::isfinite(e.size);
    }

    void collect() {
        // Measured once before the loop, so that all dimension chains stand off by the same
        // distance.
        const double extent = worldExtent();
        for (const Entity& e : m_view.entities) {
            if (!finite(e)) { // a NaN or infinite coordinate cannot be placed; the title counts it
                ++m_skipped;
                continue;
            }
            const std::string colour = colourOf(e.colour);
            switch (e.kind) {
            case EntityKind::Line: {
                Group& g = group(e.layer.empty() ? "(no layer)" : e.layer);
                g.strokes.push_back({{project(e.points[0]), project(e.points[1])}, colour, 1.5});
                ++g.colours[colour];
                break;
            }
            case EntityKind::Circle: {
                Group& g = group(e.layer.empty() ? "(no layer)" : e.layer);
                Stroke s{{}, colour, 1.2};
                // With the axes at unit length, size alone sets the radius.
                const Vec3 u = unit(e.u), v = unit(e.v);
                // Steps of 7.5 degrees; i runs up to and including 48, so the last point falls on
                // the first and closes the outline.
                for (int i = 0; i <= 48; ++i) {
                    const double a = 2 * M_PI * i / 48;
                    s.points.push_back(project(add(
                        e.points[0], add(scale(u, e.size * std::cos(a)), scale(v, e.size * std::sin(a))))));
                }
                g.strokes.push_back(std::move(s));
                Label l{project(e.points[0]), e.text, colour};
                l.fixedSize = false;
                // The radius serves as text height, so the text grows with its circle until the
                // size limits take over.
                l.worldSize = e.size;
                g.labels.push_back(l);
                ++g.colours[colour];
                break;
            }
            case EntityKind::Text: {
                Group& g = group(e.layer.empty() ? "texts" : e.layer);
                Label l{project(e.points[0]), e.text, colour};
                const Vec2 d = project(e.u);
                // A direction pointing straight along the line of sight projects to nothing and
                // has no angle; the text is then written level.
                l.angle = (d.x != 0 || d.y != 0) ? std::atan2(d.y, d.x) * 180 / M_PI : 0;
                l.fixedSize = false;
                l.worldSize = e.size;
                g.labels.push_back(l);
                ++g.colours[colour];
                break;
            }
            case EntityKind::Dimension:
                dimension(e, extent);
                break;
            }
        }
        // Comes after the loop, so the layer groups exist and the labels join them.
        if (&m_view == &mainView()) lineLabels();
    }

    void dimension(const Entity& e, double extent) {
        Group& g = group("dimensions");
        const std::string colour = "#555555";
        // The side direction points from the dimension line towards what it measures, so the chain stands
        // off on the other side: outside the figure for the chains along a grid's edges.
        const Vec3 offset = scale(unit(e.u), -extent * 0.05);
        // With an extent of 10000 mm and side (0 1 0) the offset is (0 -500 0): the chain runs 500
        // mm below the measured points. A zero side leaves it on the points themselves.
        std::vector<Vec3> q;
        for (const Vec3& p : e.points) {
            q.push_back(add(p, offset));
            // The extension line runs 15 percent past the dimension line, here 575 mm instead of
            // 500.
            g.strokes.push_back({{project(p), project(add(p, scale(offset, 1.15)))}, colour, 0.6});
        }
        Stroke line{{}, colour, 0.9};
        for (const Vec3& p : q)
            line.points.push_back(project(p));
        g.strokes.push_back(std::move(line));
        for (std::size_t i = 0; i + 1 < q.size(); ++i) {
            // Measured between the original points in space, not on the projection plane, so a
            // slanting or isometric chain still shows true lengths.
            const double len = length(sub(e.points[i + 1], e.points[i]));
            Vec2 a = project(q[i]), b = project(q[i + 1]);
            double angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
            // Folds the angle so that no text stands on its head: 180 becomes 0, 135 becomes -45
            // and -90 becomes 90. The small tolerances keep vertical chains reading upwards even
            // when rounding puts them slightly to either side.
            if (angle > 90.001) angle -= 180;
            if (angle <= -89.999) angle += 180;
            // The number sits a quarter of the offset beyond the dimension line, on the side away
            // from the figure.
            Vec2 mid = project(add(scale(add(q[i], q[i + 1]), 0.5), scale(offset, 0.25)));
            g.labels.push_back({mid, num(len), colour, 11, angle});
        }
        // A chain counts as one entity in the legend, however many lengths it has.
        g.colours[colour] += 1;
    }

    // Each run of collinear main-view lines of one layer gets a label at its start: the layer name and the
    // run's number, so that the lines of an axis grid can be told apart.
    void lineLabels() {
        // The stretch covered so far runs from lo to hi, in mm along dir from origin; lo turns
        // negative when a later line reaches back beyond the first.
        struct Run {
            std::string layer;
            Vec3 origin, dir;
            double lo, hi;
            std::string colour;
        };
        std::vector<Run> runs;
        std::size_t lines = 0;
        for (const Entity& e : m_view.entities) {
            if (e.kind != EntityKind::Line || e.layer.empty() || !finite(e)) continue;
            // Each line is compared with the runs found so far, which grows costly; past 5000
            // lines the function gives up before adding any label at all.
            if (++lines > 5000) return;
            const Vec3 a = e.points[0], b = e.points[1];
            const Vec3 dir = unit(sub(b, a));
            if (length(dir) == 0) continue;
            bool joined = false;
            for (Run& r : runs) {
                if (r.layer != e.layer) continue;
                // The part of dir at right angles to the run's direction, which is the sine of the
                // angle between them. The sign of the dot product cancels out, so a line drawn the
                // opposite way also counts as parallel.
                const double cross = length(sub(dir, scale(r.dir, dot(dir, r.dir))));
                const Vec3 rel = sub(a, r.origin);
                // Distance in mm of the line's start from the run's axis; parallel neighbours in a
                // grid fail on this and open runs of their own.
                const double off = length(sub(rel, scale(r.dir, dot(rel, r.dir))));
                if (cross > 1e-9 || off > 1e-3) continue;
                // Both ends are measured because the line may run either way: a run from 0 to 6000
                // joined by a line from 9000 to 6000 then reaches from 0 to 9000. Gaps between
                // lines do not matter.
                r.lo = std::min({r.lo, dot(sub(a, r.origin), r.dir), dot(sub(b, r.origin), r.dir)});
                r.hi = std::max({r.hi, dot(sub(a, r.origin), r.dir), dot(sub(b, r.origin), r.dir)});
                joined = true;
                break;
            }
            // A new run takes origin, direction and colour from its first line, so the label
            // stands at the end where that line began.
            if (!joined) runs.push_back({e.layer, a, dir, 0, length(sub(b, a)), colourOf(e.colour)});
        }
        std::map<std::string, int> counts;
        const double gap = worldExtent() * 0.025;
        for (const Run& r : runs) {
            // Counts per layer in the order of first drawing, giving "轴线X 1", "轴线X 2" and so on.
            const int n = ++counts[r.layer];
            // The label stands before the run's lowest point, by 250 mm for an extent of 10000.
            const Vec3 start = add(r.origin, scale(r.dir, r.lo - gap));
            group(r.layer).labels.push_back(
                {project(start), r.layer + " " + std::to_string(n), r.colour, 11, 0});
        }
    }

    std::string write() {
        // Bounds of everything drawn, in drawing units.
        bool any = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        auto extend = [&](const Vec2& p) {
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        };
        // Label anchors count as well, so a view with texts only still gets a page, and labels set
        // off from their lines stay inside it.
        for (const Group& g : m_groups) {
            for (const Stroke& s : g.strokes)
                for (const Vec2& p : s.points)
                    extend(p);
            for (const Label& l : g.labels)
                extend(l.at);
        }
        const double margin = 60, header = 40, legendLine = 18;
        const double width = std::max(x1 - x0, 1.0), height = std::max(y1 - y0, 1.0);
        const double drawing = 1100;
        // The longer side becomes 1100 px: a drawing of 22000 by 11000 mm gets 0.05 px per mm and
        // takes 1100 by 550.
        const double s = drawing / std::max(width, height);
        // One row per group and one more for the scale bar. With 3 groups this is 18 * 4 + 20 = 92
        // px, and the drawing of 550 px gets a page 550 + 120 + 40 + 92 = 802 px high.
        const double legend = legendLine * (static_cast<double>(m_groups.size()) + 1) + 20;
        auto px = [&](const Vec2& p) {
            // The page's y axis points down, so heights are taken from the top edge y1, which
            // lands at 100 px, below the title and the margin.
            return Vec2{margin + (p.x - x0) * s, header + margin + (y1 - p.y) * s};
        };

        const double pageW = any ? std::max(width * s + 2 * margin, 520.0) : 520.0;
        const double pageH = any ? height * s + 2 * margin + header + legend : 100.0;
        std::string out;
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out +=
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(pageW) + "\" height=\"" + num(pageH) +
            "\" viewBox=\"0 0 " + num(pageW) + " " + num(pageH) +
            "\" font-family=\"'Noto Sans CJK SC','WenQuanYi Zen Hei','Droid Sans Fallback',sans-serif\">\n";
        out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
        // The entity count includes the skipped ones, which are then named separately.
        out += "<text x=\"12\" y=\"24\" font-size=\"16\" fill=\"#222\">" + escape(m_view.name) + " — " +
               escape(m_projection.name) + " — " + std::to_string(m_view.entities.size()) + " entities" +
               (m_skipped ? ", " + std::to_string(m_skipped) + " not shown (coordinates not finite)" : "") +
               "</text>\n";
        // Leaves early with a complete document: without points there are no bounds to place a
        // legend or scale bar by.
        if (!any) {
            out += "<text x=\"12\" y=\"60\" font-size=\"14\" fill=\"#888\">(nothing drawn)</text>\n</svg>\n";
            return out;
        }
        for (const Group& g : m_groups) {
            out += "<g class=\"layer\" data-layer=\"" + escape(g.name) + "\">\n<title>" + escape(g.name) +
                   "</title>\n";
            for (const Stroke& st : g.strokes) {
                out += st.points.size() == 2 ? "<line" : "<polyline fill=\"none\"";
                if (st.points.size() == 2) {
                    const Vec2 a = px(st.points[0]), b = px(st.points[1]);
                    out += " x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" +
                           num(b.y) + "\"";
                } else {
                    out += " points=\"";
                    for (std::size_t i = 0; i < st.points.size(); ++i) {
                        const Vec2 p = px(st.points[i]);
                        out += (i ? " " : "") + num(p.x) + "," + num(p.y);
                    }
                    out += "\"";
                }
                out += " stroke=\"" + st.colour + "\" stroke-width=\"" + num(st.width) + "\"/>\n";
            }
            for (const Label& l : g.labels) {
                const Vec2 p = px(l.at);
                const double size = l.fixedSize ? l.size : std::clamp(l.worldSize * s * 1.1, 10.0, 48.0);
                out += "<text x=\"" + num(p.x) + "\" y=\"" + num(p.y) + "\" font-size=\"" + num(size) +
                       "\" fill=\"" + l.colour + "\" text-anchor=\"middle\" dominant-baseline=\"middle\"";
                // SVG turns clockwise for positive angles while the labels count
                // counter-clockwise, hence the minus sign; the rotation is about the label's own
                // anchor.
                if (std::abs(l.angle) > 1e-9)
                    out += " transform=\"rotate(" + num(-l.angle) + " " + num(p.x) + " " + num(p.y) + ")\"";
                out += ">" + escape(l.text) + "</text>\n";
            }
            out += "</g>\n";
        }
        // Legend: one row per group with its colours, then a scale bar of a round length.
        double y = header + 2 * margin + height * s;
        out += "<g class=\"legend\" font-size=\"12\" fill=\"#222\">\n";
        for (const Group& g : m_groups) {
            double x = margin;
            for (const auto& [colour, count] : g.colours) {
                out += "<rect x=\"" + num(x) + "\" y=\"" + num(y - 9) +
                       "\" width=\"14\" height=\"10\" fill=\"" + colour + "\"/>\n";
                x += 18;
            }
            int total = 0;
            for (const auto& [colour, count] : g.colours)
                total += count;
            out += "<text x=\"" + num(x + 4) + "\" y=\"" + num(y) + "\">" + escape(g.name) + " (" +
                   std::to_string(total) + ")</text>\n";
            y += legendLine;
        }
        // The bar is 1, 2 or 5 times a power of ten and at most a quarter of the longer side:
        // 22000 mm allows 5500, so 1000 grows to 5000; 12000 allows 3000 and gives 2000. The
        // factor 5 is tried first, as 2 would also pass wherever 5 does.
        double bar = std::pow(10.0, std::floor(std::log10(std::max(width, height) / 4)));
        if (bar * 5 <= std::max(width, height) / 4)
            bar *= 5;
        else if (bar * 2 <= std::max(width, height) / 4)
            bar *= 2;
        out += "<line x1=\"" + num(margin) + "\" y1=\"" + num(y) + "\" x2=\"" + num(margin + bar * s) +
               "\" y2=\"" + num(y) + "\" stroke=\"#222\" stroke-width=\"2\"/>\n";
        out += "<text x=\"" + num(margin + bar * s + 8) + "\" y=\"" + num(y + 4) + "\">" + num(bar) +
               " mm</text>\n";
        out += "</g>\n</svg>\n";
        return out;
    }

    const View& m_view;
    Projection m_projection;
    std::vector<Group> m_groups;
    int m_skipped = 0;
};

// Writes to a neighbouring temporary file and renames it over the target, so a failed write leaves
// an earlier picture intact. The inner block closes the stream before the rename.
bool writeFile(const std::filesystem::path& path, const std::string& text, std::string* error) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first makes errors of buffered output show in the test of the stream.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
        // Reuses ec for the clean-up, so the message has to be built before this call.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string svgPicture(const View& view) {
    return Picture(view).render();
}

namespace detail {
std::vector<std::string> previewLog(const View& view, int width, int height) {
    return Picture(view).log(width, height);
}
} // namespace detail

} // namespace host::p4k

namespace host::testing {

// Stops at the first failure and leaves the pictures already written in place; error may be null
// when the caller wants no message.
bool writeViews(const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    const std::filesystem::path folder(dir);
    if (!host::p4k::writeFile(folder / "main.svg", host::p4k::svgPicture(host::p4k::mainView()), error))
        return false;
    // Destroyed previews are written too, with the drawing they last held.
    for (const host::p4k::View* v : host::p4k::previews()) {
        if (!host::p4k::writeFile(folder / (v->name + ".svg"), host::p4k::svgPicture(*v), error))
            return false;
    }
    return true;
}

} // namespace host::testing
