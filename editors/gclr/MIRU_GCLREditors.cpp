// The new ground-wire column of a column editor's "+": the chosen kind's editor, for a column top.
#include "editors/common/MIRU_Dlg_ChooseGCLR.h"
#include "editors/gclr/MIRU_GCLREditors.h"

KX_ID MIRU_RunNewTopGCLREditor(int kind) {
    KX_ID id;
    INT_PTR result = IDCANCEL;
    // The pipe kind starts with its ground-wire part (3000 high, hung by the program "GX_1") and no rod:
    // the pipe-column and A-frame tops carry ground wires.
    if (kind == kChoosePipeGCLR)
        result = MIRU_RunGCLRPipeEditor(id, false, false);
    else if (kind == kChooseLatticeGCLR)
        result = MIRU_RunGCLRTruss4Editor(id, false);
    return result == IDOK ? id : KX_ID();
}
