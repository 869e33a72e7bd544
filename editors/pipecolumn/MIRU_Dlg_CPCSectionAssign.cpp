#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign.h"

#include "dock.h"
#include "grid/GridCellCombo.h"
#include "platform.h"

#if __has_include("sections/MIRU_Dlg_SectionDef.h")
#include "sections/MIRU_Dlg_SectionDef.h"
#define MIRU_HAS_SECTION_DEF_DIALOG 1
#endif

namespace {

// The section kinds the definition dialog offers here: angles and pipes.
constexpr int kDefinableKinds = 9;
constexpr int kNumberColumnWidth = 60;

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

std::vector<CString> WideAll(const std::vector<std::string>& texts) {
    std::vector<CString> wide;
    for (const std::string& text : texts) wide.push_back(Wide(text));
    return wide;
}

// Fills a combo with the names and selects the one equal to `name` (case ignored); none when absent.
void FillCombo(CWnd* control, const std::vector<CString>& names, const std::string& name) {
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo) return;
    combo->ResetContent();
    for (const CString& item : names) combo->AddString(item);
    combo->SetCurSel(name.empty() ? -1 : combo->FindStringExact(-1, Wide(name)));
}

std::string ChosenText(CWnd* control) {
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo || combo->GetCurSel() < 0) return {};
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    return CStringToStdString(text);
}

// The grid of the assignment dialogs: white, no drag and drop, pale yellow cells, fitted to header and data,
// single-row selection, editable in place, no list mode, no cell selection, no end-of-edit notices; the
// number column read-only.
void SetUpGrid(CGridCtrl& grid, int rows) {
    grid.DeleteAllItems();
    grid.SetGridBkColor(RGB(255, 255, 255));
    grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(RGB(255, 255, 224));
    grid.SetAutoSizeStyle(GVS_BOTH);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(TRUE);
    grid.SetListMode(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetEndEditNotify(FALSE);
    grid.SetColumnCount(2);
    grid.SetRowCount(rows + 1);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 0, L"序号");
    grid.SetItemText(0, 1, L"横隔");
    for (int r = 1; r <= rows; ++r) {
        grid.SetItemTextFmt(r, 0, L"%d", r);
        grid.SetItemState(r, 0, grid.GetItemState(r, 0) | GridCellState::ReadOnly);
    }
}

// Makes the cell a drop-down-list combo with those choices; it keeps its text even when that is no choice.
void MakeComboCell(CGridCtrl& grid, int row, int col, const std::vector<CString>& choices) {
    grid.SetCellType(row, col, RUNTIME_CLASS(CGridCellCombo));
    if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, col))) {
        combo->SetOptions(choices);
        combo->SetStyle(CBS_DROPDOWNLIST);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_CPCSectionAssign, CDialogEx)
    ON_BN_CLICKED(IDC_CPCSECTION_DEFINE, &MIRU_Dlg_CPCSectionAssign::OnDefineSections)
    ON_BN_CLICKED(IDC_CPCSECTION_COLUMNMODIFY, &MIRU_Dlg_CPCSectionAssign::OnColumnModify)
END_MESSAGE_MAP()

MIRU_Dlg_CPCSectionAssign::MIRU_Dlg_CPCSectionAssign(KX_ID columnSec, KX_ID braceSec, std::vector<KX_ID> strutSecs,
                                                     CWnd* parent)
    : CDialogEx(IDD_MIRU_CPCSECTIONASSIGN, parent),
      m_params(MIRU_CPCSectionAssignParams::FromIds(columnSec, braceSec, strutSecs)) {}

void MIRU_Dlg_CPCSectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CPCSECTION_GRID, m_grid);
}

BOOL MIRU_Dlg_CPCSectionAssign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    Fill();
    return TRUE;
}

void MIRU_Dlg_CPCSectionAssign::Fill() {
    const std::vector<CString> pipes = WideAll(MIRU_CPCSectionAssignParams::PipeChoices());
    FillCombo(GetDlgItem(IDC_CPCSECTION_COLUMN), pipes, m_params.columnName);
    FillCombo(GetDlgItem(IDC_CPCSECTION_BRACE), pipes, m_params.braceName);

    const int rows = static_cast<int>(m_params.struts.size());
    SetUpGrid(m_grid, rows);
    const std::vector<CString> choices = WideAll(MIRU_CPCSectionAssignParams::StrutChoices());
    for (int r = 1; r <= rows; ++r) {
        m_grid.SetItemText(r, 1, Wide(m_params.struts.names[static_cast<std::size_t>(r - 1)]));
        MakeComboCell(m_grid, r, 1, choices);
    }
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(0, kNumberColumnWidth);
    m_grid.SetColumnWidth(1, client.Width() - kNumberColumnWidth);
    SetColumnModify(0);
    UpdateData(FALSE);
}

void MIRU_Dlg_CPCSectionAssign::ReadBack() {
    UpdateData(TRUE);
    m_params.columnName = ChosenText(GetDlgItem(IDC_CPCSECTION_COLUMN));
    m_params.braceName = ChosenText(GetDlgItem(IDC_CPCSECTION_BRACE));
    // One name per row, so that the list keeps one entry per joint.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_params.struts.SetName(r - 1, CStringToStdString(m_grid.GetItemText(r, 1)));
}

void MIRU_Dlg_CPCSectionAssign::OnOK() {
    ReadBack();
    CDialogEx::OnOK();
}

void MIRU_Dlg_CPCSectionAssign::GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& struts) const {
    m_params.GetResult(column, brace, struts);
}

void MIRU_Dlg_CPCSectionAssign::OnDefineSections() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
#ifdef MIRU_HAS_SECTION_DEF_DIALOG
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_SectionDef dialog(kDefinableKinds, nullptr);
        dialog.DoModal();
    }
#else
    (void)kDefinableKinds;
#endif
    // Sections defined or deleted there join or leave the lists; the choices survive by name.
    ReadBack();
    Fill();
}

void MIRU_Dlg_CPCSectionAssign::OnColumnModify() {
    auto* box = static_cast<CButton*>(GetDlgItem(IDC_CPCSECTION_COLUMNMODIFY));
    SetColumnModify(box ? box->GetCheck() : 0);
}

void MIRU_Dlg_CPCSectionAssign::SetColumnModify(int on) {
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        for (int c = 1; c < m_grid.GetColumnCount(); ++c)
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(on);
}
