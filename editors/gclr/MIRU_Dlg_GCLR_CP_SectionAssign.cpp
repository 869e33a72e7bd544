/*
 * Lets the user choose, by name, the pipe section of the ground-wire part and one for each rod
 * segment. The ids handed in become names, Fill shows the names, ReadBack takes the choices from
 * the controls, and GetResult turns them into ids again. The original ids are kept beside the
 * names, so a name that resolves to nothing can still give its section back.
 */
#include "editors/gclr/MIRU_Dlg_GCLR_CP_SectionAssign.h"

#include "core/MIRU_Object.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The section kinds the definition dialog offers here: pipes only.
constexpr int kDefinableKinds = 8;

} // namespace

using namespace miru::sectionassign;

MIRU_GCLR_CP_SectionAssignParams MIRU_GCLR_CP_SectionAssignParams::FromIds(const KX_ID& column,
                                                                           const std::vector<KX_ID>& rods) {
    MIRU_GCLR_CP_SectionAssignParams params;
    params.columnOriginal = column;
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(column);
    // An id that is no pipe section leaves the name empty; columnOriginal still holds the id for
    // GetResult.
    params.columnName = pipe.Ptr() ? pipe->GetSectionName() : std::string();
    params.rods = MIRU_SectionNameList::FromIds(rods);
    return params;
}

// Works on names and ids only and needs no window, so it can be called after the dialog has
// closed.
void MIRU_GCLR_CP_SectionAssignParams::GetResult(KX_ID& column, std::vector<KX_ID>& rodIds) const {
    column = MIRU_CirclePipeBeamParams::ResolvePipeSection(columnName, columnOriginal);
    rodIds = rods.Resolve();
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLR_CP_SectionAssign, CDialogEx)
    ON_BN_CLICKED(IDC_GCLRSECTION_DEFINE, &MIRU_Dlg_GCLR_CP_SectionAssign::OnDefineSections)
    ON_BN_CLICKED(IDC_GCLRSECTION_COLUMNMODIFY, &MIRU_Dlg_GCLR_CP_SectionAssign::OnColumnModify)
END_MESSAGE_MAP()

MIRU_Dlg_GCLR_CP_SectionAssign::MIRU_Dlg_GCLR_CP_SectionAssign(KX_ID columnSec, std::vector<KX_ID> rodSecs,
                                                               CWnd* parent)
    : CDialogEx(IDD_MIRU_GCLR_CP_SECTIONASSIGN, parent),
      m_params(MIRU_GCLR_CP_SectionAssignParams::FromIds(columnSec, rodSecs)) {}

void MIRU_Dlg_GCLR_CP_SectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_GCLRSECTION_GRID, m_grid);
}

BOOL MIRU_Dlg_GCLR_CP_SectionAssign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    Fill();
    return TRUE;
}

// Runs at the start and again after sections were defined, so the pipe names are fetched anew each
// time. Three rods make four grid rows: row 0 for the headings, and row r for names[r - 1].
void MIRU_Dlg_GCLR_CP_SectionAssign::Fill() {
    const std::vector<std::string> pipes = MIRU_SectionMgr::Instance()->GetCirclePipeNames();
    if (auto* column = static_cast<CComboBox*>(GetDlgItem(IDC_GCLRSECTION_COLUMN)))
        FillNameCombo(*column, pipes, m_params.columnName);
    const int rows = static_cast<int>(m_params.rods.size());
    SetupGrid(m_grid);
    ShapeGrid(m_grid, rows + 1, {L"序号", L"避雷针"});
    const std::vector<CString> choices = ToCStrings(pipes);
    for (int r = 1; r <= rows; ++r) {
        SetNumberCell(m_grid, r, 0, r);
        SetChoiceCell(m_grid, r, 1, StdStringToCString(m_params.rods.names[r - 1]), choices);
    }
    SetColumnWidths(m_grid, 1.0);
    SetColumnModify(m_grid, 0);
    UpdateData(FALSE);
}

// Needs the controls to exist, so it has to run before the dialog closes. Fill overwrites the
// controls from m_params, so choices not read back before it would be lost.
void MIRU_Dlg_GCLR_CP_SectionAssign::ReadBack() {
    UpdateData(TRUE);
    if (auto* column = static_cast<CComboBox*>(GetDlgItem(IDC_GCLRSECTION_COLUMN)))
        m_params.columnName = SelectedName(*column);
    // One name per row, so that the list keeps one entry per rod segment.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_params.rods.SetName(r - 1, CellName(m_grid, r, 1));
}

void MIRU_Dlg_GCLR_CP_SectionAssign::OnOK() {
    // Read before the base call closes the dialog: afterwards the caller's GetResult sees m_params
    // only.
    ReadBack();
    CDialogEx::OnOK();
}

void MIRU_Dlg_GCLR_CP_SectionAssign::OnDefineSections() {
    RunSectionDefinition(kDefinableKinds);
    // Sections defined there join the lists; the choices survive by name.
    ReadBack();
    Fill();
}

void MIRU_Dlg_GCLR_CP_SectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_GCLRSECTION_COLUMNMODIFY));
}
