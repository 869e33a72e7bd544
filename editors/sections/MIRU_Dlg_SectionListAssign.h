// The frame the per-segment section dialogs share (truss-beam panels, lattice-column web segments): a grid
// of section names bound to one control, the "列修改" box that sets the column-modify flag of every data
// cell, the "截面定义" button that defines sections on the spot and refills the grid with the edits kept,
// the column editor opened last and its reply, which also keeps the edits. Each dialog fills and reads its
// own grid.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "grid/GridCtrl.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

enum : int {
    IDC_SECTIONLIST_COLUMNMODIFY = 10143,
    IDC_SECTIONLIST_DEFINE = 1001,
};

class MIRU_Dlg_SectionListAssign : public CDialogEx {
    DECLARE_DYNAMIC(MIRU_Dlg_SectionListAssign)
public:
    MIRU_Dlg_SectionListAssign(UINT templateId, int gridId, const CString& title, CWnd* parent);
    ~MIRU_Dlg_SectionListAssign() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CGridCtrl& Grid() { return m_grid; }
    MIRU_Dlg_ArrayColModify* ColumnEditor() { return m_columnEditor.get(); }

protected:
    // The grid from the stored names, and the stored names from the grid.
    virtual void FillGrid() = 0;
    virtual void SaveToMembers() = 0;
    // The column editor's results for grid column `column`: node number to section name.
    virtual void ApplyColumnResults(int column, const std::map<int, std::string>& names) = 0;

    afx_msg void OnDefineSections();
    afx_msg LRESULT OnArrayColModify(WPARAM column, LPARAM);
    afx_msg void OnColumnModify();
    DECLARE_MESSAGE_MAP()

    CString m_title;
    CGridCtrl m_grid;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_columnEditor;

private:
    int m_gridId;
};
