/*
 * Runs the life cycle shared by the section grids: the derived dialog's FillGrid writes stored
 * names to the controls, and SaveToMembers reads them back. Anything that refills the grid must
 * save first, or choices made since the last save are lost. OK saves before closing, so results
 * come from the stored names and not from the controls.
 */
#include "editors/sections/MIRU_Dlg_SectionListAssign.h"

#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"

IMPLEMENT_DYNAMIC(MIRU_Dlg_SectionListAssign, CDialogEx)

BEGIN_MESSAGE_MAP(MIRU_Dlg_SectionListAssign, CDialogEx)
    ON_BN_CLICKED(IDC_SECTIONLIST_DEFINE, &MIRU_Dlg_SectionListAssign::OnDefineSections)
    ON_BN_CLICKED(IDC_SECTIONLIST_COLUMNMODIFY, &MIRU_Dlg_SectionListAssign::OnColumnModify)
    ON_MESSAGE(WM_ARRAYCOLMODIFY, &MIRU_Dlg_SectionListAssign::OnArrayColModify)
END_MESSAGE_MAP()

MIRU_Dlg_SectionListAssign::MIRU_Dlg_SectionListAssign(UINT templateId, int gridId, const CString& title,
                                                       CWnd* parent)
    : CDialogEx(templateId, parent), m_title(title), m_gridId(gridId) {}

// The editor's window has to go before the unique_ptr deletes its object; the handle test skips an
// editor whose window no longer exists.
MIRU_Dlg_SectionListAssign::~MIRU_Dlg_SectionListAssign() {
    if (m_columnEditor && m_columnEditor->GetSafeHwnd()) m_columnEditor->DestroyWindow();
}

void MIRU_Dlg_SectionListAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, m_gridId, m_grid);
}

BOOL MIRU_Dlg_SectionListAssign::OnInitDialog() {
    // Attaches m_grid to its control through DoDataExchange, so filling must wait until after it.
    CDialogEx::OnInitDialog();
    SetWindowText(m_title);
    FillGrid();
    miru::sectionassign::SetColumnModify(m_grid, 0);
    return TRUE;
}

void MIRU_Dlg_SectionListAssign::OnOK() {
    SaveToMembers();
    EndDialog(IDOK);
}

void MIRU_Dlg_SectionListAssign::OnDefineSections() {
    miru::sectionassign::RunSectionDefinition();
    SaveToMembers();
    FillGrid();
}

void MIRU_Dlg_SectionListAssign::OnColumnModify() {
    miru::sectionassign::SetColumnModify(m_grid, IsDlgButtonChecked(IDC_SECTIONLIST_COLUMNMODIFY) ? 1 : 0);
}

LRESULT MIRU_Dlg_SectionListAssign::OnArrayColModify(WPARAM column, LPARAM) {
    const int c = static_cast<int>(column);
    // Column 0 carries no section names, so a reply for it changes nothing.
    if (c < 1) return 0;
    // The grid is refilled from the stored names: store the choices made in it so far first, so that the
    // editor's column is the only change the user sees.
    SaveToMembers();
    ApplyColumnResults(c, miru::sectionassign::ColumnEditorNames());
    FillGrid();
    return 0;
}
