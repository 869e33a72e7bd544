#include "editors/gclr/MIRU_Dlg_GCLR_CP_SectionAssign.h"

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_SectionGrid.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"


namespace {

// The section kinds the definition dialog offers here: pipes only.
constexpr int kDefinableKinds = 8;
constexpr int kNumberColumnWidth = 50;

} // namespace

using namespace miru::sectiongrid;

MIRU_GCLR_CP_SectionAssignParams MIRU_GCLR_CP_SectionAssignParams::FromIds(const KX_ID& column,
                                                                           const std::vector<KX_ID>& rods) {
    MIRU_GCLR_CP_SectionAssignParams params;
    params.columnOriginal = column;
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(column);
    params.columnName = pipe.Ptr() ? pipe->GetSectionName() : std::string();
    params.rods = MIRU_SectionNameList::FromIds(rods);
    return params;
}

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

void MIRU_Dlg_GCLR_CP_SectionAssign::Fill() {
    const std::vector<CString> pipes = WideAll(MIRU_SectionMgr::Instance()->GetCirclePipeNames());
    FillCombo(GetDlgItem(IDC_GCLRSECTION_COLUMN), pipes, m_params.columnName);
    SetUpGrid(m_grid, static_cast<int>(m_params.rods.size()), L"避雷针");
    FillSectionRows(m_grid, m_params.rods.names, pipes, kNumberColumnWidth);
    UpdateData(FALSE);
}

void MIRU_Dlg_GCLR_CP_SectionAssign::ReadBack() {
    UpdateData(TRUE);
    m_params.columnName = ChosenText(GetDlgItem(IDC_GCLRSECTION_COLUMN));
    // One name per row, so that the list keeps one entry per rod segment.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_params.rods.SetName(r - 1, CStringToStdString(m_grid.GetItemText(r, 1)));
}

void MIRU_Dlg_GCLR_CP_SectionAssign::OnOK() {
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
