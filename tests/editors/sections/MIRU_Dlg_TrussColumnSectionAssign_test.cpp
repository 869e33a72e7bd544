// The lattice-column section dialogs as a user drives them: the web grid numbered from 1 with its column
// editor, and the chord segments with their add, insert and delete buttons.
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/win/user.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign.h"
#include "tests/editors/sections/MIRU_Dlg_SectionGrid_fixture.h"

namespace {

using host::testing::Answer;

// Covers two dialogs of a lattice column: the web grid, held in m_web, and the chord segment grid,
// held in m_chords; a test opens the one it needs with OpenWeb or OpenChords. Web rows are
// numbered from 1, so segment n is grid row n and index n-1 of a list. The chord grid shows
// running end positions in place of the lengths and gives the lengths back on OnOK. In both,
// chosen names become section ids at OnOK, and GetResult hands them out. The derived class further
// down runs the web dialog modally on queued cell answers.
class LatticeSectionDialogs : public SectionGridTest {
protected:
    void SetUp() override {
        SectionGridTest::SetUp();
        a = Library("L70X6");
        b = Library("L63X5");
        c = Library("L50X5");
        // Three different sections per list, so a result that came from a wrong row would show.
        for (auto& list : lists) list = {a, b, c};
    }
    void TearDown() override {
        // Either dialog may be unopened or already without a window, so both pointer and handle
        // are checked.
        if (m_web && m_web->GetSafeHwnd()) m_web->DestroyWindow();
        m_web.reset();
        if (m_chords && m_chords->GetSafeHwnd()) m_chords->DestroyWindow();
        m_chords.reset();
        SectionGridTest::TearDown();
    }
    MIRU_Dlg_TrussColumnSectionAssign& OpenWeb(const CString& title) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        m_web = std::make_unique<MIRU_Dlg_TrussColumnSectionAssign>(title, lists[0], lists[1], lists[2], lists[3],
                                                                    nullptr);
        EXPECT_TRUE(m_web->Create(IDD_MIRU_TRUSSCOLUMNSECTIONASSIGN, nullptr));
        m_web->ShowWindow(SW_SHOW);
        return *m_web;
    }
    // Chord records with 2, 3 and 1 lengths: ends 2, 5, 6.
    MIRU_Dlg_TrussColumnChordSectionAssign& OpenChords() {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        // The lengths differ by segment (1000, 1500, 2000), so a merged or split record shows
        // which segment each length came from.
        m_chords = std::make_unique<MIRU_Dlg_TrussColumnChordSectionAssign>(
            L"矩形格构柱主杆截面",
            std::vector<ChordSectionRecord>{{a, {1000, 1000}}, {b, {1500, 1500, 1500}}, {c, {2000}}}, nullptr);
        EXPECT_TRUE(m_chords->Create(IDD_MIRU_TRUSSCOLUMNCHORDSECTIONASSIGN, nullptr));
        m_chords->ShowWindow(SW_SHOW);
        return *m_chords;
    }
    // A double-click on a heading cell of the web grid.
    void DoubleClickWebHeading(int col) {
        CGridCtrl& grid = m_web->Grid();
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(0, col, &cell));
        const CPoint at = cell.CenterPoint();
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    CGridCtrl& ChordGrid() { return m_chords->Grid(); }
    HWND ChordHwnd() { return m_chords->GetSafeHwnd(); }
    bool DeleteEnabled() { return ::IsWindowEnabled(::GetDlgItem(ChordHwnd(), IDC_CHORDSECTION_DELETE)) != FALSE; }
    // Sets the selection directly, without mouse messages. Insert is tested this way; the Delete
    // button's state is tested after ClickRow, which goes through the grid's mouse handling.
    void Select(int row) { ChordGrid().SetSelectedRange(row, 0, row, 2); }
    void ClickRow(int row) {
        CRect cell;
        ASSERT_TRUE(ChordGrid().GetCellRect(row, 0, &cell));
        const CPoint at = cell.CenterPoint();
        ::SendMessage(ChordGrid().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(ChordGrid().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        host::testing::pumpMessages();
    }
    std::vector<KX_ID> Sections(const std::vector<ChordSectionRecord>& records) const {
        std::vector<KX_ID> ids;
        for (const ChordSectionRecord& r : records) ids.push_back(r.section);
        return ids;
    }

    KX_ID a, b, c;
    std::array<std::vector<KX_ID>, 4> lists;
    std::unique_ptr<MIRU_Dlg_TrussColumnSectionAssign> m_web;
    std::unique_ptr<MIRU_Dlg_TrussColumnChordSectionAssign> m_chords;
};

TEST_F(LatticeSectionDialogs, WebGridIsNumberedFromOneWithHeadingsByTitle) {
    OpenWeb(L"矩形格构柱腹杆截面");
    CGridCtrl& grid = m_web->Grid();
    ASSERT_EQ(grid.GetRowCount(), 4);
    ASSERT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"序号", "1", "2", "3"}));
    EXPECT_EQ(Column(grid, 3), (std::vector<std::string>{"横立杆", "L70X6", "L63X5", "L50X5"}));
    EXPECT_EQ(Text(grid, 0, 1), "前后斜杆");
    m_web->DestroyWindow();
    // The title decides the headings: the rectangular one gives 前后斜杆 in column 1, the triangular
    // one 正面斜杆. The first window is destroyed before the next opens.
    OpenWeb(L"三角形格构地线柱腹杆截面");
    EXPECT_EQ(Text(m_web->Grid(), 0, 1), "正面斜杆");
}

TEST_F(LatticeSectionDialogs, WebColumnEditorAcceptsSegmentsOneToN) {
    OpenWeb(L"矩形格构柱腹杆截面");
    CGridCtrl& grid = m_web->Grid();
    DoubleClickWebHeading(4);
    MIRU_Dlg_ArrayColModify* editor = m_web->ColumnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(host::win::textOf(editor->GetSafeHwnd()), L"矩形格构柱腹杆截面：内腹杆");
    EXPECT_EQ(host::win::textOf(::GetDlgItem(editor->GetSafeHwnd(), IDC_ARRAYCOL_RANGE)), L"可修改节点区间：1～3");
    ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
    // Segment 1 is the first row here, unlike the truss-beam dialog, whose panels start at 0. List
    // 4 is column 4, so D20 arrives in l4[0] and the other two entries stay.
    EditCell(editor->Grid(), 1, 0, L"1");
    ChooseInCell(editor->Grid(), 1, 1, L"D20");
    editor->OnOK();
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"内腹杆", "D20", "L63X5", "L50X5"}));
    m_web->OnOK();
    std::vector<KX_ID> l1, l2, l3, l4;
    m_web->GetResult(l1, l2, l3, l4);
    EXPECT_EQ(l1, lists[0]);
    ASSERT_EQ(l4.size(), 3u);
    EXPECT_EQ(l4[0], Mgr().FindByName("D20"));
    EXPECT_EQ(l4[1], b);
}

TEST_F(LatticeSectionDialogs, WebEditsMadeBeforeTheColumnEditorsOkSurviveItsRefill) {
    OpenWeb(L"矩形格构柱腹杆截面");
    CGridCtrl& grid = m_web->Grid();
    // This grid choice is in another column than the one the editor sets. Row 2 of column 1 is
    // index 1 of list 1, so {a, b, c} must come back as {a, a, c} in spite of the refill.
    ChooseInCell(grid, 2, 1, L"L70X6");
    DoubleClickWebHeading(4);
    MIRU_Dlg_ArrayColModify* editor = m_web->ColumnEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
    EditCell(editor->Grid(), 1, 0, L"3");
    ChooseInCell(editor->Grid(), 1, 1, L"D20");
    editor->OnOK();
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"前后斜杆", "L70X6", "L70X6", "L50X5"}));
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"内腹杆", "L70X6", "L63X5", "D20"}));
    m_web->OnOK();
    std::vector<KX_ID> l1, l2, l3, l4;
    m_web->GetResult(l1, l2, l3, l4);
    EXPECT_EQ(l1, (std::vector<KX_ID>{a, a, c}));
}

TEST_F(LatticeSectionDialogs, WebListsOfDifferentLengthsShowNothingAndGiveNothing) {
    // One list is now shorter than the others, so no row count fits them all. The grid stays
    // without data rows, and l1 is given a value beforehand to prove that GetResult leaves the
    // outputs alone instead of clearing them.
    lists[3].pop_back();
    OpenWeb(L"矩形格构柱腹杆截面");
    EXPECT_LE(m_web->Grid().GetRowCount(), 1);
    std::vector<KX_ID> l1{a}, l2, l3, l4;
    m_web->OnOK();
    m_web->GetResult(l1, l2, l3, l4);
    EXPECT_EQ(l1, (std::vector<KX_ID>{a})) << "the caller's values stay";
}

TEST_F(LatticeSectionDialogs, WebRunsModallyAndKeepsCancelledEditsOut) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_TrussColumnSectionAssign dlg(L"矩形格构柱腹杆截面", lists[0], lists[1], lists[2], lists[3], nullptr);
    host::testing::queueAnswer(Answer::make(Answer::Kind::Check, IDC_TCSECTION_COLUMNMODIFY, "1"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    std::vector<KX_ID> l1, l2, l3, l4;
    dlg.GetResult(l1, l2, l3, l4);
    EXPECT_EQ(l2, lists[1]);
}

TEST_F(LatticeSectionDialogs, ChordGridShowsTheSegmentEnds) {
    OpenChords();
    ASSERT_EQ(ChordGrid().GetRowCount(), 4);
    EXPECT_EQ(Column(ChordGrid(), 0), (std::vector<std::string>{"序号", "1", "2", "3"}));
    EXPECT_EQ(Column(ChordGrid(), 1), (std::vector<std::string>{"分段位置", "2", "5", "6"}));
    EXPECT_EQ(Column(ChordGrid(), 2), (std::vector<std::string>{"截面", "L70X6", "L63X5", "L50X5"}));
    EXPECT_FALSE(ChordGrid().IsCellEditable(3, 1)) << "the last segment ends at the last panel";
    EXPECT_TRUE(ChordGrid().IsCellEditable(2, 1));
    EXPECT_FALSE(DeleteEnabled());
}

TEST_F(LatticeSectionDialogs, ChordSegmentButtons) {
    OpenChords();
    // Without a selected row Add splits the first segment: its two lengths become one and one, so
    // end 2 turns into 1 and 2 while the later ends stay.
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_ADD));
    EXPECT_EQ(Column(ChordGrid(), 1), (std::vector<std::string>{"分段位置", "1", "2", "5", "6"}));
    m_chords->DestroyWindow();

    OpenChords();
    Select(2);
    // Insert splits the selected segment. Segment 2 covers lengths 3 to 5; its three become two
    // and one, so the new end is 2 + 2 = 4, and both parts keep L63X5.
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_INSERT));
    EXPECT_EQ(Column(ChordGrid(), 1), (std::vector<std::string>{"分段位置", "2", "4", "5", "6"}));
    EXPECT_EQ(Column(ChordGrid(), 2), (std::vector<std::string>{"截面", "L70X6", "L63X5", "L63X5", "L50X5"}));
    m_chords->DestroyWindow();

    OpenChords();
    ClickRow(2);
    EXPECT_TRUE(DeleteEnabled());
    // Deleting a segment drops its section, not its lengths: they go to the segment after it. That
    // is why end 5 vanishes while 6 stays, and the last record then holds 1500 three times and
    // 2000.
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_DELETE));
    EXPECT_EQ(Column(ChordGrid(), 1), (std::vector<std::string>{"分段位置", "2", "6"}));
    EXPECT_EQ(Column(ChordGrid(), 2), (std::vector<std::string>{"截面", "L70X6", "L50X5"}));
    // After the deletion row 2 is the last row, with no following segment to take its lengths.
    ClickRow(2);
    EXPECT_FALSE(DeleteEnabled()) << "the last row cannot be deleted";
    m_chords->OnOK();
    const std::vector<ChordSectionRecord> result = m_chords->GetResult();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[1].lengths, (std::vector<double>{1500, 1500, 1500, 2000}));
    EXPECT_EQ(Sections(result), (std::vector<KX_ID>{a, c}));
}

// A library name chosen for a segment becomes its section at OK only: the segment buttons and Cancel leave
// the document's sections as they were.
TEST_F(LatticeSectionDialogs, ChordLibraryChoicesMakeSectionsAtOkOnly) {
    const std::size_t sections = Mgr().GetSectionIDs().size();
    OpenChords();
    ChooseInCell(ChordGrid(), 1, 2, L"D325X16.0");
    // The pending library name is carried to both parts of the split as a name, so no section id
    // is needed yet.
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_ADD));
    EXPECT_EQ(Column(ChordGrid(), 2), (std::vector<std::string>{"截面", "D325X16.0", "D325X16.0", "L63X5", "L50X5"}));
    ClickRow(3);
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_DELETE));
    EXPECT_EQ(Column(ChordGrid(), 2), (std::vector<std::string>{"截面", "D325X16.0", "D325X16.0", "L50X5"}));
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections) << "nothing is made before OK";
    m_chords->EndDialog(IDCANCEL);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections) << "Cancel made no section";
    m_chords->DestroyWindow();

    OpenChords();
    ChooseInCell(ChordGrid(), 1, 2, L"D325X16.0");
    Select(2);
    ASSERT_TRUE(host::win::userClick(ChordHwnd(), IDC_CHORDSECTION_INSERT));
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections);
    m_chords->OnOK();
    const KX_ID pipe = Mgr().FindByName("D325X16.0");
    ASSERT_TRUE(pipe.IsValid());
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections + 1);
    EXPECT_EQ(Sections(m_chords->GetResult()), (std::vector<KX_ID>{pipe, b, b, c}));
}

TEST_F(LatticeSectionDialogs, ChordEndsThatRunBackwardsLoseNoLength) {
    OpenChords();
    // The user picks ends 5, 3 (the last stays 6).
    ChooseInCell(ChordGrid(), 1, 1, L"5");
    ChooseInCell(ChordGrid(), 2, 1, L"3");
    // The first segment runs to 5 and takes five lengths. The second would end at 3, before its
    // own start, so it gets nothing and is dropped; the last takes the sixth length. All six
    // lengths are kept, in order, in two records.
    m_chords->OnOK();
    const std::vector<ChordSectionRecord> result = m_chords->GetResult();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].lengths, (std::vector<double>{1000, 1000, 1500, 1500, 1500}));
    EXPECT_EQ(result[1].lengths, (std::vector<double>{2000}));
}

TEST_F(LatticeSectionDialogs, ChordSegmentsOfOneLengthCannotBeSplit) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // With one length per segment there is nothing to divide, so Add and Insert leave the records
    // equal to the input.
    MIRU_Dlg_TrussColumnChordSectionAssign dlg(L"三角形格构柱主杆截面", {{a, {1}}, {b, {2}}, {c, {3}}}, nullptr);
    host::testing::queueAnswer(Answer::make(Answer::Kind::Click, IDC_CHORDSECTION_ADD));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Click, IDC_CHORDSECTION_INSERT));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetResult(), (std::vector<ChordSectionRecord>{{a, {1}}, {b, {2}}, {c, {3}}}));
}

} // namespace

namespace {

// The web dialog run modally on cell answers, as a session drives it.
class LatticeSectionAnswers : public LatticeSectionDialogs {
protected:
    static void Queue(Answer answer) { host::testing::queueAnswer(std::move(answer)); }
    static Answer Cell(int id, int row, int col, const std::string& text) {
        return Answer::cell(Answer::Kind::Cell, id, row, col, text);
    }
    // The whole session has to be queued before the call and end with an Ok for the web dialog,
    // since IDOK is expected. The results come back by list, index 0 for list 1.
    std::array<std::vector<KX_ID>, 4> RunWeb() {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_TrussColumnSectionAssign dlg(L"矩形格构柱腹杆截面", lists[0], lists[1], lists[2], lists[3],
                                              nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        std::array<std::vector<KX_ID>, 4> result;
        dlg.GetResult(result[0], result[1], result[2], result[3]);
        return result;
    }
};

TEST_F(LatticeSectionAnswers, CellAnswersChooseInTheGridAndInTheColumnEditorThatAHeadingDoubleClickOpens) {
    Queue(Cell(IDC_TCSECTION_GRID, 2, 1, "L50X5")); // a choice cell: the item is chosen in its list
    Queue(Cell(IDC_TCSECTION_GRID, 3, 2, "#0"));    // the first item of the list
    // Row 0 is the heading row; the double-click opens the column editor for column 4. The answers
    // after it go to that editor as the topmost dialog until the first Ok closes it.
    Queue(Answer::cell(Answer::Kind::CellDoubleClick, IDC_TCSECTION_GRID, 0, 4));
    Queue(Answer::make(Answer::Kind::Click, IDC_ARRAYCOL_ADD)); // the column editor is on top now
    Queue(Cell(IDC_ARRAYCOL_GRID, 1, 0, "1"));                  // a text cell: typed over and Enter
    Queue(Cell(IDC_ARRAYCOL_GRID, 1, 1, "D20"));
    Queue(Answer::make(Answer::Kind::Ok)); // the column editor
    Queue(Answer::make(Answer::Kind::Ok)); // the web dialog
    const auto result = RunWeb();
    EXPECT_EQ(result[0], (std::vector<KX_ID>{a, c, c}));
    // The answer #0 takes whatever comes first in the choices, so the expected name is read from
    // the same list. FindByName works here because OK has made the section.
    const KX_ID first = Mgr().FindByName(miru::sectionassign::MemberChoices().front());
    EXPECT_EQ(result[1], (std::vector<KX_ID>{a, b, first}));
    EXPECT_EQ(result[3], (std::vector<KX_ID>{Mgr().FindByName("D20"), b, c}));
    // The streamed front() is evaluated on failure alone, when the vector has an element; the
    // macro skips it on success.
    EXPECT_TRUE(host::testing::unusableAnswers().empty()) << host::testing::unusableAnswers().front();
    EXPECT_FALSE(host::testing::hasAnswer());
}

TEST_F(LatticeSectionAnswers, CellAnswersTheGridCannotTakeAreUnusableAndChangeNothing) {
    // The grid has rows 0 to 3 and columns 0 to 4, so row 4 and column 5 lie just past the edges.
    // Each text is the ending of the message that the host records for that answer.
    const struct {
        Answer answer;
        const char* why; // after "cell (R, C) of control 10237 of dialog 161 ..." or the answer
    } cases[] = {
        {Cell(IDC_TCSECTION_GRID, 1, 0, "5"), "is read-only"},
        {Cell(IDC_TCSECTION_GRID, 0, 1, "x"), "is a heading, which takes no text"},
        {Cell(IDC_TCSECTION_GRID, 4, 1, "L50X5"), "has no cell (4, 1): it has 4 rows and 5 columns"},
        {Cell(IDC_TCSECTION_GRID, 1, 5, "L50X5"), "has no cell (1, 5): it has 4 rows and 5 columns"},
        {Cell(IDC_TCSECTION_GRID, 1, 1, "没有这个截面"), "has no item \"没有这个截面\""},
        {Answer::cell(Answer::Kind::CellClick, IDC_TCSECTION_GRID, 9, 0),
         "has no cell (9, 0): it has 4 rows and 5 columns"},
    };
    for (const auto& c : cases)
        Queue(c.answer);
    // An unusable answer is noted and skipped, so the dialog still reaches this Ok and returns its
    // lists unchanged.
    Queue(Answer::make(Answer::Kind::Ok));
    const auto result = RunWeb();
    for (std::size_t i = 0; i < result.size(); ++i)
        EXPECT_EQ(result[i], lists[i]) << i;
    const auto& unusable = host::testing::unusableAnswers();
    // ASSERT, because the loop indexes cases by the position of the message; both follow the queue
    // order.
    ASSERT_EQ(unusable.size(), std::size(cases));
    for (std::size_t i = 0; i < unusable.size(); ++i) {
        EXPECT_EQ(unusable[i].rfind(host::testing::answerText(cases[i].answer) + ": ", 0), 0u)
            << unusable[i];
        EXPECT_NE(unusable[i].find("control 10237 of dialog 161"), std::string::npos) << unusable[i];
        EXPECT_EQ(unusable[i].substr(unusable[i].size() - std::strlen(cases[i].why)), cases[i].why)
            << unusable[i];
    }
    EXPECT_FALSE(host::testing::hasAnswer());
}

} // namespace
