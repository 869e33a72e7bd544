// The shape of the table: row and column counts, fixed counts, inserting and deleting rows and columns,
// and the creation, destruction and replacement of cell objects.
#include <memory>

#include "grid/GridCtrl.h"

namespace {
// The state bits a cell gets from lying in fixed rows or columns.
constexpr UINT kFixedRowBits = GridCellState::Fixed | GridCellState::FixedRow;
constexpr UINT kFixedColBits = GridCellState::Fixed | GridCellState::FixedColumn;

bool IsIdentityOrder(const std::vector<int>& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i)) return false;
    return true;
}

void ResetOrder(std::vector<int>& order, int count) {
    order.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
}
}  // namespace

BOOL CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return FALSE;
    if (rows == m_nRows) return TRUE;
    m_idTopLeftCell.row = -1;
    if (rows < m_nFixedRows) m_nFixedRows = rows;
    if (m_idCurrentCell.row >= rows) SetFocusCell(-1, -1);

    if (rows < m_nRows && !m_bVirtualMode) {
        for (int row = rows; row < m_nRows; ++row) {
            for (int col = 0; col < m_nCols; ++col) DestroyCell(row, col);
            delete m_RowData[row];
            m_RowData[row] = nullptr;
        }
    }
    if (rows < m_nRows) m_nRows = rows;

    BOOL result = TRUE;
    const UINT height = static_cast<UINT>(m_cellDefault.GetHeight());
    try {
        m_arRowHeights.SetSize(rows);
        if (m_bVirtualMode) {
            for (int row = m_nRows; row < rows; ++row) m_arRowHeights[row] = height;
            m_nRows = rows;
            ResetRowOrder();
        } else {
            m_RowData.SetSize(rows);
            for (int row = m_nRows; row < rows; ++row) {
                auto cells = std::make_unique<GRID_ROW>();
                cells->SetSize(m_nCols);
                m_arRowHeights[row] = height;
                for (int col = 0; col < m_nCols; ++col) cells->SetAt(StoredColumn(col), CreateCell(row, col));
                m_RowData[row] = cells.release();
                ++m_nRows;
            }
        }
    } catch (CMemoryException* e) {
        e->Delete();
        result = FALSE;
    }
    // The arrays follow the rows actually made.
    if (!m_bVirtualMode && m_RowData.GetSize() > m_nRows) m_RowData.SetSize(m_nRows);
    if (m_arRowHeights.GetSize() > m_nRows) m_arRowHeights.SetSize(m_nRows);

    SetModified();
    ResetScrollBars();
    Refresh();
    return result;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0) return FALSE;
    if (cols == m_nCols) return TRUE;
    m_idTopLeftCell.row = -1;
    if (cols < m_nFixedCols) m_nFixedCols = cols;
    // The order becomes the identity below in any case; making it so first lets the removed display
    // columns be the removed stored columns. Reordered columns lose the selection and the focus first, as
    // an inserted or deleted column does: their positions would name other cells afterwards.
    if (!IsIdentityOrder(m_arColOrder)) ResetSelectedRange();
    if (m_idCurrentCell.column >= cols) SetFocusCell(-1, -1);
    ResetOrder(m_arColOrder, m_nCols);

    if (cols < m_nCols) {
        if (!m_bVirtualMode)
            for (int row = 0; row < m_nRows; ++row)
                for (int col = cols; col < m_nCols; ++col) DestroyCell(row, col);
        for (int row = 0; row < m_nRows && !m_bVirtualMode; ++row)
            if (m_RowData[row]) m_RowData[row]->SetSize(cols);
        m_arColWidths.SetSize(cols);
        m_nCols = cols;
    }

    BOOL result = TRUE;
    if (cols > m_nCols) {
        const int oldCols = m_nCols;
        try {
            m_arColWidths.SetSize(cols);
            for (int row = 0; row < m_nRows && !m_bVirtualMode; ++row)
                if (m_RowData[row]) m_RowData[row]->SetSize(cols);
        } catch (CMemoryException* e) {
            e->Delete();
            result = FALSE;
            m_arColWidths.SetSize(oldCols);
            for (int row = 0; row < m_nRows && !m_bVirtualMode; ++row)
                if (m_RowData[row]) m_RowData[row]->SetSize(oldCols);
        }
        if (result) {
            const UINT width = static_cast<UINT>(m_cellFixedColDef.GetWidth());
            for (int col = oldCols; col < cols; ++col) m_arColWidths[col] = width;
            // The new cells are made row by row, so that the cells of a row lie together in memory as the
            // walks over the cells (selection, copy, drawing) take them.
            for (int row = 0; row < m_nRows && !m_bVirtualMode; ++row)
                if (m_RowData[row])
                    for (int col = oldCols; col < cols; ++col) m_RowData[row]->SetAt(col, CreateCell(row, col));
            m_nCols = cols;
        }
    }
    ResetOrder(m_arColOrder, m_nCols);

    SetModified();
    ResetScrollBars();
    Refresh();
    return result;
}

BOOL CGridCtrl::SetFixedRowCount(int fixedRows) {
    if (fixedRows < 0) return FALSE;
    if (fixedRows == m_nFixedRows) return TRUE;
    ResetSelectedRange();
    m_idTopLeftCell.row = -1;
    if (m_nRows < fixedRows && !SetRowCount(fixedRows)) return FALSE;
    if (m_idCurrentCell.row < fixedRows) SetFocusCell(-1, -1);

    if (!m_bVirtualMode) {
        ChangeFixedBits(true, m_nFixedRows, fixedRows, true);
        ChangeFixedBits(true, fixedRows, m_nFixedRows, false);
    }
    m_nFixedRows = fixedRows;
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int fixedCols) {
    if (fixedCols < 0) return FALSE;
    if (fixedCols == m_nFixedCols) return TRUE;
    if (m_nCols < fixedCols && !SetColumnCount(fixedCols)) return FALSE;
    if (m_idCurrentCell.column < fixedCols) SetFocusCell(-1, -1);
    ResetSelectedRange();
    m_idTopLeftCell.row = -1;

    if (!m_bVirtualMode) {
        ChangeFixedBits(false, m_nFixedCols, fixedCols, true);
        ChangeFixedBits(false, fixedCols, m_nFixedCols, false);
    }
    m_nFixedCols = fixedCols;
    Refresh();
    return TRUE;
}

void CGridCtrl::ChangeFixedBits(bool rows, int first, int last, bool fixing) {
    const UINT lineBits = rows ? kFixedRowBits : kFixedColBits;
    const UINT lineBit = rows ? GridCellState::FixedRow : GridCellState::FixedColumn;
    const int across = rows ? m_nCols : m_nRows;
    for (int line = first; line < last; ++line)
        for (int other = 0; other < across; ++other) {
            const int row = rows ? line : other, col = rows ? other : line;
            const UINT state = GetItemState(row, col);
            // A cell that stays fixed the other way keeps its Fixed bit and its colours.
            const bool fixedAcross = rows ? col < m_nFixedCols : row < m_nFixedRows;
            if (!fixing && fixedAcross) {
                SetItemState(row, col, state & ~lineBit);
                continue;
            }
            SetItemState(row, col, fixing ? state | lineBits : state & ~lineBits);
            SetItemBkColour(row, col, CLR_DEFAULT);
            SetItemFgColour(row, col, CLR_DEFAULT);
        }
}

int CGridCtrl::InsertColumn(LPCTSTR heading, UINT format, int col) {
    if (col >= 0 && (col < m_nFixedCols || col > m_nCols)) return -1;
    m_idTopLeftCell.row = -1;
    ResetSelectedRange();
    if (m_nRows < 1) SetRowCount(1);
    if (!m_bVirtualMode)
        for (int row = 0; row < m_nRows; ++row)
            if (!m_RowData[row]) return -1;
    // Insert positions are stored positions; the order becomes the identity afterwards anyway.
    ResetOrder(m_arColOrder, m_nCols);
    if (col < 0) col = m_nCols;

    int done = 0;  // rows that received their new cell
    try {
        m_arColWidths.InsertAt(col, 0u);
        for (; done < m_nRows && !m_bVirtualMode; ++done) m_RowData[done]->InsertAt(col, static_cast<CGridCellBase*>(nullptr));
    } catch (CMemoryException* e) {
        e->Delete();
        for (int row = 0; row < done; ++row) m_RowData[row]->RemoveAt(col);
        if (m_arColWidths.GetSize() > m_nCols) m_arColWidths.RemoveAt(col);
        return -1;
    }
    ++m_nCols;
    ResetOrder(m_arColOrder, m_nCols);
    for (int row = 0; row < m_nRows && !m_bVirtualMode; ++row) m_RowData[row]->SetAt(col, CreateCell(row, col));

    SetItemText(0, col, heading);
    for (int row = 0; row < m_nRows; ++row) SetItemFormat(row, col, format);
    m_arColWidths[col] = static_cast<UINT>(GetCellTextExtent(0, col, heading).cx);

    if (m_idCurrentCell.column > col) ++m_idCurrentCell.column;
    ResetScrollBars();
    SetModified();
    return col;
}

int CGridCtrl::InsertRow(LPCTSTR heading, int row) {
    if (row >= 0 && (row < m_nFixedRows || row >= m_nRows)) return -1;
    m_idTopLeftCell.row = -1;
    ResetSelectedRange();
    if (m_nCols < 1) SetColumnCount(1);

    const bool append = row < 0;
    if (append) row = m_nRows;
    try {
        auto cells = m_bVirtualMode ? nullptr : std::make_unique<GRID_ROW>();
        if (cells) cells->SetSize(m_nCols);
        m_arRowHeights.InsertAt(row, 0u);
        try {
            if (m_bVirtualMode) {
                if (append) m_arRowOrder.push_back(m_nRows);
            } else {
                m_RowData.InsertAt(row, cells.get());
                cells.release();
            }
        } catch (CMemoryException*) {
            m_arRowHeights.RemoveAt(row);
            throw;
        }
    } catch (CMemoryException* e) {
        e->Delete();
        return -1;
    }
    ++m_nRows;
    if (m_bVirtualMode && !append) ResetRowOrder();
    for (int col = 0; col < m_nCols && !m_bVirtualMode; ++col)
        m_RowData[row]->SetAt(StoredColumn(col), CreateCell(row, col));

    SetItemText(row, 0, heading);
    const bool named = heading && *heading;
    m_arRowHeights[row] = static_cast<UINT>(named ? GetCellTextExtent(row, 0, heading).cy : m_cellFixedRowDef.GetHeight());

    if (m_idCurrentCell.row > row) ++m_idCurrentCell.row;
    ResetScrollBars();
    SetModified();
    return row;
}

BOOL CGridCtrl::DeleteColumn(int col) {
    if (col < 0 || col >= m_nCols) return FALSE;
    if (!m_bVirtualMode)
        for (int row = 0; row < m_nRows; ++row)
            if (!m_RowData[row]) return FALSE;
    ResetSelectedRange();
    const int stored = StoredColumn(col);
    if (!m_bVirtualMode)
        for (int row = 0; row < m_nRows; ++row) {
            DestroyCell(row, col);
            m_RowData[row]->RemoveAt(stored);
        }
    m_arColWidths.RemoveAt(stored);
    --m_nCols;
    if (col < m_nFixedCols) --m_nFixedCols;
    ResetOrder(m_arColOrder, m_nCols);
    if (col == m_idCurrentCell.column)
        m_idCurrentCell = CCellID(-1, -1);
    else if (m_idCurrentCell.column > col)
        --m_idCurrentCell.column;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

BOOL CGridCtrl::DeleteRow(int row) {
    if (row < 0 || row >= m_nRows) return FALSE;
    if (!m_bVirtualMode && !m_RowData[row]) return FALSE;
    ResetSelectedRange();
    if (m_bVirtualMode) {
        AdjustRowOrder(row, -1);
    } else {
        for (int col = 0; col < m_nCols; ++col) DestroyCell(row, col);
        delete m_RowData[row];
        m_RowData.RemoveAt(row);
    }
    m_arRowHeights.RemoveAt(row);
    --m_nRows;
    if (row < m_nFixedRows) --m_nFixedRows;
    if (row == m_idCurrentCell.row)
        m_idCurrentCell = CCellID(-1, -1);
    else if (m_idCurrentCell.row > row)
        --m_idCurrentCell.row;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        for (int row = m_nRows; row >= m_nFixedRows; --row) DeleteRow(row);
        return TRUE;
    }
    if (m_nRows > m_nFixedRows) {
        SetRowCount(m_nFixedRows);
        m_arRowOrder.resize(static_cast<std::size_t>(m_nFixedRows));
        m_arRowHeights.SetSize(m_nFixedRows);
        m_idCurrentCell = CCellID(-1, -1);
        ResetScrollBars();
        SetModified();
    }
    return TRUE;
}

BOOL CGridCtrl::DeleteAllItems() {
    ResetSelectedRange();
    m_arColWidths.RemoveAll();
    m_arRowHeights.RemoveAll();
    if (m_bVirtualMode) {
        m_arRowOrder.clear();
    } else {
        for (int row = 0; row < m_RowData.GetSize(); ++row) {
            if (!m_RowData[row]) continue;
            if (row < m_nRows)
                for (int col = 0; col < m_nCols; ++col) DestroyCell(row, col);
            delete m_RowData[row];
            m_RowData[row] = nullptr;
        }
        m_RowData.RemoveAll();
    }
    m_arColOrder.clear();
    m_idCurrentCell = CCellID(-1, -1);
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

BOOL CGridCtrl::SetCellType(int row, int col, CRuntimeClass* cellClass) {
    if (m_bVirtualMode || !IsValid(row, col) || !cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    CObject* object = cellClass->CreateObject();
    auto* cell = dynamic_cast<CGridCellBase*>(object);
    if (!cell) {
        delete object;
        return FALSE;
    }
    CGridCellBase* old = GetCell(row, col);
    if (old) *cell = *old;
    if (!SetCell(row, col, cell)) {
        delete cell;
        return FALSE;
    }
    delete old;
    return TRUE;
}

BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* cellClass) {
    if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    m_pRtcDefault = cellClass;
    return TRUE;
}

CGridCellBase* CGridCtrl::CreateCell(int row, int col) {
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return nullptr;
    CObject* object = m_pRtcDefault->CreateObject();
    auto* cell = dynamic_cast<CGridCellBase*>(object);
    if (!cell) {
        delete object;
        return nullptr;
    }
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    if (col < m_nFixedCols) cell->SetState(cell->GetState() | kFixedColBits);
    if (row < m_nFixedRows) cell->SetState(cell->GetState() | kFixedRowBits);
    if (const CGridCellBase* defaultCell = cell->GetDefaultCell()) cell->SetFormat(defaultCell->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int row, int col) {
    // Leaving the state empty takes the cell out of the selection first.
    SetItemState(row, col, 0);
    delete GetCell(row, col);
}

void CGridCtrl::AdjustRowOrder(int row, int delta) {
    if (!m_bVirtualMode) return;
    if (delta < 1) {
        // The entry at display position `row` goes; the stored rows numbered above the stored row it
        // named close the gap. (In a sorted order that stored row is not `row` itself.)
        if (row < 0 || row >= static_cast<int>(m_arRowOrder.size())) return;
        const int removed = m_arRowOrder[static_cast<std::size_t>(row)];
        m_arRowOrder.erase(m_arRowOrder.begin() + row);
        for (int& entry : m_arRowOrder)
            if (entry > removed) entry += delta;
        return;
    }
    for (int& entry : m_arRowOrder)
        if (entry > row) entry += delta;
    if (row >= 0 && row <= static_cast<int>(m_arRowOrder.size())) m_arRowOrder.insert(m_arRowOrder.begin() + row, row);
}

void CGridCtrl::MergeCells(int minRow, int minCol, int maxRow, int maxCol) {
    // The cells keep no merge records, so nothing draws merged cells; the grid is only repainted.
    if (IsValidRange(CellRange(minRow, minCol, maxRow, maxCol)) && ::IsWindow(m_hWnd)) Invalidate();
}

void CGridCtrl::FillClientArea() {
    if (!::IsWindow(m_hWnd)) return;
    CRect client;
    GetClientRect(client);
    const int width = m_cellDefault.GetWidth() > 0 ? m_cellDefault.GetWidth() : 1;
    const int height = m_cellDefault.GetHeight() > 0 ? m_cellDefault.GetHeight() : 1;
    SetColumnCount(client.Width() / width + 1);
    SetRowCount(client.Height() / height + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit();
}
