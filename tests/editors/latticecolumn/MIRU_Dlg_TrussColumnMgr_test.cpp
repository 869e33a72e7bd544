// The lattice-column pane: its list over both kinds, adding the kind the radios choose, the warnings of
// the row buttons, placing, and the regeneration of placed copies after a modify with the pipe ground-wire
// column on their tops and its hang-line rows.
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnMgr.h"

#include <numbers>

#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/common/MIRU_Pane_fixture.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_TrussColumn.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_TrussColumnMgr;
using host::testing::Answer;

// The tests drive the pane through its own controls and compare its rows, its message boxes and
// the records of placed copies. Columns are created and registered first, then the pane is shown,
// a row is clicked and a button pressed. Answers, picks and the closing Esc are queued before the
// click that consumes them, because the command runs inside that click. A modify replaces the
// stored editor with a function that changes the column, after which the pane generates the placed
// copies again.
class TrussColumnMgr : public PaneTest {
protected:
    template <class T>
    static KX_ID Lattice(const std::string& name) {
        const KX_ID id = NewInDocument<T>();
        ObjectOf<T>(id).SetDefaults();
        ObjectOf<T>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // Each call makes a new column, so tests that compare references must keep the id. It is
    // registered like the lattice columns, yet the pane does not list it, since it shows only the
    // two lattice kinds.
    static KX_ID TopGroundWire() {
        const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(id).InitDefault(false, true);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // Access goes through the common base, so the same helper serves rectangular and triangular
    // columns.
    static MIRU_TrussColumn& Column(const KX_ID& id) { return ObjectOf<MIRU_TrussColumn>(id); }
    // Returns void because ASSERT_TRUE can only be used in such a function. One column is placed
    // at each point in a single run of the command, and Esc ends the picking.
    static void PlaceThroughPane(Pane* pane, int row, const std::vector<gePoint3d>& points) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const gePoint3d& p : points) Pick(p.x, p.y, p.z);
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }
};

TEST_F(TrussColumnMgr, ListsBothKindsWithTheirTypeAndGroundWireColumn) {
    const KX_ID a = Lattice<MIRU_TrussColumnRectangle>("A");
    const KX_ID b = Lattice<MIRU_TrussColumnTriangle>("B");
    (void)Column(b).SetGCLR(TopGroundWire());
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussColumnMgr();
    ASSERT_NE(pane, nullptr);
    // The fifth text says whether a ground-wire column is attached, 否 for A and 是 for B. The last
    // one is the object id, which ties a row to its column.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST), (std::vector<std::string>{"1\tA\t矩形\t0\t否\t" + a.ToAStr(),
                                                                    "2\tB\t三角形\t0\t是\t" + b.ToAStr()}));
    CRect client;
    pane->List().GetClientRect(&client);
    // The name column takes half of what the fixed columns leave: a client width of 552 would give
    // (552 - 152) / 2 = 200. The id column has width 0, so it is hidden while its text can still
    // be read.
    EXPECT_EQ(pane->List().GetColumnWidth(1), (client.Width() - 152) / 2);
    EXPECT_EQ(pane->List().GetColumnWidth(5), 0);
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_RECTANGLE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_TRIANGLE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_ANGLE0), static_cast<UINT>(BST_CHECKED));
}

TEST_F(TrussColumnMgr, AddOpensTheEditorOfTheCheckedKindAndListsItsColumn) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussColumnMgr();
    ASSERT_TRUE(host::win::userCheck(pane->m_hWnd, Pane::IDC_TRIANGLE, true));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    // The second run is cancelled. It must add no row, leave no object behind in the document, and
    // keep the row of the first run selected.
    host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 1u);
    // The id of a column made by the pane is not known beforehand, so the text is cut at the last
    // tab before comparing.
    EXPECT_EQ(rows[0].substr(0, rows[0].rfind('\t')), "1\tTC_1\t三角形\t0\t否");
    EXPECT_EQ(MIRU_TrussColumnTriangle::RTTI()->GetObjects().size(), 1u);
    EXPECT_EQ(pane->SelectedRow(), 0);
}

TEST_F(TrussColumnMgr, ButtonsWithoutASelectedRowWarnAndAPlacedColumnIsNotDeleted) {
    const KX_ID a = Lattice<MIRU_TrussColumnRectangle>("A");
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussColumnMgr();
    // The order of this loop is the order of the first four expected warnings; the fifth comes
    // from deleting the column once it has been placed.
    for (int button : {Pane::IDC_MODIFY, Pane::IDC_COPY, Pane::IDC_DELETE, Pane::IDC_PLACE})
        ASSERT_TRUE(Click(pane, button));
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("请先选中需要修改的行！"), Box("请先选中需要复制的行！"),
                                                 Box("请先选中需要删除的行！"), Box("请先选中需要布置的格构柱！"),
                                                 Box("该柱已创建,不允许删除！")}));
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(Records(a).size(), 1u);
    // A copy keeps the ground-wire column reference and has no placed copies.
    (void)Column(a).SetGCLR(TopGroundWire());
    // The reference was set directly on the column, behind the pane's back, so the list has to be
    // filled again to show it. The row is clicked afresh afterwards because the copy works on the
    // selected row.
    pane->FillList();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const KX_ID copy = pane->RowObject(1);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(1), "2\tCopy_A\t矩形\t0\t是\t" + copy.ToAStr());
    // The copy refers to the same ground-wire column and does not get a duplicate of it.
    EXPECT_EQ(Column(copy).GetGCLR(), Column(a).GetGCLR());
}

TEST_F(TrussColumnMgr, ModifyRegeneratesEveryCopyWithItsGroundWireColumnAtTheNewTop) {
    const KX_ID id = Lattice<MIRU_TrussColumnTriangle>("SJ");
    // The shared pipe ground-wire column of column tops, with its member hang-line program.
    const KX_ID groundWire = miru::SharedPipeGroundWireColumn();
    (void)Column(id).SetGCLR(groundWire);
    Column(id).SetTopLinkType(1);
    auto* pane = Scripted<Pane>();
    // The angle is chosen before placing so that both copies stand turned by 90 degrees. A
    // regeneration that forgot the angle would then fail the check against pi / 2 below.
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE90));
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {6000, 0, 0}});
    // These records are kept from before the modify, because their element ids are needed later to
    // show that the old geometry is gone.
    const std::vector<FrameRecord> before = Records(id);
    const std::vector<FrameRecord> topsBefore = Records(groundWire);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(topsBefore.size(), 2u);
    // Gives the ground-wire copies hang-line rows tied to their frames. Regeneration creates new
    // frames, so the rows have to be carried over to them.
    RowsForEveryCopy(groundWire, ObjectOf<MIRU_GCLR>(groundWire).GetGJHangLineProgram().at(0));

    // One segment higher by 1000: the old top copies are found at 24000, the new ones stand at 25000.
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        // Segment and chord lengths are raised by the same 1000. Changing only one would leave
        // chords that no longer cover the segments.
        std::vector<TrussSegmentSize> sizes = ObjectOf<MIRU_TrussColumn>(component).GetColSegments();
        sizes.back().length += 1000;
        ObjectOf<MIRU_TrussColumn>(component).SetColSegments(sizes);
        std::vector<ChordSectionRecord> chords = ObjectOf<MIRU_TrussColumn>(component).GetChordSecInfo();
        chords.back().lengths.back() += 1000;
        ObjectOf<MIRU_TrussColumn>(component).SetChordSecInfo(chords);
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    const std::vector<FrameRecord> after = Records(id);
    ASSERT_EQ(after.size(), 2u);
    const gePoint3d points[] = {{0, 0, 0}, {6000, 0, 0}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(AnyElementExists(before[i].GetElementIds())) << i;
        EXPECT_TRUE(ElementsExist(after[i].GetElementIds())) << i;
        EXPECT_NEAR(AngleOf(after[i]), std::numbers::pi / 2, 1e-6) << i;
        const std::vector<gePoint3d> origin = miru::panes::OriginOf(after[i]);
        ASSERT_EQ(origin.size(), 2u);
        EXPECT_TRUE(origin[1].IsEqualTo(points[i])) << i;
        // Looking at both heights proves the top copy was moved: one must be found at 25000 and
        // none may remain at 24000.
        FrameRecord top;
        EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, points[i] + geVector3d(0, 0, 25000), true, top));
        EXPECT_FALSE(miru::panes::FindGroundWireCopyAt(groundWire, points[i] + geVector3d(0, 0, 24000), true, top));
    }
    // Still two records, so the new top copies replaced the old ones and were not added beside
    // them.
    ASSERT_EQ(Records(groundWire).size(), 2u);
    for (const FrameRecord& old : topsBefore) EXPECT_FALSE(AnyElementExists(old.GetElementIds()));
    // Every row now names the group of a regenerated copy; a row left on an old group would make
    // the two lists differ.
    EXPECT_EQ(RowFrames(groundWire), Groups(groundWire));

    // Without the ground-wire column the top copies go with their rows.
    pane->editor = AcceptingEditor([](const KX_ID& component) { ObjectOf<MIRU_TrussColumn>(component).ClearGCLR(); });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Records(groundWire).empty());
    EXPECT_TRUE(RowFrames(groundWire).empty());
    // Only the tops are removed; both lattice copies are generated again and remain.
    EXPECT_EQ(Records(id).size(), 2u);
}

TEST_F(TrussColumnMgr, ACopyThatCannotBeGeneratedAgainStaysAndIsReported) {
    const KX_ID id = Lattice<MIRU_TrussColumnRectangle>("A");
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    const std::vector<FrameRecord> before = Records(id);
    ASSERT_EQ(before.size(), 1u);
    // Chords that cover no segment: the generator refuses the column.
    pane->editor = AcceptingEditor([](const KX_ID& component) { ObjectOf<MIRU_TrussColumn>(component).SetChordSecInfo({}); });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("ID:" + std::to_string(before[0].GetGroupId()) + "未修改成功！")});
    // The same group id and the surviving elements show that the old copy is not given up when its
    // replacement fails. The message carries that id so the user can tell which copy was left
    // unchanged.
    EXPECT_EQ(Groups(id), std::vector<int>{before[0].GetGroupId()});
    EXPECT_TRUE(ElementsExist(before[0].GetElementIds()));
}

} // namespace
} // namespace miru::testing
