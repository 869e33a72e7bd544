// Grid control cost: a grid of 100,000 rows x 10 columns is filled with texts, scrolled to its last row
// and its visible page drawn, against the same with 1,000 rows. Painting draws only the rows on screen, so
// the drawing time stays about the same for both; filling grows with the row count. The times (the best
// of three runs; drawing the best of twenty paints) and the drawing ratio are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "grid/GridCtrl.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace {

constexpr int kColumns = 10;

struct Times {
    double fill = 0, scroll = 0, draw = 0;
    std::size_t drawnCalls = 0;
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Times run(int rows) {
    host::testing::resetHost();
    Times t;
    {
        CWnd parent;
        parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        CGridCtrl grid;
        grid.Create(CRect(0, 0, 780, 580), &parent, 100, WS_CHILD | WS_VISIBLE);

        auto start = std::chrono::steady_clock::now();
        grid.SetRedraw(FALSE);
        grid.SetRowCount(rows);
        grid.SetColumnCount(kColumns);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                grid.SetItemText(r, c, (std::to_wstring(r) + L"," + std::to_wstring(c)).c_str());
        grid.SetRedraw(TRUE, TRUE);
        t.fill = msSince(start);

        start = std::chrono::steady_clock::now();
        ::SendMessage(grid.GetSafeHwnd(), WM_VSCROLL, SB_BOTTOM, 0);
        grid.GetTopleftNonFixedCell(TRUE);
        t.scroll = msSince(start);

        t.draw = 1e300;
        for (int i = 0; i < 20; ++i) {
            start = std::chrono::steady_clock::now();
            t.drawnCalls = host::win::paint(grid.GetSafeHwnd()).size();
            t.draw = std::min(t.draw, msSince(start));
        }
        grid.DestroyWindow();
        parent.DestroyWindow();
    }
    host::testing::resetHost();
    return t;
}

Times best(int rows) {
    Times fastest = run(rows);
    for (int i = 1; i < 3; ++i) {
        const Times t = run(rows);
        fastest.fill = std::min(fastest.fill, t.fill);
        fastest.scroll = std::min(fastest.scroll, t.scroll);
        fastest.draw = std::min(fastest.draw, t.draw);
    }
    return fastest;
}

} // namespace

int main() {
    const Times small = best(1000);
    const Times large = best(100000);
    std::printf("%-14s %10s %10s %10s\n", "rows x 10", "fill ms", "scroll ms", "draw ms");
    std::printf("%-14d %10.2f %10.3f %10.3f\n", 1000, small.fill, small.scroll, small.draw);
    std::printf("%-14d %10.2f %10.3f %10.3f\n", 100000, large.fill, large.scroll, large.draw);
    std::printf("draw ratio 100,000 / 1,000 rows = %.2f (only visible rows are drawn: about 1)\n",
                large.draw / small.draw);
    return 0;
}
