// The cell model: fall-backs to the default cell, copying, fonts, the default cells' measuring, the text
// rectangle and the extents.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

LOGFONTW Font(const wchar_t* face, LONG height, LONG escapement = 0) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfWeight = FW_NORMAL;
    std::wcsncpy(font.lfFaceName, face, 31);
    return font;
}

TEST_F(GridModelTest, UnsetAttributesComeFromTheDefaultCellOfTheCellsKind) {
    Make(3, 3);
    CGridCellBase* cell = grid->GetCell(1, 1);
    CGridCellBase* fixedCell = grid->GetCell(0, 1);
    CGridCellBase* def = grid->GetDefaultCell(FALSE, FALSE);
    CGridCellBase* fixedDef = grid->GetDefaultCell(TRUE, FALSE);
    EXPECT_EQ(cell->GetDefaultCell(), def);
    EXPECT_EQ(fixedCell->GetDefaultCell(), fixedDef);

    // A new cell takes its default cell's format as its own; unset, it follows the default cell.
    EXPECT_EQ(cell->GetFormat(), def->GetFormat());
    cell->SetFormat(0xFFFFFFFF);
    def->SetFormat(DT_RIGHT | DT_SINGLELINE);
    def->SetMargin(9);
    EXPECT_EQ(cell->GetFormat(), static_cast<DWORD>(DT_RIGHT | DT_SINGLELINE));
    EXPECT_EQ(cell->GetMargin(), 9u);
    EXPECT_EQ(cell->GetFont(), def->GetFont());
    EXPECT_TRUE(cell->IsDefaultFont());

    cell->SetFormat(DT_CENTER);
    cell->SetMargin(2);
    def->SetFormat(DT_LEFT);
    EXPECT_EQ(cell->GetFormat(), static_cast<DWORD>(DT_CENTER));
    EXPECT_EQ(cell->GetMargin(), 2u);
    cell->SetFormat(0xFFFFFFFF);  // unset again: follows the default cell
    cell->SetMargin(0xFFFFFFFF);
    EXPECT_EQ(cell->GetFormat(), static_cast<DWORD>(DT_LEFT));
    EXPECT_EQ(cell->GetMargin(), 9u);

    CGridCell loose;  // no grid: nothing to fall back on
    EXPECT_EQ(loose.GetFormat(), 0u);
    EXPECT_EQ(loose.GetMargin(), 0u);
    EXPECT_EQ(loose.GetFont(), nullptr);
    EXPECT_EQ(loose.GetFontObject(), nullptr);
    EXPECT_EQ(loose.GetDefaultCell(), nullptr);
}

TEST_F(GridModelTest, ACopyKeepsTheEffectiveFormatAndMarginWhenTheDefaultsChange) {
    Make(3, 3);
    CGridCellBase* def = grid->GetDefaultCell(FALSE, FALSE);
    def->SetFormat(DT_RIGHT);
    def->SetMargin(7);
    CGridCellBase* source = grid->GetCell(1, 1);
    source->SetFormat(0xFFFFFFFF);
    source->SetTextClr(RGB(1, 2, 3));
    source->SetData(42);
    source->SetImage(3);
    CGridCell copy;
    copy = *source;
    def->SetFormat(DT_LEFT);
    def->SetMargin(1);
    EXPECT_EQ(copy.GetFormat(), static_cast<DWORD>(DT_RIGHT));
    EXPECT_EQ(copy.GetMargin(), 7u);
    EXPECT_STREQ(copy.GetText(), L"r1c1");
    EXPECT_EQ(copy.GetTextClr(), RGB(1, 2, 3));
    EXPECT_EQ(copy.GetBackClr(), CLR_DEFAULT);
    EXPECT_EQ(copy.GetData(), 42);
    EXPECT_EQ(copy.GetImage(), 3);
    EXPECT_EQ(copy.GetGrid(), grid.get());
    EXPECT_TRUE(copy.IsDefaultFont());
    CGridCell& same = copy;
    copy = same;  // copying onto itself changes nothing
    EXPECT_STREQ(copy.GetText(), L"r1c1");
}

TEST_F(GridModelTest, TheSharedFontObjectIsRebuiltForEachAskingCell) {
    Make(3, 3);
    const LOGFONTW arial = Font(L"Arial", -20);
    const LOGFONTW song = Font(L"宋体", -12);
    grid->SetItemFont(1, 1, &arial);
    grid->SetItemFont(1, 2, &song);
    CFont* first = grid->GetCell(1, 1)->GetFontObject();
    LOGFONTW seen{};
    first->GetLogFont(&seen);
    EXPECT_EQ(std::wstring(seen.lfFaceName), L"Arial");
    CFont* second = grid->GetCell(1, 2)->GetFontObject();
    EXPECT_EQ(first, second);
    first->GetLogFont(&seen);
    EXPECT_EQ(std::wstring(seen.lfFaceName), L"宋体");  // the first cell's object now holds the second font
    EXPECT_EQ(seen.lfHeight, -12);
    // A cell without its own font uses its default cell's object; clearing the font frees the record.
    EXPECT_EQ(grid->GetCell(2, 2)->GetFontObject(), grid->GetDefaultCell(FALSE, FALSE)->GetFontObject());
    grid->SetItemFont(1, 1, nullptr);
    EXPECT_TRUE(grid->GetCell(1, 1)->IsDefaultFont());
}

TEST_F(GridModelTest, ADefaultCellIgnoresStateAndDataAndIsReadOnly) {
    Make(2, 2);
    CGridCellBase* def = grid->GetDefaultCell(TRUE, TRUE);
    def->SetState(GridCellState::Selected);
    def->SetData(5);
    EXPECT_EQ(def->GetState(), static_cast<DWORD>(GridCellState::ReadOnly));
    EXPECT_EQ(def->GetData(), 0);
    EXPECT_TRUE(def->IsReadOnly());
}

TEST_F(GridModelTest, TheDefaultCellIsMeasuredFromItsFont) {
    CGridDefaultCell def;
    // The margin is one blank; the size is fourteen characters wide and one and a half lines high.
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(def.GetFontObject());
    const CSize line = dc.GetTextExtent(CString(L"X"));
    dc.SelectObject(old);
    EXPECT_GT(def.GetMargin(), 0u);
    EXPECT_EQ(def.GetWidth(), 14 * static_cast<int>(def.GetMargin()));
    EXPECT_EQ(def.GetHeight(), line.cy * 3 / 2);
    EXPECT_EQ(def.GetFormat(), static_cast<DWORD>(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS));

    // A larger font gives a larger cell; a null font changes nothing.
    const int width = def.GetWidth();
    const LOGFONTW big = Font(L"Arial", -40);
    def.SetFont(&big);
    EXPECT_GT(def.GetWidth(), width);
    const int bigWidth = def.GetWidth();
    def.SetFont(nullptr);
    EXPECT_EQ(def.GetWidth(), bigWidth);
    EXPECT_EQ(def.GetFont()->lfHeight, -40);
}

TEST_F(GridModelTest, TheTextRectangleMakesRoomForAnImageOfTheGridWideList) {
    Make(3, 3);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 12, ILC_MASK, 4, 1));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 64, 12));
    ASSERT_EQ(images.Add(&bitmap, RGB(255, 255, 255)), 0);
    CGridCellBase* cell = grid->GetCell(1, 1);
    cell->SetMargin(2);

    CRect rect(10, 0, 100, 20);
    EXPECT_TRUE(cell->GetTextRect(rect));
    EXPECT_EQ(rect.left, 10);  // no image index: unchanged

    cell->SetImage(1);
    // A column image list is looked up under the recorded column (-1 for a stored cell): no room taken.
    grid->SetColumnImageLists({{1, &images}});
    rect = CRect(10, 0, 100, 20);
    EXPECT_TRUE(cell->GetTextRect(rect));
    EXPECT_EQ(rect.left, 10);
    // The grid-wide list is used whatever the column.
    grid->SetImageList(&images);
    rect = CRect(10, 0, 100, 20);
    EXPECT_TRUE(cell->GetTextRect(rect));
    EXPECT_EQ(rect.left, 10 + 16 + 1 + 2);
    // An index beyond the list's pictures takes no room.
    cell->SetImage(9);
    rect = CRect(10, 0, 100, 20);
    EXPECT_TRUE(cell->GetTextRect(rect));
    EXPECT_EQ(rect.left, 10);
    grid->SetImageList(nullptr);
}

TEST_F(GridModelTest, TextExtentsAddTheMarginsAndTurnWithTheFont) {
    Make(3, 3);
    CGridCellBase* cell = grid->GetCell(1, 1);
    cell->SetMargin(3);
    CClientDC dc(grid.get());
    CFont* old = dc.SelectObject(cell->GetFontObject());
    const CSize plain = dc.GetTextExtent(CString(L"abcd"));
    dc.SelectObject(old);

    EXPECT_EQ(cell->GetTextExtent(L"abcd", &dc), CSize(plain.cx + 6, plain.cy + 6));
    // Without a device context the grid window's is taken.
    EXPECT_EQ(cell->GetTextExtent(L"abcd"), CSize(plain.cx + 6, plain.cy + 6));
    // Vertical text swaps width and height and adds four margins to the height.
    cell->SetFormat(DT_SINGLELINE);
    LOGFONTW upright = *cell->GetFont();
    upright.lfEscapement = 900;
    cell->SetFont(&upright);
    old = dc.SelectObject(cell->GetFontObject());
    const CSize upPlain = dc.GetTextExtent(CString(L"abcd"));
    dc.SelectObject(old);
    EXPECT_EQ(cell->GetTextExtent(L"abcd", &dc), CSize(upPlain.cy + 6, upPlain.cx + 6 + 12));
    // No text: the default cell's size.
    const auto* def = static_cast<CGridDefaultCell*>(grid->GetDefaultCell(FALSE, FALSE));
    EXPECT_EQ(cell->GetTextExtent(nullptr, &dc), CSize(def->GetWidth(), def->GetHeight()));
}

TEST_F(GridModelTest, ACellExtentAddsOnePixelAndOneMoreForFixedCells) {
    Make(3, 3);
    CClientDC dc(grid.get());
    CGridCellBase* cell = grid->GetCell(1, 1);
    CGridCellBase* fixedCell = grid->GetCell(0, 1);
    cell->SetText(L"same");
    fixedCell->SetText(L"same");
    cell->SetMargin(2);
    fixedCell->SetMargin(2);
    const CSize text = cell->GetTextExtent(L"same", &dc);
    EXPECT_EQ(cell->GetCellExtent(&dc), CSize(text.cx + 1, text.cy + 1));
    EXPECT_EQ(fixedCell->GetCellExtent(&dc), CSize(text.cx + 2, text.cy + 2));
}

}  // namespace
}  // namespace gridmodel
