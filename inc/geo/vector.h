// Plan and space vectors of the host geometry (mm, radians, right-handed).
#pragma once

#include "geo/tolerance.h"

struct gePoint3d;

// A plan vector.
struct geVector2d {
    double x = 0.0;
    double y = 0.0;

    constexpr geVector2d() = default;
    constexpr geVector2d(double x_, double y_) : x(x_), y(y_) {}

    // Turns the vector counter-clockwise by the angle, in place.
    geVector2d& RotateBy(const xAngle& angle);
    // atan2(y, x), in (-π, π].
    double Direction() const;
    double Length() const;

    friend constexpr bool operator==(const geVector2d&, const geVector2d&) = default;
};

struct geVector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr geVector3d() = default;
    constexpr geVector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    // The unit direction from p to q; the zero vector when p = q.
    geVector3d(const gePoint3d& p, const gePoint3d& q);

    static const geVector3d kXAxis;
    static const geVector3d kYAxis;
    static const geVector3d kZAxis;
    static const geVector3d kNXAxis;
    static const geVector3d kNYAxis;
    static const geVector3d kNZAxis;

    double Length() const;
    // Scales to unit length in place; a zero vector stays zero.
    geVector3d& Normalize();
    double DotProduct(const geVector3d& other) const;
    geVector3d CrossProduct(const geVector3d& other) const;
    // Reverses the vector in place.
    geVector3d& Negate();
    // The unsigned angle to the other vector, in [0, π]; 0 when either is a zero vector.
    double AngleBetween(const geVector3d& other) const;
    // The plan part (x, y, 0), not normalised.
    geVector3d DirectionXY() const;
    // The angle in radians between the vector and +Z (0 for a zero vector).
    double DirectionZ() const;
    // The plan perpendicular turned +90° about Z, (-y, x, 0), not normalised; +X when the plan length is
    // within the tolerance.
    geVector3d PerpVector(const xTol& tol = xTol::TolDefault) const;
    // Right-handed rotation in place about an axis through the origin (a zero axis leaves the vector).
    geVector3d& RotateBy(const xAngle& angle, const geVector3d& axis = kZAxis);

    geVector3d& operator+=(const geVector3d& v);
    geVector3d& operator-=(const geVector3d& v);
    geVector3d& operator*=(double s);

    friend constexpr bool operator==(const geVector3d&, const geVector3d&) = default;
};

inline constexpr geVector3d geVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr geVector3d geVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr geVector3d geVector3d::kZAxis{0.0, 0.0, 1.0};
inline constexpr geVector3d geVector3d::kNXAxis{-1.0, 0.0, 0.0};
inline constexpr geVector3d geVector3d::kNYAxis{0.0, -1.0, 0.0};
inline constexpr geVector3d geVector3d::kNZAxis{0.0, 0.0, -1.0};

geVector3d operator+(const geVector3d& a, const geVector3d& b);
geVector3d operator-(const geVector3d& a, const geVector3d& b);
geVector3d operator-(const geVector3d& v);
geVector3d operator*(const geVector3d& v, double s);
geVector3d operator*(double s, const geVector3d& v);
