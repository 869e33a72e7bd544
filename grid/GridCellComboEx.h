// A grid cell whose value is a picture: its image index selects one of a few bitmaps, and its in-place
// editor (CInPlaceListEx) is an extended combo box showing the same bitmaps to choose from.
#pragma once

#include <vector>

#include "grid/GridCell.h"
#include "grid/GridCellCombo.h"
#include "win/extended_controls.h"

class CInPlaceListEx;

// The edit part of the picture list; it is never attached to a window, so the list's own handlers take
// the keys and the focus.
class CComboEditEx : public CComboEdit {
    DECLARE_DYNAMIC(CComboEditEx)

protected:
    void EndOwnerEdit() override;
};

// The extended combo box a picture cell opens over itself. Ends the edit on a selection, on loss of focus
// (drop-down list style) and on Tab, Return, Escape or Ctrl with an arrow or page key; reports the chosen
// picture's index to the grid and deletes itself after its window is destroyed.
class CInPlaceListEx : public CComboBoxEx {
    DECLARE_DYNAMIC(CInPlaceListEx)
public:
    CInPlaceListEx(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                   COLORREF backColour, const std::vector<int>& bitmapIds, int initialSelection, double itemWidth);
    ~CInPlaceListEx() override;

    void EndEdit();
    int GetSelectedImage() const { return m_nSelImage; }
    CComboEditEx m_edit;

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnDropdown();
    afx_msg void OnSelChange();
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    int m_nNumLines;
    int m_nInitSel;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    COLORREF m_crForeClr;
    COLORREF m_crBackClr;
    CImageList m_ImageList;
    int m_nSelImage;
    bool m_bEnded = false;
};

class GridCellComboEx : public CGridCell {
    DECLARE_DYNCREATE(GridCellComboEx)
public:
    GridCellComboEx();

    // Replaces the bitmap ids (picture i of the list is choice i) and copies the width of one picture.
    void SetImageOptions(const std::vector<int>& bitmapIds, const double* itemWidth);
    const std::vector<int>& GetBitmapIds() const { return m_arBitmapIds; }
    double GetItemWidth() const { return m_dItemWidth; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    DWORD GetStyle() const { return m_dwStyle; }

    BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT ch) override;
    CWnd* GetEditWnd() const override;
    CSize GetCellExtent(CDC* dc) override;
    void EndEdit() override;
    BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd = TRUE) override;

protected:
    double m_dItemWidth = 0;
    std::vector<int> m_arBitmapIds;
    DWORD m_dwStyle;
};
