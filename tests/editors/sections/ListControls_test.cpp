// The list controls of the section definition dialog: the in-place cell editor with read-only columns and
// a cell tooltip, and the list box that draws each name in its own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/win/user.h"
#include "platform.h"
#include "editors/sections/ColorListBox.h"
#include "editors/sections/ListCtrlEdit.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#include "tests/sections/MIRU_Section_fixture.h"

namespace {

// The controls live in a section definition dialog opened for pipes, which binds both. The tests read the
// calls the dialog made while it was made, so the call log is on from the start.
class ListControls : public SectionTest {
protected:
    host::testing::CallLogScope m_recordCalls;
    void SetUp() override {
        SectionTest::SetUp();
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        m_dlg = std::make_unique<MIRU_Dlg_SectionDef>(SectionType_CirclePipe, nullptr);
        ASSERT_TRUE(m_dlg->Create(IDD_MIRU_SECTIONDEF, nullptr));
        m_dlg->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        m_dlg->DestroyWindow();
        m_dlg.reset();
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << v;
        SectionTest::TearDown();
    }
    CListCtrlEdit& List() { return m_dlg->ParamList(); }
    CColorListBox& Names() { return m_dlg->NameList(); }

    static std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> calls;
        for (const std::string& c : host::testing::callLog())
            if (c.rfind(prefix, 0) == 0) calls.push_back(c);
        return calls;
    }

    // Draws entry `index` of the name list with the action and state, and gives the recorded calls.
    std::vector<std::string> Draw(int index, UINT action, UINT state) {
        CClientDC dc(&Names());
        DRAWITEMSTRUCT dis{};
        dis.CtlType = 2;
        dis.CtlID = IDC_SECTIONDEF_NAMES;
        dis.itemID = static_cast<UINT>(index);
        dis.itemAction = action;
        dis.itemState = state;
        dis.hwndItem = Names().GetSafeHwnd();
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = {0, 16, 90, 32};
        dis.itemData = index >= 0 ? Names().GetItemData(index) : 0;
        m_dlg->SendMessage(WM_DRAWITEM, IDC_SECTIONDEF_NAMES, reinterpret_cast<LPARAM>(&dis));
        return dc.Log();
    }
    static bool Has(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    }

    std::unique_ptr<MIRU_Dlg_SectionDef> m_dlg;
};

TEST_F(ListControls, AClickOnAnEditableCellOpensTheEditorAndLeavingItStoresTheText) {
    List().RemoveReadOnlyColumn(1);
    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, 2, 1));
    CEdit* editor = List().Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetDlgCtrlID(), kListCtrlEditEditorId);
    EXPECT_TRUE(editor->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), editor);
    CString shown;
    editor->GetWindowText(shown);
    EXPECT_EQ(shown, List().GetItemText(2, 1));
    editor->SetWindowText(L"7.5");
    m_dlg->GetDlgItem(IDC_SECTIONDEF_KIND)->SetFocus();
    EXPECT_FALSE(editor->IsWindowVisible());
    EXPECT_EQ(List().GetItemText(2, 1), CString(L"7.5"));
}

TEST_F(ListControls, ReadOnlyColumnsOpenNoEditor) {
    List().RemoveReadOnlyColumn(1);
    List().AddReadOnlyColumn(1);
    List().AddReadOnlyColumn(1);
    List().RemoveReadOnlyColumn(1);
    EXPECT_FALSE(List().IsReadOnlyColumn(1)) << "a column is listed once";
    List().AddReadOnlyColumn(1);
    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, 1, 1));
    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, 1, 0));
    EXPECT_EQ(List().Editor(), nullptr);
}

TEST_F(ListControls, TheTooltipShowsTheHoveredCellOrTheHint) {
    host::testing::clearAnswers();
    const std::size_t before = host::testing::callLog().size();
    // Over the second column of row 0, then above the rows (the header), then the header again.
    List().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(List().GetColumnWidth(0) + 5, 25));
    List().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    List().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    std::vector<std::string> tips;
    const std::vector<std::string>& log = host::testing::callLog();
    for (std::size_t i = before; i < log.size(); ++i)
        if (log[i].rfind("ToolTip.UpdateTipText", 0) == 0) tips.push_back(log[i]);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NE(tips[0].find("\"" + WStrToAStr(std::wstring(static_cast<const wchar_t*>(List().GetItemText(0, 1)))) + "\""),
              std::string::npos)
        << tips[0];
    EXPECT_NE(tips[1].find("请单击某个单元格进行编辑"), std::string::npos) << tips[1];
    EXPECT_FALSE(Calls("ToolTip.Create").empty());
    EXPECT_FALSE(Calls("ToolTip.SetDelayTime(3,500)").empty()) << host::testing::callLog().back();
}

TEST_F(ListControls, NamesAreDrawnInTheirColourUnlessSelected) {
    // A user pipe at the end of the list, drawn blue.
    Names().AddColorString(L"P1", kUserSectionColour);
    const int user = Names().GetCount() - 1;
    const std::vector<std::string> plain = Draw(user, 0x1, 0);
    // The recording writes colours as #RRGGBB: COLORREF 0xFF0000 is blue.
    EXPECT_EQ(plain, (std::vector<std::string>{"GetDC()", "SetBkMode(1)", "SetTextColor(#0000FF)",
                                               "DrawText(\"P1\",0,16,90,32,0x24)", "SetTextColor(#000000)",
                                               "SetBkMode(2)"}));
    const std::vector<std::string> selected = Draw(user, 0x1, 0x1);
    EXPECT_FALSE(Has(selected, "SetTextColor(#0000FF)"));
    EXPECT_TRUE(Has(selected, "FillSolidRect"));
    const std::vector<std::string> none = Draw(-1, 0x1, 0);
    EXPECT_EQ(none.size(), 2u);
    EXPECT_TRUE(Has(none, "DrawFocusRect"));
}

} // namespace

// The hover cell and the editor's place follow the list view's own cell layout on every row, not only on
// the first: the tooltip over a later row names that row's text, and the editor covers that row's cell.
TEST_F(ListControls, HoverAndEditorFollowTheListsCellsOnLaterRows) {
    List().RemoveReadOnlyColumn(1);
    const int last = List().GetItemCount() - 1;
    ASSERT_GE(last, 2);
    CRect cell;
    ASSERT_TRUE(List().GetSubItemRect(last, 1, LVIR_LABEL, cell));
    const std::size_t before = host::testing::callLog().size();
    List().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.bottom - 2));
    const std::string expected =
        "\"" + WStrToAStr(std::wstring(static_cast<const wchar_t*>(List().GetItemText(last, 1)))) + "\"";
    bool named = false;
    const std::vector<std::string>& log = host::testing::callLog();
    for (std::size_t i = before; i < log.size(); ++i)
        if (log[i].rfind("ToolTip.UpdateTipText", 0) == 0) named = log[i].find(expected) != std::string::npos;
    EXPECT_TRUE(named) << "the tip names the hovered cell of row " << last;

    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, last, 1));
    ASSERT_NE(List().Editor(), nullptr);
    CRect placed;
    List().Editor()->GetWindowRect(&placed);
    List().ScreenToClient(&placed);
    EXPECT_EQ(placed, cell);
}

namespace {

// A click on another cell while the editor is open first ends the open edit: its text goes to the cell it
// was opened on, and the editor then shows the clicked cell's text.
TEST_F(ListControls, AClickOnAnotherCellStoresTheOpenEditFirst) {
    List().RemoveReadOnlyColumn(1);
    const CString below = List().GetItemText(1, 1);
    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, 2, 1));
    CEdit* editor = List().Editor();
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText(L"7.5");
    ASSERT_TRUE(host::win::userClickRow(m_dlg->GetSafeHwnd(), IDC_SECTIONDEF_PARAMS, 1, 1));
    EXPECT_EQ(List().GetItemText(2, 1), CString(L"7.5"));
    EXPECT_EQ(List().GetItemText(1, 1), below);
    CString shown;
    editor->GetWindowText(shown);
    EXPECT_EQ(shown, below);
    EXPECT_EQ(List().EditItem(), 1);
}

} // namespace

namespace {

TEST_F(ListControls, ACellAnswerTypesIntoTheEditorAClickOpensAndTheEditEndsWithIt) {
    List().RemoveReadOnlyColumn(1);
    const HWND dlg = m_dlg->GetSafeHwnd();
    EXPECT_TRUE(host::win::applyAnswer(dlg, host::testing::Answer::cell(host::testing::Answer::Kind::Cell,
                                                                        IDC_SECTIONDEF_PARAMS, 2, 1, "7.5")));
    // The editor, which ends only when it loses the focus, is no longer shown and the cell holds the text.
    ASSERT_NE(List().Editor(), nullptr);
    EXPECT_FALSE(List().Editor()->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), &List());
    EXPECT_EQ(List().GetItemText(2, 1), CString(L"7.5"));
    EXPECT_TRUE(host::testing::unusableAnswers().empty());
}

TEST_F(ListControls, ACellAnswerOnAReadOnlyColumnOrOutsideTheRowsIsUnusable) {
    List().AddReadOnlyColumn(1);
    const HWND dlg = m_dlg->GetSafeHwnd();
    const CString before = List().GetItemText(1, 1);
    using host::testing::Answer;
    EXPECT_FALSE(
        host::win::applyAnswer(dlg, Answer::cell(Answer::Kind::Cell, IDC_SECTIONDEF_PARAMS, 1, 1, "9")));
    const int rows = List().GetItemCount();
    EXPECT_FALSE(
        host::win::applyAnswer(dlg, Answer::cell(Answer::Kind::Cell, IDC_SECTIONDEF_PARAMS, rows, 1, "9")));
    EXPECT_EQ(List().GetItemText(1, 1), before);
    EXPECT_EQ(List().Editor(), nullptr);
    const std::string list = "control 10057 of dialog " + std::to_string(IDD_MIRU_SECTIONDEF) + " \"" +
                             WStrToAStr(host::win::textOf(dlg)) + "\"";
    EXPECT_EQ(host::testing::unusableAnswers(),
              (std::vector<std::string>{"cell 10057 1 1 \"9\": cell (1, 1) of " + list + " opened no editor",
                                        "cell 10057 " + std::to_string(rows) + " 1 \"9\": " + list +
                                            " has no cell (" + std::to_string(rows) + ", 1): it has " +
                                            std::to_string(rows) + " rows and " +
                                            std::to_string(List().GetColumnCount()) + " columns"}));
}

} // namespace
