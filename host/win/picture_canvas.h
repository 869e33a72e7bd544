// The drawing surface of the window pictures: a cairo image in device pixels with the few primitives
// that recorded GDI calls and the controls need. Text always uses the pinned font "Noto Sans CJK SC" with
// fixed font options, so a picture depends only on what was drawn.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win.h"

namespace host::win::picture {

inline constexpr const char* kFontFamily = "Noto Sans CJK SC";

struct Font {
    double size = 12;  // pixels (the em size)
    bool bold = false;
};

class Canvas {
public:
    Canvas(int width, int height, COLORREF background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void fill(const RECT& r, COLORREF colour);
    void frame(const RECT& r, COLORREF colour);  // one pixel inside the rectangle
    // A pixel-exact line from (x1, y1) towards (x2, y2), the end pixel left out as GDI does.
    void line(int x1, int y1, int x2, int y2, COLORREF colour, int width = 1, bool dotted = false);
    void edge(const RECT& r, UINT edge, UINT flags);
    void invert(const RECT& r);
    void checkMark(const RECT& box, COLORREF colour);
    void arrow(const RECT& box, bool down, COLORREF colour);  // a small filled triangle in the box
    void disc(const RECT& box, COLORREF fill, COLORREF outline);  // a circle in the box
    // Text in a rectangle with DrawText alignment flags (DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM,
    // DT_SINGLELINE, DT_WORDBREAK, DT_END_ELLIPSIS, DT_NOCLIP, DT_NOPREFIX, DT_EXPANDTABS).
    void text(const RECT& r, const std::wstring& text, COLORREF colour, UINT format, const Font& font);
    // Text whose top-left corner is at (x, y), as TextOut draws it.
    void textAt(int x, int y, const std::wstring& text, COLORREF colour, const Font& font);
    double textWidth(const std::string& utf8, const Font& font);

    void pushClip(const RECT& r);
    void popClip();
    bool writePng(const std::string& path, std::string* error) const;
    std::vector<std::uint32_t> pixels() const;  // 0x00RRGGBB, row by row

private:
    void useFont(const Font& font);
    void colour(COLORREF c);

    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Whether fontconfig resolves the pinned family to itself (else pictures would use a fallback font).
bool pinnedFontInstalled(std::string* error);

// Draws a recorded DC log onto the canvas with device (0, 0) of the DC at `origin` of the canvas.
void renderLog(Canvas& canvas, const std::vector<std::string>& log, POINT origin);

} // namespace host::win::picture
