// Shared by the tests of the grid dialogs: edits of grid cells as a user makes them (the scripted user's
// cell answer: a click on the cell, F2, the text typed and Return, or the item chosen in the cell's list)
// and the texts of grid cells.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "host/win/user.h"
#include "platform.h"
#include "tests/editors/sections/MIRU_Dlg_Section_fixture.h"

class SectionGridTest : public SectionDialogTest {
protected:
    // Types the text into the cell's in-place editor and ends it with Return.
    static void EditCell(CGridCtrl& grid, int row, int col, const std::wstring& text) {
        ASSERT_TRUE(host::win::userCell(::GetParent(grid.GetSafeHwnd()), grid.GetDlgCtrlID(), row, col, text))
            << row << "," << col;
    }

    // Picks the item in the cell's drop-down list, as a user chooses a section.
    static void ChooseInCell(CGridCtrl& grid, int row, int col, const std::wstring& item) {
        ASSERT_TRUE(host::win::userCell(::GetParent(grid.GetSafeHwnd()), grid.GetDlgCtrlID(), row, col, item))
            << row << "," << col;
    }

    static std::string Text(const CGridCtrl& grid, int row, int col) {
        return WStrToAStr(std::wstring(static_cast<const wchar_t*>(grid.GetItemText(row, col))));
    }
    static std::vector<std::string> Column(const CGridCtrl& grid, int col) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r) texts.push_back(Text(grid, r, col));
        return texts;
    }
};
