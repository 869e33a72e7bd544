/*
 * Exercises the answer queue, the call log, the transcript and the list of unusable answers that
 * scripted host tests share, together with the text form of the answers. That state outlives a
 * single test, so the tests that compare a whole transcript or list call resetHost first. Answers
 * are queued, peeked at and taken from the front, and what happens to them is written to the
 * transcript.
 */
#include "testing.h"

#include <gtest/gtest.h>

namespace ht = host::testing;

namespace {
// The hook is registered as a plain function pointer and cannot capture, so its count lives
// outside the test.
int resetCount = 0;
void countReset() { ++resetCount; }
} // namespace

TEST(HostTesting, AnswersAreTakenInOrderAndResetClearsEverything) {
    host::testing::CallLogScope recordCalls;
    ht::registerReset(1000, "count", &countReset);
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::Set, 1001, "8000"));
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::Ok));
    ht::transcript("prompt");
    ht::logCall("AddLine1", "0,0,0");
    ASSERT_TRUE(ht::hasAnswer());
    // Peeking leaves the answer in the queue: takeAnswer on the next line still gets this same
    // Set.
    EXPECT_EQ(ht::describe(*ht::peekAnswer()), "set 1001 \"8000\"");
    EXPECT_EQ(ht::takeAnswer().kind, ht::Answer::Kind::Set);
    EXPECT_EQ(ht::countCalls("AddLine1"), 1u);
    // Names are matched whole, so the logged "AddLine1" does not count as a call of "AddLine".
    EXPECT_EQ(ht::countCalls("AddLine"), 0u);
    // The check compares with a count taken just before, so it holds however many resets ran
    // earlier.
    const int before = resetCount;
    ht::resetHost();
    EXPECT_EQ(resetCount, before + 1);
    // Only the Set was taken above. The Ok was still queued, so an empty queue here shows that the
    // reset dropped it.
    EXPECT_FALSE(ht::hasAnswer());
    EXPECT_TRUE(ht::transcriptLines().empty());
    EXPECT_TRUE(ht::callLog().empty());
}

TEST(HostTesting, CellAndSelectAnswersAreDescribedInTheSessionsWords) {
    using K = ht::Answer::Kind;
    const struct {
        ht::Answer answer;
        const char* words;
    } cases[] = {
        {ht::Answer::cell(K::Cell, 10065, 2, 1, "Φ219x6"), "cell 10065 2 1 \"Φ219x6\""},
        {ht::Answer::cell(K::CellClick, 10065, 0, 3), "cellclick 10065 0 3"},
        {ht::Answer::cell(K::CellDoubleClick, 7, 1, 0), "celldblclick 7 1 0"},
        {ht::Answer::select({12, 15}), "select 12 15"},
        {ht::Answer::select({}), "select none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ht::answerText(c.answer), c.words);
        // The table is const, so the line number goes on a copy. The same answer is thus checked
        // without a line and with one.
        ht::Answer withLine = c.answer;
        withLine.line = 4;
        EXPECT_EQ(ht::describe(withLine), std::string(c.words) + " (line 4)");
    }
}

TEST(HostTesting, UnusableAnswersAreKeptWithTheirLineAndShownInTheTranscript) {
    ht::resetHost();
    ht::Answer a = ht::Answer::make(ht::Answer::Kind::Set, 12345, "18000");
    a.line = 2;
    ht::unusable(a, "dialog 110 \"正交网格\" has no control 12345");
    // This answer carries no session line, so its entry starts with "ok:", where the one above
    // starts with "2:".
    ht::unusable(ht::Answer::make(ht::Answer::Kind::Ok), "the OK button of dialog 9 \"\" is disabled");
    EXPECT_EQ(
        ht::unusableAnswers(),
        (std::vector<std::string>{"2: set 12345 \"18000\": dialog 110 \"正交网格\" has no control 12345",
                                  "ok: the OK button of dialog 9 \"\" is disabled"}));
    EXPECT_EQ(
        ht::transcriptText(),
        "miru-host: unusable answer: 2: set 12345 \"18000\": dialog 110 \"正交网格\" has no control 12345\n"
        "miru-host: unusable answer: ok: the OK button of dialog 9 \"\" is disabled\n");
    ht::resetHost();
    EXPECT_TRUE(ht::unusableAnswers().empty());
}

namespace {

// Works on a copy and returns it, so that a numbered answer can be written inside a table
// initializer.
ht::Answer WithLine(ht::Answer a, int line) {
    a.line = line;
    return a;
}

} // namespace

// An answer reads as the session writes it; a label goes after the control id, the session line only
// into describe.
TEST(HostTesting, AnswersReadAsTheSessionWritesThem) {
    using K = ht::Answer::Kind;
    const struct {
        ht::Answer answer;
        // Empty means no label, and then the text has no parentheses either.
        const char* label;
        const char* text;
        const char* described;
    } cases[] = {
        {WithLine(ht::Answer::make(K::Set, 10048, "6000*3"), 3), "X向网格尺寸", "set 10048 (X向网格尺寸) \"6000*3\"",
         "set 10048 \"6000*3\" (line 3)"},
        {ht::Answer::make(K::Check, 10040, "1"), "添加圆管梁时指定长度", "check 10040 (添加圆管梁时指定长度) 1",
         "check 10040 1"},
        {ht::Answer::make(K::Choose, 10117, "#0"), "", "choose 10117 \"#0\"", "choose 10117 \"#0\""},
        {ht::Answer::make(K::Click, 10112), "添加", "click 10112 (添加)", "click 10112"},
        {ht::Answer::make(K::Ok), "", "ok", "ok"},
        {ht::Answer::make(K::Box, 0, "yes"), "", "box yes", "box yes"},
        {WithLine(ht::Answer::pick(0, 0, 24000), 9), "", "pick 0 0 24000", "pick 0 0 24000 (line 9)"},
        {ht::Answer::pick(0.1, -2.5, 1e21), "", "pick 0.1 -2.5 1e+21", "pick 0.1 -2.5 1e+21"},
        {ht::Answer::make(K::Esc), "", "esc", "esc"},
        {ht::Answer::make(K::File, 0, "/d/模板.config"), "", "file \"/d/模板.config\"", "file \"/d/模板.config\""},
        {ht::Answer::make(K::FileCancel), "", "file cancel", "file cancel"},
    };
    for (const auto& c : cases) {
        // Numbers come out in short form: 24000 stays plain, 0.1 gains no extra digits and 1e21
        // reads "1e+21". A Set value is quoted, while Check and Box values are bare.
        EXPECT_EQ(ht::answerText(c.answer, c.label), c.text);
        EXPECT_EQ(ht::describe(c.answer), c.described);
    }
    ht::resetHost();
    // The third argument is a note put in parentheses after the answer. A label given as the
    // second argument ends up in the same place when the answer has no value, as the click below
    // shows.
    ht::transcriptAnswer(ht::Answer::make(K::Box, 0, "ok"), {}, "default");
    ht::transcriptAnswer(ht::Answer::make(K::Click, 1), "确定");
    EXPECT_EQ(ht::transcriptText(), "> box ok (default)\n> click 1 (确定)\n");
    ht::resetHost();
}
