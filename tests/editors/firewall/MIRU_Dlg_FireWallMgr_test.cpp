// The fire-wall pane: its list with the wall sizes, delete refused while placed (also under an A-frame
// column), and the regeneration after a modify: a free wall at the midpoint of its stored end points and
// its own angle, a wall under an A-frame column together with that column, whose legs stay on its top.
#include "editors/firewall/MIRU_Dlg_FireWallMgr.h"

#include <numbers>

#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/common/MIRU_Pane_fixture.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_FireWallMgr;
constexpr double kPi = std::numbers::pi;

// The helpers drive the pane as a user would and then read the result from the host model, so the
// tests check the elements placed and not only the component's own records.
class FireWallMgr : public PaneTest {
protected:
    static MIRU_FireWall_RC& Wall(const KX_ID& id) { return ObjectOf<MIRU_FireWall_RC>(id); }
    // The points and the closing Esc are queued before the place button is clicked, because the
    // placement takes its answers while the click is being handled. An answer left over fails the
    // test at teardown. A failed ASSERT leaves only this helper, not the calling test.
    static void PlaceThroughPane(Pane* pane, int row, const std::vector<gePoint3d>& points) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const gePoint3d& p : points)
            Pick(p.x, p.y, p.z);
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }
    // A copy with fewer than two stored points is skipped, so the result can be shorter than the
    // list of records; check its size before indexing.
    static std::vector<gePoint3d> Midpoints(const KX_ID& wall) {
        std::vector<gePoint3d> mids;
        for (const FrameRecord& copy : Records(wall)) {
            const std::vector<gePoint3d> o = miru::panes::OriginOf(copy);
            if (o.size() >= 2)
                mids.emplace_back((o[0].x + o[1].x) / 2, (o[0].y + o[1].y) / 2, (o[0].z + o[1].z) / 2);
        }
        return mids;
    }
    // Nodes at a height of 1e-6 or less are passed over, so the result is the lowest node above
    // the ground, or 1e300 if there is none. The lookups use at() and throw if an element of the
    // copy is no longer in the model.
    static double LowestLegNode(const FrameRecord& copy) {
        double lowest = 1e300;
        for (int e : copy.GetElementIds()) {
            const host::bek::Element& element = host::bek::model().elements.at(e);
            for (int n : {element.node1, element.node2})
                if (host::bek::model().nodes.at(n).z > 1e-6)
                    lowest = std::min(lowest, host::bek::model().nodes.at(n).z);
        }
        return lowest;
    }
};

TEST_F(FireWallMgr, ListsTheWallsWithTheirSizeAndRefusesToDeleteAPlacedOne) {
    const KX_ID a = Listed<MIRU_FireWall_RC>();
    const KX_ID b = Listed<MIRU_FireWall_RC>();
    // The list shows sums: 2000 + 4000 gives the length 6000, and the single storey gives the
    // height 3000.
    ASSERT_TRUE(Wall(b).SetLengthXs({2000, 4000}));
    ASSERT_TRUE(Wall(b).SetLengthZs({3000}));
    Pane* pane = MIRU_PaneMgr::Instance()->ShowFireWallMgr();
    ASSERT_NE(pane, nullptr);
    // The third text of a row is the number of placed copies, 0 for both walls until the column
    // below is generated.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST),
              (std::vector<std::string>{"1\tFHQ_1\t0\t12000×6000\t" + a.ToAStr(),
                                        "2\tFHQ_2\t0\t6000×3000\t" + b.ToAStr()}));
    // A wall that only an A-frame column placed counts as placed.
    const KX_ID column = Listed<MIRU_AColumn>();
    ASSERT_TRUE(ObjectOf<MIRU_AColumn>(column).SetFireWall_RC(a));
    {
        GeometryCreateColumn generator(column, {0, 0, 0}, 0.0);
        int group = -1;
        generator.Generate(&group);
    }
    // The column was generated outside the pane, so the test refills the list itself before
    // reading it.
    pane->FillList();
    // The first ten characters are the row number, the name and the copy count with their tabs;
    // size and id were checked above.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 10), "1\tFHQ_1\t1\t");
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该防火墙已布置,不允许删除！")});
    EXPECT_TRUE(a.IsValid());
    // The refused delete left the first wall in the list, so row 1 is still the second wall, which
    // has no copy and can go.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(b.IsValid());
}

TEST_F(FireWallMgr, PlacingWithoutARowWarns) {
    Listed<MIRU_FireWall_RC>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowFireWallMgr();
    // No row is clicked and no pick is queued: the warning has to come before any point is asked
    // for.
    ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("请先选中需要布置的防火墙！")});
}

TEST_F(FireWallMgr, ModifyRebuildsAFreeCopyInPlaceAndACarriedCopyWithItsColumn) {
    const KX_ID wall = Listed<MIRU_FireWall_RC>();
    const KX_ID column = Listed<MIRU_AColumn>();
    ASSERT_TRUE(ObjectOf<MIRU_AColumn>(column).SetFireWall_RC(wall));
    auto* pane = Scripted<Pane>();
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE90));
    // The free copy is placed 12000 away from the column at the origin, so that the two copies can
    // be told apart by position later.
    PlaceThroughPane(pane, 0, {{0, 12000, 0}});
    {
        GeometryCreateColumn generator(column, {0, 0, 0}, 0.0);
        int group = -1;
        generator.Generate(&group);
    }
    // The records are held by value, so the old element ids are still at hand after the modify has
    // replaced the copies.
    const std::vector<FrameRecord> wallsBefore = Records(wall);
    const FrameRecord columnBefore = Records(column).at(0);
    const KX_ID groundWire = ObjectOf<MIRU_AColumn>(column).GetGCLR();
    // One copy was placed through the pane and one came with the column.
    ASSERT_EQ(wallsBefore.size(), 2u);
    ASSERT_EQ(Records(groundWire).size(), 1u);

    // The storeys now add up to 4500 + 3000 = 7500, which is the height the column legs are
    // checked against below.
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        (void)ObjectOf<MIRU_FireWall_RC>(component).SetLengthZs({4500.0, 3000.0});
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    // A copy that could not be rebuilt would be reported in a box.
    EXPECT_TRUE(Boxes().empty());

    ASSERT_EQ(Records(wall).size(), 2u);
    for (const FrameRecord& old : wallsBefore)
        EXPECT_FALSE(AnyElementExists(old.GetElementIds()));
    EXPECT_FALSE(AnyElementExists(columnBefore.GetElementIds()));
    // Both copies stand where they stood: the free one at its midpoint and angle, the carried one under the
    // column, which now stands on the new wall top with its ground-wire column on its new top.
    const std::vector<gePoint3d> mids = Midpoints(wall);
    ASSERT_EQ(mids.size(), 2u);
    // Which record comes first after the rebuild is left open, so either of the two may match.
    EXPECT_TRUE(mids[0].IsEqualTo(gePoint3d(0, 12000, 0)) || mids[1].IsEqualTo(gePoint3d(0, 12000, 0)));
    EXPECT_TRUE(mids[0].IsEqualTo(gePoint3d(0, 0, 0)) || mids[1].IsEqualTo(gePoint3d(0, 0, 0)));
    FrameRecord free;
    ASSERT_TRUE(miru::panes::FindWallCopyAt(wall, {0, 12000, 0}, free));
    // The quarter turn chosen with the angle button before placing has to survive the rebuild.
    EXPECT_NEAR(MIRU_ToolsHelper::Instance()->GetFireWallAngle(free.GetElementIds()), kPi / 2, 1e-6);
    KX_ID carrier;
    FrameRecord carried;
    FrameRecord under;
    ASSERT_TRUE(miru::panes::FindWallCopyAt(wall, {0, 0, 0}, under));
    EXPECT_TRUE(miru::panes::FindAColumnOnWallCopy(wall, under, carrier, carried));
    EXPECT_EQ(carrier, column);
    ASSERT_EQ(Records(column).size(), 1u);
    // The lowest leg node above the ground sits at the new wall height, 7500.
    EXPECT_DOUBLE_EQ(LowestLegNode(Records(column).at(0)), 7500.0);
    ASSERT_EQ(Records(groundWire).size(), 1u);
    FrameRecord top;
    // The ground-wire copy is looked for 24000 above the new wall top, at 7500 + 24000 = 31500, so
    // it must have moved up with the column.
    EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, {0, 0, 7500 + 24000}, true, top));
}

TEST_F(FireWallMgr, ACopyWithoutItsStoredPointsIsReported) {
    const KX_ID wall = Listed<MIRU_FireWall_RC>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {0, 20000, 0}});
    const std::vector<FrameRecord> before = Records(wall);
    // The elements go from the host model while the wall still lists the group, so there are no
    // end points left to rebuild this copy from.
    MIRU_ToolsHelper::Instance()->RemoveHostElements(before[1].GetElementIds());
    // The edit does nothing; ending the editor with OK is enough to start the regeneration.
    pane->editor = AcceptingEditor([](const KX_ID&) {});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{Box("ID:" + std::to_string(before[1].GetGroupId()) + "未修改成功！")});
    // The wall still has two groups. The copy that failed keeps its old group id, while the other
    // was rebuilt under a new one, so one failure does not stop the rest.
    const std::vector<int> groups = Groups(wall);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_NE(std::find(groups.begin(), groups.end(), before[1].GetGroupId()), groups.end());
    EXPECT_EQ(std::find(groups.begin(), groups.end(), before[0].GetGroupId()), groups.end());
}

} // namespace
} // namespace miru::testing
