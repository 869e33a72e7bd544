// Element selections, the line-state switch, load cases and node loads.
#include "bek_fixture.h"

namespace {

using bek_test::BekFixture;
using BekLoads = BekFixture;

TEST_F(BekLoads, SelectionsComeFromTheAnswerQueueAndNoSelectionAnswerPicksNothing) {
    host::testing::CallLogScope recordCalls;
    using host::testing::Answer;
    // Answers are taken in the order queued. The pick comes last so that a selection prompt meets
    // an answer it cannot use.
    host::testing::queueAnswer(Answer::select({12, 15}));
    host::testing::queueAnswer(Answer::select({}));
    host::testing::queueAnswer(Answer::pick(1, 2, 3));
    const std::vector<int> kinds = {13, 12, 11};
    EXPECT_EQ(libBEK::SelectByKindEx(kinds, L"请选择要删除的群组中的构件："), (std::vector<int>{12, 15}));
    EXPECT_TRUE(libBEK::SelectByKindEx(kinds, L"请选择要删除的群组中的构件：").empty());
    // An answer of another kind stays for the prompt it belongs to.
    EXPECT_TRUE(libBEK::SelectByKindEx(kinds, L"请选择要复制的群组中的构件：").empty());
    // The refused pick is still at the head of the queue. Taking it here empties the queue, so the
    // next prompt covers the case of no answer left.
    ASSERT_TRUE(host::testing::hasAnswer());
    EXPECT_EQ(host::testing::takeAnswer().kind, Answer::Kind::Pick);
    EXPECT_TRUE(libBEK::SelectByKindEx(kinds, L"请选择要复制的群组中的构件：").empty());
    // Three of the four prompts return the same empty list; only the transcript tells an empty
    // selection from a waiting answer of another kind and from an empty queue.
    EXPECT_EQ(host::testing::transcriptText(),
              "请选择要删除的群组中的构件：\n"
              "> elements 12 15\n"
              "请选择要删除的群组中的构件：\n"
              "> nothing picked\n"
              "请选择要复制的群组中的构件：\n"
              "> nothing picked (next answer is not a selection: pick 1 2 3)\n"
              "请选择要复制的群组中的构件：\n"
              "> nothing picked (no selection left)\n");
    EXPECT_EQ(host::testing::callLog().back(),
              "libBEK::SelectByKindEx([13 12 11], \"请选择要复制的群组中的构件：\")");
    // The model counts the calls and does not toggle a state, so two switches read 2.
    libBEK::SwitchLineState();
    libBEK::SwitchLineState();
    EXPECT_EQ(host::bek::lineStateSwitches(), 2);
}

TEST_F(BekLoads, LoadCasesAreKeptInCallOrderAndARepeatedNameIsFlagged) {
    host::testing::CallLogScope recordCalls;
    const double f[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    libBEK::AddPMByName("D11k", f, 2, 0.5, 0, 1);
    libBEK::AddPMByName("附加重量", f, 1, 0, 0, 0);
    libBEK::AddPMByName("D11k", f, 2, 0.5, 0, 1);
    ASSERT_EQ(model().loadCases.size(), 3u);
    EXPECT_EQ(model().loadCases.at(3).name, "D11k");
    // The third call gets its own record under id 3 instead of replacing the first. Only the later
    // record carries the flag, which also ends its line in the call log; the factors are left out
    // of that line.
    EXPECT_TRUE(model().loadCases.at(3).repeated);
    EXPECT_FALSE(model().loadCases.at(1).repeated);
    EXPECT_EQ(model().loadCases.at(1).factors, (std::vector<double>(f, f + 9)));
    EXPECT_EQ(host::testing::callLog().back(), "libBEK::AddPMByName(\"D11k\", 2, 0.5, 0, 1, repeated)");
    libBEK::ClearAllPMAndLoad();
    EXPECT_TRUE(model().loadCases.empty());
}

TEST_F(BekLoads, NodeLoadsLandOnTheNodeAtTheirPointOrStayUnattachedAndGoWithTheirNode) {
    const int n = libBEK::AddNode({1000, 0, 5000});
    libBEK::CloseCADDB(); // loads are written without a bracket
    // The point is 0.0004 off in y, close enough to count as the node's own. Both cases go into
    // one entry, as nodeLoads is keyed by call, which is why the two calls here give two entries
    // and not three.
    libBEK::AddNodeLoad({1000, 0.0004, 5000}, {"D11k", "D12k"}, {{1, 2, 3, 0}, {4, 5, 6, 0}});
    libBEK::AddNodeLoad({2000, 0, 5000}, {"D11k"}, {{1, 0, 0, 0}});
    // A load never makes a node: the miss at x 2000 leaves the count at 1.
    EXPECT_EQ(model().nodes.size(), 1u);
    ASSERT_EQ(model().nodeLoads.size(), 2u);
    EXPECT_EQ(model().nodeLoads.at(1).node, n);
    EXPECT_EQ(model().nodeLoads.at(2).node, 0);
    EXPECT_EQ(host::bek::unattachedLoads(), 1u);
    // Two names with one vector, then a vector of three numbers: each call is refused whole,
    // adding a violation and no entry.
    libBEK::AddNodeLoad({1000, 0, 5000}, {"D11k", "D12k"}, {{1, 2, 3, 0}});
    libBEK::AddNodeLoad({1000, 0, 5000}, {"D11k"}, {{1, 2, 3}});
    EXPECT_EQ(model().nodeLoads.size(), 2u);
    ASSERT_EQ(violations().size(), 2u);
    EXPECT_EQ(violations().at(0),
              "libBEK::AddNodeLoad at (1000 0 5000) with 2 case names and 1 load vectors, each "
              "to have 4 numbers");
    // Removing the node removes the loads on it; the unattached load stays.
    libBEK::OpenCADDB();
    libBEK::NodeRemove(n);
    ASSERT_EQ(model().nodeLoads.size(), 1u);
    // The remaining entry keeps its key 2; removal does not renumber.
    EXPECT_EQ(model().nodeLoads.begin()->first, 2);
    EXPECT_EQ(host::bek::unattachedLoads(), 1u);
    libBEK::ClearAllPMAndLoad();
    EXPECT_TRUE(model().nodeLoads.empty());
    // After a clear, the loads given anew go with their own nodes only.
    const int a = libBEK::AddNode({0, 0, 0});
    const int b = libBEK::AddNode({0, 0, 1000});
    // Loads on a stand before and after the one on b, so removing a must drop the first and third
    // entries and pass over the second. Links left from before the clear would show up here as a
    // wrong count or node.
    libBEK::AddNodeLoad({0, 0, 0}, {"D11k"}, {{1, 0, 0, 0}});
    libBEK::AddNodeLoad({0, 0, 1000}, {"D11k"}, {{2, 0, 0, 0}});
    libBEK::AddNodeLoad({0, 0, 0}, {"D12k"}, {{3, 0, 0, 0}});
    libBEK::NodeRemove(a);
    ASSERT_EQ(model().nodeLoads.size(), 1u);
    EXPECT_EQ(model().nodeLoads.begin()->second.node, b);
    // Still the two refused calls from above: the loads written outside the bracket, the removals
    // and the clear reported nothing.
    EXPECT_TRUE(violations().size() == 2u);
}

} // namespace
