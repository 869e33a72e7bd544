/*
 * Builds and fills the combos and the grid with which sections are assigned by name. SetUpGrid
 * must run before FillSectionRows, because the row count it fixes limits how many names are shown.
 */
#include "editors/common/MIRU_SectionGrid.h"

#include "dock.h"
#include "grid/GridCellCombo.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"

namespace miru::sectiongrid {

namespace {

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

// Makes the cell a drop-down-list combo with those choices; it keeps its text even when that is no choice.
void MakeComboCell(CGridCtrl& grid, int row, int col, const std::vector<CString>& choices) {
    // The type is set first: the cast below finds a combo only once the cell has become one.
    grid.SetCellType(row, col, RUNTIME_CLASS(CGridCellCombo));
    if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, col))) {
        combo->SetOptions(choices);
        combo->SetStyle(CBS_DROPDOWNLIST);
    }
}

} // namespace

std::vector<CString> WideAll(const std::vector<std::string>& texts) {
    std::vector<CString> wide;
    for (const std::string& text : texts) wide.push_back(Wide(text));
    return wide;
}

void FillCombo(CWnd* control, const std::vector<CString>& names, const std::string& name) {
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo) return;
    combo->ResetContent();
    for (const CString& item : names) combo->AddString(item);
    // Both an empty name and a failed search give -1, which clears the selection.
    combo->SetCurSel(name.empty() ? -1 : combo->FindStringExact(-1, Wide(name)));
}

std::string ChosenText(CWnd* control) {
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo || combo->GetCurSel() < 0) return {};
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    return CStringToStdString(text);
}

void SetUpGrid(CGridCtrl& grid, int rows, const wchar_t* heading) {
    grid.DeleteAllItems();
    grid.SetGridBkColor(RGB(255, 255, 255));
    grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(RGB(255, 255, 224));
    grid.SetAutoSizeStyle(GVS_BOTH);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(TRUE);
    grid.SetListMode(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetEndEditNotify(FALSE);
    grid.SetColumnCount(2);
    // One row more than asked for holds the headings: rows = 5 makes 6 rows, with data in rows 1
    // to 5.
    grid.SetRowCount(rows + 1);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 0, L"序号");
    grid.SetItemText(0, 1, heading);
    for (int r = 1; r <= rows; ++r) {
        grid.SetItemTextFmt(r, 0, L"%d", r);
        // The flag is OR-ed in so that the cell keeps its other state bits.
        grid.SetItemState(r, 0, grid.GetItemState(r, 0) | GridCellState::ReadOnly);
    }
}

void FillSectionRows(CGridCtrl& grid, const std::vector<std::string>& names, const std::vector<CString>& choices,
                     int numberWidth) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // Names beyond the grid are dropped: with 5 data rows, names[5] would need row 6 and ends
        // the loop. Rows without a name get no combo.
        if (r >= grid.GetRowCount()) break;
        grid.SetItemText(r, 1, Wide(names[i]));
        MakeComboCell(grid, r, 1, choices);
    }
    CRect client;
    grid.GetClientRect(&client);
    grid.SetColumnWidth(0, numberWidth);
    // A client width of 300 with numberWidth 60 leaves 240 here.
    grid.SetColumnWidth(1, client.Width() - numberWidth);
    // Done after the cells have become combos, so that the flag is set on the final cells.
    SetColumnModify(grid, 0);
}

void SetColumnModify(CGridCtrl& grid, int on) {
    // Starting both loops at 1 leaves out the heading row and the number column.
    for (int r = 1; r < grid.GetRowCount(); ++r)
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            if (CGridCellBase* cell = grid.GetCell(r, c)) cell->SetColumnModify(on);
}

void FollowColumnModifyBox(CGridCtrl& grid, CWnd* box) {
    auto* button = static_cast<CButton*>(box);
    SetColumnModify(grid, button ? button->GetCheck() : 0);
}

void RunSectionDefinition(int kinds) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // Makes this module's MFC state current, so that the dialog template is looked up in its own
    // resources; it must come before the dialog is built.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_SectionDef dialog(kinds, nullptr);
    (void)dialog.DoModal();
}

} // namespace miru::sectiongrid
