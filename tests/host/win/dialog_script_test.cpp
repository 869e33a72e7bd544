// DoModal driven by the answer queue, message boxes, and what the transcript shows.
#include "win_fixture.h"

namespace wintest {
namespace {

using K = host::testing::Answer::Kind;

TEST_F(WinTest, ModalDialogTakesItsAnswersInOrderAndEndsThroughOnOK) {
    // Answers are queued before DoModal, because the call returns only once the dialog has ended.
    queue(K::Set, kEditA, "20000,25000*3");
    queue(K::Check, kCheck, "1");
    queue(K::Ok);
    LogDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Clicking the check box takes the focus from the edit, hence EN_KILLFOCUS before BN_CLICKED.
    // No focus message follows OnOK, as the edit no longer has the focus.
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
    // Running out of answers still goes through OnCancel, so a dialog's own cancel handling takes
    // part.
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
    // The box opens inside the handler of the click, when the click has already been taken, so its
    // answer must be queued directly behind it.
    queue(K::Box, 0, "cancel");
    LogDialog dlg;
    dlg.boxOnPick = true;
    EXPECT_EQ(dlg.DoModal(), 10080);
    // The box answer goes back to the handler only. The dialog still ends with 10080, not with
    // IDCANCEL.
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
            // Catches the button before LogDialog sees it, whose own handling would end the outer
            // dialog with 10080.
            if (LOWORD(wParam) == kPick && HIWORD(wParam) == BN_CLICKED) {
                LogDialog nested(kOther, this);
                // Runs inside the outer dialog's handler, so the outer one takes no further answer
                // until the inner one has ended.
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
    // Fatal, because size() - 2 would wrap around on a shorter log and the next line would index
    // out of range.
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
    // True when the answer names a button that the box does not have.
    bool unusable;
};

TEST_F(WinTest, MessageBoxAnswersAndDefaultButtons) {
    // Without an answer the default button decides: the first one, unless MB_DEFBUTTON2 or
    // MB_DEFBUTTON3 moves it. MB_YESNO gives IDYES, and with MB_DEFBUTTON2 it gives IDNO.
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
        {MB_OK, "yes", IDOK, true}, // no such button: the default, and the answer is unusable
    };
    for (const auto& c : cases) {
        // Unusable answers accumulate, so without a reset those of one case would show up in the
        // check of the next.
        host::testing::resetHost();
        if (c.answer) queue(K::Box, 0, c.answer);
        EXPECT_EQ(AfxMessageBox(L"文本", c.type), c.expected) << c.type << " " << (c.answer ? c.answer : "-");
        EXPECT_EQ(host::testing::unusableAnswers().empty(), !c.unusable) << c.type;
        EXPECT_TRUE(host::testing::violations().empty()) << c.type;
        // An unusable answer is consumed as well; it does not stay behind for a later prompt.
        EXPECT_FALSE(host::testing::hasAnswer());
    }
}

TEST_F(WinTest, NarrowMessageBoxIsRecordedAsUtf8) {
    host::testing::CallLogScope recordCalls;
    EXPECT_EQ(MessageBoxA(nullptr, "类型 A 存在 2 个实例未清除！", "错误", 0x41000), IDOK);
    EXPECT_EQ(host::testing::transcriptText(), "box \"错误\" \"类型 A 存在 2 个实例未清除！\"\n> box ok (default)\n");
    // The narrow function is logged under the name without its A suffix.
    EXPECT_EQ(host::testing::countCalls("MessageBox"), 1u);
}

TEST_F(WinTest, AnswersOnMissingDisabledOrWrongControlsAreUnusableAndChangeNothing) {
    using host::testing::Answer;
    const struct {
        Answer answer;
        const char* why;
    } cases[] = {
        {Answer::make(K::Click, kDisabled), "click 131: control 131 of dialog 9001 \"测试\" is disabled"},
        {Answer::make(K::Set, 999, "1"), "set 999 \"1\": dialog 9001 \"测试\" has no control 999"},
        {Answer::make(K::Set, kCheck, "1"),
         "set 110 \"1\": control 110 of dialog 9001 \"测试\" is a check box, which takes no typing"},
        {Answer::make(K::Check, kRadio1, "0"),
         "check 120 0: control 120 of dialog 9001 \"测试\" is a radio button, which a click cannot clear"},
        {Answer::make(K::Check, kEditA, "1"),
         "check 100 1: control 100 of dialog 9001 \"测试\" is an edit, not a check box or radio button"},
        {Answer::make(K::Choose, kCombo, "没有"),
         "choose 140 \"没有\": control 140 of dialog 9001 \"测试\" has no item \"没有\""},
        {Answer::make(K::Choose, kPick, "1"),
         "choose 130 \"1\": control 130 of dialog 9001 \"测试\" is a button, which has no items"},
        {Answer::make(K::Click, kEditA),
         "click 100: control 100 of dialog 9001 \"测试\" is an edit, not a button"},
        {Answer::cell(K::Cell, kEditA, 0, 0, "x"),
         "cell 100 0 0 \"x\": control 100 of dialog 9001 \"测试\" is an edit, which has no cells"},
    };
    int line = 10;
    for (const auto& c : cases) {
        Answer a = c.answer;
        a.line = line++;
        host::testing::queueAnswer(a);
    }
    // None of the answers above ends the dialog, so the script has to close it. This one has no
    // line and is usable.
    queue(K::Cancel);
    LogDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    std::vector<std::string> expected;
    // Starts again at 10 so that the expected messages are numbered in the same order as the
    // queued answers.
    line = 10;
    for (const auto& c : cases)
        expected.push_back(std::to_string(line++) + ": " + c.why);
    EXPECT_EQ(host::testing::unusableAnswers(), expected);
    // Each is in the transcript where it was taken, and nothing reached the dialog's handlers.
    const std::string transcript = host::testing::transcriptText();
    EXPECT_NE(transcript.find(
                  "miru-host: unusable answer: 11: set 999 \"1\": dialog 9001 \"测试\" has no control 999\n"),
              std::string::npos)
        << transcript;
    // 10 is the first case and 18 the last, so the two comparisons place the whole run between the
    // opening and closing lines.
    EXPECT_LT(transcript.find("opened"), transcript.find("unusable answer: 10:"));
    EXPECT_LT(transcript.find("unusable answer: 18:"), transcript.find("closed: IDCANCEL"));
    // There is no EN_SETFOCUS either, so a rejected answer is turned down before the focus moves.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "OnCancel"}));
    EXPECT_TRUE(host::testing::violations().empty());
}

// The same mistakes made by calling the user functions directly are recorded as violations,
// prefixed with "win:" and the action. Those taken from the queue go to the unusable answers
// instead, so the two lists separate errors in a test from errors in a session.
TEST_F(WinTest, DirectUserActionsOnWrongControlsAreViolations) {
    LogDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    EXPECT_FALSE(host::win::userClick(dlg.m_hWnd, kDisabled));
    EXPECT_FALSE(host::win::userSet(dlg.m_hWnd, 999, L"1"));
    EXPECT_FALSE(host::win::userCell(dlg.m_hWnd, kEditA, 0, 0, L"1"));
    EXPECT_EQ(host::testing::violations(),
              (std::vector<std::string>{
                  "win: click: control 131 of dialog 9001 \"测试\" is disabled",
                  "win: set: dialog 9001 \"测试\" has no control 999",
                  "win: cell: control 100 of dialog 9001 \"测试\" is an edit, which has no cells"}));
    EXPECT_TRUE(host::testing::unusableAnswers().empty());
    dlg.DestroyWindow();
}

TEST_F(WinTest, MissingTemplateFailsTheDialog) {
    LogDialog dlg(8999);
    // -1 is the DoModal result for a dialog that could not be created, distinct from IDOK and
    // IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), -1);
    ASSERT_EQ(host::testing::violations().size(), 1u);
    // Looks only for the template id, which leaves the wording of the message free to change.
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
        // SendMessage returns only after the opener has handled the message, so the reply is
        // counted before the editor closes. The order matters, because CDialog::OnOK hides the
        // window.
        GetOwner()->SendMessage(WM_USER + 100, 7, 7);
        CDialog::OnOK();
    }
};

class Opener : public LogDialog {
public:
    // A member, because the window stays open after OnCommand has returned; a local object would
    // be gone by then.
    ColumnEditor editor;
    int replies = 0;
    // Handles the reply ahead of the normal dispatch and counts it; other messages go on to
    // LogDialog.
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_USER + 100) {
            ++replies;
            return 0;
        }
        return LogDialog::WindowProc(m, w, l);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kPick && HIWORD(wParam) == BN_CLICKED) {
            // Create returns at once, unlike DoModal. The handler finishes, and the opener's own
            // modal loop then gives the next answers to the shown editor.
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
    // The click on id 100 left no entry here, so it went to the editor's button. The only visit to
    // the opener's edit is the Set after the editor was hidden, and its EN_KILLFOCUS comes after
    // OnOK because the edit keeps the focus until the dialog ends.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init", "EN_SETFOCUS 100", "EN_CHANGE 5", "OnOK", "EN_KILLFOCUS 100"}));
    EXPECT_EQ(dlg.editor.m_hWnd, nullptr);  // owned by the dialog: gone with it
    EXPECT_TRUE(host::testing::violations().empty());
}

} // namespace
} // namespace wintest
