// Docking bars over the host view, and the interaction manager.
#include "dock.h"

#include <cstdio>
#include <vector>

#include "dock_testing.h"
#include "testing.h"
#include "win/user.h"
#include "win/window_table.h"

namespace {

std::string handleText(const void* p) {
    if (!p) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", p);
    return buf;
}

// The host's main view: one top-level window, made on first use.
HWND& viewHandle() {
    static HWND h = nullptr;
    return h;
}

} // namespace

BOOL QControlBar::Create(const wchar_t* title, HWND parent, unsigned style, HICON icon, void* reserved) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "\"%ls\", %s, %u, %s, %s", title ? title : L"",
                  parent == viewHandle() && parent ? "view" : handleText(parent).c_str(), style,
                  handleText(icon).c_str(), handleText(reserved).c_str());
    host::testing::logCall("QControlBar::Create", buf);
    RECT r{0, 0, 0, 0};
    return CWnd::CreateEx(WS_EX_TOOLWINDOW, L"QControlBar", title ? title : L"", WS_POPUP | WS_CLIPCHILDREN, r,
                          CWnd::FromHandle(parent), 0, nullptr);
}

BOOL QControlBar::SetChildDialog(CDialog* pane, int mode, void* reserved) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "pane %u, %d, %s", pane ? pane->GetTemplateId() : 0u, mode,
                  handleText(reserved).c_str());
    host::testing::logCall("QControlBar::SetChildDialog", buf);
    if (!pane || !::IsWindow(m_hWnd) || !::IsWindow(pane->m_hWnd)) return FALSE;
    m_child = pane;
    // The pane becomes the bar's child window.
    pane->ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME, WS_CHILD);
    pane->SetParent(this);
    CRect client;
    GetClientRect(&client);
    // One WM_SIZE with the bar's client size, whether or not the pane's size changed.
    host::win::setWindowRect(pane->m_hWnd, client, false);
    pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    return TRUE;
}

BOOL QControlBar::SetDockableZonalStamp(unsigned stamp) {
    host::testing::logCall("QControlBar::SetDockableZonalStamp", std::to_string(stamp));
    return TRUE;
}

BOOL QControlBar::SetFreeSize(int cx, int cy) {
    host::testing::logCall("QControlBar::SetFreeSize", std::to_string(cx) + ", " + std::to_string(cy));
    if (!::IsWindow(m_hWnd) || cx < 0 || cy < 0) return FALSE;
    CRect r;
    GetWindowRect(&r);
    MoveWindow(r.left, r.top, cx, cy, FALSE);
    // The pane fills the bar.
    if (m_child && ::IsWindow(m_child->m_hWnd) && m_child->GetParent() == this) m_child->MoveWindow(0, 0, cx, cy, FALSE);
    return TRUE;
}

BOOL QControlBar::SetZonalStamp(unsigned stamp) {
    host::testing::logCall("QControlBar::SetZonalStamp", std::to_string(stamp));
    return TRUE;
}

BOOL QFloatingUnmanagedWnd(QControlBar* bar, int mode) {
    host::testing::logCall("QFloatingUnmanagedWnd", std::string(bar ? "bar" : "null") + ", " + std::to_string(mode));
    if (!bar || !::IsWindow(bar->m_hWnd)) return FALSE;
    bar->ShowWindow(SW_SHOWNA);
    return TRUE;
}

BOOL QAdjustFloatWnd(QControlBar* bar, unsigned flags, RECT* rect) {
    host::testing::logCall("QAdjustFloatWnd", std::string(bar ? "bar" : "null") + ", " + std::to_string(flags) + ", " +
                                                  (rect ? "rect" : "null"));
    return bar && ::IsWindow(bar->m_hWnd) ? TRUE : FALSE;
}

BOOL QCloseWindow(QControlBar* bar) {
    host::testing::logCall("QCloseWindow", bar ? "bar" : "null");
    if (!bar || !::IsWindow(bar->m_hWnd)) return FALSE;
    bar->ShowWindow(SW_HIDE);
    return TRUE;
}

void qCadInterfaceMgr::AbortSCOperator(HWND wnd) {
    host::testing::logCall("qCadInterfaceMgr::AbortSCOperator", handleText(wnd));
}

HWND qCadInterfaceMgr::GetCurrentViewHwnd() {
    HWND& h = viewHandle();
    if (!::IsWindow(h)) {
        auto* view = new CWnd;
        RECT r{0, 0, 1600, 900};
        // The window system owns the view's object once it is detached: it is deleted with the window.
        if (view->CreateEx(0, L"MiruHostView", L"", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0, nullptr)) {
            h = view->Detach();
        } else {
            h = nullptr;
        }
        delete view;
    }
    return h;
}

namespace host::dock {

HWND currentPane() {
    std::vector<HWND> windows = host::win::liveWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CWnd* w = CWnd::FromHandle(*it);
        CString cls;
        if (!w || (w->GetClassName(cls), cls != L"QControlBar")) continue;
        for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
            if (c->IsKindOf(RUNTIME_CLASS(CDialog))) return c->m_hWnd;
    }
    return nullptr;
}

HWND viewWindow() { return ::IsWindow(viewHandle()) ? viewHandle() : nullptr; }

} // namespace host::dock
