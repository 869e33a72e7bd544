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
