/*
 * Rebuilds a segment grid from scratch: one fixed header row, then text cells for number and sizes
 * and drop-down picture cells for faces and diaphragm. Rows arrive bottom segment first and are
 * shown top first, so grid row and node number run in opposite directions. Column widths come last
 * and depend on the grid's current client width.
 */
#include "editors/common/MIRU_LatticeSegmentGrid.h"

#include "grid/GridCellComboEx.h"
#include "platform.h"

namespace miru::latticesegments {

namespace {

constexpr UINT kTextFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr int kColumnCount = 7;
constexpr int kColNode = 0;
constexpr int kColHeight = 3;
constexpr int kColFront = 4;
constexpr int kColDiaphragm = 6;

} // namespace

void FillSegmentGrid(CGridCtrl& grid, const wchar_t* const (&headers)[7], const std::vector<GridRow>& bottomFirst,
                     const GridPictures& pictures) {
    const int n = static_cast<int>(bottomFirst.size());
    grid.DeleteAllItems();
    grid.SetRowCount(n + 1);
    grid.SetColumnCount(kColumnCount);
    grid.SetFixedRowCount(1);
    for (int c = 0; c < kColumnCount; ++c) {
        grid.SetItemText(0, c, headers[c]);
        grid.SetItemFormat(0, c, kTextFormat);
    }
    for (int r = 1; r <= n; ++r) {
        // With three segments, grid row 1 shows index 2 as node 3, and grid row 3 shows index 0 as
        // node 1.
        const GridRow& row = bottomFirst[static_cast<std::size_t>(n - r)];
        grid.SetItemTextFmt(r, kColNode, L"%d", n - r + 1);
        grid.SetItemState(r, kColNode, grid.GetItemState(r, kColNode) | GridCellState::ReadOnly);
        grid.SetItemTextFmt(r, kColNode + 1, L"%.0f", row.length);
        grid.SetItemTextFmt(r, kColNode + 2, L"%.0f", row.width);
        grid.SetItemTextFmt(r, kColHeight, L"%.0f", row.height);
        for (int c = kColNode; c <= kColHeight; ++c) grid.SetItemFormat(r, c, kTextFormat);
        const int shown[3] = {row.frontPicture, row.leftPicture, row.diaphragmPicture};
        for (int c = kColFront; c <= kColDiaphragm; ++c) {
            grid.SetItemImage(r, c, shown[c - kColFront]);
            grid.SetCellType(r, c, RUNTIME_CLASS(GridCellComboEx));
            // The cast succeeds only on a cell that is already a GridCellComboEx, so the cell type
            // has to be set first.
            if (auto* cell = dynamic_cast<GridCellComboEx*>(grid.GetCell(r, c))) {
                cell->SetImageOptions(c == kColDiaphragm ? pictures.diaphragmBitmapIds : pictures.faceBitmapIds,
                                      pictures.pictureWidth);
                cell->SetStyle(CBS_DROPDOWNLIST);
                cell->SetImageValue(1);
            }
        }
    }
    CRect client;
    grid.GetClientRect(&client);
    const int widths[4] = {40, 70, 70, 70};
    for (int c = 0; c < 4; ++c) grid.SetColumnWidth(c, widths[c]);
    // 250 is 40 + 3 * 70, the columns before. A client width of 700 gives 450 / 3 = 150 each; the
    // integer division can leave up to two pixels over.
    for (int c = kColFront; c <= kColDiaphragm; ++c) grid.SetColumnWidth(c, (client.Width() - 250) / 3);
}

} // namespace miru::latticesegments
