// A grid cell whose in-place editor is a combo box filled with the cell's choices (CInPlaceList, with
// CComboEdit as the edit part of a drop-down combo).
#pragma once

#include <vector>

#include "grid/GridCell.h"
#include "win/controls.h"

class CInPlaceList;

// The closing keys of the in-place lists: Ctrl with an arrow or page key on key down, Tab, Return and
// Escape on key up. Such a key is kept as the last character and the focus goes to the grid, which ends
// the edit through the focus loss. TRUE when the key was one of them.
BOOL LeaveInPlaceList(CWnd* list, UINT message, UINT ch, UINT& lastChar);
// Ends an in-place list's edit on a focus loss, unless the focus stays with it or it has an edit part.
BOOL EndsOnFocusLoss(const CWnd* list, const CWnd* newWnd);
// The extent of a cell with an in-place list: room for the drop-down button, at least a bar high.
CSize InPlaceListCellExtent(CSize ordinary);
// Reports the end of a list's edit to the grid, for the cell the list is open on (nothing when that cell
// was deleted), then closes the list unless the report destroyed it. A list
// reports once: `ended` is set by the first call and makes every later one do nothing (closing the window
// takes its focus away, which would otherwise end the edit again after the grid took the value).
void CloseInPlaceList(CWnd* list, bool& ended, UINT mask, int row, int col, UINT lastChar, int image = -1);

// The edit part of the in-place combo: passes the closing keys on to the combo.
class CComboEdit : public CEdit {
    DECLARE_DYNAMIC(CComboEdit)
public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // Ends the edit of the combo that owns this edit part.
    virtual void EndOwnerEdit();
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

// The combo box that a combo cell opens over itself. Ends the edit on a selection, on loss of focus and on
// Tab, Return, Escape or Ctrl with an arrow or page key; reports the text to the grid and deletes itself
// after its window is destroyed.
class CInPlaceList : public CComboBox {
    DECLARE_DYNAMIC(CInPlaceList)
public:
    CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                 COLORREF backColour, const std::vector<CString>& items, CString initText, UINT firstChar);
    ~CInPlaceList() override;

    void EndEdit();
    int GetCorrectDropWidth();
    CComboEdit m_edit;

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnDropdown();
    afx_msg void OnSelChange();
    afx_msg UINT OnGetDlgCode();
    afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    DECLARE_MESSAGE_MAP()

private:
    int m_nNumLines = 4;
    CString m_sInitText;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    COLORREF m_crForeClr;
    COLORREF m_crBackClr;
    bool m_bEnded = false;
};

class CGridCellCombo : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCombo)
public:
    CGridCellCombo();

    // Replaces the choices by the given ones, in order.
    void SetOptions(const std::vector<CString>& options);
    const std::vector<CString>& GetOptions() const { return m_Strings; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    DWORD GetStyle() const { return m_dwStyle; }

    BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT ch) override;
    CWnd* GetEditWnd() const override;
    CSize GetCellExtent(CDC* dc) override;
    void EndEdit() override;
    BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd = TRUE) override;

protected:
    std::vector<CString> m_Strings;
    DWORD m_dwStyle;
};
