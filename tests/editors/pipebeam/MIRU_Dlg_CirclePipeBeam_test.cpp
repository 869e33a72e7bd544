// The pipe-beam editor driven as a user drives it: modally through scripted answers for what the answers
// reach (texts, check boxes, buttons, boxes, file dialogs), modeless where the node grid is clicked or typed
// in. Each test looks at the document, the beam's member texts, what the user saw and the preview drawn.
#include "editors/pipebeam/MIRU_Dlg_CirclePipeBeam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "editors/pipebeam/MIRU_CirclePipeBeam_fixture.h"
#include "grid/GridCellCheck.h"
#include "model/MIRU_HangLineProgram.h"
#include "core/MIRU_Member.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "win/user.h"
#include "tests/param_names.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;

// Runs the editor in two ways. DoModal takes its input from answers queued beforehand; Open shows
// it modeless, so that the test can reach the grid between clicks. In both, the dialog works on a
// beam that is in the document while it is open, so GetObjectID can be used before OK, and Cancel
// has to undo what the dialog made.
class PipeBeamDialog : public PipeBeamEditorTest {
protected:
    void SetUp() override {
        PipeBeamEditorTest::SetUp();
        // Built after the base SetUp, not as a plain member, because constructing the object
        // switches the current MFC module state and destroying it switches back; the optional lets
        // both happen at a chosen moment.
        m_resources.emplace(AfxGetStaticModuleState());
    }
    void TearDown() override {
        // The dialog goes first, while its module state is still current and the host is still
        // there. An answer left over means that the dialog did not ask something the test
        // expected, so the queue is checked before the base TearDown clears up.
        m_dialog.reset();
        m_resources.reset();
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        PipeBeamEditorTest::TearDown();
    }

    static void Queue(Answer::Kind kind, int id = 0, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, id, text));
    }
    // Counts the transcript lines that hold the text, over the whole test so far. A test that
    // repeats a question must therefore compare with an earlier count or expect the sum.
    static int Boxes(const std::string& text) {
        int n = 0;
        for (const std::string& line : host::testing::transcriptLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // A beam in the document that the component manager lists, as the pane leaves it after OK.
    static KX_ID ListedBeam(const std::string& name) {
        const KX_ID beam = DefaultBeam();
        Beam(beam).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(beam);
        return beam;
    }
    static std::size_t Beams() { return MIRU_CirclePipeBeam::RTTI()->GetObjects().size(); }
    static std::size_t Programs() { return MIRU_BeamOneHangLineProgram::RTTI()->GetObjects().size(); }

    // The editor opened modeless, so that the test can reach into its grid.
    MIRU_Dlg_CirclePipeBeam& Open(const KX_ID& id, double target = -1.0) {
        // A second Open builds the new dialog before the old one is destroyed, and references
        // returned by the earlier call are then dangling. Text, Visible and the other helpers
        // below need an open dialog, since they go through m_dialog unchecked.
        m_dialog = std::make_unique<MIRU_Dlg_CirclePipeBeam>(id, target, nullptr);
        EXPECT_TRUE(m_dialog->Create(IDD_MIRU_CIRCLEPIPEBEAM, nullptr));
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    HWND Hwnd() const { return m_dialog->GetSafeHwnd(); }
    std::wstring Text(int id) const { return host::win::textOf(m_dialog->GetDlgItem(id)->GetSafeHwnd()); }
    bool Visible(int id) const { return m_dialog->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // What the grid sends its parent when a cell is clicked or its in-place edit ends.
    void GridNotice(UINT code, int row, int column) {
        // SendMessage returns after the dialog has handled the notice, so the structure can live
        // on the stack. Window and control id are filled in as the real grid would, because the
        // notice does not come from the grid itself.
        GridNotify notice;
        notice.hdr.hwndFrom = m_dialog->Grid().GetSafeHwnd();
        notice.hdr.idFrom = IDC_CPB_GRID;
        notice.hdr.code = code;
        notice.item.row = row;
        notice.item.column = column;
        m_dialog->SendMessage(WM_NOTIFY, IDC_CPB_GRID, reinterpret_cast<LPARAM>(&notice));
    }
    void SelectRow(int row) {
        CGridCtrl& grid = m_dialog->Grid();
        // Selects the full row without the mouse; the notice that follows tells the dialog of a
        // click, on which it sets the Insert and Delete buttons.
        grid.SetSelectedRange(row, 0, row, grid.GetColumnCount() - 1, FALSE, TRUE);
        GridNotice(NM_CLICK, row, 0);
    }
    // A length typed into a cell, as the grid's edit ends it (and tells the dialog).
    void TypeLength(int row, const wchar_t* text) { EXPECT_TRUE(m_dialog->Grid().EditCellText(row, 1, text)); }
    // A click on a check cell: the box toggles itself, then the grid tells the dialog.
    void ToggleFlag(int row, int column) {
        CGridCtrl& grid = m_dialog->Grid();
        auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(row, column));
        ASSERT_NE(check, nullptr);
        const BOOL before = check->GetCheck();
        host::win::paint(grid.GetSafeHwnd()); // the box is where the cell was drawn
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(row, column, &cell));
        // The box stands in the middle of the cell.
        const CPoint at = cell.CenterPoint();
        const LPARAM where = MAKELPARAM(at.x, at.y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        grid.SendMessage(WM_LBUTTONUP, 0, where);
        host::testing::pumpMessages();
        EXPECT_NE(check->GetCheck(), before);
    }
    std::string GridLengths() {
        std::string text;
        CGridCtrl& grid = m_dialog->Grid();
        // Row 0 is the header, so reading starts at 1. A space follows each length, the last one
        // too, and the expected texts end in a space accordingly.
        for (int r = 1; r < grid.GetRowCount(); ++r) text += CStringToStdString(grid.GetItemText(r, 1)) + " ";
        return text;
    }

    // The module's own resources are current while a test runs, as the panes make them.
    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    // Declared after m_resources so that, by reverse order of destruction, it is destroyed first
    // even where TearDown did not reset it.
    std::unique_ptr<MIRU_Dlg_CirclePipeBeam> m_dialog;
};

TEST_F(PipeBeamDialog, ANewBeamOpensWithTheDefaultsAndTheProgramPanelHidden) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    EXPECT_EQ(Text(IDC_CPB_NAME), L"CPB_1");
    EXPECT_EQ(Text(IDC_CPB_VIBRATION), L"2.00");
    EXPECT_EQ(Text(IDC_CPB_SHAPE), L"1.30");
    // Half of the default beam is 5 x 2000 = 10000, and symmetry doubles it to 20000.
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"20000.0");
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CPB_SYMMETRIC), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(Visible(IDC_CPB_TARGET));
    EXPECT_FALSE(Visible(IDC_CPB_TARGET_LABEL));
    EXPECT_FALSE(Enabled(IDC_CPB_INSERT));
    EXPECT_FALSE(Enabled(IDC_CPB_DELETE));
    EXPECT_FALSE(Enabled(IDC_CPB_TOTAL));
    EXPECT_EQ(Text(IDC_CPB_PANEL_TOGGLE), L"方案指定▶");
    EXPECT_FALSE(Visible(IDC_CPB_PROGRAM_PANEL));

    CGridCtrl& grid = dialog.Grid();
    // One header row and six nodes, so grid row r shows nodes[r - 1]; the first node is the start,
    // whose length is fixed at 0.
    ASSERT_EQ(grid.GetRowCount(), 7);
    ASSERT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetItemText(0, 4), CString(L"附加重量"));
    EXPECT_EQ(GridLengths(), "0.00 2000.00 2000.00 2000.00 2000.00 2000.00 ");
    EXPECT_TRUE(grid.GetItemState(1, 1) & GridCellState::ReadOnly);
    EXPECT_FALSE(grid.GetItemState(2, 1) & GridCellState::ReadOnly);
    EXPECT_TRUE(grid.GetItemState(2, 0) & GridCellState::ReadOnly);
    auto* hang = dynamic_cast<CGridCellCheck*>(grid.GetCell(4, 2));
    ASSERT_NE(hang, nullptr);
    EXPECT_TRUE(hang->GetCheck());
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(grid.GetColumnWidth(1), client.Width() - 230);

    // The first drawing resets the camera to preset 0 and fits; later ones keep the user's view.
    const host::p4k::View* preview = host::p4k::currentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->cameraCalls.size(), 1u);
    EXPECT_EQ(preview->cameraCalls.front().view, 0);
    EXPECT_EQ(preview->zoomAlls, 1);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_APPEND));
    EXPECT_EQ(preview->cameraCalls.size(), 1u);
    EXPECT_EQ(preview->zoomAlls, 1);
    // One batch from opening and one from Append. The total grows by 4000, not 2000, since the
    // appended node counts in both halves: 2 x 12000 = 24000.
    EXPECT_EQ(preview->batches, 2);
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"24000.0");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, TheProgramPanelToggleWidensTheDialogAndThePreview) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    // GetWindowRect gives screen coordinates, so edges of different windows can be subtracted. The
    // parameter box is measured before the toggle, and the widened dialog is expected to reach 118
    // past its right edge, counted from the dialog's old left edge.
    CRect parameters, hidden, shown, previewHidden, previewShown;
    dialog.GetDlgItem(IDC_CPB_PARAMETERS)->GetWindowRect(&parameters);
    dialog.GetWindowRect(&hidden);
    dialog.PreviewWindow()->GetWindowRect(&previewHidden);
    EXPECT_EQ(hidden.Width(), parameters.Width() + 28);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    EXPECT_EQ(Text(IDC_CPB_PANEL_TOGGLE), L"方案指定◀");
    EXPECT_TRUE(Visible(IDC_CPB_PROGRAM_PANEL));
    dialog.GetWindowRect(&shown);
    dialog.PreviewWindow()->GetWindowRect(&previewShown);
    EXPECT_EQ(shown.Width(), parameters.right + 118 - hidden.left);
    EXPECT_EQ(previewShown.Width(), previewHidden.Width() + 108);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, CancelOfANewBeamLeavesNoBeamNoProgramAndNoDefaultSection) {
    Queue(Answer::Kind::Cancel);
    MIRU_Dlg_CirclePipeBeam dialog(KX_ID(), -1.0, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The dialog object still exists here, so Cancel itself has to remove the beam, its program
    // and the section made for its defaults, not the destructor.
    EXPECT_EQ(Beams(), 0u);
    EXPECT_EQ(Programs(), 0u);
    EXPECT_EQ(SectionCount(), 0u);
}

TEST_F(PipeBeamDialog, ANewBeamWhoseDialogNeverRanLeavesNothingBehind) {
    { MIRU_Dlg_CirclePipeBeam dialog(KX_ID(), 15000.0, nullptr); }
    // DoModal was not called, so no Cancel ran; the closing brace above destroys the dialog, and
    // the destructor alone has to remove the beam, its program and the section.
    EXPECT_EQ(Beams(), 0u);
    EXPECT_EQ(Programs(), 0u);
    EXPECT_EQ(SectionCount(), 0u);
}

TEST_F(PipeBeamDialog, OkOfANewBeamStoresTheDefaultsWithItsOneProgram) {
    Queue(Answer::Kind::Set, IDC_CPB_NAME, "Gate");
    Queue(Answer::Kind::Click, IDC_CPB_OK);
    MIRU_Dlg_CirclePipeBeam dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const KX_ID beam = dialog.GetObjectID();
    ASSERT_TRUE(beam.IsValid());
    EXPECT_EQ(Beam(beam).GetFrameName(), "Gate");
    EXPECT_EQ(Beam(beam).GetBeamLength(), 20000.0);
    EXPECT_EQ(Beam(beam).GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_TRUE(ProgramsListedOnce());
}

struct NameCase {
    const char* what;
    const char* typed;  // nullptr: keep the shown name
    bool edited;        // open the listed beam "A" instead of a new one
    const char* message;
};

class PipeBeamNames : public PipeBeamDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PipeBeamNames, OkChecksTheNameAgainstTheOtherPipeBeams) {
    const NameCase& c = GetParam();
    const KX_ID a = ListedBeam("A");
    ListedBeam("B");
    if (c.typed) Queue(Answer::Kind::Set, IDC_CPB_NAME, c.typed);
    Queue(Answer::Kind::Click, IDC_CPB_OK);
    // A refused name leaves the dialog open, and DoModal returns after one more answer. Queued for
    // an accepted name, Cancel would stay unused and fail TearDown.
    if (c.message) Queue(Answer::Kind::Cancel);
    // An edited beam must not clash with itself: "kept own" presses OK on "A" unchanged, while
    // "renamed to another" meets the name of the second beam.
    MIRU_Dlg_CirclePipeBeam dialog(c.edited ? a : KX_ID(), -1.0, nullptr);
    EXPECT_EQ(dialog.DoModal(), c.message ? IDCANCEL : IDOK);
    if (c.message) {
        EXPECT_EQ(Boxes(std::string("\"警告\" \"") + c.message), 1);
    } else {
        // Both refusals end in this text, so its absence rules out either of them.
        EXPECT_EQ(Boxes("请更改！"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, PipeBeamNames,
                         ::testing::Values(NameCase{"empty", "", false, "梁名称不允许为空，请更改！"},
                                           NameCase{"taken by another", "B", false, "梁名称已存在，请更改！"},
                                           NameCase{"renamed to another", "B", true, "梁名称已存在，请更改！"},
                                           NameCase{"kept own", nullptr, true, nullptr},
                                           NameCase{"new unique", "C", false, nullptr}), miru::testing::NamedByWhat());

TEST_F(PipeBeamDialog, ATargetWithinOneMillimetreIsMetWithoutAQuestion) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID(), 15000.0);
    EXPECT_TRUE(Visible(IDC_CPB_TARGET));
    EXPECT_EQ(Text(IDC_CPB_TARGET), L"15000.0");
    const int last = dialog.Grid().GetRowCount() - 1;
    const double length = dialog.Params().nodes.back().length;
    // The last segment counts twice in the symmetric beam: 0.4 more makes 15000.8, which misses
    // the target by 0.8 and so stays within 1 mm.
    TypeLength(last, CString(std::to_wstring(length + 0.4).c_str()));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Boxes("容差1mm"), 0);
    // The stored length is the target itself, not the 15000.8 that was typed.
    EXPECT_DOUBLE_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 15000.0);
}

TEST_F(PipeBeamDialog, ATargetMissedByMoreAsksAndCancelKeepsTheDialogOpen) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID(), 15000.0);
    const int last = dialog.Grid().GetRowCount() - 1;
    const double length = dialog.Params().nodes.back().length;
    // Doubled by symmetry, 0.75 gives 15001.5, which is 1.5 from the target and so past the
    // tolerance.
    TypeLength(last, CString(std::to_wstring(length + 0.75).c_str()));
    Queue(Answer::Kind::Box, 0, "cancel");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Boxes("定义的梁长与目标长度不一致(容差1mm)，是否创建梁？"), 1);
    EXPECT_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 15000.0);
    EXPECT_TRUE(dialog.IsWindowVisible());
    Queue(Answer::Kind::Box, 0, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    // After Ok the typed length wins over the target and 15001.5 is stored.
    EXPECT_DOUBLE_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 15001.5);
}

TEST_F(PipeBeamDialog, ALengthTheBeamRefusesKeepsTheDialogOpen) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    // Row 1 is the fixed start node, so the loop ends at 2. With the other lengths at 0 the beam
    // has no length at all.
    for (int row = dialog.Grid().GetRowCount() - 1; row >= 2; --row) TypeLength(row, L"0");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Boxes("参数不正确，请更改！"), 1);
    EXPECT_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 20000.0); // nothing written
    EXPECT_EQ(Beam(dialog.GetObjectID()).GetBeamSecLength().size(), 6u);
    EXPECT_TRUE(dialog.IsWindowVisible());
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, ALengthThatIsNoNumberKeepsTheDialogOpen) {
    // A reader that stops at the first odd character would take 12 from "12OO" and 8 from "8,5";
    // "nan" parses as a floating-point value, and 1e400 is beyond the range of a double. The text
    // has to be a finite number from start to end.
    for (const wchar_t* text : {L"12OO", L"abc", L"8,5", L"nan", L"1e400"}) {
        MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
        // The transcript keeps the boxes of earlier passes, so the check is for one more than
        // before.
        const int boxes = Boxes("参数不正确，请更改！");
        TypeLength(2, text);
        ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
        EXPECT_EQ(Boxes("参数不正确，请更改！"), boxes + 1);
        EXPECT_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 20000.0); // nothing written
        EXPECT_TRUE(dialog.IsWindowVisible());
        ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
    }
}

TEST_F(PipeBeamDialog, WindCoefficientsThatAreNotNumbersKeepTheDialogOpen) {
    // The same traps for the two wind fields: trailing text, a decimal comma, an empty field,
    // values that overflow to infinity, and 0x10, which strtod would read as 16.
    const struct {
        int id;
        const wchar_t* text;
    } cases[] = {{IDC_CPB_SHAPE, L"nan"},     {IDC_CPB_VIBRATION, L"inf"}, {IDC_CPB_SHAPE, L"-1e999"},
                 {IDC_CPB_SHAPE, L"1.3abc"},  {IDC_CPB_VIBRATION, L"8,5"}, {IDC_CPB_VIBRATION, L""},
                 {IDC_CPB_SHAPE, L"0x10"}};
    for (const auto& c : cases) {
        MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
        const LoadWindPair before = Beam(dialog.GetObjectID()).GetLoadWind();
        const int boxes = Boxes("参数不正确，请更改！");
        ASSERT_TRUE(host::win::userSet(Hwnd(), c.id, c.text));
        ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
        EXPECT_EQ(Boxes("参数不正确，请更改！"), boxes + 1);
        EXPECT_EQ(Beam(dialog.GetObjectID()).GetLoadWind(), before);
        EXPECT_TRUE(dialog.IsWindowVisible());
        ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
    }
}

TEST_F(PipeBeamDialog, OkWithNoSectionLeftSelectedKeepsTheBeamsSectionAndMakesNoNamelessOne) {
    const KX_ID user = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
    MIRU_ObjPtr<MIRU_SectionBase>(user)->SetSectionName("P");
    MIRU_ObjPtr<MIRU_SectionBase>(user)->SetBeUser(true);
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    // Remembered before the choice, since it is what OK must fall back on once the combo box has
    // no selection.
    const KX_ID stored = Beam(dialog.GetObjectID()).GetSection();
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_CPB_SECTION, L"P"));
    // The section goes while it is chosen (as in the definition dialog that "+" opens); the refill loses it.
    MIRU_SectionMgr::Instance()->Delete(user);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_ADD_SECTION));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Beam(dialog.GetObjectID()).GetSection(), stored);
    EXPECT_FALSE(MIRU_SectionMgr::Instance()->FindByName("").IsValid());
}

TEST_F(PipeBeamDialog, InsertAndDeleteNeedARowAfterTheStartNode) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    EXPECT_FALSE(dialog.Grid().EditCellText(1, 1, L"100")); // the start node's length is fixed
    SelectRow(1);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_INSERT));
    // The click on Insert goes through but adds nothing for the start node: still the header and
    // six nodes.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 7);
    GridNotice(NM_CLICK, 0, 1); // the header: both buttons off again
    EXPECT_FALSE(Enabled(IDC_CPB_INSERT));

    SelectRow(4);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_INSERT));
    EXPECT_EQ(dialog.Grid().GetRowCount(), 8);
    // Insert repeats the selected node with its length and flags, so row 4, 2000:LRV, now appears
    // twice. The program's own node list has to grow along with the grid's, which the next check
    // compares.
    EXPECT_EQ(NodesText(dialog.Params().nodes), "0 2000 2000 2000:LRV 2000:LRV 2000 2000:LRV");
    EXPECT_EQ(NodesText(dialog.Params().programs.front().nodes), NodesText(dialog.Params().nodes));
    SelectRow(2);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_DELETE));
    EXPECT_EQ(dialog.Grid().GetRowCount(), 7);
    EXPECT_TRUE(dialog.Grid().GetItemState(2, 3) & GridCellState::Selected);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, SymmetryAsksBeforeFoldingAndUnfoldsWithoutAsking) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_CPB_SYMMETRIC, false));
    // Unfolding mirrors the five segments: one start node and ten segments are 11 nodes, with the
    // header 12 rows. The total stays at 20000, now summed directly instead of doubled.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 12);
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"20000.0");
    EXPECT_EQ(Boxes("仅保留前一半信息"), 0);

    // The check box has already changed by the time the question is asked, so a Cancel must set it
    // back as well as keep the rows.
    Queue(Answer::Kind::Box, 0, "cancel");
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_CPB_SYMMETRIC, true));
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CPB_SYMMETRIC), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(dialog.Grid().GetRowCount(), 12);

    Queue(Answer::Kind::Box, 0, "ok");
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_CPB_SYMMETRIC, true));
    EXPECT_EQ(Boxes("更改对称布置后，将仅保留前一半信息!"), 2);
    EXPECT_EQ(dialog.Grid().GetRowCount(), 7);
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"20000.0");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, WithOneProgramAToggledFlagIsSavedWithoutStoringIt) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    // Columns 2, 3 and 4 are the flags L, R and V, and row 2 is nodes[1]. With a single program
    // there is no doubt where the flag belongs, so OK saves it without a click on Modify.
    ToggleFlag(2, 2);
    EXPECT_TRUE(dialog.Params().nodes[1].left);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(NodesText(Loaded(dialog.GetObjectID()).nodes), "0 2000:L 2000 2000:LRV 2000 2000:LRV");
}

TEST_F(PipeBeamDialog, ProgramsAreAddedSelectedStoredAndDeleted) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID());
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    // The new program GX_2 becomes the shown one, starting from the nodes in the grid, so the next
    // toggle concerns GX_2. Its change reaches the program through the Modify button.
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_ADD_PROGRAM));
    ToggleFlag(2, 3); // shown for GX_2 now
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_MODIFY_PROGRAM));
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_CPB_PROGRAMS, L"GX_1"));
    EXPECT_EQ(NodesText(dialog.Params().nodes), "0 2000 2000 2000:LRV 2000 2000:LRV");
    ToggleFlag(2, 4); // not stored: with two programs it is dropped
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_CPB_PROGRAMS, L"GX_2"));
    EXPECT_EQ(NodesText(dialog.Params().nodes), "0 2000:R 2000 2000:LRV 2000 2000:LRV");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    const MIRU_CirclePipeBeamParams saved = Loaded(dialog.GetObjectID());
    EXPECT_EQ(saved.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
    // The dropped V flag of GX_1 must not turn up in the saved programs, and GX_2 keeps the R it
    // was given.
    EXPECT_EQ(NodesText(saved.GetProgramNodes("GX_1")), "0 2000 2000 2000:LRV 2000 2000:LRV");
    EXPECT_EQ(NodesText(saved.GetProgramNodes("GX_2")), "0 2000:R 2000 2000:LRV 2000 2000:LRV");
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(PipeBeamDialog, AProgramThatADocumentProgramUsesCannotBeDeleted) {
    const KX_ID beam = ListedBeam("A");
    MIRU_NewObject<MIRU_HangLineProgram> document(cur_rq_doc().Ptr());
    ASSERT_NE(document.Ptr(), nullptr);
    MIRU_HangLineProgramMgr::Instance()->Add(document->GetID());
    // The row makes a document-level program use the beam's first program; that use blocks the
    // deletion.
    document->SetRows(beam, {GJHangLineRow{7, Beam(beam).GetGJHangLineProgram().front(), KX_ID(), KX_ID()}});

    MIRU_Dlg_CirclePipeBeam& dialog = Open(beam);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_DELETE_PROGRAM));
    EXPECT_EQ(Boxes("改挂线方案已使用，不允许删除！"), 1);
    EXPECT_EQ(dialog.Params().GetProgramNames(), std::vector<std::string>{"GX_1"});
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

TEST_F(PipeBeamDialog, DeletingTheOnlyProgramAndOkDestroysItsObject) {
    const KX_ID beam = ListedBeam("A");
    // The id is taken before the dialog runs, since after OK the beam no longer lists the program
    // and the id would be out of reach.
    const KX_ID program = Beam(beam).GetGJHangLineProgram().front();
    MIRU_Dlg_CirclePipeBeam& dialog = Open(beam);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_DELETE_PROGRAM));
    for (const host::win::ControlView& control : host::win::controlsOf(Hwnd()))
        if (control.id == IDC_CPB_PROGRAMS) {
            EXPECT_TRUE(control.items.empty());
        }
    EXPECT_EQ(dialog.Grid().GetRowCount(), 7); // the grid keeps its nodes
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_MODIFY_PROGRAM)); // nothing to store into
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(Beam(beam).GetGJHangLineProgram().empty());
}

// An edited beam comes back byte for byte after Cancel, whatever the live handlers did meanwhile; OK keeps
// the edit.
struct CancelCase {
    const char* what;
    // Takes the base fixture because PipeBeamCancel is not defined yet; the lambdas cast back to
    // it.
    std::function<void(PipeBeamDialog&)> edit;
};

// The helpers are protected in the fixture, and the lambdas in the table are no members. The using
// declarations make the needed ones public, and since Edit passes *this, the static_cast in the
// lambdas is valid.
class PipeBeamCancel : public PipeBeamDialog, public ::testing::WithParamInterface<CancelCase> {
public:
    void Edit() { GetParam().edit(*this); }
    using PipeBeamDialog::Hwnd;
    using PipeBeamDialog::SelectRow;
    using PipeBeamDialog::ToggleFlag;
    using PipeBeamDialog::TypeLength;
};

TEST_P(PipeBeamCancel, LeavesTheEditedBeamAsItWas) {
    const KX_ID beam = ListedBeam("A");
    // Taken before Open, so changes made by merely opening the dialog would count as a difference
    // too.
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    const std::size_t programs = Programs();
    Open(beam);
    Edit();
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    EXPECT_EQ(Programs(), programs);
    EXPECT_TRUE(ProgramsListedOnce());
}

INSTANTIATE_TEST_SUITE_P(
    , PipeBeamCancel,
    ::testing::Values(
        CancelCase{"typed values",
                   [](PipeBeamDialog& t) {
                       auto& c = static_cast<PipeBeamCancel&>(t);
                       host::win::userSet(c.Hwnd(), IDC_CPB_NAME, L"Z");
                       host::win::userSet(c.Hwnd(), IDC_CPB_VIBRATION, L"3");
                   }},
        CancelCase{"segments and flags",
                   [](PipeBeamDialog& t) {
                       auto& c = static_cast<PipeBeamCancel&>(t);
                       c.TypeLength(2, L"1500");
                       c.ToggleFlag(3, 2);
                       host::win::userClick(c.Hwnd(), IDC_CPB_APPEND);
                   }},
        CancelCase{"programs",
                   [](PipeBeamDialog& t) {
                       auto& c = static_cast<PipeBeamCancel&>(t);
                       // One added and two deleted leaves the dialog without a program, while the
                       // beam must come back with the one it had.
                       host::win::userClick(c.Hwnd(), IDC_CPB_PANEL_TOGGLE);
                       host::win::userClick(c.Hwnd(), IDC_CPB_ADD_PROGRAM);
                       host::win::userClick(c.Hwnd(), IDC_CPB_DELETE_PROGRAM);
                       host::win::userClick(c.Hwnd(), IDC_CPB_DELETE_PROGRAM);
                   }},
        CancelCase{"reset", [](PipeBeamDialog& t) {
                       auto& c = static_cast<PipeBeamCancel&>(t);
                       host::win::userClick(c.Hwnd(), IDC_CPB_RESET);
                   }}),
    miru::testing::NamedByWhat());

TEST_F(PipeBeamDialog, ResetOfANewBeamThenOkLeavesEveryProgramListedOnce) {
    MIRU_Dlg_CirclePipeBeam& dialog = Open(KX_ID(), 12000.0);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_RESET));
    // The default without a target; the target edit shows the beam's length again.
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"20000.0");
    EXPECT_EQ(Text(IDC_CPB_TARGET), L"20000.0");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Beam(dialog.GetObjectID()).GetBeamLength(), 20000.0);
    // One program, not two: Reset must not leave a second program object beside the one the beam
    // lists.
    EXPECT_EQ(Programs(), 1u);
    EXPECT_TRUE(ProgramsListedOnce());
}

TEST_F(PipeBeamDialog, AFoldThatDropsAProgramThenOkDestroysIt) {
    const KX_ID beam = ListedBeam("A");
    Beam(beam).SetBeSymmetric(false);
    MIRU_Dlg_CirclePipeBeam& dialog = Open(beam);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_ADD_PROGRAM));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    ASSERT_EQ(Programs(), 2u);

    // GX_2 gets an extra node, so its half no longer matches, and the fold drops it.
    Open(beam);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_PANEL_TOGGLE));
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_CPB_PROGRAMS, L"GX_2"));
    // Inserting through the grid keeps the program's nodes in step with the beam's, so the
    // mismatch is made directly in the dialog's parameters. GX_2 is also the program on show, so
    // the fold drops the selected one.
    MIRU_CirclePipeBeamParams& p = const_cast<MIRU_CirclePipeBeamParams&>(m_dialog->Params());
    p.programs[1].nodes.push_back(Node(100));
    Queue(Answer::Kind::Box, 0, "ok");
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_CPB_SYMMETRIC, true));
    EXPECT_EQ(m_dialog->Params().GetProgramNames(), std::vector<std::string>{"GX_1"});
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Programs(), 1u);
    EXPECT_TRUE(ProgramsListedOnce());
    (void)dialog;
}

TEST_F(PipeBeamDialog, ExportThenImportIntoAnotherBeamGivesTheSameValues) {
    const std::string path = ::testing::TempDir() + "beam.miru_cpb.config";
    // A file left by an earlier run would let the check after the export succeed without anything
    // written.
    std::remove(path.c_str());
    const KX_ID a = ListedBeam("A");
    Open(a);
    host::win::userSet(Hwnd(), IDC_CPB_VIBRATION, L"1.75");
    TypeLength(2, L"2500");
    Queue(Answer::Kind::File, 0, path);
    // Export writes what the dialog shows, so the values reach the file although Cancel then
    // discards them for beam A.
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_EXPORT));
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
    ASSERT_TRUE(std::ifstream(path).good());

    const KX_ID b = ListedBeam("B");
    MIRU_Dlg_CirclePipeBeam& dialog = Open(b);
    Queue(Answer::Kind::File, 0, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_IMPORT));
    EXPECT_EQ(Text(IDC_CPB_NAME), L"A");
    EXPECT_EQ(Text(IDC_CPB_VIBRATION), L"1.75");
    // Half is 2500 + 4 x 2000 = 10500, doubled 21000.
    EXPECT_EQ(Text(IDC_CPB_TOTAL), L"21000.0");
    EXPECT_EQ(GridLengths(), "0.00 2500.00 2000.00 2000.00 2000.00 2000.00 ");
    // The import brought the name "A", which the first beam still has; OK would refuse it.
    host::win::userSet(Hwnd(), IDC_CPB_NAME, L"B");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Beam(b).GetBeamSecLength(), (std::vector<double>{0, 2500, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(Beam(b).GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_TRUE(ProgramsListedOnce());
    (void)dialog;
}

// A template without programs empties the program list: Cancel keeps the beam and its program as they
// were, OK destroys the program the beam no longer lists.
TEST_F(PipeBeamDialog, AnImportThatDropsTheProgramIsUndoneByCancelAndDestroysItOnOk) {
    const std::string path = ::testing::TempDir() + "noprograms.miru_cpb.config";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the dialog reads it. Its beam is not symmetric, so 4000 + 4000 gives the 8000 directly, and
    // its program count is 0.
    std::ofstream(path) << R"({"MIRU_CirclePipeBeam": {
        "CPBeamName": "T", "CPBeamFengZhen": 2.0, "CPBeamTiXing": 1.3, "CPBeamLength": 8000.0,
        "CPBeamSymmetric": false,
        "CPBeamSection": {"CPBeamSectionName": "D194X10.0", "CPBeamSectionFromDLL": true},
        "CPBeamSecLength": [0.0, 4000.0, 4000.0],
        "CPBeamHangLinePro": {"CPBeamHangLineProNum": 0}}})";
    const KX_ID beam = ListedBeam("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    ASSERT_EQ(Programs(), 1u);

    Open(beam);
    Queue(Answer::Kind::File, 0, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_IMPORT));
    EXPECT_EQ(GridLengths(), "0.00 4000.00 4000.00 ");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    EXPECT_EQ(Programs(), 1u);
    EXPECT_TRUE(ProgramsListedOnce());

    Open(beam);
    Queue(Answer::Kind::File, 0, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_IMPORT));
    // The import has set the name to "T"; the beam is given its own name back, which the name
    // check allows for the beam itself.
    host::win::userSet(Hwnd(), IDC_CPB_NAME, L"A");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_OK));
    EXPECT_EQ(Beam(beam).GetBeamSecLength(), (std::vector<double>{0, 4000, 4000}));
    EXPECT_TRUE(Beam(beam).GetGJHangLineProgram().empty());
    EXPECT_EQ(Programs(), 0u);
    EXPECT_EQ(Boxes("模板文件"), 0);
}

TEST_F(PipeBeamDialog, ATruncatedTemplateIsRefusedAndChangesNothing) {
    const std::string path = ::testing::TempDir() + "broken.miru_cpb.config";
    // The text breaks off inside a number, after a name that was complete. The name must not be
    // taken over either, so reading has to succeed as a whole before the dialog shows anything
    // from it.
    std::ofstream(path) << R"({"MIRU_CirclePipeBeam": {"CPBeamName": "X", "CPBeamFengZhen": 1.)";
    Open(ListedBeam("A"));
    const std::string before = GridLengths();
    Queue(Answer::Kind::File, 0, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_IMPORT));
    EXPECT_EQ(Boxes("模板文件读取失败"), 1);
    EXPECT_EQ(Text(IDC_CPB_NAME), L"A");
    EXPECT_EQ(GridLengths(), before);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_CPB_CANCEL));
}

} // namespace

namespace miru::testing {
namespace {

TEST_F(PipeBeamDialog, CellAnswersTypeALengthAndClickHangPointBoxesAsAUserDoes) {
    using host::testing::queueAnswer;
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 2, 1, "1500")); // typed over and Enter
    // A value for a check box states the wanted result, not a click: "1" checks it, "0" clears it,
    // and the box is clicked where its state differs.
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 2, 2, "1"));    // the box is clicked
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 3, 3, "1"));
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 3, 4, "0")); // already clear: no click
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 4, 2, "1")); // already checked: no click
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 4, 4, "0"));
    Queue(Answer::Kind::Click, IDC_CPB_OK);
    MIRU_Dlg_CirclePipeBeam dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // From the default 0 2000 2000 2000:LRV 2000 2000:LRV, row 2 becomes 1500 with L, row 3 gains
    // R, and row 4 loses V, leaving LR.
    EXPECT_EQ(NodesText(Loaded(dialog.GetObjectID()).nodes), "0 1500:L 2000:R 2000:LR 2000 2000:LRV");
    EXPECT_TRUE(host::testing::unusableAnswers().empty());
}

TEST_F(PipeBeamDialog, CellAnswersOnFixedOrMissingCellsOrWithoutAStateAreUnusable) {
    using host::testing::queueAnswer;
    // These five are recorded and passed over, so the OK queued last still closes the dialog with
    // the default nodes.
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 1, 1, "100")); // the start node's length
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 2, 0, "9"));   // the node numbers
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 2, 2, "yes")); // a box takes 0 or 1
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_GRID, 7, 1, "100"));
    queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPB_NAME, 0, 0, "100"));
    Queue(Answer::Kind::Click, IDC_CPB_OK);
    MIRU_Dlg_CirclePipeBeam dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(NodesText(Loaded(dialog.GetObjectID()).nodes), "0 2000 2000 2000:LRV 2000 2000:LRV");
    // The expected messages carry the numeric ids of the dialog and its controls, so renumbering
    // those resources means changing the texts here.
    const std::string grid = "control 10046 of dialog 104 \"圆管梁\"";
    EXPECT_EQ(
        host::testing::unusableAnswers(),
        (std::vector<std::string>{
            "cell 10046 1 1 \"100\": cell (1, 1) of " + grid + " is read-only",
            "cell 10046 2 0 \"9\": cell (2, 0) of " + grid + " is read-only",
            "cell 10046 2 2 \"yes\": cell (2, 2) of " + grid +
                " is a check box, which takes 0 or 1, not \"yes\"",
            "cell 10046 7 1 \"100\": " + grid + " has no cell (7, 1): it has 7 rows and 5 columns",
            "cell 1012 0 0 \"100\": control 1012 of dialog 104 \"圆管梁\" is an edit, which has no cells",
        }));
}

} // namespace
} // namespace miru::testing
