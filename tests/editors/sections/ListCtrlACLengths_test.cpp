// The segment-length list driven as a user drives it: presses on its cells, text typed into its label
// editor, Enter, Escape and focus changes; the rows, their numbers and the parent's notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform.h"
#include "editors/sections/ListCtrlACLengths.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace {

constexpr UINT kListId = 300;
constexpr UINT kButtonId = 301;

// Records, for every end-of-edit notification, the rows as the list left them.
class Parent : public CWnd {
public:
    ListCtrlACLengths* list = nullptr;
    std::vector<std::vector<std::string>> seen;

protected:
    afx_msg void OnEnd(NMHDR*, LRESULT* result) {
        std::vector<std::string> rows;
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.push_back(WStrToAStr(list->GetItemText(r, 0).GetString()) + "|" +
                           WStrToAStr(list->GetItemText(r, 1).GetString()));
        seen.push_back(rows);
        *result = 0;
    }
    afx_msg void OnButton() { seen.push_back({"button"}); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_NOTIFY(LVN_ENDLABELEDIT, kListId, &Parent::OnEnd)
    ON_BN_CLICKED(kButtonId, &Parent::OnButton)
END_MESSAGE_MAP()

class LengthList : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(10, 10, 210, 160), &m_parent,
                                  kListId));
        m_parent.list = &m_list;
        m_list.ResetColumns();
        m_list.FillRows({8000, 7000, 6000});
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << v;
        host::testing::resetHost();
    }

public:
    CRect Cell(int row, int column) const {
        CRect r;
        EXPECT_TRUE(m_list.GetSubItemRect(row, column, LVIR_LABEL, r));
        return r;
    }
    void Press(int row, int column) {
        const CPoint p = Cell(row, column).CenterPoint();
        m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    static void Type(CWnd* editor, const std::wstring& text) {
        for (wchar_t ch : text) editor->SendMessage(WM_CHAR, ch, 0);
    }
    static void Key(CWnd* editor, UINT key) {
        editor->PostMessage(WM_KEYDOWN, key, 0);
        host::testing::pumpMessages();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < m_list.GetItemCount(); ++r)
            rows.push_back(WStrToAStr(m_list.GetItemText(r, 0).GetString()) + "|" +
                           WStrToAStr(m_list.GetItemText(r, 1).GetString()));
        return rows;
    }
    void PointerOutside() { host::win::setCursorPos(POINT{1000, 1000}); }

    Parent m_parent;
    ListCtrlACLengths m_list;
};

TEST_F(LengthList, BoundToItsWindowTheListLetsItsLabelsBeEdited) {
    EXPECT_TRUE(m_list.GetStyle() & LVS_EDITLABELS);
    EXPECT_EQ((std::vector<std::string>{"1|8000", "2|7000", "3|6000"}), Rows());
}

TEST_F(LengthList, TheFirstPressSelectsTheCellAndTheSecondEditsItInItsOwnPlace) {
    Press(1, 1);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_TRUE(m_list.Active());
    EXPECT_TRUE(m_list.CellSelected());
    EXPECT_EQ(1, m_list.SelectedItem());
    EXPECT_EQ(1, m_list.SelectedSubItem());

    Press(1, 1);
    CEdit* editor = m_list.GetEditControl();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), editor);
    CString shown;
    editor->GetWindowText(shown);
    EXPECT_EQ(CString(L"7000"), shown);
    // The editor covers the selected cell, 4 pixels in from each side, not column 0.
    CRect at;
    editor->GetWindowRect(&at);
    m_list.ScreenToClient(&at);
    const CRect cell = Cell(1, 1);
    EXPECT_EQ(CRect(cell.left + 4, cell.top, cell.right - 4, cell.bottom), at);
    EXPECT_TRUE(m_parent.seen.empty());
}

TEST_F(LengthList, APressOnAnotherCellMovesTheSelectionAndOpensNoEditor) {
    Press(0, 1);
    Press(2, 1);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_EQ(2, m_list.SelectedItem());
    Press(2, 0);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_EQ(0, m_list.SelectedSubItem());
    Press(2, 0);
    EXPECT_NE(nullptr, m_list.GetEditControl());
}

TEST_F(LengthList, AFinishedEditStoresTheTextRenumbersAndThenTellsTheParent) {
    const struct {
        const char* what;
        int row, column;
        void (*finish)(LengthList&, CWnd* editor);
        std::vector<std::string> rows;
    } cases[] = {
        {"Enter", 1, 1, [](LengthList&, CWnd* e) { Key(e, VK_RETURN); }, {"1|8000", "2|6500", "3|6000"}},
        {"a press on another cell", 0, 1, [](LengthList& t, CWnd*) { t.Press(2, 0); }, {"1|6500", "2|7000", "3|6000"}},
        {"Escape keeps the text", 2, 1, [](LengthList&, CWnd* e) { Key(e, VK_ESCAPE); }, {"1|8000", "2|7000", "3|6000"}},
        // The number column takes the text, and renumbering writes the number again.
        {"the number column", 1, 0, [](LengthList&, CWnd* e) { Key(e, VK_RETURN); }, {"1|8000", "2|7000", "3|6000"}},
    };
    for (const auto& c : cases) {
        m_list.FillRows({8000, 7000, 6000});
        m_parent.seen.clear();
        Press(c.row, c.column);
        Press(c.row, c.column);
        CEdit* editor = m_list.GetEditControl();
        ASSERT_NE(editor, nullptr) << c.what;
        Type(editor, L"6500");
        c.finish(*this, editor);
        EXPECT_EQ(nullptr, m_list.GetEditControl()) << c.what;
        EXPECT_EQ(c.rows, Rows()) << c.what;
        // The parent hears of the edit once, after the list has stored and renumbered.
        EXPECT_EQ((std::vector<std::vector<std::string>>{c.rows}), m_parent.seen) << c.what;
    }
}

TEST_F(LengthList, RowsAreNumberedFromOneAfterAnyEdit) {
    m_list.SetItemText(0, 0, L"7");
    m_list.SetItemText(2, 0, L"");
    ASSERT_TRUE(m_list.EndCellEdit(2, 1, L"500"));
    EXPECT_EQ((std::vector<std::string>{"1|8000", "2|7000", "3|500"}), Rows());
}

TEST_F(LengthList, EndingAnEditWithThePointerOutsideDropsTheSelection) {
    Press(1, 1);
    Press(1, 1);
    Type(m_list.GetEditControl(), L"1");
    PointerOutside();
    Key(m_list.GetEditControl(), VK_RETURN);
    EXPECT_EQ("2|1", Rows()[1]);
    EXPECT_EQ(-1, m_list.SelectedItem());
    EXPECT_EQ(-1, m_list.SelectedSubItem());
    EXPECT_FALSE(m_list.CellSelected());
    EXPECT_FALSE(m_list.Active());
}

TEST_F(LengthList, LosingTheFocusDropsTheSelectionOnlyWithThePointerOutside) {
    Press(1, 1);
    m_parent.SetFocus();
    EXPECT_EQ(1, m_list.SelectedItem());  // the pointer is still over the list
    m_list.SetFocus();
    PointerOutside();
    m_parent.SetFocus();
    EXPECT_EQ(-1, m_list.SelectedItem());
    EXPECT_FALSE(m_list.Active());
    // The next press on the cell selects it again rather than editing it.
    Press(1, 1);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_TRUE(m_list.CellSelected());
}

TEST_F(LengthList, APressBesideTheItemsUnselectsTheCell) {
    Press(1, 1);
    m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 150));
    EXPECT_FALSE(m_list.CellSelected());
    // The cell is still the selected one, but a press on it selects it again first.
    Press(1, 1);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
}

// Every cell is painted by the list itself, 6 pixels in; the selected one on a highlight that reaches 10
// pixels past its text, with a focus frame.
TEST_F(LengthList, TheSelectedCellIsPaintedHighlightedAndTheOthersPlain) {
    Press(1, 1);
    std::string all;
    for (const std::string& line : host::win::paint(m_list.GetSafeHwnd())) all += line + "\n";
    EXPECT_EQ(R"(BeginPaint()
DrawText("1",6,20,40,37,0x8124)
SetTextColor(#000000)
DrawText("8000",46,20,120,37,0x8124)
SetTextColor(#000000)
DrawText("2",6,37,40,54,0x8124)
SetTextColor(#000000)
SetTextColor(#FFFFFF)
FillSolidRect(44,37,74,54,#0078D7)
DrawFocusRect(44,37,74,54)
DrawText("7000",46,37,120,54,0x8124)
SetTextColor(#000000)
DrawText("3",6,54,40,71,0x8124)
SetTextColor(#000000)
DrawText("6000",46,54,120,71,0x8124)
SetTextColor(#000000)
EndPaint()
)",
              all);
}

// An empty cell counts as 41 pixels wide; a cell that is not shown as selected keeps only the frame.
TEST_F(LengthList, AnEmptySelectedCellGetsAFixedHighlightAndAnUnselectedOneOnlyTheFrame) {
    m_list.SetItemText(0, 1, L"");
    Press(0, 1);
    std::vector<std::string> log = host::win::paint(m_list.GetSafeHwnd());
    EXPECT_NE(std::find(log.begin(), log.end(), "FillSolidRect(44,20,91,37,#0078D7)"), log.end());
    m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 150));
    log = host::win::paint(m_list.GetSafeHwnd());
    EXPECT_EQ(std::find(log.begin(), log.end(), "FillSolidRect(44,20,91,37,#0078D7)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "DrawFocusRect(44,20,91,37)"), log.end());
}

// While the editor is open, the part of the cell right of it is cleared and left out of the painting.
TEST_F(LengthList, TheStripRightOfTheEditorIsCleared) {
    Press(1, 1);
    Press(1, 1);
    std::vector<std::string> log = host::win::paint(m_list.GetSafeHwnd());
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    EXPECT_NE(all.find("FillSolidRect(116,37,120,54,#FFFFFF)"), std::string::npos) << all;
}

TEST_F(LengthList, TheTestHookRefusesCellsItCannotEdit) {
    EXPECT_FALSE(m_list.EndCellEdit(3, 1, L"1"));
    EXPECT_FALSE(m_list.EndCellEdit(-1, 1, L"1"));
    EXPECT_FALSE(m_list.EndCellEdit(0, 0, L"9"));
    EXPECT_FALSE(m_list.EndCellEdit(0, 2, L"9"));
    EXPECT_TRUE(m_parent.seen.empty());
    EXPECT_EQ((std::vector<std::string>{"1|8000", "2|7000", "3|6000"}), Rows());
}

} // namespace

namespace {

// A list destroyed while its editor is open: no handler of the half-destroyed list runs, so the parent
// hears of no edit.
TEST_F(LengthList, AListDestroyedDuringAnEditTellsItsParentNothing) {
    auto list = std::make_unique<ListCtrlACLengths>();
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 170, 210, 290), &m_parent, kListId));
    m_parent.list = list.get();
    list->ResetColumns();
    list->FillRows({100, 200});
    CRect cell;
    ASSERT_TRUE(list->GetSubItemRect(0, 1, LVIR_LABEL, cell));
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    ASSERT_NE(nullptr, list->GetEditControl());
    Type(list->GetEditControl(), L"150");
    list.reset();
    m_parent.list = &m_list;
    for (const auto& rows : m_parent.seen) ADD_FAILURE() << rows.size();
}

} // namespace

namespace {

// A double click takes the same steps as a press: on the selected cell it edits, elsewhere it selects.
TEST_F(LengthList, ADoubleClickSelectsOrEditsAsAPressDoes) {
    const auto doubleClick = [&](int row, int column) {
        const CPoint p = Cell(row, column).CenterPoint();
        m_list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    };
    doubleClick(2, 1);
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    EXPECT_EQ(2, m_list.SelectedItem());
    doubleClick(2, 1);
    ASSERT_NE(nullptr, m_list.GetEditControl());
    Type(m_list.GetEditControl(), L"4000");
    Key(m_list.GetEditControl(), VK_RETURN);
    EXPECT_EQ((std::vector<std::string>{"1|8000", "2|7000", "3|4000"}), Rows());
}

} // namespace

namespace {

// A click on a button of the dialog while the editor is open: the edit ends as the focus moves, so the
// dialog has the typed value before the button's handler runs.
TEST_F(LengthList, ClickingAButtonDuringAnEditDeliversTheEditFirst) {
    CButton button;
    ASSERT_TRUE(button.Create(L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(220, 10, 300, 40), &m_parent, kButtonId));
    Press(0, 1);
    Press(0, 1);
    Type(m_list.GetEditControl(), L"9000");
    ASSERT_TRUE(host::win::userClick(m_parent.GetSafeHwnd(), kButtonId));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1|9000", "2|7000", "3|6000"}, {"button"}}), m_parent.seen);
    button.DestroyWindow();
}

} // namespace
