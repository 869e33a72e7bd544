// Cell edit operations: starting an in-place edit with the owner able to refuse it, taking the edited
// text or image back into the grid with the owner able to refuse it, and ending the focus cell's edit;
// also two plain reads.
#include "grid/GridCtrl.h"

void CGridCtrl::BeginCellEdit(int row, int col, CPoint point, UINT ch) {
    HideTitleTip();
    if (!IsValid(row, col) || !IsCellEditable(row, col)) return;
    EnsureVisible(row, col);
    CRect rect;
    if (!IsCellVisible(row, col) || !GetCellRect(row, col, rect)) return;
    if (NotifyParent(row, col, GVN_BEGINLABELEDIT) < 0) return;
    if (CGridCellBase* cell = GetCell(row, col)) cell->Edit(row, col, rect, point, IDC_INPLACE_CONTROL, ch);
}

void CGridCtrl::CommitCellText(int row, int col, CString text) {
    const CString old = GetItemText(row, col);
    if (text != old) {
        SetItemText(row, col, text);
        if (ValidateCellEdit(row, col, text) && NotifyParent(row, col, GVN_ENDLABELEDIT) >= 0) {
            SetModified(TRUE, row, col);
            RedrawCell(row, col);
        } else {
            SetItemText(row, col, old);
        }
    }
    if (CGridCellBase* cell = GetCell(row, col)) cell->OnEndEdit();
}

BOOL CGridCtrl::CommitCellImage(int row, int col, int image) {
    const int old = GetItemImage(row, col);
    if (image != old) {
        SetItemImage(row, col, image);
        if (NotifyParent(row, col, GVN_ENDLABELEDIT) < 0) {
            SetItemImage(row, col, old);
        } else {
            SetModified(TRUE, row, col);
            RedrawCell(row, col);
        }
    }
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return FALSE;
    cell->OnEndEdit();
    return TRUE;
}

BOOL CGridCtrl::ValidateCellEdit(int row, int col, LPCTSTR text) {
    CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->ValidateEdit(text) : TRUE;
}

BOOL CGridCtrl::StopEditing() {
    if (!IsValid(m_idCurrentCell)) return FALSE;
    CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.column);
    if (!cell) return FALSE;
    cell->EndEdit();
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? CString(cell->GetText()) : CString();
}

CSize CGridCtrl::GetCellTextExtent(int row, int col, LPCTSTR text) {
    CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextExtent(text, nullptr) : CSize(0, 0);
}
