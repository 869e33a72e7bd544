// The lattice-column chord dialog (template 162, "格构柱主杆截面"): the column's panels divided into chord
// segments, each with one chord section. Segments are added, inserted and deleted by buttons; a row's
// end and section are chosen in the grid. The last segment always ends at the last panel.
//
// The segments live in MIRU_ChordSectionAssignParams. Callers read GetResult after IDOK only.
#pragma once

#include <vector>

#include "grid/GridCtrl.h"
#include "model/MIRU_TrussColumnRecords.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign_Params.h"
#include "win.h"

enum : int {
    IDD_MIRU_TRUSSCOLUMNCHORDSECTIONASSIGN = 162,
    IDC_CHORDSECTION_GRID = 10238,
    IDC_CHORDSECTION_ADD = 10058,
    IDC_CHORDSECTION_INSERT = 10355,
    IDC_CHORDSECTION_DELETE = 10061,
};

class MIRU_Dlg_TrussColumnChordSectionAssign : public CDialogEx {
    DECLARE_DYNAMIC(MIRU_Dlg_TrussColumnChordSectionAssign)
public:
    MIRU_Dlg_TrussColumnChordSectionAssign(const CString& title, std::vector<ChordSectionRecord> records,
                                           CWnd* parent);

    std::vector<ChordSectionRecord> GetResult() const { return m_params.records; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CGridCtrl& Grid() { return m_grid; }

protected:
    afx_msg void OnAddSegment();
    afx_msg void OnInsertSegment();
    afx_msg void OnDeleteSegment();
    afx_msg void OnGridClick(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    // The grid into the records; false (warned, nothing changed) when an end is no whole number.
    bool SaveToMembers();
    int SelectedRow() const;

    MIRU_ChordSectionAssignParams m_params;
    CString m_title;
    CGridCtrl m_grid;
};
