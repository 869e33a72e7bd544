// Tolerances and angles of the host geometry.
#pragma once

// Tolerances for geometric tests. Lengths in mm.
struct xTol {
    double equalPoint = 1e-6;  // two points closer than this are equal
    double zeroLength = 1e-6;  // a vector shorter than this has no length (zero and plan-length tests)

    static const xTol TolDefault;
};
inline constexpr xTol xTol::TolDefault{};

// An angle value in radians.
class xAngle {
public:
    constexpr xAngle(double radians = 0.0) : m_radians(radians) {}
    constexpr operator double() const { return m_radians; }
    constexpr double Radians() const { return m_radians; }

private:
    double m_radians;
};
