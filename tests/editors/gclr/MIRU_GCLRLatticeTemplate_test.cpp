// The lattice ground-wire column template codec: the written file of the default ground-wire column
// against its golden text, a file read back gives the same values, and malformed files are refused whole
// (nothing taken, no section made) in a table of faults.
#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "editors/gclr/MIRU_GCLR_Truss3_fixture.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using namespace miru::testing;
namespace gt = miru::gclrtpl;

// Checks that gt::Write and gt::Parse agree with each other and with a stored golden text. The
// tests start from the same default column, written to a JSON tree; they compare its text, read it
// back, or edit the tree before handing it to gt::Parse. Parse fills a gt::Read, and the refusal
// test also watches the shared MIRU_SectionMgr, since reading a file may add sections there that a
// refusal has to take back.
class LatticeTemplate : public GCLRTruss3Test {
protected:
    // Builds a new column and a new tree on each call, so a test may edit the result freely. The
    // same arguments in the read-back test give groundMode true and tipDirect false.
    static Json::Value DefaultFile() { return gt::Write(Loaded(NewColumn(false, true)), gt::kTriangle); }
    // Indentation puts members on their own lines, so a golden mismatch shows up line by line.
    // JsonCpp keeps object members sorted by key, so the text does not depend on the order in
    // which Write sets them.
    static std::string Text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = " ";
        return Json::writeString(builder, value);
    }
};

TEST_F(LatticeTemplate, TheDefaultGroundWireColumnWritesItsGoldenFile) {
    // writeString ends without a line break; the one added here is part of the golden file.
    const std::string text = Text(DefaultFile()) + "\n";
    const std::string path = std::string(MIRU_TEST_DATA) + "/editors/gclr/golden/truss3_template.json";
    // Any value of the variable, even an empty one, rewrites the golden file, and the comparison
    // below then reads back what was just written. The stream is a temporary, closed at the end of
    // this statement, so the text is on disk before the file is opened for reading.
    if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << text;
    std::ifstream in(path);
    std::stringstream golden;
    // A golden file that cannot be opened leaves this stream empty, so the test fails instead of
    // passing unnoticed.
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), text);
}

TEST_F(LatticeTemplate, AFileReadsBackToTheSameValues) {
    const MIRU_GCLR_Truss3Params written = Loaded(NewColumn(false, true));
    gt::Read read;
    // The tree goes to Parse directly, without a pass through text, so the numbers below can be
    // compared exactly. ASSERT stops here because read holds nothing to compare after a refusal.
    ASSERT_TRUE(gt::Parse(gt::Write(written, gt::kTriangle), gt::kTriangle, read));
    const MIRU_GCLRLatticeValues& v = read.values;
    EXPECT_EQ(v.name, written.name);
    EXPECT_EQ(v.bottomWidth, written.bottomWidth);
    EXPECT_TRUE(v.groundMode);
    EXPECT_FALSE(v.tipDirect);
    EXPECT_EQ(v.rodLengths, written.rodLengths);
    EXPECT_EQ(v.wind, written.wind);
    EXPECT_EQ(v.chords, written.chords);
    EXPECT_TRUE(read.panelSections);
    EXPECT_EQ(v.horizontal, written.horizontal);
    EXPECT_EQ(v.leftRightWeb, written.leftRightWeb);
    EXPECT_EQ(SegmentText(v.segments), SegmentText(written.segments));
    EXPECT_EQ(WebText(v.webs), WebText(written.webs));
    EXPECT_EQ(v.rodSections, written.rodSections);
    // Must stop the test on a wrong size, because front() on an empty vector is undefined.
    ASSERT_EQ(v.programs.size(), 1u);
    EXPECT_EQ(v.programs.front().name, "GX_1");
    EXPECT_EQ(RowText(v.programs.front().rows), RowText(written.rows));
    // The four-chord root is another kind's file.
    EXPECT_FALSE(gt::Parse(gt::Write(written, gt::kTriangle), gt::kRectangle, read));
}

TEST_F(LatticeTemplate, MalformedFilesAreRefusedWholeAndQuickly) {
    using Edit = std::function<void(Json::Value&)>;
    struct Case {
        const char* what;
        Edit edit;
    };
    const std::vector<Case> cases = {
        {"root not an object", [](Json::Value& f) { f = Json::Value(Json::arrayValue); }},
        {"parameters not an object", [](Json::Value& f) { f["MIRU_GCLR_Tri"] = 3; }},
        {"name missing", [](Json::Value& f) { f["MIRU_GCLR_Tri"].removeMember("GCLR_TriName"); }},
        {"width a string", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriWidthBtm"] = "600"; }},
        {"switch a number", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_HasGC"] = 1; }},
        {"wind an array", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriWindLoad"] = Json::Value(Json::arrayValue); }},
        {"one coefficient missing",
         [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriWindLoad"].removeMember("GCLR_TriFZScale"); }},
        {"sections missing", [](Json::Value& f) { f["MIRU_GCLR_Tri"].removeMember("GCLR_TriSections"); }},
        {"chord count missing",
         [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriSections"]["ChordSections"].removeMember("ChordSecNum"); }},
        {"chord count 1e20", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriSections"]["ChordSections"]["ChordSecNum"] = 1e20; }},
        {"web type 1e20",
         [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriNodeInfo"]["GCLR_TriLeftWebMemberType"][0] = 1e20; }},
        {"web arrays of different length",
         [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriNodeInfo"]["GCLR_TriBackWebMemberType"].resize(4); }},
        {"size arrays of different length",
         [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriSectionInfo"]["GCLR_TriSecLRWidth"].resize(4); }},
        {"no segment",
         [](Json::Value& f) {
             // All three arrays are emptied together so that their lengths still agree; otherwise
             // the case would repeat the one about different lengths.
             for (const char* k : {"GCLR_TriSecHeight", "GCLR_TriSecFBWidth", "GCLR_TriSecLRWidth"})
                 f["MIRU_GCLR_Tri"]["GCLR_TriSectionInfo"][k] = Json::Value(Json::arrayValue);
         }},
        {"segment length 0", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["GCLR_TriSectionInfo"]["GCLR_TriSecHeight"][0] = 0; }},
        {"rod length a string", [](Json::Value& f) { f["MIRU_GCLR_Tri"]["CPLengths"][0] = "3000"; }},
        {"programs missing", [](Json::Value& f) { f["MIRU_GCLR_Tri"].removeMember("GCLR_TriHangLinePro"); }},
        // A section the library does not know would leave its panel, chord or rod piece without one.
        {"period section unknown to the library",
         [](Json::Value& f) {
             f["MIRU_GCLR_Tri"]["GCLR_TriSections"]["GCLR_TriPeriodSections"]["GCLR_TriPeriodSections0"]
              ["GCLR_TriHoriPoleSecName"] = "L22X5";
         }},
        {"chord section unknown to the library",
         [](Json::Value& f) {
             f["MIRU_GCLR_Tri"]["GCLR_TriSections"]["ChordSections"]["ChordSections0"]["ChordSecName"] = "L22X5";
         }},
        {"rod section unknown to the library",
         [](Json::Value& f) {
             f["MIRU_GCLR_Tri"]["GCLR_TopCPSection"]["LRSections"]["LRSections0"]["LRSecName"] = "D1X0.1";
         }},
        {"a new library section made for the chords is taken back with the refusal",
         [](Json::Value& f) {
             Json::Value& s = f["MIRU_GCLR_Tri"]["GCLR_TriSections"];
             // This name is meant to be accepted, while the L22X5 below causes the refusal. A
             // section left behind for the chords would show in the section count after Parse.
             s["ChordSections"]["ChordSections0"]["ChordSecName"] = "L100X10";
             s["GCLR_TriPeriodSections"]["GCLR_TriPeriodSections1"]["GCLR_TriInsideWebSecName"] = "L22X5";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value file = DefaultFile();
        c.edit(file);
        // Counted after the default column is built and the edit made, so only sections added by
        // Parse itself can change the number.
        const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
        gt::Read read;
        // A marker value: a Parse that filled the result before finding the fault would overwrite
        // it.
        read.values.name = "untouched";
        EXPECT_FALSE(gt::Parse(file, gt::kTriangle, read));
        EXPECT_EQ(read.values.name, "untouched");
        EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections);
    }
}

TEST_F(LatticeTemplate, NumberedEntriesAreReadAsTheyArePresent) {
    Json::Value file = DefaultFile();
    // These references point into file, so edits through them change what Parse gets. JsonCpp
    // holds members in a map, so adding keys leaves them valid.
    Json::Value& t = file["MIRU_GCLR_Tri"];
    // A count of 2e9 with the entries present costs nothing; gaps are passed over.
    Json::Value& rod = t["GCLR_TopCPSection"]["LRSections"];
    rod["LRSecNum"] = 2000000000;
    // Entry 2 follows entry 0 with no entry 1 between them, so two rod sections are expected; the
    // length appended below goes with the second.
    rod["LRSections2"] = rod["LRSections0"];
    t["CPLengths"].append(2000.0);
    Json::Value& programs = t["GCLR_TriHangLinePro"];
    programs["GCLR_TriHangLineProNum"] = 2000000000;
    // A program whose arrays differ in length is passed over.
    programs["GCLR_TriHangLinePro3"] = programs["GCLR_TriHangLinePro1"];
    programs["GCLR_TriHangLinePro3"]["GCLR_TriHangLineProName"] = "GX_3";
    programs["GCLR_TriHangLinePro3"]["GCLR_TriHangLineProRad"].resize(2);
    programs["GCLR_TriHangLinePro4"] = programs["GCLR_TriHangLinePro1"];
    programs["GCLR_TriHangLinePro4"]["GCLR_TriHangLineProName"] = "GX_4";
    gt::Read read;
    ASSERT_TRUE(gt::Parse(file, gt::kTriangle, read));
    EXPECT_EQ(read.values.rodSections.size(), 2u);
    // Of entries 1, 3 and 4, entry 2 is a gap and 3 has a shortened angle array, which leaves GX_1
    // and GX_4.
    ASSERT_EQ(read.values.programs.size(), 2u);
    EXPECT_EQ(read.values.programs.back().name, "GX_4");
}

} // namespace
