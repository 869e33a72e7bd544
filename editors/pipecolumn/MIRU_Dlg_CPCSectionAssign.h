// The pipe-column section dialog (template 116, "圆管柱截面"): the column section, the end-brace section and
// one strut section per joint, chosen by name. A thin shell over MIRU_CPCSectionAssignParams: it shows the
// names, reads the choices back on OK and before a refill, and leaves turning names into sections to
// GetResult. The caller asks for the result only after IDOK.
#pragma once

#include <string>
#include <vector>

#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "win.h"

// Control ids of template 116.
enum : int {
    IDD_MIRU_CPCSECTIONASSIGN = 116,
    IDC_CPCSECTION_COLUMN = 10119,
    IDC_CPCSECTION_BRACE = 10120,
    IDC_CPCSECTION_DEFINE = 10121,
    IDC_CPCSECTION_GRID = 10065,
    IDC_CPCSECTION_COLUMNMODIFY = 10122,
};

class MIRU_Dlg_CPCSectionAssign : public CDialogEx {
public:
    MIRU_Dlg_CPCSectionAssign(KX_ID columnSec, KX_ID braceSec, std::vector<KX_ID> strutSecs, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The sections of the names chosen at OK (or as opened); every output is written.
    void GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& struts) const;

    const MIRU_CPCSectionAssignParams& Params() const { return m_params; }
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

    MIRU_CPCSectionAssignParams m_params;
    CGridCtrl m_grid;
};
