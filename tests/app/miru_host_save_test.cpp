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
