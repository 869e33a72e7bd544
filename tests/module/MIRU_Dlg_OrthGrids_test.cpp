// The axis-grid dialog and its commands, driven as a user would: scripted field texts, clicks, OK or
// Cancel, picks in the view. Each test compares the resulting grid, the main view and what the user saw.
#include "module/MIRU_Dlg_OrthGrids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "model/MIRU_GridDraw.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "p4k/p4k_testing.h"
#include "testing.h"

namespace {

using host::testing::Answer;

// Runs the commands for new, edited and deleted grids against a scripted host. A test first queues
// its answers, then calls the command, which uses them up in order as its dialog, message boxes
// and picks ask for them. Afterwards the test reads the grid, the entities of the main view and
// the transcript. TearDown fails a test that leaves answers unused or breaks a host rule, so each
// script has to match the command's course exactly.
class OrthGridsDialog : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        Reset();
    }
    // The table tests call this between their rows too, so that each row sees only its own grid
    // and an empty transcript.
    static void Reset() {
        MIRU_GJMgr::Release();
        host::testing::resetHost();
    }

    // Nothing happens when a helper like this is called: it only adds an answer to the queue, so
    // it has to come before the command that is to use it.
    static void Set(int id, const std::string& text) { host::testing::queueAnswer(Answer::make(Answer::Kind::Set, id, text)); }
    static void Click(int id) { host::testing::queueAnswer(Answer::make(Answer::Kind::Click, id)); }
    static void Ok() { host::testing::queueAnswer(Answer::make(Answer::Kind::Ok)); }
    static void Cancel() { host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel)); }
    static void Esc() { host::testing::queueAnswer(Answer::make(Answer::Kind::Esc)); }
    static void PickAt(double x, double y) { host::testing::queueAnswer(Answer::pick(x, y, 0)); }

    // Reads the class's own object registry, whereas ListedGrids asks the manager. Checking both
    // shows that a grid is really destroyed and not merely taken off the manager's list.
    static std::vector<KX_ID> Grids() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_OrthGrids::RTTI()->GetObjects()) ids.push_back(id);
        return ids;
    }
    static std::vector<KX_ID> ListedGrids() {
        std::vector<KX_ID> ids;
        MIRU_GJMgr::Instance()->Filter(ids, MIRU_OrthGrids::RTTI(), true);
        return ids;
    }
    static std::string MainDump() { return host::p4k::dumpEntities(host::p4k::mainView()); }
    static std::size_t MainLines() { return host::p4k::mainView().entities.size(); }
    // Counts the transcript lines that carry the warning about wrong grid input.
    static std::size_t Boxes() {
        std::size_t n = 0;
        for (const std::string& line : host::testing::transcriptLines())
            if (line.find("轴网输入不正确，请更改！") != std::string::npos) ++n;
        return n;
    }

    // A new grid of 1000, 2000 by 1500 at the origin, entered through the dialog: 7 segments.
    static KX_ID EnterSmallGrid() {
        // Answers the caller has queued already are used first, in the same dialog. That is how a
        // test gives this grid another angle or origin before calling the helper.
        Set(IDC_ORTHGRIDS_XDISTANCES, "1000,2000");
        Set(IDC_ORTHGRIDS_YDISTANCES, "1500");
        Ok();
        CmdOrthoGrids();
        const std::vector<KX_ID> listed = ListedGrids();
        // The last listed id is taken as the grid just made, which matters when a test enters a
        // second one. An empty list gives an invalid id, which the callers check.
        return listed.empty() ? KX_ID() : listed.back();
    }
};

TEST_F(OrthGridsDialog, EntersANewGridAndDrawsItAtTheTypedOrigin) {
    // Opened before the command runs, so that the call count at the end covers it.
    host::testing::CallLogScope recordCalls;
    Set(IDC_ORTHGRIDS_XDISTANCES, "6000*2");
    Set(IDC_ORTHGRIDS_YDISTANCES, "5000");
    Set(IDC_ORTHGRIDS_ANGLE, "30");
    Set(IDC_ORTHGRIDS_ORIGIN, "100,200");
    Ok();
    CmdOrthoGrids();

    ASSERT_EQ(ListedGrids().size(), 1u);
    MIRU_ObjPtr<MIRU_OrthGrids> grid(ListedGrids().front());
    EXPECT_EQ(grid->GetXDistances(), (std::vector<double>{6000, 6000}));
    EXPECT_EQ(grid->GetYDistances(), (std::vector<double>{5000}));
    EXPECT_EQ(grid->GetRadianXY(), 0.5235987755982988);
    EXPECT_EQ(grid->GetOriginPnt(), gePoint3d(100, 200, 0));
    // Two spacings by one give three lines along y of one segment and two lines along x of two
    // segments: 3 + 4 = 7.
    EXPECT_EQ(MainLines(), 7u);
    EXPECT_EQ(grid->GetEntities().size(), 7u);
    // The first line starts at the grid's origin, the centre of the rotation, so its x stays at
    // 100 whatever the angle.
    EXPECT_EQ(host::p4k::mainView().entities.front().points.front().x, 100);
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), 1u);
    EXPECT_NE(host::testing::transcriptText().find("dialog 110 \"正交网格\" opened"), std::string::npos);
}

TEST_F(OrthGridsDialog, PreviewShowsTheGridUnrotatedAtTheOriginWithTwoDimensionChains) {
    // The angle and origin are typed so that the preview has something to ignore: the lines
    // expected below still start at zero and run parallel to the axes.
    Set(IDC_ORTHGRIDS_ANGLE, "45");
    Set(IDC_ORTHGRIDS_ORIGIN, "700,800");
    ASSERT_TRUE(EnterSmallGrid().IsValid());
    const std::vector<const host::p4k::View*> previews = host::p4k::previews();
    ASSERT_EQ(previews.size(), 1u);
    // The view is gone once the dialog has closed, but its record stays readable, so the drawing
    // can be compared after the command.
    EXPECT_TRUE(previews[0]->destroyed);
    // Line positions are running sums of the spacings: 0, 1000 and 1000 + 2000 = 3000. Lines along
    // x are split at every crossing, which makes two pieces each, while those along y have a
    // single spacing to span and stay whole.
    EXPECT_EQ(host::p4k::dumpEntities(*previews[0]),
              "line (0 0 0) (0 1500 0) colour 1 layer \"轴线Y\"\n"
              "line (1000 0 0) (1000 1500 0) colour 1 layer \"轴线Y\"\n"
              "line (3000 0 0) (3000 1500 0) colour 1 layer \"轴线Y\"\n"
              "line (0 0 0) (1000 0 0) colour 1 layer \"轴线X\"\n"
              "line (1000 0 0) (3000 0 0) colour 1 layer \"轴线X\"\n"
              "line (0 1500 0) (1000 1500 0) colour 1 layer \"轴线X\"\n"
              "line (1000 1500 0) (3000 1500 0) colour 1 layer \"轴线X\"\n"
              "dim (0 0 0) (1000 0 0) (3000 0 0) side (0 1 0) flags false 10\n"
              "dim (3000 0 0) (3000 1500 0) side (-1 0 0) flags false 10\n");
    ASSERT_FALSE(previews[0]->cameraCalls.empty());
    EXPECT_EQ(previews[0]->cameraCalls.back().view, 1);
    EXPECT_TRUE(previews[0]->cameraCalls.back().reset);
}

TEST_F(OrthGridsDialog, CancelDestroysANewGrid) {
    Set(IDC_ORTHGRIDS_XDISTANCES, "6000");
    Cancel();
    CmdOrthoGrids();
    // The typed spacing must not keep the grid alive: it has to vanish from the registry as well
    // as from the manager's list.
    EXPECT_TRUE(Grids().empty());
    EXPECT_TRUE(ListedGrids().empty());
    EXPECT_EQ(MainLines(), 0u);
}

TEST_F(OrthGridsDialog, PickAfterTheArrowPlacesTheGridAtThePickedPoint) {
    // No OK is queued, because the arrow button itself ends the dialog and the command goes on to
    // ask for a point in the view.
    Click(IDC_ORTHGRIDS_PICK);
    PickAt(500, 600);
    CmdOrthoGrids();
    ASSERT_EQ(ListedGrids().size(), 1u);
    MIRU_ObjPtr<MIRU_OrthGrids> grid(ListedGrids().front());
    EXPECT_EQ(grid->GetOriginPnt(), gePoint3d(500, 600, 0));
    EXPECT_EQ(MainLines(), 27u);  // the default grid: 6 x 2 along y, 3 x 5 along x
    const host::p4k::Vec3 first = host::p4k::mainView().entities.front().points.front();
    EXPECT_EQ(first.x, 500);
    EXPECT_EQ(first.y, 600);
    EXPECT_NE(host::testing::transcriptText().find("请点取插入点(网格左下角点)："), std::string::npos);
}

TEST_F(OrthGridsDialog, EscAfterTheArrowDestroysTheNewGrid) {
    Click(IDC_ORTHGRIDS_PICK);
    // Esc answers the point request, not the dialog, which the arrow has closed already. For a new
    // grid it has the same result as Cancel.
    Esc();
    CmdOrthoGrids();
    EXPECT_TRUE(Grids().empty());
    EXPECT_EQ(MainLines(), 0u);
}

TEST_F(OrthGridsDialog, RefusedSpacingTextsWarnOnceAndResetTheField) {
    struct Case {
        int id;
        const char* text;
        std::vector<double> expectedX;
        std::vector<double> expectedY;
    };
    // After a refusal the X field falls back to the spacings of a new grid, but the Y field falls
    // back to 20000 twice, not to the 22500 twice that a new grid starts with. The rows with a bad
    // Y text therefore expect other Y values than the rest.
    const Case cases[] = {
        {IDC_ORTHGRIDS_XDISTANCES, "1000*1001", {20000, 25000, 25000, 25000, 20000}, {22500, 22500}},
        {IDC_ORTHGRIDS_XDISTANCES, "1*2000000000", {20000, 25000, 25000, 25000, 20000}, {22500, 22500}},
        {IDC_ORTHGRIDS_YDISTANCES, "5,1*2000000000", {20000, 25000, 25000, 25000, 20000}, {20000, 20000}},
        {IDC_ORTHGRIDS_XDISTANCES, "7500,abc", {20000, 25000, 25000, 25000, 20000}, {22500, 22500}},
        {IDC_ORTHGRIDS_YDISTANCES, "0,5000", {20000, 25000, 25000, 25000, 20000}, {20000, 20000}},
        {IDC_ORTHGRIDS_XDISTANCES, "-100,5000", {20000, 25000, 25000, 25000, 20000}, {22500, 22500}},
    };
    for (const Case& c : cases) {
        Reset();
        Set(c.id, c.text);
        Ok();
        CmdOrthoGrids();
        const std::string label = c.id == IDC_ORTHGRIDS_XDISTANCES ? "X向网格尺寸" : "Y向网格尺寸";
        // The whole transcript is compared, so a second warning would fail the test. The box comes
        // right after the typing and before OK, and OK then closes the dialog because the field
        // has been reset to a valid text.
        EXPECT_EQ(host::testing::transcriptText(),
                  "dialog 110 \"正交网格\" opened\n"
                  "> set " + std::to_string(c.id) + " (" + label + ") \"" + c.text + "\"\n"
                  "box \"警告\" \"轴网输入不正确，请更改！\"\n"
                  "> box ok (default)\n"
                  "> ok\n"
                  "dialog 110 \"正交网格\" closed: IDOK\n")
            << c.text;
        ASSERT_EQ(ListedGrids().size(), 1u) << c.text;
        MIRU_ObjPtr<MIRU_OrthGrids> grid(ListedGrids().front());
        EXPECT_EQ(grid->GetXDistances(), c.expectedX) << c.text;
        EXPECT_EQ(grid->GetYDistances(), c.expectedY) << c.text;
    }
}

// An origin or angle text that is no number keeps the dialog open at OK with its warning; the grid takes
// nothing until the text is mended.
TEST_F(OrthGridsDialog, ARefusedOriginOrAngleKeepsTheDialogOpenAtOk) {
    // "12OO" ends in two capital letters, not zeros, so it is no number. "200" is a number but
    // lies beyond the half turn allowed for the angle.
    const struct {
        int id;
        const char* text;
    } cases[] = {{IDC_ORTHGRIDS_ORIGIN, "nan,nan"}, {IDC_ORTHGRIDS_ORIGIN, "100a,200"},
                 {IDC_ORTHGRIDS_ORIGIN, "100"},     {IDC_ORTHGRIDS_ANGLE, "12OO"},
                 {IDC_ORTHGRIDS_ANGLE, "inf"},      {IDC_ORTHGRIDS_ANGLE, "200"}};
    for (const auto& c : cases) {
        Reset();
        Set(c.id, c.text);
        Ok();
        // The first OK leaves the dialog open, so the same dialog takes this mended text and the
        // second OK. Had the first OK closed it, these answers would be left over and TearDown
        // would report them.
        Set(c.id, c.id == IDC_ORTHGRIDS_ORIGIN ? "100,200" : "30");
        Ok();
        CmdOrthoGrids();
        // The box must follow directly on the OK line, which shows that these two fields are
        // judged at OK and not while typing, unlike the spacing fields.
        EXPECT_NE(host::testing::transcriptText().find("> ok\n"
                                                       "box \"警告\" \"轴网输入不正确，请更改！\"\n"
                                                       "> box ok (default)\n"),
                  std::string::npos)
            << c.text << "\n" << host::testing::transcriptText();
        ASSERT_EQ(ListedGrids().size(), 1u) << c.text;
        MIRU_ObjPtr<MIRU_OrthGrids> grid(ListedGrids().front());
        if (c.id == IDC_ORTHGRIDS_ORIGIN)
            EXPECT_EQ(grid->GetOriginPnt(), gePoint3d(100, 200, 0)) << c.text;
        else
            EXPECT_EQ(grid->GetRadianXY(), 0.5235987755982988) << c.text;
    }
}

TEST_F(OrthGridsDialog, AThousandSpacingsAreAccepted) {
    // Exactly the largest count allowed; one more is refused with a warning in the table test
    // above.
    Set(IDC_ORTHGRIDS_XDISTANCES, "1000*1000");
    Ok();
    CmdOrthoGrids();
    EXPECT_EQ(Boxes(), 0u);
    ASSERT_EQ(ListedGrids().size(), 1u);
    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(ListedGrids().front())->GetXDistanceCount(), 1000);
}

TEST_F(OrthGridsDialog, EditOkRedrawsThePickedGrid) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    // The handles of the drawn lines are kept so that they can be compared with those after the
    // edit.
    const std::vector<qDataBlock32> before = MIRU_ObjPtr<MIRU_OrthGrids>(id)->GetEntities();
    PickAt(0, 700);  // on the first line along y
    Set(IDC_ORTHGRIDS_XDISTANCES, "5000");
    Ok();
    CmdEditOrthoGrids();
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    EXPECT_EQ(grid->GetXDistances(), (std::vector<double>{5000}));
    EXPECT_EQ(MainLines(), 4u);  // 2 x 1 along y, 2 x 1 along x; the old lines are gone
    // No old handle may be among the new ones: the edit has to erase the lines and draw fresh
    // ones, and the grid has to refer to the fresh ones.
    for (const qDataBlock32& old : before)
        for (const qDataBlock32& now : grid->GetEntities()) EXPECT_NE(old, now);
}

TEST_F(OrthGridsDialog, EditCancelPutsTheGridBackAndKeepsItsLines) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    // The members are compared as a whole, so a change that Cancel fails to undo is caught even in
    // a field this test never types in.
    const miru::MemberTexts before = miru::SnapshotMembers(*MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr());
    const std::string drawn = MainDump();
    // This point lies on the second line along y, at x = 1000, so a line other than the first
    // selects the grid as well.
    PickAt(1000, 700);
    Set(IDC_ORTHGRIDS_XDISTANCES, "5000");
    Set(IDC_ORTHGRIDS_YDISTANCES, "7000,8000");
    Cancel();
    CmdEditOrthoGrids();
    EXPECT_EQ(miru::SnapshotMembers(*MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr()), before);
    EXPECT_EQ(MainDump(), drawn);
}

TEST_F(OrthGridsDialog, EditCancelBringsBackAnEmptySpacingList) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    // With no Y spacing the grid is a valid special case: an empty list must come back empty, not
    // keep the 5000 typed before Cancel.
    grid->ClearYDistances();
    // The old lines go first, as otherwise the seven segments of the full grid would remain beside
    // the two new ones and the pick could hit them.
    grid->EraseEntities();
    MIRU_DrawGridAt(*grid.Ptr(), grid->GetOriginPnt());  // one line along x, of two segments
    ASSERT_EQ(MainLines(), 2u);
    // Only the line at y = 0 is left, and x = 2000 falls on its second segment, which runs from
    // 1000 to 3000.
    PickAt(2000, 0);
    Set(IDC_ORTHGRIDS_YDISTANCES, "5000");
    Cancel();
    CmdEditOrthoGrids();
    EXPECT_TRUE(grid->GetYDistances().empty());
    EXPECT_EQ(grid->GetXDistances(), (std::vector<double>{1000, 2000}));
}

TEST_F(OrthGridsDialog, EditArrowThenEscPutsTheGridBack) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    const miru::MemberTexts before = miru::SnapshotMembers(*MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr());
    const std::string drawn = MainDump();
    PickAt(3000, 700);
    Set(IDC_ORTHGRIDS_XDISTANCES, "5000");
    Set(IDC_ORTHGRIDS_ANGLE, "90");
    // The arrow closes the dialog with changed texts in its fields. Esc at the point request must
    // still undo them, so the state from before the edit has to outlive the dialog.
    Click(IDC_ORTHGRIDS_PICK);
    Esc();
    CmdEditOrthoGrids();
    EXPECT_EQ(miru::SnapshotMembers(*MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr()), before);
    EXPECT_EQ(MainDump(), drawn);
}

TEST_F(OrthGridsDialog, EditArrowThenPickMovesTheGrid) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    // This command takes two picks: the first selects the grid to edit, the second, after the
    // arrow, gives its new origin.
    PickAt(500, 0);  // on the first line along x
    Click(IDC_ORTHGRIDS_PICK);
    PickAt(-4000, 9000);
    CmdEditOrthoGrids();
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    EXPECT_EQ(grid->GetOriginPnt(), gePoint3d(-4000, 9000, 0));
    // Still seven segments: a move that left the old lines in place would give fourteen.
    EXPECT_EQ(MainLines(), 7u);
    const host::p4k::Vec3 first = host::p4k::mainView().entities.front().points.front();
    EXPECT_EQ(first.x, -4000);
    EXPECT_EQ(first.y, 9000);
}

TEST_F(OrthGridsDialog, OkKeepsAnUntouchedOriginExactly) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    // Only the stored origin changes here and nothing is redrawn, so the lines are still at zero
    // and the pick at (0, 700) finds the grid.
    MIRU_ObjPtr<MIRU_OrthGrids>(id)->SetOriginPnt(gePoint3d(1.23456, 2, 500));
    PickAt(0, 700);
    // OK is pressed with no field touched. The field has room for "1.2,2.0" only, so storing its
    // text would lose the remaining decimals and must not happen.
    Ok();
    CmdEditOrthoGrids();
    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(id)->GetOriginPnt(), gePoint3d(1.23456, 2, 500));
}

TEST_F(OrthGridsDialog, OkStoresTheOriginTheFieldShows) {
    const KX_ID id = EnterSmallGrid();
    ASSERT_TRUE(id.IsValid());
    PickAt(0, 700);
    Set(IDC_ORTHGRIDS_ORIGIN, "5000,5000");
    // The last text counts even though it equals the loaded one. If it were taken as no change,
    // the grid would end up at the 5000,5000 typed before it.
    Set(IDC_ORTHGRIDS_ORIGIN, "0.0,0.0");  // the loaded text again
    Ok();
    CmdEditOrthoGrids();
    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(id)->GetOriginPnt(), gePoint3d(0, 0, 0));
}

TEST_F(OrthGridsDialog, PickingNoLineOpensNoDialog) {
    ASSERT_TRUE(EnterSmallGrid().IsValid());
    // Entering the grid has opened a dialog of its own, so the search below starts after the
    // transcript lines written up to here.
    const std::size_t dialogs = host::testing::transcriptLines().size();
    // Two ways of picking nothing are tried: Esc for the edit command, and a point far from any
    // line for the delete command.
    Esc();
    CmdEditOrthoGrids();
    PickAt(99999, 99999);
    CmdDelOrthoGrids();
    EXPECT_EQ(ListedGrids().size(), 1u);
    EXPECT_EQ(MainLines(), 7u);
    for (std::size_t i = dialogs; i < host::testing::transcriptLines().size(); ++i)
        EXPECT_EQ(host::testing::transcriptLines()[i].find("dialog 110"), std::string::npos);
}

TEST_F(OrthGridsDialog, DeleteRemovesThePickedGridAndItsLinesOnly) {
    host::testing::CallLogScope recordCalls;
    const KX_ID a = EnterSmallGrid();
    // The second grid covers y from 10000 to 11500 and the first from 0 to 1500. They share their
    // x range, so only the y of the pick at 10700 tells them apart.
    Set(IDC_ORTHGRIDS_ORIGIN, "0,10000");
    const KX_ID b = EnterSmallGrid();
    ASSERT_TRUE(a.IsValid() && b.IsValid() && a != b);
    const std::vector<qDataBlock32> keptLines = MIRU_ObjPtr<MIRU_OrthGrids>(a)->GetEntities();
    PickAt(0, 10700);
    CmdDelOrthoGrids();
    // The id held here is not changed by the test: it stops being valid because the object it
    // names has been destroyed.
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(ListedGrids(), std::vector<KX_ID>{a});
    std::vector<qDataBlock32> left;
    for (const host::p4k::Entity& e : host::p4k::mainView().entities) left.push_back(e.handle);
    // Comparing handles rather than counting lines shows that the first grid's lines are the very
    // same ones, neither erased nor redrawn.
    EXPECT_EQ(left, keptLines);
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), 2u);  // the two new grids only
}

} // namespace
