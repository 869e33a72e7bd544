// miru-host writes the load-combination templates that the preprocessing message saved.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/host_run.h"

namespace {

using namespace miru::testing;

class MiruHostCombinations : public HostRunTest {
protected:
    MiruHostCombinations() : HostRunTest("miru-host-combinations") {}
};

TEST_F(MiruHostCombinations, ThePreprocessingMessageLeavesOneTemplatePerProgramInCombinationsJson) {
    for (const bool preprocess : {false, true}) {
        SCOPED_TRACE(preprocess);
        const Outcome o = session(std::string("start\n") + (preprocess ? "message 80 IDModule_FALDO IDTOAM_ROOT\n" : "") +
                                  "stop\n");
        ASSERT_EQ(0, o.code) << o.err;
        const Json::Value root = parseJson(readText(dir / "out/combinations.json"));
        EXPECT_EQ(preprocess ? 1 : 0, root["saves"].asInt());
        ASSERT_EQ(preprocess ? 1u : 0u, root["templates"].size());
        if (!preprocess) continue;
        EXPECT_EQ(5, root["type"].asInt());
        const Json::Value& t = root["templates"][0];
        EXPECT_EQ("变电构架方案1", t["name"].asString());
        // The default program has no hang points: 9 basic rows and the 11 other program cases; the
        // default switches give 52 ultimate and 8 serviceability combinations.
        ASSERT_EQ(20u, t["rows"].size());
        for (const Json::Value& row : t["rows"]) {
            EXPECT_EQ(52u, row["basic"].size()) << row["name"].asString();
            EXPECT_EQ(8u, row["serviceability"].size()) << row["name"].asString();
        }
    }
}

} // namespace
