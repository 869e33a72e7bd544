/*
 * Moves the two chord names and five per-panel name lists between
 * MIRU_TrussBeamSectionAssignParams and the dialog's combos and grid. The constructor converts ids
 * to names, FillGrid and SaveToMembers carry the names to the controls and back, and GetResult
 * turns the stored names into ids again. The base class decides when each step runs. FillGrid and
 * SaveToMembers must use the same mapping: grid row r is panel r - 1, and ListOfColumn gives the
 * 1-based list of a column.
 */
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign.h"

#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

namespace {

namespace assign = miru::sectionassign;
// The panel number column plus one column for each of the five lists.
constexpr std::size_t kHeadingCount = 6;

} // namespace

IMPLEMENT_DYNAMIC(MIRU_Dlg_TrussBeamSectionAssign, MIRU_Dlg_SectionListAssign)

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamSectionAssign, MIRU_Dlg_SectionListAssign)
    ON_NOTIFY(NM_DBLCLK, IDC_TBSECTION_GRID, &MIRU_Dlg_TrussBeamSectionAssign::OnGridDblClick)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamSectionAssign::MIRU_Dlg_TrussBeamSectionAssign(
    const CString& title, const KX_ID& topChord, const KX_ID& bottomChord, const std::vector<KX_ID>& list1,
    const std::vector<KX_ID>& list2, const std::vector<KX_ID>& list3, const std::vector<KX_ID>& list4,
    const std::vector<KX_ID>& list5, std::vector<CString> headings, CWnd* parent)
    : MIRU_Dlg_SectionListAssign(IDD_MIRU_TRUSSBEAMSECTIONASSIGN, IDC_TBSECTION_GRID, title, parent),
      m_params(MIRU_TrussBeamSectionAssignParams::FromIds(topChord, bottomChord, {list1, list2, list3, list4, list5})),
      m_headings(std::move(headings)) {}

void MIRU_Dlg_TrussBeamSectionAssign::FillGrid() {
    // With inconsistent inputs or a wrong number of headings the controls stay unfilled; past this
    // line the front() calls and the list indexes rely on valid parameters.
    if (!m_params.valid || m_headings.size() != kHeadingCount) return;
    const std::vector<std::string> chords = assign::ChordChoices();
    assign::FillNameCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_TBSECTION_TOPCHORD)), chords,
                          m_params.top.names.front());
    assign::FillNameCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_TBSECTION_BOTTOMCHORD)), chords,
                          m_params.bottom.names.front());

    assign::SetupGrid(m_grid);
    const std::vector<CString> choices = assign::ToCStrings(assign::MemberChoices());
    std::vector<std::wstring> headings;
    for (const CString& h : m_headings) headings.emplace_back(static_cast<const wchar_t*>(h));
    const int panels = static_cast<int>(m_params.PanelCount());
    // One row more than there are panels, for the headings: 5 panels make 6 rows, and rows 1 to 5
    // show the numbers 0 to 4.
    assign::ShapeGrid(m_grid, panels + 1, headings);
    for (int row = 1; row <= panels; ++row) {
        assign::SetNumberCell(m_grid, row, 0, row - 1);
        for (int col = 1; col < static_cast<int>(kHeadingCount); ++col) {
            const auto& list = m_params.lists[static_cast<std::size_t>(MIRU_TrussBeamSectionAssignParams::ListOfColumn(col) - 1)];
            assign::SetChoiceCell(m_grid, row, col, StdStringToCString(list.names[static_cast<std::size_t>(row - 1)]), choices);
        }
    }
    assign::SetColumnWidths(m_grid, 0.2);
    UpdateData(FALSE);
}

void MIRU_Dlg_TrussBeamSectionAssign::SaveToMembers() {
    UpdateData(TRUE);
    if (!m_params.valid) return;
    m_params.top.SetName(0, assign::SelectedName(*static_cast<CComboBox*>(GetDlgItem(IDC_TBSECTION_TOPCHORD))));
    m_params.bottom.SetName(0, assign::SelectedName(*static_cast<CComboBox*>(GetDlgItem(IDC_TBSECTION_BOTTOMCHORD))));
    // Takes the smaller of the stored and the displayed count, so a grid that was never shaped is
    // not read. With no rows the limit is -1 and the loop does not run.
    const int panels = std::min(static_cast<int>(m_params.PanelCount()), m_grid.GetRowCount() - 1);
    for (int col = 1; col < static_cast<int>(kHeadingCount) && col < m_grid.GetColumnCount(); ++col) {
        auto& list = m_params.lists[static_cast<std::size_t>(MIRU_TrussBeamSectionAssignParams::ListOfColumn(col) - 1)];
        for (int row = 1; row <= panels; ++row) list.SetName(row - 1, assign::CellName(m_grid, row, col));
    }
}

void MIRU_Dlg_TrussBeamSectionAssign::OnGridDblClick(NMHDR* notify, LRESULT* result) {
    *result = 0;
    const int column = assign::HeadingColumn(notify);
    // The column also indexes m_headings below, so both its range and the heading count are
    // checked first.
    if (column < 0 || m_headings.size() != kHeadingCount || column >= static_cast<int>(kHeadingCount)) return;
    // GetRowCount() - 2 is the highest number in column 0: 6 rows with the heading give 4. The
    // editor is held in the base class's m_columnEditor, whose window the base destructor closes.
    MIRU_OpenArrayColModify(m_columnEditor, this, m_title + L"：" + m_headings[static_cast<std::size_t>(column)],
                            m_grid.GetRowCount() - 2, 0, column, {}, assign::ToCStrings(assign::MemberChoices()),
                            ArrayColModify_Choice);
}

void MIRU_Dlg_TrussBeamSectionAssign::ApplyColumnResults(int column, const std::map<int, std::string>& names) {
    m_params.ApplyColumnResults(column, names);
}

void MIRU_Dlg_TrussBeamSectionAssign::GetResult(KX_ID& topChord, KX_ID& bottomChord, std::vector<KX_ID>& list1,
                                                std::vector<KX_ID>& list2, std::vector<KX_ID>& list3,
                                                std::vector<KX_ID>& list4, std::vector<KX_ID>& list5) const {
    // The lists go through a local array, so the caller's five vectors are overwritten only once
    // the struct has reported success. Array index i belongs to list i + 1, the same order the
    // constructor passes to FromIds.
    std::array<std::vector<KX_ID>, 5> ids;
    if (!m_params.GetResult(topChord, bottomChord, ids)) return;
    list1 = ids[0];
    list2 = ids[1];
    list3 = ids[2];
    list4 = ids[3];
    list5 = ids[4];
}
