/*
 * Shows one grid row per held section name with a drop-down list of circular-pipe names, and turns
 * the chosen names back into section ids. The constructor converts the ids to names once; FillGrid
 * writes those names to the grid and ReadGrid copies the cells back, so ReadGrid has to run before
 * anything rebuilds the grid. OnOK does the last read, after which GetResult resolves the names.
 * MIRU_EditGCLRRodSections runs the whole sequence modally.
 */
#include "editors/gclr/MIRU_Dlg_GCLR_Truss4_CP_SectionAssign.h"

#include "editors/gclr/MIRU_GCLR_Truss3_RodSections.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The definition dialog offers pipes only here.
constexpr int kPipeKind = 8;

} // namespace

using namespace miru::sectionassign;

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
    const std::vector<CString> choices = ToCStrings(MIRU_SectionMgr::Instance()->GetCirclePipeNames());
    const int rows = static_cast<int>(m_names.size());
    SetupGrid(m_grid);
    // The extra row holds the headers, so names[i] sits in grid row i + 1: three names give four
    // grid rows, with names[0] in row 1.
    ShapeGrid(m_grid, rows + 1, {L"序号", L"避雷针"});
    for (int r = 1; r <= rows; ++r) {
        SetNumberCell(m_grid, r, 0, r);
        SetChoiceCell(m_grid, r, 1, StdStringToCString(m_names.names[static_cast<std::size_t>(r - 1)]), choices);
    }
    SetColumnWidths(m_grid, 1.0);
    // A rebuilt grid starts without the column-modify flag, whatever the box shows.
    SetColumnModify(m_grid, 0);
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::ReadGrid() {
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_names.SetName(r - 1, CellName(m_grid, r, 1));
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnOK() {
    UpdateData(TRUE);
    // The cells must be in m_names before the dialog ends, since GetResult works from the names
    // alone.
    ReadGrid();
    CDialogEx::OnOK();
}

int MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::GetResult(std::vector<KX_ID>& sections) const {
    // With no names held, `sections` is left untouched.
    if (m_names.size() == 0) return 0;
    sections = m_names.Resolve();
    return static_cast<int>(m_names.size());
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnDefineSections() {
    RunSectionDefinition(kPipeKind);
    // The choices made so far survive by name; a pipe defined there joins every row's list.
    ReadGrid();
    FillGrid();
}

void MIRU_Dlg_GCLR_Truss4_CP_SectionAssign::OnColumnModify() {
    FollowColumnModifyBox(m_grid, GetDlgItem(IDC_GCLR4CP_COLUMNMODIFY));
}

bool MIRU_EditGCLRRodSections(std::vector<KX_ID>& sections) {
    // Switches MFC to this module's state, so that the dialog template is looked up in this
    // module's resources; it has to precede the dialog.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign dialog(sections, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    (void)dialog.GetResult(sections);
    return true;
}
