// Drag and drop over the grid: the drop target forwards the OLE events for the grid's window only, text
// dropped on a cell is pasted there, a dragged column or row moves in the display order, and a drag
// started from the grid offers its selection.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GridCtrl_View_fixture.h"
#include "grid/GridDropTarget.h"
#include "platform/cstring_text.h"
#include "win/ole.h"

namespace gridview {
namespace {

// A grid whose drag state a test may set, as the mouse handlers set it when a drag begins.
class DragGrid : public CGridCtrl {
public:
    using CGridCtrl::m_AllowReorderRows;
    using CGridCtrl::m_CurCol;
    using CGridCtrl::m_CurRow;
    using CGridCtrl::m_LastDragOverCell;
};

class GridDragDropTest : public GridViewTest {
protected:
    // A grid of rows x cols (one fixed row and column), rows 20 high, columns 60 wide, texts "r<r>c<c>",
    // with drag and drop on.
    void MakeDrag(int rows, int cols) {
        drag = std::make_unique<DragGrid>();
        ASSERT_TRUE(drag->Create(CRect(0, 0, 400, 300), &parent, kGridId, WS_CHILD | WS_VISIBLE));
        ASSERT_TRUE(drag->SetRowCount(rows) && drag->SetColumnCount(cols));
        ASSERT_TRUE(drag->SetFixedRowCount(1) && drag->SetFixedColumnCount(1));
        for (int r = 0; r < rows; ++r) {
            drag->SetRowHeight(r, kRowHeight);
            for (int c = 0; c < cols; ++c)
                drag->SetItemText(r, c, (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str());
        }
        for (int c = 0; c < cols; ++c) drag->SetColumnWidth(c, kColumnWidth);
        drag->EnableDragAndDrop(TRUE);
        parent.log.clear();
    }
    void TearDown() override {
        drag.reset();
        GridViewTest::TearDown();
    }
    // Where a cell lies in the drag grid.
    CPoint At(int row, int col) const { return CPoint(col * kColumnWidth + 5, row * kRowHeight + 5); }
    std::string Text(int row, int col) const { return CStringToStdString(drag->GetItemText(row, col)); }
    bool Highlighted(int row, int col) const {
        return (drag->GetItemState(row, col) & GridCellState::DropHighlighted) != 0;
    }
    // A data object over a text, as a drag from elsewhere brings it.
    COleDataObject& Data(const std::string& text) {
        source = std::make_unique<COleDataSource>();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        source->CacheGlobalData(CF_TEXT, block);
        data = std::make_unique<COleDataObject>();
        data->Attach(source.get(), FALSE);
        return *data;
    }

    std::unique_ptr<DragGrid> drag;
    std::unique_ptr<COleDataSource> source;
    std::unique_ptr<COleDataObject> data;
};

TEST_F(GridDragDropTest, TextDroppedOnACellIsPastedThere) {
    MakeDrag(4, 4);
    drag->m_AllowReorderRows = FALSE;
    COleDataObject& text = Data("x,y");
    EXPECT_EQ(drag->OnDragEnter(&text, 0, At(2, 1)), DROPEFFECT_MOVE);
    EXPECT_TRUE(Highlighted(2, 1));
    EXPECT_EQ(drag->OnDragOver(&text, MK_CONTROL, At(2, 2)), DROPEFFECT_COPY);
    EXPECT_FALSE(Highlighted(2, 1));  // the highlight follows the pointer
    EXPECT_TRUE(Highlighted(2, 2));
    EXPECT_TRUE(drag->OnDrop(&text, DROPEFFECT_COPY, At(2, 2)));
    EXPECT_FALSE(Highlighted(2, 2));
    EXPECT_EQ(Text(2, 2), "x");
    EXPECT_EQ(Text(2, 3), "y");
    EXPECT_EQ(drag->GetMouseMode(), GridMouseMode::Nothing);
}

TEST_F(GridDragDropTest, TextIsRefusedWhenDragAndDropIsOffOrTheCellIsNotEditable) {
    MakeDrag(4, 4);
    drag->m_AllowReorderRows = FALSE;
    COleDataObject& text = Data("x");
    drag->SetItemState(1, 1, drag->GetItemState(1, 1) | GridCellState::ReadOnly);
    EXPECT_EQ(drag->OnDragEnter(&text, 0, At(1, 1)), DROPEFFECT_NONE);
    EXPECT_FALSE(Highlighted(1, 1));
    EXPECT_EQ(drag->OnDragOver(&text, 0, At(1, 1)), DROPEFFECT_NONE);
    EXPECT_FALSE(drag->OnDrop(&text, DROPEFFECT_MOVE, At(1, 1)));
    EXPECT_EQ(Text(1, 1), "r1c1");

    drag->EnableDragAndDrop(FALSE);
    EXPECT_EQ(drag->OnDragEnter(&text, 0, At(2, 2)), DROPEFFECT_NONE);
    EXPECT_EQ(drag->OnDragOver(&text, 0, At(2, 2)), DROPEFFECT_NONE);
    EXPECT_FALSE(drag->OnDrop(&text, DROPEFFECT_MOVE, At(2, 2)));
    EXPECT_EQ(Text(2, 2), "r2c2");
}

TEST_F(GridDragDropTest, LeavingTheGridTakesTheHighlightAway) {
    MakeDrag(4, 4);
    drag->m_AllowReorderRows = FALSE;
    COleDataObject& text = Data("x");
    drag->OnDragEnter(&text, 0, At(3, 3));
    ASSERT_TRUE(Highlighted(3, 3));
    drag->OnDragLeave();
    EXPECT_FALSE(Highlighted(3, 3));
    // Over a place with no cell the drag is refused and nothing stays marked.
    drag->OnDragEnter(&text, 0, At(3, 3));
    EXPECT_EQ(drag->OnDragOver(&text, 0, CPoint(390, 290)), DROPEFFECT_NONE);
    EXPECT_FALSE(Highlighted(3, 3));
}

TEST_F(GridDragDropTest, TextOverAHeadingIsRefusedAndDroppedNowhere) {
    MakeDrag(4, 4);
    drag->m_AllowReorderRows = FALSE;
    COleDataObject& text = Data("x");
    EXPECT_EQ(drag->OnDragEnter(&text, 0, At(2, 2)), DROPEFFECT_MOVE);
    for (const CPoint& heading : {At(0, 2), At(2, 0), At(0, 0)}) {
        EXPECT_EQ(drag->OnDragOver(&text, 0, heading), DROPEFFECT_NONE);
        EXPECT_FALSE(Highlighted(2, 2));
        EXPECT_FALSE(Highlighted(0, 2));
        EXPECT_FALSE(Highlighted(2, 0));
        EXPECT_FALSE(drag->OnDrop(&text, DROPEFFECT_MOVE, heading));
    }
    EXPECT_EQ(Text(0, 2), "r0c2");
    EXPECT_EQ(Text(2, 0), "r2c0");
    EXPECT_EQ(Text(2, 2), "r2c2");
}

TEST_F(GridDragDropTest, AColumnDroppedOnAnotherHeadingMovesInTheDisplayOrder) {
    MakeDrag(3, 4);
    drag->m_CurCol = 1;
    COleDataObject& none = Data("");
    EXPECT_EQ(drag->OnDragEnter(&none, 0, At(0, 3)), DROPEFFECT_MOVE);
    EXPECT_EQ(drag->OnDragOver(&none, 0, At(0, 3)), DROPEFFECT_MOVE);
    EXPECT_EQ(drag->OnDragOver(&none, 0, At(1, 3)), DROPEFFECT_NONE);  // only over the heading row
    drag->OnDragOver(&none, 0, At(0, 3));
    EXPECT_TRUE(drag->OnDrop(&none, DROPEFFECT_MOVE, At(0, 3)));
    EXPECT_EQ(drag->GetColumnOrder(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(Text(1, 3), "r1c1");
    EXPECT_EQ(drag->m_CurCol, -1);
}

// The selected cells of a moved column show where it now stands, and the grid's selection names them there:
// a copy takes them, and the next selection deselects them.
TEST_F(GridDragDropTest, TheSelectionOfAMovedColumnMovesWithIt) {
    MakeDrag(3, 4);
    drag->SetSelectedRange(1, 1, 2, 1);
    drag->m_CurCol = 1;
    COleDataObject& none = Data("");
    drag->OnDragEnter(&none, 0, At(0, 3));
    drag->OnDragOver(&none, 0, At(0, 3));
    ASSERT_TRUE(drag->OnDrop(&none, DROPEFFECT_MOVE, At(0, 3)));
    ASSERT_EQ(Text(1, 3), "r1c1");
    EXPECT_TRUE(drag->IsCellSelected(1, 3));
    EXPECT_FALSE(drag->IsCellSelected(1, 1));
    EXPECT_EQ(drag->GetSelectedCellRange(), CellRange(1, 3, 2, 3));
    drag->SetSelectedRange(1, 2, 1, 2);
    EXPECT_FALSE(drag->IsCellSelected(1, 3));
    EXPECT_FALSE(drag->IsCellSelected(2, 3));
    EXPECT_TRUE(drag->IsCellSelected(1, 2));
    EXPECT_EQ(drag->GetSelectedCellRange(), CellRange(1, 2, 1, 2));
}

TEST_F(GridDragDropTest, AColumnDroppedOnItsOwnHeadingChangesNothing) {
    MakeDrag(3, 4);
    drag->m_CurCol = 2;
    COleDataObject& none = Data("");
    drag->OnDragEnter(&none, 0, At(0, 2));
    EXPECT_FALSE(drag->OnDrop(&none, DROPEFFECT_MOVE, At(0, 2)));
    EXPECT_EQ(drag->GetColumnOrder(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GridDragDropTest, ADraggedRowMovesAfterTheDropRow) {
    MakeDrag(5, 3);
    drag->ResetRowOrder();
    drag->m_CurRow = 1;
    COleDataObject& text = Data("x");
    EXPECT_EQ(drag->OnDragOver(&text, 0, At(3, 1)), DROPEFFECT_MOVE);
    EXPECT_TRUE(drag->OnDrop(&text, DROPEFFECT_MOVE, At(3, 1)));
    EXPECT_EQ(drag->GetRowOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
    EXPECT_EQ(Text(3, 1), "r3c1");  // no text was pasted
}

// The window system cannot drag: the loop answers "none", so nothing is cut after it.
TEST_F(GridDragDropTest, ADragFromTheGridOffersItsSelectionAndNotifiesTheParent) {
    MakeDrag(4, 4);
    drag->SetSelectedRange(2, 1, 3, 2);
    drag->OnBeginDrag();
    EXPECT_EQ(host::win::dragsStarted(), 1);
    EXPECT_EQ(drag->GetMouseMode(), GridMouseMode::Dragging);
    EXPECT_EQ(parent.notifications(), (std::vector<std::string>{"-109 2,1"}));
    EXPECT_EQ(Text(2, 1), "r2c1");

    drag->EnableDragAndDrop(FALSE);
    drag->OnBeginDrag();
    EXPECT_EQ(host::win::dragsStarted(), 1);
}

TEST_F(GridDragDropTest, TheDropTargetForwardsOnlyTheGridsWindow) {
    MakeDrag(4, 4);
    drag->m_AllowReorderRows = FALSE;
    // The grid registered its own target when its window was set up; this one comes on top.
    const std::size_t before = host::win::dropTargets().size();
    CGridDropTarget target;
    EXPECT_FALSE(target.Register(nullptr));
    ASSERT_TRUE(target.Register(drag.get()));
    EXPECT_FALSE(target.Register(drag.get()));  // once
    ASSERT_EQ(host::win::dropTargets().size(), before + 1);
    EXPECT_EQ(host::win::dropTargets().back(), drag->GetSafeHwnd());

    COleDataObject& text = Data("dropped");
    EXPECT_EQ(target.OnDragEnter(&parent, &text, 0, At(1, 1)), DROPEFFECT_NONE);
    EXPECT_FALSE(Highlighted(1, 1));
    EXPECT_EQ(target.OnDragEnter(drag.get(), &text, 0, At(1, 1)), DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragOver(drag.get(), &text, 0, At(1, 2)), DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragOver(&parent, &text, 0, At(1, 1)), DROPEFFECT_NONE);
    EXPECT_FALSE(target.OnDrop(&parent, &text, DROPEFFECT_MOVE, At(1, 2)));
    EXPECT_EQ(Text(1, 2), "r1c2");
    EXPECT_TRUE(target.OnDrop(drag.get(), &text, DROPEFFECT_MOVE, At(1, 2)));
    EXPECT_EQ(Text(1, 2), "dropped");

    EXPECT_EQ(target.OnDragScroll(drag.get(), MK_CONTROL, At(1, 1)), DROPEFFECT_COPY);
    EXPECT_EQ(target.OnDragScroll(drag.get(), 0, At(1, 1)), DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragScroll(&parent, 0, At(1, 1)), DROPEFFECT_NONE);

    target.Revoke();
    EXPECT_FALSE(target.IsRegistered());
    EXPECT_TRUE(target.Register(drag.get()));
}

} // namespace
} // namespace gridview
