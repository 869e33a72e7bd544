/*
 * Supplies runtime class data and an empty message map; drawing is inherited.
 */
#include "editors/trussbeam/TriangleEdgeTypeComBox1.h"

IMPLEMENT_DYNAMIC(TriangleEdgeTypeComBox1, TB4EdgeTypeComBox)

BEGIN_MESSAGE_MAP(TriangleEdgeTypeComBox1, TB4EdgeTypeComBox)
END_MESSAGE_MAP()
