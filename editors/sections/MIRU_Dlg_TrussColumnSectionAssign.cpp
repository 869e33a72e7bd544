/*
 * Fills a grid with four columns of section names, one row per segment, and stores the user's
 * choices as names in m_params. FillGrid and SaveToMembers are the two directions of that
 * exchange, and both do nothing with the cells when the input lists had different lengths. A
 * double-click on a heading opens the column editor, whose results arrive through
 * ApplyColumnResults and go into the same name lists. Names become ids only in GetResult.
 */
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"

#include <array>

#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

namespace {
namespace assign = miru::sectionassign;
// Must equal the size of the lists array in the parameters, as it bounds the indices into it.
// Column 0 holds the segment number, so group g is grid column g.
constexpr int kGroups = 4;
} // namespace

IMPLEMENT_DYNAMIC(MIRU_Dlg_TrussColumnSectionAssign, MIRU_Dlg_SectionListAssign)

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussColumnSectionAssign, MIRU_Dlg_SectionListAssign)
    ON_NOTIFY(NM_DBLCLK, IDC_TCSECTION_GRID, &MIRU_Dlg_TrussColumnSectionAssign::OnGridDblClick)
END_MESSAGE_MAP()

MIRU_Dlg_TrussColumnSectionAssign::MIRU_Dlg_TrussColumnSectionAssign(const CString& title,
                                                                     const std::vector<KX_ID>& list1,
                                                                     const std::vector<KX_ID>& list2,
                                                                     const std::vector<KX_ID>& list3,
                                                                     const std::vector<KX_ID>& list4, CWnd* parent)
    : MIRU_Dlg_SectionListAssign(IDD_MIRU_TRUSSCOLUMNSECTIONASSIGN, IDC_TCSECTION_GRID, title, parent),
      m_params(MIRU_TrussColumnSectionAssignParams::FromIds({list1, list2, list3, list4})) {}

void MIRU_Dlg_TrussColumnSectionAssign::FillGrid() {
    // The general set-up runs even for invalid inputs; only the rows and headings are left out
    // then.
    assign::SetupGrid(m_grid);
    if (!m_params.valid) return;
    const std::vector<CString> choices = assign::ToCStrings(assign::MemberChoices());
    const int segments = static_cast<int>(m_params.SegmentCount());
    assign::ShapeGrid(m_grid, segments + 1, MIRU_TrussColumnSectionAssignParams::Headings(
                                                std::wstring(static_cast<const wchar_t*>(m_title))));
    for (int row = 1; row <= segments; ++row) {
        assign::SetNumberCell(m_grid, row, 0, row);
        for (int col = 1; col <= kGroups; ++col)
            assign::SetChoiceCell(m_grid, row, col,
                                  StdStringToCString(m_params.lists[static_cast<std::size_t>(col - 1)].names[static_cast<std::size_t>(row - 1)]),
                                  choices);
    }
    assign::SetColumnWidths(m_grid, 0.25);
    UpdateData(FALSE);
}

void MIRU_Dlg_TrussColumnSectionAssign::SaveToMembers() {
    UpdateData(TRUE);
    if (!m_params.valid) return;
    // The smaller of the two counts is used so that neither the name lists nor the grid is read
    // past its end, for instance when the grid has not been shaped yet. Grid row r belongs to
    // entry r - 1.
    const int segments = std::min(static_cast<int>(m_params.SegmentCount()), m_grid.GetRowCount() - 1);
    for (int col = 1; col <= kGroups && col < m_grid.GetColumnCount(); ++col)
        for (int row = 1; row <= segments; ++row)
            m_params.lists[static_cast<std::size_t>(col - 1)].SetName(row - 1, assign::CellName(m_grid, row, col));
}

void MIRU_Dlg_TrussColumnSectionAssign::OnGridDblClick(NMHDR* notify, LRESULT* result) {
    *result = 0;
    const int column = assign::HeadingColumn(notify);
    // Keeps the column within 1 to 4, which also makes it a valid index into the five headings. A
    // double-click elsewhere, or on the number column, opens nothing.
    if (column < 1 || column > kGroups) return;
    const std::vector<std::wstring> headings =
        MIRU_TrussColumnSectionAssignParams::Headings(std::wstring(static_cast<const wchar_t*>(m_title)));
    // The row count without the heading is the number of segments. They are numbered from 1 here,
    // and MIRU_TrussColumnSectionAssignParams::ApplyColumnResults uses the same base when it
    // stores the results.
    MIRU_OpenArrayColModify(m_columnEditor, this,
                            m_title + L"：" + headings[static_cast<std::size_t>(column)].c_str(),
                            m_grid.GetRowCount() - 1, 1, column, {}, assign::ToCStrings(assign::MemberChoices()),
                            ArrayColModify_Choice);
}

void MIRU_Dlg_TrussColumnSectionAssign::ApplyColumnResults(int column, const std::map<int, std::string>& names) {
    m_params.ApplyColumnResults(column, names);
}

void MIRU_Dlg_TrussColumnSectionAssign::GetResult(std::vector<KX_ID>& list1, std::vector<KX_ID>& list2,
                                                  std::vector<KX_ID>& list3, std::vector<KX_ID>& list4) const {
    // The ids are collected in a local array first, so the four outputs are assigned together or
    // not at all.
    std::array<std::vector<KX_ID>, 4> ids;
    if (!m_params.GetResult(ids)) return;
    list1 = ids[0];
    list2 = ids[1];
    list3 = ids[2];
    list4 = ids[3];
}
