// What the truss-beam previews share: their colours, the sizes of the hang-point arrows and node circles,
// and the two drawing helpers.
#pragma once

#include <cstddef>
#include <string>

#include "geo.h"
#include "p4k.h"

namespace miru::truss::preview {

inline constexpr unsigned char kLinkColour = 1;
inline constexpr unsigned char kChordColour = 2;
inline constexpr unsigned char kMarkColour = 3;
inline constexpr unsigned char kInsideColour = 4;
inline constexpr unsigned char kWebColour = 6;
inline constexpr unsigned char kPoleColour = 142;
inline constexpr double kStem = 300.0;         // a hang-point arrow's stem (mm)
inline constexpr double kHead = 100.0;         // and its head
inline constexpr double kCircleRadius = 200.0; // a node number's circle
inline constexpr double kCircleDrop = 1000.0;  // how far below the beam the circles hang

inline void Line(const gePoint3d& a, const gePoint3d& b, unsigned char colour, const char* name) {
    libP4K::AddLineWithPoint1(a, b, colour, name);
}

inline gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) { return gePoint3d::MidPoint(a, b); }

// A dimension between two points, its text on the side of `direction`.
inline void Dimension(const gePoint3d& a, const gePoint3d& b, const geVector3d& direction, bool flag) {
    libP4K::AddDimension1(a, b, direction, flag, 0, 1, true);
}

// A node's number in a circle hung below its point.
inline void NodeNumber(std::size_t number, const gePoint3d& at, const char* name) {
    libP4K::AddCircleWithText(std::to_string(number), at - geVector3d::kZAxis * kCircleDrop, kCircleRadius,
                              geVector3d::kXAxis, geVector3d::kZAxis, kChordColour, name);
}

// The downward arrow of a vertical hang point.
inline void VerticalHangMark(const gePoint3d& o, const char* name) {
    const gePoint3d e = o - geVector3d(0.0, 0.0, kStem);
    Line(o, e, kChordColour, name);
    Line(e, e + geVector3d(kHead, 0.0, kHead), kChordColour, name);
    Line(e, e + geVector3d(-kHead, 0.0, kHead), kChordColour, name);
}

} // namespace miru::truss::preview
