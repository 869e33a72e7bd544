// The rectangular truss-beam template: export then import gives the same values, every key that import
// requires is written, and malformed files are refused without a change. Also the wind-load reference
// values of the default beam against a hand calculation.
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Wind.h"
#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"

namespace {

using namespace miru::testing;
using namespace miru::truss;

// Checks the JSON template by writing a beam's values, altering the document and reading it into
// another set of values. Comparisons go through the styled text of a fresh export, which covers
// all exported values at once. Reading has three outcomes that the tests keep apart: the file is
// taken, it is refused with nothing changed, or it is taken while parts that do not fit leave the
// editor's own. The wind reference tests share the fixture but use no template; they calculate
// directly from loaded values.
class TrussBeamTemplate : public TrussBeamTest {
protected:
    static std::string Styled(const Json::Value& value) { return value.toStyledString(); }
    // Returns a reference into the document, so an assignment through it alters the file itself.
    // The non-const index operator adds a null member when the name is absent, so this is meant
    // for documents that already hold the template object.
    static Json::Value& Beam(Json::Value& document) { return document["MIRU_TrussBeamRectangle"]; }
    // Values that differ from the defaults everywhere a template reaches.
    static MIRU_TrussBeamRectangleParams Edited(const KX_ID& beam) {
        MIRU_TrussBeamRectangleParams p = Loaded(beam);
        p.name = "HJL_7";
        p.edgeTypeIndex = 2;
        p.width = 1400;
        p.leftOffset = 250;
        p.shrinkNum = 1;
        p.edgeWidth = 900;
        p.hangLineMid = true;
        p.frontBackReverse = true;
        p.loadWind = TrussBeamLoadWind(0.2, 0.3, 2.0, 2.1, 1.7);
        // 12 is an inside web code, picture 3 in the editor, and so outside the range of the face
        // codes.
        p.nodes[3].NodeInfo.InsideWebType = 12;
        p.panels[1].SectionInfo = TrussBeamRectSectionInfo(3, 5, 2, 1);
        (void)p.AppendRow();
        // Comes after the row is appended, so that the new program is built with eight nodes like
        // the grid. A program with another node count would be dropped on import. It receives the
        // name GX_2.
        miru::programs::Add(p.programs, p.BuildNodesFromGrid());
        return p;
    }
};

TEST_F(TrussBeamTemplate, ExportThenImportGivesTheSameValues) {
    const MIRU_TrussBeamRectangleParams edited = Edited(DefaultRectangle());
    const Json::Value file = WriteRectangleTemplate(edited);
    MIRU_TrussBeamRectangleParams other = Loaded(DefaultRectangle());
    ASSERT_TRUE(ReadRectangleTemplate(file, other));
    // Exporting the imported values again catches a lost or altered value in any exported key; the
    // checks after it only make a failure easier to place.
    EXPECT_EQ(Styled(WriteRectangleTemplate(other)), Styled(file));
    EXPECT_EQ(NodeText(other.nodes), NodeText(edited.nodes));
    EXPECT_EQ(PanelText(other.panels), PanelText(edited.panels));
    EXPECT_EQ(other.ProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
    EXPECT_EQ(other.upChordSec, edited.upChordSec) << "the library chord is found again, not made twice";
    EXPECT_EQ(other.vertWebSec, edited.vertWebSec);
}

TEST_F(TrussBeamTemplate, ExportWritesEveryKeyImportRequiresAlsoForEmptyParts) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.upChordSec = KX_ID();
    p.programs.clear();
    p.vertWebSec.pop_back(); // the lists no longer agree: no per-node entries
    const Json::Value file = WriteRectangleTemplate(p);
    // Indexing through a const reference does not insert members, so looking a key up cannot make
    // it appear present in the checks below.
    const Json::Value& beam = file["MIRU_TrussBeamRectangle"];
    for (const char* key :
         {"RECBeamLinkType",   "RECBeamName",        "RECBeamType",        "RECBeamWidth",
          "RECBeamHeight",     "RECBeamLeftOffset",  "RECBeamRightOffset", "RECBeamEdgeShrinkNum",
          "RECBeamEdgeWidth",  "RECBeamLength",      "RECBeamSymmetric",   "RECBeamFrontBackSame",
          "RECBeamTopBtmSame", "RECBeamHangLineMid", "RECBeamSecLength",   "RECBeamWindLoad",
          "RECBeamSections",   "RECBeamHangLinePro", "RECBeamNodeInfo",    "RECBeamSectionInfo"})
        EXPECT_TRUE(beam.isMember(key)) << key;
    EXPECT_EQ(beam["RECBeamHangLinePro"]["RECBeamHangLineProNum"].asInt(), 0);
    // Six vertical web sections against seven nodes make the lists inconsistent, so the count is
    // written as 0 rather than entries that cover only some nodes.
    EXPECT_EQ(beam["RECBeamSections"]["RECBeamPeriodSections"]["RECBeamPeriodSecNum"].asInt(), 0);
    // An unset chord is left out altogether, unlike the keys above; the import has to accept its
    // absence.
    EXPECT_FALSE(beam["RECBeamSections"].isMember("RECBeamUpChordSections"));
    MIRU_TrussBeamRectangleParams other = Loaded(DefaultRectangle());
    const KX_ID chord = other.upChordSec;
    ASSERT_TRUE(ReadRectangleTemplate(file, other));
    EXPECT_EQ(other.upChordSec, chord) << "no chord in the file leaves the chord";
    // An empty program list is a value, not a missing part: it replaces the editor's GX_1 with
    // nothing.
    EXPECT_TRUE(other.programs.empty());
}

TEST_F(TrussBeamTemplate, MalformedFilesAreRefusedAndChangeNothing) {
    const Json::Value good = WriteRectangleTemplate(Edited(DefaultRectangle()));
    struct Case {
        const char* what;
        // Takes the whole document instead of the template object, because the first two cases
        // destroy or remove that object.
        std::function<void(Json::Value&)> spoil;
    };
    // Each entry breaks one thing in an otherwise good file, so a refusal can be traced to that
    // one rule. Types are checked strictly: the text "1200" is no number and 1 is no flag.
    const Case cases[] = {
        {"no object", [](Json::Value& f) { f = Json::Value(Json::arrayValue); }},
        {"no template member", [](Json::Value& f) { f.removeMember("MIRU_TrussBeamRectangle"); }},
        {"a string for a number", [](Json::Value& f) { Beam(f)["RECBeamWidth"] = "1200"; }},
        {"a number for a flag", [](Json::Value& f) { Beam(f)["RECBeamSymmetric"] = 1; }},
        {"a real for the link type", [](Json::Value& f) { Beam(f)["RECBeamLinkType"] = 1.5; }},
        {"1e20 for the edge type", [](Json::Value& f) { Beam(f)["RECBeamType"] = 1e20; }},
        {"a shrink count the beam cannot keep",
         [](Json::Value& f) { Beam(f)["RECBeamEdgeShrinkNum"] = 100000; }},
        {"a missing scalar", [](Json::Value& f) { Beam(f).removeMember("RECBeamHangLineMid"); }},
        {"an array for the wind object",
         [](Json::Value& f) { Beam(f)["RECBeamWindLoad"] = Json::arrayValue; }},
        {"a missing wind value",
         [](Json::Value& f) { Beam(f)["RECBeamWindLoad"].removeMember("RECBeamFZScale"); }},
        {"no node records", [](Json::Value& f) { Beam(f).removeMember("RECBeamNodeInfo"); }},
        {"a node array of strings",
         [](Json::Value& f) { Beam(f)["RECBeamNodeInfo"]["RECBeamNodeInfoLeftHang"][0] = "yes"; }},
        {"no panel array",
         [](Json::Value& f) { Beam(f)["RECBeamSectionInfo"].removeMember("RECBeamSecInfoSecLen"); }},
        {"no sections", [](Json::Value& f) { Beam(f).removeMember("RECBeamSections"); }},
        {"a chord reference without its type",
         [](Json::Value& f) {
             // A chord may be absent as a whole, but a reference that is present must be complete.
             Beam(f)["RECBeamSections"]["RECBeamUpChordSections"].removeMember("RECBeamUpChordSecType");
         }},
        {"an absurd section count",
         [](Json::Value& f) {
             // 2e9 still fits a 32-bit int, so a check of type and range alone would let it
             // through. The count has to be refused for its size before it drives a loop or an
             // allocation.
             Beam(f)["RECBeamSections"]["RECBeamPeriodSections"]["RECBeamPeriodSecNum"] = 2e9;
         }},
        {"an absurd program count",
         [](Json::Value& f) { Beam(f)["RECBeamHangLinePro"]["RECBeamHangLineProNum"] = 2e9; }},
        {"no program list", [](Json::Value& f) { Beam(f).removeMember("RECBeamHangLinePro"); }},
        {"a length list of strings", [](Json::Value& f) { Beam(f)["RECBeamSecLength"][1] = "1200"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage of one from reaching the next.
        Json::Value file = good;
        c.spoil(file);
        MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
        const std::string before = Styled(WriteRectangleTemplate(p));
        // Import can create sections in the model, which the exported values would not reveal.
        // Counting them shows whether a refused file left any behind.
        const std::size_t sections = SectionCount();
        EXPECT_FALSE(ReadRectangleTemplate(file, p));
        EXPECT_EQ(Styled(WriteRectangleTemplate(p)), before);
        EXPECT_EQ(SectionCount(), sections);
    }
}

TEST_F(TrussBeamTemplate, PartsThatDoNotFitTheOthersLeaveTheEditorsOwn) {
    const Json::Value good = WriteRectangleTemplate(Edited(DefaultRectangle()));
    // Kept as the editor's state before import; each block below reads into its own copy and
    // compares with this one.
    MIRU_TrussBeamRectangleParams start = Loaded(DefaultRectangle());
    {
        SCOPED_TRACE("7 lengths, 5 nodes and 4 panels");
        Json::Value file = good;
        // Five nodes and four panels agree with each other but not with the seven lengths, so the
        // file's grid is not taken. The eight-node sections and programs of the file then no
        // longer fit the seven nodes that stay, and are left out too.
        Json::Value& nodes = Beam(file)["RECBeamNodeInfo"];
        // The names come as a separate list, so resizing the arrays during the loop does not
        // disturb it.
        for (const std::string& key : nodes.getMemberNames())
            nodes[key].resize(5);
        Json::Value& panels = Beam(file)["RECBeamSectionInfo"];
        for (const std::string& key : panels.getMemberNames())
            panels[key].resize(4);
        MIRU_TrussBeamRectangleParams p = start;
        ASSERT_TRUE(ReadRectangleTemplate(file, p));
        EXPECT_EQ(NodeText(p.nodes), NodeText(start.nodes));
        EXPECT_EQ(PanelText(p.panels), PanelText(start.panels));
        EXPECT_EQ(p.vertPoleSec.size(), p.nodes.size())
            << "the file's 8 sections per list do not fit 7 nodes";
        EXPECT_EQ(p.ProgramNames(), start.ProgramNames()) << "no program of the file has one node per node";
        EXPECT_EQ(p.name, "HJL_7") << "the scalars are taken";
    }
    {
        SCOPED_TRACE("the file's nodes with section entries that do not cover them");
        Json::Value file = good;
        // Removes one entry while the stated count stays, so the section entries no longer cover
        // the eight nodes of the file.
        Beam(file)["RECBeamSections"]["RECBeamPeriodSections"].removeMember("RECBeamPeriodSections7");
        MIRU_TrussBeamRectangleParams p = start;
        ASSERT_TRUE(ReadRectangleTemplate(file, p));
        // The grid is taken although the sections are not: the editor's seven nodes become eight.
        // Its own section lists must grow along, or the beam would fail the size check at OK.
        ASSERT_EQ(p.nodes.size(), 8u);
        for (const std::vector<KX_ID>* list : {&p.horiPoleSec, &p.vertPoleSec, &p.horiWebSec, &p.vertWebSec, &p.insideWebSec})
            EXPECT_EQ(list->size(), 8u) << "the editor's lists follow the nodes";
        EXPECT_TRUE(p.IsAcceptable());
    }
    {
        SCOPED_TRACE("a program entry whose arrays differ in length");
        Json::Value file = good;
        // Entry 1 is GX_1. Its left flags now end after two nodes while its other arrays keep
        // their length, so this entry alone is skipped.
        Beam(file)["RECBeamHangLinePro"]["RECBeamHangLinePro1"]["RECBeamHangLineProLeft"].resize(2);
        MIRU_TrussBeamRectangleParams p = start;
        ASSERT_TRUE(ReadRectangleTemplate(file, p));
        // The editor's own GX_1 is gone as well: once one entry of the file is usable, the file's
        // list replaces the editor's.
        EXPECT_EQ(p.ProgramNames(), (std::vector<std::string>{"GX_2"})) << "the complete entry is taken";
    }
}

TEST_F(TrussBeamTemplate, TheFuzzSeedsReadAsTheirNamesSay) {
    const std::string folder = std::string(MIRU_TEST_DATA) + "/fuzz/corpus/templates/";
    struct Case {
        const char* file;
        bool taken;
    };
    for (const Case c :
         {Case{"truss_rect_small.json", true}, Case{"truss_rect_unequal_panels.json", true},
          Case{"truss_rect_wrong_types.json", false}, Case{"truss_rect_huge_counts.json", false},
          Case{"truss_rect_truncated.json", false}}) {
        SCOPED_TRACE(c.file);
        std::ifstream in(folder + c.file);
        std::stringstream text;
        text << in.rdbuf();
        Json::Value file;
        // Parsing may fail, as for truncated text, and counts as a refusal. The && below then
        // keeps the unparsed value away from the template reader.
        const bool parsed = Json::Reader().parse(text.str(), file);
        MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
        const std::string before = NodeText(p.nodes);
        EXPECT_EQ(parsed && ReadRectangleTemplate(file, p), c.taken);
        if (std::string(c.file) == "truss_rect_small.json") {
            // Four nodes replace the editor's seven, so this seed shows that an import can also
            // shorten the grid, with the section lists cut to four.
            EXPECT_EQ(NodeText(p.nodes), "0 1200:LRHP/10 1200:HP 1200:VH");
            EXPECT_EQ(PanelText(p.panels), "6,6,1,1 6,6,1,1 6,6,2,2");
            EXPECT_EQ(p.vertWebSec.size(), 4u);
        } else if (c.taken) {
            EXPECT_EQ(NodeText(p.nodes), before) << "panels that do not fit leave the nodes";
        }
    }
}

TEST_F(TrussBeamTemplate, AProgramOfTheEditorsNameKeepsItsObject) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    // The object's ID is remembered before the import, to tell a reused program from one made anew
    // under the same name.
    const KX_ID existing = p.programs.front().id;
    const Json::Value file = WriteRectangleTemplate(Edited(DefaultRectangle()));
    MIRU_TrussBeamRectangleParams q = Loaded(DefaultRectangle());
    (void)q.AppendRow(); // one node per node of the file
    q.programs = {BeamHangLineProgramInfo(existing, q.BuildNodesFromGrid(), "")};
    ASSERT_TRUE(ReadRectangleTemplate(file, q));
    ASSERT_EQ(q.programs.size(), 2u);
    // GX_1 from the file is matched to the program already in the editor and keeps its ID. GX_2
    // has no counterpart there, so it arrives with a name but an invalid ID.
    EXPECT_EQ(q.programs[0].id, existing);
    EXPECT_FALSE(q.programs[1].id.IsValid());
    EXPECT_EQ(q.programs[1].name, "GX_2");
}

// The reference values of the default beam, by hand: symmetric, six listed panels of 1200, W 1200, H 1800,
// no shrinking, edge type 1, chords D140 (width 140), verticals and diagonals L70 (width 70), front code 1.
//   d = sqrt(1200² + 1800²); panel 1: end diagonal 70·d, lower chord 140·1200, vertical at node 1 70·1800;
//   panels 2..6: both chords 2·140·1200, vertical 70·1800, diagonal 70·d.  A = 420·d + 2604000.
//   outline = (15000 - 600) · sqrt(600² + 1800²) · 0.5;  DF Y = A / outline = 0.2571253032...
//   aspect 1200 / 1800 is below the table: its first column; TX X = 2.4·0.9 = 2.16;
//   TX Y between solidity 0.2 and 0.3: (2.4 + (2.2 - 2.4)·(DF Y - 0.2) / 0.1)·0.9.
TEST_F(TrussBeamTemplate, TheDefaultBeamsWindReferenceMatchesTheHandCalculation) {
    const MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    const TrussBeamLoadWind r = CalcWindLoadReference(p);
    const double d = std::sqrt(1200.0 * 1200.0 + 1800.0 * 1800.0);
    const double area = 420.0 * d + 2604000.0;
    // 14400 is the total length without the two end offsets, 15000 - 600.
    const double outline = 14400.0 * std::sqrt(600.0 * 600.0 + 1800.0 * 1800.0) * 0.5;
    const double shieldY = area / outline;
    EXPECT_DOUBLE_EQ(r.ShieldX, 1.0);
    EXPECT_NEAR(r.ShieldY, shieldY, 1e-12);
    // The line above repeats the formula; this fixed number also catches a mistake made in the
    // test's own area or outline.
    EXPECT_NEAR(r.ShieldY, 0.2571253032, 1e-9);
    EXPECT_NEAR(r.ShapeX, 2.16, 1e-12);
    // The solidity lies about 0.571 of the way from 0.2 to 0.3, so the table gives 2.4 - 0.2 ·
    // 0.571 = 2.286, and times 0.9 about 2.057.
    EXPECT_NEAR(r.ShapeY, (2.4 + (2.2 - 2.4) * (shieldY - 0.2) / 0.1) * 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(r.Vibration, 1.5);
}

TEST_F(TrussBeamTemplate, WindReferenceValuesStayFiniteForMissingSectionsAndZeroSizes) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    // The list keeps one entry per node, so that the calculation meets invalid section IDs rather
    // than lists of unequal size.
    p.vertPoleSec.assign(p.nodes.size(), KX_ID());
    p.shrinkNum = 3;
    p.nodes[1].SecLen = 0;
    // With height and width both 0 the aspect ratio would be 0 / 0 and the outline area 0, so an
    // unguarded division would give NaN or infinity.
    p.height = 0;
    p.width = 0;
    p.edgeWidth = 0;
    // The half has six panels: 3 is a usable count, -1 and 99999 lie outside on either side and
    // must not lead to indexing beyond the lists.
    for (int shrink : {-1, 3, 99999}) {
        p.shrinkNum = shrink;
        const TrussBeamLoadWind r = CalcWindLoadReference(p);
        for (double v : {r.ShieldX, r.ShieldY, r.ShapeX, r.ShapeY, r.Vibration})
            EXPECT_TRUE(std::isfinite(v)) << shrink;
    }
}

} // namespace
