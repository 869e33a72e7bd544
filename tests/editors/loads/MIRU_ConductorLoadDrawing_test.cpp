// The load drawings of a small bay: a pipe beam 6000 long along +X at 10 m and a pipe
// ground-wire column, both generated into the host model, with the default conductor loads on them. The
// view pane's arrows (H and R of a condition, the added weight, the lateral wind) and the assignment
// pane's preview (arrows with the load names) are compared with golden dumps of the recorded drawing,
// and written as SVG pictures into the test temporary folder.
#include "editors/loads/MIRU_ConductorLoadDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bek/bek_testing.h"
#include "editors/loads/MIRU_HangLineLoadPreview.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_GeometryCreate.h"
#include "loads/MIRU_ConductorLoad.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"
#include "module/MIRU_PaneMgr.h"
#include "module/MIRU_Panes.h"
#include "p4k.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "tests/loads/MIRU_Loads_fixture.h"
#include "tests/model/MIRU_Component_fixture.h"
#include "win/user.h"

namespace {

using namespace miru::testing;

class LoadDrawing : public LoadsTest {
protected:
    void SetUp() override {
        LoadsTest::SetUp();
        beam = NewInDocument<MIRU_CirclePipeBeam>();
        ObjectOf<MIRU_CirclePipeBeam>(beam).InitDefaultWithLength(6000.0);
        MIRU_GJMgr::Instance()->AddUnique(beam);
        int group = -1;
        GeometryCreateBeam(beam, gePoint3d(0, 0, 10000), gePoint3d(6000, 0, 10000)).Generate(&group);
        column = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(column).InitDefault(false, false); // with its ground-wire part and program GX_1
        MIRU_GJMgr::Instance()->AddUnique(column);
        int columnGroup = -1;
        GeometryCreateGCLR(column, gePoint3d(0, 8000, 0), 0.0, true, false).Generate(&columnGroup);
        ASSERT_GT(group, 0);
        ASSERT_GT(columnGroup, 0);
        MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
        const KX_ID beamLoad = loads->GetLoadIds(MIRU_BeamConductorLoad::RTTI(), false).front();
        const KX_ID groundLoad = loads->GetLoadIds(MIRU_GroundConductorLoad::RTTI(), false).front();
        beamRow = {group, ObjectOf<MIRU_CirclePipeBeam>(beam).FindProgramByName("GX_1"), beamLoad, beamLoad};
        groundRow = {columnGroup, ObjectOf<MIRU_GCLR_CP>(column).FindProgramByName("GX_1"), groundLoad, KX_ID()};
        ASSERT_TRUE(beamRow.program.IsValid());
        ASSERT_TRUE(groundRow.program.IsValid());
    }

    // The golden file is the reviewed drawing; MIRU_UPDATE_GOLDEN=1 writes it anew.
    static void ExpectGolden(const std::string& name) {
        const host::p4k::View& view = host::p4k::mainView();
        const std::string dump = host::p4k::dumpEntities(view);
        const std::string path = std::string(MIRU_TEST_DATA) + "/editors/loads/golden/" + name + ".txt";
        if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << dump;
        std::ifstream in(path);
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(golden.str(), dump) << name;
        std::ofstream(::testing::TempDir() + name + ".svg") << host::p4k::svgPicture(view);
    }
    static std::size_t Entities() { return host::p4k::mainView().entities.size(); }

    KX_ID beam, column;
    GJHangLineRow beamRow, groundRow;
};

TEST_F(LoadDrawing, TheViewPaneDrawsEachConditionAsArrowsWithTheirMagnitudes) {
    const std::size_t before = Entities();
    std::vector<qDataBlock32> drawn;
    miru::loadview::DrawBeamCaseLoads(drawn, beam, beamRow, "最大风速D11k");
    // Left and right hang point: X, Y and Z arrows each, 10 entities per arrow.
    EXPECT_EQ(drawn.size(), 2u * 3 * 10);
    miru::loadview::DrawGroundWireCaseLoads(drawn, column, groundRow, "最大风速D11k");
    miru::loadview::DrawBeamAddedWeight(drawn, beam, beamRow);
    miru::loadview::DrawBeamLateralWind(drawn, beam, beamRow, "最大风速D11k", true);
    EXPECT_EQ(Entities() - before, drawn.size());
    ExpectGolden("view_d11k_weight_wind");

    // 紧线相D21k draws nothing on a ground-wire column; a row without loads draws nothing on a beam.
    std::vector<qDataBlock32> none;
    miru::loadview::DrawGroundWireCaseLoads(none, column, groundRow, "紧线相D21k");
    miru::loadview::DrawBeamCaseLoads(none, beam, {beamRow.frame, beamRow.program, KX_ID(), KX_ID()}, "最大风速D11k");
    miru::loadview::DrawBeamCaseLoads(none, beam, {beamRow.frame + 100, beamRow.program, beamRow.leftLoad, KX_ID()},
                                      "最大风速D11k");
    EXPECT_TRUE(none.empty());
    for (const qDataBlock32& handle : drawn) libP4K::RemoveEntity(handle);
    EXPECT_EQ(Entities(), before);
}

TEST_F(LoadDrawing, TheAssignmentPreviewDrawsTheLoadNamesAndHighlightsTheCopies) {
    const std::size_t before = Entities();
    HangLinePreviewState state;
    miru::preview::DrawBeamLoads(state, beam, {beamRow.frame, "GX_1", beamRow.leftLoad, KX_ID()});
    // The left side only (a sideways line, the load line with its head, the name) and the vertical arrow.
    EXPECT_EQ(state.drawn.size(), 5u + 3);
    miru::preview::ClearDrawnLoads(state);
    EXPECT_EQ(Entities(), before);
    state.highlighted.clear();

    miru::preview::DrawBeamLoads(state, beam, {beamRow.frame, "GX_1", beamRow.leftLoad, beamRow.rightLoad});
    miru::preview::DrawGroundWireLoads(state, column, {groundRow.frame, "GX_1", groundRow.leftLoad, KX_ID()});
    ExpectGolden("preview_beam_and_ground_wire");
    ASSERT_EQ(state.highlighted.size(), 2u);
    EXPECT_EQ(state.highlighted[0].GetGroupId(), beamRow.frame);
    miru::preview::HighlightMembers(state);
    miru::preview::UnhighlightMembers(state);
    EXPECT_TRUE(state.highlighted.empty());

    // A program name the beam lacks draws nothing, yet the copy is remembered for highlighting.
    HangLinePreviewState missing;
    miru::preview::DrawBeamLoads(missing, beam, {beamRow.frame, "GX_9", beamRow.leftLoad, beamRow.rightLoad});
    EXPECT_TRUE(missing.drawn.empty());
    EXPECT_EQ(missing.highlighted.size(), 1u);
}

TEST_F(LoadDrawing, TheAssignmentPaneLeavesNoArrowAndNoHighlightBehindWhenItGoes) {
    MIRU_ObjPtr<MIRU_HangLineProgram> program(MIRU_HangLineProgramMgr::Instance()->GetProgramIds().front());
    program->SetRows(beam, {beamRow});
    const std::size_t before = Entities();
    {
        AFX_MAINTAIN_STATE2 resources(AfxGetStaticModuleState());
        MIRU_PaneMgr::Instance()->ShowHangLineProgramAssign();
    }
    // The pane opens on the beam, draws its row (per side 5 entities, and the vertical arrow) and
    // highlights the beam's copy.
    EXPECT_EQ(Entities() - before, 13u);
    EXPECT_FALSE(host::bek::model().highlighted().empty());
    // A document read clears the module's drawing and refreshes the panes, which draw and highlight the
    // row again.
    MIRU_PaneMgr::Instance()->ClearAll();
    EXPECT_EQ(Entities(), before);
    EXPECT_TRUE(host::bek::model().highlighted().empty());
    MIRU_PaneMgr::Instance()->RefreshAll();
    EXPECT_EQ(Entities() - before, 13u);
    EXPECT_FALSE(host::bek::model().highlighted().empty());
    // Closed, the pane takes both away.
    MIRU_PaneMgr::Release();
    EXPECT_EQ(Entities(), before);
    EXPECT_TRUE(host::bek::model().highlighted().empty());
}

TEST_F(LoadDrawing, TheViewPaneDrawsThePickedConditionOfAProgramAndModelClearsIt) {
    MIRU_ObjPtr<MIRU_HangLineProgram> program(MIRU_HangLineProgramMgr::Instance()->GetProgramIds().front());
    program->SetRows(beam, {beamRow});
    program->SetRows(column, {groundRow});
    const std::size_t before = Entities();
    MIRU_Dlg_ConductorLoadView* pane = nullptr;
    {
        AFX_MAINTAIN_STATE2 resources(AfxGetStaticModuleState());
        pane = MIRU_PaneMgr::Instance()->ShowConductorLoadView();
    }
    // "模型", then the program with its ten conditions.
    CTreeCtrl& tree = pane->Tree();
    EXPECT_EQ(tree.GetCount(), 12u);
    HTREEITEM top = tree.GetRootItem();
    EXPECT_EQ(CStringToStdString(tree.GetItemText(top)), "模型");
    HTREEITEM first = tree.GetNextSiblingItem(top);
    EXPECT_EQ(CStringToStdString(tree.GetItemText(first)), "方案1");
    EXPECT_EQ(CStringToStdString(tree.GetItemText(tree.GetChildItem(first))), "附加重量");

    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"最大风速D11k"));
    // Beam: two sides of three arrows; ground wire: one point of three arrows; 10 entities an arrow.
    EXPECT_EQ(Entities() - before, 90u);
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"附加重量"));
    EXPECT_EQ(Entities() - before, 10u); // the beam's vertical point only
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"紧线相D21k"));
    EXPECT_EQ(Entities() - before, 60u); // nothing on the ground-wire column
    const int refreshes = host::p4k::refreshCount();
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"方案1"));
    EXPECT_EQ(Entities(), before);
    EXPECT_EQ(host::p4k::refreshCount(), refreshes); // a program item asks for no redraw
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"Y侧向风压"));
    EXPECT_GT(Entities(), before);
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"模型"));
    EXPECT_EQ(Entities(), before);
    EXPECT_EQ(host::p4k::refreshCount(), refreshes + 2);
    ASSERT_TRUE(host::win::userChoose(pane->GetSafeHwnd(), MIRU_Dlg_ConductorLoadView::IDC_TREE, L"X侧向风压"));
    MIRU_PaneMgr::Release();
    EXPECT_EQ(Entities(), before);
}

} // namespace
