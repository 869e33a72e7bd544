// miru-host writes the load-combination templates that the preprocessing message saved.
#include <gtest/gtest.h>
#include <json/json.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

Json::Value ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    Json::Value root;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    std::string errors;
    EXPECT_TRUE(reader->parse(s.data(), s.data() + s.size(), &root, &errors)) << path << ": " << errors;
    return root;
}

TEST(MiruHostCombinations, ThePreprocessingMessageLeavesOneTemplatePerProgramInCombinationsJson) {
    const fs::path dir = fs::temp_directory_path() / ("miru-host-combinations-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const bool preprocess : {false, true}) {
        SCOPED_TRACE(preprocess);
        {
            std::ofstream session(dir / "s.session");
            session << "start\n" << (preprocess ? "message 80 IDModule_FALDO IDTOAM_ROOT\n" : "") << "stop\n";
        }
        const std::string command = "cd '" + dir.string() + "' && '" MIRU_HOST_EXE "' s.session --out out" +
                                    std::string(preprocess ? "2" : "1") + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(command.c_str()));
        const Json::Value root = ReadJson(dir / (preprocess ? "out2" : "out1") / "combinations.json");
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
    fs::remove_all(dir);
}

} // namespace
