// Every example session in app/sessions/ runs to its end and leaves one connected model without a duplicated
// member, a highlight or a load on no node, in which every placed copy is recorded once, with the elements
// the model holds for it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "tests/app/host_run.h"
#include "tests/app/model_checks.h"

namespace fs = std::filesystem;

namespace {

using namespace miru::testing;


std::vector<fs::path> ExampleSessions() {
    std::vector<fs::path> sessions;
    for (const auto& entry : fs::directory_iterator(fs::path(MIRU_TEST_DATA) / "../app/sessions"))
        if (entry.path().extension() == ".session") sessions.push_back(fs::canonical(entry.path()));
    std::sort(sessions.begin(), sessions.end());
    return sessions;
}

class ExampleSession : public ::testing::TestWithParam<fs::path> {};

TEST_P(ExampleSession, RunsAndLeavesOneConnectedModelWithEveryCopyRecorded) {
    const fs::path out = fs::temp_directory_path() / ("miru-example-" + std::to_string(getpid()) + "-" +
                                                       GetParam().stem().string());
    fs::remove_all(out);
    const std::string command = "'" MIRU_HOST_EXE "' '" + GetParam().string() + "' --out '" + out.string() +
                                "' >/dev/null 2>'" + out.string() + ".err'";
    const int status = std::system(command.c_str());
    const std::string err = readText(out.string() + ".err");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;

    const Json::Value model = parseJson(readText(out / "model.json"));
    ASSERT_GT(model["elements"].size(), 0u);
    EXPECT_EQ(miru::testing::Pieces(model), 1u);
    EXPECT_TRUE(miru::testing::DuplicatedMembers(model).empty());
    // The panes closed with the session leave nothing highlighted, and every load stands on a node.
    for (const Json::Value& e : model["elements"])
        EXPECT_FALSE(e.isMember("highlighted")) << "element " << e["id"].asInt();
    for (const Json::Value& load : model["nodeLoads"])
        EXPECT_FALSE(load.isMember("unattached")) << "node-load row " << load["id"].asInt();

    // The document holds what the model holds: each group recorded once, with its elements.
    std::set<int> twice;
    fs::path document;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".nadu") document = entry.path();
    ASSERT_FALSE(document.empty());
    const auto records = miru::testing::PlacementRecords(readText(document), twice);
    EXPECT_TRUE(twice.empty());
    // A copy built again after a modify leaves the number of its old group drawn but empty (the host never
    // takes a group number back); such a group holds nothing to record.
    std::map<int, std::string> groups = miru::testing::ModelGroups(model);
    std::erase_if(groups, [](const auto& group) { return group.second.empty(); });
    EXPECT_EQ(records, groups);
    fs::remove_all(out);
    fs::remove(out.string() + ".err");
}

std::string SessionName(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AppSessions, ExampleSession, ::testing::ValuesIn(ExampleSessions()), SessionName);

} // namespace
