// The hang-line program assignment pane driven as a user drives it: the placed members it lists, the grid
// of one member's copies, what 确定 stores into the current program (and for which member), loads of the
// two kinds that share a name, and adding and deleting programs.
#include "editors/loads/MIRU_Dlg_HangLineProgramAssign.h"

#include <gtest/gtest.h>

#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"
#include "module/MIRU_PaneMgr.h"
#include "tests/editors/common/MIRU_Pane_fixture.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;

// The document holds beam A with copies in groups 5 and 6, beam B with one in group 7 and a
// ground-wire member with one in group 2. They are registered in that order, which makes them list
// rows 0, 1 and 2.
class AssignPane : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // Releasing first drops a manager left by an earlier test, so the next Instance call
        // starts from the default loads that the tests look up by name.
        MIRU_ConductorLoadMgr::Release();
        (void)MIRU_ConductorLoadMgr::Instance();
        a = Beam("A", {5, 6});
        b = Beam("B", {7});
        g = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(g).InitDefault(false, false);
        ObjectOf<MIRU_GCLR_CP>(g).AddFrame(FrameRecord(2, {}));
        MIRU_GJMgr::Instance()->AddUnique(g);
    }
    // The pane goes before the load manager and the document, whose objects it shows.
    void TearDown() override {
        MIRU_PaneMgr::Release();
        MIRU_ConductorLoadMgr::Release();
        PaneTest::TearDown();
    }
    static KX_ID Beam(const std::string& name, std::vector<int> groups) {
        const KX_ID id = NewInDocument<MIRU_CirclePipeBeam>();
        ObjectOf<MIRU_CirclePipeBeam>(id).InitDefault();
        ObjectOf<MIRU_CirclePipeBeam>(id).SetFrameName(name);
        // One frame is added per group, and each becomes a placed copy with its own grid row. An
        // empty list leaves the member registered but unplaced.
        for (int group : groups) ObjectOf<MIRU_CirclePipeBeam>(id).AddFrame(FrameRecord(group, {}));
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    MIRU_Dlg_HangLineProgramAssign& Show() {
        // The pane belongs to the pane manager. The pointer kept here is only borrowed and is dead
        // once TearDown has released that manager.
        pane = MIRU_PaneMgr::Instance()->ShowHangLineProgramAssign();
        return *pane;
    }
    HWND Hwnd() const { return pane->GetSafeHwnd(); }
    static MIRU_HangLineProgram& Program(const std::string& name) {
        return ObjectOf<MIRU_HangLineProgram>(MIRU_HangLineProgramMgr::Instance()->FindByName(name));
    }
    // Writes name, kind and number of placed copies for each row, so A/梁/2 is a beam with two
    // copies.
    std::string ListNames() const {
        std::string names;
        for (int r = 0; r < pane->List().GetItemCount(); ++r)
            names += CStringToStdString(pane->List().GetItemText(r, 1)) + "/" +
                     CStringToStdString(pane->List().GetItemText(r, 2)) + "/" +
                     CStringToStdString(pane->List().GetItemText(r, 3)) + ";";
        return names;
    }
    // Row 0 is the heading, so the text starts with the column titles, and copy 1 of a member is
    // grid row 1 for Cell too.
    std::string GridText() const {
        std::string text;
        CGridCtrl& grid = pane->Grid();
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            for (int c = 0; c < grid.GetColumnCount(); ++c) text += CStringToStdString(grid.GetItemText(r, c)) + "|";
            text += "\n";
        }
        return text;
    }
    bool Cell(int row, int column, const wchar_t* text) {
        return host::win::userCell(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_GRID, row, column, text);
    }
    // Casts to the pipe beam, so it may be called for a or b but not for the ground-wire member g.
    KX_ID ProgramOf(const KX_ID& member) const {
        return ObjectOf<MIRU_CirclePipeBeam>(member).FindProgramByName("GX_1");
    }

    KX_ID a, b, g;
    MIRU_Dlg_HangLineProgramAssign* pane = nullptr;
};

TEST_F(AssignPane, ListsThePlacedMembersAndTheFirstOnesCopies) {
    // An unplaced beam is not listed.
    Beam("C", {});
    Show();
    EXPECT_EQ(ListNames(), "A/梁/2;B/梁/1;BLZ_1/地线柱/1;");
    // The first member is shown without any click.
    EXPECT_EQ(pane->GridMember(), a);
    EXPECT_EQ(GridText(), "序号|挂线|左侧荷载|右侧荷载|id|\n"
                          "1|无|无|无|5|\n"
                          "2|无|无|无|6|\n");
    // The copies' groups are the pane's own: no one types over them.
    for (int r : {1, 2})
        EXPECT_NE(pane->Grid().GetItemState(r, 4) & GridCellState::ReadOnly, 0u) << r;
    // A ground-wire member has one load column in place of left and right, so its id moves from
    // column 4 to column 3.
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_LIST, 2, 0));
    EXPECT_EQ(GridText(), "序号|挂线|地线荷载|id|\n"
                          "1|无|无|2|\n");
}

TEST_F(AssignPane, ResizingMovesThePaneOntoItsClientRectangleAndPlacesItsControls) {
    Show();
    // Moved inside its bar without a new size, then resized: the pane comes back to the bar's corner.
    pane->SetWindowPos(nullptr, 25, 35, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // With SWP_NOMOVE the two zeros are ignored and only the size changes, so a return to the
    // corner can only be the work of the pane's own size handling.
    pane->SetWindowPos(nullptr, 0, 0, 300, 800, SWP_NOMOVE | SWP_NOZORDER);
    CRect placed;
    pane->GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates. They have to be turned into the parent's before
    // they can be compared with a rectangle starting at 0, 0.
    pane->GetParent()->ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 0, 300, 800));
    const auto at = [&](int id) {
        CRect rect;
        pane->GetDlgItem(id)->GetWindowRect(&rect);
        pane->ScreenToClient(&rect);
        return rect.TopLeft();
    };
    CRect client;
    pane->GetClientRect(&client);
    // The grid's top follows the height: a client area 800 high puts it at 0.3 * 800 + 120 = 360.
    EXPECT_EQ(at(MIRU_Dlg_HangLineProgramAssign::IDC_GRID), CPoint(10, static_cast<int>(0.3 * client.Height() + 120)));
    // The close button keeps its distance from the lower right corner, at 220, 770 in a client
    // area of 300 by 800.
    EXPECT_EQ(at(MIRU_Dlg_HangLineProgramAssign::IDC_CLOSE), CPoint(client.Width() - 80, client.Height() - 30));
}

TEST_F(AssignPane, ApplyStoresTheRowsWhoseProgramIsChosenAndABeamRowTakesTheBeamLoadOfAName) {
    // A ground-wire load and, after it in the manager's order, a beam load, both named "L1".
    MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    // The default ground-wire load is renamed and the beam load of the same name is added later,
    // so a search by name alone would meet the wrong kind first.
    const KX_ID groundL1 = loads->GetLoadIds(MIRU_GroundConductorLoad::RTTI(), false).front();
    ObjectOf<MIRU_ConductorLoad>(groundL1).SetLoadName("L1");
    const KX_ID beamL1 = NewInDocument<MIRU_BeamConductorLoad>();
    ObjectOf<MIRU_BeamConductorLoad>(beamL1).InitDefault(false);
    ObjectOf<MIRU_BeamConductorLoad>(beamL1).SetLoadName("L1");
    loads->Add(beamL1);
    const KX_ID beamDefault = loads->GetLoadIds(MIRU_BeamConductorLoad::RTTI(), false).front();

    Show();
    ASSERT_TRUE(Cell(1, 1, L"GX_1"));
    ASSERT_TRUE(Cell(1, 2, L"L1"));
    ASSERT_TRUE(Cell(1, 3, L"导线荷载"));
    ASSERT_TRUE(Cell(2, 1, L"GX_1"));
    // The right load of this copy is left at 无, which must be stored as an empty id and not keep
    // the row from being stored.
    ASSERT_TRUE(Cell(2, 2, L"L1"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_APPLY));
    const KX_ID gx = ProgramOf(a);
    // A row holds the copy's group, the member's program, the left load and the right load. Both
    // L1 cells must give the beam load.
    EXPECT_EQ(Program("方案1").FindEntry(a).GetRows(),
              (std::vector<GJHangLineRow>{{5, gx, beamL1, beamDefault}, {6, gx, beamL1, KX_ID()}}));

    // "无" in 挂线 takes the copy's row out of the program.
    ASSERT_TRUE(Cell(1, 1, L"无"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_APPLY));
    EXPECT_EQ(Program("方案1").FindEntry(a).GetRows(), (std::vector<GJHangLineRow>{{6, gx, beamL1, KX_ID()}}));
    // The grid shows what is stored when the member is picked again.
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_LIST, 0, 0));
    EXPECT_EQ(GridText(), "序号|挂线|左侧荷载|右侧荷载|id|\n"
                          "1|无|无|无|5|\n"
                          "2|GX_1|L1|无|6|\n");

    // The ground-wire column's row resolves "L1" among ground-wire loads.
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_LIST, 2, 0));
    ASSERT_TRUE(Cell(1, 1, L"GX_1"));
    ASSERT_TRUE(Cell(1, 2, L"L1"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_APPLY));
    const std::vector<GJHangLineRow> rows = Program("方案1").FindEntry(g).GetRows();
    ASSERT_EQ(rows.size(), 1u);
    // The single load of a ground-wire row is kept on the left side and the right side stays
    // empty.
    EXPECT_EQ(rows[0].leftLoad, groundL1);
    EXPECT_FALSE(rows[0].rightLoad.IsValid());
    // GX_1 is a name the members share, and it has to resolve to the program of the member in the
    // grid, here one of the ground-wire type.
    EXPECT_TRUE(rows[0].program.IsExactly(MIRU_GroundOneHangLineProgram::RTTI()));
}

TEST_F(AssignPane, ApplyStoresUnderTheMemberTheGridShowsAfterTheSelectionMovedByKeyboard) {
    Show();
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_LIST, 0, 0));
    ASSERT_TRUE(Cell(1, 1, L"GX_1"));
    ASSERT_TRUE(Cell(1, 2, L"导线荷载"));
    // An arrow key moves the list's selection to B without a click: the grid still shows A.
    pane->List().SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    pane->List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Confirms the set-up: the selection and the grid now disagree. If the pane began to reload
    // the grid on a selection change, the checks below would no longer test this case.
    ASSERT_EQ(pane->GetSelectedMemberID(), b);
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_APPLY));
    EXPECT_EQ(Program("方案1").FindEntry(a).GetRows().size(), 1u);
    EXPECT_EQ(Program("方案1").FindEntry(a).GetRows()[0].frame, 5);
    // For a member without rows FindEntry gives an entry with an invalid id, so this shows that
    // nothing was stored under B.
    EXPECT_FALSE(Program("方案1").FindEntry(b).GetGJId().IsValid());
}

TEST_F(AssignPane, AddingFillsTheGapAndDeletingRenumbersThePrograms) {
    Show();
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_ADD_PROGRAM));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_ADD_PROGRAM));
    EXPECT_EQ(MIRU_HangLineProgramMgr::Instance()->GetProgramNames(), (std::vector<std::string>{"方案1", "方案2", "方案3"}));
    EXPECT_EQ(pane->GetCurrentProgramID(), MIRU_HangLineProgramMgr::Instance()->FindByName("方案3"));
    // Held by id, because the name of this program changes further down.
    const KX_ID second = MIRU_HangLineProgramMgr::Instance()->FindByName("方案2");
    // The row is what makes the deletion ask; a program without rows goes without a question.
    Program("方案2").SetRows(a, {GJHangLineRow{5, ProgramOf(a), KX_ID(), KX_ID()}});

    // Deleting a program with rows asks first; Cancel keeps it.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_PROGRAMS, L"方案2"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Box, 0, "cancel"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_DELETE_PROGRAM));
    EXPECT_TRUE(second.IsValid());
    // Deleting 方案1 renumbers the others.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_PROGRAMS, L"方案1"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_HangLineProgramAssign::IDC_DELETE_PROGRAM));
    EXPECT_EQ(MIRU_HangLineProgramMgr::Instance()->GetProgramNames(), (std::vector<std::string>{"方案1", "方案2"}));
    // The program object survives and only its name moves down, so 方案2 becomes 方案1 and 方案3 becomes
    // 方案2.
    EXPECT_EQ(MIRU_HangLineProgramMgr::Instance()->FindByName("方案1"), second);
}

} // namespace
