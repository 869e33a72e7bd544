// The rectangular truss-beam editor driven as a user drives it: modally through scripted answers (texts,
// boxes, buttons, grid cells, message boxes, file dialogs), modeless where a test reaches into its grid.
// Each test looks at the document, the beam's values, what the user saw and the preview drawn.
#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/MIRU_Member.h"
#include "editors/trussbeam/MIRU_TrussBeamDialog_fixture.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "win/user.h"
#include "tests/param_names.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;
using Dlg = MIRU_Dlg_TrussBeamRectangle;

class TrussBeamDialog : public TrussBeamDialogTest<Dlg> {
protected:
    // The beam's template written to `path` by its editor's "导出".
    void ExportTo(const KX_ID& beam, const std::string& path) {
        Open(beam);
        // The file dialog opens inside the click on the export button, so its answer has to be
        // queued first.
        Queue(Answer::Kind::File, 0, path);
        Click(Dlg::IDC_EXPORT);
        Click(IDCANCEL);
        // The closed dialog is released here, which leaves m_dialog free for the next Open of the
        // same test.
        m_dialog.reset();
    }
    // "删除" on the first node after the start node until the grid holds `rows` rows (heading included).
    void DeleteNodesUntil(int rows) {
        CGridCtrl& grid = m_dialog->Grid();
        // The number of deletions is worked out once, before the row count starts to fall: from 8
        // rows to 2 it is 6. If the grid already has `rows` rows or fewer, nothing is deleted.
        for (int left = grid.GetRowCount() - rows; left > 0; --left) {
            // Row 0 is the heading and row 1 the start node, which cannot be deleted. After each
            // deletion the following rows move up, so the next node is again in row 2.
            grid.SetSelectedRange(2, 0, 2, grid.GetColumnCount() - 1, FALSE, TRUE);
            // The selection is set in code and not by a mouse click, so the button is enabled by
            // hand.
            m_dialog->GetDlgItem(Dlg::IDC_DELETE_ROW)->EnableWindow(TRUE);
            Click(Dlg::IDC_DELETE_ROW);
        }
    }
};

TEST_F(TrussBeamDialog, CellAnswersTickBoxesAndChoosePicturesAsAUserDoes) {
    // Grid rows count the heading, so row 2 is node 1. An answer with "#" chooses a picture by its
    // index, and a plain "1" ticks a box.
    QueueCell(2, Dlg::kColInsideWeb, "#1");
    QueueCell(2, Dlg::kColLeftHang, "1");
    QueueCell(3, Dlg::kColVertWeb, "#4");
    // Picture 5 is what this cell shows already; choosing it again must leave panel 3 as it was,
    // which the stored text below confirms.
    QueueCell(4, Dlg::kColHoriWeb, "#5");
    Queue(Answer::Kind::Ok);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Had a cell been missing or unable to take its answer, the dialog would still have closed
    // with OK; this check is what tells the difference.
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    const MIRU_TrussBeamRectangleParams stored = Loaded(dialog.GetObjectID());
    // Node 1 gains its X inside web and a left hang point, panel 2 its V on both elevation faces; panel 1's
    // elevation cell is "—" for edge type 1 and reads as no diagonal.
    EXPECT_EQ(NodeText(stored.nodes), "0 1200:LHP/10 1200:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP");
    EXPECT_EQ(PanelText(stored.panels), "6,6,0,0 6,6,5,5 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1");
}

TEST_F(TrussBeamDialog, ANewBeamOpensWithTheDefaultsTheEndRulesOfItsTypeAndThePanelHidden) {
    Dlg& dialog = Open(KX_ID());
    EXPECT_EQ(Text(Dlg::IDC_WIDTH), L"1200");
    EXPECT_EQ(Text(Dlg::IDC_HEIGHT), L"1800");
    EXPECT_EQ(Text(Dlg::IDC_LEFT_OFFSET), L"300");
    EXPECT_EQ(Text(Dlg::IDC_SHRINK_NUM), L"0");
    // Symmetric, the grid shows half the beam: six panels of 1200 make 7200, both halves 14400,
    // and the two end offsets of 300 bring the total to 15000.
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"15000.0");
    // The items are the indices; the combo draws "类型1" .. "类型3" itself.
    EXPECT_EQ(Text(Dlg::IDC_EDGE_TYPE), L"0");
    EXPECT_FALSE(Enabled(Dlg::IDC_SHRINK_NUM));
    EXPECT_FALSE(Enabled(Dlg::IDC_EDGE_WIDTH));
    // The beam was opened without a target length, so the target edit and its label stay hidden.
    EXPECT_FALSE(Visible(Dlg::IDC_TARGET));
    EXPECT_FALSE(Visible(Dlg::IDC_TARGET_LABEL));
    EXPECT_TRUE(Enabled(Dlg::IDC_LINK_AFRAME)) << "a new beam may change its joint";
    EXPECT_EQ(dialog.IsDlgButtonChecked(Dlg::IDC_LINK_AFRAME), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dialog.IsDlgButtonChecked(Dlg::IDC_SYMMETRIC), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(Text(Dlg::IDC_PROGRAM_TOGGLE), L"方案指定▶");
    EXPECT_FALSE(Visible(Dlg::IDC_PROGRAM_PANEL));
    EXPECT_EQ(dialog.Grid().GetItemText(0, 2), CString(L"左侧\n\r挂线"));
    // Type 1, symmetric: the start node has no elevation cells, the middle node all of them.
    EXPECT_EQ(Rows(), "0 0.00 [ ] [ ] [ ] — [ ] — — —\n"
                      "1 1200.00 [ ] [ ] [ ] [x] [x] — #5 #0\n"
                      "2 1200.00 [ ] [ ] [ ] [x] [x] #1 #5 #0\n"
                      "3 1200.00 [ ] [ ] [ ] [x] [x] #1 #5 #0\n"
                      "4 1200.00 [x] [x] [x] [x] [x] #1 #5 #0\n"
                      "5 1200.00 [ ] [ ] [ ] [x] [x] #1 #5 #0\n"
                      "6 1200.00 [x] [x] [x] [x] [x] #1 #5 #0\n");
    const host::p4k::View* preview = host::p4k::currentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->cameraCalls.size(), 1u) << "only the first drawing resets the camera";
    EXPECT_EQ(preview->cameraCalls.front().view, 0);
    Click(IDCANCEL);
}

// The edge-type combo holds the indices "0", "1", "2" as its item strings (it draws "类型1" .. "类型3"
// itself); choosing by index text selects the type.
TEST_F(TrussBeamDialog, TheEdgeTypeItemsAreTheIndices) {
    Dlg& dialog = Open(KX_ID());
    bool found = false;
    for (const host::win::ControlView& c : host::win::controlsOf(Hwnd())) {
        if (c.id != Dlg::IDC_EDGE_TYPE) continue;
        found = true;
        EXPECT_EQ(c.items, (std::vector<std::string>{"0", "1", "2"}));
    }
    // Without the flag a missing combo would pass unnoticed, since the loop would have compared
    // nothing.
    EXPECT_TRUE(found);
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Dlg::IDC_EDGE_TYPE, L"1"));
    Click(IDOK);
    // The stored type is not the index: item "1" is kept in the beam as 6.
    EXPECT_EQ(Rectangle(dialog.GetObjectID()).GetTBeamType(), 6u);
}

TEST_F(TrussBeamDialog, TypeThreeGivesTheEndCellsAndANewBeamsFirstPanelRises) {
    Dlg& dialog = Open(KX_ID());
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Dlg::IDC_EDGE_TYPE, L"2"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), Dlg::IDC_SYMMETRIC)); // unfold: no question
    // Unfolding mirrors the seven shown nodes about the middle one, which is not doubled: 2 * 7 -
    // 1 = 13 nodes, and the heading makes 14 rows.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 14);
    EXPECT_EQ(Row(1), "0 0.00 [ ] [ ] [ ] [ ] [ ] — — #0");
    EXPECT_EQ(Row(2), "1 1200.00 [ ] [ ] [ ] [x] [x] #1 #5 #0");
    // The last panel is the mirror image of the first, so its diagonal is picture 2 where the
    // first panel has picture 1.
    EXPECT_EQ(Row(13), "12 1200.00 [ ] [ ] [ ] [ ] [ ] #2 #5 #0");
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Dlg::IDC_EDGE_TYPE, L"1"));
    // Going back to the second type closes end cells that the third had opened, and they read "—"
    // again. The grid stays unfolded, so the end node is still row 13.
    EXPECT_EQ(Row(13), "12 1200.00 [ ] [ ] [ ] — [ ] — #5 —");
    Click(IDCANCEL);
}

TEST_F(TrussBeamDialog, CancelOfANewBeamLeavesNoBeamNoProgramAndNoDefaultSection) {
    // The count is taken before the dialog opens, as the document may hold sections already; the
    // test asks that none be added.
    const std::size_t sections = SectionCount();
    // Reset and the change of joint both set the beam up again while the dialog is open. What they
    // make on the way must be gone after Cancel too, not just what the opening made.
    Queue(Answer::Kind::Click, Dlg::IDC_RESET);
    Queue(Answer::Kind::Click, Dlg::IDC_LINK_LATTICE);
    Queue(Answer::Kind::Cancel);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Beams(), 0u);
    EXPECT_EQ(Programs(), 0u);
    EXPECT_EQ(SectionCount(), sections);
}

TEST_F(TrussBeamDialog, OkOfANewBeamStoresItWithItsOneProgram) {
    Queue(Answer::Kind::Set, Dlg::IDC_NAME, "HJL_1");
    Queue(Answer::Kind::Ok);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const KX_ID beam = dialog.GetObjectID();
    EXPECT_EQ(Rectangle(beam).GetFrameName(), "HJL_1");
    EXPECT_EQ(Rectangle(beam).GetBeamLength(), 15000.0);
    EXPECT_EQ(Rectangle(beam).GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_TRUE(ProgramsListedOnce());
}

struct NameCase {
    const char* what;
    const char* typed; // nullptr: keep the shown name
    bool edited;       // open the listed beam "A" instead of a new one
    // nullptr stands for a name that is taken, so that OK closes the dialog.
    const char* message;
};

class TrussBeamNames : public TrussBeamDialog, public ::testing::WithParamInterface<NameCase> {};

// Names are unique among the truss beams of every kind: "T" is a triangular beam.
TEST_P(TrussBeamNames, OkChecksTheNameAgainstEveryTrussBeam) {
    const NameCase& c = GetParam();
    const KX_ID a = ListedRectangle("A");
    MIRU_NewObject<MIRU_TrussBeamTriangle> triangle(cur_rq_doc().Ptr());
    triangle->SetDefaults();
    triangle->SetFrameName("T");
    // The triangular beam has to be entered in the manager's list, because the names are compared
    // with those of the listed beams.
    MIRU_GJMgr::Instance()->AddUnique(triangle->GetID());
    if (c.typed) Queue(Answer::Kind::Set, Dlg::IDC_NAME, c.typed);
    Queue(Answer::Kind::Ok);
    // A refused name leaves the dialog open and its modal loop waiting, so a Cancel must follow to
    // end DoModal. For an accepted name it would be an answer too many.
    if (c.message) Queue(Answer::Kind::Cancel);
    Dlg dialog(c.edited ? a : KX_ID(), -1.0, nullptr);
    EXPECT_EQ(dialog.DoModal(), c.message ? IDCANCEL : IDOK);
    if (c.message)
        EXPECT_EQ(Seen(std::string("\"警告\" \"") + c.message), 1);
    else
        EXPECT_EQ(Seen("请更改！"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , TrussBeamNames,
    ::testing::Values(NameCase{"empty", "", false, "梁名称不允许为空，请更改！"},
                      NameCase{"a triangular beam's", "T", false, "梁名称已存在，请更改！"},
                      NameCase{"renamed to another kind's", "T", true, "梁名称已存在，请更改！"},
                      NameCase{"kept own", nullptr, true, nullptr},
                      NameCase{"new unique", "C", false, nullptr}), miru::testing::NamedByWhat());

TEST_F(TrussBeamDialog, AValueTheBeamRefusesKeepsTheDialogOpenAndTheBeamUnchanged) {
    const KX_ID beam = ListedRectangle("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    Dlg& dialog = Open(beam);
    // The width is refused while the height typed next to it is valid. The snapshot then shows
    // that the beam takes the values together or not at all, so the 2500 must not have reached it.
    Type(Dlg::IDC_WIDTH, L"0");
    Type(Dlg::IDC_HEIGHT, L"2500");
    Click(IDOK);
    EXPECT_EQ(Seen("参数不正确，请更改！"), 1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    // After correcting the width alone, OK stores both values: the refusal left the typed height
    // in its edit.
    Type(Dlg::IDC_WIDTH, L"1300");
    Click(IDOK);
    EXPECT_EQ(Rectangle(beam).GetTBeamWidth(), 1300.0);
    EXPECT_EQ(Rectangle(beam).GetTBeamHeight(), 2500.0);
}

TEST_F(TrussBeamDialog, ATextThatIsNoNumberKeepsTheDialogOpenAndTheBeamUnchanged) {
    const struct {
        int id;  // an edit, or 0 for the length cell of the second panel
        // The texts are chosen to get past a lenient conversion: "12OO" begins with digits and
        // ends in letters, "8,5" and "1 200" would be cut off at the comma or the space, "nan" and
        // "inf" are words some number parsers take, and "2.5" is a number but no whole count.
        const wchar_t* text;
        bool shrinking;
    } cases[] = {
        {Dlg::IDC_WIDTH, L"12OO", false},     {Dlg::IDC_HEIGHT, L"8,5", false},
        {Dlg::IDC_LEFT_OFFSET, L"abc", false}, {Dlg::IDC_RIGHT_OFFSET, L"", false},
        {Dlg::IDC_SHRINK_NUM, L"nan", true},  {Dlg::IDC_SHRINK_NUM, L"2.5", true},
        {Dlg::IDC_EDGE_WIDTH, L"inf", true},  {0, L"1 200", false},
        {0, L"nan", false},
    };
    const KX_ID beam = ListedRectangle("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        Dlg& dialog = Open(beam);
        // The count and the end width are disabled until end shrinking is on, so those cases
        // switch it on before they type.
        if (c.shrinking) Click(Dlg::IDC_EDGE_SHRINK);
        if (c.id != 0)
            Type(c.id, c.text);
        else
            dialog.Grid().SetItemText(2, Dlg::kColLength, c.text);
        // The transcript runs on through the cases, so each one compares with the count just
        // before its own OK.
        const int seen = Seen("参数不正确，请更改！");
        Click(IDOK);
        EXPECT_EQ(Seen("参数不正确，请更改！"), seen + 1);
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
        Click(IDCANCEL);
    }
}

TEST_F(TrussBeamDialog, ATargetWithinOneMillimetreIsMetAlsoOnASymmetricBeam) {
    struct Case {
        bool symmetric;
        double diff;
        bool asked;
    };
    // The tolerance includes its limit: -1.0 passes without a question and 1.0001 does not. In the
    // symmetric case with -0.8 the last node gives up 0.4, which counts twice and shortens the
    // beam by 0.8.
    for (const Case c : {Case{false, 0.8, false}, Case{false, -1.0, false}, Case{true, -0.8, false},
                         Case{true, 0.6, false}, Case{false, 1.0001, true}}) {
        SCOPED_TRACE(std::to_string(c.symmetric) + " " + std::to_string(c.diff));
        Dlg& dialog = Open(KX_ID(), 15000.0);
        EXPECT_TRUE(Visible(Dlg::IDC_TARGET));
        EXPECT_EQ(Text(Dlg::IDC_TARGET), L"15000.0");
        if (c.symmetric) {
            Queue(Answer::Kind::Box, 0, "ok");
            Click(Dlg::IDC_SYMMETRIC); // fold into the first half
        }
        // The length is read after the folding, so that the difference is measured against the
        // beam as OK will find it.
        const double total = dialog.Params().GetTotalLength();
        const double target = total + c.diff;
        // std::to_wstring writes six decimals, so a difference of 1.0001 survives in the text.
        // With the one decimal the edit shows by itself it would round to 1.0 and fall within the
        // tolerance.
        dialog.SetDlgItemText(Dlg::IDC_TARGET, CString(std::to_wstring(target).c_str()));
        if (c.asked) Queue(Answer::Kind::Box, 0, "cancel");
        Click(IDOK);
        // The transcript covers the earlier cases too. Only the last case is asked, so a count of
        // 0 up to there and 1 at the end is exact.
        EXPECT_EQ(Seen("定义的梁长与目标长度不一致(容差1mm)，是否创建梁？"), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(dialog.IsWindowVisible());
            Click(IDCANCEL);
        } else {
            // A symmetric beam's last node counts twice, so it takes half the difference.
            EXPECT_NEAR(Rectangle(dialog.GetObjectID()).GetBeamLength(), target, 1e-6);
        }
        m_dialog.reset();
    }
}

// A beam whose every panel is deleted keeps its start node and is taken at OK: one node, the offsets its
// length.
TEST_F(TrussBeamDialog, OkTakesABeamReducedToItsStartNode) {
    const KX_ID beam = ListedRectangle("A");
    Dlg& dialog = Open(beam);
    DeleteNodesUntil(2);
    ASSERT_EQ(dialog.Grid().GetRowCount(), 2);
    // No panel is left, so the total is the two end offsets: 300 + 300.
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"600.0");
    Click(IDOK);
    EXPECT_EQ(Seen("参数不正确，请更改！"), 0);
    // A beam has one section record fewer than nodes, so a single node goes with an empty section
    // list.
    EXPECT_EQ(Rectangle(beam).GetSecLengthNodeInfo().size(), 1u);
    EXPECT_TRUE(Rectangle(beam).GetSecLengthSectionInfo().empty());
    EXPECT_EQ(Rectangle(beam).GetBeamLength(), 600.0);
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(TrussBeamDialog, CancelPutsAnEditedBeamBackExactly) {
    const KX_ID beam = ListedRectangle("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    const std::size_t programs = Programs();
    Dlg& dialog = Open(beam);
    Type(Dlg::IDC_WIDTH, L"1500");
    // The edits touch the beam's own values, its nodes and its programs, so Cancel has something
    // to undo in each of them.
    Click(Dlg::IDC_ADD_ROW);
    Click(Dlg::IDC_ADD_PROGRAM);
    Click(Dlg::IDC_SYMMETRIC); // unfold
    // The added row makes eight nodes in the half; unfolded these are 2 * 8 - 1 = 15, and the
    // heading makes 16 rows.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 16);
    Click(IDCANCEL);
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    // The program added in the dialog is an object of its own, so putting the beam's members back
    // is not enough: that object must be gone as well.
    EXPECT_EQ(Programs(), programs);
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(TrussBeamDialog, RowButtonsNeedADataRowAfterTheStartNode) {
    Dlg& dialog = Open(KX_ID());
    CGridCtrl& grid = dialog.Grid();
    EXPECT_FALSE(Enabled(Dlg::IDC_INSERT_ROW));
    // Row 1 is the start node. Both buttons are enabled by force, so that the clicks reach the
    // handlers and it is their own check of the row that refuses.
    grid.SetSelectedRange(1, 0, 1, grid.GetColumnCount() - 1, FALSE, TRUE);
    dialog.GetDlgItem(Dlg::IDC_INSERT_ROW)->EnableWindow(TRUE);
    dialog.GetDlgItem(Dlg::IDC_DELETE_ROW)->EnableWindow(TRUE);
    Click(Dlg::IDC_INSERT_ROW);
    Click(Dlg::IDC_DELETE_ROW);
    EXPECT_EQ(grid.GetRowCount(), 8) << "the start node is never copied or deleted";
    grid.SetSelectedRange(3, 0, 3, grid.GetColumnCount() - 1, FALSE, TRUE);
    Click(Dlg::IDC_INSERT_ROW);
    EXPECT_EQ(grid.GetRowCount(), 9);
    // The inserted node copies a length of 1200, which counts in both halves of the symmetric
    // beam: 15000 + 2 * 1200 = 17400.
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"17400.0");
    // With nine rows the last node is in row 8; deleting it takes the same 2400 off again.
    grid.SetSelectedRange(8, 0, 8, grid.GetColumnCount() - 1, FALSE, TRUE);
    Click(Dlg::IDC_DELETE_ROW);
    EXPECT_EQ(grid.GetRowCount(), 8);
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"15000.0");
    Click(IDOK);
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(TrussBeamDialog, TheSymmetryQuestionCancelledLeavesTheBox) {
    Dlg& dialog = Open(KX_ID());
    Click(Dlg::IDC_SYMMETRIC); // unfold: 13 nodes
    ASSERT_EQ(dialog.Grid().GetRowCount(), 14);
    // The question is a message box inside the click, so its answer is queued first. The click has
    // already ticked the box by then, and the handler must take the tick back when the user
    // cancels.
    Queue(Answer::Kind::Box, 0, "cancel");
    Click(Dlg::IDC_SYMMETRIC);
    EXPECT_EQ(Seen("更改对称布置后，将仅保留前一半信息!"), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(Dlg::IDC_SYMMETRIC), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(dialog.Grid().GetRowCount(), 14);
    Queue(Answer::Kind::Box, 0, "ok");
    Click(Dlg::IDC_SYMMETRIC);
    // Folding keeps the middle node with the first half: seven nodes and the heading.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 8);
    Click(IDCANCEL);
}

TEST_F(TrussBeamDialog, EndShrinkingSwitchesTheCountAndTheEndWidth) {
    Dlg& dialog = Open(KX_ID());
    Click(Dlg::IDC_EDGE_SHRINK);
    EXPECT_EQ(Text(Dlg::IDC_SHRINK_NUM), L"2");
    EXPECT_TRUE(Enabled(Dlg::IDC_EDGE_WIDTH));
    // Typing 6 must raise no box, so no answer is queued for it; the one below is meant for the 7.
    Type(Dlg::IDC_SHRINK_NUM, L"6");
    EXPECT_EQ(Seen("收缩节数不能超过梁总节数的一半!"), 0) << "a symmetric half of 7 nodes takes 6";
    Queue(Answer::Kind::Box, 0, "ok");
    Type(Dlg::IDC_SHRINK_NUM, L"7");
    EXPECT_EQ(Seen("收缩节数不能超过梁总节数的一半!"), 1);
    EXPECT_EQ(Text(Dlg::IDC_SHRINK_NUM), L"7") << "the warning leaves the count";
    Click(Dlg::IDC_EDGE_SHRINK);
    // Switching the shrinking off sets the count back to 0, so the 7 that was warned about never
    // reaches the beam and OK goes through.
    EXPECT_EQ(Text(Dlg::IDC_SHRINK_NUM), L"0");
    EXPECT_FALSE(Enabled(Dlg::IDC_SHRINK_NUM));
    Click(IDOK);
    EXPECT_EQ(Rectangle(dialog.GetObjectID()).GetEdgeShrinkNum(), 0u);
}

TEST_F(TrussBeamDialog, TheLatticeLinkRebuildsTheBeamAndDisablesTheOffsets) {
    Dlg& dialog = Open(KX_ID(), 12000.0);
    Click(Dlg::IDC_LINK_LATTICE);
    EXPECT_FALSE(Enabled(Dlg::IDC_LEFT_OFFSET));
    EXPECT_FALSE(Enabled(Dlg::IDC_RIGHT_OFFSET));
    // The lattice joint comes with defaults of its own: no offset and the third edge type, where
    // the other joint has 300 and the first.
    EXPECT_EQ(Text(Dlg::IDC_LEFT_OFFSET), L"0");
    EXPECT_EQ(Text(Dlg::IDC_EDGE_TYPE), L"2");
    // The joint is already in the beam object while the dialog is still open, not first at OK.
    // Cancel therefore has to remove what the switch made, which the last two checks confirm.
    EXPECT_EQ(Rectangle(dialog.GetObjectID()).GetTB4LinkType(), 2u);
    Click(Dlg::IDC_LINK_AFRAME);
    EXPECT_TRUE(Enabled(Dlg::IDC_LEFT_OFFSET));
    EXPECT_EQ(Text(Dlg::IDC_LEFT_OFFSET), L"300");
    Click(IDCANCEL);
    EXPECT_EQ(Beams(), 0u);
    EXPECT_EQ(Programs(), 0u);
}

TEST_F(TrussBeamDialog, ATemplatesLinkTypeReachesANewBeam) {
    const KX_ID source = ListedRectangle("Lattice");
    Rectangle(source).SetDefaultsForLinkType(9000, 2);
    const std::string path = ::testing::TempDir() + "lattice.miru_tb_rec.config";
    ExportTo(source, path);
    Dlg& dialog = Open(KX_ID());
    Queue(Answer::Kind::File, 0, path);
    Click(Dlg::IDC_IMPORT);
    EXPECT_EQ(Seen("模板文件"), 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(Dlg::IDC_LINK_LATTICE), static_cast<UINT>(BST_CHECKED));
    // The import also brings in the source's name, which is taken in this document, so OK would
    // refuse it without a new one.
    Type(Dlg::IDC_NAME, L"Copied");
    Click(IDOK);
    EXPECT_EQ(Rectangle(dialog.GetObjectID()).GetTB4LinkType(), 2u);
    // The length is compared with the source rather than with a number, which shows that nodes and
    // offsets came over together with the joint.
    EXPECT_EQ(Rectangle(dialog.GetObjectID()).GetBeamLength(), Rectangle(source).GetBeamLength());
    EXPECT_TRUE(ProgramsListedOnce());
}

// An import takes the file's values into the controls in the file's order: the edits' change handlers run
// while the editor still holds its nodes of before, so a shrink count the file's nodes take but the shown
// ones do not warns during the import; the computed length shows the file's "RECBeamLength"; the file's
// node records keep their own hang flags (the first program's are laid onto the nodes they replace).
TEST_F(TrussBeamDialog, AnImportRunsTheEditsHandlersOnTheNodesBeforeAndShowsTheFilesLengthAndNodes) {
    const KX_ID source = ListedRectangle("Source");
    // Five sections fit the seven nodes of the source but not the three nodes the importing editor
    // will show, and that difference is what brings up the warning.
    ASSERT_TRUE(Rectangle(source).SetEdgeShrinkNum(5));
    const std::string path = ::testing::TempDir() + "import_order.miru_tb_rec.config";
    ExportTo(source, path);
    Json::Value file;
    ASSERT_TRUE(qFileToJson(file, AStrToWStr(path)));
    Json::Value& beam = file["MIRU_TrussBeamRectangle"];
    // This length does not match the nodes in the file. If the editor worked the length out from
    // them it would show 15000.0, so the figure tells where the shown value comes from.
    beam["RECBeamLength"] = 12345.6;
    // The nodes of the file hang nothing on their left; its program GX_1 does at node 4.
    for (Json::Value& left : beam["RECBeamNodeInfo"]["RECBeamNodeInfoLeftHang"]) left = false;
    // If the program had no left hang point at node 4 either, the cleared flags would prove
    // nothing, so the difference between the two is made sure of first.
    ASSERT_TRUE(beam["RECBeamHangLinePro"]["RECBeamHangLinePro1"]["RECBeamHangLineProLeft"][4].asBool());
    ASSERT_TRUE(qJsonToFile(file, AStrToWStr(path)));

    // The editor shows three nodes of a symmetric beam: a shrink count of 5 exceeds them.
    CGridCtrl& grid = Open(KX_ID()).Grid();
    DeleteNodesUntil(4);
    Queue(Answer::Kind::File, 0, path);
    // The answers are used in this order: the file for the import, then OK for the warning that
    // comes up while the values are being taken in.
    Queue(Answer::Kind::Box, 0, "ok");
    Click(Dlg::IDC_IMPORT);
    EXPECT_EQ(Seen("收缩节数不能超过梁总节数的一半!"), 1);
    EXPECT_EQ(Text(Dlg::IDC_SHRINK_NUM), L"5");
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"12345.6");
    ASSERT_EQ(grid.GetRowCount(), 8);
    // Grid row 5 is node 4. Its left box is empty as in the file's node records, though program
    // GX_1 has a hang point there; the boxes after it kept their ticks.
    EXPECT_EQ(Row(5), "4 1200.00 [ ] [x] [x] [x] [x] #1 #5 #0");
    // A later edit computes the length again.
    Type(Dlg::IDC_WIDTH, L"1300");
    EXPECT_EQ(Text(Dlg::IDC_TOTAL), L"15000.0");
    Click(IDCANCEL);
}

TEST_F(TrussBeamDialog, ATruncatedTemplateIsRefusedWithAWarningAndChangesNothing) {
    const std::string path = ::testing::TempDir() + "broken.miru_tb_rec.config";
    // The text breaks off inside a number, so it is no complete JSON document. The stream is a
    // temporary that ends with the statement, which writes out and closes the file before the
    // import opens it.
    std::ofstream(path) << R"({"MIRU_TrussBeamRectangle": {"RECBeamName": "X", "RECBeamWidth": 1.)";
    Open(ListedRectangle("A"));
    const std::string before = Rows();
    Queue(Answer::Kind::File, 0, path);
    Click(Dlg::IDC_IMPORT);
    EXPECT_EQ(Seen("模板文件读取失败，文件内容不正确！"), 1);
    EXPECT_EQ(Text(Dlg::IDC_NAME), L"A");
    // The file does hold a name and the start of a width before it breaks off, so the unchanged
    // name and rows show that nothing was taken from the part that could be read.
    EXPECT_EQ(Rows(), before);
    Click(IDCANCEL);
}

TEST_F(TrussBeamDialog, TheSectionDialogCancelledKeepsTheSections) {
    Dlg& dialog = Open(KX_ID());
    // This is a copy and not a reference; a reference would change along with the editor and the
    // comparison would hold whatever happened.
    const MIRU_TrussBeamRectangleParams before = dialog.Params();
    Queue(Answer::Kind::Cancel);
    Click(Dlg::IDC_SECTION_INFO);
    EXPECT_EQ(dialog.Params().upChordSec, before.upChordSec);
    EXPECT_EQ(dialog.Params().vertWebSec, before.vertWebSec);
    Click(IDCANCEL);
}

TEST_F(TrussBeamDialog, TheWindButtonEditsTheBeamsCoefficientsBesideItsReferenceValues) {
    const KX_ID beam = ListedRectangle("A");
    Dlg& dialog = Open(beam);
    const TrussBeamLoadWind before = dialog.Params().loadWind;
    // The reference values are calculated by the editor itself, so the expected result below
    // follows the calculation and needs no numbers of its own.
    const TrussBeamLoadWind reference = dialog.CalcWindLoadReference();
    // Cancel keeps the editor's values.
    Queue(Answer::Kind::Set, 10158, "0.7");
    Queue(Answer::Kind::Cancel);
    Click(Dlg::IDC_WIND_LOAD);
    EXPECT_EQ(before, dialog.Params().loadWind);
    EXPECT_EQ(Seen("dialog 112 \"桁架梁风荷载参数设置\" cancelled"), 0);
    EXPECT_EQ(Seen("dialog 112 \"桁架梁风荷载参数设置\" closed: IDCANCEL"), 1);
    EXPECT_EQ(Seen("功能尚未提供"), 0);
    // OK after "同参考值" of the shape group and a typed vibration coefficient: the editor holds them,
    // and its own OK stores them in the beam.
    Queue(Answer::Kind::Click, 10169);
    Queue(Answer::Kind::Set, 10166, "1.8");
    Queue(Answer::Kind::Ok);
    Click(Dlg::IDC_WIND_LOAD);
    // The four shield and shape values are those of the reference, and the vibration coefficient
    // is the 1.8 typed in. The 0.7 from the cancelled round must not turn up in any of them.
    const TrussBeamLoadWind edited(reference.ShieldX, reference.ShieldY, reference.ShapeX, reference.ShapeY, 1.8);
    EXPECT_EQ(edited, dialog.Params().loadWind);
    // Up to this click the coefficients are held by the editor alone; its OK is what carries them
    // into the beam.
    Click(IDOK);
    EXPECT_EQ(edited, Rectangle(beam).GetLoadWind());
}

TEST_F(TrussBeamDialog, ProgramsAreAddedDeletedAndDestroyedAtOk) {
    const KX_ID beam = ListedRectangle("A");
    Dlg& dialog = Open(beam);
    Click(Dlg::IDC_PROGRAM_TOGGLE);
    EXPECT_TRUE(Visible(Dlg::IDC_PROGRAM_PANEL));
    Click(Dlg::IDC_ADD_PROGRAM);
    EXPECT_EQ(dialog.Params().ProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
    // Deletion works on the program chosen in the combo, so the older one is chosen here; the one
    // just added must then remain.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Dlg::IDC_PROGRAMS, L"GX_1"));
    Click(Dlg::IDC_DELETE_PROGRAM);
    EXPECT_EQ(dialog.Params().ProgramNames(), (std::vector<std::string>{"GX_2"}));
    Click(IDOK);
    EXPECT_EQ(Rectangle(beam).GetProgramNames(), std::vector<std::string>{"GX_2"});
    // Taking a program off the editor's list is not enough: at OK its object must leave the
    // document as well, or it would stay behind without a beam.
    EXPECT_EQ(Programs(), 1u) << "the deleted program's object is gone";
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(TrussBeamDialog, ResetOfAnEditedBeamDiscardsTheUnsavedEditsAndLeavesTheBeam) {
    const KX_ID beam = ListedRectangle("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    Dlg& dialog = Open(beam);
    // The rows are kept as text before any edit, so the grid after Reset can be compared as a
    // whole.
    const std::string rows = Rows();
    Type(Dlg::IDC_WIDTH, L"1500");
    Click(Dlg::IDC_ADD_ROW);
    Click(Dlg::IDC_ADD_PROGRAM);
    Click(Dlg::IDC_RESET);
    EXPECT_EQ(Text(Dlg::IDC_WIDTH), L"1200");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(dialog.Params().ProgramNames(), (std::vector<std::string>{"GX_1"}));
    // Reset works on the editor's values; the beam has not been written to at any time so far.
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    Click(IDOK);
    EXPECT_TRUE(ProgramsListedOnce());
    // The program added before the Reset is in no list any more, and the OK after it must not
    // leave its object behind: GX_1 is the one that remains.
    EXPECT_EQ(Programs(), 1u);
}

} // namespace
