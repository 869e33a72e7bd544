// The segment grid, the hang-line grid and the program panel of the rectangular-lattice ground-wire column
// editor: filling them from the working values, reading them back, the row buttons, the reversal boxes, the
// column editor's results and the program buttons.
#include <algorithm>
#include <cmath>

#include "core/MIRU_TypedNumber.h"
#include "editors/common/MIRU_LatticeSegmentGrid.h"
#include "editors/gclr/MIRU_Dlg_GCLR_Truss4.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "platform.h"

namespace {

constexpr int kColumnCount = 7;

// The value a cell shows: `current` while the cell shows the text `current` is shown as.
double CellNumber(const CString& text, double current, const char* format) {
    // Keeps the exact value behind a rounded display: 2999.6 shown with "%.0f" reads "3000", and
    // as long as the cell says "3000" the result is 2999.6. A NaN in `current` stands for no
    // earlier value, and the text is then parsed.
    if (std::isfinite(current) && CStringToStdString(text) == strFmt(format, current)) return current;
    return TypedNumberOrNaN(text);
}

// A width cell: a value that is negative, almost zero or missing means "follow the taper".
double WidthFrom(const CString& text, double current) {
    if (text.IsEmpty()) return -1.0;
    const double value = CellNumber(text, current, "%.0f");
    // Negative and near-zero values all become -1.0, the same as an empty cell: -5 and 0.0005 both
    // give -1.0. A NaN from unreadable text fails both comparisons and is returned as NaN.
    if (value < 0.0 || std::fabs(value) < 0.001) return -1.0;
    return value;
}

std::int64_t Mirrored(std::int64_t code, bool reversed) {
    return reversed ? miru::latticesegments::MirrorPattern(code) : code;
}

} // namespace

// --- segment grid ---------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::FillGrid() {
    const std::vector<TrussSegmentSize>& segments = m_params.segments;
    const std::vector<LatticeWebTypes>& webs = m_params.webs;
    // The two lists are parallel, one web record per segment; when their lengths differ the grid
    // keeps what it shows.
    if (segments.size() != webs.size()) return;
    const std::vector<miru::latticesegments::GridRow> rows =
        miru::latticesegments::GridRows(miru::latticesegments::Plan::Rectangle, segments, webs);
    const wchar_t* const headers[kColumnCount] = {L"节点",     L"高度",     L"前后面宽", L"左右面宽",
                                                  L"前后斜杆", L"左右斜杆", L"横隔段"};
    miru::latticesegments::FillSegmentGrid(m_grid, headers, rows,
                                           {m_faceBitmapIds, m_diaphragmBitmapIds, &m_imageWidth});
}

void MIRU_Dlg_GCLR_Truss4::ReadGrid() {
    const int rows = m_grid.GetRowCount() - 1;
    // A grid without even its header row has not been filled, so the working values stay as they
    // are.
    if (rows < 0) return;
    // The cells of the rows as filled keep the exact values they were filled from.
    const bool same = rows == static_cast<int>(m_params.segments.size());
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> webs;
    const bool frontBack = IsItemChecked(IDC_GCLR4_FRONTBACKREVERSE);
    const bool leftRight = IsItemChecked(IDC_GCLR4_LEFTRIGHTREVERSE);
    for (int r = rows; r >= 1; --r) {
        // Grid rows run opposite to the segment list: with four rows, row 4 is segment 0 and row 1
        // is segment 3. Walking r downwards therefore appends the segments in list order.
        const std::size_t i = static_cast<std::size_t>(rows - r);
        // When the row count no longer matches, row and segment cannot be paired, so NaN makes
        // CellNumber parse each text afresh.
        const TrussSegmentSize old = same ? m_params.segments[i] : TrussSegmentSize(NAN, NAN, NAN);
        TrussSegmentSize size;
        size.length = CellNumber(m_grid.GetItemText(r, kColLength), old.length, "%.0f");
        size.width = WidthFrom(m_grid.GetItemText(r, kColWidth), old.width);
        size.height = WidthFrom(m_grid.GetItemText(r, kColHeight), old.height);
        segments.push_back(size);
        LatticeWebTypes p;
        p.FrontWebMemberType = miru::gclr4::PictureToPattern(m_grid.GetItemImage(r, kColFrontBack));
        // The grid shows one picture for front and back together; the back code is derived from
        // the front one, mirrored while the box is checked. Left and right work the same way.
        p.BackWebMemberType = Mirrored(p.FrontWebMemberType, frontBack);
        p.LeftWebMemberType = miru::gclr4::PictureToPattern(m_grid.GetItemImage(r, kColLeftRight));
        p.RightWebMemberType = Mirrored(p.LeftWebMemberType, leftRight);
        p.HoriCrossSectionType = miru::gclr4::PictureToDiaphragm(m_grid.GetItemImage(r, kColDiaphragm));
        // A code the grid has no picture for stays as it was.
        if (same) {
            const LatticeWebTypes& before = m_params.webs[i];
            // Zero on both sides means that the old code had no picture and the cell still yields
            // no pattern. A picture chosen since then gives a non-zero pattern and wins. The pair
            // is restored together, so the back code comes from the old record and not from
            // mirroring a zero.
            if (miru::gclr4::PatternToPicture(before.FrontWebMemberType) == 0 && p.FrontWebMemberType == 0) {
                p.FrontWebMemberType = before.FrontWebMemberType;
                p.BackWebMemberType = before.BackWebMemberType;
            }
            if (miru::gclr4::PatternToPicture(before.LeftWebMemberType) == 0 && p.LeftWebMemberType == 0) {
                p.LeftWebMemberType = before.LeftWebMemberType;
                p.RightWebMemberType = before.RightWebMemberType;
            }
            if (miru::gclr4::DiaphragmToPicture(before.HoriCrossSectionType) == 0 && p.HoriCrossSectionType == 0)
                p.HoriCrossSectionType = before.HoriCrossSectionType;
        }
        webs.push_back(p);
    }
    // Both lists are replaced in one call, with one entry per grid row each, which keeps them
    // parallel for FillGrid.
    m_params.SetGrid(segments, webs);
}

int MIRU_Dlg_GCLR_Truss4::SelectedRow() const {
    // A selection over several rows counts as its topmost row. Row 0 is the header and -1 means no
    // selection, so callers accept a row only from 1 upwards.
    const CellRange range = m_grid.GetSelectedCellRange();
    return range.IsValid() ? range.GetMinRow() : -1;
}

void MIRU_Dlg_GCLR_Truss4::AfterSegmentChange() {
    // Both grids are rewritten from m_params, so cell contents not yet read back are lost here;
    // the row buttons call ReadGrid before they change the segments.
    FillGrid();
    FillHangLineGrid();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnAddSegment() {
    if (!m_params.SegmentsConsistent()) return;
    ReadGrid();
    if (m_params.AppendSegment()) AfterSegmentChange();
}

void MIRU_Dlg_GCLR_Truss4::OnInsertSegment() {
    const int row = SelectedRow();
    const int n = static_cast<int>(m_params.segments.size());
    // The index n - row is meaningful only while the grid has exactly one row per segment plus the
    // header.
    if (!m_params.SegmentsConsistent() || row < 1 || row > m_grid.GetRowCount() - 1 || m_grid.GetRowCount() != n + 1)
        return;
    ReadGrid();
    // Turns the grid row into a segment index: with n = 4, row 1 gives 3 and row 4 gives 0.
    if (m_params.InsertSegment(n - row)) AfterSegmentChange();
}

void MIRU_Dlg_GCLR_Truss4::OnDeleteSegment() {
    const int row = SelectedRow();
    const int n = static_cast<int>(m_params.segments.size());
    if (!m_params.SegmentsConsistent() || row < 1 || row > m_grid.GetRowCount() - 1 || m_grid.GetRowCount() != n + 1)
        return;
    // Typed values are stored first, because AfterSegmentChange refills the grid from m_params.
    ReadGrid();
    if (!m_params.DeleteSegment(n - row)) return;
    AfterSegmentChange();
    // The same row number is selected again, limited to the last row left: after deleting row 4 of
    // 4 it is row 3, after deleting row 2 it stays 2.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

void MIRU_Dlg_GCLR_Truss4::OnFrontBackReverse() {
    // The box state goes into m_params first, because FillGrid draws from there and not from the
    // boxes.
    m_params.SetFrontBackReversed(IsItemChecked(IDC_GCLR4_FRONTBACKREVERSE));
    FillGrid();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnLeftRightReverse() {
    m_params.SetLeftRightReversed(IsItemChecked(IDC_GCLR4_LEFTRIGHTREVERSE));
    FillGrid();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The grid sends a GridNotify whose address arrives as the NMHDR pointer, so the cast gives
    // access to the clicked cell.
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Inserting and deleting need a segment row. A click on the header disables both buttons and
    // clears the selection, after which SelectedRow has no segment row to offer.
    const BOOL enable = notice->item.row != 0 ? TRUE : FALSE;
    for (int id : {IDC_GCLR4_INSERT, IDC_GCLR4_DELETE})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    if (notice->item.row == 0) m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, FALSE);
}

void MIRU_Dlg_GCLR_Truss4::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int column = reinterpret_cast<const GridNotify*>(header)->item.column;
    // Only the typed number columns are handled here; the picture columns to their right are left
    // to OnGridSelChanged.
    if (column < kColLength || column > kColHeight) return;
    // The new lengths must be in m_params before FollowLatticeHeight adjusts the hang points to
    // them, and the hang-line grid is refilled only after that.
    ReadGrid();
    // The hang points stay at the top of the lattice.
    m_params.FollowLatticeHeight();
    FillHangLineGrid();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The counterpart of OnGridEndEdit: it takes the columns beyond kColHeight, whose pictures
    // change by selection and not by typing. They do not affect the lattice height, so the
    // hang-line grid is left alone.
    if (reinterpret_cast<const GridNotify*>(header)->item.column <= kColHeight) return;
    ReadGrid();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    // Only a double click on a header opens the column editor; columns without a title below, such
    // as the widths, do not open it either.
    if (notice->item.row != 0) return;
    const bool ground = IsItemChecked(IDC_GCLR4_GROUNDCOLUMN);
    const wchar_t* title = nullptr;
    switch (column) {
    case kColLength: title = ground ? L"矩形格构地线柱：高度" : L"矩形格构避雷针：高度"; break;
    case kColFrontBack: title = ground ? L"矩形格构地线柱：前后斜杆" : L"矩形格构避雷针：前后斜杆"; break;
    case kColLeftRight: title = ground ? L"矩形格构地线柱：左右斜杆" : L"矩形格构避雷针：左右斜杆"; break;
    case kColDiaphragm: title = ground ? L"矩形格构地线柱：横隔段" : L"矩形格构避雷针：横隔段"; break;
    default: return;
    }
    // The column number is handed over here, and OnArrayColModify reads its message tag as a
    // column number to decide which results to apply.
    MIRU_OpenArrayColModify(m_arrayColModify, this, title, m_grid.GetRowCount() - 1, 1, column,
                            column == kColDiaphragm ? m_diaphragmBitmapIds : m_faceBitmapIds, {},
                            column == kColLength ? 1 : 0);
}

LRESULT MIRU_Dlg_GCLR_Truss4::OnArrayColModify(WPARAM tag, LPARAM) {
    const int column = static_cast<int>(tag);
    // The flags are taken from the boxes before anything is applied, so that m_params agrees with
    // what the dialog shows.
    m_params.frontBackReverse = IsItemChecked(IDC_GCLR4_FRONTBACKREVERSE);
    m_params.leftRightReverse = IsItemChecked(IDC_GCLR4_LEFTRIGHTREVERSE);
    if (column == kColLength) {
        std::map<int, std::string> texts;
        for (const auto& [node, text] : MIRU_Dlg_ArrayColModify::GetTextResults())
            texts[node] = CStringToStdString(CString(text));
        // On refusal the handler returns before any refill, so both grids and the preview keep
        // their former state.
        if (!m_params.ApplyColumnTexts(texts)) {
            Warn(L"段高度不正确，请更改！");
            return 0;
        }
        // Of the columns edited this way only the lengths concern the hang points, so only this
        // branch refills their grid.
        FillHangLineGrid();
    } else if (!m_params.ApplyColumnPictures(column, MIRU_Dlg_ArrayColModify::GetIntResults())) {
        return 0;
    }
    FillGrid();
    RedrawPreviewKeepingCamera();
    return 0;
}

// --- hang-line grid -------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::FillHangLineGrid() {
    const std::vector<GCLRHangLineRow>& rows = m_params.rows;
    m_hangGrid.DeleteAllItems();
    m_hangGrid.SetRowCount(static_cast<int>(rows.size()) + 1);
    m_hangGrid.SetColumnCount(4);
    m_hangGrid.SetFixedRowCount(1);
    const wchar_t* headers[4] = {L"序号", L"挂线高度", L"挂线方向", L"是否挂线"};
    for (int c = 0; c < 4; ++c) m_hangGrid.SetItemText(0, c, headers[c]);
    for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
        const GCLRHangLineRow& row = rows[static_cast<std::size_t>(k - 1)];
        m_hangGrid.SetItemTextFmt(k, 0, L"%d", k);
        m_hangGrid.SetItemTextFmt(k, 1, L"%g", row.height);
        m_hangGrid.SetItemTextFmt(k, 2, L"%g", row.angle);
        for (int c = 0; c < 3; ++c)
            m_hangGrid.SetItemState(k, c, m_hangGrid.GetItemState(k, c) | GridCellState::ReadOnly);
        // The cell type has to be set before GetCell, otherwise the cast below yields null and the
        // check mark is not shown.
        m_hangGrid.SetCellType(k, 3, RUNTIME_CLASS(CGridCellCheck));
        if (auto* check = dynamic_cast<CGridCellCheck*>(m_hangGrid.GetCell(k, 3))) {
            check->SetCheck(row.used ? TRUE : FALSE);
            check->SetColumnModify(0);
        }
    }
    CRect client;
    m_hangGrid.GetClientRect(&client);
    // The number column takes 35 pixels and the others share the rest, rounded down so that the
    // sum stays within the client width: 345 leaves 310, split into 102, 102 and 105.
    const int rest = client.Width() - 35;
    m_hangGrid.SetColumnWidth(0, 35);
    m_hangGrid.SetColumnWidth(1, static_cast<int>(rest * 0.33));
    m_hangGrid.SetColumnWidth(2, static_cast<int>(rest * 0.33));
    m_hangGrid.SetColumnWidth(3, static_cast<int>(rest * 0.34));
}

void MIRU_Dlg_GCLR_Truss4::ReadHangLineGrid() {
    const int rows = m_hangGrid.GetRowCount() - 1;
    if (rows < 0) return;
    // As in ReadGrid, unchanged row counts allow exact values to survive the display: a height of
    // 12345.678 shown by "%g" as "12345.7" comes back as 12345.678.
    const bool same = rows == static_cast<int>(m_params.rows.size());
    std::vector<GCLRHangLineRow> read;
    for (int k = 1; k <= rows; ++k) {
        const GCLRHangLineRow old =
            same ? m_params.rows[static_cast<std::size_t>(k - 1)] : GCLRHangLineRow(NAN, NAN, false);
        GCLRHangLineRow row;
        row.height = CellNumber(m_hangGrid.GetItemText(k, 1), old.height, "%g");
        row.angle = CellNumber(m_hangGrid.GetItemText(k, 2), old.angle, "%g");
        auto* check = dynamic_cast<CGridCellCheck*>(m_hangGrid.GetCell(k, 3));
        // A cell that is not a check cell counts as not used.
        row.used = check && check->GetCheck() != FALSE;
        read.push_back(row);
    }
    m_params.rows = read;
}

void MIRU_Dlg_GCLR_Truss4::OnHangGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.row < 1) return;
    ReadHangLineGrid();
    // Only column 3 holds a check mark, so clicks elsewhere leave the preview as it is.
    if (notice->item.column == 3) RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnHangGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.row < 1 || (notice->item.column != 1 && notice->item.column != 2)) return;
    ReadHangLineGrid();
    RedrawPreviewKeepingCamera();
}

// --- program panel --------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::ShowPrograms(const std::string& select) {
    m_programList.ResetContent();
    const std::vector<std::string> names = m_params.ProgramNames();
    for (const std::string& name : names) m_programList.AddString(CString(AStrToWStr(name).c_str()));
    if (names.empty()) return;
    // The search is for the whole text from the start of the list. A name that is not found gives
    // a negative index, and the first entry is selected instead.
    const int at = select.empty() ? 0 : m_programList.FindStringExact(-1, CString(AStrToWStr(select).c_str()));
    m_programList.SetCurSel(at < 0 ? 0 : at);
}

std::string MIRU_Dlg_GCLR_Truss4::SelectedProgram() const {
    const int selected = m_programList.GetCurSel();
    if (selected < 0) return {};
    CString text;
    m_programList.GetText(selected, text);
    return CStringToStdString(text);
}

void MIRU_Dlg_GCLR_Truss4::OnAddProgram() {
    // The check marks are read first, so the new program takes the rows exactly as shown.
    // Selecting it afterwards needs no refill, since the grid already shows its rows.
    ReadHangLineGrid();
    const std::string added = miru::gclrprograms::Add(m_params.programs, m_params.rows);
    ShowPrograms(added);
}

void MIRU_Dlg_GCLR_Truss4::OnModifyProgram() {
    const std::string name = SelectedProgram();
    ReadHangLineGrid();
    // With no program listed there is nothing to store the rows in.
    if (name.empty()) return;
    (void)miru::gclrprograms::Store(m_params.programs, name, m_params.rows);
}

void MIRU_Dlg_GCLR_Truss4::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    // The check runs before the list is touched, so a program still in use keeps its record and
    // stays selected.
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        MessageBox(L"改挂线方案已使用，不允许删除！", L"警告", MB_ICONWARNING);
        return;
    }
    if (!miru::gclrprograms::Delete(m_params.programs, name)) return;
    ShowPrograms(std::string());
    const int count = m_programList.GetCount();
    // ShowPrograms has just selected the first entry; this moves the selection to the last one. In
    // an empty list index 0 does not exist and nothing gets selected.
    m_programList.SetCurSel(count > 0 ? count - 1 : 0);
}

void MIRU_Dlg_GCLR_Truss4::OnProgramSelChange() {
    // The chosen program's rows replace the working rows, so check marks that were not stored with
    // OnModifyProgram are dropped.
    m_params.rows = m_params.RowsOf(SelectedProgram());
    FillHangLineGrid();
    RedrawPreviewKeepingCamera();
}
