#include "editors/gclr/MIRU_Dlg_GCLR_Truss4_CP_SectionAssign.h"

#include "dock.h"
#include "editors/gclr/MIRU_GCLR_Truss3_RodSections.h"
#include "grid/GridCellCombo.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The definition dialog offers pipes only here.
constexpr int kPipeKind = 8;
constexpr int kNumberColumnWidth = 50;

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLR_Truss4_CP_SectionAssign, CDialogEx)
    ON_BN_CLICKED(IDC_GCLR4CP_DEFINE, &MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnDefineSections)
    ON_BN_CLICKED(IDC_GCLR4CP_COLUMNMODIFY, &MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnColumnModify)
END_MESSAGE_MAP()

MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::MIRU_Dlg_GCLR_Truss4_CP_SectionAssign(std::vector<KX_ID> sections,
                                                                             CWnd* parent)
    : CDialogEx(IDD_MIRU_GCLR_TRUSS4_CP_SECTIONASSIGN, parent), m_names(MIRU_SectionNameList::FromIds(sections)) {}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_GCLR4CP_GRID, m_grid);
}

BOOL MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    FillGrid();
    return TRUE;
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::FillGrid() {
    std::vector<CString> choices;
    for (const std::string& name : MIRU_SectionMgr::Instance()->GetCirclePipeNames()) choices.push_back(Wide(name));
    const int rows = static_cast<int>(m_names.size());
    m_grid.DeleteAllItems();
    m_grid.SetGridBkColor(RGB(255, 255, 255));
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(RGB(255, 255, 224));
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetEditable(TRUE);
    m_grid.SetListMode(FALSE);
    m_grid.EnableSelection(FALSE);
    m_grid.SetColumnCount(2);
    m_grid.SetRowCount(rows + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetItemText(0, 0, L"序号");
    m_grid.SetItemText(0, 1, L"避雷针");
    for (int r = 1; r <= rows; ++r) {
        m_grid.SetItemTextFmt(r, 0, L"%d", r);
        m_grid.SetItemState(r, 0, GridCellState::ReadOnly);
        m_grid.SetItemText(r, 1, Wide(m_names.names[static_cast<std::size_t>(r - 1)]));
        m_grid.SetCellType(r, 1, RUNTIME_CLASS(CGridCellCombo));
        if (auto* combo = dynamic_cast<CGridCellCombo*>(m_grid.GetCell(r, 1))) {
            combo->SetOptions(choices);
            combo->SetStyle(CBS_DROPDOWNLIST);
        }
    }
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(0, kNumberColumnWidth);
    m_grid.SetColumnWidth(1, client.Width() - kNumberColumnWidth);
    // A rebuilt grid starts without the column-modify flag, whatever the box shows.
    SetColumnModify(0);
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::ReadGrid() {
    for (int r = 1; r < m_grid.GetRowCount(); ++r) m_names.SetName(r - 1, CStringToStdString(m_grid.GetItemText(r, 1)));
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnOK() {
    UpdateData(TRUE);
    ReadGrid();
    CDialogEx::OnOK();
}

int MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::GetResult(std::vector<KX_ID>& sections) const {
    if (m_names.size() == 0) return 0;
    sections = m_names.Resolve();
    return static_cast<int>(m_names.size());
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnDefineSections() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_SectionDef dialog(kPipeKind, nullptr);
        dialog.DoModal();
    }
    // The choices made so far survive by name; a pipe defined there joins every row's list.
    ReadGrid();
    FillGrid();
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnColumnModify() {
    SetColumnModify(IsDlgButtonChecked(IDC_GCLR4CP_COLUMNMODIFY) == BST_CHECKED ? 1 : 0);
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::SetColumnModify(int on) {
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        for (int c = 1; c < m_grid.GetColumnCount(); ++c)
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(on);
}

bool MIRU_EditGCLRRodSections(std::vector<KX_ID>& sections) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign dialog(sections, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    (void)dialog.GetResult(sections);
    return true;
}
