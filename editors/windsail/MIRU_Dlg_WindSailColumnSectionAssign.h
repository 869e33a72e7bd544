// The wind-sail column section dialog (template 177, "风帆柱截面"): the column section, the main and the
// secondary end-brace section and, per joint, the main diaphragm, secondary diaphragm and diagonal
// sections, chosen by name. A thin shell over MIRU_WindSailColumnSectionAssignParams: it shows the names,
// reads the choices back on OK and before a refill, and leaves turning names into sections to GetResult.
// The caller asks for the result only after IDOK.
#pragma once

#include <vector>

#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "win.h"

class MIRU_Dlg_WindSailColumnSectionAssign : public CDialogEx {
public:
    enum : int {
        IDD = 177,
        IDC_COLUMN = 10068,
        IDC_MAIN_BRACE = 10069,
        IDC_SEC_BRACE = 10070,
        IDC_GRID = 10381,
        IDC_DEFINE = 1001,
        IDC_COLUMN_MODIFY = 10143,
    };
    // The grid's columns.
    enum : int { kColNumber = 0, kColHor = 1, kColSub = 2, kColTil = 3 };

    MIRU_Dlg_WindSailColumnSectionAssign(KX_ID columnSec, KX_ID mainBraceSec, KX_ID secBraceSec,
                                         std::vector<KX_ID> horSecs, std::vector<KX_ID> tilSecs,
                                         std::vector<KX_ID> subSecs, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The sections of the names chosen at OK (or as opened); every output is written.
    void GetResult(KX_ID& column, KX_ID& mainBrace, KX_ID& secBrace, std::vector<KX_ID>& hors,
                   std::vector<KX_ID>& tils, std::vector<KX_ID>& subs) const;

    const MIRU_WindSailColumnSectionAssignParams& Params() const { return m_params; }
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

    MIRU_WindSailColumnSectionAssignParams m_params;
    CGridCtrl m_grid;
};
