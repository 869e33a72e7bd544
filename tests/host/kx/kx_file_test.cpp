// Object framework: the document file. Round trips, the two-pass read, refused members, bad files, and the
// atomic replace of the old file.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kx/kx_file.h"
#include "kx/kx_testing.h"
#include "kx_test_classes.h"
#include "testing.h"

namespace fs = std::filesystem;

namespace {

// Wide form of a UTF-8 path, without depending on the process locale.
std::wstring wide(const std::string& utf8) {
    std::wstring out;
    // Each turn reads one character and moves on by its 1 + extra bytes. The three bytes E6 96 87
    // of "文", for example, become the single value 0x6587.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The first byte tells how many bytes follow: none below 0x80, one below 0xE0, two below
        // 0xF0, otherwise three.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. Each following byte then adds six bits.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        // One wchar_t per code point, which needs the 32-bit wchar_t of Linux for characters above
        // 0xFFFF; no surrogate pairs are made.
        out += static_cast<wchar_t>(cp);
        i += 1 + extra;
    }
    return out;
}
std::wstring wide(const fs::path& p) { return wide(p.string()); }

// The tests work on the one global domain, KX_Domain::MIRU, so it is reset before and after each
// of them. Inside a test, a reset between save() and load() removes the live objects; what is
// found afterwards can then only have come from the file.
class KxFile : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        kxLog().clear();
        // The process id and the test's name keep test runs at the same time out of each other's
        // directory. A directory left by an earlier process with the same id is removed before
        // use.
        dir = fs::temp_directory_path() / ("kx_file_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The name is not ASCII, so each save and load also exercises the conversion of wide
        // paths.
        path = dir / "文档.nadu";
    }
    void TearDown() override {
        host::testing::resetHost();
        fs::remove_all(dir);
    }

    static std::string read(const fs::path& p) {
        // Binary mode in both helpers keeps the bytes as they are, which the byte-for-byte
        // comparisons need.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
    bool save() { return KX_Domain::MIRU.DataToFile(wide(path)); }
    bool load() { return KX_Domain::MIRU.FileToData(wide(path)); }
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are compared
        // with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // A document with a node that refers to a leaf created later (so stored later in its class order).
    KxDoc* buildSample(const std::string& extra = "a,b;c \"q\"\n\t\x01\xc3\xbf") {
        auto* doc = kxMake<KxDoc>();
        doc->name = "站";
        auto* node = kxMake<KxNode>(doc, "节点");
        (void)node->SetValue(2.5);
        auto* leaf = kxMake<KxLeaf>(node, "leaf");
        (void)leaf->SetValue(7);
        // The default text mixes separators, quotes, control characters and a two-byte character,
        // so a slip in quoting or reading shows up in the round trip.
        leaf->extra = extra;
        (void)node->SetRef(leaf->GetID());
        // One id of a later object, one empty id and one id of the owner: a reader has to keep the
        // empty one in its place and not drop it.
        node->refs = {leaf->GetID(), KX_ID(), doc->GetID()};
        return doc;
    }

    fs::path dir;
    fs::path path;
};

// A member text that is not valid UTF-8 never reaches its reader: it is reported (bytes outside ASCII
// shown as "?") and the member keeps its value; so a save cannot write the bad bytes back.
TEST_F(KxFile, MemberTextsThatAreNotUtf8AreRefusedAndReported) {
    // In order: a byte that UTF-8 does not use, a two-byte character cut short, an overlong form
    // of "/", a surrogate (U+D800), a value above U+10FFFF, and a three-byte character cut short.
    const char* bad[] = {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "x\xe4\xb8"};
    for (const char* text : bad) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        host::testing::resetHost();
        buildSample(text);
        // Saving accepts the bad text and writes it out; the refusal comes only on reading.
        ASSERT_TRUE(save());
        host::testing::resetHost();
        ASSERT_TRUE(load()) << host::kx::lastFileError();
        // The read as a whole succeeds and lists the refused member exactly once.
        ASSERT_EQ(host::kx::refusedReads().size(), 1u);
        EXPECT_NE(host::kx::refusedReads()[0].find(" Extra \""), std::string::npos);
        for (unsigned char c : host::kx::refusedReads()[0]) EXPECT_LT(c, 0x80);
        EXPECT_EQ(KX_Domain::MIRU.LastReadRefusedMembers(), host::kx::refusedReads());
        ASSERT_TRUE(save());
        // The second save writes the value that the member kept, so the bad bytes are gone from
        // the file.
        EXPECT_EQ(read(path).find(text), std::string::npos);
    }
}

TEST_F(KxFile, SaveAndReadGiveBackEveryObjectWithItsIdOwnerAndMembers) {
    buildSample();
    // The dump is taken before the save, while the original objects are alive, and serves as the
    // reference after the reset and the read.
    const std::string before = host::kx::dump();
    ASSERT_TRUE(save());
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"文档.nadu"});  // no temporary file is left
    host::testing::resetHost();
    ASSERT_TRUE(load()) << host::kx::lastFileError();
    EXPECT_EQ(host::kx::dump(), before);  // same ids, owners, members; version and time stamp read, not made anew
    EXPECT_TRUE(host::kx::refusedReads().empty());
    EXPECT_TRUE(host::kx::skippedObjects().empty());
    // Saving again writes the same bytes.
    const std::string first = read(path);
    ASSERT_TRUE(save());
    // Equal bytes mean that neither the ids nor the order of the objects changed on the way
    // through the file.
    EXPECT_EQ(read(path), first);
}

TEST_F(KxFile, ReadingCreatesAllObjectsBeforeMembersAndRunsNoCreationHooks) {
    buildSample();
    ASSERT_TRUE(save());
    host::testing::resetHost();
    // Building the sample ran creation hooks of its own; clearing the log leaves only what the
    // read adds.
    kxLog().clear();
    ASSERT_TRUE(load());
    // The node's validated reference to the leaf stored after it was accepted.
    const auto nodes = KxNode::RTTI()->GetObjects();
    auto* node = static_cast<KxNode*>(nodes.begin()->second.GetObj());
    // The leaf comes after the node in the file. Had members been read as each object was created,
    // the leaf would not exist yet and the setter would have refused its id.
    ASSERT_TRUE(node->ref.IsExactly(KxLeaf::RTTI()));
    EXPECT_EQ(static_cast<KxLeaf*>(node->ref.GetObj())->extra, "a,b;c \"q\"\n\t\x01\xc3\xbf");
    EXPECT_EQ(node->ref.GetObj()->GetOwner(), node->GetID());
    EXPECT_EQ(node->refs.size(), 3u);
    // The empty id in the middle keeps its place among the three.
    EXPECT_FALSE(node->refs[1].IsValid());
    // Only the after-read notification ran, once per object, in domain order and after every member was read.
    EXPECT_EQ(kxLog(), (std::vector<std::string>{"KxDoc.OnFromFilePost sees 节点 leaf", "节点.OnFromFilePost", "leaf.OnFromFilePost"}));
    // Creating a document brings a version and a time stamp with it. A second one of either would
    // mean that the read had run this creation step on top of reading the stored objects.
    EXPECT_EQ(KX_Version::RTTI()->GetObjects().size(), 1u);
    EXPECT_EQ(KX_TimeStamp::RTTI()->GetObjects().size(), 1u);
}

TEST_F(KxFile, WritingRunsOnToFilePreOnEveryObjectBeforeTheWriters) {
    buildSample();
    // Drops the entries from building the sample, so that the list below holds only what the save
    // caused.
    kxLog().clear();
    ASSERT_TRUE(save());
    EXPECT_EQ(kxLog(), (std::vector<std::string>{"KxDoc.OnToFilePre", "节点.OnToFilePre", "leaf.OnToFilePre"}));
}

TEST_F(KxFile, ARefusedMemberKeepsItsValueAndTheReadGoesOn) {
    auto* doc = kxMake<KxDoc>();
    auto* a = kxMake<KxNode>(doc, "a");
    auto* b = kxMake<KxNode>(doc, "b");
    (void)b->SetValue(3);
    // Taken as text now, because the object is gone after the reset and has to be found again by
    // its id.
    const std::string aId = a->GetID().ToAStr();
    (void)a;  // a keeps Value 0, which its setter refuses on reading
    ASSERT_TRUE(save());
    host::testing::resetHost();
    ASSERT_TRUE(load());
    // An entry gives the class, the id, the member and the refused text in quotes. The value 0 got
    // into the file because writing does not go through the setter.
    ASSERT_EQ(host::kx::refusedReads(), std::vector<std::string>{"KxNode " + aId + " Value \"0.000000\""});
    KX_ID id;
    id.FromAStr(aId);
    auto* aRead = static_cast<KxNode*>(id.GetObj());
    ASSERT_NE(aRead, nullptr);
    // The object read anew starts with 0 as well, so refusing the stored 0 leaves the same number.
    EXPECT_EQ(aRead->value, 0);
    EXPECT_EQ(aRead->name, "a");  // members after the refused one were read
    // The objects are ordered by id and b was made after a, so the last one is b.
    EXPECT_EQ(static_cast<KxNode*>(KxNode::RTTI()->GetObjects().rbegin()->second.GetObj())->value, 3);
}

// A reference that fails its class test on reading stays refused: the framework reads only what exists.
TEST_F(KxFile, UnknownClassesAndTheirOwnedObjectsAndUnknownMembersAreSkipped) {
    // The node owns the leaf and is referred to by other, so making its class unknown tests both
    // what happens to owned objects and what happens to references.
    auto* doc = kxMake<KxDoc>();
    auto* node = kxMake<KxNode>(doc, "n");
    kxMake<KxLeaf>(node, "inner");
    auto* other = kxMake<KxNode>(doc, "other");
    (void)other->SetRef(node->GetID());
    ASSERT_TRUE(save());
    std::string text = read(path);
    // Replaces the first match only. A failed ASSERT_NE leaves just this lambda, not the test, but
    // still marks the test as failed.
    auto rename = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // The search text depends on the writer's exact layout: "class" straight before "id", without
    // spaces. The id picks this node and not the other one.
    rename("\"class\":\"KxNode\",\"id\":\"" + node->GetID().ToAStr() + "\"",
           "\"class\":\"KxGone\",\"id\":\"" + node->GetID().ToAStr() + "\"");
    // The unknown member is put beside a known one, so the check of the name below shows that the
    // rest of the object was still read.
    rename("\"Name\":\"other\"", "\"Name\":\"other\",\"Unknown\":\"x\"");
    host::testing::resetHost();
    write(path, text);
    ASSERT_TRUE(load()) << host::kx::lastFileError();
    // The renamed node and the leaf it owns.
    EXPECT_EQ(host::kx::skippedObjects().size(), 2u);
    EXPECT_TRUE(KxLeaf::RTTI()->GetObjects().empty());
    ASSERT_EQ(KxNode::RTTI()->GetObjects().size(), 1u);
    auto* otherRead = static_cast<KxNode*>(KxNode::RTTI()->GetObjects().begin()->second.GetObj());
    EXPECT_EQ(otherRead->name, "other");
    EXPECT_FALSE(otherRead->ref.IsValid());  // its referent was skipped
    EXPECT_EQ(host::kx::objectCount(), 4u);  // document, version, time stamp, other
}

// One bad text with the words that name it in failure messages.
struct BadFile {
    const char* what;
    std::string text;  // "@ID@" stands for the id of the live object
};

TEST_F(KxFile, ABadFileReturnsFalseWithAMessageAndChangesNothing) {
    // A valid beginning that stops inside the object list. Cases that use it add their objects and
    // close the list themselves, so that the fault under test is the one that counts.
    const std::string header = R"({"format":"kx-domain","formatVersion":1,"objects":[)";
    // Writes one object with its id and owner as JSON texts. Members default to an empty object,
    // so a case can spoil one field and leave the others well formed.
    auto obj = [](const std::string& cls, const std::string& id, const std::string& owner,
                  const std::string& members = "{}") {
        return R"({"class":")" + cls + R"(","id":")" + id + R"(","owner":")" + owner + R"(","members":)" +
               members + "}";
    };
    // The truncated case keeps 20 characters of its object and so ends inside the key "id". The id
    // at the top of the range fits 64 bits but would leave no higher number for a new object. In
    // the cycle each owner is in the file and no object owns itself, so only following the chain
    // 900001, 900003, 900002, 900001 finds it. The deep nesting is balanced, so its brackets alone
    // are no error.
    const std::vector<BadFile> cases = {
        {"empty file", ""},
        {"not JSON", "hello"},
        {"truncated", header + obj("KxNode", "900001", "0").substr(0, 20)},
        {"trailing garbage", header + "]} x"},
        {"root is an array", "[]"},
        {"format missing", R"({"formatVersion":1,"objects":[]})"},
        {"other format", R"({"format":"x","formatVersion":1,"objects":[]})"},
        {"future format version", R"({"format":"kx-domain","formatVersion":2,"objects":[]})"},
        {"objects not an array", R"({"format":"kx-domain","formatVersion":1,"objects":{}})"},
        {"object not an object", header + "1]}"},
        {"class missing", header + R"({"id":"900001","owner":"0","members":{}}]})"},
        {"class not text", header + R"({"class":5,"id":"900001","owner":"0","members":{}}]})"},
        {"id zero", header + obj("KxNode", "0", "0") + "]}"},
        {"id not a number", header + obj("KxNode", "x1", "0") + "]}"},
        {"id negative", header + obj("KxNode", "-1", "0") + "]}"},
        {"id at the top of the number range", header + obj("KxNode", "18446744073709551615", "0") + "]}"},
        {"id as JSON number", header + R"({"class":"KxNode","id":900001,"owner":"0","members":{}}]})"},
        {"owner missing", header + R"({"class":"KxNode","id":"900001","members":{}}]})"},
        {"owner not in the file", header + obj("KxNode", "900001", "900002") + "]}"},
        {"owner is itself", header + obj("KxNode", "900001", "900001") + "]}"},
        {"ownership cycle",
         header + obj("KxNode", "900001", "900003") + "," + obj("KxNode", "900002", "900001") + "," +
             obj("KxNode", "900003", "900002") + "]}"},
        {"duplicate id", header + obj("KxNode", "900001", "0") + "," + obj("KxLeaf", "900001", "0") + "]}"},
        {"id of a live object", header + obj("KxNode", "@ID@", "0") + "]}"},
        {"members missing", header + R"({"class":"KxNode","id":"900001","owner":"0"}]})"},
        {"member not text", header + obj("KxNode", "900001", "0", R"({"Value":2.5})") + "]}"},
        {"duplicate key", header + obj("KxNode", "900001", "0", R"({"Name":"a","Name":"b"})") + "]}"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']')},
    };
    for (const BadFile& c : cases) {
        host::testing::resetHost();
        // Each case has live objects to lose: a read that cleared the domain before it had checked
        // the file would change the dump.
        auto* doc = kxMake<KxDoc>();
        auto* live = kxMake<KxNode>(doc, "live");
        std::string text = c.text;
        // The live id is known only at run time, so it is put in here.
        if (auto at = text.find("@ID@"); at != std::string::npos) text.replace(at, 4, live->GetID().ToAStr());
        write(path, text);
        const std::string before = host::kx::dump();
        // Cleared after the live objects are made, so any hook run by the failed read would show.
        kxLog().clear();
        EXPECT_FALSE(load()) << c.what;
        EXPECT_EQ(host::kx::dump(), before) << c.what;
        EXPECT_TRUE(kxLog().empty()) << c.what;
        EXPECT_NE(host::kx::lastFileError(), "") << c.what;
        ASSERT_EQ(host::testing::transcriptLines().size(), 1u) << c.what;
        // rfind from position 0 finding the text at 0 means "starts with". The message gives the
        // file's name without its directory, and the cause follows the prefix.
        EXPECT_EQ(host::testing::transcriptLines()[0].rfind("文档读取失败：文档.nadu：", 0), 0u)
            << host::testing::transcriptLines()[0];
    }
}

TEST_F(KxFile, AMissingFileOrADirectoryIsNotRead) {
    kxMake<KxDoc>();
    const std::string before = host::kx::dump();
    EXPECT_FALSE(load());
    EXPECT_NE(host::kx::lastFileError().find("文件不存在"), std::string::npos) << host::kx::lastFileError();
    // The path now exists but names a directory, which has to be refused just as a path with
    // nothing there was.
    fs::create_directory(path);
    EXPECT_FALSE(load());
    EXPECT_FALSE(KX_Domain::MIRU.FileToData(L""));
    // Compared once after three refused reads, so none of them may have touched the live document.
    EXPECT_EQ(host::kx::dump(), before);
}

TEST_F(KxFile, APathWithANulCharacterIsRefused) {
    buildSample();
    ASSERT_TRUE(save());
    const std::string saved = read(path);
    // A wstring can hold a NUL, but a C string made from it would end there and name the file
    // saved above.
    std::wstring withNul = wide(path);
    withNul += L'\0';
    withNul += L"x";
    // With one more object, a save that did go through would write other bytes, and the last
    // comparison would notice.
    kxMake<KxNode>(nullptr, "added");
    EXPECT_FALSE(KX_Domain::MIRU.DataToFile(withNul));  // must not write the file named before the NUL
    host::testing::resetHost();
    EXPECT_FALSE(KX_Domain::MIRU.FileToData(withNul));  // nor read it
    // The domain was emptied by the reset, so a count of 0 shows that the refused read created
    // nothing.
    EXPECT_EQ(host::kx::objectCount(), 0u);
    EXPECT_EQ(read(path), saved);
}

TEST_F(KxFile, AFailedSaveLeavesTheOldFileWhole) {
    buildSample();
    ASSERT_TRUE(save());
    const std::string old = read(path);
    // Makes the new content differ from the old; without it an overwritten file could look the
    // same as a kept one.
    kxMake<KxNode>(nullptr, "added");
    host::kx::failWrites(true);
    EXPECT_FALSE(save());
    // Switched off again, as the save at the end of the test has to succeed.
    host::kx::failWrites(false);
    EXPECT_EQ(read(path), old);
    // The unfinished temporary file is removed on failure too, so only the old document is left.
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"文档.nadu"});
    EXPECT_EQ(host::testing::transcriptLines().size(), 1u);
    EXPECT_EQ(host::testing::transcriptLines()[0].rfind("文档保存失败：文档.nadu：", 0), 0u);
    // A path in a missing directory, or one that is a directory, is refused too.
    EXPECT_FALSE(KX_Domain::MIRU.DataToFile(wide(dir / "missing" / "x.nadu")));
    fs::create_directory(dir / "d.nadu");
    EXPECT_FALSE(KX_Domain::MIRU.DataToFile(wide(dir / "d.nadu")));
    EXPECT_TRUE(fs::is_directory(dir / "d.nadu"));
    EXPECT_FALSE(KX_Domain::MIRU.DataToFile(L""));
    // The refused saves left neither a new file nor a temporary one behind.
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"d.nadu", "文档.nadu"}));
    // A successful save replaces the file and clears the error.
    EXPECT_TRUE(save());
    // The content now includes the added object, which the failed saves had kept only in memory.
    EXPECT_NE(read(path), old);
    EXPECT_EQ(host::kx::lastFileError(), "");
}

TEST_F(KxFile, ObjectsThatCannotBeCreatedOnReadingAreSkippedWithWhatTheyOwn) {
    buildSample();
    ASSERT_TRUE(save());
    host::testing::resetHost();
    // Set after the sample is built and saved, since building it has to create a KxNode itself.
    host::kx::failCreation("KxNode");
    ASSERT_TRUE(load());
    EXPECT_EQ(host::kx::skippedObjects().size(), 2u);  // the node and the leaf it owns
    // The document, the version and the time stamp remain.
    EXPECT_EQ(host::kx::objectCount(), 3u);
    EXPECT_EQ(KxDoc::RTTI()->GetObjects().size(), 1u);
}

TEST_F(KxFile, TheVersionObjectKeepsItsVersionThroughTheFile) {
    auto* doc = kxMake<KxDoc>();
    // The test does not make this object itself: it comes into being with the document.
    auto* version = static_cast<KX_Version*>(KX_Version::RTTI()->GetObjects().begin()->second.GetObj());
    version->SetVersion(kxVersion(1, 5, 0, 0));
    // The version is stored as one text of four numbers joined by dots.
    EXPECT_EQ(host::kx::memberTexts(version->GetID()),
              (std::vector<std::pair<std::string, std::string>>{{"Version", "1.5.0.0"}}));
    (void)doc;
    ASSERT_TRUE(save());
    host::testing::resetHost();
    ASSERT_TRUE(load());
    auto* back = static_cast<KX_Version*>(KX_Version::RTTI()->GetObjects().begin()->second.GetObj());
    // Checks the version set above by hand, after a reset, so it must have come through the file.
    EXPECT_EQ(back->GetVersion(), kxVersion(1, 5, 0, 0));
    auto* stamp = static_cast<KX_TimeStamp*>(KX_TimeStamp::RTTI()->GetObjects().begin()->second.GetObj());
    EXPECT_FALSE(stamp->GetText().empty());
}

TEST_F(KxFile, NewObjectsAfterAReadGetIdsAboveEveryReadOne) {
    buildSample();
    ASSERT_TRUE(save());
    host::testing::resetHost();
    ASSERT_TRUE(load());
    std::uint64_t highest = 0;
    // Objects are kept by class and ordered by id within each, so the last one of each class has
    // that class's highest id. The loop takes the highest over the classes.
    for (auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        highest = std::max(highest, objects.rbegin()->first);
    auto* fresh = kxMake<KxNode>();
    // Compared as numbers, because as texts "10" would come before "9". An id at or below a stored
    // one could clash with an object that was read.
    EXPECT_GT(std::stoull(fresh->GetID().ToAStr()), highest);
}

} // namespace

namespace {

// A save killed before its rename leaves ".NAME.tmp-XXXXXX" beside the file: the next save or read of
// that document removes it, and nothing of another document or another kind.
class KxFileLeftovers : public KxFile {};

TEST_F(KxFileLeftovers, TheNextSaveOrReadRemovesTheTemporariesOfItsDocument) {
    // Both ways of triggering the removal run against the same set of names.
    for (bool byRead : {false, true}) {
        SCOPED_TRACE(byRead ? "read" : "save");
        buildSample();
        ASSERT_TRUE(save());
        const std::string name = path.filename().string();
        // Six characters follow ".tmp-" in the two stale names. The others each differ in one
        // point: another document's name, seven characters instead of six, or a directory whose
        // name does fit.
        const fs::path stale1 = dir / ("." + name + ".tmp-a1B2c3");
        const fs::path stale2 = dir / ("." + name + ".tmp-ZZZZZZ");
        const fs::path other = dir / ".other.nadu.tmp-a1B2c3";
        const fs::path longer = dir / ("." + name + ".tmp-a1B2c3x");
        const fs::path folder = dir / ("." + name + ".tmp-DIRDIR");
        for (const fs::path& p : {stale1, stale2, other, longer}) std::ofstream(p) << "half";
        fs::create_directories(folder);
        if (byRead) {
            // The file's ids are still in use by the live sample, and a read refuses ids of live
            // objects, so the domain is emptied first.
            host::testing::resetHost();
            ASSERT_TRUE(load());
        } else {
            ASSERT_TRUE(save());
        }
        EXPECT_FALSE(fs::exists(stale1));
        EXPECT_FALSE(fs::exists(stale2));
        EXPECT_TRUE(fs::exists(other));
        EXPECT_TRUE(fs::exists(longer));
        EXPECT_TRUE(fs::is_directory(folder));
        // These outlive the save or read by design, so they are removed by hand to let the second
        // turn start with only the document in the directory.
        for (const fs::path& p : {other, longer, folder}) fs::remove_all(p);
        host::testing::resetHost();
    }
}

} // namespace

namespace {

// The document writer quotes texts itself: every text comes out as JsonCpp's compact writer (emitUTF8)
// writes it, byte for byte.
TEST(KxFileText, TextsAreQuotedAsJsonCppQuotesThem) {
    // The text with a NUL inside is given its length, 3 + 1 + 6 = 10; without it the string would
    // end at the NUL.
    std::vector<std::string> cases = {
        "", "plain", "构件-12", "quote \" and backslash \\", "/slash/", "tab\tnew\nline\rcr\bbs\fff",
        std::string("nul\0inside", 10), "\x01\x1f\x7f", "\xff\xfe invalid \xc3", "emoji \xF0\x9F\x98\x80",
    };
    std::string every;
    // An int counter can reach 256 and end the loop, which an 8-bit one could not.
    for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
    cases.push_back(every);
    // Each byte that needs an escape at each place of texts up to three words long, among bytes that need
    // none (high bytes too), as texts are searched a word at a time.
    for (const char special : {'"', '\\', '\0', '\x1f', '\n'})
        for (std::size_t length = 1; length <= 24; ++length)
            for (std::size_t at = 0; at < length; ++at) {
                // An even position gets high bytes around the special one, an odd position gets
                // "a". With five specials and lengths 1 to 24 this makes 5 × 300 = 1500 texts,
                // which cover each offset within an eight-byte word and the leftover bytes at the
                // end.
                std::string text(length, at % 2 ? 'a' : '\xe4');
                text[at] = special;
                cases.push_back(text);
            }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    for (const std::string& text : cases) {
        std::string ours;
        // The function appends to its first argument, so ours starts empty for each text.
        kx_detail::appendJsonString(ours, text);
        EXPECT_EQ(ours, Json::writeString(builder, Json::Value(text))) << text;
    }
}

} // namespace
