// Painting of the grid control: the background areas, the four kinds of cells (fixed corner, fixed
// columns, fixed rows, ordinary cells) and the grid lines, through the double buffer; single-cell
// redraws and invalidation, the redraw switch, and the reactions to system colour and font changes.
//
// Each cell draws itself; the grid decides which cells, in which rectangle and in which order. Only rows
// and columns that meet the clip box are drawn, so painting costs the same however many rows the grid has.
#include "grid/GridCtrl.h"
#include "grid/GridAxis.h"

#include <algorithm>
#include <array>

#include "grid/GridMemDC.h"

namespace {

// What GetClipBox answers when the clip box cannot be read.
constexpr int kRegionError = 0;

} // namespace

std::array<CGridCellBase*, 4> CGridCtrl::DefaultCells() const {
    return {GetDefaultCell(FALSE, FALSE), GetDefaultCell(TRUE, FALSE), GetDefaultCell(FALSE, TRUE),
            GetDefaultCell(TRUE, TRUE)};
}

// ---- The double buffer

MyCMemDC::MyCMemDC(CDC* dc) : m_pDC(dc), m_bMemDC(!dc->IsPrinting()) {
    if (m_bMemDC) {
        dc->GetClipBox(&m_rect);
        CreateCompatibleDC(dc);
        m_bitmap.CreateCompatibleBitmap(dc, m_rect.Width(), m_rect.Height());
        m_oldBitmap = SelectObject(&m_bitmap);
        SetWindowOrg(m_rect.left, m_rect.top);
        FillSolidRect(m_rect, dc->GetBkColor());
    } else {
        m_bPrinting = dc->m_bPrinting;
        m_hDC = dc->m_hDC;
        m_hAttribDC = dc->m_hAttribDC;
    }
}

MyCMemDC::~MyCMemDC() {
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        SelectObject(m_oldBitmap);
    } else {
        // The handles belong to the printer's context: drop them without deleting them.
        m_hDC = m_hAttribDC = nullptr;
    }
    m_bitmap.DeleteObject();
}

// ---- Painting

void CGridCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        MyCMemDC memDC(&dc);
        OnDraw(&memDC);
    } else {
        OnDraw(&dc);
    }
}

// The background is painted by EraseBkgnd inside OnDraw, so that it goes through the double buffer.
BOOL CGridCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

void CGridCtrl::OnDraw(CDC* dc) {
    if (!m_bAllowDraw || !dc) return;
    CRect clipRect;
    if (dc->GetClipBox(&clipRect) == kRegionError) return;

    EraseBkgnd(dc);

    const int fixedRowHeight = GetFixedRowHeight();
    const int fixedColWidth = GetFixedColumnWidth();
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    CRect visRect;
    const CellRange visCellRange = GetVisibleNonFixedCellRange(visRect);
    if (GetVirtualMode()) SendCacheHint(visCellRange);

    // One pass over rows [row0, row1] and columns [col0, col1], placed from (x0, y0). Hidden rows and
    // columns take no room. With clipping, rows and cells outside the clip box are not drawn.
    auto drawPass = [&](int row0, int row1, int col0, int col1, int x0, int y0, bool clip) {
        CRect rect;
        rect.bottom = y0 - 1;
        for (int row = row0; row <= row1; row++) {
            const int height = GetRowHeight(row);
            if (height <= 0) continue;
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + height - 1;
            if (clip && rect.top >= clipRect.bottom) break;
            if (clip && rect.bottom < clipRect.top) continue;

            rect.right = x0 - 1;
            for (int col = col0; col <= col1; col++) {
                const int width = GetColumnWidth(col);
                if (width <= 0) continue;
                rect.left = rect.right + 1;
                rect.right = rect.left + width - 1;
                if (clip && rect.left >= clipRect.right) break;
                if (clip && rect.right < clipRect.left) continue;
                if (CGridCellBase* cell = GetCell(row, col)) {
                    cell->SetCoords(row, col);
                    cell->Draw(dc, row, col, rect, FALSE);
                }
            }
        }
    };

    const int lastRow = visCellRange.GetMaxRow(), lastCol = visCellRange.GetMaxCol();
    drawPass(0, m_nFixedRows - 1, 0, m_nFixedCols - 1, 0, 0, false);                        // corner
    drawPass(idTopLeft.row, lastRow, 0, m_nFixedCols - 1, 0, fixedRowHeight, true);         // fixed columns
    drawPass(0, m_nFixedRows - 1, idTopLeft.column, lastCol, fixedColWidth, 0, true);       // fixed rows
    drawPass(idTopLeft.row, lastRow, idTopLeft.column, lastCol, fixedColWidth, fixedRowHeight, true);

    // Grid lines between the ordinary cells; the fixed cells draw their own borders.
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, m_crGridLineColour);
    dc->SelectObject(&pen);
    // One line at the last pixel of every row (column) on screen that is not hidden.
    auto eachEdge = [](const GridAxis& axis, int first, int last, int start, auto line) {
        for (int i = first, at = start; i <= last; i++) {
            if (axis.Size(i) <= 0) continue;
            at += axis.Size(i);
            line(at - 1);
        }
    };
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT)
        eachEdge(GridAxis::Columns(*this), idTopLeft.column, lastCol, fixedColWidth, [&](int x) {
            dc->MoveTo(x, fixedRowHeight);
            dc->LineTo(x, visRect.bottom);
        });
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ)
        eachEdge(GridAxis::Rows(*this), idTopLeft.row, lastRow, fixedRowHeight, [&](int y) {
            dc->MoveTo(fixedColWidth, y);
            dc->LineTo(visRect.right, y);
        });
    dc->SelectStockObject(NULL_PEN);

    if (GetVirtualMode()) SendCacheHint(CellRange());
}

void CGridCtrl::EraseBkgnd(CDC* dc) {
    if (!dc) return;
    CBrush cornerBack(GetDefaultCell(TRUE, TRUE)->GetBackClr());
    CBrush fixedRowBack(GetDefaultCell(TRUE, FALSE)->GetBackClr());
    CBrush fixedColBack(GetDefaultCell(FALSE, TRUE)->GetBackClr());
    CBrush textBack(GetDefaultCell(FALSE, FALSE)->GetBackClr());
    CBrush back(GetGridBkColor());

    CRect clipRect;
    if (dc->GetClipBox(&clipRect) == kRegionError) return;
    CRect visRect;
    GetVisibleNonFixedCellRange(visRect);
    const int fixedColWidth = GetFixedColumnWidth();
    const int fixedRowHeight = GetFixedRowHeight();

    if (clipRect.left < fixedColWidth && clipRect.top < fixedRowHeight)
        dc->FillRect(CRect(clipRect.left, clipRect.top, fixedColWidth, fixedRowHeight), &cornerBack);
    if (clipRect.left < fixedColWidth && clipRect.top < visRect.bottom)
        dc->FillRect(CRect(clipRect.left, clipRect.top, fixedColWidth, visRect.bottom), &fixedColBack);
    if (clipRect.top < fixedRowHeight && clipRect.right > fixedColWidth && clipRect.left < visRect.right)
        dc->FillRect(CRect(fixedColWidth - 1, clipRect.top, visRect.right, fixedRowHeight), &fixedRowBack);

    CRect cells;
    if (cells.IntersectRect(visRect, clipRect)) {
        cells.left = std::max<LONG>(cells.left, fixedColWidth);
        cells.top = std::max<LONG>(cells.top, fixedRowHeight);
        dc->FillRect(cells, &textBack);
    }

    // The client area outside the cells.
    if (visRect.right < clipRect.right)
        dc->FillRect(CRect(visRect.right, clipRect.top, clipRect.right, clipRect.bottom), &back);
    if (visRect.bottom < clipRect.bottom && clipRect.left < visRect.right)
        dc->FillRect(CRect(clipRect.left, visRect.bottom, visRect.right, clipRect.bottom), &back);
}

// ---- Redrawing and invalidating

BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC /*= nullptr*/) {
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol)) return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, rect)) return FALSE;

    bool mustRelease = false;
    if (!pDC) {
        pDC = GetDC();
        mustRelease = pDC != nullptr;
    }
    if (!pDC) {
        InvalidateRect(rect, TRUE);
        return TRUE;
    }

    BOOL result = TRUE;
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell) result = cell->Draw(pDC, nRow, nCol, rect, TRUE);
    if (!IsCellFixed(nRow, nCol)) {
        // The erased background took the cell's grid lines with it.
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, m_crGridLineColour);
        CPen* oldPen = pDC->SelectObject(&pen);
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ) {
            pDC->MoveTo(rect.left, rect.bottom);
            pDC->LineTo(rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT) {
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom + 1);
        }
        pDC->SelectObject(oldPen);
    }

    if (mustRelease) ReleaseDC(pDC);
    return result;
}

BOOL CGridCtrl::RedrawCell(const CCellID& cell, CDC* pDC /*= nullptr*/) {
    return RedrawCell(cell.row, cell.column, pDC);
}

BOOL CGridCtrl::RedrawRow(int row) {
    BOOL result = TRUE;
    CDC* dc = GetDC();
    for (int col = 0; col < GetColumnCount(); col++) result = RedrawCell(row, col, dc) && result;
    if (dc) ReleaseDC(dc);
    return result;
}

BOOL CGridCtrl::RedrawColumn(int col) {
    BOOL result = TRUE;
    CDC* dc = GetDC();
    for (int row = 0; row < GetRowCount(); row++) result = RedrawCell(row, col, dc) && result;
    if (dc) ReleaseDC(dc);
    return result;
}

BOOL CGridCtrl::InvalidateCellRect(int row, int col) {
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw) return FALSE;
    if (!IsValid(row, col) || !IsCellVisible(row, col)) return FALSE;
    CRect rect;
    if (!GetCellRect(row, col, rect)) return FALSE;
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellID& cell) { return InvalidateCellRect(cell.row, cell.column); }

BOOL CGridCtrl::InvalidateCellRect(const CellRange& range) {
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw) return FALSE;
    const CellRange visible = GetVisibleNonFixedCellRange().Intersect(range);
    CRect rect;
    if (!GetCellRangeRect(visible, rect)) return FALSE;
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

void CGridCtrl::Refresh() {
    if (::IsWindow(GetSafeHwnd()) && m_bAllowDraw) Invalidate();
}

void CGridCtrl::SetRedraw(BOOL allow, BOOL resetScrollBars /*= FALSE*/) {
    if (allow && !m_bAllowDraw) {
        m_bAllowDraw = TRUE;
        Refresh();
    }
    m_bAllowDraw = allow;
    if (resetScrollBars) ResetScrollBars();
}

// ---- System colours and fonts

void CGridCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();

    // Only colours that still follow the system change; colours the application set stay.
    for (CGridCellBase* cell : DefaultCells()) {
        if (cell->GetTextClr() == m_crWindowText) cell->SetTextClr(::GetSysColor(COLOR_WINDOWTEXT));
        if (cell->GetBackClr() == m_crWindowColour) cell->SetBackClr(::GetSysColor(COLOR_WINDOW));
    }
    if (GetGridBkColor() == m_crShadow) SetGridBkColor(::GetSysColor(COLOR_BTNSHADOW));

    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = ::GetSysColor(COLOR_WINDOW);
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
}

LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM /*lParam*/) {
    const LRESULT result = Default();
    LOGFONTW logFont{};
    CFont* font = CFont::FromHandle(reinterpret_cast<HFONT>(hFont));
    if (!font || font->GetLogFont(&logFont) != static_cast<int>(sizeof(LOGFONTW))) return result;

    for (CGridCellBase* cell : DefaultCells()) cell->SetFont(&logFont);
    Refresh();
    return result;
}

LRESULT CGridCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CGridCellBase* cell = GetDefaultCell(FALSE, FALSE);
    CFont* font = cell ? cell->GetFontObject() : nullptr;
    return reinterpret_cast<LRESULT>(font ? font->GetSafeHandle() : nullptr);
}
