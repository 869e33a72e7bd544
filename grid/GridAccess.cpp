/*
 * Answers questions about the grid's cells, such as place, role and check state, for whoever sends
 * the grid an object request for OBJID_CELLS.
 */
#include "grid/GridAccess.h"

#include "grid/GridCellCheck.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCellComboEx.h"
#include "grid/GridCtrl.h"

int CGridCellAccess::RowCount() const {
    return m_grid.GetRowCount();
}

int CGridCellAccess::ColumnCount() const {
    return m_grid.GetColumnCount();
}

bool CGridCellAccess::Describe(int row, int column, CellInfo& info) {
    if (!m_grid.IsValid(row, column)) return false;
    info = CellInfo{};
    const bool fixed = m_grid.IsCellFixed(row, column);
    // Scrolling comes before the rectangle is read, so the position is the one after the scroll.
    // Describing a cell can therefore move the view; fixed cells skip this.
    if (!fixed) m_grid.EnsureVisible(row, column);
    CRect rect;
    if (!m_grid.GetCellRect(row, column, rect)) return false;
    info.rect = rect;
    info.readOnly = fixed || !m_grid.IsCellEditable(row, column);
    CGridCellBase* cell = m_grid.GetCell(row, column);
    if (fixed) {
        info.role = CellRole::Heading;
    } else if (auto* check = DYNAMIC_DOWNCAST(CGridCellCheck, cell)) {
        info.role = CellRole::Check;
        info.checked = check->GetCheck() != FALSE;
        info.box = check->GetCheckPlacement(rect);
    } else if (cell && (cell->IsKindOf(RUNTIME_CLASS(CGridCellCombo)) ||
                        cell->IsKindOf(RUNTIME_CLASS(GridCellComboEx)))) {
        info.role = CellRole::List;
    }
    return true;
}

LRESULT CGridCtrl::OnGetObject(WPARAM, LPARAM objectId) {
    // Other object ids get 0. The pointer refers to a member of the grid, so it is valid only
    // while the grid exists.
    if (static_cast<LONG>(objectId) != OBJID_CELLS) return 0;
    return reinterpret_cast<LRESULT>(static_cast<ICellAccess*>(&m_access));
}
