#include "geo/vector.h"

#include <cmath>

#include "geo/point.h"

geVector2d& geVector2d::RotateBy(const xAngle& angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double nx = x * c - y * s;
    const double ny = x * s + y * c;
    x = nx;
    y = ny;
    return *this;
}

double geVector2d::Direction() const { return std::atan2(y, x); }
double geVector2d::Length() const { return std::hypot(x, y); }

geVector3d::geVector3d(const gePoint3d& p, const gePoint3d& q) : x(q.x - p.x), y(q.y - p.y), z(q.z - p.z) {
    Normalize();
}

double geVector3d::Length() const { return std::sqrt(x * x + y * y + z * z); }

geVector3d& geVector3d::Normalize() {
    const double len = Length();
    if (len > 0.0 && std::isfinite(len)) {
        x /= len;
        y /= len;
        z /= len;
    }
    return *this;
}

double geVector3d::DotProduct(const geVector3d& o) const { return x * o.x + y * o.y + z * o.z; }

geVector3d geVector3d::CrossProduct(const geVector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

geVector3d& geVector3d::Negate() {
    x = -x;
    y = -y;
    z = -z;
    return *this;
}

double geVector3d::AngleBetween(const geVector3d& o) const {
    // atan2 of the cross and dot products keeps full precision near 0 and π.
    const double cross = CrossProduct(o).Length();
    const double dot = DotProduct(o);
    if (cross == 0.0 && dot == 0.0) return 0.0;
    return std::atan2(cross, dot);
}

geVector3d geVector3d::DirectionXY() const { return {x, y, 0.0}; }

double geVector3d::DirectionZ() const { return AngleBetween(kZAxis); }

geVector3d geVector3d::PerpVector(const xTol& tol) const {
    if (std::hypot(x, y) <= tol.zeroLength) return kXAxis;
    return {-y, x, 0.0};
}

geVector3d& geVector3d::RotateBy(const xAngle& angle, const geVector3d& axis) {
    geVector3d k = axis;
    k.Normalize();
    if (k.Length() == 0.0) return *this;
    // Rodrigues: v cos a + (k × v) sin a + k (k · v)(1 - cos a).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const geVector3d v = *this;
    const geVector3d kv = k.CrossProduct(v);
    const double kd = k.DotProduct(v) * (1.0 - c);
    x = v.x * c + kv.x * s + k.x * kd;
    y = v.y * c + kv.y * s + k.y * kd;
    z = v.z * c + kv.z * s + k.z * kd;
    return *this;
}

geVector3d& geVector3d::operator+=(const geVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

geVector3d& geVector3d::operator-=(const geVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

geVector3d& geVector3d::operator*=(double s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

geVector3d operator+(const geVector3d& a, const geVector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
geVector3d operator-(const geVector3d& a, const geVector3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
geVector3d operator-(const geVector3d& v) { return {-v.x, -v.y, -v.z}; }
geVector3d operator*(const geVector3d& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
geVector3d operator*(double s, const geVector3d& v) { return v * s; }
