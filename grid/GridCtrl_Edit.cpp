// In-place editing of the grid: the keys that start an edit, the end-of-edit report of the in-place
// editors with the column-modify fill, and the title tip and drop target that the grid holds.
#include <algorithm>

#include "grid/GridCtrl.h"
#include "grid/GridDropTarget.h"
#include "grid/InPlaceEdit.h"
#include "grid/TitleTip.h"

namespace {

bool IsCtrlPressed() { return GetKeyState(VK_CONTROL) < 0; }

// Keys that, having ended an edit, move the focus and open the next edit at once.
bool MovesToNextEdit(LPARAM key) {
    return key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN);
}

} // namespace

void CGridCtrl::CreateEditHelpers() {
    m_pTitleTip = new CTitleTip;
    m_pTitleTip->SetParentWnd(this);
    m_pDropTarget = new CGridDropTarget;
}

void CGridCtrl::DestroyEditHelpers() {
    if (m_pTitleTip) {
        if (m_bTitleTips && ::IsWindow(m_pTitleTip->GetSafeHwnd())) m_pTitleTip->DestroyWindow();
        delete m_pTitleTip;
        m_pTitleTip = nullptr;
    }
    if (m_pDropTarget) {
        if (m_pDropTarget->IsRegistered()) m_pDropTarget->Revoke();
        delete m_pDropTarget;
        m_pDropTarget = nullptr;
    }
}

void CGridCtrl::HideTitleTip() {
    if (m_pTitleTip) m_pTitleTip->Hide();
}

void CGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!IsCtrlPressed() && m_MouseMode == GridMouseMode::Nothing && ch != VK_ESCAPE &&
        !(m_bHandleTabKey && ch == VK_TAB))
        BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.column, CPoint(-1, -1), ch);
    CWnd::OnChar(ch, repeat, flags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM ch, LPARAM) {
    if (!IsCtrlPressed() && m_MouseMode == GridMouseMode::Nothing && ch != VK_ESCAPE)
        BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.column, CPoint(-1, -1), static_cast<UINT>(ch));
    return 0;
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!::IsWindow(GetSafeHwnd())) return;
    const GridItem& item = reinterpret_cast<GridNotify*>(header)->item;
    const LPARAM key = item.data;

    // A report from one of the grid's in-place text editors goes to the cell that editor is open on,
    // which rows or columns inserted or deleted meanwhile may have moved; when they deleted it, nothing
    // is stored (the position now holds another cell).
    CCellID edited(item.row, item.column);
    CWnd* editor = CWnd::FromHandle(header->hwndFrom);
    if (editor && editor->GetParent() == this && editor->IsKindOf(RUNTIME_CLASS(CInPlaceEdit)))
        edited = GetCellEditedBy(editor, edited);

    // The edited cell's flags decide; the target cells are not asked. An edit ended with Escape reports
    // the cell's old value and fills nothing. The fill runs from row 1 and leaves the heading rows alone;
    // row 0 holds the headings also when it is not fixed (a grid loaded from a text file).
    if (CGridCellBase* cell = IsValid(edited) ? GetCell(edited.row, edited.column) : nullptr) {
        const bool image = cell->GetImageValue() != 0;
        const bool fill = cell->GetColumnModify() != 0 && key != VK_ESCAPE;
        const int first = fill ? std::max(1, m_nFixedRows) : edited.row;
        const int last = fill ? m_nRows - 1 : edited.row;
        // A heading cell is outside the fill, but its edit ends all the same.
        if (fill && edited.row < first) cell->OnEndEdit();
        // The parent's answers to the commits may change the grid: the cell is not used again.
        for (int row = first; row <= last; ++row) {
            if (image)
                CommitCellImage(row, edited.column, item.image);
            else
                CommitCellText(row, edited.column, item.text);
        }
    }

    if (MovesToNextEdit(key)) {
        OnKeyDown(static_cast<UINT>(key), 0, 0);
        BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.column, CPoint(-1, -1), static_cast<UINT>(key));
    }

    if (m_bNotifyAfterEdit) {
        CWnd* owner = GetOwner();
        if (owner && ::IsWindow(owner->GetSafeHwnd())) {
            GridNotify notify{};
            notify.hdr.hwndFrom = GetSafeHwnd();
            notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
            notify.hdr.code = GVN_SELCHANGED;  // the value of LVN_ITEMCHANGED
            notify.item.row = item.row;
            notify.item.column = item.column;
            notify.item.mask = GVIF_TEXT | GVIF_PARAM;
            owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notify));
        }
    }
}
