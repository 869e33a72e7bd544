/*
 * Checks points, vectors, angles, coordinate frames and plan orientation against values worked out
 * by hand. The tests go from plain arithmetic to rotation, then to the frames that geCoordSys3Util
 * builds, and last to a transform that uses such a frame. Many expected results are plain numbers
 * compared with EXPECT_EQ, while rotated or built axes go through expectNear, which allows 1e-12
 * for each component. Degenerate input, such as a zero vector or a zero axis, is checked beside
 * the ordinary cases, since callers get a defined result for it.
 */
#include "geo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Has enough digits to give the double nearest to pi, which the checks below with a tolerance of
// 1e-15 or 0 depend on.
constexpr double kPi = 3.141592653589793;

// The tolerance is absolute and holds for each component by itself; what names the check in the
// failure message.
void expectNear(const geVector3d& v, const geVector3d& w, const char* what) {
    EXPECT_NEAR(v.x, w.x, 1e-12) << what;
    EXPECT_NEAR(v.y, w.y, 1e-12) << what;
    EXPECT_NEAR(v.z, w.z, 1e-12) << what;
}

void expectNear(const gePoint3d& p, const gePoint3d& q, const char* what) {
    expectNear(geVector3d(p.x, p.y, p.z), geVector3d(q.x, q.y, q.z), what);
}

TEST(GeoPoint, ArithmeticMidPointAndDistance) {
    const gePoint3d p(1, 2, 3);
    const gePoint3d q(4, 6, 3);
    EXPECT_EQ(gePoint3d(), gePoint3d(0, 0, 0));
    // The difference points from p to q. Its sides 3 and 4 make the distance below exactly 5.
    EXPECT_EQ(q - p, geVector3d(3, 4, 0));
    EXPECT_EQ(p + geVector3d(3, 4, 0), q);
    EXPECT_EQ(q - geVector3d(3, 4, 0), p);
    EXPECT_EQ(gePoint3d::MidPoint(p, q), gePoint3d(2.5, 4, 3));
    EXPECT_EQ(p.MidPoint(q), gePoint3d(2.5, 4, 3));
    EXPECT_EQ(p.DistanceTo(q), 5);
}

TEST(GeoPoint, EqualityWithinTheDefaultTolerance) {
    // The offsets close in on the default limit from both sides: 5e-7 and 9e-7 still count as
    // equal, 2e-6 does not. The last one is spread over two coordinates, and its straight distance
    // is past the limit.
    const gePoint3d p(1000, 2000, 3000);
    EXPECT_TRUE(p.IsEqualTo(gePoint3d(1000 + 5e-7, 2000, 3000)));
    EXPECT_TRUE(p.IsEqualTo(gePoint3d(1000, 2000, 3000 - 9e-7)));
    EXPECT_FALSE(p.IsEqualTo(gePoint3d(1000 + 2e-6, 2000, 3000)));
    EXPECT_FALSE(p.IsEqualTo(gePoint3d(1000, 2000 + 1e-6, 3000 + 1e-6)));  // 1.41e-6 apart
    xTol loose;
    loose.equalPoint = 1.0;
    EXPECT_TRUE(p.IsEqualTo(gePoint3d(1000.5, 2000, 3000), loose));
}

TEST(GeoVector, LengthNormalizeAndProducts) {
    geVector3d v(3, 4, 12);
    // 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_EQ(v.Length(), 13);
    expectNear(geVector3d(v).Normalize(), geVector3d(3.0 / 13, 4.0 / 13, 12.0 / 13), "normalize");
    geVector3d zero;
    // Dividing by a length of zero would give NaN; a zero vector comes back as zero instead.
    EXPECT_EQ(zero.Normalize(), geVector3d(0, 0, 0));
    EXPECT_EQ(geVector3d::kXAxis.CrossProduct(geVector3d::kYAxis), geVector3d::kZAxis);
    // 4 - 10 + 18 = 12.
    EXPECT_EQ(geVector3d(1, 2, 3).DotProduct(geVector3d(4, -5, 6)), 12);
    EXPECT_EQ(geVector3d(1, 2, 3).Negate(), geVector3d(-1, -2, -3));
    EXPECT_EQ(-geVector3d(1, 2, 3), geVector3d(-1, -2, -3));
    EXPECT_EQ(geVector3d(1, 2, 3) * 2, geVector3d(2, 4, 6));
    EXPECT_EQ(2 * geVector3d(1, 2, 3) - geVector3d(1, 1, 1) + geVector3d(0, 0, 1), geVector3d(1, 3, 6));
    EXPECT_EQ(geVector3d::kNXAxis, geVector3d(-1, 0, 0));
    EXPECT_EQ(geVector3d::kNYAxis, geVector3d(0, -1, 0));
    EXPECT_EQ(geVector3d::kNZAxis, geVector3d(0, 0, -1));
}

TEST(GeoVector, UnitVectorOfTwoPoints) {
    // Building a vector from two points gives the unit direction and not the difference: the
    // points are 10 apart, the result has length 1. Equal points have no direction and give the
    // zero vector.
    expectNear(geVector3d(gePoint3d(1, 1, 1), gePoint3d(1, 1, 11)), geVector3d::kZAxis, "p to q");
    EXPECT_EQ(geVector3d(gePoint3d(1, 1, 1), gePoint3d(1, 1, 1)), geVector3d(0, 0, 0));
}

TEST(GeoVector, AnglesAndPlanParts) {
    EXPECT_NEAR(geVector3d(1, 1, 0).AngleBetween(geVector3d::kXAxis), kPi / 4, 1e-15);
    EXPECT_NEAR(geVector3d(-1, 0, 0).AngleBetween(geVector3d::kXAxis), kPi, 1e-15);
    // The angle to a zero vector is undefined in mathematics; here it is 0.
    EXPECT_EQ(geVector3d(0, 0, 0).AngleBetween(geVector3d::kXAxis), 0);
    EXPECT_EQ(geVector3d(1, 2, 3).DirectionXY(), geVector3d(1, 2, 0));
    // DirectionZ is measured from +Z in radians: 0 for an upward vector, about 1e-4 for the
    // slightly tilted one, pi for a downward one.
    EXPECT_LT(geVector3d(0, 0, 5).DirectionZ(), 0.001);
    EXPECT_LT(geVector3d(1e-4, 0, 1).DirectionZ(), 0.001);
    EXPECT_NEAR(geVector3d(1, 0, 1).DirectionZ(), kPi / 4, 1e-15);
    EXPECT_NEAR(geVector3d(0, 0, -1).DirectionZ(), kPi, 1e-15);
}

TEST(GeoVector, PerpendicularTurnsLeftInPlan) {
    // (x, y, z) becomes (-y, x, 0): z is dropped and the length is not brought to 1.
    EXPECT_EQ(geVector3d(3, 4, 5).PerpVector(), geVector3d(-4, 3, 0));
    EXPECT_EQ(geVector3d(1, 0, 0).PerpVector(xTol::TolDefault), geVector3d(0, 1, 0));
    EXPECT_EQ(geVector3d(0, 0, 7).PerpVector(), geVector3d::kXAxis);
    // A plan part of 5e-7 counts as none, so this vector is treated as vertical and gets the X
    // axis like the one above.
    EXPECT_EQ(geVector3d(5e-7, 0, 7).PerpVector(), geVector3d::kXAxis);
}

TEST(GeoVector, RotationIsRightHanded) {
    struct Case {
        geVector3d v;
        double angle;
        geVector3d axis;
        geVector3d result;
    };
    // The axis of length 10 shows that only its direction matters: (2, 0, 0) turned by 45 degrees
    // keeps its length 2 and becomes (√2, √2, 0).
    const Case cases[] = {
        {geVector3d::kXAxis, kPi / 2, geVector3d::kZAxis, geVector3d::kYAxis},
        {geVector3d::kYAxis, kPi / 2, geVector3d::kXAxis, geVector3d::kZAxis},
        {geVector3d::kZAxis, kPi / 2, geVector3d::kYAxis, geVector3d::kXAxis},
        {geVector3d::kXAxis, -kPi / 2, geVector3d::kZAxis, geVector3d::kNYAxis},
        {geVector3d(2, 0, 0), kPi / 4, geVector3d(0, 0, 10), geVector3d(std::sqrt(2.0), std::sqrt(2.0), 0)},
        {geVector3d(1, 2, 3), kPi, geVector3d(0, 0, 0), geVector3d(1, 2, 3)},  // no axis: unchanged
    };
    for (const auto& c : cases) {
        geVector3d v = c.v;
        v.RotateBy(xAngle(c.angle), c.axis);
        expectNear(v, c.result, "rotation");
    }
    geVector3d v = geVector3d::kXAxis;
    v.RotateBy(kPi / 2);  // about Z by default
    expectNear(v, geVector3d::kYAxis, "default axis");
}

TEST(GeoVector2d, RotationAndDirection) {
    geVector2d u(1, 0);
    u.RotateBy(xAngle(kPi / 2));
    EXPECT_NEAR(u.x, 0, 1e-15);
    EXPECT_NEAR(u.y, 1, 1e-15);
    // A tolerance of 0 asks for the exact double. The angle is signed, so -Y gives -pi/2 and not
    // 3pi/2.
    EXPECT_NEAR(geVector2d(-1, 0).Direction(), kPi, 0);
    EXPECT_NEAR(geVector2d(0, -1).Direction(), -kPi / 2, 0);
    EXPECT_NEAR(geVector2d(1, 1).Direction(), kPi / 4, 1e-15);
    EXPECT_EQ(double(xAngle(0.5)), 0.5);
}

TEST(GeoFrame, BuildByAxisX) {
    struct Case {
        geVector3d axis;
        double roll;
        geVector3d x, y, z;
    };
    // X follows the given axis, and the roll turns Y and Z about it: a quarter turn takes Y to +Z
    // and Z to -Y. An axis along Z leaves no upward direction to take Z from, so that case has its
    // own rule.
    const Case cases[] = {
        {{5000, 0, 0}, 0, geVector3d::kXAxis, geVector3d::kYAxis, geVector3d::kZAxis},  // level beam: Z up
        {{0, 3, 0}, 0, geVector3d::kYAxis, geVector3d::kNXAxis, geVector3d::kZAxis},
        {{0, 0, 9}, 0, geVector3d::kZAxis, geVector3d::kYAxis, geVector3d::kNXAxis},    // along Z: Y = +Y
        {{1, 0, 0}, kPi / 2, geVector3d::kXAxis, geVector3d::kZAxis, geVector3d::kNYAxis},
    };
    for (const auto& c : cases) {
        geMatrix3d m;
        EXPECT_TRUE(geCoordSys3Util::BuildByAxisX(gePoint3d(1, 2, 3), c.axis, m, c.roll));
        expectNear(m.AxisX(), c.x, "x");
        expectNear(m.AxisY(), c.y, "y");
        expectNear(m.AxisZ(), c.z, "z");
        EXPECT_EQ(m.Origin(), gePoint3d(1, 2, 3));
    }
    // Starts from a frame unlike any default, to show what a refused call leaves behind: the axes
    // stay, but the origin is already the new point. A false return therefore does not mean that m
    // is unchanged.
    geMatrix3d m(gePoint3d(9, 9, 9), geVector3d::kYAxis, geVector3d::kZAxis, geVector3d::kXAxis);
    EXPECT_FALSE(geCoordSys3Util::BuildByAxisX(gePoint3d(1, 2, 3), geVector3d(0, 0, 0), m, 0.0));
    EXPECT_EQ(m.AxisX(), geVector3d::kXAxis);
    EXPECT_EQ(m.AxisZ(), geVector3d::kZAxis);
    EXPECT_EQ(m.Origin(), gePoint3d(1, 2, 3));
}

TEST(GeoFrame, BuildByAxisZ) {
    geMatrix3d m;
    // Here the angle turns X and Y about Z, so a quarter turn takes X to +Y and Y to -X.
    EXPECT_TRUE(geCoordSys3Util::BuildByAxisZ(gePoint3d(), geVector3d(0, 0, 2), m, kPi / 2));
    expectNear(m.AxisX(), geVector3d::kYAxis, "x");
    expectNear(m.AxisY(), geVector3d::kNXAxis, "y");
    expectNear(m.AxisZ(), geVector3d::kZAxis, "z");
    EXPECT_TRUE(geCoordSys3Util::BuildByAxisZ(gePoint3d(), geVector3d::kZAxis, m, 0.0));
    expectNear(m.AxisX(), geVector3d::kXAxis, "x at 0");
    // Any axis: a right-handed orthonormal frame.
    EXPECT_TRUE(geCoordSys3Util::BuildByAxisZ(gePoint3d(), geVector3d(1, 2, 3), m, 0.3));
    expectNear(m.AxisX().CrossProduct(m.AxisY()), m.AxisZ(), "handedness");
    EXPECT_NEAR(m.AxisX().DotProduct(m.AxisZ()), 0, 1e-15);
    EXPECT_FALSE(geCoordSys3Util::BuildByAxisZ(gePoint3d(), geVector3d(), m, 0.0));
}

TEST(GeoFrame, TransformMapsLocalToWorld) {
    const geMatrix3d identity;
    gePoint3d p(1, 2, 3);
    EXPECT_EQ(p.TransformBy(identity), gePoint3d(1, 2, 3));

    geMatrix3d m;
    ASSERT_TRUE(geCoordSys3Util::BuildByAxisX(gePoint3d(100, 0, 0), geVector3d(0, 10, 0), m, 0.0));
    gePoint3d q(1, 2, 3);  // 1 along the beam (+Y), 2 along local Y (-X), 3 up
    // Changes q in place: (100, 0, 0) + 1·(0, 1, 0) + 2·(-1, 0, 0) + 3·(0, 0, 1) = (98, 1, 3).
    q.TransformBy(m);
    expectNear(q, gePoint3d(98, 1, 3), "transform");
}

TEST(GeoOrientation, NegativeYPlanDirection) {
    EXPECT_TRUE(qHOrien(geVector3d(1, -1, 0)).IsInYNegative());
    // A y of -1e-7 is taken as level, so rounding noise on a direction along X does not turn the
    // answer.
    EXPECT_FALSE(qHOrien(geVector3d(1, -1e-7, 0)).IsInYNegative());
    EXPECT_FALSE(qHOrien(geVector3d(-1, 0, 0)).IsInYNegative());
}

} // namespace
