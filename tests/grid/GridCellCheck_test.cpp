// The check-box cell driven the way a user drives it: paint, then mouse buttons on the box.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

class GridCheckTest : public GridCellEditorTest {
protected:
    // A grid with a check cell at (1, 1), painted once; returns the box's rectangle.
    CRect MakeCheck() {
        Make(3, 3);
        grid->SetColumnWidth(1, 80);
        grid->SetRowHeight(1, 30);
        EXPECT_TRUE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
        check = static_cast<CGridCellCheck*>(grid->GetCell(1, 1));
        check->SetClickEdit(0);
        return FirstFrameControl(host::win::paint(grid->m_hWnd));
    }
    CGridCellCheck* check = nullptr;
};

TEST_F(GridCheckTest, ACheckBoxIsCentredInTheCellAndToggledByAClickOnIt) {
    const CRect box = MakeCheck();
    ASSERT_FALSE(box.IsRectEmpty());
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(1, 1, cell));
    const int size = GetSystemMetrics(SM_CXHSCROLL);
    EXPECT_EQ(box.Width(), size);
    EXPECT_EQ(box.Height(), size);
    EXPECT_NEAR(box.CenterPoint().x, cell.CenterPoint().x + static_cast<int>(check->GetMargin()), 1);

    Press(box.CenterPoint());
    EXPECT_TRUE(check->GetCheck());
    Press(box.CenterPoint());

    EXPECT_FALSE(check->GetCheck());
    // A click beside the box toggles nothing; the box is not marked modified and sends no notification.
    Press(CPoint(cell.right - 1, cell.top + 1));
    EXPECT_FALSE(check->GetCheck());
    EXPECT_EQ(Editor(*grid), nullptr);
}

TEST_F(GridCheckTest, AReadOnlyCheckCellOrALockedGridToggleNothing) {
    CRect box = MakeCheck();
    grid->SetItemState(1, 1, grid->GetItemState(1, 1) | GridCellState::ReadOnly);
    Press(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck());

    box = MakeCheck();
    grid->SetEditable(FALSE);
    Press(box.CenterPoint());
    EXPECT_FALSE(check->GetCheck());
}

TEST_F(GridCheckTest, SetCheckReturnsThePreviousStateAndDrawsTheCheckedBox) {
    MakeCheck();
    EXPECT_FALSE(check->SetCheck(TRUE));
    EXPECT_TRUE(check->SetCheck(TRUE));
    bool checkedDrawn = false;
    for (const std::string& line : host::win::paint(grid->m_hWnd))
        if (line.find("DrawFrameControl(") != std::string::npos) checkedDrawn = line.find(",4,1024)") != std::string::npos;
    EXPECT_TRUE(checkedDrawn);
    EXPECT_FALSE(check->Draw(nullptr, 1, 1, CRect(0, 0, 40, 20)));  // nothing to draw into
    // A check cell that was never drawn changes state all the same.
    CGridCellCheck fresh;
    EXPECT_FALSE(fresh.SetCheck(TRUE));
    EXPECT_TRUE(fresh.GetCheck());
}

TEST_F(GridCheckTest, TheCheckCellsTextStartsBehindTheBox) {
    MakeCheck();
    const int room = GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(check->GetMargin());
    CRect rect(0, 0, 100, 20);
    ASSERT_TRUE(check->GetTextRect(rect));
    EXPECT_EQ(rect.left, room);
    CRect narrow(0, 0, 5, 20);
    ASSERT_TRUE(check->GetTextRect(narrow));
    EXPECT_EQ(narrow.left, 5);  // never past the right edge
    CClientDC dc(grid.get());
    CGridCell plain;
    plain = *check;
    const CSize ordinary = plain.GetCellExtent(&dc);
    EXPECT_EQ(check->GetCellExtent(&dc).cx, ordinary.cx + room);
}

}  // namespace
}  // namespace gridmodel
