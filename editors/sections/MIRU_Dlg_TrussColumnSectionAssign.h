// The lattice-column web section dialog (template 161, "格构柱截面"): per segment the sections of four web
// member groups, chosen in a grid numbered from 1. A column can be filled through the column editor
// (double-click its heading) or the "列修改" box; "截面定义" defines sections on the spot.
//
// The choices live in MIRU_TrussColumnSectionAssignParams. Callers take GetResult after IDOK only.
#pragma once

#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionListAssign.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign_Params.h"
#include "win.h"

enum : int {
    IDD_MIRU_TRUSSCOLUMNSECTIONASSIGN = 161,
    IDC_TCSECTION_GRID = 10237,
    IDC_TCSECTION_COLUMNMODIFY = IDC_SECTIONLIST_COLUMNMODIFY,
    IDC_TCSECTION_DEFINE = IDC_SECTIONLIST_DEFINE,
};

class MIRU_Dlg_TrussColumnSectionAssign : public MIRU_Dlg_SectionListAssign {
    DECLARE_DYNAMIC(MIRU_Dlg_TrussColumnSectionAssign)
public:
    MIRU_Dlg_TrussColumnSectionAssign(const CString& title, const std::vector<KX_ID>& list1,
                                      const std::vector<KX_ID>& list2, const std::vector<KX_ID>& list3,
                                      const std::vector<KX_ID>& list4, CWnd* parent);

    // The ids of the stored names; leaves the outputs alone when the inputs had different lengths.
    void GetResult(std::vector<KX_ID>& list1, std::vector<KX_ID>& list2, std::vector<KX_ID>& list3,
                   std::vector<KX_ID>& list4) const;

    const MIRU_TrussColumnSectionAssignParams& Params() const { return m_params; }

protected:
    void FillGrid() override;
    void SaveToMembers() override;
    void ApplyColumnResults(int column, const std::map<int, std::string>& names) override;
    afx_msg void OnGridDblClick(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    MIRU_TrussColumnSectionAssignParams m_params;
};
