#include "testing.h"

#include <gtest/gtest.h>

namespace ht = host::testing;

namespace {
int resetCount = 0;
void countReset() { ++resetCount; }
} // namespace

TEST(HostTesting, AnswersAreTakenInOrderAndResetClearsEverything) {
    ht::registerReset(1000, "count", &countReset);
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::Set, 1001, "8000"));
    ht::queueAnswer(ht::Answer::make(ht::Answer::Kind::Ok));
    ht::transcript("prompt");
    ht::logCall("AddLine1", "0,0,0");
    ASSERT_TRUE(ht::hasAnswer());
    EXPECT_EQ(ht::describe(*ht::peekAnswer()), "set 1001 \"8000\"");
    EXPECT_EQ(ht::takeAnswer().kind, ht::Answer::Kind::Set);
    EXPECT_EQ(ht::countCalls("AddLine1"), 1u);
    EXPECT_EQ(ht::countCalls("AddLine"), 0u);
    const int before = resetCount;
    ht::resetHost();
    EXPECT_EQ(resetCount, before + 1);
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
        EXPECT_EQ(ht::answerWords(c.answer), c.words);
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
