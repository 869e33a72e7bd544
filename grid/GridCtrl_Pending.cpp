// Placeholder definitions of the grid operations whose code is being written in other files of this
// folder (the command-update handlers of the edit commands). Each is a weak symbol: the real definition
// replaces it at link time. They do nothing, so the control links while those files are incomplete;
// nothing may rely on them.
#include "grid/GridCtrl.h"

#define GRID_PENDING __attribute__((weak))

GRID_PENDING void CGridCtrl::OnUpdateEditCopy(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditCut(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditPaste(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditSelectAll(CCmdUI*) {}
