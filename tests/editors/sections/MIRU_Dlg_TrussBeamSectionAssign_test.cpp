// The truss-beam section dialog as a user drives it: the chord lists and the panel grid, the column editor
// opened from a heading, the column-modify box, sections defined on the spot, OK and Cancel.
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/win/user.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#include "tests/editors/sections/MIRU_Dlg_SectionGrid_fixture.h"

namespace {

using host::testing::Answer;

// Opens the truss-beam section dialog with two chord sections and five lists of three panels each,
// edits it like a user and reads the outcome through GetResult. Grid row r is panel r-1, and the
// columns do not follow the list order: list 1 is column 2, list 3 is column 4 and list 5 is
// column 5. Choices stay names in the dialog until OnOK turns them into section ids; Cancel leaves
// the incoming ids as the result. These headings name the six columns, the panel number first.
const std::vector<CString> kRectHeadings = {L"序号", L"立面立杆", L"平面立杆", L"立面斜杆", L"平面斜杆", L"内腹杆"};

class TrussBeamSectionDialog : public SectionGridTest {
protected:
    void SetUp() override {
        SectionGridTest::SetUp();
        chord = Library("D325X16.0");
        a = Library("L70X6");
        b = Library("L63X5");
        // The outer panels share a section and the middle one differs, so a changed row stands out
        // against L70X6, L63X5, L70X6.
        for (auto& list : lists) list = {a, b, a};
    }
    void TearDown() override {
        // A dialog object can outlive its window, hence the check of the handle as well. The
        // window goes before the base TearDown releases the managers.
        if (m_dlg && m_dlg->GetSafeHwnd()) m_dlg->DestroyWindow();
        m_dlg.reset();
        SectionGridTest::TearDown();
    }
    MIRU_Dlg_TrussBeamSectionAssign& Open() {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        // Opening again within a test builds the new dialog first and then destroys the old
        // object, as unique_ptr assignment does; both start from the same lists.
        m_dlg = std::make_unique<MIRU_Dlg_TrussBeamSectionAssign>(L"矩形桁架梁", chord, chord, lists[0], lists[1],
                                                                  lists[2], lists[3], lists[4], kRectHeadings, nullptr);
        EXPECT_TRUE(m_dlg->Create(IDD_MIRU_TRUSSBEAMSECTIONASSIGN, nullptr));
        m_dlg->ShowWindow(SW_SHOW);
        return *m_dlg;
    }
    HWND Hwnd() const { return m_dlg->GetSafeHwnd(); }
    CGridCtrl& Grid() { return m_dlg->Grid(); }
    host::win::ControlView View(int id) const {
        for (const host::win::ControlView& v : host::win::controlsOf(Hwnd()))
            if (v.id == id) return v;
        return {};
    }
    // A double-click on a heading cell of the grid.
    void DoubleClickHeading(int col) {
        CRect cell;
        ASSERT_TRUE(Grid().GetCellRect(0, col, &cell));
        // The messages carry client coordinates of the grid, so the cell's centre is used as it
        // is. The full down, up, double-click, up sequence is what Windows sends for a
        // double-click.
        const CPoint at = cell.CenterPoint();
        ::SendMessage(Grid().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(Grid().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ::SendMessage(Grid().GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(Grid().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        host::testing::pumpMessages();
    }
    struct Result {
        KX_ID top, bottom;
        std::vector<KX_ID> l1, l2, l3, l4, l5;
    };
    Result Get() const {
        Result r;
        r.top = r.bottom = KX_ID();
        m_dlg->GetResult(r.top, r.bottom, r.l1, r.l2, r.l3, r.l4, r.l5);
        return r;
    }

    KX_ID chord, a, b;
    std::array<std::vector<KX_ID>, 5> lists;
    std::unique_ptr<MIRU_Dlg_TrussBeamSectionAssign> m_dlg;
};

TEST_F(TrussBeamSectionDialog, ShowsOneRowPerPanelNumberedFromZero) {
    lists[0][2] = b;  // list 1 panel 2: shown in grid column 2
    Open();
    EXPECT_EQ(host::win::textOf(Hwnd()), L"矩形桁架梁");
    ASSERT_EQ(Grid().GetRowCount(), 4);
    ASSERT_EQ(Grid().GetColumnCount(), 6);
    EXPECT_EQ(Column(Grid(), 0), (std::vector<std::string>{"序号", "0", "1", "2"}));
    EXPECT_EQ(Column(Grid(), 2), (std::vector<std::string>{"平面立杆", "L70X6", "L63X5", "L63X5"}));
    EXPECT_EQ(Column(Grid(), 1), (std::vector<std::string>{"立面立杆", "L70X6", "L63X5", "L70X6"}));
    EXPECT_FALSE(Grid().IsCellEditable(1, 0));
    EXPECT_EQ(Grid().GetColumnWidth(0), 50);
    const host::win::ControlView top = View(IDC_TBSECTION_TOPCHORD);
    // The chord lists offer pipes first and then angles; a solid rod such as D20 is chosen in the
    // panel cells.
    std::vector<std::string> choices = Mgr().GetCirclePipeNames();
    for (const std::string& n : Mgr().GetAngleNames()) choices.push_back(n);
    EXPECT_EQ(top.items, choices);
    ASSERT_GE(top.selected, 0);
    EXPECT_EQ(top.items[static_cast<std::size_t>(top.selected)], "D325X16.0");
}

TEST_F(TrussBeamSectionDialog, AnInvalidIdKeepsItsRowAndComesBackUnchanged) {
    const KX_ID gone = Library("L50X5");
    // Deleting the section leaves an id that no longer resolves. The cell shows an empty name, yet
    // OK must hand back this same id, not a new or cleared one, so an untouched panel keeps its
    // value.
    Mgr().Delete(gone);
    lists[2][1] = gone;
    Open();
    EXPECT_EQ(Grid().GetRowCount(), 4);
    EXPECT_EQ(Text(Grid(), 2, 4), "") << "list 3 is grid column 4";
    const std::size_t sections = Mgr().GetSectionIDs().size();
    m_dlg->OnOK();
    const Result r = Get();
    EXPECT_EQ(r.top, chord);
    EXPECT_EQ(r.l3, lists[2]);
    EXPECT_EQ(r.l1, lists[0]);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections) << "no section made up for the empty name";
}

TEST_F(TrussBeamSectionDialog, OkTakesTheGridAndCancelDoesNot) {
    Open();
    ChooseInCell(Grid(), 1, 2, L"D20");
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_TBSECTION_BOTTOMCHORD, L"L70X6"));
    const std::size_t sections = Mgr().GetSectionIDs().size();
    m_dlg->EndDialog(IDCANCEL);
    Result r = Get();
    EXPECT_EQ(r.l1, lists[0]) << "grid edits are not stored by Cancel";
    EXPECT_EQ(r.bottom, chord);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), sections) << "a cancelled choice makes no section";

    Open();
    ChooseInCell(Grid(), 1, 2, L"D20");
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_TBSECTION_BOTTOMCHORD, L"L70X6"));
    m_dlg->OnOK();
    r = Get();
    MIRU_ObjPtr<MIRU_SectionCircleSolid> solid(r.l1[0]);
    ASSERT_NE(solid.Ptr(), nullptr) << "a library name becomes its section";
    EXPECT_EQ(solid->GetSectionName(), "D20");
    // L70X6 already exists in the document, so OK finds its id a; D20 came from the library and
    // had to be made.
    EXPECT_EQ(r.bottom, a);
    EXPECT_EQ(r.top, chord);
}

TEST_F(TrussBeamSectionDialog, ColumnModifyBoxSetsTheFlagOfEveryDataCell) {
    Open();
    EXPECT_EQ(Grid().GetCell(1, 1)->GetColumnModify(), 0);
    // The box sets a flag in each data cell, and a later choice in a flagged cell is copied along
    // its column. With it on, row 2 fills rows 1 to 3 with D20; with it off, L63X5 changes row 1
    // alone.
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_TBSECTION_COLUMNMODIFY, true));
    for (int row = 1; row < 4; ++row)
        for (int col = 1; col < 6; ++col) EXPECT_EQ(Grid().GetCell(row, col)->GetColumnModify(), 1) << row << col;
    EXPECT_EQ(Grid().GetCell(0, 1)->GetColumnModify(), 0);
    // A choice in row 2 of column 4 goes into every row of that column.
    ChooseInCell(Grid(), 2, 4, L"D20");
    EXPECT_EQ(Column(Grid(), 4), (std::vector<std::string>{"平面斜杆", "D20", "D20", "D20"}));
    EXPECT_EQ(Column(Grid(), 3), (std::vector<std::string>{"立面斜杆", "L70X6", "L63X5", "L70X6"}));
    ASSERT_TRUE(host::win::userCheck(Hwnd(), IDC_TBSECTION_COLUMNMODIFY, false));
    EXPECT_EQ(Grid().GetCell(2, 4)->GetColumnModify(), 0);
    ChooseInCell(Grid(), 1, 4, L"L63X5");
    EXPECT_EQ(Column(Grid(), 4), (std::vector<std::string>{"平面斜杆", "L63X5", "D20", "D20"}));
}

TEST_F(TrussBeamSectionDialog, TheColumnEditorOfAHeadingSetsPanelsOfItsList) {
    Open();
    DoubleClickHeading(2);
    MIRU_Dlg_ArrayColModify* editor = m_dlg->ColumnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(host::win::textOf(editor->GetSafeHwnd()), L"矩形桁架梁：平面立杆");
    EXPECT_EQ(host::win::textOf(::GetDlgItem(editor->GetSafeHwnd(), IDC_ARRAYCOL_RANGE)), L"可修改节点区间：0～2");
    // The tag is the grid column the editor was opened for, which ties its reply to the right
    // list.
    EXPECT_EQ(editor->Tag(), 2);
    ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
    // Column 0 of the editor takes the panel number as the grid shows it, from 0. Panel 1 is
    // therefore grid row 2 and index 1 of the list, where D20 replaces L63X5.
    EditCell(editor->Grid(), 1, 0, L"1");
    ChooseInCell(editor->Grid(), 1, 1, L"D20");
    editor->OnOK();
    EXPECT_EQ(Column(Grid(), 2), (std::vector<std::string>{"平面立杆", "L70X6", "D20", "L70X6"}));
    EXPECT_EQ(m_dlg->Params().lists[0].names[1], "D20");
    // A double-click on the number column opens nothing new.
    DoubleClickHeading(0);
    // The editor object is still held after its OK, so the unchanged pointer shows that no second
    // one was made.
    EXPECT_EQ(m_dlg->ColumnEditor(), editor);
}

// The column editor's reply refills the grid from the stored names: choices made in the grid and the chord
// lists before it are kept, beside the editor's own column.
TEST_F(TrussBeamSectionDialog, EditsMadeBeforeTheColumnEditorsOkSurviveItsRefill) {
    Open();
    // Three edits that the column editor will not set: panel 2 of list 5, panel 0 of list 1 and
    // the top chord. They have to be stored as names before the refill, or it would bring back the
    // values from opening.
    ChooseInCell(Grid(), 3, 5, L"L63X5");
    ChooseInCell(Grid(), 1, 2, L"L63X5");
    ASSERT_TRUE(host::win::userChoose(Hwnd(), IDC_TBSECTION_TOPCHORD, L"L70X6"));
    DoubleClickHeading(2);
    MIRU_Dlg_ArrayColModify* editor = m_dlg->ColumnEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
    EditCell(editor->Grid(), 1, 0, L"2");
    ChooseInCell(editor->Grid(), 1, 1, L"D20");
    editor->OnOK();
    EXPECT_EQ(Column(Grid(), 5), (std::vector<std::string>{"内腹杆", "L70X6", "L63X5", "L63X5"}));
    // By row: L63X5 chosen in the grid, L63X5 from opening, D20 from the editor for panel 2.
    EXPECT_EQ(Column(Grid(), 2), (std::vector<std::string>{"平面立杆", "L63X5", "L63X5", "D20"}));
    const host::win::ControlView top = View(IDC_TBSECTION_TOPCHORD);
    ASSERT_GE(top.selected, 0);
    EXPECT_EQ(top.items[static_cast<std::size_t>(top.selected)], "L70X6");
    m_dlg->OnOK();
    const Result r = Get();
    EXPECT_EQ(r.top, a);
    EXPECT_EQ(r.l5, (std::vector<KX_ID>{a, b, b}));
    EXPECT_EQ(r.l1[0], b);
    EXPECT_EQ(r.l1[2], Mgr().FindByName("D20"));
}

TEST_F(TrussBeamSectionDialog, SectionsDefinedOnTheSpotJoinTheChoicesAndEditsSurvive) {
    host::testing::CallLogScope recordCalls;
    Open();
    ChooseInCell(Grid(), 3, 5, L"L63X5");
    // The click on the define button runs the section definition dialog modally inside it, so its
    // answers are queued first; the last one closes that dialog, not this one.
    host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, IDC_SECTIONDEF_KIND, "实心圆钢"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, IDC_SECTIONDEF_NAMES, "D20"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Click, IDC_SECTIONDEF_COPY));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    const std::size_t aborts = host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator");
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_TBSECTION_DEFINE));
    EXPECT_EQ(host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"), aborts + 1);
    EXPECT_TRUE(Mgr().IsUserSection("D20_1"));
    EXPECT_EQ(Text(Grid(), 3, 5), "L63X5") << "the edit made before survives the refill";
    EXPECT_EQ(m_dlg->Params().lists[4].names[2], "L63X5");
}

// Driven modally: the chord choice and OK reach the result.
TEST_F(TrussBeamSectionDialog, RunsModally) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_TrussBeamSectionAssign dlg(L"三角形桁架梁", chord, chord, lists[0], lists[1], lists[2], lists[3],
                                        lists[4], kRectHeadings, nullptr);
    host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, IDC_TBSECTION_TOPCHORD, "L63X5"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    // The result is read after DoModal has closed the window, so it cannot depend on the controls.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    KX_ID top, bottom;
    std::vector<KX_ID> l1, l2, l3, l4, l5;
    dlg.GetResult(top, bottom, l1, l2, l3, l4, l5);
    EXPECT_EQ(top, b);
    EXPECT_EQ(bottom, chord);
    EXPECT_EQ(l5, lists[4]);
}

} // namespace
