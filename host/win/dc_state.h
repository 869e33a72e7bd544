// The recording state behind a CDC, shared by the GDI, printing and picture parts of the window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win.h"

struct CDC::State {
    std::vector<std::string> log;
    COLORREF text = RGB(0, 0, 0), back = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr;
    CPoint position;
    HWND window = nullptr;
    HDC printer = nullptr;  // the printer DC this state draws on, when attached to one
    CDC* owner = nullptr;   // the CDC of this state
    CPoint windowOrg;       // SetWindowOrg / OffsetWindowOrg
    std::vector<State> saved;
    void record(const std::string& s);
};

namespace host::win {

// Printer DCs (print.cpp): whether a handle is a live printer DC, its device capabilities, its log.
bool isPrinter(HDC dc);
int printerCaps(HDC dc, int index);
void recordOnPrinter(HDC dc, const std::string& call);
void releasePrinter(HDC dc);  // DeleteDC: the handle is no printer any more (its log stays)

// Draws through a DC over the window (its font selected, as GetDC gives it) and returns the calls recorded
// on it; what takeWindowLog gives for the window stays as it was.
std::vector<std::string> recordOnWindow(HWND window, const std::function<void(HDC)>& draw);

} // namespace host::win
