// miru-host end to end on the answers a session gives to grids, lists and selections, and on answers
// that cannot be used: what the transcript shows, what the run's exit code and error output say, and what
// the saved document and model hold.
#include <gtest/gtest.h>
#include <json/json.h>

#include "tests/app/host_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace miru::testing;

// Each test hands one session text to session(), which runs miru-host in the test's own folder,
// and then compares the exit code, the error output and the files under "out". The helpers below
// read those files, so they mean something only after a run. Answers stand in the session before
// the command that uses them: the host holds them until a pane, dialog or pick asks, and the
// transcript therefore shows each one after its command.
class MiruHostAnswers : public HostRunTest {
protected:
    MiruHostAnswers() : HostRunTest("miru-host-answers") {}
    // A file that cannot be opened reads as empty text, so a document that was not saved shows up
    // as a failed search, not as an error here.
    static std::string read(const fs::path& path) { return readText(path); }
    std::string transcript() const { return outTranscript(); }
    // Text that does not parse fails the test without stopping it. The file is parsed again on
    // each call, so keep the result when checking several values.
    Json::Value model() const { return parseJson(readText(dir / "out/model.json")); }
};

TEST_F(MiruHostAnswers, CellAnswersEditThePipeBeamEditorsNodeGrid) {
    // The click on 10041 has to come before the cells: it opens the editor dialog that holds grid
    // 10046, and ok then closes that dialog, not the pane.
    const Outcome o = session("start\n"
                              "click 10041              # 添加: the pipe-beam editor on a new beam\n"
                              "cell 10046 2 1 \"1500\"    # the second node's length\n"
                              "cell 10046 2 2 1         # and a left hang point there\n"
                              "ok\n"
                              "command CirclePipeBeam\n"
                              "stop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    // Compared whole, so order counts too. The bare 1 is echoed in quotes and the # remarks are
    // dropped. The pane has no closing answer here and closes only after stop.
    EXPECT_EQ(transcript(), "> start\n"
                            "> command CirclePipeBeam\n"
                            "pane 107 \"圆管梁\" opened\n"
                            "> click 10041 (添加)\n"
                            "dialog 104 \"圆管梁\" opened\n"
                            "> cell 10046 2 1 \"1500\"\n"
                            "> cell 10046 2 2 \"1\"\n"
                            "> ok\n"
                            "dialog 104 \"圆管梁\" closed: IDOK\n"
                            "> stop\n"
                            "document saved: miru.nadu (10 objects)\n"
                            "model saved: miru.model.json (0 nodes, 0 elements)\n"
                            "pane 107 \"圆管梁\" closed\n"
                            "summary: MIRU_CirclePipeBeam: 1 defined, 0 placed\n"
                            "summary: model: 0 nodes, 0 elements, 0 groups, 0 load cases, 0 node loads\n");
    // The symmetric beam takes the length on both halves, and its one program hangs a line at 1500.
    const std::string document = read(dir / "out/miru.nadu");
    // Only the second value was edited. The half adds up to 0 + 1500 + 4 × 2000 = 9500, and twice
    // that is the 19000 expected for BeamLength.
    EXPECT_NE(document.find("\"0.;1500.;2000.;2000.;2000.;2000.;\""), std::string::npos) << document;
    EXPECT_NE(document.find("\"BeamLength\":\"19000.\""), std::string::npos) << document;
    // The text searched for ends after the first point, so this holds the position of that point
    // and leaves open what follows it.
    EXPECT_NE(document.find("\"LeftHangLinePoint\":\"1500.,0.,0.;"), std::string::npos) << document;
}

// Each DeleteGroup uses the select lines written since the command before it. The first one
// prompts again after its deletion, finds no selection left and ends; the second gets an explicit
// empty pick, which the transcript words differently.
TEST_F(MiruHostAnswers, SelectAnswersGiveTheElementsOfAGroupCommandsPick) {
    // A pipe column placed at the origin is group 1 (elements 1 to 9) with its ground-wire column as group
    // 2 (element 10); picking element 3 deletes the column's group; "select none" picks nothing.
    const Outcome o = session("start\n"
                              "click 10112\nok\nclick 10115\npick 0 0 0\nesc\ncommand CirclePipeColumn\n"
                              "select 3\n"
                              "command DeleteGroup\n"
                              "select none\n"
                              "command DeleteGroup\n"
                              "stop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string t = transcript();
    // One unbroken stretch is searched for, so a further prompt or message between the two
    // commands would fail the test.
    EXPECT_NE(t.find("> command DeleteGroup\n"
                     "群组删除 ... 开始\n"
                     "请选择要删除的群组中的构件：\n"
                     "> elements 3\n"
                     "请选择要删除的群组中的构件：\n"
                     "> nothing picked (no selection left)\n"
                     "群组删除 ... 结束\n"
                     "> command DeleteGroup\n"
                     "群组删除 ... 开始\n"
                     "请选择要删除的群组中的构件：\n"
                     "> nothing picked\n"
                     "群组删除 ... 结束\n"),
              std::string::npos)
        << t;
    const Json::Value m = model();
    // Ten elements less the nine of group 1: picking element 3 alone takes its whole group away.
    ASSERT_EQ(m["elements"].size(), 1u);
    // The remaining element keeps its id; deletion does not renumber the model.
    EXPECT_EQ(m["elements"][0]["id"].asInt(), 10);
}

// The bad answer is the dialog's only one. Once it is refused nothing is left to close the dialog
// with, so it is cancelled.
TEST_F(MiruHostAnswers, AnAnswerADialogCannotUseIsReportedAndFailsTheRun) {
    const Outcome o = session("start\nset 12345 \"18000\"\ncommand OrthoGrids1\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "miru-host: 1 answer could not be used:\n"
                     "  2: set 12345 \"18000\": dialog 110 \"正交网格\" has no control 12345\n");
    // An exit code of 1 does not mean the run was cut off: it still reaches stop and saves both
    // the document and the model.
    EXPECT_EQ(
        transcript(),
        "> start\n"
        "> command OrthoGrids1\n"
        "dialog 110 \"正交网格\" opened\n"
        "> set 12345 \"18000\"\n"
        "miru-host: unusable answer: 2: set 12345 \"18000\": dialog 110 \"正交网格\" has no control 12345\n"
        "dialog 110 \"正交网格\" cancelled: no answer left\n"
        "dialog 110 \"正交网格\" closed: IDCANCEL\n"
        "> stop\n"
        "document saved: miru.nadu (7 objects)\n"
        "model saved: miru.model.json (0 nodes, 0 elements)\n"
        "summary: model: 0 nodes, 0 elements, 0 groups, 0 load cases, 0 node loads\n");
}

// Three kinds of misfit are tried: a control that is missing, a row that is missing, and a cell
// outside the grid. The click on 10116 is usable and closes the pane, so the ok after the command
// finds nothing to answer and counts as unused.
TEST_F(MiruHostAnswers, AnswersAPaneCannotUseAreReportedWithTheUnusedOnesAndTheRunGoesOn) {
    const Outcome o = session("start\n"
                              "click 12345\n"
                              "choose 10117 \"#5\"\n"
                              "cell 10117 0 0 \"x\"\n"
                              "click 10116\n"
                              "command CirclePipeColumn\n"
                              "ok\n"
                              "stop\n");
    EXPECT_EQ(o.code, 1);
    // Unused answers are listed ahead of the unusable ones, each group with its own count. With 0
    // rows, even cell (0, 0) is out of range.
    EXPECT_EQ(o.err,
              "miru-host: 1 answer was left unused:\n"
              "  ok (line 7)\n"
              "miru-host: 3 answers could not be used:\n"
              "  2: click 12345: pane 115 \"圆管柱\" has no control 12345\n"
              "  3: choose 10117 \"#5\": control 10117 of pane 115 \"圆管柱\" has no row \"#5\"\n"
              "  4: cell 10117 0 0 \"x\": control 10117 of pane 115 \"圆管柱\" has no cell (0, 0): it has 0 rows "
              "and 6 columns\n");
    const std::string t = transcript();
    // The match ends with the refused choose; the refusal of the cell is held by the error output
    // above.
    EXPECT_NE(t.find("pane 115 \"圆管柱\" opened\n"
                     "> click 12345\n"
                     "miru-host: unusable answer: 2: click 12345: pane 115 \"圆管柱\" has no control 12345\n"
                     "> choose 10117 \"#5\"\n"
                     "miru-host: unusable answer: 3: choose 10117 \"#5\": control 10117 of pane 115 \"圆管柱\" "
                     "has no row \"#5\"\n"),
              std::string::npos)
        << t;
    // The run went on after them: the pane closed, and the module was deactivated.
    EXPECT_NE(t.find("pane 115 \"圆管柱\" closed\n> stop\n"), std::string::npos) << t;
}

// The same ok that closes a dialog is refused by a pane. Both answers are used up and reported,
// and each makes no change to whether the pane is open.
TEST_F(MiruHostAnswers, AStrayOkOrCancelGivenToAPaneIsUnusable) {
    const Outcome o = session("start\nok\ncancel\ncommand CirclePipeColumn\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "miru-host: 2 answers could not be used:\n"
                     "  2: ok: pane 115 \"圆管柱\" takes no ok answer: a pane stays open until its own button "
                     "closes it\n"
                     "  3: cancel: pane 115 \"圆管柱\" takes no cancel answer: a pane stays open until its own "
                     "button closes it\n");
    const std::string t = transcript();
    // Only the start of the first refusal is matched here; the full wording of both is compared in
    // the error output.
    EXPECT_NE(t.find("pane 115 \"圆管柱\" opened\n"
                     "> ok\n"
                     "miru-host: unusable answer: 2: ok: pane 115 \"圆管柱\" takes no ok answer"),
              std::string::npos)
        << t;
    // The pane stayed open until the module was deactivated.
    EXPECT_NE(t.find("> stop\n"), std::string::npos) << t;
}

} // namespace
