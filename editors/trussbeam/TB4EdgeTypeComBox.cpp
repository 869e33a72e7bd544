/*
 * Paints the combo box items by hand: DrawItem fills the background in the selection or window
 * colour, then draws the text from ItemText and a red outline chosen by the item index. Positions
 * are derived from the item's rectangle, so the drawing scales with the box.
 */
#include "editors/trussbeam/TB4EdgeTypeComBox.h"

IMPLEMENT_DYNAMIC(TB4EdgeTypeComBox, CComboBox)

BEGIN_MESSAGE_MAP(TB4EdgeTypeComBox, CComboBox)
END_MESSAGE_MAP()

const wchar_t* TB4EdgeTypeComBox::ItemText(int index) {
    switch (index) {
    case 0:
        return L"类型1";
    case 1:
        return L"类型2";
    case 2:
        return L"类型3";
    default:
        return L"";
    }
}

void TB4EdgeTypeComBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    // The device context belongs to the system and is only borrowed: without the Detach at the
    // end, the CDC destructor would delete it.
    CDC dc;
    dc.Attach(dis->hDC);
    const CRect r(dis->rcItem);
    const int k = static_cast<int>(dis->itemID);
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.FillSolidRect(&r, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty selection arrives as item -1; it gets the background and nothing more.
    if (k >= 0 && k <= 2) {
        CFont font;
        font.CreateFont(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, 32, L"宋体");
        const double m = 5.0;
        // For an item 100 wide and 20 high at the origin, w is 23, h 16 and gap 2: the outline
        // spans x 5 to 28 and y 2 to 18, and the text starts at x 30.
        const double w = 0.23 * r.Width();
        const double h = 0.8 * r.Height();
        const double gap = (r.Height() - h) / 2.0;
        const int bottom = static_cast<int>(r.top + gap + h);
        const int top = static_cast<int>(r.top + gap);
        const int x0 = static_cast<int>(m), x1 = static_cast<int>(m + w);
        CRect text(static_cast<int>(r.left + 1.5 * m + w), r.top,
                   static_cast<int>(r.left + 1.5 * m + 2.5 * w), r.bottom);
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(ItemText(k), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, RGB(255, 0, 102));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(x0, bottom);
        // Index 2 is a full rectangle; 0 and 1 are a right triangle with its upright side on the
        // right.
        if (k == 2) {
            const POINT shape[5] = {{x0, bottom}, {x1, bottom}, {x1, top}, {x0, top}, {x0, bottom}};
            dc.Polygon(shape, 5);
        } else {
            const POINT shape[4] = {{x0, bottom}, {x1, bottom}, {x1, top}, {x0, bottom}};
            dc.Polygon(shape, 4);
            // Index 1 adds a strut from the lower right corner to the middle of the sloping side.
            if (k == 1) {
                dc.MoveTo(x1, bottom);
                dc.LineTo(static_cast<int>(m + w / 2.0), static_cast<int>(bottom - h / 2.0));
            }
        }
        // The old font and pen go back first, because a GDI object should not be deleted while
        // selected.
        dc.SelectObject(oldFont);
        dc.SelectObject(oldPen);
        font.DeleteObject();
        pen.DeleteObject();
    }
    dc.Detach();
}
