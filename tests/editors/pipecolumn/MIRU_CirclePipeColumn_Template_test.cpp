// The pipe-column template file form: what an export writes, that reading it back gives the same column
// values, and that malformed files are refused whole, without a section looked up or made.
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include "sections/MIRU_Section.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"

namespace miru::testing {
namespace {

using Params = MIRU_CirclePipeColumnParams;

// Checks the JSON form of a pipe column in both directions. WriteTemplate fills a JSON value from
// the parameters, and ReadTemplate takes one back, reporting by its result whether the file was
// accepted. The tests mostly export a good file, alter or remove members, and read the outcome.
// Sections travel by name and type, so reading depends on what the shared section manager holds at
// that moment; several tests delete sections between writing and reading to make the file the only
// source.
class PipeColumnTemplate : public PipeColumnTest {
protected:
    // Makes a user section of pipe type with the given sizes. The setters are checked with EXPECT
    // because the ASSERT macros need a function returning void.
    static KX_ID UserPipe(const std::string& name, double diameter, double thickness) {
        const KX_ID id = MIRU_SectionMgr::Instance()->CreateUserSection(8);
        auto& pipe = ObjectOf<MIRU_SectionCirclePipe>(id);
        pipe.SetSectionName(name);
        pipe.SetBeUser(true);
        EXPECT_TRUE(pipe.SetDiameter(diameter));
        EXPECT_TRUE(pipe.SetThickness(thickness));
        return id;
    }
    static Params DefaultParams() {
        return Params::FromObject(ObjectOf<MIRU_CirclePipeColumn>(NewInDocument<MIRU_CirclePipeColumn>()));
    }
    // Text that fails to parse is reported as a test failure, but the function still returns, so
    // the caller goes on with whatever value was built.
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(text, value)) << text;
        return value;
    }
    // An empty indentation puts the output on one line. JsonCpp keeps object members sorted by
    // key, so the text does not depend on the order in which they were written.
    static std::string Text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return Json::writeString(builder, value);
    }
};

TEST_F(PipeColumnTemplate, ExportOfTheDefaultColumnWritesEveryKey) {
    Json::Value value;
    DefaultParams().WriteTemplate(value);
    // Lengths and factors are written as reals, so 4000 appears as 4000.0, while the joint count
    // and section types are integers. Three heights give a joint count of 2 and the entries
    // numbered 0 and 1. A library section is stored as a name, a type and a flag, with no sizes.
    EXPECT_EQ("{\"MIRU_CPC\":{\"CPCBraceWidthBtm\":4000.0,\"CPCBraceWidthTop\":200.0,\"CPCDepthSoil\":0.0,"
              "\"CPCFengZhen\":1.3,\"CPCLengths\":[8000.0,8000.0,8000.0],\"CPCName\":\"GZ_1\","
              "\"CPCSection\":{\"CPCBeamSections\":{\"CPCBeamSecNum\":2,"
              "\"CPCBeamSections0\":{\"CPCBeamSecSubFromDLL\":true,\"CPCBeamSecSubName\":\"L70X6\","
              "\"CPCBeamSecSubType\":1},"
              "\"CPCBeamSections1\":{\"CPCBeamSecSubFromDLL\":true,\"CPCBeamSecSubName\":\"L70X6\","
              "\"CPCBeamSecSubType\":1}},"
              "\"CPCSecFromDLL\":true,\"CPCSecName\":\"D325X16.0\",\"CPCSecSecType\":8,"
              "\"CPCSupportSecFromDLL\":true,\"CPCSupportSecName\":\"D325X16.0\",\"CPCSupportSecSecType\":8},"
              "\"CPCTiXing\":2.0,\"HasBrace\":true,\"HasGCLR\":true}}",
              Text(value));
}

TEST_F(PipeColumnTemplate, ReadingAnExportGivesTheSameValuesButNotTheGroundWireColumn) {
    Params written = DefaultParams();
    written.name = "管柱-甲";
    written.heights = {6000, 5000, 4000, 3000};
    written.soil = 1234.5;
    written.braceBottom = 3500;
    written.braceTop = 250;
    written.hasBrace = false;
    written.hasExtra = false;
    written.shape = 1.8;
    written.vibration = 1.45;
    written.columnSec = MIRU_SectionMgr::Instance()->CreateLibrarySection(8, "D219X8.0");
    // Four heights need three struts, but the default list has two. Without this call the reader
    // would pad its own list to three and the comparison of the struts would fail.
    written.FitStrutSections();
    Json::Value value;
    written.WriteTemplate(value);

    Params read;
    const KX_ID kept = NewInDocument<MIRU_CirclePipeColumn>();
    // The file does not carry the ground-wire column's id, so reading must leave this field alone.
    // The id of any object will do as a marker.
    read.gclr = kept;
    // Going through text and back also covers the writer's number precision, since values such as
    // 1.45 are compared exactly afterwards.
    ASSERT_TRUE(read.ReadTemplate(Parse(Text(value))));
    EXPECT_EQ(written.name, read.name);
    EXPECT_EQ(written.heights, read.heights);
    EXPECT_EQ(written.soil, read.soil);
    EXPECT_EQ(written.braceBottom, read.braceBottom);
    EXPECT_EQ(written.braceTop, read.braceTop);
    EXPECT_FALSE(read.hasBrace);
    EXPECT_FALSE(read.hasExtra);
    EXPECT_EQ(written.shape, read.shape);
    EXPECT_EQ(written.vibration, read.vibration);
    // Equal ids, not just equal names: the sections still exist in this document, so the reader
    // must find them and not make copies.
    EXPECT_EQ(written.columnSec, read.columnSec);
    EXPECT_EQ(written.braceSec, read.braceSec);
    EXPECT_EQ(written.strutSecs, read.strutSecs);
    EXPECT_EQ(kept, read.gclr);
}

TEST_F(PipeColumnTemplate, UserColumnAndBraceSectionsKeepTheirOwnSizes) {
    Params written = DefaultParams();
    // The two pipes differ in name, diameter and thickness, so a reader that used one set of sizes
    // for both sections would be caught.
    written.columnSec = UserPipe("柱管", 325, 16);
    written.braceSec = UserPipe("撑管", 219, 8);
    Json::Value value;
    written.WriteTemplate(value);
    // Both sections are gone from the document when the file is read elsewhere.
    for (const KX_ID& id : {written.columnSec, written.braceSec}) MIRU_SectionMgr::Instance()->Delete(id);

    Params read;
    // With both names gone from the manager, the sizes checked below can only come from the file.
    ASSERT_TRUE(read.ReadTemplate(value));
    const auto& column = ObjectOf<MIRU_SectionCirclePipe>(read.columnSec);
    const auto& brace = ObjectOf<MIRU_SectionCirclePipe>(read.braceSec);
    EXPECT_EQ("柱管", column.GetSectionName());
    EXPECT_EQ(325.0, column.GetDiameter());
    EXPECT_EQ(16.0, column.GetThickness());
    EXPECT_EQ("撑管", brace.GetSectionName());
    EXPECT_EQ(219.0, brace.GetDiameter());
    EXPECT_EQ(8.0, brace.GetThickness());
}

TEST_F(PipeColumnTemplate, AnOlderFileWithTheSharedUserMemberStillReads) {
    Params written = DefaultParams();
    written.columnSec = UserPipe("旧柱管", 273, 10);
    Json::Value value;
    written.WriteTemplate(value);
    // Without this member the column pipe's sizes have to come from the older shared one. As the
    // section itself is deleted next, a diameter of 273 proves that the fallback was used.
    value["MIRU_CPC"]["CPCSection"].removeMember("CPCSecUser");
    MIRU_SectionMgr::Instance()->Delete(written.columnSec);

    Params read;
    ASSERT_TRUE(read.ReadTemplate(value));
    EXPECT_EQ(273.0, ObjectOf<MIRU_SectionCirclePipe>(read.columnSec).GetDiameter());
}

TEST_F(PipeColumnTemplate, JointListsFollowTheHeights) {
    Params written = DefaultParams();
    written.SetSegmentCount(1);
    Json::Value one;
    written.WriteTemplate(one);
    EXPECT_EQ(0u, one["MIRU_CPC"]["CPCSection"]["CPCBeamSections"]["CPCBeamSecNum"].asUInt());
    // The single member is the count itself; one segment has no joint and so no numbered entry.
    EXPECT_EQ(1u, one["MIRU_CPC"]["CPCSection"]["CPCBeamSections"].size());
    // Starting from a column with two struts shows that reading replaces the old list and does not
    // add to it.
    Params read = DefaultParams();
    ASSERT_TRUE(read.ReadTemplate(one));
    EXPECT_TRUE(read.strutSecs.empty());

    // Three heights with one strut entry, and no strut object at all: the struts are padded with "L70X6".
    Json::Value three;
    DefaultParams().WriteTemplate(three);
    Json::Value& struts = three["MIRU_CPC"]["CPCSection"]["CPCBeamSections"];
    // The stored count stays at 2 while only entry 0 is left, so the count and the entries
    // disagree on purpose.
    struts.removeMember("CPCBeamSections1");
    struts["CPCBeamSections0"]["CPCBeamSecSubName"] = "L63X5";
    ASSERT_TRUE(read.ReadTemplate(three));
    EXPECT_EQ((std::vector<std::string>{"L63X5", "L70X6"}), SectionNames(read.strutSecs));
    // The struts reference points into the object removed here and must not be used after this
    // line. A file without the object is accepted, and the "L63X5" from the previous read must not
    // linger in the result.
    three["MIRU_CPC"]["CPCSection"].removeMember("CPCBeamSections");
    ASSERT_TRUE(read.ReadTemplate(three));
    EXPECT_EQ((std::vector<std::string>{"L70X6", "L70X6"}), SectionNames(read.strutSecs));

    // More than five heights are all taken.
    three["MIRU_CPC"]["CPCLengths"] = Parse("[1000,1000,1000,1000,1000,1000,1000]");
    ASSERT_TRUE(read.ReadTemplate(three));
    EXPECT_EQ(7u, read.heights.size());
    // Seven heights have six joints, all filled by padding because the strut object is still
    // absent.
    EXPECT_EQ(6u, read.strutSecs.size());
}

TEST_F(PipeColumnTemplate, AHugeJointCountReadsOnlyTheEntriesPresent) {
    Json::Value value;
    DefaultParams().WriteTemplate(value);
    Json::Value& struts = value["MIRU_CPC"]["CPCSection"]["CPCBeamSections"];
    // A reader that looped up to this count would make two billion lookups, so its work has to
    // follow the entries that exist.
    struts["CPCBeamSecNum"] = 2000000000u;
    // This is the highest index the count allows. It is a valid entry and is read, but it comes
    // third in order, so fitting to two joints drops it and "L63X5" does not show in the result.
    struts["CPCBeamSections1999999999"] = struts["CPCBeamSections0"];
    struts["CPCBeamSections1999999999"]["CPCBeamSecSubName"] = "L63X5";
    Params read;
    ASSERT_TRUE(read.ReadTemplate(value));
    // Three heights: the entries 0, 1 and the last, fitted to two joints.
    EXPECT_EQ((std::vector<std::string>{"L70X6", "L70X6"}), SectionNames(read.strutSecs));
}

TEST_F(PipeColumnTemplate, MalformedFilesAreRefusedWholeAndMakeNoSection) {
    Json::Value good;
    Params source = DefaultParams();
    source.columnSec = MIRU_SectionMgr::Instance()->CreateLibrarySection(8, "D219X8.0");
    source.WriteTemplate(good);
    // The library names of the file are then unknown to the document, so a reader that went on would make them.
    for (const KX_ID& id : MIRU_SectionMgr::Instance()->GetSectionIDs()) MIRU_SectionMgr::Instance()->Delete(id);

    using Edit = void (*)(Json::Value&);
    // Each edit spoils one thing in a good file. Types are strict: "1500" is not taken as a
    // number, nor 1 as a flag. A value of 1e20 is a number but does not fit an integer. A strut
    // member of the wrong kind refuses the file, although a missing one is accepted and padded.
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"root is an array", [](Json::Value& v) { v = Json::Value(Json::arrayValue); }},
        {"root is a number", [](Json::Value& v) { v = 3; }},
        {"no MIRU_CPC", [](Json::Value& v) { v.removeMember("MIRU_CPC"); }},
        {"MIRU_CPC is a string", [](Json::Value& v) { v["MIRU_CPC"] = "x"; }},
        {"name is a number", [](Json::Value& v) { v["MIRU_CPC"]["CPCName"] = 5; }},
        {"name missing", [](Json::Value& v) { v["MIRU_CPC"].removeMember("CPCName"); }},
        {"soil is a string", [](Json::Value& v) { v["MIRU_CPC"]["CPCDepthSoil"] = "1500"; }},
        {"wind missing", [](Json::Value& v) { v["MIRU_CPC"].removeMember("CPCFengZhen"); }},
        {"top width is an object", [](Json::Value& v) { v["MIRU_CPC"]["CPCBraceWidthTop"] = Json::Value(Json::objectValue); }},
        {"brace flag is a number", [](Json::Value& v) { v["MIRU_CPC"]["HasBrace"] = 1; }},
        {"lengths is an object", [](Json::Value& v) { v["MIRU_CPC"]["CPCLengths"] = Json::Value(Json::objectValue); }},
        {"a length is a string", [](Json::Value& v) { v["MIRU_CPC"]["CPCLengths"][1] = "8000"; }},
        {"no length", [](Json::Value& v) { v["MIRU_CPC"]["CPCLengths"] = Json::Value(Json::arrayValue); }},
        {"a million lengths",
         [](Json::Value& v) {
             Json::Value& lengths = v["MIRU_CPC"]["CPCLengths"];
             // Each entry is a valid height, so only the length of the list can cause the refusal.
             for (Json::ArrayIndex i = 0; i < 1000000; ++i) lengths[i] = 8000.0;
         }},
        {"sections is an array", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"] = Json::Value(Json::arrayValue); }},
        {"section type is a string", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCSecSecType"] = "8"; }},
        {"section type is 1e20", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCSecSecType"] = 1e20; }},
        {"brace section name missing",
         [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"].removeMember("CPCSupportSecName"); }},
        {"library flag is a string", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCSupportSecFromDLL"] = "true"; }},
        {"strut count missing",
         [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCBeamSections"].removeMember("CPCBeamSecNum"); }},
        {"strut count 1e20", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCBeamSections"]["CPCBeamSecNum"] = 1e20; }},
        {"strut count negative", [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCBeamSections"]["CPCBeamSecNum"] = -1; }},
        {"struts is an array",
         [](Json::Value& v) { v["MIRU_CPC"]["CPCSection"]["CPCBeamSections"] = Json::Value(Json::arrayValue); }},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, so the damage does not add up.
        Json::Value value = good;
        c.edit(value);
        // The section ids held here belong to deleted sections. They serve only for comparison and
        // must not be used to open an object.
        Params p = source;
        const Params before = p;
        // A refusal must leave the target as it was, so values cannot be stored one by one while
        // the file is still being checked.
        EXPECT_FALSE(p.ReadTemplate(value)) << c.what;
        EXPECT_EQ(before.name, p.name) << c.what;
        EXPECT_EQ(before.heights, p.heights) << c.what;
        EXPECT_EQ(before.columnSec, p.columnSec) << c.what;
        EXPECT_EQ(before.strutSecs, p.strutSecs) << c.what;
        // This must hold even when the fault is in the struts, after a sound column section. The
        // whole file therefore has to be checked before the first section is looked up or made.
        EXPECT_TRUE(MIRU_SectionMgr::Instance()->GetSectionIDs().empty()) << c.what;
    }
}

TEST_F(PipeColumnTemplate, OptionalMembersOfTheWrongTypeReadAsAbsent) {
    Json::Value value;
    DefaultParams().WriteTemplate(value);
    // This flag is optional, unlike HasBrace, where a wrong type refuses the whole file.
    value["MIRU_CPC"]["HasGCLR"] = "yes";
    Json::Value& entry = value["MIRU_CPC"]["CPCSection"]["CPCBeamSections"]["CPCBeamSections0"];
    // In a strut entry a wrong type costs only that entry, while the same fault in the column
    // section's type refuses the file.
    entry["CPCBeamSecSubType"] = "1";
    Params read;
    // Set to true beforehand, so the false below shows that an absent flag is written as false and
    // not left at its old value.
    read.hasExtra = true;
    ASSERT_TRUE(read.ReadTemplate(value));
    EXPECT_FALSE(read.hasExtra);
    // The broken entry is skipped; the joint list is still complete.
    EXPECT_EQ((std::vector<std::string>{"L70X6", "L70X6"}), SectionNames(read.strutSecs));
}

TEST_F(PipeColumnTemplate, AnExportWithoutSectionsStillReadsBackAndNamesNone) {
    Params written = DefaultParams();
    written.columnSec = KX_ID();
    written.braceSec = KX_ID();
    Json::Value value;
    written.WriteTemplate(value);
    // Counted before reading, so the check at the end shows that an export without sections makes
    // none. The default column created on the next line must not add any either.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    // The target starts with valid column and brace sections, so the invalid ids below prove that
    // reading cleared them.
    Params read = DefaultParams();
    ASSERT_TRUE(read.ReadTemplate(value));
    EXPECT_FALSE(read.columnSec.IsValid());
    EXPECT_FALSE(read.braceSec.IsValid());
    EXPECT_EQ(sections + 0, MIRU_SectionMgr::Instance()->GetSectionIDs().size());
}

} // namespace
} // namespace miru::testing
