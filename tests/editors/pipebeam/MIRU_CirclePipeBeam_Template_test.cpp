// The pipe-beam template: what an export writes, that an import of it gives the same values back, how the
// programs and the section of a file meet the beam's own, and the files that are refused without a change.
#include "editors/pipebeam/MIRU_CirclePipeBeam_Template.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>
#include <string>

#include "editors/pipebeam/MIRU_CirclePipeBeam_fixture.h"
#include "tests/param_names.h"

namespace {

using namespace miru::testing;

// Each test makes its parameters with Loaded, turns them into a Json::Value with WriteTemplate,
// usually alters that document in memory, and feeds it to ReadTemplate. The outcome is judged by
// Shown, by the program names or by the number of sections. ReadTemplate works on the parameters
// alone; a beam object changes only when SaveToObject is called. Sections are different: an import
// can add one to the manager at once, which is why several tests compare SectionCount before and
// after.
class PipeBeamTemplate : public PipeBeamEditorTest {
protected:
    // Uses EXPECT because an ASSERT cannot leave a function that returns a value. After a parse
    // error the test is marked failed, with the text printed, and goes on with whatever was read.
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(text, value)) << text;
        return value;
    }
    // Everything the editor shows, as one text.
    static std::string Shown(const MIRU_CirclePipeBeamParams& p) {
        // Program ids are not part of the text, so two states can look equal here and still point
        // at different objects; a test that cares about identity compares the ids itself.
        std::string text = p.name + "|" + p.sectionName + "|" + std::to_string(p.vibration) + "|" +
                           std::to_string(p.shape) + "|" + std::to_string(p.shownLength) + "|" +
                           (p.symmetric ? "sym" : "full") + "|" + NodesText(p.nodes) + "|";
        // The cast drops fractions: 2000.4 and 2000 give the same text. Compare the segments
        // directly where that matters.
        for (double s : p.segments) text += std::to_string(static_cast<long long>(s)) + ",";
        for (const BeamHangLineProgramInfo& program : p.programs)
            text += "|" + MIRU_CirclePipeBeamParams::ProgramName(program) + "=" + NodesText(program.nodes);
        return text;
    }
};

TEST_F(PipeBeamTemplate, ExportWritesTheFileOfTheDefaultBeam) {
    const MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    // The lists hold one entry per node, so the first length is 0 for the starting node. The five
    // others add up to 10000 for the half, and the symmetric beam doubles that to 20000. JsonCpp's
    // equality also compares value types, so the lengths must be written as reals and the program
    // count as an integer.
    const Json::Value expected = Parse(R"({"MIRU_CirclePipeBeam": {
        "CPBeamName": "CPB_1", "CPBeamFengZhen": 2.0, "CPBeamTiXing": 1.3, "CPBeamLength": 20000.0,
        "CPBeamSymmetric": true,
        "CPBeamSection": {"CPBeamSectionName": "D194X10.0", "CPBeamSectionFromDLL": true},
        "CPBeamSecLength": [0.0, 2000.0, 2000.0, 2000.0, 2000.0, 2000.0],
        "CPBeamHangLinePro": {"CPBeamHangLineProNum": 1, "1": {
            "CPBeamHangLineProName": "GX_1",
            "CPBeamHangLineProSecLen": [0.0, 2000.0, 2000.0, 2000.0, 2000.0, 2000.0],
            "CPBeamHangLineProLeft": [false, false, false, true, false, true],
            "CPBeamHangLineProRight": [false, false, false, true, false, true],
            "CPBeamHangLineProVertical": [false, false, false, true, false, true]}}}})");
    EXPECT_EQ(miru::cpb::WriteTemplate(p), expected) << miru::cpb::WriteTemplate(p).toStyledString();
}

TEST_F(PipeBeamTemplate, ExportThenImportGivesTheSameValues) {
    const KX_ID beam = DefaultBeam();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    p.name = "B2";
    p.AddProgram();
    p.SelectProgram("GX_2");
    p.nodes[1].right = true;
    p.StoreProgramNodes("GX_2");
    // The import shows the nodes of the first program. With GX_2 still selected, p.nodes would
    // carry its extra right point at node 1 and the two texts would differ.
    p.SelectProgram("GX_1");
    const Json::Value file = miru::cpb::WriteTemplate(p);

    MIRU_CirclePipeBeamParams q = Loaded(beam);
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, q));
    // The import is expected to show the total of the segments as the length, so p is brought to
    // the same state before the comparison.
    p.shownLength = p.GetTotalLength();
    EXPECT_EQ(Shown(q), Shown(p));
    EXPECT_EQ(q.programs[0].id, p.programs[0].id); // the beam's GX_1 keeps its object
}

// Whatever state the editor is in, its export holds every member the import requires.
TEST_F(PipeBeamTemplate, EveryExportIsAcceptedByTheImport) {
    const KX_ID beam = DefaultBeam();
    // With no program left, the export must still write the program member with its count, since a
    // file lacking either is refused.
    MIRU_CirclePipeBeamParams deleted = Loaded(beam);
    ASSERT_TRUE(deleted.DeleteProgram("GX_1"));
    MIRU_CirclePipeBeamParams unnamed = Loaded(beam);
    // Empty names must be written as empty strings and not left out: a file without the beam name
    // or the section name is refused.
    unnamed.sectionName.clear();
    unnamed.name.clear();
    MIRU_CirclePipeBeamParams full = Loaded(beam);
    full.symmetric = false;
    full.MirrorHalf();
    for (const MIRU_CirclePipeBeamParams* p : {&deleted, &unnamed, &full}) {
        // q is not loaded from a beam, so the import must find what it needs in the file alone.
        MIRU_CirclePipeBeamParams q;
        EXPECT_TRUE(miru::cpb::ReadTemplate(miru::cpb::WriteTemplate(*p), q));
        EXPECT_EQ(q.segments, p->segments);
        EXPECT_EQ(q.GetProgramNames(), p->GetProgramNames());
    }
}

TEST_F(PipeBeamTemplate, AUserSectionTravelsWithItsDimensions) {
    const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
    // pipe refers to the live section that the manager finds by name, so the later SetDiameter
    // changes what the second import compares the file with.
    auto& pipe = *MIRU_ObjPtr<MIRU_SectionCirclePipe>(user).Ptr();
    pipe.SetSectionName("MyPipe");
    pipe.SetBeUser(true);
    ASSERT_TRUE(pipe.SetDiameter(250.0));
    ASSERT_TRUE(pipe.SetThickness(9.0));

    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    // The parameters hold the section by name only; the export looks up that name to decide
    // between a library entry and a user section with its dimensions.
    p.sectionName = "MyPipe";
    const Json::Value file = miru::cpb::WriteTemplate(p);
    const Json::Value& section = file["MIRU_CirclePipeBeam"]["CPBeamSection"];
    EXPECT_FALSE(section["CPBeamSectionFromDLL"].asBool());
    EXPECT_EQ(section["CPBeamSectionType"].asInt(), 8);

    // An equal pipe of that name exists: it is taken, and nothing new is kept.
    const std::size_t before = SectionCount();
    MIRU_CirclePipeBeamParams q;
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, q));
    EXPECT_EQ(q.sectionName, "MyPipe");
    EXPECT_EQ(SectionCount(), before);

    // The pipe of that name has changed since: the file's pipe comes back under a name of its own.
    ASSERT_TRUE(pipe.SetDiameter(300.0));
    // The file still says 250 while the section named MyPipe now has 300, so the name matches but
    // the pipe does not. One section is added, and q gets its new name.
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, q));
    EXPECT_EQ(SectionCount(), before + 1);
    EXPECT_NE(q.sectionName, "MyPipe");
    const KX_ID made = MIRU_SectionMgr::Instance()->FindByName(q.sectionName);
    ASSERT_TRUE(made.IsDerived(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_EQ(MIRU_ObjPtr<MIRU_SectionCirclePipe>(made)->GetDiameter(), 250.0);
}

TEST_F(PipeBeamTemplate, AUserPipeNamedLikeAnAngleComesBackAsAPipeOfItsOwnName) {
    const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
    auto& pipe = *MIRU_ObjPtr<MIRU_SectionCirclePipe>(user).Ptr();
    pipe.SetSectionName("P1");
    pipe.SetBeUser(true);
    ASSERT_TRUE(pipe.SetDiameter(250.0));
    ASSERT_TRUE(pipe.SetThickness(9.0));
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    p.sectionName = "P1";
    const Json::Value file = miru::cpb::WriteTemplate(p);
    // The order matters: the export above needs the pipe to be called P1, and the name must be
    // free before the angle takes it. On import, P1 then belongs to a section of another type.
    pipe.SetSectionName("P1-renamed");
    const KX_ID angle = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_Angle);
    MIRU_ObjPtr<MIRU_SectionBase>(angle)->SetSectionName("P1");
    MIRU_ObjPtr<MIRU_SectionBase>(angle)->SetBeUser(true);

    MIRU_CirclePipeBeamParams q;
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, q));
    EXPECT_NE(q.sectionName, "P1");
    // A different name alone would not be enough; it must also resolve to a pipe, because the beam
    // cannot use the angle.
    const KX_ID chosen = MIRU_CirclePipeBeamParams::ResolvePipeSection(q.sectionName, KX_ID());
    EXPECT_TRUE(chosen.IsDerived(MIRU_SectionCirclePipe::RTTI()));
}

TEST_F(PipeBeamTemplate, ProgramsOfTheFileMeetTheBeamsProgramsByName) {
    const KX_ID beam = DefaultBeam();
    MIRU_CirclePipeBeamParams p = Loaded(beam);
    p.AddProgram(); // the beam's GX_2
    // Saving first gives the beam a GX_2 of its own, so the import below has an existing program
    // to drop and not just an unsaved one.
    p.SaveToObject(Beam(beam));
    MIRU_CirclePipeBeamParams edited = Loaded(beam);
    const KX_ID gx1 = edited.FindProgram("GX_1").id;

    Json::Value file = miru::cpb::WriteTemplate(edited);
    // A reference into file, so the edits below change the document that is imported.
    Json::Value& programs = file["MIRU_CirclePipeBeam"]["CPBeamHangLinePro"];
    programs["2"]["CPBeamHangLineProName"] = "GX_9";
    programs["1"]["CPBeamHangLineProLeft"][1] = true;

    ASSERT_TRUE(miru::cpb::ReadTemplate(file, edited));
    EXPECT_EQ(edited.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_9"}));
    EXPECT_EQ(edited.programs[0].id, gx1);
    // A program whose name the beam does not have carries no valid id until SaveToObject makes its
    // object.
    EXPECT_FALSE(edited.programs[1].id.IsValid());
    // The nodes on show follow the imported GX_1: node 1 has gained its left point, nodes 3 and 5
    // keep all three.
    EXPECT_EQ(NodesText(edited.nodes), "0 2000:L 2000 2000:LRV 2000 2000:LRV");

    // OK: GX_1 takes the file's points, GX_9 is made, and the dropped GX_2 is no longer listed.
    edited.SaveToObject(Beam(beam));
    EXPECT_EQ(Beam(beam).GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_9"}));
    EXPECT_EQ(Beam(beam).GetGJHangLineProgram().front(), gx1);
}

TEST_F(PipeBeamTemplate, ACountOfNoProgramsEmptiesTheListAndShowsPlainSegments) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    Json::Value file = miru::cpb::WriteTemplate(p);
    // The entry "1" stays in the file, which shows that the count decides what is read. The nodes
    // then come from the beam's own segment lengths, without hang points.
    file["MIRU_CirclePipeBeam"]["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = 0;
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    EXPECT_TRUE(p.programs.empty());
    EXPECT_EQ(NodesText(p.nodes), "0 2000 2000 2000 2000 2000");
}

TEST_F(PipeBeamTemplate, IncompleteProgramsAreLeftOutAndOneOfAnotherCountLeavesAtTheNextLengthEdit) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    p.AddProgram();
    p.AddProgram();
    Json::Value file = miru::cpb::WriteTemplate(p);
    Json::Value& programs = file["MIRU_CirclePipeBeam"]["CPBeamHangLinePro"];
    // Cuts the right-hand list from six entries to five while the other lists keep six, so its
    // entries no longer pair up with the nodes.
    programs["1"]["CPBeamHangLineProRight"].resize(5);          // lists differ in length
    programs["2"].removeMember("CPBeamHangLineProVertical");    // a key missing
    for (const char* key : {"CPBeamHangLineProSecLen", "CPBeamHangLineProLeft", "CPBeamHangLineProRight",
                            "CPBeamHangLineProVertical"})
        programs["3"][key].resize(5);                           // 5 nodes for 6 segments
    programs["CPBeamHangLineProNum"] = 7;                        // more than there are

    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    // GX_3 survives because its four lists agree with each other, even though five nodes do not
    // fit the six segment entries. Being the first program left, it also supplies the nodes on
    // show.
    EXPECT_EQ(p.GetProgramNames(), std::vector<std::string>{"GX_3"});
    EXPECT_EQ(p.nodes.size(), 5u);
    p.SetNodes({Node(0), Node(2000), Node(2000), Node(2000), Node(2000), Node(2000)});
    // Programs are held against the edited node count only here: GX_3 has five nodes, the list now
    // has six, so it goes.
    p.LengthsEdited();
    EXPECT_TRUE(p.GetProgramNames().empty());
}

TEST_F(PipeBeamTemplate, ALibraryNameThatNoSectionHasIsTakenAsText) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    Json::Value file = miru::cpb::WriteTemplate(p);
    // The library flag stays true, so the file brings no dimensions from which a section could be
    // made; the name is kept as it stands.
    file["MIRU_CirclePipeBeam"]["CPBeamSection"]["CPBeamSectionName"] = "D999X9.0";
    const std::size_t before = SectionCount();
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    EXPECT_EQ(p.sectionName, "D999X9.0");
    EXPECT_EQ(SectionCount(), before);
}

// Each case damages the exported file of the default beam; the import refuses it and changes nothing.
struct BadFile {
    // Names the test case through NamedByWhat, so it should differ from case to case.
    const char* what;
    // Gets the whole document by reference, so a case can replace the root as well as a single
    // member.
    std::function<void(Json::Value&)> damage;
};

// A class of its own is needed because GoogleTest does not let TEST_F and TEST_P share one
// fixture.
class PipeBeamBadTemplate : public PipeBeamTemplate, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PipeBeamBadTemplate, IsRefusedAndChangesNothing) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    p.name = "Kept";
    Json::Value file = miru::cpb::WriteTemplate(p);
    // Makes the file differ from p in a member that is valid in most cases. An import that stored
    // values while still checking would leave "Imported" in p even when it returned false.
    file["MIRU_CirclePipeBeam"]["CPBeamName"] = "Imported";
    GetParam().damage(file);
    const std::string before = Shown(p);
    const std::size_t sections = SectionCount();
    EXPECT_FALSE(miru::cpb::ReadTemplate(file, p));
    EXPECT_EQ(Shown(p), before);
    EXPECT_EQ(SectionCount(), sections);
}

// Json's operator[] adds a missing member, so the root must be an object or null when this is
// called.
Json::Value& BeamOf(Json::Value& file) { return file["MIRU_CirclePipeBeam"]; }

// The cases cover missing members, wrong types and values out of range. Types are not converted: 1
// is no flag and "2.0" is no number, although JsonCpp itself would turn 1 into true.
INSTANTIATE_TEST_SUITE_P(
    , PipeBeamBadTemplate,
    ::testing::Values(
        BadFile{"null document", [](Json::Value& f) { f = Json::Value(); }},
        BadFile{"array document", [](Json::Value& f) { f = Json::Value(Json::arrayValue); }},
        BadFile{"root is an array", [](Json::Value& f) { f["MIRU_CirclePipeBeam"] = Json::Value(Json::arrayValue); }},
        BadFile{"no name", [](Json::Value& f) { BeamOf(f).removeMember("CPBeamName"); }},
        BadFile{"number as name", [](Json::Value& f) { BeamOf(f)["CPBeamName"] = 5; }},
        BadFile{"string for a number", [](Json::Value& f) { BeamOf(f)["CPBeamFengZhen"] = "2.0"; }},
        BadFile{"no shape", [](Json::Value& f) { BeamOf(f).removeMember("CPBeamTiXing"); }},
        BadFile{"no length", [](Json::Value& f) { BeamOf(f).removeMember("CPBeamLength"); }},
        BadFile{"number for a flag", [](Json::Value& f) { BeamOf(f)["CPBeamSymmetric"] = 1; }},
        BadFile{"no segments", [](Json::Value& f) { BeamOf(f).removeMember("CPBeamSecLength"); }},
        BadFile{"empty segments", [](Json::Value& f) { BeamOf(f)["CPBeamSecLength"] = Json::Value(Json::arrayValue); }},
        BadFile{"a text among the segments", [](Json::Value& f) { BeamOf(f)["CPBeamSecLength"][2] = "x"; }},
        BadFile{"segments beyond any length",
                [](Json::Value& f) {
                    // Two entries are needed: 1e308 is still a finite double, but the sum of both
                    // passes the largest one, about 1.8e308, and becomes infinite.
                    BeamOf(f)["CPBeamSecLength"][1] = 1e308;
                    BeamOf(f)["CPBeamSecLength"][2] = 1e308;
                }},
        BadFile{"section is an array", [](Json::Value& f) { BeamOf(f)["CPBeamSection"] = Json::Value(Json::arrayValue); }},
        BadFile{"no section name", [](Json::Value& f) { BeamOf(f)["CPBeamSection"].removeMember("CPBeamSectionName"); }},
        BadFile{"no library flag", [](Json::Value& f) { BeamOf(f)["CPBeamSection"].removeMember("CPBeamSectionFromDLL"); }},
        BadFile{"user section without type",
                [](Json::Value& f) { BeamOf(f)["CPBeamSection"]["CPBeamSectionFromDLL"] = false; }},
        BadFile{"user section of another type",
                [](Json::Value& f) {
                    // Clearing the flag makes the import ask for a type, and 1 is not the 8 that a
                    // circular pipe is exported with.
                    BeamOf(f)["CPBeamSection"]["CPBeamSectionFromDLL"] = false;
                    BeamOf(f)["CPBeamSection"]["CPBeamSectionType"] = 1;
                }},
        BadFile{"user pipe without its fields",
                [](Json::Value& f) {
                    // The type is right this time, but the default beam's export has only a name
                    // and a flag for its library section, so the dimensions are absent.
                    BeamOf(f)["CPBeamSection"]["CPBeamSectionFromDLL"] = false;
                    BeamOf(f)["CPBeamSection"]["CPBeamSectionType"] = 8;
                }},
        BadFile{"no programs", [](Json::Value& f) { BeamOf(f).removeMember("CPBeamHangLinePro"); }},
        BadFile{"no program count", [](Json::Value& f) { BeamOf(f)["CPBeamHangLinePro"].removeMember("CPBeamHangLineProNum"); }},
        BadFile{"count 1e20", [](Json::Value& f) { BeamOf(f)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = 1e20; }},
        BadFile{"negative count", [](Json::Value& f) { BeamOf(f)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = -1; }},
        BadFile{"fractional count", [](Json::Value& f) { BeamOf(f)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = 1.5; }},
        BadFile{"text count", [](Json::Value& f) { BeamOf(f)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = "1"; }},
        BadFile{"a program of 1001 nodes",
                [](Json::Value& f) {
                    BeamOf(f)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = 1;
                    Json::Value& program = BeamOf(f)["CPBeamHangLinePro"]["1"];
                    program["CPBeamHangLineProName"] = "GX_9";
                    for (const char* key : {"CPBeamHangLineProSecLen", "CPBeamHangLineProLeft", "CPBeamHangLineProRight",
                                            "CPBeamHangLineProVertical"}) {
                        // All four lists are refilled to the same length, so this is not one of
                        // the incomplete programs that are merely left out. The lengths add up to
                        // 1000 times 10, the same 10000 as the half beam. What remains is the
                        // size, and it refuses the whole file.
                        program[key] = Json::Value(Json::arrayValue);
                        for (int i = 0; i < 1001; ++i)
                            program[key].append(std::string(key).ends_with("SecLen") ? Json::Value(i == 0 ? 0.0 : 10.0)
                                                                                   : Json::Value(false));
                    }
                }}),
    miru::testing::NamedByWhat());

TEST_F(PipeBeamTemplate, AHugeProgramCountReadsOnlyTheProgramsPresent) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    Json::Value file = miru::cpb::WriteTemplate(p);
    BeamOf(file)["CPBeamHangLinePro"]["CPBeamHangLineProNum"] = 1000000; // the largest count taken
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    // The 999999 numbers without an entry add no programs and do not make the file invalid.
    EXPECT_EQ(p.GetProgramNames(), std::vector<std::string>{"GX_1"});
}

// The numbers below the count that the file leaves out are skipped; the programs after the gap are read.
TEST_F(PipeBeamTemplate, AGapInTheProgramNumbersSkipsOnlyTheMissingNumbers) {
    MIRU_CirclePipeBeamParams p = Loaded(DefaultBeam());
    p.AddProgram();
    p.AddProgram();
    Json::Value file = miru::cpb::WriteTemplate(p);
    Json::Value& programs = BeamOf(file)["CPBeamHangLinePro"];
    // The copy must come before the removal. The file then holds 1, 2 and 7, with GX_3 under 7.
    programs["7"] = programs["3"];
    programs.removeMember("3");
    // A key with a leading zero is not the number 7. Were it read, GX_2 would turn up a second
    // time in the list below.
    programs["07"] = programs["2"];
    programs["CPBeamHangLineProNum"] = 7;
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    EXPECT_EQ(p.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2", "GX_3"}));
    // A number above the count is not read.
    programs["CPBeamHangLineProNum"] = 6;
    ASSERT_TRUE(miru::cpb::ReadTemplate(file, p));
    // GX_3 was in p from the import before, so its absence also shows that an import replaces the
    // program list and does not add to it.
    EXPECT_EQ(p.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
}

} // namespace
