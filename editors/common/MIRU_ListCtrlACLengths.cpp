/*
 * Keeps a report list of segment lengths numbered from 1 and readable as numbers. An accepted edit
 * is written to its cell, the rows are rebuilt with fresh numbers, and then the parent is told, so
 * the parent reads settled cells. Values go in as rounded whole-number text and come back from
 * that text, so fractions are lost on the way.
 */
#include "editors/common/MIRU_ListCtrlACLengths.h"

#include "platform.h"

namespace {

constexpr DWORD kLengthListExStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP;

std::wstring Number(int value) { return AStrToWStr(strFmt("%d", value)); }

} // namespace

void ListCtrlACLengths::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    ModifyStyle(0, LVS_EDITLABELS);
}

bool ListCtrlACLengths::EndCellEdit(int row, int column, const std::wstring& text) {
    if (row < 0 || row >= GetItemCount() || column < 1 || column >= GetColumnCount()) return false;
    SetItemText(row, column, text.c_str());
    Renumber();
    if (CWnd* parent = GetParent()) {
        NMHDR header{};
        header.hwndFrom = GetSafeHwnd();
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        header.code = LVN_ENDLABELEDIT;
        // SendMessage returns only after the parent has handled the notification, so the header
        // can live on the stack.
        parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    return true;
}

void ListCtrlACLengths::Renumber() {
    const int rows = GetItemCount();
    const int columns = GetColumnCount();
    // The texts are saved first because DeleteAllItems discards them. Column 0 is not saved, so
    // the text of column c sits at index c - 1.
    std::vector<std::vector<std::wstring>> texts(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < columns; ++c) texts[static_cast<std::size_t>(r)].push_back(GetItemText(r, c).GetString());
    DeleteAllItems();
    for (int r = 0; r < rows; ++r) {
        InsertItem(r, Number(r + 1).c_str());
        for (int c = 1; c < columns; ++c)
            SetItemText(r, c, texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)].c_str());
    }
}

std::vector<double> ListCtrlACLengths::ColumnValues(int column) const {
    std::vector<double> values;
    for (int r = 0; r < GetItemCount(); ++r) values.push_back(_wtof(GetItemText(r, column).GetString()));
    return values;
}

void ListCtrlACLengths::FillRows(const std::vector<double>& values) {
    DeleteAllItems();
    for (std::size_t r = 0; r < values.size(); ++r) {
        const int row = InsertItem(static_cast<int>(r), Number(static_cast<int>(r) + 1).c_str());
        SetItemText(row, 1, AStrToWStr(strFmt("%.0f", values[r])).c_str());
    }
}

void ListCtrlACLengths::ResetColumns() {
    SetExtendedStyle(GetExtendedStyle() | kLengthListExStyle);
    // Rows go before the columns, and the columns are then deleted from the front, so repeated
    // calls do not pile up duplicates.
    DeleteAllItems();
    while (GetColumnCount() > 0) DeleteColumn(0);
    InsertColumn(0, L"序号", LVCFMT_LEFT, 40);
    InsertColumn(1, L"段高度(mm)", LVCFMT_LEFT, 80);
}
