// The pipe-column pane: its list, the row buttons, placing at the pane's angle in pick cycles,
// highlighting, and the regeneration of placed copies (with the ground-wire column on their tops) after
// a modify, in which a copy that cannot be generated anew stays as it was and is reported.
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "editors/common/MIRU_Pane_fixture.h"
#include "generation/MIRU_GeometryCreate.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GCLR_CP.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_CPCMgr;
constexpr double kPi = std::numbers::pi;

// Helpers for driving the pane through its own controls. They report failures with ASSERT, which
// leaves only the helper it stands in, so after a failed helper the calling test still runs on.
class CPCMgr : public PaneTest {
protected:
    // Looks the object up by id on each call, so a test can read the column again after an edit
    // without holding an old reference.
    static MIRU_CirclePipeColumn& Column(const KX_ID& id) { return ObjectOf<MIRU_CirclePipeColumn>(id); }
    static std::string IdText(const KX_ID& id) { return id.ToAStr(); }

    // A placed copy per point through the pane's place button, ended by Esc.
    static void PlaceThroughPane(Pane* pane, int row, const std::vector<gePoint3d>& points) {
        // Placing works on the selected row, so the row click has to come before the place button.
        // A refill of the list drops the selection, which is why each placement selects its row
        // again.
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const gePoint3d& p : points)
            Pick(p.x, p.y, p.z);
        // The picks and the closing Esc are scripted before the click, because the pick loop runs
        // inside the click on the place button. With no points, Esc answers the very first prompt.
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }

    // Fills the first hang-line program of the ground-wire column from its copies, so that a test
    // can check how the rows follow a regeneration. The column needs at least one program, and the
    // copies must be placed beforehand.
    static void RowsForGroundWire(const KX_ID& groundWire) {
        RowsForEveryCopy(groundWire, ObjectOf<MIRU_GCLR>(groundWire).GetGJHangLineProgram().at(0));
    }
};

TEST_F(CPCMgr, ListsThePipeColumnsWithTheHiddenIdAndTheirPlacedCount) {
    const KX_ID a = Listed<MIRU_CirclePipeColumn>();
    const KX_ID b = Listed<MIRU_CirclePipeColumn>();
    // Both flags are switched off on the second column only, so that the two rows must differ in
    // their yes and no cells (是 and 否).
    Column(b).SetHasBrace(false);
    Column(b).SetHasExtra(false);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    ASSERT_NE(pane, nullptr);
    // The cells of a row are joined by tabs: row number, name, placed count, the two flags and the
    // id. Nothing has been placed yet, so both counts are 0.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST), (std::vector<std::string>{"1\tGZ_1\t0\t是\t是\t" + IdText(a),
                                                                    "2\tGZ_2\t0\t否\t否\t" + IdText(b)}));
    EXPECT_EQ(pane->List().GetColumnCount(), 6);
    EXPECT_EQ(pane->List().GetColumnWidth(4), 75);
    // The id is the last cell of a row; width 0 keeps it out of the user's sight while the row
    // text still carries it.
    EXPECT_EQ(pane->List().GetColumnWidth(5), 0);
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_ANGLE0), static_cast<UINT>(BST_CHECKED));
    // Row indexes count from 0, while the number shown in the first cell counts from 1: index 1 is
    // the row numbered 2.
    EXPECT_EQ(pane->RowObject(1), b);
}

TEST_F(CPCMgr, AddListsTheColumnThatTheEditorMadeAndCancelLeavesNothingBehind) {
    host::testing::CallLogScope recordCalls;
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    // The editor is answered during the click on the add button, so its answer must be queued
    // first.
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Cancel));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty());
    // Checks the objects of the class themselves, not just the list: a cancelled column must be
    // gone from the document, not merely unlisted.
    EXPECT_TRUE(MIRU_CirclePipeColumn::RTTI()->GetObjects().empty());

    // Taken after the cancelled run, so that the check below counts only what the accepted add
    // contributes, exactly one more call.
    const std::size_t aborts = host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator");
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Ok));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), aborts + 1);
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 1u);
    // The id is made by the pane, so the test learns it from the row and then expects the same id
    // in the row text and in the manager's list.
    const KX_ID id = pane->RowObject(0);
    EXPECT_EQ(rows[0], "1\tGZ_1\t0\t是\t是\t" + IdText(id));
    EXPECT_EQ(pane->SelectedRow(), 0);
    std::vector<KX_ID> listed;
    MIRU_GJMgr::Instance()->Filter(listed, MIRU_CirclePipeColumn::RTTI(), false);
    EXPECT_EQ(listed, std::vector<KX_ID>{id});
}

TEST_F(CPCMgr, ModifyThroughTheEditorRegeneratesAfterOkAndNotAfterCancel) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    // Kept by value: the modify below replaces the record, and its old group and element ids are
    // needed for comparison afterwards.
    const FrameRecord first = Records(id).at(0);
    using Kind = host::testing::Answer::Kind;

    // Placing refilled the list, which lost its selection.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    host::testing::queueAnswer(host::testing::Answer::make(Kind::Cancel));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(pane->SelectedRow(), 0);
    // An unchanged group id shows that the copy was not generated anew, since a regeneration gives
    // the copy a new group, as the accepted run below expects.
    EXPECT_EQ(Groups(id), std::vector<int>{first.GetGroupId()});

    host::testing::queueAnswer(host::testing::Answer::make(Kind::Ok));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    const std::vector<FrameRecord> after = Records(id);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0].GetGroupId(), first.GetGroupId());
    // Ok without a change to the column yields the same number of elements, though they are new
    // ones in a new group.
    EXPECT_EQ(after[0].GetElementIds().size(), first.GetElementIds().size());
    EXPECT_FALSE(AnyElementExists(first.GetElementIds()));
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CPCMgr, EachPickPlacesOneCopyAtThePanesAngleUntilEsc) {
    host::testing::CallLogScope recordCalls;
    struct Case {
        const char* name;
        int radio;            // clicked before placing (0: none)
        const wchar_t* typed; // typed into the angle edit (null: nothing)
        double angle;
    };
    // Angles are shown in degrees and stored in radians: 45 typed gives pi/4. In the last case the
    // typed 30 wins over the 90 degree radio clicked before it, so pi/6 is expected.
    const Case cases[] = {
        {"pane just opened", 0, nullptr, 0.0},
        {"90 degrees", Pane::IDC_ANGLE90, nullptr, kPi / 2},
        {"180 degrees", Pane::IDC_ANGLE180, nullptr, kPi},
        {"270 degrees", Pane::IDC_ANGLE270, nullptr, 3 * kPi / 2},
        {"typed 45", 0, L"45", kPi / 4},
        {"typed after a radio", Pane::IDC_ANGLE90, L"30", kPi / 6},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty state. The count of TELO_RQ_Init calls below is
        // absolute, so it relies on this to start from zero for each case.
        Fresh();
        const KX_ID id = Listed<MIRU_CirclePipeColumn>();
        Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
        // Neither the radio nor the edit is touched in the first case, which thereby checks the
        // angle that the pane opens with, 0.
        if (c.radio) {
            ASSERT_TRUE(Click(pane, c.radio)) << c.name;
        }
        if (c.typed) {
            ASSERT_TRUE(host::win::userSet(pane->m_hWnd, Pane::IDC_ANGLE_EDIT, c.typed)) << c.name;
        }
        // Read as a baseline because only the switches made by this placement matter: two picks
        // and the Esc make three cycles, with two switches each, so 6.
        const int switchesBefore = host::bek::lineStateSwitches();
        PlaceThroughPane(pane, 0, {{0, 0, 0}, {6000, 0, 0}});
        const std::vector<FrameRecord> records = Records(id);
        ASSERT_EQ(records.size(), 2u) << c.name;
        for (const FrameRecord& r : records)
            EXPECT_NEAR(AngleOf(r), c.angle, 1e-6) << c.name;
        // Three pick cycles, the last one ended by Esc, each inside its own line-state switch pair.
        EXPECT_EQ(host::bek::lineStateSwitches() - switchesBefore, 6) << c.name;
        EXPECT_EQ(host::testing::countCalls("libP4K::TELO_RQ_Init"), 3u) << c.name;
        // Depth 0 means that each cycle which was begun has also been ended, including the one
        // broken off by Esc.
        EXPECT_EQ(host::p4k::pickCycleDepth(), 0) << c.name;
        // The nine characters cover the row number, the name and the count with their tabs
        // (1+1+4+1+1+1), leaving out the flags and the id.
        EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 9), "1\tGZ_1\t2\t") << c.name;
    }
}

TEST_F(CPCMgr, EscOnlyEndsThePaneWhileCloseReleasesTheBar) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    host::win::userCancel(pane->m_hWnd);
    // Lets messages posted by the cancel run before the state is read; a teardown that came late
    // would otherwise go unnoticed.
    host::testing::pumpMessages();
    EXPECT_TRUE(MIRU_PaneMgr::Exists());
    EXPECT_EQ(MIRU_PaneMgr::Instance()->Pane(), pane);
    // The close button ends the pane manager as well, so the pane pointer must not be used from
    // here on.
    ASSERT_TRUE(Click(pane, Pane::IDC_CLOSE));
    host::testing::pumpMessages();
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
}

TEST_F(CPCMgr, ClickingIntoTheAngleEditUnchecksTheRadios) {
    Listed<MIRU_CirclePipeColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    // A radio other than the initial one is checked first, so the test also covers a choice the
    // user made, not just the default.
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE180));
    // Empty text is enough: the radios must lose their check on entering the edit, whatever is
    // typed there.
    ASSERT_TRUE(host::win::userSet(pane->m_hWnd, Pane::IDC_ANGLE_EDIT, L""));
    for (int radio : {Pane::IDC_ANGLE0, Pane::IDC_ANGLE90, Pane::IDC_ANGLE180, Pane::IDC_ANGLE270})
        EXPECT_EQ(pane->IsDlgButtonChecked(radio), static_cast<UINT>(BST_UNCHECKED)) << radio;
    // NaN stands for "no angle" and is unequal even to itself, so it has to be tested with isnan
    // and not by comparison.
    EXPECT_TRUE(std::isnan(pane->PlacingAngle())) << "an empty angle edit is no angle";
}

TEST_F(CPCMgr, EscAtTheFirstPromptPlacesNothing) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    // No points leaves just the Esc in the script, so the run is one pick cycle, which accounts
    // for the 2 line-state switches expected below.
    PlaceThroughPane(pane, 0, {});
    EXPECT_TRUE(Records(id).empty());
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_EQ(host::p4k::pickCycleDepth(), 0);
    EXPECT_EQ(host::bek::lineStateSwitches(), 2);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CPCMgr, ButtonsWithoutASelectedRowWarnAndChangeNothing) {
    Listed<MIRU_CirclePipeColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    // A snapshot of the whole host model, so that a change of any kind made by one of the four
    // buttons shows up.
    const std::string modelBefore = host::testing::modelJson();
    // The order of the buttons fixes the order of the expected messages. Modify and copy share one
    // text; delete and place have their own.
    for (int button : {Pane::IDC_MODIFY, Pane::IDC_COPY, Pane::IDC_DELETE, Pane::IDC_PLACE})
        ASSERT_TRUE(Click(pane, button));
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{Box("请先选中需要修改的行！"), Box("请先选中需要修改的行！"),
                                        Box("请先选中需要删除的行！"), Box("请先选中需要布置的圆管柱！")}));
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    EXPECT_EQ(host::testing::modelJson(), modelBefore);
}

TEST_F(CPCMgr, CopyListsANewUnplacedColumnAndSelectsIt) {
    const KX_ID source = Listed<MIRU_CirclePipeColumn>();
    (void)Column(source).SetLengthYB(3000.0);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    // Placing refilled the list and dropped the selection, and without a selected row the copy
    // button would only warn.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 2u);
    const KX_ID copy = pane->RowObject(1);
    // The name gets the prefix Copy_, and the placed count is 0 although the source has a placed
    // copy: the column's data is copied, not its placements.
    EXPECT_EQ(rows[1], "2\tCopy_GZ_1\t0\t是\t是\t" + IdText(copy));
    EXPECT_EQ(Column(copy).GetLengthYB(), 3000.0);
    // The copy refers to the same ground-wire column as its source, not to a duplicate. An edit
    // made to that column through one of them is therefore seen by the other.
    EXPECT_EQ(Column(copy).GetGCLR(), Column(source).GetGCLR());
    EXPECT_EQ(pane->SelectedRow(), 1);
}

TEST_F(CPCMgr, DeleteRemovesAnUnplacedColumnAndRefusesAPlacedOne) {
    // The listing order gives the rows used below: index 0 is the column that gets placed, index 1
    // the one that stays free.
    const KX_ID placed = Listed<MIRU_CirclePipeColumn>();
    const KX_ID free = Listed<MIRU_CirclePipeColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该柱已创建,不允许删除！")});
    EXPECT_TRUE(placed.IsValid());
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(free.IsValid());
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 1u);
    // The selection moves to the remaining row after a deletion, so the pane is not left without
    // one.
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_EQ(Boxes().size(), 1u);

    // A copy placed elsewhere while the list still shows 0 placed: the column stays as well.
    int group = -1;
    pane->PlaceColumnAt(placed, {9000, 0, 0}, 0.0, &group, false);
    const KX_ID other = Listed<MIRU_CirclePipeColumn>();
    // The list is filled before the next placement on purpose. Its row for the new column then
    // keeps showing 0 while the column already has a copy.
    pane->FillList();
    pane->PlaceColumnAt(other, {12000, 0, 0}, 0.0, &group, false);
    ASSERT_EQ(Rows(pane, Pane::IDC_LIST).at(1).substr(0, 9), "2\tGZ_2\t0\t");
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    // The refusal must come from the column's records: going by the count in the row, which still
    // reads 0, would delete a column that stands in the model.
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_TRUE(other.IsValid());
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(CPCMgr, ARowClickHighlightsThatColumnsCopiesAndThePipeGroundWireColumnsOnTheirTops) {
    const KX_ID a = Listed<MIRU_CirclePipeColumn>();
    const KX_ID b = Listed<MIRU_CirclePipeColumn>();
    // Without the extra part and the ground-wire link, the second column puts nothing on its top.
    // Hence exactly one ground-wire copy exists after both placements, the one on the first
    // column.
    Column(b).SetHasExtra(false);
    Column(b).ClearGCLR();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    PlaceThroughPane(pane, 1, {{6000, 0, 0}});
    const KX_ID groundWire = Column(a).GetGCLR();
    ASSERT_EQ(Records(groundWire).size(), 1u);

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    EXPECT_TRUE(Highlighted(Records(a)[0].GetElementIds()));
    EXPECT_TRUE(Highlighted(Records(groundWire)[0].GetElementIds()));
    EXPECT_FALSE(Highlighted(Records(b)[0].GetElementIds()));

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    EXPECT_TRUE(Highlighted(Records(b)[0].GetElementIds()));
    // Checked element by element, so that not even a single element of the other column may stay
    // highlighted.
    for (int e : Records(a)[0].GetElementIds())
        EXPECT_FALSE(host::bek::model().highlighted().count(e));
    for (int e : Records(groundWire)[0].GetElementIds())
        EXPECT_FALSE(host::bek::model().highlighted().count(e));

    // Closing the pane switches every highlight off.
    MIRU_PaneMgr::Release();
    EXPECT_TRUE(host::bek::model().highlighted().empty());
}

// Several copies of two columns that carry one ground-wire column: a click highlights every copy of its
// column and the ground-wire copy on each of their tops, and nothing of the other column; the ground-wire
// copies are told apart by the points they stand at.
TEST_F(CPCMgr, ARowClickHighlightsEveryCopyAndTheGroundWireCopyOnEachTop) {
    struct Case {
        const char* name;
        std::vector<gePoint3d> a, b; // placements of the two columns, a first
    };
    const Case cases[] = {
        {"one each", {{0, 0, 0}}, {{6000, 0, 0}}},
        {"three and two", {{0, 0, 0}, {6000, 0, 0}, {12000, 0, 0}}, {{0, 8000, 0}, {6000, 8000, 0}}},
        {"placed far apart", {{-50000, 0, 0}, {50000, 30000, 0}}, {{0, -40000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const KX_ID a = Listed<MIRU_CirclePipeColumn>();
        const KX_ID b = Listed<MIRU_CirclePipeColumn>();
        Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
        PlaceThroughPane(pane, 0, c.a);
        PlaceThroughPane(pane, 1, c.b);
        const std::vector<FrameRecord> copiesA = Records(a), copiesB = Records(b);
        // The default columns share their ground-wire column: its copies stand on a's tops first, then on b's.
        const KX_ID groundWire = Column(a).GetGCLR();
        // Guards the assumption on which the split below rests: only if both columns share one
        // ground-wire column do all the tops appear in a single record list.
        ASSERT_EQ(Column(b).GetGCLR(), groundWire);
        const std::vector<FrameRecord> tops = Records(groundWire);
        ASSERT_EQ(copiesA.size(), c.a.size());
        ASSERT_EQ(tops.size(), c.a.size() + c.b.size());
        // The tops follow the placing order. With three and two placements there are five records,
        // of which the first three belong to the first column and the last two to the second.
        const std::vector<FrameRecord> topsA(tops.begin(), tops.begin() + static_cast<long>(c.a.size()));
        const std::vector<FrameRecord> topsB(tops.begin() + static_cast<long>(c.a.size()), tops.end());

        // Going back to the first row checks that a highlight is removed when the row changes and
        // can be set again later.
        for (int row : {0, 1, 0}) {
            ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
            // Each record list is paired with whether it should be lit for the clicked row, so
            // every element of all four groups is checked both for being on and for being off.
            for (const auto& [records, on] : {std::pair{&copiesA, row == 0}, std::pair{&topsA, row == 0},
                                              std::pair{&copiesB, row == 1}, std::pair{&topsB, row == 1}})
                for (const FrameRecord& r : *records)
                    for (int e : r.GetElementIds())
                        EXPECT_EQ(host::bek::model().highlighted().count(e) == 1, on)
                            << "row " << row << " element " << e;
        }
        MIRU_PaneMgr::Release();
        EXPECT_TRUE(host::bek::model().highlighted().empty());
    }
}

TEST_F(CPCMgr, ModifyRegeneratesEveryCopyAtItsOwnPointAndAngleWithTheGroundWireColumnAtTheNewTop) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    // This pane takes its editor from a callback, which lets the test change the column in the
    // middle of a modify as a user would in the dialog.
    auto* pane = Scripted<Pane>();
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE90));
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    // The second copy gets another angle, so that the radio now in force (180) differs from the
    // first copy's 90. A regeneration that used the pane's angle instead of the copy's own would
    // show.
    ASSERT_TRUE(Click(pane, Pane::IDC_ANGLE180));
    PlaceThroughPane(pane, 0, {{6000, 0, 0}});
    const KX_ID groundWire = Column(id).GetGCLR();
    RowsForGroundWire(groundWire);
    const std::vector<FrameRecord> before = Records(id);
    const std::vector<FrameRecord> topsBefore = Records(groundWire);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(topsBefore.size(), 2u);

    // Three lengths of 9000 raise the top from 24000 to 27000, which is where the new ground-wire
    // copies must be found, with none left at the old height.
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        (void)ObjectOf<MIRU_CirclePipeColumn>(component).SetLengthZs({9000.0, 9000.0, 9000.0});
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));

    EXPECT_TRUE(Boxes().empty());
    const std::vector<FrameRecord> after = Records(id);
    ASSERT_EQ(after.size(), 2u);
    const double angles[] = {kPi / 2, kPi};
    const gePoint3d points[] = {{0, 0, 0}, {6000, 0, 0}};
    // The new records are expected in the order of the old ones, so index i means the same
    // placement before and after the modify.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(AnyElementExists(before[i].GetElementIds())) << i;
        EXPECT_TRUE(ElementsExist(after[i].GetElementIds())) << i;
        EXPECT_NEAR(AngleOf(after[i]), angles[i], 1e-6) << i;
        const std::vector<gePoint3d> origin = miru::panes::OriginOf(after[i]);
        ASSERT_EQ(origin.size(), 1u);
        EXPECT_TRUE(origin[0].IsEqualTo(points[i])) << i;
        FrameRecord top;
        EXPECT_TRUE(
            miru::panes::FindGroundWireCopyAt(groundWire, points[i] + geVector3d(0, 0, 27000), true, top))
            << i;
        EXPECT_FALSE(
            miru::panes::FindGroundWireCopyAt(groundWire, points[i] + geVector3d(0, 0, 24000), false, top))
            << i;
    }
    // One ground-wire copy per column copy, the old ones gone, and their hang-line rows follow the new
    // groups.
    const std::vector<FrameRecord> topsAfter = Records(groundWire);
    ASSERT_EQ(topsAfter.size(), 2u);
    for (const FrameRecord& old : topsBefore)
        EXPECT_FALSE(AnyElementExists(old.GetElementIds()));
    // Compared in order as well: when every copy is rebuilt, the rows must list the new groups in
    // the same sequence as the records.
    EXPECT_EQ(RowFrames(groundWire), Groups(groundWire));
    EXPECT_EQ(pane->SelectedRow(), 0);
}

TEST_F(CPCMgr, ModifyOfColumnsCarryingABeamKeepsTheBeamOnTheirTopNodes) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {6000, 0, 0}});
    const KX_ID beam = Listed<MIRU_CirclePipeBeam>();
    // The length equals the distance between the two columns, so the beam ends exactly on their
    // axes.
    ObjectOf<MIRU_CirclePipeBeam>(beam).InitDefaultWithLength(6000.0);
    {
        // The beam is generated between the column tops at height 24000. The block ends the
        // generator's life before the elements are read and counted.
        GeometryCreateBeam generator(beam, {0, 0, 24000}, {6000, 0, 24000});
        int group = -1;
        generator.Generate(&group);
    }
    const std::vector<int> beamElements = Records(beam).at(0).GetElementIds();
    // Counted with columns, ground-wire copies and beam all in place. Equal counts after each
    // round mean that regeneration neither leaves nodes or elements behind nor duplicates them.
    const std::size_t nodes = host::bek::model().nodes.size();
    const std::size_t elements = host::bek::model().elements.size();
    // The columns' nodes on their axes at the top, where the beam ends.
    auto topNodes = [&] {
        // A set, because several elements meet in one node. Only the column's own records are
        // searched, so a node counts only while a column element still ends there.
        std::set<int> tops;
        for (const FrameRecord& copy : Records(id))
            for (int e : copy.GetElementIds())
                for (int node :
                     {host::bek::model().elements.at(e).node1, host::bek::model().elements.at(e).node2})
                    if (const host::bek::Node& n = host::bek::model().nodes.at(node);
                        n.y == 0.0 && n.z == 24000.0 && (n.x == 0.0 || n.x == 6000.0))
                        tops.insert(node);
        return tops;
    };
    std::set<int> beamNodes;
    for (int e : beamElements)
        for (int node : {host::bek::model().elements.at(e).node1, host::bek::model().elements.at(e).node2})
            beamNodes.insert(node);
    const std::set<int> topsBefore = topNodes();
    // One top node per column. Fewer would mean that the search missed a column, and the later
    // comparison would then prove little.
    ASSERT_EQ(topsBefore.size(), 2u);

    // Twice, without a change: each time both copies are generated anew where they stood.
    pane->editor = AcceptingEditor([](const KX_ID&) {});
    // The second round starts from copies that were themselves regenerated, so damage that builds
    // up with repeated edits would show too.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
        ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
        EXPECT_TRUE(Boxes().empty()) << round;
        EXPECT_TRUE(ElementsExist(beamElements)) << round;
        EXPECT_EQ(host::bek::model().nodes.size(), nodes) << round;
        EXPECT_EQ(host::bek::model().elements.size(), elements) << round;
        // The node numbers must be the same, not just the positions: the beam's elements refer to
        // these nodes, and new nodes at the same points would leave the beam unconnected.
        EXPECT_EQ(topNodes(), topsBefore) << round;
        for (int node : topsBefore)
            EXPECT_TRUE(beamNodes.count(node)) << round;
        // The shared top nodes carry the blocks of the copies standing there now, none of the removed ones.
        std::set<std::string> placed;
        // Builds the allowed block keys from the groups now recorded for column, beam and
        // ground-wire column; group 12, for instance, gives "TELO_ID:12". A block whose key is not
        // in the set belongs to a removed copy.
        for (const KX_ID& component : {id, beam, ObjectOf<MIRU_CirclePipeColumn>(id).GetGCLR()})
            for (const FrameRecord& copy : Records(component))
                placed.insert("TELO_ID:" + std::to_string(copy.GetGroupId()));
        for (const auto& [node, n] : host::bek::model().nodes)
            for (const auto& [key, block] : n.blocks()) EXPECT_TRUE(placed.count(std::string(key))) << round << " " << key;
    }
}

TEST_F(CPCMgr, ModifyOfOneOfTwoColumnsSharingAGroundWireColumnRebuildsOnlyTheCopiesOnItsOwnTops) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    auto* pane = Scripted<Pane>();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    // Copied through the pane so that both columns refer to one ground-wire column, and before
    // placing, so that each column then gets its own placement.
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const KX_ID copy = pane->RowObject(1);
    const KX_ID groundWire = Column(id).GetGCLR();
    ASSERT_EQ(Column(copy).GetGCLR(), groundWire);
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    PlaceThroughPane(pane, 1, {{6000, 0, 0}});
    RowsForGroundWire(groundWire);
    FrameRecord onCopy;
    // Remembers which ground-wire copy stands on the column that is not edited; its group and
    // elements must survive the modify.
    ASSERT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, {6000, 0, 24000}, true, onCopy));
    const std::vector<FrameRecord> copyRecords = Records(copy);

    pane->editor = AcceptingEditor([](const KX_ID& component) {
        (void)ObjectOf<MIRU_CirclePipeColumn>(component).SetLengthZs({9000.0, 9000.0, 9000.0});
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    // The copy's column and the ground-wire copy on its top are untouched, with their rows.
    EXPECT_EQ(Groups(copy), std::vector<int>{copyRecords.at(0).GetGroupId()});
    EXPECT_TRUE(ElementsExist(copyRecords.at(0).GetElementIds()));
    EXPECT_TRUE(ElementsExist(onCopy.GetElementIds()));
    FrameRecord top;
    EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, {6000, 0, 24000}, true, top));
    EXPECT_EQ(top.GetGroupId(), onCopy.GetGroupId());
    // The edited column's ground-wire copy moved to its new top.
    EXPECT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, {0, 0, 27000}, true, top));
    EXPECT_FALSE(miru::panes::FindGroundWireCopyAt(groundWire, {0, 0, 24000}, false, top));
    // Still one per column: the rebuilt copy replaces its predecessor and is not added to it.
    EXPECT_EQ(Records(groundWire).size(), 2u);
    // A renumbered row keeps its place in the program.
    std::vector<int> rows = RowFrames(groundWire), groups = Groups(groundWire);
    // Sorted, because rows and records may differ in order here. If groups 3 and 4 become 5 and 4,
    // the rows read 5, 4, while the records may read 4, 5.
    std::sort(rows.begin(), rows.end());
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(rows, groups);
}

TEST_F(CPCMgr, AGroundWireCopyIsFoundFromEveryPointWithinThePointToleranceOfItsTopAndFromNoOther) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {6000, 0, 0}});
    const KX_ID groundWire = Column(id).GetGCLR();
    FrameRecord expected;
    ASSERT_TRUE(miru::panes::FindGroundWireCopyAt(groundWire, {6000, 0, 24000}, true, expected));
    // The top lies on a face of its cube in every axis (y is 0), so that points on either side of it are
    // looked up from two cubes: along each axis and along the diagonal, just within the tolerance and just
    // beyond it.
    const double tolerance = xTol::TolDefault.equalPoint;
    // Scaled to length 1, so that a distance means the same along the diagonal as along an axis.
    // At 1.02 tolerances each coordinate differs by only about 0.59, so a test of each axis by
    // itself would wrongly accept the point.
    const geVector3d diagonal = geVector3d(1, 1, 1) * (1 / std::sqrt(3.0));
    const geVector3d directions[] = {geVector3d(1, 0, 0), geVector3d(0, 1, 0), geVector3d(0, 0, 1), diagonal};
    for (const geVector3d& direction : directions)
        for (const double sign : {1.0, -1.0})
            for (const double distance : {0.0, 0.3, 0.7, 0.98, 1.02, 1.3, 3.0, 9.0}) {
                const gePoint3d at = gePoint3d(6000, 0, 24000) + direction * (sign * distance * tolerance);
                FrameRecord top;
                const bool found = miru::panes::FindGroundWireCopyAt(groundWire, at, true, top);
                EXPECT_EQ(found, distance < 1)
                    << direction.x << " " << direction.y << " " << direction.z << " " << sign * distance;
                if (found) {
                    // The other ground-wire copy, at x = 0, belongs to the same column, so being
                    // found is not enough: it must be the copy at this top.
                    EXPECT_EQ(top.GetGroupId(), expected.GetGroupId());
                }
            }
}

TEST_F(CPCMgr, ModifyWithoutTheGroundWireColumnRemovesTheTopCopiesAndDropsTheirRows) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}});
    // The id has to be fetched before the modify, since the column no longer refers to its
    // ground-wire column afterwards.
    const KX_ID groundWire = Column(id).GetGCLR();
    RowsForGroundWire(groundWire);
    const std::vector<int> topElements = Records(groundWire).at(0).GetElementIds();
    pane->editor = AcceptingEditor(
        [](const KX_ID& component) { ObjectOf<MIRU_CirclePipeColumn>(component).SetHasExtra(false); });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_FALSE(Column(id).GetGCLR().IsValid());
    EXPECT_TRUE(Records(groundWire).empty());
    EXPECT_FALSE(AnyElementExists(topElements));
    EXPECT_TRUE(RowFrames(groundWire).empty());
    // Only the top goes; the column itself is still there as one copy.
    EXPECT_EQ(Records(id).size(), 1u);
}

TEST_F(CPCMgr, ACopyThatCannotBeGeneratedAgainStaysAndIsReported) {
    const KX_ID id = Listed<MIRU_CirclePipeColumn>();
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{0, 0, 0}, {6000, 0, 0}, {12000, 0, 0}});
    const KX_ID groundWire = Column(id).GetGCLR();
    RowsForGroundWire(groundWire);
    std::vector<FrameRecord> before = Records(id);
    ASSERT_EQ(before.size(), 3u);
    // The second copy's host elements were deleted outside the module: its origin cannot be read.
    MIRU_ToolsHelper::Instance()->RemoveHostElements(before[1].GetElementIds());

    // The cases run one after another on the same column without a reset, so each starts from what
    // the one before it left behind.
    struct Case {
        const char* name;
        std::function<void(MIRU_CirclePipeColumn&)> edit;
        std::vector<int> reported; // indexes into before
        // The index changes from 1 to 0 after the first case. Copies 0 and 2 are generated anew
        // there and their records come after the one that stayed, so the copy without elements is
        // then first.
        int missing;               // the index of the copy without elements
    };
    const Case cases[] = {
        {"copy without origin", [](MIRU_CirclePipeColumn&) {}, {1}, 1},
        // An angle as column section: no copy can be generated, so all stay as they were.
        {"refused by the generator",
         [](MIRU_CirclePipeColumn& c) { (void)c.SetColumnSec(FindOrCreateLibrarySection("L70X6", 1)); },
         {0, 1, 2},
         0},
        // The ground-wire column on top cannot be built (one rod length more than rod sections): the
        // column is not generated without it, so again all stay as they were.
        {"ground-wire column refused",
         [](MIRU_CirclePipeColumn& c) {
             // The edit goes to the ground-wire column itself. The pipe section set at the end
             // undoes the angle section of the case before, so that the ground-wire column alone
             // is the reason for the refusal.
             MIRU_GCLR_CP& top = ObjectOf<MIRU_GCLR_CP>(c.GetGCLR());
             std::vector<double> lengths = top.GetLRLengthZs();
             lengths.push_back(1000.0);
             (void)top.SetLRLengthZs(lengths);
             (void)c.SetColumnSec(FindOrCreateLibrarySection(kColumnPipeSection, SectionType_CirclePipe));
         },
         {0, 1, 2},
         0},
    };
    for (const Case& c : cases) {
        host::testing::clearAnswers();
        // Read again for every case, because the first one gives two of the three copies new
        // groups; the reported indexes refer to this fresh list.
        before = Records(id);
        const std::vector<FrameRecord> topsBefore = Records(groundWire);
        const std::vector<int> rowsBefore = RowFrames(groundWire);
        // The callback holds the case by reference, which is valid because the modify runs it
        // within this pass of the loop.
        pane->editor = AcceptingEditor(
            [&c](const KX_ID& component) { c.edit(ObjectOf<MIRU_CirclePipeColumn>(component)); });
        const std::size_t boxesBefore = Boxes().size();
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
        ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
        std::vector<int> groups;
        for (int i : c.reported)
            groups.push_back(before[i].GetGroupId());
        const std::vector<std::string> boxes = Boxes();
        // One message per modify, however many copies it names: with three refused copies there is
        // still a single box.
        ASSERT_EQ(boxes.size(), boxesBefore + 1) << c.name;
        EXPECT_EQ(boxes.back(), Box(CStringToStdString(miru::panes::NotModifiedText(groups)))) << c.name;
        for (int i : c.reported) {
            // The reported copy keeps its record; a copy still in the model keeps its elements.
            EXPECT_NE(ObjectOf<MIRU_GJBase>(id).FindFrame(before[i].GetGroupId()).GetGroupId(), -1) << c.name;
            // The copy whose elements were removed beforehand has none to keep, so only its record
            // is checked.
            if (i != c.missing) {
                EXPECT_TRUE(ElementsExist(before[i].GetElementIds())) << c.name;
            }
        }
        // Only when every copy was refused must the ground-wire copies and rows be as before. In
        // the first case two columns are rebuilt, and their rows follow the new ground-wire
        // groups.
        if (c.reported.size() == 3) {
            EXPECT_EQ(Records(groundWire).size(), topsBefore.size()) << c.name;
            EXPECT_EQ(RowFrames(groundWire), rowsBefore) << c.name;
        }
    }
}

} // namespace
} // namespace miru::testing
