// The ordinary cell's attribute storage with its fall-backs to the default cell, and the default cells'
// font and measuring.
#include "grid/GridCell.h"

#include "grid/GridCtrl.h"
#include "win/system.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

CGridCell::CGridCell() { CGridCell::Reset(); }

CGridCell::~CGridCell() { delete m_plfFont; }

void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_strText.Empty();
    m_lParam = 0;
    m_nImage = -1;
    // All bits set marks the format, and likewise the margin, as not set, so the getters ask the
    // default cell. Zero could not serve, being a usable value.
    m_nFormat = 0xFFFFFFFF;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    delete m_plfFont;
    m_plfFont = nullptr;
    m_nMargin = 0xFFFFFFFF;
    m_bEditing = FALSE;
    m_pEditWnd = nullptr;
    m_nRow = -1;
    m_nCol = -1;
}

// Stores a copy, so the caller keeps its record. Null drops the cell's own font, and the default
// cell's font applies again.
void CGridCell::SetFont(const LOGFONTW* font) {
    if (!font) {
        delete m_plfFont;
        m_plfFont = nullptr;
        return;
    }
    // GetFont hands out this very pointer, so a caller may pass it back.
    if (font == m_plfFont) return;
    if (!m_plfFont) m_plfFont = new LOGFONTW;
    *m_plfFont = *font;
}

DWORD CGridCell::GetFormat() const {
    if (m_nFormat != 0xFFFFFFFF) return m_nFormat;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFormat() : 0;
}

// The record returned stays owned by this cell or by the default cell, so callers must not free
// it.
LOGFONTW* CGridCell::GetFont() const {
    if (m_plfFont) return m_plfFont;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFont() : nullptr;
}

CFont* CGridCell::GetFontObject() const {
    // One font object for every cell that has its own font, rebuilt for the asking cell on each call.
    static CFont shared;
    if (m_plfFont) {
        // This ends the font handed out by the previous call, so a caller must finish with one
        // cell's font before asking another.
        shared.DeleteObject();
        shared.CreateFontIndirect(m_plfFont);
        return &shared;
    }
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFontObject() : nullptr;
}

UINT CGridCell::GetMargin() const {
    if (m_nMargin != 0xFFFFFFFF) return m_nMargin;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetMargin() : 0;
}

void CGridCell::OnEndEdit() {
    m_bEditing = FALSE;
    m_pEditWnd = nullptr;
}

CGridDefaultCell::CGridDefaultCell() {
    m_nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_Size = CSize(30, 10);

    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    const BOOL older = GetVersionExW(&version) && version.dwMajorVersion < 6;
    NONCLIENTMETRICSW metrics{};
    // Windows versions before 6 do not know the last field and reject the larger size.
    metrics.cbSize = older ? sizeof(metrics) - sizeof(metrics.iPaddedBorderWidth) : sizeof(metrics);
    // If the query fails, no font is set and the size stays 30 by 10.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        CGridDefaultCell::SetFont(&metrics.lfMessageFont);
}

CGridDefaultCell::~CGridDefaultCell() { m_Font.DeleteObject(); }

CFont* CGridDefaultCell::GetFontObject() const {
    return m_Font.GetSafeHandle() ? const_cast<CFont*>(&m_Font) : nullptr;
}

void CGridDefaultCell::SetFont(const LOGFONTW* font) {
    if (!font) return;
    const LOGFONTW copy = *font;  // the record may be this cell's own
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(&copy);
    CGridCell::SetFont(&copy);

    CClientDC dc(nullptr);
    if (!dc.GetSafeHdc()) {
        // Without a screen device context nothing can be measured, so fixed values stand in.
        SetMargin(3);
        m_Size = CSize(40, 16);
        return;
    }
    CFont* old = dc.SelectObject(&m_Font);
    // The margin is the width of one space in the new font.
    SetMargin(static_cast<UINT>(dc.GetTextExtent(CString(L" ")).cx));
    m_Size = dc.GetTextExtent(CString(L" XXXXXXXXXXXX "));
    // Leaves half a line of extra height: a text height of 16 gives 24.
    m_Size.cy = m_Size.cy * 3 / 2;
    // The font must be deselected before a later SetFont or the destructor deletes it.
    dc.SelectObject(old);
}
