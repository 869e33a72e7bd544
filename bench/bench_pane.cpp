// The pipe-column pane with many placed copies: the default pipe column (with a pipe ground-wire column
// on its top) is placed 100 and 1,000 times side by side, and then a click on its row (which highlights
// every copy and the ground-wire copy on each top) and the pane's close (which switches every highlight
// off) are timed. The pane reads the origins of the ground-wire copies once per click, not once per column
// copy: a click and a close with 1,000 copies are held to at most 50 ms each.
#include <benchmark/benchmark.h>

#include "bench_ratios.h"
#include "module/MIRU_PaneMgr.h"
#include "pipe_column_pane_bench.h"
#include "placement_bench.h"
#include "testing.h"
#include "win/user.h"

namespace {

using pipe_column_pane_bench::Fresh;
using pipe_column_pane_bench::Pane;
using pipe_column_pane_bench::PlaceCopies;

Pane* ShownPane() {
    return MIRU_PaneMgr::Instance()->ShowCPCMgr();
}

void BM_PaneRowClick(benchmark::State& state) {
    PlaceCopies(static_cast<int>(state.range(0)));
    Pane* pane = ShownPane();
    for (auto _ : state)
        if (!host::win::userClickRow(pane->m_hWnd, Pane::IDC_LIST, 0, 0)) state.SkipWithError("no row");
    Fresh();
}

void BM_PaneClose(benchmark::State& state) {
    PlaceCopies(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Pane* pane = ShownPane();
        host::win::userClickRow(pane->m_hWnd, Pane::IDC_LIST, 0, 0);
        state.ResumeTiming();
        host::win::userClick(pane->m_hWnd, Pane::IDC_CLOSE);
        host::testing::pumpMessages();
    }
    Fresh();
}

BENCHMARK(BM_PaneRowClick)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneClose)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The times at 1,000 copies are held to a limit; the ratios to 100 copies are printed beside them. They
    // exceed 10 by the host model's ordered maps (elements, highlighted set), whose look-ups grow with the
    // logarithm of their size and fall out of the caches.
    const int result = bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_PaneRowClick/1000", "BM_PaneRowClick/100", 0, "row click, 1,000 copies against 100"},
         {"BM_PaneClose/1000", "BM_PaneClose/100", 0, "pane close, 1,000 copies against 100"}},
        {{"BM_PaneRowClick/1000", 50.0, "row click with 1,000 copies"},
         {"BM_PaneClose/1000", 50.0, "pane close with 1,000 copies"}});
    placement_bench::ReleaseManagers();
    host::testing::resetHost();
    return result;
}
