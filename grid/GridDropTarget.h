// The OLE drop target that the grid registers for its own window. It forwards the drag-and-drop events
// over that window to the grid's own handlers, and answers "nothing" for any other window.
#pragma once

#include "win.h"
#include "win/ole.h"

class CGridCtrl;

class CGridDropTarget : public COleDropTarget {
public:
    CGridDropTarget() = default;
    ~CGridDropTarget() override = default;

    // Registers the grid's window with OLE; FALSE when already registered, while another registration is
    // running, or for a null object or one that is not a grid.
    BOOL Register(CGridCtrl* gridCtrl);
    void Revoke() override;

    DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point) override;
    BOOL OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* wnd) override;
    // Never scrolls: copy with Ctrl held, else move, over the grid.
    DROPEFFECT OnDragScroll(CWnd* wnd, DWORD keyState, CPoint point) override;

    CGridCtrl* GetGrid() const { return m_pGridCtrl; }
    BOOL IsRegistered() const { return m_bRegistered; }

private:
    // True when the event concerns the registered grid's window.
    bool IsGridWindow(const CWnd* wnd) const;

    CGridCtrl* m_pGridCtrl = nullptr;
    BOOL m_bRegistered = FALSE;
};
