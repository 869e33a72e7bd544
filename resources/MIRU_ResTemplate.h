// Helpers for writing the module's dialog templates as data.
#pragma once

#include "win.h"

namespace miru::res {

inline constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kGroup = BS_GROUPBOX;
// Manager panes live as the child dialog of a host bar; they carry no caption.
inline constexpr DWORD kPaneStyle = WS_POPUP | WS_SYSMENU;

inline win::DialogControl Control(int id, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y,
                                  int cx, int cy) {
    win::DialogControl c;
    c.id = id;
    c.className = className;
    c.text = text;
    c.style = style;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}

// Registers the template with the module's resources; run from a static initialiser.
inline bool Register(const win::DialogTemplate& dialog) {
    return win::RegisterDialogTemplate(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, dialog);
}

} // namespace miru::res
