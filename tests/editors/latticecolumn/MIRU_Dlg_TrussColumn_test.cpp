// The two lattice-column editors driven as a user drives them: modally through scripted answers, modeless
// where a test reaches into the grid. Each test looks at the document, the column, what the user saw and
// the preview drawn.
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnRectangle.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnTriangle.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "core/MIRU_Member.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"
#include "editors/latticecolumn/MIRU_TrussColumn_fixture.h"
#include "grid/GridCellComboEx.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "win/user.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;
using Rect = MIRU_Dlg_TrussColumnRectangle;
using Tri = MIRU_Dlg_TrussColumnTriangle;

// The fixture ties two lifetimes together: the module state in m_resources is in place before a
// dialog opens and is released after m_dialog is gone. Answers are queued first and taken while a
// dialog runs, so a test has to script the whole exchange in order before it calls DoModal or
// makes a click that opens another window.
class TrussColumnDialog : public TrussColumnTest {
protected:
    void SetUp() override {
        TrussColumnTest::SetUp();
        // Held in an optional so that the state guard starts here, after the base set-up, and can
        // be ended at a chosen point in TearDown.
        m_resources.emplace(AfxGetStaticModuleState());
    }
    void TearDown() override {
        // The dialog has to go while the module state is still in place, so the order of these two
        // resets matters. An answer still queued afterwards means that the dialog took another
        // path than the one scripted.
        m_dialog.reset();
        m_resources.reset();
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        TrussColumnTest::TearDown();
    }
    static void Queue(Answer::Kind kind, int id = 0, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, id, text));
    }
    static void QueueCell(int grid, int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, grid, row, column, text));
    }
    // Counts lines, so a text found twice in one line counts once. Lines from earlier dialogs of a
    // test count as well, which is why the looping tests take the number beforehand and expect it
    // plus one.
    static int Seen(const std::string& text) {
        int n = 0;
        for (const std::string& line : host::testing::transcriptLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    template <class D>
    D& Open(const KX_ID& id) {
        // The reference is taken before the pointer moves and stays valid as long as m_dialog owns
        // the dialog. A second Open in the same test would destroy the first dialog.
        auto dialog = std::make_unique<D>(id, nullptr);
        D& d = *dialog;
        m_dialog = std::move(dialog);
        // Not a fatal check, because the ASSERT macros of GoogleTest need a function that returns
        // void.
        EXPECT_TRUE(d.Create(D::IDD, nullptr));
        d.ShowWindow(SW_SHOW);
        return d;
    }
    HWND Hwnd() const { return m_dialog->GetSafeHwnd(); }
    std::wstring Text(int id) const { return host::win::textOf(m_dialog->GetDlgItem(id)->GetSafeHwnd()); }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // When this ASSERT fails it leaves Click but not the calling test, which goes on with its next
    // line.
    void Click(int id) { ASSERT_TRUE(host::win::userClick(Hwnd(), id)); }
    // A grid row as the user sees it: texts, "#N" for a picture, "!" after a read-only picture.
    std::string Row(int row) {
        CGridCtrl& grid = m_dialog->Grid();
        std::string text;
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            if (!text.empty()) text += ' ';
            // Picture cells are told by their class, since what matters in them is an image index
            // and not a text.
            if (dynamic_cast<GridCellComboEx*>(grid.GetCell(row, c))) {
                text += "#" + std::to_string(grid.GetItemImage(row, c));
                if (grid.GetItemState(row, c) & GridCellState::ReadOnly) text += "!";
            } else {
                text += CStringToStdString(grid.GetItemText(row, c));
            }
        }
        return text;
    }
    // Filtering by the common base class counts rectangular and triangular columns together.
    static std::size_t Listed() {
        std::vector<KX_ID> ids;
        MIRU_GJMgr::Instance()->Filter(ids, MIRU_TrussColumn::RTTI(), true);
        return ids.size();
    }

    // Declared before m_dialog, so the dialog is destroyed first even when the members are left to
    // the destructor.
    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    std::unique_ptr<MIRU_Dlg_TrussColumn> m_dialog;
};

TEST_F(TrussColumnDialog, ANewRectangularColumnShowsItsDefaultsInTheGrid) {
    Rect& dialog = Open<Rect>(KX_ID());
    EXPECT_EQ(Text(Rect::IDC_NAME), L"TC_1");
    EXPECT_EQ(Text(Rect::IDC_WIDTH), L"2200");
    EXPECT_EQ(Text(IDC_TC_DEPTH), L"0");
    EXPECT_EQ(Text(Rect::IDC_TOP_LINK), L"杆件连接");
    EXPECT_EQ(Text(IDC_TC_GCLR), L"无");
    // The row buttons need a picked grid row, and none has been picked yet.
    EXPECT_FALSE(Enabled(Rect::IDC_INSERT));
    EXPECT_FALSE(Enabled(IDC_TC_DELETE_SEGMENT));
    // Twenty segments and the header row. Nodes count from the bottom and rows from the top, so
    // row r shows node 21 - r: row 1 is node 20, row 10 is node 11 and row 20 is node 1.
    ASSERT_EQ(dialog.Grid().GetRowCount(), 21);
    EXPECT_EQ(dialog.Grid().GetItemText(0, 4), CString(L"前后斜杆"));
    EXPECT_EQ(Row(1), "20 1200 600 600 #1 #1 #1");
    EXPECT_EQ(Row(10), "11 1200 1200 1200 #1 #1 #1");
    // The -1 marks a width or height that is not given; picture 12 is face code 290.
    EXPECT_EQ(Row(20), "1 1200 -1 -1 #12 #12 #1");
    const host::p4k::View* preview = host::p4k::currentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->entities.empty());
    EXPECT_EQ(preview->cameraCalls.size(), 1u);
    // Typing redraws without resetting the camera.
    dialog.SetDlgItemText(Rect::IDC_WIDTH, L"2500");
    // The editor's values follow the typed text at once, without OK.
    EXPECT_EQ(dialog.Values().baseWidth, 2500.0);
    EXPECT_EQ(host::p4k::currentPreview()->cameraCalls.size(), 1u);
    Click(IDCANCEL);
}

TEST_F(TrussColumnDialog, GridCellsTypedAndChosenReachTheColumnOnOk) {
    QueueCell(Rect::IDC_GRID, 20, 2, "0");     // node 1, width 0: not given
    QueueCell(Rect::IDC_GRID, 19, 1, "1500");  // node 2 higher
    QueueCell(Rect::IDC_GRID, 20, 4, "#5");    // node 1, front and back X
    QueueCell(Rect::IDC_GRID, 10, 6, "#8");    // node 11, diaphragm 27
    Queue(Answer::Kind::Set, Rect::IDC_NAME, "GGZ_1");
    Queue(Answer::Kind::Ok);
    Rect dialog(KX_ID(), nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    MIRU_TrussColumnRect_Params stored;
    stored.LoadFromObject(Column<MIRU_TrussColumnRectangle>(dialog.GetID()));
    EXPECT_EQ(stored.name, "GGZ_1");
    // The typed 0 is stored as -1, the mark for a size not given.
    EXPECT_EQ(stored.sizes[0].width, -1.0);
    EXPECT_EQ(stored.sizes[1].length, 1500.0);
    // ToText prints the left and right faces, then front and back, then the diaphragm. Picture 5
    // in column 4 therefore turns the second pair into 276, and picture 8 in column 6 turns the
    // last number into 27.
    EXPECT_EQ(stored.patterns[0].ToText(), "290,290,276,276,10");
    EXPECT_EQ(stored.patterns[10].ToText(), "272,272,272,272,27");
    // The chord lengths follow the heights.
    EXPECT_EQ(stored.chords[0].lengths[1], 1500.0);
    // Nineteen segments of 1200 and one of 1500 make 22800 + 1500 = 24300.
    EXPECT_EQ(stored.TotalHeight(), 24300.0);
}

TEST_F(TrussColumnDialog, CancelTakesBackANewColumnAndRestoresAnEditedOne) {
    const std::size_t before = MIRU_TrussColumnRectangle::RTTI()->GetObjects().size();
    Queue(Answer::Kind::Cancel);
    {
        // The inner scope destroys the dialog before the objects are counted again, so the count
        // also reflects what its destructor does.
        Rect dialog(KX_ID(), nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(MIRU_TrussColumnRectangle::RTTI()->GetObjects().size(), before);

    const KX_ID id = ListedColumn<MIRU_TrussColumnTriangle>("SJ");
    const miru::MemberTexts texts = miru::SnapshotMembers(*id.GetObj());
    QueueCell(Tri::IDC_GRID, 1, 1, "5000");
    Queue(Answer::Kind::Set, Tri::IDC_WIDTH, "3000");
    Queue(Answer::Kind::Click, IDC_TC_RESET);
    // Typed after the reset click, so that a fresh edit is still pending when Cancel comes.
    Queue(Answer::Kind::Set, IDC_TC_DEPTH, "800");
    Queue(Answer::Kind::Cancel);
    Tri dialog(id, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(miru::SnapshotMembers(*id.GetObj()), texts);
}

TEST_F(TrussColumnDialog, NamesAreUniqueAmongBothKindsAndBadValuesKeepTheDialogOpen) {
    ListedColumn<MIRU_TrussColumnRectangle>("A");
    const KX_ID tri = ListedColumn<MIRU_TrussColumnTriangle>("B");
    // A null message marks the case in which OK must be accepted.
    struct Case {
        const char* name;
        const char* width;
        const char* message;
    };
    // "A" belongs to the rectangular column while the edited one is triangular, so the first case
    // needs a check across both kinds. The last case keeps the column's own name, which must not
    // count as a duplicate of itself.
    const Case cases[] = {
        {"A", "2200", "柱名称已存在，请更改！"},
        {"", "2200", "柱名称不允许为空，请更改！"},
        {"B", "0", "参数不正确，请更改！"},
        {"B", "2200", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int seenBefore = c.message ? Seen(c.message) : 0;
        Queue(Answer::Kind::Set, Tri::IDC_NAME, c.name);
        Queue(Answer::Kind::Set, Tri::IDC_WIDTH, c.width);
        Queue(Answer::Kind::Ok);
        // A refused OK leaves the dialog running, so the script has to confirm the box and then
        // cancel to end DoModal.
        if (c.message) {
            Queue(Answer::Kind::Box, 0, "ok");
            Queue(Answer::Kind::Cancel);
        }
        Tri dialog(tri, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.message ? IDCANCEL : IDOK);
        if (c.message) {
            EXPECT_EQ(Seen(c.message), seenBefore + 1);
        }
        // This holds after the accepted OK too, because "B" and 2200 are what the column had
        // already.
        EXPECT_EQ(Column<MIRU_TrussColumnTriangle>(tri).GetFrameName(), "B");
        EXPECT_EQ(Column<MIRU_TrussColumnTriangle>(tri).GetBaseWidth(), 2200.0);
    }
    EXPECT_EQ(Listed(), 2u);
}

// A column whose chord stretches hold a length fewer than its segments is saved by OK as it stands: the
// stretches are the column's, and its generation builds the segments they cover.
TEST_F(TrussColumnDialog, OkTakesChordStretchesThatDoNotCoverTheSegments) {
    const KX_ID id = ListedColumn<MIRU_TrussColumnRectangle>("A");
    std::vector<ChordSectionRecord> chords = Column<MIRU_TrussColumnRectangle>(id).GetChordSecInfo();
    // The default stretches cover 11 + 9 = 20 segments; without the last length they cover 11 + 8
    // = 19.
    chords.back().lengths.pop_back();
    Column<MIRU_TrussColumnRectangle>(id).SetChordSecInfo(chords);
    // The changed width proves that OK wrote to the column and did not merely close the dialog.
    Queue(Answer::Kind::Set, Rect::IDC_WIDTH, "2500");
    Queue(Answer::Kind::Ok);
    Rect dialog(id, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Seen("参数不正确，请更改！"), 0);
    EXPECT_EQ(Column<MIRU_TrussColumnRectangle>(id).GetBaseWidth(), 2500.0);
    EXPECT_EQ(LatticeChordText(Column<MIRU_TrussColumnRectangle>(id).GetChordSecInfo()),
              "D325X12.0:11 D325X10.0:8");
}

// A segment height, a cell size or a dimension edit whose text is no number keeps the dialog open with
// the warning and the column as it was; the mended text is then taken.
TEST_F(TrussColumnDialog, ATextThatIsNoNumberKeepsTheDialogOpenAndTheColumnAsItWas) {
    const KX_ID id = ListedColumn<MIRU_TrussColumnRectangle>("R");
    // "12OO" ends in two letters O, and "8,5" and "1 200" begin like numbers but do not end as
    // one. "nan" and "inf" are listed because the C library's number parsing accepts them, though
    // neither is a usable size.
    const struct {
        int grid;  // 0: the edit `id`
        int id, row, column;
        const char* text;
    } cases[] = {
        {Rect::IDC_GRID, 0, 1, 1, "12OO"}, {Rect::IDC_GRID, 0, 20, 1, "8,5"}, {Rect::IDC_GRID, 0, 5, 2, "abc"},
        {Rect::IDC_GRID, 0, 5, 3, "nan"},  {0, IDC_TC_DEPTH, 0, 0, "abc"},  {0, IDC_TC_DEPTH, 0, 0, "8,5"},
        {0, Rect::IDC_WIDTH, 0, 0, "inf"}, {0, Rect::IDC_HEIGHT, 0, 0, "1 200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One column serves all the cases, which works because a refused edit leaves it unchanged;
        // the snapshot is taken again for each.
        const miru::MemberTexts before = miru::SnapshotMembers(*id.GetObj());
        const int seen = Seen("参数不正确，请更改！");
        if (c.grid != 0)
            QueueCell(c.grid, c.row, c.column, c.text);
        else
            Queue(Answer::Kind::Set, c.id, c.text);
        Queue(Answer::Kind::Ok);
        Queue(Answer::Kind::Box, 0, "ok");
        Queue(Answer::Kind::Cancel);
        Rect dialog(id, nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Seen("参数不正确，请更改！"), seen + 1);
        EXPECT_EQ(miru::SnapshotMembers(*id.GetObj()), before);
        EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    }
    // All of this happens in one run of the dialog: the height is refused, the box confirmed and
    // the same cell typed again before the second OK. The blanks around 850 are accepted, unlike
    // the one inside "1 200".
    QueueCell(Rect::IDC_GRID, 1, 1, "12OO");
    Queue(Answer::Kind::Ok);
    Queue(Answer::Kind::Box, 0, "ok");
    QueueCell(Rect::IDC_GRID, 1, 1, "1200");
    Queue(Answer::Kind::Set, IDC_TC_DEPTH, " 850 ");
    Queue(Answer::Kind::Ok);
    Rect dialog(id, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    MIRU_TrussColumnRect_Params stored;
    stored.LoadFromObject(Column<MIRU_TrussColumnRectangle>(id));
    EXPECT_EQ(stored.sizes.back().length, 1200.0) << "row 1 is the top segment";
    EXPECT_EQ(stored.earthingDepth, 850.0);
}

TEST_F(TrussColumnDialog, TheGroundWireColumnAndTheConnectionTypeWorkTogether) {
    TopGroundWireColumn("DXZ_1");
    Rect& dialog = Open<Rect>(KX_ID());
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_TC_GCLR, L"DXZ_1"));
    EXPECT_EQ(Text(Rect::IDC_TOP_LINK), L"钢板连接");
    // The plate connection empties both face pictures of the top segment and makes them read-only;
    // the diaphragm picture keeps its value and stays open to edits.
    EXPECT_EQ(Row(1), "20 1200 600 600 #0! #0! #1");
    // The box opens inside the userChoose call, so its answer must be waiting beforehand.
    Queue(Answer::Kind::Box, 0, "ok");
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Rect::IDC_TOP_LINK, L"杆件连接"));
    EXPECT_EQ(Seen("柱头存在避雷针时只能为钢板连接！"), 1);
    EXPECT_EQ(Text(Rect::IDC_TOP_LINK), L"钢板连接");
    // The ground-wire column has to be dropped first, since the member connection is refused while
    // one is chosen. Dropping it does not bring the member connection back by itself, hence the
    // second choice.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_TC_GCLR, L"无"));
    ASSERT_TRUE(host::win::userChoose(Hwnd(), Rect::IDC_TOP_LINK, L"杆件连接"));
    EXPECT_EQ(Row(1), "20 1200 600 600 #1 #1 #1");
    EXPECT_EQ(dialog.Values().topLinkType, 0);
    Click(IDCANCEL);
}

TEST_F(TrussColumnDialog, RowButtonsAndTheReversalWorkOnTheGrid) {
    Tri& dialog = Open<Tri>(KX_ID());
    CGridCtrl& grid = dialog.Grid();
    ASSERT_TRUE(host::win::userCellClick(Hwnd(), Tri::IDC_GRID, 1, 0));
    EXPECT_TRUE(Enabled(Tri::IDC_INSERT));
    Click(Tri::IDC_INSERT);
    EXPECT_EQ(grid.GetRowCount(), 22);
    // The new segment lies above the picked one, repeats its values and becomes node 21.
    EXPECT_EQ(Row(1), "21 1200 600 600 #1 #1 #1");
    ASSERT_TRUE(host::win::userCellClick(Hwnd(), Tri::IDC_GRID, 21, 0));
    Click(IDC_TC_DELETE_SEGMENT);
    EXPECT_EQ(grid.GetRowCount(), 21);
    // Node 1 was deleted, so the former node 2 is numbered 1 now. The chord stretches went from 11
    // and 9 to 11 and 10 with the insertion, and to 10 and 10 with the deletion.
    EXPECT_EQ(Row(20), "1 1200 -1 -1 #1 #1 #1");
    EXPECT_EQ(LatticeChordText(dialog.Values().chords), "D325X12.0:10 D325X10.0:10");
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_TC_LEFT_RIGHT_REVERSE, true));
    EXPECT_EQ(dialog.Values().patterns[3].ToText(), "272,273,272,272,28");
    // The added segment repeats the 1200 of the top one, so the height goes from 24000 to 25200.
    Click(IDC_TC_ADD_SEGMENT);
    EXPECT_EQ(dialog.Values().SegmentCount(), 21u);
    EXPECT_EQ(dialog.Values().TotalHeight(), 25200.0);
    Click(IDCANCEL);
}

TEST_F(TrussColumnDialog, CancelledSectionAndWindDialogsChangeNothing) {
    Tri& dialog = Open<Tri>(KX_ID());
    // A copy by value, so it keeps the old state whatever the nested dialogs do.
    const MIRU_TrussColumn_Params before = dialog.Values();
    // Each nested dialog is cancelled: nothing changes.
    for (int button : {static_cast<int>(IDC_TC_CHORD_SECTIONS), static_cast<int>(IDC_TC_WEB_SECTIONS),
                       static_cast<int>(IDC_TC_WIND)}) {
        // The nested dialog runs modally inside Click, so its Cancel has to be queued first.
        Queue(Answer::Kind::Cancel);
        Click(button);
    }
    EXPECT_EQ(LatticeChordText(dialog.Values().chords), LatticeChordText(before.chords));
    EXPECT_EQ(dialog.Values().horiPoleSec, before.horiPoleSec);
    EXPECT_EQ(dialog.Values().loadWind, before.loadWind);
    // Each is named by the title the editor gave it.
    EXPECT_EQ(Seen("dialog 162 \"三角形格构柱主杆截面\" opened"), 1);
    EXPECT_EQ(Seen("dialog 162 \"三角形格构柱主杆截面\" closed: IDCANCEL"), 1);
    EXPECT_EQ(Seen("dialog 161 \"三角形格构柱腹杆截面\" closed: IDCANCEL"), 1);
    EXPECT_EQ(Seen("dialog 135 \"三角形格构柱风荷载参数设置\" closed: IDCANCEL"), 1);
    // The reference values come from what the dialog shows.
    const TrussColumnLoadWind reference = dialog.CalcWindReference();
    EXPECT_TRUE(reference.IsFinite());
    EXPECT_EQ(reference.DiagonalSingle, 1.0);
    Click(IDCANCEL);
}

TEST_F(TrussColumnDialog, SameSidesCopiesTheWidthAndATemplateFillsOnlyTheEditor) {
    Rect& dialog = Open<Rect>(KX_ID());
    dialog.SetDlgItemText(Rect::IDC_WIDTH, L"3000");
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_TC_SAME_SIDES, true));
    EXPECT_EQ(Text(Rect::IDC_HEIGHT), L"3000");
    // While the box is ticked the second side follows the width, so its edit is closed to typing.
    EXPECT_FALSE(Enabled(Rect::IDC_HEIGHT));
    EXPECT_EQ(dialog.Values().baseHeight, 3000.0);
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_TC_SAME_SIDES, false));
    EXPECT_TRUE(Enabled(Rect::IDC_HEIGHT));

    // A template written from a short column: the editor shows it, the column is untouched until OK.
    MIRU_TrussColumnRect_Params written = dialog.Params();
    written.name = "FROM_FILE";
    written.baseWidth = 4000;
    // Sizes, patterns and chord lengths are cut down together, so that the template describes
    // three segments throughout: three sizes, three patterns and one stretch of three lengths.
    written.sizes.resize(3);
    written.patterns.resize(3);
    written.chords = {ChordSectionRecord(written.chords.front().section, {1200, 1200, 1200})};
    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("miru-lattice-" + std::to_string(::getpid()) + ".miru_tc_rec.config"))
                                 .string();
    Json::Value file;
    miru::lattice::WriteTemplate(written, file);
    ASSERT_TRUE(qJsonToFile(file, AStrToWStr(path)));
    Queue(Answer::Kind::File, 0, path);
    Click(Rect::IDC_IMPORT);
    EXPECT_EQ(Text(Rect::IDC_NAME), L"FROM_FILE");
    EXPECT_EQ(Text(Rect::IDC_WIDTH), L"4000.");
    EXPECT_EQ(dialog.Grid().GetRowCount(), 4);
    // The grid shows three segments and a header, yet the column still has its 20: the import
    // changed the editor's values alone.
    EXPECT_EQ(Column<MIRU_TrussColumnRectangle>(dialog.GetID()).GetColSecLength().size(), 20u);
    std::filesystem::remove(path);
    Click(IDCANCEL);
}

} // namespace
