// The grid's cells as a user sees them (win/accessible.h): the grid answers WM_GETOBJECT for OBJID_CELLS
// with this object, which reads everything through the grid's own functions.
#pragma once

#include "win/accessible.h"

class CGridCtrl;

class CGridCellAccess final : public ICellAccess {
public:
    explicit CGridCellAccess(CGridCtrl& grid) : m_grid(grid) {}

    int RowCount() const override;
    int ColumnCount() const override;
    // A fixed cell is a heading; a check cell gives its state and box; a combo or picture cell is a list.
    // Read-only as the grid decides it for edits (a locked grid, a read-only cell).
    bool Describe(int row, int column, CellInfo& info) override;

private:
    CGridCtrl& m_grid;
};
