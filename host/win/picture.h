// Pictures for people: recorded drawing and whole windows as PNG files (cairo, text in the pinned font
// "Noto Sans CJK SC" from fonts-noto-cjk). The module's tests assert on the recorded calls; pictures are
// for looking at what a dialog or a grid shows. A picture is written beside its target and moved over it
// when whole, so a failed write leaves an old picture in place. Writing fails, saying so, when the pinned
// font is not installed, rather than writing a picture in another font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win.h"

namespace host::win {

// A rendered picture: width x height pixels, each 0x00RRGGBB, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    COLORREF at(int x, int y) const;  // as RGB(); black outside the picture
};
Picture renderLogPicture(const std::vector<std::string>& log, int width, int height);
Picture renderWindowPicture(HWND window);  // empty (0 x 0) for a window that is gone or has no size

// Text is drawn at the size of its font, clipped to its rectangle's width; a rectangle lower than one line
// (the fixed text metrics make text rectangles short) still shows the whole first line.
// Draws a recorded DC log (CDC::Log(), paint(), takeWindowLog(), printerLog()) on a white picture of
// width x height pixels, device (0, 0) at the top left. False, with a message in *error, on failure.
bool writeLogPng(const std::vector<std::string>& log, int width, int height, const std::string& path,
                 std::string* error = nullptr);

// The window as a user sees it: its frame and caption, its background, every visible child drawn from
// its state (frames, texts, buttons, check boxes, edits, combos, lists, list views, trees), and windows
// that paint themselves (the grid) painted through WM_PAINT into a recording DC, each at its place and
// clipped to it. Painting clears what takeWindowLog would have given for those windows.
bool writeWindowPng(HWND window, const std::string& path, std::string* error = nullptr);

// Windows whose content another stand-in draws (the 3D preview windows): the source gives the content of
// a window's client area of width x height pixels as a recorded DC log, or an empty log for a window that
// is not its own. A window picture draws that content where the window's own drawing would be.
using PictureContent = std::vector<std::string> (*)(HWND window, int width, int height);
void setPictureContent(PictureContent source);

} // namespace host::win
