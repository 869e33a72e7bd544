// The A-frame column's working values: the segment rules, the write through the setters, the template file
// form with its refusals, and the preview of the default column on a fire wall against a golden drawing.
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "sections/MIRU_Section.h"
#include "tests/editors/acolumn/MIRU_AColumn_fixture.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_AColumnParams;

class AColumnParams : public AFrameTest {
protected:
    static KX_ID NewColumn() { return NewInDocument<MIRU_AColumn>(); }
    // Each call adds another column to the document and reads its values, so two calls give
    // separate objects with the same defaults.
    static Params Defaults() { return Params::FromObject(ObjectOf<MIRU_AColumn>(NewColumn())); }
    // Type 8 is the round pipe (圆管), which is what makes the access as MIRU_SectionCirclePipe fit.
    // The size setters report whether they took the value, so a refused size fails the test here
    // and not later in a comparison.
    static KX_ID UserPipe(const std::string& name, double diameter, double thickness) {
        const KX_ID id = MIRU_SectionMgr::Instance()->CreateUserSection(8);
        auto& pipe = ObjectOf<MIRU_SectionCirclePipe>(id);
        pipe.SetSectionName(name);
        pipe.SetBeUser(true);
        EXPECT_TRUE(pipe.SetDiameter(diameter));
        EXPECT_TRUE(pipe.SetThickness(thickness));
        return id;
    }
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(text, value)) << text;
        return value;
    }
    static std::string Text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        // Without indentation the whole value is one line, and Json::Value keeps its keys sorted,
        // so equal values give equal texts and can be compared as strings.
        builder["indentation"] = "";
        return Json::writeString(builder, value);
    }
};

TEST_F(AColumnParams, ANewSegmentCountResetsHeightsAndDiaphragms) {
    Params p = Defaults();
    // Emptying the list first shows that SetSegmentCount fills it from defaults and does not
    // depend on an entry already there.
    p.mainSecs.clear();
    // Diaphragms sit at the joints between segments, so four segments need three entries in each
    // list, and one segment needs none.
    p.SetSegmentCount(4);
    EXPECT_EQ(p.heights, (std::vector<double>{8000, 8000, 8000, 8000}));
    EXPECT_EQ(SectionNames(p.mainSecs), (std::vector<std::string>(3, "D325X16.0")));
    EXPECT_EQ(SectionNames(p.subSecs), (std::vector<std::string>(3, "L70X6")));
    p.SetSegmentCount(1);
    EXPECT_TRUE(p.mainSecs.empty());
    EXPECT_TRUE(p.subSecs.empty());
}

TEST_F(AColumnParams, DiaphragmListsAreFittedToTheJoints) {
    Params p = Defaults();
    const KX_ID angle = p.subSecs.at(0);
    p.mainSecs = {p.mainSecs.at(0)};
    // The default three segments have two joints. The main list is one entry short and gets
    // padded; this one is too long and starts with an invalid id, which must be filled before or
    // while the list is cut to two.
    p.subSecs = {KX_ID(), angle, angle, angle};
    p.FitDiaphragmSections();
    EXPECT_EQ(SectionNames(p.mainSecs), (std::vector<std::string>{"D325X16.0", "D325X16.0"}));
    EXPECT_EQ(SectionNames(p.subSecs), (std::vector<std::string>{"L70X6", "L70X6"}));
}

TEST_F(AColumnParams, SaveWritesEveryValueAndOneSegmentEmptiesTheDiaphragms) {
    const KX_ID id = NewColumn();
    const KX_ID wall = NewInDocument<MIRU_FireWall_RC>();
    Params p = Params::FromObject(ObjectOf<MIRU_AColumn>(id));
    p.name = "A1";
    p.SetSegmentCount(1);
    // Has to follow SetSegmentCount, which resets the heights to their defaults.
    p.heights = {12000};
    p.topWidth = 300;
    p.rootOpening = 5000;
    p.soil = 800;
    p.braceTop = 250;
    p.braceBottom = 4500;
    p.hasExtra = false;
    p.fireWall = wall;
    p.shape = 1.5;
    p.vibration = 1.1;
    p.SaveToObject(ObjectOf<MIRU_AColumn>(id));
    // Reads the stored texts, so the codec's forms show: doubles end in a point and the one-entry
    // height list in a semicolon. With hasExtra false the GCLR member holds the invalid id "0",
    // and a single segment leaves both diaphragm members empty.
    EXPECT_EQ(MemberTextsOf(id, {"FrameName", "LengthZs", "LengthXT", "LengthXB", "LengthSoil", "LengthYT",
                                 "LengthYB", "HasExtra", "GCLR", "BeamSecMain", "BeamSecSub", "FireWall_RC"}),
              (std::vector<std::string>{"A1", "12000.;", "300.", "5000.", "800.", "250.", "4500.", "false",
                                        "0", "", "", wall.ToAStr()}));
    double shape = 0, vibration = 0;
    ObjectOf<MIRU_AColumn>(id).GetLoadWind(shape, vibration);
    EXPECT_EQ(shape, 1.5);
    EXPECT_EQ(vibration, 1.1);
    // Saving an invalid wall id must clear the link written by the first save, not skip it.
    p.fireWall = KX_ID();
    p.SaveToObject(ObjectOf<MIRU_AColumn>(id));
    EXPECT_FALSE(ObjectOf<MIRU_AColumn>(id).GetFireWall_RC().IsValid());
}

TEST_F(AColumnParams, ExportOfTheDefaultColumnWritesEveryKey) {
    Json::Value value;
    Defaults().WriteTemplate(value);
    // Both joints of the default column carry the same pair of sections, so one text serves for
    // both entries. The comparison is on the full text, so an added, renamed or missing key fails
    // it too.
    const std::string joint = "{\"AColumnBeamSecMainFromDLL\":true,\"AColumnBeamSecMainName\":\"D325X16.0\","
                              "\"AColumnBeamSecMainType\":8,\"AColumnBeamSecSubFromDLL\":true,"
                              "\"AColumnBeamSecSubName\":\"L70X6\",\"AColumnBeamSecSubType\":1}";
    EXPECT_EQ(
        "{\"MIRU_AColumn\":{\"ACBraceWidthBtm\":4000.0,\"ACBraceWidthTop\":200.0,\"ACDepthSoil\":0.0,"
        "\"ACWidthBtm\":4000.0,\"ACWidthTop\":150.0,\"AColumnFengZhen\":1.3,"
        "\"AColumnLengths\":[8000.0,8000.0,8000.0],\"AColumnName\":\"GZ_1\","
        "\"AColumnSection\":{\"AColSecFromDLL\":true,\"AColSecName\":\"D325X16.0\",\"AColSecSecType\":8,"
        "\"AColSupportSecFromDLL\":true,\"AColSupportSecName\":\"D325X16.0\",\"AColSupportSecSecType\":8,"
        "\"AColumnBeamSections\":{\"AColumnBeamSecNum\":2,\"AColumnBeamSections0\":" +
            joint + ",\"AColumnBeamSections1\":" + joint +
            "}},"
            "\"AColumnTiXing\":2.0,\"HasBrace\":true,\"HasGCLR\":true}}",
        Text(value));
}

TEST_F(AColumnParams, ExportThenImportGivesTheSameValuesWithoutTheAttachments) {
    Params p = Defaults();
    p.name = "模板柱";
    p.heights = {9000, 7000};
    // Two heights leave one joint, so the two default diaphragm entries are cut to one before the
    // export.
    p.FitDiaphragmSections();
    p.topWidth = 320;
    p.rootOpening = 4600;
    p.soil = 500;
    p.hasBrace = false;
    // User pipes of the same class for legs and brace keep their own sizes.
    p.columnSec = UserPipe("P325", 325, 16);
    p.braceSec = UserPipe("P219", 219, 8);
    Json::Value value;
    p.WriteTemplate(value);

    // From here on the results are checked against plain values and the exported text, not against
    // the section ids held in p, which belong to the host before this call.
    FreshComponentHost();
    Params q = Defaults();
    // The ground-wire column itself is not part of the file, only a flag for it, so the import
    // must leave this id alone.
    const KX_ID gclr = q.gclr;
    ASSERT_TRUE(q.ReadTemplate(Parse(Text(value))));
    EXPECT_EQ(q.name, "模板柱");
    EXPECT_EQ(q.heights, (std::vector<double>{9000, 7000}));
    EXPECT_EQ(q.topWidth, 320);
    EXPECT_EQ(q.rootOpening, 4600);
    EXPECT_EQ(q.soil, 500);
    EXPECT_FALSE(q.hasBrace);
    EXPECT_EQ(q.gclr, gclr);
    EXPECT_EQ(SectionNames({q.columnSec, q.braceSec}), (std::vector<std::string>{"P325", "P219"}));
    EXPECT_EQ(ObjectOf<MIRU_SectionCirclePipe>(q.columnSec).GetDiameter(), 325);
    EXPECT_EQ(ObjectOf<MIRU_SectionCirclePipe>(q.braceSec).GetDiameter(), 219);
    EXPECT_EQ(ObjectOf<MIRU_SectionCirclePipe>(q.braceSec).GetThickness(), 8);
    EXPECT_EQ(SectionNames(q.mainSecs), (std::vector<std::string>{"D325X16.0"}));
    EXPECT_EQ(SectionNames(q.subSecs), (std::vector<std::string>{"L70X6"}));
    Json::Value again;
    // Exporting once more covers the values without a check of their own, such as the brace widths
    // and the wind pair.
    q.WriteTemplate(again);
    EXPECT_EQ(Text(again), Text(value));
}

TEST_F(AColumnParams, AShortDiaphragmTableIsPaddedToTheJoints) {
    Json::Value value;
    Defaults().WriteTemplate(value);
    // The count is lowered together with the removal of the second entry, so the table agrees with
    // itself and is merely shorter than the two joints of three heights need.
    value["MIRU_AColumn"]["AColumnSection"]["AColumnBeamSections"]["AColumnBeamSecNum"] = 1;
    value["MIRU_AColumn"]["AColumnSection"]["AColumnBeamSections"].removeMember("AColumnBeamSections1");
    Params p = Defaults();
    ASSERT_TRUE(p.ReadTemplate(value));
    EXPECT_EQ(p.mainSecs.size(), 2u);
    EXPECT_EQ(p.subSecs.size(), 2u);
}

TEST_F(AColumnParams, MalformedFilesAreRefusedWholeAndQuickly) {
    Json::Value good;
    Defaults().WriteTemplate(good);
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each one spoils
        // a single spot in a fresh copy of the good value, so a refusal can be traced to that
        // spot.
        void (*spoil)(Json::Value&);
    } cases[] = {
        {"root is no object", [](Json::Value& v) { v = Json::Value(Json::arrayValue); }},
        {"kind is no object", [](Json::Value& v) { v["MIRU_AColumn"] = 3; }},
        {"name missing", [](Json::Value& v) { v["MIRU_AColumn"].removeMember("AColumnName"); }},
        {"string for number", [](Json::Value& v) { v["MIRU_AColumn"]["ACWidthTop"] = "150"; }},
        {"number for flag", [](Json::Value& v) { v["MIRU_AColumn"]["HasGCLR"] = 1; }},
        {"object for array",
         [](Json::Value& v) { v["MIRU_AColumn"]["AColumnLengths"] = Json::Value(Json::objectValue); }},
        {"text in the heights", [](Json::Value& v) { v["MIRU_AColumn"]["AColumnLengths"][1] = "x"; }},
        {"no heights",
         [](Json::Value& v) { v["MIRU_AColumn"]["AColumnLengths"] = Json::Value(Json::arrayValue); }},
        {"sections missing", [](Json::Value& v) { v["MIRU_AColumn"].removeMember("AColumnSection"); }},
        {"leg type missing",
         [](Json::Value& v) { v["MIRU_AColumn"]["AColumnSection"].removeMember("AColSecSecType"); }},
        {"count 1e20",
         [](Json::Value& v) {
             v["MIRU_AColumn"]["AColumnSection"]["AColumnBeamSections"]["AColumnBeamSecNum"] = 1e20;
         }},
        {"negative count",
         [](Json::Value& v) {
             v["MIRU_AColumn"]["AColumnSection"]["AColumnBeamSections"]["AColumnBeamSecNum"] = -1;
         }},
    };
    for (const auto& c : cases) {
        Json::Value bad = good;
        c.spoil(bad);
        Params p = Defaults();
        p.name = "unchanged";
        // Counted after Defaults(), so sections made for the default column do not disturb it. A
        // refused file must leave no section behind, even when the fault lies deep in the
        // diaphragm table.
        const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
        EXPECT_FALSE(p.ReadTemplate(bad)) << c.what;
        EXPECT_EQ(p.name, "unchanged") << c.what;
        EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections) << c.what;
    }
    // A count of two billion with the two entries present reads those two at once.
    Json::Value huge = good;
    // The count must not drive an allocation or a loop by itself: reading ends with the entries
    // that exist. The time limit of two seconds below would expose a loop over all two billion.
    huge["MIRU_AColumn"]["AColumnSection"]["AColumnBeamSections"]["AColumnBeamSecNum"] = 2000000000u;
    Params p = Defaults();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(p.ReadTemplate(huge));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(p.mainSecs.size(), 2u);
}

class AColumnPreview : public AColumnParams {
protected:
    void SetUp() override {
        AColumnParams::SetUp();
        m_preview = std::make_unique<TestPreview>();
    }
    void TearDown() override {
        // The preview goes first, in the reverse order of SetUp, so it is released before the base
        // fixture takes down what it was created on.
        m_preview.reset();
        AColumnParams::TearDown();
    }
    std::string Draw(const Params& p, bool withGCLR) const {
        return m_preview->Draw([&] { p.DrawPreview(withGCLR); });
    }
    std::unique_ptr<TestPreview> m_preview;
};

// The default column with soil cover 1000, on a default fire wall, with its pipe ground-wire column.
TEST_F(AColumnPreview, TheDefaultColumnOnAWallDrawsItsGoldenDrawing) {
    Params p = Defaults();
    p.soil = 1000;
    p.fireWall = NewInDocument<MIRU_FireWall_RC>();
    const std::string dump = Draw(p, true);
    EXPECT_EQ(Golden("acolumn/golden/default_preview.txt", dump), dump);
    // Writes a picture to look at and checks nothing. As the golden comparison is an EXPECT, the
    // picture is written even when the drawing differs.
    std::ofstream(::testing::TempDir() + "acolumn_default_preview.svg")
        << host::p4k::svgPicture(*host::p4k::currentPreview());
    // The legs stand on the wall top (two storeys of 3000) and meet the apex at 30000.
    EXPECT_NE(dump.find("line (-2000 0 6000)"), std::string::npos);
    // The apex height is the wall top plus the segments: 6000 + 3 * 8000 = 30000. The leg foot at
    // -2000 is half of the 4000 root opening.
    EXPECT_NE(dump.find("(0 0 30000) colour 1 layer \"刚性杆\""), std::string::npos);
}

// Expected line counts by layer. Three segments give 2 * 3 = 6 legs and, at two joints, 2 main and
// 4 secondary diaphragm lines. Buried feet add a pair of legs and one brace line. Values that make
// no column give zero on every layer instead of a partial drawing.
TEST_F(AColumnPreview, ValuesThatMakeNoColumnDrawNothing) {
    const struct {
        const char* what;
        void (*edit)(Params&);
        std::size_t legs, main, sub, brace, wall;
    } cases[] = {
        {"defaults", [](Params&) {}, 6, 2, 4, 3, 0},
        {"top as wide as the root", [](Params& p) { p.topWidth = p.rootOpening; }, 0, 0, 0, 0, 0},
        {"a zero height", [](Params& p) { p.heights[2] = 0; }, 0, 0, 0, 0, 0},
        {"soil just above 2000", [](Params& p) { p.soil = 2000.01; }, 0, 0, 0, 0, 0},
        {"soil 2000 buries the feet", [](Params& p) { p.soil = 2000; }, 8, 2, 4, 4, 0},
        {"one segment", [](Params& p) { p.SetSegmentCount(1); }, 2, 0, 0, 1, 0},
        {"no brace",
         [](Params& p) {
             p.hasBrace = false;
             // A brace top wider than its 4000 bottom does not stop the drawing once the brace is
             // off. The secondary diaphragm lines vanish along with the brace, while the main ones
             // stay.
             p.braceTop = 9000;
         },
         6, 2, 0, 0, 0},
        {"on a wall", [](Params& p) { p.fireWall = NewInDocument<MIRU_FireWall_RC>(); }, 6, 2, 4, 3, 8},
        {"no heights", [](Params& p) { p.heights.clear(); }, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Params p = Defaults();
        c.edit(p);
        // Drawn without the ground-wire column, so its lines cannot add to the counts.
        const std::string dump = Draw(p, false);
        EXPECT_EQ(TestPreview::On(dump, "人字柱"), c.legs) << c.what;
        EXPECT_EQ(TestPreview::On(dump, "主横隔"), c.main) << c.what;
        EXPECT_EQ(TestPreview::On(dump, "次横隔"), c.sub) << c.what;
        EXPECT_EQ(TestPreview::On(dump, "端撑"), c.brace) << c.what;
        EXPECT_EQ(TestPreview::On(dump, "防火墙柱"), c.wall) << c.what;
    }
}

} // namespace
} // namespace miru::testing
