// The pipe sections of a lattice ground-wire column's steel-pipe top (template 171, "圆管截面"): one grid
// row per pipe piece with a drop-down list of the circular-pipe sections, "截面定义" to define a pipe section
// on the way, and "列修改" to give one choice to every piece. The names live in a MIRU_SectionNameList, one
// entry per piece handed in, so that a piece whose section is gone keeps its place (its name shows empty and
// its id comes back unchanged). The caller asks for the result only after IDOK.
#pragma once

#include <vector>

#include "grid/GridCtrl.h"
#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"
#include "win.h"

enum : int {
    IDD_MIRU_GCLR_TRUSS4_CP_SECTIONASSIGN = 171,
    IDC_GCLR4CP_GRID = 10310,
    IDC_GCLR4CP_COLUMNMODIFY = 10311,
    IDC_GCLR4CP_DEFINE = 10312,
};

class MIRU_Dlg_GCLR_Truss4_CP_SectionAssign : public CDialogEx {
public:
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign(std::vector<KX_ID> sections, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The sections of the names held, one per piece handed in; the number of names. Nothing (0) when the
    // dialog holds no names.
    int GetResult(std::vector<KX_ID>& sections) const;

    const MIRU_SectionNameList& Names() const { return m_names; }
    CGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDefineSections();
    afx_msg void OnColumnModify();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    void ReadGrid();

    MIRU_SectionNameList m_names;
    CGridCtrl m_grid;
};
