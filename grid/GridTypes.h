// Value types and constants shared by the grid control, its cells and its in-place editors: a cell
// position, a range of cells, the record that carries one cell's attributes, the notification record,
// the cell state bits, the notification codes and the grid's mode values.
#pragma once

#include "win/types.h"
#include "win/cstring.h"
#include "win/wnd.h"
#include "win/gdi.h"

// "Use the default cell's colour": the value of an unset cell colour.
#ifndef CLR_DEFAULT
#define CLR_DEFAULT ((COLORREF)0xFF000000)
#endif

// A cell position; (-1, -1) is no cell.
class CCellID {
public:
    int row = -1;
    int column = -1;

    CCellID() = default;
    CCellID(int r, int c) : row(r), column(c) {}

    bool IsValid() const { return row >= 0 && column >= 0; }
    bool operator==(const CCellID& o) const { return row == o.row && column == o.column; }
    bool operator!=(const CCellID& o) const { return !(*this == o); }
};

// A rectangle of cells, bounds inclusive; all -1 when empty.
class CellRange {
public:
    CellRange() = default;
    CellRange(int minRow, int minCol, int maxRow, int maxCol) { Set(minRow, minCol, maxRow, maxCol); }

    void Set(int minRow, int minCol, int maxRow, int maxCol) {
        m_minRow = minRow, m_minCol = minCol, m_maxRow = maxRow, m_maxCol = maxCol;
    }
    int GetMinRow() const { return m_minRow; }
    int GetMinCol() const { return m_minCol; }
    int GetMaxRow() const { return m_maxRow; }
    int GetMaxCol() const { return m_maxCol; }
    void SetMinRow(int v) { m_minRow = v; }
    void SetMinCol(int v) { m_minCol = v; }
    void SetMaxRow(int v) { m_maxRow = v; }
    void SetMaxCol(int v) { m_maxCol = v; }
    int GetRowSpan() const { return m_maxRow - m_minRow + 1; }
    int GetColSpan() const { return m_maxCol - m_minCol + 1; }

    bool IsValid() const {
        return m_minRow >= 0 && m_minCol >= 0 && m_maxRow >= 0 && m_maxCol >= 0 && m_maxRow >= m_minRow &&
               m_maxCol >= m_minCol;
    }
    bool InRange(int row, int col) const {
        return row >= m_minRow && row <= m_maxRow && col >= m_minCol && col <= m_maxCol;
    }
    bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.column); }
    CCellID GetTopLeft() const { return CCellID(m_minRow, m_minCol); }
    CellRange Intersect(const CellRange& o) const {
        return CellRange(m_minRow > o.m_minRow ? m_minRow : o.m_minRow, m_minCol > o.m_minCol ? m_minCol : o.m_minCol,
                         m_maxRow < o.m_maxRow ? m_maxRow : o.m_maxRow, m_maxCol < o.m_maxCol ? m_maxCol : o.m_maxCol);
    }
    bool operator==(const CellRange& o) const {
        return m_minRow == o.m_minRow && m_minCol == o.m_minCol && m_maxRow == o.m_maxRow && m_maxCol == o.m_maxCol;
    }
    bool operator!=(const CellRange& o) const { return !(*this == o); }

private:
    int m_minRow = -1, m_minCol = -1, m_maxRow = -1, m_maxCol = -1;
};

// Which members of a GridItem are meant.
inline constexpr UINT GVIF_TEXT = 0x0001;
inline constexpr UINT GVIF_IMAGE = 0x0002;
inline constexpr UINT GVIF_PARAM = 0x0004;
inline constexpr UINT GVIF_STATE = 0x0008;
inline constexpr UINT GVIF_BKCLR = 0x0010;
inline constexpr UINT GVIF_FGCLR = 0x0020;
inline constexpr UINT GVIF_FORMAT = 0x0040;
inline constexpr UINT GVIF_FONT = 0x0080;
inline constexpr UINT GVIF_MARGIN = 0x0100;
inline constexpr UINT GVIF_ALL = 0x01FF;

// One cell's attributes, in and out of the grid; also the payload of every grid notification (the
// in-place editors put the key that ended an edit into `data`).
struct GridItem {
    int row = -1;
    int column = -1;
    UINT mask = 0;
    UINT state = 0;
    UINT format = 0;
    int image = -1;
    COLORREF backColour = CLR_DEFAULT;
    COLORREF textColour = CLR_DEFAULT;
    LPARAM data = 0;
    LOGFONTW font{};
    UINT margin = 0;
    CString text;
};

// The record of every WM_NOTIFY the grid sends to its owner, and of the editors' end-of-edit reports.
struct GridNotify {
    NMHDR hdr{};
    GridItem item;
};
typedef GridNotify NM_GRIDVIEW;  // the name some dialogs give the record

// Sends an in-place editor's end-of-edit report to its owner (the grid): code GVN_ENDLABELEDIT from the
// editor's window and id, with the edited cell, the members the mask names and, as data, the key that
// ended the edit. The owner may destroy the editor while it handles the report.
inline void ReportEndOfEdit(CWnd* editor, UINT mask, int row, int col, const CString& text, UINT lastChar,
                            int image = -1);

// The cache hint of the virtual mode: the block of cells about to be drawn, printed, copied or measured
// (the empty range after it).
struct GridCacheHint {
    NMHDR hdr{};
    CellRange range;
};

// Cell state bits.
namespace GridCellState {
inline constexpr UINT Focused = 0x0001;
inline constexpr UINT Selected = 0x0002;
inline constexpr UINT DropHighlighted = 0x0004;
inline constexpr UINT ReadOnly = 0x0008;
inline constexpr UINT Fixed = 0x0010;
inline constexpr UINT FixedRow = 0x0020;
inline constexpr UINT FixedColumn = 0x0040;
inline constexpr UINT Modified = 0x0080;
}  // namespace GridCellState

// Notification codes of the grid (the values of the list-view codes).
inline constexpr UINT GVN_CLICK = static_cast<UINT>(-2);
inline constexpr UINT GVN_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT GVN_RCLICK = static_cast<UINT>(-5);
inline constexpr UINT GVN_SELCHANGING = static_cast<UINT>(-100);
inline constexpr UINT GVN_SELCHANGED = static_cast<UINT>(-101);
inline constexpr UINT GVN_BEGINDRAG = static_cast<UINT>(-109);
inline constexpr UINT GVN_ODCACHEHINT = static_cast<UINT>(-113);
inline constexpr UINT GVN_BEGINLABELEDIT = static_cast<UINT>(-175);
inline constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-176);
inline constexpr UINT GVN_GETDISPINFO = static_cast<UINT>(-177);

// Grid line modes.
inline constexpr int GVL_NONE = 0;
inline constexpr int GVL_HORZ = 1;
inline constexpr int GVL_VERT = 2;
inline constexpr int GVL_BOTH = 3;

// Autosize styles: which rows fitting a column measures.
inline constexpr UINT GVS_HEADER = 0x1;
inline constexpr UINT GVS_DATA = 0x2;
inline constexpr UINT GVS_BOTH = 0x3;

// GetNextItem flags: the state bits looked for and the direction.
inline constexpr int GVNI_FOCUSED = 0x0001;
inline constexpr int GVNI_SELECTED = 0x0002;
inline constexpr int GVNI_DROPHILITED = 0x0004;
inline constexpr int GVNI_READONLY = 0x0008;
inline constexpr int GVNI_FIXED = 0x0010;
inline constexpr int GVNI_MODIFIED = 0x0020;
inline constexpr int GVNI_ABOVE = 0x0100;
inline constexpr int GVNI_BELOW = 0x0200;
inline constexpr int GVNI_TOLEFT = 0x0400;
inline constexpr int GVNI_TORIGHT = 0x0800;
inline constexpr int GVNI_ALL = GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT;

// Mouse modes of the grid (5 is not used).
namespace GridMouseMode {
inline constexpr int Nothing = 0;
inline constexpr int SelectAll = 1;
inline constexpr int SelectColumns = 2;
inline constexpr int SelectRows = 3;
inline constexpr int SelectCells = 4;
inline constexpr int OverRowDivide = 6;
inline constexpr int SizingRow = 7;
inline constexpr int OverColumnDivide = 8;
inline constexpr int SizingColumn = 9;
inline constexpr int PrepareEdit = 10;
inline constexpr int PrepareDrag = 11;
inline constexpr int Dragging = 12;
}  // namespace GridMouseMode

// The control id of every in-place editor; its end-of-edit report comes with this id.
inline constexpr UINT IDC_INPLACE_CONTROL = 8;
// The auto-scroll timer of a mouse selection.
inline constexpr UINT_PTR GRID_AUTOSCROLL_TIMER = 0x201;
// The window class of the grid.
inline constexpr const wchar_t* GRIDCTRL_CLASSNAME = L"MFCGridCtrl";

// The edit commands the grid answers (WM_COMMAND ids of the framework).
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY 0xE122
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT 0xE123
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE 0xE125
#endif
#ifndef ID_EDIT_SELECT_ALL
#define ID_EDIT_SELECT_ALL 0xE12A
#endif

inline void ReportEndOfEdit(CWnd* editor, UINT mask, int row, int col, const CString& text, UINT lastChar,
                            int image) {
    GridNotify record;
    record.hdr.hwndFrom = editor->GetSafeHwnd();
    record.hdr.idFrom = static_cast<UINT_PTR>(editor->GetDlgCtrlID());
    record.hdr.code = GVN_ENDLABELEDIT;
    record.item.mask = mask;
    record.item.row = row;
    record.item.column = col;
    record.item.text = text;
    record.item.data = static_cast<LPARAM>(lastChar);
    record.item.image = image;
    CWnd* owner = editor->GetOwner();
    if (owner && ::IsWindow(owner->m_hWnd))
        owner->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}
