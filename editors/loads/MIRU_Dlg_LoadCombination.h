// The modal dialog "荷载组合" (template 170): the switches of the standard load combinations and, for every
// hang-line program of the document, the combinations that the preprocessing will generate, in their
// display form. Every click writes its switch into the document's one MIRU_LoadCombinationPara at once
// and rebuilds the list; the last checked self-weight box cannot be unchecked. Closing keeps everything.
#pragma once

#include "win.h"

class MIRU_Dlg_LoadCombination : public CDialogEx {
public:
    enum : int { IDD = 170, IDC_LIST = 10054, IDC_COUNT = 10324 };

    explicit MIRU_Dlg_LoadCombination(CWnd* parent) : CDialogEx(IDD, parent) {}

    BOOL OnInitDialog() override;
    // Clears and rebuilds the list and the count line.
    void FillCombinationList();

    CListCtrl& List() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSwitch(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl m_list;
};

// The command CombinationView: the dialog, modal and without a parent.
void ShowLoadCombinationDialog();
