// The cell base: reset and copy, the default-cell lookup, text rectangle and measuring, and the neutral
// answers of the editing and mouse operations.
#include "grid/GridCellBase.h"

#include <algorithm>

#include "grid/GridCtrl.h"
#include "win/system.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

CGridCellBase::CGridCellBase() { CGridCellBase::Reset(); }

CGridCellBase::~CGridCellBase() = default;

void CGridCellBase::Reset() {
    m_nState = 0;
    m_nClickEdit = 1;
    m_nColumnModify = 0;
    m_nImageValue = 0;
}

void CGridCellBase::operator=(const CGridCellBase& cell) {
    if (this == &cell) return;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetData(cell.GetData());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextClr(cell.GetTextClr());
    SetBackClr(cell.GetBackClr());
    SetFont(cell.IsDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
}

CGridCellBase* CGridCellBase::GetDefaultCell() const {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

CImageList* CGridCellBase::ImageListFor(int col) const {
    CGridCtrl* grid = GetGrid();
    if (!grid) return nullptr;
    CImageList* list = grid->GetImageList();
    if (list && list->GetImageCount() > 0) return list;
    return grid->GetColumnImageList(col);
}

namespace {
// The size of picture `image` of the list; FALSE when the list has no such picture.
BOOL ImageBounds(CImageList* list, int image, CSize& size) {
    int cx = 0, cy = 0;
    if (!list || image < 0 || image >= list->GetImageCount() || !list->GetImageSize(cx, cy)) return FALSE;
    size = CSize(cx, cy);
    return TRUE;
}
}  // namespace

BOOL CGridCellBase::GetTextRect(LPRECT rect) {
    if (GetImage() < 0) return TRUE;
    CSize image;
    if (ImageBounds(ImageListFor(GetRecordedColumn()), GetImage(), image))
        rect->left += image.cx + 1 + static_cast<int>(GetMargin());
    return TRUE;
}

CSize CGridCellBase::GetTextExtent(LPCTSTR text, CDC* dc) {
    CGridCtrl* grid = GetGrid();
    auto* defaultCell = dynamic_cast<CGridDefaultCell*>(GetDefaultCell());
    const CSize defaultSize = defaultCell ? CSize(defaultCell->GetWidth(), defaultCell->GetHeight()) : CSize();
    CDC* ownDc = nullptr;
    if (!text || !dc) {
        if (text && grid) dc = ownDc = grid->GetDC();
        if (!text || !dc) {
            if (ownDc) grid->ReleaseDC(ownDc);
            return defaultSize;
        }
    }
    CFont* oldFont = nullptr;
    if (CFont* font = GetFontObject()) oldFont = dc->SelectObject(font);

    const CString whole(text);
    const DWORD format = GetFormat();
    CSize size;
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
        size = dc->GetTextExtent(whole);
    } else {
        int widest = 0;
        int start = 0;
        for (;;) {
            const int end = whole.Find(L'\n', start);
            const CString line = whole.Mid(start, (end < 0 ? whole.GetLength() : end) - start);
            widest = std::max(widest, static_cast<int>(dc->GetTextExtent(line).cx));
            if (end < 0) break;
            start = end + 1;
        }
        CRect rect(0, 0, widest + 1, 0);
        dc->DrawText(whole, rect, format | DT_CALCRECT);
        size = CSize(rect.Width(), rect.Height());
    }
    if (oldFont) dc->SelectObject(oldFont);
    if (ownDc) grid->ReleaseDC(ownDc);

    const int margin = static_cast<int>(GetMargin());
    size.cx += 2 * margin;
    size.cy += 2 * margin;
    if (const LOGFONTW* font = GetFont(); font && (font->lfEscapement == 900 || font->lfEscapement == -900)) {
        std::swap(size.cx, size.cy);
        size.cy += 4 * margin;
    }
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* dc) {
    const CSize text = GetTextExtent(GetText(), dc);
    const int margin = static_cast<int>(GetMargin());
    CSize image;
    if (GetImage() >= 0 && ImageBounds(ImageListFor(GetRecordedColumn()), GetImage(), image)) {
        if (2 * margin < text.cx) image.cx += margin;
        image.cy += 2 * margin;
    }
    CSize size(text.cx + image.cx + 1, std::max(text.cy, image.cy) + 1);
    if (IsFixed()) ++size.cx, ++size.cy;
    return size;
}

BOOL CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }

BOOL CGridCellBase::ValidateEdit(LPCTSTR) { return TRUE; }

void CGridCellBase::OnClick(CPoint) {}
void CGridCellBase::OnClickDown(CPoint) {}
void CGridCellBase::OnRClick(CPoint) {}
void CGridCellBase::OnDblClick(CPoint) {}

BOOL CGridCellBase::OnSetCursor() {
    SetCursor(AfxGetApp()->LoadStandardCursor(IDC_ARROW));
    return TRUE;
}
