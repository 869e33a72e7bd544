// The focus cell and the selection of the grid control. The selected bit of each cell and the grid's
// map of selected cells stay in step through SetItemState.
#include "grid/GridCtrl.h"
#include "win/system.h"

#include <algorithm>
#include <utility>
#include <vector>

// ---- Focus and selection

namespace {
// How far the selection's walks ask for cells ahead of the one they change: about five rows of ten cells.
constexpr std::size_t kCellsAhead = 48;
constexpr int kRowsAhead = 6;
} // namespace

CCellID CGridCtrl::SetFocusCell(CCellID cell) {
    if (cell == m_idCurrentCell) return m_idCurrentCell;

    const CCellID idPrev = m_idCurrentCell;
    if (cell.row != -1 && cell.row < GetFixedRowCount()) cell.row = GetFixedRowCount();
    if (cell.column != -1 && cell.column < GetFixedColumnCount()) cell.column = GetFixedColumnCount();
    m_idCurrentCell = cell;

    // The heading cells of the row and column that the focus leaves and enters are redrawn too, so that
    // they can show which row and column hold the focus.
    auto redrawHeadings = [this](const CCellID& at, const CCellID& other) {
        if (!m_bTrackFocusCell) return;
        if (at.column != other.column)
            for (int row = 0; row < m_nFixedRows; row++) RedrawCell(row, at.column);
        if (at.row != other.row)
            for (int col = 0; col < m_nFixedCols; col++) RedrawCell(at.row, col);
    };

    if (IsValid(idPrev)) {
        SetItemState(idPrev.row, idPrev.column, GetItemState(idPrev.row, idPrev.column) & ~GridCellState::Focused);
        RedrawCell(idPrev);
        redrawHeadings(idPrev, m_idCurrentCell);
    }
    if (IsValid(m_idCurrentCell)) {
        SetItemState(m_idCurrentCell.row, m_idCurrentCell.column,
                     GetItemState(m_idCurrentCell.row, m_idCurrentCell.column) | GridCellState::Focused);
        RedrawCell(m_idCurrentCell);
        redrawHeadings(m_idCurrentCell, idPrev);
    }
    return idPrev;
}

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol) { return SetFocusCell(CCellID(nRow, nCol)); }

void CGridCtrl::SetSelectedRange(const CellRange& range, BOOL bForceRepaint /*= FALSE*/,
                                 BOOL bSelectCells /*= TRUE*/) {
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint,
                     bSelectCells);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol,
                                 BOOL bForceRepaint /*= FALSE*/, BOOL bSelectCells /*= TRUE*/) {
    if (!m_bEnableSelection) return;

    CWaitCursor wait;
    CDC* pDC = bForceRepaint ? GetDC() : nullptr;

    // Only cells on screen are redrawn.
    CellRange visCellRange, fixedVisCellRange;
    if (::IsWindow(GetSafeHwnd())) {
        fixedVisCellRange = GetVisibleFixedCellRange();
        visCellRange = GetVisibleNonFixedCellRange();
    }
    auto redraw = [&](int row, int col) {
        if (!visCellRange.InRange(row, col) && !fixedVisCellRange.InRange(row, col)) return;
        if (pDC)
            RedrawCell(row, col, pDC);
        else
            InvalidateCellRect(row, col);
    };

    // Headings are never selected (fixed columns only when the grid allows it).
    if (nMinRow >= 0 && nMinRow < GetFixedRowCount()) nMinRow = GetFixedRowCount();
    if (nMaxRow >= 0 && nMaxRow < GetFixedRowCount()) nMaxRow = GetFixedRowCount();
    if (!m_bSelectFixedCols) {
        if (nMinCol >= 0 && nMinCol < GetFixedColumnCount()) nMinCol = GetFixedColumnCount();
        if (nMaxCol >= 0 && nMaxCol < GetFixedColumnCount()) nMaxCol = GetFixedColumnCount();
    }

    // A range beyond the grid, or backwards, selects nothing: it only deselects.
    const bool selectsRange = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0 &&
                              nMaxRow < GetRowCount() && nMaxCol < GetColumnCount() && nMaxRow >= nMinRow &&
                              nMaxCol >= nMinCol;
    // Gives the valid cell (row, col), whose stored cell is `cell` (null in virtual mode), the selected bit
    // or takes it away. Every cell is a heap block of its own, reached through its row, so the walks below
    // ask for the cells some places ahead of the one they change: the loads of a large grid's cells then
    // overlap instead of waiting on each other. The walk over the range looks each row up once.
    auto setSelected = [this](int row, int col, CGridCellBase* cell, bool select) {
        const UINT state = cell ? cell->GetState() : GetItemState(row, col);
        StoreItemState(row, col, cell,
                       select ? (state | GridCellState::Selected) : (state & ~GridCellState::Selected));
    };

    // Whether the Ctrl-extended selection below selects its cells again (and redraws them).
    const bool keepsPrevious = bSelectCells && !GetSingleRowSelection() && nMinRow >= 0 && nMinCol >= 0 &&
                               nMaxRow >= 0 && nMaxCol >= 0;

    if (bSelectCells) {
        // Deselect what was selected outside the new range. What lies inside stays selected: deselecting it
        // here only to select it again below would write every cell of a range selected anew twice. The
        // cells are copied first, as changing their states edits the set, and taken row by row, as the grid
        // stores its cells.
        const std::vector<CCellID> selected =
            selectsRange ? m_SelectedCellMap.CellsByRowOutside(CellRange(nMinRow, nMinCol, nMaxRow, nMaxCol))
                         : m_SelectedCellMap.CellsByRow();
        for (std::size_t i = 0; i < selected.size(); ++i) {
            const CCellID& cell = selected[i];
            if (i + kCellsAhead < selected.size()) {
                const CCellID& ahead = selected[i + kCellsAhead];
                __builtin_prefetch(StoredCell(StoredRow(ahead.row), ahead.column), 1);
            }
            if (!IsValid(cell)) {
                m_SelectedCellMap.Erase(cell.row, cell.column);
                continue;
            }
            setSelected(cell.row, cell.column, StoredCell(StoredRow(cell.row), cell.column), false);
            redraw(cell.row, cell.column);
        }

        // A Ctrl-extended mouse selection keeps what was selected before it.
        if (keepsPrevious) {
            for (const CCellID& cell : m_PrevSelectedCellMap.CellsByRow()) {
                if (!IsValid(cell)) continue;
                setSelected(cell.row, cell.column, StoredCell(StoredRow(cell.row), cell.column), true);
                redraw(cell.row, cell.column);
            }
        }
    }

    if (selectsRange) {
        // The set of selected cells tells which cells of the range are to change, so that the cells that
        // stay as they are are not read. Of those that stay selected, the ones shown are redrawn, as the
        // ones selected now are, unless the Ctrl-extended selection above has just redrawn them.
        const bool select = bSelectCells != FALSE;
        for (int row = nMinRow; row <= nMaxRow; row++) {
            const GRID_ROW* cells = StoredRow(row);
            if (const GRID_ROW* ahead = row + kRowsAhead <= nMaxRow ? StoredRow(row + kRowsAhead) : nullptr)
                for (int col = nMinCol; col <= nMaxCol; col++)
                    if (m_SelectedCellMap.Contains(row + kRowsAhead, col) != select)
                        __builtin_prefetch(StoredCell(ahead, col), 1);
            for (int col = nMinCol; col <= nMaxCol; col++) {
                if (m_SelectedCellMap.Contains(row, col) == select) {
                    if (select && !(keepsPrevious && m_PrevSelectedCellMap.Contains(row, col)))
                        redraw(row, col);
                    continue;
                }
                setSelected(row, col, StoredCell(cells, col), select);
                redraw(row, col);
            }
        }
    }

    if (pDC) ReleaseDC(pDC);
}

void CGridCtrl::SelectionFollowsCells() {
    if (GetVirtualMode()) return;
    m_SelectedCellMap.RemoveAll();
    for (int row = 0; row < GetRowCount(); ++row) {
        const GRID_ROW* cells = StoredRow(row);
        for (int col = 0; col < GetColumnCount(); ++col) {
            const CGridCellBase* cell = StoredCell(cells, col);
            if (cell && (cell->GetState() & GridCellState::Selected)) m_SelectedCellMap.Insert(row, col);
        }
    }
}

CellRange CGridCtrl::GetSelectedCellRange() const {
    CellRange selection(GetRowCount(), GetColumnCount(), -1, -1);
    m_SelectedCellMap.ForEach([&selection](const CCellID& cell) {
        selection.SetMinRow(std::min(selection.GetMinRow(), cell.row));
        selection.SetMinCol(std::min(selection.GetMinCol(), cell.column));
        selection.SetMaxRow(std::max(selection.GetMaxRow(), cell.row));
        selection.SetMaxCol(std::max(selection.GetMaxCol(), cell.column));
    });
    return selection;
}

void CGridCtrl::ResetSelectedRange() {
    m_PrevSelectedCellMap.RemoveAll();
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells() {
    if (!m_bEnableSelection) return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, GetRowCount() - 1, GetColumnCount() - 1);
}

void CGridCtrl::SelectColumns(CCellID currentCell, BOOL bForceRedraw /*= FALSE*/, BOOL bSelectCells /*= TRUE*/) {
    if (!m_bColumnSelection) return;
    if (currentCell.column < m_nFixedCols || !IsValid(currentCell)) return;

    if (GetSingleColSelection())
        SetSelectedRange(GetFixedRowCount(), currentCell.column, GetRowCount() - 1, currentCell.column, bForceRedraw,
                         bSelectCells);
    else
        SetSelectedRange(GetFixedRowCount(), std::min(m_SelectionStartCell.column, currentCell.column),
                         GetRowCount() - 1, std::max(m_SelectionStartCell.column, currentCell.column), bForceRedraw,
                         bSelectCells);
}

void CGridCtrl::SelectRows(CCellID currentCell, BOOL bForceRedraw /*= FALSE*/, BOOL bSelectCells /*= TRUE*/) {
    if (currentCell.row < m_nFixedRows || !IsValid(currentCell)) return;

    const int firstCol = m_bSelectFixedCols ? 0 : GetFixedColumnCount();
    if (GetSingleRowSelection())
        SetSelectedRange(currentCell.row, firstCol, currentCell.row, GetColumnCount() - 1, bForceRedraw,
                         bSelectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row), firstCol,
                         std::max(m_SelectionStartCell.row, currentCell.row), GetColumnCount() - 1, bForceRedraw,
                         bSelectCells);
}

void CGridCtrl::SelectCells(CCellID currentCell, BOOL bForceRedraw /*= FALSE*/, BOOL bSelectCells /*= TRUE*/) {
    const int row = currentCell.row, col = currentCell.column;
    if (row < m_nFixedRows || col < m_nFixedCols || !IsValid(currentCell)) return;

    SetSelectedRange(std::min(m_SelectionStartCell.row, row), std::min(m_SelectionStartCell.column, col),
                     std::max(m_SelectionStartCell.row, row), std::max(m_SelectionStartCell.column, col),
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::OnSelecting(const CCellID& currentCell) {
    if (!m_bEnableSelection) return;
    switch (m_MouseMode) {
    case GridMouseMode::SelectAll: SelectAllCells(); break;
    case GridMouseMode::SelectColumns: SelectColumns(currentCell, FALSE, TRUE); break;
    case GridMouseMode::SelectRows: SelectRows(currentCell, FALSE, TRUE); break;
    case GridMouseMode::SelectCells: SelectCells(currentCell, FALSE, TRUE); break;
    default: break;
    }
}

