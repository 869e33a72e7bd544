// A modify of a pipe column with many placed copies: the default pipe column (with a pipe ground-wire
// column on its top) is placed 300 and 3,000 times side by side through its pane, and then its row is
// clicked and 修改 is pressed with the editor closed by OK, so that every copy and the ground-wire copy on
// its top are generated anew. The copies of the ground-wire column are read once per modify, not once per
// column copy, so the modify is linear in the copies: 3,000 copies within 11 times 300. The time of a run
// is the process's processor time of the modify alone (the placing is not timed), the fastest of five
// modifies of the same copies, as the machine may be loaded by other work. Beside it the work ratio is
// printed: the host model calls of one more modify, counted (not timed), 3,000 copies against 300.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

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
        double fastest = 0;
        for (int run = 0; run < kModifies; ++run) {
            const double start = ProcessSeconds();
            if (!Modify(pane)) state.SkipWithError("no row or no 修改");
            const double seconds = ProcessSeconds() - start;
            fastest = run == 0 ? seconds : std::min(fastest, seconds);
            MIRU_ObjPtr<MIRU_CirclePipeColumn> after(id);
            if (!after.Ptr() || static_cast<int>(after->ViewFrameID().size()) != copies)
                state.SkipWithError("the copies were not all generated anew");
        }
        state.SetIterationTime(fastest);
        host::bek::setCallTiming(true);
        if (!Modify(pane)) state.SkipWithError("no row or no 修改");
        CallsOfModify()[copies] = host::bek::callCount();
        host::bek::setCallTiming(false);
        state.counters["host_calls"] = static_cast<double>(CallsOfModify()[copies]);
    }
    Fresh();
}

BENCHMARK(BM_ModifyPipeColumn)->Arg(300)->Arg(3000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int result = bench_ratios::RunAndPrintRatios(
        argc, argv,
        {{"BM_ModifyPipeColumn/3000/iterations:1/manual_time", "BM_ModifyPipeColumn/300/iterations:1/manual_time",
          11.0, "modify of a pipe column, 3,000 copies against 300, processor time"}});
    const auto& calls = CallsOfModify();
    if (calls.contains(300) && calls.contains(3000) && calls.at(300) > 0)
        std::printf("work ratio: host model calls of a modify, 3,000 copies against 300 = %.2f\n",
                    static_cast<double>(calls.at(3000)) / static_cast<double>(calls.at(300)));
    placement_bench::ReleaseManagers();
    host::testing::resetHost();
    return result;
}
