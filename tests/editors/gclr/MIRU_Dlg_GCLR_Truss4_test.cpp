// The rectangular-lattice ground-wire column editor driven as a user drives it: modally through scripted
// answers (texts, radios, boxes, buttons, grid cells, message boxes, file dialogs), modeless where a test
// looks at its controls. Each test looks at the document, the column, its program objects and what the
// user saw.
#include "editors/gclr/MIRU_Dlg_GCLR_Truss4.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "editors/gclr/MIRU_Dlg_GCLR_Truss4_CP_SectionAssign.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "platform.h"
#include "tests/editors/gclr/MIRU_GCLR_Truss4_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using Dlg = MIRU_Dlg_GCLR_Truss4;

class GCLRTruss4Dialog : public GCLRTruss4Test {
protected:
    // The base is set up first, then the module state is switched for the whole test. It sits in
    // an optional so that it can begin here and end in TearDown, where a local object would end
    // with this function.
    void SetUp() override {
        GCLRTruss4Test::SetUp();
        m_resources.emplace(AfxGetStaticModuleState());
    }
    // Undoes SetUp backwards: the dialog goes while the module state is still switched, then the
    // state is put back, and the base comes last.
    void TearDown() override {
        m_dialog.reset();
        m_resources.reset();
        GCLRTruss4Test::TearDown();
    }
    // Runs the editor modally on the answers queued, as the pane does; the id it gives back.
    static INT_PTR Run(KX_ID& id, bool single) { return MIRU_RunGCLRTruss4Editor(id, single); }

    Dlg& Open(const KX_ID& id, bool single) {
        m_dialog = std::make_unique<Dlg>(id, single, nullptr);
        EXPECT_TRUE(m_dialog->Create(IDD_MIRU_GCLR_TRUSS4, nullptr));
        // Needed by Visible: a control counts as visible only when its parents are too, so in a
        // hidden dialog every control would read as hidden.
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    std::wstring Text(int id) const { return host::win::textOf(m_dialog->GetDlgItem(id)->GetSafeHwnd()); }
    bool Visible(int id) const { return m_dialog->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Checked(int id) const { return m_dialog->IsDlgButtonChecked(id) == BST_CHECKED; }
    // A failed assertion returns from this helper only, and the test continues.
    void UserClick(int id) { ASSERT_TRUE(host::win::userClick(m_dialog->GetSafeHwnd(), id)); }
    // The segment grid's rows as the user sees them: pictures as #N.
    std::string Rows() {
        CGridCtrl& grid = m_dialog->Grid();
        std::string text;
        // Row 0 is the header and is passed over. Cells are told apart by their class: a picture
        // cell gives its image index, such as #12, any other cell its text.
        for (int r = 1; r < grid.GetRowCount(); ++r) {
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                if (c) text += ' ';
                if (dynamic_cast<GridCellComboEx*>(grid.GetCell(r, c)))
                    text += "#" + std::to_string(grid.GetItemImage(r, c));
                else
                    text += CStringToStdString(grid.GetItemText(r, c));
            }
            text += "\n";
        }
        return text;
    }
    // Turns each member of the object into "name=text", so two snapshots can be compared whole and
    // a mismatch prints the member concerned. The id must lead to a living object, as it is
    // dereferenced unchecked.
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj())) texts.push_back(name + "=" + text);
        return texts;
    }
    // Every program object is listed by exactly one column.
    static void ExpectNoOrphanPrograms() {
        // Counts over all columns how often each program is listed. Zero means an object left
        // behind, two or more means it is shared or listed twice; both fail, and the program's id
        // is printed.
        for (const KX_ID& program : AllPrograms()) {
            int listing = 0;
            for (const KX_ID& column : AllColumns())
                for (const KX_ID& listed : Column(column).GetGJHangLineProgram()) listing += listed == program;
            EXPECT_EQ(1, listing) << "program " << program.ToAStr();
        }
    }

    // Declared before the dialog so that, as members are destroyed in reverse order, the dialog
    // also goes first should TearDown not have reset them.
    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    std::unique_ptr<Dlg> m_dialog;
};

TEST_F(GCLRTruss4Dialog, ANewColumnFromThePaneIsAStandaloneLightningRodWithOnePipePiece) {
    Dlg& dialog = Open(KX_ID(), true);
    EXPECT_TRUE(dialog.IsNewObject());
    EXPECT_TRUE(Checked(IDC_GCLR4_LIGHTNINGROD));
    EXPECT_FALSE(Checked(IDC_GCLR4_GROUNDCOLUMN));
    EXPECT_TRUE(Checked(IDC_GCLR4_PIPETOP));
    EXPECT_TRUE(Checked(IDC_GCLR4_SINGLE));
    EXPECT_TRUE(Enabled(IDC_GCLR4_SINGLE));
    EXPECT_EQ(L"BLZ_1", Text(IDC_GCLR4_NAME));
    EXPECT_EQ(L"2000", Text(IDC_GCLR4_WIDTH));
    EXPECT_EQ(1, dialog.PipeList().GetItemCount());
    EXPECT_EQ(L"3000", std::wstring(dialog.PipeList().GetItemText(0, 1).GetString()));
    EXPECT_TRUE(Visible(IDC_GCLR4_PIPELIST));
    EXPECT_FALSE(Visible(IDC_GCLR4_HANGGRID));
    EXPECT_EQ(L"方案指定▶", Text(IDC_GCLR4_PANELTOGGLE));
    EXPECT_FALSE(Enabled(IDC_GCLR4_INSERT));
    // The whole grid is compared as one text, one line per row with the top segment first. The
    // first two pictures differ at the ends: #0 in the top row, #1 in between and #12 in the
    // bottom row.
    EXPECT_EQ("10 1200 600 600 #0 #0 #1\n"
              "9 1200 -1 -1 #1 #1 #1\n"
              "8 1200 -1 -1 #1 #1 #1\n"
              "7 1200 -1 -1 #1 #1 #1\n"
              "6 1200 1200 1200 #1 #1 #1\n"
              "5 1200 -1 -1 #1 #1 #1\n"
              "4 1200 -1 -1 #1 #1 #1\n"
              "3 1200 -1 -1 #1 #1 #1\n"
              "2 1200 -1 -1 #1 #1 #1\n"
              "1 1200 -1 -1 #12 #12 #1\n",
              Rows());
}

TEST_F(GCLRTruss4Dialog, FromAColumnEditorStandaloneIsOffAndCannotBeChanged) {
    Open(KX_ID(), false);
    EXPECT_FALSE(Checked(IDC_GCLR4_SINGLE));
    EXPECT_FALSE(Enabled(IDC_GCLR4_SINGLE));
    // The default width depends on how the editor was opened: 1000 here against 2000 for the
    // standalone column in the test above.
    EXPECT_EQ(L"1000", Text(IDC_GCLR4_WIDTH));
}

TEST_F(GCLRTruss4Dialog, StandaloneIsEnabledAfterEverySwitchWhenOpenedStandalone) {
    // An edited column opens with the box disabled; the kind choices, reset and the box itself enable it
    // when the editor was opened for a standalone column, and never when opened for a column top.
    const struct {
        const char* what;
        int button;
    } switches[] = {{"地线柱", IDC_GCLR4_GROUNDCOLUMN}, {"避雷针", IDC_GCLR4_LIGHTNINGROD}, {"重置", IDC_GCLR4_RESET}};
    for (const bool single : {true, false}) {
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(s.what) + (single ? ", standalone" : ", column top"));
            const KX_ID id = ListedColumn("塔", single, false);
            Open(id, single);
            EXPECT_FALSE(Enabled(IDC_GCLR4_SINGLE));
            UserClick(s.button);
            EXPECT_EQ(single, Enabled(IDC_GCLR4_SINGLE));
            if (single) {
                // Clicking the box toggles the flag, and the box must stay enabled so that the
                // user can set it back.
                UserClick(IDC_GCLR4_SINGLE);
                EXPECT_TRUE(Enabled(IDC_GCLR4_SINGLE));
            }
            // Closed by hand because Open builds the next dialog before its assignment frees the
            // old one; otherwise two would exist at once for a moment.
            m_dialog->DestroyWindow();
            m_dialog.reset();
        }
    }
}

TEST_F(GCLRTruss4Dialog, ThePreviewKeepsTheUsersViewButAtOpeningAndOnTheKindChoices) {
    Dlg& dialog = Open(KX_ID(), true);
    // The pointer is fetched once and used to the end, so the test expects the dialog to go on
    // drawing into this same view.
    const host::p4k::View* preview = host::p4k::currentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(1u, preview->cameraCalls.size());
    EXPECT_EQ(1, preview->zoomAlls);
    const int batches = preview->batches;
    UserClick(IDC_GCLR4_EQUALSIDES);
    UserClick(IDC_GCLR4_FRONTBACKREVERSE);
    UserClick(IDC_GCLR4_ADD);
    ASSERT_TRUE(host::win::userSet(dialog.GetSafeHwnd(), IDC_GCLR4_WIDTH, L"1500"));
    ASSERT_TRUE(host::win::userChoose(dialog.GetSafeHwnd(), IDC_GCLR4_PIPECOUNT, L"2"));
    UserClick(IDC_GCLR4_DIRECTTIP);
    UserClick(IDC_GCLR4_PIPETOP);
    UserClick(IDC_GCLR4_SINGLE);
    UserClick(IDC_GCLR4_RESET);
    // Nine actions stand between the two readings, and the count must have grown by at least nine.
    // That shows the preview really was redrawn, so the unchanged camera below is not just the
    // result of nothing being drawn.
    EXPECT_LT(batches + 8, preview->batches);
    EXPECT_EQ(1u, preview->cameraCalls.size());
    EXPECT_EQ(1, preview->zoomAlls);
    // The two kind choices are the exception: each moves the camera and zooms once more, so the
    // counts go from 1 to 2 here and to 3 at the end.
    UserClick(IDC_GCLR4_GROUNDCOLUMN);
    EXPECT_EQ(2u, preview->cameraCalls.size());
    EXPECT_EQ(2, preview->zoomAlls);
    // The hang grid shows only for a ground-wire column, so this click has to come after the
    // switch. Ticking redraws but leaves the camera alone.
    ASSERT_TRUE(host::win::userCellClick(dialog.GetSafeHwnd(), IDC_GCLR4_HANGGRID, 1, 3));
    EXPECT_EQ(2u, preview->cameraCalls.size());
    UserClick(IDC_GCLR4_LIGHTNINGROD);
    EXPECT_EQ(3u, preview->cameraCalls.size());
    EXPECT_EQ(3, preview->zoomAlls);
}

TEST_F(GCLRTruss4Dialog, SwitchingToAGroundWireColumnKeepsTheTypedNameAndShowsItsProgram) {
    // Typed before the switch on purpose: the switch fills in the other kind's defaults and must
    // leave the name out of it.
    Set(IDC_GCLR4_NAME, "塔1");
    Click(IDC_GCLR4_GROUNDCOLUMN);
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_EQ("塔1", Column(id).GetFrameName());
    EXPECT_TRUE(Column(id).GetGroundColumnExist());
    EXPECT_TRUE(Column(id).GetSingle());
    EXPECT_EQ(5u, Column(id).GetLRSegments().size());
    EXPECT_EQ(600, Column(id).GetGC_BtmWidth());
    EXPECT_TRUE(Column(id).GetLengthZs().empty());
    // The points lie at half the width of 600 from the axis, at the lattice top: 300 along x for 0
    // degrees, 300 along y for 90, then the negative sides for 180 and 270.
    EXPECT_EQ("GX_1: (300 0 3000)@0 (0 300 3000)@90 (-300 0 3000)@180 (0 -300 3000)@270\n", ProgramsText(id));
    ExpectNoOrphanPrograms();
}

TEST_F(GCLRTruss4Dialog, TheGroundWireControlsShowForAGroundWireColumnAndTheRodControlsForARod) {
    const KX_ID id = ListedColumn("BLZ_1", true, true);
    Dlg& dialog = Open(id, true);
    EXPECT_TRUE(Visible(IDC_GCLR4_HANGGRID));
    EXPECT_FALSE(Visible(IDC_GCLR4_PIPELIST));
    // The header and one row for each of the four directions. Column 1 holds the height and column
    // 2 the angle, so row 2 reads 90.
    EXPECT_EQ(5, dialog.HangGrid().GetRowCount());
    EXPECT_EQ(L"3000", std::wstring(dialog.HangGrid().GetItemText(1, 1).GetString()));
    EXPECT_EQ(L"90", std::wstring(dialog.HangGrid().GetItemText(2, 2).GetString()));
    // The panel is unfolded first so that the switch to the rod has something to fold; the arrow
    // must turn back by itself.
    UserClick(IDC_GCLR4_PANELTOGGLE);
    EXPECT_EQ(L"方案指定◀", Text(IDC_GCLR4_PANELTOGGLE));
    UserClick(IDC_GCLR4_LIGHTNINGROD);
    EXPECT_EQ(L"方案指定▶", Text(IDC_GCLR4_PANELTOGGLE));
    EXPECT_FALSE(Visible(IDC_GCLR4_HANGGRID));
    EXPECT_TRUE(Visible(IDC_GCLR4_PIPELIST));
    EXPECT_FALSE(Enabled(IDC_GCLR4_ADDPROGRAM));
    EXPECT_EQ("BLZ_1", CStringToStdString(CString(Text(IDC_GCLR4_NAME).c_str())));
}

TEST_F(GCLRTruss4Dialog, OkRefusesAnEmptyOrTakenNameAndABadWidthAndStaysOpen) {
    ListedColumn("BLZ_9", true, false);
    const KX_ID other = ListedColumn("BLZ_8", true, false);
    // All four attempts play in one modal run. Each refused OK leaves the dialog open for the next
    // correction, so a single IDOK at the end together with one message of each sort shows that it
    // stayed open three times.
    Set(IDC_GCLR4_NAME, "");
    Ok();
    Set(IDC_GCLR4_NAME, "BLZ_9");
    Ok();
    Set(IDC_GCLR4_NAME, "BLZ_7");
    Set(IDC_GCLR4_WIDTH, "0");
    Ok();
    Set(IDC_GCLR4_WIDTH, "1800");
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_EQ(1u, Seen("地线柱避雷针名称不允许为空，请更改！"));
    EXPECT_EQ(1u, Seen("地线柱避雷针名称已存在，请更改！"));
    EXPECT_EQ(1u, Seen("参数不正确，请更改！"));
    EXPECT_EQ("BLZ_7", Column(id).GetFrameName());
    EXPECT_EQ(1800, Column(id).GetGC_BtmWidth());
    // An edited column may keep its name, but not take another's.
    Set(IDC_GCLR4_NAME, "BLZ_9");
    Ok();
    Cancel();
    KX_ID edited = other;
    EXPECT_EQ(IDCANCEL, Run(edited, true));
    EXPECT_EQ(2u, Seen("地线柱避雷针名称已存在，请更改！"));
    Ok();
    // Set again from the constant id because the run before was free to write to the variable.
    // Nothing is typed this time, so the column is checked against its own name and must be let
    // through.
    edited = other;
    EXPECT_EQ(IDOK, Run(edited, true));
}

TEST_F(GCLRTruss4Dialog, CancelOfANewColumnLeavesNothingBehind) {
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    Click(IDC_GCLR4_GROUNDCOLUMN);
    // Makes two programs to clean up, the one that came with the switch and the one added by hand.
    Click(IDC_GCLR4_ADDPROGRAM);
    Cancel();
    KX_ID id;
    ASSERT_EQ(IDCANCEL, Run(id, true));
    EXPECT_TRUE(AllColumns().empty());
    EXPECT_TRUE(AllPrograms().empty());
    EXPECT_EQ(sections, MIRU_SectionMgr::Instance()->GetSectionIDs().size());
}

TEST_F(GCLRTruss4Dialog, CancelPutsAnEditedColumnBackAfterEveryLiveChange) {
    const struct {
        const char* what;
        int button;
    } cases[] = {{"地线柱", IDC_GCLR4_GROUNDCOLUMN},
                 {"避雷针", IDC_GCLR4_LIGHTNINGROD},
                 {"重置", IDC_GCLR4_RESET},
                 {"避雷针尖", IDC_GCLR4_DIRECTTIP}};
    for (const auto& c : cases) {
        // A fresh column for each case, with the button's text in its name to keep the names
        // apart. The columns of earlier cases stay in the document, so the orphan check covers
        // them too.
        const KX_ID id = ListedColumn(std::string("塔") + c.what, true, true);
        const std::vector<std::string> before = Texts(id);
        Click(c.button);
        Cancel();
        KX_ID edited = id;
        EXPECT_EQ(IDCANCEL, Run(edited, true)) << c.what;
        EXPECT_EQ(before, Texts(id)) << c.what;
        ExpectNoOrphanPrograms();
    }
}

TEST_F(GCLRTruss4Dialog, StandaloneToggledOnANewGroundWireColumnLeavesOneProgram) {
    Click(IDC_GCLR4_GROUNDCOLUMN);
    // Off and on again brings the box back to where it started. If a toggle set up the ground-wire
    // defaults anew without dropping the earlier program, the count at the end would be above one.
    Check(IDC_GCLR4_SINGLE, false);
    Check(IDC_GCLR4_SINGLE, true);
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_TRUE(Column(id).GetSingle());
    EXPECT_TRUE(Column(id).GetGroundColumnExist());
    EXPECT_EQ("GX_1: (300 0 3000)@0 (0 300 3000)@90 (-300 0 3000)@180 (0 -300 3000)@270\n", ProgramsText(id));
    EXPECT_EQ(1u, AllPrograms().size());
}

TEST_F(GCLRTruss4Dialog, WithSeveralProgramsRowsNotStoredByModifyAreDropped) {
    const KX_ID id = ListedColumn("塔", true, true);
    Click(IDC_GCLR4_ADDPROGRAM);
    // Unticks a row while two programs are listed, with no click on the modify button before OK.
    // The edit is lost and both programs keep their four points; with a single program such an
    // edit counts, as a later test shows.
    Cell(IDC_GCLR4_HANGGRID, 1, 3, "0");
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_EQ("GX_1: (300 0 3000)@0 (0 300 3000)@90 (-300 0 3000)@180 (0 -300 3000)@270\n"
              "GX_2: (300 0 3000)@0 (0 300 3000)@90 (-300 0 3000)@180 (0 -300 3000)@270\n",
              ProgramsText(id));
}

TEST_F(GCLRTruss4Dialog, ResetKeepsAStandaloneColumnStandalone) {
    const KX_ID id = ListedColumn("塔", true, true);
    Click(IDC_GCLR4_RESET);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_TRUE(Column(id).GetSingle());
    EXPECT_FALSE(Column(id).GetGroundColumnExist());
    EXPECT_TRUE(Column(id).GetGJHangLineProgram().empty());
    EXPECT_TRUE(AllPrograms().empty());
}

TEST_F(GCLRTruss4Dialog, OpeningAGroundWireColumnAndPressingOkKeepsItsPrograms) {
    const KX_ID id = ListedColumn("塔", true, true);
    const std::string programs = ProgramsText(id);
    // The programs are compared as text on top of the members, since a member may hold the same
    // ids while the points behind them have changed.
    const std::vector<std::string> before = Texts(id);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_EQ(programs, ProgramsText(id));
    EXPECT_EQ(before, Texts(id));
}

TEST_F(GCLRTruss4Dialog, ProgramsAreAddedDeletedAndRenumberedByTheirFreeNames) {
    const KX_ID id = ListedColumn("塔", true, true);
    Click(IDC_GCLR4_ADDPROGRAM);
    Click(IDC_GCLR4_ADDPROGRAM);
    Choose(IDC_GCLR4_PROGRAMS, "GX_2");
    Click(IDC_GCLR4_DELETEPROGRAM);
    // The list is GX_1, GX_2, GX_3 before the deletion. The next program takes the lowest free
    // number, 2, but goes to the end of the list, hence GX_1, GX_3, GX_2.
    Click(IDC_GCLR4_ADDPROGRAM);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    std::vector<std::string> names;
    for (const KX_ID& program : Column(id).GetGJHangLineProgram())
        names.push_back(ObjectOf<MIRU_GroundOneHangLineProgram>(program).GetHangLineProgramName());
    EXPECT_EQ((std::vector<std::string>{"GX_1", "GX_3", "GX_2"}), names);
    ExpectNoOrphanPrograms();
}

TEST_F(GCLRTruss4Dialog, AProgramInUseIsNotDeleted) {
    const KX_ID id = ListedColumn("塔", true, true);
    MIRU_NewObject<MIRU_HangLineProgram> document(cur_rq_doc().Ptr());
    ASSERT_NE(document.Ptr(), nullptr);
    MIRU_HangLineProgramMgr::Instance()->Add(document->GetID());
    // This row names the column's first program, which is what puts it in use and blocks its
    // deletion.
    document->SetRows(id, {GJHangLineRow{7, Column(id).GetGJHangLineProgram().front(), KX_ID(), KX_ID()}});
    Click(IDC_GCLR4_DELETEPROGRAM);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    // The refusal is a message only: the editor stays open, OK still works and the program remains
    // listed.
    EXPECT_EQ(1u, Seen("改挂线方案已使用，不允许删除！"));
    EXPECT_EQ(1u, Column(id).GetGJHangLineProgram().size());
}

TEST_F(GCLRTruss4Dialog, ModifyWithNoProgramListedStoresNothingAndTheDeletedProgramGoes) {
    const KX_ID id = ListedColumn("塔", true, true);
    const KX_ID program = Column(id).GetGJHangLineProgram().front();
    Click(IDC_GCLR4_DELETEPROGRAM);
    Click(IDC_GCLR4_MODIFYPROGRAM);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_TRUE(Column(id).GetGJHangLineProgram().empty());
    EXPECT_EQ(nullptr, program.GetObj());
}

TEST_F(GCLRTruss4Dialog, EditingASegmentHeightMovesTheHangRowsToTheNewTop) {
    const KX_ID id = ListedColumn("塔", true, true);
    // Row 5 is the bottom one of five segments. Lengthening it from 600 to 900 lifts everything
    // above it, so the top goes from 3000 to 3300, while the points keep their 300 from the axis.
    Cell(IDC_GCLR4_GRID, 5, Dlg::kColLength, "900");
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    EXPECT_EQ("GX_1: (300 0 3300)@0 (0 300 3300)@90 (-300 0 3300)@180 (0 -300 3300)@270\n", ProgramsText(id));
}

TEST_F(GCLRTruss4Dialog, ClickingAHangCheckUnhangsThatDirection) {
    const KX_ID id = ListedColumn("塔", true, true);
    // Row 2 is the 90 degree direction, and only its point (0 300 3000) disappears. As one program
    // is listed, OK stores the edit without the modify button.
    Cell(IDC_GCLR4_HANGGRID, 2, 3, "0");
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    EXPECT_EQ("GX_1: (300 0 3000)@0 (-300 0 3000)@180 (0 -300 3000)@270\n", ProgramsText(id));
}

TEST_F(GCLRTruss4Dialog, ThreePipePiecesAndADirectTip) {
    Choose(IDC_GCLR4_PIPECOUNT, "3");
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_EQ((std::vector<double>{3000, 3000, 3000}), Column(id).GetLengthZs());
    EXPECT_EQ(SectionNames(Column(id).GetLightningRodsSec()), std::vector<std::string>(3, "D70X5.0"));
    Click(IDC_GCLR4_DIRECTTIP);
    Ok();
    // The id now leads to the column made above, so this run edits it. The direct tip must clear
    // the three lengths and sections just stored.
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_TRUE(Column(id).GetBeTipDirect());
    EXPECT_TRUE(Column(id).GetLengthZs().empty());
    EXPECT_TRUE(Column(id).GetLightningRodsSec().empty());
}

TEST_F(GCLRTruss4Dialog, ATemplateExportedAndImportedGivesTheSameColumn) {
    const KX_ID source = ListedColumn("塔", true, true);
    // Moved off the default of 600 so that the copy can have this value only from the template.
    ASSERT_TRUE(Column(source).SetGC_BtmWidth(640));
    const std::string path = PathOf("tower.miru_gclr_rec.config");
    Click(IDC_GCLR4_EXPORT);
    File(path);
    Cancel();
    KX_ID edited = source;
    ASSERT_EQ(IDCANCEL, Run(edited, true));
    Click(IDC_GCLR4_IMPORT);
    File(path);
    // "塔" is still taken by the source column, so the copy is renamed, and after the import so
    // that the typed name stands.
    Set(IDC_GCLR4_NAME, "塔2");
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    EXPECT_TRUE(Column(id).GetGroundColumnExist());
    EXPECT_EQ(640, Column(id).GetGC_BtmWidth());
    EXPECT_EQ(Column(source).GetLRSegments(), Column(id).GetLRSegments());
    EXPECT_EQ(Column(source).GetLR_SecInfo(), Column(id).GetLR_SecInfo());
    // The points stay at 300 and do not move to 320, half of 640: they do not follow the bottom
    // width.
    EXPECT_EQ("GX_1: (300 0 3000)@0 (0 300 3000)@90 (-300 0 3000)@180 (0 -300 3000)@270\n", ProgramsText(id));
    ExpectNoOrphanPrograms();
}

TEST_F(GCLRTruss4Dialog, ABadTemplateIsRefusedWithAMessageAndChangesNothing) {
    const KX_ID id = ListedColumn("塔", true, true);
    const std::vector<std::string> before = Texts(id);
    const std::string path = PathOf("bad.miru_gclr_rec.config");
    // Broken in two ways: the name is a number and the outer brace is not closed. The unnamed
    // stream closes with this statement, so the import finds the text on disk.
    std::ofstream(path) << "{\"MIRU_GCLR_Rec\": {\"GCLR_RecName\": 5}";
    Click(IDC_GCLR4_IMPORT);
    File(path);
    Ok();
    KX_ID edited = id;
    ASSERT_EQ(IDOK, Run(edited, true));
    EXPECT_EQ(1u, Seen("模板文件读取失败，文件内容不正确！"));
    EXPECT_EQ(before, Texts(id));
}

// --- the pipe-section dialog ----------------------------------------------------------------------------

class GCLRTruss4PipeSections : public GCLRTruss4Dialog {};

TEST_F(GCLRTruss4PipeSections, OneRowPerPieceAndAGoneSectionKeepsItsPlace) {
    const KX_ID a = FindOrCreateLibrarySection("D70X5.0", SectionType_CirclePipe);
    // A null id stands in for a section that no longer exists.
    const KX_ID gone;
    Cell(IDC_GCLR4CP_GRID, 1, 1, "D89X5.0");
    Ok();
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign dialog({a, gone, a}, nullptr);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    std::vector<KX_ID> result;
    EXPECT_EQ(3, dialog.GetResult(result));
    // Pieces and sections belong together by position, so the middle entry is kept as it was.
    // Dropping it would hand the third piece's section to the second.
    EXPECT_EQ((std::vector<std::string>{"D89X5.0", "?", "D70X5.0"}), SectionNames(result));
    EXPECT_EQ(gone, result[1]);
}

TEST_F(GCLRTruss4PipeSections, AnEmptyListGivesNothingAndColumnModifyGivesOnePickToEveryRow) {
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign empty({}, nullptr);
    Ok();
    ASSERT_EQ(IDOK, empty.DoModal());
    std::vector<KX_ID> kept = {FindOrCreateLibrarySection("D70X5.0", SectionType_CirclePipe)};
    // With no rows the call returns 0 and leaves the caller's list alone, so a caller must look at
    // the returned count and not at the list's size.
    EXPECT_EQ(0, empty.GetResult(kept));
    EXPECT_EQ(1u, kept.size());

    const KX_ID a = kept.front();
    // Ticked before the cell is edited, so that the pick in row 2 is already spread to all four
    // rows.
    Check(IDC_GCLR4CP_COLUMNMODIFY, true);
    Cell(IDC_GCLR4CP_GRID, 2, 1, "D89X5.0");
    Ok();
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign dialog({a, a, a, a}, nullptr);
    ASSERT_EQ(IDOK, dialog.DoModal());
    std::vector<KX_ID> result;
    ASSERT_EQ(4, dialog.GetResult(result));
    EXPECT_EQ(std::vector<std::string>(4, "D89X5.0"), SectionNames(result));
}

TEST_F(GCLRTruss4PipeSections, ACancelledChoiceLeavesTheEditorsSections) {
    Choose(IDC_GCLR4_PIPECOUNT, "2");
    Click(IDC_GCLR4_PIPESECTIONS);
    Cell(IDC_GCLR4CP_GRID, 1, 1, "D89X5.0");
    Cancel();
    Click(IDC_GCLR4_PIPESECTIONS);
    Cell(IDC_GCLR4CP_GRID, 2, 1, "D89X5.0");
    Ok();
    Ok();
    KX_ID id;
    ASSERT_EQ(IDOK, Run(id, true));
    // Piece 1 was changed only in the cancelled round and keeps its default; piece 2 comes from
    // the confirmed one. The last Ok in the queue belongs to the editor, the one before it to the
    // inner dialog.
    EXPECT_EQ((std::vector<std::string>{"D70X5.0", "D89X5.0"}), SectionNames(Column(id).GetLightningRodsSec()));
}

TEST_F(GCLRTruss4Dialog, ATextThatIsNoNumberKeepsTheDialogOpenAndTheColumnAsItWas) {
    const KX_ID id = ListedColumn("BLZ_5", true, false);
    const std::vector<std::string> before = Texts(id);
    const struct {
        // The id picks the field, so width and height go through the same check. "inf" is listed
        // because C's strtod accepts it as a number, and "12OO" because a parser that stops at the
        // first bad character would read 12.
        int id;
        const char* text;
    } cases[] = {{IDC_GCLR4_WIDTH, "12OO"}, {IDC_GCLR4_WIDTH, "8,5"}, {IDC_GCLR4_HEIGHT, "abc"},
                 {IDC_GCLR4_HEIGHT, "inf"},  {IDC_GCLR4_WIDTH, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t warned = Seen("参数不正确，请更改！");
        Set(c.id, c.text);
        Ok();
        Cancel();
        KX_ID edited = id;
        EXPECT_EQ(IDCANCEL, Run(edited, true));
        EXPECT_EQ(Seen("参数不正确，请更改！"), warned + 1);
        EXPECT_EQ(Texts(id), before);
    }
}

} // namespace
} // namespace miru::testing
