// The picture cell and its in-place editor: an extended combo box of the cell's bitmaps that reports the
// chosen picture's index to the grid.
#include "grid/GridCellComboEx.h"

#include <algorithm>

#include "grid/GridCtrl.h"

namespace {
constexpr DWORD kInPlaceComboStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL;
constexpr COLORREF kMaskColour = RGB(255, 255, 255);

bool IsDropDownList(DWORD style) { return (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }
}  // namespace

IMPLEMENT_DYNAMIC(CComboEditEx, CComboEdit)

void CComboEditEx::EndOwnerEdit() {
    if (auto* list = dynamic_cast<CInPlaceListEx*>(GetOwner())) list->EndEdit();
}

IMPLEMENT_DYNAMIC(CInPlaceListEx, CComboBoxEx)

BEGIN_MESSAGE_MAP(CInPlaceListEx, CComboBoxEx)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CInPlaceListEx::OnDropdown)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CInPlaceListEx::OnSelChange)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CInPlaceListEx::CInPlaceListEx(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                               COLORREF textColour, COLORREF backColour, const std::vector<int>& bitmapIds,
                               int initialSelection, double itemWidth)
    : m_nNumLines(static_cast<int>(bitmapIds.size())),
      m_nInitSel(initialSelection),
      m_nRow(row),
      m_nCol(column),
      m_crForeClr(textColour),
      m_crBackClr(backColour),
      m_nSelImage(initialSelection) {
    CRect dropRect = rect;
    dropRect.bottom += m_nNumLines * rect.Height() + GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(style | kInPlaceComboStyle, dropRect, parent, id)) return;

    // One picture per choice, each cut from its bitmap at the item width.
    if (!bitmapIds.empty() &&
        m_ImageList.Create(static_cast<UINT>(bitmapIds.front()), static_cast<int>(itemWidth), 0, kMaskColour)) {
        for (std::size_t i = 1; i < bitmapIds.size(); ++i) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(static_cast<UINT>(bitmapIds[i]))) m_ImageList.Add(&bitmap, kMaskColour);
        }
    }
    ResetContent();
    SetImageList(&m_ImageList);
    for (int i = 0; i < m_nNumLines; ++i) {
        CString text;
        text.Format(L"%d", i);
        COMBOBOXEXITEMW item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT;
        item.iItem = i;
        item.pszText = text.GetBuffer();
        item.iImage = i;
        item.iSelectedImage = i;
        item.iOverlay = 2;
        item.iIndent = 0;
        InsertItem(&item);
        text.ReleaseBuffer();
    }
    SetCurSel(m_nInitSel);
    ShowDropDown(TRUE);
}

CInPlaceListEx::~CInPlaceListEx() = default;

void CInPlaceListEx::EndEdit() { CloseInPlaceList(this, m_bEnded, GVIF_IMAGE, m_nRow, m_nCol, m_nLastChar, m_nSelImage); }

void CInPlaceListEx::PostNcDestroy() {
    CComboBoxEx::PostNcDestroy();
    delete this;
}

void CInPlaceListEx::OnKillFocus(CWnd* newWnd) {
    CComboBoxEx::OnKillFocus(newWnd);
    if (EndsOnFocusLoss(this, newWnd)) EndEdit();
}

void CInPlaceListEx::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    if (!LeaveInPlaceList(this, WM_KEYDOWN, ch, m_nLastChar)) CComboBoxEx::OnKeyDown(ch, repeat, flags);
}

void CInPlaceListEx::OnKeyUp(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_ESCAPE) SetCurSel(m_nInitSel);
    if (!LeaveInPlaceList(this, WM_KEYUP, ch, m_nLastChar)) CComboBoxEx::OnKeyUp(ch, repeat, flags);
}

void CInPlaceListEx::OnDropdown() {}

void CInPlaceListEx::OnSelChange() {
    m_nSelImage = GetCurSel();
    EndEdit();
}

UINT CInPlaceListEx::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

IMPLEMENT_DYNCREATE(GridCellComboEx, CGridCell)

GridCellComboEx::GridCellComboEx() : m_dwStyle(CBS_DROPDOWN) {}

void GridCellComboEx::SetImageOptions(const std::vector<int>& bitmapIds, const double* itemWidth) {
    m_arBitmapIds = bitmapIds;
    if (itemWidth) m_dItemWidth = *itemWidth;
}

BOOL GridCellComboEx::Edit(int row, int col, CRect rect, CPoint, UINT id, UINT) {
    // A list already open stays the only one: a second would leave the first open with no cell to report to.
    if (m_bEditing && m_pEditWnd) return TRUE;
    m_bEditing = TRUE;
    // The list deletes itself when its window is destroyed.
    m_pEditWnd = new CInPlaceListEx(GetGrid(), rect, m_dwStyle, id, row, col, GetTextClr(), GetBackClr(),
                                    m_arBitmapIds, GetImage(), m_dItemWidth);
    return TRUE;
}

CWnd* GridCellComboEx::GetEditWnd() const {
    auto* list = dynamic_cast<CInPlaceListEx*>(m_pEditWnd);
    if (!list || IsDropDownList(m_dwStyle)) return nullptr;
    return &list->m_edit;
}

CSize GridCellComboEx::GetCellExtent(CDC* dc) { return InPlaceListCellExtent(CGridCell::GetCellExtent(dc)); }

void GridCellComboEx::EndEdit() {
    if (auto* list = dynamic_cast<CInPlaceListEx*>(m_pEditWnd)) list->EndEdit();
}

BOOL GridCellComboEx::Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd) {
    // Under the open list the cell shows no picture.
    if (!m_bEditing) return CGridCell::Draw(dc, row, col, rect, eraseBkgnd);
    const int image = m_nImage;
    m_nImage = -1;
    const BOOL result = CGridCell::Draw(dc, row, col, rect, eraseBkgnd);
    m_nImage = image;
    return result;
}
