// miru-host and document saves that fail: the run ends with exit 1 and names the document.
#include "host_run.h"

namespace {

using miru::testing::Outcome;

class MiruHostSave : public miru::testing::HostRunTest {
protected:
    MiruHostSave() : HostRunTest("miru-host-save") {}
};

TEST_F(MiruHostSave, ADocumentThatCannotBeSavedEndsTheRunWithExitOne) {
    // A folder where the save-as file would go: the document cannot replace it.
    miru::testing::fs::create_directories(dir / "blocked.nadu");
    const Outcome o = session("start\nfile \"" + (dir / "blocked").string() + "\"\ncommand SaveAs\nstop\n");
    EXPECT_EQ(o.code, 1) << o.err;
    EXPECT_NE(o.err.find("miru-host: cannot save the document " + (dir / "blocked.nadu").string()),
              std::string::npos)
        << o.err;
    EXPECT_NE(outTranscript().find("文档保存失败：blocked.nadu"), std::string::npos);
}

TEST_F(MiruHostSave, ASaveThatWorksEndsTheRunWithExitZero) {
    const Outcome o = session("start\nfile \"" + (dir / "elsewhere").string() + "\"\ncommand SaveAs\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(miru::testing::fs::is_regular_file(dir / "elsewhere.nadu"));
}

} // namespace

namespace {

using miru::testing::Outcome;
using miru::testing::readText;
using miru::testing::writeText;

// A document whose grid holds a million spacings: the read refuses the list and says so, and the
// activation ends at once instead of laying out a million lines.
TEST_F(MiruHostSave, AGridOfAMillionSpacingsIsRefusedWhenRead) {
    ASSERT_EQ(session("start\nset 10048 \"6000*3\"\nok\ncommand OrthoGrids1\nstop\n").code, 0);
    std::string document = readText(dir / "out/miru.nadu");
    const std::string spacings = "\"XDistances\":\"6000.;6000.;6000.;\"";
    const std::size_t at = document.find(spacings);
    ASSERT_NE(at, std::string::npos);
    std::string huge = "\"XDistances\":\"";
    for (int i = 0; i < 1000000; ++i) huge += "1.;";
    document.replace(at, spacings.size(), huge + "\"");
    writeText(dir / "out/miru.nadu", document);
    // The model file was saved with the document as it was, not with this one.
    miru::testing::fs::remove(dir / "out/miru.model.json");

    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 0) << o.err;
    const std::string transcript = outTranscript();
    EXPECT_NE(transcript.find("成员值不被接受"), std::string::npos) << transcript.substr(0, 2000);
    EXPECT_NE(transcript.find(" XDistances \"1.;1.;"), std::string::npos);
    EXPECT_LT(transcript.size(), 100000u);  // the refused text is shown shortened
}

} // namespace

namespace {

// A session that ends with the module active and a pane open: the outputs are written as they stood, and
// then the module and the host are released (under the sanitizer build a leak would end the run with 1).
TEST_F(MiruHostSave, ASessionEndingWithAPaneOpenReleasesEverything) {
    const miru::testing::Outcome o = session("start\ncommand CirclePipeColumn\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(outTranscript().find("pane 115"), std::string::npos);
    EXPECT_EQ(outTranscript().find("closed"), std::string::npos);  // nothing after the outputs is told
}

} // namespace
