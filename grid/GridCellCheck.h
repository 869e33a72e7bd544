// A grid cell that draws a check box in front of its text and toggles it when the box is clicked.
#pragma once

#include "grid/GridCell.h"

class CGridCellCheck : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCheck)
public:
    CGridCellCheck();

    // Stores the state and repaints the box where it was last drawn; returns the previous state.
    BOOL SetCheck(BOOL checked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }

    BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd = TRUE) override;
    BOOL GetTextRect(LPRECT rect) override;
    CSize GetCellExtent(CDC* dc) override;
    void OnClick(CPoint pointCellRelative) override;
    // Where the box lies inside the last drawn rectangle (grid client coordinates).
    CRect GetCheckPlacement() const;
    // Where the box lies when the cell is drawn in `rect`.
    CRect GetCheckPlacement(const CRect& rect) const;

protected:

    BOOL m_bChecked = FALSE;
    CRect m_Rect;
};
