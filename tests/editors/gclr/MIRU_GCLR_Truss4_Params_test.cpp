// The values behind the rectangular-lattice ground-wire column editor, driven without a window: the
// defaults as loaded, the segment row operations with their chord and section bookkeeping, the hang rows
// following the lattice height, the write through the setters, and the template file.
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/editors/gclr/MIRU_GCLR_Truss4_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_GCLR_Truss4Params;

// The tests here build the editor's working values from a fresh column, change them as the window
// would, and compare the result as text. Values travel from a document object through FromObject,
// are edited in memory, and go back either through Refusal and then SaveToObject or through
// WriteTemplate and a later read. Segments, web patterns, chord lengths, section lists and hang
// rows describe one lattice, so most tests change one of them and check that the others followed.
// The template fixture further down extends this one with the read path.
class GCLRTruss4Params : public GCLRTruss4Test {
protected:
    // Each call creates its own column in the document, so two loaded sets in one test never share
    // an object. The result is a working copy: editing it leaves the column alone until it is
    // saved.
    static Params Loaded(bool single, bool groundMode) {
        const KX_ID id = NewInDocument<MIRU_GCLR_Truss4>();
        Column(id).InitDefault(single, groundMode);
        return Params::FromObject(Column(id));
    }
    // "length/width/height" per segment from the bottom, and the chord lengths per record.
    static std::string Lattice(const Params& p) {
        // Segments and chords go into one string so that a single comparison catches a row
        // operation that updated one and forgot the other. The part before the bar ends in a
        // space, which the expected texts must keep.
        std::string text;
        for (const TrussSegmentSize& s : p.segments) text += strFmt("%g/%g/%g ", s.length, s.width, s.height);
        text += "|";
        for (const ChordSectionRecord& c : p.chords) {
            text += " " + SectionName(c.section) + ":";
            for (double l : c.lengths) text += strFmt(" %g", l);
        }
        return text;
    }
    static std::size_t TotalChordLengths(const Params& p) {
        std::size_t n = 0;
        for (const ChordSectionRecord& c : p.chords) n += c.lengths.size();
        return n;
    }
};

TEST_F(GCLRTruss4Params, TheDefaultsAsTheEditorLoadsThem) {
    // The rod default is ten segments of 1200, 12000 in all, with chord records of six and four
    // lengths. The positive width and height pairs stand at segments 6 and 10, where those two
    // records end.
    const Params rod = Loaded(true, false);
    EXPECT_EQ(2000, rod.bottomWidth);
    EXPECT_FALSE(rod.groundMode);
    EXPECT_EQ("1200/-1/-1 1200/-1/-1 1200/-1/-1 1200/-1/-1 1200/-1/-1 1200/1200/1200 1200/-1/-1 1200/-1/-1 "
              "1200/-1/-1 1200/600/600 | L70X6: 1200 1200 1200 1200 1200 1200 L70X6: 1200 1200 1200 1200",
              Lattice(rod));
    // Bottom row picture 12, the rows above picture 1, the top row picture 0.
    EXPECT_EQ(12, miru::gclr4::PatternToPicture(rod.webs.front().FrontWebMemberType));
    EXPECT_EQ(1, miru::gclr4::PatternToPicture(rod.webs[1].LeftWebMemberType));
    EXPECT_EQ(0, miru::gclr4::PatternToPicture(rod.webs.back().FrontWebMemberType));
    EXPECT_EQ(1, miru::gclr4::DiaphragmToPicture(rod.webs.back().HoriCrossSectionType));
    EXPECT_EQ(std::vector<double>{3000}, rod.rodLengths);
    EXPECT_EQ(std::vector<std::string>{"D70X5.0"}, SectionNames(rod.rodSections));
    EXPECT_TRUE(rod.programs.empty());

    const Params ground = Loaded(true, true);
    EXPECT_EQ(std::vector<std::string>{"GX_1"}, ground.ProgramNames());
    // The ground-wire default is lower: its five segments of 600 put the four hang rows at 3000.
    EXPECT_EQ("3000@0+ 3000@90+ 3000@180+ 3000@270+ ", RowsText(ground.rows));
}

TEST_F(GCLRTruss4Params, PicturesMapTheirCodesAndEverythingElseToNone) {
    // One code is tried against both maps, because face patterns and diaphragms use separate
    // ranges: 272 is face picture 1 and no diaphragm, 10 is diaphragm 1 and no face. 280 and 28
    // are codes without a picture and must give 0, as code 0 does.
    const struct {
        std::int64_t code;
        int face;
        int diaphragm;
    } cases[] = {{272, 1, 0}, {290, 12, 0}, {281, 9, 0}, {280, 0, 0}, {0, 0, 0}, {10, 0, 1}, {27, 0, 8}, {28, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.face, miru::gclr4::PatternToPicture(c.code)) << c.code;
        EXPECT_EQ(c.diaphragm, miru::gclr4::DiaphragmToPicture(c.code)) << c.code;
        // The way back is checked only for a real picture. Several codes share picture 0, so it
        // has no single code to return to.
        if (c.face) {
            EXPECT_EQ(c.code, miru::gclr4::PictureToPattern(c.face));
        }
        if (c.diaphragm) {
            EXPECT_EQ(c.code, miru::gclr4::PictureToDiaphragm(c.diaphragm));
        }
    }
    // 13 is one past the last face picture and gives no pattern. The bitmap lists hold one entry
    // more than the highest picture number, 13 for 0 to 12 and 9 for 0 to 8, since picture 0 has a
    // bitmap too.
    EXPECT_EQ(0, miru::gclr4::PictureToPattern(13));
    EXPECT_EQ(13u, miru::gclr4::FaceBitmapIds().size());
    EXPECT_EQ(9u, miru::gclr4::DiaphragmBitmapIds().size());
}

TEST_F(GCLRTruss4Params, RowOperationsKeepTheChordsAndSectionListsAtOneEntryPerSegment) {
    Params p = Loaded(false, true);
    // Lists one short (as a refused setter or an old file may leave them) are fitted first.
    p.frontBackWeb.pop_back();
    p.insideWeb.clear();
    std::vector<TrussSegmentSize> typed = p.segments;
    typed[1].length = 500;
    // Handing the typed length over through SetGrid also moves it into the chord record; assigning
    // to the segments directly would leave the chord at 600.
    p.SetGrid(typed, p.webs);
    // The new row takes the length of the row it is inserted at. 600 500 600 600 600 becomes 600
    // 500 500 600 600 600, and the first chord record grows from three lengths to four while the
    // second keeps its two.
    ASSERT_TRUE(p.InsertSegment(1));
    EXPECT_EQ("600/-1/-1 500/-1/-1 500/-1/-1 600/-1/-1 600/-1/-1 600/600/600 | L70X6: 600 500 500 600 L70X6: 600 600",
              Lattice(p));
    // Appending repeats the last segment, its 600/600 size included, and lengthens the second
    // chord record to three. Deleting row 0 then shortens the first record from four lengths to
    // three.
    ASSERT_TRUE(p.AppendSegment());
    ASSERT_TRUE(p.DeleteSegment(0));
    EXPECT_EQ("500/-1/-1 500/-1/-1 600/-1/-1 600/-1/-1 600/600/600 600/600/600 | L70X6: 500 500 600 L70X6: 600 600 600",
              Lattice(p));
    for (const std::vector<KX_ID>* list : {&p.frontBackWeb, &p.leftRightWeb, &p.horizontal, &p.insideWeb})
        EXPECT_EQ(p.segments.size(), list->size());
    // This list was emptied above, so it had no entry left to repeat; all six names come from the
    // fitting.
    EXPECT_EQ(SectionNames(p.insideWeb), std::vector<std::string>(6, "L45X5"));
    // The last segment of a stretch going takes the stretch with it; the only segment stays.
    while (p.segments.size() > 1) ASSERT_TRUE(p.DeleteSegment(0));
    EXPECT_EQ(1u, p.chords.size());
    EXPECT_EQ(1u, TotalChordLengths(p));
    EXPECT_FALSE(p.DeleteSegment(0));
    EXPECT_EQ(1u, p.segments.size());
}

TEST_F(GCLRTruss4Params, TheGridReadBackRedistributesTheChordLengthsOnlyWhenTheyCoverTheSegments) {
    Params p = Loaded(false, true);
    std::vector<TrussSegmentSize> segments = p.segments;
    segments[0].length = 700;
    p.SetGrid(segments, p.webs);
    // Five chord lengths cover five segments here, so the typed 700 reaches the first record.
    EXPECT_EQ(700, p.chords.front().lengths.front());
    // With one length removed, four stand against five segments. The next SetGrid cannot pair them
    // off and leaves the chords as they are, so the first length stays 700 although the segment
    // now says 800.
    p.chords.back().lengths.pop_back();
    segments[0].length = 800;
    p.SetGrid(segments, p.webs);
    EXPECT_EQ(700, p.chords.front().lengths.front());
}

TEST_F(GCLRTruss4Params, HangRowsFollowTheLatticeHeightAndOkPutsTheHangPointsAtTheNewTop) {
    const KX_ID id = ListedColumn("BLZ_1", true, true);
    Params p = Params::FromObject(Column(id));
    ASSERT_TRUE(p.AppendSegment());
    // The appended segment raises the lattice from 3000 to 3600, and the rows follow without being
    // edited themselves.
    EXPECT_EQ("3600@0+ 3600@90+ 3600@180+ 3600@270+ ", RowsText(p.rows));
    // An empty refusal text means the values are accepted. The tests ask for it before saving, the
    // order in which OK has to work.
    ASSERT_EQ(std::wstring(), p.Refusal(Column(id)));
    p.SaveToObject(Column(id));
    // The program the column already had is moved, not joined by a second one. Its points lie 300
    // from the axis, half the bottom width, so 0 degrees gives (300 0) and 90 degrees gives (0
    // 300).
    EXPECT_EQ("GX_1: (300 0 3600)@0 (0 300 3600)@90 (-300 0 3600)@180 (0 -300 3600)@270\n", ProgramsText(id));
}

TEST_F(GCLRTruss4Params, ColumnEditResultsSkipNodesOutsideTheLatticeAndMirrorReversedDiagonals) {
    Params p = Loaded(false, true);
    p.frontBackReverse = true;
    // The pairs are a row counted from 1 and a picture. With five segments, rows 0 and 9 lie
    // outside and are passed over without failing the call. Picture 1 in row 1 gives the front
    // face 272 and, with the reverse flag set, the back face the opposite diagonal 273.
    ASSERT_TRUE(p.ApplyColumnPictures(4, {{1, 1}, {2, 3}, {0, 5}, {9, 5}}));
    EXPECT_EQ(272, p.webs[0].FrontWebMemberType);
    EXPECT_EQ(273, p.webs[0].BackWebMemberType);
    EXPECT_EQ(274, p.webs[1].BackWebMemberType);
    // Column 2 takes no pictures, so the call reports that nothing was applied.
    EXPECT_FALSE(p.ApplyColumnPictures(2, {{1, 1}}));
    // Row 5 is the segment at index 4, and row 6 is past the end and skipped. The height becomes 4
    // x 600 + 900 = 3300, and the hang rows move with it.
    ASSERT_TRUE(p.ApplyColumnTexts({{5, "900"}, {6, "1"}}));
    EXPECT_EQ(900, p.segments[4].length);
    EXPECT_EQ(3300, p.SumSegmentHeights());
    EXPECT_EQ(3300, p.rows.front().height);
}

TEST_F(GCLRTruss4Params, OkRefusesWhatTheColumnWouldNotTakeAndFitsTheRodSections) {
    const KX_ID id = ListedColumn("BLZ_1", true, false);
    // Lambdas without captures convert to plain function pointers, which lets the table hold them.
    // The NaN cases matter on their own: NaN makes every ordinary range comparison false, so a
    // check written as "too small or too large" would let it through.
    const struct {
        const char* what;
        void (*spoil)(Params&);
    } cases[] = {
        {"width 0", [](Params& p) { p.bottomWidth = 0; }},
        {"height 1e5", [](Params& p) { p.bottomHeight = 100000; }},
        {"width NaN", [](Params& p) { p.bottomWidth = NAN; }},
        {"segment 0", [](Params& p) { p.segments[3].length = 0; }},
        {"segment inf", [](Params& p) { p.segments[3].length = INFINITY; }},
        {"pipe -1", [](Params& p) { p.rodLengths = {-1}; }},
        {"wind NaN", [](Params& p) { p.wind.ShapeX = NAN; }},
        {"webs short", [](Params& p) { p.webs.pop_back(); }},
    };
    for (const auto& c : cases) {
        // The values are read again for every case, so one spoiled field cannot be the reason the
        // next case is refused.
        Params p = Params::FromObject(Column(id));
        c.spoil(p);
        EXPECT_NE(std::wstring(), p.Refusal(Column(id))) << c.what;
    }
    Params p = Params::FromObject(Column(id));
    // Three lengths now stand against the single default section. That is not refused; saving fits
    // the section list to the lengths, giving D70X5.0 three times.
    p.rodLengths = {2000, 2500, 1500};
    ASSERT_EQ(std::wstring(), p.Refusal(Column(id)));
    p.SaveToObject(Column(id));
    EXPECT_EQ(SectionNames(Column(id).GetLightningRodsSec()), std::vector<std::string>(3, "D70X5.0"));
    // Switching to the rod tip has to empty both stored pipe lists as well as set the flag, and
    // they held three entries each from the save before.
    p.UseRodTip();
    p.SaveToObject(Column(id));
    EXPECT_TRUE(Column(id).GetBeTipDirect());
    EXPECT_TRUE(Column(id).GetLengthZs().empty());
    EXPECT_TRUE(Column(id).GetLightningRodsSec().empty());
}

// --- template file --------------------------------------------------------------------------------------

class GCLRTruss4Template : public GCLRTruss4Params {
protected:
    // Parsing fills a separate structure and the values are touched only after it succeeds. A
    // refused file therefore leaves the editor as it was, which the bad-file test relies on.
    static bool Read(Params& p, const Json::Value& value) {
        miru::gclrtpl::Read parsed;
        if (!miru::gclrtpl::Parse(value, miru::gclrtpl::kRectangle, parsed)) return false;
        p.TakeTemplate(parsed);
        return true;
    }
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        std::istringstream(text) >> value;
        return value;
    }
};

TEST_F(GCLRTruss4Template, AGroundWireColumnWrittenAndReadBackIsTheSame) {
    Params p = Loaded(true, true);
    p.name = "塔A";
    // The values set here differ from the defaults, so the comparisons after reading cannot pass
    // merely because the receiving set started out equal.
    p.bottomWidth = 650.5;
    p.segments[2].width = 550;
    p.wind.ShieldX = 0.37;
    p.frontBackReverse = true;
    p.chords.front().section = FindOrCreateLibrarySection("L80X7", SectionType_Angle);
    (void)miru::gclrprograms::Add(p.programs, {{3000, 0, true}, {3000, 90, false}});
    Json::Value file;
    p.WriteTemplate(file);
    EXPECT_TRUE(file["MIRU_GCLR_Rec"]["GCLR_RecNodeInfo"].isObject());
    EXPECT_EQ(2, file["MIRU_GCLR_Rec"]["GCLR_RecHangLinePro"]["GCLR_RecHangLineProNum"].asInt());

    // The receiver is loaded as a lightning rod, so the ground-wire kind and its programs can only
    // have come from the file.
    Params q = Loaded(false, false);
    ASSERT_TRUE(Read(q, file));
    EXPECT_EQ("塔A", q.name);
    EXPECT_EQ(650.5, q.bottomWidth);
    EXPECT_TRUE(q.groundMode);
    EXPECT_TRUE(q.frontBackReverse);
    EXPECT_EQ(p.wind, q.wind);
    EXPECT_EQ(Lattice(p), Lattice(q));
    EXPECT_EQ(p.webs, q.webs);
    EXPECT_EQ(SectionNames(p.insideWeb), SectionNames(q.insideWeb));
    EXPECT_EQ((std::vector<std::string>{"GX_1", "GX_2"}), q.ProgramNames());
    EXPECT_EQ(RowsText(p.rows), RowsText(q.rows));
    // The second row was added unhung and must come back as "-"; a reader that dropped the flag
    // would show "+".
    EXPECT_EQ("3000@0+ 3000@90- ", RowsText(miru::gclrprograms::Find(q.programs, "GX_2").rows));
}

// The golden file is the reviewed template of the default ground-wire column; MIRU_UPDATE_GOLDEN=1 writes
// it anew, and the fuzz target's seed beside it.
TEST_F(GCLRTruss4Template, TheDefaultGroundWireColumnWritesItsGoldenTemplate) {
    Json::Value file;
    Loaded(true, true).WriteTemplate(file);
    const std::string text = file.toStyledString();
    const std::string folder = std::string(MIRU_TEST_DATA);
    // Only the presence of the variable counts, not its value. Each temporary stream is closed at
    // the end of its statement, so the read below sees the complete new file and a run that
    // updates compares equal.
    if (std::getenv("MIRU_UPDATE_GOLDEN")) {
        std::ofstream(folder + "/editors/gclr/golden/truss4_template.json") << text;
        std::ofstream(folder + "/fuzz/corpus/templates/gclr_rec_default.json") << text;
    }
    std::ifstream in(folder + "/editors/gclr/golden/truss4_template.json");
    std::stringstream golden;
    // If the golden file cannot be opened nothing is inserted, and the comparison fails against
    // the non-empty text.
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), text);
}

TEST_F(GCLRTruss4Template, ALightningRodTemplateKeepsItsRodAndSections) {
    Params p = Loaded(true, false);
    // The count has to be raised first: the default has one rod section, and index 1 below exists
    // only afterwards.
    p.SetPipeCount(3);
    p.rodLengths = {2000, 2500, 1500};
    p.rodSections[1] = FindOrCreateLibrarySection("D89X5.0", SectionType_CirclePipe);
    Json::Value file;
    p.WriteTemplate(file);
    // A rod column writes no hang-line block at all, whereas a ground-wire file without one is
    // refused in the next test.
    EXPECT_FALSE(file["MIRU_GCLR_Rec"].isMember("GCLR_RecHangLinePro"));
    Params q = Loaded(false, false);
    ASSERT_TRUE(Read(q, file));
    EXPECT_EQ(p.rodLengths, q.rodLengths);
    EXPECT_EQ((std::vector<std::string>{"D70X5.0", "D89X5.0", "D70X5.0"}), SectionNames(q.rodSections));
    EXPECT_FALSE(q.tipDirect);
    EXPECT_EQ(2000, q.bottomWidth);
}

TEST_F(GCLRTruss4Template, BadFilesAreRefusedAndChangeNothing) {
    Params good = Loaded(true, true);
    Json::Value base;
    good.WriteTemplate(base);
    const struct {
        const char* what;
        void (*spoil)(Json::Value&);
    } cases[] = {
        {"not an object", [](Json::Value& v) { v = Json::Value(3); }},
        {"other kind", [](Json::Value& v) { v["MIRU_GCLR_Tri"] = v["MIRU_GCLR_Rec"]; v.removeMember("MIRU_GCLR_Rec"); }},
        {"no name", [](Json::Value& v) { v["MIRU_GCLR_Rec"].removeMember("GCLR_RecName"); }},
        {"text for number", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecWidthBtm"] = "600"; }},
        {"array for wind", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecWindLoad"] = Json::Value(Json::arrayValue); }},
        {"no vibration", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecWindLoad"].removeMember("GCLR_RecFZScale"); }},
        {"unequal arrays", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecSectionInfo"]["GCLR_RecSecFBWidth"].append(1); }},
        {"no segments",
         [](Json::Value& v) {
             // The size arrays and the web arrays are emptied together. They still agree in
             // length, so the refusal must come from there being no segments and not from the
             // unequal-arrays check.
             for (const char* k : {"GCLR_RecSecHeight", "GCLR_RecSecFBWidth", "GCLR_RecSecLRWidth"})
                 v["MIRU_GCLR_Rec"]["GCLR_RecSectionInfo"][k] = Json::Value(Json::arrayValue);
             for (const char* k : {"GCLR_RecLeftWebMemberType", "GCLR_RecRightWebMemberType", "GCLR_RecFrontWebMemberType",
                                   "GCLR_RecBackWebMemberType", "GCLR_RecHoriCrossSectionType"})
                 v["MIRU_GCLR_Rec"]["GCLR_RecNodeInfo"][k] = Json::Value(Json::arrayValue);
         }},
        {"1e20 for a code", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecNodeInfo"]["GCLR_RecLeftWebMemberType"][0] = 1e20; }},
        {"zero length", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecSectionInfo"]["GCLR_RecSecHeight"][0] = 0; }},
        {"no programs", [](Json::Value& v) { v["MIRU_GCLR_Rec"].removeMember("GCLR_RecHangLinePro"); }},
        {"chord count text", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["GCLR_RecSections"]["ChordSections"]["ChordSecNum"] = "2"; }},
        {"rod lengths text", [](Json::Value& v) { v["MIRU_GCLR_Rec"]["CPLengths"] = "3000"; }},
        {"1001 chord lengths",
         [](Json::Value& v) {
             Json::Value& lengths = v["MIRU_GCLR_Rec"]["GCLR_RecSections"]["ChordSections"]["ChordSections0"]["ChordSecLengths"];
             for (int i = 0; i < 1001; ++i) lengths.append(100.0);
         }},
        {"a program of 1001 heights",
         [](Json::Value& v) {
             Json::Value& program = v["MIRU_GCLR_Rec"]["GCLR_RecHangLinePro"]["GCLR_RecHangLinePro1"];
             // All three arrays grow by the same 1001 entries, each of its proper type, which
             // leaves the number of heights as the reason to refuse.
             for (const char* key : {"GCLR_RecHangLineProHeight", "GCLR_RecHangLineProRad", "GCLR_RecHangLineProBeHL"})
                 for (int i = 0; i < 1001; ++i) program[key].append(std::string(key).ends_with("BeHL") ? Json::Value(true)
                                                                                       : Json::Value(3000.0));
         }},
    };
    for (const auto& c : cases) {
        Json::Value file = base;
        c.spoil(file);
        Params p = Loaded(false, false);
        // Counted after loading, because setting up the defaults may itself add sections. A
        // refused file must not leave new sections in the library.
        const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
        const Params before = p;
        EXPECT_FALSE(Read(p, file)) << c.what;
        EXPECT_EQ(Lattice(before), Lattice(p)) << c.what;
        EXPECT_EQ(before.name, p.name) << c.what;
        EXPECT_EQ(sections, MIRU_SectionMgr::Instance()->GetSectionIDs().size()) << c.what;
    }
}

TEST_F(GCLRTruss4Template, HugeCountsReadOnlyTheEntriesPresentAndGapsAreSkipped) {
    Params p = Loaded(true, false);
    p.SetPipeCount(3);
    Json::Value file;
    p.WriteTemplate(file);
    Json::Value& rods = file["MIRU_GCLR_Rec"]["GCLR_TopCPSection"]["LRSections"];
    // The count claims two billion entries while the file holds three. The reader has to go by the
    // entries present, or it would loop or allocate for the claimed number.
    rods["LRSecNum"] = 2000000000;
    rods["LRSections2"]["LRSecName"] = "D89X5.0";
    rods.removeMember("LRSections1");
    file["MIRU_GCLR_Rec"]["GCLR_RecSections"]["ChordSections"]["ChordSecNum"] = 2000000000;
    Params q = Loaded(false, false);
    ASSERT_TRUE(Read(q, file));
    // Entry 0 gives D70X5.0, the removed entry 1 is skipped, and entry 2 moves up with D89X5.0.
    // That is two sections for three pipes, so the list is fitted with D70X5.0 in third place.
    EXPECT_EQ((std::vector<std::string>{"D70X5.0", "D89X5.0", "D70X5.0"}), SectionNames(q.rodSections));
    EXPECT_EQ(2u, q.chords.size());
}

} // namespace
} // namespace miru::testing
