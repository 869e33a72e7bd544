#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign.h"

#include "editors/common/MIRU_SectionGrid.h"
#include "platform.h"


namespace {

// The section kinds the definition dialog offers here: angles and pipes.
constexpr int kDefinableKinds = 9;
constexpr int kNumberColumnWidth = 60;

} // namespace

using namespace miru::sectiongrid;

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

    SetUpGrid(m_grid, static_cast<int>(m_params.struts.size()), L"横隔");
    FillSectionRows(m_grid, m_params.struts.names, WideAll(MIRU_CPCSectionAssignParams::StrutChoices()),
                    kNumberColumnWidth);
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
    RunSectionDefinition(kDefinableKinds);
    // Sections defined or deleted there join or leave the lists; the choices survive by name.
    ReadBack();
    Fill();
}

void MIRU_Dlg_CPCSectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_CPCSECTION_COLUMNMODIFY));
}
