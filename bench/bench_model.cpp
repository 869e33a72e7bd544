// Host-model stand-in cost: adding 10^5 and 10^6 nodes, each point given once new and once again a little
// off (which must find the first node), with the host's call log off. Nodes lie in one vector by id and are
// found through an open-addressing table of cells, so the time per node stays about the same: 10^6 nodes
// are held to at most 11 times the time of 10^5.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bek.h"
#include "bek/bek_testing.h"
#include "bek/large_pages.h"
#include "bench_ratios.h"
#include "testing.h"

namespace {

// The i-th point of a 10 mm lattice, 1000 × 1000 points per level.
gePoint3d latticePoint(int i) {
    return gePoint3d((i % 1000) * 10.0, ((i / 1000) % 1000) * 10.0, (i / 1000000) * 10.0);
}

// Each point once new, then each again a little off.
void addPoints(int n) {
    for (int i = 0; i < n; ++i)
        libBEK::AddNode(latticePoint(i));
    for (int i = 0; i < n; ++i) {
        gePoint3d p = latticePoint(i);
        p.x += 0.0004;
        libBEK::AddNode(p);
    }
}

void BM_AddNodes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // One untimed pass first, so that no timed iteration pays for the first touch of its memory (see main).
    host::testing::resetHost();
    libBEK::OpenCADDB();
    addPoints(n);
    libBEK::CloseCADDB();
    for (auto _ : state) {
        state.PauseTiming();
        host::testing::resetHost();
        libBEK::OpenCADDB();
        state.ResumeTiming();
        addPoints(n);
        state.PauseTiming();
        if (host::bek::model().nodes.size() != static_cast<std::size_t>(n))
            state.SkipWithError("coinciding points did not merge");
        libBEK::CloseCADDB();
        host::testing::resetHost();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The small run is repeated more often, so that both take about as long and see the same load.
BENCHMARK(BM_AddNodes)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_AddNodes)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process, so that every iteration of both runs finds its memory mapped
    // already: otherwise the large run, whose blocks are beyond the size malloc maps on its own, pays the
    // kernel for fresh pages in every iteration and the small one only in its first. The host model's
    // tables of 1 MB and more are mapped on their own, and are kept the same way.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    host::bek::large_pages::keepFreed(true);
    return bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_AddNodes/1000000/iterations:3", "BM_AddNodes/100000/iterations:30", 11.0,
          "adding 10^6 nodes against 10^5 (proportional: about 10)"}});
}
