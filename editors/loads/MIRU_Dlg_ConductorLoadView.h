// The docked pane "导线荷载" (template 168): a tree of "模型" and, for every document hang-line program,
// the ten load conditions. Picking a condition under a program removes what the pane drew before and
// draws, at the hang points of every placed beam and ground-wire column of that program, the arrows of
// that condition; picking "模型" only removes the drawing. The pane changes nothing in the document.
#pragma once

#include <string>
#include <vector>

#include "editors/common/MIRU_PaneShell.h"
#include "p4k/data_block.h"
#include "win.h"

class MIRU_Dlg_ConductorLoadView : public MIRU_PaneShell {
public:
    enum : int { IDD = 168, IDC_CLOSE = IDOK, IDC_TREE = 10266 };

    explicit MIRU_Dlg_ConductorLoadView(CWnd* parent);
    ~MIRU_Dlg_ConductorLoadView() override;

    BOOL OnInitDialog() override;
    void InitPane() override; // FillTree
    void FillList() override; // FillTree
    void FillTree();
    void ClearDrawnLoads();
    void ClearState() override { ClearDrawnLoads(); }

    // Draws what picking the condition `label` under the program named `program` draws (after removing
    // the old drawing); "模型" draws nothing. What the tree's selection runs.
    void ShowCondition(const std::string& program, const std::string& label);

    CTreeCtrl& Tree() { return m_tree; }
    const std::vector<qDataBlock32>& DrawnLoads() const { return m_drawnLoads; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeSetFocus(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::wstring> m_labels; // "模型", then the ten condition labels
    std::vector<qDataBlock32> m_drawnLoads;
    bool m_labelsValid = false;
    CTreeCtrl m_tree;
};
