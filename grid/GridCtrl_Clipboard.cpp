// Cell texts in and out of the grid as plain text: the clipboard commands, writing a text into a cell
// the way an edit would, and OLE drag and drop of texts, rows and columns.
//
// The text is the narrow CF_TEXT form (UTF-8): one line per row joined by "\r\n", the cells of a line
// joined by "\t", ended by one zero byte. Pasting takes "\n" as the line end (a "\r" before it is
// trimmed with the field) and "\t" or "," as the field separator.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "platform/cstring_text.h"
#include "win/controls.h"
#include "win/ole.h"

namespace {

constexpr UINT kTextBlockFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT;

DROPEFFECT CopyOrMove(DWORD keyState) { return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

// The text of a CF_TEXT block: its bytes up to the first zero byte, never beyond the block's size.
CString TextOfBlock(HGLOBAL block) {
    const std::size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return CString();
    const std::size_t length = std::find(bytes, bytes + size, '\0') - bytes;
    std::string text(bytes, length);
    GlobalUnlock(block);
    return StdStringToCString(text);
}

// A field as it is written into a cell: without leading and trailing blanks, tabs and line breaks.
CString TrimField(const std::wstring& field) {
    const wchar_t* blanks = L" \t\r\n";
    const std::size_t first = field.find_first_not_of(blanks);
    if (first == std::wstring::npos) return CString();
    const std::size_t last = field.find_last_not_of(blanks);
    return CString(field.substr(first, last - first + 1).c_str());
}

} // namespace

BOOL CGridCtrl::EditCellText(int row, int col, LPCTSTR text) {
    if (!IsCellEditable(row, col)) return FALSE;
    if (NotifyParent(row, col, GVN_BEGINLABELEDIT) < 0) return FALSE;
    const CString oldText = GetItemText(row, col);
    const CString newText = text ? text : L"";
    if (oldText == newText) return TRUE;
    SetItemText(row, col, newText);
    if (ValidateCellEdit(row, col, newText) && NotifyParent(row, col, GVN_ENDLABELEDIT) >= 0) {
        SetModified(TRUE, row, col);
        RedrawCell(row, col);
        return TRUE;
    }
    SetItemText(row, col, oldText);
    return FALSE;
}

void CGridCtrl::ClearCells(CellRange range) {
    // Only cells of the grid are visited, whatever range is given.
    const int minRow = std::max(range.GetMinRow(), 0), maxRow = std::min(range.GetMaxRow(), m_nRows - 1);
    const int minCol = std::max(range.GetMinCol(), 0), maxCol = std::min(range.GetMaxCol(), m_nCols - 1);
    for (int row = minRow; row <= maxRow; ++row) {
        if (GetRowHeight(row) == 0) continue;
        for (int col = minCol; col <= maxCol; ++col)
            if (GetColumnWidth(col) != 0) EditCellText(row, col, L"");
    }
    Refresh();
}

void CGridCtrl::CutSelectedText() {
    if (!IsEditable()) return;
    // The parent's answers to the edit notifications may change the selection: walk a copy.
    const std::vector<CCellID> cells = m_SelectedCellMap.Cells();
    for (const CCellID& cell : cells) EditCellText(cell.row, cell.column, L"");
}

COleDataSource* CGridCtrl::CopyTextFromGrid() {
    const CellRange selection = GetSelectedCellRange();
    if (!IsValidRange(selection)) return nullptr;
    if (m_bVirtualMode) SendCacheHint(selection);

    // The whole text is built in one string, which grows geometrically, and written into the block at
    // once: a block growing by fixed steps would copy the text again at every step.
    std::string text;
    CString line;
    for (int row = selection.GetMinRow(); row <= selection.GetMaxRow(); ++row) {
        if (GetRowHeight(row) == 0) continue;
        line.Empty();
        for (int col = selection.GetMinCol(); col <= selection.GetMaxCol(); ++col) {
            if (GetColumnWidth(col) == 0) continue;
            // Cells inside the bounding range that are not selected give empty fields, so the text
            // keeps its rectangular shape.
            CGridCellBase* cell = GetCell(row, col);
            if (cell && (cell->GetState() & GridCellState::Selected)) line += cell->GetText();
            if (col != selection.GetMaxCol()) line += L"\t";
        }
        if (row != selection.GetMaxRow()) line += L"\r\n";
        text += CStringToStdString(line);
    }
    text += '\0';
    if (m_bVirtualMode) SendCacheHint(CellRange());

    // The text goes into a block of its own size in one copy: a large selection's text would otherwise
    // pass through memory several times more.
    HGLOBAL block = GlobalAlloc(kTextBlockFlags, text.size());
    if (!block) return nullptr;
    void* bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, text.data(), text.size());
    GlobalUnlock(block);
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_TEXT, block);
    return source;
}

BOOL CGridCtrl::PasteTextToGrid(CCellID cell, COleDataObject* dataObject, BOOL selectPastedCells) {
    if (!IsValid(cell) || !IsCellEditable(cell) || !dataObject || !dataObject->IsDataAvailable(CF_TEXT))
        return FALSE;
    HGLOBAL block = dataObject->GetGlobalData(CF_TEXT);
    if (!block) return FALSE;
    const std::wstring text = static_cast<LPCTSTR>(TextOfBlock(block));
    GlobalFree(block);

    int targetRow = cell.row;
    CellRange pasted(cell.row, cell.column, -1, -1);
    std::size_t lineStart = 0;
    for (bool more = true; more;) {
        const std::size_t lineEnd = text.find(L'\n', lineStart);
        more = lineEnd != std::wstring::npos;
        std::wstring line = text.substr(lineStart, more ? lineEnd - lineStart : std::wstring::npos);
        lineStart = more ? lineEnd + 1 : text.size();

        while (targetRow < m_nRows && GetRowHeight(targetRow) == 0) ++targetRow;
        int targetCol = cell.column;
        // The fields are taken in place, so a long line costs no more than its length.
        for (std::size_t fieldStart = 0; fieldStart < line.size();) {
            const std::size_t separator = line.find_first_of(L"\t,", fieldStart);
            const std::size_t fieldEnd = separator == std::wstring::npos ? line.size() : separator;
            while (targetCol < m_nCols && GetColumnWidth(targetCol) == 0) ++targetCol;
            if (IsValid(targetRow, targetCol)) {
                EditCellText(targetRow, targetCol, TrimField(line.substr(fieldStart, fieldEnd - fieldStart)));
                SetItemState(targetRow, targetCol, GetItemState(targetRow, targetCol) & ~GridCellState::Selected);
                pasted.SetMaxRow(std::max(pasted.GetMaxRow(), targetRow));
                pasted.SetMaxCol(std::max(pasted.GetMaxCol(), targetCol));
            }
            // The separator goes with the field; what follows the last separator is the last field.
            fieldStart = fieldEnd == line.size() ? line.size() : fieldEnd + 1;
            ++targetCol;
        }
        ++targetRow;
    }

    if (selectPastedCells) {
        SetSelectedRange(pasted, TRUE, TRUE);  // a paste that wrote nothing leaves nothing selected
    } else {
        ResetSelectedRange();
        Refresh();
    }
    return TRUE;
}

void CGridCtrl::OnEditCut() {
    if (!IsEditable()) return;
    COleDataSource* source = CopyTextFromGrid();
    if (!source) return;
    source->SetClipboard();  // the clipboard owns the source from now on
    CutSelectedText();
}

void CGridCtrl::OnEditCopy() {
    if (COleDataSource* source = CopyTextFromGrid()) source->SetClipboard();
}

void CGridCtrl::OnEditPaste() {
    if (!IsEditable()) return;
    CCellID target;
    const CellRange selection = GetSelectedCellRange();
    if (IsValidRange(selection)) {
        target = selection.GetTopLeft();
    } else {
        target = GetFocusCell();
        if (!IsValid(target)) target = GetTopleftNonFixedCell();
        if (!IsValid(target)) return;
    }

    // A cell whose text editor is open takes the paste into the editor.
    CGridCellBase* cell = GetCell(target.row, target.column);
    if (cell && cell->IsEditing()) {
        CWnd* editor = cell->GetEditWnd();
        if (editor && ::IsWindow(editor->GetSafeHwnd()) && editor->IsKindOf(RUNTIME_CLASS(CEdit))) {
            editor->SendMessage(WM_PASTE, 0, 0);
            return;
        }
    }
    COleDataObject clipboard;
    if (clipboard.AttachClipboard()) PasteTextToGrid(target, &clipboard, TRUE);
}

void CGridCtrl::OnEditSelectAll() {
    NotifyParent(m_LeftClickDownCell.row, m_LeftClickDownCell.column, GVN_SELCHANGING);
    SelectAllCells();
    NotifyParent(m_idCurrentCell.row, m_idCurrentCell.column, GVN_SELCHANGED);
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* cmdUI) { cmdUI->Enable(m_SelectedCellMap.GetCount() > 0); }

void CGridCtrl::OnUpdateEditCut(CCmdUI* cmdUI) { cmdUI->Enable(IsEditable() && m_SelectedCellMap.GetCount() > 0); }

void CGridCtrl::OnUpdateEditPaste(CCmdUI* cmdUI) {
    const CCellID cell = GetFocusCell();
    cmdUI->Enable(IsValid(cell) && IsCellEditable(cell) && IsClipboardFormatAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* cmdUI) { cmdUI->Enable(m_bEnableSelection); }

void CGridCtrl::OnBeginDrag() {
    const bool columnDrag = m_CurCol >= 0;
    if (!m_bAllowDragAndDrop && !columnDrag) return;
    COleDataSource* source = columnDrag ? new COleDataSource : CopyTextFromGrid();
    if (!source) return;

    const CCellID topLeft = GetSelectedCellRange().GetTopLeft();
    NotifyParent(topLeft.row, topLeft.column, GVN_BEGINDRAG);
    m_MouseMode = GridMouseMode::Dragging;
    m_bLMouseButtonDown = FALSE;

    const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    if (effect & DROPEFFECT_MOVE) CutSelectedText();
    delete source;
}

// Marks or unmarks the cell under a drag; nothing for a position outside the grid.
static void SetDropHighlight(CGridCtrl& grid, const CCellID& cell, bool on) {
    if (!grid.IsValid(cell)) return;
    const UINT state = grid.GetItemState(cell.row, cell.column);
    grid.SetItemState(cell.row, cell.column,
                      on ? state | GridCellState::DropHighlighted : state & ~GridCellState::DropHighlighted);
    grid.RedrawCell(cell);
}

DWORD CGridCtrl::OnDragEnter(COleDataObject* dataObject, DWORD keyState, CPoint point) {
    const bool columnDrag = m_CurCol >= 0;
    m_LastDragOverCell = GetCellFromPt(point, columnDrag);
    const CCellID& cell = m_LastDragOverCell;
    bool qualifies = false;
    if (columnDrag) {
        qualifies = IsValid(cell) && cell.row < m_nFixedRows && cell.column >= m_nFixedCols;
    } else {
        if (!m_bAllowDragAndDrop || !dataObject || !dataObject->IsDataAvailable(CF_TEXT)) return DROPEFFECT_NONE;
        qualifies = IsValid(cell) && IsCellEditable(cell);
    }
    if (!qualifies) return DROPEFFECT_NONE;
    SetDropHighlight(*this, cell, true);
    return CopyOrMove(keyState);
}

DWORD CGridCtrl::OnDragOver(COleDataObject* dataObject, DWORD keyState, CPoint point) {
    // Only non-fixed cells are drop targets: over the headings the row or column is -1.
    const CCellID cell = GetCellFromPt(point, FALSE);
    const bool columnDrag = m_CurCol >= 0;
    const bool rowDrag = !columnDrag && m_AllowReorderRows;
    bool qualifies = false;
    if (columnDrag)
        qualifies = cell.column >= m_nFixedCols && (cell.row == -1 || cell.row < m_nFixedRows);
    else if (rowDrag)
        qualifies = cell.row >= m_nFixedRows && cell.column >= m_nFixedCols;
    else if (m_bAllowDragAndDrop && IsEditable() && dataObject && dataObject->IsDataAvailable(CF_TEXT))
        qualifies = IsValid(cell);
    else
        return DROPEFFECT_NONE;

    if (!qualifies) {
        OnDragLeave();
        m_LastDragOverCell = CCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!columnDrag && !rowDrag && !IsCellEditable(cell)) return DROPEFFECT_NONE;
    if (cell != m_LastDragOverCell) {
        SetDropHighlight(*this, m_LastDragOverCell, false);
        m_LastDragOverCell = cell;
        SetDropHighlight(*this, m_LastDragOverCell, true);
    }
    return CopyOrMove(keyState);
}

void CGridCtrl::OnDragLeave() { SetDropHighlight(*this, m_LastDragOverCell, false); }

BOOL CGridCtrl::OnDrop(COleDataObject* dataObject, DWORD, CPoint) {
    m_MouseMode = GridMouseMode::Nothing;
    const bool columnDrag = m_CurCol >= 0;
    if (!columnDrag && (!m_bAllowDragAndDrop || (!IsCellEditable(m_LastDragOverCell) && !m_AllowReorderRows)))
        return FALSE;
    OnDragLeave();

    const CCellID drop = m_LastDragOverCell;
    if (!columnDrag) {
        if (!m_AllowReorderRows) {
            const BOOL pasted = PasteTextToGrid(drop, dataObject, FALSE);
            Invalidate();
            return pasted;
        }
        const int rows = static_cast<int>(m_arRowOrder.size());
        if (m_CurRow >= 0 && m_CurRow < rows && drop.row >= 0 && drop.row < rows) MoveRowOrder(m_CurRow, drop.row);
    } else {
        const int cols = static_cast<int>(m_arColOrder.size());
        if (drop.column == m_CurCol || drop.row >= m_nFixedRows) return FALSE;
        if (m_CurCol >= cols || drop.column < 0 || drop.column >= cols) return FALSE;
        const int moved = m_arColOrder[m_CurCol];
        m_arColOrder.erase(m_arColOrder.begin() + m_CurCol);
        m_arColOrder.insert(m_arColOrder.begin() + drop.column, moved);
        SelectionFollowsCells();
        m_CurCol = -1;
    }
    Invalidate();
    return TRUE;
}
