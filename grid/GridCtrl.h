// CGridCtrl: the editable grid of every parameter, assignment and manager dialog. A child window of class
// "MFCGridCtrl" showing a table of cell objects (grid/GridCellBase.h) with fixed heading rows at the top
// and fixed heading columns at the left, a focus cell, a selection, in-place editing, clipboard and
// drag-and-drop transfer, printing and delimited text files.
//
// Column indexes given from outside are display positions, mapped through the column order to the stored
// column. Operations return BOOL (FALSE for an invalid row or column or a missing cell) or -1 for an
// index, and raise nothing. The grid owns its cells and deletes them with their row or column.
//
// Where the code lives:
//   GridCtrl.cpp            creation, window class, cell lookup, notifications, column layout, message map
//   GridCtrl_Storage.cpp    row and column counts, insert and delete, cell creation and types
//   GridCtrl_Items.cpp      item attributes, sizes and fitting, modes, modified marks, sorting
//   GridCell_Edit.cpp       begin edit, commit text and image, validation, stop editing, text and extent
//   GridAccess.cpp          the cells as a user sees them, for WM_GETOBJECT (win/accessible.h)
//   the two marked blocks below: their own files.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "grid/GridAccess.h"
#include "grid/GridCell.h"
#include "grid/GridExtents.h"
#include "grid/GridSelection.h"
#include "grid/GridTypes.h"
#include "win/containers.h"
#include "win/gdi.h"
#include "win/wnd.h"

class CTitleTip;
class CGridDropTarget;
class COleDataSource;
class COleDataObject;
class CPrintDialog;
class CPrintInfo;
class CCmdUI;

// A user comparison of two cells for sorting: negative, 0 or positive.
typedef int (*GridCompareFunc)(const CGridCellBase* a, const CGridCellBase* b, LPARAM data);
// A comparison of two stored rows in virtual mode: true when row a sorts before row b.
typedef bool (*GridVirtualCompareFunc)(int a, int b);
// The virtual-mode fill function: writes the attributes of item (row, column) into the item.
typedef BOOL (*GridCallback)(GridItem* item, LPARAM userValue, int column);

class CGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CGridCtrl)
public:
    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;
    CGridCtrl(const CGridCtrl&) = delete;
    CGridCtrl& operator=(const CGridCtrl&) = delete;

    // ---- creation, window class, cell lookup, notifications (GridCtrl.cpp)
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    BOOL RegisterWindowClass();
    void PreSubclassWindow() override;
    BOOL InitialiseWindow();

    CGridCellBase* GetCell(int row, int col) const;
    BOOL SetCell(int row, int col, CGridCellBase* cell);
    BOOL IsValid(int row, int col) const;
    BOOL IsValid(const CCellID& cell) const;
    BOOL IsValidRange(const CellRange& range) const;
    CGridCellBase* GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const;
    // The cell that the in-place editor `editor` is open on: `openedAt`, unless rows or columns inserted,
    // deleted or sorted meanwhile moved that cell elsewhere; (-1, -1) when no cell holds the editor.
    CCellID GetCellEditedBy(const CWnd* editor, const CCellID& openedAt) const;

    LRESULT NotifyParent(int row, int col, UINT code);
    LRESULT RequestDisplayInfo(GridNotify* record);
    LRESULT SendCacheHint(const CellRange& range);

    // 2 x column count + 2 ints: magic 0x05FD4E64, the column count, the column order, the widths. The
    // caller frees *layout with delete[].
    int GetColumnLayout(int** layout) const;
    // Copies the order and widths back; nothing unless `count` ints hold a layout of this column count.
    void SetColumnLayout(const int* layout, int count);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }

    void SetGridBkColor(COLORREF colour) { m_crGridBkColour = colour; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    void SetGridLineColor(COLORREF colour) { m_crGridLineColour = colour; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    void SetImageList(CImageList* list) { m_pImageList = list; }
    CImageList* GetImageList() const { return m_pImageList; }
    // Replaces the whole map of per-column image lists.
    void SetColumnImageLists(std::map<int, CImageList*> lists) { m_ColumnImageLists = std::move(lists); }
    CImageList* GetColumnImageList(int col) const;
    int GetGridLines() const { return m_nGridLines; }
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    void SetTrackFocusCell(BOOL on) { m_bTrackFocusCell = on; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(BOOL on) { m_bFrameFocus = on; }
    BOOL GetFrameFocusCell() const { return m_bFrameFocus; }
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL GetSortAscending() const { return m_bAscending; }
    void SetPrintColours(BOOL on) { m_bPrintColours = on; }
    BOOL GetPrintColours() const { return m_bPrintColours; }
    void SetTitleTipBackClr(COLORREF colour) { m_crTTipBackClr = colour; }
    COLORREF GetTitleTipBackClr() const { return m_crTTipBackClr; }
    void SetTitleTipTextClr(COLORREF colour) { m_crTTipTextClr = colour; }
    COLORREF GetTitleTipTextClr() const { return m_crTTipTextClr; }
    void EnableTitleTips(BOOL on) { m_bTitleTips = on; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void SetDoubleBuffering(BOOL on) { m_bDoubleBuffer = on; }
    BOOL GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void SetSingleRowSelection(BOOL on) { m_bSingleRowSelection = on; }
    void SetSingleColSelection(BOOL on) { m_bSingleColSelection = on; }
    void SetColumnSelection(BOOL on) { m_bColumnSelection = on; }
    BOOL GetColumnSelection() const { return m_bColumnSelection; }
    void EnableSelection(BOOL on) { m_bEnableSelection = on; }
    void EnableDragAndDrop(BOOL on) { m_bAllowDragAndDrop = on; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetEndEditNotify(BOOL on) { m_bNotifyAfterEdit = on; }
    // The names under which the editing dialogs switch the item-changed notification after an edit.
    void EnableEndEditNotify(BOOL on) { SetEndEditNotify(on); }
    void SetNotifySelChangeOnEdit(BOOL on) { SetEndEditNotify(on); }
    BOOL GetEndEditNotify() const { return m_bNotifyAfterEdit; }
    void SetHandleTabKey(BOOL on) { m_bHandleTabKey = on; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetTabLeavesGrid(BOOL on) { m_bTabLeavesGrid = on; }
    void SetSelectionIncludesFixedColumns(BOOL on) { m_bSelectFixedCols = on; }
    void SetHeaderSort(BOOL on) { m_bSortOnClick = on; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    void SetRowResize(BOOL on) { m_bAllowRowResize = on; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(BOOL on) { m_bAllowColumnResize = on; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetCallbackFunc(GridCallback callback, LPARAM userValue) { m_pfnCallback = callback, m_lParam = userValue; }
    GridCallback GetCallbackFunc() const { return m_pfnCallback; }
    void SetVirtualCompare(GridVirtualCompareFunc compare) { m_pfnVirtualCompare = compare; }
    // The stored index of the column a virtual-mode sort is running on.
    int GetVirtualSortColumn() const { return m_nVirtualSortColumn; }
    const std::vector<int>& GetRowOrder() const { return m_arRowOrder; }
    const std::vector<int>& GetColumnOrder() const { return m_arColOrder; }
    int GetMouseMode() const { return m_MouseMode; }
    int GetWheelScrollLines() const { return m_nRowsPerWheelNotch; }

    // ---- rows, columns and cell storage (GridCtrl_Storage.cpp)
    BOOL SetRowCount(int rows = 10);
    BOOL SetColumnCount(int cols = 10);
    BOOL SetFixedRowCount(int fixedRows = 1);
    BOOL SetFixedColumnCount(int fixedCols = 1);
    int InsertRow(LPCTSTR heading, int row = -1);
    int InsertColumn(LPCTSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int col = -1);
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int col);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    BOOL SetCellType(int row, int col, CRuntimeClass* cellClass);
    BOOL SetDefaultCellType(CRuntimeClass* cellClass);
    void MergeCells(int minRow, int minCol, int maxRow, int maxCol);
    void FillClientArea();

    // ---- item attributes, sizes, modes, modified marks, sorting (GridCtrl_Items.cpp)
    BOOL SetItem(const GridItem* item);
    BOOL GetItem(GridItem* item);
    BOOL SetItemText(int row, int col, LPCTSTR text);
    BOOL SetItemTextFmt(int row, int col, LPCTSTR format, ...);
    BOOL SetItemTextFmtID(int row, int col, UINT formatId, ...);
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemFont(int row, int col, const LOGFONTW* font);
    const LOGFONTW* GetItemFont(int row, int col);
    BOOL IsItemEditing(int row, int col);

    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    BOOL SetRowHeight(int row, int height);
    BOOL SetColumnWidth(int col, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long GetVirtualHeight() const;
    // The first row from `first` on whose top lies `offset` or more below the top of `first`; `last` when
    // none up to `last` does. Found in the running sums of the row heights (first <= last < row count).
    int FirstRowReaching(int first, int last, long long offset) const;
    long GetVirtualWidth() const;
    BOOL AutoSizeColumn(int col, UINT autoSizeStyle = 0, BOOL resetScroll = TRUE);
    BOOL AutoSizeRow(int row, BOOL resetScroll = TRUE);
    void AutoSizeColumns(UINT autoSizeStyle = 0);
    void AutoSizeRows();
    void AutoSize(UINT autoSizeStyle = 0);
    void SetAutoSizeStyle(UINT style) { m_nAutoSizeColumnStyle = style; }
    UINT GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void ExpandColumnsToFit(BOOL includeFixed = TRUE);
    void ExpandRowsToFit(BOOL includeFixed = TRUE);
    void ExpandLastColumn();
    void ExpandToFit(BOOL includeFixed = TRUE);

    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetListMode(BOOL listMode = TRUE);
    BOOL GetListMode() const { return m_bListMode; }
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection && m_bListMode; }
    BOOL GetSingleColSelection() const { return m_bSingleColSelection; }
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetGridLines(int lines = GVL_BOTH);
    void SetVirtualMode(BOOL virtualMode);
    BOOL GetVirtualMode() const { return m_bVirtualMode; }
    void SetFixedRowSelection(BOOL on) { m_bFixedRowSelection = on; }
    BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(BOOL on) { m_bFixedColumnSelection = on; }
    BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
    BOOL GetModified(int row = -1, int col = -1) const;
    void SetSortColumn(int col);
    void SetSortAscending(BOOL ascending) { m_bAscending = ascending; }

    void SetCompareFunction(GridCompareFunc compare) { m_pfnCompare = compare; }
    GridCompareFunc GetCompareFunction() const { return m_pfnCompare; }
    BOOL SortTextItems(int col, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(int col, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(GridCompareFunc compare, int col, BOOL ascending, LPARAM data = 0, int low = 0, int high = -1);
    // The two built-in comparisons: code unit by code unit, and as whole numbers (_wtol).
    static int CompareCellText(const CGridCellBase* a, const CGridCellBase* b, LPARAM data);
    static int CompareCellNumeric(const CGridCellBase* a, const CGridCellBase* b, LPARAM data);

    // ---- cell edit operations (GridCell_Edit.cpp)
    CString GetItemText(int row, int col) const;
    CSize GetCellTextExtent(int row, int col, LPCTSTR text);

    // ---- drawing, keyboard, scrolling, selection, geometry, mouse (GridCtrl_View*.cpp)
    // (GridCtrl_Draw.cpp, GridCtrl_Geometry.cpp, GridCtrl_Scroll.cpp, GridCtrl_Select.cpp, GridCtrl_Keys.cpp,
    // GridCtrl_Mouse.cpp; the cells' drawing in GridCell_Draw.cpp; the double buffer in GridMemDC.h)
    void EraseBkgnd(CDC* dc);
    BOOL RedrawCell(int row, int col, CDC* dc = nullptr);
    BOOL RedrawCell(const CCellID& cell, CDC* dc = nullptr);
    BOOL RedrawRow(int row);
    BOOL RedrawColumn(int col);
    BOOL InvalidateCellRect(int row, int col);
    BOOL InvalidateCellRect(const CCellID& cell);
    BOOL InvalidateCellRect(const CellRange& range);
    void Refresh();
    void SetRedraw(BOOL allow, BOOL resetScrollBars = FALSE);
    BOOL GetRedraw() const { return m_bAllowDraw; }

    CCellID GetTopleftNonFixedCell(BOOL force = FALSE);
    CellRange GetVisibleNonFixedCellRange(LPRECT rect = nullptr, BOOL force = FALSE);
    CellRange GetVisibleFixedCellRange(LPRECT rect = nullptr, BOOL force = FALSE);
    CellRange GetUnobstructedNonFixedCellRange(BOOL force = FALSE);
    CellRange GetCellRange() const;
    BOOL GetCellOrigin(int row, int col, LPPOINT point);
    BOOL GetCellOrigin(const CCellID& cell, LPPOINT point);
    BOOL GetCellRect(int row, int col, LPRECT rect);
    BOOL GetCellRect(const CCellID& cell, LPRECT rect);
    BOOL GetCellRangeRect(const CellRange& range, LPRECT rect);
    BOOL GetTextRect(int row, int col, LPRECT rect);
    BOOL GetTextRect(const CCellID& cell, LPRECT rect);
    CCellID GetCellFromPt(CPoint point, BOOL allowFixedCellCheck = TRUE);
    BOOL MouseOverRowResizeArea(CPoint point);
    BOOL MouseOverColumnResizeArea(CPoint point);
    BOOL IsCellVisible(int row, int col);
    BOOL IsCellVisible(const CCellID& cell);
    BOOL IsCellFixed(int row, int col) const;
    BOOL IsCellEditable(int row, int col) const;
    BOOL IsCellEditable(const CCellID& cell) const;
    BOOL IsCellSelected(int row, int col) const;
    BOOL IsCellSelected(const CCellID& cell) const;
    CCellID GetNextItem(const CCellID& start, int flags) const;

    int GetScrollPos32(int bar, BOOL track = FALSE);
    BOOL SetScrollPos32(int bar, int pos, BOOL redraw = TRUE);
    void ShowScrollBars(UINT bar, BOOL show = TRUE);
    void ResetScrollBars();
    void EnsureVisible(int row, int col);
    void EnsureVisible(const CCellID& cell);

    CCellID SetFocusCell(int row, int col);
    CCellID SetFocusCell(CCellID cell);
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = FALSE,
                          BOOL selectCells = TRUE);
    void SetSelectedRange(const CellRange& range, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE);
    CellRange GetSelectedCellRange() const;
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectColumns(CCellID cell, BOOL forceRepaint = TRUE, BOOL selectCells = TRUE);
    void SelectRows(CCellID cell, BOOL forceRepaint = TRUE, BOOL selectCells = TRUE);
    void SelectCells(CCellID cell, BOOL forceRepaint = TRUE, BOOL selectCells = TRUE);
    void OnSelecting(const CCellID& cell);

    CPoint PointInCell(int row, int col, CPoint point);
    void ResetRowOrder();
    // Moves the row order entry at position `from` to follow position `to` (a row drag).
    void MoveRowOrder(int from, int to);

    // Virtual operations 21 to 23.
    virtual CImageList* MakeDragImage(CPoint* hotSpot);
    virtual void OnHeadingColumnClick(CCellID& cell);
    virtual void OnHeadingRowClick(CCellID& cell);
    // Virtual operation 29.
    virtual void OnDraw(CDC* dc);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    // OBJID_CELLS: the grid's ICellAccess (GridAccess.cpp); 0 for other object ids.
    afx_msg LRESULT OnGetObject(WPARAM flags, LPARAM objectId);

    // Whether the horizontal (vertical) scroll bar is shown: bits 0 and 1 of the scroll bar bits.
    static constexpr UINT kHorzBarShown = 0x1, kVertBarShown = 0x2;
    BOOL IsVisibleHScroll() const { return (m_nBarState & kHorzBarShown) != 0; }
    BOOL IsVisibleVScroll() const { return (m_nBarState & kVertBarShown) != 0; }

protected:
    // The four default cells: ordinary, fixed row, fixed column, corner.
    std::array<CGridCellBase*, 4> DefaultCells() const;
    // The two starts of a left press: sizing the row or column at a divider (FALSE when the press turned
    // out to have none to size), or a selection.
    BOOL StartSizing(bool rows, CPoint point);
    void StartSelection(UINT flags);
    // Scrolls the view by one scroll-bar code on SB_HORZ or SB_VERT.
    void ScrollView(int bar, UINT code);

public:
    // ---- end of drawing, keyboard, scrolling, selection, geometry, mouse

    // ---- in-place editing, fill, clipboard, drag and drop, printing, text files (GridCtrl_Edit*.cpp)
    // Virtual operations 1 to 20.
    virtual void CutSelectedText();
    virtual COleDataSource* CopyTextFromGrid();
    virtual BOOL PasteTextToGrid(CCellID cell, COleDataObject* dataObject, BOOL selectPastedCells = TRUE);
    virtual void OnBeginDrag();
    virtual DWORD OnDragEnter(COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DWORD OnDragOver(COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* dataObject, DWORD dropEffect, CPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    virtual void BeginPrintJob(CDC* dc, CPrintInfo* info);
    virtual void PrintPage(CDC* dc, CPrintInfo* info);
    virtual void EndPrintJob(CDC* dc, CPrintInfo* info);
    virtual void PrintHeadingCells(int firstCol, int stopCol, int& row, CRect& rect, CDC* dc, BOOL& firstLine);
    virtual void PrintHeadingRows(CDC* dc, CPrintInfo* info);
    virtual void PrintPageHeader(CDC* dc, CPrintInfo* info);
    virtual void PrintPageFooter(CDC* dc, CPrintInfo* info);
    virtual void PrintRowHeadings(CDC* dc, CPrintInfo* info);

    BOOL EditCellText(int row, int col, LPCTSTR text);
    void ClearCells(CellRange range);
    void SetPrintLayout(int header, int footer, int left, int right, int top, int bottom, int gap);
    void GetPrintLayout(int& header, int& footer, int& left, int& right, int& top, int& bottom, int& gap) const;
    void PrintGrid(CPrintDialog* dialog = nullptr);
    BOOL SaveText(LPCTSTR fileName, TCHAR separator = L',');
    BOOL LoadText(LPCTSTR fileName, TCHAR separator = L',');

    // The title tip and the drop target objects: made by the constructor, and destroyed by the destructor
    // (the title tip window first when title tips are on and it exists). The title tip's parent is the grid.
    void CreateEditHelpers();
    void DestroyEditHelpers();
    void HideTitleTip();

    afx_msg void OnEndInPlaceEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg LRESULT OnImeChar(WPARAM ch, LPARAM);
    afx_msg void OnUpdateEditCopy(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditSelectAll(CCmdUI* cmdUI);
    // ---- end of in-place editing, fill, clipboard, drag and drop, printing, text files

    // ---- virtual operations 24 to 28 and 30 to 32 (GridCell_Edit.cpp, GridCtrl_Storage.cpp)
    virtual void BeginCellEdit(int row, int col, CPoint point, UINT ch);
    virtual BOOL CommitCellImage(int row, int col, int image);
    virtual void CommitCellText(int row, int col, CString text);
    virtual BOOL ValidateCellEdit(int row, int col, LPCTSTR text);
    virtual BOOL StopEditing();
    virtual CGridCellBase* CreateCell(int row, int col);
    virtual void DestroyCell(int row, int col);
    virtual void AdjustRowOrder(int row, int delta);

protected:
    typedef CArray<CGridCellBase*, CGridCellBase*> GRID_ROW;

    // The cell of that position for writing: null without one, and in virtual mode.
    CGridCellBase* WritableCell(int row, int col) const;
    // The stored cells of row `row` (null without them, and in virtual mode) and, of those, the cell at
    // display column `col` (null without one): a walk over many cells of a row looks the row up once.
    const GRID_ROW* StoredRow(int row) const;
    CGridCellBase* StoredCell(const GRID_ROW* cells, int col) const;
    // Gives the valid position (row, col), whose cell for writing is `cell`, the state `state`, keeping the
    // set of selected cells in step with the selected bit.
    BOOL StoreItemState(int row, int col, CGridCellBase* cell, UINT state);
    // After the columns are shown in another order: the selected bit moves with its cell, and the set of
    // selected cells is made anew from the cells, so that it names the places where they now show.
    void SelectionFollowsCells();
    // IsCellSelected of (row, col), read from `cell`, its cell for writing, when it has one.
    bool IsCellSelected(int row, int col, const CGridCellBase* cell) const {
        if (!cell) return IsCellSelected(row, col) != FALSE;
        return IsSelectable() && (cell->GetState() & GridCellState::Selected) != 0;
    }
    // Adds or takes away the fixed bits of the rows (or columns) first .. last - 1 in every cell across;
    // the cells that become fixed, or stop being fixed altogether, take the default colours.
    void ChangeFixedBits(bool rows, int first, int last, bool fixing);
    // The stored column of display position `col` (col itself when the order has no entry for it).
    int StoredColumn(int col) const;
    // Sorting rows low .. high in normal mode.
    BOOL SortRows(GridCompareFunc compare, int col, BOOL ascending, LPARAM data, int low, int high);
    void SwapRows(int a, int b);
    // Reads the wheel scroll lines of the system (once, at construction).
    static int ReadWheelScrollLines();

    // Members, in the order of the grid's data model.
    COLORREF m_crGridBkColour;
    COLORREF m_crGridLineColour = RGB(192, 192, 192);
    COLORREF m_crWindowText, m_crWindowColour, m_cr3DFace, m_crShadow;
    BOOL m_bVirtualMode = FALSE;
    LPARAM m_lParam = 0;
    GridCallback m_pfnCallback = nullptr;
    int m_nGridLines = GVL_BOTH;
    BOOL m_bEditable = TRUE;
    BOOL m_bModified = FALSE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    BOOL m_bSingleColSelection = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bColumnSelection = TRUE;
    BOOL m_bFixedColumnSelection = TRUE;
    BOOL m_bFixedRowSelection = TRUE;
    BOOL m_bSortOnClick = FALSE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    BOOL m_bTitleTips = TRUE;
    COLORREF m_crTTipBackClr = CLR_DEFAULT;
    COLORREF m_crTTipTextClr = CLR_DEFAULT;
    UINT m_nBarState = 0;
    BOOL m_bPrintScaling = FALSE;
    BOOL m_bHiddenColUnhide = TRUE;
    BOOL m_bHiddenRowUnhide = TRUE;
    BOOL m_bAllowColHide = TRUE;
    BOOL m_bAllowRowHide = TRUE;
    BOOL m_bTrackFocusCell = TRUE;
    BOOL m_bFrameFocus = TRUE;
    UINT m_nAutoSizeColumnStyle = GVS_BOTH;
    BOOL m_bNotifyAfterEdit = FALSE;
    int m_nRows = 0, m_nFixedRows = 0, m_nCols = 0, m_nFixedCols = 0;
    GridExtents m_arRowHeights;
    CUIntArray m_arColWidths;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    CRuntimeClass* m_pRtcDefault;
    CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
    CFont m_Font;
    CImageList* m_pImageList = nullptr;
    std::map<int, CImageList*> m_ColumnImageLists;
    CArray<GRID_ROW*, GRID_ROW*> m_RowData;
    int m_MouseMode = GridMouseMode::Nothing;
    BOOL m_bLMouseButtonDown = FALSE, m_bRMouseButtonDown = FALSE;
    CPoint m_LeftClickDownPoint, m_LastMousePoint;
    CCellID m_LeftClickDownCell, m_SelectionStartCell, m_idCurrentCell;
    CCellID m_idTopLeftCell;
    UINT_PTR m_nTimerID = 0;
    UINT m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    BOOL m_bAllowRowResize = TRUE, m_bAllowColumnResize = TRUE;
    int m_nRowsPerWheelNotch = 3;
    CGridSelection m_SelectedCellMap;
    CGridSelection m_PrevSelectedCellMap;
    CTitleTip* m_pTitleTip = nullptr;
    CCellID m_LastDragOverCell;
    CGridDropTarget* m_pDropTarget = nullptr;
    CPoint m_ptDragDrop;
    // Printing state.
    CFont m_PrinterFont;
    CSize m_CharSize;
    CSize m_PaperSize;
    CSize m_LogicalPageSize;
    int m_nPageHeight = 0;
    int m_nPageWidth = 0;
    int m_nCurrPrintRow = 0;
    int m_nCurrPrintCol = 0;
    int m_nNumPages = 0;
    BOOL m_bPrintColours = FALSE;
    BOOL m_bAscending = TRUE;
    int m_nSortColumn = -1;
    GridCompareFunc m_pfnCompare = nullptr;
    int m_nHeaderHeight = 2, m_nFooterHeight = 2, m_nLeftMargin = 4, m_nRightMargin = 4, m_nTopMargin = 1,
        m_nBottomMargin = 1, m_nGap = 1;
    int m_CurCol = -1;
    std::vector<int> m_arRowOrder, m_arColOrder;
    BOOL m_AllowReorderRows = TRUE;
    int m_CurRow = -1;
    GridVirtualCompareFunc m_pfnVirtualCompare = nullptr;
    int m_nVirtualSortColumn = -1;
    bool m_bDestroying = false;
    bool m_AllowReorderColumns = false;
    bool m_bTabLeavesGrid = false;
    bool m_bSelectFixedCols = false;
    CGridCellAccess m_access{*this};

    DECLARE_MESSAGE_MAP()
};
