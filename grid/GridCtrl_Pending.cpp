// Placeholder definitions of the grid operations whose code is being written in other files of this
// folder (drawing, keyboard, scrolling, selection and mouse; in-place editing, clipboard, printing and
// text files). Each is a weak symbol: the real definition replaces it at link time. They do nothing and
// answer neutrally, so the control links while those files are incomplete; nothing may rely on them.
#include "grid/GridCtrl.h"

#define GRID_PENDING __attribute__((weak))

// Cell drawing (grid/GridCell_Draw.cpp).
GRID_PENDING BOOL CGridCellBase::Draw(CDC*, int, int, CRect, BOOL) { return FALSE; }
GRID_PENDING BOOL CGridCellBase::PrintCell(CDC*, int, int, CRect) { return FALSE; }

// Drawing, keyboard, scrolling, selection, geometry, mouse.
GRID_PENDING void CGridCtrl::EraseBkgnd(CDC*) {}
GRID_PENDING BOOL CGridCtrl::RedrawCell(int, int, CDC*) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::RedrawCell(const CCellID&, CDC*) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::RedrawRow(int) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::RedrawColumn(int) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::InvalidateCellRect(int, int) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::InvalidateCellRect(const CCellID&) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::InvalidateCellRect(const CellRange&) { return FALSE; }
GRID_PENDING void CGridCtrl::Refresh() {}
GRID_PENDING void CGridCtrl::SetRedraw(BOOL, BOOL) {}
GRID_PENDING CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL) { return CCellID(); }
GRID_PENDING CellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT, BOOL) { return CellRange(); }
GRID_PENDING CellRange CGridCtrl::GetVisibleFixedCellRange(LPRECT, BOOL) { return CellRange(); }
GRID_PENDING CellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL) { return CellRange(); }
GRID_PENDING CellRange CGridCtrl::GetCellRange() const { return CellRange(0, 0, m_nRows - 1, m_nCols - 1); }
GRID_PENDING BOOL CGridCtrl::GetCellOrigin(int, int, LPPOINT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetCellOrigin(const CCellID&, LPPOINT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetCellRect(int, int, LPRECT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetCellRect(const CCellID&, LPRECT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetCellRangeRect(const CellRange&, LPRECT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetTextRect(int, int, LPRECT) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::GetTextRect(const CCellID&, LPRECT) { return FALSE; }
GRID_PENDING CCellID CGridCtrl::GetCellFromPt(CPoint, BOOL) { return CCellID(); }
GRID_PENDING BOOL CGridCtrl::MouseOverRowResizeArea(CPoint) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellVisible(int, int) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellVisible(const CCellID&) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellFixed(int row, int col) const { return row < m_nFixedRows || col < m_nFixedCols; }
GRID_PENDING BOOL CGridCtrl::IsCellEditable(int, int) const { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellEditable(const CCellID&) const { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellSelected(int, int) const { return FALSE; }
GRID_PENDING BOOL CGridCtrl::IsCellSelected(const CCellID&) const { return FALSE; }
GRID_PENDING CCellID CGridCtrl::GetNextItem(const CCellID&, int) const { return CCellID(); }
GRID_PENDING int CGridCtrl::GetScrollPos32(int, BOOL) { return 0; }
GRID_PENDING BOOL CGridCtrl::SetScrollPos32(int, int, BOOL) { return FALSE; }
GRID_PENDING void CGridCtrl::ShowScrollBars(UINT, BOOL) {}
GRID_PENDING void CGridCtrl::ResetScrollBars() {}
GRID_PENDING void CGridCtrl::EnsureVisible(int, int) {}
GRID_PENDING void CGridCtrl::EnsureVisible(const CCellID&) {}
GRID_PENDING CCellID CGridCtrl::SetFocusCell(int, int) { return m_idCurrentCell; }
GRID_PENDING CCellID CGridCtrl::SetFocusCell(CCellID) { return m_idCurrentCell; }
GRID_PENDING void CGridCtrl::SetSelectedRange(int, int, int, int, BOOL, BOOL) {}
GRID_PENDING void CGridCtrl::SetSelectedRange(const CellRange&, BOOL, BOOL) {}
GRID_PENDING CellRange CGridCtrl::GetSelectedCellRange() const { return CellRange(); }
GRID_PENDING void CGridCtrl::ResetSelectedRange() {}
GRID_PENDING void CGridCtrl::SelectAllCells() {}
GRID_PENDING void CGridCtrl::SelectColumns(CCellID, BOOL, BOOL) {}
GRID_PENDING void CGridCtrl::SelectRows(CCellID, BOOL, BOOL) {}
GRID_PENDING void CGridCtrl::SelectCells(CCellID, BOOL, BOOL) {}
GRID_PENDING void CGridCtrl::OnSelecting(const CCellID&) {}
GRID_PENDING CPoint CGridCtrl::PointInCell(int, int, CPoint) { return CPoint(); }
GRID_PENDING void CGridCtrl::ResetRowOrder() {}
GRID_PENDING void CGridCtrl::MoveRowOrder(int, int) {}
GRID_PENDING CImageList* CGridCtrl::MakeDragImage(CPoint*) { return nullptr; }
GRID_PENDING void CGridCtrl::OnHeadingColumnClick(CCellID&) {}
GRID_PENDING void CGridCtrl::OnHeadingRowClick(CCellID&) {}
GRID_PENDING void CGridCtrl::OnDraw(CDC*) {}
GRID_PENDING void CGridCtrl::OnPaint() {}
GRID_PENDING BOOL CGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }
GRID_PENDING void CGridCtrl::OnSize(UINT, int, int) {}
GRID_PENDING void CGridCtrl::OnSysColorChange() {}
GRID_PENDING LRESULT CGridCtrl::OnSetFont(WPARAM, LPARAM) { return 0; }
GRID_PENDING LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM) { return 0; }
GRID_PENDING void CGridCtrl::OnHScroll(UINT, UINT, CScrollBar*) {}
GRID_PENDING void CGridCtrl::OnVScroll(UINT, UINT, CScrollBar*) {}
GRID_PENDING BOOL CGridCtrl::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
GRID_PENDING void CGridCtrl::OnKeyDown(UINT, UINT, UINT) {}
GRID_PENDING void CGridCtrl::OnSysKeyDown(UINT, UINT, UINT) {}
GRID_PENDING UINT CGridCtrl::OnGetDlgCode() { return 0; }
GRID_PENDING void CGridCtrl::OnTimer(UINT_PTR) {}
GRID_PENDING BOOL CGridCtrl::OnSetCursor(CWnd*, UINT, UINT) { return FALSE; }
GRID_PENDING void CGridCtrl::OnCaptureChanged(CWnd*) {}
GRID_PENDING void CGridCtrl::OnMouseMove(UINT, CPoint) {}
GRID_PENDING void CGridCtrl::OnLButtonDown(UINT, CPoint) {}
GRID_PENDING void CGridCtrl::OnLButtonUp(UINT, CPoint) {}
GRID_PENDING void CGridCtrl::OnLButtonDblClk(UINT, CPoint) {}
GRID_PENDING void CGridCtrl::OnRButtonUp(UINT, CPoint) {}

// In-place editing, fill, clipboard, drag and drop, printing, text files.
GRID_PENDING void CGridCtrl::CutSelectedText() {}
GRID_PENDING COleDataSource* CGridCtrl::CopyTextFromGrid() { return nullptr; }
GRID_PENDING BOOL CGridCtrl::PasteTextToGrid(CCellID, COleDataObject*, BOOL) { return FALSE; }
GRID_PENDING void CGridCtrl::OnBeginDrag() {}
GRID_PENDING DWORD CGridCtrl::OnDragEnter(COleDataObject*, DWORD, CPoint) { return 0; }
GRID_PENDING DWORD CGridCtrl::OnDragOver(COleDataObject*, DWORD, CPoint) { return 0; }
GRID_PENDING void CGridCtrl::OnDragLeave() {}
GRID_PENDING BOOL CGridCtrl::OnDrop(COleDataObject*, DWORD, CPoint) { return FALSE; }
GRID_PENDING void CGridCtrl::OnEditCut() {}
GRID_PENDING void CGridCtrl::OnEditCopy() {}
GRID_PENDING void CGridCtrl::OnEditPaste() {}
GRID_PENDING void CGridCtrl::OnEditSelectAll() {}
GRID_PENDING void CGridCtrl::BeginPrintJob(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::PrintPage(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::EndPrintJob(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::PrintHeadingCells(int, int, int&, CRect&, CDC*, BOOL&) {}
GRID_PENDING void CGridCtrl::PrintHeadingRows(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::PrintPageHeader(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::PrintPageFooter(CDC*, CPrintInfo*) {}
GRID_PENDING void CGridCtrl::PrintRowHeadings(CDC*, CPrintInfo*) {}
GRID_PENDING BOOL CGridCtrl::EditCellText(int, int, LPCTSTR) { return FALSE; }
GRID_PENDING void CGridCtrl::ClearCells(CellRange) {}
GRID_PENDING void CGridCtrl::SetPrintLayout(int, int, int, int, int, int, int) {}
GRID_PENDING void CGridCtrl::GetPrintLayout(int&, int&, int&, int&, int&, int&, int&) const {}
GRID_PENDING void CGridCtrl::PrintGrid(CPrintDialog*) {}
GRID_PENDING BOOL CGridCtrl::SaveText(LPCTSTR, TCHAR) { return FALSE; }
GRID_PENDING BOOL CGridCtrl::LoadText(LPCTSTR, TCHAR) { return FALSE; }
GRID_PENDING void CGridCtrl::CreateEditHelpers() {}
GRID_PENDING void CGridCtrl::DestroyEditHelpers() {}
GRID_PENDING void CGridCtrl::HideTitleTip() {}
GRID_PENDING void CGridCtrl::OnEndInPlaceEdit(NMHDR*, LRESULT* result) { *result = 0; }
GRID_PENDING void CGridCtrl::OnChar(UINT, UINT, UINT) {}
GRID_PENDING LRESULT CGridCtrl::OnImeChar(WPARAM, LPARAM) { return 0; }
GRID_PENDING void CGridCtrl::OnUpdateEditCopy(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditCut(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditPaste(CCmdUI*) {}
GRID_PENDING void CGridCtrl::OnUpdateEditSelectAll(CCmdUI*) {}

// The ordinary cell's text editor (grid/GridCell_InPlace.cpp).
GRID_PENDING BOOL CGridCell::Edit(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }
GRID_PENDING void CGridCell::EndEdit() {}
