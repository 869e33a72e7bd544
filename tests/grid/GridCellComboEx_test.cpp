// The picture cell and its extended-combo editor, driven through keys and list choices.
#include "GridModel_fixture.h"
#include "grid/GridCellComboEx.h"

namespace gridmodel {
namespace {

// Opens the in-place picture list on cell (1, 1) of a 3 x 3 grid and checks what a choice, Escape,
// a refusal or a change of rows leaves behind. SetUp() registers the bitmaps first, MakePicture()
// then builds the cell and opens its list, and List() finds that list for as long as it is open.
// Tests pump the message queue after ending the edit and only then read the image index, the
// editor and the parent's log. In that log a finished edit appears as "-176 row,col".
class GridPictureTest : public GridCellEditorTest {
protected:
    void SetUp() override {
        GridCellEditorTest::SetUp();
        HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
        // These ids must match the ones MakePicture() passes to SetImageOptions().
        for (int id = 9201; id <= 9203; ++id) win::RegisterBitmap(module, id, 32, 12);
    }
    // Returns the cell with its list already open. An image of -1 means that the cell has no
    // picture.
    GridCellComboEx* MakePicture(int image, double width = 31.9) {
        Make(3, 3);
        grid->SetRowHeight(1, 20);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(GridCellComboEx)));
        auto* cell = static_cast<GridCellComboEx*>(grid->GetCell(1, 1));
        cell->SetImageOptions({9201, 9202, 9203}, &width);
        cell->SetStyle(CBS_DROPDOWNLIST);
        cell->SetImageValue(1);
        // Set before the edit begins, because the list takes its selection from it: image 1 opens
        // with choice 1 selected, -1 with none.
        grid->SetItemImage(1, 1, image);
        grid->SetFocusCell(1, 1);
        // Cleared last, so the log counts in the tests cover only the edit that starts on the next
        // line.
        parent.log.clear();
        grid->BeginCellEdit(1, 1, CPoint(-1, -1), VK_LBUTTON);
        return cell;
    }
    // Gives nullptr both when no editor is open and when the open one is of another class.
    CComboBoxEx* List() { return dynamic_cast<CComboBoxEx*>(Editor(*grid)); }
};

TEST_F(GridPictureTest, ThreeBitmapsGiveThreeNumberedChoicesOfTruncatedWidth) {
    GridCellComboEx* cell = MakePicture(1);
    CComboBoxEx* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        wchar_t text[8] = {};
        COMBOBOXEXITEMW item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        // GetItem() copies the text into a buffer of the caller's, so both the pointer and its
        // capacity have to be set before the call.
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
    // The default width of 31.9 tells truncation from rounding: truncated it is 31, rounded it
    // would be 32.
    EXPECT_EQ(cx, 31);
    CRect rect;
    list->GetWindowRect(rect);
    // The row is 20 high and loses 1, so the closed part and each of the three choices take 19.
    // That makes 76 plus the height of a scroll bar.
    EXPECT_EQ(rect.Height(), 19 + 3 * 19 + GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(cell->GetEditWnd(), nullptr);
}

TEST_F(GridPictureTest, ChoosingAPictureStoresItsIndexAsTheImage) {
    GridCellComboEx* cell = MakePicture(0);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(1, 1), 2);
    EXPECT_EQ(Text(1, 1), L"r1c1");  // the text is not touched
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridPictureTest, APictureTheParentRefusesIsReportedOnceAndTheOldPictureStays) {
    MakePicture(0);
    CComboBoxEx* list = List();
    ASSERT_NE(list, nullptr);
    list->SetFocus();  // clicked into, so closing the list takes the focus from it
    // The parent now turns down the end of the edit, so picture 2 must not reach the cell.
    parent.refuseCode = static_cast<UINT>(GVN_ENDLABELEDIT);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(Editor(*grid), nullptr);
    EXPECT_EQ(grid->GetItemImage(1, 1), 0);
    // Two entries would mean that losing the focus ended the same edit again.
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 1,1"), 1);
}

TEST_F(GridPictureTest, APictureChosenAfterRowsChangedGoesToTheCellTheListIsOpenOn) {
    // The list does not take the focus, so a dialog button can change the rows while it stays open.
    GridCellComboEx* cell = MakePicture(0);
    // The new row pushes the edited cell from (1, 1) to (2, 1) while its list stays open; the next
    // line confirms that it is the same cell object.
    ASSERT_EQ(grid->InsertRow(L"new", 1), 1);
    ASSERT_EQ(grid->GetCell(2, 1), cell);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(2, 1), 2);
    // The inserted row now holds (1, 1); a position remembered from the opening of the list would
    // have put the picture here.
    EXPECT_EQ(grid->GetItemImage(1, 1), -1);
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(std::count(parent.log.begin(), parent.log.end(), "-176 2,1"), 1);
}

TEST_F(GridPictureTest, APictureChosenAfterItsRowWentChangesNoCell) {
    MakePicture(0);
    // Gives row 2 a picture of its own. After the deletion that row is row 1, and a stray choice
    // would turn its 1 into 2.
    grid->SetItemImage(2, 1, 1);
    ASSERT_TRUE(grid->DeleteRow(1));
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(1, 1), 1);  // the former row 2 keeps its picture
    EXPECT_EQ(Editor(*grid), nullptr);
    // Matches the code with any cell, as a wrong report need not name (1, 1).
    EXPECT_EQ(std::count_if(parent.log.begin(), parent.log.end(),
                            [](const std::string& line) { return line.rfind("-176 ", 0) == 0; }),
              0);
}

TEST_F(GridPictureTest, TypingIntoTheGridWhileThePictureListIsOpenOpensNoSecondList) {
    // The picture list leaves the focus with the grid, so keys and presses still reach the grid.
    MakePicture(0);
    grid->SetFocus();
    // Both the character and F2 would normally start an edit on the focus cell.
    grid->SendMessage(WM_CHAR, L'a', 0);
    grid->SendMessage(WM_KEYDOWN, VK_F2, 0);
    EXPECT_EQ(EditorCount(*grid), 1);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#2"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(1, 1), 2);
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
    // Having no selection must come back as -1; taking it for index 0 would give the cell the
    // first picture.
    EXPECT_EQ(grid->GetItemImage(1, 1), -1);
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridPictureTest, TheColumnModifyFlagFillsTheWholeColumnWithThePicture) {
    GridCellComboEx* cell = MakePicture(0);
    cell->SetColumnModify(1);
    ASSERT_TRUE(host::win::userChoose(grid->m_hWnd, IDC_INPLACE_CONTROL, L"#1"));
    host::testing::pumpMessages();
    EXPECT_EQ(grid->GetItemImage(0, 1), -1);  // the heading row stays
    EXPECT_EQ(grid->GetItemImage(1, 1), 1);
    EXPECT_EQ(grid->GetItemImage(2, 1), 1);
}

}  // namespace
}  // namespace gridmodel
