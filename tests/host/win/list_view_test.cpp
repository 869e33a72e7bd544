// The list view's hit testing and cell rectangles, its mouse handling, its label editor and its custom
// draw notifications, seen from the parent window that receives the notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace {

// Sends mouse, key and paint messages to a report list and checks its return values, its stored
// labels and the notifications it raises. The list notifies Parent under this id, Parent's message
// map picks the handler, and the handler logs one line and returns the answer the test has set.
// That answer steers what the list does next: open or refuse an editor, keep or drop the text, ask
// about more drawing stages. The fixture builds both windows for each test, and tests compare the
// whole log, so order and number of notifications count too.
constexpr UINT kListId = 200;

// Keeps a null text apart from an empty one: a cancelled edit reports null, which the log shows as
// "(null)".
std::string Narrow(const wchar_t* text) { return text ? WStrToAStr(text) : "(null)"; }

// Logs the list's notifications and answers them as a test sets.
class Parent : public CWnd {
public:
    std::vector<std::string> log;
    // A nonzero beginAnswer refuses the edit; a nonzero endAnswer lets the list store the new
    // text.
    LRESULT beginAnswer = 0, endAnswer = 0;
    LRESULT prepaintAnswer = 0, itemAnswer = 0, subItemAnswer = 0;
    // Record whether the list already, or still, had its editor while the parent was being asked.
    bool editorDuringBegin = false, editorDuringEnd = false;
    // Not owned. It has to be set before the first edit, since OnBegin and OnEnd use it unchecked.
    CListCtrl* list = nullptr;

protected:
    afx_msg void OnClick(NMHDR* header, LRESULT* result) { Click("NM_CLICK", header, result); }
    afx_msg void OnDblClk(NMHDR* header, LRESULT* result) { Click("NM_DBLCLK", header, result); }
    afx_msg void OnBegin(NMHDR* header, LRESULT* result) {
        // The NMHDR is the first member of the larger structure, so the cast reaches the fields
        // behind it.
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
        editorDuringBegin = list->GetEditControl() != nullptr;
        log.push_back("BEGIN " + std::to_string(info->item.iItem) + " " + Narrow(info->item.pszText));
        *result = beginAnswer;
    }
    afx_msg void OnEnd(NMHDR* header, LRESULT* result) {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
        editorDuringEnd = list->GetEditControl() != nullptr;
        log.push_back("END " + std::to_string(info->item.iItem) + " " + Narrow(info->item.pszText));
        *result = endAnswer;
    }
    afx_msg void OnDraw(NMHDR* header, LRESULT* result) {
        const auto* draw = reinterpret_cast<const NMLVCUSTOMDRAW*>(header);
        const DWORD stage = draw->nmcd.dwDrawStage;
        if (stage == CDDS_PREPAINT) {
            log.push_back("PREPAINT");
            *result = prepaintAnswer;
        } else if (stage == CDDS_ITEMPREPAINT) {
            log.push_back("ITEM " + std::to_string(draw->nmcd.dwItemSpec));
            *result = itemAnswer;
        } else {
            // The subitem stage is CDDS_ITEMPREPAINT combined with CDDS_SUBITEM, so it fails the
            // equality test above and arrives here. Only at this stage is iSubItem logged.
            log.push_back("SUBITEM " + std::to_string(draw->nmcd.dwItemSpec) + "," + std::to_string(draw->iSubItem));
            *result = subItemAnswer;
        }
    }
    // Serves both click notifications; a click beside the items is logged as -1,-1.
    void Click(const char* what, NMHDR* header, LRESULT* result) {
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
        log.push_back(std::string(what) + " " + std::to_string(click->iItem) + "," + std::to_string(click->iSubItem));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Entries match on code and control id together, so a list created with another id would leave the
// log empty.
BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_NOTIFY(NM_CLICK, kListId, &Parent::OnClick)
    ON_NOTIFY(NM_DBLCLK, kListId, &Parent::OnDblClk)
    ON_NOTIFY(LVN_BEGINLABELEDIT, kListId, &Parent::OnBegin)
    ON_NOTIFY(LVN_ENDLABELEDIT, kListId, &Parent::OnEnd)
    ON_NOTIFY(NM_CUSTOMDRAW, kListId, &Parent::OnDraw)
END_MESSAGE_MAP()

// Binds to the label editor and moves every position 30 pixels right, as a control that places the
// editor over another column does.
class ShiftingEdit : public CEdit {
protected:
    // Runs before the move takes effect, so changing the structure changes where the window lands.
    afx_msg void OnWindowPosChanging(WINDOWPOS* pos) { pos->x += 30; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ShiftingEdit, CEdit)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

// A list with columns 40 and 80 pixels wide and the rows "1"/"a", "2"/"b", "3"/"c".
class ListView : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, CRect(10, 10, 210, 160), &m_parent,
                                  kListId));
        // Has to precede any EditLabel call, as the parent's handlers go through this pointer.
        m_parent.list = &m_list;
        // Widths of 40 and 80 put the column edges at 0, 40 and 120, the numbers the tests below
        // rely on.
        m_list.InsertColumn(0, L"No", LVCFMT_LEFT, 40);
        m_list.InsertColumn(1, L"Text", LVCFMT_LEFT, 80);
        for (const wchar_t* row : {L"a", L"b", L"c"}) {
            // The item count serves as index and, plus one, as label: the first pass inserts "1"
            // at row 0.
            const int i = m_list.InsertItem(m_list.GetItemCount(), std::to_wstring(m_list.GetItemCount() + 1).c_str());
            m_list.SetItemText(i, 1, row);
        }
    }
    void TearDown() override {
        // The child goes before its parent, while m_parent can still receive its notifications.
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
        // Read after both windows are gone, so that rules broken during their destruction count,
        // and before the reset.
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << v;
        host::testing::resetHost();
    }
    // Takes client coordinates of the list. SendMessage returns after the list has handled the
    // press, so results can be checked at once.
    void Press(int x, int y, UINT message = WM_LBUTTONDOWN) { m_list.SendMessage(message, MK_LBUTTON, MAKELPARAM(x, y)); }
    static void Type(CWnd* editor, const std::wstring& text) {
        for (wchar_t ch : text) editor->SendMessage(WM_CHAR, ch, 0);
    }
    // Posted and pumped, so the key passes through the message loop. Enter and Escape end the
    // edit, and the editor pointer must not be used afterwards.
    static void Key(CWnd* editor, UINT key) {
        editor->PostMessage(WM_KEYDOWN, key, 0);
        host::testing::pumpMessages();
    }
    std::string Label(int row) const { return WStrToAStr(m_list.GetItemText(row, 0).GetString()); }

    Parent m_parent;
    CListCtrl m_list;
};

// Right and bottom edges are exclusive: x = 39 is the last pixel of column 0 and 40 the first of
// column 1; 119 still hits, 120 misses.
TEST_F(ListView, PointsHitTheCellUnderThemByColumnWidthsAndRowHeight) {
    const int header = kListViewHeaderHeight, row = kListViewRowHeight;
    const struct {
        int x, y;
        int item, subItem;
        UINT flags;
    } cases[] = {
        {0, header, 0, 0, LVHT_ONITEMLABEL},
        {39, header + row - 1, 0, 0, LVHT_ONITEMLABEL},
        {40, header, 0, 1, LVHT_ONITEMLABEL},
        {119, header + 2 * row, 2, 1, LVHT_ONITEMLABEL},
        {120, header, -1, -1, LVHT_NOWHERE},          // right of the last column
        {10, header - 1, -1, -1, LVHT_NOWHERE},       // on the header
        {10, header + 3 * row, -1, -1, LVHT_NOWHERE}, // below the rows
        {-1, header, -1, -1, LVHT_NOWHERE},
    };
    for (const auto& c : cases) {
        // Starts zeroed, so the -1 values expected for a miss must have been written by the call.
        LVHITTESTINFO hit{};
        hit.pt = POINT{c.x, c.y};
        EXPECT_EQ(c.item, m_list.SubItemHitTest(&hit)) << c.x << "," << c.y;
        EXPECT_EQ(c.item, hit.iItem) << c.x << "," << c.y;
        EXPECT_EQ(c.subItem, hit.iSubItem) << c.x << "," << c.y;
        EXPECT_EQ(c.flags, hit.flags) << c.x << "," << c.y;
    }
}

TEST_F(ListView, LabelRectanglesAreCellsAndTheBoundsOfColumnZeroSpanTheRow) {
    // Top of row 1: the header and one row above it.
    const int top = kListViewHeaderHeight + kListViewRowHeight;
    CRect r;
    ASSERT_TRUE(m_list.GetSubItemRect(1, 1, LVIR_LABEL, r));
    EXPECT_EQ(CRect(40, top, 120, top + kListViewRowHeight), r);
    ASSERT_TRUE(m_list.GetSubItemRect(1, 1, LVIR_BOUNDS, r));
    EXPECT_EQ(CRect(40, top, 120, top + kListViewRowHeight), r);
    ASSERT_TRUE(m_list.GetSubItemRect(1, 0, LVIR_LABEL, r));
    EXPECT_EQ(CRect(0, top, 40, top + kListViewRowHeight), r);
    // For column 0 the bounds run from 0 to 120, over both columns; whoever wants the first cell
    // alone has to ask for LVIR_LABEL.
    ASSERT_TRUE(m_list.GetSubItemRect(1, 0, LVIR_BOUNDS, r));
    EXPECT_EQ(CRect(0, top, 120, top + kListViewRowHeight), r);
    // No such cell: the rectangle is left alone.
    r = CRect(1, 2, 3, 4);
    // With three rows and two columns, row 3 and column 2 are the first indexes past the end.
    EXPECT_FALSE(m_list.GetSubItemRect(3, 0, LVIR_LABEL, r));
    EXPECT_FALSE(m_list.GetSubItemRect(0, 2, LVIR_LABEL, r));
    EXPECT_FALSE(m_list.GetSubItemRect(-1, -1, LVIR_LABEL, r));
    EXPECT_EQ(CRect(1, 2, 3, 4), r);
}

TEST_F(ListView, APressSelectsTheHitRowAndReportsTheCell) {
    // Three pixels into row 1; x = 50 below lies in column 1, which starts at 40.
    const int y = kListViewHeaderHeight + kListViewRowHeight + 3;
    Press(50, y);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    EXPECT_EQ(1, m_list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(1, m_list.GetSelectionMark());
    Press(50, y, WM_LBUTTONDBLCLK);
    // Beside the items nothing stays selected.
    Press(150, y);
    EXPECT_EQ(-1, m_list.GetNextItem(-1, LVNI_SELECTED));
    // The double-click message yields NM_CLICK and then NM_DBLCLK, so a click handler runs for it
    // as well. The last press, at x = 150, is inside the 200 pixel wide list but past the columns,
    // which end at 120.
    EXPECT_EQ((std::vector<std::string>{"NM_CLICK 1,1", "NM_CLICK 1,1", "NM_DBLCLK 1,1", "NM_CLICK -1,-1"}), m_parent.log);
}

TEST_F(ListView, EnterEndsTheEditWithTheTypedTextWhichAnAcceptingParentKeeps) {
    m_parent.endAnswer = TRUE;
    CEdit* editor = m_list.EditLabel(1);
    ASSERT_NE(editor, nullptr);
    // The editor exists before the parent is asked, so a handler of the begin notification can
    // already reach it through GetEditControl.
    EXPECT_TRUE(m_parent.editorDuringBegin);
    EXPECT_EQ(m_list.GetEditControl(), editor);
    EXPECT_EQ(CWnd::GetFocus(), editor);
    EXPECT_TRUE(editor->IsWindowVisible());
    CString shown;
    editor->GetWindowText(shown);
    EXPECT_EQ(CString(L"2"), shown);
    // The whole text is selected, so typing replaces it.
    Type(editor, L"x7");
    Key(editor, VK_RETURN);
    EXPECT_TRUE(m_parent.editorDuringEnd);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    EXPECT_EQ("x7", Label(1));
    // The begin notification carries the stored text and the end notification the typed one.
    EXPECT_EQ((std::vector<std::string>{"BEGIN 1 2", "END 1 x7"}), m_parent.log);
}

// The text is stored only if the edit was not cancelled and the parent answers TRUE. Escape still
// sends the end notification, but with a null text, and then even TRUE stores nothing.
TEST_F(ListView, HowAnEditEndsDecidesWhatTheParentSeesAndWhatIsStored) {
    const struct {
        const char* what;
        LRESULT answer;
        bool escape;     // else the editor loses the focus
        const char* end;
        const char* label;
    } cases[] = {
        {"focus loss, accepted", TRUE, false, "END 0 q", "q"},
        {"focus loss, refused", FALSE, false, "END 0 q", "1"},
        {"escape, accepted", TRUE, true, "END 0 (null)", "1"},
    };
    for (const auto& c : cases) {
        m_parent.log.clear();
        // The first case leaves "q" in the cell, so the label is put back before each edit.
        m_list.SetItemText(0, 0, L"1");
        m_parent.endAnswer = c.answer;
        CEdit* editor = m_list.EditLabel(0);
        ASSERT_NE(editor, nullptr) << c.what;
        Type(editor, L"q");
        if (c.escape)
            Key(editor, VK_ESCAPE);
        else
            m_parent.SetFocus();
        EXPECT_EQ(nullptr, m_list.GetEditControl()) << c.what;
        EXPECT_EQ(c.label, Label(0)) << c.what;
        // Exactly one end notification is expected: closing an editor that holds the focus must
        // not end the same edit twice.
        EXPECT_EQ((std::vector<std::string>{"BEGIN 0 1", c.end}), m_parent.log) << c.what;
    }
}

TEST_F(ListView, ARefusedBeginOpensNoEditorAndAListWithoutEditableLabelsNone) {
    m_parent.beginAnswer = TRUE;
    EXPECT_EQ(nullptr, m_list.EditLabel(0));
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_EQ((std::vector<std::string>{"BEGIN 0 1"}), m_parent.log);
    m_parent.beginAnswer = 0;
    // Row 3 does not exist. Neither this call nor the one without LVS_EDITLABELS asks the parent,
    // so the log keeps its single line.
    EXPECT_EQ(nullptr, m_list.EditLabel(3));
    m_list.ModifyStyle(LVS_EDITLABELS, 0);
    EXPECT_EQ(nullptr, m_list.EditLabel(0));
    EXPECT_EQ((std::vector<std::string>{"BEGIN 0 1"}), m_parent.log);
    // The only child the list ever had is gone.
    EXPECT_EQ(nullptr, m_list.GetWindow(GW_CHILD));
}

TEST_F(ListView, TheWindowBoundToTheEditorDecidesItsPlace) {
    ShiftingEdit shifting;
    CEdit* editor = m_list.EditLabel(2);
    ASSERT_NE(editor, nullptr);
    CRect at;
    editor->GetWindowRect(&at);
    m_list.ScreenToClient(&at);
    // Before the subclassing the editor sits at the left edge of its cell, the baseline for the
    // shift.
    EXPECT_EQ(0, at.left);
    ASSERT_TRUE(shifting.SubclassWindow(editor->GetSafeHwnd()));
    shifting.SetWindowText(L"moved");  // a text change makes the list place its editor again
    shifting.GetWindowRect(&at);
    m_list.ScreenToClient(&at);
    // The list places the editor from its cell at 0, and the handler adds 30 to that.
    EXPECT_EQ(30, at.left);
    EXPECT_EQ(kListViewHeaderHeight + 2 * kListViewRowHeight, at.top);
    // Has to come before the focus moves: losing the focus ends the edit and closes the editor,
    // which must be detached from this local object by then.
    shifting.UnsubclassWindow();
    m_parent.SetFocus();
}

TEST_F(ListView, PaintingAsksTheParentAtEachStageItRequests) {
    // A stage is announced only if the answer to the one before asked for it. With both requests,
    // three rows of two columns give 1 + 3 + 6 = 10 log lines, each row followed by its own cells.
    const struct {
        LRESULT prepaint, item;
        std::vector<std::string> log;
    } cases[] = {
        {CDRF_DODEFAULT, CDRF_DODEFAULT, {"PREPAINT"}},
        {CDRF_NOTIFYITEMDRAW, CDRF_DODEFAULT, {"PREPAINT", "ITEM 0", "ITEM 1", "ITEM 2"}},
        {CDRF_NOTIFYITEMDRAW, CDRF_NOTIFYSUBITEMDRAW,
         {"PREPAINT", "ITEM 0", "SUBITEM 0,0", "SUBITEM 0,1", "ITEM 1", "SUBITEM 1,0", "SUBITEM 1,1", "ITEM 2",
          "SUBITEM 2,0", "SUBITEM 2,1"}},
    };
    for (const auto& c : cases) {
        m_parent.log.clear();
        m_parent.prepaintAnswer = c.prepaint;
        m_parent.itemAnswer = c.item;
        host::win::paint(m_list.GetSafeHwnd());
        EXPECT_EQ(c.log, m_parent.log);
    }
}

TEST_F(ListView, ACellThatTheParentPaintsIsNotPaintedByTheList) {
    // Runs a full paint on each call and counts the DrawText calls it recorded.
    auto texts = [&] {
        std::vector<std::string> drawn;
        for (const std::string& call : host::win::paint(m_list.GetSafeHwnd()))
            if (call.find("DrawText") != std::string::npos) drawn.push_back(call);
        return drawn.size();
    };
    // Three rows of two cells; the column titles add no DrawText call.
    EXPECT_EQ(6u, texts());
    // All three answers are needed: without the first two the list never asks about single cells,
    // and CDRF_SKIPDEFAULT would have no effect.
    m_parent.prepaintAnswer = CDRF_NOTIFYITEMDRAW;
    m_parent.itemAnswer = CDRF_NOTIFYSUBITEMDRAW;
    m_parent.subItemAnswer = CDRF_SKIPDEFAULT;
    EXPECT_EQ(0u, texts());
}

} // namespace
