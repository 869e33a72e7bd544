// What a user sees of a control that draws its own cells: how many rows and columns it has, where a cell
// is and what it takes. A user's agent (a screen reader, a test driver) asks with WM_GETOBJECT, object id
// OBJID_CELLS in lParam; a control that has cells answers the address of its ICellAccess, which lives as
// long as the control's window. Every other window answers 0.
#pragma once

#include "win/types.h"

inline constexpr UINT WM_GETOBJECT = 0x003D;
// Positive object ids belong to the application; this one asks for the cells.
inline constexpr LONG OBJID_CELLS = 0x43454C4C;

enum class CellRole {
    Text,    // takes typed text in an in-place edit
    Check,   // a check box
    List,    // a drop-down or picture list: one of its items is chosen
    Heading, // a fixed cell
};

struct CellInfo {
    CellRole role = CellRole::Text;
    bool readOnly = false;
    bool checked = false; // Check: the box's state
    RECT rect{};          // the cell, in the control's client coordinates, scrolled into view
    RECT box{};           // Check: the box, where a click toggles it
};

class ICellAccess {
public:
    // Rows and columns, fixed ones included; a cell is (row, column) counted from 0.
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // Scrolls the cell into view and describes it; false when the control has no such cell.
    virtual bool Describe(int row, int column, CellInfo& info) = 0;

protected:
    ~ICellAccess() = default;
};
