// The truss-beam pane: its list over every truss-beam kind, adding and modifying through each kind's
// editor (with a target length from two picks, or none after Esc or too short a distance), copying and
// deleting, placing between picked points, and the regeneration of placed copies after a modify, for both
// joints of the rectangular kind.
#include "editors/trussbeam/MIRU_Dlg_TrussBeamMgr.h"

#include "editors/common/MIRU_Pane_fixture.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTri_UpsideDn.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangle.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_TrussBeamMgr;

// The helpers are static and keep nothing between calls, so the state a test builds lives in the
// document and the pane. PlaceThroughPane and PointsText are the pair most tests rest on: the
// first makes copies the way a user does, the second turns their points into text that can be
// compared later.
class TrussBeamMgr : public PaneTest {
protected:
    // The name is set after SetDefaults, so the row text a test compares holds the name passed in,
    // whatever the defaults put there.
    template <class T> static KX_ID ListedBeam(const std::string& name) {
        const KX_ID id = Listed<T>();
        ObjectOf<T>(id).SetDefaults();
        ObjectOf<T>(id).SetFrameName(name);
        return id;
    }
    static MIRU_TrussBeamRectangle& Rectangle(const KX_ID& id) {
        return ObjectOf<MIRU_TrussBeamRectangle>(id);
    }

    // The points are queued before the button is clicked, because the click runs the placing to
    // its end and takes them in order: two beams need four picks and one Esc. An ASSERT that fails
    // here leaves this helper and not the calling test, which runs on with fewer copies than it
    // expects.
    static void PlaceThroughPane(Pane* pane, int row,
                                 const std::vector<std::pair<gePoint3d, gePoint3d>>& beams) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const auto& [s, e] : beams) {
            Pick(s.x, s.y, s.z);
            Pick(e.x, e.y, e.z);
        }
        // Placing goes on from pair to pair, so the Esc after the last end point is what ends it.
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }
    // %g keeps six significant digits, so 15000.04 and 15000 give the same text, and rounding
    // noise from a regeneration does not fail a comparison. A different number or order of points
    // does change the text.
    static std::string PointsText(const std::vector<gePoint3d>& points) {
        std::string text;
        for (const gePoint3d& p : points) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "(%g %g %g) ", p.x, p.y, p.z);
            text += buffer;
        }
        return text;
    }
};

TEST_F(TrussBeamMgr, ListsTheBeamsOfEveryKindWithTheirLengthAndTheHiddenId) {
    const KX_ID a = ListedBeam<MIRU_TrussBeamTriangle>("T");
    const KX_ID b = ListedBeam<MIRU_TrussBeamRectangle>("R");
    const KX_ID c = ListedBeam<MIRU_TrussBeamTri_UpsideDn>("U");
    // A beam that is no truss beam is listed in the document as well; the three rows expected
    // below show that the pane leaves it out.
    Listed<MIRU_CirclePipeBeam>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    ASSERT_NE(pane, nullptr);
    // A row is its number, the name, the count of placed copies, the length and the id, parted by
    // tabs. The rectangle's default length is written out as 15000.0, while the two triangular
    // kinds are compared with the length their objects report.
    EXPECT_EQ(
        Rows(pane, Pane::IDC_LIST),
        (std::vector<std::string>{
            "1\tT\t0\t" +
                CStringToStdString(miru::panes::LengthText(ObjectOf<MIRU_TrussBeam>(a).GetBeamLength())) +
                "\t" + a.ToAStr(),
            "2\tR\t0\t15000.0\t" + b.ToAStr(),
            "3\tU\t0\t" +
                CStringToStdString(miru::panes::LengthText(ObjectOf<MIRU_TrussBeam>(c).GetBeamLength())) +
                "\t" + c.ToAStr()}));
    // Column 4 carries the id that ties a row to its object; a width of zero keeps it from the
    // user's sight.
    EXPECT_EQ(pane->List().GetColumnWidth(4), 0);
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_TRIANGLE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_RECTANGLE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_WITH_LENGTH), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(pane->RowObject(0), a);
    EXPECT_EQ(pane->RowObject(2), c);
}

TEST_F(TrussBeamMgr, EveryKindIsAddedAndModifiedThroughItsOwnEditor) {
    using host::testing::Answer;
    // The three kinds have separate editors, each with its own control id for the name, so an
    // answer aimed at nameEdit can be used only if the editor of the right kind has opened.
    struct Case {
        int radio;
        int nameEdit;
        const char* name;
        const KX_RTTI* kind;
    };
    const Case cases[] = {
        {Pane::IDC_TRIANGLE, MIRU_Dlg_TrussBeamTriangle::IDC_NAME, "T", MIRU_TrussBeamTriangle::RTTI()},
        {Pane::IDC_UPSIDE_DOWN, MIRU_Dlg_TrussBeamTri_UpsideDn::IDC_NAME, "U", MIRU_TrussBeamTri_UpsideDn::RTTI()},
        {Pane::IDC_RECTANGLE, MIRU_Dlg_TrussBeamRectangle::IDC_NAME, "R", MIRU_TrussBeamRectangle::RTTI()},
    };
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host::win::userClick(pane->m_hWnd, c.radio));
        // The editor runs modally inside the click on Add, so its answers must be waiting
        // beforehand and in this order: first the name, then OK.
        host::testing::queueAnswer(Answer::make(Answer::Kind::Set, c.nameEdit, c.name));
        host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
        ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
        // The count is taken per class, which shows that the chosen radio button led to an object
        // of its own kind and that one click made one beam.
        EXPECT_EQ(c.kind->GetObjects().size(), 1u);
    }
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 3u);
    // New beams go to the end of the list, so the rectangle, added last, is row 3. The id is read
    // back from the pane because the test never saw it created.
    EXPECT_EQ(rows[2], "3\tR\t0\t15000.0\t" + pane->RowObject(2).ToAStr());
    EXPECT_EQ(host::testing::transcriptText().find("功能尚未提供"), std::string::npos);
    // 修改 opens the editor of the row's kind: its own name edit renames the beam.
    for (int row = 0; row < 3; ++row) {
        // Rows stand in the order of adding, which is the order of the table, so the row index
        // also picks the case.
        const Case& c = cases[row];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        host::testing::queueAnswer(Answer::make(Answer::Kind::Set, c.nameEdit, std::string(c.name) + "2"));
        host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
        ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
        EXPECT_EQ(ObjectOf<MIRU_TrussBeam>(pane->RowObject(row)).GetFrameName(), std::string(c.name) + "2");
    }
    // An answer left over would mean that an editor did not open or closed before it had taken its
    // name or its OK.
    EXPECT_TRUE(host::testing::remainingAnswers().empty());
}

TEST_F(TrussBeamMgr, AddTakesATargetLengthFromTwoPicksOfAtLeastOneMetre) {
    struct Case {
        const char* name;
        bool withLength;
        std::vector<std::pair<bool, gePoint3d>> picks; // false: Esc
        // -1.0 is what the pane reports when there is no target length; -2.0 means that the editor
        // was never called and `seen` kept its starting value.
        double target;
        bool editor;
        bool tooShort;
    };
    const Case cases[] = {
        {"not asked", false, {}, -1.0, true, false},
        {"two points", true, {{true, {0, 0, 0}}, {true, {12000, 0, 0}}}, 12000.0, true, false},
        {"exactly one metre", true, {{true, {0, 0, 0}}, {true, {1000, 0, 0}}}, 1000.0, true, false},
        {"just short of a metre", true, {{true, {0, 0, 0}}, {true, {999.9, 0, 0}}}, -2.0, false, true},
        {"Esc at the start", true, {{false, {}}}, -1.0, true, false},
        {"Esc at the end", true, {{true, {0, 0, 0}}, {false, {}}}, -1.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that prints the warning is followed by cases that must not show it, so the
        // transcript, like the document, has to start anew for each case.
        Fresh();
        auto* pane = Scripted<Pane>();
        // The pane reports either -1.0 or a length of at least 1000, so -2.0 cannot be mistaken
        // for a value it gave.
        double seen = -2.0;
        pane->editor = [&](const KX_ID&, KX_ID&) {
            seen = pane->TargetLength();
            return false;
        };
        ASSERT_TRUE(host::win::userClick(pane->m_hWnd, Pane::IDC_RECTANGLE));
        if (c.withLength) {
            ASSERT_TRUE(host::win::userCheck(pane->m_hWnd, Pane::IDC_WITH_LENGTH, true));
        }
        // A picked entry queues a point and the other kind an Esc. "Esc at the end" therefore
        // gives a start point and then breaks off, and the editor must still open, with no target.
        for (const auto& [picked, p] : c.picks)
            picked ? Pick(p.x, p.y, p.z) : Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
        EXPECT_EQ(pane->editorCalls.size(), c.editor ? 1u : 0u);
        EXPECT_EQ(seen, c.target);
        const std::string transcript = host::testing::transcriptText();
        // Both lines are searched as one text, so the warning counts only if its second line
        // follows the first directly.
        EXPECT_EQ(transcript.find("\n梁目标长度太短 ... 开始\n梁目标长度太短 ... 结束") != std::string::npos,
                  c.tooShort)
            << transcript;
        // A pick cycle that was opened must also be closed on the ways out through Esc and through
        // too short a distance; a depth above 0 would mean one was left open.
        EXPECT_EQ(host::p4k::pickCycleDepth(), 0);
    }
}

TEST_F(TrussBeamMgr, DeleteRefusesAPlacedBeamAndCopyMakesAnUnplacedBeamOfTheSameKind) {
    const KX_ID placed = ListedBeam<MIRU_TrussBeamRectangle>("R");
    const KX_ID triangle = ListedBeam<MIRU_TrussBeamTriangle>("T");
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {15000, 0, 0}}});
    // The first six characters are the row number, the name and the count of copies, each with its
    // tab. The count has gone from 0 to 1, which is what makes the deletion below refused.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 6), "1\tR\t1\t");
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_TRUE(placed.IsValid());
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该梁已创建,不允许删除！")});

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 3u);
    const KX_ID copy = pane->RowObject(2);
    // IsExactly compares the class itself, so a copy made as some other kind of truss beam would
    // fail here.
    EXPECT_TRUE(copy.IsExactly(MIRU_TrussBeamTriangle::RTTI()));
    EXPECT_EQ(rows[2].substr(0, 11), "3\tCopy_T\t0\t");
    // No row is clicked before this: Copy must have left the new third row selected, or Delete
    // would hit the triangle it was copied from.
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(copy.IsValid());
    EXPECT_TRUE(triangle.IsValid());
    // The deleted row was the last one, so the selection moves up to the row before it, index 1.
    EXPECT_EQ(pane->SelectedRow(), 1);
}

TEST_F(TrussBeamMgr, ModifyRegeneratesEveryCopyBetweenItsPointsAndItsRowsFollowTheNewGroups) {
    const KX_ID id = ListedBeam<MIRU_TrussBeamRectangle>("R");
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {15000, 0, 0}}, {{0, 8000, 0}, {15000, 8000, 0}}});
    // The copies get their hang-line rows before the modification, so that the last check has rows
    // that point at the old groups and must be moved to the new ones.
    RowsForEveryCopy(id, Rectangle(id).GetGJHangLineProgram().at(0));
    const std::vector<FrameRecord> before = Records(id);
    ASSERT_EQ(before.size(), 2u);
    // The points are turned into text now, because the modification replaces the elements behind
    // these records.
    const std::string points[2] = {PointsText(miru::panes::OriginOf(before[0])),
                                   PointsText(miru::panes::OriginOf(before[1]))};
    EXPECT_EQ(points[1], "(0 8000 0) (15000 8000 0) ");
    // The height really changes, from the default of 1800 to 2400, and the editor reports
    // acceptance, which sets the regeneration going.
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        ASSERT_TRUE(ObjectOf<MIRU_TrussBeamRectangle>(component).SetTBeamHeight(2400));
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    const std::vector<FrameRecord> after = Records(id);
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Regeneration means a new group with new elements and none of the old ones left. The loop
        // also ties copy i to its own points, so two copies that changed places would fail.
        EXPECT_NE(after[i].GetGroupId(), before[i].GetGroupId());
        EXPECT_FALSE(AnyElementExists(before[i].GetElementIds()));
        EXPECT_TRUE(ElementsExist(after[i].GetElementIds()));
        EXPECT_EQ(PointsText(miru::panes::OriginOf(after[i])), points[i]);
    }
    // The group ids have changed, so rows still holding the old ids would no longer match any
    // copy.
    EXPECT_EQ(RowFrames(id), Groups(id));
}

TEST_F(TrussBeamMgr, ACopyOnLatticeColumnsStaysWhereItWasThroughRepeatedModifications) {
    const KX_ID id = ListedBeam<MIRU_TrussBeamRectangle>("L");
    // The defaults for the joint come first, since they set the offsets too. The offsets given
    // afterwards are unequal and not zero, so a copy that was shifted by an offset, or had its two
    // ends exchanged, would show in the points.
    Rectangle(id).SetDefaultsForLinkType(12000, 2);
    ASSERT_TRUE(Rectangle(id).SetTBeamLeftOffset(300));
    ASSERT_TRUE(Rectangle(id).SetTBeamRightOffset(200));
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{1000, 2000, 5000}, {13000, 2000, 5000}}});
    const std::string placed = PointsText(miru::panes::OriginOf(Records(id).at(0)));
    // For this joint a copy has four origin points, where the copies in the test above have two.
    // The count is checked first, so that the comparison covers the longer form.
    ASSERT_EQ(miru::panes::OriginOf(Records(id).at(0)).size(), 4u);
    pane->editor = AcceptingEditor([](const KX_ID&) {});
    // The second round starts from the points the first regeneration stored. A shift that came
    // from reading back a point with its offset already applied would add up here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
        ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
        // A size of 1 shows that the regenerated copy replaced the old one instead of joining it.
        ASSERT_EQ(Records(id).size(), 1u);
        EXPECT_EQ(PointsText(miru::panes::OriginOf(Records(id).at(0))), placed);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrussBeamMgr, ACopyThatCannotBeGeneratedAgainIsReportedAndKept) {
    const KX_ID id = ListedBeam<MIRU_TrussBeamRectangle>("R");
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {15000, 0, 0}}, {{0, 8000, 0}, {15000, 8000, 0}}});
    const std::vector<FrameRecord> before = Records(id);
    // The first copy lost its host elements; the second is regenerated.
    MIRU_ToolsHelper::Instance()->RemoveHostElements(before[0].GetElementIds());
    pane->editor = AcceptingEditor([](const KX_ID&) {});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    // One box names the failed group alone; the second copy must not be in the text, as a failure
    // in one copy does not stop the next.
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           Box(CStringToStdString(miru::panes::NotModifiedText({before[0].GetGroupId()})))});
    const std::vector<int> groups = Groups(id);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], before[0].GetGroupId()) << "the failed copy keeps its record, first";
    EXPECT_NE(groups[1], before[1].GetGroupId());
}

TEST_F(TrussBeamMgr, CloseReleasesTheBarAfterTheHandlerAndAFreshPaneStartsWithTheTriangle) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    ASSERT_TRUE(host::win::userClick(pane->m_hWnd, Pane::IDC_RECTANGLE));
    ASSERT_TRUE(Click(pane, Pane::IDC_CLOSE));
    // The click only asks for the release. The pane's handler is still running on the object at
    // that time, so the manager goes when the messages are pumped, and `pane` must not be used
    // after that.
    EXPECT_TRUE(MIRU_PaneMgr::Exists());
    host::testing::pumpMessages();
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
    pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    // The rectangle chosen in the closed pane is not carried over to the new one.
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_TRIANGLE), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_RECTANGLE), static_cast<UINT>(BST_UNCHECKED));
}

} // namespace
} // namespace miru::testing

namespace miru::testing {
namespace {

TEST_F(TrussBeamMgr, AClickOnARowHighlightsOnlyThatBeamsCopiesAndAClickBesideTheRowsNone) {
    const KX_ID a = ListedBeam<MIRU_TrussBeamRectangle>("A");
    const KX_ID b = ListedBeam<MIRU_TrussBeamRectangle>("B");
    Pane* pane = MIRU_PaneMgr::Instance()->ShowTrussBeamMgr();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {15000, 0, 0}}});
    PlaceThroughPane(pane, 1, {{{0, 9000, 0}, {15000, 9000, 0}}});
    // The element ids are read after placing and kept, as the highlight is checked on the elements
    // of each copy and not on the rows.
    const std::vector<int> first = Records(a).at(0).GetElementIds();
    const std::vector<int> second = Records(b).at(0).GetElementIds();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    EXPECT_TRUE(Highlighted(second));
    EXPECT_FALSE(Highlighted(first));
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    EXPECT_TRUE(Highlighted(first));
    EXPECT_FALSE(Highlighted(second));
    // Item -1 addresses all rows of a list control, so this clears the selection. The NM_CLICK
    // sent below then reaches the pane as a click beside the rows would: with no row selected.
    pane->List().SetItemState(-1, 0, LVIS_SELECTED);
    NMHDR notice{pane->List().GetSafeHwnd(), static_cast<UINT_PTR>(Pane::IDC_LIST), NM_CLICK};
    pane->SendMessage(WM_NOTIFY, Pane::IDC_LIST, reinterpret_cast<LPARAM>(&notice));
    EXPECT_FALSE(Highlighted(first));
    EXPECT_FALSE(Highlighted(second));
}

} // namespace
} // namespace miru::testing
