// An owner-drawn list box that draws each entry in the colour kept as the entry's item data (a COLORREF).
// Selected entries are drawn in the highlight colours, a disabled list in grey text.
#pragma once

#include "win.h"

class CColorListBox : public CListBox {
    DECLARE_DYNAMIC(CColorListBox)
public:
    CColorListBox() = default;

    // Adds an entry drawn in `colour`; the index of the new entry.
    int AddColorString(LPCTSTR text, COLORREF colour);

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // The list box's proposed item height stays.
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
    void PreSubclassWindow() override;
};
