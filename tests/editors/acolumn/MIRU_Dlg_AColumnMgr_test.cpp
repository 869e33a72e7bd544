// The A-frame column pane: its list, placing on a fire wall, delete refused while placed, and the
// regeneration after a modify, in which every copy is built again with the wall under it and the
// ground-wire column on its new top before the old parts go, and a copy that cannot be rebuilt is
// reported.
#include "editors/acolumn/MIRU_Dlg_AColumnMgr.h"

#include <numbers>

#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/common/MIRU_Pane_fixture.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR_CP.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_AColumnMgr;
constexpr double kPi = std::numbers::pi;

class AColumnMgr : public PaneTest {
protected:
    static MIRU_AColumn& Column(const KX_ID& id) { return ObjectOf<MIRU_AColumn>(id); }
    // The points and the closing Esc are queued first, because the click on the place button runs
    // the picking that consumes them. A failed ASSERT leaves this helper but not the calling test,
    // which goes on with its own checks.
    static void PlaceThroughPane(Pane* pane, int row, const std::vector<gePoint3d>& points) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const gePoint3d& p : points)
            Pick(p.x, p.y, p.z);
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }
    // A listed A-frame column standing on a listed default wall.
    static KX_ID ColumnOnWall(KX_ID& wall) {
        const KX_ID id = Listed<MIRU_AColumn>();
        wall = Listed<MIRU_FireWall_RC>();
        EXPECT_TRUE(Column(id).SetFireWall_RC(wall));
        return id;
    }
    // The lowest z above the ground of the column copy's nodes: the leg feet (the end brace alone reaches
    // the ground, outside the wall).
    static double LowestLegNode(const FrameRecord& copy) {
        double lowest = 1e300;
        for (int e : copy.GetElementIds()) {
            const host::bek::Element& element = host::bek::model().elements.at(e);
            if (element.properties.at("TELO_CT") != "AColumn") continue;
            for (int n : {element.node1, element.node2})
                if (host::bek::model().nodes.at(n).z > 1e-6)
                    lowest = std::min(lowest, host::bek::model().nodes.at(n).z);
        }
        return lowest;
    }
};

TEST_F(AColumnMgr, ListsTheColumnsAndPlacesThemOnTheirWall) {
    KX_ID wall;
    const KX_ID a = ColumnOnWall(wall);
    const KX_ID b = Listed<MIRU_AColumn>();
    Column(b).SetHasBrace(false);
    Column(b).SetHasExtra(false);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowAColumnMgr();
    ASSERT_NE(pane, nullptr);
    // A row holds the running number, the name, the count of placed copies, two yes/no flags and
    // the id. Both columns start with a count of 0, and the second shows 否 twice because its brace
    // and its extra part were switched off.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST), (std::vector<std::string>{"1\tGZ_1\t0\t是\t是\t" + a.ToAStr(),
                                                                    "2\tGZ_2\t0\t否\t否\t" + b.ToAStr()}));
    EXPECT_EQ(pane->List().GetColumnWidth(4), 80);
    // The angle is chosen before placing, and both copies below are expected to carry it.
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE90));
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {20000, 0, 0}});
    // Nine characters cover the number, the tab, "GZ_1", the tab, the count and its tab. The count
    // has gone from 0 to 2, one for each picked point.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 9), "1\tGZ_1\t2\t");
    ASSERT_EQ(Records(a).size(), 2u);
    ASSERT_EQ(Records(wall).size(), 2u);
    for (const FrameRecord& copy : Records(a)) {
        EXPECT_NEAR(AngleOf(copy), kPi / 2, 1e-9);
        // The legs stand on the wall top: two storeys of 3000.
        EXPECT_DOUBLE_EQ(LowestLegNode(copy), 6000.0);
    }
    // Placed, the column cannot be deleted.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    // The refusal depends on placed copies: the first column has two and keeps its id, while the
    // second has none and its id becomes invalid after the same click.
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该柱已创建,不允许删除！")});
    EXPECT_TRUE(a.IsValid());
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(b.IsValid());
}

TEST_F(AColumnMgr, ButtonsWithoutARowWarn) {
    // One listed column keeps the list from being empty, so the warnings come from the missing
    // selection alone.
    Listed<MIRU_AColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowAColumnMgr();
    for (int button : {Pane::IDC_MODIFY, Pane::IDC_COPY, Pane::IDC_DELETE, Pane::IDC_PLACE})
        ASSERT_TRUE(Click(pane, button));
    // The boxes appear in click order. Modify and copy share one text, which is why it stands
    // twice before the ones for delete and place.
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{Box("请先选中需要修改的行！"), Box("请先选中需要修改的行！"),
                                        Box("请先选中需要删除的行！"), Box("请先选中需要布置的人字柱！")}));
}

TEST_F(AColumnMgr, ModifyRebuildsEveryCopyWithItsWallAndTheGroundWireColumnOnTheNewTop) {
    KX_ID wall;
    const KX_ID id = ColumnOnWall(wall);
    auto* pane = Scripted<Pane>();
    // A half turn is used so that the rebuilt copy can be seen to keep its angle and not fall back
    // to 0.
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE180));
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    const KX_ID groundWire = Column(id).GetGCLR();
    // Gives the ground-wire column's copy rows in its first hang-line program, so that the last
    // check of this test has something to follow to the new copy.
    RowsForEveryCopy(groundWire, ObjectOf<MIRU_GCLR>(groundWire).GetGJHangLineProgram().at(0));
    // The three records are copied by value before the modify. They still name the old elements
    // afterwards, when the components' own records have been replaced.
    const FrameRecord column = Records(id).at(0);
    const FrameRecord under = Records(wall).at(0);
    const FrameRecord top = Records(groundWire).at(0);

    // Two segments of 9000 instead of three of 8000, on a wall with a higher first storey.
    pane->editor = AcceptingEditor([wall](const KX_ID& component) {
        (void)ObjectOf<MIRU_AColumn>(component).SetLengthZs({9000.0, 9000.0});
        // Two segments have one joint where three had two. The diaphragm sections are therefore
        // cleared and filled again after the heights are set, so that their number fits the new
        // segments.
        ObjectOf<MIRU_AColumn>(component).ClearBeamSecMain();
        ObjectOf<MIRU_AColumn>(component).AppendDefaultBeamSecMain();
        ObjectOf<MIRU_AColumn>(component).ClearBeamSecSub();
        ObjectOf<MIRU_AColumn>(component).AppendDefaultBeamSecSub();
        (void)ObjectOf<MIRU_FireWall_RC>(wall).SetLengthZs({4000.0, 3000.0});
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());

    ASSERT_EQ(Records(id).size(), 1u);
    ASSERT_EQ(Records(wall).size(), 1u);
    ASSERT_EQ(Records(groundWire).size(), 1u);
    // The old column, wall and ground-wire elements must all be gone. One that stayed would
    // overlap the rebuilt copy in the model.
    for (const FrameRecord* old : {&column, &under, &top})
        EXPECT_FALSE(AnyElementExists(old->GetElementIds()));
    const FrameRecord rebuilt = Records(id).at(0);
    EXPECT_NEAR(AngleOf(rebuilt), kPi, 1e-9);
    // The wall is now 4000 + 3000 = 7000 high, where it was 6000, and the legs start on its top.
    EXPECT_DOUBLE_EQ(LowestLegNode(rebuilt), 7000.0);
    gePoint3d base;
    // The base is the picked ground point, not the wall top, which is why the same point also
    // finds the wall's copy below.
    ASSERT_TRUE(miru::panes::AColumnBase(rebuilt, base));
    EXPECT_TRUE(base.IsEqualTo(gePoint3d(0, 0, 0)));
    FrameRecord found;
    EXPECT_TRUE(miru::panes::FindWallCopyAt(wall, base, found));
    // The new top is the wall's 7000 plus two segments of 9000, so 25000 above the base. Before
    // the modify it was 6000 + 24000 = 30000, so a ground-wire column left at its old height would
    // not be found here.
    EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, base + geVector3d(0, 0, 25000), true, found));
    // The hang-line rows of the ground-wire column follow its new copy.
    EXPECT_EQ(RowFrames(groundWire), Groups(groundWire));
}

TEST_F(AColumnMgr, ModifyWithTheGroundWireColumnSwitchedOffRemovesItsCopiesAndTheirRows) {
    const KX_ID id = Listed<MIRU_AColumn>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {20000, 0, 0}});
    // The id is kept in a local because the column drops its reference when the extra part is
    // switched off, and the checks after the modify still need it.
    const KX_ID groundWire = Column(id).GetGCLR();
    RowsForEveryCopy(groundWire, ObjectOf<MIRU_GCLR>(groundWire).GetGJHangLineProgram().at(0));
    const std::vector<FrameRecord> tops = Records(groundWire);
    // Both copies must have their ground-wire column first, otherwise the checks for its removal
    // would pass without anything having been removed.
    ASSERT_EQ(tops.size(), 2u);
    pane->editor = AcceptingEditor([](const KX_ID& component) { Column(component).SetHasExtra(false); });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    // The column's own copies survive. Their ground-wire columns, the elements of those and the
    // hang-line rows go, and the column no longer refers to a valid ground-wire column.
    EXPECT_EQ(Records(id).size(), 2u);
    EXPECT_TRUE(Records(groundWire).empty());
    for (const FrameRecord& top : tops) EXPECT_FALSE(AnyElementExists(top.GetElementIds()));
    EXPECT_TRUE(RowFrames(groundWire).empty());
    EXPECT_FALSE(Column(id).GetGCLR().IsValid());
}

TEST_F(AColumnMgr, ACopyThatCannotBeRebuiltIsReportedAndTheOthersAreRebuilt) {
    KX_ID wall;
    const KX_ID id = ColumnOnWall(wall);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {30000, 0, 0}});
    const std::vector<FrameRecord> before = Records(id);
    // The first copy's host elements were deleted outside the module.
    MIRU_ToolsHelper::Instance()->RemoveHostElements(before[0].GetElementIds());
    // The editor accepts without changing anything. An accepted modify still rebuilds the copies,
    // which the new group id of the second copy shows below.
    pane->editor = AcceptingEditor([](const KX_ID&) {});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    // The message names the copy by its group id, and there is one box although two copies were
    // handled: the second succeeded silently.
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{Box("ID:" + std::to_string(before[0].GetGroupId()) + "未修改成功！")});
    const std::vector<int> groups = Groups(id);
    ASSERT_EQ(groups.size(), 2u);
    // The failed copy keeps its old record and group id, while the rebuilt one has a new id. Both
    // walls are still recorded, so the failure has cost the first copy no wall.
    EXPECT_EQ(groups[0], before[0].GetGroupId());
    EXPECT_NE(groups[1], before[1].GetGroupId());
    EXPECT_EQ(Records(wall).size(), 2u);
}

TEST_F(AColumnMgr, AColumnWhoseLegSectionIsNoPipePlacesNeitherItselfNorItsWall) {
    KX_ID wall;
    const KX_ID id = ColumnOnWall(wall);
    // The secondary diaphragm section is an angle by default, which makes it a handy section that
    // is no pipe and cannot serve for the legs.
    ASSERT_TRUE(Column(id).SetColumnSec(Column(id).GetBeamSecSub().at(0)));
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    EXPECT_TRUE(Records(id).empty());
    EXPECT_TRUE(Records(wall).empty());
    // The empty model shows that nothing half-built remains, neither legs nor a wall without its
    // column.
    EXPECT_TRUE(host::bek::model().elements.empty());
}

TEST_F(AColumnMgr, ARowClickHighlightsThatColumnsCopiesAndThePipeGroundWireColumnsOnTheirTops) {
    KX_ID wall;
    const KX_ID a = ColumnOnWall(wall);
    const KX_ID b = Listed<MIRU_AColumn>();
    // The second column gets no ground-wire column at all, so the highlight on the first one's top
    // can be told apart from anything belonging to the second.
    Column(b).SetHasExtra(false);
    Column(b).ClearGCLR();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowAColumnMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    PlaceThroughPane(pane, 1, {{30000, 0, 0}});
    const KX_ID groundWire = Column(a).GetGCLR();
    ASSERT_EQ(Records(groundWire).size(), 1u);

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    EXPECT_TRUE(Highlighted(Records(a)[0].GetElementIds()));
    EXPECT_TRUE(Highlighted(Records(groundWire)[0].GetElementIds()));
    // Selecting the first row must not mark the other column, although both stand in the same
    // model.
    EXPECT_FALSE(Highlighted(Records(b)[0].GetElementIds()));
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    EXPECT_TRUE(Highlighted(Records(b)[0].GetElementIds()));
    // Checked element by element, so that a highlight left on even one of them fails the test.
    for (int e : Records(groundWire)[0].GetElementIds()) EXPECT_FALSE(host::bek::model().highlighted().count(e));
    // Releasing the pane manager takes the last highlight away. The pane pointer is not used after
    // this line.
    MIRU_PaneMgr::Release();
    EXPECT_TRUE(host::bek::model().highlighted().empty());
}

TEST_F(AColumnMgr, CopyListsANewUnplacedColumnSharingTheWallAndGroundWireColumn) {
    KX_ID wall;
    const KX_ID source = ColumnOnWall(wall);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowAColumnMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 2u);
    // RowObject and SelectedRow count from 0 while the shown number starts at 1, so the copy is
    // row 1 here and "2" in its text.
    const KX_ID copy = pane->RowObject(1);
    EXPECT_EQ(rows[1], "2\tCopy_GZ_1\t0\t是\t是\t" + copy.ToAStr());
    // The copy refers to the same wall and ground-wire column as its source, not to duplicates, so
    // a change to either is seen from both columns. It has no placed copies of its own, hence the
    // 0 in its row.
    EXPECT_EQ(Column(copy).GetFireWall_RC(), wall);
    EXPECT_EQ(Column(copy).GetGCLR(), Column(source).GetGCLR());
    EXPECT_EQ(pane->SelectedRow(), 1);
}

} // namespace
} // namespace miru::testing
