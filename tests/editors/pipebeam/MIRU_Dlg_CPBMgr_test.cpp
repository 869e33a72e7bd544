// The pipe-beam pane: its list, placing between picked start and end points, the target length picked
// before a new beam's editor, Esc closing the bar, and the regeneration of placed copies after a modify,
// whose hang-line rows follow the new groups.
#include "editors/pipebeam/MIRU_Dlg_CPBMgr.h"

#include <algorithm>

#include "editors/common/MIRU_Pane_fixture.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_CirclePipeBeam.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_CPBMgr;

// Drives the pane through scripted host input on top of PaneTest. A pick or Esc is queued first
// and then used up by the button click that runs the prompts, so a test has to queue its input in
// prompt order before it clicks.
class CPBMgr : public PaneTest {
protected:
    static MIRU_CirclePipeBeam& Beam(const KX_ID& id) { return ObjectOf<MIRU_CirclePipeBeam>(id); }

    // A listed pipe beam with the defaults of a new one of that length.
    static KX_ID ListedBeam(double length) {
        const KX_ID id = Listed<MIRU_CirclePipeBeam>();
        Beam(id).InitDefaultWithLength(length);
        return id;
    }

    // Queues start and end of the beams in turn and then one Esc for the start prompt that follows
    // the last pair; the click on Place then runs through that whole queue. The ASSERT macros
    // return from this helper alone, so after a failure here the calling test still goes on.
    static void PlaceThroughPane(Pane* pane, int row,
                                 const std::vector<std::pair<gePoint3d, gePoint3d>>& beams) {
        ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, row));
        for (const auto& [s, e] : beams) {
            Pick(s.x, s.y, s.z);
            Pick(e.x, e.y, e.z);
        }
        Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    }

    // Gives the placed copies hang-line rows that use the beam's first program. The rows are made
    // for copies that exist, so the beam has to be placed before this is called; at(0) throws for
    // a beam without programs.
    static void RowsForBeam(const KX_ID& beam) {
        RowsForEveryCopy(beam, Beam(beam).GetGJHangLineProgram().at(0));
    }
};

TEST_F(CPBMgr, ListsThePipeBeamsWithTheirLengthAndTheHiddenId) {
    const KX_ID a = ListedBeam(12000.0);
    const KX_ID b = ListedBeam(6000.5);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    ASSERT_NE(pane, nullptr);
    // The cells of a row are joined by tabs: row number, name, number of placed copies, length
    // with one decimal, object id. The length 6000.5 would show up a column that rounds to whole
    // numbers.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST), (std::vector<std::string>{"1\tCPB_1\t0\t12000.0\t" + a.ToAStr(),
                                                                    "2\tCPB_2\t0\t6000.5\t" + b.ToAStr()}));
    EXPECT_EQ(pane->List().GetColumnCount(), 5);
    EXPECT_EQ(pane->List().GetColumnWidth(4), 0);
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_WITH_LENGTH), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(CPBMgr, EachStartAndEndPlacesOneBeamAndEscAtTheEndPlacesNothing) {
    host::testing::CallLogScope recordCalls;
    const KX_ID id = ListedBeam(6000.0);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    Pick(0, 0, 10000);
    Pick(6000, 0, 10000);
    Pick(0, 5000, 10000); // a start point, then Esc at the end prompt
    Esc();
    ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    const std::vector<FrameRecord> records = Records(id);
    ASSERT_EQ(records.size(), 1u);
    const std::vector<gePoint3d> origin = miru::panes::OriginOf(records[0]);
    ASSERT_EQ(origin.size(), 2u);
    EXPECT_TRUE(origin[0].IsEqualTo({0, 0, 10000}));
    EXPECT_TRUE(origin[1].IsEqualTo({6000, 0, 10000}));
    // Ten characters are "1", a tab, the five of "CPB_1", a tab, the copy count "1" and a tab, so
    // the comparison stops before the length and the id.
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).at(0).substr(0, 10), "1\tCPB_1\t1\t");
    // Two start points were accepted although one record exists, and the host counts take in the
    // abandoned round as well. A depth of 0 says that the pick cycle is closed again even when Esc
    // comes at the end prompt.
    EXPECT_EQ(host::testing::countCalls("libP4K::TELO_RQ_Init"), 2u);
    EXPECT_EQ(host::p4k::pickCycleDepth(), 0);
    EXPECT_EQ(host::bek::lineStateSwitches(), 4);
}

TEST_F(CPBMgr, AddTakesTheTargetLengthFromTwoPicksOnlyWhenAskedAndWhenBothWerePicked) {
    struct Case {
        const char* name;
        bool withLength;
        std::vector<std::pair<bool, gePoint3d>> picks; // false: Esc
        double target;
        bool endPrompt;
    };
    // The target is -1.0 when there is none, while 0.0 is a real result: picking (5, 5, 5) twice
    // gives a distance of 0, which is passed on as such. Esc at either prompt drops the target but
    // still opens the editor.
    const Case cases[] = {
        {"not asked", false, {}, -1.0, false},
        {"two points", true, {{true, {0, 0, 0}}, {true, {12000, 0, 0}}}, 12000.0, true},
        {"Esc at the start", true, {{false, {}}}, -1.0, false},
        {"Esc at the end", true, {{true, {0, 0, 0}}, {false, {}}}, -1.0, true},
        {"one point twice", true, {{true, {5, 5, 5}}, {true, {5, 5, 5}}}, 0.0, true},
    };
    for (const Case& c : cases) {
        // The transcript search and the count of editor calls below concern one case alone;
        // without a new start, the end prompt of "two points" would still be found in "Esc at the
        // start".
        Fresh();
        auto* pane = Scripted<Pane>();
        // No case expects -2.0, so an editor that was not called fails the comparison with the
        // target.
        double seen = -2.0;
        pane->editor = [&](const KX_ID& component, KX_ID& result) {
            seen = pane->TargetLength();
            result = component;
            // False stands for an editor closed without OK, which is why the list must still be
            // empty at the end of the case.
            return false;
        };
        if (c.withLength) {
            ASSERT_TRUE(host::win::userCheck(pane->m_hWnd, Pane::IDC_WITH_LENGTH, true)) << c.name;
        }
        for (const auto& [picked, p] : c.picks)
            picked ? Pick(p.x, p.y, p.z) : Esc();
        ASSERT_TRUE(Click(pane, Pane::IDC_ADD)) << c.name;
        EXPECT_EQ(seen, c.target) << c.name;
        ASSERT_EQ(pane->editorCalls.size(), 1u) << c.name;
        // Add hands the editor an invalid id, which is how the editor knows to make a new beam.
        EXPECT_FALSE(pane->editorCalls[0].IsValid()) << c.name;
        const std::string transcript = host::testing::transcriptText();
        EXPECT_EQ(transcript.find("按Esc键结束或点取圆管梁终点：") != std::string::npos, c.endPrompt)
            << c.name;
        EXPECT_EQ(host::p4k::pickCycleDepth(), 0) << c.name;
        EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty()) << c.name;
    }
}

TEST_F(CPBMgr, AddThroughTheEditorListsTheBeamOfThePickedLength) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    ASSERT_TRUE(host::win::userCheck(pane->m_hWnd, Pane::IDC_WITH_LENGTH, true));
    Pick(0, 0, 0);
    Pick(12000, 0, 0);
    // Unlike the scripted pane above, this one opens the real editor; the queued Ok answers it
    // once the two picks are used up. The distance between them, 12000, is the target and becomes
    // the beam's length.
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Ok));
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "1\tCPB_1\t0\t12000.0\t" + pane->RowObject(0).ToAStr());
    EXPECT_EQ(pane->SelectedRow(), 0);
    // Showing the pane again starts with the option off.
    MIRU_PaneMgr::Release();
    // Release ends the old pane, so the pointer has to be taken again before it is used.
    pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_WITH_LENGTH), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(CPBMgr, DeleteRefusesAPlacedBeam) {
    const KX_ID id = ListedBeam(6000.0);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {6000, 0, 0}}});
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_TRUE(id.IsValid());
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("该梁已创建,不允许删除！")});
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
}

TEST_F(CPBMgr, ACopyHasProgramsOfItsOwnSoDeletingItLeavesTheSourcesPrograms) {
    const KX_ID source = ListedBeam(6000.0);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {6000, 0, 0}}});
    const std::vector<KX_ID> programs = Beam(source).GetGJHangLineProgram();
    ASSERT_FALSE(programs.empty());
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    const std::vector<std::string> rows = Rows(pane, Pane::IDC_LIST);
    ASSERT_EQ(rows.size(), 2u);
    const KX_ID copy = pane->RowObject(1);
    // The copy is appended as row 1 and becomes the selection; its count of placed copies starts
    // at 0 although the source has one.
    EXPECT_EQ(rows[1], "2\tCopy_CPB_1\t0\t6000.0\t" + copy.ToAStr());
    EXPECT_EQ(pane->SelectedRow(), 1);
    const std::vector<KX_ID> copied = Beam(copy).GetGJHangLineProgram();
    // Same number of programs but no shared id: were a program shared, deleting the copy would
    // destroy it under the source as well.
    ASSERT_EQ(copied.size(), programs.size());
    for (const KX_ID& program : copied)
        EXPECT_EQ(std::count(programs.begin(), programs.end(), program), 0);

    // The unplaced copy can be deleted; it takes only its own programs along.
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_FALSE(copy.IsValid());
    for (const KX_ID& program : copied)
        EXPECT_FALSE(program.IsValid());
    EXPECT_EQ(Beam(source).GetGJHangLineProgram(), programs);
    for (const KX_ID& program : programs)
        EXPECT_TRUE(program.IsValid());
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    EXPECT_EQ(pane->SelectedRow(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CPBMgr, EscInThePaneClosesTheWholeBarLikeClose) {
    for (bool esc : {true, false}) {
        Fresh();
        Pane* pane = MIRU_PaneMgr::Instance()->ShowCPBMgr();
        if (esc)
            host::win::userCancel(pane->m_hWnd);
        else
            ASSERT_TRUE(Click(pane, Pane::IDC_CLOSE));
        EXPECT_TRUE(MIRU_PaneMgr::Exists()); // the release waits until the handler has returned
        host::testing::pumpMessages();
        EXPECT_FALSE(MIRU_PaneMgr::Exists()) << esc;
    }
}

TEST_F(CPBMgr, ModifyRegeneratesEveryCopyBetweenItsPointsAndItsRowsFollowTheNewGroups) {
    const KX_ID id = ListedBeam(6000.0);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {6000, 0, 0}}, {{0, 5000, 0}, {6000, 5000, 0}}});
    RowsForBeam(id);
    // Records taken before the edit keep the old element ids, which are needed later to show that
    // those elements are gone.
    const std::vector<FrameRecord> before = Records(id);
    ASSERT_EQ(before.size(), 2u);
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        // The beam is symmetric, so these nodes add up to 0 + 1000 + 2000 = 3000 for a half and
        // 6000 in total, the same length as before. The copies therefore still fit between their
        // picked points.
        ObjectOf<MIRU_CirclePipeBeam>(component).SetBeamSecLength({0.0, 1000.0, 2000.0});
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_TRUE(Boxes().empty());
    const std::vector<FrameRecord> after = Records(id);
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(AnyElementExists(before[i].GetElementIds())) << i;
        // Two panels of each half: four pipes.
        EXPECT_EQ(after[i].GetElementIds().size(), 4u) << i;
        EXPECT_TRUE(ElementsExist(after[i].GetElementIds())) << i;
        const std::vector<gePoint3d> origin = miru::panes::OriginOf(after[i]);
        ASSERT_EQ(origin.size(), 2u);
        const double y = i == 0 ? 0.0 : 5000.0;
        EXPECT_TRUE(origin[0].IsEqualTo({0, y, 0})) << i;
        EXPECT_TRUE(origin[1].IsEqualTo({6000, y, 0})) << i;
    }
    EXPECT_EQ(RowFrames(id), Groups(id));
}

TEST_F(CPBMgr, ACopyThatCannotBeGeneratedAgainKeepsItsElementsAndRows) {
    const KX_ID id = ListedBeam(6000.0);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {6000, 0, 0}}, {{0, 5000, 0}, {6000, 5000, 0}}});
    RowsForBeam(id);
    const std::vector<FrameRecord> before = Records(id);
    // The first copy's elements were deleted outside the module; then the edit gives the beam a section
    // that is no pipe, so the second cannot be generated either.
    MIRU_ToolsHelper::Instance()->RemoveHostElements(before[0].GetElementIds());
    pane->editor = AcceptingEditor([](const KX_ID& component) {
        ObjectOf<MIRU_CirclePipeBeam>(component).SetSection(FindOrCreateLibrarySection("L70X6", 1));
    });
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(CStringToStdString(
                           miru::panes::NotModifiedText({before[0].GetGroupId(), before[1].GetGroupId()})))});
    EXPECT_EQ(Groups(id), (std::vector<int>{before[0].GetGroupId(), before[1].GetGroupId()}));
    // The second copy keeps its old elements, so a failed generation must not cost the copy it was
    // meant to replace. The first has none left to look for.
    EXPECT_TRUE(ElementsExist(before[1].GetElementIds()));
    EXPECT_EQ(RowFrames(id), Groups(id));
}

TEST_F(CPBMgr, ModifyClosedWithCancelRegeneratesNothingAndKeepsTheRowSelected) {
    const KX_ID id = ListedBeam(6000.0);
    ListedBeam(8000.0);
    auto* pane = Scripted<Pane>();
    PlaceThroughPane(pane, 0, {{{0, 0, 0}, {6000, 0, 0}}});
    const std::string modelBefore = host::testing::modelJson();
    pane->editor = [](const KX_ID&, KX_ID&) { return false; };
    // Row 1 is the beam that was not placed; a selection that fell back to the first row would
    // show here.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 1));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ(host::testing::modelJson(), modelBefore);
    EXPECT_EQ(pane->SelectedRow(), 1);
    EXPECT_EQ(Records(id).size(), 1u);
}

} // namespace
} // namespace miru::testing
