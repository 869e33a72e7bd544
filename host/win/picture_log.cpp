// Rasterises a recorded DC log: each recorded call ("FillSolidRect(0,0,60,30,#FFFFFF)") is drawn with
// the DC state that the earlier calls set (selected pen, brush and font, colours, mapping). A BitBlt from
// a memory DC is followed by that DC's own calls, indented; they are drawn into a picture of the buffer's
// size, which is then copied as the BitBlt says.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "picture_canvas.h"
#include "window_table.h"

namespace host::win::picture {
namespace {

// The null flag stands apart from the style because a stock NULL_PEN hides the pen without
// changing its other values. The defaults are the black pen of a new DC.
struct Pen {
    bool null = false;
    int style = PS_SOLID, width = 1;
    COLORREF colour = RGB(0, 0, 0);
};
struct Brush {
    bool null = false;
    COLORREF colour = RGB(255, 255, 255);
};

// The state a DC would hold between calls, starting from a DC's defaults. Coordinates are kept in
// logical units and mapped only when something is drawn, so a later change of mapping does not
// alter what is already on the canvas.
struct DcState {
    Pen pen;
    Brush brush;
    Font font;
    COLORREF text = RGB(0, 0, 0), back = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position{0, 0}, windowOrg{0, 0};
    SIZE windowExt{1, 1}, viewportExt{1, 1};
    int mapMode = MM_TEXT;
    SIZE bitmap{0, 0};  // the selected bitmap of a memory DC
    POINT origin{0, 0};  // device (0, 0) on the canvas

    POINT device(LONG x, LONG y) const {
        // Mapping subtracts the window origin, scales, then adds the canvas origin. With window
        // origin 10, window extent 100 and viewport extent 50, x = 30 gives 20 * 50 / 100 = 10.
        // The products need 64 bits.
        long long dx = static_cast<long long>(x) - windowOrg.x, dy = static_cast<long long>(y) - windowOrg.y;
        // The extents count only in the two scalable modes, and a zero window extent skips the
        // scaling rather than dividing by zero.
        if ((mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC) && windowExt.cx && windowExt.cy) {
            dx = dx * viewportExt.cx / windowExt.cx;
            dy = dy * viewportExt.cy / windowExt.cy;
        }
        return POINT{static_cast<LONG>(dx + origin.x), static_cast<LONG>(dy + origin.y)};
    }
    RECT device(const RECT& r) const {
        POINT a = device(r.left, r.top), b = device(r.right, r.bottom);
        // Extents of opposite sign flip an axis, so the corners are sorted again; the primitives
        // ignore a rectangle whose right or bottom lies before its left or top.
        return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    double scaleY() const {
        return (mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC) && windowExt.cy
                   ? std::abs(static_cast<double>(viewportExt.cy) / windowExt.cy)
                   : 1.0;
    }
};

struct Call {
    std::string name, args;
};

// The first "(" and the last ")" bound the arguments, so nested objects and brackets inside texts
// survive: "SelectObject(pen(0,1,#000000))" gives the arguments "pen(0,1,#000000)". A line without
// brackets is a name with no arguments.
Call split(const std::string& line) {
    Call c;
    std::size_t open = line.find('('), close = line.rfind(')');
    c.name = line.substr(0, open);
    if (open != std::string::npos && close != std::string::npos && close > open) c.args = line.substr(open + 1, close - open - 1);
    return c;
}

// Collects whatever parses as a number and steps over other characters one by one. Digits in
// quoted texts and in colours are collected too, so callers either cut those out first or use only
// the numbers ahead of them.
std::vector<LONG> numbers(const std::string& text) {
    std::vector<LONG> out;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        // Base 0 also accepts hexadecimal numbers written with 0x.
        long v = std::strtol(p, &end, 0);
        if (end == p) {
            ++p;
            continue;
        }
        // The limit keeps the products in DcState::device within 64 bits.
        out.push_back(static_cast<LONG>(std::clamp(v, -1000000000L, 1000000000L)));
        p = end;
    }
    return out;
}

// Reads the first "#RRGGBB" in the text, and gives black when there is none or it is cut short.
// COLORREF keeps red in the low byte, so the parts are taken out and repacked.
COLORREF colourOf(const std::string& text) {
    std::size_t hash = text.find('#');
    if (hash == std::string::npos || hash + 7 > text.size()) return RGB(0, 0, 0);
    unsigned long v = std::strtoul(text.substr(hash + 1, 6).c_str(), nullptr, 16);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Too few numbers give an empty rectangle, which the fill and frame primitives leave undrawn.
RECT rectOf(const std::vector<LONG>& n, std::size_t at = 0) {
    if (n.size() < at + 4) return RECT{0, 0, 0, 0};
    return RECT{n[at], n[at + 1], n[at + 2], n[at + 3]};
}

// "pen(0,1,#000000)", "brush(#FFFFFF)", "font(宋体,-12,400)", "bitmap(60x30)", "none".
void select(DcState& s, const std::string& object) {
    if (object.rfind("pen(", 0) == 0) {
        // Cut before the "#", since the digits of the colour would otherwise be read as further
        // numbers.
        std::vector<LONG> n = numbers(object.substr(4, object.find('#') - 4));
        s.pen = Pen{};
        if (n.size() >= 2) s.pen.style = static_cast<int>(n[0]), s.pen.width = static_cast<int>(n[1]);
        s.pen.colour = colourOf(object);
        s.pen.null = s.pen.style == PS_NULL;
    } else if (object.rfind("brush(", 0) == 0) {
        s.brush = Brush{false, colourOf(object)};
    } else if (object.rfind("font(", 0) == 0) {
        // Counted from the end, so commas or digits in the face name do no harm: of
        // "font(宋体,-12,400)" only ",-12,400)" is parsed.
        std::size_t comma = object.rfind(',', object.rfind(',') - 1);
        std::vector<LONG> n = numbers(object.substr(comma));
        if (n.size() >= 2) {
            // The sign is dropped, so -12 and 12 both mean 12 pixels; a height of 0 asks for the
            // default size.
            s.font.size = n[0] == 0 ? 12.0 : std::abs(static_cast<double>(n[0]));
            s.font.bold = n[1] >= FW_SEMIBOLD;
        }
    } else if (object.rfind("bitmap(", 0) == 0) {
        std::vector<LONG> n = numbers(object.substr(7));
        std::size_t x = object.find('x', 7);
        if (x != std::string::npos && n.size() >= 2) s.bitmap = SIZE{n[0], n[1]};
    }
}

// Stock objects outside this list, such as fonts, leave the state as it was. The null cases set
// only the flag, and selecting another pen or brush clears it.
void selectStock(DcState& s, int index) {
    switch (index) {
    case NULL_PEN: s.pen.null = true; break;
    case BLACK_PEN: s.pen = Pen{}; break;
    case WHITE_PEN: s.pen = Pen{false, PS_SOLID, 1, RGB(255, 255, 255)}; break;
    case NULL_BRUSH: s.brush.null = true; break;
    case WHITE_BRUSH: s.brush = Brush{false, RGB(255, 255, 255)}; break;
    case BLACK_BRUSH: s.brush = Brush{false, RGB(0, 0, 0)}; break;
    default: break;
    }
}

// The text between the first and the last double quote.
std::wstring quoted(const std::string& args) {
    std::size_t a = args.find('"'), b = args.rfind('"');
    return a == std::string::npos || b <= a ? std::wstring() : wide(args.substr(a + 1, b - a - 1));
}

void frameControl(Canvas& c, const RECT& r, UINT type, UINT state) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The low five bits of the state hold the kind of control, the higher ones flags such as
    // pushed or inactive.
    if (type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONPUSH) {
        c.fill(r, face);
        c.edge(r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    } else if (type == DFC_BUTTON) {
        c.fill(r, (state & DFCS_INACTIVE) ? face : GetSysColor(COLOR_WINDOW));
        c.edge(r, EDGE_SUNKEN, BF_RECT);
        // The inset of 2 keeps the mark inside the two rings of the sunken edge.
        if (state & DFCS_CHECKED)
            c.checkMark(RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2},
                        (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
    } else {
        c.fill(r, face);
        c.edge(r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // Kind 0 is the scroll-up arrow; the other kinds get the arrow pointing down.
        c.arrow(r, (state & 0x1F) != 0, (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
    }
}

void polygon(Canvas& c, const DcState& s, const std::string& args) {
    std::vector<LONG> n = numbers(args);
    if (n.size() < 4) return;
    cairo_t* cr = c.cr();
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
        POINT p = s.device(n[i], n[i + 1]);
        // The half pixel puts the corners on pixel centres, so a one-pixel outline falls on whole
        // pixels.
        if (i == 0) cairo_move_to(cr, p.x + 0.5, p.y + 0.5);
        else cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    }
    cairo_close_path(cr);
    // Filled before it is stroked, so the outline lies on top; the fill preserves the path for the
    // stroke.
    if (!s.brush.null) {
        cairo_set_source_rgb(cr, GetRValue(s.brush.colour) / 255.0, GetGValue(s.brush.colour) / 255.0,
                             GetBValue(s.brush.colour) / 255.0);
        cairo_fill_preserve(cr);
    }
    if (!s.pen.null) {
        cairo_set_source_rgb(cr, GetRValue(s.pen.colour) / 255.0, GetGValue(s.pen.colour) / 255.0,
                             GetBValue(s.pen.colour) / 255.0);
        cairo_set_line_width(cr, std::max(s.pen.width, 1));
        cairo_stroke(cr);
    }
    // With a null pen the filled path is still on the context and would join the next shape drawn.
    cairo_new_path(cr);
}

// Declared ahead because blit and render call each other: a buffer may itself contain a BitBlt
// from a further memory DC.
DcState render(Canvas& c, const std::vector<std::string>& log, POINT origin);

// A BitBlt and the buffer's calls that follow it: the buffer is drawn on its own and copied.
void blit(Canvas& c, const DcState& s, const std::vector<LONG>& n, const std::vector<std::string>& buffer) {
    if (n.size() < 6 || buffer.empty()) return;
    // The first four numbers are taken as the edges of the destination, the next two as the source
    // corner in the buffer's own coordinates.
    RECT dest = s.device(rectOf(n));
    int width = dest.right - dest.left, height = dest.bottom - dest.top;
    // The canvas must have its size before anything is drawn on it, so the selections are run
    // through a scratch state first. The last bitmap selected gives the size, or the destination
    // does when there is none.
    DcState probe;
    for (const std::string& line : buffer)
        if (Call call = split(line); call.name == "SelectObject") select(probe, call.args);
    Canvas off(probe.bitmap.cx > 0 ? probe.bitmap.cx : width, probe.bitmap.cy > 0 ? probe.bitmap.cy : height,
               RGB(255, 255, 255));
    DcState drawn = render(off, buffer, POINT{0, 0});
    // The source corner is mapped with the state in which the buffer's calls ended, which is why
    // render returns it.
    POINT from = drawn.device(n[4], n[5]);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Places the buffer so that its source corner falls on the destination's: corner (10,5) copied
    // to (100,50) puts the buffer at (90,45). Where the destination reaches past the buffer, the
    // canvas stays unchanged.
    cairo_set_source_surface(cr, off.surface(), dest.left - from.x, dest.top - from.y);
    cairo_rectangle(cr, dest.left, dest.top, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawCall(Canvas& c, DcState& s, const Call& call) {
    const std::string& name = call.name;
    if (name == "SelectObject") return select(s, call.args);
    std::vector<LONG> n = numbers(call.args);
    // Missing arguments read as 0, so a short call cannot index past the numbers. A call name not
    // handled below is ignored.
    auto at = [&](std::size_t i) -> LONG { return i < n.size() ? n[i] : 0; };
    if (name == "SelectStockObject") return selectStock(s, static_cast<int>(at(0)));
    if (name == "SetTextColor") s.text = colourOf(call.args);
    else if (name == "SetBkColor") s.back = colourOf(call.args);
    else if (name == "SetBkMode") s.bkMode = static_cast<int>(at(0));
    else if (name == "SetMapMode") s.mapMode = static_cast<int>(at(0));
    else if (name == "SetWindowExt") s.windowExt = SIZE{at(0), at(1)};
    else if (name == "SetViewportExt") s.viewportExt = SIZE{at(0), at(1)};
    else if (name == "SetWindowOrg") s.windowOrg = POINT{at(0), at(1)};
    else if (name == "OffsetWindowOrg") s.windowOrg = POINT{s.windowOrg.x + at(0), s.windowOrg.y + at(1)};
    else if (name == "MoveTo") s.position = POINT{at(0), at(1)};
    else if (name == "LineTo") {
        POINT a = s.device(s.position.x, s.position.y), b = s.device(at(0), at(1));
        if (!s.pen.null) c.line(a.x, a.y, b.x, b.y, s.pen.colour, s.pen.width, s.pen.style == PS_DOT);
        // The position moves even when a null pen draws nothing, because the next LineTo starts
        // from it.
        s.position = POINT{at(0), at(1)};
    } else if (name == "FillSolidRect") {
        c.fill(s.device(rectOf(n)), colourOf(call.args));
        // As in MFC, FillSolidRect also leaves its colour behind as the background colour, which
        // later opaque text uses.
        s.back = colourOf(call.args);
    } else if (name == "FillRect" || name == "FrameRect") {
        if (call.args.find("brush(") == std::string::npos) return;
        if (name == "FillRect") c.fill(s.device(rectOf(n)), colourOf(call.args));
        else c.frame(s.device(rectOf(n)), colourOf(call.args));
    } else if (name == "Rectangle") {
        RECT r = s.device(rectOf(n));
        // The fill comes first, as it covers the whole rectangle and would hide the border.
        if (!s.brush.null) c.fill(r, s.brush.colour);
        if (!s.pen.null) c.frame(r, s.pen.colour);
    } else if (name == "Polygon") {
        polygon(c, s, call.args);
    } else if (name == "DrawEdge") {
        c.edge(s.device(rectOf(n)), static_cast<UINT>(at(4)), static_cast<UINT>(at(5)));
    } else if (name == "DrawFrameControl") {
        frameControl(c, s.device(rectOf(n)), static_cast<UINT>(at(4)), static_cast<UINT>(at(5)));
    } else if (name == "DrawFocusRect") {
        RECT r = s.device(rectOf(n));
        c.line(r.left, r.top, r.right, r.top, RGB(0, 0, 0), 1, true);
        // Right and bottom are exclusive, so the last row and column inside lie one pixel before
        // them.
        c.line(r.left, r.bottom - 1, r.right, r.bottom - 1, RGB(0, 0, 0), 1, true);
        c.line(r.left, r.top, r.left, r.bottom, RGB(0, 0, 0), 1, true);
        c.line(r.right - 1, r.top, r.right - 1, r.bottom, RGB(0, 0, 0), 1, true);
    } else if (name == "InvertRect") {
        c.invert(s.device(rectOf(n)));
    } else if (name == "PatBlt") {
        RECT r = s.device(rectOf(n));
        DWORD rop = static_cast<DWORD>(at(4));
        if (rop == PATCOPY && !s.brush.null) c.fill(r, s.brush.colour);
        else if (rop == DSTINVERT || rop == PATINVERT) c.invert(r);
        else if (rop == BLACKNESS) c.fill(r, RGB(0, 0, 0));
        else if (rop == WHITENESS) c.fill(r, RGB(255, 255, 255));
    } else if (name == "DrawText") {
        std::size_t last = call.args.rfind('"');
        // Numbers are read only after the closing quote, as the text may hold digits: for "Row 12"
        // followed by 0,0,60,15,36 they are the rectangle and the format, without the 12.
        std::vector<LONG> m = numbers(last == std::string::npos ? std::string() : call.args.substr(last + 1));
        if (m.size() < 5) return;
        RECT r = s.device(rectOf(m));
        Font f = s.font;
        // The scale goes onto a copy, so the selected font keeps its logical size for later calls.
        f.size *= s.scaleY();
        if (s.bkMode == OPAQUE) c.fill(r, s.back);
        c.text(r, quoted(call.args), s.text, static_cast<UINT>(m[4]), f);
    } else if (name == "TextOut") {
        POINT p = s.device(at(0), at(1));
        Font f = s.font;
        f.size *= s.scaleY();
        c.textAt(p.x, p.y, quoted(call.args), s.text, f);
    } else if (name == "ImageList.Draw") {
        // Bitmaps carry no pixels: a picture is shown as a tinted box of the common picture size.
        POINT p = s.device(at(1), at(2));
        // The image index picks the tint, so an image keeps its colour wherever it appears, while
        // indexes four apart share one. The unsigned remainder stays within 0 to 3 even for a
        // negative index.
        static const COLORREF tints[] = {RGB(200, 220, 240), RGB(220, 240, 200), RGB(240, 220, 200), RGB(230, 210, 240)};
        RECT box{p.x, p.y, p.x + 20, p.y + 12};
        c.fill(box, tints[static_cast<std::size_t>(at(0)) % 4]);
        c.frame(box, GetSysColor(COLOR_BTNSHADOW));
    }
}

// Each log starts from a fresh state, so nothing selected in one log or buffer carries over into
// another.
DcState render(Canvas& c, const std::vector<std::string>& log, POINT origin) {
    DcState s;
    s.origin = origin;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind("  ", 0) == 0) continue;  // a buffer without its BitBlt
        Call call = split(log[i]);
        if (call.name == "BitBlt") {
            // Gathering the buffer moves the index past its lines, so they are not drawn on this
            // canvas as well. One level of indent is removed, which leaves a nested buffer
            // indented under its own BitBlt.
            std::vector<std::string> buffer;
            while (i + 1 < log.size() && log[i + 1].rfind("  ", 0) == 0) buffer.push_back(log[++i].substr(2));
            blit(c, s, numbers(call.args), buffer);
            continue;
        }
        drawCall(c, s, call);
    }
    return s;
}

} // namespace

void renderLog(Canvas& canvas, const std::vector<std::string>& log, POINT origin) { render(canvas, log, origin); }

} // namespace host::win::picture
