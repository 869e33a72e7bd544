// The triangular truss-beam template files: both kinds round-trip their values, each refuses the other
// kinds' files and files without their length list, the inverted kind's boxes are 0 and 1 and either form
// reads, and panel arrays of unequal lengths leave the node and panel records.
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"

#include <gtest/gtest.h>

#include <json/writer.h>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"
#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"

namespace {

using namespace miru::testing;
using namespace miru::truss;

// JsonCpp keeps object members sorted by name, so two trees with equal content give equal text
// whatever order their members were added in.
std::string Text(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    return Json::writeString(builder, value);
}

// Supplies parameter sets for the reader and writer tests. Both kinds share one parameter type
// that does not record its kind, so the kind has to be passed along with the values.
class TriangleTemplate : public TrussBeamTest {
protected:
    template <class Beam>
    static MIRU_TrussBeamTriangleParams Defaults() {
        // The beam serves only as the source of the default values; the tests then work on the
        // returned parameters.
        MIRU_NewObject<Beam> beam(cur_rq_doc().Ptr());
        beam->SetDefaults();
        MIRU_TrussBeamTriangleParams params;
        params.LoadFromObject(*beam.Ptr());
        return params;
    }
    static MIRU_TrussBeamTriangleParams Values(TriangleKind kind) {
        return kind == TriangleKind::Upright ? Defaults<MIRU_TrussBeamTriangle>()
                                             : Defaults<MIRU_TrussBeamTri_UpsideDn>();
    }
    // Values unlike the defaults in every part.
    static MIRU_TrussBeamTriangleParams Edited(TriangleKind kind) {
        MIRU_TrussBeamTriangleParams p = Values(kind);
        p.name = "三角A";
        p.edgeTypeIndex = 2;
        p.width = 800;
        p.height = 1300;
        p.leftOffset = 150;
        p.rightOffset = 250;
        p.shrinkNum = 1;
        p.edgeWidth = 600;
        p.frontBackReverse = true;
        // A panel carries its own SecLen beside the node's, so after this change the two lists
        // disagree until SyncLengths runs below. Indexing nodes[2] also relies on default beams
        // with at least three nodes.
        p.nodes[1].SecLen = 1500;
        p.nodes[2].NodeInfo.InsideWebType = 11;
        // Front 2 with back 1 agrees with the reverse box set above.
        p.panels[0].SectionInfo = TrussBeamTriSectionInfo(5, 2, 1);
        p.SyncLengths();
        p.loadWind.ShieldX = 0.4;
        return p;
    }
};

const TriangleKind kKinds[] = {TriangleKind::Upright, TriangleKind::Inverted};

TEST_F(TriangleTemplate, EachKindReadsBackWhatItWrote) {
    for (TriangleKind kind : kKinds) {
        SCOPED_TRACE(kind == TriangleKind::Upright ? "upright" : "inverted");
        const MIRU_TrussBeamTriangleParams edited = Edited(kind);
        const Json::Value file = WriteTriangleTemplate(kind, edited);
        // The target starts from the defaults, not from the edited values, so an edited value such
        // as width 800 can only have come out of the file.
        MIRU_TrussBeamTriangleParams read = Values(kind);
        ASSERT_TRUE(ReadTriangleTemplate(kind, file, read));
        EXPECT_EQ(read.name, "三角A");
        EXPECT_EQ(read.edgeTypeIndex, 2);
        EXPECT_DOUBLE_EQ(read.width, 800);
        EXPECT_DOUBLE_EQ(read.height, 1300);
        EXPECT_DOUBLE_EQ(read.rightOffset, 250);
        EXPECT_EQ(read.shrinkNum, 1);
        EXPECT_TRUE(read.frontBackReverse);
        EXPECT_EQ(read.symmetric, edited.symmetric);
        EXPECT_EQ(NodeText(read.nodes), NodeText(edited.nodes));
        EXPECT_EQ(read.panels, edited.panels);
        EXPECT_EQ(read.loadWind, edited.loadWind);
        EXPECT_EQ(read.horiWebSec, edited.horiWebSec);
        EXPECT_EQ(read.upChordSec, edited.upChordSec);
        EXPECT_EQ(read.ProgramNames(), edited.ProgramNames());
        // Writing the result again compares everything the writer puts out, including values
        // without a check of their own above, such as the left offset and the edge width.
        EXPECT_EQ(Text(WriteTriangleTemplate(kind, read)), Text(file));
    }
}

TEST_F(TriangleTemplate, TheKindsWriteTheirRootsPrefixesAndBoxForms) {
    const Json::Value upright = WriteTriangleTemplate(TriangleKind::Upright, Edited(TriangleKind::Upright));
    const Json::Value inverted = WriteTriangleTemplate(TriangleKind::Inverted, Edited(TriangleKind::Inverted));
    ASSERT_TRUE(upright.isMember("MIRU_TrussBeamTriangle"));
    ASSERT_TRUE(inverted.isMember("MIRU_TrussBeamTriangleUpsideDn"));
    EXPECT_EQ(inverted.size(), 1u);
    const Json::Value& u = upright["MIRU_TrussBeamTriangle"];
    const Json::Value& i = inverted["MIRU_TrussBeamTriangleUpsideDn"];
    // The upright kind writes its boxes as JSON booleans and the inverted kind as integers.
    // JsonCpp keeps the two types apart, so isInt is false for a boolean.
    EXPECT_TRUE(u["TRIBeamFrontBackSame"].isBool());
    EXPECT_TRUE(i["TRIUPDNBeamFrontBackSame"].isInt());
    // Despite the member's name, the value is frontBackReverse: Edited sets it to true and the
    // file holds 1.
    EXPECT_EQ(i["TRIUPDNBeamFrontBackSame"].asInt(), 1);
    EXPECT_TRUE(i["TRIUPDNBeamSymmetric"].isInt());
    for (const char* key : {"TRIBeamLinkType", "TRIBeamTopBtmSame", "TRIBeamHangLineMid"})
        EXPECT_FALSE(u.isMember(key)) << key;
    // The panels are stored as one object of parallel arrays, not as an array of records: entry k
    // of all four arrays together makes up panel k, so the arrays belong together by position and
    // need equal lengths.
    const Json::Value& panels = i["TRIUPDNBeamSectionInfo"];
    for (const char* key : {"TRIUPDNBeamSecInfoSecLen", "TRIUPDNBeamSecInfoHoriWebType",
                            "TRIUPDNBeamSecInfoVertFrontWebType", "TRIUPDNBeamSecInfoVertBackWebType"})
        EXPECT_TRUE(panels[key].isArray()) << key;
}

TEST_F(TriangleTemplate, BothBoxFormsReadTheSame) {
    for (TriangleKind kind : kKinds) {
        const std::string root =
            kind == TriangleKind::Upright ? "MIRU_TrussBeamTriangle" : "MIRU_TrussBeamTriangleUpsideDn";
        const std::string p = kind == TriangleKind::Upright ? "TRIBeam" : "TRIUPDNBeam";
        Json::Value asBools = WriteTriangleTemplate(kind, Edited(kind));
        asBools[root][p + "Symmetric"] = true;
        // The first panel in the file still has the opposite codes 2 and 1, yet the box must read
        // as false below. A template's box is taken as written, whereas loading from a beam
        // derives it from the panels.
        asBools[root][p + "FrontBackSame"] = false;
        // Copied after the two boxes were set, so the files differ in nothing but the form of
        // these two members.
        Json::Value asNumbers = asBools;
        // A number other than 0 and 1 also reads as a set box.
        asNumbers[root][p + "Symmetric"] = 2;
        asNumbers[root][p + "FrontBackSame"] = 0;
        MIRU_TrussBeamTriangleParams a = Values(kind), b = Values(kind);
        ASSERT_TRUE(ReadTriangleTemplate(kind, asBools, a));
        ASSERT_TRUE(ReadTriangleTemplate(kind, asNumbers, b));
        EXPECT_TRUE(a.symmetric && b.symmetric);
        EXPECT_FALSE(a.frontBackReverse || b.frontBackReverse);
        EXPECT_EQ(Text(WriteTriangleTemplate(kind, a)), Text(WriteTriangleTemplate(kind, b)));
    }
}

// An inverted file under the root member this project wrote earlier reads as one under the format's root;
// the upright reader refuses both.
TEST_F(TriangleTemplate, TheInvertedReaderAlsoTakesTheEarlierRoot) {
    const Json::Value file = WriteTriangleTemplate(TriangleKind::Inverted, Edited(TriangleKind::Inverted));
    Json::Value earlier(Json::objectValue);
    // Only the root's name differs; the members below it keep the same prefix and content.
    earlier["MIRU_TrussBeamTri_UpsideDn"] = file["MIRU_TrussBeamTriangleUpsideDn"];
    MIRU_TrussBeamTriangleParams fromFormat = Values(TriangleKind::Inverted);
    MIRU_TrussBeamTriangleParams fromEarlier = Values(TriangleKind::Inverted);
    ASSERT_TRUE(ReadTriangleTemplate(TriangleKind::Inverted, file, fromFormat));
    ASSERT_TRUE(ReadTriangleTemplate(TriangleKind::Inverted, earlier, fromEarlier));
    EXPECT_EQ(fromEarlier.name, "三角A");
    // The writer knows one root for the inverted kind, so values read under the earlier name are
    // saved under the format's name.
    EXPECT_EQ(Text(WriteTriangleTemplate(TriangleKind::Inverted, fromEarlier)), Text(file));
    MIRU_TrussBeamTriangleParams upright = Values(TriangleKind::Upright);
    EXPECT_FALSE(ReadTriangleTemplate(TriangleKind::Upright, earlier, upright));
}

TEST_F(TriangleTemplate, FilesOfAnotherKindOrWithoutWhatTheyNeedChangeNothing) {
    MIRU_TrussBeamRectangleParams rectangle = Loaded(DefaultRectangle());
    const Json::Value rectangleFile = WriteRectangleTemplate(rectangle);
    const Json::Value uprightFile = WriteTriangleTemplate(TriangleKind::Upright, Edited(TriangleKind::Upright));
    Json::Value noLengths = uprightFile;
    noLengths["MIRU_TrussBeamTriangle"].removeMember("TRIBeamSecLength");
    Json::Value wrongType = uprightFile;
    wrongType["MIRU_TrussBeamTriangle"]["TRIBeamWidth"] = "wide";
    Json::Value absurdShrink = uprightFile;
    // This is a valid JSON number, so a check for a numeric type alone would let it through. It is
    // far above the 32-bit limit of 2147483647, where JsonCpp's asInt throws, so the reader has to
    // check the range first.
    absurdShrink["MIRU_TrussBeamTriangle"]["TRIBeamEdgeShrinkNum"] = 1e12;
    Json::Value stringFlag = uprightFile;
    stringFlag["MIRU_TrussBeamTriangle"]["TRIBeamSymmetric"] = "yes";
    // The cases cover a wrong or missing root, a missing required member, and members of the wrong
    // type or range. The last file is a bare number, on which JsonCpp's member access by name
    // would fail, so the reader has to test for an object first.
    const struct {
        const char* what;
        TriangleKind kind;
        Json::Value file;
    } cases[] = {
        {"a rectangular file", TriangleKind::Upright, rectangleFile},
        {"an upright file in the inverted reader", TriangleKind::Inverted, uprightFile},
        {"an inverted file in the upright reader", TriangleKind::Upright,
         WriteTriangleTemplate(TriangleKind::Inverted, Edited(TriangleKind::Inverted))},
        {"no length list", TriangleKind::Upright, noLengths},
        {"a width that is text", TriangleKind::Upright, wrongType},
        {"an absurd shrink count", TriangleKind::Upright, absurdShrink},
        {"a box that is text", TriangleKind::Upright, stringFlag},
        {"no object", TriangleKind::Upright, Json::Value(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The target holds defaults while the triangular files come from Edited. A reader that
        // stored the name before it reached the bad width would leave "三角A" behind and fail the
        // comparison, so the values may change only once the whole file has been accepted.
        MIRU_TrussBeamTriangleParams values = Values(c.kind);
        const std::string before = Text(WriteTriangleTemplate(c.kind, values));
        EXPECT_FALSE(ReadTriangleTemplate(c.kind, c.file, values));
        EXPECT_EQ(Text(WriteTriangleTemplate(c.kind, values)), before);
    }
}

TEST_F(TriangleTemplate, PanelArraysOfUnequalLengthsKeepTheRecordsButTakeTheRest) {
    MIRU_TrussBeamTriangleParams values = Values(TriangleKind::Upright);
    const std::string nodesBefore = NodeText(values.nodes);
    const std::vector<TriSecLengthSectionInfo> panelsBefore = values.panels;
    Json::Value file = WriteTriangleTemplate(TriangleKind::Upright, Edited(TriangleKind::Upright));
    // The back-face array is now one entry longer than the other three, so its entries can no
    // longer be matched to panels by position.
    file["MIRU_TrussBeamTriangle"]["TRIBeamSectionInfo"]["TRIBeamSecInfoVertBackWebType"].append(1);
    // Unequal arrays do not make the file unreadable: the call still succeeds and takes single
    // values such as the name and the width.
    ASSERT_TRUE(ReadTriangleTemplate(TriangleKind::Upright, file, values));
    EXPECT_EQ(values.name, "三角A");
    EXPECT_DOUBLE_EQ(values.width, 800);
    EXPECT_EQ(values.panels, panelsBefore);
    // Nodes and panels have to be kept or replaced together. Taking the file's nodes while keeping
    // the old panels could break the rule of one node more than panels.
    EXPECT_EQ(values.panels.size() + 1, values.nodes.size());
}

} // namespace
