// The list of segment lengths of the column editors: a report list with the columns "序号" and
// "段高度(mm)", whose cells the user edits in place. When an edit ends, the list stores the typed text in
// the edited cell, renumbers its rows from 1 and keeps the other texts, and then the parent dialog gets the
// end-of-edit notification (LVN_ENDLABELEDIT) and reads the cells itself.
#pragma once

#include <string>
#include <vector>

#include "win.h"

class ListCtrlACLengths : public CListCtrl {
public:
    ListCtrlACLengths() = default;

    // Bound to its control, the list lets its labels be edited.
    void PreSubclassWindow() override;

    // The end of an in-place edit of (row, column) with the typed text, as the label editor ends it: the
    // text is stored, the rows are renumbered, then the parent is notified. A row or column out of range
    // changes nothing and notifies nothing; column 0 (the number) is never edited.
    bool EndCellEdit(int row, int column, const std::wstring& text);

    // Column 1 of every row read as numbers (text that is no number reads as 0), in row order.
    std::vector<double> ColumnValues(int column = 1) const;
    // Replaces every row: one per value, "%d" of the row number from 1 and the value as "%.0f".
    void FillRows(const std::vector<double>& values);
    // Empties the list and sets up its two columns ("序号" 40 and "段高度(mm)" 80, left-aligned) with
    // grid lines, full-row select and info tips added to its extended style.
    void ResetColumns();

private:
    void Renumber();
};
