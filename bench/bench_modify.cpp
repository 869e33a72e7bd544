// A modify of a pipe column with many placed copies: the default pipe column (with a pipe ground-wire
// column on its top) is placed 300 and 3,000 times side by side through its pane, and then its row is
// clicked and 修改 is pressed with the editor closed by OK, so that every copy and the ground-wire copy on
// its top are generated anew. The copies of the ground-wire column are read once per modify, not once per
// column copy, so the modify is linear in the copies: 3,000 copies within 11 times 300.
//
// Each modify starts with the model out of the processor's caches: a buffer larger than the last-level
// cache is written over first (not timed). Back to back, a modify of 300 copies would find the whole model
// in the caches from the modify before, and one of 3,000 would not; the ratio would then tell how much of
// the larger model the caches hold rather than how the work grows. A user's modify follows other work, and
// so each size starts as the other does. The time of a size is the process's processor time of the modify
// alone (the placing is not timed), the fastest of five modifies of the same copies, as the machine may be
// loaded by other work. Beside it are printed: the ratio of five modifies run back to back without the
// clearing, for comparison, and the work ratio, the host model calls of one more modify, counted (not
// timed), 3,000 copies against 300.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <unistd.h>
#include <vector>

#include "bek/bek_testing.h"
#include "bench_ratios.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "pipe_column_pane_bench.h"
#include "placement_bench.h"
#include "testing.h"
#include "win/user.h"

namespace {

using pipe_column_pane_bench::Fresh;
using pipe_column_pane_bench::Pane;

// Each size is modified this many times on the same copies; the fastest modify is its time, as the
// machine's other work only ever adds to a run.
constexpr int kModifies = 5;

// The host model calls of a modify, by copies.
std::map<int, long long>& CallsOfModify() {
    static std::map<int, long long> calls;
    return calls;
}

// The fastest of the modifies run back to back, by copies (milliseconds).
std::map<int, double>& WarmModify() {
    static std::map<int, double> fastest;
    return fastest;
}

// Writes over a buffer of twice the last-level cache (at least 64 MB), so that no line of the model stays
// in the processor's caches.
void ClearCaches() {
    static std::vector<unsigned char> buffer = [] {
        const long lastLevel = sysconf(_SC_LEVEL3_CACHE_SIZE);
        const std::size_t bytes = std::max<std::size_t>(
            std::size_t{64} << 20, 2 * static_cast<std::size_t>(std::max(lastLevel, 0L)));
        return std::vector<unsigned char>(bytes, 1);
    }();
    for (std::size_t at = 0; at < buffer.size(); at += 64)
        ++buffer[at];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

bool Modify(Pane* pane) {
    if (!host::win::userClickRow(pane->m_hWnd, Pane::IDC_LIST, 0, 0)) return false;
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Ok));
    return host::win::userClick(pane->m_hWnd, Pane::IDC_MODIFY);
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_ModifyPipeColumn(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        KX_ID id;
        Pane* pane = pipe_column_pane_bench::PlaceCopies(copies, &id);
        // A timed modify, after the caches are cleared when `cold`.
        auto timed = [&](bool cold) {
            if (cold) ClearCaches();
            const double start = ProcessSeconds();
            if (!Modify(pane)) state.SkipWithError("no row or no 修改");
            const double seconds = ProcessSeconds() - start;
            MIRU_ObjPtr<MIRU_CirclePipeColumn> after(id);
            if (!after.Ptr() || static_cast<int>(after->ViewFrameID().size()) != copies)
                state.SkipWithError("the copies were not all generated anew");
            return seconds;
        };
        auto fastestOf = [&](bool cold) {
            double fastest = timed(cold);
            for (int run = 1; run < kModifies; ++run)
                fastest = std::min(fastest, timed(cold));
            return fastest;
        };
        const double fastest = fastestOf(true), warm = fastestOf(false);
        state.SetIterationTime(fastest);
        const auto [kept, first] = WarmModify().emplace(copies, warm * 1e3);
        if (!first) kept->second = std::min(kept->second, warm * 1e3);
        state.counters["warm_ms"] = warm * 1e3;
        host::bek::setCallTiming(true);
        if (!Modify(pane)) state.SkipWithError("no row or no 修改");
        CallsOfModify()[copies] = host::bek::callCount();
        host::bek::setCallTiming(false);
        state.counters["host_calls"] = static_cast<double>(CallsOfModify()[copies]);
    }
    Fresh();
}

// The two sizes take turns, three rounds each, so that a spell of other work on the machine falls on one
// round of a size rather than on all of them; each size counts its fastest round.
constexpr int kRounds = 3;

BENCHMARK(BM_ModifyPipeColumn)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int round = 0; round < kRounds; ++round)
            b->Arg(300)->Arg(3000);
    })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int result = bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_ModifyPipeColumn/3000/iterations:1/manual_time", "BM_ModifyPipeColumn/300/iterations:1/manual_time",
          11.0, "modify of a pipe column, 3,000 copies against 300, processor time, the caches cleared first"}});
    const auto& warm = WarmModify();
    if (warm.contains(300) && warm.contains(3000) && warm.at(300) > 0)
        std::printf("back to back, the caches not cleared: 3,000 copies against 300 = %.2f\n",
                    warm.at(3000) / warm.at(300));
    const auto& calls = CallsOfModify();
    if (calls.contains(300) && calls.contains(3000) && calls.at(300) > 0)
        std::printf("work ratio: host model calls of a modify, 3,000 copies against 300 = %.2f\n",
                    static_cast<double>(calls.at(3000)) / static_cast<double>(calls.at(300)));
    placement_bench::ReleaseManagers();
    host::testing::resetHost();
    return result;
}
