// The picture of the host model for people: an isometric view beside a front and a plan view of every
// element, coloured by element kind and section, the supports marked, the node loads of one load case as
// arrows scaled to the largest, a legend and the counts in the title. Built once as a sketch and written
// both as SVG and as PNG.
#include "bek/bek_testing.h"
#include "bek/sketch.h"

#include "platform/number_text.h"
#include "testing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace host::bek {
namespace {

using sketch::Colour;
using sketch::Point;
using sketch::Shape;
using sketch::Sketch;

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(Vec a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double norm(Vec a) {
    return std::sqrt(dot(a, a));
}

// Member colours in legend order; red is kept for the loads.
constexpr Colour kPalette[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0x9467bd, 0x8c564b, 0xe377c2,
                               0x17becf, 0xbcbd22, 0x7f7f7f, 0x393b79, 0x637939, 0x8c6d31,
                               0x843c39, 0x7b4173, 0x3182bd, 0x31a354};
constexpr Colour kLoad = 0xd62728, kInk = 0x222222, kMuted = 0x666666, kFrame = 0xbbbbbb, kWhite = 0xffffff;

constexpr int kPageWidth = 1400, kLegendTop = 820, kRow = 20;

std::string num(double v) {
    std::string s = strFmt("%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

double dimension(const Section& s, const char* name) {
    for (const auto& [key, value] : s.dimensions)
        if (key == name) return value;
    return 0;
}

// A section as people name it: its shape and dimensions (mm) and its material.
std::string sectionText(const Section* s) {
    if (s == nullptr) return "no section";
    std::string shape;
    if (s->kind == "braceLibrary") return "library section " + s->libraryName.str();
    if (s->kind == "bracePipe")
        shape = "pipe D" + num(dimension(*s, "outer")) + " / d" + num(dimension(*s, "inner"));
    else if (s->kind == "braceCircle")
        shape = "round bar D" + num(dimension(*s, "diameter"));
    else
        shape = "rectangle " + num(dimension(*s, "width")) + " x " + num(dimension(*s, "height"));
    const char* material = s->material == 5    ? "steel"
                           : s->material == 6  ? "concrete"
                           : s->material == 10 ? "rigid link"
                                               : nullptr;
    return shape + ", " + (material ? material : "material " + std::to_string(s->material));
}

// The members drawn in one colour: one element kind and one section text.
struct Style {
    std::string kind, section;
    std::vector<int> sections;
    int count = 0;
    Colour colour = 0;
};

struct Arrow {
    Vec at, force; // kN
};

struct LoadView {
    std::string caseName;
    std::size_t casesWithLoads = 0;
    std::vector<Arrow> arrows;
    double largest = 0;
};

// The node loads of the case with the most load rows (the first of those in load order), summed per node.
LoadView loadsToShow(const Model& m) {
    std::vector<std::string> order;
    std::map<std::string, int> rows;
    for (const auto& [id, l] : m.nodeLoads)
        for (const std::string& c : l.cases)
            if (rows[c]++ == 0) order.push_back(c);
    LoadView view;
    view.casesWithLoads = order.size();
    for (const std::string& c : order)
        if (view.caseName.empty() || rows[c] > rows[view.caseName]) view.caseName = c;
    std::map<std::pair<int, std::size_t>, Arrow> byNode; // (node, load id for an unattached load)
    for (const auto& [id, l] : m.nodeLoads) {
        for (std::size_t i = 0; i < l.cases.size(); ++i) {
            if (l.cases[i] != view.caseName || l.vectors[i].size() < 3) continue;
            Vec at{l.x, l.y, l.z};
            if (auto n = m.nodes.find(l.node); n != m.nodes.end())
                at = {n->second.x, n->second.y, n->second.z};
            Arrow& a = byNode[{l.node, l.node == 0 ? static_cast<std::size_t>(id) : 0}];
            a.at = at;
            a.force = a.force + Vec{l.vectors[i][0], l.vectors[i][1], l.vectors[i][2]};
        }
    }
    for (const auto& [key, a] : byNode) {
        if (norm(a.force) <= 0) continue;
        view.arrows.push_back(a);
        view.largest = std::max(view.largest, norm(a.force));
    }
    return view;
}

// The most parts an id list shows: a large model's sections would otherwise fill the legend with
// thousands of lines, beyond what a picture can be.
constexpr std::size_t kMostIdParts = 24;

// Ascending ids with runs of three or more folded: "1, 2, 4-9, 12"; after kMostIdParts parts the rest
// is counted: "..., 80, and 1,234 more".
std::string idRanges(const std::vector<int>& ids) {
    std::string text;
    std::size_t parts = 0;
    for (std::size_t i = 0; i < ids.size();) {
        if (parts == kMostIdParts) {
            text += ", and " + std::to_string(ids.size() - i) + " more";
            break;
        }
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        text += text.empty() ? "" : ", ";
        ++parts;
        if (j >= i + 2) {
            text += std::to_string(ids[i]) + "-" + std::to_string(ids[j]);
            i = j + 1;
        } else {
            text += std::to_string(ids[i]); // a run of one or two: one id per part
            ++i;
        }
    }
    return text;
}

// A text's width on the page, estimated above the pinned sans-serif font's: 0.62 of the size per Latin
// character, the whole size per wide (CJK) character.
double textWidth(const std::string& text, double size) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue; // continuation byte
        width += c >= 0xE0 ? size : 0.62 * size;
    }
    return width;
}

// The text in lines that fit the width, broken after ", " (a piece longer than the width gets a line
// of its own); the lines after the first start with two blanks.
std::vector<std::string> wrapped(const std::string& text, double width, double size) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(", ", start);
        end = end == std::string::npos ? text.size() : end + 2;
        const std::string piece = text.substr(start, end - start);
        if (!line.empty() && textWidth(line + piece, size) > width) {
            while (line.ends_with(' '))
                line.pop_back();
            lines.push_back(line);
            line = "  ";
        }
        line += piece;
        start = end;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

struct Panel {
    const char* caption;
    Vec right, up;
    double x, y, w, h;
};

class ModelPicture {
public:
    explicit ModelPicture(const Model& m) : m_model(m), m_loads(loadsToShow(m)) {}

    Sketch build() {
        styles();
        supports();
        extent();
        title();
        const Vec isoRight{1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0};
        const Vec isoUp{-1 / std::sqrt(6.0), 1 / std::sqrt(6.0), 2 / std::sqrt(6.0)};
        panel({"isometric (x to the lower right, y to the upper right, z up)", isoRight, isoUp, 20, 70, 760,
               720});
        panel({"front (x right, z up)", {1, 0, 0}, {0, 0, 1}, 800, 70, 580, 350});
        panel({"plan (x right, y up)", {1, 0, 0}, {0, 1, 0}, 800, 440, 580, 350});
        legend();
        return std::move(m_sketch);
    }

private:
    Vec nodeAt(int id) const {
        auto it = m_model.nodes.find(id);
        return it == m_model.nodes.end() ? Vec{} : Vec{it->second.x, it->second.y, it->second.z};
    }

    void styles() {
        std::map<std::pair<std::string, std::string>, std::size_t> index;
        for (const auto& [id, e] : m_model.elements) {
            auto sec = m_model.sections.find(e.section);
            const std::string text = sectionText(sec == m_model.sections.end() ? nullptr : &sec->second);
            auto [it, added] = index.try_emplace({kindName(e.kind), text}, m_styles.size());
            if (added) {
                Style st;
                st.kind = kindName(e.kind);
                st.section = text;
                st.colour = kPalette[m_styles.size() % std::size(kPalette)];
                m_styles.push_back(st);
            }
            Style& st = m_styles[it->second];
            ++st.count;
            if (std::find(st.sections.begin(), st.sections.end(), e.section) == st.sections.end())
                st.sections.push_back(e.section);
            m_styleOf[id] = it->second;
        }
        for (Style& st : m_styles)
            std::sort(st.sections.begin(), st.sections.end());
    }

    // Supports: the feet of the placed columns and walls that stand on nothing. Each group of elements
    // (by "TELO_ID"; elements without one form one group) that holds no beam component is a column or a
    // wall, and its feet are its lowest nodes. It stands on another member when one of its feet is a node
    // of another group that lies above that group's own lowest nodes (a column top, a wall's footing
    // top); the feet of the others are supports. Seats: nodes flagged TBSupport = "1".
    void supports() {
        auto groupOf = [](const Element& e) {
            auto g = e.properties.find("TELO_ID");
            return g == e.properties.end() ? std::string() : std::string(g->second);
        };
        struct Group {
            std::vector<int> elements;
            std::optional<double> lowest;
            bool beam = false;
        };
        std::map<std::string, Group> groups;
        std::map<int, std::set<std::string>> groupsAt; // the groups of the elements that end at a node
        for (const auto& [id, e] : m_model.elements) {
            Group& g = groups[groupOf(e)];
            g.elements.push_back(id);
            auto ct = e.properties.find("TELO_CT");
            g.beam = g.beam || (ct != e.properties.end() && ct->second.ends_with("Beam"));
            for (int n : {e.node1, e.node2}) {
                if (!m_model.nodes.contains(n)) continue;
                g.lowest = std::min(g.lowest.value_or(nodeAt(n).z), nodeAt(n).z);
                groupsAt[n].insert(groupOf(e));
            }
        }
        std::set<int> supports;
        for (const auto& [name, g] : groups) {
            if (g.beam || !g.lowest) continue;
            std::set<int> feet;
            for (int id : g.elements) {
                const Element& e = m_model.elements.at(id);
                for (int n : {e.node1, e.node2})
                    if (m_model.nodes.contains(n) && nodeAt(n).z <= *g.lowest + kTolerance) feet.insert(n);
            }
            bool standsOnAnother = false;
            for (int n : feet)
                for (const std::string& other : groupsAt[n])
                    if (other != name && nodeAt(n).z > *groups.at(other).lowest + kTolerance) standsOnAnother = true;
            if (standsOnAnother) continue;
            ++m_standing;
            supports.insert(feet.begin(), feet.end());
        }
        m_supports.assign(supports.begin(), supports.end());
        for (const auto& [id, n] : m_model.nodes)
            if (auto f = n.flags().find("TBSupport"); f != n.flags().end() && f->second == "1")
                m_seats.push_back(id);
    }

    // The model's largest side (mm), which sets the length of the largest load arrow.
    void extent() {
        bool any = false;
        Vec lo, hi;
        auto grow = [&](Vec p) {
            if (!any) lo = hi = p;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            any = true;
        };
        for (const auto& [id, n] : m_model.nodes)
            grow({n.x, n.y, n.z});
        for (const Arrow& a : m_loads.arrows)
            grow(a.at);
        const Vec d = hi - lo;
        m_extent = std::max({d.x, d.y, d.z, 1.0});
    }

    Vec arrowTail(const Arrow& a) const {
        const double length = 0.18 * m_extent * norm(a.force) / m_loads.largest;
        return a.at - a.force * (length / norm(a.force));
    }

    void title() {
        std::map<std::string, int> kinds;
        for (const auto& [id, e] : m_model.elements)
            ++kinds[kindName(e.kind)];
        std::string byKind;
        for (const auto& [kind, n] : kinds)
            byKind += (byKind.empty() ? "" : ", ") + std::to_string(n) + " " + kind + (n == 1 ? "" : "s");
        std::string text = "host model: " + plural(m_model.nodes.size(), "node", "nodes") + ", " +
                           plural(m_model.elements.size(), "element", "elements") +
                           (byKind.empty() ? "" : " (" + byKind + ")") + ", " +
                           plural(m_model.groups.size(), "group", "groups");
        m_sketch.text({20, 32}, text, kInk, 18, Shape::Anchor::Start, true);
        m_sketch.text({20, 54},
                      "coordinates in mm, loads in kN; " +
                          plural(m_model.sections.size(), "section", "sections") + ", " +
                          plural(m_model.loadCases.size(), "load case", "load cases") + ", " +
                          plural(m_model.nodeLoads.size(), "node-load call", "node-load calls"),
                      kMuted, 12);
    }

    void panel(const Panel& p) {
        m_sketch.rect({p.x, p.y}, p.w, p.h, kWhite, kFrame);
        m_sketch.text({p.x + 10, p.y + 20}, p.caption, kMuted, 13);
        auto flat = [&](Vec v) { return Point{dot(v, p.right), dot(v, p.up)}; };
        bool any = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        auto grow = [&](Vec v) {
            const Point q = flat(v);
            if (!any) x0 = x1 = q.x, y0 = y1 = q.y;
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
            any = true;
        };
        for (const auto& [id, n] : m_model.nodes)
            grow({n.x, n.y, n.z});
        for (const Arrow& a : m_loads.arrows) {
            grow(a.at);
            grow(arrowTail(a));
        }
        if (!any) {
            m_sketch.text({p.x + p.w / 2, p.y + p.h / 2}, "(the model is empty)", kMuted, 14,
                          Shape::Anchor::Middle);
            return;
        }
        const double areaW = p.w - 60, areaH = p.h - 75;
        const double scale = std::min(areaW / std::max(x1 - x0, 1.0), areaH / std::max(y1 - y0, 1.0));
        const double cx = p.x + p.w / 2, cy = p.y + 35 + (p.h - 35) / 2;
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        auto page = [&](Vec v) {
            const Point q = flat(v);
            return Point{cx + (q.x - mx) * scale, cy - (q.y - my) * scale};
        };
        for (const auto& [id, e] : m_model.elements)
            m_sketch.line(page(nodeAt(e.node1)), page(nodeAt(e.node2)), m_styles[m_styleOf.at(id)].colour, 2);
        for (int n : m_supports) {
            const Point q = page(nodeAt(n));
            m_sketch.polygon({q, {q.x - 6, q.y + 10}, {q.x + 6, q.y + 10}}, kInk);
        }
        for (int n : m_seats) {
            const Point q = page(nodeAt(n));
            m_sketch.polygon({{q.x - 4, q.y - 4}, {q.x + 4, q.y - 4}, {q.x + 4, q.y + 4}, {q.x - 4, q.y + 4}},
                             kInk, false, 1.2);
        }
        for (const Arrow& a : m_loads.arrows)
            arrow(page(arrowTail(a)), page(a.at));
    }

    // An arrow from the tail to its tip at the node; a load across the page shows as a ring round the node.
    void arrow(Point tail, Point tip) {
        const double dx = tip.x - tail.x, dy = tip.y - tail.y, length = std::hypot(dx, dy);
        if (length < 4) {
            std::vector<Point> ring;
            for (int i = 0; i < 12; ++i)
                ring.push_back({tip.x + 5 * std::cos(i * M_PI / 6), tip.y + 5 * std::sin(i * M_PI / 6)});
            m_sketch.polygon(std::move(ring), kLoad, false, 1.5);
            return;
        }
        const double ux = dx / length, uy = dy / length, head = std::min(10.0, length * 0.6);
        const Point base{tip.x - ux * head, tip.y - uy * head};
        m_sketch.line(tail, base, kLoad, 1.6);
        m_sketch.polygon({tip, {base.x - uy * 4, base.y + ux * 4}, {base.x + uy * 4, base.y - ux * 4}},
                         kLoad);
    }

    void legend() {
        double y = kLegendTop;
        m_sketch.text({20, y}, "members: element kind, section, count", kInk, 13, Shape::Anchor::Start, true);
        y += kRow;
        if (m_styles.empty()) {
            m_sketch.text({52, y}, "(no elements)", kMuted, 12);
            y += kRow;
        }
        for (const Style& st : m_styles) {
            m_sketch.line({20, y - 4}, {44, y - 4}, st.colour, 4);
            legendLine(y,
                       st.kind + ", " + st.section + " (section" + (st.sections.size() == 1 ? " " : "s ") +
                           idRanges(st.sections) + "): " +
                           plural(static_cast<std::size_t>(st.count), "element", "elements"),
                       kInk);
        }
        y += 6;
        m_sketch.text({20, y}, "supports and loads", kInk, 13, Shape::Anchor::Start, true);
        y += kRow;
        m_sketch.polygon({{32, y - 12}, {26, y - 2}, {38, y - 2}}, kInk);
        legendLine(y, m_model.elements.empty() ? "supports: none (no elements)"
                      : m_supports.empty()
                          ? "supports: none (no column or wall stands on nothing)"
                          : "supports: the lowest nodes of " +
                                plural(m_standing, "column or wall", "columns and walls") +
                                (m_standing == 1 ? " that stands" : " that stand") +
                                " on nothing: " + plural(m_supports.size(), "node", "nodes"),
                   kInk);
        if (!m_seats.empty()) {
            m_sketch.polygon({{28, y - 11}, {36, y - 11}, {36, y - 3}, {28, y - 3}}, kInk, false, 1.2);
            legendLine(y,
                       "nodes flagged TBSupport = 1 (tops that carry a beam): " +
                           plural(m_seats.size(), "node", "nodes"),
                       kInk);
        }
        if (m_loads.arrows.empty()) {
            legendLine(y, m_model.nodeLoads.empty() ? "node loads: none" : "node loads: all zero", kMuted);
        } else {
            arrow({20, y - 4}, {44, y - 4});
            std::string others;
            if (m_loads.casesWithLoads > 1)
                others = " (one of " + std::to_string(m_loads.casesWithLoads) + " cases with node loads)";
            legendLine(y,
                       "node loads of load case \"" + m_loads.caseName + "\"" + others + ": " +
                           plural(m_loads.arrows.size(), "node", "nodes") + ", arrows scaled to the largest, " +
                           num(m_loads.largest) + " kN",
                       kLoad);
        }
        m_sketch.width = kPageWidth;
        m_sketch.height = static_cast<int>(y);
    }

    // One legend entry at x = 52 on the line y, broken after its commas into as many lines as the page
    // width needs; y moves below it.
    void legendLine(double& y, const std::string& text, Colour colour) {
        for (const std::string& line : wrapped(text, kPageWidth - 52 - 20, 12)) {
            m_sketch.text({52, y}, line, colour, 12);
            y += kRow;
        }
    }

    const Model& m_model;
    LoadView m_loads;
    Sketch m_sketch;
    std::vector<Style> m_styles;
    std::map<int, std::size_t> m_styleOf;
    std::vector<int> m_supports, m_seats;
    std::size_t m_standing = 0; // the columns and walls whose feet are supports
    double m_extent = 1;
};

Sketch modelSketch() {
    return ModelPicture(model()).build();
}

// Writes the file beside the path and moves it over the path when whole; false with a message on failure.
bool writeFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write,
               std::string* error) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        write(out);
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string modelPictureSvg() {
    return sketch::svg(modelSketch());
}

ModelPixels modelPicturePixels() {
    sketch::Raster r = sketch::raster(modelSketch());
    return {r.width, r.height, std::move(r.pixels)};
}

} // namespace host::bek

namespace host::testing {

bool writeModelPictures(const std::string& dir, std::string* error) {
    const host::bek::sketch::Sketch picture = host::bek::modelSketch();
    const std::filesystem::path folder(dir);
    return host::bek::writeFile(
               folder / "model.svg", [&](std::ostream& out) { host::bek::sketch::writeSvg(picture, out); }, error) &&
           host::bek::sketch::writePng(picture, (folder / "model.png").string(), error);
}

} // namespace host::testing
