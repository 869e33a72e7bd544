// The section dialog of a pipe ground-wire column (template 120, "地线柱避雷针截面"): the ground-wire
// part's pipe section and one section per lightning-rod segment, chosen by name. It holds no object: the
// caller hands in ids and, after IDOK only, takes the sections of the chosen names from GetResult.
//
// Every rod entry keeps a row, also one whose id names no section (it shows no name and gives its id
// back); a name that names nothing gives the original id back; the part's section and the rod list are
// resolved each on its own, and an empty rod list comes back empty.
#pragma once

#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"
#include "win.h"

// Control ids of template 120.
enum : int {
    IDD_MIRU_GCLR_CP_SECTIONASSIGN = 120,
    IDC_GCLRSECTION_COLUMN = 10120,
    IDC_GCLRSECTION_DEFINE = 10121,
    IDC_GCLRSECTION_COLUMNMODIFY = 10123,
    IDC_GCLRSECTION_GRID = 10124,
};

// What the dialog holds, without a window.
struct MIRU_GCLR_CP_SectionAssignParams {
    std::string columnName;
    KX_ID columnOriginal;
    MIRU_SectionNameList rods;

    // The names of the sections handed in: a part section that is no pipe shows no name.
    static MIRU_GCLR_CP_SectionAssignParams FromIds(const KX_ID& column, const std::vector<KX_ID>& rods);
    // The sections of the names shown.
    void GetResult(KX_ID& column, std::vector<KX_ID>& rodIds) const;
};

class MIRU_Dlg_GCLR_CP_SectionAssign : public CDialogEx {
public:
    MIRU_Dlg_GCLR_CP_SectionAssign(KX_ID columnSec, std::vector<KX_ID> rodSecs, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void GetResult(KX_ID& column, std::vector<KX_ID>& rods) const { m_params.GetResult(column, rods); }
    const MIRU_GCLR_CP_SectionAssignParams& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDefineSections();
    afx_msg void OnColumnModify();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void ReadBack();

    MIRU_GCLR_CP_SectionAssignParams m_params;
    CGridCtrl m_grid;
};
