// Shared by the tests of the grid dialogs: edits of grid cells as a user makes them (F2, the text, Return)
// and the texts of grid cells.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "host/win/user.h"
#include "platform.h"
#include "tests/sections/MIRU_Dlg_Section_fixture.h"

class SectionGridTest : public SectionDialogTest {
protected:
    // Opens the cell's in-place editor as F2 does, gives it the text and ends it with Return.
    static void EditCell(CGridCtrl& grid, int row, int col, const std::wstring& text) {
        grid.SetFocusCell(row, col);
        ::SendMessage(grid.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 1);
        CGridCellBase* cell = grid.GetCell(row, col);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->IsEditing()) << row << "," << col;
        CWnd* editor = cell->GetEditWnd();
        ASSERT_NE(editor, nullptr);
        editor->SetWindowText(text.c_str());
        ::SendMessage(editor->GetSafeHwnd(), WM_CHAR, VK_RETURN, 1);
        host::testing::pumpMessages();
    }

    // Opens the drop-down list of a choice cell as F2 does and picks the item, as a user chooses a section.
    static void ChooseInCell(CGridCtrl& grid, int row, int col, const std::wstring& item) {
        grid.SetFocusCell(row, col);
        ::SendMessage(grid.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 1);
        ASSERT_TRUE(host::win::userChoose(grid.GetSafeHwnd(), IDC_INPLACE_CONTROL, item)) << row << "," << col;
        host::testing::pumpMessages();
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
