// Dialogs from templates: modeless creation, the scripted modal loop, data exchange.
#include <algorithm>

#include "control_labels.h"
#include "testing.h"
#include "user.h"
#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::Window;

// Builds dialogs from resource templates, runs them modally on scripted answers or leaves them
// open modeless, and exchanges data with their controls. DoModal and Create both find the
// template, let buildDialog create the hidden window and controls, and send WM_INITDIALOG, which
// the message map leads to OnInitDialog. DoModal then feeds answers to the window until EndDialog
// sets m_bEnded or the window is gone, and destroys what is left. Handlers run inside these steps
// may destroy the dialog, so its handle is looked up again with find afterwards. The DDX functions
// copy in the direction m_bSaveAndValidate gives.
IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()

namespace host::win {
namespace {

std::string resultName(int result) {
    switch (result) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case -1: return "-1";
    default: return std::to_string(result);
    }
}

// The base units are fixed by point size and not measured from a font, so a template gets the same
// pixel layout wherever it is built.
int baseX(int pointSize) { return pointSize <= 8 ? 6 : 7; }
int baseY(int pointSize) { return pointSize <= 8 ? 13 : 15; }

// Converts the far edge instead of the size, so neighbours meet despite rounding. With bx 6, x 1
// and cx 1 give left 2 (1.5 rounded) and right 3, exactly where a control at x 2 starts.
RECT toPixels(int x, int y, int cx, int cy, int bx, int by) {
    return RECT{MulDiv(x, bx, 4), MulDiv(y, by, 8), MulDiv(x + cx, bx, 4), MulDiv(y + cy, by, 8)};
}

// Creates the dialog window and its controls from the template; returns null when there is no template.
HWND buildDialog(CDialog* dialog, const ::win::DialogTemplate& t, CWnd* parent) {
    int bx = baseX(t.pointSize), by = baseY(t.pointSize);
    CreateParams p;
    p.className = L"#32770";
    p.text = t.caption;
    // The window starts hidden; the callers show it after WM_INITDIALOG has filled it.
    p.style = t.style & ~WS_VISIBLE;
    p.exStyle = t.exStyle;
    p.parent = parent ? parent->m_hWnd : nullptr;
    // Carries just the kind and styles, to get the frame insets before a window exists. The
    // template's size is that of the client area, so the insets are added to it.
    Window probe;
    probe.kind = Kind::Dialog;
    probe.style = p.style;
    probe.exStyle = p.exStyle;
    RECT in = nonClientInsets(probe);
    RECT client = toPixels(0, 0, t.cx, t.cy, bx, by);
    p.rect = RECT{0, 0, client.right + in.left + in.right, client.bottom + in.top + in.bottom};
    if ((p.style & WS_CHILD) && !find(p.parent)) p.style &= ~WS_CHILD;
    // The window exists (with its template data) before WM_CREATE reaches the object.
    HWND h = createWindow(p, dialog);
    if (!h) return nullptr;
    Window& w = get(h);
    w.templateId = t.id;
    w.baseX = bx;
    w.baseY = by;
    for (const auto& c : t.controls) {
        CreateParams cp;
        cp.className = c.className;
        cp.text = c.text;
        // The template's visible and enabled fields decide these two bits, whatever its style
        // says.
        cp.style = (c.style | WS_CHILD) & ~(WS_VISIBLE | WS_DISABLED);
        if (c.visible) cp.style |= WS_VISIBLE;
        if (!c.enabled) cp.style |= WS_DISABLED;
        cp.exStyle = c.exStyle;
        cp.rect = toPixels(c.x, c.y, c.cx, c.cy, bx, by);
        cp.parent = h;
        cp.id = c.id;
        HWND ch = createWindow(cp, nullptr);
        if (Window* cw = find(ch); cw && cw->kind == Kind::Button && (cw->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            w.defId = static_cast<UINT>(c.id);
        // The dialog may be gone once a control has been created. Null then makes the callers give
        // up before they send WM_INITDIALOG.
        if (!find(h)) return nullptr;
    }
    return h;
}

bool isTabStop(const Window* w) {
    return w && (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

HWND firstTabStop(HWND dialog) {
    Window* w = find(dialog);
    if (!w) return nullptr;
    for (HWND c : w->children)
        if (isTabStop(find(c))) return c;
    return nullptr;
}

} // namespace
} // namespace host::win

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_nIDTemplate(templateId) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    using namespace host;
    testing::logCall("DoModal", std::to_string(m_nIDTemplate));
    const ::win::DialogTemplate* t = ::win::FindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (!t) {
        testing::violation("win: DoModal of dialog " + std::to_string(m_nIDTemplate) +
                           ": no dialog template in the current resource scope");
        return -1;
    }
    // Reset before the window is built, so the object can be run again and an EndDialog from a
    // handler during creation is not lost.
    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = -1;
    HWND h = host::win::buildDialog(this, *t, m_pParentWnd);
    if (!h) {
        m_bModal = FALSE;
        return -1;
    }
    // The dialog is named by the caption it shows once it has set it up (an editor may set its own title
    // when it opens); the "opened" line still comes before whatever the set-up wrote.
    std::string title = host::win::shownTitle(h);
    // Remembers where the "opened" line belongs: with 5 lines so far it goes in at index 5, and
    // lines written by the set-up follow it.
    const std::size_t opening = testing::transcriptLines().size();
    HWND previousFocus = host::win::focus();
    LRESULT focusDefault = host::win::send(h, WM_INITDIALOG, 0, 0);
    if (find(h)) title = host::win::shownTitle(h);
    testing::transcriptAt(opening, title + " opened");
    // A nonzero result leaves the choice of focus to the dialog; a handler that returned FALSE has
    // set it itself. Nothing is focused or shown if the set-up already ended the dialog.
    if (!m_bEnded && focusDefault && find(h)) host::win::setFocus(host::win::firstTabStop(h));
    if (!m_bEnded && find(h)) ShowWindow(SW_SHOW);

    while (!m_bEnded && find(h)) {
        // Pending messages run before an answer is looked at, since they may end the dialog, and
        // the answer must then stay for the next prompt.
        host::win::pump();
        if (m_bEnded || !find(h)) break;
        const testing::Answer* next = testing::peekAnswer();
        // The answer is only peeked at here, so one meant for another prompt stays in the queue.
        if (!next || !host::win::isDialogAnswer(*next)) {
            std::string why = next ? "next answer is for another prompt (" + testing::describe(*next) + ")"
                                   : "no answer left";
            testing::transcript(title + " cancelled: " + why);
            host::win::userCancel(h);
            // An OnCancel override may refuse to close. The dialog is then ended by force, so that
            // DoModal still returns.
            if (!m_bEnded && find(h)) {
                testing::violation("win: " + title + " did not end on cancel");
                EndDialog(IDCANCEL);
            }
            break;
        }
        // Taken off the queue before it is applied, because applying it may open a nested dialog
        // that reads the next answer from the same queue.
        testing::Answer answer = testing::takeAnswer();
        const HWND target = host::win::inputTarget(h);
        host::win::transcriptDialogAnswer(target, answer);
        host::win::applyAnswer(target, answer);
    }
    // A window destroyed without EndDialog counts as cancelled. The result is read before
    // DestroyWindow, so handlers run by the destruction can't change it.
    int result = m_bEnded ? m_nModalResult : IDCANCEL;
    if (find(h)) DestroyWindow();
    testing::transcript(title + " closed: " + host::win::resultName(result));
    if (find(previousFocus)) host::win::setFocus(previousFocus);
    m_bModal = FALSE;
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    using namespace host;
    m_nIDTemplate = templateId;
    // A null parent keeps the one given to the constructor.
    if (parent) m_pParentWnd = parent;
    const ::win::DialogTemplate* t = ::win::FindDialogTemplate(static_cast<int>(templateId));
    if (!t) {
        testing::violation("win: Create of dialog " + std::to_string(templateId) +
                           ": no dialog template in the current resource scope");
        return FALSE;
    }
    m_bModal = FALSE;
    m_bEnded = FALSE;
    HWND h = host::win::buildDialog(this, *t, m_pParentWnd);
    if (!h) return FALSE;
    host::win::Window& w = host::win::get(h);
    w.modeless = true;
    // A pane is named as its bar shows it; other modeless dialogs say that they are modeless.
    w.title = host::win::shownTitle(h);
    // Worked out before WM_INITDIALOG, since w may no longer be valid after it.
    const bool pane = host::win::isPaneStyle(w.style);
    std::string title = w.title;
    const std::size_t opening = testing::transcriptLines().size();
    LRESULT focusDefault = host::win::send(h, WM_INITDIALOG, 0, 0);
    // Named, as a modal dialog is, by the caption it shows once set up.
    if (host::win::Window* shown = find(h)) shown->title = title = host::win::shownTitle(h);
    testing::transcriptAt(opening, title + (pane ? " opened" : " opened (modeless)"));
    // If the set-up destroyed the window, Create fails, although the "opened" line has been
    // written.
    if (!find(h)) return FALSE;
    if (focusDefault && (t->style & WS_VISIBLE)) host::win::setFocus(host::win::firstTabStop(h));
    if (t->style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

// Only records the result and hides the window. The loop in DoModal sees m_bEnded and destroys it;
// a modeless dialog has no such loop and stays alive, hidden.
void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = TRUE;
    if (find(m_hWnd)) ShowWindow(SW_HIDE);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // If the exchange fails, the dialog stays open. OnCancel skips the exchange, so the variables
    // keep their values.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::MapDialogRect(LPRECT rect) const {
    Window* w = find(m_hWnd);
    int bx = w ? w->baseX : 7, by = w ? w->baseY : 15;
    *rect = RECT{MulDiv(rect->left, bx, 4), MulDiv(rect->top, by, 8), MulDiv(rect->right, bx, 4),
                 MulDiv(rect->bottom, by, 8)};
}

namespace {
// Moves the focus to the next (step 1) or previous (step -1) enabled, visible tab stop of the dialog.
void moveFocus(HWND dialog, int step) {
    Window* w = find(dialog);
    if (!w || w->children.empty()) return;
    const auto& cs = w->children;
    const long n = static_cast<long>(cs.size());
    auto it = std::find(cs.begin(), cs.end(), host::win::focus());
    // When the focus is on no child, the start is chosen so that the first step lands on index 0
    // going forward and on n - 1 going back.
    long start = it == cs.end() ? (step > 0 ? n - 1 : 0) : static_cast<long>(it - cs.begin());
    for (long k = 1; k <= n; ++k) {
        // % keeps the sign in C++, so n is added before the second one: with n 4, start 0 and step
        // -1, (-1 + 4) % 4 gives 3. At k = n the search is back at the start.
        HWND c = cs[static_cast<std::size_t>(((start + step * k) % n + n) % n)];
        if (host::win::isTabStop(find(c))) {
            host::win::setFocus(c);
            return;
        }
    }
}
} // namespace

void CDialog::NextDlgCtrl() const { moveFocus(m_hWnd, 1); }
void CDialog::PrevDlgCtrl() const { moveFocus(m_hWnd, -1); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) host::win::setFocus(control->m_hWnd);
}

void CDialog::SetDefID(UINT id) {
    if (Window* w = find(m_hWnd)) w->defId = id;
}

DWORD CDialog::GetDefID() const {
    Window* w = find(m_hWnd);
    // The id is in the low word under a fixed high word, so id 1 gives 0x534B0001 and callers must
    // take the low word. Zero means there is no window.
    return w ? static_cast<DWORD>(MAKELONG(w->defId, 0x534B)) : 0;
}

void CDialogEx::SetBackgroundColor(COLORREF, BOOL) {}

// Data exchange.

void CDataExchange::Fail() { m_failed = true; }

namespace {

Window* control(CDataExchange* dx, int id) {
    Window* w = find(::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id));
    // The DDX functions return on null, so a missing control is reported and the variable stays
    // unchanged.
    if (!w) host::testing::violation("win: data exchange with control " + std::to_string(id) + ", which " +
                                     host::win::describeWindow(dx->m_pDlgWnd->m_hWnd) + " does not have");
    return w;
}

// The consecutive auto radios that form the group starting at `first` (within the dialog's children).
std::vector<HWND> radioGroup(HWND dialog, HWND first) {
    std::vector<HWND> group;
    Window* d = find(dialog);
    if (!d) return group;
    auto& cs = d->children;
    auto it = std::find(cs.begin(), cs.end(), first);
    for (; it != cs.end(); ++it) {
        Window* w = find(*it);
        if (!w || w->kind != Kind::Button || (w->style & BS_TYPEMASK) != BS_AUTORADIOBUTTON) break;
        // WS_GROUP on a later radio starts the next group. The first one usually has that style
        // itself, hence the test for an empty group.
        if (!group.empty() && (w->style & WS_GROUP)) break;
        group.push_back(*it);
    }
    return group;
}

} // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& ctrl) {
    // The exchange runs many times, but the control is attached just once, in whichever direction
    // comes first.
    if (ctrl.m_hWnd) return;
    if (!control(dx, id)) return;
    ctrl.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    Window* w = control(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = host::win::windowText(w->handle);
    else
        host::win::setText(w->handle, value.str());
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    Window* w = control(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate)
        value = w->check;
    else
        w->check = value;
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    Window* w = control(dx, id);
    if (!w) return;
    std::vector<HWND> group = radioGroup(dx->m_pDlgWnd->m_hWnd, w->handle);
    if (dx->m_bSaveAndValidate) {
        // Stays -1 when no radio is checked. Otherwise the value is the position within the group,
        // so the second of three gives 1.
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (find(group[i])->check) {
                value = static_cast<int>(i);
                break;
            }
    } else {
        for (std::size_t i = 0; i < group.size(); ++i)
            find(group[i])->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    Window* w = control(dx, id);
    if (!w) return;
    CComboBox* combo = static_cast<CComboBox*>(CWnd::FromHandle(w->handle));
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    Window* w = control(dx, id);
    if (!w) return;
    if (dx->m_bSaveAndValidate) {
        value = host::win::windowText(w->handle);
    } else {
        CComboBox* combo = static_cast<CComboBox*>(CWnd::FromHandle(w->handle));
        // The search covers the list from its start. If no item matches, the value is set as the
        // combo's own text.
        if (combo->SelectString(-1, value) < 0) host::win::setText(w->handle, value.str());
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    Window* w = control(dx, id);
    if (!w) return;
    CListBox* list = static_cast<CListBox*>(CWnd::FromHandle(w->handle));
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}
