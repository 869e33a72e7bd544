/*
 * Interpolates linearly in one- and two-dimensional tables, holding the end values outside the
 * range. Tables are checked first; then each coordinate is turned into a segment and a blend
 * factor, which are applied to the values. On failure the output argument is left untouched.
 */
#include "platform/algorithm.h"

#include <cstddef>

namespace qAlgorithm {
namespace {

bool ascending(const std::vector<double>& xs) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // The negated test also rejects NaN, while equal neighbours pass.
        if (!(xs[i - 1] <= xs[i])) return false;
    }
    return true;
}

// The segment [i, i + 1] and the blend factor t in [0, 1] of x over an ascending, non-empty table;
// outside the table the end point with t = 0.
struct Place {
    std::size_t i = 0;
    double t = 0.0;
};

Place locate(const std::vector<double>& xs, double x) {
    if (xs.size() == 1 || !(x > xs.front())) return {0, 0.0};
    if (!(x < xs.back())) return {xs.size() - 1, 0.0};
    // For xs {0, 10, 20} and x = 15 the search stops at i = 1, giving t = 0.5. At a repeated inner
    // value the last of the equal points is used.
    std::size_t i = 0;
    while (i + 2 < xs.size() && !(x < xs[i + 1])) ++i;
    const double span = xs[i + 1] - xs[i];
    if (!(span > 0.0)) return {i + 1, 0.0};
    return {i, (x - xs[i]) / span};
}

double blend(const std::vector<double>& ys, const Place& p) {
    // Needed for the last point, where ys[p.i + 1] does not exist.
    if (p.t == 0.0) return ys[p.i];
    return ys[p.i] + (ys[p.i + 1] - ys[p.i]) * p.t;
}

} // namespace

bool Interpolation1D(const std::vector<double>& xs, const std::vector<double>& ys, double x, double& y) {
    if (xs.empty() || xs.size() != ys.size() || !ascending(xs)) return false;
    y = blend(ys, locate(xs, x));
    return true;
}

// Rows of `zs` follow `ys` and columns follow `xs`; it blends along x within two rows, then
// between them along y.
bool Interpolation2D(const std::vector<double>& xs, const std::vector<double>& ys,
                     const std::vector<std::vector<double>>& zs, double x, double y, double& z) {
    if (xs.empty() || ys.empty() || zs.size() != ys.size() || !ascending(xs) || !ascending(ys)) return false;
    for (const auto& row : zs) {
        if (row.size() != xs.size()) return false;
    }
    const Place px = locate(xs, x);
    const Place py = locate(ys, y);
    const double lower = blend(zs[py.i], px);
    if (py.t == 0.0) {
        z = lower;
        return true;
    }
    const double upper = blend(zs[py.i + 1], px);
    z = lower + (upper - lower) * py.t;
    return true;
}

} // namespace qAlgorithm
