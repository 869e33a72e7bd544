#include "editors/sections/ListCtrlEdit.h"

#include <algorithm>

namespace {

// Editor styles: child, centred, multi-line with Enter kept as a line break; hidden until placed.
constexpr DWORD kEditorStyle = WS_CHILD | ES_CENTER | ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN;
constexpr int kInitialDelay = 500;
const wchar_t* const kNoCellTip = L"请单击某个单元格进行编辑";

} // namespace

IMPLEMENT_DYNAMIC(CListCtrlEdit, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEdit, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CLICK, &CListCtrlEdit::OnClick)
    ON_EN_KILLFOCUS(kListCtrlEditEditorId, &CListCtrlEdit::OnEditKillFocus)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CListCtrlEdit::~CListCtrlEdit() {
    // The editor goes first, so that its loss of focus finds this list still whole.
    if (m_editor.GetSafeHwnd()) m_editor.DestroyWindow();
    if (m_toolTip.GetSafeHwnd()) m_toolTip.DestroyWindow();
}

int CListCtrlEdit::EnableCellToolTip() {
    m_toolTipReady = m_toolTip.Create(this, TTS_ALWAYSTIP) ? 1 : 0;
    if (m_toolTipReady) {
        m_toolTip.Activate(TRUE);
        m_toolTip.SetDelayTime(TTDT_INITIAL, kInitialDelay);
        m_toolTip.AddTool(this, kNoCellTip);
    }
    return m_toolTipReady;
}

void CListCtrlEdit::AddReadOnlyColumn(int column) {
    if (!IsReadOnlyColumn(column)) m_readOnlyColumns.push_back(column);
}

void CListCtrlEdit::RemoveReadOnlyColumn(int column) {
    const auto it = std::find(m_readOnlyColumns.begin(), m_readOnlyColumns.end(), column);
    if (it != m_readOnlyColumns.end()) m_readOnlyColumns.erase(it);
}

bool CListCtrlEdit::IsReadOnlyColumn(int column) const {
    return std::find(m_readOnlyColumns.begin(), m_readOnlyColumns.end(), column) != m_readOnlyColumns.end();
}

CRect CListCtrlEdit::CellRect(int item, int subItem) const {
    CRect rect;
    if (!GetSubItemRect(item, subItem, LVIR_LABEL, rect)) rect.SetRectEmpty();
    return rect;
}

void CListCtrlEdit::HitCell(CPoint point, int& item, int& subItem) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    item = -1;
    subItem = -1;
    if (SubItemHitTest(&hit) < 0 || !(hit.flags & LVHT_ONITEMLABEL)) return;
    item = hit.iItem;
    subItem = hit.iSubItem;
}

void CListCtrlEdit::OnClick(NMHDR* notify, LRESULT* result) {
    *result = 0;
    // The click notification carries the cell that the sub-item hit test found; a click beside the items
    // carries none.
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(notify);
    if (click->iItem < 0 || click->iItem >= GetItemCount() || click->iSubItem < 0 ||
        click->iSubItem >= std::max(1, GetColumnCount()))
        return;
    m_editItem = click->iItem;
    m_editSubItem = click->iSubItem;
    if (IsReadOnlyColumn(m_editSubItem)) return;

    const CRect rect = CellRect(m_editItem, m_editSubItem);
    const CString text = GetItemText(m_editItem, m_editSubItem);
    if (!m_editor.GetSafeHwnd()) {
        if (!m_editor.Create(kEditorStyle, rect, this, kListCtrlEditEditorId)) return;
        m_editor.SetFont(GetFont());
    }
    m_editor.SetWindowText(text);
    m_editor.MoveWindow(&rect);
    m_editor.ShowWindow(SW_SHOW);
    m_editor.SetSel(0, -1);
    m_editor.SetFocus();
}

void CListCtrlEdit::OnEditKillFocus() {
    m_editor.ShowWindow(SW_HIDE);
    if (m_editItem < 0 || m_editSubItem < 0) return;
    CString text;
    m_editor.GetWindowText(text);
    SetItemText(m_editItem, m_editSubItem, text);
}

BOOL CListCtrlEdit::PreTranslateMessage(MSG* msg) {
    if (m_toolTipReady && (msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP ||
                           msg->message == WM_MOUSEMOVE))
        m_toolTip.RelayEvent(msg);
    return CListCtrl::PreTranslateMessage(msg);
}

void CListCtrlEdit::OnMouseMove(UINT flags, CPoint point) {
    if (m_toolTipReady) {
        int item = -1, subItem = -1;
        HitCell(point, item, subItem);
        if (item != m_hoverItem || subItem != m_hoverSubItem) {
            m_hoverItem = item;
            m_hoverSubItem = subItem;
            const CString tip = item == -1 || subItem == -1 ? CString(kNoCellTip) : GetItemText(item, subItem);
            m_toolTip.UpdateTipText(tip, this);
        }
        m_toolTip.Update();
    }
    CListCtrl::OnMouseMove(flags, point);
}
