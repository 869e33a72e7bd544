// The frame the placement benchmarks share: a fresh host for each batch of placements, and the report of
// how the time splits between the module's own planning and the writing into the host model.
#pragma once

#include <chrono>
#include <cstdio>

#include "model/MIRU_GJMgr.h"
#include "generation/MIRU_ToolsHelper.h"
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

inline void PrintShares(Clock::duration planning, Clock::duration writing) {
    const double p = Seconds(planning), w = Seconds(writing), total = p + w;
    std::printf("module planning:            %8.3f s  %5.1f %%\n", p, total > 0 ? 100.0 * p / total : 0.0);
    std::printf("host model writing:         %8.3f s  %5.1f %%\n", w, total > 0 ? 100.0 * w / total : 0.0);
    std::printf("per placement:              %8.3f ms\n", total > 0 ? 1000.0 * total / kPlacements : 0.0);
}

} // namespace placement_bench
