// The combo-box cell and its in-place list, driven through keys and list choices sent to the windows.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

// Opens the combo cell's in-place list on cell (1, 1) and follows an edit to its end by choice,
// Enter, Escape, refusal or destruction of the grid. MakeCombo() prepares the cell, clears the
// parent's log and opens the list, and List() finds the open control. Tests that need another
// opening key or no editor build their grid directly. After an edit ends, the queue is pumped
// before the cell text, the editor and the "-176 row,col" log lines are read.
class GridComboTest : public GridCellEditorTest {
protected:
    CGridCellCombo* MakeCombo(DWORD style, const wchar_t* text, std::vector<CString> options) {
        Make(3, 3);
        grid->SetRowHeight(1, 20);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
        auto* combo = static_cast<CGridCellCombo*>(grid->GetCell(1, 1));
        combo->SetOptions(options);
        combo->SetStyle(style);
        // The text goes in before the edit begins, since the list picks its initial selection from
        // it.
        grid->SetItemText(1, 1, text);
        grid->SetFocusCell(1, 1);
        parent.log.clear();
        // VK_LBUTTON opens the list as a mouse press does, leaving the text alone; a character
        // passed here instead would replace it.
        grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
        return combo;
    }
    // nullptr once the editor has closed, which is why tests assert the result before using it.
    CComboBox* List() { return dynamic_cast<CComboBox*>(Editor(*grid)); }
};

TEST_F(GridComboTest, TheListOpensBelowTheCellWithTheChoicesAndThePrefixSelected) {
    CGridCellCombo* combo = MakeCombo(CBS_DROPDOWNLIST, L"方案1", {L"方案1", L"方案10", L"方案2"});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 3);
    // 方案1 is also the beginning of 方案10, so index 0 shows that the earlier entry is taken.
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_TRUE(list->GetDroppedState());
    CRect rect;
    list->GetWindowRect(rect);
    // The closed part takes 20 - 1 = 19 and the drop-down four rows of 19, one more than the three
    // choices: 95 in all, plus the height of a scroll bar.
    EXPECT_EQ(rect.Height(), 20 - 1 + 4 * (20 - 1) + GetSystemMetrics(SM_CYHSCROLL));
    // Unlike the picture list, this one takes the focus as soon as it opens.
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
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 1);
}

TEST_F(GridComboTest, AChoiceTheParentRefusesIsReportedOnceAndTheOldTextStays) {
    // Closing the list takes the focus from it; that must not end the edit a second time and offer the
    // refused choice again.
    MakeCombo(CBS_DROPDOWNLIST, L"方案1", {L"方案1", L"方案10", L"方案2"});
    // The refusal concerns the end of the edit, so the list still closes and only the new text is
    // dropped.
    parent.refuseCode = static_cast<UINT>(GVN_ENDLABELEDIT);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"方案2"));
    host::testing::pumpMessages();
    EXPECT_EQ(Editor(*grid), nullptr);
    EXPECT_EQ(Text(1, 1), L"方案1");
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 1);
}

TEST_F(GridComboTest, ASecondEditOfAnOpenComboCellOpensNoSecondList) {
    MakeCombo(CBS_DROPDOWNLIST, L"方案1", {L"方案1", L"方案10", L"方案2"});
    // Asks for an edit on a cell whose list is already open; the first list must stay the only one
    // and still accept a choice.
    grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
    EXPECT_EQ(EditorCount(*grid), 1);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"方案2"));
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"方案2");
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridComboTest, AGridDestroyedWhileItsListIsOpenReportsNothing) {
    MakeCombo(CBS_DROPDOWN, L"甲", {L"甲", L"乙"});
    ASSERT_NE(Editor(*grid), nullptr);
    // Destroys the grid together with its open list. From here on only the parent may be used, and
    // its log must show no finished edit.
    grid.reset();
    host::testing::pumpMessages();
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 0);
}

TEST_F(GridComboTest, EscapeEndsTheEditWithTheInitialText) {
    MakeCombo(CBS_DROPDOWNLIST, L"方案10", {L"方案1", L"方案10", L"方案2"});
    CComboBox* list = List();
    ASSERT_NE(list, nullptr);
    // Setting the selection from code sends no selection notification, so the cell hears of no
    // choice.
    list->SetCurSel(2);  // moved in the list, not chosen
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
    // No entry matches 其他, so nothing is selected and the text can live only in the edit part.
    EXPECT_EQ(list->GetCurSel(), -1);
    CString text;
    list->GetWindowText(text);
    EXPECT_EQ(text, CString(L"其他"));
    EXPECT_NE(combo->GetEditWnd(), nullptr);
    list->SendMessage(WM_KEYUP, VK_RETURN, 0);
    host::testing::pumpMessages();
    EXPECT_EQ(Text(1, 1), L"其他");
    EXPECT_FALSE(combo->IsEditing());
}

TEST_F(GridComboTest, TypingIntoADropDownComboReplacesItsText) {
    // Built by hand because MakeCombo() always opens with VK_LBUTTON, whereas here the opening key
    // is the character itself. No style is set, so the cell's default, CBS_DROPDOWN, supplies the
    // edit part.
    Make(3, 3);
    ASSERT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
    auto* combo = static_cast<CGridCellCombo*>(grid->GetCell(1, 1));
    combo->SetOptions({L"甲", L"乙"});
    grid->SetFocusCell(1, 1);
    grid->BeginCellEdit(1, 1, CPoint(-1, -1), 'x');
    // Pumped before reading, so that a character delivered through the queue has arrived.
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
    // The second entry repeats one wide character 80 times, far more than 200 pixels can hold, so
    // the cap and not the text decides the width.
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
    // Assigning to an ordinary cell carries the contents over, so the two extents differ only by
    // what the combo cell adds.
    plain = *combo;
    CClientDC dc(grid.get());
    const CSize ordinary = plain.GetCellExtent(&dc);
    const CSize extent = combo->GetCellExtent(&dc);
    EXPECT_EQ(extent.cx, ordinary.cx + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GE(extent.cy, GetSystemMetrics(SM_CYHSCROLL));
    auto* cell = static_cast<CGridCellCombo*>(combo);
    cell->SetOptions({L"a", L"b"});
    cell->SetOptions({L"c"});
    // One entry, not three: a second SetOptions() replaces the earlier list instead of adding to
    // it.
    EXPECT_EQ(cell->GetOptions().size(), 1u);
    // SetStyle() was not called, so this is the default style.
    EXPECT_EQ(cell->GetStyle(), static_cast<DWORD>(CBS_DROPDOWN));
}

}  // namespace
}  // namespace gridmodel
