// The edit control that an ordinary grid cell opens over itself for in-place text editing. It ends itself
// on Tab, Return, Escape, leaving arrows or loss of focus, reports the text to the grid in one end-of-edit
// notification, closes its window and deletes itself.
#pragma once

#include "win.h"

class CInPlaceEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceEdit)
public:
    // Creates the edit window at once (style from the cell's format plus a bordered, auto-scrolling child),
    // shows the initial text, takes the focus and acts on the key that started the edit.
    CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initText,
                 UINT firstChar);

    // Sends the end-of-edit notification to the owner and closes the window. Runs once per edit: the focus
    // loss caused by closing does not end it again.
    void EndEdit();

    BOOL PreTranslateMessage(MSG* msg) override;

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    UINT GetLastChar() const { return m_nLastChar; }
    BOOL GetExitOnArrows() const { return m_bExitOnArrows; }
    CRect GetEditRect() const { return m_Rect; }

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    ~CInPlaceEdit() override = default;  // deleted by itself once its window is gone
    // Remembers the key and hands the focus to the grid, which ends the edit through the focus loss.
    void LeaveWith(UINT key);
    // Widens the control to the typed text plus two blanks, up to the grid's right client edge.
    void GrowToText();

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;
};
