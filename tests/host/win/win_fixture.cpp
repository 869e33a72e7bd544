/*
 * Handlers that append a line to the dialog's log as messages reach them, so a test can compare
 * the log with the expected order of arrival. The message map routes by control id, and the
 * handlers read the controls back at that moment, which puts the state after the change into the
 * line. The dialogs come from templates built in code, which must be registered before a dialog is
 * created from their ids; WinTest::SetUp sees to that. Control styles and control order in those
 * templates decide which notifications the handlers get.
 */
#include "win_fixture.h"

namespace wintest {

IMPLEMENT_DYNAMIC(LogDialog, CDialogEx)

BEGIN_MESSAGE_MAP(LogDialog, CDialogEx)
    ON_EN_CHANGE(kEditA, &LogDialog::OnEditA)
    ON_EN_SETFOCUS(kEditA, &LogDialog::OnEditAFocus)
    ON_EN_KILLFOCUS(kEditA, &LogDialog::OnEditAKillFocus)
    ON_BN_CLICKED(kCheck, &LogDialog::OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kRadio1, kRadio3, &LogDialog::OnRadio)
    ON_BN_CLICKED(kPick, &LogDialog::OnPick)
    ON_BN_CLICKED(kDisabled, &LogDialog::OnPick)
    ON_CBN_SELCHANGE(kCombo, &LogDialog::OnComboSel)
    ON_LBN_SELCHANGE(kList, &LogDialog::OnListSel)
    ON_LBN_SELCHANGE(kQuietList, &LogDialog::OnQuietListSel)
    ON_EN_CHANGE(kSpinBuddy, &LogDialog::OnSpinBuddy)
    ON_NOTIFY(NM_CLICK, kListView, &LogDialog::OnListClick)
    ON_NOTIFY(LVN_ITEMCHANGED, kListView, &LogDialog::OnListChanged)
    ON_WM_SIZE()
END_MESSAGE_MAP()

std::string LogDialog::text(int id) const {
    CString t;
    GetDlgItemText(id, t);
    return CStringToStdString(t);
}

BOOL LogDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // Added after the base call, so lines logged while the base initialises stand before "init".
    log.push_back("init");
    return FALSE;  // no automatic focus, so that focus notifications in the tests come from the user
}

void LogDialog::OnOK() {
    // Logged first, because the base call ends the dialog.
    log.push_back("OnOK");
    CDialogEx::OnOK();
}

void LogDialog::OnCancel() {
    log.push_back("OnCancel");
    CDialogEx::OnCancel();
}

// Setting the text raises EN_CHANGE again, so this handler nests. With resetsLeft at 2, one user
// change to "x" logs "x", "reset" and "reset", then stops.
void LogDialog::OnEditA() {
    log.push_back("EN_CHANGE " + text(kEditA));
    if (resetsLeft > 0) {
        // Counted down before the text is set: the nested call runs inside SetDlgItemText and
        // would otherwise see the old count and recurse without end.
        --resetsLeft;
        SetDlgItemText(kEditA, L"reset");
    }
}

void LogDialog::OnEditAFocus() { log.push_back("EN_SETFOCUS 100"); }
void LogDialog::OnEditAKillFocus() { log.push_back("EN_KILLFOCUS 100"); }

// An auto check box flips itself before it notifies, so the logged value is the new state.
void LogDialog::OnCheck() { log.push_back("BN_CLICKED 110 check=" + std::to_string(IsDlgButtonChecked(kCheck))); }

void LogDialog::OnRadio(UINT id) {
    // The three digits are the radio states in id order: choosing 121 logs "BN_CLICKED 121
    // radios=010".
    log.push_back("BN_CLICKED " + std::to_string(id) + " radios=" + std::to_string(IsDlgButtonChecked(kRadio1)) +
                  std::to_string(IsDlgButtonChecked(kRadio2)) + std::to_string(IsDlgButtonChecked(kRadio3)));
}

// Bound to both kPick and kDisabled, so a click that reached the disabled button would show up as
// "pick" too.
void LogDialog::OnPick() {
    log.push_back("pick");
    // The box is modal: its answer is stored before the dialog ends. Without boxOnPick, boxAnswer
    // keeps its earlier value.
    if (boxOnPick) boxAnswer = MessageBox(L"继续？", L"警告", MB_OKCANCEL | MB_ICONEXCLAMATION);
    EndDialog(10080);
}

void LogDialog::OnComboSel() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
    // GetCurSel gives -1 when nothing is selected.
    log.push_back("CBN_SELCHANGE " + std::to_string(combo->GetCurSel()));
}

void LogDialog::OnListSel() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    log.push_back("LBN_SELCHANGE " + std::to_string(list->GetCurSel()));
}

// kQuietList lacks LBS_NOTIFY, so its parent should not hear of selection changes; this line in a
// log means that one got through.
void LogDialog::OnQuietListSel() { log.push_back("LBN_SELCHANGE 151"); }

// The spin control writes its position into this edit (UDS_SETBUDDYINT), so arrow steps arrive
// here as well as typing.
void LogDialog::OnSpinBuddy() { log.push_back("EN_CHANGE 171 " + text(kSpinBuddy)); }

void LogDialog::OnListClick(NMHDR* header, LRESULT* result) {
    log.push_back("NM_CLICK " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
    *result = 0;
}

void LogDialog::OnListChanged(NMHDR* header, LRESULT* result) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
    // The states are bit masks printed in decimal: an item gaining focus (1) and selection (2)
    // together logs "0->3".
    log.push_back("LVN_ITEMCHANGED " + std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + "->" +
                  std::to_string(nm->uNewState));
    *result = 0;
}

void LogDialog::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    log.push_back("WM_SIZE " + std::to_string(cx) + "x" + std::to_string(cy));
}

void registerTemplates() {
    // The static initialiser runs the lambda once per process, although SetUp calls this for each
    // test. A second registration of an id would be refused.
    static const bool done = [] {
        HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
        const DWORD edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
        win::DialogTemplate d;
        d.id = kDialog;
        d.caption = L"测试";
        d.pointSize = 9;
        d.cx = 200;
        d.cy = 120;
        d.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        // Order matters: UDS_AUTOBUDDY picks the window just before the spin control, so
        // kSpinBuddy must directly precede kSpin. Positions and sizes are in dialog units, not
        // pixels.
        d.controls = {
            {.id = kEditA, .className = WC_EDIT, .style = edit, .x = 10, .y = 10, .cx = 80, .cy = 14},
            {.id = kEditB, .className = WC_EDIT, .style = edit, .x = 10, .y = 30, .cx = 80, .cy = 14},
            {.id = kCheck, .className = WC_BUTTON, .text = L"选项", .style = BS_AUTOCHECKBOX | WS_TABSTOP, .x = 100, .y = 10, .cx = 50, .cy = 10},
            {.id = kRadio1, .className = WC_BUTTON, .text = L"0°", .style = BS_AUTORADIOBUTTON, .x = 100, .y = 24, .cx = 30, .cy = 10},
            {.id = kRadio2, .className = WC_BUTTON, .text = L"90°", .style = BS_AUTORADIOBUTTON, .x = 100, .y = 36, .cx = 30, .cy = 10},
            {.id = kRadio3, .className = WC_BUTTON, .text = L"180°", .style = BS_AUTORADIOBUTTON, .x = 100, .y = 48, .cx = 30, .cy = 10},
            {.id = kPick, .className = WC_BUTTON, .text = L"<<", .style = BS_PUSHBUTTON | WS_TABSTOP, .x = 150, .y = 30, .cx = 15, .cy = 14},
            {.id = kDisabled, .className = WC_BUTTON, .text = L"禁用", .style = BS_PUSHBUTTON, .x = 150, .y = 50, .cx = 30, .cy = 14, .enabled = false},
            {.id = kCombo, .className = WC_COMBOBOX, .style = CBS_DROPDOWNLIST | WS_TABSTOP, .x = 10, .y = 50, .cx = 80, .cy = 60},
            {.id = kSortedCombo, .className = WC_COMBOBOX, .style = CBS_DROPDOWNLIST | CBS_SORT, .x = 10, .y = 66, .cx = 80, .cy = 60},
            {.id = kList, .className = WC_LISTBOX, .style = LBS_NOTIFY | WS_BORDER, .x = 100, .y = 62, .cx = 40, .cy = 40},
            {.id = kQuietList, .className = WC_LISTBOX, .style = WS_BORDER, .x = 145, .y = 70, .cx = 40, .cy = 30},
            {.id = kListView, .className = WC_LISTVIEW, .style = LVS_REPORT | LVS_SINGLESEL, .x = 10, .y = 82, .cx = 80, .cy = 20},
            {.id = kSpinBuddy, .className = WC_EDIT, .style = edit | ES_NUMBER, .x = 100, .y = 104, .cx = 30, .cy = 12},
            {.id = kSpin, .className = UPDOWN_CLASS, .style = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, .x = 130, .y = 104, .cx = 10, .cy = 12},
            {.id = IDOK, .className = WC_BUTTON, .text = L"确定", .style = BS_DEFPUSHBUTTON | WS_TABSTOP, .x = 150, .y = 100, .cx = 40, .cy = 14},
        };
        win::RegisterDialogTemplate(module, d);

        win::DialogTemplate other;
        other.id = kOther;
        other.caption = L"其他";
        other.cx = 100;
        other.cy = 50;
        other.style = WS_POPUP | WS_CAPTION;
        // kEditA is a button here and an edit in kDialog, so a lookup that mixed up the dialogs
        // would return the wrong class.
        other.controls = {{.id = kEditA, .className = WC_BUTTON, .text = L"按钮", .style = BS_PUSHBUTTON, .x = 5, .y = 5, .cx = 40, .cy = 14}};
        win::RegisterDialogTemplate(module, other);

        win::DialogTemplate pane;
        pane.id = kPane;
        pane.caption = L"面板";
        pane.cx = 150;
        pane.cy = 300;
        pane.style = WS_CHILD;
        pane.controls = {{.id = kClose, .className = WC_BUTTON, .text = L"关闭", .style = BS_PUSHBUTTON, .x = 5, .y = 5, .cx = 40, .cy = 14},
                         {.id = kEditA, .className = WC_EDIT, .style = edit, .x = 5, .y = 25, .cx = 40, .cy = 14}};
        win::RegisterDialogTemplate(module, pane);

        // A copy that differs in id and font size alone, so any difference in pixel size between
        // the two dialogs comes from the font.
        win::DialogTemplate small = other;
        small.id = kSmallFont;
        small.pointSize = 8;
        win::RegisterDialogTemplate(module, small);
        return true;
    }();
    (void)done;
}

} // namespace wintest
