// The title tip: a bordered pop-up drawn with the cell's font and the grid's tip colours.
#include "grid/TitleTip.h"

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CTitleTip::CTitleTip() {
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASS wndcls{};
    if (!GetClassInfo(instance, TITLETIP_CLASSNAME, &wndcls)) {
        wndcls.style = CS_SAVEBITS;
        wndcls.lpfnWndProc = ::DefWindowProcW;
        wndcls.cbClsExtra = wndcls.cbWndExtra = 0;
        wndcls.hInstance = instance;
        wndcls.hIcon = nullptr;
        wndcls.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
        wndcls.lpszMenuName = nullptr;
        wndcls.lpszClassName = TITLETIP_CLASSNAME;
        if (!AfxRegisterClass(&wndcls)) AfxThrowResourceException();
    }
    m_dwDblClickMsecs = GetDoubleClickTime();
}

CTitleTip::~CTitleTip() = default;

BOOL CTitleTip::Create(CWnd* parentWnd) {
    if (m_bCreated) return TRUE;
    m_pParentWnd = parentWnd;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW, TITLETIP_CLASSNAME, nullptr, WS_BORDER | WS_POPUP, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr);
    return m_bCreated;
}

BOOL CTitleTip::DestroyWindow() {
    m_bCreated = FALSE;
    return CWnd::DestroyWindow();
}

void CTitleTip::Show(CRect rectTitle, LPCTSTR titleText, int xoffset, LPRECT hoverRect, const LOGFONTW* logFont,
                     COLORREF textColor, COLORREF backColor) {
    if (!::IsWindow(GetSafeHwnd())) Create(m_pParentWnd);
    if (!::IsWindow(GetSafeHwnd()) || !m_pParentWnd) return;
    if (rectTitle.IsRectEmpty() || IsWindowVisible()) return;

    // The hover area is converted while the tip is still where it was, so it matches the tip's client
    // coordinates that mouse moves arrive in.
    m_rectHover = hoverRect ? CRect(*hoverRect) : rectTitle;
    m_rectHover.right++;
    m_rectHover.bottom++;
    m_pParentWnd->ClientToScreen(&m_rectHover);
    ScreenToClient(&m_rectHover);

    if (!CWnd::GetFocus()) return;

    m_pParentWnd->ClientToScreen(&rectTitle);

    CClientDC dc(this);
    CString text = CString(L" ") + (titleText ? titleText : L"") + L" ";
    CFont font;
    CFont* textFont = nullptr;
    if (logFont && font.CreateFontIndirect(logFont))
        textFont = &font;
    else
        textFont = m_pParentWnd->GetFont();
    CFont* oldFont = textFont ? dc.SelectObject(textFont) : nullptr;

    CSize size = dc.GetTextExtent(text);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    size.cx += tm.tmOverhang;

    CRect rectDisplay = rectTitle;
    rectDisplay.left += xoffset;
    rectDisplay.right = rectDisplay.left + size.cx + xoffset;

    // Shown only when the text needs more room than the title rectangle gives it.
    if (rectDisplay.right > rectTitle.right - xoffset) {
        SetWindowPos(&wndTop, rectDisplay.left, rectDisplay.top, rectDisplay.Width(), rectDisplay.Height(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
        if (backColor != CLR_DEFAULT) {
            CBrush backBrush(backColor);
            CBrush* oldBrush = dc.SelectObject(&backBrush);
            CRect clip;
            dc.GetClipBox(&clip);
            dc.PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
            dc.SelectObject(oldBrush);
        }
        if (textColor != CLR_DEFAULT) dc.SetTextColor(textColor);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(0, 0, text);
        SetCapture();
    }
    if (textFont) dc.SelectObject(oldFont);
}

void CTitleTip::Hide() {
    if (!::IsWindow(GetSafeHwnd())) return;
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CTitleTip::OnMouseMove(UINT flags, CPoint point) {
    if (m_rectHover.PtInRect(point)) return;
    Hide();
    ClientToScreen(&point);
    CWnd* wnd = CWndFromPoint(point);
    if (wnd == this) wnd = m_pParentWnd;
    if (!wnd) return;
    const LPARAM screen = MAKELPARAM(point.x, point.y);
    const auto hit = static_cast<UINT>(wnd->SendMessage(WM_NCHITTEST, 0, screen));
    if (hit == HTCLIENT) {
        wnd->ScreenToClient(&point);
        wnd->PostMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    } else {
        wnd->PostMessage(WM_NCMOUSEMOVE, hit, screen);
    }
}

BOOL CTitleTip::ForwardButtonPress(MSG* msg, bool doubleClick) {
    CPoint point(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
    ClientToScreen(&point);
    Hide();
    CWnd* wnd = CWndFromPoint(point);
    if (!wnd) return CWnd::PreTranslateMessage(msg);
    if (wnd == this) wnd = m_pParentWnd;
    if (!wnd) return CWnd::PreTranslateMessage(msg);

    UINT message = msg->message;
    WPARAM wParam = msg->wParam;
    LPARAM lParam = MAKELPARAM(point.x, point.y);
    const auto hit = static_cast<UINT>(wnd->SendMessage(WM_NCHITTEST, 0, lParam));
    if (hit == HTCLIENT) {
        wnd->ScreenToClient(&point);
        lParam = MAKELPARAM(point.x, point.y);
        if (doubleClick && message == WM_LBUTTONDOWN) message = WM_LBUTTONDBLCLK;
    } else {
        message = message == WM_LBUTTONDOWN ? WM_NCLBUTTONDOWN
                  : message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                              : WM_NCMBUTTONDOWN;
        wParam = hit;
    }
    wnd->PostMessage(message, wParam, lParam);
    return TRUE;
}

BOOL CTitleTip::PreTranslateMessage(MSG* msg) {
    switch (msg->message) {
    case WM_LBUTTONDOWN: {
        // The first press after construction has no previous press to pair with.
        const DWORD now = GetTickCount();
        const bool doubleClick =
            m_dwLastLButtonDown != static_cast<DWORD>(-1) && now - m_dwLastLButtonDown <= m_dwDblClickMsecs;
        m_dwLastLButtonDown = now;
        return ForwardButtonPress(msg, doubleClick);
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: return ForwardButtonPress(msg, false);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (m_pParentWnd) m_pParentWnd->PostMessage(msg->message, msg->wParam, msg->lParam);
        return TRUE;
    default: break;
    }
    if (!CWnd::GetFocus()) {
        Hide();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}
