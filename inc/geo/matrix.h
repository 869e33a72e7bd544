// Local coordinate frames of the host geometry: three axes and an origin.
#pragma once

#include "geo/point.h"
#include "geo/vector.h"

class geMatrix3d {
public:
    // The identity: world axes at the world origin.
    geMatrix3d() = default;
    geMatrix3d(const gePoint3d& origin, const geVector3d& axisX, const geVector3d& axisY, const geVector3d& axisZ)
        : m_origin(origin), m_x(axisX), m_y(axisY), m_z(axisZ) {}

    geVector3d AxisX() const { return m_x; }
    geVector3d AxisY() const { return m_y; }
    geVector3d AxisZ() const { return m_z; }
    gePoint3d Origin() const { return m_origin; }

private:
    gePoint3d m_origin;
    geVector3d m_x = geVector3d::kXAxis;
    geVector3d m_y = geVector3d::kYAxis;
    geVector3d m_z = geVector3d::kZAxis;
};

struct geCoordSys3Util {
    // X = the normalised axis; Y = normalise(+Z × X) (for an axis along Z: Y = +Y); Z = X × Y; then the
    // frame is rolled about X by `roll` radians. A zero axis gives the identity at the origin and false.
    static bool BuildByAxisX(const gePoint3d& origin, const geVector3d& axisX, geMatrix3d& out, double roll = 0.0);
    // Z = the normalised axis. For an axis along +Z or -Z, X = (cos angle, sin angle, 0); otherwise X is
    // normalise(+Z × Z) turned by `angle` about Z. Y = Z × X. A zero axis gives the identity at the origin
    // and false.
    static bool BuildByAxisZ(const gePoint3d& origin, const geVector3d& axisZ, geMatrix3d& out, double angle = 0.0);
};
