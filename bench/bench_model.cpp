// Host-model stand-in cost: adding 10^5 and 10^6 nodes, each point given once new and once again a little
// off (which must find the first node). With node merging through the cell hash the time per node stays
// about the same, so the larger run takes about ten times as long. Both times (the best of three runs) and
// their ratio are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bek.h"
#include "bek/bek_testing.h"
#include "testing.h"

namespace {

// The i-th point of a 10 mm lattice, 1000 × 1000 points per level.
gePoint3d latticePoint(int i) {
    return gePoint3d((i % 1000) * 10.0, ((i / 1000) % 1000) * 10.0, (i / 1000000) * 10.0);
}

// Milliseconds to add n nodes and find each once more; negative when coinciding points did not merge.
double addNodes(int n) {
    host::testing::resetHost();
    libBEK::OpenCADDB();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        libBEK::AddNode(latticePoint(i));
    for (int i = 0; i < n; ++i) {
        gePoint3d p = latticePoint(i);
        p.x += 0.0004;
        libBEK::AddNode(p);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bool merged = host::bek::model().nodes.size() == static_cast<std::size_t>(n);
    libBEK::CloseCADDB();
    host::testing::resetHost();
    return merged ? ms : -1;
}

double best(int n) {
    double fastest = addNodes(n);
    for (int run = 1; run < 3 && fastest >= 0; ++run)
        fastest = std::min(fastest, addNodes(n));
    return fastest;
}

} // namespace

int main() {
    const double small = best(100000);
    const double large = best(1000000);
    if (small < 0 || large < 0) {
        std::printf("coinciding points did not merge\n");
        return 1;
    }
    std::printf("10^5 nodes: %.1f ms\n10^6 nodes: %.1f ms\n", small, large);
    std::printf("ratio 10^6 / 10^5 = %.2f (proportional growth gives about 10)\n", large / small);
    return 0;
}
