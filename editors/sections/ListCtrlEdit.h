// A report list whose cells are edited in place with one click, with read-only columns and a tooltip
// that shows the text of the cell under the mouse.
//
// A click on a cell of an editable column opens a one-line editor (control 10000, a child of the list)
// over the cell, with the cell's text selected. The edit ends when the editor loses the focus: its text
// then becomes the cell's text.
#pragma once

#include <vector>

#include "win.h"

inline constexpr int kListCtrlEditEditorId = 10000;

class CListCtrlEdit : public CListCtrl {
    DECLARE_DYNAMIC(CListCtrlEdit)
public:
    CListCtrlEdit() = default;
    ~CListCtrlEdit() override;

    // Creates and activates the tooltip (always shown, 500 ms initial delay); whether it was created.
    int EnableCellToolTip();
    void AddReadOnlyColumn(int column);
    void RemoveReadOnlyColumn(int column);
    bool IsReadOnlyColumn(int column) const;

    // The in-place editor, null before the first edit.
    CEdit* Editor() { return m_editor.GetSafeHwnd() ? &m_editor : nullptr; }
    // The cell being edited (or edited last); -1 when none.
    int EditItem() const { return m_editItem; }
    int EditSubItem() const { return m_editSubItem; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    afx_msg void OnClick(NMHDR* notify, LRESULT* result);
    afx_msg void OnEditKillFocus();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The cell under a point of the client area; item or sub-item -1 when the point is on no cell.
    void HitCell(CPoint point, int& item, int& subItem) const;
    // The label rectangle of a cell in client coordinates.
    CRect CellRect(int item, int subItem) const;

    CEdit m_editor;
    int m_editItem = -1;
    int m_editSubItem = -1;
    int m_hoverItem = -1;
    int m_hoverSubItem = -1;
    CToolTipCtrl m_toolTip;
    int m_toolTipReady = 0;
    std::vector<int> m_readOnlyColumns;
};
