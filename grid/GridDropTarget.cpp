// Drag-and-drop events over the grid's window, handed to the grid.
#include "grid/GridDropTarget.h"

#include "grid/GridCtrl.h"

namespace {
// Guards Register against re-entry on the user-interface thread.
bool registering = false;
} // namespace

BOOL CGridDropTarget::Register(CGridCtrl* gridCtrl) {
    if (m_bRegistered || registering) return FALSE;
    registering = true;
    if (!gridCtrl || !gridCtrl->IsKindOf(RUNTIME_CLASS(CGridCtrl))) {
        registering = false;
        return FALSE;
    }
    m_pGridCtrl = gridCtrl;
    m_bRegistered = COleDropTarget::Register(gridCtrl);
    registering = false;
    return m_bRegistered;
}

void CGridDropTarget::Revoke() {
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

bool CGridDropTarget::IsGridWindow(const CWnd* wnd) const {
    return m_pGridCtrl && wnd && wnd->GetSafeHwnd() && wnd->GetSafeHwnd() == m_pGridCtrl->GetSafeHwnd();
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) {
    if (!IsGridWindow(wnd)) return DROPEFFECT_NONE;
    return m_pGridCtrl->OnDragEnter(dataObject, keyState, point);
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) {
    if (!IsGridWindow(wnd)) return DROPEFFECT_NONE;
    return m_pGridCtrl->OnDragOver(dataObject, keyState, point);
}

BOOL CGridDropTarget::OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point) {
    if (!IsGridWindow(wnd)) return FALSE;
    return m_pGridCtrl->OnDrop(dataObject, dropEffect, point);
}

void CGridDropTarget::OnDragLeave(CWnd* wnd) {
    if (IsGridWindow(wnd)) m_pGridCtrl->OnDragLeave();
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* wnd, DWORD keyState, CPoint) {
    if (!IsGridWindow(wnd)) return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
