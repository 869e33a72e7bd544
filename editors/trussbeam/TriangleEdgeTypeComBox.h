// The owner-drawn edge-type combo box of the triangular truss-beam editor: its items are drawn as those of
// the rectangular editor's box (TB4EdgeTypeComBox), "类型1" to "类型3" each with its end panel's outline;
// item i stands for the beam's TBeamType 1 + i.
#pragma once

#include "editors/trussbeam/TB4EdgeTypeComBox.h"

class TriangleEdgeTypeComBox : public TB4EdgeTypeComBox {
    DECLARE_DYNAMIC(TriangleEdgeTypeComBox)
public:
    TriangleEdgeTypeComBox() = default;
    ~TriangleEdgeTypeComBox() override = default;

protected:
    DECLARE_MESSAGE_MAP()
};
