// Removing drawn axis lines: one and ten axis grids of 100 x 100 spacings (20,200 lines each) are drawn
// into the main view (not timed), and then all their lines are removed as the module's stop does
// (ClearGridAxes). Removal by handle costs the same for every line, so ten grids take about ten times as
// long as one, and well under a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_ratios.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_OrthGrids.h"
#include "placement_bench.h"

namespace {

constexpr int kSpacings = 100;

// `count` listed grids of kSpacings x kSpacings spacings of 1 m, side by side, drawn.
void DrawGrids(int count) {
    placement_bench::FreshHost();
    const std::vector<double> spacings(kSpacings, 1000.0);
    for (int i = 0; i < count; ++i) {
        MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
        (void)grid->SetXDistances(spacings);
        (void)grid->SetYDistances(spacings);
        grid->SetOriginPnt(gePoint3d(200000.0 * i, 0.0, 0.0));
        MIRU_GJMgr::Instance()->AddUnique(grid->GetID());
    }
    MIRU_ToolsHelper::Instance()->DrawGridAxes();
}

void BM_CloseAxisGrids(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DrawGrids(count);
        state.ResumeTiming();
        MIRU_ToolsHelper::Instance()->ClearGridAxes();
    }
    state.counters["lines"] = static_cast<double>(count) * 2 * kSpacings * (kSpacings + 1);
}

// The small run is repeated more often, so that both take about as long and see the same load.
BENCHMARK(BM_CloseAxisGrids)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CloseAxisGrids)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    const int result = bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_CloseAxisGrids/10/iterations:3", "BM_CloseAxisGrids/1/iterations:30", 0,
          "removing the lines of 10 grids against 1 (linear: about 10)"}},
        {{"BM_CloseAxisGrids/10/iterations:3", 1000.0, "removing the lines of 10 grids"}});
    placement_bench::ReleaseManagers();
    host::testing::resetHost();
    return result;
}
