// The window table of the headless window system: one record per live window, keyed by handle. Handles
// are never reused, so a stale handle finds nothing. Control state lives here, not in the C++ objects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win.h"

namespace host::win {

enum class Kind { Plain, Dialog, Button, Edit, Static, Combo, ListBox, ListView, Tree, Spin, ScrollBar };

struct ListItem {
    std::wstring text;
    DWORD_PTR data = 0;
    int height = 0;
    int image = -1, selectedImage = -1;  // extended combo boxes
};
struct ListColumn {
    std::wstring heading;
    int format = LVCFMT_LEFT;
    int width = 0;
};
struct ListRow {
    std::vector<std::wstring> texts;  // one per column (at least one)
    UINT state = 0;
    DWORD_PTR data = 0;
};
struct TreeNode {
    std::wstring text;
    HTREEITEM parent = nullptr;  // null for a root item
    std::vector<HTREEITEM> children;
    UINT state = 0;
    DWORD_PTR data = 0;
};
struct ScrollState {
    int min = 0, max = 0, page = 0, pos = 0, track = 0;
    bool shown = false;
};

struct Window {
    HWND handle = nullptr;
    Kind kind = Kind::Plain;
    std::wstring className;
    std::wstring text;
    DWORD style = 0, exStyle = 0;
    int id = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // z order: creation order
    RECT rect{};                 // relative to the parent's client area; screen for top-level windows
    CWnd* object = nullptr;      // null while the object is being destroyed
    bool hostOwned = false;      // the object was made by the window system for a template control
    bool destroying = false;
    bool invalid = false;
    HFONT font = nullptr;
    std::map<UINT_PTR, UINT> timers;
    ScrollState scroll[3];  // SB_HORZ, SB_VERT, SB_CTL
    // dialogs
    int templateId = 0;
    bool modeless = false;  // made by CDialog::Create: its closing goes to the transcript
    std::string title;      // how the transcript names a modeless dialog ("pane 115 \"圆管柱\""), kept from its opening
    int baseX = 7, baseY = 15;
    UINT defId = IDOK;
    // buttons
    int check = 0;
    HBITMAP bitmap = nullptr;
    // edits
    int selStart = 0, selEnd = 0;
    UINT limit = 0;
    // combo and list boxes
    std::vector<ListItem> items;
    int curSel = -1;
    int topIndex = 0;
    int droppedWidth = 0;
    CImageList* images = nullptr;  // extended combo boxes
    int itemHeight = 16;
    bool dropped = false;
    // list views
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    DWORD listExStyle = 0;
    int selectionMark = -1;
    // tree views
    std::map<HTREEITEM, TreeNode> nodes;
    std::vector<HTREEITEM> roots;
    HTREEITEM caret = nullptr;
    // up-down controls
    int lower = 100, upper = 0, pos = 0;
    HWND buddy = nullptr;
};

Window* find(HWND handle);
Window& get(HWND handle);  // precondition: live
std::vector<HWND> allWindows();

struct CreateParams {
    std::wstring className;
    std::wstring text;
    DWORD style = 0, exStyle = 0;
    RECT rect{};  // window rectangle relative to the parent's client area (screen when no parent)
    HWND parent = nullptr;
    HWND owner = nullptr;
    int id = 0;
    LPVOID param = nullptr;
};
// Makes the record, binds the object (or a window-system object of the control's class when null) and
// sends WM_NCCREATE/WM_CREATE. Null when WM_CREATE answers -1 (the window is destroyed again).
HWND createWindow(const CreateParams& params, CWnd* object);
void destroyWindow(HWND handle);
void pictureDialogBeforeClose(HWND handle);  // dialog_pictures.cpp
// Detaches the object from its window without any message (used by ~CWnd), then destroys the window.
void objectGone(CWnd* object);
// A window-system object of the control class of that kind (CEdit for edits ...), for windows that the
// module has not subclassed.
CWnd* objectForKind(Kind kind);
// Binds an object to a live window; the window system's own object, if any, is deleted.
bool bindObject(HWND handle, CWnd* object);

LRESULT send(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// A mouse message to a window moves the pointer to its point (system.cpp).
void trackPointer(HWND handle, UINT message, LPARAM lParam);
bool post(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
int pump();
// What the message loop does before dispatching a message: the window's object and then its parents'
// may take it in PreTranslateMessage (true: taken, or the window went meanwhile; do not dispatch).
bool pretranslated(MSG& message);
LRESULT defaultProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// An edit's default processing of typing and selection messages (edit_typing.cpp); false for others.
bool editDefault(HWND handle, Window& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
void setEditSelection(Window& w, int start, int end);  // EM_SETSEL / CEdit::SetSel
void dialogNextControl(HWND dialog, WPARAM wParam, LPARAM lParam);  // WM_NEXTDLGCTL
// Default processing of the message being dispatched to that window (nothing when the message being
// dispatched is another window's).
LRESULT defaultForCurrent(HWND handle);
void notifyParent(HWND control, UINT code);  // WM_COMMAND(id, code) to the parent
LRESULT notifyParent(HWND control, NMHDR& header);  // WM_NOTIFY to the parent

HWND focus();
HWND setFocus(HWND handle);
HWND capture();
void setCapture(HWND handle);

// Geometry helpers.
RECT nonClientInsets(const Window& w);  // left, top, right, bottom frame sizes
POINT clientOrigin(HWND handle);        // the client area's top-left in screen coordinates
void setWindowRect(HWND handle, RECT rect, bool sendSize);

// Text of a window as the user sees it (combo drop lists: the selected item).
std::wstring windowText(HWND handle);
void setText(HWND handle, const std::wstring& text);  // through WM_SETTEXT

std::string narrow(const std::wstring& text);
std::wstring wide(const std::string& text);
std::string describeWindow(HWND handle);  // "dialog 110 \"正交网格\"", "control 10048"

void resetWindows();

// What a test has armed to fail (host/win/user.h failNextAllocation, failFileWrites).
struct ArmedFailures {
    bool nextAllocation = false;
    bool fileWrites = false;
};
ArmedFailures& armedFailures();

} // namespace host::win
