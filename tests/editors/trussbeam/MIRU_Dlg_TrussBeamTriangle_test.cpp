// The triangular and inverted-triangular truss-beam editors driven as a user drives them: modally through
// scripted answers, modeless where a test reaches into the grid. Most behaviours hold for both kinds and
// run for each; the kinds' own headings and the inverted kind's untouched end offset have tests of their
// own.
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTri_UpsideDn.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/MIRU_Member.h"
#include "editors/trussbeam/MIRU_TrussBeamDialog_fixture.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "p4k/p4k_testing.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;

// The beam class of each dialog.
template <class Dlg> struct BeamOf;
// The primary template is declared but never defined, so a dialog added to Kinds without its own
// BeamOf line fails to compile instead of running against the wrong beam class.
template <> struct BeamOf<MIRU_Dlg_TrussBeamTriangle> { using Type = MIRU_TrussBeamTriangle; };
template <> struct BeamOf<MIRU_Dlg_TrussBeamTri_UpsideDn> { using Type = MIRU_TrussBeamTri_UpsideDn; };

// "6,1,1 ..." of the panels' three codes (horizontal, front, back).
std::string TriPanelText(const std::vector<TriSecLengthSectionInfo>& panels) {
    // The separator goes in front of every panel but the first, so the text has no trailing blank
    // and can be compared whole; no panels give an empty string.
    std::string text;
    for (const TriSecLengthSectionInfo& panel : panels) {
        if (!text.empty()) text += ' ';
        const TrussBeamTriSectionInfo& s = panel.SectionInfo;
        text += std::to_string(s.HoriWebType) + "," + std::to_string(s.VertFrontWebType) + "," +
                std::to_string(s.VertBackWebType);
    }
    return text;
}

// Shared by both kinds. Its base class depends on Dlg, so the typed tests must reach every
// inherited helper through this->; the TEST_F tests further down use a concrete class and can
// leave it out.
template <class Dlg> class TriangleDialog : public TrussBeamDialogTest<Dlg> {
protected:
    using Beam = typename BeamOf<Dlg>::Type;

    // Counts every object of the beam's class, not just the ones a dialog made. A beam created by
    // Listed counts too, so an expected 1 or 0 holds only in a test that lists none.
    static std::size_t KindBeams() { return Beam::RTTI()->GetObjects().size(); }
    // Dereferences without a null check: the id must belong to a living beam of this kind.
    static Beam& BeamAt(const KX_ID& id) { return *MIRU_ObjPtr<Beam>(id).Ptr(); }
    // A beam of the kind with its defaults, named and listed.
    static KX_ID Listed(const std::string& name) {
        MIRU_NewObject<Beam> beam(cur_rq_doc().Ptr());
        beam->SetDefaults();
        beam->SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(beam->GetID());
        return beam->GetID();
    }
    // Reads the beam through the parameter structure the dialogs themselves work with. One
    // structure serves both kinds, so tests can compare panels without knowing the class.
    static MIRU_TrussBeamTriangleParams Stored(const KX_ID& id) {
        MIRU_TrussBeamTriangleParams values;
        values.LoadFromObject(BeamAt(id));
        return values;
    }
};

using Kinds = ::testing::Types<MIRU_Dlg_TrussBeamTriangle, MIRU_Dlg_TrussBeamTri_UpsideDn>;
TYPED_TEST_SUITE(TriangleDialog, Kinds);

// DoModal does not return until the dialog closes, so its answers are queued beforehand and taken
// in order: reset, add a program, cancel.
TYPED_TEST(TriangleDialog, ANewBeamExistsAtOnceAndCancelTakesItsProgramsAndSectionsBack) {
    using Dlg = TypeParam;
    // Taken before the dialog is constructed, because the constructor already creates the beam and
    // a later count could include what Cancel has to take back.
    const std::size_t sections = this->SectionCount();
    this->Queue(Answer::Kind::Click, Dlg::IDC_RESET);
    this->Queue(Answer::Kind::Click, Dlg::IDC_ADD_PROGRAM);
    this->Queue(Answer::Kind::Cancel);
    {
        // The inner block destroys the dialog before the counts below, so they also cover whatever
        // its destructor does.
        Dlg dialog(KX_ID(), -1.0, nullptr);
        EXPECT_EQ(this->KindBeams(), 1u) << "the beam is created with the dialog";
        EXPECT_EQ(this->BeamAt(dialog.GetObjectID()).GetTBeamType(), 1u);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(this->KindBeams(), 0u);
    EXPECT_EQ(this->Programs(), 0u);
    EXPECT_EQ(this->SectionCount(), sections);
}

// No program is added by hand here, so the single GX_1 comes from the dialog itself. Only the
// height is typed, yet the edge height must arrive as 1500 too.
TYPED_TEST(TriangleDialog, OkOfANewBeamStoresItsValuesAndOneProgram) {
    using Dlg = TypeParam;
    this->Queue(Answer::Kind::Set, Dlg::IDC_NAME, "SJ_1");
    this->Queue(Answer::Kind::Set, Dlg::IDC_HEIGHT, "1500");
    this->Queue(Answer::Kind::Ok);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    auto& beam = this->BeamAt(dialog.GetObjectID());
    EXPECT_EQ(beam.GetFrameName(), "SJ_1");
    EXPECT_EQ(beam.GetTBeamHeight(), 1500.0);
    EXPECT_EQ(beam.GetTBeamEdgeHeight(), 1500.0);
    EXPECT_EQ(beam.GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_TRUE(this->ProgramsListedOnce());
}

// Names are unique among the truss beams of all three kinds.
TYPED_TEST(TriangleDialog, OkChecksTheNameAgainstEveryTrussBeam) {
    using Dlg = TypeParam;
    struct Case {
        const char* typed; // nullptr: keep the shown name
        bool edited;       // open the listed beam "A" instead of a new one
        const char* message;
    };
    // The cases share one document and run in order. "A" and "R" stay listed throughout, and "C"
    // comes last because its OK leaves a further beam behind. The kept name checks that a beam is
    // not counted as a duplicate of itself.
    const Case cases[] = {{"", false, "梁名称不允许为空，请更改！"},
                          {"R", false, "梁名称已存在，请更改！"},
                          {"A", false, "梁名称已存在，请更改！"},
                          {"R", true, "梁名称已存在，请更改！"},
                          {nullptr, true, nullptr},
                          {"C", false, nullptr}};
    const KX_ID a = this->Listed("A");
    this->ListedRectangle("R");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed ? c.typed : "(kept)") + (c.edited ? " edited" : " new"));
        // Several cases raise the same text, so the check is on the increase and not the total.
        // When "R" is typed into the edited beam, two earlier cases have already warned of an
        // existing name. A case without a message looks for the ending all the warnings share,
        // which must not appear again.
        const int warned = this->Seen(c.message ? std::string("\"警告\" \"") + c.message : "请更改！");
        if (c.typed) this->Queue(Answer::Kind::Set, Dlg::IDC_NAME, c.typed);
        this->Queue(Answer::Kind::Ok);
        // A refused name leaves the dialog open, so it needs one more answer to end DoModal; that
        // is also why the expected result is IDCANCEL.
        if (c.message) this->Queue(Answer::Kind::Cancel);
        Dlg dialog(c.edited ? a : KX_ID(), -1.0, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.message ? IDCANCEL : IDOK);
        EXPECT_EQ(this->Seen(c.message ? std::string("\"警告\" \"") + c.message : "请更改！"),
                  warned + (c.message ? 1 : 0));
    }
}

TYPED_TEST(TriangleDialog, AValueTheBeamRefusesKeepsTheDialogOpenAndTheBeamUnchanged) {
    using Dlg = TypeParam;
    const KX_ID beam = this->Listed("A");
    // Taken before the dialog opens, so a change made merely by opening it would show up as well.
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    Dlg& dialog = this->Open(beam);
    // Only the width is bad. The valid height typed with it shows whether a refused OK stores part
    // of the values: a beam left at 2500 would differ from the snapshot.
    this->Type(Dlg::IDC_WIDTH, L"0");
    this->Type(Dlg::IDC_HEIGHT, L"2500");
    this->Click(IDOK);
    EXPECT_EQ(this->Seen("\"警告\" \"参数不正确，请更改！"), 1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    // Only the width is corrected. The height must still be stored as 2500, so the refusal may not
    // discard what was typed in the other fields.
    this->Type(Dlg::IDC_WIDTH, L"1300");
    this->Click(IDOK);
    EXPECT_EQ(this->BeamAt(beam).GetTBeamWidth(), 1300.0);
    EXPECT_EQ(this->BeamAt(beam).GetTBeamHeight(), 2500.0);
}

TYPED_TEST(TriangleDialog, CancelPutsAnEditedBeamBackExactly) {
    using Dlg = TypeParam;
    const KX_ID beam = this->Listed("A");
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    const std::size_t programs = this->Programs();
    Dlg& dialog = this->Open(beam);
    const int rows = dialog.Grid().GetRowCount();
    this->Type(Dlg::IDC_WIDTH, L"1500");
    this->Click(Dlg::IDC_ADD_ROW);
    this->Click(Dlg::IDC_ADD_PROGRAM);
    this->Click(Dlg::IDC_FRONT_BACK_REVERSE);
    ASSERT_TRUE(host::win::userChoose(this->Hwnd(), Dlg::IDC_EDGE_TYPE, L"2"));
    // Proves that the edits reached the dialog; without it the comparison after Cancel could pass
    // because nothing had happened.
    EXPECT_EQ(dialog.Grid().GetRowCount(), rows + 1);
    this->Click(IDCANCEL);
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
    EXPECT_EQ(this->Programs(), programs);
    EXPECT_TRUE(this->ProgramsListedOnce());
}

TYPED_TEST(TriangleDialog, EveryEditRedrawsThePreviewFromTheDialogsValues) {
    using Dlg = TypeParam;
    Dlg& dialog = this->Open(KX_ID());
    const host::p4k::View* preview = host::p4k::currentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->cameraCalls.size(), 1u) << "only the first drawing resets the camera";
    struct Edit {
        const char* what;
        std::function<void()> run;
    };
    // All the edits run on one dialog, each starting from the state the previous one left. Reset
    // stands last so that it has changes to undo and therefore a different picture to draw. The
    // ASSERT_TRUE inside a lambda leaves only that lambda, not the test.
    const std::vector<Edit> edits = {
        {"height", [&] { this->Type(Dlg::IDC_HEIGHT, L"2300"); }},
        {"width", [&] { this->Type(Dlg::IDC_WIDTH, L"900"); }},
        {"left offset", [&] { this->Type(Dlg::IDC_LEFT_OFFSET, L"500"); }},
        {"end shrinking", [&] { this->Click(Dlg::IDC_EDGE_SHRINK); }},
        {"end width", [&] { this->Type(Dlg::IDC_EDGE_WIDTH, L"400"); }},
        {"edge type",
         [&] { ASSERT_TRUE(host::win::userChoose(this->Hwnd(), Dlg::IDC_EDGE_TYPE, L"2")); }},
        {"front/back reverse", [&] { this->Click(Dlg::IDC_FRONT_BACK_REVERSE); }},
        {"add a node", [&] { this->Click(Dlg::IDC_ADD_ROW); }},
        {"symmetric", [&] { this->Click(Dlg::IDC_SYMMETRIC); }},
        {"reset", [&] { this->Click(Dlg::IDC_RESET); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // The preview pointer follows the live drawing, so both values are copied before the edit.
        // The batch count shows that something was drawn, the entity text that the result is
        // different.
        const int batches = preview->batches;
        const std::string drawn = host::p4k::dumpEntities(*preview);
        edit.run();
        EXPECT_GT(preview->batches, batches);
        EXPECT_NE(host::p4k::dumpEntities(*preview), drawn);
    }
    // Still the one call from opening: an edit that moved the camera would throw away the view the
    // user had set.
    EXPECT_EQ(preview->cameraCalls.size(), 1u);
    this->Click(IDCANCEL);
    (void)dialog;
}

TYPED_TEST(TriangleDialog, AnEditInTheGridRedrawsThePreview) {
    using Dlg = TypeParam;
    // The last drawing of a dialog closed at once, and of one whose panel 2 got a V in the grid.
    auto lastDrawing = [this](bool edit) {
        // Row r holds the panel that ends at node r, so row 3 is panel 2. An inner panel is used
        // because the end panels' front cells depend on the edge type.
        if (edit) this->QueueCell(3, Dlg::kColVertWeb, "#4");
        this->Queue(Answer::Kind::Cancel);
        Dlg dialog(KX_ID(), -1.0, nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // Each call opens another dialog, so the newest preview belongs to this one; it is read
        // while the dialog is still in scope.
        return host::p4k::dumpEntities(*host::p4k::previews().back());
    };
    const std::string untouched = lastDrawing(false);
    const std::string edited = lastDrawing(true);
    EXPECT_NE(edited, untouched);
    // Repeating the same edit in a fresh dialog must give the same text. This shows that the
    // difference above comes from the edit and not from one run to the next.
    EXPECT_EQ(edited, lastDrawing(true));
}

TYPED_TEST(TriangleDialog, TheEndCellsFollowTheEdgeTypeAndTheSymmetry) {
    using Dlg = TypeParam;
    Dlg& dialog = this->Open(KX_ID());
    CGridCtrl& grid = dialog.Grid();
    // A click toggles the box, so it is clicked only when checked; clicking regardless could
    // switch symmetry on and turn the last row into a middle row.
    if (dialog.IsDlgButtonChecked(Dlg::IDC_SYMMETRIC) == BST_CHECKED) this->Click(Dlg::IDC_SYMMETRIC);
    // Row 0 holds the headings, so the last index is also the number of nodes. With at least
    // three, rows 1, 2 and n are different rows.
    const int n = grid.GetRowCount() - 1;
    ASSERT_GE(n, 3);
    // Type 1, not symmetric: no vertical pole and no front diagonal at the ends, no inside web at the end
    // nodes; the bottom (top) face has its poles there.
    for (int r : {1, n}) {
        EXPECT_EQ(grid.GetItemText(r, Dlg::kColVertPole), CString(L"—"));
        EXPECT_NE(grid.GetItemText(r, Dlg::kColHoriPole), CString(L"—"));
        EXPECT_EQ(grid.GetItemText(r, Dlg::kColInsideWeb), CString(L"—"));
    }
    for (int r : {1, 2, n})
        EXPECT_EQ(grid.GetItemText(r, Dlg::kColVertWeb), CString(L"—")) << r;
    // No panel ends at the first node, so row 1 has no diagonal on either face. Row 2 ends the
    // first panel, which has one on the horizontal face even though its front face has none.
    EXPECT_EQ(grid.GetItemText(1, Dlg::kColHoriWeb), CString(L"—"));
    EXPECT_NE(grid.GetItemText(2, Dlg::kColHoriWeb), CString(L"—"));
    // Type 3: both pole cells of the end rows are "—", the end panels' front diagonals and the end nodes'
    // inside webs are pictures.
    ASSERT_TRUE(host::win::userChoose(this->Hwnd(), Dlg::IDC_EDGE_TYPE, L"2"));
    for (int r : {1, n}) {
        EXPECT_EQ(grid.GetItemText(r, Dlg::kColVertPole), CString(L"—"));
        EXPECT_EQ(grid.GetItemText(r, Dlg::kColHoriPole), CString(L"—"));
        EXPECT_NE(grid.GetItemText(r, Dlg::kColInsideWeb), CString(L"—"));
    }
    EXPECT_NE(grid.GetItemText(2, Dlg::kColVertWeb), CString(L"—"));
    EXPECT_NE(grid.GetItemText(n, Dlg::kColVertWeb), CString(L"—"));
    // "对称" makes the last row the middle of the beam: a middle row.
    this->Queue(Answer::Kind::Box, 0, "ok");
    this->Click(Dlg::IDC_SYMMETRIC);
    // Symmetry changes the number of rows, so the last row is looked up again; n would no longer
    // point to it.
    const int half = grid.GetRowCount() - 1;
    for (int c = Dlg::kColLeftHang; c <= Dlg::kColInsideWeb; ++c)
        EXPECT_NE(grid.GetItemText(half, c), CString(L"—")) << c;
    this->Click(IDCANCEL);
}

TYPED_TEST(TriangleDialog, TheBackFaceFollowsTheFrontFaceAndTheReverseBox) {
    using Dlg = TypeParam;
    // Panel 2 ends at row 3; its front diagonal is a picture for every edge type.
    this->Queue(Answer::Kind::Check, Dlg::IDC_FRONT_BACK_REVERSE, "1");
    this->QueueCell(3, Dlg::kColVertWeb, "#2");
    this->QueueCell(4, Dlg::kColVertWeb, "#3");
    this->QueueCell(4, Dlg::kColHoriWeb, "#4");
    this->Queue(Answer::Kind::Ok);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // An answer that found no cell to act on would be reported here, which separates a script that
    // did not fit the grid from a wrong result.
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    const std::string panels = TriPanelText(this->Stored(dialog.GetObjectID()).panels);
    // Checking the box restarts every panel as rising in front and falling behind; then "\" in front gives
    // "/" behind, "^" stays "^", and the horizontal face takes its own picture.
    EXPECT_EQ(panels, "6,0,0 6,2,1 5,3,3 6,1,2 6,1,2 6,1,2");
}

TYPED_TEST(TriangleDialog, ABeamOfTypeThreeOpensWithItAndOkStoresTheChosenType) {
    using Dlg = TypeParam;
    const KX_ID beam = this->Listed("A");
    ASSERT_TRUE(this->BeamAt(beam).SetTBeamType(3));
    Dlg& dialog = this->Open(beam);
    // The box shows the type less one, so stored type 3 reads "2", and choosing "0" below must
    // store type 1.
    EXPECT_EQ(this->Text(Dlg::IDC_EDGE_TYPE), L"2");
    ASSERT_TRUE(host::win::userChoose(this->Hwnd(), Dlg::IDC_EDGE_TYPE, L"0"));
    this->Click(IDOK);
    EXPECT_EQ(this->BeamAt(beam).GetTBeamType(), 1u);
    (void)dialog;
}

TYPED_TEST(TriangleDialog, ATemplateCarriesTheBeamIntoANewOneAndABrokenOneIsRefused) {
    using Dlg = TypeParam;
    const KX_ID source = this->Listed("Source");
    ASSERT_TRUE(this->BeamAt(source).SetTBeamType(2));
    ASSERT_TRUE(this->BeamAt(source).SetTBeamWidth(1700));
    // The dialog's id is part of the file name, so the two kinds do not overwrite each other's
    // template.
    const std::string path = ::testing::TempDir() + "tri_" + std::to_string(Dlg::IDD) + ".config";
    this->Open(source);
    this->Queue(Answer::Kind::File, 0, path);
    this->Click(Dlg::IDC_EXPORT);
    this->Click(IDCANCEL);
    // The fixture holds one dialog at a time; the exporting one is released before the next is
    // opened.
    this->m_dialog.reset();

    Dlg& dialog = this->Open(KX_ID());
    this->Queue(Answer::Kind::File, 0, path);
    this->Click(Dlg::IDC_IMPORT);
    EXPECT_EQ(this->Seen("模板文件"), 0);
    EXPECT_EQ(this->Text(Dlg::IDC_WIDTH), L"1700");
    EXPECT_EQ(this->Text(Dlg::IDC_EDGE_TYPE), L"1");
    const std::string rows = this->Rows();
    const std::string broken = ::testing::TempDir() + "tri_broken.config";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import reads it. The text breaks off inside the object, and the name "X" in it
    // would reveal a partly applied import.
    std::ofstream(broken) << R"({"MIRU_TrussBeamTriangle": {"TRIBeamName": "X", "TRIBeamWidth": 1.)";
    this->Queue(Answer::Kind::File, 0, broken);
    this->Click(Dlg::IDC_IMPORT);
    EXPECT_EQ(this->Seen("模板文件读取失败，文件内容不正确！"), 1);
    EXPECT_EQ(this->Text(Dlg::IDC_NAME), L"Source");
    EXPECT_EQ(this->Rows(), rows);
    // The import also brought in the name "Source", which the exported beam still holds, so OK
    // would refuse it as a duplicate.
    this->Type(Dlg::IDC_NAME, L"Copied");
    this->Click(IDOK);
    EXPECT_EQ(this->BeamAt(dialog.GetObjectID()).GetTBeamType(), 2u);
    EXPECT_EQ(this->BeamAt(dialog.GetObjectID()).GetBeamLength(), this->BeamAt(source).GetBeamLength());
    EXPECT_TRUE(this->ProgramsListedOnce());
}

TYPED_TEST(TriangleDialog, TheSectionDialogCancelledKeepsTheSectionsAndTheWindButtonOpensTheWindDialog) {
    using Dlg = TypeParam;
    // Upper and lower chords of different sections.
    const KX_ID beam = this->Listed("A");
    // With equal chords, a section dialog that swapped upper and lower would go unnoticed; the
    // assertion below makes sure they differ.
    ASSERT_TRUE(this->BeamAt(beam).SetDownChordSec(this->LibrarySection(8, "D159X6.0")));
    Dlg& dialog = this->Open(beam);
    ASSERT_NE(dialog.Params().upChordSec, dialog.Params().downChordSec);
    // A copy, so that it keeps the old sections while the dialog's own parameters may change.
    const MIRU_TrussBeamTriangleParams before = dialog.Params();
    this->Queue(Answer::Kind::Cancel);
    this->Click(Dlg::IDC_SECTION_INFO);
    EXPECT_EQ(dialog.Params().upChordSec, before.upChordSec);
    EXPECT_EQ(dialog.Params().vertWebSec, before.vertWebSec);
    // OK without a change gives back the chord sections as they were, each in its place.
    this->Queue(Answer::Kind::Ok);
    this->Click(Dlg::IDC_SECTION_INFO);
    EXPECT_EQ(dialog.Params().upChordSec, before.upChordSec);
    EXPECT_EQ(dialog.Params().downChordSec, before.downChordSec);
    EXPECT_EQ(dialog.Params().insideWebSec, before.insideWebSec);
    // The wind button opens the beam wind-load dialog; OK hands its values back to the editor.
    this->Queue(Answer::Kind::Set, 10166, "1.8");
    this->Queue(Answer::Kind::Ok);
    this->Click(Dlg::IDC_WIND_LOAD);
    EXPECT_EQ(this->Seen("dialog 112 \"桁架梁风荷载参数设置\" closed: IDOK"), 1);
    EXPECT_EQ(dialog.Params().loadWind.Vibration, 1.8);
    this->Click(IDCANCEL);
}

TYPED_TEST(TriangleDialog, TheProgramPanelOpensAndClosesBesideTheParameterGroup) {
    using Dlg = TypeParam;
    Dlg& dialog = this->Open(KX_ID());
    CRect group, window;
    dialog.GetDlgItem(Dlg::IDC_PARAMETERS)->GetWindowRect(&group);
    dialog.GetWindowRect(&window);
    EXPECT_FALSE(this->Visible(Dlg::IDC_PROGRAM_PANEL));
    EXPECT_EQ(window.Width(), group.Width() + 28);
    this->Click(Dlg::IDC_PROGRAM_TOGGLE);
    // The rectangle is a copy and must be fetched again after the toggle. The group's is not, so
    // the last check also relies on the group staying where it was.
    dialog.GetWindowRect(&window);
    EXPECT_TRUE(this->Visible(Dlg::IDC_PROGRAM_PANEL));
    EXPECT_EQ(this->Text(Dlg::IDC_PROGRAM_TOGGLE), L"方案指定◀");
    EXPECT_EQ(window.right, group.right + 118);
    this->Click(IDCANCEL);
}

// --- what only one kind shows --------------------------------------------------------------------------

using UprightDialog = TriangleDialog<MIRU_Dlg_TrussBeamTriangle>;
using InvertedDialog = TriangleDialog<MIRU_Dlg_TrussBeamTri_UpsideDn>;

TEST_F(UprightDialog, TheGridAndTheReverseBoxNameTheBottomFace) {
    using Dlg = MIRU_Dlg_TrussBeamTriangle;
    Dlg& dialog = Open(KX_ID());
    std::string headers;
    // Each heading is followed by a bar, so a missing, extra or reordered column changes the text.
    // The line breaks inside the headings are "\n\r", in that order.
    for (int c = 0; c < dialog.Grid().GetColumnCount(); ++c)
        headers += CStringToStdString(dialog.Grid().GetItemText(0, c)) + "|";
    EXPECT_EQ(headers, "节点|长度|左侧\n\r挂线|右侧\n\r挂线|附加\n\r重量|立面\n\r立杆|底面\n\r立杆|"
                       "立面\n\r斜杆|底面\n\r斜杆|内腹杆|");
    EXPECT_EQ(Text(Dlg::IDC_FRONT_BACK_REVERSE), L"前后斜杆反向");
    EXPECT_EQ(host::win::textOf(Hwnd()), L"三角形桁架梁");
    Click(IDCANCEL);
}

TEST_F(InvertedDialog, TheGridAndTheReverseBoxNameTheTopFace) {
    using Dlg = MIRU_Dlg_TrussBeamTri_UpsideDn;
    Dlg& dialog = Open(KX_ID());
    std::string headers;
    for (int c = 0; c < dialog.Grid().GetColumnCount(); ++c)
        headers += CStringToStdString(dialog.Grid().GetItemText(0, c)) + "|";
    EXPECT_EQ(headers, "节点|长度|左侧\n\r挂线|右侧\n\r挂线|附加\n\r重量|立面\n\r立杆|顶面\n\r立杆|"
                       "立面\n\r斜杆|顶面\n\r斜杆|内腹杆|");
    // The caption differs from the upright editor's by one character, so the two tests cannot
    // share one expected text.
    EXPECT_EQ(Text(Dlg::IDC_FRONT_BACK_REVERSE), L"前后斜杠反向");
    Click(IDCANCEL);
}

TEST_F(InvertedDialog, TheEndOffsetIsNeverChangedByTheEditor) {
    using Dlg = MIRU_Dlg_TrussBeamTri_UpsideDn;
    const KX_ID beam = Listed("A");
    // 120 differs from the class default of 50, so an editor that wrote the default back would be
    // caught.
    ASSERT_TRUE(BeamAt(beam).SetBeamEndOffset(120.0));
    Open(beam);
    Type(Dlg::IDC_WIDTH, L"1400");
    Click(Dlg::IDC_ADD_ROW);
    Click(IDOK);
    EXPECT_EQ(BeamAt(beam).GetTBeamWidth(), 1400.0);
    EXPECT_EQ(BeamAt(beam).GetBeamEndOffset(), 120.0);
    m_dialog.reset();
    Open(beam);
    // Reset is the harder case: it puts the editor's values back to defaults, but the stored 120
    // must survive it.
    Click(Dlg::IDC_RESET);
    Click(IDOK);
    EXPECT_EQ(BeamAt(beam).GetBeamEndOffset(), 120.0);
    m_dialog.reset();

    // A new beam keeps its class's default offset, also after 重置.
    for (const double target : {-1.0, 12000.0}) {
        SCOPED_TRACE(target);
        Dlg& created = Open(KX_ID(), target);
        // The pass with -1 covers creation followed by reset, the one with 12000 creation with a
        // given target and no reset.
        if (target < 0.0) Click(Dlg::IDC_RESET);
        // The beams from earlier steps stay listed, so each pass needs a name of its own or OK
        // would be refused.
        Type(Dlg::IDC_NAME, target < 0.0 ? L"B" : L"C");
        Click(IDOK);
        // A closed window shows that OK was accepted; otherwise the offset would be read from a
        // beam whose editing had not finished.
        ASSERT_FALSE(created.IsWindowVisible());
        EXPECT_EQ(BeamAt(created.GetObjectID()).GetBeamEndOffset(), 50.0);
        m_dialog.reset();
    }
}

} // namespace
