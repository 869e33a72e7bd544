#include "editors/sections/ColorListBox.h"

namespace {

// Owner-draw actions and states.
constexpr UINT kDrawEntire = 0x1;
constexpr UINT kDrawSelect = 0x2;
constexpr UINT kDrawFocus = 0x4;
constexpr UINT kStateSelected = 0x1;
constexpr UINT kStateDisabled = 0x4;

} // namespace

IMPLEMENT_DYNAMIC(CColorListBox, CListBox)

int CColorListBox::AddColorString(LPCTSTR text, COLORREF colour) {
    const int index = AddString(text);
    if (index >= 0) SetItemData(index, colour);
    return index;
}

void CColorListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    if (!dc) return;
    const CRect rect(dis->rcItem);
    if (dis->itemID == static_cast<UINT>(-1)) {
        dc->DrawFocusRect(&rect);
        return;
    }
    const bool selected = (dis->itemState & kStateSelected) != 0;
    if (selected && (dis->itemAction & (kDrawEntire | kDrawSelect)))
        dc->FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    else if (!selected && (dis->itemAction & kDrawSelect))
        dc->FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
    if (dis->itemAction & kDrawFocus) dc->DrawFocusRect(&rect);

    const int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF colour = static_cast<COLORREF>(dis->itemData);
    if (selected)
        colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    else if (dis->itemState & kStateDisabled)
        colour = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF oldColour = dc->SetTextColor(colour);

    CString text;
    GetText(static_cast<int>(dis->itemID), text);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (GetStyle() & LBS_USETABSTOPS) format |= DT_EXPANDTABS;
    CRect textRect = rect;
    dc->DrawText(text, &textRect, format);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
}

void CColorListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CColorListBox::PreSubclassWindow() { CListBox::PreSubclassWindow(); }
