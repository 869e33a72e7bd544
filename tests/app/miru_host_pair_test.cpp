// The document and the host's model file saved as one pair: the model file names the document it was saved
// with, a save cut short between the two renames is completed by the next read, a pair of two saves is
// refused, and older model files without the name still open. The interrupted saves are made by hand from
// the files of two runs.
#include "host_run.h"

#include <regex>

namespace {

using namespace miru::testing;

class MiruHostPair : public HostRunTest {
protected:
    MiruHostPair() : HostRunTest("miru-host-pair") {}

    void SetUp() override {
        HostRunTest::SetUp();
        // Two saves of one project: the first places a column, the second a second one.
        ASSERT_EQ(session(placeANewColumn("0 0 0")).code, 0);
        firstDocument = readText(dir / "out/miru.nadu");
        firstModel = readText(dir / "out/miru.model.json");
        ASSERT_EQ(session(placeANewColumn("6000 0 0")).code, 0);
        secondDocument = readText(dir / "out/miru.nadu");
        secondModel = readText(dir / "out/miru.model.json");
    }

    static std::string placeANewColumn(const std::string& point) {
        return "start\nclick 10112\nok\nclick 10115\npick " + point + "\nesc\ncommand CirclePipeColumn\nstop\n";
    }
    // The project folder as files of these texts; an empty text is no file.
    void lay(const std::string& document, const std::string& model, const std::string& temporary) {
        for (const auto& [name, text] : {std::pair{"miru.nadu", document}, std::pair{"miru.model.json", model},
                                         std::pair{"miru.model.json.tmp", temporary}}) {
            fs::remove(dir / "out" / name);
            if (!text.empty()) writeText(dir / "out" / name, text);
        }
    }
    bool has(const char* name) const { return fs::exists(dir / "out" / name); }

    std::string firstDocument, firstModel, secondDocument, secondModel;
};

TEST_F(MiruHostPair, TheModelFileNamesTheDocumentSavedWithIt) {
    const Json::Value model = parseJson(secondModel);
    const std::string mark = model["document"].asString();
    EXPECT_TRUE(std::regex_match(mark, std::regex("[0-9]+:[0-9a-f]{16}"))) << mark;
    EXPECT_EQ(mark.substr(0, mark.find(':')), std::to_string(secondDocument.size()));
    EXPECT_NE(mark, parseJson(firstModel)["document"].asString());
    EXPECT_FALSE(has("miru.model.json.tmp"));
    // The next run reads the pair as one: every placement record is met by its elements.
    ASSERT_EQ(session("start\nstop\n").code, 0);
    EXPECT_EQ(outTranscript().rfind("project read: out (miru.nadu, miru.model.json: 18 nodes, 20 elements)\n", 0),
              0u);
    EXPECT_EQ(outTranscript().find("的布置"), std::string::npos) << outTranscript();
}

TEST_F(MiruHostPair, ASaveCutShortAfterTheDocumentsRenameIsCompletedByTheNextRead) {
    // The second save's document is in place, its model file still under the temporary name.
    lay(secondDocument, firstModel, secondModel);
    const Outcome o = session("start\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string text = outTranscript();
    EXPECT_EQ(text.rfind("project read: out (miru.nadu, miru.model.json: 18 nodes, 20 elements, put in place "
                         "from miru.model.json.tmp, which the document's save left)\n> start\n"
                         "document read: miru.nadu (14 objects)\n> stop\n",
                         0),
              0u)
        << text;
    EXPECT_FALSE(has("miru.model.json.tmp"));

    // The same on the first save of a project, when no model file was there before.
    lay(secondDocument, "", secondModel);
    ASSERT_EQ(session("start\nstop\n").code, 0);
    EXPECT_EQ(outTranscript().find("的布置"), std::string::npos) << outTranscript();
    EXPECT_FALSE(has("miru.model.json.tmp"));
}

TEST_F(MiruHostPair, AModelFileOfAnotherSaveIsRefusedAndTheFolderIsLeftAsItWas) {
    const std::string transcriptBefore = outTranscript();
    // No temporary, one cut short while it was written, and one of an older save: none is the model of the
    // document found.
    for (const std::string& temporary :
         {std::string(), secondModel.substr(0, secondModel.size() / 2), firstModel}) {
        lay(secondDocument, firstModel, temporary);
        const Outcome o = session("start\nstop\n");
        EXPECT_EQ(o.code, 1) << temporary.size();
        EXPECT_EQ(o.err, "miru-host: cannot read the project out: miru.model.json: it was saved with another "
                         "document (the document was saved again without it, or one of the two was replaced); "
                         "nothing was run\n");
        EXPECT_EQ(readText(dir / "out/miru.nadu"), secondDocument);
        EXPECT_EQ(readText(dir / "out/miru.model.json"), firstModel);
        EXPECT_EQ(has("miru.model.json.tmp"), !temporary.empty());
        if (!temporary.empty()) {
            EXPECT_EQ(readText(dir / "out/miru.model.json.tmp"), temporary);
        }
        EXPECT_EQ(outTranscript(), transcriptBefore);
    }
    // The newer model file beside the older document, as a file copied back by hand: refused the same way.
    lay(firstDocument, secondModel, "");
    EXPECT_EQ(session("start\nstop\n").code, 1);
}

TEST_F(MiruHostPair, ASaveCutShortBeforeTheDocumentsWriteLeavesTheOlderPair) {
    // The temporary model file of a save whose document never reached the disk: removed, the pair read.
    lay(firstDocument, firstModel, secondModel);
    const Outcome o = session("start\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(outTranscript().rfind("project read: out (miru.nadu, miru.model.json: 9 nodes, 10 elements)\n", 0),
              0u)
        << outTranscript();
    EXPECT_FALSE(has("miru.model.json.tmp"));

    // A stale temporary without either file of the pair is removed too, and the project starts empty.
    lay("", "", secondModel);
    ASSERT_EQ(session("start\nstop\n").code, 0);
    EXPECT_FALSE(has("miru.model.json.tmp"));
    EXPECT_EQ(outTranscript().rfind("> start\n", 0), 0u) << outTranscript();
}

TEST_F(MiruHostPair, AModelFileThatNamesNoDocumentStillOpens) {
    const std::string older =
        std::regex_replace(secondModel, std::regex(R"( *"document" : "[^"]*",\n)"), "");
    ASSERT_EQ(older.find("\"document\""), std::string::npos);
    lay(secondDocument, older, "");
    const Outcome o = session("start\nstop\n");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(outTranscript().rfind("project read: out (miru.nadu, miru.model.json: 18 nodes, 20 elements)\n", 0),
              0u);
    // Saved again, it names its document.
    EXPECT_FALSE(parseJson(readText(dir / "out/miru.model.json"))["document"].asString().empty());
}

TEST_F(MiruHostPair, ADocumentSaveThatFailsLeavesNoModelFileBehind) {
    // The document's place is taken by a folder: the save (as) cannot rename over it, and the model file
    // that was made ready for it is removed again.
    lay("", "", "");
    fs::create_directories(dir / "out/miru.nadu");
    const Outcome o = session("start\nfile \"" + (dir / "out/miru").string() + "\"\ncommand SaveAs\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("cannot save the document miru.nadu"), std::string::npos) << o.err;
    EXPECT_NE(outTranscript().find("文档保存失败：miru.nadu"), std::string::npos) << outTranscript();
    EXPECT_FALSE(has("miru.model.json"));
    EXPECT_FALSE(has("miru.model.json.tmp"));
}

TEST_F(MiruHostPair, AModelFileThatIsAFolderIsRefused) {
    lay(secondDocument, "", "");
    fs::create_directories(dir / "out/miru.model.json");
    const Outcome o = session("start\nstop\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err, "miru-host: cannot read the project out: miru.model.json: it is not a regular file; nothing "
                     "was run\n");
}

TEST_F(MiruHostPair, TheDefaultSessionRemovesAStaleTemporaryModelFile) {
    lay(secondDocument, secondModel, firstModel);
    ASSERT_EQ(host("--out out").code, 0);
    EXPECT_FALSE(has("miru.model.json.tmp"));
}

} // namespace
