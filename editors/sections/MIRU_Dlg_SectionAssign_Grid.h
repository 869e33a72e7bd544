// The grid and control handling that the section assignment dialogs share: the grid's settings, choice
// cells of section names, the column-modify flags, reading names back, the combos of one section each,
// and the section definition dialog opened from an assignment dialog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "win.h"

namespace miru::sectionassign {

// State bit of a read-only cell.
inline constexpr UINT kCellReadOnly = 0x0008;
// Kinds offered by the section definition dialog of an assignment dialog: angle, pipe and solid round.
inline constexpr int kAssignSectionMask = 25;
// The width of the number column, unless a dialog gives its own.
inline constexpr int kNumberColumnWidth = 50;

std::vector<CString> ToCStrings(const std::vector<std::string>& names);

// Empties the grid and sets it up: white background, no drag and drop, light yellow cells, auto-size style
// 3, single-row selection, editable, list mode off, selection off, no end-edit notification.
void SetupGrid(CGridCtrl& grid);
// rows × columns with one fixed row whose cells read the headings.
void ShapeGrid(CGridCtrl& grid, int rows, const std::vector<std::wstring>& headings);
// A read-only cell with a number.
void SetNumberCell(CGridCtrl& grid, int row, int col, int number);
// A drop-down cell that shows `name` and offers the choices, edited with one click.
void SetChoiceCell(CGridCtrl& grid, int row, int col, const CString& name, const std::vector<CString>& choices);
// Column 0 is `numberWidth` wide; the others share the rest of the client width, each `share` of it
// (truncated).
void SetColumnWidths(CGridCtrl& grid, double share, int numberWidth = kNumberColumnWidth);
// The column-modify flag of every data cell (rows and columns from 1).
void SetColumnModify(CGridCtrl& grid, int on);
// The column-modify flag of every data cell follows the check box (off without a box).
void FollowColumnModifyBox(CGridCtrl& grid, CWnd* box);
// The name a cell shows.
std::string CellName(const CGridCtrl& grid, int row, int col);

// Fills a drop-down list with the names and selects the exact match of `selected` (none when absent).
void FillNameCombo(CComboBox& combo, const std::vector<std::string>& names, const std::string& selected);
// The selected name of a drop-down list; empty without a selection.
std::string SelectedName(const CComboBox& combo);

// "截面定义": cancels the host's running interaction, then runs the section definition dialog modally,
// without a parent, offering the kinds `kinds` (angles, pipes and solid rounds unless given). The caller
// then reads its choices back and fills its lists again, so that sections defined or deleted there join
// or leave the lists while the choices survive by name.
void RunSectionDefinition(int kinds = kAssignSectionMask);

// The column editor's text results as narrow names.
std::map<int, std::string> ColumnEditorNames();

// A double-click notification of the grid names a heading cell other than column 0; its column, else -1.
int HeadingColumn(const NMHDR* notify);

} // namespace miru::sectionassign
