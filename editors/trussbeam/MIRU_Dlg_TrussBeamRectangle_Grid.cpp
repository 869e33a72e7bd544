// The panel grid of the rectangular truss-beam editor: filling it from the node and panel lists by the
// edge type's end rules, reading it back, the row buttons, the boxes that change the lists and the grid's
// notifications, and the column editor's results.
#include <algorithm>
#include <map>

#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "platform.h"

namespace {

// The dash is also a marker: ReadPanelGrid compares cell texts with it to recognize cells that do
// not exist at a node. Filling and reading must therefore use this same string.
const wchar_t* const kDash = L"—";
constexpr UINT kHeaderFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT kDashPictureFormat = DT_WORDBREAK | DT_NOPREFIX;

} // namespace

// --- the panel grid
// ---------------------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::SetRowReadOnly(int row, int col) {
    // The flag is added to the present state, so other bits such as the selection are kept.
    m_grid.SetItemState(row, col, m_grid.GetItemState(row, col) | GridCellState::ReadOnly);
}

void MIRU_Dlg_TrussBeamRectangle::SetDash(int row, int col) {
    m_grid.SetItemText(row, col, kDash);
    // Columns from kColVertWeb on hold pictures and get their own dash format; the check columns
    // share the header's format.
    m_grid.SetItemFormat(row, col, col >= kColVertWeb ? kDashPictureFormat : kHeaderFormat);
    SetRowReadOnly(row, col);
}

void MIRU_Dlg_TrussBeamRectangle::FillPanelGrid() {
    const std::vector<SecLengthNodeInfo>& nodes = m_params.nodes;
    const std::vector<SecLengthSectionInfo>& panels = m_params.panels;
    // There is one panel between each two neighbouring nodes, so 5 nodes need 4 panels. If the
    // lists disagree, the grid stays as it was and no index below can run past the panel list.
    if (panels.size() + 1 != nodes.size()) return;
    const int n = static_cast<int>(nodes.size());
    // Everything in the grid is discarded here, so entries not yet in m_params are lost unless the
    // caller runs ReadPanelGrid first.
    m_grid.DeleteAllItems();
    // One header row comes before the nodes: 5 nodes make 6 rows, and row r shows the node with
    // index r - 1.
    m_grid.SetRowCount(n + 1);
    m_grid.SetColumnCount(kColumnCount);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headers[kColumnCount] = {
        L"节点",         L"长度",         L"左侧\n\r挂线", L"右侧\n\r挂线", L"附加\n\r重量",
        L"立面\n\r立杆", L"平面\n\r立杆", L"立面\n\r斜杆", L"平面\n\r斜杆", L"内腹杆"};
    for (int c = 0; c < kColumnCount; ++c) {
        m_grid.SetItemText(0, c, headers[c]);
        m_grid.SetItemFormat(0, c, kHeaderFormat);
    }
    // The selection index counts from zero, so the comparisons with 2 below ask for the third edge
    // type.
    const int e = m_edgeTypeCombo.GetCurSel();
    // With symmetric layout the lists hold only the first half, so the last row is not the far end
    // of the beam and the end rules are not applied to it.
    const bool sym = IsItemChecked(IDC_SYMMETRIC);
    for (int r = 1; r <= n; ++r) {
        const TrussBeamNodeInfo& info = nodes[static_cast<std::size_t>(r - 1)].NodeInfo;
        // A row shows the panel that ends at its node: row 3 has node index 2 and panel index 1.
        // Row 1 has no panel before it and uses default values that are never shown as panel
        // pictures.
        const TrussBeamRectSectionInfo panel =
            r >= 2 ? panels[static_cast<std::size_t>(r - 2)].SectionInfo : TrussBeamRectSectionInfo();
        m_grid.SetItemTextFmt(r, kColNode, L"%d", r - 1);
        m_grid.SetItemTextFmt(r, kColLength, L"%.2f", nodes[static_cast<std::size_t>(r - 1)].SecLen);
        for (int c = kColNode; c <= kColLength; ++c)
            m_grid.SetItemFormat(r, c, kHeaderFormat);

        // Which of the pole and picture cells exist at this node.
        bool vertPole = true, horiPole = true, vertWeb = true, horiWeb = true, insideWeb = true;
        // At the two ends of the beam the vertical pole exists only with the third edge type; the
        // horizontal pole cell exists in every row.
        if (r == 1) {
            vertPole = e == 2;
        } else if (r == n && n > 1 && !sym) {
            vertPole = e == 2;
        }
        // Affects only the picture of the first panel of a new beam with the third edge type. The
        // code stored in m_params changes when the grid is next read.
        bool forceRising = false;
        if (r == 1) {
            // No panel ends at the first node, so it has no panel pictures. The inside web belongs
            // to the node itself and can therefore exist here.
            vertWeb = horiWeb = false;
            insideWeb = e == 2;
        } else if (r == 2) {
            vertWeb = e == 2;
            forceRising = IsNewObject() && e == 2;
        } else if (r == n && !sym) {
            vertWeb = insideWeb = e == 2;
        }

        // Both arrays follow the column order from kColLeftHang to kColHoriPole, so a column minus
        // kColLeftHang is the index. Moving a column means moving its entries here as well.
        const bool flags[5] = {info.LeftHang, info.RightHang, info.VerticalHang, info.BeVertPole,
                               info.BeHoriPole};
        const bool exists[5] = {true, true, true, vertPole, horiPole};
        for (int c = kColLeftHang; c <= kColHoriPole; ++c) {
            if (!exists[c - kColLeftHang]) {
                SetDash(r, c);
                continue;
            }
            // Changing the cell type replaces the cell object, so the cell must be fetched after
            // this call and not before.
            m_grid.SetCellType(r, c, RUNTIME_CLASS(CGridCellCheck));
            if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c)))
                check->SetCheck(flags[c - kColLeftHang]);
        }
        const int images[3] = {forceRising ? miru::truss::WebTypeToImage(1)
                                           : miru::truss::WebTypeToImage(panel.VertFrontWebType),
                               miru::truss::WebTypeToImage(panel.HoriUpWebType),
                               miru::truss::InsideWebTypeToImage(info.InsideWebType)};
        const bool pictures[3] = {vertWeb, horiWeb, insideWeb};
        for (int c = kColVertWeb; c <= kColInsideWeb; ++c) {
            if (!pictures[c - kColVertWeb]) {
                SetDash(r, c);
                continue;
            }
            m_grid.SetCellType(r, c, RUNTIME_CLASS(GridCellComboEx));
            // The codes have already been turned into picture indices; ReadPanelGrid makes the
            // reverse conversion.
            m_grid.SetItemImage(r, c, images[c - kColVertWeb]);
            if (auto* cell = dynamic_cast<GridCellComboEx*>(m_grid.GetCell(r, c))) {
                cell->SetImageOptions(c == kColInsideWeb ? m_insideWebBitmapIds : m_webBitmapIds,
                                      &m_imageWidth);
                cell->SetStyle(CBS_DROPDOWNLIST);
                cell->SetImageValue(1);
                cell->SetClickEdit(1);
            }
        }
        // The node number is derived from the row and cannot be typed. The length of row 1 is
        // locked too, because no panel lies before the first node.
        SetRowReadOnly(r, kColNode);
        if (r == 1) SetRowReadOnly(r, kColLength);
        for (int c : {kColNode, kColLeftHang, kColRightHang, kColVerticalHang, kColVertPole, kColHoriPole})
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(0);
    }
    m_grid.SetRowHeight(0, 50);
    const int widths[kColumnCount] = {40, 60, 44, 44, 44, 44, 44, 59, 59, 59};
    for (int c = 0; c < kColumnCount; ++c)
        m_grid.SetColumnWidth(c, widths[c]);
}

// Takes the reverse boxes and all node rows from the screen into m_params. The rows are collected
// in local lists and handed over together at the end, so m_params never holds a half-read grid.
void MIRU_Dlg_TrussBeamRectangle::ReadPanelGrid() {
    m_params.frontBackReverse = IsItemChecked(IDC_FRONT_BACK_REVERSE);
    m_params.topBottomReverse = IsItemChecked(IDC_TOP_BOTTOM_REVERSE);
    std::vector<SecLengthNodeInfo> nodes;
    std::vector<std::int64_t> front, top;
    auto checked = [this](int r, int c) {
        auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c));
        // A cell of another type, a dash and a cleared box all read as false, so a pole that does
        // not exist at a node is never stored as set.
        return check && m_grid.GetItemText(r, c) != kDash && check->GetCheck() != FALSE;
    };
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        SecLengthNodeInfo node;
        // Text that does not start with a number reads as 0.
        node.SecLen = _wtof(m_grid.GetItemText(r, kColLength));
        node.NodeInfo.LeftHang = checked(r, kColLeftHang);
        node.NodeInfo.RightHang = checked(r, kColRightHang);
        node.NodeInfo.VerticalHang = checked(r, kColVerticalHang);
        node.NodeInfo.BeVertPole = checked(r, kColVertPole);
        node.NodeInfo.BeHoriPole = checked(r, kColHoriPole);
        // A "—" cell has no picture and reads as code 0.
        auto image = [this](int row, int col) {
            return m_grid.GetItemText(row, col) == kDash ? -1 : m_grid.GetItemImage(row, col);
        };
        node.NodeInfo.InsideWebType = miru::truss::ImageToInsideWebType(image(r, kColInsideWeb));
        // Row 1 adds an entry as well, so front and top are as long as the node list, one longer
        // than the panel list.
        front.push_back(miru::truss::ImageToWebType(image(r, kColVertWeb)));
        top.push_back(miru::truss::ImageToWebType(image(r, kColHoriWeb)));
        nodes.push_back(node);
    }
    m_params.SetGrid(nodes, front, top);
}

// For use after m_params itself has changed its rows. The grid is rebuilt from the lists and must
// not be read back before that, or the old rows would return.
void MIRU_Dlg_TrussBeamRectangle::AfterListChange() {
    FillPanelGrid();
    UpdatePreview(false);
    ShowTotalLength();
}

int MIRU_Dlg_TrussBeamRectangle::SelectedRow() const {
    const CellRange range = m_grid.GetSelectedCellRange();
    // The topmost row counts when several are selected. The -1 for no selection fails the row < 2
    // test in the insert and delete handlers.
    return range.IsValid() ? range.GetMinRow() : -1;
}

void MIRU_Dlg_TrussBeamRectangle::OnEdgeTypeChanged() {
    // The boxes are cleared first because ReadPanelGrid copies their state into m_params.
    CheckDlgButton(IDC_FRONT_BACK_REVERSE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, BST_UNCHECKED);
    ReadFields();
    // The cells still stand as they were filled for the former edge type. They are read before
    // FillPanelGrid decides by the new type which of them become dashes.
    ReadPanelGrid();
    UpdatePreview(false);
    FillPanelGrid();
}

void MIRU_Dlg_TrussBeamRectangle::OnEdgeShrinkClicked() {
    const bool on = IsItemChecked(IDC_EDGE_SHRINK);
    // Switching the shrink on starts with 2, switching it off writes 0, and both dependent fields
    // are enabled or disabled with it.
    SetDlgItemText(IDC_SHRINK_NUM, on ? L"2" : L"0");
    for (int id : {IDC_SHRINK_NUM, IDC_EDGE_WIDTH})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnFrontBackReverse() {
    // The grid is not read here: the click, end-edit and selection handlers have already brought
    // cell changes into m_params, and the refill then shows the reset webs.
    m_params.ResetFrontBack(IsItemChecked(IDC_FRONT_BACK_REVERSE));
    UpdatePreview(false);
    FillPanelGrid();
}

void MIRU_Dlg_TrussBeamRectangle::OnTopBottomReverse() {
    m_params.ResetTopBottom(IsItemChecked(IDC_TOP_BOTTOM_REVERSE));
    UpdatePreview(false);
    FillPanelGrid();
}

void MIRU_Dlg_TrussBeamRectangle::OnSymmetricClicked() {
    const bool checked = IsItemChecked(IDC_SYMMETRIC);
    // Only switching symmetry on asks, since it drops the second half. On refusal the box is
    // cleared again, and neither the lists nor the grid have been touched.
    if (checked && MessageBox(L"更改对称布置后，将仅保留前一半信息!", L"警告",
                              MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        CheckDlgButton(IDC_SYMMETRIC, BST_UNCHECKED);
        return;
    }
    // Read while m_params.symmetric still has its former value, because the rows on screen were
    // laid out for that state.
    ReadPanelGrid();
    m_params.symmetric = checked;
    if (checked)
        m_params.KeepFirstHalf();
    else
        m_params.MirrorHalf();
    AfterListChange();
}

void MIRU_Dlg_TrussBeamRectangle::OnAddRow() {
    if (m_params.panels.size() + 1 != m_params.nodes.size()) return;
    ReadPanelGrid();
    // When AppendRow refuses, the grid is left alone, as its rows still match the lists.
    if (!m_params.AppendRow()) return;
    AfterListChange();
}

void MIRU_Dlg_TrussBeamRectangle::OnInsertRow() {
    const int row = SelectedRow();
    // Row 0 is the header and row 1 the first node, which has no panel before it. The last test
    // requires the grid and the node list to be in step, so that a row can be turned into an
    // index.
    if (row < 2 || row > m_grid.GetRowCount() - 1 ||
        m_grid.GetRowCount() - 1 != static_cast<int>(m_params.nodes.size()))
        return;
    ReadPanelGrid();
    // Grid rows are one ahead of node indices: selected row 4 is passed as 3.
    if (!m_params.InsertRow(row - 1)) return;
    AfterListChange();
}

void MIRU_Dlg_TrussBeamRectangle::OnDeleteRow() {
    const int row = SelectedRow();
    if (row < 2 || row > m_grid.GetRowCount() - 1 ||
        m_grid.GetRowCount() - 1 != static_cast<int>(m_params.nodes.size()))
        return;
    ReadPanelGrid();
    if (!m_params.DeleteRow(row - 1)) return;
    AfterListChange();
    // The selection stays at the same place so that deleting can go on. If row 5 was the last of 6
    // rows and one row goes, 5 rows remain and row 4 is selected.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

void MIRU_Dlg_TrussBeamRectangle::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int row = notice->item.row;
    const int column = notice->item.column;
    // Clicking the header or outside the rows disables both buttons, as neither has a node to act
    // on.
    const BOOL enable = row > 0 ? TRUE : FALSE;
    for (int id : {IDC_INSERT_ROW, IDC_DELETE_ROW})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    if (row == 0) {
        // A header click clears the selection, so SelectedRow finds none afterwards.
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

void MIRU_Dlg_TrussBeamRectangle::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Only a typed length needs handling here; check cells and picture cells report through the
    // click and selection handlers.
    if (notice->item.column != kColLength) return;
    ReadPanelGrid();
    // Works on the lists that ReadPanelGrid has just filled, so the new length must be read first.
    // The preview and the total follow once the lengths agree.
    m_params.SyncLengths();
    UpdatePreview(false);
    ShowTotalLength();
}

void MIRU_Dlg_TrussBeamRectangle::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Leaves out the node, length and check columns, so that only a newly chosen picture leads to
    // a read.
    if (notice->item.column < kColVertWeb) return;
    ReadPanelGrid();
    UpdatePreview(false);
    ShowTotalLength();
}

void MIRU_Dlg_TrussBeamRectangle::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    // A double click opens the column editor only on the header cell of one of the three picture
    // columns.
    if (notice->item.row != 0 || column < kColVertWeb || column > kColInsideWeb) return;
    const bool type3 = m_edgeTypeCombo.GetCurSel() == 2;
    // Without the header, the last node number is two less than the row count: 6 rows give nodes 0
    // to 4.
    const int last = m_grid.GetRowCount() - 2;
    struct Editor {
        const wchar_t* title;
        int low;
        const std::vector<int>* pictures;
    };
    // The lowest number follows the cells that FillPanelGrid offers. Without the third edge type
    // the first panel has no vertical web, so that column starts at 2, and node 0 has no inside
    // web, so that one starts at 1.
    const Editor editors[3] = {{L"矩形桁架梁：立面斜杆", type3 ? 1 : 2, &m_webBitmapIds},
                               {L"矩形桁架梁：平面斜杆", 1, &m_webBitmapIds},
                               {L"矩形桁架梁：内腹杆", type3 ? 0 : 1, &m_insideWebBitmapIds}};
    const Editor& editor = editors[column - kColVertWeb];
    MIRU_OpenArrayColModify(m_arrayColModify, this, editor.title, last, editor.low, column, *editor.pictures,
                            {}, 0);
}

LRESULT MIRU_Dlg_TrussBeamRectangle::OnArrayColModified(WPARAM tag, LPARAM) {
    // The tag is the grid column for which the editor was opened; columns before the pictures are
    // ignored.
    if (tag < static_cast<WPARAM>(kColVertWeb)) return 0;
    const std::map<int, int> results = MIRU_Dlg_ArrayColModify::GetIntResults();
    std::vector<SecLengthSectionInfo>& panels = m_params.panels;
    const bool frontBack = IsItemChecked(IDC_FRONT_BACK_REVERSE);
    const bool topBottom = IsItemChecked(IDC_TOP_BOTTOM_REVERSE);
    for (const auto& [k, picture] : results) {
        if (tag == static_cast<WPARAM>(kColVertWeb) || tag == static_cast<WPARAM>(kColHoriWeb)) {
            // Panels are numbered from 1 here, so k = 3 changes panels[2]. Numbers without a panel
            // are skipped, which also covers lists that became shorter while the editor was open.
            if (k < 1 || k > static_cast<int>(panels.size())) continue;
            const std::int64_t code = miru::truss::ImageToWebType(picture);
            TrussBeamRectSectionInfo& info = panels[static_cast<std::size_t>(k - 1)].SectionInfo;
            if (tag == static_cast<WPARAM>(kColVertWeb)) {
                info.VertFrontWebType = code;
                // The opposite face is derived from the same code and its reverse box, so the two
                // faces keep the relation shown on screen. The horizontal webs below do the same
                // with the top and bottom box.
                info.VertBackWebType = miru::truss::OpposedWebType(code, frontBack);
            } else {
                info.HoriUpWebType = code;
                info.HoriDownWebType = miru::truss::OpposedWebType(code, topBottom);
            }
        } else if (tag == static_cast<WPARAM>(kColInsideWeb)) {
            // Inside webs belong to nodes, which count from 0, so k is the index itself and 0 is
            // valid, unlike for panels.
            if (k < 0 || k >= static_cast<int>(m_params.nodes.size())) continue;
            m_params.nodes[static_cast<std::size_t>(k)].NodeInfo.InsideWebType =
                miru::truss::ImageToInsideWebType(picture);
        }
    }
    // The results were written straight into m_params, so the grid is filled without being read;
    // reading it first would put the old pictures back.
    FillPanelGrid();
    UpdatePreview(false);
    return 0;
}
