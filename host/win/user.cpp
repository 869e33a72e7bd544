// The scripted user: actions on controls as a user performs them, and the answers that drive them.
#include "user.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "control_labels.h"
#include "window_table.h"

namespace host::win {

int findItem(const std::vector<ListItem>& items, int startAfter, const std::wstring& text, bool exact);
void syncComboEdit(Window& combo);
void writeBuddy(Window& spin);
void resetModuleStates();
void resetGdi();
void resetClipboard();
bool moveTreeCaret(HWND h, HTREEITEM item, UINT action);
HTREEITEM findTreeItem(HWND h, const std::wstring& text);

namespace {

std::map<int, bool>& keys() {
    static std::map<int, bool> k;
    return k;
}
DWORD& ticks() {
    static DWORD t = 0;
    return t;
}

Window* usable(HWND dialog, int id, const char* action) {
    HWND h = GetDlgItem(dialog, id);
    Window* w = find(h);
    std::string where = describeWindow(dialog);
    if (!w) {
        testing::violation("win: " + std::string(action) + " " + std::to_string(id) + ": " + where +
                           " has no control " + std::to_string(id));
        return nullptr;
    }
    if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) {
        testing::violation("win: " + std::string(action) + " " + std::to_string(id) + ": the control is " +
                           ((w->style & WS_DISABLED) ? "disabled" : "hidden") + " in " + where);
        return nullptr;
    }
    return w;
}

bool refuse(HWND dialog, int id, const std::string& what) {
    testing::violation("win: " + what + " on control " + std::to_string(id) + " of " + describeWindow(dialog));
    return false;
}

UINT buttonType(const Window& w) { return static_cast<UINT>(w.style & BS_TYPEMASK); }
bool isAutoRadio(const Window& w) { return w.kind == Kind::Button && buttonType(w) == BS_AUTORADIOBUTTON; }

// Consecutive auto radios form one group; a radio with WS_GROUP starts a new one.
std::vector<HWND> groupOf(HWND radio) {
    Window* w = find(radio);
    Window* parent = w ? find(w->parent) : nullptr;
    if (!parent) return {radio};
    auto& cs = parent->children;
    long i = std::find(cs.begin(), cs.end(), radio) - cs.begin();
    long first = i, last = i;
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
    setFocus(h);
    Window* w = find(h);
    if (!w) return true;
    switch (buttonType(*w)) {
    case BS_AUTOCHECKBOX: w->check = targetCheck >= 0 ? targetCheck : (w->check ? 0 : 1); break;
    case BS_AUTO3STATE: w->check = targetCheck >= 0 ? targetCheck : (w->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
        for (HWND r : groupOf(h))
            if (Window* rw = find(r)) rw->check = r == h ? BST_CHECKED : BST_UNCHECKED;
        break;
    default: break;
    }
    notifyParent(h, BN_CLICKED);
    return true;
}

int itemIndex(const std::vector<ListItem>& items, const std::wstring& text) {
    if (text.size() > 1 && text[0] == L'#' && std::all_of(text.begin() + 1, text.end(), ::iswdigit)) {
        int i = std::stoi(text.substr(1));
        return i < static_cast<int>(items.size()) ? i : -1;
    }
    return findItem(items, -1, text, true);
}

int rowIndex(const Window& w, const std::wstring& text) {
    if (text.size() > 1 && text[0] == L'#' && std::all_of(text.begin() + 1, text.end(), ::iswdigit)) {
        int i = std::stoi(text.substr(1));
        return i < static_cast<int>(w.rows.size()) ? i : -1;
    }
    for (std::size_t i = 0; i < w.rows.size(); ++i)
        if (!w.rows[i].texts.empty() && w.rows[i].texts[0] == text) return static_cast<int>(i);
    return -1;
}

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
    for (int i = 0; w && i < static_cast<int>(w->rows.size()); ++i) {
        UINT old = w->rows[i].state;
        if (i == row || !(old & (LVIS_SELECTED | LVIS_FOCUSED))) continue;
        w->rows[i].state &= ~(LVIS_SELECTED | LVIS_FOCUSED);
        itemChanged(h, i, old, w->rows[i].state);
        w = find(h);
    }
    if (!w || row >= static_cast<int>(w->rows.size())) return true;
    UINT old = w->rows[row].state;
    w->rows[row].state |= LVIS_SELECTED | LVIS_FOCUSED;
    w->selectionMark = row;
    if (old != w->rows[row].state) itemChanged(h, row, old, w->rows[row].state);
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

bool chooseInListView(HWND dialog, int id, HWND h, const std::wstring& text) {
    int row = rowIndex(*find(h), text);
    if (row < 0) return refuse(dialog, id, "choose \"" + narrow(text) + "\": no such row");
    return clickListRow(h, row, 0, false);
}

} // namespace

bool userSet(HWND dialog, int id, const std::wstring& text) {
    Window* w = usable(dialog, id, "set");
    if (!w) return false;
    HWND h = w->handle;
    switch (w->kind) {
    case Kind::Edit: {
        if (w->style & ES_READONLY) return refuse(dialog, id, "set: the edit is read-only");
        std::wstring typed = text;
        if (w->style & ES_NUMBER)  // the edit refuses typed non-digits
            typed.erase(std::remove_if(typed.begin(), typed.end(), [](wchar_t c) { return c < L'0' || c > L'9'; }),
                        typed.end());
        if (w->limit && typed.size() > w->limit) typed.resize(w->limit);
        setFocus(h);
        if (find(h)) setText(h, typed);
        return true;
    }
    case Kind::Combo: {
        HWND edit = GetDlgItem(h, 1001);
        if (!edit) return refuse(dialog, id, "set: a drop-down list takes no typing (use choose)");
        setFocus(h);
        if (!find(edit)) return true;
        setText(edit, text);
        Window* combo = find(h);
        if (!combo) return true;
        combo->curSel = -1;
        notifyParent(h, CBN_EDITCHANGE);
        return true;
    }
    case Kind::Spin: {
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(text, &used);
        } catch (...) {
            used = 0;
        }
        if (used == 0 || used != text.size()) return refuse(dialog, id, "set \"" + narrow(text) + "\": not an integer");
        int lo = std::min(w->lower, w->upper), hi = std::max(w->lower, w->upper);
        int old = w->pos;
        w->pos = std::clamp(value, lo, hi);
        NMUPDOWN nm{};
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = old;
        nm.iDelta = w->pos - old;
        notifyParent(h, nm.hdr);
        if (Window* spin = find(h)) writeBuddy(*spin);
        if (Window* spin = find(h); spin && find(spin->parent))
            send(spin->parent, (spin->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, spin->pos), reinterpret_cast<LPARAM>(h));
        return true;
    }
    default: return refuse(dialog, id, "set: the control takes no typing");
    }
}

bool userCheck(HWND dialog, int id, bool checked) {
    Window* w = usable(dialog, id, "check");
    if (!w) return false;
    if (w->kind != Kind::Button) return refuse(dialog, id, "check: not a button");
    UINT type = buttonType(*w);
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX)
        return refuse(dialog, id, "check: not a check box or radio");
    if (!checked && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON))
        return refuse(dialog, id, "check 0: a user cannot clear a radio by clicking it");
    return clickButton(w->handle, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool userChoose(HWND dialog, int id, const std::wstring& item) {
    Window* w = usable(dialog, id, "choose");
    if (!w) return false;
    HWND h = w->handle;
    switch (w->kind) {
    case Kind::Combo: {
        setFocus(h);
        notifyParent(h, CBN_DROPDOWN);  // a handler may fill the list as it drops down
        Window* combo = find(h);
        if (!combo) return true;
        combo->dropped = true;
        int i = itemIndex(combo->items, item);
        if (i < 0) {
            combo->dropped = false;
            notifyParent(h, CBN_CLOSEUP);
            return refuse(dialog, id, "choose \"" + narrow(item) + "\": no such item");
        }
        combo->curSel = i;
        syncComboEdit(*combo);
        notifyParent(h, CBN_SELCHANGE);
        if (find(h)) notifyParent(h, CBN_SELENDOK);
        if (Window* c = find(h)) {
            c->dropped = false;
            notifyParent(h, CBN_CLOSEUP);
        }
        return true;
    }
    case Kind::ListBox: {
        int i = itemIndex(w->items, item);
        if (i < 0) return refuse(dialog, id, "choose \"" + narrow(item) + "\": no such item");
        setFocus(h);
        Window* list = find(h);
        if (!list) return true;
        list->curSel = i;
        if (list->style & LBS_NOTIFY) notifyParent(h, LBN_SELCHANGE);
        return true;
    }
    case Kind::ListView:
        setFocus(h);
        if (!find(h)) return true;
        return chooseInListView(dialog, id, h, item);
    case Kind::Tree: {
        HTREEITEM target = findTreeItem(h, item);
        if (!target) return refuse(dialog, id, "choose \"" + narrow(item) + "\": no such item");
        setFocus(h);
        // A tree view reports the click before the selection moves.
        NMHDR click{};
        click.code = NM_CLICK;
        if (find(h)) notifyParent(h, click);
        if (find(h)) moveTreeCaret(h, target, TVC_BYMOUSE);
        return true;
    }
    default: return refuse(dialog, id, "choose: the control has no items");
    }
}

bool userClick(HWND dialog, int id) {
    Window* w = usable(dialog, id, "click");
    if (!w) return false;
    if (w->kind != Kind::Button || buttonType(*w) == BS_GROUPBOX) return refuse(dialog, id, "click: not a button");
    return clickButton(w->handle, -1);
}

bool userClickRow(HWND dialog, int id, int row, int column, bool doubleClick) {
    Window* w = usable(dialog, id, doubleClick ? "double-click" : "click row");
    if (!w) return false;
    if (w->kind != Kind::ListView) return refuse(dialog, id, "click row: not a list view");
    if (row < 0 || row >= static_cast<int>(w->rows.size()) || column < 0 ||
        column >= std::max<int>(1, static_cast<int>(w->columns.size())))
        return refuse(dialog, id, "click row " + std::to_string(row) + " column " + std::to_string(column) + ": no such cell");
    HWND h = w->handle;
    setFocus(h);
    return find(h) ? clickListRow(h, row, column, doubleClick) : true;
}

void userOk(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDOK);
    if (Window* b = find(button); b && (b->style & WS_DISABLED)) {
        testing::violation("win: ok: the OK button is disabled in " + describeWindow(dialog));
        return;
    }
    send(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void userCancel(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDCANCEL);
    send(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool isDialogAnswer(const testing::Answer& a) {
    using K = testing::Answer::Kind;
    return a.kind == K::Set || a.kind == K::Check || a.kind == K::Choose || a.kind == K::Click ||
           a.kind == K::Ok || a.kind == K::Cancel;
}

bool applyAnswer(HWND dialog, const testing::Answer& a) {
    using K = testing::Answer::Kind;
    switch (a.kind) {
    case K::Set: return userSet(dialog, a.id, wide(a.text));
    case K::Check:
        if (a.text != "0" && a.text != "1") return refuse(dialog, a.id, "check \"" + a.text + "\": give 0 or 1");
        return userCheck(dialog, a.id, a.text == "1");
    case K::Choose: return userChoose(dialog, a.id, wide(a.text));
    case K::Click: return userClick(dialog, a.id);
    case K::Ok: userOk(dialog); return true;
    case K::Cancel: userCancel(dialog); return true;
    default: return false;
    }
}

HWND inputTarget(HWND base) {
    HWND target = base;
    for (HWND h : allWindows()) {
        Window* w = find(h);
        if (w && reinterpret_cast<std::uintptr_t>(h) > reinterpret_cast<std::uintptr_t>(base) && w->kind == Kind::Dialog && w->modeless && IsWindowVisible(h)) target = h;
    }
    return target;
}

int runAnswers(HWND dialog) {
    int applied = 0;
    for (;;) {
        pump();
        const testing::Answer* next = testing::peekAnswer();
        if (!find(dialog) || !next || !isDialogAnswer(*next)) break;
        testing::Answer a = testing::takeAnswer();
        const HWND target = inputTarget(dialog);
        transcriptDialogAnswer(target, a);
        applyAnswer(target, a);
        ++applied;
    }
    return applied;
}

std::vector<HWND> liveWindows() { return allWindows(); }

HWND findDialog(int templateId) {
    HWND found = nullptr;
    for (HWND h : allWindows())
        if (Window* w = find(h); w && w->kind == Kind::Dialog && w->templateId == templateId) found = h;
    return found;
}

std::wstring textOf(HWND window) { return windowText(window); }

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
        v.selected = w->kind == Kind::ListView ? w->selectionMark : w->curSel;
        for (const auto& item : w->items) v.items.push_back(narrow(item.text));
        for (const auto& row : w->rows) {
            std::string line;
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
    for (HWND c : w->children) {
        std::string sub = dump(c);
        std::size_t pos = 0;
        while (pos < sub.size()) {
            std::size_t end = sub.find('\n', pos);
            line += "  " + sub.substr(pos, end - pos + 1);
            pos = end + 1;
        }
    }
    return line;
}

bool fireTimer(HWND window, UINT_PTR id) {
    Window* w = find(window);
    if (!w || !w->timers.count(id)) return false;
    send(window, WM_TIMER, id, 0);
    return true;
}

void setKeyDown(int key, bool down) { keys()[key] = down; }
void setTickCount(DWORD t) { ticks() = t; }

} // namespace host::win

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
