// The pipe-column section dialog: names shown for the given sections, one strut row per joint, the choices
// of combos and cells, the result of the chosen names (made sections only for library names), and the
// dialog driven as a user would, modally for the combos and modeless for the grid.
#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign.h"

#include <gtest/gtest.h>

#include "editors/pipebeam/MIRU_CirclePipeBeam_fixture.h"
#include "grid/GridCellCombo.h"
#include "win/user.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;

// Checks the section choices of a pipe column on two levels: the parameter object that turns ids
// into names and names back into ids, and the dialog that lets a user edit those names. SetUp
// makes the library sections that the tests hand in as the given column, brace and struts, and
// ResultOf reads the outcome of either level in the same way. Modal tests queue the user's answers
// before DoModal, because the call returns only when the dialog ends; the grid test creates the
// window modeless and acts between its checks.
class CPCSectionAssign : public PipeBeamEditorTest {
protected:
    void SetUp() override {
        PipeBeamEditorTest::SetUp();
        column = Library(SectionType_CirclePipe, "D325X16.0");
        brace = Library(SectionType_CirclePipe, "D194X10.0");
        angle = Library(SectionType_Angle, "L70X6");
    }
    // Runs before the base class tears down. An answer still queued means that the dialog ended or
    // skipped a step before the script was through, which the other checks might not notice.
    void TearDown() override {
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        PipeBeamEditorTest::TearDown();
    }
    static KX_ID Library(int kind, const std::string& name) {
        return MIRU_SectionMgr::Instance()->CreateLibrarySection(kind, name);
    }
    static std::vector<std::string> Names(const std::vector<KX_ID>& ids) {
        std::vector<std::string> names;
        for (const KX_ID& id : ids) names.push_back(NameOf(id));
        return names;
    }
    struct Result {
        KX_ID column, brace;
        std::vector<KX_ID> struts;
    };
    // Takes the parameter object or the dialog, since both offer the same GetResult. The members
    // come back in the order column, brace, struts, which the structured bindings in the tests
    // rely on.
    template <class T> static Result ResultOf(const T& source) {
        Result r;
        source.GetResult(r.column, r.brace, r.struts);
        return r;
    }
    static void Queue(Answer::Kind kind, int id = 0, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, id, text));
    }

    KX_ID column, brace, angle;
};

TEST_F(CPCSectionAssign, ShowsOneNamePerJointAndGivesTheSameSectionsBack) {
    // The invalid id in the middle is a joint without a strut. It shows as an empty name but keeps
    // its place, so that name i still belongs to joint i.
    const auto p = MIRU_CPCSectionAssignParams::FromIds(column, brace, {angle, KX_ID(), brace});
    EXPECT_EQ(p.columnName, "D325X16.0");
    EXPECT_EQ(p.braceName, "D194X10.0");
    EXPECT_EQ(p.struts.names, (std::vector<std::string>{"L70X6", "", "D194X10.0"}));

    // Counted after FromIds, so a difference can come only from GetResult. The ids are compared as
    // well, because a second section of the same name would pass a comparison by name.
    const std::size_t before = SectionCount();
    const auto [c, b, s] = ResultOf(p);
    EXPECT_EQ(c, column);
    EXPECT_EQ(b, brace);
    EXPECT_EQ(s, (std::vector<KX_ID>{angle, KX_ID(), brace}));
    EXPECT_EQ(SectionCount(), before);
}

TEST_F(CPCSectionAssign, NamesThatNameNothingGiveTheOriginalsAndMakeNoSection) {
    auto p = MIRU_CPCSectionAssignParams::FromIds(column, brace, {angle, angle});
    // An unknown name and an empty one are tried both on the pipes and on the struts. Each falls
    // back to the id given for the same place.
    p.columnName = "XYZ";
    p.braceName = "";
    p.struts.SetName(0, "XYZ");
    p.struts.SetName(1, "");
    const std::size_t before = SectionCount();
    const auto [c, b, s] = ResultOf(p);
    EXPECT_EQ(c, column);
    EXPECT_EQ(b, brace);
    EXPECT_EQ(s, (std::vector<KX_ID>{angle, angle}));
    EXPECT_EQ(SectionCount(), before);
}

TEST_F(CPCSectionAssign, LibraryNamesWithoutObjectsBecomeSectionsOfTheirKind) {
    auto p = MIRU_CPCSectionAssignParams::FromIds(column, brace, {angle, angle});
    p.columnName = "D219X8.0";
    // The first strut was an angle and now gets a pipe name: the kind of the new section follows
    // the chosen name, not the section that stood there before.
    p.struts.SetName(0, "D168X8.0");
    p.struts.SetName(1, "L63X5");
    const auto [c, b, s] = ResultOf(p);
    EXPECT_TRUE(c.IsDerived(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_EQ(NameOf(c), "D219X8.0");
    EXPECT_EQ(b, brace);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"D168X8.0", "L63X5"}));
    EXPECT_TRUE(s[0].IsDerived(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_TRUE(s[1].IsDerived(MIRU_SectionAngle::RTTI()));
}

// A one-segment column has no joints: its column and brace choices still count.
TEST_F(CPCSectionAssign, AColumnWithoutJointsStillGetsItsChosenColumnSection) {
    auto p = MIRU_CPCSectionAssignParams::FromIds(column, brace, {});
    p.columnName = "D219X8.0";
    const auto [c, b, s] = ResultOf(p);
    EXPECT_EQ(NameOf(c), "D219X8.0");
    EXPECT_EQ(b, brace);
    EXPECT_TRUE(s.empty());
}

TEST_F(CPCSectionAssign, AColumnOrBraceThatIsNoPipeShowsNoNameAndStaysAsGiven) {
    // An angle is not among the pipe choices, so the column name is empty. GetResult takes the
    // empty name as no choice and returns the angle itself instead of losing it.
    auto p = MIRU_CPCSectionAssignParams::FromIds(angle, brace, {angle});
    EXPECT_EQ(p.columnName, "");
    EXPECT_EQ(p.braceName, "D194X10.0");
    const auto [c, b, s] = ResultOf(p);
    EXPECT_EQ(c, angle);
    EXPECT_EQ(b, brace);
}

TEST_F(CPCSectionAssign, StrutCellsOfferAnglesFirstThenPipesAndTheCombosPipesOnly) {
    const std::vector<std::string> pipes = MIRU_SectionMgr::Instance()->GetCirclePipeNames();
    std::vector<std::string> struts = MIRU_SectionMgr::Instance()->GetAngleNames();
    // The expected list is joined in this order because the comparison is of whole vectors, so
    // pipes placed before angles would fail.
    struts.insert(struts.end(), pipes.begin(), pipes.end());
    EXPECT_EQ(MIRU_CPCSectionAssignParams::PipeChoices(), pipes);
    EXPECT_EQ(MIRU_CPCSectionAssignParams::StrutChoices(), struts);
}

TEST_F(CPCSectionAssign, OkTakesTheChosenComboNamesAndCancelKeepsTheGivenOnes) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Queue(Answer::Kind::Choose, IDC_CPCSECTION_COLUMN, "D219X8.0");
    Queue(Answer::Kind::Ok);
    MIRU_Dlg_CPCSectionAssign ok(column, brace, {angle}, nullptr);
    ASSERT_EQ(ok.DoModal(), IDOK);
    const auto [c, b, s] = ResultOf(ok);
    EXPECT_EQ(NameOf(c), "D219X8.0");
    EXPECT_EQ(b, brace);
    EXPECT_EQ(s, std::vector<KX_ID>{angle});

    // The brace is picked in the combo before Cancel, yet Params must still hold the given name: a
    // pick alone does not count.
    Queue(Answer::Kind::Choose, IDC_CPCSECTION_BRACE, "D219X8.0");
    Queue(Answer::Kind::Cancel);
    MIRU_Dlg_CPCSectionAssign cancelled(column, brace, {angle}, nullptr);
    ASSERT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.Params().braceName, "D194X10.0");
}

// Names are told apart by case: a user pipe "d325x16.0" beside the library "D325X16.0" shows as itself, and
// OK gives it back rather than the library pipe.
TEST_F(CPCSectionAssign, TheComboShowsTheGivenPipeBesideANameThatDiffersOnlyInCase) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // The user pipe has the same 325 x 16 size as the library one, so only the case of the name
    // tells them apart. The final check compares ids for that reason.
    const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(user);
    ASSERT_TRUE(pipe.Ptr());
    pipe->SetSectionName("d325x16.0");
    pipe->SetBeUser(true);
    ASSERT_TRUE(pipe->SetDiameter(325));
    ASSERT_TRUE(pipe->SetThickness(16));
    Queue(Answer::Kind::Ok);
    MIRU_Dlg_CPCSectionAssign dialog(user, brace, {angle}, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Params().columnName, "d325x16.0");
    EXPECT_EQ(ResultOf(dialog).column, user);
}

TEST_F(CPCSectionAssign, TheGridShowsOneComboRowPerJointAndOkReadsItBack) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_CPCSectionAssign dialog(column, brace, {angle, KX_ID()}, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_MIRU_CPCSECTIONASSIGN, nullptr));
    CGridCtrl& grid = dialog.Grid();
    // Two joints give two rows plus the heading row, so 3; the columns are the joint number and
    // its section.
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetItemText(0, 0), CString(L"序号"));
    EXPECT_EQ(grid.GetItemText(0, 1), CString(L"横隔"));
    EXPECT_EQ(grid.GetItemText(2, 0), CString(L"2"));
    EXPECT_TRUE(grid.GetItemState(1, 0) & GridCellState::ReadOnly);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"L70X6"));
    EXPECT_EQ(grid.GetItemText(2, 1), CString(L""));
    auto* cell = dynamic_cast<CGridCellCombo*>(grid.GetCell(1, 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetOptions().size(), MIRU_CPCSectionAssignParams::StrutChoices().size());
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(grid.GetColumnWidth(0), 60);
    // The number column is fixed at 60 and the section column takes the rest of the client width,
    // so the two fill the grid exactly.
    EXPECT_EQ(grid.GetColumnWidth(1), client.Width() - 60);

    // "列修改" sets the flag of every section cell.
    EXPECT_EQ(grid.GetCell(1, 1)->GetColumnModify(), 0);
    ASSERT_TRUE(host::win::userCheck(dialog.GetSafeHwnd(), IDC_CPCSECTION_COLUMNMODIFY, true));
    EXPECT_EQ(grid.GetCell(2, 1)->GetColumnModify(), 1);

    // Joint 2 was given no section, so after OK its name must lead to a section made from the
    // library, while joint 1 keeps L70X6.
    grid.SetItemText(2, 1, L"D168X8.0");
    // "截面定义" (cancelled here) reads the choices back and fills again: they survive, the flags start clear.
    ASSERT_TRUE(host::win::userChoose(dialog.GetSafeHwnd(), IDC_CPCSECTION_BRACE, L"D219X8.0"));
    ASSERT_TRUE(host::win::userClick(dialog.GetSafeHwnd(), IDC_CPCSECTION_DEFINE));
    EXPECT_EQ(dialog.Params().braceName, "D219X8.0");
    EXPECT_EQ(dialog.Grid().GetItemText(2, 1), CString(L"D168X8.0"));
    EXPECT_EQ(dialog.Grid().GetCell(2, 1)->GetColumnModify(), 0);
    ASSERT_TRUE(host::win::userClick(dialog.GetSafeHwnd(), IDOK));
    const auto [c, b, s] = ResultOf(dialog);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"L70X6", "D168X8.0"}));
    EXPECT_EQ(NameOf(b), "D219X8.0");
    // OK does not destroy the window of a modeless MFC dialog, so the test does it before the
    // dialog object goes out of scope.
    dialog.DestroyWindow();
}

} // namespace
