// The A-frame column dialog driven as a user would: scripted texts, cells of the height list, choices,
// the fire-wall "+", file answers, OK and Cancel. Each test compares the column, what the dialog showed
// and what the user saw.
#include "editors/acolumn/MIRU_Dlg_AColumn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign.h"
#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"
#include "editors/gclr/MIRU_Dlg_GCLR_CP.h"
#include "model/MIRU_GCLR_CP.h"
#include "tests/editors/acolumn/MIRU_AColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

class AColumnDialog : public AFrameTest {
protected:
    // Runs the dialog modally, consuming the queued answers, and returns its closing code. The
    // module state is switched first so that the dialog template is looked up in the module's
    // resources. The object id is read after closing and before the dialog goes out of scope.
    static INT_PTR Run(KX_ID id, KX_ID* result = nullptr) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_AColumn dlg(id, nullptr);
        const INT_PTR code = dlg.DoModal();
        if (result) *result = dlg.GetObjectID();
        return code;
    }
    // Keeps a modeless dialog open for as long as the object lives, so that a test can read
    // controls between steps. Modal runs show only the final result.
    struct Open {
        explicit Open(KX_ID id) : dlg(std::make_unique<MIRU_Dlg_AColumn>(id, nullptr)) {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_TRUE(dlg->Create(IDD_MIRU_ACOLUMN, nullptr));
        }
        ~Open() {
            // The window may already be gone when a test has closed the dialog itself, so the
            // handle is asked first.
            if (dlg->GetSafeHwnd()) dlg->DestroyWindow();
        }
        // Returns a copy of the control as it is at this moment, so it has to be asked for again
        // after each change. An unknown id fails the test and yields an empty view, which lets the
        // remaining checks run.
        host::win::ControlView Control(int id) const {
            for (const host::win::ControlView& c : host::win::controlsOf(dlg->GetSafeHwnd()))
                if (c.id == id) return c;
            ADD_FAILURE() << "no control " << id;
            return {};
        }
        std::unique_ptr<MIRU_Dlg_AColumn> dlg;
    };
    static MIRU_AColumn& Column(const KX_ID& id) { return ObjectOf<MIRU_AColumn>(id); }
    // Writes the component's members as "name=text", so that two states can be compared as a whole
    // and a difference shows the member's name. The import test relies on this form to drop
    // members by their prefix.
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj()))
            texts.push_back(name + "=" + text);
        return texts;
    }
    // Rows and columns count from 0. In the height list column 0 is the segment number and column
    // 1 the height, so row 0, column 1 is the first segment's height.
    static void Cell(int id, int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, id, row, column, text));
    }
};

TEST_F(AColumnDialog, ANewColumnShowsTheClassDefaultsAndItsPreview) {
    const KX_ID wall = ListedNew<MIRU_FireWall_RC>("W1");
    // An invalid id makes the dialog create a new column in place of editing one.
    Open open{KX_ID()};
    EXPECT_TRUE(open.dlg->IsNewObject());
    EXPECT_EQ("GZ_1", open.Control(IDC_AC_NAME).text);
    // The selection is an index from 0, so 2 stands for three segments and agrees with the three
    // heights below.
    EXPECT_EQ(2, open.Control(IDC_AC_SEGMENTS).selected);
    EXPECT_EQ((std::vector<std::string>{"1\t8000", "2\t8000", "3\t8000"}),
              open.Control(IDC_AC_HEIGHTS).items);
    EXPECT_EQ("150", open.Control(IDC_AC_TOPWIDTH).text);
    EXPECT_EQ("4000", open.Control(IDC_AC_ROOTOPENING).text);
    EXPECT_EQ("0", open.Control(IDC_AC_SOIL).text);
    EXPECT_EQ("200", open.Control(IDC_AC_BRACETOP).text);
    EXPECT_EQ("4000", open.Control(IDC_AC_BRACEBOTTOM).text);
    EXPECT_EQ("1.30", open.Control(IDC_AC_VIBRATION).text);
    EXPECT_EQ("2.00", open.Control(IDC_AC_SHAPE).text);
    EXPECT_EQ(1, open.Control(IDC_AC_HASGCLR).check);
    // The wall that exists is offered but not chosen: index 0 is 无, none. For the same reason the
    // preview holds the column and no wall.
    EXPECT_EQ((std::vector<std::string>{"无", "W1"}), open.Control(IDC_AC_FIREWALL).items);
    EXPECT_EQ(0, open.Control(IDC_AC_FIREWALL).selected);
    EXPECT_EQ(1u, open.Control(IDC_AC_GCLR).items.size());
    EXPECT_EQ(0, open.Control(IDC_AC_GCLR).selected);
    EXPECT_NE(std::string::npos, LastPreviewDump().find("人字柱"));
    EXPECT_EQ(std::string::npos, LastPreviewDump().find("防火墙柱"));
    (void)wall;
}

TEST_F(AColumnDialog, EveryEditRedrawsThePreviewAndOkWritesTheColumn) {
    // The log scope must be open before the counts below are taken, and it has to outlive the run
    // whose calls are counted.
    host::testing::CallLogScope recordCalls;
    const KX_ID wall = ListedNew<MIRU_FireWall_RC>("W1");
    Cell(IDC_AC_HEIGHTS, 0, 1, "9000");
    Set(IDC_AC_TOPWIDTH, "300");
    Set(IDC_AC_ROOTOPENING, "5000");
    Choose(IDC_AC_FIREWALL, "W1");
    Check(IDC_AC_HASGCLR, false);
    Set(IDC_AC_NAME, "A1");
    Ok();
    KX_ID id;
    const std::size_t before = host::testing::countCalls("libP4K::Clear");
    // The limit of six is the opening redraw plus the five edits before the name: one height, two
    // widths, the wall and the ground-wire check box. The typed name is left out of the count, so
    // the test does not demand a redraw for it.
    ASSERT_EQ(IDOK, Run(KX_ID(), &id));
    // One redraw at opening and one per edit at least.
    EXPECT_GE(host::testing::countCalls("libP4K::Clear") - before, 6u);
    EXPECT_EQ(Column(id).GetFrameName(), "A1");
    EXPECT_EQ(Column(id).GetLengthZs(), (std::vector<double>{9000, 8000, 8000}));
    EXPECT_EQ(Column(id).GetLengthXT(), 300);
    EXPECT_EQ(Column(id).GetLengthXB(), 5000);
    EXPECT_EQ(Column(id).GetFireWall_RC(), wall);
    EXPECT_FALSE(Column(id).GetHasExtra());
    // Clearing the check box also drops the reference to the ground-wire column, not just the
    // flag.
    EXPECT_FALSE(Column(id).GetGCLR().IsValid());
}

TEST_F(AColumnDialog, TheNameIsCheckedAndRefusedValuesKeepTheDialogOpen) {
    ListedNew<MIRU_AColumn>("TAKEN");
    // Each case holds the one bad entry, and the loop adds the rest of the script. Several texts
    // begin with a valid number: a reader that stops at the first odd character would take "12OO"
    // as 12 and "8,5" as 8, and one that accepts hexadecimal would take "0x10" as 16. The texts
    // "inf" and "nan" are included because the standard conversions accept them.
    const struct {
        const char* what;
        void (*answers)();
        const char* warning;
    } cases[] = {
        {"empty name", [] { Set(IDC_AC_NAME, ""); }, "人字柱名称不允许为空，请更改！"},
        {"taken name", [] { Set(IDC_AC_NAME, "TAKEN"); }, "人字柱名称已存在，请更改！"},
        {"zero height", [] { Cell(IDC_AC_HEIGHTS, 1, 1, "0"); }, "段高度不正确，请更改！"},
        {"zero root opening", [] { Set(IDC_AC_ROOTOPENING, "0"); }, "参数不正确，请更改！"},
        {"height with letters", [] { Cell(IDC_AC_HEIGHTS, 1, 1, "12OO"); }, "段高度不正确，请更改！"},
        {"height inf", [] { Cell(IDC_AC_HEIGHTS, 1, 1, "inf"); }, "段高度不正确，请更改！"},
        {"root opening hexadecimal", [] { Set(IDC_AC_ROOTOPENING, "0x10"); }, "参数不正确，请更改！"},
        {"soil with a comma", [] { Set(IDC_AC_SOIL, "8,5"); }, "参数不正确，请更改！"},
        {"top width crossing the legs", [] { Set(IDC_AC_TOPWIDTH, "-1e308"); }, "参数不正确，请更改！"},
        {"shape nan", [] { Set(IDC_AC_SHAPE, "nan"); }, "参数不正确，请更改！"},
        {"vibration inf", [] { Set(IDC_AC_VIBRATION, "inf"); }, "参数不正确，请更改！"},
        {"vibration abc", [] { Set(IDC_AC_VIBRATION, "abc"); }, "参数不正确，请更改！"},
    };
    for (const auto& c : cases) {
        c.answers();
        Ok();
        // The warning box appears while OK is handled, so its answer must follow Ok directly.
        // Cancel is then used up only if the dialog has stayed open; otherwise it remains queued
        // and TearDown reports it.
        Box();
        Cancel();
        // Both counts are taken anew for every case, because the column named TAKEN already exists
        // and many cases share one warning text in a transcript that keeps growing.
        const std::size_t columns = CountOf<MIRU_AColumn>();
        const std::size_t seen = Seen(c.warning);
        EXPECT_EQ(IDCANCEL, Run(KX_ID())) << c.what;
        EXPECT_EQ(Seen(c.warning), seen + 1) << c.what;
        // The cancelled new column is gone again.
        EXPECT_EQ(CountOf<MIRU_AColumn>(), columns) << c.what;
    }
}

TEST_F(AColumnDialog, ABadTextKeepsTheEditedColumnAsItWasAndACorrectedOneIsTaken) {
    const KX_ID id = ListedNew<MIRU_AColumn>("A1");
    const std::vector<std::string> before = Texts(id);
    Set(IDC_AC_SOIL, "12OO");
    Ok();
    Box();
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(id));
    EXPECT_EQ(Texts(id), before);
    // The second script enters the same bad text and then mends it within one run, which works
    // only because the refused OK left the dialog open. The blanks around 1200 are accepted and
    // not treated as part of a wrong number.
    Set(IDC_AC_SOIL, "12OO");
    Ok();
    Box();
    Set(IDC_AC_SOIL, " 1200 ");
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ(Column(id).GetLengthSoil(), 1200);
}

TEST_F(AColumnDialog, CancelRestoresAnEditedColumnExactly) {
    const KX_ID id = ListedNew<MIRU_AColumn>("A1");
    // The snapshot covers the members as a whole, so an edit that Cancel forgot to undo is caught
    // even for a value this test does not name.
    const std::vector<std::string> before = Texts(id);
    Cell(IDC_AC_HEIGHTS, 0, 1, "9000");
    Choose(IDC_AC_SEGMENTS, "2");
    Set(IDC_AC_TOPWIDTH, "300");
    Check(IDC_AC_HASBRACE, false);
    // The reset stands among the edits, so Cancel has to return to the state at opening across it,
    // whatever the reset has overwritten.
    Click(IDC_AC_RESET);
    Set(IDC_AC_NAME, "B");
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(id));
    EXPECT_EQ(Texts(id), before);
}

TEST_F(AColumnDialog, CancelOfANewColumnTakesBackWhatItsDefaultsMadeButNotAWallMadeWithPlus) {
    // Taken before the dialog runs, so the sections made for the new column's defaults would show
    // up as a surplus at the end.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    // The click opens the wall dialog inside the column dialog. The name and Ok belong to the
    // inner one, and the Cancel after them to the column's.
    Click(IDC_AC_ADDFIREWALL);
    Set(IDC_FW_NAME, "W+");
    Ok();
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(KX_ID()));
    EXPECT_EQ(CountOf<MIRU_AColumn>(), 0u);
    // The default pipe ground-wire column and the column's default sections went with it; the wall made
    // through "+" is a component of its own and stays listed, with its rectangle sections.
    EXPECT_EQ(CountOf<MIRU_GCLR_CP>(), 0u);
    std::vector<KX_ID> walls;
    MIRU_GJMgr::Instance()->Filter(walls, MIRU_FireWall_RC::RTTI(), false);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(ObjectOf<MIRU_FireWall_RC>(walls[0]).GetFrameName(), "W+");
    // The five additional sections are those of the kept wall. A higher number would mean that
    // sections of the cancelled column were left behind.
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections + 5);
}

TEST_F(AColumnDialog, TheFireWallPlusListsTheNewWallLastButNoneAndChoosesIt) {
    ListedNew<MIRU_FireWall_RC>("W1");
    Open open{KX_ID()};
    // Queued before the click because the wall dialog runs modally inside userClick and needs its
    // answer there.
    Ok();
    ASSERT_TRUE(host::win::userClick(open.dlg->GetSafeHwnd(), IDC_AC_ADDFIREWALL));
    // At opening 无 stands first; after the "+" it has moved to the end and the new wall stands
    // just before it. The new wall is therefore index 1 of three.
    EXPECT_EQ((std::vector<std::string>{"W1", "FHQ_1", "无"}), open.Control(IDC_AC_FIREWALL).items);
    EXPECT_EQ(1, open.Control(IDC_AC_FIREWALL).selected);
    // The working parameters already hold the new wall, before the column dialog itself is
    // confirmed.
    EXPECT_EQ(ObjectOf<MIRU_FireWall_RC>(open.dlg->Params().fireWall).GetFrameName(), "FHQ_1");
    // The preview shows the column on the new wall.
    EXPECT_NE(std::string::npos, LastPreviewDump().find("防火墙柱"));
}

// The ground-wire "+" with the pipe kind makes a column-top column with its ground-wire part of 3000 hung
// by "GX_1" and no rod, which the column then carries.
TEST_F(AColumnDialog, TheGroundWirePlusMakesAPipeGroundWirePartWithItsProgram) {
    KX_ID id;
    // The script passes through nested dialogs. The click on the kind needs no Ok of its own, the
    // name and the first Ok belong to the ground-wire dialog, and the second Ok closes the column
    // dialog.
    Click(IDC_AC_ADDGCLR);
    Click(10127); // 圆管
    Set(IDC_GCLRCP_NAME, "BLZ_TOP");
    Ok();
    Ok();
    ASSERT_EQ(IDOK, Run(KX_ID(), &id));
    const KX_ID made = Column(id).GetGCLR();
    // Asks for exactly this class, so that the cast to it below is justified and a different kind
    // of ground-wire column fails here.
    ASSERT_TRUE(made.IsExactly(MIRU_GCLR_CP::RTTI()));
    const MIRU_GCLR_CP& gclr = ObjectOf<MIRU_GCLR_CP>(made);
    EXPECT_EQ("BLZ_TOP", gclr.GetFrameName());
    EXPECT_FALSE(gclr.GetSingle());
    EXPECT_TRUE(gclr.GetGroundColumnExist());
    EXPECT_EQ(3000.0, gclr.GetGCHeight());
    EXPECT_TRUE(gclr.GetLRLengthZs().empty());
    EXPECT_EQ((std::vector<std::string>{"GX_1"}), gclr.GetProgramNames());
}

TEST_F(AColumnDialog, SectionChoicesApplyOnlyAfterOk) {
    const KX_ID id = ListedNew<MIRU_AColumn>("A1");
    // The section is made and named before the dialog opens, so that "P1" can be found among the
    // offered pipes.
    const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(8);
    ObjectOf<MIRU_SectionCirclePipe>(user).SetSectionName("P1");
    ObjectOf<MIRU_SectionCirclePipe>(user).SetBeUser(true);
    ASSERT_TRUE(ObjectOf<MIRU_SectionCirclePipe>(user).SetDiameter(300));
    ASSERT_TRUE(ObjectOf<MIRU_SectionCirclePipe>(user).SetThickness(10));
    // Cancel in the section dialog keeps the working sections; OK there takes the choices.
    Click(IDC_AC_SECTIONS);
    Choose(IDC_ACSECTION_COLUMN, "P1");
    Cancel();
    Click(IDC_AC_SECTIONS);
    Choose(IDC_ACSECTION_BRACE, "P1");
    // Row 0 of the grid is its header and column 0 the joint, so row 2, column 1 is the main
    // diaphragm at the second joint. That is why P1 comes second in the main sections below.
    Cell(IDC_ACSECTION_GRID, 2, 1, "P1");
    // This Ok closes the section dialog and the next one the column dialog. The choices reach the
    // column only when both are confirmed.
    Ok();
    Ok();
    ASSERT_EQ(IDOK, Run(id));
    // The legs keep the default pipe because P1 was chosen for them in the round that ended with
    // Cancel. Had that choice leaked into the working sections, the second round would have
    // carried it along.
    EXPECT_EQ(SectionName(Column(id).GetColumnSec()), "D325X16.0");
    EXPECT_EQ(SectionName(Column(id).GetBraceSec()), "P1");
    EXPECT_EQ(SectionNames(Column(id).GetBeamSecMain()), (std::vector<std::string>{"D325X16.0", "P1"}));
    EXPECT_EQ(SectionNames(Column(id).GetBeamSecSub()), (std::vector<std::string>{"L70X6", "L70X6"}));
}

TEST_F(AColumnDialog, ExportThenImportGivesTheSameColumnAndABadFileChangesNothing) {
    const KX_ID id = ListedNew<MIRU_AColumn>("A1");
    Cell(IDC_AC_HEIGHTS, 0, 1, "9500");
    Set(IDC_AC_TOPWIDTH, "260");
    Click(IDC_AC_EXPORT);
    File(PathOf("a.miru_ac.config"));
    Ok();
    ASSERT_EQ(IDOK, Run(id));
    // Taken after OK, so the snapshot holds the same height and width that the export wrote.
    const std::vector<std::string> exported = Texts(id);

    const KX_ID other = ListedNew<MIRU_AColumn>("A2");
    // The text breaks off before its closing braces, so it is not valid JSON. It is written before
    // the run because the dialog reads it while the answers are being consumed.
    std::ofstream(PathOf("bad.miru_ac.config")) << "{\"MIRU_AColumn\": {\"AColumnName\": 5";
    // Three imports follow in one run: malformed, missing and good. Each of the first two ends in
    // one box and leaves the dialog usable, otherwise the answers after it could not be consumed.
    Click(IDC_AC_IMPORT);
    File(PathOf("bad.miru_ac.config"));
    Box();
    Click(IDC_AC_IMPORT);
    File(PathOf("missing.miru_ac.config"));
    Box();
    Click(IDC_AC_IMPORT);
    File(PathOf("a.miru_ac.config"));
    // The name is typed after the import, whatever name the import leaves. "A1" belongs to the
    // first column, and OK refuses a name that is taken.
    Set(IDC_AC_NAME, "A2");
    Ok();
    ASSERT_EQ(IDOK, Run(other));
    EXPECT_EQ(Seen("模板文件读取失败，文件内容不正确！"), 1u);
    EXPECT_EQ(Seen("模板文件读取失败，文件不存在或无法读取！"), 1u);
    std::vector<std::string> imported = Texts(other);
    std::vector<std::string> expected = exported;
    // Name, ids and placements are the column's own; the ground-wire column and wall do not travel.
    for (auto* texts : {&imported, &expected})
        std::erase_if(*texts, [](const std::string& t) {
            return t.starts_with("FrameName=") || t.starts_with("FrameID=") || t.starts_with("GCLR=") ||
                   t.starts_with("FireWall_RC=");
        });
    EXPECT_EQ(imported, expected);
    // A check against fixed numbers: it shows that the edited height came through the file, and
    // that the two snapshots are not equal merely because both hold defaults.
    EXPECT_EQ(Column(other).GetLengthZs(), (std::vector<double>{9500, 8000, 8000}));
}

} // namespace
} // namespace miru::testing
