// The new ground-wire column of a column editor's "+": the chosen kind's editor, for a column top.
#include "editors/common/MIRU_Dlg_ChooseGCLR.h"
#include "editors/gclr/MIRU_GCLREditors.h"

KX_ID MIRU_RunNewTopGCLREditor(int kind) {
    KX_ID id;
    INT_PTR result = IDCANCEL;
    if (kind == kChoosePipeGCLR)
        result = MIRU_RunGCLRPipeEditor(id, false, true);
    else if (kind == kChooseLatticeGCLR)
        result = MIRU_RunGCLRTruss4Editor(id, false);
    return result == IDOK ? id : KX_ID();
}
