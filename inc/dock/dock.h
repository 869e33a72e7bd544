// The host's docking bars and its interaction manager.
#pragma once

#include "win/dialog.h"
#include "win/wnd.h"

// A floating, dockable host bar that holds one pane (a modeless dialog) over the host's view.
class QControlBar : public CWnd {
public:
    QControlBar() = default;
    // Creates the bar window (a top-level window owned by parent). Its client size is 0 x 0 until
    // SetFreeSize gives one.
    using CWnd::Create;
    BOOL Create(const wchar_t* title, HWND parent, unsigned style, HICON icon, void* reserved);
    // Makes the pane the bar's child and sends it WM_SIZE with the bar's client size.
    BOOL SetChildDialog(CDialog* pane, int mode, void* reserved);
    BOOL SetDockableZonalStamp(unsigned stamp);
    BOOL SetFreeSize(int cx, int cy);  // the floating client size
    BOOL SetZonalStamp(unsigned stamp);

    CDialog* GetChildDialog() const { return m_child; }

private:
    CDialog* m_child = nullptr;
};

BOOL QFloatingUnmanagedWnd(QControlBar* bar, int mode);
BOOL QAdjustFloatWnd(QControlBar* bar, unsigned flags, RECT* rect);
// Closes (hides) the bar; destroying it is left to the caller.
BOOL QCloseWindow(QControlBar* bar);

class qCadInterfaceMgr {
public:
    // Cancels the host's running interactive command (a pending pick). Counted in the call log.
    static void AbortSCOperator(HWND wnd = nullptr);
    // The host's current view window, the parent of the docking bars.
    static HWND GetCurrentViewHwnd();
};
