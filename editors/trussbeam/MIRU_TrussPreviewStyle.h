// What the truss-beam previews share: their colours, the sizes of the hang-point arrows and node circles,
// the drawing helpers and the annotated node chain along the beam's axis.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// One node of the chain along the beam's axis: its point, and whether it carries a vertical hang point.
struct ChainNode {
    gePoint3d at;
    bool verticalHang = false;
};

// The chain of nodes along the axis, panel by panel: the panel's dimension, the node numbers in circles
// below, and the downward arrows of the vertical hang points. Without symmetry the nodes are numbered 0, 1,
// ... in order; with it the numbers rise to the middle node (the last of the `halfCount` nodes of the
// defined half) and fall again beyond it, as the mirrored half repeats the nodes.
inline void NodeChain(const std::vector<ChainNode>& nodes, bool symmetric, std::size_t halfCount,
                      const char* name) {
    const std::size_t n = nodes.size();
    for (std::size_t k = 1; k < n; ++k) {
        const gePoint3d& a0 = nodes[k - 1].at;
        const gePoint3d& a1 = nodes[k].at;
        Dimension(a0, a1, geVector3d::kZAxis, false);
        if (!symmetric) {
            NodeNumber(k - 1, a0, name);
            if (k == n - 1) NodeNumber(k, a1, name);
        } else if (k < halfCount) {
            if (k == 1) NodeNumber(0, a0, name);
            NodeNumber(k, a1, name);
        } else {
            NodeNumber(2 * halfCount - 2 - k, a1, name);
        }
        if (k == 1 && nodes[0].verticalHang) VerticalHangMark(a0, name);
        if (nodes[k].verticalHang) VerticalHangMark(a1, name);
    }
}

} // namespace miru::truss::preview
