#include "geo/matrix.h"

#include <cmath>


namespace {

bool isZero(const geVector3d& v) { return v.Length() <= xTol::TolDefault.zeroLength; }

// Along world Z: no plan part within the tolerance.
bool alongZ(const geVector3d& unit) { return std::hypot(unit.x, unit.y) <= xTol::TolDefault.zeroLength; }

} // namespace

bool geCoordSys3Util::BuildByAxisX(const gePoint3d& origin, const geVector3d& axisX, geMatrix3d& out, double roll) {
    if (isZero(axisX) || !std::isfinite(axisX.Length())) {
        out = geMatrix3d(origin, geVector3d::kXAxis, geVector3d::kYAxis, geVector3d::kZAxis);
        return false;
    }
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
    if (isZero(axisZ) || !std::isfinite(axisZ.Length())) {
        out = geMatrix3d(origin, geVector3d::kXAxis, geVector3d::kYAxis, geVector3d::kZAxis);
        return false;
    }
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
