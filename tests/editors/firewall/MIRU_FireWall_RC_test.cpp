// The fire wall's working values and editor: list texts, the write through the setters, the section sizes
// that never resize a shared section, the grade written at once and put back by Cancel, the template file
// with its refusals, and the golden elevation of the default wall.
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "tests/editors/acolumn/MIRU_AColumn_fixture.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using Params = MIRU_FireWallParams;

// The dialogs are modal, so a test queues the user's actions first and then calls Run, which plays
// them in that order. A dialog opened from the wall dialog takes its actions from the same queue:
// after a click on the sections button, the next Ok belongs to the sizes dialog and a further one
// is needed for the wall.
class FireWallEditor : public AFrameTest {
protected:
    static MIRU_FireWall_RC& Wall(const KX_ID& id) { return ObjectOf<MIRU_FireWall_RC>(id); }
    // The module state is switched first so that MFC looks for the dialog template in the module's
    // own resources. The id is read after DoModal and before the dialog goes out of scope; for a
    // new wall this is how the test learns its id.
    static INT_PTR Run(KX_ID id, KX_ID* result = nullptr) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_FireWall_RC dlg(id, nullptr);
        const INT_PTR code = dlg.DoModal();
        if (result) *result = dlg.GetObjectID();
        return code;
    }
    // The texts cover the members the snapshot gives, so comparing two results shows a change in a
    // member the test did not think of.
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj()))
            texts.push_back(name + "=" + text);
        return texts;
    }
    // Name and real dimensions are given together, so a section renamed without being resized, or
    // the reverse, is noticed. An id that is no rectangle gives "?".
    static std::string Size(const KX_ID& section) {
        MIRU_ObjPtr<MIRU_SectionRectangle> r(section);
        return r.Ptr() ? r->GetSectionName() + " " + strFmt("%gx%g", r->GetBoxWidth(), r->GetBoxHeight())
                       : "?";
    }
    // An empty indentation gives JSON on one line, which suits both direct comparison and writing
    // the template files.
    static std::string Text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return Json::writeString(builder, value);
    }
};

TEST_F(FireWallEditor, ANewWallShowsItsDefaultsAndOkWritesTheTypedValues) {
    // The star form repeats a value: "5000*2" is stored as two spacings of 5000.
    Set(IDC_FW_SPACINGS, "5000*2");
    Set(IDC_FW_STOREYS, "3500,2500");
    Set(IDC_FW_SOIL, "800");
    Check(IDC_FW_HASTIEBEAM, false);
    Set(IDC_FW_SHAPE, "1.4");
    Choose(IDC_FW_GRADE, "C40");
    Set(IDC_FW_NAME, "W1");
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(KX_ID(), &id));
    EXPECT_EQ(
        MemberTextsOf(id, {"FrameName", "LengthXs", "LengthZs", "LengthZSoil", "HasL0Beam", "ConcreteGrade"}),
        (std::vector<std::string>{"W1", "5000.;5000.;", "3500.;2500.;", "800.", "false", "40"}));
    // Only the shape factor was typed; the vibration factor of 1.3 is the value the new wall came
    // with.
    double shape = 0, vibration = 0;
    Wall(id).GetLoadWind(shape, vibration);
    EXPECT_EQ(shape, 1.4);
    EXPECT_EQ(vibration, 1.3);
}

TEST_F(FireWallEditor, RefusedValuesAndNamesKeepTheDialogOpen) {
    // This wall gives the name to clash with. It is also the single wall expected after every
    // case, so a cancelled new wall left behind would raise the count to 2.
    ListedNew<MIRU_FireWall_RC>("TAKEN");
    // A row queues one bad entry and names the warning it must bring. "12OO" ends in letters, not
    // zeros, and "8,5" is refused in a field for a single number although a comma separates values
    // in the spacings.
    const struct {
        const char* what;
        void (*answers)();
        const char* warning;
    } cases[] = {
        {"empty name", [] { Set(IDC_FW_NAME, ""); }, "防火墙名称不允许为空，请更改！"},
        {"taken name", [] { Set(IDC_FW_NAME, "TAKEN"); }, "防火墙名称已存在，请更改！"},
        {"no spacings", [] { Set(IDC_FW_SPACINGS, ""); }, "参数不正确，请更改！"},
        {"zero soil", [] { Set(IDC_FW_SOIL, "0"); }, "参数不正确，请更改！"},
        {"zero tie-beam level with the tie beam", [] { Set(IDC_FW_TIELEVEL, "0"); }, "参数不正确，请更改！"},
        {"soil with letters", [] { Set(IDC_FW_SOIL, "12OO"); }, "参数不正确，请更改！"},
        {"soil with a comma", [] { Set(IDC_FW_SOIL, "8,5"); }, "参数不正确，请更改！"},
        {"tie level nan", [] { Set(IDC_FW_TIELEVEL, "nan"); }, "参数不正确，请更改！"},
        {"spacing no number", [] { Set(IDC_FW_SPACINGS, "4000,abc"); }, "参数不正确，请更改！"},
        {"spacing count cut", [] { Set(IDC_FW_SPACINGS, "4000*1000000"); }, "参数不正确，请更改！"},
        {"storey with a blank", [] { Set(IDC_FW_STOREYS, "1 200"); }, "参数不正确，请更改！"},
        {"shape nan", [] { Set(IDC_FW_SHAPE, "nan"); }, "参数不正确，请更改！"},
        {"vibration inf", [] { Set(IDC_FW_VIBRATION, "inf"); }, "参数不正确，请更改！"},
        {"vibration empty", [] { Set(IDC_FW_VIBRATION, ""); }, "参数不正确，请更改！"},
    };
    for (const auto& c : cases) {
        // The order is the bad entry, OK, the answer to the warning box, then Cancel. A result of
        // IDCANCEL therefore proves that OK did not close the dialog.
        c.answers();
        Ok();
        Box();
        Cancel();
        // Many cases share one warning text, so the test compares with the count before the run
        // and expects exactly one more.
        const std::size_t seen = Seen(c.warning);
        EXPECT_EQ(IDCANCEL, Run(KX_ID())) << c.what;
        EXPECT_EQ(Seen(c.warning), seen + 1) << c.what;
        EXPECT_EQ(CountOf<MIRU_FireWall_RC>(), 1u) << c.what;
    }
}

TEST_F(FireWallEditor, ALevelGreyedOutWithTheTieBeamOffIsNotRefused) {
    // The level edit is disabled without the tie beam: a level it holds that the wall would refuse cannot
    // be mended there, so OK takes the wall without the tie beam and keeps the stored level.
    const KX_ID id = ListedNew<MIRU_FireWall_RC>("A");
    // With the tie beam on, a level of 0 is refused. It is typed before the box is cleared because
    // the edit is disabled afterwards.
    Set(IDC_FW_TIELEVEL, "0");
    Check(IDC_FW_HASTIEBEAM, false);
    Ok();
    ASSERT_EQ(IDOK, Run(id));
    EXPECT_EQ(MemberTextsOf(id, {"HasL0Beam", "L0BOffsetZ"}), (std::vector<std::string>{"false", "100."}));
}

TEST_F(FireWallEditor, ThePreviewKeepsTheUsersViewAfterOpening) {
    const KX_ID id = ListedNew<MIRU_FireWall_RC>("A");
    Set(IDC_FW_SPACINGS, "3000,4500");
    Set(IDC_FW_SOIL, "800");
    Check(IDC_FW_HASTIEBEAM, false);
    Click(IDC_FW_RESET);
    Cancel();
    ASSERT_EQ(IDCANCEL, Run(id));
    // The last preview in the list belongs to the dialog just closed; its record can still be
    // read.
    const host::p4k::View& preview = *host::p4k::previews().back();
    // More than four batches means that the four actions above led to redraws beyond the one on
    // opening. With the camera set once and one zoom, those redraws left the user's view alone.
    EXPECT_GT(preview.batches, 4);
    ASSERT_EQ(preview.cameraCalls.size(), 1u);
    EXPECT_EQ(preview.cameraCalls.front().view, 0);
    EXPECT_EQ(preview.zoomAlls, 1);
}

TEST_F(FireWallEditor, SectionSizesGiveTheWallItsOwnRectangleAndLeaveSharedOnesAlone) {
    const KX_ID a = ListedNew<MIRU_FireWall_RC>("A");
    const KX_ID b = ListedNew<MIRU_FireWall_RC>("B");
    // Both walls start with the same section object, which is what makes resizing it in place
    // wrong for the other wall.
    const KX_ID shared = Wall(a).GetSecColumnEdge();
    ASSERT_EQ(shared, Wall(b).GetSecColumnEdge());
    Click(IDC_FW_SECTIONS);
    // The size fields come in pairs of width and height: offsets 0 and 1 are the edge column, and
    // offset 2 is the width of the middle column.
    Set(IDC_FWSEC_FIRST, "700");
    Set(IDC_FWSEC_FIRST + 1, "700");
    Set(IDC_FWSEC_FIRST + 2, "abc"); // no number: the sizes dialog warns, stays open and writes nothing
    Ok();
    Box();
    Set(IDC_FWSEC_FIRST + 2, "8,5");
    Ok();
    Box();
    Ok();  // the middle width left as "8,5" is still refused: Cancel ends the sizes dialog
    Box();
    Cancel();
    // This Ok goes to the wall dialog, since the Cancel before it has closed the sizes dialog.
    Ok();
    const std::size_t seen = Seen("参数不正确，请更改！");
    ASSERT_EQ(IDOK, Run(a));
    // Three refusals are expected: one for "abc" and two for "8,5", which was confirmed twice.
    EXPECT_EQ(Seen("参数不正确，请更改！"), seen + 3);
    // The two values of 700 were good but stood beside a bad one, so the sizes are taken together
    // or not at all.
    EXPECT_EQ(Size(Wall(a).GetSecColumnEdge()), "600X600 600x600") << "a refused size changes nothing";
    Click(IDC_FW_SECTIONS);
    Set(IDC_FWSEC_FIRST, "700");
    Set(IDC_FWSEC_FIRST + 1, "700");
    Ok();
    Ok();
    ASSERT_EQ(IDOK, Run(a));
    // The section name follows the new size, and the sizes that were not typed stay as they were.
    EXPECT_EQ(Size(Wall(a).GetSecColumnEdge()), "700X700 700x700");
    EXPECT_EQ(Size(Wall(a).GetSecColumnMid()), "500X500 500x500");
    EXPECT_EQ(Size(Wall(b).GetSecColumnEdge()), "600X600 600x600");
    // The shared section still measures 600x600: the first wall was given another section rather
    // than having this one resized.
    EXPECT_EQ(Size(shared), "600X600 600x600");
}

TEST_F(FireWallEditor, CancelPutsBackTheGradeAndSizesChosenWhileTheDialogWasOpen) {
    const KX_ID id = ListedNew<MIRU_FireWall_RC>("A");
    const std::vector<std::string> before = Texts(id);
    Choose(IDC_FW_GRADE, "C45");
    Click(IDC_FW_SECTIONS);
    Set(IDC_FWSEC_FIRST + 4, "350");
    // This Ok accepts the new size in the sizes dialog, so the outer Cancel has to undo a change
    // that was already confirmed.
    Ok();
    Set(IDC_FW_STOREYS, "4000");
    Click(IDC_FW_RESET);
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(id));
    // All member texts are compared, which covers the grade, the section and the storeys at once.
    EXPECT_EQ(Texts(id), before);
}

TEST_F(FireWallEditor, ExportThenImportGivesTheSameWallAndBadFilesChangeNothing) {
    const KX_ID a = ListedNew<MIRU_FireWall_RC>("A");
    Set(IDC_FW_SPACINGS, "3000,4500");
    Choose(IDC_FW_GRADE, "C35");
    Click(IDC_FW_SECTIONS);
    Set(IDC_FWSEC_FIRST + 8, "320");
    Ok();
    // The export comes before the final Ok, so the file is written from the values in the open
    // dialog, including the 320 just set.
    Click(IDC_FW_EXPORT);
    File(PathOf("w.miru_firewall_rc.config"));
    Ok();
    ASSERT_EQ(IDOK, Run(a));

    Json::Value written;
    ASSERT_TRUE(qFileToJson(written, AStrToWStr(PathOf("w.miru_firewall_rc.config"))));
    // The exact number of members catches a key that is added to the file or dropped from it.
    EXPECT_EQ(written["MIRU_FireWall_Rc"].getMemberNames().size(), 14u);
    // Offset 8 is the width of the base beam, so the pair is the new 320 with the unchanged height
    // 500.
    EXPECT_EQ(Text(written["MIRU_FireWall_Rc"]["FireWall_RC_BeamBase"]), "[320.0,500.0]");

    const KX_ID b = ListedNew<MIRU_FireWall_RC>("B");
    const std::vector<std::string> bBefore = Texts(b);
    const struct {
        const char* name;
        const char* text;
    } bad[] = {
        {"truncated", "{\"MIRU_FireWall_Rc\": {\"FireWall_RCName\": \"x\""},
        {"missing key", nullptr},
        {"wrong type", nullptr},
    };
    // The other two bad files are made from the good export, so each has a single fault: a missing
    // key here, and below a text where an array of sizes belongs.
    Json::Value missing = written;
    missing["MIRU_FireWall_Rc"].removeMember("FireWall_RC_BeamBase");
    Json::Value wrongType = written;
    wrongType["MIRU_FireWall_Rc"]["FireWall_RC_EdgeCol"] = "600";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // dialog reads it.
    std::ofstream(PathOf("bad0.miru_firewall_rc.config")) << bad[0].text;
    std::ofstream(PathOf("bad1.miru_firewall_rc.config")) << Text(missing);
    std::ofstream(PathOf("bad2.miru_firewall_rc.config")) << Text(wrongType);
    for (int i = 0; i < 3; ++i) {
        Click(IDC_FW_IMPORT);
        File(PathOf("bad" + std::to_string(i) + ".miru_firewall_rc.config"));
        Box();
    }
    // The dialog is accepted after the three refusals. The wall is nevertheless unchanged, which
    // shows that a bad file leaves the dialog's values alone too.
    Ok();
    ASSERT_EQ(IDOK, Run(b));
    EXPECT_EQ(Seen("模板文件读取失败，文件内容不正确！"), 3u);
    EXPECT_EQ(Texts(b), bBefore);

    // A size array that lacks an element is taken; the size it lacks reads as 0 and is refused, so that
    // dimension stays as it is.
    Json::Value shortPairs = written;
    // With [550] the width becomes 550 and the missing height keeps its 500. The empty array for
    // the top beam keeps both of its sizes, 300 and 600.
    shortPairs["MIRU_FireWall_Rc"]["FireWall_RC_MidCol"] = Json::Value(Json::arrayValue);
    shortPairs["MIRU_FireWall_Rc"]["FireWall_RC_MidCol"].append(550.0);
    shortPairs["MIRU_FireWall_Rc"]["FireWall_RC_BeamTop"] = Json::Value(Json::arrayValue);
    std::ofstream(PathOf("short.miru_firewall_rc.config")) << Text(shortPairs);
    const KX_ID c = ListedNew<MIRU_FireWall_RC>("C");
    Click(IDC_FW_IMPORT);
    File(PathOf("short.miru_firewall_rc.config"));
    // The name is typed after the import so that the wall ends with one of its own; OK refuses a
    // name already in use.
    Set(IDC_FW_NAME, "C");
    Ok();
    ASSERT_EQ(IDOK, Run(c));
    // The count is still 3, so the short arrays brought no further refusal.
    EXPECT_EQ(Seen("模板文件读取失败，文件内容不正确！"), 3u);
    EXPECT_EQ(Size(Wall(c).GetSecColumnMid()), "550X500 550x500");
    EXPECT_EQ(Size(Wall(c).GetSecBeamTop()), "300X600 300x600");
    EXPECT_EQ(Size(Wall(c).GetSecBeamBase()), "320X500 320x500");
    EXPECT_EQ(MemberTextsOf(c, {"LengthXs", "ConcreteGrade"}), (std::vector<std::string>{"3000.;4500.;", "35"}));

    Click(IDC_FW_IMPORT);
    File(PathOf("w.miru_firewall_rc.config"));
    Set(IDC_FW_NAME, "B");
    Ok();
    ASSERT_EQ(IDOK, Run(b));
    std::vector<std::string> ta = Texts(a);
    std::vector<std::string> tb = Texts(b);
    // The names differ on purpose and are taken out before the comparison; everything else must
    // agree after the round trip.
    for (auto* texts : {&ta, &tb})
        std::erase_if(*texts, [](const std::string& t) { return t.starts_with("FrameName="); });
    EXPECT_EQ(ta, tb);
}

TEST_F(FireWallEditor, TheDefaultWallDrawsItsGoldenElevation) {
    TestPreview preview;
    // The values are taken from a new wall once, and the cases below edit copies of them without
    // touching the wall.
    const Params p = Params::FromObject(Wall(NewInDocument<MIRU_FireWall_RC>()));
    const std::string dump = preview.Draw([&] { p.DrawPreview(); });
    EXPECT_EQ(Golden("firewall/golden/default_preview.txt", dump), dump);
    // The picture goes to the temporary directory for viewing; no check depends on it.
    std::ofstream(::testing::TempDir() + "firewall_default_preview.svg")
        << host::p4k::svgPicture(*host::p4k::currentPreview());
    // Turning the tie beam off removes one of the three beams and no column. A soil depth of 10000
    // is the last one drawn; at 10001, as with empty spacings or a storey of 0, no column or beam
    // is drawn.
    const struct {
        const char* what;
        void (*edit)(Params&);
        std::size_t columns, beams;
    } cases[] = {
        {"defaults", [](Params&) {}, 8, 3},
        {"no tie beam", [](Params& q) { q.hasTieBeam = false; }, 8, 2},
        {"soil 10000 still drawn", [](Params& q) { q.soil = 10000; }, 8, 3},
        {"soil 10001", [](Params& q) { q.soil = 10001; }, 0, 0},
        {"empty spacings", [](Params& q) { q.SetSpacingText(""); }, 0, 0},
        {"a zero storey", [](Params& q) { q.SetStoreyText("3000,0"); }, 0, 0},
    };
    for (const auto& c : cases) {
        Params q = p;
        c.edit(q);
        const std::string d = preview.Draw([&] { q.DrawPreview(); });
        EXPECT_EQ(TestPreview::On(d, "防火墙柱"), c.columns) << c.what;
        EXPECT_EQ(TestPreview::On(d, "防火墙梁"), c.beams) << c.what;
    }
}

} // namespace
} // namespace miru::testing
