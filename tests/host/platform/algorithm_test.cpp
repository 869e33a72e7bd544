/*
 * Checks table interpolation in one and two dimensions against values worked out by hand. Inside
 * the table the result is linear between neighbouring points, and outside it the nearest end value
 * is held. A table that cannot be used makes the call return false and leaves the output argument
 * as it was.
 */
#include "platform/algorithm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlatformAlgorithm, LinearInterpolationClampsToTheEnds) {
    const std::vector<double> xs{0, 10, 20};
    const std::vector<double> ys{1, 2, 0};
    struct Case {
        double x, y;
    };
    // At 5 the result is halfway between 1 and 2, at 15 halfway between 2 and 0. The inputs -5 and
    // 100 lie outside and take the end values 1 and 0.
    const Case cases[] = {{-5, 1}, {0, 1}, {5, 1.5}, {10, 2}, {15, 1}, {20, 0}, {100, 0}};
    for (const auto& c : cases) {
        double y = -1;
        EXPECT_TRUE(qAlgorithm::Interpolation1D(xs, ys, c.x, y));
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
    }
    double one = 7;
    // A table of one point is valid and gives its value at every position.
    EXPECT_TRUE(qAlgorithm::Interpolation1D({3}, {9}, 100, one));
    EXPECT_EQ(one, 9);
}

TEST(PlatformAlgorithm, UnusableTablesFailAndLeaveTheResult) {
    double y = 1.0;
    // In turn: an empty table, lists of unequal length, and positions that decrease.
    EXPECT_FALSE(qAlgorithm::Interpolation1D({}, {}, 0, y));
    EXPECT_FALSE(qAlgorithm::Interpolation1D({0, 1}, {1}, 0, y));
    EXPECT_FALSE(qAlgorithm::Interpolation1D({1, 0}, {1, 2}, 0.5, y));
    EXPECT_EQ(y, 1.0);
    double z = 1.0;
    // The table needs one row for each y and, in each row, one value for each x. Here a row is
    // missing, then the second row is short.
    EXPECT_FALSE(qAlgorithm::Interpolation2D({0, 1}, {0, 1}, {{1, 2}}, 0, 0, z));
    EXPECT_FALSE(qAlgorithm::Interpolation2D({0, 1}, {0, 1}, {{1, 2}, {3}}, 0, 0, z));
    EXPECT_FALSE(qAlgorithm::Interpolation2D({}, {}, {}, 0, 0, z));
    EXPECT_EQ(z, 1.0);
}

TEST(PlatformAlgorithm, BilinearInterpolationClampsOnBothAxes) {
    const std::vector<double> xs{0, 10};
    const std::vector<double> ys{0, 100, 200};
    const std::vector<std::vector<double>> zs{{0, 10}, {100, 110}, {200, 400}};
    struct Case {
        double x, y, z;
    };
    // At (5, 150) the row for y = 100 gives 105 and the row for y = 200 gives 300; halfway between
    // them is 202.5.
    const Case cases[] = {
        {0, 0, 0},    {10, 0, 10},   {5, 0, 5},      {5, 50, 55},  {5, 150, 202.5},
        {-5, -5, 0},  {50, 500, 400}, {10, 150, 255}, {5, 200, 300},
    };
    for (const auto& c : cases) {
        double z = -1;
        EXPECT_TRUE(qAlgorithm::Interpolation2D(xs, ys, zs, c.x, c.y, z));
        EXPECT_DOUBLE_EQ(z, c.z) << c.x << "," << c.y;
    }
}

} // namespace
