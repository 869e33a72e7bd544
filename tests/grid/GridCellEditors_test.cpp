// The check-box cell, the combo-box cell and the picture cell with their in-place editors, driven the
// way a user drives them: paint, mouse buttons, keys and list choices sent to the windows.
#include <regex>

#include "GridModel_fixture.h"
#include "grid/GridCellComboEx.h"

namespace gridmodel {
namespace {

// Drives check-box, combo-box and picture cells through window messages and checks the resulting
// cell state, editor window and parent notifications. Two free functions do the observing: one
// finds the open editor by its control id, the other reads a drawn box from a paint log.
// GridCellEditorTest adds mouse presses and a ready check cell, and the combo and picture fixtures
// derive from it. Their Make helpers build a 3 x 3 grid, clear the parent's log and only then open
// the list on cell (1, 1). Tests that end an edit pump the queue before they look at the result.
CWnd* Editor(CGridCtrl& g) { return g.GetDlgItem(IDC_INPLACE_CONTROL); }

// The rectangle of the first "DrawFrameControl(l,t,r,b,...)" in a paint log.
CRect FirstFrameControl(const std::vector<std::string>& log) {
    // Captures four signed integers, since a rectangle may have negative coordinates.
    // regex_match() must cover the whole line, hence the optional leading blanks and the trailing
    // .* for the remaining arguments.
    const std::regex call(R"(\s*DrawFrameControl\((-?\d+),(-?\d+),(-?\d+),(-?\d+),.*)");
    for (const std::string& line : log) {
        std::smatch m;
        if (std::regex_match(line, m, call))
            return CRect(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
    }
    // Without a matching line the result is an empty rectangle, which a caller can detect with
    // IsRectEmpty().
    return CRect();
}

// Base of all the fixtures here. It leaves the grid to the tests, so Press() may be used only
// after a Make helper has run.
class GridCellEditorTest : public GridModelTest {
protected:
    // Takes client coordinates of the grid, as GetCellRect() and the paint log give them. The
    // button is marked as held on the way down and no longer on the way up, and the queue is
    // emptied so that the click's effects are complete on return.
    void Press(CPoint p) {
        grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        host::testing::pumpMessages();
    }
    // A grid with a check cell at (1, 1), painted once; returns the box's rectangle.
    CRect MakeCheck() {
        // Each call builds the grid anew, so a test can call this again to drop the states it set
        // before.
        Make(3, 3);
        // At 80 x 30 the cell is larger than the box, which leaves room for a click that is inside
        // the cell but beside the box.
        grid->SetColumnWidth(1, 80);
        grid->SetRowHeight(1, 30);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
        check = static_cast<CGridCellCheck*>(grid->GetCell(1, 1));
        check->SetClickEdit(0);
        // The box is taken from what was really painted rather than computed, so presses land
        // where a user would see it.
        return FirstFrameControl(host::win::paint(grid->m_hWnd));
    }
    // Null until MakeCheck() has run. It points at a cell of the current grid and is fetched again
    // on each call.
    CGridCellCheck* check = nullptr;
};

TEST_F(GridCellEditorTest, ACheckBoxIsCentredInTheCellAndToggledByAClickOnIt) {
    const CRect box = MakeCheck();
    ASSERT_FALSE(box.IsRectEmpty());
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(1, 1, cell));
    const int size = GetSystemMetrics(SM_CXHSCROLL);
    EXPECT_EQ(box.Width(), size);
    EXPECT_EQ(box.Height(), size);
    // The box sits one margin to the right of the cell's centre; the tolerance of 1 absorbs the
    // halving of odd widths.
    EXPECT_NEAR(box.CenterPoint().x, cell.CenterPoint().x + static_cast<int>(check->GetMargin()), 1);

    // Two presses are needed to show a toggle: the first sets the check, the second clears it
    // again.
    Press(box.CenterPoint());
    EXPECT_TRUE(check->GetCheck());
    Press(box.CenterPoint());

    EXPECT_FALSE(check->GetCheck());
    // A click beside the box toggles nothing; the box is not marked modified and sends no notification.
    Press(CPoint(cell.right - 1, cell.top + 1));
    EXPECT_FALSE(check->GetCheck());
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridCellEditorTest, AReadOnlyCheckCellOrALockedGridToggleNothing) {
    CRect box = MakeCheck();
    // Only the flag is added; the cell keeps its other state bits.
    grid->SetItemState(1, 1, grid->GetItemState(1, 1) | GridCellState::ReadOnly);
    Press(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck());

    // Starts over with a fresh grid, as otherwise the ReadOnly flag from above would block the
    // click and hide whether locking the grid does so too.
    box = MakeCheck();
    grid->SetEditable(FALSE);
    Press(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck());
}

TEST_F(GridCellEditorTest, SetCheckReturnsThePreviousStateAndDrawsTheCheckedBox) {
    MakeCheck();
    // The return value is the state before the call: FALSE on the first, TRUE on the second,
    // although both set TRUE.
    EXPECT_FALSE(check->SetCheck(TRUE));
    EXPECT_TRUE(check->SetCheck(TRUE));
    // Every frame-control line overwrites the flag, so the last one decides. The pattern is
    // DFC_BUTTON (4) with DFCS_CHECKED (1024) and nothing else.
    bool checkedDrawn = false;
    for (const std::string& line : host::win::paint(grid->m_hWnd))
        if (line.find("DrawFrameControl(") != std::string::npos) checkedDrawn = line.find(",4,1024)") != std::string::npos;
    EXPECT_TRUE(checkedDrawn);
    // A check cell that was never drawn changes state all the same.
    CGridCellCheck fresh;
    EXPECT_FALSE(fresh.SetCheck(TRUE));
    EXPECT_TRUE(fresh.GetCheck());
}

TEST_F(GridCellEditorTest, TheCheckCellsTextStartsBehindTheBox) {
    MakeCheck();
    // The text gives way to the box, which is as wide as a scroll bar arrow, and to one margin on
    // each side of it.
    const int room = GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(check->GetMargin());
    CRect rect(0, 0, 100, 20);
    ASSERT_TRUE(check->GetTextRect(rect));
    EXPECT_EQ(rect.left, room);
    CRect narrow(0, 0, 5, 20);
    ASSERT_TRUE(check->GetTextRect(narrow));
    EXPECT_EQ(narrow.left, 5);  // never past the right edge
    CClientDC dc(grid.get());
    CGridCell plain;
    // The plain cell takes over the check cell's contents, which makes its extent the measure
    // without the box.
    plain = *check;
    const CSize ordinary = plain.GetCellExtent(&dc);
    // Must grow by the same amount GetTextRect() takes away, or a column sized to its contents
    // would cut the text off.
    EXPECT_EQ(check->GetCellExtent(&dc).cx, ordinary.cx + room);
}

// ---- combo cells

class GridComboTest : public GridCellEditorTest {
protected:
    // Returns the cell in the middle of an edit. Options, style and text must all be set before
    // BeginCellEdit(), because the list is built from them at that point.
    CGridCellCombo* MakeCombo(DWORD style, const wchar_t* text, std::vector<CString> options) {
        Make(3, 3);
        grid->SetRowHeight(1, 20);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
        auto* combo = static_cast<CGridCellCombo*>(grid->GetCell(1, 1));
        combo->SetOptions(options);
        combo->SetStyle(style);
        grid->SetItemText(1, 1, text);
        grid->SetFocusCell(1, 1);
        // Drops whatever the preparation logged, so that the counts refer to this edit alone.
        parent.log.clear();
        grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
        return combo;
    }
    CComboBox* List() { return dynamic_cast<CComboBox*>(Editor(*grid)); }
};

TEST_F(GridComboTest, TheListOpensBelowTheCellWithTheChoicesAndThePrefixSelected) {
    CGridCellCombo* combo = MakeCombo(CBS_DROPDOWNLIST, L"方案1", {L"方案1", L"方案10", L"方案2"});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 3);
    // Two entries begin with 方案1; the first of them, index 0, must be selected.
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_TRUE(list->GetDroppedState());
    CRect rect;
    list->GetWindowRect(rect);
    // Row height 20 less 1 gives 19 for the closed part; four such rows below it bring the sum to
    // 95, and a scroll bar's height comes on top.
    EXPECT_EQ(rect.Height(), 20 - 1 + 4 * (20 - 1) + GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(CWnd::GetFocus(), list);
    EXPECT_EQ(combo->GetEditWnd(), nullptr);  // a drop-down list has no edit part
    EXPECT_TRUE(combo->IsEditing());
    // While open the cell shows no text.
    for (const std::string& line : host::win::paint(grid->m_hWnd)) EXPECT_EQ(line.find("方案1"), std::string::npos);
}

TEST_F(GridComboTest, ChoosingAnItemEndsTheEditWithThatText) {
    CGridCellCombo* combo = MakeCombo(CBS_DROPDOWNLIST, L"方案1", {L"方案1", L"方案10", L"方案2"});
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"方案2"));
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"方案2");
    EXPECT_EQ(Editor(*grid), nullptr);
    EXPECT_FALSE(combo->IsEditing());
    // Exactly one report: closing the list also moves the focus, and that must not count as a
    // second end of the edit.
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 1);
}

TEST_F(GridComboTest, EscapeEndsTheEditWithTheInitialText) {
    MakeCombo(CBS_DROPDOWNLIST, L"方案10", {L"方案1", L"方案10", L"方案2"});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    list->SetCurSel(2);  // moved in the list, not chosen
    // The editor acts on the release of the key, so WM_KEYUP alone is enough to end the edit.
    list->SendMessage(WM_KEYUP, VK_ESCAPE, 0);
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"方案10");
    EXPECT_EQ(Editor(*grid), nullptr);
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 0);  // nothing changed
}

TEST_F(GridComboTest, ADropDownComboKeepsAnUnlistedTextInItsEditPart) {
    CGridCellCombo* combo = MakeCombo(CBS_DROPDOWN, L"其他", {L"甲", L"乙"});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurSel(), -1);
    CString text;
    list->GetWindowText(text);
    EXPECT_EQ(text, CString(L"其他"));
    EXPECT_NE(combo->GetEditWnd(), nullptr);
    // Enter takes the text from the edit part, so an entry that is not in the list survives the
    // edit.
    list->SendMessage(WM_KEYUP, VK_RETURN, 0);
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"其他");
    EXPECT_FALSE(combo->IsEditing());
}

TEST_F(GridComboTest, TypingIntoADropDownComboReplacesItsText) {
    Make(3, 3);
    ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
    auto* combo = static_cast<CGridCellCombo*>(grid->GetCell(1, 1));
    combo->SetOptions({L"甲", L"乙"});
    grid->SetFocusCell(1, 1);
    // The character is passed as the key that starts the edit; it replaces the cell's old text
    // instead of being appended.
    grid->BeginCellEdit(1, 1, CPoint(-1, -1), 'x');
    host::testing::pumpMessages();
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    CString text;
    list->GetWindowText(text);
    EXPECT_EQ(text, CString(L"x"));
    list->SendMessage(WM_KEYUP, VK_RETURN, 0);
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"x");
}

TEST_F(GridComboTest, TheDropWidthIsCappedAt200Pixels) {
    // Eighty wide characters need far more than 200 pixels, so the width found below is the limit
    // itself.
    MakeCombo(CBS_DROPDOWNLIST, L"", {L"短", CString(L'长', 80)});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetDroppedWidth(), 200);
    list->SendMessage(WM_KEYUP, VK_ESCAPE, 0);
    host::testing::pumpMessages();
}

TEST_F(GridComboTest, AComboCellIsWiderAndAtLeastAScrollBarHigh) {
    Make(2, 2);
    ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
    CGridCellBase* combo = grid->GetCell(1, 1);
    CGridCell plain;
    // Gives an ordinary cell the same contents, so the difference in width is the drop-down
    // button's share alone.
    plain = *combo;
    CClientDC dc(grid.get());
    const CSize ordinary = plain.GetCellExtent(&dc);
    const CSize extent = combo->GetCellExtent(&dc);
    EXPECT_EQ(extent.cx, ordinary.cx + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GE(extent.cy, GetSystemMetrics(SM_CYHSCROLL));
    auto* cell = static_cast<CGridCellCombo*>(combo);
    cell->SetOptions({L"a", L"b"});
    cell->SetOptions({L"c"});
    // The second call replaced a and b, so only c is left.
    EXPECT_EQ(cell->GetOptions().size(), 1u);
    EXPECT_EQ(cell->GetStyle(), static_cast<DWORD>(CBS_DROPDOWN));
}

// ---- picture cells

class GridPictureTest : public GridCellEditorTest {
protected:
    // Runs before each test, so the bitmaps exist by the time MakePicture() names their ids in
    // SetImageOptions().
    void SetUp() override {
        GridCellEditorTest::SetUp();
        HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
        for (int id = 9201; id <= 9203; ++id) win::RegisterBitmap(module, id, 32, 12);
    }
    // The width is handed on by address, and its fraction matters: 31.9 is cut to 31, which the
    // first picture test checks.
    GridCellComboEx* MakePicture(int image, double width = 31.9) {
        Make(3, 3);
        grid->SetRowHeight(1, 20);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(GridCellComboEx)));
        auto* cell = static_cast<GridCellComboEx*>(grid->GetCell(1, 1));
        cell->SetImageOptions({9201, 9202, 9203}, &width);
        cell->SetStyle(CBS_DROPDOWNLIST);
        cell->SetImageValue(1);
        // Decides the choice selected on opening, so it has to precede BeginCellEdit(); -1 opens
        // the list with no selection.
        grid->SetItemImage(1, 1, image);
        grid->SetFocusCell(1, 1);
        parent.log.clear();
        grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
        return cell;
    }
    CComboBoxEx* List() { return dynamic_cast<CComboBoxEx*>(Editor(*grid)); }
};

TEST_F(GridPictureTest, ThreeBitmapsGiveThreeNumberedChoicesOfTruncatedWidth) {
    GridCellComboEx* cell = MakePicture(1);
    CComboBoxEx* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Room for eight characters is plenty, since the choices are labelled only 0, 1 and 2.
        wchar_t text[8] = {};
        COMBOBOXEXITEMW item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = text;
        item.cchTextMax = 8;
        ASSERT_TRUE(list->GetItem(&item));
        EXPECT_EQ(std::wstring(text), std::to_wstring(i));
        EXPECT_EQ(item.iImage, i);
        EXPECT_EQ(item.iSelectedImage, i);
    }
    EXPECT_EQ(list->GetCurSel(), 1);
    ASSERT_NE(list->GetImageList(), nullptr);
    int cx = 0, cy = 0;
    list->GetImageList()->GetImageSize(cx, cy);
    EXPECT_EQ(cx, 31);
    CRect rect;
    list->GetWindowRect(rect);
    // Here the drop-down counts just its three choices, 19 each, where the text combo allows for
    // one row more.
    EXPECT_EQ(rect.Height(), 19 + 3 * 19 + GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(cell->GetEditWnd(), nullptr);
}

TEST_F(GridPictureTest, ChoosingAPictureStoresItsIndexAsTheImage) {
    GridCellComboEx* cell = MakePicture(0);
    // Chooses by zero-based position, so "#2" is the third picture and is stored as image 2.
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(1, 1), 2);
    EXPECT_EQ(Text(1, 1), L"r1c1");  // the text is not touched
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridPictureTest, EscapeOnACellWithoutPictureReportsNone) {
    MakePicture(-1);
    CComboBoxEx* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurSel(), -1);
    list->SetFocus();  // the user clicks into the list, which does not take the focus by itself
    list->SendMessage(WM_KEYUP, VK_ESCAPE, 0);
    host::testing::pumpMessages();
    // Ending the edit with nothing selected has to keep -1, as 0 would be the first picture.
    EXPECT_EQ(grid->GetItemImage(1, 1), -1);
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridPictureTest, TheColumnModifyFlagFillsTheWholeColumnWithThePicture) {
    GridCellComboEx* cell = MakePicture(0);
    // Must be set before the choice is made, as the choice is what writes the picture to the
    // cells.
    cell->SetColumnModify(1);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#1"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(0, 1), -1);  // the heading row stays
    EXPECT_EQ(grid->GetItemImage(1, 1), 1);
    EXPECT_EQ(grid->GetItemImage(2, 1), 1);
}

}  // namespace
}  // namespace gridmodel
