// CListCtrl in report mode: columns and rows with texts, states and item data.
#include <algorithm>

#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::ListRow;
using host::win::Window;

namespace {

Window* view(const CListCtrl* c) {
    Window* w = find(c->m_hWnd);
    return w && w->kind == Kind::ListView ? w : nullptr;
}

bool validRow(const Window* w, int index) { return w && index >= 0 && index < static_cast<int>(w->rows.size()); }

// POSITION values are row index + 1, so that null ends the walk.
POSITION positionOf(int index) { return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1)); }

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_LISTVIEW, L"", style, rect, parent, id, nullptr);
}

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

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
    Window* w = view(this);
    if (!w || column < 0) return -1;
    column = std::min(column, static_cast<int>(w->columns.size()));
    host::win::ListColumn c;
    c.heading = heading ? heading : L"";
    c.format = format;
    c.width = width < 0 ? 0 : width;
    w->columns.insert(w->columns.begin() + column, c);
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

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    Window* w = view(this);
    if (!w || column < 0 || column >= static_cast<int>(w->columns.size())) return FALSE;
    w->columns[column].width = std::max(width, 0);
    return TRUE;
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    Window* w = view(this);
    if (!w || index < 0) return -1;
    index = std::min(index, static_cast<int>(w->rows.size()));
    ListRow row;
    row.texts.assign(std::max<std::size_t>(1, w->columns.size()), std::wstring());
    row.texts[0] = text ? text : L"";
    w->rows.insert(w->rows.begin() + index, row);
    if (w->selectionMark >= index) ++w->selectionMark;
    return index;
}

BOOL CListCtrl::DeleteItem(int index) {
    Window* w = view(this);
    if (!validRow(w, index)) return FALSE;
    w->rows.erase(w->rows.begin() + index);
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
    if (subItem > 0 && subItem >= static_cast<int>(w->columns.size())) return FALSE;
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

DWORD_PTR CListCtrl::GetItemData(int index) const {
    Window* w = view(this);
    return validRow(w, index) ? w->rows[index].data : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    Window* w = view(this);
    if (!w) return FALSE;
    auto apply = [&](ListRow& row) { row.state = (row.state & ~mask) | (state & mask); };
    if (index == -1) {
        for (auto& row : w->rows) apply(row);
        return TRUE;
    }
    if (!validRow(w, index)) return FALSE;
    // A single-selection view keeps at most one selected row.
    if ((w->style & LVS_SINGLESEL) && (mask & state & LVIS_SELECTED))
        for (auto& row : w->rows) row.state &= ~LVIS_SELECTED;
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

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return i < 0 ? nullptr : positionOf(i);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int index = static_cast<int>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
    int next = GetNextItem(index, LVNI_SELECTED);
    pos = next < 0 ? nullptr : positionOf(next);
    return index;
}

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

int CListCtrl::SetSelectionMark(int index) {
    Window* w = view(this);
    if (!w) return -1;
    int old = w->selectionMark;
    w->selectionMark = index;
    return old;
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) { return validRow(view(this), index) ? TRUE : FALSE; }

int CListCtrl::GetTopIndex() const { return 0; }
