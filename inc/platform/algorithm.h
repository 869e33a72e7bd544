// Table interpolation of the host.
#pragma once

#include <vector>

namespace qAlgorithm {

// Linear interpolation over ascending xs. Outside the table the end value is taken. Returns false, and
// leaves y unchanged, for an unusable table: empty, sizes that differ, or xs not ascending.
bool Interpolation1D(const std::vector<double>& xs, const std::vector<double>& ys, double x, double& y);
// Bilinear interpolation; zs holds one row per ys value, each row one value per xs value. The same
// clamping on both axes and the same failure rule.
bool Interpolation2D(const std::vector<double>& xs, const std::vector<double>& ys,
                     const std::vector<std::vector<double>>& zs, double x, double y, double& z);

} // namespace qAlgorithm
