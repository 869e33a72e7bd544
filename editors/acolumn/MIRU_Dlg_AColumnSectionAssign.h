// The A-frame column section dialog (template 109, "人字柱截面"): the leg section, the end-brace section
// and, per joint, the main and the secondary diaphragm section, chosen by name. A thin shell over
// MIRU_AColumnSectionAssignParams: it shows the names, reads the choices back on OK and before a refill,
// and leaves turning names into sections to GetResult. The caller asks for the result only after IDOK.
#pragma once

#include <vector>

#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "win.h"

// Control ids of template 109.
enum : int {
    IDD_MIRU_ACOLUMNSECTIONASSIGN = 109,
    IDC_ACSECTION_COLUMN = 10063,
    IDC_ACSECTION_BRACE = 10064,
    IDC_ACSECTION_GRID = 10106,
    IDC_ACSECTION_COLUMNMODIFY = 10066,
    IDC_ACSECTION_DEFINE = 1001,
};

class MIRU_Dlg_AColumnSectionAssign : public CDialogEx {
public:
    MIRU_Dlg_AColumnSectionAssign(KX_ID columnSec, KX_ID braceSec, std::vector<KX_ID> mainSecs,
                                  std::vector<KX_ID> subSecs, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The sections of the names chosen at OK (or as opened); every output is written.
    void GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& mains, std::vector<KX_ID>& subs) const;

    const MIRU_AColumnSectionAssignParams& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDefineSections();
    afx_msg void OnColumnModify();
    DECLARE_MESSAGE_MAP()

private:
    // Names into the combos and the grid; the cells start without the column-modify flag.
    void Fill();
    // The chosen names back into the params.
    void ReadBack();

    MIRU_AColumnSectionAssignParams m_params;
    CGridCtrl m_grid;
};
