// The ordinary cell's in-place text editor: opened over the cell, ended by the grid's request.
#include "grid/GridCtrl.h"
#include "grid/InPlaceEdit.h"

BOOL CGridCell::Edit(int row, int col, CRect rect, CPoint, UINT id, UINT ch) {
    if (m_bEditing) {
        if (m_pEditWnd) m_pEditWnd->SendMessage(WM_CHAR, ch);
        return TRUE;
    }
    const DWORD format = GetFormat();
    const DWORD style = (format & DT_RIGHT) ? ES_RIGHT : (format & DT_CENTER) ? ES_CENTER : 0;
    m_bEditing = TRUE;
    // The editor deletes itself when its window is destroyed.
    m_pEditWnd = new CInPlaceEdit(GetGrid(), rect, style, id, row, col, GetText(), ch);
    return TRUE;
}

void CGridCell::EndEdit() {
    if (auto* editor = dynamic_cast<CInPlaceEdit*>(m_pEditWnd)) editor->EndEdit();
}
