// The in-place text editor on its own: an owner window stands in for the grid and records every
// end-of-edit report. Keys reach the editor as real messages; posted characters are pumped.
#include "grid/InPlaceEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridTypes.h"
#include "platform/cstring_text.h"
#include "testing.h"
#include "win/user.h"

namespace {

struct EndReport {
    int row = -1, column = -1;
    UINT mask = 0;
    std::string text;
    LPARAM key = 0;
    UINT_PTR id = 0;
    UINT code = 0;
};

// Stands in for the grid: the parent and owner of the editor.
class EditOwner : public CWnd {
public:
    std::vector<EndReport> reports;

protected:
    afx_msg void OnEndEdit(NMHDR* header, LRESULT* result) {
        const auto* nm = reinterpret_cast<GridNotify*>(header);
        reports.push_back({nm->item.row, nm->item.column, nm->item.mask, CStringToStdString(nm->item.text),
                           nm->item.data, nm->hdr.idFrom, nm->hdr.code});
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditOwner, CWnd)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &EditOwner::OnEndEdit)
END_MESSAGE_MAP()

class InPlaceEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
        owner.SetFocus();
    }
    void TearDown() override {
        owner.DestroyWindow();
        host::testing::pumpMessages();
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        host::testing::resetHost();
    }

    // An editor over (10, 10)-(70, 30) of the owner, started by `first`; posted characters are run.
    CInPlaceEdit* Start(const wchar_t* text, UINT first, DWORD style = 0) {
        CRect rect(10, 10, 70, 30);
        auto* edit = new CInPlaceEdit(&owner, rect, style, IDC_INPLACE_CONTROL, 3, 2, text, first);
        editHwnd = edit->GetSafeHwnd();
        host::testing::pumpMessages();
        return edit;
    }
    std::wstring EditText() const { return host::win::textOf(editHwnd); }
    void Key(UINT key) { ::SendMessage(editHwnd, WM_KEYDOWN, key, 1); }
    void Char(UINT ch) { ::SendMessage(editHwnd, WM_CHAR, ch, 1); }

    EditOwner owner;
    HWND editHwnd = nullptr;
};

TEST_F(InPlaceEditTest, CreatesABorderedChildWithTheFocusAndTheCellsText) {
    CInPlaceEdit* edit = Start(L"12.5", VK_LBUTTON, ES_RIGHT);
    ASSERT_TRUE(::IsWindow(editHwnd));
    EXPECT_EQ(edit->GetStyle(), 0x50800080UL | ES_RIGHT);
    EXPECT_EQ(edit->GetDlgCtrlID(), static_cast<int>(IDC_INPLACE_CONTROL));
    EXPECT_EQ(::GetFocus(), editHwnd);
    EXPECT_EQ(EditText(), L"12.5");
    EXPECT_EQ(edit->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTALLKEYS));
    EXPECT_FALSE(edit->GetExitOnArrows());  // started by the mouse
}

// The key that started the edit decides the selection and whether it is typed into the text.
TEST_F(InPlaceEditTest, TheFirstKeyDecidesSelectionAndReplay) {
    struct Case {
        UINT first;
        int selStart, selEnd;
        const wchar_t* textAfter;
        bool exitOnArrows;
    } cases[] = {
        {VK_LBUTTON, 3, 3, L"abc", false},
        {VK_RETURN, 3, 3, L"abc", true},
        {VK_BACK, 2, 2, L"ab", true},  // the Back key deletes the last character
        {VK_TAB, 0, 3, L"abc", true},
        {VK_SPACE, 0, 3, L"abc", true},
        {VK_DOWN, 0, 3, L"abc", true},
        {VK_HOME, 0, 3, L"abc", true},
        {'x', 1, 1, L"x", true},  // a typed letter replaces the selected old text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CInPlaceEdit* edit = Start(L"abc", c.first);
        int s = -1, e = -1;
        edit->GetSel(s, e);
        EXPECT_EQ(EditText(), c.textAfter);
        EXPECT_EQ(s, c.selStart);
        EXPECT_EQ(e, c.selEnd);
        EXPECT_EQ(edit->GetExitOnArrows(), c.exitOnArrows);
        Char(VK_RETURN);  // ends and closes it
        EXPECT_FALSE(::IsWindow(editHwnd));
        owner.reports.clear();
    }
}

TEST_F(InPlaceEditTest, ACharacterAbove127IsReplayedAsAnImeCharacter) {
    Start(L"abc", L'中');
    EXPECT_EQ(EditText(), L"中");
}

// Every key that ends the edit is reported once, with the text and the key, then the window is gone.
TEST_F(InPlaceEditTest, EndingKeysReportTextAndKeyOnce) {
    struct Case {
        bool viaChar;
        UINT key;
        const char* reported;
    } cases[] = {
        {true, VK_TAB, "abcd"},
        {true, VK_RETURN, "abcd"},
        {true, VK_ESCAPE, "abc"},  // Escape restores the initial text before reporting
        {false, VK_DOWN, "abcd"},
        {false, VK_UP, "abcd"},
        {false, VK_LEFT, "abcd"},
        {false, VK_RIGHT, "abcd"},
        {false, VK_PRIOR, "abcd"},
        {false, VK_NEXT, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Start(L"abc", VK_RETURN);
        Char('d');
        ASSERT_EQ(EditText(), L"abcd");
        if (c.viaChar)
            Char(c.key);
        else
            Key(c.key);
        host::testing::pumpMessages();
        ASSERT_EQ(owner.reports.size(), 1u);
        const EndReport& r = owner.reports[0];
        EXPECT_EQ(r.text, c.reported);
        EXPECT_EQ(r.key, static_cast<LPARAM>(c.key));
        EXPECT_EQ(r.row, 3);
        EXPECT_EQ(r.column, 2);
        EXPECT_EQ(r.mask, GVIF_TEXT | GVIF_PARAM);
        EXPECT_EQ(r.id, IDC_INPLACE_CONTROL);
        EXPECT_EQ(r.code, GVN_ENDLABELEDIT);
        EXPECT_FALSE(::IsWindow(editHwnd));
        EXPECT_EQ(::GetFocus(), owner.GetSafeHwnd());
        owner.reports.clear();
    }
}

TEST_F(InPlaceEditTest, AMouseStartedEditKeepsArrowsInsideTheText) {
    CInPlaceEdit* edit = Start(L"abc", VK_LBUTTON);
    int s = -1, e = -1;
    Key(VK_LEFT);
    Key(VK_LEFT);
    edit->GetSel(s, e);
    EXPECT_EQ(s, 1);  // the caret moved inside the text
    EXPECT_EQ(e, 1);
    Key(VK_RIGHT);
    Key(VK_UP);
    Char('X');
    EXPECT_EQ(EditText(), L"abXc");
    EXPECT_TRUE(owner.reports.empty());
    EXPECT_TRUE(::IsWindow(editHwnd));
    // Ctrl with an arrow still leaves.
    host::win::setKeyDown(VK_CONTROL, true);
    Key(VK_DOWN);
    host::win::setKeyDown(VK_CONTROL, false);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].key, static_cast<LPARAM>(VK_DOWN));
    EXPECT_EQ(owner.reports[0].text, "abXc");
}

TEST_F(InPlaceEditTest, HomeAndEndNeverLeave) {
    Start(L"abc", 'q');
    Key(VK_HOME);
    Key(VK_END);
    EXPECT_TRUE(owner.reports.empty());
    EXPECT_TRUE(::IsWindow(editHwnd));
}

TEST_F(InPlaceEditTest, LosingTheFocusEndsTheEditWithNoKey) {
    Start(L"abc", VK_LBUTTON);
    owner.SetFocus();
    host::testing::pumpMessages();
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].key, 0);
    EXPECT_EQ(owner.reports[0].text, "abc");
    EXPECT_FALSE(::IsWindow(editHwnd));
}

TEST_F(InPlaceEditTest, EndEditFromTheOwnerReportsOnceAlthoughClosingTakesTheFocus) {
    CInPlaceEdit* edit = Start(L"abc", VK_LBUTTON);
    ASSERT_EQ(::GetFocus(), editHwnd);
    edit->EndEdit();  // the window closes while it has the focus
    host::testing::pumpMessages();
    EXPECT_EQ(owner.reports.size(), 1u);
    EXPECT_FALSE(::IsWindow(editHwnd));
}

TEST_F(InPlaceEditTest, ALongTextWidensTheEditUpToTheOwnersRightEdge) {
    CInPlaceEdit* edit = Start(L"", VK_LBUTTON);
    const CRect start = edit->GetEditRect();
    for (int i = 0; i < 4; ++i) Char('w');
    CRect grown = edit->GetEditRect();
    EXPECT_EQ(grown.left, start.left);
    EXPECT_GE(grown.right, start.right);
    CRect client;
    owner.GetClientRect(&client);
    for (int i = 0; i < 100; ++i) Char('w');
    grown = edit->GetEditRect();
    EXPECT_EQ(grown.right, client.right);  // never beyond the owner's client area
    CRect window;
    edit->GetWindowRect(&window);
    owner.ScreenToClient(&window);
    EXPECT_EQ(window, grown);
}

TEST_F(InPlaceEditTest, SystemCharactersAreSwallowedBeforeDispatch) {
    CInPlaceEdit* edit = Start(L"abc", VK_LBUTTON);
    MSG sys{editHwnd, WM_SYSCHAR, 'a', 0, 0, {0, 0}};
    MSG plain{editHwnd, WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(edit->PreTranslateMessage(&sys));
    EXPECT_FALSE(edit->PreTranslateMessage(&plain));
}

} // namespace
