/*
 * Shows the section names held in the params in two combos and a grid, and carries the choices
 * back. Fill copies params to controls and ReadBack copies controls to params, so a refill of an
 * open dialog must follow a ReadBack, or the choices made since are lost. OK reads back once more,
 * after which GetResult works from the params alone and needs no window.
 */
#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign.h"

#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "platform.h"

namespace {

// The section kinds the definition dialog offers here: angles and pipes.
constexpr int kDefinableKinds = 9;
constexpr int kStrutNumberWidth = 60;

} // namespace

using namespace miru::sectionassign;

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
    // The base call runs DoDataExchange, which attaches m_grid to its control; Fill shapes that
    // grid and therefore has to come after it.
    CDialogEx::OnInitDialog();
    Fill();
    return TRUE;
}

void MIRU_Dlg_CPCSectionAssign::Fill() {
    // The choices are fetched anew at each fill, which is how sections defined while the dialog is
    // open reach the combos and the strut cells.
    const std::vector<std::string> pipes = MIRU_CPCSectionAssignParams::PipeChoices();
    if (auto* column = static_cast<CComboBox*>(GetDlgItem(IDC_CPCSECTION_COLUMN)))
        FillNameCombo(*column, pipes, m_params.columnName);
    if (auto* brace = static_cast<CComboBox*>(GetDlgItem(IDC_CPCSECTION_BRACE)))
        FillNameCombo(*brace, pipes, m_params.braceName);

    const int rows = static_cast<int>(m_params.struts.size());
    SetupGrid(m_grid);
    // Row 0 holds the titles, so grid row r belongs to strut entry r - 1: three struts make four
    // rows, and row 3 shows names[2]. ReadBack relies on the same shift. With no struts only the
    // title row remains.
    ShapeGrid(m_grid, rows + 1, {L"序号", L"横隔"});
    const std::vector<CString> choices = ToCStrings(MIRU_CPCSectionAssignParams::StrutChoices());
    for (int r = 1; r <= rows; ++r) {
        SetNumberCell(m_grid, r, 0, r);
        SetChoiceCell(m_grid, r, 1, StdStringToCString(m_params.struts.names[r - 1]), choices);
    }
    SetColumnWidths(m_grid, 1.0, kStrutNumberWidth);
    SetColumnModify(m_grid, 0);
    UpdateData(FALSE);
}

void MIRU_Dlg_CPCSectionAssign::ReadBack() {
    UpdateData(TRUE);
    // A combo that cannot be found is skipped, and its name in the params stays as it was.
    if (auto* column = static_cast<CComboBox*>(GetDlgItem(IDC_CPCSECTION_COLUMN)))
        m_params.columnName = SelectedName(*column);
    if (auto* brace = static_cast<CComboBox*>(GetDlgItem(IDC_CPCSECTION_BRACE)))
        m_params.braceName = SelectedName(*brace);
    // One name per row, so that the list keeps one entry per joint.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_params.struts.SetName(r - 1, CellName(m_grid, r, 1));
}

void MIRU_Dlg_CPCSectionAssign::OnOK() {
    // The names are collected before the base call ends the dialog. Cancel does not pass through
    // here, so choices made since the last ReadBack never reach the params.
    ReadBack();
    CDialogEx::OnOK();
}

void MIRU_Dlg_CPCSectionAssign::GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& struts) const {
    m_params.GetResult(column, brace, struts);
}

void MIRU_Dlg_CPCSectionAssign::OnDefineSections() {
    // The result of the definition dialog is not looked at: the lists are rebuilt however it was
    // closed.
    RunSectionDefinition(kDefinableKinds);
    // Sections defined or deleted there join or leave the lists; the choices survive by name.
    ReadBack();
    Fill();
}

void MIRU_Dlg_CPCSectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_CPCSECTION_COLUMNMODIFY));
}
