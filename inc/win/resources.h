// Resources of a module: dialog templates, bitmaps and strings, keyed by (resource type, id) under the
// module's instance handle. Dialog 116 and bitmap 116 are different resources.
//
// The module registers its templates at library load, from a static initialiser:
//     static const bool registered = win::RegisterDialogTemplate(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, {
//         .id = 110, .caption = L"正交网格", .pointSize = 9, .cx = 421, .cy = 253,
//         .style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
//         .controls = {
//             {.id = 10067, .className = WC_STATIC, .style = SS_BLACKFRAME, .x = 7, .y = 7, .cx = 407, .cy = 172},
//             {.id = 10048, .className = WC_EDIT, .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
//              .x = 61, .y = 189, .cx = 137, .cy = 14},
//             {.id = IDOK, .className = WC_BUTTON, .text = L"确定", .style = BS_DEFPUSHBUTTON | WS_TABSTOP,
//              .x = 136, .y = 233, .cx = 50, .cy = 14},
//         }});
// Dialogs then find their templates while the module's resource scope is current
// (AFX_MANAGE_STATE(AfxGetStaticModuleState()) or AfxSetResourceHandle).
#pragma once

#include <string>
#include <vector>

#include "win/types.h"

namespace win {

enum class ResourceType { Dialog, Bitmap, String };

struct DialogControl {
    int id = IDC_STATIC;
    std::wstring className{};  // WC_BUTTON, WC_EDIT, WC_STATIC, WC_COMBOBOX, WC_LISTBOX, WC_LISTVIEW,
                             // UPDOWN_CLASS, WC_SCROLLBAR, or a registered class such as L"MFCGridCtrl"
    std::wstring text{};
    DWORD style = 0;         // class styles and WS_TABSTOP / WS_GROUP / WS_BORDER ...; WS_CHILD is implied
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    bool visible = true;     // WS_VISIBLE
    bool enabled = true;     // not WS_DISABLED
    DWORD exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    std::wstring caption{};
    int pointSize = 9;       // the dialog font's size; 8 and 9 are the sizes in use
    std::wstring faceName = L"宋体";
    int cx = 0, cy = 0;      // dialog units, the client area
    DWORD style = 0;         // WS_CHILD for panes, WS_POPUP | WS_CAPTION for modal dialogs
    DWORD exStyle = 0;
    std::vector<DialogControl> controls{};  // in tab (z) order; ids unique within the template
};

// Registers a template under a module. False, keeping the first, when the module already has a dialog
// template of that id or when two controls share an id other than IDC_STATIC.
bool RegisterDialogTemplate(HINSTANCE module, const DialogTemplate& dialog);
bool RegisterBitmap(HINSTANCE module, int id, int width, int height);
bool RegisterString(HINSTANCE module, int id, const std::wstring& text);

// The template of that id in the current resource scope, or null.
const DialogTemplate* FindDialogTemplate(int id);
bool HasResource(HINSTANCE module, ResourceType type, int id);

} // namespace win

// The application title's string id (looked up like any string resource; absent unless registered).
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

// Module state: which module's resources are current.
struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    const wchar_t* m_lpszCurrentAppName;
};

// The state of the plug-in module (its own resources). Usable from static initialisers.
AFX_MODULE_STATE* AfxGetStaticModuleState();
// The state of the host application, current by default.
AFX_MODULE_STATE* AfxGetAppModuleState();
AFX_MODULE_STATE* AfxGetModuleState();  // the current one
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
HINSTANCE AfxGetInstanceHandle();

// Makes a module state current for the life of the object, then restores the previous one.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_previous;
    HINSTANCE m_previousResources;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)
