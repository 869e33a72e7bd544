// The ground-wire column pane: its list over the three kinds, the kind radios and the typed angle, the
// place button that only standalone columns enable, placing, copy and delete, and the regeneration after
// a modify of the standalone copies and of the copies on column tops.
#include "editors/gclr/MIRU_Dlg_GCLRMgr.h"

#include <cmath>
#include <numbers>
#include <set>

#include "editors/common/MIRU_Pane_fixture.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_GCLRGen.h"
#include "kx/kx_testing.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_GCLRMgr;
constexpr double kPi = std::numbers::pi;

class GCLRMgr : public PaneTest {
protected:
    template <class T> static KX_ID Column(bool single, bool secondFlag = false) {
        const KX_ID id = Listed<T>();
        ObjectOf<T>(id).InitDefault(single, secondFlag);
        return id;
    }
    static void PlaceThroughPane(CWnd* pane, int row, const std::vector<gePoint3d>& points) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const gePoint3d& p : points) Pick(p.x, p.y, p.z);
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }
    // A copy as a column generator builds it on a column top at `top`.
    static int PlaceOnColumnTop(const KX_ID& id, const gePoint3d& top) {
        int group = -1;
        GeometryCreateGCLR generator(id, top, 0.0, true, true);
        generator.Generate(&group);
        return group;
    }
    // The group of the copy the table finds at the point; -1 when it finds none.
    static int GroupFoundAt(miru::panes::CopiesByPoint& copies, const gePoint3d& at) {
        const FrameRecord* copy = copies.FindAt(at);
        return copy ? copy->GetGroupId() : -1;
    }
    static bool PlaceEnabled(CWnd* pane) { return pane->GetDlgItem(Pane::IDC_PLACE)->IsWindowEnabled(); }
    static std::string Angle(CWnd* pane) {
        CString text;
        pane->GetDlgItemText(Pane::IDC_ANGLE_EDIT, text);
        return CStringToStdString(text);
    }
};

TEST_F(GCLRMgr, ListsEveryKindWithItsTypeAndStandaloneFlag) {
    const KX_ID pipe = Column<MIRU_GCLR_CP>(true);
    const KX_ID rect = Column<MIRU_GCLR_Truss4>(false, true);
    const KX_ID tri = Column<MIRU_GCLR_Truss3>(true, true);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST),
              (std::vector<std::string>{"1\tBLZ_1\t0\t圆管\t是\t" + pipe.ToAStr(),
                                        "2\tBLZ_2\t0\t矩形\t否\t" + rect.ToAStr(),
                                        "3\tBLZ_3\t0\t三角形\t是\t" + tri.ToAStr()}));
    const int widths[] = {40, 65, 45, 70, 72, 0};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(pane->List().GetColumnWidth(c), widths[c]) << c;
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_KIND_PIPE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(Angle(pane), "0");
    EXPECT_EQ(pane->RowObject(2), tri);
}

TEST_F(GCLRMgr, TheKindRadiosChooseTheEditorAndThePipeKindResetsTheAngle) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    ASSERT_TRUE(host::win::userSet(pane->m_hWnd, Pane::IDC_ANGLE_EDIT, L"90"));
    EXPECT_NEAR(pane->PlacingAngle(), kPi / 2, 1e-12);
    ASSERT_TRUE(Click(pane, Pane::IDC_KIND_RECT));
    EXPECT_EQ(pane->AddKind(), Pane::kRectangle);
    EXPECT_EQ(Angle(pane), "90");
    ASSERT_TRUE(Click(pane, Pane::IDC_KIND_TRI));
    EXPECT_EQ(pane->AddKind(), Pane::kTriangle);
    EXPECT_EQ(Angle(pane), "90");
    ASSERT_TRUE(Click(pane, Pane::IDC_KIND_PIPE));
    EXPECT_EQ(pane->AddKind(), Pane::kPipe);
    EXPECT_EQ(Angle(pane), "0");
    EXPECT_EQ(pane->PlacingAngle(), 0.0);
}

TEST_F(GCLRMgr, AddOpensTheChosenKindsEditorForANewStandaloneColumn) {
    auto* pane = Scripted<Pane>();
    KX_ID made;
    pane->editor = [&made](const KX_ID& component, KX_ID& result) {
        EXPECT_FALSE(component.IsValid());
        made = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(made).InitDefault(true, false);
        result = made;
        return true;
    };
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    ASSERT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    EXPECT_EQ(pane->RowObject(0), made);
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_TRUE(PlaceEnabled(pane));
}

TEST_F(GCLRMgr, AddThroughThePipeEditorListsTheNewColumnAndCancelLeavesNothing) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    (void)cur_rq_doc();
    const std::size_t objects = host::kx::objectCount();
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Cancel));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty());
    EXPECT_EQ(host::kx::objectCount(), objects);
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Ok));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    const KX_ID id = pane->RowObject(0);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST), std::vector<std::string>{"1\tBLZ_1\t0\t圆管\t是\t" + id.ToAStr()});
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_TRUE(PlaceEnabled(pane));
}

// A copy on a column top is found at every point within the point tolerance of its own, and at none
// beyond: at round coordinates, beside a face of the search's cubes (the equal points across it), and far
// from the origin, where a point's place in its cube is no longer trusted or the point has no cube.
TEST_F(GCLRMgr, ACopyOnATopIsFoundWithinThePointToleranceAndNotBeyond) {
    const KX_ID gclr = Column<MIRU_GCLR_CP>(false);
    const gePoint3d copies[] = {
        {0, 0, 24000}, {7000, -5000, 24000.5}, {10000.0000035, 0, 0}, {4e7, 0, 0}, {2e8, 3000, 0}};
    for (const gePoint3d& at : copies)
        ASSERT_GE(PlaceOnColumnTop(gclr, at), 0);
    ASSERT_EQ(Records(gclr).size(), std::size(copies));
    struct Case {
        geVector3d offset;
        bool found;
    };
    const Case cases[] = {{{0, 0, 0}, true},       {{0.9e-6, 0, 0}, true},
                          {{-0.9e-6, 0, 0}, true}, {{0, 0.9e-6, 0}, true},
                          {{0, 0, -0.9e-6}, true}, {{0.5e-6, 0.5e-6, 0.5e-6}, true},
                          {{1.1e-6, 0, 0}, false}, {{0, -1.1e-6, 0}, false},
                          {{0, 0, 1.1e-6}, false}, {{0.75e-6, 0.75e-6, 0}, false}};
    for (std::size_t i = 0; i < std::size(copies); ++i)
        for (const Case& c : cases) {
            FrameRecord top;
            const bool found = miru::panes::FindGroundWireCopyAt(gclr, copies[i] + c.offset, true, top);
            EXPECT_EQ(found, c.found)
                << "copy " << i << " offset " << c.offset.x << " " << c.offset.y << " " << c.offset.z;
            if (found) {
                EXPECT_EQ(top.GetGroupId(), Records(gclr).at(i).GetGroupId()) << "copy " << i;
            }
        }
    // The round point beside the copy 3.5e-6 off it is not that copy.
    FrameRecord top;
    EXPECT_FALSE(miru::panes::FindGroundWireCopyAt(gclr, {10000, 0, 0}, true, top));
    // A copy 9,000 km out has no cube (a coordinate there is known only to about 2e-6): it is found at its
    // point, and not 1e-5 beside it.
    const int far = PlaceOnColumnTop(gclr, {9e9, 0, 0});
    ASSERT_GE(far, 0);
    ASSERT_TRUE(miru::panes::FindGroundWireCopyAt(gclr, {9e9, 0, 0}, true, top));
    EXPECT_EQ(top.GetGroupId(), far);
    EXPECT_FALSE(miru::panes::FindGroundWireCopyAt(gclr, {9e9 + 1e-5, 0, 0}, true, top));
    EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(gclr, copies[0], true, top));
    EXPECT_EQ(top.GetGroupId(), Records(gclr).at(0).GetGroupId());
}

// Of the copies equal to a point, the first in list order that is not taken is found, whatever the order
// the points are asked for in.
TEST_F(GCLRMgr, TheFirstCopyInListOrderStandingAtAPointIsFound) {
    const KX_ID gclr = Column<MIRU_GCLR_CP>(false);
    const gePoint3d x{14000, 0, 24000}, a{0, 0, 24000}, y{21000, 0, 24000}, a2{0.5e-6, 0, 24000};
    for (const gePoint3d& at : {x, a, y, a2})
        ASSERT_GE(PlaceOnColumnTop(gclr, at), 0);
    const std::vector<FrameRecord> records = Records(gclr);
    ASSERT_EQ(records.size(), 4u);
    miru::panes::CopiesByPoint copies = miru::panes::CopiesByPoint::GroundWire(gclr, true);
    EXPECT_EQ(GroupFoundAt(copies, x), records[0].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, a), records[1].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, y), records[2].GetGroupId());
    // The later copy at the point is not the first.
    EXPECT_EQ(GroupFoundAt(copies, a2), records[1].GetGroupId());
    copies.Take(copies.FindAt(a));
    EXPECT_EQ(GroupFoundAt(copies, a2), records[3].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, a), records[3].GetGroupId());
    copies.Take(copies.FindAt(a));
    EXPECT_EQ(GroupFoundAt(copies, a), -1);
    EXPECT_EQ(GroupFoundAt(copies, x), records[0].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, y), records[2].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, {7000, 0, 24000}), -1);
}

// A copy whose host elements are gone stands nowhere: it is passed over, and the copy after it at its old
// point is found there.
TEST_F(GCLRMgr, ACopyWithoutOriginStandsNowhere) {
    const KX_ID gclr = Column<MIRU_GCLR_CP>(false);
    const gePoint3d a{0, 0, 24000}, b{7000, 0, 24000};
    for (const gePoint3d& at : {a, b, a})
        ASSERT_GE(PlaceOnColumnTop(gclr, at), 0);
    const std::vector<FrameRecord> records = Records(gclr);
    ASSERT_EQ(records.size(), 3u);
    libBEK::OpenCADDB();
    MIRU_ToolsHelper::Instance()->RemoveHostElements(records[0].GetElementIds());
    libBEK::CloseCADDB();
    miru::panes::CopiesByPoint copies = miru::panes::CopiesByPoint::GroundWire(gclr, true);
    EXPECT_EQ(GroupFoundAt(copies, b), records[1].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, {14000, 0, 24000}), -1);
    EXPECT_EQ(GroupFoundAt(copies, a), records[2].GetGroupId());
    EXPECT_EQ(GroupFoundAt(copies, b), records[1].GetGroupId());
}

// A pipe column carrying a pipe ground-wire column: modifying the ground-wire column in this pane builds
// its copy again on the column's top node, and the column itself is not touched.
TEST_F(GCLRMgr, ModifyKeepsACopyOnItsColumnsTop) {
    const KX_ID column = Listed<MIRU_CirclePipeColumn>();
    const KX_ID gclr = ObjectOf<MIRU_CirclePipeColumn>(column).GetGCLR();
    ASSERT_TRUE(gclr.IsExactly(MIRU_GCLR_CP::RTTI()));
    {
        GeometryCreateColumn generator(column, {0, 0, 0}, 0.0);
        int top = -1;
        generator.Generate(&top);
    }
    const FrameRecord columnCopy = Records(column).at(0);
    ASSERT_EQ(Records(gclr).size(), 1u);
    auto* pane = Scripted<Pane>();
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        ASSERT_TRUE(ObjectOf<MIRU_GCLR_CP>(component).SetGCHeight(5000.0));
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    FrameRecord top;
    ASSERT_TRUE(miru::panes::FindGroundWireCopyAt(gclr, {0, 0, 24000}, true, top));
    EXPECT_EQ(Records(gclr).size(), 1u);
    // Its lowest node is the column's top node, and it reaches 5000 above it.
    const auto& model = host::bek::model();
    std::set<int> columnNodes;
    for (int e : columnCopy.GetElementIds())
        for (int n : {model.elements.at(e).node1, model.elements.at(e).node2}) columnNodes.insert(n);
    bool joined = false;
    double highest = 0;
    for (int e : top.GetElementIds())
        for (int n : {model.elements.at(e).node1, model.elements.at(e).node2}) {
            joined = joined || columnNodes.count(n) > 0;
            highest = std::max(highest, model.nodes.at(n).z);
        }
    EXPECT_TRUE(joined);
    EXPECT_EQ(highest, 24000.0 + 5000.0);
    EXPECT_TRUE(ElementsExist(columnCopy.GetElementIds()));
    EXPECT_EQ(Groups(column), std::vector<int>{columnCopy.GetGroupId()});
}

TEST_F(GCLRMgr, OnlyAStandaloneColumnCanBePlaced) {
    const KX_ID single = Column<MIRU_GCLR_CP>(true);
    const KX_ID top = Column<MIRU_GCLR_CP>(false);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    EXPECT_FALSE(PlaceEnabled(pane));
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    EXPECT_TRUE(PlaceEnabled(pane));
    ASSERT_TRUE(host::win::userSet(pane->m_hWnd, Pane::IDC_ANGLE_EDIT, L"45"));
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {5000, 0, 0}});
    ASSERT_EQ(Records(single).size(), 2u);
    for (const FrameRecord& r : Records(single)) EXPECT_NEAR(AngleOf(r), kPi / 4, 1e-6);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 10), "1\tBLZ_1\t2\t");
    EXPECT_TRUE(Records(top).empty());
    EXPECT_EQ(host::p4k::pickCycleDepth(), 0);
}

TEST_F(GCLRMgr, ButtonsWithoutASelectedRowWarnAndChangeNothing) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    for (int button : {Pane::IDC_MODIFY, Pane::IDC_COPY, Pane::IDC_DELETE, Pane::IDC_PLACE})
        ASSERT_TRUE(Click(pane, button));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("请先选中需要修改的行！"), Box("请先选中需要修改的行！"),
                                                 Box("请先选中需要删除的行！"),
                                                 Box("请先选中需要布置的人字柱！")}));
    EXPECT_TRUE(host::bek::model().elements.empty());
}

TEST_F(GCLRMgr, CopyKeepsKindAndFlagWithoutCopiesAndDeleteRefusesAPlacedColumn) {
    const KX_ID source = Column<MIRU_GCLR_Truss4>(false, true);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    (void)PlaceOnColumnTop(source, {0, 0, 20000});
    pane->FillList();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const KX_ID copy = pane->RowObject(1);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(1), "2\tCopy_BLZ_1\t0\t矩形\t否\t" + copy.ToAStr());
    EXPECT_EQ(pane->SelectedRow(), 1);
    EXPECT_FALSE(PlaceEnabled(pane));

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该梁已创建,不允许删除！")});
    EXPECT_TRUE(source.IsValid());
    // The unplaced copy goes with its programs.
    const std::vector<KX_ID> programs = ObjectOf<MIRU_GCLR>(copy).GetGJHangLineProgram();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(copy.IsValid());
    for (const KX_ID& p : programs) EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
}

// Standalone copies and copies on column tops are generated anew where they stood, each keeping its
// angle, and the document's rows follow the new groups; the four-chord kind on a column top keeps the
// base diaphragm that only column-top copies have.
TEST_F(GCLRMgr, ModifyRegeneratesEveryCopyAtItsBasePointAsItWasBuilt) {
    const struct {
        const char* what;
        bool single;
        bool lattice;
    } cases[] = {
        {"standalone pipe", true, false},
        {"pipe on column tops", false, false},
        {"four-chord on column tops", false, true},
    };
    for (const auto& c : cases) {
        Fresh();
        // Each with a program, to which the document's rows of its copies point.
        const KX_ID id = c.lattice ? Column<MIRU_GCLR_Truss4>(false, true) : Column<MIRU_GCLR_CP>(false);
        ObjectOf<MIRU_GCLR>(id).SetSingle(c.single);
        auto* pane = Scripted<Pane>();
        const gePoint3d bases[] = {{0, 0, 24000}, {6000, 0, 24000}};
        if (c.single) {
            ASSERT_TRUE(host::win::userSet(pane->m_hWnd, Pane::IDC_ANGLE_EDIT, L"90"));
            PlaceThroughPane(pane, 0, {bases[0], bases[1]});
        } else {
            for (const gePoint3d& b : bases) ASSERT_NE(PlaceOnColumnTop(id, b), -1) << c.what;
        }
        RowsForEveryCopy(id, ObjectOf<MIRU_GCLR>(id).GetGJHangLineProgram().at(0));
        const std::vector<FrameRecord> before = Records(id);
        ASSERT_EQ(before.size(), 2u) << c.what;

        pane->editor = AcceptingEditor([](const KX_ID&) {});
        pane->FillList();
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
        ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
        EXPECT_TRUE(Boxes().empty()) << c.what;
        const std::vector<FrameRecord> after = Records(id);
        ASSERT_EQ(after.size(), 2u) << c.what;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NE(after[i].GetGroupId(), before[i].GetGroupId()) << c.what;
            EXPECT_FALSE(AnyElementExists(before[i].GetElementIds())) << c.what;
            EXPECT_EQ(after[i].GetElementIds().size(), before[i].GetElementIds().size()) << c.what;
            EXPECT_NEAR(AngleOf(after[i]), c.single ? kPi / 2 : 0.0, 1e-6) << c.what;
            const std::vector<gePoint3d> origin = miru::panes::OriginOf(after[i]);
            ASSERT_FALSE(origin.empty()) << c.what;
            EXPECT_TRUE(origin.back().IsEqualTo(bases[i])) << c.what;
        }
        EXPECT_EQ(RowFrames(id), Groups(id)) << c.what;
        EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 10), "1\tBLZ_1\t2\t") << c.what;
        EXPECT_EQ(pane->SelectedRow(), 0) << c.what;
    }
}

TEST_F(GCLRMgr, ACopyThatCannotBeGeneratedAnewStaysAndIsReported) {
    const KX_ID id = Column<MIRU_GCLR_CP>(true);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    const FrameRecord before = Records(id).at(0);
    // Three rod lengths with one rod section: the generator refuses the column.
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        ASSERT_TRUE(ObjectOf<MIRU_GCLR_CP>(component).SetLightningRodsSec(
            {ObjectOf<MIRU_GCLR_CP>(component).GetGroundColumnSec()}));
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("ID:" + std::to_string(before.GetGroupId()) + "未修改成功！")});
    EXPECT_EQ(Groups(id), std::vector<int>{before.GetGroupId()});
    EXPECT_TRUE(ElementsExist(before.GetElementIds()));
}

TEST_F(GCLRMgr, ModifyCancelledChangesNoElementButKeepsTheRowSelected) {
    const KX_ID id = Column<MIRU_GCLR_CP>(true);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    pane->editor = [](const KX_ID&, KX_ID&) { return false; };
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    const std::string model = host::testing::modelJson();
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(host::testing::modelJson(), model);
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_EQ(pane->editorCalls, std::vector<KX_ID>{id});
}

TEST_F(GCLRMgr, CloseReleasesTheBarAndSwitchesTheHighlightOff) {
    Column<MIRU_GCLR_CP>(true);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowGCLRMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    EXPECT_FALSE(host::bek::model().highlighted().empty());
    ASSERT_TRUE(Click(pane, Pane::IDC_CLOSE));
    host::testing::pumpMessages();
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
    EXPECT_TRUE(host::bek::model().highlighted().empty());
}

} // namespace
} // namespace miru::testing
