// What every component pane does alike, over a table of the panes: the layout that follows the bar's
// size, and the highlighting left on or switched off when the pane goes.
#include "editors/common/MIRU_PaneBase.h"

#include "editors/common/MIRU_Pane_fixture.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_CirclePipeColumn.h"

namespace miru::testing {
namespace {

struct PaneKind {
    const char* name;
    MIRU_PaneBase* (*show)();
    // A listed component placed once, through the generators.
    void (*placeOne)(MIRU_PaneBase* pane);
};

const PaneKind kKinds[] = {
    {"pipe column", [] { return static_cast<MIRU_PaneBase*>(MIRU_PaneMgr::Instance()->ShowCPCMgr()); },
     [](MIRU_PaneBase* pane) {
         const KX_ID id = NewInDocument<MIRU_CirclePipeColumn>();
         MIRU_GJMgr::Instance()->AddUnique(id);
         int group = -1;
         static_cast<MIRU_Dlg_CPCMgr*>(pane)->PlaceColumnAt(id, {0, 0, 0}, 0.0, &group, true);
     }},
    {"pipe beam", [] { return static_cast<MIRU_PaneBase*>(MIRU_PaneMgr::Instance()->ShowCPBMgr()); },
     [](MIRU_PaneBase* pane) {
         const KX_ID id = NewInDocument<MIRU_CirclePipeBeam>();
         ObjectOf<MIRU_CirclePipeBeam>(id).InitDefaultWithLength(6000.0);
         MIRU_GJMgr::Instance()->AddUnique(id);
         int group = -1;
         static_cast<MIRU_Dlg_CPBMgr*>(pane)->PlaceAt(id, {0, 0, 0}, {6000, 0, 0}, &group, true);
     }},
};

class PaneBase : public PaneTest {
protected:
    static bool DropHighlighted(MIRU_PaneBase* pane, int row) {
        return pane->List().GetItemState(row, LVIS_DROPHILITED) & LVIS_DROPHILITED;
    }

    // Two listed components; a click marks its row only, the mark stays on the selected row when the
    // focus leaves the list, and a double click opens the editor on the row's component.
    template <class Pane, class Component> void RowMarksAndDoubleClick(const char* name) {
        Fresh();
        const KX_ID first = Listed<Component>();
        const KX_ID second = Listed<Component>();
        auto* pane = Scripted<Pane>();
        const int list = Pane::IDC_LIST;
        ASSERT_TRUE(ClickRow(pane, list, 0)) << name;
        EXPECT_TRUE(DropHighlighted(pane, 0)) << name;
        ASSERT_TRUE(ClickRow(pane, list, 1)) << name;
        EXPECT_FALSE(DropHighlighted(pane, 0)) << name;
        EXPECT_TRUE(DropHighlighted(pane, 1)) << name;
        pane->List().SetItemState(1, 0, LVIS_DROPHILITED);
        pane->GetDlgItem(Pane::IDC_ADD)->SetFocus();
        EXPECT_TRUE(DropHighlighted(pane, 1)) << name;

        ASSERT_TRUE(host::win::userClickRow(pane->m_hWnd, list, 0, 0, true)) << name;
        EXPECT_EQ(pane->editorCalls, std::vector<KX_ID>{first}) << name;
        EXPECT_EQ(pane->SelectedRow(), 0) << name;
        EXPECT_TRUE(second.IsValid()) << name;
        EXPECT_TRUE(Boxes().empty()) << name;
    }

    static RECT RectOf(CWnd* pane, int id) {
        for (const host::win::ControlView& c : host::win::controlsOf(pane->m_hWnd))
            if (c.id == id) return c.rect;
        ADD_FAILURE() << "no control " << id;
        return {};
    }
};

TEST_F(PaneBase, TheListAndTheBottomButtonsFollowTheBarsSize) {
    for (const PaneKind& kind : kKinds) {
        Fresh();
        MIRU_PaneBase* pane = kind.show();
        const MIRU_PaneLayout& layout = pane->Layout();
        for (const SIZE size : {SIZE{300, 600}, SIZE{420, 900}}) {
            pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
            const RECT list = RectOf(pane, layout.listId);
            const int width = list.right - list.left;
            EXPECT_EQ(list.bottom - list.top, size.cy - layout.listHeightMargin) << kind.name;
            const RECT close = RectOf(pane, layout.closeButtonId);
            const RECT place = RectOf(pane, layout.placeButtonId);
            EXPECT_EQ(close.left, static_cast<int>(width * layout.buttonFactor)) << kind.name;
            EXPECT_EQ(place.left, static_cast<int>(width * layout.buttonFactor + 80)) << kind.name;
            EXPECT_EQ(close.top, size.cy - 30) << kind.name;
            EXPECT_EQ(place.top, size.cy - 30) << kind.name;
            const RECT group = RectOf(pane, layout.groupBoxId);
            EXPECT_EQ(group.right - group.left, size.cx - 6) << kind.name;
            EXPECT_EQ(group.bottom - group.top, size.cy - 10) << kind.name;
        }
    }
}

// Whatever the pane highlighted is off once it has gone: a module shown again (ClearAll) switches it off at
// once, and a click after that highlights again, which the close then switches off.
TEST_F(PaneBase, ThePaneLeavesNoHighlightItMadeWhenItGoesAlsoAfterTheModuleWasShownAgain) {
    for (const PaneKind& kind : kKinds) {
        for (const bool shownAgain : {false, true}) {
            Fresh();
            MIRU_PaneBase* pane = kind.show();
            kind.placeOne(pane);
            ASSERT_TRUE(ClickRow(pane, pane->Layout().listId, 0)) << kind.name;
            ASSERT_FALSE(host::bek::model().highlighted().empty()) << kind.name;
            if (shownAgain) {
                MIRU_PaneMgr::Instance()->ClearAll();
                EXPECT_TRUE(host::bek::model().highlighted().empty()) << kind.name;
                ASSERT_TRUE(ClickRow(pane, pane->Layout().listId, 0)) << kind.name;
                ASSERT_FALSE(host::bek::model().highlighted().empty()) << kind.name;
            }
            MIRU_PaneMgr::Release();
            EXPECT_TRUE(host::bek::model().highlighted().empty()) << kind.name << shownAgain;
            EXPECT_EQ(host::bek::bracketDepth(), 0) << kind.name;
        }
    }
}

TEST_F(PaneBase, AClickMarksOnlyItsRowTheMarkOutlivesTheFocusAndADoubleClickModifiesTheRow) {
    RowMarksAndDoubleClick<MIRU_Dlg_CPCMgr, MIRU_CirclePipeColumn>("pipe column");
    RowMarksAndDoubleClick<MIRU_Dlg_CPBMgr, MIRU_CirclePipeBeam>("pipe beam");
}

} // namespace
} // namespace miru::testing
