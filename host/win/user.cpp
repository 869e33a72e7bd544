// The scripted user: actions on controls as a user performs them, and the answers that drive them.
#include "user.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "actions.h"
#include "control_labels.h"
#include "window_table.h"

namespace host::win {

int findItem(const std::vector<ListItem>& items, int startAfter, const std::wstring& text, bool exact);
void syncComboEdit(Window& combo);
void writeBuddy(Window& spin);
void resetModuleStates();
void resetGdi();
void resetClipboard();
// This and findTreeItem are defined in tree_view.cpp; the declarations must keep matching their
// signatures.
bool moveTreeCaret(HWND h, HTREEITEM item, UINT action);
HTREEITEM findTreeItem(HWND h, const std::wstring& text);

namespace {

// Keys set by setKeyDown. A key without an entry counts as up.
std::map<int, bool>& keys() {
    static std::map<int, bool> k;
    return k;
}
// The clock stands still until setTickCount moves it, so time seen through GetTickCount is
// entirely scripted.
DWORD& ticks() {
    static DWORD t = 0;
    return t;
}

UINT buttonType(const Window& w) { return static_cast<UINT>(w.style & BS_TYPEMASK); }
bool isAutoRadio(const Window& w) { return w.kind == Kind::Button && buttonType(w) == BS_AUTORADIOBUTTON; }

// Consecutive auto radios form one group; a radio with WS_GROUP starts a new one.
std::vector<HWND> groupOf(HWND radio) {
    Window* w = find(radio);
    Window* parent = w ? find(w->parent) : nullptr;
    // Without a parent there are no neighbours to inspect, so the radio is a group by itself.
    if (!parent) return {radio};
    auto& cs = parent->children;
    long i = std::find(cs.begin(), cs.end(), radio) - cs.begin();
    long first = i, last = i;
    // Going back, WS_GROUP on the current radio ends the walk, because that radio opens the group.
    // Going forward, it is the next radio's flag that counts. With A (WS_GROUP), B, C (WS_GROUP),
    // the group of B is A and B.
    while (first > 0) {
        Window* prev = find(cs[first - 1]);
        Window* cur = find(cs[first]);
        if (!prev || !isAutoRadio(*prev) || (cur->style & WS_GROUP)) break;
        --first;
    }
    while (last + 1 < static_cast<long>(cs.size())) {
        Window* next = find(cs[last + 1]);
        if (!next || !isAutoRadio(*next) || (next->style & WS_GROUP)) break;
        ++last;
    }
    return std::vector<HWND>(cs.begin() + first, cs.begin() + last + 1);
}

// A user's click on a button: focus, the auto state change, then BN_CLICKED.
bool clickButton(HWND h, int targetCheck) {
    // Focus handlers can destroy the button, so it is looked up only afterwards.
    setFocus(h);
    Window* w = find(h);
    if (!w) return true;
    switch (buttonType(*w)) {
    // A targetCheck of zero or more sets that state; a negative one toggles as a real click would.
    case BS_AUTOCHECKBOX: w->check = targetCheck >= 0 ? targetCheck : (w->check ? 0 : 1); break;
    // Cycles 0, 1, 2 and back to 0.
    case BS_AUTO3STATE: w->check = targetCheck >= 0 ? targetCheck : (w->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
        // Clears the rest of the group and checks this one; targetCheck plays no part for radios.
        for (HWND r : groupOf(h))
            if (Window* rw = find(r)) rw->check = r == h ? BST_CHECKED : BST_UNCHECKED;
        break;
    default: break;
    }
    // Sent after the state change, so a handler reads the new check state. It is sent even when
    // the state stayed the same.
    notifyParent(h, BN_CLICKED);
    return true;
}

// Takes "#3" as index 3 and other text as an exact item text. Gives -1 when there is no such item.
int itemIndex(const std::vector<ListItem>& items, const std::wstring& text) {
    if (text.size() > 1 && text[0] == L'#' && std::all_of(text.begin() + 1, text.end(), ::iswdigit)) {
        int i = std::stoi(text.substr(1));
        return i < static_cast<int>(items.size()) ? i : -1;
    }
    return findItem(items, -1, text, true);
}

// Same "#index" form as itemIndex; other text must equal the first column of a row, and the first
// such row wins.
int rowIndex(const Window& w, const std::wstring& text) {
    if (text.size() > 1 && text[0] == L'#' && std::all_of(text.begin() + 1, text.end(), ::iswdigit)) {
        int i = std::stoi(text.substr(1));
        return i < static_cast<int>(w.rows.size()) ? i : -1;
    }
    for (std::size_t i = 0; i < w.rows.size(); ++i)
        if (!w.rows[i].texts.empty() && w.rows[i].texts[0] == text) return static_cast<int>(i);
    return -1;
}

// Call this after storing the new state, so a handler that queries the row sees what the
// notification reports.
void itemChanged(HWND h, int row, UINT oldState, UINT newState) {
    NMLISTVIEW nm{};
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = row;
    nm.iSubItem = 0;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = LVIF_STATE;
    notifyParent(h, nm.hdr);
}

// A user's click on a row (and column) of a list view: the other rows lose their selection, the row is
// selected and focused, then NM_CLICK (and NM_DBLCLK for a double click) arrives with row and column.
bool clickListRow(HWND h, int row, int column, bool twice) {
    Window* w = find(h);
    // Each notification can run a handler that removes rows or destroys the list, hence the window
    // test and the fresh row count on every round.
    for (int i = 0; w && i < static_cast<int>(w->rows.size()); ++i) {
        UINT old = w->rows[i].state;
        if (i == row || !(old & (LVIS_SELECTED | LVIS_FOCUSED))) continue;
        w->rows[i].state &= ~(LVIS_SELECTED | LVIS_FOCUSED);
        itemChanged(h, i, old, w->rows[i].state);
        w = find(h);
    }
    // The clicked row itself may have been removed by then.
    if (!w || row >= static_cast<int>(w->rows.size())) return true;
    UINT old = w->rows[row].state;
    w->rows[row].state |= LVIS_SELECTED | LVIS_FOCUSED;
    w->selectionMark = row;
    // A click on a row already selected and focused changes no state, so only the click
    // notification follows.
    if (old != w->rows[row].state) itemChanged(h, row, old, w->rows[row].state);
    // A single click leaves after NM_CLICK; a double click goes round again for NM_DBLCLK, unless
    // the first handler destroyed the list.
    for (UINT code : {NM_CLICK, NM_DBLCLK}) {
        if (!find(h)) return true;
        NMITEMACTIVATE click{};
        click.hdr.code = code;
        click.iItem = row;
        click.iSubItem = column;
        notifyParent(h, click.hdr);
        if (!twice) break;
    }
    return true;
}

// The list must still exist, because its window is used without a test; chooseIn checks that after
// setting the focus.
Refusal chooseInListView(HWND dialog, int id, HWND h, const std::wstring& text) {
    int row = rowIndex(*find(h), text);
    if (row < 0) return controlAt(dialog, id) + " has no row \"" + narrow(text) + "\"";
    clickListRow(h, row, 0, false);
    return {};
}

// An empty refusal means success. If a handler destroys the control midway, the action also counts
// as done, since the user's part has happened.
Refusal setIn(HWND dialog, int id, const std::wstring& text) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    HWND h = w->handle;
    switch (w->kind) {
    case Kind::Edit: {
        if (w->style & ES_READONLY) return controlAt(dialog, id) + " is a read-only edit";
        std::wstring typed = text;
        if (w->style & ES_NUMBER)  // the edit refuses typed non-digits
            typed.erase(std::remove_if(typed.begin(), typed.end(), [](wchar_t c) { return c < L'0' || c > L'9'; }),
                        typed.end());
        // A limit of 0 means none. The digit filter runs first, so "1a23" with limit 2 becomes
        // "123" and then "12".
        if (w->limit && typed.size() > w->limit) typed.resize(w->limit);
        setFocus(h);
        if (find(h)) setText(h, typed);
        return {};
    }
    case Kind::Combo: {
        // Only a combo that can be typed into has this child; its absence marks a drop-down list.
        HWND edit = GetDlgItem(h, 1001);
        if (!edit) return controlAt(dialog, id) + " is a drop-down list, which takes no typing (use choose)";
        setFocus(h);
        if (!find(edit)) return {};
        setText(edit, text);
        Window* combo = find(h);
        if (!combo) return {};
        // Typing drops the list selection, even when the text equals an item.
        combo->curSel = -1;
        notifyParent(h, CBN_EDITCHANGE);
        return {};
    }
    case Kind::Spin: {
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(text, &used);
        } catch (...) {
            // Text that is not a number, or one too large for int, ends in the same refusal as
            // trailing characters: "12x" uses 2 of 3 characters.
            used = 0;
        }
        if (used == 0 || used != text.size())
            return controlAt(dialog, id) + " is a spin, which takes a whole number, not \"" + narrow(text) +
                   "\"";
        // The limits may be given in reverse. With lower 10 and upper 0 the range is 0 to 10, and
        // 42 becomes 10.
        int lo = std::min(w->lower, w->upper), hi = std::max(w->lower, w->upper);
        int old = w->pos;
        w->pos = std::clamp(value, lo, hi);
        NMUPDOWN nm{};
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = old;
        // The step after clamping: from 3 with a request for 42 and a top of 10, the delta is 7,
        // not 39.
        nm.iDelta = w->pos - old;
        notifyParent(h, nm.hdr);
        // The buddy is written before the scroll message, so the parent's handler finds the new
        // text there.
        if (Window* spin = find(h)) writeBuddy(*spin);
        if (Window* spin = find(h); spin && find(spin->parent))
            send(spin->parent, (spin->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, spin->pos), reinterpret_cast<LPARAM>(h));
        return {};
    }
    default: return controlAt(dialog, id) + " is " + kindText(*w) + ", which takes no typing";
    }
}

Refusal checkIn(HWND dialog, int id, bool checked) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    // Controls that are not buttons are treated as push buttons, so the next test refuses them as
    // well.
    UINT type = w->kind == Kind::Button ? buttonType(*w) : BS_PUSHBUTTON;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX)
        return controlAt(dialog, id) + " is " + kindText(*w) + ", not a check box or radio button";
    if (!checked && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON))
        return controlAt(dialog, id) + " is a radio button, which a click cannot clear";
    // The wanted state is set directly, so a box already in that state keeps it but still reports
    // a click.
    clickButton(w->handle, checked ? BST_CHECKED : BST_UNCHECKED);
    return {};
}

Refusal chooseIn(HWND dialog, int id, const std::wstring& item) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    HWND h = w->handle;
    switch (w->kind) {
    case Kind::Combo: return chooseInCombo(h, item, controlAt(dialog, id));
    case Kind::ListBox: {
        int i = itemIndex(w->items, item);
        if (i < 0) return controlAt(dialog, id) + " has no item \"" + narrow(item) + "\"";
        setFocus(h);
        Window* list = find(h);
        if (!list) return {};
        list->curSel = i;
        // A list box without LBS_NOTIFY changes its selection silently.
        if (list->style & LBS_NOTIFY) notifyParent(h, LBN_SELCHANGE);
        return {};
    }
    case Kind::ListView:
        setFocus(h);
        if (!find(h)) return {};
        return chooseInListView(dialog, id, h, item);
    case Kind::Tree: {
        HTREEITEM target = findTreeItem(h, item);
        if (!target) return controlAt(dialog, id) + " has no item \"" + narrow(item) + "\"";
        setFocus(h);
        // A tree view reports the click before the selection moves.
        NMHDR click{};
        click.code = NM_CLICK;
        if (find(h)) notifyParent(h, click);
        // The result is dropped on purpose: a parent that refuses TVN_SELCHANGING has answered the
        // user, so the action itself is no failure.
        if (find(h)) moveTreeCaret(h, target, TVC_BYMOUSE);
        return {};
    }
    default: return controlAt(dialog, id) + " is " + kindText(*w) + ", which has no items";
    }
}

Refusal clickIn(HWND dialog, int id) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    // Check boxes and radios are buttons too, so this click toggles or selects them.
    if (w->kind != Kind::Button || buttonType(*w) == BS_GROUPBOX)
        return controlAt(dialog, id) + " is " + kindText(*w) + ", not a button";
    clickButton(w->handle, -1);
    return {};
}

Refusal clickRowIn(HWND dialog, int id, int row, int column, bool doubleClick) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    if (w->kind != Kind::ListView) return controlAt(dialog, id) + " is " + kindText(*w) + ", not a list view";
    // A list without columns still has column 0, which is why the count is raised to at least 1.
    if (row < 0 || row >= static_cast<int>(w->rows.size()) || column < 0 ||
        column >= std::max<int>(1, static_cast<int>(w->columns.size())))
        return controlAt(dialog, id) + " has no cell (" + std::to_string(row) + ", " +
               std::to_string(column) + ")";
    HWND h = w->handle;
    setFocus(h);
    if (find(h)) clickListRow(h, row, column, doubleClick);
    return {};
}

// The command goes to the dialog directly, so it works without an OK button, with a null control
// handle. Only a disabled button stops it.
Refusal okIn(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDOK);
    if (Window* b = find(button); b && (b->style & WS_DISABLED))
        return "the OK button of " + describeWindow(dialog) + " is disabled";
    send(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return {};
}

// A user action called directly: a refusal is a violation.
bool done(const std::string& action, const Refusal& why) {
    if (why.empty()) return true;
    testing::violation("win: " + action + ": " + why);
    return false;
}

// Routes one scripted answer to the matching action and hands back its refusal; it reports nothing
// itself, which is left to applyAnswer.
Refusal answer(HWND dialog, const testing::Answer& a) {
    using K = testing::Answer::Kind;
    switch (a.kind) {
    case K::Set: return setIn(dialog, a.id, wide(a.text));
    case K::Check:
        // Other texts are refused instead of being read as false, so a mistyped script is noticed.
        if (a.text != "0" && a.text != "1") return "check takes 0 or 1, not \"" + a.text + "\"";
        return checkIn(dialog, a.id, a.text == "1");
    case K::Choose: return chooseIn(dialog, a.id, wide(a.text));
    case K::Click: return clickIn(dialog, a.id);
    case K::Cell: return editCell(dialog, a.id, a.row, a.column, wide(a.text));
    case K::CellClick: return clickCell(dialog, a.id, a.row, a.column, false);
    case K::CellDoubleClick: return clickCell(dialog, a.id, a.row, a.column, true);
    case K::Ok:
    case K::Cancel:
        // A manager pane stays open until its own close button: an ok or cancel there ends nothing.
        if (Window* w = find(dialog); w && w->modeless && isPaneStyle(w->style))
            return shownTitle(dialog) + " takes no " + testing::kindName(a.kind) + " answer: a pane stays open until its own button closes it";
        if (a.kind == K::Ok) return okIn(dialog);
        userCancel(dialog);
        return {};
    default: return std::string("a dialog takes no ") + testing::kindName(a.kind) + " answer";
    }
}

} // namespace

std::string controlAt(HWND dialog, int id) {
    return "control " + std::to_string(id) + " of " + describeWindow(dialog);
}

// The phrases carry their own article because they are set into refusals after "is". A plain
// window falls through to its class name.
std::string kindText(const Window& w) {
    switch (w.kind) {
    case Kind::Button:
        switch (buttonType(w)) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return "a check box";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "a radio button";
        case BS_GROUPBOX: return "a group box";
        default: return "a button";
        }
    case Kind::Edit: return "an edit";
    case Kind::Static: return "a static text";
    case Kind::Combo: return "a combo box";
    case Kind::ListBox: return "a list box";
    case Kind::ListView: return "a list view";
    case Kind::Tree: return "a tree view";
    case Kind::Spin: return "a spin";
    case Kind::ScrollBar: return "a scroll bar";
    case Kind::Dialog: return "a dialog";
    case Kind::Plain: break;
    }
    return "a " + narrow(w.className) + " window";
}

// Common entry check for actions on a control. It fills why only when it returns null, so callers
// return why right after a null result.
Window* usableControl(HWND dialog, int id, Refusal& why) {
    Window* w = find(GetDlgItem(dialog, id));
    if (!w) {
        why = describeWindow(dialog) + " has no control " + std::to_string(id);
        return nullptr;
    }
    if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) {
        // A control both hidden and disabled is reported as disabled.
        why = controlAt(dialog, id) + ((w->style & WS_DISABLED) ? " is disabled" : " is hidden");
        return nullptr;
    }
    return w;
}

Refusal chooseInCombo(HWND h, const std::wstring& item, const std::string& where) {
    // A combo whose edit part holds the focus keeps it: the list drops down under the typing.
    HWND f = focus();
    while (f && f != h && find(f)) f = find(f)->parent;
    // The walk above climbs from the focused window through its parents. It ends at h if the focus
    // is inside the combo; otherwise it runs out and the focus moves.
    if (f != h) setFocus(h);
    if (find(h)) notifyParent(h, CBN_DROPDOWN);  // a handler may fill the list as it drops down
    Window* combo = find(h);
    if (!combo) return {};
    combo->dropped = true;
    // Looked up only after CBN_DROPDOWN, since the item may have been added by that handler.
    int i = itemIndex(combo->items, item);
    if (i < 0) {
        // A failed choice still closes the list and says so, leaving the old selection in place.
        combo->dropped = false;
        notifyParent(h, CBN_CLOSEUP);
        return where + " has no item \"" + narrow(item) + "\"";
    }
    combo->curSel = i;
    // Done before CBN_SELCHANGE, so a handler that reads the edit part gets the chosen text.
    syncComboEdit(*combo);
    notifyParent(h, CBN_SELCHANGE);
    if (find(h)) notifyParent(h, CBN_SELENDOK);
    // Either notification can destroy the combo, so it is looked up again before closing.
    if (Window* c = find(h)) {
        c->dropped = false;
        notifyParent(h, CBN_CLOSEUP);
    }
    return {};
}

// The user functions with a bool result share their work with scripted answers and differ in
// reporting: a refusal here becomes a violation, while applyAnswer marks the answer as unusable.
bool userSet(HWND dialog, int id, const std::wstring& text) { return done("set", setIn(dialog, id, text)); }
bool userCheck(HWND dialog, int id, bool checked) { return done("check", checkIn(dialog, id, checked)); }
bool userChoose(HWND dialog, int id, const std::wstring& item) {
    return done("choose", chooseIn(dialog, id, item));
}
bool userClick(HWND dialog, int id) { return done("click", clickIn(dialog, id)); }

bool userClickRow(HWND dialog, int id, int row, int column, bool doubleClick) {
    const char* action = doubleClick ? "double-click row" : "click row";
    return done(action, clickRowIn(dialog, id, row, column, doubleClick));
}

bool userCell(HWND dialog, int id, int row, int column, const std::wstring& text) {
    return done("cell", editCell(dialog, id, row, column, text));
}

bool userCellClick(HWND dialog, int id, int row, int column, bool doubleClick) {
    return done(doubleClick ? "celldblclick" : "cellclick", clickCell(dialog, id, row, column, doubleClick));
}

bool userOk(HWND dialog) { return done("ok", okIn(dialog)); }

// Unlike userOk, this goes through even when the cancel button is disabled.
void userCancel(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDCANCEL);
    send(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Must agree with the switch in answer(). A kind missing here makes runAnswers stop and leave it
// queued; a kind listed here but not handled there would be taken and then refused.
bool isDialogAnswer(const testing::Answer& a) {
    using K = testing::Answer::Kind;
    return a.kind == K::Set || a.kind == K::Check || a.kind == K::Choose || a.kind == K::Click ||
           a.kind == K::Cell || a.kind == K::CellClick || a.kind == K::CellDoubleClick || a.kind == K::Ok ||
           a.kind == K::Cancel;
}

bool applyAnswer(HWND dialog, const testing::Answer& a) {
    const Refusal why = answer(dialog, a);
    if (why.empty()) return true;
    testing::unusable(a, why);
    return false;
}

// Answers go to a visible modeless dialog whose handle value lies above that of base, or to base
// if there is none. Of several, the last in window order wins.
HWND inputTarget(HWND base) {
    HWND target = base;
    for (HWND h : allWindows()) {
        Window* w = find(h);
        if (w && reinterpret_cast<std::uintptr_t>(h) > reinterpret_cast<std::uintptr_t>(base) && w->kind == Kind::Dialog && w->modeless && IsWindowVisible(h)) target = h;
    }
    return target;
}

// Feeds queued answers to the dialog until it is gone, the queue is empty or the next answer is
// not for a dialog. Returns how many were taken; a refused one counts too.
int runAnswers(HWND dialog) {
    int applied = 0;
    for (;;) {
        // Pumping first lets the effects of the previous answer finish, so a dialog it closed is
        // noticed before another answer is taken.
        pump();
        const testing::Answer* next = testing::peekAnswer();
        // The answer is only peeked at here, so one meant for something else stays in the queue.
        if (!find(dialog) || !next || !isDialogAnswer(*next)) break;
        testing::Answer a = testing::takeAnswer();
        // Worked out anew for each answer, as the previous one may have opened or closed a pane.
        const HWND target = inputTarget(dialog);
        // Written before the answer is applied, because applying it can destroy the target.
        transcriptDialogAnswer(target, a);
        applyAnswer(target, a);
        ++applied;
    }
    return applied;
}

std::vector<HWND> liveWindows() { return allWindows(); }

// The search does not stop at a match, so with several dialogs of one template the last in window
// order is returned.
HWND findDialog(int templateId) {
    HWND found = nullptr;
    for (HWND h : allWindows())
        if (Window* w = find(h); w && w->kind == Kind::Dialog && w->templateId == templateId) found = h;
    return found;
}

std::wstring textOf(HWND window) { return windowText(window); }

// A snapshot of the direct children in child order; later changes do not show in it. Rects remain
// relative to the dialog's client area.
std::vector<ControlView> controlsOf(HWND dialog) {
    std::vector<ControlView> out;
    Window* d = find(dialog);
    if (!d) return out;
    for (HWND c : d->children) {
        Window* w = find(c);
        if (!w) continue;
        ControlView v;
        v.handle = c;
        v.className = narrow(w->className);
        v.id = w->id;
        v.text = narrow(windowText(c));
        v.style = w->style;
        v.rect = w->rect;
        v.visible = (w->style & WS_VISIBLE) != 0;
        v.enabled = (w->style & WS_DISABLED) == 0;
        v.check = w->check;
        // A list view reports the row last clicked; other kinds report their current selection.
        v.selected = w->kind == Kind::ListView ? w->selectionMark : w->curSel;
        for (const auto& item : w->items) v.items.push_back(narrow(item.text));
        for (const auto& row : w->rows) {
            std::string line;
            // A list view row becomes one item with its columns joined by tabs.
            for (std::size_t i = 0; i < row.texts.size(); ++i) line += (i ? "\t" : "") + narrow(row.texts[i]);
            v.items.push_back(line);
        }
        out.push_back(std::move(v));
    }
    return out;
}

SIZE clientSize(HWND window) {
    CRect r;
    if (CWnd* w = CWnd::FromHandle(window)) w->GetClientRect(&r);
    return SIZE{r.Width(), r.Height()};
}

// One line per window, with children below their parent. An unknown window gives an empty string.
std::string dump(HWND window) {
    Window* w = find(window);
    if (!w) return "";
    char style[16];
    std::snprintf(style, sizeof style, "%08lx", w->style);
    std::string line = narrow(w->className) + " " + std::to_string(w->id) + " \"" + narrow(windowText(window)) +
                       "\" style=" + style + " rect=" + std::to_string(w->rect.left) + "," +
                       std::to_string(w->rect.top) + "," + std::to_string(w->rect.right - w->rect.left) + "x" +
                       std::to_string(w->rect.bottom - w->rect.top);
    if (w->kind == Kind::Button) line += " check=" + std::to_string(w->check);
    if (w->kind == Kind::Combo || w->kind == Kind::ListBox) {
        line += " sel=" + std::to_string(w->curSel) + " items=[";
        for (std::size_t i = 0; i < w->items.size(); ++i) line += (i ? "|" : "") + narrow(w->items[i].text);
        line += "]";
    }
    if (w->kind == Kind::ListView) line += " rows=" + std::to_string(w->rows.size());
    line += "\n";
    // Every line of a child's dump gets two spaces here, so a grandchild, already indented once by
    // its parent, ends up with four.
    for (HWND c : w->children) {
        std::string sub = dump(c);
        std::size_t pos = 0;
        while (pos < sub.size()) {
            // Each dump ends with a line break, so this search finds one for every remaining
            // piece.
            std::size_t end = sub.find('\n', pos);
            line += "  " + sub.substr(pos, end - pos + 1);
            pos = end + 1;
        }
    }
    return line;
}

// Sends WM_TIMER at once, without going through pump(), and leaves the timer set, so it can fire
// again. An id that is not set gives false.
bool fireTimer(HWND window, UINT_PTR id) {
    Window* w = find(window);
    if (!w || !w->timers.count(id)) return false;
    send(window, WM_TIMER, id, 0);
    return true;
}

void setKeyDown(int key, bool down) { keys()[key] = down; }
void setTickCount(DWORD t) { ticks() = t; }

} // namespace host::win

// The high bit marks a key as down, which makes the result negative. The toggle bit is never set,
// so lock states cannot be read from here.
short GetKeyState(int key) {
    auto& k = host::win::keys();
    auto it = k.find(key);
    return it != k.end() && it->second ? static_cast<short>(0x8000) : 0;
}

DWORD GetTickCount() { return host::win::ticks(); }
UINT GetDoubleClickTime() { return 500; }

namespace host::testing {
int pumpMessages() { return host::win::pump(); }
} // namespace host::testing

namespace host::win {
namespace {

// Covers windows, module states, GDI, clipboard, keys and clock. Cursor, settings and window
// classes are reset by system.cpp under its own registration.
void resetWindowSystem() {
    resetWindows();
    resetModuleStates();
    resetGdi();
    resetClipboard();
    keys().clear();
    ticks() = 0;
}

testing::ResetRegistration registration{30, "win", &resetWindowSystem};

} // namespace

} // namespace host::win
