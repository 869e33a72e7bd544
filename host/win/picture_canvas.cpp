// The drawing surface of the window pictures (cairo), its primitives and its fixed text rendering.
#include "picture_canvas.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window_table.h"

namespace host::win::picture {
namespace {

// The font and surface caches of cairo and fontconfig live until the process ends; they are released
// then, so that leak checking sees only the program's own memory.
void releaseCachesAtExit() {
    // The initialiser of a function-local static runs once, so the exit handler is registered a
    // single time however many canvases are made or font checks run.
    static const bool registered = [] {
        // Cairo's caches hold fontconfig objects, so cairo lets go of them before FcFini takes
        // fontconfig down.
        std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

// An "&" is dropped and the character after it is copied unexamined, so "&File" gives "File" and
// "a&&b" gives "a&b". An "&" at the very end has nothing to mark and stays.
std::wstring withoutPrefixes(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::wstring expandTabs(const std::wstring& text) {
    std::wstring out;
    // Tab stops are counted in characters, not pixels: after "ab" a tab becomes 8 - 2 % 8 = 6
    // spaces, and a tab already standing on a stop becomes a full 8.
    for (wchar_t c : text) out += c == L'\t' ? std::wstring(8 - out.size() % 8, L' ') : std::wstring(1, c);
    return out;
}

} // namespace

// Members are initialised in the order the class declares them, so the surface is created with
// sizes already raised to at least 1. The comma expression registers the exit handler before the
// first cairo object exists.
Canvas::Canvas(int width, int height, COLORREF background)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_surface((releaseCachesAtExit(), cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height))),
      m_cr(cairo_create(m_surface)) {
    // Shapes are drawn unsmoothed so that their edges stay on whole pixels; checkMark and disc
    // switch smoothing on for themselves between a save and a restore.
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey smoothing without hinting keeps glyph shapes and advances independent of the machine's
    // subpixel and hinting settings.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
    // A new cairo image starts zeroed, which is black in RGB24, so the background has to be
    // painted.
    fill(RECT{0, 0, m_width, m_height}, background);
}

// The canvas owns both objects and releases them once, which is why it cannot be copied; the
// pointers from cr() and surface() are borrowed and end with it.
Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::colour(COLORREF c) {
    cairo_set_source_rgb(m_cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Right and bottom are exclusive, as in GDI: (0,0,60,30) covers columns 0 to 59 and rows 0 to 29.
// The early return matters because cairo would fill a rectangle of negative size on its other
// side.
void Canvas::fill(const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    colour(c);
    cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(m_cr);
}

void Canvas::frame(const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    fill(RECT{r.left, r.top, r.right, r.top + 1}, c);
    fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
    fill(RECT{r.left, r.top, r.left + 1, r.bottom}, c);
    fill(RECT{r.right - 1, r.top, r.right, r.bottom}, c);
}

void Canvas::line(int x1, int y1, int x2, int y2, COLORREF c, int width, bool dotted) {
    if (x1 == x2 && y1 == y2) return;
    colour(c);
    // The save and restore keep width, cap and dash pattern from leaking into later strokes.
    cairo_save(m_cr);
    const double w = std::max(width, 1);
    cairo_set_line_width(m_cr, w);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    if (dotted) {
        const double dash[] = {1.0, 1.0};
        cairo_set_dash(m_cr, dash, 2, 0);
    }
    // Cairo centres a stroke on its path. At y = 5 a width of 1 would cover 4.5 to 5.5; shifted by
    // 0.5 it covers row 5 exactly. An even width already ends on pixel borders.
    const double off = std::fmod(w, 2.0) == 1.0 ? 0.5 : 0.0;
    // A straight line is shifted only across its direction. Along it the butt cap stops at the end
    // coordinate, so a line from x = 0 to 10 covers pixels 0 to 9.
    if (y1 == y2) {
        cairo_move_to(m_cr, x1, y1 + off);
        cairo_line_to(m_cr, x2, y2 + off);
    } else if (x1 == x2) {
        cairo_move_to(m_cr, x1 + off, y1);
        cairo_line_to(m_cr, x2 + off, y2);
    } else {
        cairo_move_to(m_cr, x1 + off, y1 + off);
        cairo_line_to(m_cr, x2 + off, y2 + off);
    }
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void Canvas::edge(const RECT& r, UINT edge, UINT flags) {
    // Outer ring (raised: light above and left), then the inner ring one pixel further in.
    auto ring = [&](RECT q, COLORREF topLeft, COLORREF bottomRight) {
        // Bottom and right are drawn after top and left, so they own the two corners that the
        // sides share.
        if (flags & BF_TOP) fill(RECT{q.left, q.top, q.right, q.top + 1}, topLeft);
        if (flags & BF_LEFT) fill(RECT{q.left, q.top, q.left + 1, q.bottom}, topLeft);
        if (flags & BF_BOTTOM) fill(RECT{q.left, q.bottom - 1, q.right, q.bottom}, bottomRight);
        if (flags & BF_RIGHT) fill(RECT{q.right - 1, q.top, q.right, q.bottom}, bottomRight);
    };
    const COLORREF light = GetSysColor(COLOR_3DLIGHT), highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    RECT q = r;
    if (edge & BDR_RAISEDOUTER) ring(q, light, dark);
    if (edge & BDR_SUNKENOUTER) ring(q, shadow, highlight);
    // The rectangle shrinks only when an outer ring was asked for; an edge with just an inner ring
    // is drawn at the rectangle's own border.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) q = RECT{q.left + 1, q.top + 1, q.right - 1, q.bottom - 1};
    if (edge & BDR_RAISEDINNER) ring(q, highlight, shadow);
    if (edge & BDR_SUNKENINNER) ring(q, dark, light);
}

void Canvas::invert(const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    cairo_save(m_cr);
    // The difference between white and a pixel is its inverse: #FF8000 becomes #007FFF, and
    // inverting again restores it. The operator must be undone afterwards, or later fills would
    // invert too.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

void Canvas::checkMark(const RECT& box, COLORREF c) {
    const double w = box.right - box.left, h = box.bottom - box.top;
    colour(c);
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_DEFAULT);
    // The mark is laid out in fractions of the box, so it scales with it; the minimum keeps the
    // stroke visible in small boxes.
    cairo_set_line_width(m_cr, std::max(1.5, w / 7));
    cairo_move_to(m_cr, box.left + w * 0.22, box.top + h * 0.52);
    cairo_line_to(m_cr, box.left + w * 0.42, box.top + h * 0.72);
    cairo_line_to(m_cr, box.left + w * 0.78, box.top + h * 0.28);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void Canvas::arrow(const RECT& box, bool down, COLORREF c) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // Half the triangle's base, which is also its height: a box of 16 by 16 gives 4, so a triangle
    // 8 wide and 4 high around the centre.
    const double half = std::max(2.0, std::min(box.right - box.left, box.bottom - box.top) / 4.0);
    colour(c);
    cairo_move_to(m_cr, cx - half, down ? cy - half / 2 : cy + half / 2);
    cairo_line_to(m_cr, cx + half, down ? cy - half / 2 : cy + half / 2);
    cairo_line_to(m_cr, cx, down ? cy + half / 2 : cy - half / 2);
    cairo_close_path(m_cr);
    cairo_fill(m_cr);
}

void Canvas::disc(const RECT& box, COLORREF fill, COLORREF outline) {
    // The half pixel leaves room for the outline, which straddles the circle: a box of 13 gives
    // radius 6, and the outline reaches 6.5, the box's border.
    const double r = std::min(box.right - box.left, box.bottom - box.top) / 2.0 - 0.5;
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_arc(m_cr, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, std::max(r, 0.5), 0, 2 * 3.14159265358979);
    colour(fill);
    cairo_fill_preserve(m_cr);
    colour(outline);
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void Canvas::useFont(const Font& font) {
    cairo_select_font_face(m_cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_cr, std::max(font.size, 1.0));
}

// Measures the advance, not the inked width, so trailing spaces count and the result is where a
// following glyph would start. It also leaves the given font selected on the context.
double Canvas::textWidth(const std::string& utf8, const Font& font) {
    useFont(font);
    cairo_text_extents_t e{};
    cairo_text_extents(m_cr, utf8.c_str(), &e);
    return e.x_advance;
}

void Canvas::textAt(int x, int y, const std::wstring& text, COLORREF c, const Font& font) {
    // The baseline lies 0.88 em below the top, where the font's ideographs end.
    useFont(font);
    colour(c);
    cairo_move_to(m_cr, x, y + 0.88 * font.size);
    cairo_show_text(m_cr, narrow(text).c_str());
}

// Prefixes and tabs are resolved first, so that every later measurement is of the text as drawn.
// Then the text is split into lines, shortened if asked, placed vertically, clipped and drawn line
// by line.
void Canvas::text(const RECT& r, const std::wstring& raw, COLORREF c, UINT format, const Font& font) {
    std::wstring text = (format & DT_NOPREFIX) ? raw : withoutPrefixes(raw);
    if (format & DT_EXPANDTABS) text = expandTabs(text);
    const double width = r.right - r.left;
    // Lines: one for DT_SINGLELINE, else broken at line breaks and (DT_WORDBREAK) between words.
    std::vector<std::wstring> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(text);
    } else {
        std::wstring current;
        auto flush = [&] { lines.push_back(current), current.clear(); };
        for (std::size_t i = 0; i < text.size(); ++i) {
            wchar_t ch = text[i];
            // Dropping the carriage return makes "\r\n" a single break.
            if (ch == L'\r') continue;
            if (ch == L'\n') {
                flush();
                continue;
            }
            std::wstring next = current + ch;
            // A line is never broken while empty, so a character wider than the rectangle still
            // gets a line of its own.
            if ((format & DT_WORDBREAK) && !current.empty() && textWidth(narrow(next), font) > width) {
                std::size_t space = current.find_last_of(L' ');
                // Breaks at the last space, which is dropped, and carries the started word down:
                // when "l" no longer fits after "hello wor", the line is "hello" and the next
                // begins with "worl". With no space to break at, or when the character is itself a
                // space, the whole line is ended here.
                if (space != std::wstring::npos && ch != L' ') {
                    std::wstring carry = current.substr(space + 1);
                    current.resize(space);
                    flush();
                    current = carry + ch;
                } else {
                    flush();
                    if (ch != L' ') current = std::wstring(1, ch);
                }
                continue;
            }
            current = next;
        }
        // The last line is added even when empty, so there is at least one line and lines[0] below
        // exists when DT_SINGLELINE is not set.
        flush();
    }
    if ((format & DT_END_ELLIPSIS) && lines.size() == 1 && textWidth(narrow(lines[0]), font) > width) {
        // The longest start of the line that fits with "…" after it. Widths grow with the length, so a
        // binary search finds it with a logarithmic number of measurements, even for a very long text.
        std::wstring& l = lines[0];
        std::size_t fits = 0;               // a start known to fit (the empty one, which is kept anyway)
        std::size_t tooLong = l.size();     // a start known not to fit
        // With ten characters of which six fit, the middles tried are 5 (fits), 7 (too long) and 6
        // (fits); then the bounds are neighbours and six is the answer.
        while (tooLong - fits > 1) {
            const std::size_t mid = fits + (tooLong - fits) / 2;
            if (textWidth(narrow(l.substr(0, mid) + L"…"), font) > width)
                tooLong = mid;
            else
                fits = mid;
        }
        l.resize(fits);
        l += L"…";
    }
    const double lineHeight = std::ceil(font.size * 1.2);
    const double total = lineHeight * static_cast<double>(lines.size());
    double y = r.top;
    if (format & DT_SINGLELINE) {
        // When the line is higher than the rectangle this lies above its top: font size 12 has a
        // line height of 15, so a height of 10 gives top - 2.5, and the clip below grows to match.
        if (format & DT_VCENTER) y = r.top + ((r.bottom - r.top) - lineHeight) / 2.0;
        else if (format & DT_BOTTOM) y = r.bottom - lineHeight;
    } else if (format & DT_BOTTOM) {
        y = r.bottom - total;
    }
    // Clipped to the rectangle's width, and to its height grown to hold one line round where that line
    // stands: the fixed text metrics make text rectangles shorter than the font the picture draws with.
    const bool clip = !(format & DT_NOCLIP);
    if (clip) {
        const LONG top = static_cast<LONG>(std::floor(std::min<double>(r.top, y)));
        const LONG bottom = static_cast<LONG>(std::ceil(std::max<double>(r.bottom, y + lineHeight)));
        pushClip(RECT{r.left, top, r.right, bottom});
    }
    for (const std::wstring& l : lines) {
        double w = textWidth(narrow(l), font);
        // DT_CENTER wins over DT_RIGHT. A centred line wider than the rectangle starts left of it,
        // so the clip cuts both ends.
        double x = (format & DT_CENTER) ? r.left + (width - w) / 2.0 : (format & DT_RIGHT) ? r.right - w : r.left;
        textAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y + (lineHeight - font.size) / 2.0)), l, c,
               font);
        y += lineHeight;
    }
    if (clip) popClip();
}

// Saves the whole drawing state, so each call needs its popClip, in nested order. A new clip is
// intersected with the one in force and can only narrow it; an inverted rectangle counts as empty
// and hides everything.
void Canvas::pushClip(const RECT& r) {
    cairo_save(m_cr);
    cairo_rectangle(m_cr, r.left, r.top, std::max<LONG>(r.right - r.left, 0), std::max<LONG>(r.bottom - r.top, 0));
    cairo_clip(m_cr);
}

void Canvas::popClip() { cairo_restore(m_cr); }

bool pinnedFontInstalled(std::string* error) {
    releaseCachesAtExit();
    // The answer is kept for the life of the process, so a font installed meanwhile is not
    // noticed; the message is still filled in on each failing call.
    static const bool installed = [] {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the closest font it has, even when the family is missing, so
        // only comparing the family name tells whether the match is real.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        bool same = false;
        FcChar8* family = nullptr;
        // The family string belongs to the match, so it is compared before the match is destroyed.
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            same = std::string(reinterpret_cast<const char*>(family)) == kFontFamily;
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        return same;
    }();
    if (!installed && error)
        *error = std::string("the font \"") + kFontFamily + "\" is not installed (Debian package fonts-noto-cjk)";
    return installed;
}

bool Canvas::writePng(const std::string& path, std::string* error) const {
    if (!pinnedFontInstalled(error)) return false;
    // Written beside the target and moved over it when whole, so a failed write leaves the old picture.
    cairo_surface_flush(m_surface);
    // Being in the target's directory, the partial file can be renamed over the target without
    // crossing file systems.
    const std::string partial = path + ".partial";
    cairo_status_t status = cairo_surface_write_to_png(m_surface, partial.c_str());
    if (status == CAIRO_STATUS_SUCCESS && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::remove(partial.c_str());
    if (error)
        *error = "cannot write " + path + ": " +
                 (status == CAIRO_STATUS_SUCCESS ? std::string("the picture cannot replace the file")
                                                 : std::string(cairo_status_to_string(status)));
    return false;
}

std::vector<std::uint32_t> Canvas::pixels() const {
    // Cairo requires a flush before the image's memory is read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // RGB24 leaves the top byte undefined, hence the mask. The stride above is in bytes and
        // belongs to cairo, so rows are not assumed to be packed.
        for (int x = 0; x < m_width; ++x) out[static_cast<std::size_t>(y) * m_width + x] = row[x] & 0xFFFFFF;
    }
    return out;
}

} // namespace host::win::picture
