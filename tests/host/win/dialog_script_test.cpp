// DoModal driven by the answer queue, message boxes, and what the transcript shows.
#include "win_fixture.h"

namespace wintest {
namespace {

using K = host::testing::Answer::Kind;

TEST_F(WinTest, ModalDialogTakesItsAnswersInOrderAndEndsThroughOnOK) {
    queue(K::Set, kEditA, "20000,25000*3");
    queue(K::Check, kCheck, "1");
    queue(K::Ok);
    LogDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "EN_SETFOCUS 100", "EN_CHANGE 20000,25000*3",
                                                 "EN_KILLFOCUS 100", "BN_CLICKED 110 check=1", "OnOK"}));
    // Each answer is written as it is taken, with the label of the control it names.
    EXPECT_EQ(host::testing::transcriptText(), "dialog 9001 \"测试\" opened\n"
                                               "> set 100 \"20000,25000*3\"\n"
                                               "> check 110 (选项) 1\n"
                                               "> ok\n"
                                               "dialog 9001 \"测试\" closed: IDOK\n");
    EXPECT_FALSE(host::testing::hasAnswer());
    EXPECT_FALSE(::IsWindow(dlg.m_hWnd));
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(WinTest, DialogWithoutAnswersCancelsThroughOnCancelAndSaysSo) {
    LogDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "OnCancel"}));
    EXPECT_EQ(host::testing::transcriptText(),
              "dialog 9001 \"测试\" opened\n"
              "dialog 9001 \"测试\" cancelled: no answer left\n"
              "dialog 9001 \"测试\" closed: IDCANCEL\n");
}

TEST_F(WinTest, AnswerOfAnotherKindIsLeftForTheNextPrompt) {
    // The "<<" button ends the dialog with its own code; the pick answer stays for the point prompt.
    queue(K::Click, kPick);
    host::testing::queueAnswer(host::testing::Answer::pick(1, 2, 0));
    LogDialog first;
    EXPECT_EQ(first.DoModal(), 10080);
    ASSERT_TRUE(host::testing::hasAnswer());
    EXPECT_EQ(host::testing::peekAnswer()->kind, K::Pick);

    // A dialog that finds the pick first cancels and leaves it too.
    LogDialog second;
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(host::testing::transcriptLines().back(), "dialog 9001 \"测试\" closed: IDCANCEL");
    EXPECT_EQ(host::testing::transcriptLines()[4], "dialog 9001 \"测试\" cancelled: next answer is for another prompt (pick 1 2 0)");
    EXPECT_EQ(host::testing::peekAnswer()->kind, K::Pick);
}

TEST_F(WinTest, MessageBoxRaisedFromAHandlerTakesTheBoxAnswer) {
    queue(K::Click, kPick);
    queue(K::Box, 0, "cancel");
    LogDialog dlg;
    dlg.boxOnPick = true;
    EXPECT_EQ(dlg.DoModal(), 10080);
    EXPECT_EQ(dlg.boxAnswer, IDCANCEL);
    EXPECT_EQ(host::testing::transcriptText(),
              "dialog 9001 \"测试\" opened\n"
              "> click 130 (<<)\n"
              "box \"警告\" \"继续？\"\n"
              "> box cancel\n"
              "dialog 9001 \"测试\" closed: 10080\n");
}

TEST_F(WinTest, NestedDialogsShareTheQueueInOrder) {
    // A button of the outer dialog opens an inner one, which takes the next answers until it ends.
    class Outer : public LogDialog {
    public:
        INT_PTR inner = 0;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (LOWORD(wParam) == kPick && HIWORD(wParam) == BN_CLICKED) {
                LogDialog nested(kOther, this);
                inner = nested.DoModal();
                return TRUE;
            }
            return LogDialog::OnCommand(wParam, lParam);
        }
    };
    queue(K::Click, kPick);   // outer: opens the inner dialog
    queue(K::Ok);             // inner
    queue(K::Set, kEditA, "x");  // outer again
    queue(K::Cancel);
    Outer outer;
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outer.inner, IDOK);
    ASSERT_GE(outer.log.size(), 2u);
    EXPECT_EQ(outer.log[outer.log.size() - 2], "OnCancel");
    EXPECT_EQ(outer.log.back(), "EN_KILLFOCUS 100");  // the focus leaves the edit as the dialog ends
    EXPECT_EQ(host::testing::transcriptText(),
              "dialog 9001 \"测试\" opened\n"
              "> click 130 (<<)\n"
              "dialog 9002 \"其他\" opened\n"
              "> ok\n"
              "dialog 9002 \"其他\" closed: IDOK\n"
              "> set 100 \"x\"\n"
              "> cancel\n"
              "dialog 9001 \"测试\" closed: IDCANCEL\n");
}

struct BoxCase {
    UINT type;
    const char* answer;  // null: no answer queued
    int expected;
    bool violation;
};

TEST_F(WinTest, MessageBoxAnswersAndDefaultButtons) {
    const BoxCase cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, nullptr, IDOK, false},
        {MB_OKCANCEL, nullptr, IDOK, false},
        {MB_OKCANCEL, "cancel", IDCANCEL, false},
        {MB_YESNO, nullptr, IDYES, false},
        {MB_YESNO | MB_DEFBUTTON2, nullptr, IDNO, false},
        {MB_YESNO, "no", IDNO, false},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, nullptr, IDCANCEL, false},
        {MB_RETRYCANCEL, "retry", IDRETRY, false},
        {MB_ABORTRETRYIGNORE, "ignore", IDIGNORE, false},
        {MB_OK, "yes", IDOK, true},  // no such button: the default, and a violation
    };
    for (const auto& c : cases) {
        host::testing::resetHost();
        if (c.answer) queue(K::Box, 0, c.answer);
        EXPECT_EQ(AfxMessageBox(L"文本", c.type), c.expected) << c.type << " " << (c.answer ? c.answer : "-");
        EXPECT_EQ(host::testing::violations().empty(), !c.violation) << c.type;
        EXPECT_FALSE(host::testing::hasAnswer());
    }
}

TEST_F(WinTest, NarrowMessageBoxIsRecordedAsUtf8) {
    EXPECT_EQ(MessageBoxA(nullptr, "类型 A 存在 2 个实例未清除！", "错误", 0x41000), IDOK);
    EXPECT_EQ(host::testing::transcriptText(), "box \"错误\" \"类型 A 存在 2 个实例未清除！\"\n> box ok (default)\n");
    EXPECT_EQ(host::testing::countCalls("MessageBox"), 1u);
}

TEST_F(WinTest, ActionsOnMissingDisabledOrWrongControlsAreViolationsAndChangeNothing) {
    queue(K::Click, kDisabled);     // disabled: a user cannot click it
    queue(K::Set, 999, "1");        // no such control
    queue(K::Set, kCheck, "1");     // a check box takes no typing
    queue(K::Check, kRadio1, "0");  // a radio cannot be cleared by clicking
    queue(K::Cancel);
    LogDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "OnCancel"}));
    EXPECT_EQ(host::testing::violations().size(), 4u);
}

TEST_F(WinTest, MissingTemplateFailsTheDialog) {
    LogDialog dlg(8999);
    EXPECT_EQ(dlg.DoModal(), -1);
    ASSERT_EQ(host::testing::violations().size(), 1u);
    EXPECT_NE(host::testing::violations()[0].find("8999"), std::string::npos);
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

// A modeless editor opened from a modal dialog takes the input while it is shown, and reports to its
// opener from inside its OnOK.
class ColumnEditor : public CDialog {
public:
    ColumnEditor() : CDialog(kOther) {}
    void OnOK() override {
        GetOwner()->SendMessage(WM_USER + 100, 7, 7);
        CDialog::OnOK();
    }
};

class Opener : public LogDialog {
public:
    ColumnEditor editor;
    int replies = 0;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_USER + 100) {
            ++replies;
            return 0;
        }
        return LogDialog::WindowProc(m, w, l);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kPick && HIWORD(wParam) == BN_CLICKED) {
            editor.Create(kOther, this);
            editor.ShowWindow(SW_SHOW);
            return TRUE;
        }
        return LogDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(WinTest, ModelessEditorOpenedFromAModalDialogTakesTheInputWhileShown) {
    queue(K::Click, kPick);    // the modal dialog opens the editor
    queue(K::Click, kEditA);   // the editor's button (id 100 is a button there, an edit in the opener)
    queue(K::Ok);              // the editor's OK: it replies to its opener and hides
    queue(K::Set, kEditA, "5");  // the opener again
    queue(K::Ok);
    Opener dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.replies, 1);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "EN_SETFOCUS 100", "EN_CHANGE 5", "OnOK", "EN_KILLFOCUS 100"}));
    EXPECT_EQ(dlg.editor.m_hWnd, nullptr);  // owned by the dialog: gone with it
    EXPECT_TRUE(host::testing::violations().empty());
}

} // namespace
} // namespace wintest
