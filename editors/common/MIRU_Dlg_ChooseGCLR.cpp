/*
 * Routes the two button clicks to handlers that close the dialog.
 */
#include "editors/common/MIRU_Dlg_ChooseGCLR.h"

BEGIN_MESSAGE_MAP(MIRU_Dlg_ChooseGCLR, CDialogEx)
    ON_BN_CLICKED(kChoosePipeGCLR, &MIRU_Dlg_ChooseGCLR::OnPipe)
    ON_BN_CLICKED(kChooseLatticeGCLR, &MIRU_Dlg_ChooseGCLR::OnLattice)
END_MESSAGE_MAP()
