// The grid's everyday interface: one cell's attributes, row heights and column widths with their fitting
// to the contents, the modified marks, the mode switches and sorting the rows by a column.
#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cwchar>

#include "grid/GridCtrl.h"

CGridCellBase* CGridCtrl::WritableCell(int row, int col) const {
    return m_bVirtualMode ? nullptr : GetCell(row, col);
}

BOOL CGridCtrl::SetItem(const GridItem* item) {
    if (!item) return FALSE;
    const int row = item->row, col = item->column;
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    SetModified(TRUE, row, col);
    if (item->mask & GVIF_TEXT) SetItemText(row, col, item->text);
    if (item->mask & GVIF_PARAM) SetItemData(row, col, item->data);
    if (item->mask & GVIF_IMAGE) SetItemImage(row, col, item->image);
    if (item->mask & GVIF_STATE) SetItemState(row, col, item->state);
    if (item->mask & GVIF_FORMAT) cell->SetFormat(item->format);
    if (item->mask & GVIF_BKCLR) cell->SetBackClr(item->backColour);
    if (item->mask & GVIF_FGCLR) cell->SetTextClr(item->textColour);
    if (item->mask & GVIF_FONT) cell->SetFont(&item->font);
    if (item->mask & GVIF_MARGIN) cell->SetMargin(item->margin);
    return TRUE;
}

BOOL CGridCtrl::GetItem(GridItem* item) {
    if (!item) return FALSE;
    const int row = item->row, col = item->column;
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return FALSE;
    if (item->mask & GVIF_TEXT) item->text = GetItemText(row, col);
    if (item->mask & GVIF_PARAM) item->data = cell->GetData();
    if (item->mask & GVIF_IMAGE) item->image = cell->GetImage();
    if (item->mask & GVIF_STATE) item->state = cell->GetState();
    if (item->mask & GVIF_FORMAT) item->format = cell->GetFormat();
    if (item->mask & GVIF_BKCLR) item->backColour = cell->GetBackClr();
    if (item->mask & GVIF_FGCLR) item->textColour = cell->GetTextClr();
    if (item->mask & GVIF_FONT)
        if (const LOGFONTW* font = cell->GetFont()) item->font = *font;
    if (item->mask & GVIF_MARGIN) item->margin = cell->GetMargin();
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetText(text);
    SetModified(TRUE, row, col);
    return TRUE;
}

BOOL CGridCtrl::SetItemTextFmt(int row, int col, LPCTSTR format, ...) {
    if (!WritableCell(row, col) || !format) return FALSE;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return SetItemText(row, col, text);
}

BOOL CGridCtrl::SetItemTextFmtID(int row, int col, UINT formatId, ...) {
    if (!WritableCell(row, col)) return FALSE;
    CString format;
    if (!format.LoadString(formatId)) return FALSE;
    CString text;
    va_list args;
    va_start(args, formatId);
    text.FormatV(format, args);
    va_end(args);
    return SetItemText(row, col, text);
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetData(data);
    SetModified(TRUE, row, col);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetImage(image);
    SetModified(TRUE, row, col);
    return TRUE;
}

int CGridCtrl::GetItemImage(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetImage() : -1;
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
    if (!IsValid(row, col)) return FALSE;
    return StoreItemState(row, col, WritableCell(row, col), state);
}

BOOL CGridCtrl::StoreItemState(int row, int col, CGridCellBase* cell, UINT state) {
    // The set of selected cells follows the selected bit.
    const bool selected = IsCellSelected(row, col, cell);
    if (selected && !(state & GridCellState::Selected)) {
        m_SelectedCellMap.Erase(row, col);
    } else if (!selected && (state & GridCellState::Selected)) {
        m_SelectedCellMap.Insert(row, col);
    }
    if (!cell) return FALSE;
    cell->SetState(state);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetFormat(format);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetBackClr(colour);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : 0;
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetTextClr(colour);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : 0;
}

BOOL CGridCtrl::SetItemFont(int row, int col, const LOGFONTW* font) {
    CGridCellBase* cell = WritableCell(row, col);
    if (!cell) return FALSE;
    cell->SetFont(font);
    return TRUE;
}

const LOGFONTW* CGridCtrl::GetItemFont(int row, int col) {
    if (const CGridCellBase* cell = GetCell(row, col)) return cell->GetFont();
    return GetDefaultCell(row < m_nFixedRows, col < m_nFixedCols)->GetFont();
}

BOOL CGridCtrl::IsItemEditing(int row, int col) {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->IsEditing() : FALSE;
}

int CGridCtrl::GetRowHeight(int row) const {
    if (row < 0 || row >= m_nRows || row >= m_arRowHeights.GetSize()) return -1;
    return static_cast<int>(m_arRowHeights[row]);
}

int CGridCtrl::GetColumnWidth(int col) const {
    const int stored = StoredColumn(col);
    if (col < 0 || col >= m_nCols || stored < 0 || stored >= m_arColWidths.GetSize()) return -1;
    return static_cast<int>(m_arColWidths[stored]);
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    if (GetRowHeight(row) < 0 || height < 0) return FALSE;
    m_arRowHeights[row] = static_cast<UINT>(height);
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
    if (GetColumnWidth(col) < 0 || width < 0) return FALSE;
    m_arColWidths[StoredColumn(col)] = static_cast<UINT>(width);
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    return TRUE;
}

int CGridCtrl::GetFixedRowHeight() const {
    int height = 0;
    for (int row = 0; row < m_nFixedRows; ++row) height += GetRowHeight(row);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const {
    int width = 0;
    for (int col = 0; col < m_nFixedCols; ++col) width += GetColumnWidth(col);
    return width;
}

long CGridCtrl::GetVirtualHeight() const {
    return static_cast<long>(m_arRowHeights.Total());
}

int CGridCtrl::FirstRowReaching(int first, int last, long long offset) const {
    if (first >= 0 && last < m_arRowHeights.GetSize())
        return static_cast<int>(m_arRowHeights.FirstReaching(first, last, offset));
    // Rows without a stored height (while the row count changes) are walked one by one.
    int row = first;
    long long sum = 0;
    while (sum < offset && row < last)
        sum += GetRowHeight(row++);
    return row;
}

long CGridCtrl::GetVirtualWidth() const {
    long width = 0;
    for (int col = 0; col < m_arColWidths.GetSize(); ++col) width += static_cast<long>(m_arColWidths[col]);
    return width;
}

namespace {
// The rows that fitting measures for an autosize style.
void MeasuredRows(UINT style, int fixedRows, int rows, int& first, int& last) {
    first = (style & GVS_HEADER) ? 0 : fixedRows;
    last = (style & GVS_DATA) ? rows - 1 : fixedRows - 1;
}
}  // namespace

BOOL CGridCtrl::AutoSizeColumn(int col, UINT autoSizeStyle, BOOL resetScroll) {
    if (GetColumnWidth(col) <= 0 || !::IsWindow(m_hWnd)) return FALSE;
    CDC* dc = GetDC();
    if (!dc) return FALSE;
    int first = 0, last = 0;
    MeasuredRows(autoSizeStyle ? autoSizeStyle : m_nAutoSizeColumnStyle, m_nFixedRows, m_nRows, first, last);
    if (m_bVirtualMode) SendCacheHint(CellRange(first, col, last, col));
    int width = 0;
    for (int row = first; row <= last; ++row)
        if (CGridCellBase* cell = GetCell(row, col)) width = std::max(width, static_cast<int>(cell->GetCellExtent(dc).cx));
    if (m_bVirtualMode) SendCacheHint(CellRange());
    ReleaseDC(dc);
    m_arColWidths[StoredColumn(col)] = static_cast<UINT>(width);
    m_idTopLeftCell.row = -1;
    if (resetScroll) ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::AutoSizeRow(int row, BOOL resetScroll) {
    if (GetRowHeight(row) <= 0 || !::IsWindow(m_hWnd)) return FALSE;
    CDC* dc = GetDC();
    if (!dc) return FALSE;
    if (m_bVirtualMode) SendCacheHint(CellRange(row, 0, row, m_nCols - 1));
    int height = 0;
    for (int col = 0; col < m_nCols; ++col)
        if (CGridCellBase* cell = GetCell(row, col))
            height = std::max(height, static_cast<int>(cell->GetCellExtent(dc).cy));
    if (m_bVirtualMode) SendCacheHint(CellRange());
    ReleaseDC(dc);
    m_arRowHeights[row] = static_cast<UINT>(height);
    m_idTopLeftCell.row = -1;
    if (resetScroll) ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSizeColumns(UINT autoSizeStyle) {
    for (int col = 0; col < m_nCols; ++col)
        if (GetColumnWidth(col) > 0) AutoSizeColumn(col, autoSizeStyle, FALSE);
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows() {
    for (int row = 0; row < m_nRows; ++row)
        if (GetRowHeight(row) > 0) AutoSizeRow(row, FALSE);
    ResetScrollBars();
}

void CGridCtrl::AutoSize(UINT autoSizeStyle) {
    if (!::IsWindow(m_hWnd)) return;
    CDC* dc = GetDC();
    if (!dc) return;
    int first = 0, last = 0;
    MeasuredRows(autoSizeStyle ? autoSizeStyle : m_nAutoSizeColumnStyle, m_nFixedRows, m_nRows, first, last);
    if (m_bVirtualMode) SendCacheHint(CellRange(first, 0, last, m_nCols - 1));
    for (int row = first; row <= last; ++row)
        if (GetRowHeight(row) > 0) m_arRowHeights[row] = 1;
    for (int col = 0; col < m_nCols; ++col) {
        if (GetColumnWidth(col) <= 0) continue;
        int width = 0;
        for (int row = first; row <= last; ++row) {
            if (GetRowHeight(row) <= 0) continue;
            CGridCellBase* cell = GetCell(row, col);
            if (!cell) continue;
            const CSize extent = cell->GetCellExtent(dc);
            width = std::max(width, static_cast<int>(extent.cx));
            if (extent.cy > GetRowHeight(row)) m_arRowHeights[row] = static_cast<UINT>(extent.cy);
        }
        m_arColWidths[StoredColumn(col)] = static_cast<UINT>(width);
    }
    if (m_bVirtualMode) SendCacheHint(CellRange());
    ReleaseDC(dc);
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    Refresh();
}

namespace {
// Spreads `spare` pixels over the sizes at `indexes`: an equal share each, then the remainder one pixel
// each over the first ones. A size never drops below one pixel, so no row or column disappears.
template <class Get, class Set>
void Spread(const std::vector<int>& indexes, long spare, Get get, Set set) {
    const long count = static_cast<long>(indexes.size());
    if (count == 0) return;
    const long share = spare / count;
    const long remainder = std::labs(spare) % count;
    for (long i = 0; i < count; ++i) {
        long size = get(indexes[static_cast<std::size_t>(i)]) + share;
        if (i < remainder) size += spare > 0 ? 1 : -1;
        set(indexes[static_cast<std::size_t>(i)], static_cast<int>(std::max(size, 1L)));
    }
}
}  // namespace

void CGridCtrl::ExpandColumnsToFit(BOOL includeFixed) {
    const int first = includeFixed ? 0 : m_nFixedCols;
    if (m_nCols <= first || !::IsWindow(m_hWnd)) return;
    ShowScrollBars(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(client);
    std::vector<int> columns;
    for (int col = first; col < m_nCols; ++col)
        if (GetColumnWidth(col) != 0) columns.push_back(col);
    Spread(columns, client.Width() - GetVirtualWidth(), [this](int col) { return GetColumnWidth(col); },
           [this](int col, int width) { m_arColWidths[StoredColumn(col)] = static_cast<UINT>(width); });
    m_idTopLeftCell.row = -1;
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandRowsToFit(BOOL includeFixed) {
    const int first = includeFixed ? 0 : m_nFixedRows;
    if (m_nRows <= first || !::IsWindow(m_hWnd)) return;
    ShowScrollBars(SB_VERT, FALSE);
    CRect client;
    GetClientRect(client);
    std::vector<int> rows;
    for (int row = first; row < m_nRows; ++row)
        if (GetRowHeight(row) != 0) rows.push_back(row);
    Spread(rows, client.Height() - GetVirtualHeight(), [this](int row) { return GetRowHeight(row); },
           [this](int row, int height) { m_arRowHeights[row] = static_cast<UINT>(height); });
    m_idTopLeftCell.row = -1;
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandLastColumn() {
    int last = m_nCols - 1;
    while (last >= 0 && GetColumnWidth(last) == 0) --last;
    if (last <= 0 || !::IsWindow(m_hWnd)) return;
    ShowScrollBars(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(client);
    const long spare = client.Width() - GetVirtualWidth();
    if (spare > 0) {
        m_arColWidths[StoredColumn(last)] = static_cast<UINT>(GetColumnWidth(last) + spare);
        m_idTopLeftCell.row = -1;
        Refresh();
    }
    ResetScrollBars();
}

void CGridCtrl::ExpandToFit(BOOL includeFixed) {
    ExpandColumnsToFit(includeFixed);
    ExpandRowsToFit(includeFixed);
    ExpandColumnsToFit(includeFixed);
    Refresh();
}

void CGridCtrl::SetListMode(BOOL listMode) {
    ResetSelectedRange();
    SetSortColumn(-1);
    m_bListMode = listMode;
    SetFixedColumnSelection(FALSE);
    Refresh();
}

void CGridCtrl::SetGridLines(int lines) {
    if (lines < GVL_NONE || lines > GVL_BOTH) return;
    m_nGridLines = lines;
    Refresh();
}

void CGridCtrl::SetVirtualMode(BOOL virtualMode) {
    DeleteAllItems();
    m_bVirtualMode = virtualMode;
    if (virtualMode) {
        m_bEditable = FALSE;
        m_nAutoSizeColumnStyle = GVS_HEADER;
        m_bFixedRowSelection = FALSE;
        m_bFixedColumnSelection = FALSE;
        ResetRowOrder();
    }
}

void CGridCtrl::SetModified(BOOL modified, int row, int col) {
    // A change in the sorted column makes the order stale.
    if (col < 0 || col == m_nSortColumn) SetSortColumn(-1);
    if (row < 0 || col < 0) {
        m_bModified = modified;
    } else if (GetCell(row, col)) {
        const UINT state = GetItemState(row, col);
        if (modified) {
            SetItemState(row, col, state | GridCellState::Modified);
            m_bModified = TRUE;
        } else {
            SetItemState(row, col, state & ~GridCellState::Modified);
        }
    }
    if (!m_bModified)
        for (int r = 0; r < m_nRows; ++r)
            for (int c = 0; c < m_nCols; ++c)
                if (GetItemState(r, c) & GridCellState::Modified)
                    SetItemState(r, c, GetItemState(r, c) & ~GridCellState::Modified);
}

BOOL CGridCtrl::GetModified(int row, int col) const {
    if (row < 0 || col < 0) return m_bModified;
    return (GetItemState(row, col) & GridCellState::Modified) != 0;
}

void CGridCtrl::SetSortColumn(int col) {
    if (m_nSortColumn >= 0) InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = col;
    if (col >= 0) InvalidateCellRect(0, col);
}

int CGridCtrl::CompareCellText(const CGridCellBase* a, const CGridCellBase* b, LPARAM) {
    if (!a || !b) return 0;
    const int order = std::wcscmp(a->GetText(), b->GetText());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CGridCtrl::CompareCellNumeric(const CGridCellBase* a, const CGridCellBase* b, LPARAM) {
    if (!a || !b) return 0;
    const long x = std::wcstol(a->GetText(), nullptr, 10);
    const long y = std::wcstol(b->GetText(), nullptr, 10);
    return x < y ? -1 : x > y ? 1 : 0;
}

BOOL CGridCtrl::SortTextItems(int col, BOOL ascending, LPARAM data) {
    return SortItems(&CGridCtrl::CompareCellText, col, ascending, data);
}

BOOL CGridCtrl::SortItems(int col, BOOL ascending, LPARAM data) {
    return SortItems(m_pfnCompare ? m_pfnCompare : &CGridCtrl::CompareCellText, col, ascending, data);
}

BOOL CGridCtrl::SortItems(GridCompareFunc compare, int col, BOOL ascending, LPARAM data, int low, int high) {
    if (!compare || col < 0 || col >= m_nCols) return FALSE;
    SetSortColumn(col);
    SetSortAscending(ascending);
    ResetSelectedRange();
    SetFocusCell(-1, -1);

    BOOL result = FALSE;
    if (m_bVirtualMode) {
        if (!m_pfnVirtualCompare || m_nFixedRows > static_cast<int>(m_arRowOrder.size())) return FALSE;
        m_nVirtualSortColumn = StoredColumn(col);
        const GridVirtualCompareFunc less = m_pfnVirtualCompare;
        std::stable_sort(m_arRowOrder.begin() + m_nFixedRows, m_arRowOrder.end(),
                         [less, ascending](int a, int b) { return ascending ? less(a, b) : less(b, a); });
        result = TRUE;
    } else {
        result = SortRows(compare, col, ascending, data, std::max(low, m_nFixedRows), high < 0 ? m_nRows - 1 : high);
    }
    Refresh();
    return result;
}

BOOL CGridCtrl::SortRows(GridCompareFunc compare, int col, BOOL ascending, LPARAM data, int low, int high) {
    if (col < 0 || col >= m_nCols || high >= m_nRows || low >= high) return FALSE;
    const int sign = ascending ? 1 : -1;
    // Quicksort around the middle row's cell. The smaller part is sorted by recursion and the larger one
    // by the loop, so the depth stays logarithmic whatever the texts; the parts are disjoint, so the
    // result is the same as sorting the lower part first.
    while (low < high) {
        const CGridCellBase* pivot = GetCell((low + high) / 2, col);
        int lo = low, hi = high;
        while (lo <= hi) {
            while (lo < high && sign * compare(GetCell(lo, col), pivot, data) < 0) ++lo;
            while (hi > low && sign * compare(GetCell(hi, col), pivot, data) > 0) --hi;
            if (lo <= hi) {
                if (compare(GetCell(lo, col), GetCell(hi, col), data) != 0) SwapRows(lo, hi);
                ++lo;
                --hi;
            }
        }
        if (hi - low < high - lo) {
            if (low < hi) SortRows(compare, col, ascending, data, low, hi);
            low = lo;
        } else {
            if (lo < high) SortRows(compare, col, ascending, data, lo, high);
            high = hi;
        }
    }
    return TRUE;
}

void CGridCtrl::SwapRows(int a, int b) {
    GRID_ROW* rowA = m_RowData[a];
    m_RowData[a] = m_RowData[b];
    m_RowData[b] = rowA;
    for (int col = 0; col < m_nCols; ++col) {
        if (CGridCellBase* cell = GetCell(a, col)) cell->SetCoords(a, col);
        if (CGridCellBase* cell = GetCell(b, col)) cell->SetCoords(b, col);
    }
    const UINT height = m_arRowHeights[a];
    m_arRowHeights[a] = m_arRowHeights[b];
    m_arRowHeights[b] = height;
}
