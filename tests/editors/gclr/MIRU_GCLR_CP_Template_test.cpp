// The pipe ground-wire column template file: the export of a column-top column, that reading an export
// back gives the same values (user sections and programs included), that programs named like the editor's
// keep their objects, and that malformed files are refused whole, without a section looked up or made.
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include "editors/gclr/MIRU_GCLRLatticePrograms.h"
#include "sections/MIRU_Section.h"
#include "tests/editors/gclr/MIRU_GCLR_CP_fixture.h"

namespace miru::testing {
namespace {

namespace programs = miru::gclrprograms;

// Exercises Params::WriteTemplate and Params::ReadTemplate through JSON trees and text. Columns
// made by ListedGCLR supply the values to write and the editors to read into; Dump flattens a
// Params into one line, so a whole state can be compared at once. Sections live in the shared
// MIRU_SectionMgr, so the tests compare ListedSectionNames around a read to see that nothing was
// added. Refused files must leave both the dump and that list as they were.
class GCLRTemplate : public GCLRTest {
protected:
    // Makes a named section in the shared manager, where a later read can find it by name. Type 8
    // has to match the pipe class used here, and is also the type the export writes for pipes. The
    // setters are checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    static KX_ID UserPipe(const std::string& name, double diameter, double thickness) {
        const KX_ID id = MIRU_SectionMgr::Instance()->CreateUserSection(8);
        auto& pipe = ObjectOf<MIRU_SectionCirclePipe>(id);
        pipe.SetSectionName(name);
        pipe.SetBeUser(true);
        EXPECT_TRUE(pipe.SetDiameter(diameter));
        EXPECT_TRUE(pipe.SetThickness(thickness));
        return id;
    }
    // Each call gives a separate tree, so a test can damage one copy and parse the same text again
    // for the next case.
    static Json::Value Parse(const std::string& text) {
        Json::Value value;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(text, value)) << text;
        return value;
    }
    static std::string Text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return Json::writeString(builder, value);
    }
    // Sections appear by name only, so their sizes need checks of their own, and the shown rows
    // are left out. Numbers use %g, which keeps six significant digits.
    static std::string Dump(const Params& p) {
        std::string text = p.name + " " + strFmt("%g %g %g", p.vibration, p.shape, p.height) +
                           (p.groundColumn ? " gc" : " -") + (p.single ? " single" : " top") + " lengths";
        for (double l : p.lengths) text += " " + strFmt("%g", l);
        text += " column " + SectionNames({p.columnSec}).at(0) + " rods";
        for (const std::string& n : SectionNames(p.rodSecs)) text += " " + n;
        for (const GCLRHangLineProgramInfo& record : p.programs) {
            // The asterisk marks a record that already has a program object; without it the
            // program is still to be made.
            text += " | " + programs::Name(record) + (record.program.IsValid() ? "*" : "") + ":";
            for (const Row& row : record.rows) text += strFmt(" %g/%g/%d", row.height, row.angle, row.used ? 1 : 0);
        }
        return text;
    }
};

TEST_F(GCLRTemplate, ExportOfAColumnTopColumnWritesEveryKey) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    // A column-top column starts without rod segments; one segment gives the export a length and
    // an LRSections0 entry.
    p.SetSegmentCount(1);
    Json::Value value;
    p.WriteTemplate(value);
    // Keys come out in sorted order. The text also pins the number types: heights and angles are
    // written as 3000.0 and 90.0, counts and section types as integers.
    EXPECT_EQ("{\"MIRU_GCLR_CP\":{\"GCLR_CPHangLinePro\":{\"GCLR_CPHangLinePro1\":{"
              "\"GCLR_CPHangLineProBeHL\":[true,false,false,false],"
              "\"GCLR_CPHangLineProHeight\":[3000.0,3000.0,3000.0,3000.0],"
              "\"GCLR_CPHangLineProName\":\"GX_1\",\"GCLR_CPHangLineProRad\":[0.0,90.0,180.0,270.0]},"
              "\"GCLR_CPHangLineProNum\":1},"
              "\"GCLR_CPSection\":{\"GCSecFromDLL\":true,\"GCSecName\":\"D194X12.0\",\"GCSecType\":8,"
              "\"LRSections\":{\"LRSecNum\":1,\"LRSections0\":{\"LRSecFromDLL\":true,\"LRSecName\":\"D194X12.0\","
              "\"LRSecType\":8}}},"
              "\"MIRU_GCLR_CPFengZhen\":1.3,\"MIRU_GCLR_CPGCHeight\":3000.0,\"MIRU_GCLR_CPHasGC\":true,"
              "\"MIRU_GCLR_CPLengths\":[3000.0],\"MIRU_GCLR_CPName\":\"A\",\"MIRU_GCLR_CPSingle\":false,"
              "\"MIRU_GCLR_CPTiXing\":2.0}}",
              Text(value));
}

TEST_F(GCLRTemplate, ReadingAnExportGivesTheSameValues) {
    const KX_ID id = ListedGCLR("A", false);
    Params written = Params::FromObject(GCLR(id));
    written.columnSec = UserPipe("柱管", 325, 16);
    written.lengths = {2500, 3500};
    // The list in braces is built before the assignment, so the old first rod section is still
    // readable; the check avoids indexing an empty list.
    written.rodSecs = {UserPipe("针管", 159, 6), written.rodSecs.empty() ? KX_ID() : written.rodSecs[0]};
    written.FitRodSections();
    // Puts 4200 into GX_1 and into the shown rows. GX_2 is then added from the shown rows, so it
    // starts with the same height and with direction 0 in use.
    written.SetHeight(4200);
    (void)programs::Add(written.programs, written.rows);
    // Row 2 is the 180 direction. Marking it in GX_2 alone makes the two programs differ, so
    // mixed-up rows would show in the dump.
    written.programs[1].rows[2].used = true;
    Json::Value value;
    written.WriteTemplate(value);
    const std::string text = Text(value);

    // Into the editor of another column: the sections are found again by name, the user ones with their
    // sizes; GX_1 is new there, as is GX_2.
    const KX_ID other = ListedGCLR("B", true);
    // Column B is standalone, with no programs of its own, so neither program in the expected dump
    // carries an asterisk.
    Params read = Params::FromObject(GCLR(other));
    const std::vector<std::string> sections = ListedSectionNames();
    ASSERT_TRUE(read.ReadTemplate(Parse(text)));
    // An unchanged list shows that the user pipes were found by name and not created a second
    // time.
    EXPECT_EQ(sections, ListedSectionNames());
    EXPECT_EQ("A 1.3 2 4200 gc top lengths 2500 3500 column 柱管 rods 针管 D194X12.0"
              " | GX_1: 4200/0/1 4200/90/0 4200/180/0 4200/270/0"
              " | GX_2: 4200/0/1 4200/90/0 4200/180/1 4200/270/0",
              Dump(read));
    EXPECT_EQ(325.0, ObjectOf<MIRU_SectionCirclePipe>(read.columnSec).GetDiameter());
    EXPECT_EQ(159.0, ObjectOf<MIRU_SectionCirclePipe>(read.rodSecs[0]).GetDiameter());
    EXPECT_EQ((std::vector<std::string>{"GX_1", "GX_2"}), read.ProgramNames());

    // Into the editor of the column itself: its GX_1 keeps its object, GX_2 is to be made.
    Params again = Params::FromObject(GCLR(id));
    // The edits to written were never saved to the column, which still has just its own GX_1
    // object; the read has to match that one by name.
    ASSERT_TRUE(again.ReadTemplate(Parse(text)));
    ASSERT_EQ(2u, again.programs.size());
    EXPECT_EQ(GCLR(id).GetGJHangLineProgram().at(0), again.programs[0].program);
    EXPECT_FALSE(again.programs[1].program.IsValid());
}

TEST_F(GCLRTemplate, AColumnWithoutRodSegmentsReadsBack) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    Json::Value value;
    p.WriteTemplate(value);
    // A standalone column has three rod segments, so the empty lists expected below show that
    // reading replaces the old ones.
    Params read = Params::FromObject(GCLR(ListedGCLR("B", true)));
    ASSERT_TRUE(read.ReadTemplate(value));
    EXPECT_TRUE(read.lengths.empty());
    EXPECT_TRUE(read.rodSecs.empty());
    EXPECT_TRUE(read.groundColumn);
}

TEST_F(GCLRTemplate, MalformedFilesAreRefusedWholeAndIncompleteProgramsSkipped) {
    Params p = Params::FromObject(GCLR(ListedGCLR("A", false)));
    // One rod segment gives the cases below a first length to damage.
    p.SetSegmentCount(1);
    Json::Value good;
    p.WriteTemplate(good);
    const std::string text = Text(good);
    const struct {
        const char* what;
        void (*damage)(Json::Value&);
    } refused[] = {
        {"no root", [](Json::Value& v) { v.removeMember("MIRU_GCLR_CP"); }},
        {"a root that is no object", [](Json::Value& v) { v["MIRU_GCLR_CP"] = 5; }},
        {"a name that is a number", [](Json::Value& v) { v["MIRU_GCLR_CP"]["MIRU_GCLR_CPName"] = 1; }},
        {"a height that is a text", [](Json::Value& v) { v["MIRU_GCLR_CP"]["MIRU_GCLR_CPGCHeight"] = "3000"; }},
        {"no lengths", [](Json::Value& v) { v["MIRU_GCLR_CP"].removeMember("MIRU_GCLR_CPLengths"); }},
        {"a length that is a text", [](Json::Value& v) { v["MIRU_GCLR_CP"]["MIRU_GCLR_CPLengths"][0] = "x"; }},
        {"no section name", [](Json::Value& v) { v["MIRU_GCLR_CP"]["GCLR_CPSection"].removeMember("GCSecName"); }},
        {"a rod count that is no count",
         [](Json::Value& v) { v["MIRU_GCLR_CP"]["GCLR_CPSection"]["LRSections"]["LRSecNum"] = 1e20; }},
        {"no programs", [](Json::Value& v) { v["MIRU_GCLR_CP"].removeMember("GCLR_CPHangLinePro"); }},
        {"programs that are an array", [](Json::Value& v) { v["MIRU_GCLR_CP"]["GCLR_CPHangLinePro"] = Json::Value(Json::arrayValue); }},
        {"a program count of -1",
         [](Json::Value& v) { v["MIRU_GCLR_CP"]["GCLR_CPHangLinePro"]["GCLR_CPHangLineProNum"] = -1; }},
        // Sections the library does not know: taken, the column or a rod piece would have none.
        {"a column section unknown to the library",
         [](Json::Value& v) { v["MIRU_GCLR_CP"]["GCLR_CPSection"]["GCSecName"] = "D194Q12.0"; }},
        {"a rod section unknown to the library, after a column section made for the file",
         [](Json::Value& v) {
             Json::Value& s = v["MIRU_GCLR_CP"]["GCLR_CPSection"];
             // The column section is meant to be accepted and the rod section refused. If
             // D325X16.0 stayed in the library after the refusal, the section list compared in the
             // loop would differ.
             s["GCSecName"] = "D325X16.0";
             s["LRSections"]["LRSecNum"] = 1;
             s["LRSections"]["LRSections0"]["LRSecName"] = "D1X0.1";
             s["LRSections"]["LRSections0"]["LRSecFromDLL"] = true;
             s["LRSections"]["LRSections0"]["LRSecType"] = 8;
         }},
    };
    for (const auto& c : refused) {
        Json::Value value = Parse(text);
        c.damage(value);
        // The column is made before the dump and the section list are taken, so the comparisons
        // see only what ReadTemplate does.
        Params read = Params::FromObject(GCLR(ListedGCLR("B", true)));
        const std::string before = Dump(read);
        const std::vector<std::string> sections = ListedSectionNames();
        EXPECT_FALSE(read.ReadTemplate(value)) << c.what;
        EXPECT_EQ(before, Dump(read)) << c.what;
        EXPECT_EQ(sections, ListedSectionNames()) << c.what;
    }

    // A huge count with one entry reads the one entry; entries with a missing key, a wrong type or arrays
    // that agree in neither pair are skipped; a short flag array reads as false past its end.
    const struct {
        const char* what;
        void (*change)(Json::Value&);
        // The expected end of the dump, from the first program on.
        const char* programs;
    } taken[] = {
        {"count 2e9", [](Json::Value& v) { v["GCLR_CPHangLineProNum"] = 2000000000; }, " | GX_1: 3000/0/1 3000/90/0 3000/180/0 3000/270/0"},
        {"no flags", [](Json::Value& v) { v["GCLR_CPHangLinePro1"].removeMember("GCLR_CPHangLineProBeHL"); }, ""},
        {"heights that are texts", [](Json::Value& v) { v["GCLR_CPHangLinePro1"]["GCLR_CPHangLineProHeight"][1] = "a"; }, ""},
        {"a short flag array",
         [](Json::Value& v) { v["GCLR_CPHangLinePro1"]["GCLR_CPHangLineProBeHL"] = Json::Value(Json::arrayValue);
                              // One flag against four heights and four angles: the program is
                              // taken, and the three missing flags read as 0.
                              v["GCLR_CPHangLinePro1"]["GCLR_CPHangLineProBeHL"].append(true); },
         " | GX_1: 3000/0/1 3000/90/0 3000/180/0 3000/270/0"},
        {"neither pair agrees",
         [](Json::Value& v) { v["GCLR_CPHangLinePro1"]["GCLR_CPHangLineProRad"].resize(2);
                              // Leaves four heights, two angles and three flags, so no two of the
                              // arrays have the same length.
                              v["GCLR_CPHangLinePro1"]["GCLR_CPHangLineProBeHL"].resize(3); },
         ""},
    };
    for (const auto& c : taken) {
        Json::Value value = Parse(text);
        // The change gets the program node, not the root, which is why the keys in this table are
        // shorter.
        c.change(value["MIRU_GCLR_CP"]["GCLR_CPHangLinePro"]);
        Params read = Params::FromObject(GCLR(ListedGCLR("C", true)));
        ASSERT_TRUE(read.ReadTemplate(value)) << c.what;
        std::string dump = Dump(read);
        // Keeps the text from the first program on. Without a program, find returns npos, and
        // substr would throw for a start past the end; the size is used instead and gives an empty
        // tail.
        dump = dump.substr(std::min(dump.size(), dump.find(" |") == std::string::npos ? dump.size() : dump.find(" |")));
        EXPECT_EQ(c.programs, dump) << c.what;
    }
}

} // namespace
} // namespace miru::testing
