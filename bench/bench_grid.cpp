// Grid control cost against its row count: grids of 100 (10,000) and 100,000 rows by 10 columns.
// - fill: setting the row count and every cell's text, drawing held off;
// - scroll paint: at the last row, one line up and the paint that it causes, one line down and its paint.
//   Only the rows on screen are drawn and the first of them is found in the running sums of the row
//   heights, so 100,000 rows cost about what 100 do (goal: at most 1.2 times);
// - copy: the text of every row of a whole selection, as the clipboard copy makes it; linear in the rows
//   (10 times the rows: at most 11 times the time);
// - select all: selecting every cell of grids of 10,000 and 100,000 rows, each run over the selection of
//   the run before (its cells stay selected and are passed over, not written again); linear in the cells
//   (10 times the rows: at most 11 times the time).
// The copy, the selection and the scroll paint run five times each and the fastest run counts, as the
// machine's other work only ever adds to a run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_ratios.h"
#include "grid/GridCtrl.h"
#include "testing.h"
#include "win.h"
#include "win/ole.h"
#include "win/user.h"

namespace {

constexpr int kColumns = 10;

// A visible grid of `rows` rows (one fixed) and kColumns columns (one fixed), in a window of its own.
class BenchGrid {
public:
    explicit BenchGrid(int rows) {
        host::testing::resetHost();
        m_parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        m_grid.Create(CRect(0, 0, 780, 580), &m_parent, 100, WS_CHILD | WS_VISIBLE);
        Fill(rows);
    }
    ~BenchGrid() {
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
        host::testing::resetHost();
    }
    void Fill(int rows) {
        m_grid.SetRedraw(FALSE);
        m_grid.SetRowCount(rows);
        m_grid.SetColumnCount(kColumns);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                m_grid.SetItemText(r, c, (std::to_wstring(r) + L"," + std::to_wstring(c)).c_str());
        m_grid.SetRedraw(TRUE, TRUE);
    }
    CGridCtrl& Grid() { return m_grid; }
    HWND Hwnd() const { return m_grid.GetSafeHwnd(); }

private:
    CWnd m_parent;
    CGridCtrl m_grid;
};

void BM_GridFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    BenchGrid grid(rows);
    for (auto _ : state)
        grid.Fill(rows);
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}

void BM_GridScrollPaint(benchmark::State& state) {
    BenchGrid grid(static_cast<int>(state.range(0)));
    ::SendMessage(grid.Hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    host::win::paint(grid.Hwnd());
    std::size_t drawn = 0;
    for (auto _ : state) {
        ::SendMessage(grid.Hwnd(), WM_VSCROLL, SB_LINEUP, 0);
        drawn += host::win::paint(grid.Hwnd()).size();
        ::SendMessage(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
        drawn += host::win::paint(grid.Hwnd()).size();
    }
    state.counters["calls/paint"] =
        static_cast<double>(drawn) / (2.0 * static_cast<double>(state.iterations()));
}

void BM_GridCopy(benchmark::State& state) {
    BenchGrid grid(static_cast<int>(state.range(0)));
    grid.Grid().SelectAllCells();
    for (auto _ : state) {
        std::unique_ptr<COleDataSource> source(grid.Grid().CopyTextFromGrid());
        if (!source) state.SkipWithError("nothing copied");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GridSelectAll(benchmark::State& state) {
    BenchGrid grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        grid.Grid().SelectAllCells();
        benchmark::DoNotOptimize(grid.Grid().IsCellSelected(static_cast<int>(state.range(0)) - 1, kColumns - 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kColumns);
}

// The copy and the selection run first, on a heap that no earlier grid of 100,000 rows has left full of
// holes: the cells of a small grid made in such holes would lie otherwise than those of a grid made
// afresh, and the ratio would compare two layouts instead of two sizes.
BENCHMARK(BM_GridCopy)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GridSelectAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GridFill)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollPaint)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_GridScrollPaint/100000/repeats:5", "BM_GridScrollPaint/100/repeats:5", 1.2,
          "paint after a scroll at the end, 100,000 rows against 100"},
         {"BM_GridCopy/100000/repeats:5", "BM_GridCopy/10000/repeats:5", 11.0,
          "copy of all rows, 100,000 against 10,000"},
         {"BM_GridSelectAll/100000/repeats:5", "BM_GridSelectAll/10000/repeats:5", 11.0,
          "selecting every cell, 100,000 rows against 10,000"}});
}
