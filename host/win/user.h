// What a user does to the windows, and what tests read back: the test-facing side of the window system.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "testing.h"
#include "win.h"

namespace host::win {

// User actions on a control of a dialog, as a user performs them: the focus moves to the control, then
// the control reacts and notifies as it does for a user. A control that is missing, disabled or hidden,
// or an action the control does not take, is a violation and does nothing (false). The same actions
// taken as answers (applyAnswer) are unusable answers instead.
bool userSet(HWND dialog, int id, const std::wstring& text);    // type a text (edits, drop-down combos, spins)
bool userCheck(HWND dialog, int id, bool checked);               // click a check box or radio to a state
bool userChoose(HWND dialog, int id, const std::wstring& item);  // pick an item by text or "#index"
bool userClick(HWND dialog, int id);                             // click a button
// Click (or double-click) a cell of a list view: selection changes, then NM_CLICK (and NM_DBLCLK) with
// the row and column.
bool userClickRow(HWND dialog, int id, int row, int column, bool doubleClick = false);
bool userOk(HWND dialog);                                        // Enter: the IDOK command (not when its button is disabled)
void userCancel(HWND dialog);                                    // Esc: the IDCANCEL command

// Cells of a grid or a list view of a dialog, as a user works them (cells.cpp). ROW and COL count from 0;
// a grid's fixed rows and columns count too, a list view's rows are its items. A grid is a control that
// tells where its cells are (WM_GETOBJECT with OBJID_CELLS, win/accessible.h); it is painted first, as a
// user sees it.
//   userCell: a text cell: a click on it, F2 when that opened no editor, the text typed over the editor's
//   text and Enter; a list cell: the same, then the item (text or "#index") chosen in the editor's list;
//   a check cell ("0" or "1"): a click on its box when its state differs. A list view cell: a click on
//   it, a second click when that opened no editor (a label edit starts on a selected cell), the text
//   typed and Enter. An editor still open after Enter (one that ends when it loses the focus) loses it
//   to the control, as a click elsewhere would take it. A heading, a read-only cell or a cell that opens
//   no editor is refused and changes nothing.
//   userCellClick: mouse down and up at the cell's centre (a double click: down, up, double-click, up).
bool userCell(HWND dialog, int id, int row, int column, const std::wstring& text);
bool userCellClick(HWND dialog, int id, int row, int column, bool doubleClick = false);

// True for the answers a dialog takes (set, check, choose, click, cell, cellclick, celldblclick, ok,
// cancel).
bool isDialogAnswer(const testing::Answer& answer);
// Applies one dialog answer to the dialog. When it cannot be applied it changes nothing, is recorded as
// unusable (testing::unusable) with the reason, and the result is false.
bool applyAnswer(HWND dialog, const testing::Answer& answer);
// The dialog that takes the user's input while `base` runs: the newest visible modeless dialog made
// after it (a modeless editor opened from it stays on top), else base itself.
HWND inputTarget(HWND base);
// Applies the queued dialog answers to a modeless dialog (a pane) until the next answer is of another
// kind, none is left, or the dialog is gone. Posted messages are pumped before each answer. Returns how
// many were applied.
int runAnswers(HWND dialog);

// Inspection.
// One control as a picture of the dialog needs it: rectangle in the dialog's client coordinates.
struct ControlView {
    HWND handle = nullptr;
    std::string className;  // "Edit", "Button", ...
    int id = 0;
    std::string text;       // as shown (UTF-8)
    DWORD style = 0;
    RECT rect{};
    bool visible = true, enabled = true;
    int check = 0;                   // buttons
    int selected = -1;               // combo and list boxes: the selected item; list views: the selection mark
    std::vector<std::string> items;  // combo and list-box items; list-view rows as their texts joined by "\t"
};
std::vector<ControlView> controlsOf(HWND dialog);  // the dialog's own children, in z order
SIZE clientSize(HWND window);
std::vector<HWND> liveWindows();              // every live window, in creation order
HWND findDialog(int templateId);              // the most recent live dialog made from that template
std::wstring textOf(HWND window);             // as the user sees it
std::string dump(HWND window);                // the window and its children, one line each
int postedCount();                            // messages waiting for the pump
bool fireTimer(HWND window, UINT_PTR id);     // sends WM_TIMER when the timer is set
// Sends WM_PAINT; the GDI calls recorded on the window's DCs meanwhile (earlier records are dropped).
// What a memory DC drew follows the BitBlt that copied it, indented by two spaces.
std::vector<std::string> paint(HWND window);
bool needsPaint(HWND window); // invalidated since its last paint
// The calls recorded on the window's DCs (GetDC, CClientDC) since the last paint or take, and forgets them.
std::vector<std::string> takeWindowLog(HWND window);

// The clipboard's CF_TEXT text (UTF-8), as a user would paste it elsewhere, and a text a user copied.
std::string clipboardText();
void setClipboardText(const std::string& text);

// Input state seen by GetKeyState and GetTickCount.
void setKeyDown(int key, bool down);
void setTickCount(DWORD ticks);

// The pointer. Every mouse message sent to a window moves it to the message's point (GetCursorPos,
// GetMessagePos); a test may also place it (screen coordinates).
void setCursorPos(POINT screen);
// The current cursor's name ("IDC_ARROW", "IDC_SIZEWE", "IDC_WAIT" ...; "" when none was set).
std::string cursorName();
bool cursorClipped(RECT* clip = nullptr);  // ClipCursor's rectangle, when the pointer is confined
int waitCursorDepth();                     // CWaitCursor objects alive

// System values answered by GetVersionExW, SystemParametersInfoW and the registry. Reset restores these.
struct SystemSettings {
    bool versionAvailable = true;                       // GetVersionExW succeeds
    DWORD platformId = VER_PLATFORM_WIN32_NT, majorVersion = 6, minorVersion = 1;
    UINT wheelScrollLines = 3;                          // SPI_GETWHEELSCROLLLINES
    bool registryHasWheelScrollLines = true;            // "Control Panel\Desktop" "WheelScrollLines"
    std::wstring registryWheelScrollLines = L"3";
};
SystemSettings& systemSettings();
// The registered window class of that name (its record into *info).
bool classRegistered(const std::wstring& name, WNDCLASSW* info = nullptr);

// The next growth of a collection (or AfxCheckAllocation) throws CMemoryException.
void failNextAllocation();
// Every file write (CFile::Write, CStdioFile::WriteString) from now on fails as a full disk would.
void failFileWrites(bool fail);

// Windows registered as drop targets, in registration order; the drags started (DoDragDrop calls).
std::vector<HWND> dropTargets();
int dragsStarted();

// Printing. An armed printer makes the next CPrintDialog::DoModal answer OK and hand out a printer DC
// with these device capabilities; everything drawn on it, and the job's StartDoc/StartPage/EndPage/
// EndDoc/AbortDoc, is recorded in printerLog().
struct PrinterSetup {
    int horzRes = 4961, vertRes = 7016;  // A4 at 600 dpi
    int numColors = -1;                   // 2 for a two-colour printer
    int logPixels = 600;
    bool failStartDoc = false;
    int failEndPageAt = 0;                // the EndPage call of that number (1-based) fails; 0 never
};
void armPrinter(const PrinterSetup& printer = {});
std::vector<std::string> printerLog();
// The local date and time that page footers show (AfxLocalTimeNow); clearLocalTime goes back to the clock.
void setLocalTime(const std::tm& time);
void clearLocalTime();

} // namespace host::win
