#include "geo/point.h"

#include <cmath>

#include "geo/matrix.h"

gePoint3d gePoint3d::MidPoint(const gePoint3d& a, const gePoint3d& b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

gePoint3d gePoint3d::MidPoint(const gePoint3d& other) const { return MidPoint(*this, other); }

double gePoint3d::DistanceTo(const gePoint3d& o) const { return (o - *this).Length(); }

gePoint3d& gePoint3d::TransformBy(const geMatrix3d& frame) {
    const gePoint3d local = *this;
    *this = frame.Origin() + frame.AxisX() * local.x + frame.AxisY() * local.y + frame.AxisZ() * local.z;
    return *this;
}

bool gePoint3d::IsEqualTo(const gePoint3d& o, const xTol& tol) const { return DistanceTo(o) <= tol.equalPoint; }

gePoint3d& gePoint3d::operator+=(const geVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

gePoint3d& gePoint3d::operator-=(const geVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

gePoint3d operator+(const gePoint3d& p, const geVector3d& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
gePoint3d operator-(const gePoint3d& p, const geVector3d& v) { return {p.x - v.x, p.y - v.y, p.z - v.z}; }
geVector3d operator-(const gePoint3d& p, const gePoint3d& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
