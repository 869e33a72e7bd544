// miru-host's output folder as a project: the host model kept beside the document and read back, runs into
// one folder that add to each other, the default session that always starts empty, a model file that is
// refused, and scripts/run.sh taking its paths where it is called from.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <json/json.h>

#include "tests/app/host_run.h"

namespace fs = std::filesystem;

namespace {

using namespace miru::testing;

class MiruHostProject : public HostRunTest {
protected:
    MiruHostProject() : HostRunTest("miru-host-project") {}
    std::string transcript() const { return outTranscript(); }
};

// A new pipe column with the editor's defaults, placed at one point (it stands on a ground-wire column's
// copy, so each placement makes two groups).
std::string placeANewColumn(const std::string& point) {
    return "start\nclick 10112\nok\nclick 10115\npick " + point + "\nesc\ncommand CirclePipeColumn\nstop\n";
}

// Placement records of the document: group -> (class, element ids).
std::multimap<int, std::pair<std::string, std::vector<int>>> records(const Json::Value& document) {
    std::multimap<int, std::pair<std::string, std::vector<int>>> out;
    for (const Json::Value& o : document["objects"]) {
        const std::string text = o["members"].get("FrameID", "").asString();
        std::stringstream records(text);
        std::string record;
        while (std::getline(records, record, ';')) {
            if (record.empty()) continue;
            std::stringstream numbers(record);
            std::string n;
            std::getline(numbers, n, ',');
            const int group = std::stoi(n);
            std::vector<int> elements;
            while (std::getline(numbers, n, ','))
                if (!n.empty()) elements.push_back(std::stoi(n));
            out.emplace(group, std::make_pair(o["class"].asString(), elements));
        }
    }
    return out;
}

TEST_F(MiruHostProject, ASecondRunIntoTheFolderAddsToTheModelWithItsOwnGroups) {
    ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "out/miru.model.json"));
    const Outcome second = session(placeANewColumn("6000 0 0"));
    ASSERT_EQ(second.code, 0) << second.err;

    const std::string text = transcript();
    EXPECT_EQ(text.rfind("project read: out (miru.nadu, miru.model.json: 9 nodes, 10 elements)\n> start\n"
                         "document read: miru.nadu (13 objects)\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.find("的布置"), std::string::npos) << text; // every record is met by its elements
    EXPECT_NE(text.find("> stop\n"
                        "document saved: miru.nadu (14 objects)\n"
                        "model saved: miru.model.json (18 nodes, 20 elements)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("summary: MIRU_CirclePipeColumn: 2 defined, 2 placed\n"
                        "summary: MIRU_GCLR_CP: 1 defined, 2 placed\n"
                        "summary: model: 18 nodes, 20 elements, 4 groups, 0 load cases, 0 node loads\n"),
              std::string::npos)
        << text;

    // Both columns are in the model, each group once; every record of the document names a group of its
    // own whose elements are exactly the model's elements of that group.
    const Json::Value model = parseJson(readText(dir / "out/model.json"));
    std::map<int, std::vector<int>> groups;
    for (const Json::Value& g : model["groups"]) {
        std::vector<int> elements;
        for (const Json::Value& e : g["elements"])
            elements.push_back(e.asInt());
        groups[g["id"].asInt()] = elements;
    }
    EXPECT_EQ(groups.size(), 4u);
    const auto held = records(parseJson(readText(dir / "out/miru.nadu")));
    EXPECT_EQ(held.size(), 4u);
    std::set<int> named;
    for (const auto& [group, record] : held) {
        EXPECT_TRUE(named.insert(group).second) << "group " << group << " is held twice";
        EXPECT_EQ(record.second, groups[group]) << record.first << " group " << group;
    }
    std::set<double> bases; // the column pipes' feet
    for (const Json::Value& n : model["nodes"])
        if (n["y"].asDouble() == 0 && n["z"].asDouble() == 0) bases.insert(n["x"].asDouble());
    EXPECT_TRUE(bases.contains(0.0) && bases.contains(6000.0));
}

// The outputs of a run, with the two things in the document that belong to the run and not to the session
// left out: its time stamp, and the token of the view's entity handles that the axis grids keep (new in
// every process, so that handles of an earlier run never name an entity of this one); and so the mark of
// that document that the model file keeps.
std::map<std::string, std::string> outputs(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string content = readText(entry.path());
        if (entry.path().extension() == ".nadu")
            content = std::regex_replace(
                std::regex_replace(content, std::regex(R"("Time":"[^"]*")"), "\"Time\":\"\""),
                std::regex("[0-9a-f]{8}-([0-9]+);"), "RUN-$1;");
        if (entry.path().filename() == "miru.model.json")
            content = std::regex_replace(content, std::regex(R"("document" : "[0-9]+:[0-9a-f]{16}")"), "MARK");
        files[fs::relative(entry.path(), folder).string()] = content;
    }
    return files;
}

TEST_F(MiruHostProject, TheDefaultSessionStartsEmptyEveryTime) {
    ASSERT_EQ(host("--out out").code, 0);
    const auto first = outputs(dir / "out");
    EXPECT_TRUE(first.contains("miru.nadu"));
    EXPECT_TRUE(first.contains("miru.model.json"));
    EXPECT_TRUE(first.contains("dialogs/01-110.png"));
    const Outcome again = host("--out out");
    ASSERT_EQ(again.code, 0) << again.err;
    const auto second = outputs(dir / "out");
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, content] : first)
        EXPECT_TRUE(second.at(name) == content) << name;
    EXPECT_EQ(transcript().rfind(
                  "project new: out (the default session starts from an empty project)\n> start\n", 0),
              0u);
}

TEST_F(MiruHostProject, AModelFileThatCannotBeReadStopsTheRunBeforeAnythingRuns) {
    ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
    const std::string document = readText(dir / "out/miru.nadu");
    const std::string transcriptBefore = transcript();
    const std::string model = readText(dir / "out/miru.model.json");
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"{\"format\": ", "it is not valid JSON"},
        {std::regex_replace(model, std::regex("\"z\" : 0.0"), "\"z\" : \"0\"",
                            std::regex_constants::format_first_only),
         "nodes entry 1: \"z\" is not a number"},
        {std::regex_replace(model, std::regex("\"z\" : 0.0"), "\"z\" : NaN", std::regex_constants::format_first_only),
         "nodes entry 1: \"z\" is not a finite number"},
        {std::regex_replace(model, std::regex("\"z\" : 0.0"), "\"z\" : -Infinity",
                            std::regex_constants::format_first_only),
         "nodes entry 1: \"z\" is not a finite number"},
        {"{}", "it is not a miru-host model file"},
    };
    for (const auto& c : cases) {
        writeText(dir / "out/miru.model.json", c.text);
        const Outcome o = session(placeANewColumn("6000 0 0"));
        EXPECT_EQ(o.code, 1) << c.reason;
        EXPECT_EQ(o.err.rfind(
                      std::string("miru-host: cannot read the project out: miru.model.json: ") + c.reason, 0),
                  0u)
            << o.err;
        EXPECT_TRUE(o.err.ends_with("; nothing was run\n")) << o.err;
        // Nothing ran: the folder is as it was.
        EXPECT_EQ(readText(dir / "out/miru.nadu"), document);
        EXPECT_EQ(readText(dir / "out/miru.model.json"), c.text);
        EXPECT_EQ(transcript(), transcriptBefore);
    }
}

TEST_F(MiruHostProject, ADocumentWhoseRecordsTheModelLacksSaysSoWhenRead) {
    ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
    fs::remove(dir / "out/miru.model.json");
    ASSERT_EQ(session("start\nstop\n").code, 0);
    const std::string text = transcript();
    EXPECT_EQ(text.rfind("project read: out (miru.nadu, no model file: the model starts empty)\n"
                         "> start\n"
                         "document read: miru.nadu (13 objects)\n"
                         "构件 GZ_1 的布置（群组 1）在模型中没有对应的构件！\n"
                         "构件 BLZ_1 的布置（群组 2）在模型中没有对应的构件！\n"
                         "> stop\n",
                         0),
              0u)
        << text;
    EXPECT_NE(
        text.find("summary: MIRU_CirclePipeColumn: 1 defined, 1 placed (1 names a group the model lacks)\n"),
        std::string::npos)
        << text;
}

TEST_F(MiruHostProject, ModifyingAPlacedColumnTellsTheCopiesRebuilt) {
    ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
    const Outcome o =
        session("start\nchoose 10117 \"#0\"\nclick 10114\nok\ncommand CirclePipeColumn\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(transcript().find("dialog 114 \"圆管柱\" closed: IDOK\n重新生成 GZ_1 的 1 个布置\n"),
              std::string::npos)
        << transcript();
}

TEST_F(MiruHostProject, TheSummaryCountsACopyOfNoElementsWhoseGroupIsInTheModelAsSuch) {
    // After a modify the first copies' groups are drawn and empty; a record of no elements naming one is a
    // copy made of nothing (as a column top with neither part is), not a group the model lacks.
    ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
    ASSERT_EQ(session("start\nchoose 10117 \"#0\"\nclick 10114\nok\ncommand CirclePipeColumn\nstop\n").code, 0);
    Json::Value document = parseJson(readText(dir / "out/miru.nadu"));
    bool edited = false;
    for (Json::Value& o : document["objects"])
        if (o["class"].asString() == "MIRU_GCLR_CP") {
            o["members"]["FrameID"] = o["members"]["FrameID"].asString() + "2,;";
            edited = true;
        }
    ASSERT_TRUE(edited);
    writeText(dir / "out/miru.nadu", Json::writeString(Json::StreamWriterBuilder(), document));
    // The edited document is no longer the one the model file names; without that mark (as an older model
    // file) the pair is read as it is.
    const std::string model = readText(dir / "out/miru.model.json");
    writeText(dir / "out/miru.model.json",
              std::regex_replace(model, std::regex(R"( *"document" : "[^"]*",\n)"), ""));
    const Outcome o = session("start\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string text = transcript();
    EXPECT_NE(text.find("summary: MIRU_GCLR_CP: 1 defined, 2 placed (1 without elements)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("summary: MIRU_CirclePipeColumn: 1 defined, 1 placed\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("the model lacks"), std::string::npos) << text;
}

// scripts/run.sh in a copy of the tree whose set-up and cmake are stand-ins: it builds only miru-host and
// the module, and takes the session and the output folder relative to where it is called from.
TEST_F(MiruHostProject, RunScriptTakesItsPathsWhereItIsCalledFrom) {
    const fs::path root = dir / "tree";
    fs::create_directories(root / "scripts");
    fs::create_directories(root / "build/default");
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "work/sessions");
    fs::copy_file(fs::path(MIRU_TEST_DATA) / "../scripts/run.sh", root / "scripts/run.sh");
    writeText(root / "scripts/setup.sh", "#!/bin/sh\nexit 0\n");
    writeText(dir / "bin/cmake",
              "#!/bin/sh\necho \"$(pwd) $*\" >>" + shellQuoted((dir / "cmake.log").string()) + "\n");
    fs::permissions(root / "scripts/setup.sh", fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(dir / "bin/cmake", fs::perms::owner_all, fs::perm_options::add);
    fs::create_symlink(MIRU_HOST_EXE, root / "build/default/miru-host");
    writeText(dir / "work/sessions/s.session", "start\nstop\n");

    const Outcome o = shell("cd work && PATH=" + shellQuoted((dir / "bin").string()) +
                            ":\"$PATH\" ../tree/scripts/run.sh sessions/s.session --out result");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "work/result/transcript.txt"));
    EXPECT_TRUE(fs::is_regular_file(dir / "work/result/miru.nadu"));
    const std::string tree = fs::canonical(root).string();
    EXPECT_TRUE(std::regex_match(readText(dir / "cmake.log"),
                                 std::regex(tree + " --preset default\n" + tree +
                                            " --build --preset default -j [0-9]+ --target miru-host miru\n")))
        << readText(dir / "cmake.log");
}

} // namespace
