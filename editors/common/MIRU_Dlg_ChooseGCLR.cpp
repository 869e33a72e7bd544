#include "editors/common/MIRU_Dlg_ChooseGCLR.h"

#include "core/MIRU_Prompt.h"

BEGIN_MESSAGE_MAP(MIRU_Dlg_ChooseGCLR, CDialogEx)
    ON_BN_CLICKED(kChoosePipeGCLR, &MIRU_Dlg_ChooseGCLR::OnPipe)
    ON_BN_CLICKED(kChooseLatticeGCLR, &MIRU_Dlg_ChooseGCLR::OnLattice)
END_MESSAGE_MAP()

// Replaced by the ground-wire column editors' own definition; until then the chosen editor is not there.
[[gnu::weak]] KX_ID MIRU_RunNewTopGCLREditor(int kind) {
    MIRU_SayNotProvided(kind == kChoosePipeGCLR ? L"圆管地线柱" : L"格构地线柱");
    return KX_ID();
}
