// The list of segment lengths of the component dialogs: a report list with the columns "序号" and
// "段高度(mm)". One click selects a single cell, a second click on the same cell edits it in place, and
// every finished edit renumbers the rows. The parent dialog receives the end-of-edit notification
// (LVN_ENDLABELEDIT) after the list has handled it, and reads the cells itself.
//
// The edit runs in the list's own label editor, which CItemEdit subclasses so that it covers the
// selected cell instead of column 0.
#pragma once

#include <string>
#include <vector>

#include "win.h"

// The list's label editor while it edits a cell: every move of the window is forced to the stored left
// edge, width and height, so the editor lies over the selected cell; the vertical position stays.
class CItemEdit : public CEdit {
    DECLARE_DYNAMIC(CItemEdit)
public:
    void SetLeft(int x) { m_x = x; }
    void SetSize(int width, int height) { m_width = width, m_height = height; }

protected:
    afx_msg void OnWindowPosChanging(WINDOWPOS* pos);
    DECLARE_MESSAGE_MAP()

private:
    int m_x = 0;
    int m_width = 0;
    int m_height = 0;
};

class ListCtrlACLengths : public CListCtrl {
    DECLARE_DYNAMIC(ListCtrlACLengths)
public:
    ListCtrlACLengths() = default;

    // Bound to its control, the list lets its labels be edited.
    void PreSubclassWindow() override;

    // What a user does to type a text into (row, column): clicks the cell until its editor opens, types
    // the text and clicks into the list again, which ends the edit. A row or column out of range changes
    // nothing and notifies nothing, and neither does column 0 (the number, which renumbering rewrites).
    bool EndCellEdit(int row, int column, const std::wstring& text);

    // The numbers of a column in row order (NaN for a text that is no number, which every check refuses).
    std::vector<double> ColumnValues(int column = 1) const;
    // Replaces every row: one per value, "%d" of the row number from 1 and the value as "%.0f".
    void FillRows(const std::vector<double>& values);
    // Empties the list and sets up its two columns ("序号" and "段高度(mm)", left-aligned, 40 and 80 pixels
    // unless given) with grid lines, full-row select and info tips added to its extended style.
    void ResetColumns(int numberWidth = 40, int lengthWidth = 80);

    // The selected cell (-1 when none), whether it shows as selected, and whether the list is active.
    int SelectedItem() const { return m_selItem; }
    int SelectedSubItem() const { return m_selSubItem; }
    bool CellSelected() const { return m_cellSelected != 0; }
    bool Active() const { return m_active != 0; }

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnBeginLabelEdit(NMHDR* notify, LRESULT* result);
    afx_msg BOOL OnEndLabelEdit(NMHDR* notify, LRESULT* result);
    afx_msg void OnCustomDraw(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The steps that a press and a double click share, around the list view's own handling (Base).
    void Press(UINT flags, CPoint point, bool twice);
    void Base(UINT flags, CPoint point, bool twice);
    // Rebuilds every row with its number and the texts of columns 1 and 2.
    void Renumber();
    void DropSelection();
    bool PointerInside() const;
    // Gives the label editor back to the list view.
    void ReleaseEditor();

    int m_selSubItem = -1;
    int m_selItem = -1;
    int m_cellSelected = 0;
    int m_active = 0;
    CItemEdit m_edit;
};
