/*
 * Shows the chord segments as grid rows, one end position and one section name per row, and passes
 * the user's changes to m_params. Adding, inserting and deleting read the grid back through
 * SaveToMembers before they change the segments, and FillGrid redraws only after a change that
 * succeeded. Between commands the grid may therefore hold choices that m_params does not know yet.
 * OnOK takes the same reading step and then commits the names as sections.
 */
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign.h"

#include <cwchar>
#include <string>
#include <utility>

#include "core/MIRU_TypedNumber.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

namespace {

namespace assign = miru::sectionassign;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCellBackground = RGB(255, 255, 224);

CString Number(int n) {
    CString text;
    text.Format(L"%d", n);
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(MIRU_Dlg_TrussColumnChordSectionAssign, CDialogEx)

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussColumnChordSectionAssign, CDialogEx)
    ON_BN_CLICKED(IDC_CHORDSECTION_ADD, &MIRU_Dlg_TrussColumnChordSectionAssign::OnAddSegment)
    ON_BN_CLICKED(IDC_CHORDSECTION_INSERT, &MIRU_Dlg_TrussColumnChordSectionAssign::OnInsertSegment)
    ON_BN_CLICKED(IDC_CHORDSECTION_DELETE, &MIRU_Dlg_TrussColumnChordSectionAssign::OnDeleteSegment)
    ON_NOTIFY(NM_CLICK, IDC_CHORDSECTION_GRID, &MIRU_Dlg_TrussColumnChordSectionAssign::OnGridClick)
END_MESSAGE_MAP()

MIRU_Dlg_TrussColumnChordSectionAssign::MIRU_Dlg_TrussColumnChordSectionAssign(const CString& title,
                                                                               std::vector<ChordSectionRecord> records,
                                                                               CWnd* parent)
    : CDialogEx(IDD_MIRU_TRUSSCOLUMNCHORDSECTIONASSIGN, parent), m_params(std::move(records)), m_title(title) {}

void MIRU_Dlg_TrussColumnChordSectionAssign::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHORDSECTION_GRID, m_grid);
}

BOOL MIRU_Dlg_TrussColumnChordSectionAssign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetWindowText(m_title);
    // No row has been clicked yet, so deletion starts disabled; OnGridClick enables it for a row
    // that may go.
    if (CWnd* button = GetDlgItem(IDC_CHORDSECTION_DELETE)) button->EnableWindow(FALSE);
    FillGrid();
    return TRUE;
}

void MIRU_Dlg_TrussColumnChordSectionAssign::FillGrid() {
    // Without segments or lengths the grid is left unshaped. SaveToMembers has the matching case
    // and accepts a dialog without records at once.
    if (m_params.records.empty() || m_params.lengths.empty()) return;
    const std::vector<CString> sections = assign::ToCStrings(assign::ChordChoices());
    m_grid.DeleteAllItems();
    m_grid.SetGridBkColor(kWhite);
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetListMode(TRUE);
    m_grid.SetFixedRowSelection(FALSE);
    m_grid.SetEndEditNotify(FALSE);

    const std::vector<int> ends = m_params.Ends();
    const std::vector<std::string> names = m_params.Names();
    const int records = static_cast<int>(ends.size());
    std::vector<CString> endChoices;
    // The ends offered are the positions 1 to the count of all lengths: six lengths give the
    // choices 1 to 6 in each row, whatever the neighbouring rows hold. Rebuild deals with ends
    // that are out of order.
    for (int n = 1; n <= static_cast<int>(m_params.lengths.size()); ++n) endChoices.push_back(Number(n));
    assign::ShapeGrid(m_grid, records + 1, {L"序号", L"分段位置", L"截面"});
    for (int row = 1; row <= records; ++row) {
        assign::SetNumberCell(m_grid, row, 0, row);
        assign::SetChoiceCell(m_grid, row, 1, Number(ends[static_cast<std::size_t>(row - 1)]), endChoices);
        assign::SetChoiceCell(m_grid, row, 2, StdStringToCString(names[static_cast<std::size_t>(row - 1)]), sections);
    }
    // The last segment ends at the last panel; its end is not offered.
    m_grid.SetItemState(records, 1, m_grid.GetItemState(records, 1) | assign::kCellReadOnly);
    assign::SetColumnWidths(m_grid, 0.5);
    UpdateData(FALSE);
}

bool MIRU_Dlg_TrussColumnChordSectionAssign::SaveToMembers() {
    UpdateData(TRUE);
    if (m_params.records.empty()) return true;
    std::vector<std::pair<int, std::string>> rows;
    // Row 0 is the heading, so segment k of the records is grid row k + 1. All rows are collected
    // before Rebuild is called, which is why an unreadable end in a late row leaves the records as
    // they were.
    for (int row = 1; row < m_grid.GetRowCount(); ++row) {
        int end = 0;
        // An end that is no whole number changes nothing: the user is warned and mends it.
        if (!ReadTypedInteger(m_grid.GetItemText(row, 1), end)) {
            MessageBox(L"参数不正确，请更改！", L"警告", MB_ICONEXCLAMATION);
            return false;
        }
        rows.emplace_back(end, assign::CellName(m_grid, row, 2));
    }
    if (!rows.empty()) m_params.Rebuild(rows);
    return true;
}

// The result need not be a segment row, for instance when nothing is selected. OnDeleteSegment and
// InsertSegment check the range themselves.
int MIRU_Dlg_TrussColumnChordSectionAssign::SelectedRow() const { return m_grid.GetSelectedCellRange().GetMinRow(); }

void MIRU_Dlg_TrussColumnChordSectionAssign::OnOK() {
    if (!SaveToMembers()) return;
    // Commit is called only here, after a successful read, because it may create sections in the
    // document. The base OnOK is not called; EndDialog closes the dialog directly.
    m_params.Commit();
    EndDialog(IDOK);
}

void MIRU_Dlg_TrussColumnChordSectionAssign::OnAddSegment() {
    if (!SaveToMembers()) return;
    if (m_params.AddSegment()) FillGrid();
}

void MIRU_Dlg_TrussColumnChordSectionAssign::OnInsertSegment() {
    if (!SaveToMembers()) return;
    if (m_params.InsertSegment(SelectedRow())) FillGrid();
}

void MIRU_Dlg_TrussColumnChordSectionAssign::OnDeleteSegment() {
    const int row = SelectedRow();
    // The last segment has no follower to take its lengths. With four segments the grid has five
    // rows, so rows 1 to 3 pass and row 4 is turned down.
    if (row < 1 || row >= m_grid.GetRowCount() - 1) return;
    // The rows as shown count, so that unsaved choices of the other rows survive the deletion.
    if (!SaveToMembers()) return;
    if (m_params.DeleteSegment(row)) FillGrid();
}

void MIRU_Dlg_TrussColumnChordSectionAssign::OnGridClick(NMHDR* notify, LRESULT* result) {
    *result = 0;
    const auto* click = reinterpret_cast<const GridNotify*>(notify);
    const int row = click->item.row;
    // The same range as in OnDeleteSegment, so the button is enabled just for the rows that the
    // command accepts; change both together.
    const bool deletable = row >= 1 && row < m_grid.GetRowCount() - 1;
    if (CWnd* button = GetDlgItem(IDC_CHORDSECTION_DELETE)) button->EnableWindow(deletable ? TRUE : FALSE);
    // A click on the heading clears the selection, so that no segment stays selected while the
    // delete button is disabled.
    if (row == 0) m_grid.SetSelectedRange(-1, -1, -1, -1);
}
