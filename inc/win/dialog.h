// Dialogs built from dialog templates (see win/resources.h), modal and modeless, and dialog data exchange.
//
// DoModal creates the dialog from the template of its id in the current resource scope, sends
// WM_INITDIALOG (OnInitDialog), puts the focus on the first tab stop when OnInitDialog returns TRUE, and
// then acts as the user: it takes the queued answers (host/testing.h) in order until the dialog ends:
//   set ID TEXT    the user types TEXT into the control (focus moves there; an edit sends EN_CHANGE)
//   check ID 0|1   the user clicks the check box or radio to that state (BN_CLICKED)
//   choose ID TEXT the user selects the combo, list-box or list-view item with that text (or "#index"),
//                  which sends the selection notification a user's selection sends
//   click ID       the user clicks the button (auto check boxes and radios change state first)
//   ok / cancel    Enter / Esc: IDOK / IDCANCEL commands, so OnOK / OnCancel run
// Posted messages are pumped before each answer. An answer of another kind (box, pick, esc, file) is
// left for whoever asks for it; when the next answer is of that kind, or no answer is left, the dialog
// is cancelled through OnCancel and the transcript says why. Every dialog opened and closed is written
// to the transcript: dialog 110 "正交网格" opened / ... closed: IDOK / ... cancelled: no answer left.
#pragma once

#include "win/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;  // TRUE: controls to variables
    CWnd* m_pDlgWnd;
    void Fail();  // records the failure; UpdateData then returns FALSE
    bool m_failed = false;
};

// Subclasses the control once with the given object (it then receives the control's messages).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio in the group that starts at id (consecutive auto radios), -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; returns the end code (IDOK, IDCANCEL, or the EndDialog code), or -1 when the
    // template is missing.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless (a child when the template has WS_CHILD); sends WM_INITDIALOG.
    using CWnd::Create;
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog with that code; a modeless one is only hidden.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();  // the base version runs the data exchange (UpdateData(FALSE))
    virtual void OnOK();          // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();      // EndDialog(IDCANCEL)

    // Dialog units to pixels by the template's font: 8 pt 6 x 13, 9 pt 7 x 15 base units,
    // x = MulDiv(dlu, bx, 4), y = MulDiv(dlu, by, 8).
    void MapDialogRect(LPRECT rect) const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    int GetModalResult() const { return m_nModalResult; }

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    UINT m_nIDTemplate = 0;
    int m_nModalResult = -1;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    CDialogEx() = default;
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
    void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);

protected:
    DECLARE_MESSAGE_MAP()
};
