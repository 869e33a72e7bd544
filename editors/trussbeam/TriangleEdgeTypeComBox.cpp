/*
 * Registers the runtime class and an empty message map; drawing is inherited.
 */
#include "editors/trussbeam/TriangleEdgeTypeComBox.h"

IMPLEMENT_DYNAMIC(TriangleEdgeTypeComBox, TB4EdgeTypeComBox)

BEGIN_MESSAGE_MAP(TriangleEdgeTypeComBox, TB4EdgeTypeComBox)
END_MESSAGE_MAP()
