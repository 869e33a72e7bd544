// A grid in a dialog template: the "MFCGridCtrl" control made by the template is bound to the dialog's
// grid member by data exchange, and the grid's notifications reach the dialog's message map.
#include "GridModel_fixture.h"

namespace gridmodel {

inline constexpr int kTemplateId = 9901;
inline constexpr int kGridControlId = 10065;

// A dialog with one grid, filled when the dialog opens; it records the notifications it handles.
class GridDialog : public CDialog {
public:
    GridDialog() : CDialog(kTemplateId) {}
    CGridCtrl m_Grid;
    std::vector<std::string> handled;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kGridControlId, m_Grid); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_Grid.SetRowCount(4);
        m_Grid.SetColumnCount(3);
        m_Grid.SetFixedRowCount(1);
        m_Grid.SetFixedColumnCount(1);
        m_Grid.SetItemText(0, 1, L"截面");
        m_Grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellCheck));
        return TRUE;
    }
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result) {
        const auto* record = reinterpret_cast<GridNotify*>(header);
        handled.push_back("end edit " + std::to_string(record->item.row) + "," + std::to_string(record->item.column));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridDialog, CDialog)
    ON_NOTIFY(GVN_ENDLABELEDIT, kGridControlId, &GridDialog::OnGridEndEdit)
END_MESSAGE_MAP()

namespace {

TEST_F(GridModelTest, ADialogTemplateGridIsBoundAndNotifiesTheDialog) {
    win::DialogTemplate dialog;
    dialog.id = kTemplateId;
    dialog.caption = L"网格";
    dialog.cx = 200, dialog.cy = 120;
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.controls.push_back({kGridControlId, L"MFCGridCtrl", L"", WS_BORDER | WS_TABSTOP, 7, 7, 180, 100});
    win::RegisterDialogTemplate(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, dialog);

    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplateId, &parent));
    ASSERT_NE(dlg.m_Grid.m_hWnd, nullptr);
    EXPECT_EQ(dlg.GetDlgItem(kGridControlId), &dlg.m_Grid);
    CString className;
    dlg.m_Grid.GetClassName(className);
    EXPECT_EQ(className, CString(L"MFCGridCtrl"));
    EXPECT_TRUE(dlg.m_Grid.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(dlg.m_Grid.GetItemText(0, 1), CString(L"截面"));
    EXPECT_TRUE(dlg.m_Grid.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellCheck)));

    dlg.m_Grid.CommitCellText(2, 1, L"L50x5");
    EXPECT_EQ(dlg.handled, (std::vector<std::string>{"end edit 2,1"}));
    EXPECT_EQ(dlg.m_Grid.GetItemText(2, 1), CString(L"L50x5"));
    dlg.DestroyWindow();
}

}  // namespace
}  // namespace gridmodel
