// The two grids of the triangular lattice ground-wire column editor: the segment grid (filled from the
// segment and web lists, read back, its row buttons, the left/right reversal, its notifications and the
// column editor's results) and the hang-line grid of the shown program.
#include <algorithm>
#include <cmath>
#include <map>

#include "core/MIRU_TypedNumber.h"
#include "editors/common/MIRU_LatticeSegmentGrid.h"
#include "editors/gclr/MIRU_Dlg_GCLR_Truss3.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "platform.h"

namespace {

// A size cell left empty, zero or negative is interpolated by the column.
double SizeCell(const CString& text) {
    // An empty cell is settled before parsing. After that, -5, 0 and 0.0005 all become -1, while
    // 250 stays 250. A NaN fails both comparisons and is returned as it is.
    if (text.IsEmpty()) return -1.0;
    const double value = TypedNumberOrNaN(text);
    return value < 0.0 || std::fabs(value) < 0.001 ? -1.0 : value;
}

} // namespace

// --- the segment grid --------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::FillSegmentGrid() {
    const std::vector<TrussSegmentSize>& segments = m_params.segments;
    const std::vector<LatticeWebTypes>& webs = m_params.webs;
    // Segments and webs are parallel lists, one web entry for each segment. If their lengths
    // differ, the grid keeps its old contents, since rows could not be paired.
    if (webs.size() != segments.size()) return;
    const std::vector<miru::latticesegments::GridRow> rows =
        miru::latticesegments::GridRows(miru::latticesegments::Plan::Triangle, segments, webs);
    const wchar_t* const headers[kColumnCount] = {L"节点",     L"高度",     L"正面宽度", L"左右面宽",
                                                  L"正面斜杆", L"左右斜杆", L"横隔段"};
    miru::latticesegments::FillSegmentGrid(m_grid, headers, rows,
                                           {m_webBitmapIds, m_crossSectionBitmapIds, &m_imageWidth});
}

// Rebuilds both lists from the grid, so it must run before any change that starts from m_params; a
// refill without it would drop what was typed.
void MIRU_Dlg_GCLR_Truss3::ReadSegmentGrid() {
    // A grid that has not been filled yet has another column count. Returning here keeps the
    // loaded lists from being replaced by empty ones.
    if (m_grid.GetColumnCount() != kColumnCount) return;
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> webs;
    // The grid shows the column from the top down, while the lists run from the bottom up. With
    // three segments, row 3 becomes index 0 and row 1 becomes index 2. Row 0 is the header.
    for (int r = m_grid.GetRowCount() - 1; r >= 1; --r) {
        TrussSegmentSize size;
        size.length = TypedNumberOrNaN(m_grid.GetItemText(r, kColLength));
        size.width = SizeCell(m_grid.GetItemText(r, kColWidth));
        size.height = SizeCell(m_grid.GetItemText(r, kColHeight));
        LatticeWebTypes web;
        // One picture stands for two faces: the front cell sets front and back alike, and the
        // sides cell sets left and right.
        web.FrontWebMemberType = web.BackWebMemberType =
            miru::gclr3::PictureToWebPattern(m_grid.GetItemImage(r, kColFront));
        web.LeftWebMemberType = web.RightWebMemberType =
            miru::gclr3::PictureToWebPattern(m_grid.GetItemImage(r, kColSides));
        web.HoriCrossSectionType = miru::gclr3::PictureToCrossSection(m_grid.GetItemImage(r, kColCrossSection));
        segments.push_back(size);
        webs.push_back(web);
    }
    m_params.segments = segments;
    m_params.webs = webs;
    // The number of segments may have changed, so the chords are brought back in line once the new
    // lists are in place.
    m_params.RealignChords();
}

int MIRU_Dlg_GCLR_Truss3::SelectedRow() const {
    const CellRange range = m_grid.GetSelectedCellRange();
    return range.IsValid() ? range.GetMinRow() : -1;
}

// For changes to the lists themselves. The hang-line grid is refilled as well, because the hang
// points are tied to the top of the lattice. Call it only after m_params is complete, since it
// overwrites the segment grid.
void MIRU_Dlg_GCLR_Truss3::AfterSegmentChange() {
    FillSegmentGrid();
    FillHangLineGrid();
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnAddRow() {
    if (m_params.segments.empty()) return;
    ReadSegmentGrid();
    if (!m_params.AddSegment()) return;
    AfterSegmentChange();
}

void MIRU_Dlg_GCLR_Truss3::OnInsertRow() {
    const int n = static_cast<int>(m_params.segments.size());
    const int row = SelectedRow();
    // Row and list index can be converted only while the grid and the lists have the same length.
    // Row 0 is the header and -1 means no selection, so both are turned away.
    if (!m_params.SegmentsConsistent() || m_grid.GetRowCount() - 1 != n || row < 1 || row > n) return;
    ReadSegmentGrid();
    // Turns a grid row into a list index: with n = 4, row 1 (the top) gives 3 and row 4 (the
    // bottom) gives 0.
    if (!m_params.InsertSegment(static_cast<std::size_t>(n - row))) return;
    AfterSegmentChange();
}

void MIRU_Dlg_GCLR_Truss3::OnDeleteRow() {
    const int n = static_cast<int>(m_params.segments.size());
    const int row = SelectedRow();
    if (!m_params.SegmentsConsistent() || m_grid.GetRowCount() - 1 != n || row < 1 || row > n) return;
    ReadSegmentGrid();
    if (!m_params.DeleteSegment(static_cast<std::size_t>(n - row))) return;
    AfterSegmentChange();
    // Keeps a row selected so that deleting can go on. After deleting row 4 of 4, three rows
    // remain, so min(4, 3) selects row 3; deleting row 2 selects the row that moved up into its
    // place.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

void MIRU_Dlg_GCLR_Truss3::OnLeftRightReverse() {
    // The grid is not read first. The lists already hold its edits, because OnGridEndEdit and
    // OnGridSelChanged read them as they happen.
    m_params.SetLeftRightReverse(IsItemChecked(IDC_LR_REVERSE));
    FillSegmentGrid();
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const BOOL enable = notice->item.row > 0 ? TRUE : FALSE;
    for (int id : {IDC_INSERT_ROW, IDC_DELETE_ROW})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    // Clicking the header drops the selection, so SelectedRow returns -1, in step with the two
    // buttons just greyed.
    if (notice->item.row == 0) m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, FALSE);
}

void MIRU_Dlg_GCLR_Truss3::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    // Only the three number columns are handled here. Picture columns report through
    // OnGridSelChanged.
    if (column < kColLength || column > kColHeight) return;
    ReadSegmentGrid();
    if (column == kColLength) {
        // The hang points sit at the lattice top.
        m_params.FollowLatticeHeight();
        FillHangLineGrid();
    }
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Picture cells only. The grid is read but not refilled, so the cell just changed is left
    // alone.
    if (notice->item.column <= kColHeight) return;
    ReadSegmentGrid();
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    // Only the header opens the column editor. The node and width columns have no title and return
    // without opening anything.
    if (notice->item.row != 0) return;
    const wchar_t* stem = nullptr;
    switch (column) {
    case kColLength: stem = L"：高度"; break;
    case kColFront: stem = L"：正面斜杆"; break;
    case kColSides: stem = L"：左右斜杆"; break;
    case kColCrossSection: stem = L"：横隔段"; break;
    default: return;
    }
    const std::vector<int>& pictures = column == kColCrossSection ? m_crossSectionBitmapIds : m_webBitmapIds;
    // The column number passed here is what OnArrayColModified receives as its tag, and the row
    // count less the header is the number of segments. The last argument is 1 only for the height
    // column, whose results are numbers, not pictures.
    MIRU_OpenArrayColModify(m_arrayColModify, this, Title(stem), m_grid.GetRowCount() - 1, 1, column, pictures,
                            {}, column == kColLength ? 1 : 0);
}

LRESULT MIRU_Dlg_GCLR_Truss3::OnArrayColModified(WPARAM tag, LPARAM) {
    std::map<int, double> lengths;
    // Numbers are fetched only for the height column. If they cannot be read, the user is warned
    // and nothing is changed.
    if (tag == static_cast<WPARAM>(kColLength) && !MIRU_Dlg_ArrayColModify::GetNumberResults(lengths)) {
        Warn(L"段高度不正确，请更改！");
        return 0;
    }
    const std::map<int, int> pictures =
        tag == static_cast<WPARAM>(kColLength) ? std::map<int, int>() : MIRU_Dlg_ArrayColModify::GetIntResults();
    // Taken from the box before the results are applied, so they are applied under the direction
    // shown on screen.
    m_params.leftRightReverse = IsItemChecked(IDC_LR_REVERSE);
    if (!m_params.ApplyColumnResults(static_cast<int>(tag), pictures, lengths)) return 0;
    AfterSegmentChange();
    return 0;
}

// --- the hang-line grid ------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::FillHangLineGrid() {
    const std::vector<GCLRHangLineRow>& rows = m_params.rows;
    const int m = static_cast<int>(rows.size());
    m_hangGrid.DeleteAllItems();
    // One row more than the program has, for the header; a program without rows leaves just the
    // header.
    m_hangGrid.SetRowCount(m + 1);
    m_hangGrid.SetColumnCount(4);
    m_hangGrid.SetFixedRowCount(1);
    const wchar_t* headers[4] = {L"序号", L"挂线高度", L"挂线方向", L"是否挂线"};
    for (int c = 0; c < 4; ++c) m_hangGrid.SetItemText(0, c, headers[c]);
    for (int k = 1; k <= m; ++k) {
        const GCLRHangLineRow& row = rows[static_cast<std::size_t>(k - 1)];
        m_hangGrid.SetItemTextFmt(k, 0, L"%d", k);
        m_hangGrid.SetItemTextFmt(k, 1, L"%g", row.height);
        m_hangGrid.SetItemTextFmt(k, 2, L"%g", row.angle);
        for (int c = 0; c < 3; ++c)
            m_hangGrid.SetItemState(k, c, m_hangGrid.GetItemState(k, c) | GridCellState::ReadOnly);
        // The cell type is set before the cell is fetched, because the cast below succeeds only on
        // a check cell.
        m_hangGrid.SetCellType(k, 3, RUNTIME_CLASS(CGridCellCheck));
        if (auto* check = dynamic_cast<CGridCellCheck*>(m_hangGrid.GetCell(k, 3))) {
            check->SetCheck(row.used ? TRUE : FALSE);
            check->SetCellEditable(0);
            check->SetColumnModify(0);
        }
    }
    CRect client;
    m_hangGrid.GetClientRect(&client);
    // The number column takes 35 pixels and the others share the rest. A client width of 435
    // leaves 400, split into 132, 132 and 136.
    const int rest = client.Width() - 35;
    m_hangGrid.SetColumnWidth(0, 35);
    m_hangGrid.SetColumnWidth(1, static_cast<int>(0.33 * rest));
    m_hangGrid.SetColumnWidth(2, static_cast<int>(0.33 * rest));
    m_hangGrid.SetColumnWidth(3, static_cast<int>(0.34 * rest));
}

void MIRU_Dlg_GCLR_Truss3::ReadHangLineGrid() {
    // As with the segment grid, a grid that was never filled must not empty the rows.
    if (m_hangGrid.GetColumnCount() != 4) return;
    std::vector<GCLRHangLineRow> rows;
    for (int r = 1; r < m_hangGrid.GetRowCount(); ++r) {
        const auto* check = dynamic_cast<CGridCellCheck*>(m_hangGrid.GetCell(r, 3));
        rows.emplace_back(TypedNumberOrNaN(m_hangGrid.GetItemText(r, 1)), TypedNumberOrNaN(m_hangGrid.GetItemText(r, 2)),
                          check && check->GetCheck() != FALSE);
    }
    m_params.rows = rows;
}

void MIRU_Dlg_GCLR_Truss3::OnHangGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.row < 1) return;
    // Any click on a body row reads the whole grid, but only the check column triggers a redraw.
    ReadHangLineGrid();
    if (notice->item.column == 3) UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnHangGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.row < 1 || (notice->item.column != 1 && notice->item.column != 2)) return;
    ReadHangLineGrid();
    UpdatePreview(false);
}
