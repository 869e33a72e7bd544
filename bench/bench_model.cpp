// Host-model stand-in cost: adding 10^5 and 10^6 nodes, each point given once new and once again a little
// off (which must find the first node). With node merging through the cell hash the time per node stays
// about the same, so the larger run takes about ten times as long. Both times and their ratio are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bek.h"
#include "bek/bek_testing.h"
#include "testing.h"

namespace {

// The i-th point of a 10 mm lattice, 1000 × 1000 points per level.
gePoint3d latticePoint(int i) {
    return gePoint3d((i % 1000) * 10.0, ((i / 1000) % 1000) * 10.0, (i / 1000000) * 10.0);
}

void BM_AddNodes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host::testing::resetHost();
        libBEK::OpenCADDB();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(libBEK::AddNode(latticePoint(i)));
        for (int i = 0; i < n; ++i) {
            gePoint3d p = latticePoint(i);
            p.x += 0.0004;
            benchmark::DoNotOptimize(libBEK::AddNode(p));
        }
        state.PauseTiming();
        if (host::bek::model().nodes.size() != static_cast<std::size_t>(n))
            state.SkipWithError("coinciding points did not merge");
        libBEK::CloseCADDB();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_AddNodes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the time per iteration of every run, to print both and their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto small = reporter.times.find("BM_AddNodes/100000/iterations:3");
    auto large = reporter.times.find("BM_AddNodes/1000000/iterations:3");
    if (small != reporter.times.end() && large != reporter.times.end() && small->second > 0) {
        std::printf("10^5 nodes: %.1f ms\n10^6 nodes: %.1f ms\n", small->second, large->second);
        std::printf("ratio 10^6 / 10^5 = %.2f (proportional growth gives about 10)\n", large->second / small->second);
    }
    host::testing::resetHost();
    benchmark::Shutdown();
    return 0;
}
