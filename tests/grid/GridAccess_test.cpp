// The grid's cells as a user's agent sees them through WM_GETOBJECT, and cell answers that act on them as
// a user does: a click where the cell is, F2, typing and Enter, a choice in the in-place list, a click on a
// check box.
#include "GridModel_fixture.h"
#include "platform.h"

namespace gridmodel {
namespace {

// Exercises the grid's per-cell interface from two sides: direct ICellAccess calls on the object
// the grid returns for WM_GETOBJECT, and cell answers sent through the parent window with the
// grid's control id. Cells() and Cell() wrap these two routes and both work on the current grid,
// so a test has to build one with Make() or MakeMixed() first. The outcome is then read back
// independently, from the grid's own getters, the parent's notification log or the host's list of
// unusable answers.
class GridAccessTest : public GridCellEditorTest {
protected:
    // An object id the grid does not serve gives 0, which becomes nullptr here. The first test
    // asserts against that; later ones dereference the result directly.
    ICellAccess* Cells() {
        return reinterpret_cast<ICellAccess*>(
            grid->SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CELLS)));
    }
    // A 4 x 4 grid: a checked check cell at (1, 1), a combo cell at (1, 2), a read-only cell at (2, 2).
    void MakeMixed() {
        Make(4, 4);
        // A failing ASSERT returns from this helper only, as gtest leaves just the current
        // function; the calling test would carry on with a half-prepared grid.
        ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
        // The cell is fetched after SetCellType(), since the static_cast is valid only once the
        // cell has the new class.
        static_cast<CGridCellCheck*>(grid->GetCell(1, 1))->SetCheck(TRUE);
        ASSERT_TRUE(grid->SetCellType(1, 2, RUNTIME_CLASS(CGridCellCombo)));
        static_cast<CGridCellCombo*>(grid->GetCell(1, 2))->SetOptions({L"甲", L"乙", L"丙"});
        // The flag is OR-ed into the present state so that the cell's other state bits survive.
        grid->SetItemState(2, 2, grid->GetItemState(2, 2) | GridCellState::ReadOnly);
    }
    bool Cell(int row, int col, const std::string& text) {
        return host::win::userCell(parent.m_hWnd, kGridId, row, col, AStrToWStr(text));
    }
};

TEST_F(GridAccessTest, TheGridAnswersItsCellsForTheCellsObjectIdOnly) {
    Make(5, 3);
    ICellAccess* cells = Cells();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->RowCount(), 5);
    EXPECT_EQ(cells->ColumnCount(), 3);
    EXPECT_EQ(Cells(), cells) << "the same object every time";
    EXPECT_EQ(grid->SendMessage(WM_GETOBJECT, 0, -4), 0); // another object id
    CellInfo info;
    // With 5 rows and 3 columns the last cell is (4, 2), so the first two probes lie exactly one
    // past the end and the third is negative. Describe() has to refuse them rather than clamp.
    EXPECT_FALSE(cells->Describe(5, 0, info));
    EXPECT_FALSE(cells->Describe(0, 3, info));
    EXPECT_FALSE(cells->Describe(-1, 0, info));
}

TEST_F(GridAccessTest, EachCellTellsItsRoleStateAndPlace) {
    MakeMixed();
    // Headings are expected to be read-only although MakeMixed() sets no flag on them; of these
    // cells only (2, 2) carries the flag explicitly.
    const struct {
        int row, col;
        CellRole role;
        bool readOnly, checked;
    } cases[] = {
        {0, 1, CellRole::Heading, true, false}, {2, 0, CellRole::Heading, true, false},
        {1, 1, CellRole::Check, false, true},   {1, 2, CellRole::List, false, false},
        {2, 2, CellRole::Text, true, false},    {3, 3, CellRole::Text, false, false},
    };
    for (const auto& c : cases) {
        CellInfo info;
        ASSERT_TRUE(Cells()->Describe(c.row, c.col, info)) << c.row << "," << c.col;
        EXPECT_EQ(info.role, c.role) << c.row << "," << c.col;
        EXPECT_EQ(info.readOnly, c.readOnly) << c.row << "," << c.col;
        EXPECT_EQ(info.checked, c.checked) << c.row << "," << c.col;
        CRect rect;
        ASSERT_TRUE(grid->GetCellRect(c.row, c.col, rect));
        EXPECT_EQ(CRect(info.rect), rect) << c.row << "," << c.col;
    }
    // The check cell's box is where the grid draws it.
    CellInfo check;
    ASSERT_TRUE(Cells()->Describe(1, 1, check));
    // FirstFrameControl() takes the first box in the paint log, so this holds only while no other
    // cell draws a frame control before the check cell.
    EXPECT_EQ(CRect(check.box), FirstFrameControl(host::win::paint(grid->m_hWnd)));
    // A locked grid has no cell that takes an edit.
    grid->SetEditable(FALSE);
    // The table above found (3, 3) editable, so a true readOnly here can come only from locking
    // the grid.
    CellInfo locked;
    ASSERT_TRUE(Cells()->Describe(3, 3, locked));
    EXPECT_TRUE(locked.readOnly);
}

TEST_F(GridAccessTest, ACellOutOfViewIsScrolledIntoViewBeforeItIsDescribed) {
    Make(60, 3);
    CellInfo info;
    ASSERT_TRUE(Cells()->Describe(55, 2, info));
    CRect client;
    grid->GetClientRect(&client);
    EXPECT_TRUE(client.PtInRect(CRect(info.rect).CenterPoint())) << CRect(info.rect).top;
    // Row 0 is the heading and an unscrolled grid starts at row 1, so a value above 1 proves that
    // Describe() itself scrolled.
    EXPECT_GT(grid->GetTopleftNonFixedCell().row, 1);
    EXPECT_TRUE(grid->IsCellVisible(55, 2));
}

TEST_F(GridAccessTest, ACellAnswerTypesOverTheTextAndEndsTheEditWithEnter) {
    Make(60, 3);
    // No messages are pumped before the checks, so the whole edit, closing the editor included,
    // must be done when Cell() returns.
    ASSERT_TRUE(Cell(2, 1, "新文字"));
    EXPECT_EQ(Text(2, 1), L"新文字");
    EXPECT_EQ(EditorCount(*grid), 0);
    EXPECT_EQ(CWnd::GetFocus(), grid.get());
    // The focus cell itself: the click opens its editor, without F2.
    ASSERT_TRUE(Cell(2, 1, "again"));
    EXPECT_EQ(Text(2, 1), L"again");
    // A cell below the view is scrolled to first; an empty text clears the cell.
    ASSERT_TRUE(Cell(55, 2, ""));
    EXPECT_EQ(Text(55, 2), L"");
    EXPECT_EQ(EditorCount(*grid), 0);
    // The owner heard of each edit.
    int ends = 0;
    // A log line reads as the code, a space, then "row,col". rfind() with position 0 is a
    // starts-with test, and the space in the prefix keeps a longer code with the same leading
    // digits from counting.
    for (const std::string& line : parent.log)
        ends += line.rfind(std::to_string(static_cast<int>(GVN_ENDLABELEDIT)) + " ", 0) == 0;
    EXPECT_EQ(ends, 3);
}

TEST_F(GridAccessTest, ACellAnswerChoosesInTheInPlaceListAndClicksACheckBoxOnlyWhenItsStateDiffers) {
    MakeMixed();
    ASSERT_TRUE(Cell(1, 2, "乙"));
    EXPECT_EQ(Text(1, 2), L"乙");
    // "#2" selects by zero-based index: 甲 is 0, 乙 is 1, 丙 is 2.
    ASSERT_TRUE(Cell(1, 2, "#2"));
    EXPECT_EQ(Text(1, 2), L"丙");
    host::testing::pumpMessages();
    EXPECT_EQ(EditorCount(*grid), 0);

    auto* check = static_cast<CGridCellCheck*>(grid->GetCell(1, 1));
    // The box starts checked, so "1" must not click, as a click would clear it. The first "0"
    // needs one click; the second finds the box clear and must leave it alone.
    ASSERT_TRUE(Cell(1, 1, "1"));
    EXPECT_TRUE(check->GetCheck());
    ASSERT_TRUE(Cell(1, 1, "0"));
    EXPECT_FALSE(check->GetCheck());
    ASSERT_TRUE(Cell(1, 1, "0"));
    EXPECT_FALSE(check->GetCheck());
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(GridAccessTest, CellAnswersTheCellsCannotTakeChangeNothing) {
    MakeMixed();
    using host::testing::Answer;
    const struct {
        int row, col;
        const char* text;
        const char* why;
    } cases[] = {
        {2, 2, "x", "cell (2, 2) of control 4321 of control 0 is read-only"},
        {0, 2, "x", "cell (0, 2) of control 4321 of control 0 is a heading, which takes no text"},
        {1, 2, "丁", "cell (1, 2) of control 4321 of control 0 has no item \"丁\""},
        {1, 1, "yes",
         "cell (1, 1) of control 4321 of control 0 is a check box, which takes 0 or 1, not \"yes\""},
        {4, 0, "x", "control 4321 of control 0 has no cell (4, 0): it has 4 rows and 4 columns"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(host::win::applyAnswer(parent.m_hWnd,
                                            Answer::cell(Answer::Kind::Cell, kGridId, c.row, c.col, c.text)));
        host::testing::pumpMessages();
        // An editor left open by one refused answer would also distort the cases after it.
        EXPECT_EQ(EditorCount(*grid), 0) << c.why;
    }
    // The whole list is compared, so a missing, extra or reordered report fails. Each entry is the
    // answer followed by its reason; the first begins with cell 4321 2 2 "x": and then the text
    // from the table.
    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back("cell 4321 " + std::to_string(c.row) + " " + std::to_string(c.col) + " \"" +
                           c.text + "\": " + c.why);
    EXPECT_EQ(host::testing::unusableAnswers(), expected);
    EXPECT_EQ(Text(2, 2), L"r2c2");
    EXPECT_EQ(Text(1, 2), L"r1c2");
    // The box was checked at the start, so a click caused by "yes" would show here as FALSE.
    EXPECT_TRUE(static_cast<CGridCellCheck*>(grid->GetCell(1, 1))->GetCheck());
}

TEST_F(GridAccessTest, CellClicksAreMouseButtonsAtTheCellsCentre) {
    Make(4, 4);
    ASSERT_TRUE(host::win::userCellClick(parent.m_hWnd, kGridId, 2, 3));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(2, 3));
    // Cleared so that the search below sees only what the double click on the heading reports, not
    // the earlier click.
    parent.log.clear();
    ASSERT_TRUE(host::win::userCellClick(parent.m_hWnd, kGridId, 0, 2, true));
    bool doubleClicked = false;
    for (const std::string& line : parent.log)
        doubleClicked |= line == std::to_string(static_cast<int>(GVN_DBLCLK)) + " 0,2";
    EXPECT_TRUE(doubleClicked) << ::testing::PrintToString(parent.log);
}

} // namespace
} // namespace gridmodel
