/*
 * Sets up and fills the grids and combos of the assignment dialogs and reads names back from them.
 * The order matters: SetupGrid empties the grid, ShapeGrid then creates the rows and columns, and
 * only after that can the cell, width and column-modify functions reach their cells. Names are
 * std::string outside and CString inside the controls, converted at this border. Nothing is stored
 * here; the grid, the combo or the column editor's result maps hold the state.
 */
#include "editors/sections/MIRU_Dlg_SectionAssign_Grid.h"

#include "dock.h"
#include "grid/GridCellCombo.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"

namespace miru::sectionassign {

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCellBackground = RGB(255, 255, 224);
constexpr UINT kAutoSizeStyle = 3;
} // namespace

std::vector<CString> ToCStrings(const std::vector<std::string>& names) {
    std::vector<CString> texts;
    for (const std::string& name : names) texts.push_back(StdStringToCString(name));
    return texts;
}

void SetupGrid(CGridCtrl& grid) {
    grid.DeleteAllItems();
    grid.SetGridBkColor(kWhite);
    grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    grid.SetAutoSizeStyle(kAutoSizeStyle);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(TRUE);
    grid.SetListMode(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetEndEditNotify(FALSE);
}

// Writes headings to row 0 only, so data rows start at 1, and `rows` must count the heading row:
// ten entries need 11.
void ShapeGrid(CGridCtrl& grid, int rows, const std::vector<std::wstring>& headings) {
    grid.SetRowCount(rows);
    grid.SetColumnCount(static_cast<int>(headings.size()));
    grid.SetFixedRowCount(1);
    for (std::size_t c = 0; c < headings.size(); ++c) grid.SetItemText(0, static_cast<int>(c), headings[c].c_str());
}

void SetNumberCell(CGridCtrl& grid, int row, int col, int number) {
    CString text;
    text.Format(L"%d", number);
    grid.SetItemText(row, col, text);
    // Adds the bit to the present state, so other state flags of the cell survive.
    grid.SetItemState(row, col, grid.GetItemState(row, col) | kCellReadOnly);
}

void SetChoiceCell(CGridCtrl& grid, int row, int col, const CString& name, const std::vector<CString>& choices) {
    grid.SetItemText(row, col, name);
    grid.SetCellType(row, col, RUNTIME_CLASS(CGridCellCombo));
    // The type is changed first because the cast succeeds only on a combo cell; if the cell is
    // missing or of another type, the text stays and the options are skipped.
    if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, col))) {
        combo->SetOptions(choices);
        combo->SetStyle(CBS_DROPDOWNLIST);
        combo->SetClickEdit(1);
    }
}

void SetColumnWidths(CGridCtrl& grid, double share, int numberWidth) {
    CRect client;
    grid.GetClientRect(&client);
    grid.SetColumnWidth(0, numberWidth);
    // With a client width of 450, a number column of 50 and a share of 0.5, each further column
    // gets (450 - 50) * 0.5 = 200. The client width is read at the call, so a later resize needs
    // another call.
    const int width = static_cast<int>((client.Width() - numberWidth) * share);
    for (int c = 1; c < grid.GetColumnCount(); ++c) grid.SetColumnWidth(c, width);
}

// Loops over the present row and column counts, so it has to run after the grid has its final
// shape.
void SetColumnModify(CGridCtrl& grid, int on) {
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (int col = 1; col < grid.GetColumnCount(); ++col)
            if (CGridCellBase* cell = grid.GetCell(row, col)) cell->SetColumnModify(on);
}

void FollowColumnModifyBox(CGridCtrl& grid, CWnd* box) {
    auto* button = static_cast<CButton*>(box);
    SetColumnModify(grid, button ? button->GetCheck() : 0);
}

std::string CellName(const CGridCtrl& grid, int row, int col) { return CStringToStdString(grid.GetItemText(row, col)); }

void FillNameCombo(CComboBox& combo, const std::vector<std::string>& names, const std::string& selected) {
    combo.ResetContent();
    for (const std::string& name : names)
        combo.AddString(StdStringToCString(name));
    // Looked up after filling: a sorted combo's items do not stand in the order they were added.
    const CString wanted = StdStringToCString(selected);
    // Stays -1 for an empty or absent name, and SetCurSel(-1) then clears the selection instead of
    // showing a wrong section. The loop ends at the first exact match.
    int match = -1;
    for (int i = 0; i < combo.GetCount() && match < 0 && !selected.empty(); ++i) {
        CString item;
        combo.GetLBText(i, item);
        if (item == wanted) match = i;
    }
    combo.SetCurSel(match);
}

std::string SelectedName(const CComboBox& combo) {
    const int selected = combo.GetCurSel();
    if (selected < 0) return {};
    CString text;
    combo.GetLBText(selected, text);
    return CStringToStdString(text);
}

void RunSectionDefinition(int kinds) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // Makes this module's state current until the function returns, so that DoModal finds the
    // dialog template in this module's resources rather than the host's. It must stand before the
    // dialog is created.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_SectionDef dialog(kinds, nullptr);
    (void)dialog.DoModal();
}

std::map<int, std::string> ColumnEditorNames() {
    std::map<int, std::string> names;
    // Call this while handling WM_ARRAYCOLMODIFY: the maps are shared by all column editors, and
    // opening another one empties them.
    for (const auto& [node, text] : MIRU_Dlg_ArrayColModify::GetTextResults()) names[node] = CStringToStdString(text);
    return names;
}

int HeadingColumn(const NMHDR* notify) {
    // The cast is valid only for a notification sent by the grid. Row 0, column 2 gives 2; row 3,
    // column 2 gives -1, and so does the corner cell.
    const auto* click = reinterpret_cast<const GridNotify*>(notify);
    return click->item.row == 0 && click->item.column > 0 ? click->item.column : -1;
}

} // namespace miru::sectionassign
