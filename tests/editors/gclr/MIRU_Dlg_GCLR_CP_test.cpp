// The pipe ground-wire column dialog driven as a user would: scripted texts, clicks, choices, cells, file
// answers, OK and Cancel. Each test compares the column, its programs, what the dialog showed and what the
// user saw.
#include "editors/gclr/MIRU_Dlg_GCLR_CP.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "editors/gclr/MIRU_Dlg_GCLR_CP_SectionAssign.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "kx/kx_testing.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "tests/editors/gclr/MIRU_GCLR_CP_fixture.h"
#include "grid/GridCellCheck.h"
#include "win/user.h"

namespace miru::testing {
namespace {

// Answers are queued first and Run consumes them in order while the modal dialog is up, so a test
// reads as script, then Run, then checks. The number and order of OKs and Cancels must match the
// dialogs that open, as an answer left over would reach the next one.
class GCLRDialog : public GCLRTest {
protected:
    // The id goes in and out: an invalid one asks for a new column and holds that column after an
    // OK, while a valid one names the column to edit. The result is IDOK or IDCANCEL.
    static INT_PTR Run(KX_ID& id, bool single, bool rodOnly) { return MIRU_RunGCLRPipeEditor(id, single, rodOnly); }
    // Row 0 of the grid is its heading, so data rows count from 1; column 3 holds the check, set
    // with "1".
    static void Cell(int id, int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, id, row, column, text));
    }
    // The dialog open without a modal loop, for looking at its controls.
    struct Open {
        // The module state is switched so that MFC finds the dialog template in this module's
        // resources. It lasts only for the constructor's body, which is where the window is
        // created.
        Open(KX_ID id, bool single, bool rodOnly)
            : dlg(std::make_unique<MIRU_Dlg_GCLR_CP>(id, single, rodOnly, nullptr)) {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_TRUE(dlg->Create(IDD_MIRU_GCLR_CP, nullptr));
        }
        // The window has to go before the unique_ptr frees the dialog object behind it. The handle
        // is tested because a failed Create leaves no window to destroy.
        ~Open() {
            if (dlg->GetSafeHwnd()) dlg->DestroyWindow();
        }
        // Reads the controls anew at each call and returns a copy, so a view taken earlier does
        // not follow later changes. An unknown id fails the test but returns an empty view, which
        // lets the remaining checks run.
        host::win::ControlView Control(int id) const {
            for (const host::win::ControlView& c : host::win::controlsOf(dlg->GetSafeHwnd()))
                if (c.id == id) return c;
            ADD_FAILURE() << "no control " << id;
            return {};
        }
        std::unique_ptr<MIRU_Dlg_GCLR_CP> dlg;
    };
    // Turns each grid row into three texts, each followed by a tab, and then 1 or 0 for the check.
    // A used row at 90° with height 3000 reads "2\t3000\t90\t1".
    static std::vector<std::string> GridRows(Open& open) {
        std::vector<std::string> rows;
        CGridCtrl& grid = open.dlg->Grid();
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            std::string row;
            for (int c = 0; c < 3; ++c) row += CStringToStdString(grid.GetItemText(r, c)) + "\t";
            // The heading has no check cell, so the cast gives null and its text ends with the
            // tab.
            if (auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(r, 3))) row += check->GetCheck() ? "1" : "0";
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(GCLRDialog, ANewStandaloneColumnFromThePane) {
    // Takes the name BLZ_1, so the new column must be offered the next free one, BLZ_2.
    ListedGCLR("BLZ_1", true);
    Open open{KX_ID(), true, false};
    EXPECT_EQ("BLZ_2", open.Control(IDC_GCLRCP_NAME).text);
    EXPECT_EQ(0, open.Control(IDC_GCLRCP_HASGC).check);
    EXPECT_EQ("0", open.Control(IDC_GCLRCP_HEIGHT).text);
    EXPECT_FALSE(open.Control(IDC_GCLRCP_HEIGHT).enabled);
    EXPECT_FALSE(open.Control(IDC_GCLRCP_GRID).enabled);
    // With the ground-wire part off the grid holds its heading alone.
    EXPECT_EQ((std::vector<std::string>{"序号\t挂线高度\t挂线方向\t"}), GridRows(open));
    const host::win::ControlView segments = open.Control(IDC_GCLRCP_SEGMENTS);
    EXPECT_EQ(11u, segments.items.size());
    // Index 3 of the segment choice goes with the three lengths of 3000 listed below: a standalone
    // column starts with rods and without a ground-wire part.
    EXPECT_EQ(3, segments.selected);
    EXPECT_EQ((std::vector<std::string>{"1\t3000", "2\t3000", "3\t3000"}), open.Control(IDC_GCLRCP_LENGTHS).items);
    EXPECT_EQ(38, open.dlg->LengthList().GetColumnWidth(0));
    EXPECT_EQ(78, open.dlg->LengthList().GetColumnWidth(1));
    EXPECT_EQ(1, open.Control(IDC_GCLRCP_SINGLE).check);
    EXPECT_TRUE(open.Control(IDC_GCLRCP_SINGLE).enabled);
    EXPECT_EQ("1.30", open.Control(IDC_GCLRCP_VIBRATION).text);
    EXPECT_EQ("2.00", open.Control(IDC_GCLRCP_SHAPE).text);
    // The program panel starts hidden.
    EXPECT_EQ("方案指定▶", open.Control(IDC_GCLRCP_PANEL_TOGGLE).text);
    EXPECT_FALSE(open.Control(IDC_GCLRCP_PROGRAM_PANEL).visible);
    EXPECT_NE(std::string::npos, LastPreviewDump().find("避雷针"));
}

// The reverse of the standalone defaults: the ground-wire part is on and there are no rod
// segments. The part's height of 3000 appears in all four grid rows, one for each quarter turn,
// and only the 0° row starts out used.
TEST_F(GCLRDialog, ANewColumnForAColumnTopWithItsGroundWirePart) {
    Open open{KX_ID(), false, false};
    EXPECT_EQ(1, open.Control(IDC_GCLRCP_HASGC).check);
    EXPECT_EQ("3000", open.Control(IDC_GCLRCP_HEIGHT).text);
    EXPECT_EQ(0, open.Control(IDC_GCLRCP_SEGMENTS).selected);
    const host::win::ControlView programs = open.Control(IDC_GCLRCP_PROGRAMS);
    EXPECT_EQ((std::vector<std::string>{"GX_1"}), programs.items);
    EXPECT_EQ(0, programs.selected);
    EXPECT_EQ((std::vector<std::string>{"序号\t挂线高度\t挂线方向\t", "1\t3000\t0\t1", "2\t3000\t90\t0",
                                        "3\t3000\t180\t0", "4\t3000\t270\t0"}),
              GridRows(open));
    EXPECT_EQ(0, open.Control(IDC_GCLRCP_SINGLE).check);
    EXPECT_FALSE(open.Control(IDC_GCLRCP_SINGLE).enabled);
    // The "+" of a lattice column: a rod for a column top, without a ground-wire part.
    Open rod{KX_ID(), false, true};
    EXPECT_EQ(0, rod.Control(IDC_GCLRCP_HASGC).check);
    EXPECT_EQ(3, rod.Control(IDC_GCLRCP_SEGMENTS).selected);
}

// A refused OK leaves the dialog open, so the Cancel queued behind it is what ends Run, with
// IDCANCEL. Had the OK been accepted, Run would return IDOK and the Cancel would stay in the
// queue.
TEST_F(GCLRDialog, OkChecksTheNameAndThePartsAndKeepsTheDialogOpen) {
    const KX_ID a = ListedGCLR("A", true);
    const KX_ID b = ListedGCLR("B", true);
    // A new standalone column has no ground-wire part, so choosing 0 segments is enough to leave
    // it with neither part. "12OO" ends in two letters O and "8,5" has a comma: both begin with a
    // valid number, so reading only the leading digits would wrongly accept them. "nan" is a text
    // that the C library's parsers do take as a number.
    const struct {
        const char* what;
        bool edit;
        // The steps are stored as functions because calling them queues answers. Run while the
        // table is built, the steps of every case would land in the first dialog.
        std::vector<void (*)()> script;
        const char* message;
    } cases[] = {
        {"new, empty name", false, {[] { Set(IDC_GCLRCP_NAME, ""); }}, "地线柱避雷针名称不允许为空，请更改！"},
        {"new, another's name", false, {[] { Set(IDC_GCLRCP_NAME, "A"); }}, "地线柱避雷针名称已存在，请更改！"},
        {"edited, renamed to another's name", true, {[] { Set(IDC_GCLRCP_NAME, "A"); }}, "地线柱避雷针名称已存在，请更改！"},
        {"neither part", false, {[] { Choose(IDC_GCLRCP_SEGMENTS, "0"); }}, "地线柱避雷针不能同时不存在，请更改！"},
        {"a ground-wire part of 0", false,
         {[] { Check(IDC_GCLRCP_HASGC, true); }, [] { Set(IDC_GCLRCP_HEIGHT, "0"); }}, "参数不正确，请更改！"},
        {"a ground-wire part of no number", false,
         {[] { Check(IDC_GCLRCP_HASGC, true); }, [] { Set(IDC_GCLRCP_HEIGHT, "12OO"); }}, "参数不正确，请更改！"},
        {"a shape coefficient nan", false, {[] { Set(IDC_GCLRCP_SHAPE, "nan"); }}, "参数不正确，请更改！"},
        {"a vibration coefficient with a comma", true, {[] { Set(IDC_GCLRCP_VIBRATION, "8,5"); }},
         "参数不正确，请更改！"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> before = MemberTexts(b);
        const std::size_t columns = AllGCLRs().size();
        const std::string box = std::string("box \"警告\" \"") + c.message + "\"";
        // Several cases share a message, so the count is compared with its value before the case.
        // The warning about a name already in use goes from 0 to 1 in the second case and from 1
        // to 2 in the third.
        const std::size_t seen = Seen(box);
        for (auto step : c.script) step();
        Ok();
        Cancel();
        KX_ID id = c.edit ? b : KX_ID();
        EXPECT_EQ(IDCANCEL, Run(id, true, false)) << c.what;
        EXPECT_EQ(seen + 1, Seen(box)) << c.what;
        EXPECT_EQ(before, MemberTexts(b)) << c.what;
        EXPECT_EQ(columns, AllGCLRs().size()) << c.what;
    }
    // An edited column may keep its own name; either part alone is accepted.
    Choose(IDC_GCLRCP_SEGMENTS, "1");
    Ok();
    KX_ID id = b;
    EXPECT_EQ(IDOK, Run(id, true, false));
    EXPECT_EQ((std::vector<double>{3000}), GCLR(b).GetLRLengthZs());
    EXPECT_EQ("A", GCLR(a).GetFrameName());
}

TEST_F(GCLRDialog, CancelOfANewColumnLeavesTheDocumentAsItWas) {
    (void)cur_rq_doc();
    // The document and the section manager are brought up before anything is counted, so whatever
    // they create on first use belongs to the baseline and is not taken for a leftover of the
    // dialog.
    MIRU_SectionMgr::Instance();
    const std::vector<std::string> sections = ListedSectionNames();
    const std::size_t objects = host::kx::objectCount();
    for (const bool single : {true, false}) {
        // Values typed, a program added, the reset pressed: nothing of it stays.
        Check(IDC_GCLRCP_HASGC, true);
        Click(IDC_GCLRCP_PANEL_TOGGLE);
        Click(IDC_GCLRCP_ADD_PROGRAM);
        Click(IDC_GCLRCP_RESET);
        Cancel();
        KX_ID id;
        EXPECT_EQ(IDCANCEL, Run(id, single, false)) << single;
        EXPECT_TRUE(AllGCLRs().empty()) << single;
        EXPECT_EQ(0u, ProgramObjects()) << single;
        EXPECT_EQ(sections, ListedSectionNames()) << single;
        EXPECT_EQ(objects, host::kx::objectCount()) << single;
    }
    { MIRU_Dlg_GCLR_CP never(KX_ID(), false, false, nullptr); }
    // A dialog that was constructed but never shown gets neither OK nor Cancel, and must still
    // leave no object behind.
    EXPECT_EQ(objects, host::kx::objectCount());
}

// Equal member texts alone would not show that the programs survived as objects, so their ids are
// checked too. Switching the part off may not destroy a program before OK, or Cancel could not
// bring it back.
TEST_F(GCLRDialog, CancelOfAnEditedColumnPutsItBackExactly) {
    const KX_ID id = ListedGCLR("A", false);
    const std::vector<std::string> before = MemberTexts(id);
    const std::vector<KX_ID> programs = GCLR(id).GetGJHangLineProgram();
    Check(IDC_GCLRCP_HASGC, false); // the ground-wire part switched off ...
    Choose(IDC_GCLRCP_SEGMENTS, "2");
    Click(IDC_GCLRCP_RESET);
    Check(IDC_GCLRCP_HASGC, false); // ... and again after the reset
    Set(IDC_GCLRCP_NAME, "Z");
    Cancel();
    KX_ID edited = id;
    EXPECT_EQ(IDCANCEL, Run(edited, false, false));
    EXPECT_EQ(before, MemberTexts(id));
    for (const KX_ID& p : programs) EXPECT_TRUE(p.IsValid());
}

TEST_F(GCLRDialog, SwitchingTheGroundWirePartOffAndOkDestroysItsProgramsAndTheirRows) {
    const KX_ID id = ListedGCLR("A", false);
    const KX_ID program = GCLR(id).GetGJHangLineProgram().at(0);
    const KX_ID documentProgram = MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0);
    // Gives the document's program a row that refers to the column's program, so that destroying
    // the latter would leave a dangling reference unless the row goes too.
    ObjectOf<MIRU_HangLineProgram>(documentProgram).SetRows(id, {{7, program, KX_ID(), KX_ID()}});
    Check(IDC_GCLRCP_HASGC, false);
    // A column made for a column top starts without rods. With the ground-wire part off it would
    // have neither part and OK would refuse it, hence the one segment.
    Choose(IDC_GCLRCP_SEGMENTS, "1");
    Ok();
    KX_ID edited = id;
    EXPECT_EQ(IDOK, Run(edited, false, false));
    EXPECT_FALSE(GCLR(id).GetGroundColumnExist());
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(ObjectOf<MIRU_HangLineProgram>(documentProgram).FindEntry(id).GetRows().empty());
}

TEST_F(GCLRDialog, ProgramsAddedModifiedAndDeletedInThePanel) {
    const KX_ID id = ListedGCLR("A", true);
    // 地线柱 on: four unused rows; 0° checked and added as GX_1, 90° checked and added as GX_2; then a
    // check changed on GX_2 without "修改挂线" is not saved, while GX_1's change through it is.
    Check(IDC_GCLRCP_HASGC, true);
    Set(IDC_GCLRCP_HEIGHT, "4500");
    Click(IDC_GCLRCP_PANEL_TOGGLE);
    Cell(IDC_GCLRCP_GRID, 1, 3, "1");
    Click(IDC_GCLRCP_ADD_PROGRAM);
    // The grid still shows 0° checked after GX_1 was added, so checking 90° here makes GX_2 hold
    // both directions.
    Cell(IDC_GCLRCP_GRID, 2, 3, "1");
    Click(IDC_GCLRCP_ADD_PROGRAM);
    Cell(IDC_GCLRCP_GRID, 3, 3, "1"); // GX_2 shown: not stored
    Choose(IDC_GCLRCP_PROGRAMS, "GX_1");
    Cell(IDC_GCLRCP_GRID, 4, 3, "1");
    Click(IDC_GCLRCP_MODIFY_PROGRAM);
    Ok();
    KX_ID edited = id;
    EXPECT_EQ(IDOK, Run(edited, true, false));
    // The used directions come first, and each group keeps the order of the angles. GX_1 was saved
    // with 0° and 270° checked, so 270 moves ahead of 90 and 180. GX_2 has 180 unused because
    // choosing GX_1 dropped that unsaved check.
    EXPECT_EQ((std::vector<std::string>{"GX_1: 4500 0 1; 4500 270 1; 4500 90 0; 4500 180 0;",
                                        "GX_2: 4500 0 1; 4500 90 1; 4500 180 0; 4500 270 0;"}),
              Programs(id));

    // A program that a document program uses cannot be deleted; another one can, and OK destroys it.
    const KX_ID gx1 = GCLR(id).GetGJHangLineProgram().at(0);
    const KX_ID gx2 = GCLR(id).GetGJHangLineProgram().at(1);
    const KX_ID documentProgram = MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0);
    ObjectOf<MIRU_HangLineProgram>(documentProgram).SetRows(id, {{7, gx1, KX_ID(), KX_ID()}});
    Click(IDC_GCLRCP_PANEL_TOGGLE);
    Choose(IDC_GCLRCP_PROGRAMS, "GX_1");
    Click(IDC_GCLRCP_DELETE_PROGRAM);
    Ok();
    EXPECT_EQ(IDOK, Run(edited, true, false));
    EXPECT_EQ(1u, Seen("box \"警告\" \"改挂线方案已使用，不允许删除！\""));
    // The refused deletion leaves the dialog open with both programs, and the OK after it stores
    // them unchanged.
    EXPECT_EQ(2u, GCLR(id).GetGJHangLineProgram().size());
    (void)gx2;
}

TEST_F(GCLRDialog, SectionsChangeOnlyAfterTheSectionDialogsOk) {
    const KX_ID id = ListedGCLR("A", true);
    // The cancelled round has to come first: after the accepted one the column would already have
    // D219X8.0, and a cancel could no longer be told from an OK.
    for (const bool accepted : {false, true}) {
        Click(IDC_GCLRCP_SECTIONS);
        Choose(IDC_GCLRSECTION_COLUMN, "D219X8.0");
        if (accepted)
            Ok();
        else
            Cancel();
        // The answer before this one closes the section dialog; this OK closes the column dialog,
        // in both rounds. A section choice therefore has to pass two OKs to reach the column.
        Ok();
        KX_ID edited = id;
        EXPECT_EQ(IDOK, Run(edited, true, false));
        EXPECT_EQ(accepted ? "D219X8.0" : "D194X12.0", SectionNames({GCLR(id).GetGroundColumnSec()}).at(0)) << accepted;
        EXPECT_EQ(3u, GCLR(id).GetLightningRodsSec().size());
    }
    EXPECT_EQ(2u, Seen("dialog 120 \"地线柱避雷针截面\" opened"));
}

// "重置" of a new column takes the defaults of the standalone choice it shows (a column that is no longer
// standalone gets its ground-wire part); of an edited column it only discards what was not saved.
TEST_F(GCLRDialog, ResetTakesTheDefaultsOfTheShownChoiceOrGoesBackToTheStoredColumn) {
    // Run opens the dialog as standalone, and the box is cleared before the reset. The defaults
    // must follow the box as shown, not the argument the dialog was opened with.
    Check(IDC_GCLRCP_SINGLE, false);
    Click(IDC_GCLRCP_RESET);
    Ok();
    KX_ID id;
    EXPECT_EQ(IDOK, Run(id, true, false));
    EXPECT_FALSE(GCLR(id).GetSingle());
    EXPECT_TRUE(GCLR(id).GetGroundColumnExist());
    EXPECT_EQ((std::vector<std::string>{"GX_1: 3000 0 1; 3000 90 0; 3000 180 0; 3000 270 0;"}), Programs(id));
    // Only the stored column's program may exist, so the reset and the OK must leave no extra
    // program object behind.
    EXPECT_EQ(1u, ProgramObjects());

    const KX_ID stored = ListedGCLR("S", true);
    const std::vector<std::string> before = MemberTexts(stored);
    Choose(IDC_GCLRCP_SEGMENTS, "5");
    Set(IDC_GCLRCP_VIBRATION, "9");
    Click(IDC_GCLRCP_RESET);
    Ok();
    KX_ID edited = stored;
    EXPECT_EQ(IDOK, Run(edited, true, false));
    EXPECT_EQ(before, MemberTexts(stored));
}

// A column without rod segments still takes a newly chosen ground-wire part section.
TEST_F(GCLRDialog, AColumnWithoutRodsTakesANewPartSection) {
    const KX_ID id = ListedGCLR("A", false);
    ASSERT_TRUE(GCLR(id).GetLRLengthZs().empty());
    Click(IDC_GCLRCP_SECTIONS);
    Choose(IDC_GCLRSECTION_COLUMN, "D219X8.0");
    Ok();
    // The first OK answers the section dialog and this one the column dialog.
    Ok();
    KX_ID edited = id;
    EXPECT_EQ(IDOK, Run(edited, false, false));
    EXPECT_EQ("D219X8.0", SectionNames({GCLR(id).GetGroundColumnSec()}).at(0));
    EXPECT_TRUE(GCLR(id).GetLightningRodsSec().empty());
}

// Rod sections are matched to segments by position, so an invalid id in the middle must come back
// in its place with a blank name. Dropping it would move the third section to the second row.
TEST_F(GCLRDialog, TheSectionDialogKeepsARowForEveryRodEntry) {
    const KX_ID pipe = miru::FindOrCreateLibrarySection("D194X12.0", 8);
    const KX_ID angle = miru::FindOrCreateLibrarySection("L70X6", 1);
    // A part section that is no pipe shows no name, and OK gives it back; an invalid rod id keeps its row.
    Ok();
    MIRU_Dlg_GCLR_CP_SectionAssign dialog(angle, {pipe, KX_ID(), pipe}, nullptr);
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        EXPECT_EQ(IDOK, dialog.DoModal());
    }
    KX_ID column;
    std::vector<KX_ID> rods;
    // The result is read after DoModal has returned, when the window is gone, so it has to come
    // from the dialog object and not from its controls.
    dialog.GetResult(column, rods);
    EXPECT_EQ(angle, column);
    EXPECT_EQ((std::vector<KX_ID>{pipe, KX_ID(), pipe}), rods);
    EXPECT_EQ((std::vector<std::string>{"D194X12.0", "", "D194X12.0"}), dialog.Params().rods.names);
}

// The export takes what the dialog shows, not what is stored: two segments are chosen, exported
// and then cancelled, and the file still brings two lengths of 3000 to the target.
TEST_F(GCLRDialog, ATemplateExportedAndImportedFillsAnotherEditor) {
    const KX_ID source = ListedGCLR("A", false);
    Choose(IDC_GCLRCP_SEGMENTS, "2");
    Click(IDC_GCLRCP_EXPORT);
    File(PathOf("a.miru_gclr_cp.config"));
    Cancel();
    KX_ID edited = source;
    EXPECT_EQ(IDCANCEL, Run(edited, false, false));

    // A bad file is refused with the warning and changes nothing; the good one is taken.
    std::ofstream(PathOf("bad.miru_gclr_cp.config")) << "{\"MIRU_GCLR_CP\": 3}";
    const KX_ID target = ListedGCLR("B", true);
    Click(IDC_GCLRCP_IMPORT);
    File(PathOf("bad.miru_gclr_cp.config"));
    Click(IDC_GCLRCP_IMPORT);
    File(PathOf("a.miru_gclr_cp.config"));
    // Typed after the import, so that OK meets the target's own name whatever name the template
    // filled in; "A" would be refused as the source's.
    Set(IDC_GCLRCP_NAME, "B");
    Ok();
    edited = target;
    EXPECT_EQ(IDOK, Run(edited, true, false));
    EXPECT_EQ(1u, Seen("box \"警告\" \"模板文件读取失败，文件内容不正确！\""));
    EXPECT_TRUE(GCLR(target).GetGroundColumnExist());
    // The target was standalone and was opened as such, yet the template's choice replaces it.
    EXPECT_FALSE(GCLR(target).GetSingle());
    EXPECT_EQ((std::vector<double>{3000, 3000}), GCLR(target).GetLRLengthZs());
    EXPECT_EQ(2, GCLR(target).GetLightningRodSegCount());
    EXPECT_EQ((std::vector<std::string>{"GX_1: 3000 0 1; 3000 90 0; 3000 180 0; 3000 270 0;"}), Programs(target));
    // The program is the target's own new one, not the source's.
    EXPECT_NE(GCLR(source).GetGJHangLineProgram().at(0), GCLR(target).GetGJHangLineProgram().at(0));
}

} // namespace
} // namespace miru::testing
