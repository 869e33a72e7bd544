// The lattice-column template files: the whole file of a short column against its golden text, the round
// trip of both kinds, the rectangular file taken by the triangular editor and not the other way round, and
// a table of files that are refused with the values unchanged.
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <sstream>

#include "editors/latticecolumn/MIRU_TrussColumn_fixture.h"

namespace {

using namespace miru::testing;
using namespace miru::lattice;

// JsonCpp keeps object members sorted by key, so the text depends on the values alone and not on
// the order in which the writer sets them. That is what makes a comparison of whole strings
// possible. The builder's output ends without a newline, as the golden text does.
std::string Styled(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return Json::writeString(builder, value);
}

// The parse is checked with EXPECT because gtest's ASSERT macros need a function returning void.
// After a failed parse the test therefore goes on with whatever value the reader left.
Json::Value Parsed(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

class TrussColumnTemplate : public TrussColumnTest {
protected:
    // A column of two segments that is still complete: everything not set here comes from a
    // default column, such as the bottom of 2200 and the web sections. The first segment has the
    // sizes -1, which stand in the file as they are, the second has 900 and 800. The two patterns
    // differ in face and diaphragm code, so an exchange of segments would show in the text.
    template <class Params, class T>
    static Params Short() {
        Params p;
        p.LoadFromObject(Column_<T>());
        p.name = "GGZ";
        p.sizes = {{1000, -1, -1}, {2000, 900, 800}};
        p.patterns = {SegmentPatternRecord(290, 10), SegmentPatternRecord(272, 11)};
        // The section has to be taken out before the next statement replaces the chord list that
        // holds it.
        const KX_ID lower = p.chords.front().section;
        p.chords = {ChordSectionRecord(lower, {1000, 2000})};
        // The section lists still have the length of the default column's twenty segments. Fitting
        // them to the two sizes set above gives the two period entries of the golden text, so this
        // has to come after the sizes.
        p.FitSectionLists();
        return p;
    }
    template <class T>
    static T& Column_() {
        return Column<T>(DefaultColumn<T>());
    }
    // The tests compare two sets of values by this text, before and after a read or between writer
    // and reader. A difference in a value that the template does not carry goes unnoticed.
    static std::string Written(const MIRU_TrussColumn_Params& p) {
        Json::Value file;
        WriteTemplate(p, file);
        return Styled(file);
    }
};

TEST_F(TrussColumnTemplate, AShortColumnWritesItsGoldenFile) {
    MIRU_TrussColumnRect_Params p = Short<MIRU_TrussColumnRect_Params, MIRU_TrussColumnRectangle>();
    // Only one of the two reversal flags is set, so the golden text shows which key each of them
    // goes to.
    p.leftRightReversed = true;
    p.topLinkType = 1;
    // The keys stand in alphabetical order. Codes and types are integers (290), lengths and
    // factors are reals (1000.0), and a change of number type changes the text. Of the second size
    // {2000, 900, 800}, 900 goes to the FB list and 800 to the LR list.
    const std::string expected = R"({
 "MIRU_TC_Rec" : 
 {
  "TCRecNodeInfo" : 
  {
   "TCRecBackWebMemberType" : 
   [
    290,
    272
   ],
   "TCRecFrontWebMemberType" : 
   [
    290,
    272
   ],
   "TCRecHoriCrossSectionType" : 
   [
    10,
    11
   ],
   "TCRecLeftWebMemberType" : 
   [
    290,
    272
   ],
   "TCRecRightWebMemberType" : 
   [
    290,
    272
   ]
  },
  "TCRecSectionInfo" : 
  {
   "TCRecSecFBWidth" : 
   [
    -1.0,
    900.0
   ],
   "TCRecSecHeight" : 
   [
    1000.0,
    2000.0
   ],
   "TCRecSecLRWidth" : 
   [
    -1.0,
    800.0
   ]
  },
  "TC_RecDepthSoil" : 0.0,
  "TC_RecFBReverse" : false,
  "TC_RecHeightBtm" : 2200.0,
  "TC_RecLRReverse" : true,
  "TC_RecName" : "GGZ",
  "TC_RecSameWidth" : false,
  "TC_RecSections" : 
  {
   "ChordSections" : 
   {
    "ChordSecNum" : 1,
    "ChordSections0" : 
    {
     "ChordSecFromDLL" : true,
     "ChordSecLengths" : 
     [
      1000.0,
      2000.0
     ],
     "ChordSecName" : "D325X12.0",
     "ChordSecType" : 8
    }
   },
   "TCRecPeriodSections" : 
   {
    "TCRecPeriodSecNum" : 2,
    "TCRecPeriodSections0" : 
    {
     "TCRecFBWebSecFromDLL" : true,
     "TCRecFBWebSecName" : "L90X8",
     "TCRecFBWebSecType" : 1,
     "TCRecHoriPoleSecFromDLL" : true,
     "TCRecHoriPoleSecName" : "L100X8",
     "TCRecHoriPoleSecType" : 1,
     "TCRecInsideWebSecFromDLL" : true,
     "TCRecInsideWebSecName" : "L70X6",
     "TCRecInsideWebSecType" : 1,
     "TCRecLRWebSecFromDLL" : true,
     "TCRecLRWebSecName" : "L90X8",
     "TCRecLRWebSecType" : 1
    },
    "TCRecPeriodSections1" : 
    {
     "TCRecFBWebSecFromDLL" : true,
     "TCRecFBWebSecName" : "L90X8",
     "TCRecFBWebSecType" : 1,
     "TCRecHoriPoleSecFromDLL" : true,
     "TCRecHoriPoleSecName" : "L100X8",
     "TCRecHoriPoleSecType" : 1,
     "TCRecInsideWebSecFromDLL" : true,
     "TCRecInsideWebSecName" : "L70X6",
     "TCRecInsideWebSecType" : 1,
     "TCRecLRWebSecFromDLL" : true,
     "TCRecLRWebSecName" : "L90X8",
     "TCRecLRWebSecType" : 1
    }
   }
  },
  "TC_RecTopLinkType" : 1,
  "TC_RecWidthBtm" : 2200.0,
  "TC_RecWindLoad" : 
  {
   "TC_RecFZScale" : 1.5,
   "TC_RecTX4_ScaleDouble" : 1.0,
   "TC_RecTX4_ScaleSingle" : 1.0,
   "TC_RecXDFScale" : 1.0,
   "TC_RecXTXScale" : 1.0,
   "TC_RecYDFScale" : 1.0,
   "TC_RecYTXScale" : 1.0
  }
 }
})";
    EXPECT_EQ(Written(p), expected);
}

TEST_F(TrussColumnTemplate, BothKindsReadBackWhatTheyWrite) {
    MIRU_TrussColumnRect_Params rect = Short<MIRU_TrussColumnRect_Params, MIRU_TrussColumnRectangle>();
    rect.frontBackReversed = true;
    rect.sameSides = true;
    // Cover and wind factor differ from what the default column writes (0.0 and 1.0), so a reader
    // that passes over one of them leaves a visible difference in the target.
    rect.earthingDepth = 1234.5;
    rect.loadWind.ShapeY = 1.25;
    MIRU_TrussColumnRect_Params into;
    // The target starts with twenty segments and the file has two. The texts can agree only if the
    // reader replaces the sizes, patterns and section lists rather than adding to them.
    into.LoadFromObject(Column_<MIRU_TrussColumnRectangle>());
    ASSERT_TRUE(ReadTemplate(Parsed(Written(rect)), into));
    EXPECT_EQ(Written(into), Written(rect));
    EXPECT_EQ(into.baseHeight, into.baseWidth);

    MIRU_TrussColumnTri_Params tri = Short<MIRU_TrussColumnTri_Params, MIRU_TrussColumnTriangle>();
    tri.leftRightReversed = true;
    MIRU_TrussColumnTri_Params triInto;
    triInto.LoadFromObject(Column_<MIRU_TrussColumnTriangle>());
    const std::string triFile = Written(tri);
    // The key must not occur anywhere in the triangle's file, and yet the flag has to come back
    // true below, so it travels under another key.
    EXPECT_EQ(triFile.find("TC_RecLRReverse"), std::string::npos);
    ASSERT_TRUE(ReadTemplate(Parsed(triFile), triInto));
    EXPECT_TRUE(triInto.leftRightReversed);
    EXPECT_EQ(Written(triInto), triFile);

    // The rectangular file serves the triangle, its front/back flag as the triangle's left/right box; the
    // triangular file lacks the rectangular editor's left/right flag.
    MIRU_TrussColumnTri_Params fromRect;
    fromRect.LoadFromObject(Column_<MIRU_TrussColumnTriangle>());
    // rect had its front/back flag set and its left/right flag left as the default column gave it.
    ASSERT_TRUE(ReadTemplate(Parsed(Written(rect)), fromRect));
    EXPECT_TRUE(fromRect.leftRightReversed);
    MIRU_TrussColumnRect_Params fromTri;
    fromTri.LoadFromObject(Column_<MIRU_TrussColumnRectangle>());
    const std::string before = Written(fromTri);
    EXPECT_FALSE(ReadTemplate(Parsed(triFile), fromTri));
    EXPECT_EQ(Written(fromTri), before);
}

TEST_F(TrussColumnTemplate, BadFilesAreRefusedAndChangeNothing) {
    MIRU_TrussColumnRect_Params good = Short<MIRU_TrussColumnRect_Params, MIRU_TrussColumnRectangle>();
    Json::Value file;
    WriteTemplate(good, file);
    Json::Value& root = file["MIRU_TC_Rec"];
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The second
        // reference points into the first value: a case that assigns a new value to the whole file
        // destroys what it refers to, and so must leave it alone.
        void (*spoil)(Json::Value& file, Json::Value& root);
    };
    const Case cases[] = {
        {"another root", [](Json::Value& f, Json::Value&) { f = Json::Value(Json::objectValue); f["MIRU_CPC"] = 1; }},
        {"a root that is no object", [](Json::Value& f, Json::Value&) { f = Json::Value(Json::arrayValue); }},
        {"no name", [](Json::Value&, Json::Value& r) { r.removeMember("TC_RecName"); }},
        {"a number as the name", [](Json::Value&, Json::Value& r) { r["TC_RecName"] = 5; }},
        {"a text as the width", [](Json::Value&, Json::Value& r) { r["TC_RecWidthBtm"] = "2200"; }},
        {"no left/right flag", [](Json::Value&, Json::Value& r) { r.removeMember("TC_RecLRReverse"); }},
        {"connection type 7", [](Json::Value&, Json::Value& r) { r["TC_RecTopLinkType"] = 7; }},
        {"connection type 1e20", [](Json::Value&, Json::Value& r) { r["TC_RecTopLinkType"] = 1e20; }},
        {"a wind value missing", [](Json::Value&, Json::Value& r) { r["TC_RecWindLoad"].removeMember("TC_RecFZScale"); }},
        {"no sections", [](Json::Value&, Json::Value& r) { r.removeMember("TC_RecSections"); }},
        {"chords without their count",
         [](Json::Value&, Json::Value& r) { r["TC_RecSections"]["ChordSections"].removeMember("ChordSecNum"); }},
        {"a negative period count",
         [](Json::Value&, Json::Value& r) { r["TC_RecSections"]["TCRecPeriodSections"]["TCRecPeriodSecNum"] = -1; }},
        {"node codes as texts", [](Json::Value&, Json::Value& r) { r["TCRecNodeInfo"]["TCRecLeftWebMemberType"][0] = "a"; }},
        {"no sizes", [](Json::Value&, Json::Value& r) { r.removeMember("TCRecSectionInfo"); }},
        {"sizes as an array", [](Json::Value&, Json::Value& r) { r["TCRecSectionInfo"] = Json::Value(Json::arrayValue); }},
        {"1001 chord lengths",
         [](Json::Value&, Json::Value& r) {
             Json::Value& chords = r["TC_RecSections"]["ChordSections"];
             chords["ChordSecNum"] = 1;
             Json::Value& chord = chords["ChordSections0"];
             chord["ChordSecName"] = "L90X8";
             chord["ChordSecFromDLL"] = true;
             chord["ChordSecType"] = 1;
             // The entry comes from the good file and already holds the lengths 1000 and 2000; the
             // loop appends to them, so the list ends with 2 + 1001 = 1003 values.
             for (int i = 0; i < 1001; ++i) chord["ChordSecLengths"].append(100.0);
         }},
    };
    for (const Case& c : cases) {
        // Each case damages its own deep copy, so a refusal is due to that one change and not to
        // an earlier case.
        Json::Value spoiled = file;
        c.spoil(spoiled, spoiled["MIRU_TC_Rec"]);
        MIRU_TrussColumnRect_Params values = Short<MIRU_TrussColumnRect_Params, MIRU_TrussColumnRectangle>();
        // The file's name is GGZ and the other values come from the same short column. A reader
        // that stored the name before it met the damage would be caught by the text comparison.
        values.name = "KEEP";
        const std::string before = Written(values);
        // Counted after the values are built, so that sections brought in by the default column do
        // not matter. A refused file must not leave new sections in the manager either.
        const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
        EXPECT_FALSE(ReadTemplate(spoiled, values)) << c.what;
        EXPECT_EQ(Written(values), before) << c.what;
        EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections) << c.what;
    }
    (void)root;
}

TEST_F(TrussColumnTemplate, PartsThatDoNotFitLeaveTheEditorsOwn) {
    // The good file has two segments. With one more code the left-face list holds three, 290, 272
    // and 272, beside two sizes and two codes in the other lists.
    MIRU_TrussColumnRect_Params good = Short<MIRU_TrussColumnRect_Params, MIRU_TrussColumnRectangle>();
    Json::Value file;
    WriteTemplate(good, file);
    Json::Value& root = file["MIRU_TC_Rec"];
    // Five pattern records with four sizes: the editor keeps its twenty segments.
    root["TCRecNodeInfo"]["TCRecLeftWebMemberType"].append(272);
    // A huge chord count with one entry reads the entry that is there; an incomplete period entry is skipped.
    root["TC_RecSections"]["ChordSections"]["ChordSecNum"] = 2000000000;
    // Entry 0 stays complete, so one usable period entry remains of the two counted.
    root["TC_RecSections"]["TCRecPeriodSections"]["TCRecPeriodSections1"].removeMember("TCRecLRWebSecName");
    MIRU_TrussColumnRect_Params values;
    values.LoadFromObject(Column_<MIRU_TrussColumnRectangle>());
    // Parts that do not match each other are passed over and the read still succeeds, unlike a
    // missing key or a wrong type in the table above, which refuses the whole file.
    ASSERT_TRUE(ReadTemplate(file, values));
    EXPECT_EQ(values.SegmentCount(), 20u);
    EXPECT_EQ(values.patterns.size(), 20u);
    // The 2 agrees with the two lengths of the file's single chord entry: the chords are taken
    // although the file's segments are not. The reader must stop at the entries present instead of
    // running up to the stated count.
    EXPECT_EQ(LatticeChordText(values.chords), "D325X12.0:2");
    // One complete period entry: the section lists follow the twenty segments.
    for (const std::vector<KX_ID>* list : {&values.frontBackWebSec, &values.leftRightWebSec, &values.horiPoleSec, &values.insideWebSec})
        EXPECT_EQ(list->size(), 20u);
    // The name comes from the file, which shows that the remaining parts are applied even when the
    // segments are dropped.
    EXPECT_EQ(values.name, "GGZ");
}

} // namespace
