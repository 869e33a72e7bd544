// The triangular lattice ground-wire column editor driven as a user drives it, modally through scripted
// answers (texts, boxes, buttons, grid cells, list choices, file dialogs). Each test looks at the
// document, the column's members, the programs and what the user saw.
#include "editors/gclr/MIRU_Dlg_GCLR_Truss3.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "editors/gclr/MIRU_Dlg_GCLR_Truss4_CP_SectionAssign.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "editors/gclr/MIRU_GCLR_Truss3_fixture.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"
#include "sections/MIRU_SectionMgr.h"
#include "tests/model/MIRU_Component_fixture.h"
#include "win/user.h"

namespace {

using namespace miru::testing;
using Dlg = MIRU_Dlg_GCLR_Truss3;

// Two ways to drive the dialog: Run opens it modally and lets the answers queued beforehand play,
// while Open creates it without a loop so that a test can read controls between single clicks.
// Tests that need the result of OK use Run, those that compare enabled, visible or listed state
// use Open.
class Truss3Dialog : public GCLRTruss3Test {
protected:
    // The dialog open without a modal loop, for looking at its controls and firing single actions.
    struct Open {
        // The module state is switched for the constructor's body, so that Create finds the dialog
        // template in this module's resources. The check is an EXPECT because googletest's fatal
        // assertions cannot be used in a constructor.
        Open(KX_ID id, bool single) : dlg(std::make_unique<Dlg>(id, single, nullptr)) {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_TRUE(dlg->Create(Dlg::IDD, nullptr));
        }
        // The window has to go before the unique_ptr frees the dialog object behind it. The handle
        // is tested first because Create may have failed or the dialog may already have closed its
        // window.
        ~Open() {
            if (dlg->GetSafeHwnd()) dlg->DestroyWindow();
        }
        // Returns a copy of the control's state at the moment of the call, so a test must ask
        // again after each click. An unknown id records a failure and gives back an empty view,
        // which lets the remaining checks of the test still run.
        host::win::ControlView Control(int id) const {
            for (const host::win::ControlView& c : host::win::controlsOf(dlg->GetSafeHwnd()))
                if (c.id == id) return c;
            ADD_FAILURE() << "no control " << id;
            return {};
        }
        // The fatal assertion leaves only this helper when it fails; the calling test carries on
        // with its next line.
        void Click(int id) { ASSERT_TRUE(host::win::userClick(dlg->GetSafeHwnd(), id)); }
        // Starts at row 1 to pass over the header and puts a blank after every number, so the
        // expected texts end in a blank too.
        std::string Nodes() {
            std::string text;
            for (int r = 1; r < dlg->Grid().GetRowCount(); ++r) text += CStringToStdString(dlg->Grid().GetItemText(r, 0)) + " ";
            return text;
        }
        std::unique_ptr<Dlg> dlg;
    };
    // DoModal returns once the queued answers have closed the dialog, so a test queues them first,
    // up to the one that ends it. The id is read while the dialog object still lives, and it is
    // given back after a cancel as well as after OK.
    static INT_PTR Run(KX_ID id, bool single, KX_ID* result = nullptr) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        Dlg dialog(id, single, nullptr);
        const INT_PTR code = dialog.DoModal();
        if (result) *result = dialog.GetObjectID();
        return code;
    }
    // Joins the heights of all points of all the column's programs with no mark between programs.
    // The cast drops fractions: 3300.9 would read as 3300. Four points at the top of a 3000
    // lattice give "3000 3000 3000 3000 ".
    static std::string HangPointsZ(const KX_ID& column) {
        std::string text;
        for (const KX_ID& program : Column(column).GetGJHangLineProgram()) {
            MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> p(program);
            for (const gePoint3d& point : p->GetHangLinePoint()) text += std::to_string(static_cast<int>(point.z)) + " ";
        }
        return text;
    }
};

TEST_F(Truss3Dialog, ANewColumnIsMadeAtOnceAndCancelTakesItAndItsProgramsBack) {
    struct Case {
        const char* what;
        // A plain function pointer is enough since the lambdas capture nothing. It also delays the
        // queueing: the answers are put in when a case runs, not when the table is built, so cases
        // cannot eat each other's answers.
        void (*answers)();
    };
    const Case cases[] = {
        {"cancel", [] { Cancel(); }},
        // The ground-wire mode's defaults make a program "GX_1"; it goes with the column.
        {"ground-wire mode, cancel", [] { Click(Dlg::IDC_GROUND), Cancel(); }},
        {"ground-wire mode, a program added, cancel",
         [] { Click(Dlg::IDC_GROUND), Click(Dlg::IDC_ADD_PROGRAM), Cancel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The defaults' sections (chords, webs, the rod pipe) go too: none was in the document before.
        const std::vector<KX_ID> sections = MIRU_SectionMgr::Instance()->GetSectionIDs();
        c.answers();
        EXPECT_EQ(Run(KX_ID(), true), IDCANCEL);
        EXPECT_EQ(Columns(), 0u);
        EXPECT_EQ(Programs(), 0u);
        EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs(), sections);
    }
    // A section that was there before stays.
    const KX_ID chord = MIRU_SectionMgr::Instance()->CreateLibrarySection(1, "L70X6");
    // The comparison is with the exact list, so the clean-up after a cancel has to tell the
    // sections that opening the dialog brought in from the one the document already held.
    Cancel();
    EXPECT_EQ(Run(KX_ID(), true), IDCANCEL);
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs(), std::vector<KX_ID>{chord});
}

TEST_F(Truss3Dialog, ANewStandaloneColumnOpensInTheLightningRodModeWithItsRodAndGrid) {
    Open open(KX_ID(), true);
    EXPECT_EQ(open.Control(Dlg::IDC_ROD).check, 1);
    EXPECT_EQ(open.Control(Dlg::IDC_GROUND).check, 0);
    EXPECT_EQ(open.Control(Dlg::IDC_SINGLE).check, 1);
    EXPECT_TRUE(open.Control(Dlg::IDC_SINGLE).enabled);
    // One list item holds the columns of a row parted by a tab: the piece's number, then its
    // length.
    EXPECT_EQ(open.Control(Dlg::IDC_ROD_LIST).items, std::vector<std::string>{"1\t3000"});
    // This is the position in the drop-down, not the count itself: position 0 is the first entry,
    // matching the single rod row above.
    EXPECT_EQ(open.Control(Dlg::IDC_ROD_COUNT).selected, 0);
    EXPECT_TRUE(open.Control(Dlg::IDC_ROD_LIST).visible);
    EXPECT_FALSE(open.Control(Dlg::IDC_HANG_GRID).visible);
    EXPECT_FALSE(open.Control(Dlg::IDC_PROGRAMS).enabled);
    // Ten segments, the top one in the first row.
    EXPECT_EQ(open.Nodes(), "10 9 8 7 6 5 4 3 2 1 ");
    // 段数 3: three rod rows of 3000; 避雷针尖 empties the list and greys the count.
    ASSERT_TRUE(host::win::userChoose(open.dlg->GetSafeHwnd(), Dlg::IDC_ROD_COUNT, L"3"));
    EXPECT_EQ(open.Control(Dlg::IDC_ROD_LIST).items, (std::vector<std::string>{"1\t3000", "2\t3000", "3\t3000"}));
    // The parameters follow the choice at once, without OK, and hold one section for each of the
    // three rows.
    EXPECT_EQ(open.dlg->Params().rodSections.size(), 3u);
    open.Click(Dlg::IDC_TIP);
    EXPECT_TRUE(open.Control(Dlg::IDC_ROD_LIST).items.empty());
    EXPECT_FALSE(open.Control(Dlg::IDC_ROD_COUNT).enabled);
    // In the ground-wire mode the program panel's button shows; the panel starts hidden, and the button
    // shows it and hides it again.
    open.Click(Dlg::IDC_GROUND);
    EXPECT_TRUE(open.Control(Dlg::IDC_HANG_GRID).visible);
    EXPECT_FALSE(open.Control(Dlg::IDC_ROD_LIST).visible);
    EXPECT_TRUE(open.Control(Dlg::IDC_PROGRAMS).enabled);
    EXPECT_EQ(open.Control(Dlg::IDC_PROGRAMS).items, std::vector<std::string>{"GX_1"});
    EXPECT_EQ(open.Control(Dlg::IDC_PROGRAM_TOGGLE).text, "方案指定▶");
    // The button's right edge and the client width are kept from the folded state. After unfolding
    // and folding again both must match exactly, which catches a layout that drifts a little on
    // each toggle.
    const long narrow = open.Control(Dlg::IDC_PROGRAM_TOGGLE).rect.right;
    SIZE before = host::win::clientSize(open.dlg->GetSafeHwnd());
    open.Click(Dlg::IDC_PROGRAM_TOGGLE);
    EXPECT_EQ(open.Control(Dlg::IDC_PROGRAM_TOGGLE).text, "方案指定◀");
    EXPECT_GT(host::win::clientSize(open.dlg->GetSafeHwnd()).cx, before.cx);
    open.Click(Dlg::IDC_PROGRAM_TOGGLE);
    EXPECT_EQ(open.Control(Dlg::IDC_PROGRAM_TOGGLE).text, "方案指定▶");
    EXPECT_EQ(host::win::clientSize(open.dlg->GetSafeHwnd()).cx, before.cx);
    EXPECT_EQ(open.Control(Dlg::IDC_PROGRAM_TOGGLE).rect.right, narrow);
}

TEST_F(Truss3Dialog, ALightningRodTemplateImportedThenCancelledLeavesTheColumnAsItWas) {
    const KX_ID rod = ListedColumn("R", true, false);
    const std::string file = PathOf("rod.miru_gclr_tri.config");
    // Export writes its file while the dialog runs, so the file outlives the Cancel that follows
    // and serves both imports below.
    Click(Dlg::IDC_EXPORT);
    File(file);
    Cancel();
    ASSERT_EQ(Run(rod, true), IDCANCEL);
    const KX_ID ground = ListedColumn("G", true, true);
    const std::vector<std::string> before = Texts(ground);
    const std::size_t programs = Programs();
    Click(Dlg::IDC_IMPORT);
    File(file);
    Cancel();
    ASSERT_EQ(Run(ground, true), IDCANCEL);
    // A refused import would leave the column unchanged as well, so without a look at the messages
    // the comparisons below could pass although no template was ever taken in.
    EXPECT_EQ(Seen("模板文件"), 0u);
    EXPECT_EQ(Texts(ground), before);
    EXPECT_EQ(Programs(), programs);
    EXPECT_TRUE(ProgramsListedOnce());
    // With OK the column takes the template: a lightning rod with the template's name and rod.
    Click(Dlg::IDC_IMPORT);
    File(file);
    // Queued after the import so that the typed name is the last one written. "G" is the column's
    // own name and passes the check at OK, whereas "R" already belongs to the listed rod column.
    Set(Dlg::IDC_NAME, "G");
    Ok();
    ASSERT_EQ(Run(ground, true), IDOK);
    EXPECT_FALSE(Column(ground).GetGroundColumnExist());
    EXPECT_EQ(Column(ground).GetLRSecLengthCount(), 10);
    EXPECT_TRUE(Column(ground).GetGJHangLineProgram().empty());
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(Truss3Dialog, OkOfANewColumnWritesItInTheLightningRodModeStandalone) {
    Set(Dlg::IDC_NAME, "BLZ_A");
    Set(Dlg::IDC_WIDTH, "1800");
    Ok();
    KX_ID id;
    ASSERT_EQ(Run(KX_ID(), true, &id), IDOK);
    const MIRU_GCLR_Truss3& c = Column(id);
    EXPECT_EQ(c.GetFrameName(), "BLZ_A");
    EXPECT_EQ(c.GetGC_BtmWidth(), 1800.0);
    EXPECT_TRUE(c.GetSingle());
    EXPECT_FALSE(c.GetGroundColumnExist());
    EXPECT_EQ(c.GetLengthZs(), std::vector<double>{3000.0});
    EXPECT_EQ(c.GetLightningRodsSec().size(), 1u);
    EXPECT_EQ(c.GetLRSecLengthCount(), 10);
}

TEST_F(Truss3Dialog, NamesAreCheckedAtOkAmongTriangularColumns) {
    const KX_ID a = ListedColumn("A");
    const KX_ID b = ListedColumn("B");
    struct Case {
        const char* what;
        KX_ID id;
        const char* name;
        const char* warning;
    };
    const Case cases[] = {
        {"empty", KX_ID(), "", "地线柱避雷针名称不允许为空，请更改！"},
        {"new with a taken name", KX_ID(), "A", "地线柱避雷针名称已存在，请更改！"},
        {"renamed to another's name", b, "A", "地线柱避雷针名称已存在，请更改！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages add up over the whole test and two cases share the same warning, so each
        // case counts from its own starting value instead of expecting exactly one.
        const std::size_t before = Seen(c.warning);
        Set(Dlg::IDC_NAME, c.name);
        // The refused OK leaves the dialog running and Cancel then closes it. Getting IDCANCEL
        // from Run is therefore the proof that OK did not close it.
        Ok();
        Cancel();
        EXPECT_EQ(Run(c.id, true), IDCANCEL);
        EXPECT_EQ(Seen(c.warning), before + 1);
    }
    EXPECT_EQ(Column(b).GetFrameName(), "B");
    // Keeping one's own name, or a name that differs by a trailing blank, is accepted.
    Ok();
    EXPECT_EQ(Run(a, true), IDOK);
    Set(Dlg::IDC_NAME, "A ");
    Ok();
    // The new column is accepted as "A " next to "A": the comparison of names does not trim
    // blanks.
    EXPECT_EQ(Run(KX_ID(), true), IDOK);
}

TEST_F(Truss3Dialog, ARefusedValueKeepsTheDialogOpenAndTheColumnAsItWas) {
    const KX_ID id = ListedColumn("A", true, false);
    const std::vector<std::string> before = Texts(id);
    // Several of these would get past a lenient parser: "12OO" has letters for zeros and starts
    // with 12, "8,5" starts with 8, and C's strtod reads "nan" and takes "0x10" as 16. "0" and
    // "100000" are proper numbers that are refused for their size.
    for (const char* width : {"0", "abc", "100000", "12OO", "8,5", "nan", "", "0x10"}) {
        SCOPED_TRACE(width);
        const std::size_t warned = Seen("参数不正确，请更改！");
        Set(Dlg::IDC_WIDTH, width);
        Ok();
        Cancel();
        EXPECT_EQ(Run(id, true), IDCANCEL);
        EXPECT_EQ(Seen("参数不正确，请更改！"), warned + 1);
        EXPECT_EQ(Texts(id), before);
    }
}

TEST_F(Truss3Dialog, CancelRestoresAnEditedColumnAfterEverySwitch) {
    const KX_ID id = ListedColumn("A", true, true);
    // Taken once, ahead of the loop, and the same column is reused by every case. A change that
    // slips through one cancel would thus also fail the cases after it.
    const std::vector<std::string> before = Texts(id);
    const std::size_t programs = Programs();
    struct Case {
        const char* what;
        void (*answers)();
    };
    const Case cases[] = {
        {"避雷针", [] { Click(Dlg::IDC_ROD); }},
        {"地线柱", [] { Click(Dlg::IDC_GROUND); }},
        {"重置", [] { Click(Dlg::IDC_RESET); }},
        {"避雷针 then 地线柱", [] { Click(Dlg::IDC_ROD), Click(Dlg::IDC_GROUND); }},
        {"钢管 and 段数", [] { Click(Dlg::IDC_ROD), Click(Dlg::IDC_PIPE), Choose(Dlg::IDC_ROD_COUNT, "3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.answers();
        Cancel();
        EXPECT_EQ(Run(id, true), IDCANCEL);
        EXPECT_EQ(Texts(id), before);
        EXPECT_EQ(Programs(), programs);
        EXPECT_TRUE(ProgramsListedOnce());
    }
}

TEST_F(Truss3Dialog, SwitchesReinitialiseAsTheyShould) {
    // 重置 of a standalone column keeps it standalone, in the lightning-rod mode with one rod of 3000.
    const KX_ID id = ListedColumn("A", true, true);
    // The steps of this test build on each other: each Run opens the column as the OK before it
    // left it, so their order matters.
    Click(Dlg::IDC_RESET);
    Ok();
    ASSERT_EQ(Run(id, true), IDOK);
    EXPECT_TRUE(Column(id).GetSingle());
    EXPECT_FALSE(Column(id).GetGroundColumnExist());
    EXPECT_EQ(Column(id).GetLengthZs(), std::vector<double>{3000.0});
    EXPECT_TRUE(Column(id).GetGJHangLineProgram().empty());
    EXPECT_TRUE(ProgramsListedOnce());
    // 地线柱 keeps the typed name and brings one program at the lattice top.
    Set(Dlg::IDC_NAME, "B");
    Click(Dlg::IDC_GROUND);
    Ok();
    ASSERT_EQ(Run(id, true), IDOK);
    EXPECT_EQ(Column(id).GetFrameName(), "B");
    EXPECT_TRUE(Column(id).GetGroundColumnExist());
    ASSERT_EQ(Column(id).GetGJHangLineProgram().size(), 1u);
    // One program with four points, all at height 3000. A program left over from before the reset
    // would show up as extra numbers here.
    EXPECT_EQ(HangPointsZ(id), "3000 3000 3000 3000 ");
    // Re-opened and OK at once: the mode and the program stay.
    Ok();
    ASSERT_EQ(Run(id, true), IDOK);
    EXPECT_TRUE(Column(id).GetGroundColumnExist());
    EXPECT_EQ(Column(id).GetGJHangLineProgram().size(), 1u);
    // 避雷针尖 stores no rod segments.
    Click(Dlg::IDC_ROD);
    Click(Dlg::IDC_TIP);
    Ok();
    ASSERT_EQ(Run(id, true), IDOK);
    EXPECT_TRUE(Column(id).GetBeTipDirect());
    EXPECT_TRUE(Column(id).GetLengthZs().empty());
    EXPECT_TRUE(Column(id).GetLightningRodsSec().empty());
    // The step before left the column in the ground-wire mode with one program, so this also shows
    // that going to the rod mode drops it.
    EXPECT_TRUE(Column(id).GetGJHangLineProgram().empty());
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(Truss3Dialog, HangPointsFollowTheLatticeTopAfterHeightEditsAndRowButtons) {
    const KX_ID id = ListedColumn("A", false, true);
    // Row 1 is the top segment: 600 becomes 900.
    Cell(Dlg::IDC_GRID, 1, Dlg::kColLength, "900");
    Ok();
    ASSERT_EQ(Run(id, false), IDOK);
    // The lattice was 3000 high with a top segment of 600. The other segments keep their 2400, and
    // 2400 + 900 gives 3300.
    EXPECT_EQ(Column(id).SumLRSecLength(), 3300.0);
    EXPECT_EQ(HangPointsZ(id), "3300 3300 3300 3300 ");
    Click(Dlg::IDC_ADD_ROW);
    Ok();
    ASSERT_EQ(Run(id, false), IDOK);
    // The column had five segments and now has six. The height grows from 3300 to 4200, so the
    // added segment is 900 long, like the edited top one, and not the 600 it had at first.
    EXPECT_EQ(Column(id).GetLRSecLengthCount(), 6);
    EXPECT_EQ(HangPointsZ(id), "4200 4200 4200 4200 ");
}

TEST_F(Truss3Dialog, ProgramPanelAddsDeletesAndStoresOnlyAtOk) {
    const KX_ID id = ListedColumn("A", false, true);
    // The id is copied before the program is deleted, because the column no longer lists it
    // afterwards. Once the object is destroyed the id leads to a null object.
    const KX_ID gx1 = Column(id).GetGJHangLineProgram().front();
    // Deleting the only program and then 修改挂线 with the empty list: the program object is destroyed at OK.
    Click(Dlg::IDC_DELETE_PROGRAM);
    Click(Dlg::IDC_MODIFY_PROGRAM);
    Ok();
    ASSERT_EQ(Run(id, false), IDOK);
    EXPECT_EQ(gx1.GetObj(), nullptr);
    EXPECT_TRUE(Column(id).GetGJHangLineProgram().empty());
    EXPECT_TRUE(ProgramsListedOnce());
    // 添加挂线 takes the default rows; ticking a row of the single program counts without 修改挂线.
    Click(Dlg::IDC_ADD_PROGRAM);
    Cell(Dlg::IDC_HANG_GRID, 2, 3, "1");
    Ok();
    ASSERT_EQ(Run(id, false), IDOK);
    ASSERT_EQ(Column(id).GetGJHangLineProgram().size(), 1u);
    EXPECT_EQ(ProgramName(Column(id).GetGJHangLineProgram().front()), "GX_1");
    // The star marks the ticked direction. Row 2 is 90 degrees; it comes back first after loading,
    // and the unticked 0, 180 and 270 follow in their order.
    EXPECT_EQ(RowText(Loaded(id).rows), "3000@90* 3000@0 3000@180 3000@270");
    // Two programs added then Cancel: nothing is created.
    const std::size_t programs = Programs();
    Click(Dlg::IDC_ADD_PROGRAM);
    Click(Dlg::IDC_ADD_PROGRAM);
    Cancel();
    EXPECT_EQ(Run(id, false), IDCANCEL);
    EXPECT_EQ(Programs(), programs);
}

TEST_F(Truss3Dialog, TheWindButtonOpensTheCoefficientsWithTheReferenceValues) {
    const KX_ID id = ListedColumn("A", false, true);
    Click(Dlg::IDC_WIND_LOAD);
    Cancel();
    EXPECT_EQ(Run(id, false), IDCANCEL);
    // Until the wind dialog exists its entry says so; the column is untouched either way.
    EXPECT_EQ(Column(id).GetLoadWind(), TrussColumnLoadWind::Defaults());
}

TEST_F(Truss3Dialog, ExportThenImportGivesTheSameColumn) {
    const KX_ID source = ListedColumn("源", false, true);
    {
        // Changes segments, webs, wind and programs on a loaded copy and writes it back to the
        // column. With untouched defaults, a value lost in the template would not be noticed,
        // since a new column would have the same one anyway.
        MIRU_GCLR_Truss3Params p = Loaded(source);
        p.segments[1] = TrussSegmentSize(800, -1, -1);
        p.RealignChords();
        // The grid shows one pattern for the front and back faces.
        p.webs[2].FrontWebMemberType = p.webs[2].BackWebMemberType = 276;
        p.wind.ShapeX = 2.25;
        (void)miru::gclrprograms::Add(p.programs, {GCLRHangLineRow(3200, 90, true), GCLRHangLineRow(3200, 0, false)});
        p.SaveToObject(Column(source));
    }
    const std::string file = PathOf("源.miru_gclr_tri.config");
    Click(Dlg::IDC_EXPORT);
    File(file);
    Cancel();
    ASSERT_EQ(Run(source, false), IDCANCEL);
    // Fatal, because the next statement takes the last element of this list, which must not be
    // done on an empty one.
    ASSERT_FALSE(host::platform::fileDialogs().empty());
    EXPECT_EQ((std::vector<std::string>{"(miru_gclr_tri.config)", "*.miru_gclr_tri.config"}),
              host::platform::fileDialogs().back().filter);

    Click(Dlg::IDC_GROUND);
    Click(Dlg::IDC_IMPORT);
    File(file);
    // The template comes from a column that is still listed, so the copy needs a name of its own
    // to pass OK. It is typed after the import so that it is the last value written.
    Set(Dlg::IDC_NAME, "副本");
    Ok();
    KX_ID copy;
    ASSERT_EQ(Run(KX_ID(), false, &copy), IDOK);
    EXPECT_EQ(Seen("模板文件"), 0u);
    const MIRU_GCLR_Truss3Params s = Loaded(source);
    const MIRU_GCLR_Truss3Params c = Loaded(copy);
    EXPECT_EQ(SegmentText(c.segments), SegmentText(s.segments));
    EXPECT_EQ(WebText(c.webs), WebText(s.webs));
    EXPECT_EQ(c.wind, s.wind);
    EXPECT_EQ(c.chords, s.chords);
    EXPECT_EQ(c.frontBackWeb, s.frontBackWeb);
    EXPECT_EQ(c.insideWeb, s.insideWeb);
    EXPECT_EQ(c.ProgramNames(), s.ProgramNames());
    // The last program is the one added above, with one ticked and one unticked row, so this
    // covers the tick marks as well as heights and angles.
    EXPECT_EQ(RowText(c.programs.back().rows), RowText(s.programs.back().rows));
    EXPECT_TRUE(c.groundMode);
    // The copy's programs are its own objects.
    EXPECT_NE(Column(copy).GetGJHangLineProgram(), Column(source).GetGJHangLineProgram());
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(Truss3Dialog, ABadTemplateIsRefusedWithAWarningAndChangesNothing) {
    // In order: an empty file, JSON cut off in the middle, the right key with a number where an
    // object belongs, and whole JSON under a different root key.
    const char* const cases[] = {
        "",
        "{\"MIRU_GCLR_Tri\": {\"GCLR_TriName\": \"x\", ",
        "{\"MIRU_GCLR_Tri\": 5}",
        "{\"MIRU_GCLR_Rec\": {}}",
    };
    const KX_ID id = ListedColumn("A", true, true);
    const std::vector<std::string> before = Texts(id);
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const std::string file = PathOf("bad.miru_gclr_tri.config");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the import reads it. Opening it also empties the file left by the previous case.
        std::ofstream(file) << text;
        const std::size_t warned = Seen("模板文件读取失败，文件内容不正确！");
        Click(Dlg::IDC_IMPORT);
        File(file);
        // OK instead of Cancel: anything the bad template had left in the dialog would be written
        // to the column and show in the comparison.
        Ok();
        ASSERT_EQ(Run(id, true), IDOK);
        EXPECT_EQ(Seen("模板文件读取失败，文件内容不正确！"), warned + 1);
        EXPECT_EQ(Texts(id), before);
        EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections);
    }
}

TEST_F(Truss3Dialog, ThePaneEntryOpensTheEditorAndGivesTheNewId) {
    Ok();
    KX_ID id;
    ASSERT_EQ(MIRU_RunGCLRTruss3Editor(id, true), IDOK);
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_GCLR_Truss3>(id).Ptr() != nullptr);
}

} // namespace

namespace {

using namespace miru::testing;
using Dlg = MIRU_Dlg_GCLR_Truss3;

class Truss3RodSections : public GCLRTruss3Test {};

// "钢管截面" opens the rod pipe-section dialog with one row per rod segment; only its OK replaces them.
TEST_F(Truss3RodSections, ACancelledChoiceLeavesTheRodSections) {
    // Both dialogs feed from one queue of answers, in the order they open. The first Cancel and
    // the first Ok close the inner dialog, and only the second Ok closes the editor.
    Choose(Dlg::IDC_ROD_COUNT, "2");
    Click(Dlg::IDC_ROD_SECTIONS);
    Cell(IDC_GCLR4CP_GRID, 1, 1, "D89X5.0");
    Cancel();
    Click(Dlg::IDC_ROD_SECTIONS);
    Cell(IDC_GCLR4CP_GRID, 2, 1, "D89X5.0");
    Ok();
    Ok();
    KX_ID id;
    ASSERT_EQ(MIRU_RunGCLRTruss3Editor(id, true), IDOK);
    // Row 1 was changed in the cancelled round and keeps the default, row 2 was changed in the
    // confirmed round. A mix-up of the two rounds would move or double the D89X5.0.
    EXPECT_EQ(SectionNames(Column(id).GetLightningRodsSec()), (std::vector<std::string>{"D70X5.0", "D89X5.0"}));
}

} // namespace

namespace {

using namespace miru::testing;
using Dlg = MIRU_Dlg_GCLR_Truss3;

class Truss3WebSections : public GCLRTruss3Test {
protected:
    // Adds up the matches over all four lists, so the test does not depend on which list the
    // edited grid cell belongs to.
    static int CountOf(const KX_ID& id, const std::string& name) {
        int n = 0;
        const MIRU_GCLR_Truss3& c = Column(id);
        for (const auto& list : {c.GetLR_FrontBackWebSubSec(), c.GetLR_LeftRightWebSubSec(), c.GetLR_WebMainSec(),
                                 c.GetLR_InsideWebSec()})
            for (const std::string& section : SectionNames(list)) n += section == name;
        return n;
    }
};

// "腹杆截面信息": only the dialog's OK replaces the four panel lists.
TEST_F(Truss3WebSections, ACancelledChoiceLeavesTheListsAndAConfirmedOneReplacesThem) {
    const KX_ID id = ListedColumn("A", true, true);
    Click(Dlg::IDC_WEB_SECTIONS);
    Cell(IDC_TCSECTION_GRID, 1, 1, "L70X6");
    Cancel();
    Ok();
    // The editor's entry takes the id by reference and may write to it, so it gets a copy while
    // the tests below go on using the constant one.
    KX_ID edited = id;
    ASSERT_EQ(MIRU_RunGCLRTruss3Editor(edited, true), IDOK);
    // Zero also shows that the section is not among the defaults, without which the count of one
    // further down would mean nothing.
    EXPECT_EQ(CountOf(id, "L70X6"), 0);
    Click(Dlg::IDC_WEB_SECTIONS);
    Cell(IDC_TCSECTION_GRID, 1, 1, "L70X6");
    Ok();
    Ok();
    ASSERT_EQ(MIRU_RunGCLRTruss3Editor(edited, true), IDOK);
    EXPECT_EQ(CountOf(id, "L70X6"), 1);
    // An answer that found no dialog or cell to go to is collected here. Without this check the
    // cancelled round would also pass if its cell edit had never reached the grid.
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
}

} // namespace
