// The small chooser of the kind of a new ground-wire column with lightning rod (template 127): its two
// buttons end it with their own id, so DoModal gives kChoosePipeGCLR, kChooseLatticeGCLR or IDCANCEL
// when the user closes it. The column editors' "+" buttons open it, then the chosen kind's editor.
#pragma once

#include "kx.h"
#include "win.h"

inline constexpr int kChoosePipeGCLR = 10127;
inline constexpr int kChooseLatticeGCLR = 10128;

class MIRU_Dlg_ChooseGCLR : public CDialogEx {
public:
    explicit MIRU_Dlg_ChooseGCLR(CWnd* parent) : CDialogEx(127, parent) {}

protected:
    afx_msg void OnPipe() { EndDialog(kChoosePipeGCLR); }
    afx_msg void OnLattice() { EndDialog(kChooseLatticeGCLR); }
    DECLARE_MESSAGE_MAP()
};

// Runs the editor of a new ground-wire column for a column top (not standalone) of the chosen kind,
// modally and without a parent: the pipe kind for kChoosePipeGCLR (a ground-wire part of 3000 with the
// program "GX_1" and no rod), the four-chord lattice kind for kChooseLatticeGCLR. The id of the new column after IDOK, else the invalid id. The ground-wire column
// editors provide it (editors/gclr/).
KX_ID MIRU_RunNewTopGCLREditor(int kind);
