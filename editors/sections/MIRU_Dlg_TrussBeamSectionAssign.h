// The truss-beam section assignment dialog (template 113, "桁架梁截面"): the two chord sections and, per
// panel, the sections of five member groups chosen in a grid. A column can be filled through the column
// editor (double-click its heading) or the "列修改" box; "截面定义" defines sections on the spot.
//
// The choices live in MIRU_TrussBeamSectionAssignParams; the dialog moves names between its controls and
// the struct. Callers take GetResult after IDOK only; after Cancel their values stay as they were.
#pragma once

#include <array>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionListAssign.h"
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign_Params.h"
#include "win.h"

enum : int {
    IDD_MIRU_TRUSSBEAMSECTIONASSIGN = 113,
    IDC_TBSECTION_TOPCHORD = 10068,
    IDC_TBSECTION_BOTTOMCHORD = 10172,
    IDC_TBSECTION_GRID = 10173,
    IDC_TBSECTION_COLUMNMODIFY = IDC_SECTIONLIST_COLUMNMODIFY,
    IDC_TBSECTION_DEFINE = IDC_SECTIONLIST_DEFINE,
};

class MIRU_Dlg_TrussBeamSectionAssign : public MIRU_Dlg_SectionListAssign {
    DECLARE_DYNAMIC(MIRU_Dlg_TrussBeamSectionAssign)
public:
    // Lists 1 … 5 are the per-panel sections of the five member groups; headings are the six grid headings.
    MIRU_Dlg_TrussBeamSectionAssign(const CString& title, const KX_ID& topChord, const KX_ID& bottomChord,
                                    const std::vector<KX_ID>& list1, const std::vector<KX_ID>& list2,
                                    const std::vector<KX_ID>& list3, const std::vector<KX_ID>& list4,
                                    const std::vector<KX_ID>& list5, std::vector<CString> headings, CWnd* parent);

    // The ids of the stored names; leaves the outputs alone when the inputs were inconsistent.
    void GetResult(KX_ID& topChord, KX_ID& bottomChord, std::vector<KX_ID>& list1, std::vector<KX_ID>& list2,
                   std::vector<KX_ID>& list3, std::vector<KX_ID>& list4, std::vector<KX_ID>& list5) const;

    const MIRU_TrussBeamSectionAssignParams& Params() const { return m_params; }

protected:
    void FillGrid() override;
    void SaveToMembers() override;
    void ApplyColumnResults(int column, const std::map<int, std::string>& names) override;
    afx_msg void OnGridDblClick(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    MIRU_TrussBeamSectionAssignParams m_params;
    std::vector<CString> m_headings;
};
