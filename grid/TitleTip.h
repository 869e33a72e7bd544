// The pop-up that shows a grid cell's whole text when the mouse rests on a cell whose text does not fit.
// The grid owns one tip, shows it from its mouse-move handling and hides it when editing starts or the
// grid scrolls. A press on a showing tip hides it and reaches the window under it as the same press.
#pragma once

#include "win.h"
#include "win/system.h"

// Window class of the tip, registered once per module instance.
inline constexpr const wchar_t* TITLETIP_CLASSNAME = L"ZTitleTip";

class CTitleTip : public CWnd {
public:
    // Registers the tip's window class unless it exists (a failed registration throws a resource
    // exception); the window itself is created by the first Show.
    CTitleTip();
    ~CTitleTip() override;

    // Creates the pop-up window for the parent (the grid); TRUE at once when already created.
    using CWnd::Create;
    virtual BOOL Create(CWnd* parentWnd);
    // Shows the text over the title rectangle (parent client coordinates) when it does not fit there.
    // The tip stays while the mouse moves inside the hover rectangle (the title rectangle when null).
    void Show(CRect rectTitle, LPCTSTR titleText, int xoffset = 0, LPRECT hoverRect = nullptr,
              const LOGFONTW* logFont = nullptr, COLORREF textColor = CLR_DEFAULT,
              COLORREF backColor = CLR_DEFAULT);
    void Hide();
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The window the tip belongs to (the grid); its first Show creates the tip window for it.
    void SetParentWnd(CWnd* parentWnd) { m_pParentWnd = parentWnd; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    CRect GetHoverRect() const { return m_rectHover; }
    BOOL IsCreated() const { return m_bCreated; }

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Posts a press (already in the tip's client coordinates) to the window under it; the NC variant
    // outside that window's client area.
    BOOL ForwardButtonPress(MSG* msg, bool doubleClick);

    CWnd* m_pParentWnd = nullptr;
    CRect m_rectHover;
    DWORD m_dwLastLButtonDown = static_cast<DWORD>(-1);  // -1: no press yet
    DWORD m_dwDblClickMsecs = 0;
    BOOL m_bCreated = FALSE;
};
