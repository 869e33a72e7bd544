// The frame the placement benchmarks share: a fresh host for each batch of placements, and the report of
// how the time splits between the module's own work (planning, and its part of the writer's replay) and
// the calls into the host model. The host's call log is off, as in miru-host.
#pragma once

#include <chrono>
#include <cstdio>

#include "bek/bek_testing.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GJMgr.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace placement_bench {

using Clock = std::chrono::steady_clock;

constexpr int kPlacements = 1000;
// The host model is emptied every this many placements (not timed), so that memory stays bounded.
constexpr int kBatch = 50;

inline void ReleaseManagers() {
    MIRU_ToolsHelper::Release();
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
}

// An empty host and document with the component and section managers the generators use.
inline void FreshHost() {
    ReleaseManagers();
    host::testing::resetHost();
    MIRU_GJMgr::Instance();
    MIRU_SectionMgr::Instance();
}

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Where the time of the placements went: the module's planning, the module's own work inside the writer's
// replay (building the calls' arguments, property maps, records), and the calls into the host model
// stand-in (measured inside the stand-in, host::bek::callSeconds, with its call log off).
struct Shares {
    double planning = 0, writerModule = 0, host = 0;
};

// Times one placement's parts: plan() returns whether there is something to write, write() writes it.
template <class Plan, class Write> bool TimePlacement(Shares& shares, Plan&& plan, Write&& write) {
    const double host0 = host::bek::callSeconds();
    const Clock::time_point t0 = Clock::now();
    const bool planned = plan();
    const Clock::time_point t1 = Clock::now();
    const double host1 = host::bek::callSeconds();
    const bool written = planned && write();
    const Clock::time_point t2 = Clock::now();
    const double host2 = host::bek::callSeconds();
    shares.planning += Seconds(t1 - t0) - (host1 - host0);
    shares.writerModule += Seconds(t2 - t1) - (host2 - host1);
    shares.host += host2 - host0;
    return written;
}

inline void PrintShares(const Shares& s, int placements) {
    const double module = s.planning + s.writerModule, total = module + s.host;
    auto share = [&](double part) { return total > 0 ? 100.0 * part / total : 0.0; };
    std::printf("module planning:            %8.3f s  %5.1f %%\n", s.planning, share(s.planning));
    std::printf("module work in the writer:  %8.3f s  %5.1f %%\n", s.writerModule, share(s.writerModule));
    std::printf("module share:               %8.3f s  %5.1f %%\n", module, share(module));
    std::printf("host model calls:           %8.3f s  %5.1f %%\n", s.host, share(s.host));
    std::printf("per placement:              %8.3f ms\n", total > 0 ? 1000.0 * total / placements : 0.0);
}

} // namespace placement_bench
