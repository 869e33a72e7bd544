// Cell texts through the clipboard: copy, cut, paste and select all as the edit commands reach the grid
// window, with the exact CF_TEXT bytes, and pasting texts that do not fit the grid.
#include <cstring>
#include <string>
#include <vector>

#include "GridCtrl_View_fixture.h"
#include "platform/cstring_text.h"
#include "win/clipboard.h"

namespace gridview {
namespace {

class GridClipboardTest : public GridViewTest {
protected:
    void Command(UINT id) { ::SendMessage(hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::string Text(int row, int col) const { return CStringToStdString(grid->GetItemText(row, col)); }
    // The clipboard's CF_TEXT block, every byte of it.
    static std::string ClipboardBytes() {
        std::string bytes;
        if (!OpenClipboard(nullptr)) return bytes;
        if (HANDLE block = GetClipboardData(CF_TEXT)) {
            const auto* p = static_cast<const char*>(GlobalLock(block));
            bytes.assign(p, GlobalSize(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return bytes;
    }
    // Puts raw bytes on the clipboard as CF_TEXT (no terminator added).
    static void SetClipboardBytes(const std::string& bytes) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }
    void Paste(int row, int col, const std::string& text) {
        host::win::setClipboardText(text);
        grid->SetSelectedRange(row, col, row, col);
        Command(ID_EDIT_PASTE);
    }
    // Every cell text, one row per line, the cells joined by "|".
    std::string Dump() const {
        std::string out;
        for (int r = 0; r < grid->GetRowCount(); ++r) {
            for (int c = 0; c < grid->GetColumnCount(); ++c) out += (c ? "|" : "") + Text(r, c);
            out += "\n";
        }
        return out;
    }
    // Ctrl-clicks a cell into the selection.
    void CtrlClick(int row, int col) {
        host::win::setKeyDown(VK_CONTROL, true);
        const CPoint p = Centre(row, col);
        Click(p.x, p.y, MK_CONTROL);
        host::win::setKeyDown(VK_CONTROL, false);
    }
};

TEST_F(GridClipboardTest, CopyKeepsTheSelectionsRectangleWithEmptyFieldsForUnselectedCells) {
    Make(4, 4);
    grid->SetItemText(1, 1, L"a");
    grid->SetItemText(2, 2, L"b");
    const CPoint first = Centre(1, 1);
    Click(first.x, first.y);
    CtrlClick(2, 2);
    ASSERT_EQ(Selection(), "1,1 2,2");
    Command(ID_EDIT_COPY);
    EXPECT_EQ(ClipboardBytes(), std::string("a\t\r\n\tb\0", 7));
}

TEST_F(GridClipboardTest, CopyWritesRowsAndColumnsOfTheWholeSelectionInUtf8) {
    Make(4, 4);
    grid->SetItemText(1, 2, L"中文");
    grid->SetSelectedRange(1, 1, 2, 3);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(host::win::clipboardText(), "r1c1\t中文\tr1c3\r\nr2c1\tr2c2\tr2c3");
    EXPECT_EQ(ClipboardBytes().back(), '\0');
    // Nothing selected: nothing is copied and the clipboard keeps its text.
    grid->ResetSelectedRange();
    host::win::setClipboardText("old");
    Command(ID_EDIT_COPY);
    EXPECT_EQ(host::win::clipboardText(), "old");
}

TEST_F(GridClipboardTest, HiddenRowsAndColumnsAreLeftOutOfACopy) {
    Make(4, 4);
    grid->SetRowHeight(2, 0);
    grid->SetColumnWidth(2, 0);
    grid->SetSelectedRange(1, 1, 3, 3);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(host::win::clipboardText(), "r1c1\tr1c3\r\nr3c1\tr3c3");
}

TEST_F(GridClipboardTest, CutCopiesThenEmptiesTheSelectedCells) {
    Make(4, 4);
    grid->SetSelectedRange(1, 1, 1, 2);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(host::win::clipboardText(), "r1c1\tr1c2");
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(Text(1, 3), "r1c3");
    EXPECT_TRUE(grid->GetModified(1, 1));
    // Each emptied cell went through the edit notifications.
    const std::vector<std::string> log = parent.notifications();
    EXPECT_EQ(std::count(log.begin(), log.end(), "-175 1,1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "-176 1,2"), 1);

    // A grid that is not editable neither copies nor empties anything on cut.
    grid->SetEditable(FALSE);
    host::win::setClipboardText("old");
    grid->SetSelectedRange(2, 1, 2, 1);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(host::win::clipboardText(), "old");
    EXPECT_EQ(Text(2, 1), "r2c1");
}

// Pasted text is split at "\n" into rows and at "\t" or "," into fields; fields are trimmed.
TEST_F(GridClipboardTest, PasteSplitsLinesAndFields) {
    struct Case {
        const char* text;
        const char* dump;
    } cases[] = {
        {"1,2\t3", "r0c0|r0c1|r0c2|r0c3|r0c4\nr1c0|1|2|3|r1c4\nr2c0|r2c1|r2c2|r2c3|r2c4\nr3c0|r3c1|r3c2|r3c3|r3c4\n"},
        {"x\r\ny", "r0c0|r0c1|r0c2|r0c3|r0c4\nr1c0|x|r1c2|r1c3|r1c4\nr2c0|y|r2c2|r2c3|r2c4\nr3c0|r3c1|r3c2|r3c3|r3c4\n"},
        // Blanks around a field go; an empty field between separators empties its cell; what follows
        // the last separator is not written when it is empty.
        {"  a ,,b,", "r0c0|r0c1|r0c2|r0c3|r0c4\nr1c0|a||b|r1c4\nr2c0|r2c1|r2c2|r2c3|r2c4\nr3c0|r3c1|r3c2|r3c3|r3c4\n"},
        // An empty line consumes a row.
        {"p\n\nq", "r0c0|r0c1|r0c2|r0c3|r0c4\nr1c0|p|r1c2|r1c3|r1c4\nr2c0|r2c1|r2c2|r2c3|r2c4\nr3c0|q|r3c2|r3c3|r3c4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Make(4, 5);
        Paste(1, 1, c.text);
        EXPECT_EQ(Dump(), c.dump);
    }
}

TEST_F(GridClipboardTest, PastedCellsBecomeTheSelection) {
    Make(5, 5);
    Paste(1, 1, "1,2\n3,4");
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    EXPECT_TRUE(grid->GetModified(2, 2));
    // A paste that writes nothing leaves nothing selected.
    const std::string before = Dump();
    Paste(3, 3, "");
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(Dump(), before);
}

TEST_F(GridClipboardTest, PasteSkipsHiddenColumnsAndRows) {
    Make(5, 5);
    grid->SetColumnWidth(2, 0);
    grid->SetRowHeight(2, 0);
    Paste(1, 1, "a,b\nc,d");
    EXPECT_EQ(Text(1, 1), "a");
    EXPECT_EQ(Text(1, 2), "r1c2");
    EXPECT_EQ(Text(1, 3), "b");
    EXPECT_EQ(Text(2, 1), "r2c1");
    EXPECT_EQ(Text(3, 1), "c");
    EXPECT_EQ(Text(3, 3), "d");
}

// A text larger than the room left in the grid writes only cells of the grid.
TEST_F(GridClipboardTest, APasteNeverWritesPastTheGridsBounds) {
    Make(3, 3);
    std::string text;
    for (int line = 0; line < 50; ++line) text += "1,2,3,4,5,6,7,8\n";
    Paste(2, 2, text);
    EXPECT_EQ(Dump(), "r0c0|r0c1|r0c2\nr1c0|r1c1|r1c2\nr2c0|r2c1|1\n");
    EXPECT_EQ(Selection(), "2,2");
}

// A megabyte of fields on one line and many lines below the grid: the cells of the grid take the first
// fields, and the rest is read through once (each field in place, never the rest of the line copied
// again per field).
TEST_F(GridClipboardTest, AnOverlongTextFillsOnlyTheGridsCells) {
    Make(3, 4);
    std::string text = "a,b\tc";
    text.reserve(1 << 21);
    while (text.size() < (1u << 20)) text += ",x";
    text += "\r\nd, e ,f,";
    for (int line = 0; line < 20000; ++line) text += "\n1,2";
    Paste(1, 1, text);
    EXPECT_EQ(Dump(), "r0c0|r0c1|r0c2|r0c3\nr1c0|a|b|c\nr2c0|d|e|f\n");
    EXPECT_EQ(Selection(), "1,1 1,2 1,3 2,1 2,2 2,3");
}

// A CF_TEXT block without a terminating zero byte is read up to its end and no further.
TEST_F(GridClipboardTest, AnUnterminatedClipboardBlockIsReadWithinItsSize) {
    Make(3, 4);
    SetClipboardBytes("ab,cd");
    grid->SetSelectedRange(1, 1, 1, 1);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(1, 1), "ab");
    EXPECT_EQ(Text(1, 2), "cd");
    EXPECT_EQ(Text(1, 3), "r1c3");
}

TEST_F(GridClipboardTest, PasteTargetsTheSelectionThenTheFocusCellThenTheFirstBodyCell) {
    Make(4, 4);
    grid->SetSelectedRange(2, 2, 3, 3);
    host::win::setClipboardText("s");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(2, 2), "s");

    grid->ResetSelectedRange();
    grid->SetFocusCell(3, 1);
    host::win::setClipboardText("f");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(3, 1), "f");

    // Without a selection and a focus cell: the top-left cell of the body.
    grid->ResetSelectedRange();
    host::win::setClipboardText("t");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(1, 1), "t");
}

TEST_F(GridClipboardTest, NothingIsPastedIntoAGridOrCellThatIsNotEditable) {
    Make(4, 4);
    grid->SetItemState(1, 1, grid->GetItemState(1, 1) | GridCellState::ReadOnly);
    Paste(1, 1, "x,y");
    EXPECT_EQ(Text(1, 1), "r1c1");
    EXPECT_EQ(Text(1, 2), "r1c2");  // the target cell decides for the whole paste
    grid->SetEditable(FALSE);
    Paste(2, 1, "x");
    EXPECT_EQ(Text(2, 1), "r2c1");
}

TEST_F(GridClipboardTest, AParentThatRefusesTheEditKeepsTheCellsWhileThePasteGoesOn) {
    Make(4, 4);
    parent.refuseCode = GVN_ENDLABELEDIT;
    Paste(1, 1, "x,y");
    EXPECT_EQ(Text(1, 1), "r1c1");
    EXPECT_EQ(Text(1, 2), "r1c2");
    const std::vector<std::string> log = parent.notifications();
    EXPECT_EQ(std::count(log.begin(), log.end(), "-176 1,1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "-176 1,2"), 1);  // refused too, but asked
}

TEST_F(GridClipboardTest, PasteGoesIntoAnOpenTextEditorNotIntoTheGrid) {
    Make(4, 4);
    grid->SetFocusCell(1, 1);
    Key(VK_F2);
    CGridCellBase* cell = grid->GetCell(1, 1);
    ASSERT_TRUE(cell->IsEditing());
    grid->SetSelectedRange(1, 1, 1, 1);
    host::win::setClipboardText("p,q");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(1, 1), "r1c1");
    EXPECT_EQ(Text(1, 2), "r1c2");
    ASSERT_TRUE(cell->IsEditing());
    EXPECT_EQ(host::win::textOf(cell->GetEditWnd()->GetSafeHwnd()), L"r1c1p,q");  // at the caret, the end
}

TEST_F(GridClipboardTest, SelectAllSelectsEveryBodyCellBetweenTwoNotifications) {
    Make(3, 3);
    grid->SetFocusCell(2, 2);
    parent.log.clear();
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(Selection(), "1,1 1,2 2,1 2,2");
    const std::vector<std::string> log = parent.notifications();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "selchanging -1,-1");
    EXPECT_EQ(log.back(), "selchanged 2,2");
}

TEST_F(GridClipboardTest, ClearCellsEmptiesTheVisibleCellsOfARangeInsideTheGrid) {
    Make(4, 4);
    grid->SetColumnWidth(2, 0);
    grid->ClearCells(CellRange(2, 1, 9, 9));
    EXPECT_EQ(Dump(), "r0c0|r0c1|r0c2|r0c3\nr1c0|r1c1|r1c2|r1c3\nr2c0||r2c2|\nr3c0||r3c2|\n");
}

TEST_F(GridClipboardTest, EditCellTextAsksTheParentAndKeepsARefusedText) {
    Make(3, 3);
    EXPECT_TRUE(grid->EditCellText(1, 1, L"new"));
    EXPECT_EQ(Text(1, 1), "new");
    EXPECT_TRUE(grid->GetModified(1, 1));
    parent.refuseCode = GVN_BEGINLABELEDIT;
    EXPECT_FALSE(grid->EditCellText(1, 2, L"no"));
    EXPECT_EQ(Text(1, 2), "r1c2");
    parent.refuseCode = GVN_ENDLABELEDIT;
    EXPECT_FALSE(grid->EditCellText(1, 2, L"no"));
    EXPECT_EQ(Text(1, 2), "r1c2");
    EXPECT_FALSE(grid->EditCellText(7, 7, L"outside"));
}

TEST_F(GridClipboardTest, TheEditCommandsAreEnabledByTheSelectionFocusAndClipboard) {
    Make(3, 3);
    auto enabled = [&](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(grid.get())) << id;
        return ui.m_bEnabled != FALSE;
    };
    host::testing::resetHost();  // an empty clipboard
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    Make(3, 3);
    EXPECT_FALSE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));
    EXPECT_TRUE(enabled(ID_EDIT_SELECT_ALL));

    grid->SetSelectedRange(1, 1, 1, 2);
    grid->SetFocusCell(1, 1);
    host::win::setClipboardText("x");
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_TRUE(enabled(ID_EDIT_CUT));
    EXPECT_TRUE(enabled(ID_EDIT_PASTE));

    grid->SetItemState(1, 1, grid->GetItemState(1, 1) | GridCellState::ReadOnly);
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));  // the focus cell cannot take it
    grid->SetEditable(FALSE);
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    grid->EnableSelection(FALSE);
    EXPECT_FALSE(enabled(ID_EDIT_SELECT_ALL));
}

// Records the cache hints a virtual grid sends before and after it reads a block of cells.
class HintParent : public CWnd {
public:
    std::vector<std::string> hints;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == GVN_ODCACHEHINT) {
            const CellRange& r = reinterpret_cast<const GridCacheHint*>(lParam)->range;
            hints.push_back(std::to_string(r.GetMinRow()) + "," + std::to_string(r.GetMinCol()) + "-" +
                            std::to_string(r.GetMaxRow()) + "," + std::to_string(r.GetMaxCol()));
        }
        *result = 0;
        return TRUE;
    }
};

BOOL VirtualText(GridItem* item, LPARAM, int) {
    item->text = (L"v" + std::to_wstring(item->row) + L"." + std::to_wstring(item->column)).c_str();
    return TRUE;
}

TEST_F(GridClipboardTest, AVirtualGridCopiesWhatItsCallbackGivesBetweenTwoCacheHints) {
    HintParent owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CGridCtrl virtualGrid;
    ASSERT_TRUE(virtualGrid.Create(CRect(0, 0, 300, 200), &owner, kGridId, WS_CHILD | WS_VISIBLE));
    virtualGrid.SetVirtualMode(TRUE);
    virtualGrid.SetCallbackFunc(&VirtualText, 0);
    ASSERT_TRUE(virtualGrid.SetRowCount(4) && virtualGrid.SetColumnCount(4));
    ASSERT_TRUE(virtualGrid.SetFixedRowCount(1) && virtualGrid.SetFixedColumnCount(1));
    virtualGrid.SetSelectedRange(1, 1, 2, 2);
    owner.hints.clear();
    ::SendMessage(virtualGrid.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_EDIT_COPY, 0), 0);
    EXPECT_EQ(host::win::clipboardText(), "v1.1\tv1.2\r\nv2.1\tv2.2");
    EXPECT_EQ(owner.hints, (std::vector<std::string>{"1,1-2,2", "-1,-1--1,-1"}));
    virtualGrid.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace
} // namespace gridview
