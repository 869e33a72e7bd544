// The panel grid of the truss-beam editors: filling it from the node and panel lists by the kind's end
// rules, reading it back, the row buttons, the boxes that change the lists and the grid's notifications,
// and the column editor's results.
#include <algorithm>
#include <map>

#include "core/MIRU_TypedNumber.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamEditor.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "platform.h"

namespace {

// ReadPanelGrid compares cell text with this string to tell an unavailable cell from one with a
// value, so filling and reading must use the same constant.
const wchar_t* const kDash = L"—";
constexpr UINT kHeaderFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT kDashPictureFormat = DT_WORDBREAK | DT_NOPREFIX;

} // namespace

// The flag is added to the cell's present state, so its other state bits stay as they are.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::SetRowReadOnly(int row, int col) {
    m_grid.SetItemState(row, col, m_grid.GetItemState(row, col) | GridCellState::ReadOnly);
}

// The cell gets neither a check box nor a picture, so ReadPanelGrid takes it as unchecked or as
// code 0. Whatever the lists held for it is therefore replaced at the next read.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::SetDash(int row, int col) {
    m_grid.SetItemText(row, col, kDash);
    m_grid.SetItemFormat(row, col, col >= kColVertWeb ? kDashPictureFormat : kHeaderFormat);
    SetRowReadOnly(row, col);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::FillPanelGrid() {
    const std::vector<TrussBeamSecLengthNodeInfo>& nodes = m_params.nodes;
    const auto& panels = m_params.panels;
    // Row r shows panels[r - 2], so n nodes need exactly n - 1 panels. On a mismatch the grid
    // keeps its old content; an empty node list fails here too, so n is at least 1 below.
    if (panels.size() + 1 != nodes.size()) return;
    const int n = static_cast<int>(nodes.size());
    // The cells are rebuilt from nothing, so no dash, read-only state or cell type of an earlier
    // edge type or symmetry setting remains.
    m_grid.DeleteAllItems();
    m_grid.SetRowCount(n + 1);
    m_grid.SetColumnCount(kColumnCount);
    m_grid.SetFixedRowCount(1);
    for (int c = 0; c < kColumnCount && c < static_cast<int>(m_truss.headers.size()); ++c) {
        m_grid.SetItemText(0, c, m_truss.headers[static_cast<std::size_t>(c)]);
        m_grid.SetItemFormat(0, c, kHeaderFormat);
    }
    // Both rules come from the controls and not from m_params, so a caller has to set the combo
    // and the box before it fills the grid.
    const int e = EdgeTypeCombo().GetCurSel();
    const bool sym = IsItemChecked(m_truss.ids.symmetric);
    for (int r = 1; r <= n; ++r) {
        // With 4 nodes, rows 1 to 4 show nodes 0 to 3, and row 3 shows node 2 together with
        // panels[1], the panel between nodes 1 and 2.
        const TrussBeamNodeInfo& info = nodes[static_cast<std::size_t>(r - 1)].NodeInfo;
        // The panel that ends at the row's node (none at the start node).
        const auto* panel = r >= 2 ? &panels[static_cast<std::size_t>(r - 2)].SectionInfo : nullptr;
        m_grid.SetItemTextFmt(r, kColNode, L"%d", r - 1);
        // ReadPanelGrid reads this text back, so a length of 1500.256 is shown, and then read, as
        // 1500.26.
        m_grid.SetItemTextFmt(r, kColLength, L"%.2f", nodes[static_cast<std::size_t>(r - 1)].SecLen);
        for (int c = kColNode; c <= kColLength; ++c)
            m_grid.SetItemFormat(r, c, kHeaderFormat);

        // The order must follow the columns from kColLeftHang to kColHoriPole, because the loop
        // indexes the array with c - kColLeftHang.
        const bool flags[5] = {info.LeftHang, info.RightHang, info.VerticalHang, info.BeVertPole,
                               info.BeHoriPole};
        for (int c = kColLeftHang; c <= kColHoriPole; ++c) {
            if (m_truss.cellIsDash(r, c, n, e, sym)) {
                SetDash(r, c);
                continue;
            }
            m_grid.SetCellType(r, c, RUNTIME_CLASS(CGridCellCheck));
            if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c)))
                check->SetCheck(flags[c - kColLeftHang]);
        }
        // Index 2 is edge type 3 and row 2 is the first panel. Just the picture is forced here;
        // the lists learn of it when the grid is next read.
        const bool forceRising = m_truss.newFirstPanelRises && r == 2 && IsNewObject() && e == 2;
        const int images[3] = {forceRising ? miru::truss::WebTypeToImage(1)
                                           : miru::truss::WebTypeToImage(panel ? panel->VertFrontWebType : 0),
                               miru::truss::WebTypeToImage(panel ? miru::truss::ShownHoriWebType(*panel) : 0),
                               m_truss.insideWebTypeToImage(info.InsideWebType)};
        for (int c = kColVertWeb; c <= kColInsideWeb; ++c) {
            if (m_truss.cellIsDash(r, c, n, e, sym)) {
                SetDash(r, c);
                continue;
            }
            m_grid.SetCellType(r, c, RUNTIME_CLASS(GridCellComboEx));
            m_grid.SetItemImage(r, c, images[c - kColVertWeb]);
            if (auto* cell = dynamic_cast<GridCellComboEx*>(m_grid.GetCell(r, c))) {
                cell->SetImageOptions(c == kColInsideWeb ? m_insideWebBitmapIds : m_webBitmapIds,
                                      &m_imageWidth);
                cell->SetStyle(CBS_DROPDOWNLIST);
                cell->SetImageValue(1);
                cell->SetClickEdit(1);
            }
        }
        SetRowReadOnly(r, kColNode);
        // Row 1 is node 0, which no panel leads up to, so its length cannot be typed.
        if (r == 1) SetRowReadOnly(r, kColLength);
        for (int c : {kColNode, kColLeftHang, kColRightHang, kColVerticalHang, kColVertPole, kColHoriPole})
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(0);
    }
    m_grid.SetRowHeight(0, 50);
    const int widths[kColumnCount] = {40, 60, 44, 44, 44, 44, 44, 59, 59, 59};
    for (int c = 0; c < kColumnCount; ++c)
        m_grid.SetColumnWidth(c, widths[c]);
}

// Rebuilds the node list and both face lists from the cells. Each node starts fresh, so it carries
// just the values set below, and the face lists get one entry per grid row, node 0 included, which
// is one more than there are panels.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ReadPanelGrid() {
    // The reverse boxes decide the derived faces.
    m_params.frontBackReverse = IsItemChecked(m_truss.ids.frontBackReverse);
    ReadKindFields();
    std::vector<TrussBeamSecLengthNodeInfo> nodes;
    std::vector<std::int64_t> front, hori;
    // A cell that is no check cell reads as unchecked, just as a dash does.
    auto checked = [this](int r, int c) {
        auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c));
        return check && m_grid.GetItemText(r, c) != kDash && check->GetCheck() != FALSE;
    };
    // A "—" cell has no picture and reads as code 0.
    auto image = [this](int row, int col) {
        return m_grid.GetItemText(row, col) == kDash ? -1 : m_grid.GetItemImage(row, col);
    };
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        TrussBeamSecLengthNodeInfo node;
        node.SecLen = TypedNumberOrNaN(m_grid.GetItemText(r, kColLength));
        node.NodeInfo.LeftHang = checked(r, kColLeftHang);
        node.NodeInfo.RightHang = checked(r, kColRightHang);
        node.NodeInfo.VerticalHang = checked(r, kColVerticalHang);
        node.NodeInfo.BeVertPole = checked(r, kColVertPole);
        node.NodeInfo.BeHoriPole = checked(r, kColHoriPole);
        node.NodeInfo.InsideWebType = m_truss.imageToInsideWebType(image(r, kColInsideWeb));
        front.push_back(miru::truss::ImageToWebType(image(r, kColVertWeb)));
        hori.push_back(miru::truss::ImageToWebType(image(r, kColHoriWeb)));
        nodes.push_back(node);
    }
    m_params.SetGrid(nodes, front, hori);
}

// Meant for changes already made in m_params. Callers read the grid before they change the lists;
// a read between the change and this refill would put the old cells back over it.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::AfterListChange() {
    FillPanelGrid();
    UpdatePreview(false);
    ShowTotalLength();
}

// The heading row gives 0 and no selection gives -1, so callers have to check the range before
// they use the result as a node row.
template <class Params> int MIRU_Dlg_TrussBeamEditor<Params>::SelectedRow() const {
    const CellRange range = m_grid.GetSelectedCellRange();
    return range.IsValid() ? range.GetMinRow() : -1;
}

// The boxes are cleared first because both reads below take their state. The grid is read while it
// still has the old type's dashes and is refilled last with the new type's. CheckDlgButton raises
// no click, so OnFrontBackReverse does not run here.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnEdgeTypeChanged() {
    CheckDlgButton(m_truss.ids.frontBackReverse, BST_UNCHECKED);
    ClearKindReverseBoxes();
    ReadFields();
    ReadPanelGrid();
    UpdatePreview(false);
    FillPanelGrid();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnEdgeShrinkClicked() {
    const MIRU_TrussEditorIds& ids = m_truss.ids;
    const bool on = IsItemChecked(ids.edgeShrink);
    // Setting the text raises the edit's change handler at once, before the two edits are enabled
    // or disabled below.
    SetDlgItemText(ids.shrinkNum, on ? L"2" : L"0");
    for (int id : {ids.shrinkNum, ids.edgeWidth})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
    UpdatePreview(false);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnFrontBackReverse() {
    // This starts from the lists as the grid's handlers last read them, and the refill then shows
    // the derived faces.
    m_params.ResetFrontBack(IsItemChecked(m_truss.ids.frontBackReverse));
    UpdatePreview(false);
    FillPanelGrid();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnSymmetricClicked() {
    const int box = m_truss.ids.symmetric;
    const bool checked = IsItemChecked(box);
    // Only checking the box asks, since it drops half of the rows; unchecking mirrors the half
    // instead. The box has already toggled when this runs, so a refusal has to clear it again.
    if (checked && MessageBox(L"更改对称布置后，将仅保留前一半信息!", L"警告",
                              MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        CheckDlgButton(box, BST_UNCHECKED);
        return;
    }
    // The grid is read before the flag changes, because its cells still show the layout of the old
    // setting.
    ReadPanelGrid();
    m_params.symmetric = checked;
    if (checked)
        m_params.KeepFirstHalf();
    else
        m_params.MirrorHalf();
    AfterListChange();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnAddRow() {
    if (m_params.panels.size() + 1 != m_params.nodes.size()) return;
    ReadPanelGrid();
    // When the row is refused, grid, preview and total stay as they are.
    if (!m_params.AppendRow()) return;
    AfterListChange();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnInsertRow() {
    const int row = SelectedRow();
    // Rows 0 and 1, the headings and node 0, are refused, and so is -1 for no selection. The last
    // test makes sure that the grid and the lists have the same number of nodes, so row - 1 is a
    // valid node index: row 3 stands for node 2.
    if (row < 2 || row > m_grid.GetRowCount() - 1 ||
        m_grid.GetRowCount() - 1 != static_cast<int>(m_params.nodes.size()))
        return;
    ReadPanelGrid();
    if (!m_params.InsertRow(row - 1)) return;
    AfterListChange();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnDeleteRow() {
    const int row = SelectedRow();
    if (row < 2 || row > m_grid.GetRowCount() - 1 ||
        m_grid.GetRowCount() - 1 != static_cast<int>(m_params.nodes.size()))
        return;
    ReadPanelGrid();
    if (!m_params.DeleteRow(row - 1)) return;
    AfterListChange();
    // The refill dropped the selection, so the row now in the same place is selected and the
    // button can be pressed again. If row 5 of 5 node rows goes, 4 are left and row 4 is selected.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int row = notice->item.row;
    const int column = notice->item.column;
    const BOOL enable = row > 0 ? TRUE : FALSE;
    for (int id : {m_truss.ids.insertRow, m_truss.ids.deleteRow})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    if (row == 0) {
        // A click on a heading leaves no row selected, so the row handlers have nothing to act on.
        m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, FALSE);
        return;
    }
    // A check cell has toggled itself.
    if (row > 0 && column >= kColLeftHang && column <= kColHoriPole) {
        ReadPanelGrid();
        UpdatePreview(false);
        ShowTotalLength();
    }
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.column != kColLength) return;
    ReadPanelGrid();
    // The lengths are synchronized after the read, since the read replaces the lists. The grid is
    // not refilled here, as that would delete the very cell whose edit is being reported.
    m_params.SyncLengths();
    UpdatePreview(false);
    ShowTotalLength();
}

template <class Params>
void MIRU_Dlg_TrussBeamEditor<Params>::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Picture changes reach the lists here; check cells go through OnGridClick and lengths through
    // OnGridEndEdit.
    if (notice->item.column < kColVertWeb) return;
    ReadPanelGrid();
    UpdatePreview(false);
    ShowTotalLength();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    if (notice->item.row != 0 || column < kColVertWeb || column > kColInsideWeb) return;
    if (m_truss.columnTitles.size() < 3) return;
    const bool type3 = EdgeTypeCombo().GetCurSel() == 2;
    // The row count includes the heading row, so 5 nodes give 6 rows and a last position of 4.
    const int last = m_grid.GetRowCount() - 2;
    struct Editor {
        int low;
        const std::vector<int>* pictures;
    };
    // Each entry holds the first position the column editor offers and its pictures. Edge type 3
    // starts one position earlier for the front face and the inside web, while the horizontal face
    // starts at 1 for every type.
    const Editor editors[3] = {
        {type3 ? 1 : 2, &m_webBitmapIds}, {1, &m_webBitmapIds}, {type3 ? 0 : 1, &m_insideWebBitmapIds}};
    const int which = column - kColVertWeb;
    const Editor& editor = editors[which];
    // The column goes along as the tag by which OnArrayColModified tells the three picture columns
    // apart.
    MIRU_OpenArrayColModify(m_arrayColModify, this, m_truss.columnTitles[static_cast<std::size_t>(which)],
                            last, editor.low, column, *editor.pictures, {}, 0);
}

template <class Params> LRESULT MIRU_Dlg_TrussBeamEditor<Params>::OnArrayColModified(WPARAM tag, LPARAM) {
    if (tag < static_cast<WPARAM>(kColVertWeb)) return 0;
    const std::map<int, int> results = MIRU_Dlg_ArrayColModify::GetIntResults();
    // The derived faces follow the reverse boxes as they are now.
    m_params.frontBackReverse = IsItemChecked(m_truss.ids.frontBackReverse);
    ReadKindFields();
    // The key k is the grid row less 1. For a face it is the number of the panel ending at node k,
    // so k = 3 sets panel index 2; for the inside web it is the node index itself, so k = 3 sets
    // nodes[3]. Both appear in row 4.
    for (const auto& [k, picture] : results) {
        if (tag == static_cast<WPARAM>(kColVertWeb)) {
            m_params.SetFrontWeb({k - 1}, miru::truss::ImageToWebType(picture));
        } else if (tag == static_cast<WPARAM>(kColHoriWeb)) {
            m_params.SetHoriWeb({k - 1}, miru::truss::ImageToWebType(picture));
        } else if (tag == static_cast<WPARAM>(kColInsideWeb)) {
            // This branch indexes the node list directly, so a position outside it is skipped.
            if (k < 0 || k >= static_cast<int>(m_params.nodes.size())) continue;
            m_params.nodes[static_cast<std::size_t>(k)].NodeInfo.InsideWebType =
                m_truss.imageToInsideWebType(picture);
        }
    }
    // The lists are ahead of the cells here, so the grid is refilled and not read. Pictures change
    // no length, so the total is left alone.
    FillPanelGrid();
    UpdatePreview(false);
    return 0;
}

// The member templates are defined in this source file, so each values type needs its
// instantiation here; a dialog on a further type would not link without one.
template class MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamRectangleParams>;
template class MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamTriangleParams>;
