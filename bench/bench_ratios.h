// The ratios that a Google Benchmark program prints after its runs: each compares the time per iteration
// of two benchmarks of the same run (so that the load of the machine falls on both alike), each the fastest
// of its repetitions when it has several, and is held to a goal, which the line states.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_ratios {

// Keeps the time per iteration of every benchmark by its name ("BM_Paint/100"); of a benchmark run more
// than once (Repetitions), the fastest run, as the machine's other work only ever adds to a run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            const auto [it, first] = times.emplace(r.benchmark_name(), r.GetAdjustedRealTime());
            if (!first) it->second = std::min(it->second, r.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

struct Ratio {
    std::string ours; // the benchmark measured
    std::string base; // the benchmark it is compared with
    double goal;      // the most the ratio may be
    std::string what; // what the ratio says, for the line printed
};

// A time per iteration held to a most, in milliseconds.
struct Limit {
    std::string name;
    double mostMs;
    std::string what;
};

// Runs the benchmarks given on the command line and prints "what: A / B = r (goal <= g: held|missed)" per
// ratio whose two runs both took place, and "what: name = t ms (goal <= m ms: held|missed)" per limit.
// Returns 0.
inline int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                             const std::vector<Limit>& limits = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        auto a = reporter.times.find(r.ours);
        auto b = reporter.times.find(r.base);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) continue;
        const double ratio = a->second / b->second;
        if (r.goal > 0)
            std::printf("%s: %s / %s = %.2f (goal <= %.2f: %s)\n", r.what.c_str(), r.ours.c_str(),
                        r.base.c_str(), ratio, r.goal, ratio <= r.goal ? "held" : "missed");
        else
            std::printf("%s: %s / %s = %.2f\n", r.what.c_str(), r.ours.c_str(), r.base.c_str(), ratio);
    }
    for (const Limit& l : limits) {
        auto t = reporter.times.find(l.name);
        if (t == reporter.times.end()) continue;
        // GetAdjustedRealTime is in the benchmark's own unit; the benchmarks held to limits use ms.
        std::printf("%s: %s = %.2f ms (goal <= %.0f ms: %s)\n", l.what.c_str(), l.name.c_str(), t->second,
                    l.mostMs, t->second <= l.mostMs ? "held" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_ratios
