// Shared by the tests of the grid dialogs: a fresh host and section manager, edits of grid cells as a user
// makes them (F2, the text, Return), and the message boxes the user saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MIRU_GJMgr.h"
#include "grid/GridCtrl.h"
#include "platform.h"
#include "tests/sections/MIRU_Section_fixture.h"
#include "testing.h"

class SectionGridTest : public SectionTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << v;
        MIRU_GJMgr::Release();
        SectionTest::TearDown();
    }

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

    static std::string Text(const CGridCtrl& grid, int row, int col) {
        return WStrToAStr(std::wstring(static_cast<const wchar_t*>(grid.GetItemText(row, col))));
    }
    static std::vector<std::string> Column(const CGridCtrl& grid, int col) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r) texts.push_back(Text(grid, r, col));
        return texts;
    }

    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const std::string& line : host::testing::transcriptLines())
            if (line.rfind("box ", 0) == 0) boxes.push_back(line);
        return boxes;
    }
    static std::string Box(const std::string& text) { return "box \"警告\" \"" + text + "\" -> ok (default)"; }

    static KX_ID Library(const std::string& name) {
        return Mgr().CreateLibrarySection(MIRU_SectionMgr::TypeOfLibraryName(name), name);
    }
};
