// How a grid cell draws and prints itself: background and highlight, the border of a heading cell, the
// image, the sort arrow of the sorted column's heading, and the text. Unset colours, format, margin and
// font come from the grid's default cell for the cell's kind.
#include "grid/GridCellBase.h"

#include <algorithm>

#include "grid/GridCtrl.h"

namespace {

// The raised border of a heading cell: light on the top and left, dark on the right and bottom.
void DrawRaisedBorder(CDC* dc, const CRect& rect) {
    CPen lightPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    CPen darkPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    CPen* oldPen = dc->SelectObject(&lightPen);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.left, rect.top);
    dc->LineTo(rect.left, rect.bottom);
    dc->SelectObject(&darkPen);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.right, rect.bottom);
    dc->LineTo(rect.left, rect.bottom);
    dc->SelectObject(oldPen);
}

// The size of the picture `image` of the list; false when the list has no such picture.
bool ImageSize(CImageList* list, int image, CSize& size) {
    int cx = 0, cy = 0;
    if (!list || image < 0 || image >= list->GetImageCount() || !list->GetImageSize(cx, cy)) return false;
    size = CSize(cx, cy);
    return true;
}

// A closed triangle through three points.
void Triangle(CDC* dc, CPoint a, CPoint b, CPoint c) {
    dc->MoveTo(a);
    dc->LineTo(b);
    dc->LineTo(c);
    dc->LineTo(a);
}

// The sort arrow at the right end of a heading (centred for vertical text), in a light and a dark pen.
// Returns the arrow height, or 0 when the arrow does not fit and nothing is drawn.
int DrawSortArrow(CDC* dc, const CRect& rect, bool ascending, bool vertical) {
    const int offset = 2;
    int h = dc->GetTextExtent(CString(L"M")).cy - 2 * offset;
    h = std::min<int>(h, rect.Height() - 2 * offset);
    const int w = h;
    if (rect.left + w >= rect.right) return 0;

    const int y = rect.bottom - offset - h;
    const int x = vertical ? (rect.right + rect.left - w) / 2 : rect.right - w;
    CPen darkPen(PS_SOLID, 0, ::GetSysColor(COLOR_3DSHADOW));
    CPen lightPen(PS_SOLID, 0, ::GetSysColor(COLOR_3DHIGHLIGHT));
    CPen* oldPen = dc->SelectObject(&lightPen);
    if (ascending) {
        Triangle(dc, CPoint(x + 1, y + h + 1), CPoint(x + w / 2 + 1, y + 1), CPoint(x + w + 1, y + h + 1));
        dc->SelectObject(&darkPen);
        Triangle(dc, CPoint(x, y + h), CPoint(x + w / 2, y), CPoint(x + w, y + h));
    } else {
        Triangle(dc, CPoint(x + 1, y + 1), CPoint(x + w / 2 + 1, y + h + 1), CPoint(x + w + 1, y + 1));
        dc->SelectObject(&darkPen);
        Triangle(dc, CPoint(x, y), CPoint(x + w / 2, y + h), CPoint(x + w, y));
    }
    dc->SelectObject(oldPen);
    return h;
}

} // namespace

BOOL CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd /*= TRUE*/) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.Width() <= 0 || rect.Height() <= 0) return FALSE;
    CGridCellBase* defaultCell = GetDefaultCell();
    if (!defaultCell) return FALSE;

    const int savedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    COLORREF textClr = GetTextClr() == CLR_DEFAULT ? defaultCell->GetTextClr() : GetTextClr();
    COLORREF backClr = defaultCell->GetBackClr();
    if (GetBackClr() != CLR_DEFAULT) {
        backClr = GetBackClr();
        bEraseBkgnd = TRUE;  // an own background is always painted
    }
    const bool gridLines = grid->GetGridLines() != GVL_NONE;

    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            backClr = ::GetSysColor(COLOR_HIGHLIGHT);
            textClr = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            bEraseBkgnd = TRUE;
        }
        rect.right++;
        rect.bottom++;
        if (bEraseBkgnd) {
            CBrush brush;
            if (brush.CreateSolidBrush(backClr)) pDC->FillRect(rect, &brush);
        }
        // With grid lines the focus frame stays inside them; without, it covers their places.
        if (gridLines) rect.right--, rect.bottom--;
        if (grid->GetFrameFocusCell()) {
            CBrush brush;
            if (brush.CreateSolidBrush(textClr)) pDC->FrameRect(rect, &brush);
        }
        pDC->SetTextColor(textClr);
        if (!gridLines) rect.right--, rect.bottom--;
    } else if (IsSelected()) {
        rect.right++;
        rect.bottom++;
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        rect.right--;
        rect.bottom--;
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        if (bEraseBkgnd) {
            rect.right++;
            rect.bottom++;
            CBrush brush(backClr);
            pDC->FillRect(rect, &brush);
            rect.right--;
            rect.bottom--;
        }
        pDC->SetTextColor(textClr);
    }

    // A heading in the focus cell's row or column looks pressed; other headings look raised.
    if (IsFixed() && gridLines) {
        const CCellID focus = grid->GetFocusCell();
        if (grid->GetTrackFocusCell() && grid->IsValid(focus) && (focus.row == nRow || focus.column == nCol)) {
            rect.right++;
            rect.bottom++;
            pDC->DrawEdge(rect, BDR_SUNKENINNER, BF_RECT);
            rect.DeflateRect(1, 1);
        } else {
            DrawRaisedBorder(pDC, rect);
            rect.DeflateRect(1, 1);
        }
    }

    if (!pDC->IsPrinting())
        if (CFont* font = GetFontObject()) pDC->SelectObject(font);

    const int margin = static_cast<int>(GetMargin());
    rect.DeflateRect(margin, margin);
    rect.right++;
    rect.bottom++;

    // The image sits at the top left corner when the cell is big enough for it.
    CSize imageSize;
    CImageList* imageList = ImageListFor(nCol);
    if (ImageSize(imageList, GetImage(), imageSize) && rect.Width() >= imageSize.cx && rect.Height() >= imageSize.cy)
        imageList->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);

    if (nRow == 0 && grid->GetSortColumn() == nCol) {
        const LOGFONTW* font = GetFont();
        const bool vertical = font && font->lfEscapement == 900;
        const int arrow = DrawSortArrow(pDC, rect, grid->GetSortAscending() != FALSE, vertical);
        if (!vertical) rect.right -= arrow;
    }

    GetTextRect(rect);
    rect.right++;
    rect.bottom++;
    pDC->DrawText(CString(GetText()), rect, GetFormat() | DT_NOPREFIX);

    pDC->RestoreDC(savedDC);
    return TRUE;
}

BOOL CGridCellBase::PrintCell(CDC* pDC, int /*nRow*/, int /*nCol*/, CRect rect) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.Width() <= 0 || rect.Height() <= 0) return FALSE;

    const int savedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    CGridCellBase* defaultCell = GetDefaultCell();
    COLORREF textClr = RGB(0, 0, 0);
    if (grid->GetPrintColours() && defaultCell) {
        textClr = GetTextClr() == CLR_DEFAULT ? defaultCell->GetTextClr() : GetTextClr();
        // Headings always print their background; other cells only an own one that differs.
        bool hasBack = true;
        COLORREF backClr = GetBackClr();
        if (IsFixed()) {
            if (backClr == CLR_DEFAULT) backClr = defaultCell->GetBackClr();
        } else {
            hasBack = backClr != CLR_DEFAULT && backClr != defaultCell->GetBackClr();
        }
        if (!hasBack && pDC->GetDeviceCaps(NUMCOLORS) == 2) {
            // A two-colour printer: each channel is weighted by its share of the brightness.
            textClr = RGB(static_cast<BYTE>(GetRValue(textClr) * 0.30), static_cast<BYTE>(GetGValue(textClr) * 0.59),
                          static_cast<BYTE>(GetBValue(textClr) * 0.11));
        }
        if (hasBack) {
            rect.right++;
            rect.bottom++;
            pDC->FillSolidRect(rect, backClr);
            rect.right--;
            rect.bottom--;
        }
    }
    pDC->SetTextColor(textClr);
    if (CFont* font = GetFontObject()) pDC->SelectObject(font);

    if (IsFixed() && grid->GetGridLines() != GVL_NONE) {
        DrawRaisedBorder(pDC, rect);
        rect.DeflateRect(1, 1);
    }

    const int margin = static_cast<int>(GetMargin());
    rect.DeflateRect(margin, 0);

    CSize imageSize;
    CImageList* imageList = ImageListFor(GetRecordedColumn());
    if (ImageSize(imageList, GetImage(), imageSize)) {
        imageList->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
        rect.left += margin + imageSize.cx;
    }

    pDC->DrawText(CString(GetText()), rect, GetFormat() | DT_NOPREFIX);
    pDC->RestoreDC(savedDC);
    return TRUE;
}
