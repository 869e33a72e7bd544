#include "editors/gclr/MIRU_GCLREditors.h"

// The entries of MIRU_GCLREditors.h are defined by the editors themselves (MIRU_Dlg_GCLR_CP,
// MIRU_Dlg_GCLR_Truss4, MIRU_Dlg_GCLR_Truss3); no stand-in is left here.
