#include "geo/matrix.h"

#include <cmath>

namespace {

// A zero or non-finite axis builds no frame: the result is the identity at the origin.
bool unusableAxis(const gePoint3d& origin, const geVector3d& axis, geMatrix3d& out) {
    const double len = axis.Length();
    if (len > xTol::TolDefault.zeroLength && std::isfinite(len)) return false;
    out = geMatrix3d(origin, geVector3d::kXAxis, geVector3d::kYAxis, geVector3d::kZAxis);
    return true;
}

// Along world Z: no plan part within the tolerance.
bool alongZ(const geVector3d& unit) { return std::hypot(unit.x, unit.y) <= xTol::TolDefault.zeroLength; }

} // namespace

bool geCoordSys3Util::BuildByAxisX(const gePoint3d& origin, const geVector3d& axisX, geMatrix3d& out, double roll) {
    if (unusableAxis(origin, axisX, out)) return false;
    geVector3d x = axisX;
    x.Normalize();
    geVector3d y = alongZ(x) ? geVector3d::kYAxis : geVector3d::kZAxis.CrossProduct(x).Normalize();
    geVector3d z = x.CrossProduct(y).Normalize();
    if (roll != 0.0) {
        y.RotateBy(roll, x);
        z.RotateBy(roll, x);
    }
    out = geMatrix3d(origin, x, y, z);
    return true;
}

bool geCoordSys3Util::BuildByAxisZ(const gePoint3d& origin, const geVector3d& axisZ, geMatrix3d& out, double angle) {
    if (unusableAxis(origin, axisZ, out)) return false;
    geVector3d z = axisZ;
    z.Normalize();
    geVector3d x;
    if (alongZ(z)) {
        x = geVector3d(std::cos(angle), std::sin(angle), 0.0);
    } else {
        x = geVector3d::kZAxis.CrossProduct(z).Normalize();
        x.RotateBy(angle, z);
    }
    const geVector3d y = z.CrossProduct(x).Normalize();
    out = geMatrix3d(origin, x, y, z);
    return true;
}
