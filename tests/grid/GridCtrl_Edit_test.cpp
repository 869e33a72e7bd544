// In-place editing through the grid window: the keys that open an editor, what the end of an edit
// stores (one cell, or the whole column when the edited cell's column-modify flag is set), the keys
// that walk on to the next cell, and the item-changed notification after an edit.
#include <string>
#include <vector>

#include "GridCtrl_View_fixture.h"
#include "grid/InPlaceEdit.h"
#include "platform/cstring_text.h"

namespace gridview {
namespace {

class GridEditTest : public GridViewTest {
protected:
    // The open in-place editor of a cell, or null.
    CWnd* Editor(int row, int col) {
        CGridCellBase* cell = grid->GetCell(row, col);
        return cell && cell->IsEditing() ? cell->GetEditWnd() : nullptr;
    }
    // Opens the editor of (row, col) as F2 does (or, with `typed`, as the blank key typed into the grid
    // does, so that arrows leave it), gives it `text` and ends it with `key` (a character for Return,
    // Tab and Escape, a key press otherwise).
    void EditCell(int row, int col, const wchar_t* text, UINT key, bool typed = false) {
        grid->SetFocusCell(row, col);
        if (typed)
            ::SendMessage(hwnd(), WM_CHAR, VK_SPACE, 1);
        else
            Key(VK_F2);
        CWnd* editor = Editor(row, col);
        ASSERT_NE(editor, nullptr) << row << "," << col;
        editor->SetWindowText(text);
        const HWND h = editor->GetSafeHwnd();
        if (key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE)
            ::SendMessage(h, WM_CHAR, key, 1);
        else
            ::SendMessage(h, WM_KEYDOWN, key, 1);
        host::testing::pumpMessages();
    }
    // Opens the editor of (row, col) with F2; the editor, or null when none opened.
    CWnd* OpenWithF2(int row, int col) {
        grid->SetFocusCell(row, col);
        Key(VK_F2);
        return Editor(row, col);
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->GetRowCount(); ++r) texts.push_back(CStringToStdString(grid->GetItemText(r, col)));
        return texts;
    }
    // The end-edit notifications (-176) the parent received, as "row,col".
    std::vector<std::string> Commits() const {
        std::vector<std::string> out;
        for (const std::string& line : parent.notifications())
            if (line.rfind("-176 ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }
    void SetColumnModify(int col, bool on) {
        for (int r = 0; r < grid->GetRowCount(); ++r)
            if (CGridCellBase* cell = grid->GetCell(r, col)) cell->SetColumnModify(on ? 1 : 0);
    }
};

TEST_F(GridEditTest, ReturnStoresTheEditedTextInThatCellOnly) {
    Make(5, 3);
    EditCell(2, 1, L"7.5", VK_RETURN);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r0c1", "r1c1", "7.5", "r3c1", "r4c1"}));
    EXPECT_EQ(Commits(), (std::vector<std::string>{"2,1"}));
    EXPECT_EQ(Editor(2, 1), nullptr);
    EXPECT_FALSE(grid->GetCell(2, 1)->IsEditing());
    // Enter opens no further editor.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Editor(r, 1), nullptr) << r;
}

// The column-modify flag of the edited cell writes the value into every row below the headings, in
// order, each through the commit (one end-edit notification per row); Escape fills nothing. Row 0 is
// never filled, fixed or not: without fixed rows it still holds the headings (as after loading a text
// file).
TEST_F(GridEditTest, TheColumnModifyFlagFillsTheColumnBelowTheHeadings) {
    struct Case {
        int fixedRows;
        UINT key;
        std::vector<std::string> column;
        std::vector<std::string> commits;
    } cases[] = {
        {1, VK_RETURN, {"r0c1", "9", "9", "9", "9"}, {"1,1", "2,1", "3,1", "4,1"}},
        {2, VK_RETURN, {"r0c1", "r1c1", "9", "9", "9"}, {"2,1", "3,1", "4,1"}},
        {1, VK_ESCAPE, {"r0c1", "r1c1", "r2c1", "r3c1", "r4c1"}, {}},
        {0, VK_RETURN, {"r0c1", "9", "9", "9", "9"}, {"1,1", "2,1", "3,1", "4,1"}},
        {0, VK_ESCAPE, {"r0c1", "r1c1", "r2c1", "r3c1", "r4c1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedRows * 1000 + static_cast<int>(c.key));
        Make(5, 3, c.fixedRows, 1);
        SetColumnModify(1, true);
        EditCell(3, 1, L"9", c.key);
        EXPECT_EQ(Column(1), c.column);
        EXPECT_EQ(Commits(), c.commits);
        EXPECT_EQ(Column(2), (std::vector<std::string>{"r0c2", "r1c2", "r2c2", "r3c2", "r4c2"}));
        for (int r = 0; r < 5; ++r) EXPECT_FALSE(grid->GetCell(r, 1)->IsEditing()) << r;
    }
}

// Only the edited cell's flags count: a flag on another cell of the column does not fill.
TEST_F(GridEditTest, TheFlagsOfTheTargetCellsAreNotAsked) {
    Make(4, 3);
    grid->GetCell(1, 1)->SetColumnModify(1);
    EditCell(2, 1, L"x", VK_RETURN);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r0c1", "r1c1", "x", "r3c1"}));
}

// An image editor reports an image index; the image flag makes every row of the fill take the index.
TEST_F(GridEditTest, AnImageCellFillsTheImageIndexNotTheText) {
    Make(4, 3);
    for (int r = 1; r < 4; ++r) {
        grid->GetCell(r, 2)->SetImageValue(1);
        grid->GetCell(r, 2)->SetColumnModify(1);
        grid->SetItemImage(r, 2, 0);
    }
    GridNotify report{};
    report.hdr.hwndFrom = hwnd();
    report.hdr.idFrom = IDC_INPLACE_CONTROL;
    report.hdr.code = GVN_ENDLABELEDIT;
    report.item.row = 2;
    report.item.column = 2;
    report.item.mask = GVIF_TEXT | GVIF_PARAM;
    report.item.image = 3;
    report.item.text = L"ignored";
    report.item.data = VK_RETURN;
    EXPECT_EQ(::SendMessage(hwnd(), WM_NOTIFY, IDC_INPLACE_CONTROL, reinterpret_cast<LPARAM>(&report)), 0);
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(grid->GetItemImage(r, 2), 3) << r;
        EXPECT_EQ(CStringToStdString(grid->GetItemText(r, 2)), "r" + std::to_string(r) + "c2");
    }
    EXPECT_EQ(Commits(), (std::vector<std::string>{"1,2", "2,2", "3,2"}));
}

// A navigation key that ended the edit commits, moves the focus as the key does and opens the next
// editor there with that key as its first character (so its whole text is selected).
TEST_F(GridEditTest, ANavigationKeyWalksOnInEditMode) {
    struct Case {
        UINT key;
        int row, col;
    } cases[] = {{VK_DOWN, 3, 1}, {VK_UP, 1, 1}, {VK_RIGHT, 2, 2}, {VK_TAB, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Make(5, 4);
        // Started by the mouse (or F2) the arrows stay inside the text.
        EditCell(2, 1, L"mouse", VK_DOWN);
        ASSERT_NE(Editor(2, 1), nullptr);
        ::SendMessage(Editor(2, 1)->GetSafeHwnd(), WM_CHAR, VK_ESCAPE, 1);
        host::testing::pumpMessages();
        EditCell(2, 1, L"new", c.key, true);
        EXPECT_EQ(CStringToStdString(grid->GetItemText(2, 1)), "new");
        EXPECT_EQ(Cell(grid->GetFocusCell()), std::to_string(c.row) + "," + std::to_string(c.col));
        CWnd* next = Editor(c.row, c.col);
        ASSERT_NE(next, nullptr);
        auto* edit = dynamic_cast<CInPlaceEdit*>(next);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetExitOnArrows(), TRUE);
        int s = -1, e = -1;
        edit->GetSel(s, e);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(e, 4);  // "r<row>c<col>" selected whole
        EXPECT_EQ(::GetFocus(), next->GetSafeHwnd());
        ::SendMessage(next->GetSafeHwnd(), WM_CHAR, VK_ESCAPE, 1);
        host::testing::pumpMessages();
        EXPECT_EQ(Editor(c.row, c.col), nullptr);
    }
}

TEST_F(GridEditTest, TheItemChangedNotificationFollowsAnEditOnlyWhenAsked) {
    for (bool notify : {false, true}) {
        SCOPED_TRACE(notify);
        Make(5, 3);
        grid->SetEndEditNotify(notify);
        SetColumnModify(1, true);
        EditCell(3, 1, L"5", VK_RETURN);
        std::vector<std::string> changed;
        for (const std::string& line : parent.notifications())
            if (line.rfind("selchanged ", 0) == 0) changed.push_back(line);
        // Once, for the edited row, also after a fill of the column.
        EXPECT_EQ(changed, notify ? std::vector<std::string>{"selchanged 3,1"} : std::vector<std::string>{});
    }
}

// Characters typed into the grid open the focus cell's editor with that character.
TEST_F(GridEditTest, ACharacterOpensTheFocusCellsEditor) {
    Make(4, 3);
    grid->SetFocusCell(1, 2);
    ::SendMessage(hwnd(), WM_CHAR, 'q', 1);
    CWnd* editor = Editor(1, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(dynamic_cast<CInPlaceEdit*>(editor)->GetRow(), 1);
    ::SendMessage(editor->GetSafeHwnd(), WM_CHAR, VK_ESCAPE, 1);
    host::testing::pumpMessages();

    ::SendMessage(hwnd(), WM_IME_CHAR, L'中', 1);
    EXPECT_NE(Editor(1, 2), nullptr);
}

// Typed into the grid, a letter replaces the focus cell's text and the Back key takes off its last
// character; Return stores the result.
TEST_F(GridEditTest, TypingIntoTheGridEditsTheFocusCell) {
    struct Case {
        UINT first;
        std::vector<UINT> more;
        const char* stored;
    } cases[] = {
        {'x', {'y'}, "xy"},
        {VK_BACK, {}, "r1c"},
        {VK_BACK, {'9'}, "r1c9"},
        {L'中', {L'文'}, "中文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Make(4, 3);
        grid->SetFocusCell(1, 1);
        ::SendMessage(hwnd(), c.first < 128 ? WM_CHAR : WM_IME_CHAR, c.first, 1);
        host::testing::pumpMessages();  // the editor replays the first character
        CWnd* editor = Editor(1, 1);
        ASSERT_NE(editor, nullptr);
        for (UINT ch : c.more) ::SendMessage(editor->GetSafeHwnd(), ch < 128 ? WM_CHAR : WM_IME_CHAR, ch, 1);
        ::SendMessage(editor->GetSafeHwnd(), WM_CHAR, VK_RETURN, 1);
        host::testing::pumpMessages();
        EXPECT_EQ(CStringToStdString(grid->GetItemText(1, 1)), c.stored);
        EXPECT_EQ(Editor(1, 1), nullptr);
    }
}

TEST_F(GridEditTest, CharactersThatOpenNoEditor) {
    Make(4, 3);
    grid->SetFocusCell(1, 1);
    ::SendMessage(hwnd(), WM_CHAR, VK_ESCAPE, 1);
    ::SendMessage(hwnd(), WM_CHAR, VK_TAB, 1);  // Tab moves between cells
    ::SendMessage(hwnd(), WM_IME_CHAR, VK_ESCAPE, 1);
    host::win::setKeyDown(VK_CONTROL, true);
    ::SendMessage(hwnd(), WM_CHAR, 'a', 1);
    ::SendMessage(hwnd(), WM_IME_CHAR, L'中', 1);
    host::win::setKeyDown(VK_CONTROL, false);
    EXPECT_EQ(Editor(1, 1), nullptr);

    // While a mouse selection is in progress typing starts no edit.
    const CPoint p = Centre(2, 2);
    Down(p.x, p.y);
    ASSERT_NE(grid->GetMouseMode(), GridMouseMode::Nothing);
    ::SendMessage(hwnd(), WM_CHAR, 'a', 1);
    ::SendMessage(hwnd(), WM_IME_CHAR, L'中', 1);
    Up(p.x, p.y);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Editor(r, c), nullptr) << r << "," << c;
}

TEST_F(GridEditTest, TabIsTypedIntoTheCellWhenTheGridDoesNotHandleIt) {
    Make(4, 3);
    grid->SetHandleTabKey(FALSE);
    grid->SetFocusCell(1, 1);
    ::SendMessage(hwnd(), WM_CHAR, VK_TAB, 1);
    EXPECT_NE(Editor(1, 1), nullptr);
}

TEST_F(GridEditTest, EscapeReportsTheInitialTextSoTheCellKeepsIt) {
    Make(4, 3);
    EditCell(1, 1, L"changed", VK_ESCAPE);
    EXPECT_EQ(CStringToStdString(grid->GetItemText(1, 1)), "r1c1");
    EXPECT_TRUE(Commits().empty());  // the same text: nothing to notify
    EXPECT_FALSE(grid->GetCell(1, 1)->IsEditing());
}

// The grid going away with an editor open ends that edit quietly: the editor's window goes with the
// grid's and the editor object deletes itself.
TEST_F(GridEditTest, DestroyingTheGridWithAnOpenEditorLeavesNothingBehind) {
    Make(4, 3);
    CWnd* editor = OpenWithF2(2, 2);
    ASSERT_NE(editor, nullptr);
    const HWND editorHwnd = editor->GetSafeHwnd();
    grid.reset();
    host::testing::pumpMessages();
    EXPECT_FALSE(::IsWindow(editorHwnd));
    EXPECT_TRUE(host::testing::violations().empty());
}

// Rows inserted or deleted while an editor is open move its cell: the edit is stored in that cell,
// wherever it now stands, and ends there; when its row went, no other cell takes the text.
TEST_F(GridEditTest, AnEditIsStoredInItsOwnCellAfterRowsMoved) {
    struct Case {
        const char* change;
        std::vector<std::string> column;
    } cases[] = {
        {"delete above", {"r0c1", "r2c1", "typed", "r4c1", "r5c1"}},
        {"insert above", {"r0c1", "", "r1c1", "r2c1", "typed", "r4c1", "r5c1"}},
        {"delete edited", {"r0c1", "r1c1", "r2c1", "r4c1", "r5c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Make(6, 3);
        CWnd* editor = OpenWithF2(3, 1);
        ASSERT_NE(editor, nullptr);
        const HWND editorHwnd = editor->GetSafeHwnd();
        editor->SetWindowText(L"typed");
        const std::string change = c.change;
        if (change == "delete above") grid->DeleteRow(1);
        if (change == "insert above") grid->InsertRow(L"", 1);
        if (change == "delete edited") grid->DeleteRow(3);
        parent.SetFocus();  // the editor loses the focus and ends
        host::testing::pumpMessages();
        EXPECT_FALSE(::IsWindow(editorHwnd));
        EXPECT_EQ(Column(1), c.column);
        for (int r = 0; r < grid->GetRowCount(); ++r) {
            EXPECT_FALSE(grid->GetCell(r, 1)->IsEditing()) << r;
            // Ending the edit of any cell afterwards finds no editor left behind.
            grid->SetFocusCell(r, 1);
            grid->StopEditing();
        }
    }
}

// One keyboard session as the parent sees it: type into a cell, Tab on to the next, type, Return.
TEST_F(GridEditTest, AnEditSessionNotifiesTheParentInOrder) {
    Make(3, 4);
    grid->SetFocusCell(1, 1);
    ::SendMessage(hwnd(), WM_CHAR, 'a', 1);
    host::testing::pumpMessages();
    ::SendMessage(Editor(1, 1)->GetSafeHwnd(), WM_CHAR, VK_TAB, 1);
    host::testing::pumpMessages();
    ASSERT_NE(Editor(1, 2), nullptr);
    ::SendMessage(Editor(1, 2)->GetSafeHwnd(), WM_CHAR, 'b', 1);
    ::SendMessage(Editor(1, 2)->GetSafeHwnd(), WM_CHAR, VK_RETURN, 1);
    host::testing::pumpMessages();
    EXPECT_EQ(CStringToStdString(grid->GetItemText(1, 1)), "a");
    EXPECT_EQ(CStringToStdString(grid->GetItemText(1, 2)), "b");
    // Begin and end of the first edit, the focus moving on, begin and end of the second.
    EXPECT_EQ(parent.notifications(), (std::vector<std::string>{"-175 1,1", "-176 1,1", "selchanging 1,2",
                                                                "selchanged 1,2", "-175 1,2", "-176 1,2"}));
}

} // namespace
} // namespace gridview
