// The model database bracket, point picks, the save-as dialog and the model dump.
#include "bek.h"

#include "bek/bek_testing.h"
#include "geo.h"
#include "testing.h"
#include "win/cstring.h"

#include <gtest/gtest.h>

namespace {

using host::testing::Answer;

// Resets the host before and after each test, so queued answers, recorded violations and bracket
// counts from one test never reach the next.
class BekModel : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

// The bracket is a depth counter, not an on/off switch: two opens need two closes, and the first
// close leaves the outer bracket in force.
TEST_F(BekModel, BracketsNestAndAreCounted) {
    // requireBracket both answers and records. With no bracket open it returns false and leaves
    // the first of the two violations compared at the end, with libBEK:: put before the name given
    // here.
    EXPECT_FALSE(host::bek::requireBracket("AddNode"));
    libBEK::OpenCADDB();
    libBEK::OpenCADDB(); // a removal inside a group deletion opens its own
    EXPECT_EQ(host::bek::bracketDepth(), 2);
    EXPECT_TRUE(host::bek::requireBracket("AddNode"));
    libBEK::CloseCADDB();
    EXPECT_TRUE(host::bek::requireBracket("AddNode"));
    libBEK::CloseCADDB();
    EXPECT_EQ(host::bek::bracketDepth(), 0);
    libBEK::CloseCADDB(); // one too many
    // The surplus close leaves the depth at 0 instead of taking it to -1, and is reported as a
    // violation.
    EXPECT_EQ(host::bek::bracketDepth(), 0);
    // This total counts opens and is not lowered by closes: two opens and three closes still give
    // 2.
    EXPECT_EQ(host::bek::bracketsOpened(), 2);
    // The whole list is compared in order, so the two successful requireBracket calls must have
    // recorded nothing.
    EXPECT_EQ(host::testing::violations(),
              (std::vector<std::string>{"libBEK::AddNode outside the model database bracket",
                                        "libBEK::CloseCADDB with no open model database bracket"}));
    host::testing::resetHost();
    EXPECT_EQ(host::bek::bracketsOpened(), 0);
}

TEST_F(BekModel, PickPointFillsThePointOrLeavesItOnEsc) {
    host::testing::CallLogScope recordCalls;
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool picked;
        gePoint3d expected;
        // True when the queued answer is of a kind the call can't use; such an answer stays in the
        // queue for a later prompt.
        bool answerLeft;
    };
    const gePoint3d before(7, 8, 9);
    const std::vector<Case> cases = {
        {"pick", {Answer::pick(100, 200.5, -3)}, true, {100, 200.5, -3}, false},
        {"esc", {Answer::make(Answer::Kind::Esc)}, false, before, false},
        {"no answer", {}, false, before, false},
        {"answer for a dialog", {Answer::make(Answer::Kind::Ok)}, false, before, true},
    };
    for (const Case& c : cases) {
        // The log scope spans all cases, yet each case expects exactly one logged call, so this
        // reset has to empty the log as well as the answers and the transcript.
        host::testing::resetHost();
        for (const Answer& a : c.answers)
            host::testing::queueAnswer(a);
        // Starting from a point that is not the origin shows the difference between a point left
        // alone and one set to zero.
        gePoint3d p = before;
        EXPECT_EQ(libBEK::PickPoint(p, "请点取插入点(网格左下角点)："), c.picked) << c.name;
        EXPECT_EQ(p, c.expected) << c.name;
        EXPECT_EQ(host::testing::hasAnswer(), c.answerLeft) << c.name;
        // The prompt is written even when no answer waits. Using at(0) makes an empty transcript
        // throw, where [0] would be undefined.
        EXPECT_EQ(host::testing::transcriptLines().at(0), "请点取插入点(网格左下角点)：") << c.name;
        EXPECT_EQ(host::testing::callLog(),
                  (std::vector<std::string>{"libBEK::PickPoint(\"请点取插入点(网格左下角点)：\")"}))
            << c.name;
    }
}

// One trailing .nadu is taken off and no more, so /p/a.nadu.nadu gives /p/a.nadu. Cancelling, an
// empty queue and an answer of the wrong kind all give an empty path.
TEST_F(BekModel, SaveAsGivesThePathWithoutTheDocumentExtensionOrNothing) {
    host::testing::CallLogScope recordCalls;
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::wstring expected;
        bool answerLeft;
    };
    const std::vector<Case> cases = {
        {"with extension", {Answer::make(Answer::Kind::File, 0, "/p/变电站.nadu")}, L"/p/变电站", false},
        {"without extension", {Answer::make(Answer::Kind::File, 0, "/p/bay")}, L"/p/bay", false},
        {"only the last extension",
         {Answer::make(Answer::Kind::File, 0, "/p/a.nadu.nadu")},
         L"/p/a.nadu",
         false},
        {"cancelled", {Answer::make(Answer::Kind::FileCancel)}, L"", false},
        {"no answer", {}, L"", false},
        {"answer for a pick", {Answer::pick(0, 0, 0)}, L"", true},
    };
    for (const Case& c : cases) {
        host::testing::resetHost();
        for (const Answer& a : c.answers)
            host::testing::queueAnswer(a);
        // The path is queued as narrow text and comes back wide, so the first case also checks the
        // conversion of a name outside ASCII.
        EXPECT_EQ(libBEK::SaveAs().str(), c.expected) << c.name;
        EXPECT_EQ(host::testing::hasAnswer(), c.answerLeft) << c.name;
        EXPECT_EQ(host::testing::countCalls("libBEK::SaveAs"), 1u) << c.name;
    }
}

TEST_F(BekModel, LayerSelectionIsRecorded) {
    host::testing::CallLogScope recordCalls;
    // No bracket is open here, and the violations checked below stay empty: selecting the layer
    // does not need one.
    libBEK::SetLayerForShowLineOrObject();
    EXPECT_EQ(host::bek::layerSelections(), 1);
    EXPECT_EQ(host::testing::countCalls("libBEK::SetLayerForShowLineOrObject"), 1u);
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(BekModel, EmptyModelDumpsEveryListEmptyInKeyOrder) {
    // The text is compared byte for byte, including the space before each colon and the final
    // newline. A list with nothing in it is still written, as [].
    EXPECT_EQ(host::testing::modelJson(), "{\n"
                                          "  \"elementLines\" : [],\n"
                                          "  \"elements\" : [],\n"
                                          "  \"groups\" : [],\n"
                                          "  \"loadCases\" : [],\n"
                                          "  \"nodeLoads\" : [],\n"
                                          "  \"nodes\" : [],\n"
                                          "  \"sections\" : []\n"
                                          "}\n");
}

} // namespace
