// Printing the whole grid: a page header with the application title and the caption of the window that
// holds the grid, the heading rows and heading columns repeated on every page, the body cells with grid
// lines, and a footer with the page number and the date. The page is scaled so that all columns fit
// across it; the pages follow each other down the rows.
#include "grid/GridCtrl.h"
#include "win/print.h"
#include "win/resources.h"

namespace {

constexpr UINT kHeaderCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kRightFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kLeftFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The caption of the window or of its nearest ancestor whose caption is not empty.
CString NearestCaption(const CWnd* wnd) {
    CString caption;
    for (; wnd; wnd = wnd->GetParent()) {
        wnd->GetWindowText(caption);
        if (!caption.IsEmpty()) break;
    }
    return caption;
}

CString ApplicationTitle() {
    CString title;
    title.LoadString(AFX_IDS_APP_TITLE);
    return title;
}

// The printer font in bold, for the header and footer texts.
BOOL MakeBold(const CFont& font, CFont& bold) {
    LOGFONTW lf{};
    font.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    return bold.CreateFontIndirect(&lf);
}

// The grid lines of one printed cell: along its bottom edge from left - overlapX (horizontal lines),
// along its right edge from top - overlapY (vertical lines), and the extra top edge at y = topY and
// left edge at x = leftX where asked.
struct CellLines {
    int overlapX = 0, overlapY = 0;
    bool top = false, left = false;
    int topY = 0, leftX = 0;
};

void PrintCellLines(CDC* dc, const CRect& rect, int gridLines, const CellLines& lines) {
    if (gridLines == GVL_BOTH || gridLines == GVL_HORZ) {
        dc->MoveTo(rect.left - lines.overlapX, rect.bottom);
        dc->LineTo(rect.right, rect.bottom);
        if (lines.top) {
            dc->MoveTo(rect.left - lines.overlapX, lines.topY);
            dc->LineTo(rect.right, lines.topY);
        }
    }
    if (gridLines == GVL_BOTH || gridLines == GVL_VERT) {
        dc->MoveTo(rect.right, rect.top - lines.overlapY);
        dc->LineTo(rect.right, rect.bottom);
        if (lines.left) {
            dc->MoveTo(lines.leftX, rect.top - lines.overlapY);
            dc->LineTo(lines.leftX, rect.bottom);
        }
    }
}

// Moves a cell rectangle's edges on by one cell of `size`: the next cell starts one past the end of the
// last. False when the cell would end beyond `limit` (it does not fit the page).
bool NextCell(LONG& start, LONG& end, int size, int limit) {
    start = end + 1;
    end = start + size - 1;
    return end <= limit;
}

// A cell prints itself into its rectangle; a missing cell leaves it empty.
void PrintCellAt(CGridCtrl& grid, CDC* dc, int row, int col, const CRect& rect) {
    if (CGridCellBase* cell = grid.GetCell(row, col)) cell->PrintCell(dc, row, col, rect);
}

} // namespace

void CGridCtrl::SetPrintLayout(int header, int footer, int left, int right, int top, int bottom, int gap) {
    // A negative argument leaves its field as it is.
    if (header >= 0) m_nHeaderHeight = header;
    if (footer >= 0) m_nFooterHeight = footer;
    if (left >= 0) m_nLeftMargin = left;
    if (right >= 0) m_nRightMargin = right;
    if (top >= 0) m_nTopMargin = top;
    if (bottom >= 0) m_nBottomMargin = bottom;
    if (gap >= 0) m_nGap = gap;
}

void CGridCtrl::GetPrintLayout(int& header, int& footer, int& left, int& right, int& top, int& bottom,
                               int& gap) const {
    header = m_nHeaderHeight;
    footer = m_nFooterHeight;
    left = m_nLeftMargin;
    right = m_nRightMargin;
    top = m_nTopMargin;
    bottom = m_nBottomMargin;
    gap = m_nGap;
}

void CGridCtrl::PrintGrid(CPrintDialog* dialog) {
    CDC dc;
    if (dialog) {
        dc.Attach(dialog->GetPrinterDC());
    } else {
        CPrintDialog printDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                            PD_NOSELECTION);
        if (printDialog.DoModal() != IDOK) return;
        dc.Attach(printDialog.GetPrinterDC());
    }
    // A dialog that never answered OK has no printer to print on.
    if (!dc.GetSafeHdc()) return;
    dc.m_bPrinting = TRUE;

    CString docName = ApplicationTitle();
    if (docName.IsEmpty()) docName = NearestCaption(GetParent());
    DOCINFO docInfo{};
    docInfo.cbSize = sizeof(DOCINFO);
    docInfo.lpszDocName = docName;
    bool printing = dc.StartDoc(&docInfo) > 0;

    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));

    BeginPrintJob(&dc, &info);
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && printing; ++page) {
        dc.StartPage();
        info.m_nCurPage = page;
        PrintPage(&dc, &info);
        printing = dc.EndPage() > 0;
    }
    EndPrintJob(&dc, &info);

    if (printing)
        dc.EndDoc();
    else
        dc.AbortDoc();
    dc.DeleteDC();
}

void CGridCtrl::BeginPrintJob(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    // A job begun again without its end gets a fresh font rather than a second one over the first.
    if (m_PrinterFont.GetSafeHandle()) m_PrinterFont.DeleteObject();
    m_PrinterFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                             CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
    CFont* oldFont = dc->SelectObject(&m_PrinterFont);

    m_CharSize = dc->GetTextExtent(L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ", 52);
    m_CharSize.cx /= 52;
    m_PaperSize = CSize(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));

    const int margins = (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    m_LogicalPageSize.cx = static_cast<int>(GetVirtualWidth()) + margins;
    m_LogicalPageSize.cy = MulDiv(m_LogicalPageSize.cx, m_PaperSize.cy, m_PaperSize.cx);
    m_nPageHeight = m_LogicalPageSize.cy - GetFixedRowHeight() -
                    (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.cy;

    // A row that does not fit on the rest of a page opens the next one.
    m_nNumPages = 1;
    int height = 0;
    for (int row = m_nFixedRows; row < m_nRows; ++row) {
        height += GetRowHeight(row);
        if (height > m_nPageHeight) {
            ++m_nNumPages;
            height = GetRowHeight(row);
        }
    }
    m_nPageWidth = m_LogicalPageSize.cx - GetFixedColumnWidth() - margins;

    info->SetMaxPage(static_cast<UINT>(m_nNumPages));
    info->m_nCurPage = 1;
    dc->SelectObject(oldFont);
}

void CGridCtrl::EndPrintJob(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    m_PrinterFont.DeleteObject();
}

void CGridCtrl::PrintPage(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CFont* oldFont = dc->SelectObject(&m_PrinterFont);
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(m_LogicalPageSize.cx, m_LogicalPageSize.cy);
    dc->SetViewportExt(m_PaperSize.cx, m_PaperSize.cy);
    dc->SetWindowOrg(-m_nLeftMargin * m_CharSize.cx, 0);

    const int bodyWidth = m_LogicalPageSize.cx - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    info->m_rectDraw.SetRect(0, 0, bodyWidth, m_nHeaderHeight * m_CharSize.cy);
    PrintPageHeader(dc, info);
    dc->OffsetWindowOrg(0, -m_nHeaderHeight * m_CharSize.cy);
    dc->OffsetWindowOrg(0, -m_nGap * m_CharSize.cy);
    dc->OffsetWindowOrg(0, -GetFixedRowHeight());

    // The first body row of this page, by the same page breaks as the page count.
    m_nCurrPrintRow = m_nFixedRows;
    int height = 0;
    UINT page = 1;
    while (m_nCurrPrintRow < m_nRows && page < info->m_nCurPage) {
        height += GetRowHeight(m_nCurrPrintRow);
        if (height > m_nPageHeight) {
            ++page;
            if (page == info->m_nCurPage) break;
            height = GetRowHeight(m_nCurrPrintRow);
        }
        ++m_nCurrPrintRow;
    }
    m_nCurrPrintCol = m_nFixedCols;

    PrintRowHeadings(dc, info);

    // The heading rows include the corner cells above the heading columns.
    const int fixedWidth = GetFixedColumnWidth();
    info->m_rectDraw.bottom = GetFixedRowHeight();
    dc->OffsetWindowOrg(0, GetFixedRowHeight());
    m_nPageWidth += fixedWidth;
    m_nCurrPrintCol = 0;
    PrintHeadingRows(dc, info);
    m_nPageWidth -= fixedWidth;
    m_nCurrPrintCol = m_nFixedCols;
    dc->OffsetWindowOrg(-fixedWidth, -GetFixedRowHeight());

    if (m_nCurrPrintRow >= m_nRows) {
        dc->SelectObject(oldFont);
        return;
    }

    const int firstRow = m_nCurrPrintRow;
    CRect rect;
    rect.bottom = -1;
    for (; m_nCurrPrintRow < m_nRows; ++m_nCurrPrintRow) {
        const int row = m_nCurrPrintRow;
        if (!NextCell(rect.top, rect.bottom, GetRowHeight(row), m_nPageHeight)) break;
        rect.right = -1;
        for (int col = m_nCurrPrintCol; col < m_nCols; ++col) {
            if (!NextCell(rect.left, rect.right, GetColumnWidth(col), m_nPageWidth)) break;
            PrintCellAt(*this, dc, row, col, rect);
            PrintCellLines(dc, rect, m_nGridLines,
                           {.overlapX = col == 0 ? 0 : 1, .overlapY = row == firstRow ? 0 : 1, .top = row == 0,
                            .left = col == 0, .topY = rect.top, .leftX = rect.left});
        }
    }

    // The footer fills the last footer lines of the page.
    info->m_rectDraw.bottom = m_nFooterHeight * m_CharSize.cy;
    dc->SetWindowOrg(-m_nLeftMargin * m_CharSize.cx, -m_LogicalPageSize.cy + m_nFooterHeight * m_CharSize.cy);
    PrintPageFooter(dc, info);
    dc->SetWindowOrg(0, 0);
    dc->SelectObject(oldFont);
}

void CGridCtrl::PrintHeadingCells(int firstCol, int stopCol, int& row, CRect& rect, CDC* dc, BOOL& firstLine) {
    if (!dc) return;
    const bool vertical = m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT;
    for (int col = firstCol; col < stopCol; ++col) {
        if (!NextCell(rect.left, rect.right, GetColumnWidth(col), m_nPageWidth)) break;
        PrintCellAt(*this, dc, row, col, rect);
        // The first cell drawn with vertical lines also closes the row at its left.
        PrintCellLines(dc, rect, m_nGridLines,
                       {.overlapX = col == 0 ? 0 : 1, .overlapY = row == 0 ? 0 : 1, .top = row == 0,
                        .left = firstLine != FALSE, .topY = rect.top, .leftX = rect.left - 1});
        if (vertical) firstLine = FALSE;
    }
}

void CGridCtrl::PrintHeadingRows(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CFont* oldFont = dc->SelectObject(&m_PrinterFont);
    CRect rect;
    rect.bottom = -1;
    BOOL firstLine = TRUE;
    for (int row = 0; row < m_nFixedRows; ++row) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        if (m_nCurrPrintCol >= m_nFixedCols) {
            const BOOL before = firstLine;
            PrintHeadingCells(0, m_nFixedCols, row, rect, dc, firstLine);
            firstLine = before;
        }
        PrintHeadingCells(m_nCurrPrintCol, m_nCols, row, rect, dc, firstLine);
    }
    dc->SelectObject(oldFont);
}

void CGridCtrl::PrintRowHeadings(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CFont* oldFont = dc->SelectObject(&m_PrinterFont);
    const bool horizontal = m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ;
    CRect rect;
    rect.right = -1;
    BOOL firstLine = TRUE;
    for (int col = 0; col < m_nFixedCols; ++col) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(col) - 1;
        rect.bottom = -1;
        for (int row = m_nCurrPrintRow; row < m_nRows; ++row) {
            if (!NextCell(rect.top, rect.bottom, GetRowHeight(row), m_nPageHeight)) break;
            PrintCellAt(*this, dc, row, col, rect);
            // The first cell drawn with horizontal lines also closes the column at its top.
            PrintCellLines(dc, rect, m_nGridLines,
                           {.overlapX = col == 0 ? 0 : 1, .overlapY = row == 0 ? 0 : 1, .top = firstLine != FALSE,
                            .left = col == 0, .topY = rect.top - 1, .leftX = rect.left});
            if (horizontal) firstLine = FALSE;
        }
    }
    dc->SelectObject(oldFont);
}

void CGridCtrl::PrintPageHeader(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    const CString caption = NearestCaption(GetParent());
    const CString title = ApplicationTitle();
    CRect rect(info->m_rectDraw);

    CFont bold;
    MakeBold(m_PrinterFont, bold);
    CFont* normalFont = dc->SelectObject(&bold);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    if (!caption.IsEmpty()) dc->DrawText(caption, &rect, kHeaderCaptionFormat);
    if (!title.IsEmpty()) dc->DrawText(title, &rect, kRightFormat);
    dc->SetBkMode(oldMode);
    dc->SelectObject(normalFont);
    bold.DeleteObject();

    dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(rect.left, rect.bottom);
    dc->LineTo(rect.right, rect.bottom);
}

void CGridCtrl::PrintPageFooter(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    CString pageText;
    pageText.Format(L"Page %d of %d", static_cast<int>(info->m_nCurPage), static_cast<int>(info->GetMaxPage()));
    const CString dateText = AfxFormatLocalTime(L"%c");
    CRect rect(info->m_rectDraw);

    dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(rect.left, rect.top);
    dc->LineTo(rect.right, rect.top);

    CFont bold;
    MakeBold(m_PrinterFont, bold);
    CFont* normalFont = dc->SelectObject(&bold);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    if (!pageText.IsEmpty()) dc->DrawText(pageText, &rect, kLeftFormat);
    if (!dateText.IsEmpty()) dc->DrawText(dateText, &rect, kRightFormat);
    dc->SetBkMode(oldMode);
    dc->SelectObject(normalFont);
    bold.DeleteObject();
}
