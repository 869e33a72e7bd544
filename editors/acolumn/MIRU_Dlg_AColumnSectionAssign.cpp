/*
 * Moves section names between m_params and the controls. Fill writes them to two combos and a
 * grid, ReadBack fetches them, and the two run as a pair around a visit to the section definition.
 * Grid row 0 is the heading, so joint i sits on row i + 1 in both directions. Ids are not touched
 * while the dialog is open; they are worked out when GetResult is called.
 */
#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign.h"

#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"

using namespace miru::sectionassign;

namespace {

// The section kinds the definition dialog offers here: angles and pipes.
constexpr int kDefinableKinds = 9;

} // namespace

// OnOK has no entry because it overrides a virtual method that the standard OK button already
// reaches.
BEGIN_MESSAGE_MAP(MIRU_Dlg_AColumnSectionAssign, CDialogEx)
ON_BN_CLICKED(IDC_ACSECTION_DEFINE, &MIRU_Dlg_AColumnSectionAssign::OnDefineSections)
ON_BN_CLICKED(IDC_ACSECTION_COLUMNMODIFY, &MIRU_Dlg_AColumnSectionAssign::OnColumnModify)
END_MESSAGE_MAP()

MIRU_Dlg_AColumnSectionAssign::MIRU_Dlg_AColumnSectionAssign(KX_ID columnSec, KX_ID braceSec,
                                                             std::vector<KX_ID> mainSecs,
                                                             std::vector<KX_ID> subSecs, CWnd* parent)
    : CDialogEx(IDD_MIRU_ACOLUMNSECTIONASSIGN, parent),
      m_params(MIRU_AColumnSectionAssignParams::FromIds(columnSec, braceSec, mainSecs, subSecs)) {}

void MIRU_Dlg_AColumnSectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_ACSECTION_GRID, m_grid);
}

BOOL MIRU_Dlg_AColumnSectionAssign::OnInitDialog() {
    // Must run first: it carries out the data exchange that attaches m_grid, which Fill then
    // shapes.
    CDialogEx::OnInitDialog();
    Fill();
    return TRUE;
}

void MIRU_Dlg_AColumnSectionAssign::Fill() {
    // One list of pipe names serves the legs, the brace and the main diaphragms; only the
    // secondary ones have a wider choice.
    const std::vector<std::string> pipes = MIRU_AColumnSectionAssignParams::PipeChoices();
    if (auto* legs = static_cast<CComboBox*>(GetDlgItem(IDC_ACSECTION_COLUMN)))
        FillNameCombo(*legs, pipes, m_params.columnName);
    if (auto* brace = static_cast<CComboBox*>(GetDlgItem(IDC_ACSECTION_BRACE)))
        FillNameCombo(*brace, pipes, m_params.braceName);

    // The row count comes from the mains alone, yet the loop also indexes the subs. That works
    // because FromIds pads both lists to one length, and ReadBack sets names without adding rows.
    const int rows = static_cast<int>(m_params.mains.size());
    SetupGrid(m_grid);
    // One row more than there are joints, for the heading.
    ShapeGrid(m_grid, rows + 1, {L"序号", L"主横隔", L"次横隔"});
    const std::vector<CString> pipeChoices = ToCStrings(pipes);
    const std::vector<CString> subChoices = ToCStrings(MIRU_AColumnSectionAssignParams::SubChoices());
    for (int r = 1; r <= rows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        SetNumberCell(m_grid, r, 0, r);
        SetChoiceCell(m_grid, r, 1, CString(AStrToWStr(m_params.mains.names[i]).c_str()), pipeChoices);
        SetChoiceCell(m_grid, r, 2, CString(AStrToWStr(m_params.subs.names[i]).c_str()), subChoices);
    }
    SetColumnWidths(m_grid, 0.5);
    SetColumnModify(m_grid, 0);
    UpdateData(FALSE);
}

void MIRU_Dlg_AColumnSectionAssign::ReadBack() {
    UpdateData(TRUE);
    if (auto* legs = static_cast<CComboBox*>(GetDlgItem(IDC_ACSECTION_COLUMN)))
        m_params.columnName = SelectedName(*legs);
    if (auto* brace = static_cast<CComboBox*>(GetDlgItem(IDC_ACSECTION_BRACE)))
        m_params.braceName = SelectedName(*brace);
    // One name per row and list, so that both lists keep one entry per joint.
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        // Grid row 1 belongs to entry 0, the reverse of the step in Fill.
        m_params.mains.SetName(r - 1, CellName(m_grid, r, 1));
        m_params.subs.SetName(r - 1, CellName(m_grid, r, 2));
    }
}

void MIRU_Dlg_AColumnSectionAssign::OnOK() {
    // Must come before the base call ends the dialog, so that m_params holds the choices when
    // DoModal returns.
    ReadBack();
    CDialogEx::OnOK();
}

void MIRU_Dlg_AColumnSectionAssign::GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& mains,
                                              std::vector<KX_ID>& subs) const {
    m_params.GetResult(column, brace, mains, subs);
}

void MIRU_Dlg_AColumnSectionAssign::OnDefineSections() {
    RunSectionDefinition(kDefinableKinds);
    // Sections defined or deleted there join or leave the lists; the choices survive by name.
    ReadBack();
    // Fetches the section names again, so it must follow ReadBack, or choices made since the last
    // fill would be lost.
    Fill();
}

void MIRU_Dlg_AColumnSectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_ACSECTION_COLUMNMODIFY));
}
