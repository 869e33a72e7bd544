/*
 * Shows section names in three combos and a grid, and carries the user's choices back into
 * m_params. Fill moves names from m_params to the controls and ReadBack moves them the other way,
 * so m_params is current only after a ReadBack. OK reads back before closing, and a visit to the
 * section definition reads back and then refills. Ids come into play only at the two ends, in the
 * constructor and in GetResult.
 */
#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign.h"

#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"

using namespace miru::sectionassign;

namespace {

// The section kinds the definition dialog offers here: angles and pipes.
constexpr int kDefinableKinds = 9;

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_WindSailColumnSectionAssign, CDialogEx)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumnSectionAssign::IDC_DEFINE,
              &MIRU_Dlg_WindSailColumnSectionAssign::OnDefineSections)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumnSectionAssign::IDC_COLUMN_MODIFY,
              &MIRU_Dlg_WindSailColumnSectionAssign::OnColumnModify)
END_MESSAGE_MAP()

MIRU_Dlg_WindSailColumnSectionAssign::MIRU_Dlg_WindSailColumnSectionAssign(
    KX_ID columnSec, KX_ID mainBraceSec, KX_ID secBraceSec, std::vector<KX_ID> horSecs,
    std::vector<KX_ID> tilSecs, std::vector<KX_ID> subSecs, CWnd* parent)
    : CDialogEx(IDD, parent), m_params(MIRU_WindSailColumnSectionAssignParams::FromIds(
                                  columnSec, mainBraceSec, secBraceSec, horSecs, tilSecs, subSecs)) {}

// Attaches m_grid to the grid window of the template; until this has run, the grid calls in Fill
// have no window to work on.
void MIRU_Dlg_WindSailColumnSectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL MIRU_Dlg_WindSailColumnSectionAssign::OnInitDialog() {
    // The base call runs the data exchange that attaches m_grid, so it has to come before Fill.
    CDialogEx::OnInitDialog();
    Fill();
    return TRUE;
}

// Runs when the dialog opens and again after each section definition, so it rebuilds the choice
// lists from the section manager every time and takes the selected names from m_params alone.
void MIRU_Dlg_WindSailColumnSectionAssign::Fill() {
    const std::vector<std::string> pipes = MIRU_WindSailColumnSectionAssignParams::PipeChoices();
    for (const auto& [id, name] :
         {std::pair{IDC_COLUMN, &m_params.columnName}, std::pair{IDC_MAIN_BRACE, &m_params.mainBraceName},
          std::pair{IDC_SEC_BRACE, &m_params.secBraceName}})
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) FillNameCombo(*combo, pipes, *name);

    // The main-diaphragm list can stand for all three because FromIds padded them to one length;
    // index i below is therefore valid in each.
    const int rows = static_cast<int>(m_params.hors.size());
    SetupGrid(m_grid);
    // Row 0 carries the headings, so three joints need four rows, and row r shows entry r - 1. The
    // shape is set before the cells are filled because the cells have to exist first.
    ShapeGrid(m_grid, rows + 1, {L"序号", L"主横隔", L"次横隔", L"斜杆"});
    const std::vector<CString> pipeChoices = ToCStrings(pipes);
    const std::vector<CString> subChoices = ToCStrings(MIRU_WindSailColumnSectionAssignParams::SubChoices());
    for (int r = 1; r <= rows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        SetNumberCell(m_grid, r, kColNumber, r);
        SetChoiceCell(m_grid, r, kColHor, Wide(m_params.hors.names[i]), pipeChoices);
        SetChoiceCell(m_grid, r, kColSub, Wide(m_params.subs.names[i]), subChoices);
        SetChoiceCell(m_grid, r, kColTil, Wide(m_params.tils.names[i]), pipeChoices);
    }
    SetColumnWidths(m_grid, 0.3);
    SetColumnModify(m_grid, 0);
    UpdateData(FALSE);
}

// The mirror of Fill: the pairs hold pointers into m_params, so assigning through name changes the
// stored combo names, and grid row r goes back to entry r - 1. The ids are not resolved here.
void MIRU_Dlg_WindSailColumnSectionAssign::ReadBack() {
    UpdateData(TRUE);
    for (const auto& [id, name] :
         {std::pair{IDC_COLUMN, &m_params.columnName}, std::pair{IDC_MAIN_BRACE, &m_params.mainBraceName},
          std::pair{IDC_SEC_BRACE, &m_params.secBraceName}})
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) *name = SelectedName(*combo);
    // One name per row and list, so that every list keeps one entry per joint.
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        m_params.hors.SetName(r - 1, CellName(m_grid, r, kColHor));
        m_params.subs.SetName(r - 1, CellName(m_grid, r, kColSub));
        m_params.tils.SetName(r - 1, CellName(m_grid, r, kColTil));
    }
}

// The caller fetches the result after the modal loop, when the controls are gone, so the names
// have to be in m_params before the dialog ends.
void MIRU_Dlg_WindSailColumnSectionAssign::OnOK() {
    ReadBack();
    CDialogEx::OnOK();
}

// Touches no control, only m_params, and so works once the window has been destroyed.
void MIRU_Dlg_WindSailColumnSectionAssign::GetResult(KX_ID& column, KX_ID& mainBrace, KX_ID& secBrace,
                                                     std::vector<KX_ID>& hors, std::vector<KX_ID>& tils,
                                                     std::vector<KX_ID>& subs) const {
    m_params.GetResult(column, mainBrace, secBrace, hors, tils, subs);
}

void MIRU_Dlg_WindSailColumnSectionAssign::OnDefineSections() {
    RunSectionDefinition(kDefinableKinds);
    // Sections defined or deleted there join or leave the lists; the choices survive by name.
    ReadBack();
    // Fill overwrites the controls from m_params; without the read-back before it, choices made
    // since the last fill would be lost.
    Fill();
}

void MIRU_Dlg_WindSailColumnSectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_COLUMN_MODIFY));
}
