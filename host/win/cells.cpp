// The scripted user's work in the cells of grids and list views: mouse buttons where a cell is, the
// in-place editor that opens, the text typed into it or the item chosen in its list, and the key that
// ends it. A grid is a control that answers WM_GETOBJECT for OBJID_CELLS (win/accessible.h); the window
// system knows nothing else of it.
#include <string>

#include "actions.h"
#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

std::string cellName(int row, int column) {
    return "cell (" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

POINT centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A message handed over as the message loop hands it: the windows' PreTranslateMessage first. True when
// it reached the window.
bool deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!find(h)) return false;
    MSG m{};
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    if (pretranslated(m)) return false;
    send(h, message, wParam, lParam);
    return true;
}

// A key pressed and released at the focus. A key-down that reached its window brings its character
// (when `ch` is not 0) to that window; the key-up goes to whichever window holds the focus then.
void pressKey(UINT key, wchar_t ch) {
    pump();
    HWND h = focus();
    if (!h) return;
    const bool reached = deliver(h, WM_KEYDOWN, key, 1);
    pump();
    if (reached && ch) deliver(h, WM_CHAR, static_cast<WPARAM>(ch), 1);
    pump();
    if (HWND up = focus()) deliver(up, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    pump();
}

// Text typed at the focus, a character at a time.
void typeText(const std::wstring& text) {
    for (wchar_t c : text) {
        pump();
        if (HWND h = focus()) deliver(h, WM_CHAR, static_cast<WPARAM>(c), 1);
    }
    pump();
}

void mouse(HWND h, UINT message, WPARAM keys, POINT p) {
    deliver(h, message, keys, MAKELPARAM(p.x, p.y));
    pump();
}

// A click (down, up) or a double click (down, up, double-click, up) at a point of the window's client area.
void clickAt(HWND h, POINT p, bool twice) {
    pump();
    mouse(h, WM_LBUTTONDOWN, MK_LBUTTON, p);
    mouse(h, WM_LBUTTONUP, 0, p);
    if (!twice) return;
    mouse(h, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    mouse(h, WM_LBUTTONUP, 0, p);
}

bool within(HWND window, HWND ancestor) {
    for (Window* w = find(window); w; w = find(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

// The in-place editor that a click or F2 opened: a window inside the control that holds the focus, or else
// an open drop-down list inside it that leaves the focus with the control (a grid's picture list, which
// the user clicks into).
HWND editorIn(HWND control) {
    HWND f = focus();
    if (f && f != control && within(f, control)) return f;
    Window* c = find(control);
    if (!c) return nullptr;
    for (HWND child : c->children) {
        Window* w = find(child);
        if (w && !w->destroying && w->kind == Kind::Combo && (w->style & WS_VISIBLE)) return child;
    }
    return nullptr;
}

ICellAccess* cellsOf(HWND h) {
    return reinterpret_cast<ICellAccess*>(send(h, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CELLS)));
}

// The grid or list view a cell answer names, with the cell checked against its rows and columns.
Refusal findCell(HWND dialog, int id, int row, int column, HWND& control, ICellAccess*& cells) {
    Refusal why;
    Window* w = usableControl(dialog, id, why);
    if (!w) return why;
    control = w->handle;
    cells = nullptr;
    int rows = 0, columns = 0;
    if (w->kind == Kind::ListView) {
        rows = static_cast<int>(w->rows.size());
        columns = static_cast<int>(w->columns.size());
    } else {
        cells = cellsOf(control);
        if (!cells) return controlAt(dialog, id) + " is " + kindText(*w) + ", which has no cells";
        rows = cells->RowCount();
        columns = cells->ColumnCount();
    }
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return controlAt(dialog, id) + " has no " + cellName(row, column) + ": it has " +
               std::to_string(rows) + " rows and " + std::to_string(columns) + " columns";
    return {};
}

// Where a cell of the control is, scrolled into view, as the user sees it (a grid is painted first).
Refusal place(HWND control, ICellAccess* cells, int row, int column, const std::string& where,
              CellInfo& info) {
    if (cells) {
        if (!cells->Describe(row, column, info)) return where + " is not there";
        send(control, WM_PAINT, 0, 0);
        if (!find(control)) return where + ": the control went";
    } else {
        auto* list = dynamic_cast<CListCtrl*>(find(control)->object);
        CRect rect;
        if (!list || !list->GetSubItemRect(row, column, LVIR_LABEL, rect)) return where + " is not there";
        info.rect = rect;
    }
    const SIZE client = clientSize(control);
    const POINT c = centre(info.rect);
    if (info.rect.right <= info.rect.left || info.rect.bottom <= info.rect.top) return where + " is hidden";
    if (c.x < 0 || c.y < 0 || c.x >= client.cx || c.y >= client.cy)
        return where + " lies outside the control's window";
    return {};
}

// The editor goes when it stays open after its text is given: it loses the focus to the control.
void leave(HWND control, HWND editor) {
    pump();
    if (find(editor) && within(focus(), editor) && find(control)) setFocus(control);
    pump();
}

// Gives the text to the editor that holds the focus: an item chosen in an in-place list, or the text
// typed over an in-place edit's text and Enter.
Refusal fill(HWND control, HWND editor, const std::wstring& text, const std::string& where) {
    Window* e = find(editor);
    if (!e) return {};
    Window* parent = find(e->parent);
    const HWND combo = e->kind == Kind::Combo                                           ? editor
                       : e->kind == Kind::Edit && parent && parent->kind == Kind::Combo ? parent->handle
                                                                                        : nullptr;
    if (combo) {
        Refusal why = chooseInCombo(combo, text, where);
        if (!why.empty() && find(combo) && within(focus(), combo)) pressKey(VK_ESCAPE, 0x1B);
        leave(control, combo);
        return why;
    }
    if (e->kind != Kind::Edit) {
        pressKey(VK_ESCAPE, 0x1B);
        return where + " opened " + kindText(*e) + ", which takes no text";
    }
    send(editor, EM_SETSEL, 0, -1);
    if (text.empty())
        pressKey(VK_DELETE, 0);
    else
        typeText(text);
    pressKey(VK_RETURN, L'\r');
    leave(control, editor);
    return {};
}

Refusal editGridCell(HWND grid, ICellAccess* cells, int row, int column, const std::wstring& text,
                     const std::string& where) {
    CellInfo info;
    if (Refusal why = place(grid, cells, row, column, where, info); !why.empty()) return why;
    if (info.role == CellRole::Heading) return where + " is a heading, which takes no text";
    if (info.readOnly) return where + " is read-only";
    if (info.role == CellRole::Check) {
        if (text != L"0" && text != L"1")
            return where + " is a check box, which takes 0 or 1, not \"" + narrow(text) + "\"";
        const bool wanted = text == L"1";
        if (info.checked == wanted) return {};
        clickAt(grid, centre(info.box), false);
        CellInfo after;
        if (find(grid) && cells->Describe(row, column, after) && after.checked != wanted)
            return where + " did not change when its box was clicked";
        return {};
    }
    clickAt(grid, centre(info.rect), false);
    if (!find(grid)) return {};
    // A click on the focus cell opens its editor; on another cell it moves the focus there, and F2 opens it.
    if (!editorIn(grid)) pressKey(VK_F2, 0);
    const HWND editor = editorIn(grid);
    if (!editor) return where + " opened no editor";
    return fill(grid, editor, text, where);
}

Refusal editListCell(HWND list, int row, int column, const std::wstring& text, const std::string& where) {
    CellInfo info;
    if (Refusal why = place(list, nullptr, row, column, where, info); !why.empty()) return why;
    const POINT at = centre(info.rect);
    clickAt(list, at, false);
    // A list view starts the label edit of a cell on a click on it once it is selected.
    if (find(list) && !editorIn(list)) clickAt(list, at, false);
    const HWND editor = find(list) ? editorIn(list) : nullptr;
    if (!editor) return where + " opened no editor";
    return fill(list, editor, text, where);
}

} // namespace

Refusal editCell(HWND dialog, int id, int row, int column, const std::wstring& text) {
    HWND control = nullptr;
    ICellAccess* cells = nullptr;
    if (Refusal why = findCell(dialog, id, row, column, control, cells); !why.empty()) return why;
    const std::string where = cellName(row, column) + " of " + controlAt(dialog, id);
    return cells ? editGridCell(control, cells, row, column, text, where)
                 : editListCell(control, row, column, text, where);
}

Refusal clickCell(HWND dialog, int id, int row, int column, bool twice) {
    HWND control = nullptr;
    ICellAccess* cells = nullptr;
    if (Refusal why = findCell(dialog, id, row, column, control, cells); !why.empty()) return why;
    CellInfo info;
    if (Refusal why =
            place(control, cells, row, column, cellName(row, column) + " of " + controlAt(dialog, id), info);
        !why.empty())
        return why;
    clickAt(control, centre(info.rect), twice);
    return {};
}

} // namespace host::win
