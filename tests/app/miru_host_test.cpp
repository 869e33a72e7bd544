// Runs the built miru-host on small sessions and checks its exit codes, messages and outputs.
#include <algorithm>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <json/json.h>

#include "tests/app/host_run.h"
#include "tests/app/model_checks.h"

namespace fs = std::filesystem;

namespace {

using namespace miru::testing;

class MiruHost : public HostRunTest {
protected:
    MiruHost() : HostRunTest("miru-host-test") {}
};

TEST_F(MiruHost, BadStepStopsBeforeAnythingRuns) {
    const Outcome o = session("start\n# fine so far\nbogus 1\nstop\n");
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "3: unknown step \"bogus\"\n");
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST_F(MiruHost, StartAndStopWriteTheOutputs) {
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(fs::is_regular_file(dir / "out/model.json"));
    EXPECT_TRUE(fs::is_directory(dir / "out/views"));
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("> start\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("> stop\n"), std::string::npos) << transcript;
    EXPECT_LT(transcript.find("> start\n"), transcript.find("> stop\n"));
}

std::size_t count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++n;
    return n;
}

// What the user sees and answers in the pipe-column pane (under the caption of its frame) when a column
// is added with the editor's defaults and placed at the origin.
const std::string kAddAColumn = "> command CirclePipeColumn\n"
                                "pane 115 \"圆管柱\" opened\n"
                                "> click 10112 (添加)\n"
                                "dialog 114 \"圆管柱\" opened\n"
                                "> ok\n"
                                "dialog 114 \"圆管柱\" closed: IDOK\n";
const std::string kPlaceAtTheOrigin = "> click 10115 (布置)\n"
                                      "请点取插入点或按Esc键结束：\n"
                                      "> pick 0 0 0\n"
                                      "请点取插入点或按Esc键结束：\n"
                                      "> esc\n";

// The nodes of the host model that elements of both kinds meet at (by the elements' "TELO_CT"), as points.
std::set<std::tuple<double, double, double>> SharedNodes(const Json::Value& model, const std::string& kindA,
                                                         const std::string& kindB) {
    std::map<int, std::set<std::string>> kindsAt;
    for (const Json::Value& e : model["elements"])
        for (const Json::Value& n : e["nodes"]) kindsAt[n.asInt()].insert(e["properties"]["TELO_CT"].asString());
    std::set<std::tuple<double, double, double>> points;
    for (const Json::Value& n : model["nodes"]) {
        const auto& kinds = kindsAt[n["id"].asInt()];
        if (kinds.count(kindA) && kinds.count(kindB))
            points.insert({n["x"].asDouble(), n["y"].asDouble(), n["z"].asDouble()});
    }
    return points;
}



TEST_F(MiruHost, DefaultSessionBuildsOneConnectedBaySavesAndReadsItBack) {
    const Outcome o = host("--out out");
    ASSERT_EQ(o.code, 0) << o.err;
    // Every answer shows as it is taken, with the label the dialog shows for its control.
    EXPECT_EQ(outTranscript(), "project new: out (the default session starts from an empty project)\n"
                               "> start\n"
                               "> command OrthoGrids1\n"
                               "dialog 110 \"正交网格\" opened\n"
                               "> set 10048 (X向网格尺寸) \"6000*3\"\n"
                               "> set 10049 (Y向网格尺寸) \"5000,4000\"\n"
                               "> set 10078 (网格转角) \"0\"\n"
                               "> set 10079 (定位点坐标) \"0,0\"\n"
                               "> ok\n"
                               "dialog 110 \"正交网格\" closed: IDOK\n" +
                                   kAddAColumn +
                               "> click 10113 (复制)\n"
                               "> click 10107 (90°)\n"
                               "> choose 10117 \"#0\"\n" +
                                   kPlaceAtTheOrigin +
                               "> choose 10117 \"#1\"\n"
                               "> click 10115 (布置)\n"
                               "请点取插入点或按Esc键结束：\n"
                               "> pick 6000 0 0\n"
                               "请点取插入点或按Esc键结束：\n"
                               "> esc\n"
                               "> command CirclePipeBeam\n"
                               "pane 115 \"圆管柱\" closed\n"
                               "pane 107 \"圆管梁\" opened\n"
                               "> check 10040 (添加圆管梁时指定长度) 1\n"
                               "> click 10041 (添加)\n"
                               "按Esc键结束或点取圆管梁起点：\n"
                               "> pick 0 0 24000\n"
                               "按Esc键结束或点取圆管梁终点：\n"
                               "> pick 6000 0 24000\n"
                               "dialog 104 \"圆管梁\" opened\n"
                               "> ok\n"
                               "dialog 104 \"圆管梁\" closed: IDOK\n"
                               "> click 10334 (布置)\n"
                               "按Esc键结束或点取圆管梁起点：\n"
                               "> pick 0 0 24000\n"
                               "按Esc键结束或点取圆管梁终点：\n"
                               "> pick 6000 0 24000\n"
                               "按Esc键结束或点取圆管梁起点：\n"
                               "> esc\n"
                               "> command HangLineProgramAssign\n"
                               "pane 107 \"圆管梁\" closed\n"
                               "pane 165 \"挂线梁及地线柱\" opened\n"
                               "> cell 10237 1 1 \"GX_1\"\n"
                               "> cell 10237 1 2 \"导线荷载\"\n"
                               "> cell 10237 1 3 \"导线荷载\"\n"
                               "> click 10251 (确定)\n"
                               "> choose 10054 (挂线梁及地线柱) \"#1\"\n"
                               "> cell 10237 1 1 \"GX_1\"\n"
                               "> cell 10237 1 2 \"地线荷载\"\n"
                               "> cell 10237 2 1 \"GX_1\"\n"
                               "> cell 10237 2 2 \"地线荷载\"\n"
                               "> click 10251 (确定)\n"
                               "> message 80 \"IDModule_FALDO\" \"IDTOAM_ROOT\"\n"
                               "preprocessing: 15 load cases, 43 node loads, 1 combination template\n"
                               "> message 16\n"
                               "document saved: miru.nadu (17 objects)\n"
                               "model saved: miru.model.json (19 nodes, 22 elements)\n"
                               "> message 7\n"
                               "document read: miru.nadu (17 objects)\n"
                               "> stop\n"
                               "document saved: miru.nadu (17 objects)\n"
                               "model saved: miru.model.json (19 nodes, 22 elements)\n"
                               "pane 165 \"挂线梁及地线柱\" closed\n"
                               "summary: MIRU_CirclePipeBeam: 1 defined, 1 placed\n"
                               "summary: MIRU_OrthGrids: 1 defined, 0 placed\n"
                               "summary: MIRU_CirclePipeColumn: 2 defined, 2 placed\n"
                               "summary: MIRU_GCLR_CP: 1 defined, 2 placed\n"
                               "summary: model: 19 nodes, 22 elements, 5 groups, 15 load cases, 43 node loads\n");
    // The last save writes what the read brought back: the grid exactly as entered, the two columns (one
    // the copy of the other), their ground-wire column and the beam.
    const std::string document = readText(dir / "out/miru.nadu");
    EXPECT_EQ(count(document, "\"MIRU_OrthGrids\""), 1u);
    EXPECT_NE(document.find(R"("XDistances":"6000.;6000.;6000.;")"), std::string::npos);
    EXPECT_NE(document.find(R"("YDistances":"5000.;4000.;")"), std::string::npos);
    EXPECT_EQ(count(document, "\"MIRU_CirclePipeColumn\""), 2u);
    EXPECT_EQ(count(document, "\"MIRU_GCLR_CP\""), 1u);
    EXPECT_EQ(count(document, "\"MIRU_CirclePipeBeam\""), 1u);
    EXPECT_NE(document.find(R"("FrameName":"Copy_GZ_1")"), std::string::npos);

    // One connected model: the beam stands on the column tops, where the ground-wire columns stand too.
    const Json::Value model = parseJson(readText(dir / "out/model.json"));
    EXPECT_EQ(model["groups"].size(), 5u);  // two columns, two ground-wire columns, one beam
    EXPECT_EQ(miru::testing::Pieces(model), 1u);
    using Point = std::tuple<double, double, double>;
    EXPECT_EQ(SharedNodes(model, "BraceColumn", "CirclePipeBeam"),
              (std::set<Point>{{0.0, 0.0, 24000.0}, {6000.0, 0.0, 24000.0}}));
    EXPECT_EQ(SharedNodes(model, "BraceColumn", "GCLR_CP"),
              (std::set<Point>{{0.0, 0.0, 24000.0}, {6000.0, 0.0, 24000.0}}));
    EXPECT_GT(model["loadCases"].size(), 0u);
    EXPECT_GT(parseJson(readText(dir / "out/combinations.json"))["templates"].size(), 0u);

    // The pictures are taken before deactivation clears the drawing: 4 x 2 + 3 x 3 axis segments, the 13
    // lines and texts that the assignment pane draws for the beam's row when the read-back refreshes it
    // (per side a sideways line, the load line with its two-line head and the load's name, and the
    // three-line vertical arrow), and the previews of the grid, pipe-column and pipe-beam editors as they
    // were last drawn.
    EXPECT_NE(readText(dir / "out/views/main.svg").find("30 entities"), std::string::npos);
    for (const char* preview : {"preview-1.svg", "preview-2.svg", "preview-3.svg"})
        EXPECT_TRUE(fs::is_regular_file(dir / "out/views" / preview)) << preview;
    // The model picture shows the model at the end, with its counts in the title.
    EXPECT_NE(readText(dir / "out/views/model.svg").find(">host model: 19 nodes, 22 elements (22 braces), 5 groups<"),
              std::string::npos);
    EXPECT_EQ(readText(dir / "out/views/model.png").substr(1, 3), "PNG");

    // The default session starts from an empty project each time: a second run does not add to the first.
    const Outcome again = host("--out out");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(count(readText(dir / "out/miru.nadu"), "\"MIRU_OrthGrids\""), 1u);
}

TEST_F(MiruHost, APaneCommandTakesTheQueuedAnswersAsTheUsersWorkInThePane) {
    // 添加 with the editor's defaults, then 布置 at one point; the answers after the pane's clicks go to
    // the editor and the pick prompt that those clicks open.
    const Outcome o = session("start\n"
                              "click 10112\nok\n"
                              "click 10115\npick 0 0 0\nesc\n"
                              "command CirclePipeColumn\n"
                              "stop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(outTranscript(), "> start\n" + kAddAColumn + kPlaceAtTheOrigin +
                               "> stop\n"
                               "document saved: miru.nadu (13 objects)\n"
                               "model saved: miru.model.json (9 nodes, 10 elements)\n"
                               "pane 115 \"圆管柱\" closed\n"
                               "summary: MIRU_CirclePipeColumn: 1 defined, 1 placed\n"
                               "summary: MIRU_GCLR_CP: 1 defined, 1 placed\n"
                               "summary: model: 9 nodes, 10 elements, 2 groups, 0 load cases, 0 node loads\n");
    const std::string model = readText(dir / "out/model.json");
    EXPECT_NE(model.find("\"TELO_NAME\" : \"GZ_1\""), std::string::npos);
    EXPECT_NE(readText(dir / "out/miru.nadu").find("MIRU_CirclePipeColumn"), std::string::npos);
}

TEST_F(MiruHost, AModelThatFallsApartIsSaidWithTheGroupsAndComponentsOfEachPiece) {
    // Two copies of a pipe column with its ground-wire column on top, and nothing between them.
    const Outcome o = session("start\n"
                              "click 10112\nok\n"
                              "click 10115\npick 0 0 0\npick 6000 0 0\nesc\n"
                              "command CirclePipeColumn\n"
                              "stop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string pieces = "summary: model falls into 2 separate pieces\n"
                               "summary: piece 1: 10 elements, groups 1, 2: MIRU_CirclePipeColumn GZ_1, MIRU_GCLR_CP BLZ_1\n"
                               "summary: piece 2: 10 elements, groups 3, 4: MIRU_CirclePipeColumn GZ_1, MIRU_GCLR_CP BLZ_1\n";
    const std::string transcript = outTranscript();
    ASSERT_GE(transcript.size(), pieces.size());
    EXPECT_EQ(transcript.substr(transcript.size() - pieces.size()), pieces);
    EXPECT_NE(transcript.find("summary: model: 18 nodes, 20 elements, 4 groups, 0 load cases, 0 node loads\n" + pieces),
              std::string::npos);
    // Standard output says it too, before the run's end.
    EXPECT_NE(o.out.find("miru-host: summary: model falls into 2 separate pieces\n"
                         "miru-host: summary: piece 1: 10 elements, groups 1, 2: MIRU_CirclePipeColumn GZ_1, "
                         "MIRU_GCLR_CP BLZ_1\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("miru-host: session done"), std::string::npos);
}

TEST_F(MiruHost, AnswersLeftForAClosedPaneFailTheRun) {
    // The pane's close button ends the user's work in it; the click after it has no pane to go to.
    const Outcome o = session("start\nclick 10116\nclick 10112\ncommand CirclePipeColumn\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("1 answer was left unused:\n  click 10112 (line 3)\n"), std::string::npos) << o.err;
}

TEST_F(MiruHost, ProjectNameNamesTheDocument) {
    const Outcome o = session("project bay\nstart\nok\ncommand OrthoGrids1\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "out/bay.nadu"));
    EXPECT_FALSE(fs::exists(dir / "out/miru.nadu"));
}

TEST_F(MiruHost, DialogWithoutAnswersIsCancelledAndSaysSo) {
    const Outcome o = session("start\ncommand OrthoGrids1\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("no answer left"), std::string::npos) << transcript;
    EXPECT_EQ(count(readText(dir / "out/miru.nadu"), "MIRU_OrthGrids"), 0u);
}

TEST_F(MiruHost, AnswersAreTakenInOrderAcrossDialogAndBox) {
    // Too many spacings: the dialog warns in a box, which takes "box ok"; then "cancel" ends the dialog.
    const Outcome o = session("start\nset 10048 \"1000*1001\"\nbox ok\ncancel\ncommand OrthoGrids1\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("\"轴网输入不正确，请更改！\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("closed: IDCANCEL"), std::string::npos) << transcript;
}

TEST_F(MiruHost, ThreeDViewCommandsRun) {
    const Outcome o = session("start\ncommand Save\ncommand Read\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
}

TEST_F(MiruHost, PicturesOfAnEarlierRunAreRemoved) {
    fs::create_directories(dir / "out/views");
    writeText(dir / "out/views/stale.svg", "<svg/>");
    writeText(dir / "out/views/notes.txt", "kept");
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_FALSE(fs::exists(dir / "out/views/stale.svg"));
    EXPECT_TRUE(fs::exists(dir / "out/views/notes.txt"));
}

TEST_F(MiruHost, TheModelPicturesAreWrittenAtTheEndWhereverTheViewsWere) {
    // Views pictured at the stop and again at the end (the module is active again): the model pictures
    // come last and stay; a run that ends stopped writes them too.
    for (const char* steps : {"start\nstop\nstart\n", "start\nstop\n"}) {
        fs::remove_all(dir / "out");
        const Outcome o = session(steps);
        EXPECT_EQ(o.code, 0) << o.err;
        EXPECT_NE(readText(dir / "out/views/model.svg").find(">host model: 0 nodes, 0 elements, 0 groups<"),
                  std::string::npos)
            << steps;
        EXPECT_TRUE(fs::is_regular_file(dir / "out/views/model.png")) << steps;
        EXPECT_TRUE(fs::is_regular_file(dir / "out/views/main.svg")) << steps;
    }
}

TEST_F(MiruHost, UnusedAnswersFailTheRun) {
    const Outcome o = session("start\nset 10048 \"1000\"\nbox yes\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("2 answers were left unused:\n  set 10048 \"1000\" (line 2)\n  box yes (line 3)\n"),
              std::string::npos)
        << o.err;
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("miru-host: unused answer: set 10048 \"1000\" (line 2)\n"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("miru-host: unused answer: box yes (line 3)\n"), std::string::npos)
        << transcript;
}

TEST_F(MiruHost, ACommandWithoutAnActiveModuleSaysSo) {
    const struct {
        const char* session;
        const char* error;
    } cases[] = {
        {"command OrthoGrids1\nstart\nstop\n",
         "1: command OrthoGrids1: the module is not active yet (start activates it and registers its commands)"},
        {"start\nstop\ncommand CirclePipeColumn\n",
         "3: command CirclePipeColumn: the module is not active any more (stop deactivated it and removed its "
         "commands)"},
    };
    for (const auto& c : cases) {
        const Outcome o = session(c.session);
        EXPECT_EQ(o.code, 1) << c.session;
        EXPECT_NE(o.err.find(c.error), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("unknown command"), std::string::npos) << o.err;
    }
}

TEST_F(MiruHost, UnknownCommandStopsTheRun) {
    const Outcome o = session("start\ncommand NoSuchThing\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("2: unknown command TELO_RQ1_NoSuchThing"), std::string::npos) << o.err;
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("> command NoSuchThing\n"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("> stop"), std::string::npos) << transcript;
}

TEST_F(MiruHost, ModuleThatCannotBeLoadedFails) {
    const Outcome o = session("start\n", "MIRU_MODULE=" + shellQuoted((dir / "missing.so").string()));
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("cannot load the module"), std::string::npos) << o.err;
}

TEST_F(MiruHost, BadArguments) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--bogus", "miru-host: unknown option --bogus\n"},
        {"a.session b.session", "miru-host: only one session file may be given\n"},
        {"--out", "miru-host: --out needs a folder\n"},
        {"missing.session",
         "miru-host: cannot read the session missing.session: No such file or directory\n"},
        {".", "miru-host: cannot read the session .: it is a folder\n"},
        {"--controls s.session", "miru-host: --controls runs no session and writes no outputs: give it alone\n"},
        {"--commands --out o", "miru-host: --commands runs no session and writes no outputs: give it alone\n"},
        {"--controls --commands", "miru-host: --controls and --commands cannot be given together\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = host(c.arguments);
        EXPECT_EQ(o.code, 2) << c.arguments;
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << c.arguments << ": " << o.err;
    }
}

// The whole listing, against its golden text beside this test.
void ExpectGolden(const std::string& listing, const std::string& golden) {
    const fs::path path = fs::path(MIRU_TEST_DATA) / "app/golden" / golden;
    EXPECT_EQ(listing, readText(path)) << "if the change is meant, write the new listing into " << path.string();
}

TEST_F(MiruHost, ControlsListEveryDialogAndPaneWithTheLabelsTheTranscriptShows) {
    const Outcome o = host("--controls");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    ExpectGolden(o.out, "controls.txt");
    // The listing names a control as the transcript does: the axis-grid dialog's spacing is the same
    // "X向网格尺寸" in both.
    EXPECT_NE(o.out.find("pane 115 \"圆管柱\"\n"), std::string::npos);
    EXPECT_NE(o.out.find("   10048  edit           \"\" (X向网格尺寸)\n"), std::string::npos);
    const Outcome run = session("start\nset 10048 \"6000\"\nok\ncommand OrthoGrids1\nstop\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(outTranscript().find("> set 10048 (X向网格尺寸) \"6000\"\n"), std::string::npos) << outTranscript();
    EXPECT_FALSE(fs::exists(dir / "miru-out"));  // a listing writes nothing
    // Every cell of a table of edits by its row and its column, and a list by the text above it.
    EXPECT_NE(o.out.find("   10308  edit           \"\" (最大风速(D11) 垂直荷载R)\n"), std::string::npos);
    EXPECT_NE(o.out.find("   10327  edit           \"\" (非紧线相(D22) 侧向风压V)\n"), std::string::npos);
    EXPECT_NE(o.out.find("   10257  list view      \"\" (已定义荷载)\n"), std::string::npos);
    EXPECT_EQ(o.out.find("(Static)"), std::string::npos);
}

TEST_F(MiruHost, ADialogIsNamedByTheCaptionItShowsOnceOpen) {
    // The lattice editor's column editor takes its title from the heading double-clicked.
    const Outcome o = session("start\nclick 10186\ncelldblclick 10221 0 1\ncancel\ncancel\ncommand TrussColumn\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string t = outTranscript();
    EXPECT_NE(t.find("> celldblclick 10221 0 1\n"
                     "dialog 172 \"矩形格构柱：高度\" opened (modeless)\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("dialog 172 \"矩形格构柱：高度\" closed\n"), std::string::npos) << t;
}

TEST_F(MiruHost, CommandsListEveryCommandASessionCanRun) {
    const Outcome o = host("--commands");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    ExpectGolden(o.out, "commands.txt");
    EXPECT_FALSE(fs::exists(dir / "miru-out"));
    // Every name listed runs as `command NAME` in a session (its dialogs, finding no answers, cancel).
    std::istringstream lines(o.out);
    std::string line, steps = "start\n";
    int listed = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        steps += "command " + line.substr(0, line.find(' ')) + "\n";
        ++listed;
    }
    EXPECT_EQ(listed, 21);  // the save-as command, the 18 UI and the 2 3D-view commands of the table
    const Outcome run = session(steps + "stop\n");
    EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(MiruHost, HelpAndVersion) {
    const Outcome help = host("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: miru-host [SESSION] [--out DIR]\n"
                             "       miru-host --controls | --commands | --help | --version\n",
                             0),
              0u)
        << help.out;
    for (const char* word : {"--out DIR", "--controls", "--commands", "--version", "transcript.txt", "model.json",
                             "combinations.json", "dialogs/NN-ID.png", "views/*.svg", "NAME.nadu", "exit codes"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    // Help wins over whatever else is given, and runs nothing.
    EXPECT_EQ(host("--bogus --help").out, help.out);
    EXPECT_FALSE(fs::exists(dir / "miru-out"));

    const Outcome version = host("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("miru-host ") + MIRU_VERSION + "\n");
}

TEST_F(MiruHost, ListingsNeedTheModule) {
    const Outcome o = host("--controls", "MIRU_MODULE=" + shellQuoted((dir / "missing.so").string()));
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("cannot load the module"), std::string::npos) << o.err;
}

TEST_F(MiruHost, OutputFolderThatIsAFileFails) {
    writeText(dir / "out", "not a folder");
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("cannot create the output folder out"), std::string::npos) << o.err;
}

} // namespace

// Every dialog the session opened is pictured as it closed, numbered in the order of closing; the pictures
// of an earlier run go first.
TEST_F(MiruHost, DialogsArePicturedAsTheyClose) {
    fs::create_directories(dir / "out/dialogs");
    writeText(dir / "out/dialogs/07-999.png", "stale");
    const Outcome o = session("start\nset 10048 \"6000*2\"\nset 10049 \"5000\"\nok\ncommand OrthoGrids1\n"
                              "command OrthoGrids1\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "out/dialogs")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"01-110.png", "02-110.png"}));
    const std::string png = readText(dir / "out/dialogs/01-110.png");
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}
