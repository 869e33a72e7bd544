/*
 * Shows the combination switches and the resulting list in a modal dialog that keeps no copy of
 * the settings. Setup copies the parameter object's members into the boxes and then fills the
 * list. A click goes the other way: the box state is written through ApplySwitch, and the list is
 * then built anew. BuildCombinationList takes no input from the dialog, so a member has to be
 * written before the refill.
 */
#include "editors/loads/MIRU_Dlg_LoadCombination.h"

#include "core/MIRU_Object.h"
#include "dock.h"
#include "editors/loads/MIRU_LoadCombination_List.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "platform.h"

namespace {

MIRU_ObjPtr<MIRU_LoadCombinationPara> Para() {
    return MIRU_ObjPtr<MIRU_LoadCombinationPara>(MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
}

} // namespace

// The id 10143 lies apart from the other switches and needs a range of its own. The second range,
// 10270 to 10279, has no gaps, and each id in it is a switch.
BEGIN_MESSAGE_MAP(MIRU_Dlg_LoadCombination, CDialogEx)
    ON_CONTROL_RANGE(BN_CLICKED, miru::combo::kSWBeneficial, miru::combo::kSWBeneficial,
                     &MIRU_Dlg_LoadCombination::OnSwitch)
    ON_CONTROL_RANGE(BN_CLICKED, miru::combo::kSummer, miru::combo::kFix, &MIRU_Dlg_LoadCombination::OnSwitch)
END_MESSAGE_MAP()

void MIRU_Dlg_LoadCombination::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL MIRU_Dlg_LoadCombination::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, L"序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, L"组合类型", LVCFMT_LEFT, 100);
    // The first two columns take 140 pixels and 17 are left spare, so a client width of 600 gives
    // this column 443.
    m_list.InsertColumn(2, L"组合", LVCFMT_LEFT, client.Width() - 157);
    if (MIRU_ObjPtr<MIRU_LoadCombinationPara> para = Para(); para.Ptr())
        for (int id : miru::combo::kSwitchIds)
            CheckDlgButton(id, miru::combo::SwitchChecked(*para.Ptr(), id) ? BST_CHECKED : BST_UNCHECKED);
    FillCombinationList();
    return TRUE;
}

void MIRU_Dlg_LoadCombination::FillCombinationList() {
    m_list.DeleteAllItems();
    const miru::combo::CombinationList list = miru::combo::BuildCombinationList();
    // The position runs on over all programs, while row.number starts again at 1 for each, so only
    // the index can place a row.
    int index = 0;
    for (const miru::combo::CombinationRow& row : list.rows) {
        CString number;
        number.Format(L"%d", row.number);
        m_list.InsertItem(index, number);
        m_list.SetItemText(index, 1, StdStringToCString(row.group));
        m_list.SetItemText(index, 2, StdStringToCString(row.text));
        ++index;
    }
    SetDlgItemText(IDC_COUNT, CString(miru::combo::CountLine(list).c_str()));
}

void MIRU_Dlg_LoadCombination::OnSwitch(UINT id) {
    MIRU_ObjPtr<MIRU_LoadCombinationPara> para = Para();
    if (!para.Ptr()) return;
    const bool checked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
    if (!miru::combo::ApplySwitch(*para.Ptr(), static_cast<int>(id), checked)) {
        // The last self-weight box stays checked, and so does its member; the list is as it was.
        CheckDlgButton(static_cast<int>(id), BST_CHECKED);
        return;
    }
    FillCombinationList();
}

void ShowLoadCombinationDialog() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // The module state has to be switched before the dialog is created, so that template 170 is
    // looked up in this module's resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_LoadCombination dialog(nullptr);
    (void)dialog.DoModal();
}
