// CListCtrl in report mode: columns and rows with texts, states and item data.
#include <algorithm>
#include <map>

#include "testing.h"
#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::ListRow;
using host::win::Window;

namespace {

// Implements the list control on top of the Window records that find returns for a handle: rows,
// columns, styles and the selection mark live there, and the control itself contributes its
// handle. Methods look the record up through view, check indexes, and give a neutral answer when
// either fails. Clicks, painting and label edits call the parent through notifyParent, whose
// handler may delete rows or destroy windows, so the code after such a call looks handles up
// again. Running label edits are kept apart, in a map from list handle to editor, which EditLabel
// fills and endLabelEdit empties.
Window* view(const CListCtrl* c) {
    Window* w = find(c->m_hWnd);
    return w && w->kind == Kind::ListView ? w : nullptr;
}

// Accepts a null window, so callers can pass the result of view straight in and test both
// conditions at once.
bool validRow(const Window* w, int index) { return w && index >= 0 && index < static_cast<int>(w->rows.size()); }

// POSITION values are row index + 1, so that null ends the walk.
POSITION positionOf(int index) { return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1)); }

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_LISTVIEW, L"", style, rect, parent, id, nullptr);
}

// Replaces the whole extended style instead of merging bits; a caller that wants to add one must
// combine it with GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    Window* w = view(this);
    if (!w) return 0;
    DWORD old = w->listExStyle;
    w->listExStyle = exStyle;
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    Window* w = view(this);
    return w ? w->listExStyle : 0;
}

// Returns the position really used, which can be lower than the one asked for: column 9 in a view
// with 3 columns is appended as column 3. A negative column is refused with -1, a negative width
// becomes 0, and the last parameter is ignored.
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
    Window* w = view(this);
    if (!w || column < 0) return -1;
    column = std::min(column, static_cast<int>(w->columns.size()));
    host::win::ListColumn c;
    c.heading = heading ? heading : L"";
    c.format = format;
    c.width = width < 0 ? 0 : width;
    w->columns.insert(w->columns.begin() + column, c);
    // Texts from the new column onward move one place right: with column 1, a row holding a, b
    // becomes a, empty, b. The size test keeps the insertion point inside the vector. A shorter
    // row can stay short, because GetItemText reads its missing cells as empty.
    for (auto& row : w->rows)
        if (static_cast<int>(row.texts.size()) >= column && column > 0)
            row.texts.insert(row.texts.begin() + column, std::wstring());
    return column;
}

BOOL CListCtrl::DeleteColumn(int column) {
    Window* w = view(this);
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size())) return FALSE;
    w->columns.erase(w->columns.begin() + column);
    for (auto& row : w->rows)
        if (column < static_cast<int>(row.texts.size())) row.texts.erase(row.texts.begin() + column);
    // A row must keep at least one text, since EditLabel and endLabelEdit use texts[0] without
    // checking the size. Deleting column 0 from a row with a single text would otherwise leave
    // none.
    for (auto& row : w->rows)
        if (row.texts.empty()) row.texts.emplace_back();
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    Window* w = view(this);
    return w ? static_cast<int>(w->columns.size()) : 0;
}

int CListCtrl::GetColumnWidth(int column) const {
    Window* w = view(this);
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size())) return 0;
    return w->columns[column].width;
}

// Clamping at 0 keeps the left edges summed up by columnLeft from running backwards.
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    Window* w = view(this);
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size())) return FALSE;
    w->columns[column].width = std::max(width, 0);
    return TRUE;
}

// An index past the end appends, and the index really used is returned. The row gets one empty
// text per column, but at least one, so that the label has a place even before columns exist.
int CListCtrl::InsertItem(int index, LPCTSTR text) {
    Window* w = view(this);
    if (!w || index < 0) return -1;
    index = std::min(index, static_cast<int>(w->rows.size()));
    ListRow row;
    row.texts.assign(std::max<std::size_t>(1, w->columns.size()), std::wstring());
    row.texts[0] = text ? text : L"";
    w->rows.insert(w->rows.begin() + index, row);
    // The mark follows its row: with the mark on 2, inserting at 2 or before moves it to 3, while
    // inserting at 3 leaves it. An unset mark of -1 is below any accepted index and stays unset.
    if (w->selectionMark >= index) ++w->selectionMark;
    return index;
}

BOOL CListCtrl::DeleteItem(int index) {
    Window* w = view(this);
    if (!validRow(w, index)) return FALSE;
    w->rows.erase(w->rows.begin() + index);
    // Deleting the marked row unsets the mark; deleting one above it moves the mark up, so a mark
    // on 3 becomes 2 when row 1 goes.
    if (w->selectionMark == index)
        w->selectionMark = -1;
    else if (w->selectionMark > index)
        --w->selectionMark;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    Window* w = view(this);
    if (!w) return FALSE;
    w->rows.clear();
    w->selectionMark = -1;
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    Window* w = view(this);
    return w ? static_cast<int>(w->rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    Window* w = view(this);
    if (!validRow(w, index) || subItem < 0) return FALSE;
    auto& texts = w->rows[index].texts;
    // Sub-item 0 is the label and can be set without any columns; the others need an existing
    // column.
    if (subItem > 0 && subItem >= static_cast<int>(w->columns.size())) return FALSE;
    // Rows may hold fewer texts than there are columns, as InsertColumn does not fill up short
    // ones, so the gap is filled with empty texts here.
    if (subItem >= static_cast<int>(texts.size())) texts.resize(subItem + 1);
    texts[subItem] = text ? text : L"";
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    Window* w = view(this);
    if (!validRow(w, index) || subItem < 0 || subItem >= static_cast<int>(w->rows[index].texts.size()))
        return CString();
    return CString(w->rows[index].texts[subItem]);
}

// Copies at most length - 1 characters and always ends them with a null: "hello" into a buffer of
// 4 gives "hel" and returns 3. A bad row or column gives an empty string and 0.
int CListCtrl::GetItemText(int index, int subItem, LPTSTR buffer, int length) const {
    CString text = GetItemText(index, subItem);
    if (!buffer || length <= 0) return 0;
    int n = std::min(text.GetLength(), length - 1);
    std::wmemcpy(buffer, text.GetString(), static_cast<std::size_t>(n));
    buffer[n] = 0;
    return n;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    Window* w = view(this);
    if (!validRow(w, index)) return FALSE;
    w->rows[index].data = data;
    return TRUE;
}

// A result of 0 can mean a bad index as well as a stored 0.
DWORD_PTR CListCtrl::GetItemData(int index) const {
    Window* w = view(this);
    return validRow(w, index) ? w->rows[index].data : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    Window* w = view(this);
    if (!w) return FALSE;
    // Bits outside the mask survive. With selected as 2 and focused as 1, a row in state 3 given
    // state 0 and mask 2 ends in state 1: deselected, still focused.
    auto apply = [&](ListRow& row) { row.state = (row.state & ~mask) | (state & mask); };
    if (index == -1) {
        for (auto& row : w->rows) apply(row);
        return TRUE;
    }
    if (!validRow(w, index)) return FALSE;
    // A single-selection view keeps at most one selected row.
    if ((w->style & LVS_SINGLESEL) && (mask & state & LVIS_SELECTED))
        for (auto& row : w->rows) row.state &= ~LVIS_SELECTED;
    // Focus belongs to one row, so it is taken from all rows first. The target loses it too, and
    // apply then gives it back; the order of the two steps matters.
    if ((mask & state & LVIS_FOCUSED))
        for (auto& row : w->rows) row.state &= ~LVIS_FOCUSED;
    apply(w->rows[index]);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    Window* w = view(this);
    return validRow(w, index) ? (w->rows[index].state & mask) : 0;
}

UINT CListCtrl::GetSelectedCount() const {
    Window* w = view(this);
    if (!w) return 0;
    return static_cast<UINT>(std::count_if(w->rows.begin(), w->rows.end(),
                                           [](const ListRow& r) { return (r.state & LVIS_SELECTED) != 0; }));
}

// Starts a walk that GetNextSelectedItem continues. Null means that nothing is selected.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return i < 0 ? nullptr : positionOf(i);
}

// Returns the row that pos stands for and moves pos to the following selected one. With rows 1 and
// 4 selected, pos goes from 2 to 5 to null while the calls return 1 and 4. The next row is looked
// up before returning, so deleting the returned row shifts the rows that pos refers to.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int index = static_cast<int>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
    int next = GetNextItem(index, LVNI_SELECTED);
    pos = next < 0 ? nullptr : positionOf(next);
    return index;
}

// Searches after start, so -1 begins at row 0. A row must have all requested bits. Flags without
// selected or focused leave need at 0, which any row meets, so the result is simply the next row
// or -1 at the end.
int CListCtrl::GetNextItem(int start, int flags) const {
    Window* w = view(this);
    if (!w) return -1;
    UINT need = 0;
    if (flags & LVNI_SELECTED) need |= LVIS_SELECTED;
    if (flags & LVNI_FOCUSED) need |= LVIS_FOCUSED;
    for (int i = std::max(start + 1, 0); i < static_cast<int>(w->rows.size()); ++i)
        if ((w->rows[i].state & need) == need) return i;
    return -1;
}

int CListCtrl::GetSelectionMark() const {
    Window* w = view(this);
    return w ? w->selectionMark : -1;
}

// Stores the index without a range check, so a later GetSelectionMark may return a value that
// names no row.
int CListCtrl::SetSelectionMark(int index) {
    Window* w = view(this);
    if (!w) return -1;
    int old = w->selectionMark;
    w->selectionMark = index;
    return old;
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) { return validRow(view(this), index) ? TRUE : FALSE; }

int CListCtrl::GetTopIndex() const { return 0; }

// Hit testing, sub-item rectangles, the mouse, label editing and custom draw.
namespace {

// The running label edit of each list view: its editor and the edited item.
struct LabelEdit {
    // Also serves as the identity of the edit: comparing it after a notification tells whether the
    // entry still belongs to the same edit or to one begun meanwhile.
    HWND editor = nullptr;
    // Row index taken when the edit begins; endLabelEdit checks its range again before storing the
    // text.
    int item = -1;
    bool ending = false;
};
// The map is a local static, so it is constructed on first use and does not depend on the
// initialization order of other source files.
std::map<HWND, LabelEdit>& labelEdits() {
    static std::map<HWND, LabelEdit> edits;
    return edits;
}
// Forgets the running edits without notifying parents or destroying editors.
void resetLabelEdits() { labelEdits().clear(); }
host::testing::ResetRegistration registration{34, "win-list-view", &resetLabelEdits};

constexpr int kLabelEditorId = 1;

// Sums the widths before the column: widths 50, 30 and 20 put column 2 at 80. The column may equal
// the column count, which rowsWidth uses to get the total of 100, but must not exceed it.
int columnLeft(const Window& w, int column) {
    int left = 0;
    for (int c = 0; c < column; ++c) left += w.columns[c].width;
    return left;
}

int rowsWidth(const Window& w) { return columnLeft(w, static_cast<int>(w.columns.size())); }

// Places a row relative to the first shown one: with topIndex 3, item 5 begins two row heights
// below the header. A negative topIndex counts as 0.
RECT rowRect(const Window& w, int item) {
    const int top = kListViewHeaderHeight + (item - std::max(w.topIndex, 0)) * kListViewRowHeight;
    return RECT{0, top, rowsWidth(w), top + kListViewRowHeight};
}

// Reads the column's width without a check, so the caller must make sure that the column exists.
RECT cellRect(const Window& w, int item, int subItem) {
    RECT r = rowRect(w, item);
    r.left = columnLeft(w, subItem);
    r.right = r.left + w.columns[subItem].width;
    return r;
}

// Sub-item 0 passes even without columns, so code that goes on to cellRect has to test for an
// empty column list itself.
bool validCell(const Window* w, int item, int subItem) {
    return validRow(w, item) && subItem >= 0 && subItem < std::max(1, static_cast<int>(w->columns.size()));
}

// The list view's part of ending a label edit: the parent learns the text (null when cancelled), a
// non-zero answer stores it as the item's label, and the editor goes away. The editor is still there
// while the parent handles the notification; the edit is marked as ending, so that the editor's loss of
// focus while it is destroyed ends nothing a second time.
void endLabelEdit(HWND list, bool cancel) {
    auto it = labelEdits().find(list);
    if (it == labelEdits().end() || it->second.ending) return;
    it->second.ending = true;
    // A copy, because the parent's handler can change or erase the map entry while it runs.
    const LabelEdit edit = it->second;
    std::wstring text = host::win::windowText(edit.editor);
    NMLVDISPINFOW info{};
    info.hdr.code = LVN_ENDLABELEDITW;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = edit.item;
    info.item.pszText = cancel ? nullptr : text.data();
    // Counts the terminating null as well: 4 for "abc".
    info.item.cchTextMax = static_cast<int>(text.size()) + 1;
    const LRESULT accepted = host::win::notifyParent(list, info.hdr);
    // A handler may have begun another edit meanwhile; that one stays.
    it = labelEdits().find(list);
    // The editor is compared so that an edit begun by the handler keeps its entry.
    if (it != labelEdits().end() && it->second.editor == edit.editor) labelEdits().erase(it);
    Window* w = find(list);
    // The list or the row may have gone during the notification, so both are checked again before
    // the label is stored.
    if (w && !cancel && accepted && validRow(w, edit.item)) w->rows[edit.item].texts[0] = text;
    if (!find(edit.editor)) return;
    // Focus is handed back before the editor is destroyed, and just when the editor has it, so a
    // handler that moved the focus elsewhere keeps its choice.
    if (host::win::focus() == edit.editor && find(list)) host::win::setFocus(list);
    host::win::destroyWindow(edit.editor);
}

// Places the label editor as the list view does: the window bound to it sees WM_WINDOWPOSCHANGING first
// and may change the position.
void placeLabelEditor(HWND editor, RECT rect) {
    // The message carries a position and a size, so the rectangle is converted and back again: 10,
    // 20, 110, 40 becomes x 10, y 20, width 100, height 20. If the handler raises the width to
    // 150, the editor ends up at 10, 20, 160, 40.
    WINDOWPOS pos{};
    pos.hwnd = editor;
    pos.x = rect.left;
    pos.y = rect.top;
    pos.cx = rect.right - rect.left;
    pos.cy = rect.bottom - rect.top;
    pos.flags = SWP_NOZORDER;
    host::win::send(editor, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    // Handling the message may have destroyed the editor.
    if (find(editor)) host::win::setWindowRect(editor, RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy}, true);
}

// Click calls this after the new state is stored, so a handler that queries the row sees the same
// state as in uNewState.
void notifyItemChanged(HWND h, int row, UINT oldState, UINT newState) {
    NMLISTVIEW nm{};
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = row;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = LVIF_STATE;
    host::win::notifyParent(h, nm.hdr);
}

} // namespace

int CListCtrl::SubItemHitTest(LPLVHITTESTINFO info) const {
    if (!info) return -1;
    // The result is preset to a miss, so the early returns leave flags and indexes consistent;
    // Click relies on item -1 for a click outside the cells.
    info->flags = LVHT_NOWHERE;
    info->iItem = info->iSubItem = -1;
    Window* w = view(this);
    if (!w || info->pt.y < kListViewHeaderHeight || info->pt.x < 0) return -1;
    // Inverse of rowRect: with topIndex 3, a point two full row heights below the header falls on
    // item 5. The header test above keeps the division from seeing a negative number.
    const int item = std::max(w->topIndex, 0) + (info->pt.y - kListViewHeaderHeight) / kListViewRowHeight;
    if (!validRow(w, item)) return -1;
    for (int c = 0; c < static_cast<int>(w->columns.size()); ++c) {
        const RECT r = cellRect(*w, item, c);
        // The right edge belongs to the next column: with widths 50 and 30, x 50 hits column 1 and
        // x 80 hits nothing. A column of width 0 can't be hit.
        if (info->pt.x >= r.left && info->pt.x < r.right) {
            info->flags = LVHT_ONITEMLABEL;
            info->iItem = item;
            info->iSubItem = c;
            return item;
        }
    }
    return -1;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
    Window* w = view(this);
    if (!validCell(w, item, subItem) || w->columns.empty() || (area != LVIR_BOUNDS && area != LVIR_LABEL))
        return FALSE;
    // The bounds of sub-item 0 cover the whole row, while its label covers the first cell alone.
    // For other sub-items both areas give the same cell.
    rect = area == LVIR_BOUNDS && subItem == 0 ? rowRect(*w, item) : cellRect(*w, item, subItem);
    return TRUE;
}

// Looks the editor up by handle, so an entry whose editor is already destroyed gives null, as does
// an editor not bound to a CEdit object.
CEdit* CListCtrl::GetEditControl() const {
    auto it = labelEdits().find(m_hWnd);
    Window* editor = it == labelEdits().end() ? nullptr : find(it->second.editor);
    return editor ? dynamic_cast<CEdit*>(editor->object) : nullptr;
}

// Creates the editor hidden, asks the parent, and then places, shows and focuses it. Returns null
// when the row, the style or the columns don't allow an edit, or when the parent refuses with a
// non-zero answer.
CEdit* CListCtrl::EditLabel(int item) {
    Window* w = view(this);
    if (!validRow(w, item) || !(w->style & LVS_EDITLABELS) || w->columns.empty()) return nullptr;
    const HWND list = m_hWnd;
    // An edit still running in this list is finished first and its text offered to the parent,
    // since the map has room for one edit per list.
    endLabelEdit(list, false);
    host::win::setFocus(list);
    // Ending the old edit and moving the focus can run handlers that delete rows or the list, so
    // the window and the row are checked again.
    w = view(this);
    if (!validRow(w, item)) return nullptr;
    const RECT label = cellRect(*w, item, 0);
    host::win::CreateParams p;
    p.className = L"Edit";
    p.text = w->rows[item].texts[0];
    p.style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
    p.rect = label;
    p.parent = list;
    p.id = kLabelEditorId;
    const HWND editor = host::win::createWindow(p, nullptr);
    if (!editor) return nullptr;
    // Registered before the parent is asked, so that GetEditControl already finds the editor
    // inside the begin notification.
    labelEdits()[list] = LabelEdit{editor, item, false};

    NMLVDISPINFOW info{};
    info.hdr.code = LVN_BEGINLABELEDITW;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = item;
    std::wstring text = p.text;
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size()) + 1;
    const LRESULT refused = host::win::notifyParent(list, info.hdr);
    auto it = labelEdits().find(list);
    // Besides refusing, the handler may have destroyed the list or the editor, ended this edit or
    // begun another. In those cases the entry is removed if it is still this edit's, and the
    // editor is destroyed if it still exists.
    if (refused || !find(list) || it == labelEdits().end() || it->second.editor != editor || !find(editor)) {
        if (it != labelEdits().end() && it->second.editor == editor) labelEdits().erase(it);
        if (find(editor)) host::win::destroyWindow(editor);
        return nullptr;
    }
    placeLabelEditor(editor, label);
    if (Window* e = find(editor)) {
        e->style |= WS_VISIBLE;
        // Selects the whole text, so that typing replaces the label.
        host::win::setEditSelection(*e, 0, -1);
        host::win::setFocus(editor);
    }
    return GetEditControl();
}

BOOL CListCtrl::PreTranslateMessage(MSG* msg) {
    // Enter and Escape typed into the label editor end the edit, as the list view's editor handles them.
    auto it = labelEdits().find(m_hWnd);
    if (msg && it != labelEdits().end() && !it->second.ending && msg->hwnd == it->second.editor && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
        // Escape cancels and Enter offers the text to the parent. Returning TRUE keeps the key
        // from being dispatched to the editor as well.
        endLabelEdit(m_hWnd, msg->wParam == VK_ESCAPE);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

BOOL CListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    auto it = labelEdits().find(m_hWnd);
    // Once an edit is ending, the editor's notifications go on to the base class; otherwise the
    // loss of focus during the end would start it again.
    if (it != labelEdits().end() && !it->second.ending && reinterpret_cast<HWND>(lParam) == it->second.editor) {
        const HWND editor = it->second.editor;
        if (HIWORD(wParam) == EN_KILLFOCUS) {
            endLabelEdit(m_hWnd, false);
            return TRUE;
        }
        // The editor keeps its place over the label while the text changes.
        if (HIWORD(wParam) == EN_CHANGE) {
            // Placing the editor at its present rectangle sends WM_WINDOWPOSCHANGING again, which
            // gives the window bound to it another chance to adjust the position after the text
            // change.
            if (Window* e = find(editor)) placeLabelEditor(editor, e->rect);
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ListDefault(message, wParam, lParam);
}

// These handlers share Click and Paint with ListDefault, so a message gets the same treatment
// whether it arrives through a handler or as default processing.
void CListCtrl::OnLButtonDown(UINT, CPoint point) { Click(point, false); }
void CListCtrl::OnLButtonDblClk(UINT, CPoint point) { Click(point, true); }
void CListCtrl::OnPaint() { Paint(); }

LRESULT CListCtrl::ListDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Click(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_PAINT: Paint(); return 0;
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(GetEditControl() ? GetEditControl()->m_hWnd : nullptr);
    case LVM_SUBITEMHITTEST: return SubItemHitTest(reinterpret_cast<LPLVHITTESTINFO>(lParam));
    // The qualified call matters: plain DefWindowProc would name this class's override, which
    // leads back to ListDefault without end.
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// Focuses the list, makes the hit row the one selected and focused row, then sends the click
// notifications. A click outside the cells has item -1 and so deselects all rows.
void CListCtrl::Click(CPoint point, bool twice) {
    const HWND h = m_hWnd;
    host::win::setFocus(h);
    LVHITTESTINFO hit{};
    hit.pt = point;
    SubItemHitTest(&hit);
    for (int i = 0; find(h) && i < GetItemCount(); ++i) {
        // Fetched anew in each round, because the notification for the previous row may have
        // destroyed the window or changed its rows.
        Window* w = find(h);
        const UINT old = w->rows[i].state;
        const UINT now = i == hit.iItem ? (old | LVIS_SELECTED | LVIS_FOCUSED) : (old & ~(LVIS_SELECTED | LVIS_FOCUSED));
        // Unchanged rows send no notification. Moving from row 0 to row 2 notifies twice: row 0
        // losing its bits, then row 2 gaining them.
        if (old == now) continue;
        w->rows[i].state = now;
        if (i == hit.iItem) w->selectionMark = i;
        notifyItemChanged(h, i, old, now);
    }
    // A double click sends NM_CLICK first and NM_DBLCLK after it.
    for (UINT code : {NM_CLICK, NM_DBLCLK}) {
        if (code == NM_DBLCLK && !twice) break;
        if (!find(h)) return;
        NMITEMACTIVATE click{};
        click.hdr.code = code;
        click.iItem = hit.iItem;
        click.iSubItem = hit.iSubItem;
        click.ptAction = point;
        host::win::notifyParent(h, click.hdr);
    }
}

// Asks the parent in stages: once for the control, per row if that answer requests it, and per
// cell if the row's answer does. Cells not claimed by the parent get their text drawn here.
void CListCtrl::Paint() {
    const HWND h = m_hWnd;
    CPaintDC dc(this);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.hdc = dc.GetSafeHdc();
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    GetClientRect(&draw.nmcd.rc);
    const LRESULT answer = host::win::notifyParent(h, draw.nmcd.hdr);
    for (int item = 0; find(h) && item < GetItemCount(); ++item) {
        LRESULT itemAnswer = CDRF_DODEFAULT;
        if (answer & CDRF_NOTIFYITEMDRAW) {
            draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
            draw.nmcd.rc = rowRect(*find(h), item);
            draw.nmcd.uItemState = GetItemState(item, LVIS_SELECTED | LVIS_FOCUSED);
            // The structure is reused, so this clears the index left by the previous row's last
            // cell.
            draw.iSubItem = 0;
            itemAnswer = host::win::notifyParent(h, draw.nmcd.hdr);
            // Skipping the row also skips its cells, so no sub-item notifications follow.
            if (itemAnswer & CDRF_SKIPDEFAULT) continue;
        }
        for (int sub = 0; find(h) && item < GetItemCount() && sub < GetColumnCount(); ++sub) {
            const RECT cell = cellRect(*find(h), item, sub);
            if (itemAnswer & CDRF_NOTIFYSUBITEMDRAW) {
                draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
                draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
                draw.nmcd.rc = cell;
                draw.iSubItem = sub;
                if (host::win::notifyParent(h, draw.nmcd.hdr) & CDRF_SKIPDEFAULT) continue;
                // The cell notification may have destroyed the list or removed the row, whose text
                // is read below.
                if (!find(h) || item >= GetItemCount()) break;
            }
            CRect text(cell);
            text.DeflateRect(2, 0);
            dc.DrawText(GetItemText(item, sub), &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
    }
}
