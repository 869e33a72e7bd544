// Object framework: the document read's own JSON reader. On every input the read must end as it ends with
// JsonCpp alone (result, reason, report, domain); the reader accepts the usual documents and odd ones in
// the safe part of JSON, gives the outline JsonCpp's tree gives, and declines the rest.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kx/kx_json_scan.h"
#include "kx/kx_testing.h"
#include "kx_test_classes.h"
#include "testing.h"

namespace fs = std::filesystem;

namespace {

// Holds what a read leaves behind, copied out before the host is reset, so that two reads of the
// same text can be compared field by field.
struct ReadResult {
    bool ok = false;
    std::string error, dump;
    std::vector<std::string> skipped, refused, transcript, log;
};

// The text is a std::string and not a C string because one case carries a NUL byte after its root.
struct ScanCase {
    const char* what;
    bool accepted;    // whether our reader takes it (else JsonCpp does the read)
    std::string text; // "@SAVED@" stands for a document the writer saved
};

// The process id in the directory name keeps test processes running at the same time apart. Within
// a test there is just one file, so savedSample and each readFile overwrite what was there before.
class KxJsonScan : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        dir = fs::temp_directory_path() / ("kx_json_scan_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = dir / "doc.nadu";
    }
    void TearDown() override {
        host::testing::resetHost();
        fs::remove_all(dir);
    }

    // Widens char by char without decoding, so the temporary directory's path must be plain ASCII.
    std::wstring widePath() const {
        const std::string narrow = path.string();
        return std::wstring(narrow.begin(), narrow.end());
    }

    // A saved document whose texts need escapes.
    std::string savedSample() {
        host::testing::resetHost();
        auto* doc = kxMake<KxDoc>();
        doc->name = "站 \"引号\" \\";
        auto* node = kxMake<KxNode>(doc, "节点\t\n");
        (void)node->SetValue(2.5);
        auto* leaf = kxMake<KxLeaf>(node, "leaf");
        (void)leaf->SetValue(7);
        // The length is given because the text holds a NUL: 13 bytes in all, where the constructor
        // without a length would stop after the first 9.
        leaf->extra = std::string("\x01\x1f\b\f\r/ \xc3\xbf\0end", 13);
        (void)node->SetRef(leaf->GetID());
        EXPECT_TRUE(KX_Domain::MIRU.DataToFile(widePath()));
        // Binary mode, so that the bytes come back as the writer put them and can be compared with
        // the text of a case.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        host::testing::resetHost();
        return s.str();
    }

    // Puts the text into the file, picks the reader and reads it into an empty domain. Both resets
    // are needed: the first gives each read the same starting state, the second keeps its objects
    // from the next one.
    ReadResult readFile(const std::string& text, bool jsonCppOnly) {
        host::testing::resetHost();
        kxLog().clear();
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before FileToData opens it.
        std::ofstream(path, std::ios::binary) << text;
        // Set on each call, to true or to false, so a read never depends on which reader the call
        // before it chose.
        host::kx::readWithJsonCppOnly(jsonCppOnly);
        ReadResult r;
        r.ok = KX_Domain::MIRU.FileToData(widePath());
        r.error = host::kx::lastFileError();
        // The dump shows the live domain, so it has to be taken before the reset below.
        r.dump = host::kx::dump();
        r.skipped = host::kx::skippedObjects();
        r.refused = host::kx::refusedReads();
        r.transcript = host::testing::transcriptLines();
        r.log = kxLog();
        host::testing::resetHost();
        return r;
    }

    fs::path dir;
    fs::path path;
};

const std::string kBom = "\xEF\xBB\xBF";

// Leaves the objects array and the root open; the caller must close them with "]}". The version
// goes in unquoted, so a case can pass 1e0, a quoted text or a lone minus. A nonempty "more" must
// end with its own comma.
std::string header(const std::string& version = "1", const std::string& more = "") {
    return R"({"format":"kx-domain","formatVersion":)" + version + R"(,"domainVersion":"1.0.0.0",)" + more +
           R"("objects":[)" + "\n" + R"({"class":"KxDoc","id":"900001","members":{"Name":"d"},"owner":"0"})";
}
// The header, the document object and a leaf it owns with the given members.
std::string withLeaf(const std::string& members, const std::string& version = "1",
                     const std::string& cls = "KxLeaf", const std::string& more = "") {
    // The members go between the braces unchecked, which lets cases pass broken text. "more"
    // follows the owner's value and so must begin with a comma, as in ,"deep":[[]].
    return header(version) + ",\n" + R"({"class":")" + cls + R"(","id":"900002","members":{)" + members +
           R"(},"owner":"900001")" + more + "}\n]\n}\n";
}
// The five members of a KxLeaf, with keys in ascending order; cases about other orders write their
// own.
const std::string kMembers = R"("Extra":"e","Name":"n","Ref":"0","Refs":"","Value":"3")";

// nested(2) gives [[]]. Under the key "deep" it already sits inside the root, the objects array
// and an entry, so nested(60) reaches 63 levels and nested(70) reaches 73.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Adding 100 keeps the numbers at three digits, so that the order of the texts is the order of the
// numbers: a count of 60 gives k160 down to k101. Without it "k9" would sort after "k10" and the
// keys would not be strictly descending.
std::string descendingKeys(int count) {
    std::string members;
    for (int i = count; i > 0; --i)
        members += (members.empty() ? "\"k" : ",\"k") + std::to_string(i + 100) + "\":\"v\"";
    return members;
}

// Each text is checked twice over: first the scan alone, with its outline held against the one
// made from JsonCpp's tree, then two whole reads through the file, one with the reader in use and
// one with JsonCpp only.
TEST_F(KxJsonScan, EveryReadEndsAsItEndsThroughJsonCppAlone) {
    // "accepted" speaks of the scan and not of the read's success: {"a":1} has no header and is
    // still accepted. Whether a read succeeds is not written in the table; the two reads only have
    // to agree.
    const std::vector<ScanCase> cases = {
        // In the safe part: the reader takes them.
        {"the writer's own form", true, "@SAVED@"},
        {"with a byte order mark", true, kBom + "@SAVED@"},
        {"blanks everywhere", true,
         " \r\n\t{ \"format\" :\t\"kx-domain\" ,\r\n \"formatVersion\" : 1 , \"objects\" : [ { \"class\" : "
         "\"KxDoc\" , \"id\" : \"900001\" , \"members\" : { \"Name\" : \"d\" } , \"owner\" : \"0\" } ] } "
         "\n\n"},
        {"escapes", true,
         withLeaf(R"("Extra":"\u0000x\u007f\u00e9\u4E2D\uffff\/\b\f\r\n\t\"\\","Name":"\u7ad9")")},
        {"escaped keys, class and ids", true,
         header() +
             R"(,{"cl\u0061ss":"Kx\u004ceaf","\u0069d":"9000\u0030\u0032","members":{"N\u0061me":"n"},)"
             R"("owner":"90000\u0031"}]})"},
        {"members in any order", true, withLeaf(R"("Value":"3","Name":"b","Extra":"e","Ref":"0")")},
        {"unknown keys and values passed over", true,
         withLeaf(kMembers, "1", "KxLeaf",
                  R"(,"note":{"x":[1,-2,0,true,false,null,{"a":{"b":[]}},"s",{}]})")},
        {"unknown member", true, withLeaf(R"("Extra":"e","Unknown":"u")")},
        {"unknown class", true, withLeaf(kMembers, "1", "KxGone")},
        {"abstract class", true, withLeaf(kMembers, "1", "KxBase")},
        {"refused member", true, withLeaf(R"("Value":"-1")")},
        {"member text not UTF-8", true, withLeaf("\"Extra\":\"\xff\xc3\"")},
        {"member that is not a text", true, withLeaf(R"("Name":"n","Value":3)")},
        {"member that is null", true, withLeaf(R"("Name":null)")},
        {"other format version", true, withLeaf(kMembers, "2")},
        {"format version -1", true, withLeaf(kMembers, "-1")},
        {"format version as a text", true, withLeaf(kMembers, "\"1\"")},
        {"class not a text", true, header() + R"(,{"class":7,"id":"900002","members":{},"owner":"0"}]})"},
        {"class empty", true, header() + R"(,{"class":"","id":"900002","members":{},"owner":"0"}]})"},
        {"entry not an object", true, header() + R"(,[1]]})"},
        {"id not a text", true, header() + R"(,{"class":"KxNode","id":900002,"members":{},"owner":"0"}]})"},
        {"members not an object", true,
         header() + R"(,{"class":"KxNode","id":"900002","members":[],"owner":"0"}]})"},
        {"owner missing", true, header() + R"(,{"class":"KxNode","id":"900002","members":{}}]})"},
        {"objects not an array", true, R"({"format":"kx-domain","formatVersion":1,"objects":{}})"},
        {"no header", true, R"({"a":1})"},
        {"format twice in other keys", true,
         R"({"x":{"format":1},"format":"kx-domain","formatVersion":1,"objects":[]})"},
        {"nesting of 60", true, withLeaf(kMembers, "1", "KxLeaf", ",\"deep\":" + nested(60))},
        {"60 keys in descending order", true, withLeaf(descendingKeys(60))},
        // Valid JSON outside the safe part: JsonCpp reads them.
        {"format version 1.0", false, withLeaf(kMembers, "1.0")},
        {"format version 1e0", false, withLeaf(kMembers, "1e0")},
        {"format version 01", false, withLeaf(kMembers, "01")},
        {"format version of 20 digits", false, withLeaf(kMembers, "10000000000000000001")},
        {"surrogate pair", false, withLeaf(R"("Name":"\ud83d\ude00")")},
        {"lone low surrogate", false, withLeaf(R"("Name":"\udc00")")},
        {"raw tab in a text", false, withLeaf("\"Name\":\"a\tb\"")},
        {"root array", false, "[]"},
        {"nesting of 70", false, withLeaf(kMembers, "1", "KxLeaf", ",\"deep\":" + nested(70))},
        {"70 keys in descending order", false, withLeaf(descendingKeys(70))},
        {"two byte order marks", false, kBom + kBom + "@SAVED@"},
        {"NUL after the root", false, withLeaf(kMembers) + std::string(1, '\0') + "x"},
        // Not JSON: JsonCpp refuses them with its message.
        {"empty file", false, ""},
        {"only a byte order mark", false, kBom},
        {"not JSON", false, "hello"},
        {"truncated", false, withLeaf(kMembers).substr(0, 150)},
        {"unterminated text", false, R"({"format":"kx-domain)"},
        {"trailing garbage", false, withLeaf(kMembers) + "x"},
        {"second root", false, withLeaf(kMembers) + "{}"},
        {"trailing comma in members", false, withLeaf(R"("Name":"n",)")},
        {"trailing comma in objects", false, header() + ",]}"},
        {"missing comma", false, withLeaf(R"("Name":"n" "Value":"3")")},
        {"missing colon", false, withLeaf(R"("Name" "n")")},
        {"duplicate member", false, withLeaf(R"("Name":"a","Name":"b")")},
        {"duplicate member through an escape", false, withLeaf(R"("Name":"a","N\u0061me":"b")")},
        {"duplicate key at the top", false,
         R"({"format":"kx-domain","format":"kx-domain","formatVersion":1,"objects":[]})"},
        {"duplicate key after keys out of order", false, withLeaf(R"("Name":"a","Extra":"b","Name":"c")")},
        {"duplicate key in a passed-over object", false,
         withLeaf(kMembers, "1", "KxLeaf", R"(,"x":{"a":1,"a":2})")},
        {"bad escape", false, withLeaf(R"("Name":"\x41")")},
        {"short unicode escape", false, withLeaf(R"("Name":"\u12")")},
        {"unicode escape not hex", false, withLeaf(R"("Name":"\u12g4")")},
        {"lone high surrogate", false, withLeaf(R"("Name":"\ud800x")")},
        {"single quotes", false, withLeaf(R"('Name':'n')")},
        {"comment", false, withLeaf(kMembers) + "/* c */"},
        {"plus sign", false, withLeaf(kMembers, "+1")},
        {"lone minus", false, withLeaf(kMembers, "-")},
        {"misspelt literal", false, withLeaf(R"("Name":tru)")},
        {"nesting of 5000", false, nested(5000)},
    };
    // Taken once before the loop, because readFile writes to the same path, and because the check
    // for the saved text further down compares against exactly these bytes.
    const std::string saved = savedSample();
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        // Just the 7 characters of the mark are replaced, so byte order marks in front of it stay.
        if (const auto at = text.find("@SAVED@"); at != std::string::npos) text.replace(at, 7, saved);
        kx_detail::DocumentOutline ours;
        // withoutBom matters here: one mark is taken off before the scan, while the case with two
        // still has one left and is declined. A wrong answer ends the whole test, since the
        // outline below would mean nothing.
        ASSERT_EQ(kx_detail::scanDocument(kx_detail::withoutBom(text), ours), c.accepted);
        // A declined text leaves no outline worth comparing, so its cases go straight to the two
        // reads.
        if (c.accepted) {
            Json::Value tree;
            std::string reason;
            // This also proves that the reader takes nothing JsonCpp refuses. The text is passed
            // with its byte order mark still on.
            ASSERT_TRUE(kx_detail::parseJson(text, tree, reason)) << reason;
            kx_detail::DocumentOutline theirs;
            kx_detail::outlineOf(tree, theirs);
            EXPECT_TRUE(kx_detail::sameOutline(ours, theirs));
        }
        // For a declined text this read falls back to JsonCpp, so the comparison then shows that
        // the abandoned scan left no trace in the result, the log or the domain.
        const ReadResult fast = readFile(text, false);
        const ReadResult reference = readFile(text, true);
        EXPECT_EQ(fast.ok, reference.ok);
        EXPECT_EQ(fast.error, reference.error);
        EXPECT_EQ(fast.dump, reference.dump);
        EXPECT_EQ(fast.skipped, reference.skipped);
        EXPECT_EQ(fast.refused, reference.refused);
        EXPECT_EQ(fast.transcript, reference.transcript);
        EXPECT_EQ(fast.log, reference.log);
        // Two reads that fail alike would pass the comparisons above, so the writer's own form
        // must also succeed outright. The name has to come back with a real tab and line feed,
        // which shows that its escapes were decoded.
        if (text == saved) {
            EXPECT_TRUE(fast.ok);
            EXPECT_TRUE(fast.refused.empty());
            EXPECT_NE(fast.dump.find("Name = 节点\t\n"), std::string::npos) << fast.dump;
        }
    }
}

// The outlines are compared whole: a difference in any text or flag shows.
TEST(KxJsonScanOutline, OutlinesDifferInAnyTextOrFlag) {
    // Only scanned and never read into a domain, so the class "A" needs no record.
    const std::string text =
        R"({"format":"kx-domain","formatVersion":1,"objects":[)"
        R"({"class":"A","id":"1","members":{"m":"x"},"owner":"0"}]})";
    kx_detail::DocumentOutline a;
    ASSERT_TRUE(kx_detail::scanDocument(text, a));
    // Scans the text with one piece replaced and tells whether its outline differs from the first.
    // The piece must occur, as replace throws when find gives npos, and its first occurrence is
    // the one changed. The new text must still be accepted by the scan.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string other = text;
        other.replace(other.find(from), from.size(), to);
        kx_detail::DocumentOutline b;
        EXPECT_TRUE(kx_detail::scanDocument(other, b)) << other;
        return !kx_detail::sameOutline(a, b);
    };
    // The control: replacing a piece by itself must give an equal outline, or the checks below
    // would prove nothing.
    EXPECT_FALSE(changed("\"A\"", "\"A\""));
    EXPECT_TRUE(changed("\"A\"", "\"B\""));
    EXPECT_TRUE(changed("\"x\"", "\"y\""));
    EXPECT_TRUE(changed("\"m\"", "\"n\""));
    // The member turns from a text into a number, so this shows in the flag for its kind.
    EXPECT_TRUE(changed("\"x\"", "1"));
    // With its quotes the piece matches the id and not the format version, which is a bare 1.
    EXPECT_TRUE(changed("\"1\"", "\"2\""));
    EXPECT_TRUE(changed(":1,", ":2,"));
    EXPECT_TRUE(changed("\"owner\":\"0\"", "\"owner\":0"));
    // Adds a second entry that is not an object, so the outlines differ in their entries.
    EXPECT_TRUE(changed("]}", ",1]}"));
}

} // namespace
