#include "editors/pipebeam/MIRU_CirclePipeBeam_Preview.h"

#include <string>

#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "geo.h"
#include "p4k.h"

namespace miru::cpb {

namespace {

constexpr double kCircleRadius = 200.0;
constexpr double kCircleDrop = 1000.0;  // the circles hang this far below their nodes
constexpr double kStem = 300.0;         // length of a hang-point arrow
constexpr double kHead = 100.0;         // size of an arrow head

void Line(const gePoint3d& a, const gePoint3d& b) { libP4K::AddLineWithPoint1(a, b, kPreviewColour, kPreviewLayer); }

void NodeCircle(std::size_t number, const gePoint3d& node) {
    libP4K::AddCircleWithText(std::to_string(number), node - geVector3d::kZAxis * kCircleDrop, kCircleRadius,
                              geVector3d::kXAxis, geVector3d::kZAxis, kPreviewColour, kPreviewLayer);
}

// A stem from p along `towards` and a two-line head at its tip q, the head lines running to q + head1 and
// q + head2 (scaled by the head size).
void Arrow(const gePoint3d& p, const geVector3d& towards, const geVector3d& head1, const geVector3d& head2) {
    const gePoint3d q = p + towards * kStem;
    Line(p, q);
    Line(q, q + head1 * kHead);
    Line(q, q + head2 * kHead);
}

} // namespace

void DrawPreview(const std::vector<BeamHangLineNode>& half, bool symmetric) {
    const std::vector<BeamHangLineNode> nodes = symmetric ? miru::MirrorBeamNodes(half) : half;
    const std::size_t n = half.size();
    const std::size_t count = nodes.size();
    const gePoint3d origin(0.0, 0.0, 0.0);

    double x = 0.0;
    for (std::size_t i = 1; i < count; ++i) {
        const gePoint3d p0 = origin + geVector3d::kXAxis * x;
        const gePoint3d p1 = p0 + geVector3d::kXAxis * nodes[i].length;
        Line(p0, p1);
        libP4K::AddDimension1(p0, p1, geVector3d::kZAxis, false, 0, 1, true);
        if (!symmetric) {
            NodeCircle(i - 1, p0);
            if (i == count - 1) NodeCircle(i, p1);
        } else if (i < n) {
            if (i == 1) NodeCircle(0, p0);
            NodeCircle(i, p1);
        } else {
            NodeCircle(2 * n - i - 2, p1);
        }
        x += nodes[i].length;
    }

    x = 0.0;
    for (const BeamHangLineNode& node : nodes) {
        const gePoint3d p = origin + geVector3d::kXAxis * (x + node.length);
        if (node.left) Arrow(p, geVector3d::kYAxis, {-1.0, -1.0, 0.0}, {1.0, -1.0, 0.0});
        if (node.right) Arrow(p, geVector3d::kNYAxis, {1.0, 1.0, 0.0}, {-1.0, 1.0, 0.0});
        if (node.vertical) Arrow(p, geVector3d::kNZAxis, {1.0, 0.0, 1.0}, {-1.0, 0.0, 1.0});
        x += node.length;
    }
}

} // namespace miru::cpb
