// Cell edit operations: beginning an edit with the owner able to refuse it, committing a text or an
// image with the owner able to refuse it, validation by the cell, and stopping the focus cell's edit.
#include "GridModel_fixture.h"

namespace gridmodel {

// A cell that refuses the text "bad".
class PickyCell : public CGridCell {
    DECLARE_DYNCREATE(PickyCell)
public:
    BOOL ValidateEdit(LPCTSTR text) override { return std::wstring(text) != L"bad"; }
};
// SetCellType is handed nothing but RUNTIME_CLASS(PickyCell), so the class needs dynamic creation
// for the grid to be able to make such a cell.
IMPLEMENT_DYNCREATE(PickyCell, CGridCell)

namespace {

TEST_F(GridModelTest, BeginCellEditOpensTheEditorAfterAskingTheOwner) {
    Make(3, 3);
    grid->BeginCellEdit(1, 2, CPoint(-1, -1), VK_LBUTTON);
    // A log entry is the notification code, then row and column; -175 is the request to begin an
    // edit.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"-175 1,2"}));
    CWnd* editor = Editor(*grid);
    ASSERT_NE(editor, nullptr);
    CString text;
    editor->GetWindowText(text);
    EXPECT_EQ(text, CString(L"r1c2"));
    EXPECT_EQ(CWnd::GetFocus(), editor);
    EXPECT_TRUE(grid->IsItemEditing(1, 2));
    EXPECT_EQ(grid->GetCell(1, 2)->GetEditWnd(), editor);
}

TEST_F(GridModelTest, NoEditorOpensWhenTheOwnerTheCellOrTheGridRefuses) {
    struct Case {
        const char* what;
        bool ownerRefuses, readOnly, gridLocked;
        int row, col;
        // Expected log entries: the owner is asked just in the first case, because a read-only
        // cell, a locked grid and a position outside the grid are turned down before any
        // notification.
        size_t notifications;
    } cases[] = {
        {"owner refuses", true, false, false, 1, 1, 1},
        {"read-only cell", false, true, false, 1, 1, 0},
        {"grid not editable", false, false, true, 1, 1, 0},
        {"outside the grid", false, false, false, 3, 1, 0},
    };
    for (const Case& c : cases) {
        Make(3, 3);
        parent.refuseCode = c.ownerRefuses ? GVN_BEGINLABELEDIT : 0;
        // OR-ing into the current state keeps the cell's other state bits.
        if (c.readOnly) grid->SetItemState(1, 1, grid->GetItemState(1, 1) | GridCellState::ReadOnly);
        grid->SetEditable(!c.gridLocked);
        // Rows run from 0 to 2 here, so row 3 in the last case is the first one outside.
        grid->BeginCellEdit(c.row, c.col, CPoint(-1, -1), 'a');
        EXPECT_EQ(parent.log.size(), c.notifications) << c.what;
        EXPECT_EQ(Editor(*grid), nullptr) << c.what;
        EXPECT_FALSE(grid->IsItemEditing(1, 1)) << c.what;
    }
}

TEST_F(GridModelTest, CommittingTheSameTextSendsNothingButEndsTheEditingState) {
    Make(3, 3);
    grid->SetModified(FALSE);
    grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
    ASSERT_TRUE(grid->IsItemEditing(1, 1));
    // Drops the begin notification, so that anything logged from here on comes from the commit.
    parent.log.clear();
    // "r1c1" is what the cell already holds. With no difference to store, the owner is not asked
    // and the modified flag stays clear, yet the cell must still let go of its editor.
    grid->CommitCellText(1, 1, L"r1c1");
    EXPECT_TRUE(parent.log.empty());
    EXPECT_FALSE(grid->IsItemEditing(1, 1));
    EXPECT_EQ(grid->GetCell(1, 1)->GetEditWnd(), nullptr);
    EXPECT_FALSE(grid->GetModified(1, 1));
    host::testing::pumpMessages();
}

TEST_F(GridModelTest, ACommittedTextIsKeptUnlessTheOwnerOrTheCellRefusesIt) {
    struct Case {
        const char* what;
        UINT refuse;
        const wchar_t* typed;
        const wchar_t* kept;
        std::vector<std::string> notifications;
    } cases[] = {
        {"accepted", 0, L"new", L"new", {"-176 1,1"}},
        {"owner refuses", GVN_ENDLABELEDIT, L"new", L"r1c1", {"-176 1,1"}},
        {"cell refuses", 0, L"bad", L"r1c1", {}},
    };
    for (const Case& c : cases) {
        Make(3, 3);
        // The refused cases expect "r1c1" afterwards, so the change of type has to carry the
        // cell's text over.
        ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(PickyCell)));
        grid->SetModified(FALSE);
        parent.refuseCode = c.refuse;
        // No editor is open: a commit works without BeginCellEdit. "bad" leaves the log empty
        // because the cell validates before the owner is asked.
        grid->CommitCellText(1, 1, c.typed);
        EXPECT_EQ(Text(1, 1), c.kept) << c.what;
        EXPECT_EQ(parent.log, c.notifications) << c.what;
        // The text was stored through the setter either way, so the cell counts as modified.
        EXPECT_TRUE(grid->GetModified(1, 1)) << c.what;
    }
}

TEST_F(GridModelTest, ACommittedImageIsKeptUnlessTheOwnerRefusesIt) {
    Make(3, 3);
    grid->SetItemImage(1, 1, 2);
    parent.log.clear();
    EXPECT_TRUE(grid->CommitCellImage(1, 1, 2));
    EXPECT_TRUE(parent.log.empty());
    // Index 2 was already set and passed silently above; 0 differs from it, so this commit
    // notifies the owner.
    EXPECT_TRUE(grid->CommitCellImage(1, 1, 0));
    EXPECT_EQ(grid->GetItemImage(1, 1), 0);
    EXPECT_EQ(parent.log, (std::vector<std::string>{"-176 1,1"}));
    parent.refuseCode = GVN_ENDLABELEDIT;
    grid->CommitCellImage(1, 1, 1);
    // The refused 1 leaves the 0 stored by the previous commit.
    EXPECT_EQ(grid->GetItemImage(1, 1), 0);
    EXPECT_FALSE(grid->CommitCellImage(5, 5, 1));
}

TEST_F(GridModelTest, StoppingTheFocusCellsEditCommitsWhatWasTyped) {
    Make(3, 3);
    // StopEditing takes no position and acts on the focus cell, so the focus must be on the edited
    // cell first.
    grid->SetFocusCell(2, 1);
    grid->BeginCellEdit(2, 1, CPoint(-1, -1), VK_LBUTTON);
    CWnd* editor = Editor(*grid);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText(L"typed");
    parent.log.clear();
    EXPECT_TRUE(grid->StopEditing());
    // Queued messages run before the checks, so these hold even if part of the editor's closing is
    // deferred.
    host::testing::pumpMessages();
    EXPECT_EQ(Text(2, 1), L"typed");
    EXPECT_EQ(parent.log, (std::vector<std::string>{"-176 2,1"}));
    EXPECT_EQ(Editor(*grid), nullptr);
    EXPECT_FALSE(grid->IsItemEditing(2, 1));

    // Position -1,-1 means no focus cell, which leaves StopEditing nothing to end.
    grid->SetFocusCell(-1, -1);
    EXPECT_FALSE(grid->StopEditing());
}

TEST_F(GridModelTest, TheCellTextExtentIsTheCellsOwnMeasure) {
    Make(2, 2);
    EXPECT_EQ(grid->GetCellTextExtent(1, 1, L"abc"), grid->GetCell(1, 1)->GetTextExtent(L"abc"));
    // Row 4 lies outside the two rows, and the answer is an empty size, not a default cell's.
    EXPECT_EQ(grid->GetCellTextExtent(4, 1, L"abc"), CSize(0, 0));
}

}  // namespace
}  // namespace gridmodel
