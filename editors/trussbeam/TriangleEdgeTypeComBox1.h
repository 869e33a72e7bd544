// The owner-drawn edge-type combo box of the inverted-triangular truss-beam editor, drawn as the other
// kinds' boxes (TB4EdgeTypeComBox); item i stands for the beam's TBeamType 1 + i.
#pragma once

#include "editors/trussbeam/TB4EdgeTypeComBox.h"

class TriangleEdgeTypeComBox1 : public TB4EdgeTypeComBox {
    DECLARE_DYNAMIC(TriangleEdgeTypeComBox1)
public:
    TriangleEdgeTypeComBox1() = default;
    ~TriangleEdgeTypeComBox1() override = default;

protected:
    DECLARE_MESSAGE_MAP()
};
