// The controls of the section assignment dialogs: the combos of one section each and the grid of one
// section per row (number column, then a drop-down-list combo cell of the choices).
#pragma once

#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "win.h"

namespace miru::sectiongrid {

std::vector<CString> WideAll(const std::vector<std::string>& texts);
// Fills a combo with the names and selects the one equal to `name` (case ignored); none when absent.
void FillCombo(CWnd* control, const std::vector<CString>& names, const std::string& name);
// The text of the combo's selected item; empty when none is selected.
std::string ChosenText(CWnd* control);
// The grid set up for `rows` rows: white, no drag and drop, pale yellow cells, fitted to header and data,
// single-row selection, editable in place, no list mode, no cell selection, no end-of-edit notices; the
// headings "序号" and `heading`, and the read-only row numbers from 1.
void SetUpGrid(CGridCtrl& grid, int rows, const wchar_t* heading);
// Row r's section cell shows names[r - 1] and offers the choices as a drop-down list; the number column
// is `numberWidth` wide and the section column takes the rest; no cell starts in column-modify state.
void FillSectionRows(CGridCtrl& grid, const std::vector<std::string>& names, const std::vector<CString>& choices,
                     int numberWidth);
// The column-modify flag of every non-fixed cell.
void SetColumnModify(CGridCtrl& grid, int on);
// The column-modify flag of every non-fixed cell follows the check box (off without a box).
void FollowColumnModifyBox(CGridCtrl& grid, CWnd* box);
// "截面定义": a running host operation is aborted, then the section definition dialog offering the kinds
// `kinds` runs modal. The caller then reads its choices back and fills its lists again, so that sections
// defined or deleted there join or leave the lists while the choices survive by name.
void RunSectionDefinition(int kinds);

} // namespace miru::sectiongrid
