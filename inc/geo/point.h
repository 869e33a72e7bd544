// The host point (mm).
#pragma once

#include "geo/tolerance.h"
#include "geo/vector.h"

class geMatrix3d;

struct gePoint3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr gePoint3d() = default;
    constexpr gePoint3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    static gePoint3d MidPoint(const gePoint3d& a, const gePoint3d& b);
    gePoint3d MidPoint(const gePoint3d& other) const;
    double DistanceTo(const gePoint3d& other) const;
    // Maps the point in place from the frame's local coordinates to world coordinates.
    gePoint3d& TransformBy(const geMatrix3d& frame);
    // Equal within the tolerance's point distance.
    bool IsEqualTo(const gePoint3d& other, const xTol& tol = xTol::TolDefault) const;

    gePoint3d& operator+=(const geVector3d& v);
    gePoint3d& operator-=(const geVector3d& v);

    // Exact comparison (for list removal); use IsEqualTo for geometry.
    friend constexpr bool operator==(const gePoint3d&, const gePoint3d&) = default;
};

gePoint3d operator+(const gePoint3d& p, const geVector3d& v);
gePoint3d operator-(const gePoint3d& p, const geVector3d& v);
geVector3d operator-(const gePoint3d& p, const gePoint3d& q);
