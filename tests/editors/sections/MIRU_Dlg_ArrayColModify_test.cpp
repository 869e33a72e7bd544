// The column editor as its opener sees it: node lists typed into the grid, the checks with their
// messages, and the results handed over in WM_ARRAYCOLMODIFY from inside OK.
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridCellComboEx.h"
#include "host/win/user.h"
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#include "tests/editors/sections/MIRU_Dlg_SectionGrid_fixture.h"

namespace {

// An opening dialog: records the tags and the results it reads inside the message.
class Opener : public CDialogEx {
public:
    // The section definition template just supplies a window that can receive the message; none of
    // its controls are used here.
    Opener() : CDialogEx(IDD_MIRU_SECTIONDEF, nullptr) {}
    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
    std::vector<int> tags;
    std::map<int, CString> texts;
    std::map<int, int> images;

protected:
    // The tag travels in both message parameters. The results are copied while the message is
    // being handled, because the static maps are emptied by Cancel or by the next editor.
    afx_msg LRESULT OnArrayColModify(WPARAM tag, LPARAM other) {
        EXPECT_EQ(tag, static_cast<WPARAM>(other));
        tags.push_back(static_cast<int>(tag));
        texts = MIRU_Dlg_ArrayColModify::GetTextResults();
        images = MIRU_Dlg_ArrayColModify::GetIntResults();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Opener, CDialogEx)
    ON_MESSAGE(WM_ARRAYCOLMODIFY, &Opener::OnArrayColModify)
END_MESSAGE_MAP()

class ArrayColModifyDialog : public SectionGridTest {
protected:
    void SetUp() override {
        SectionGridTest::SetUp();
        // Dialog templates are looked up in the current module's resources, so the module state
        // has to be switched before Create. The macro restores the former state when the scope
        // ends.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        ASSERT_TRUE(m_opener.Create(IDD_MIRU_SECTIONDEF, nullptr));
    }
    // The order matters: the editor's window goes first, then its object, then the opener it
    // reports to. The handle check covers tests that fail before an editor has a window.
    void TearDown() override {
        if (m_editor && m_editor->GetSafeHwnd()) m_editor->DestroyWindow();
        m_editor.reset();
        m_opener.DestroyWindow();
        SectionGridTest::TearDown();
    }
    // The tests give min before max, but the call below takes max first. The 3 is the tag that
    // comes back in WM_ARRAYCOLMODIFY.
    MIRU_Dlg_ArrayColModify& Open(int mode, int min = 1, int max = 10, std::vector<int> bitmaps = {}) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_OpenArrayColModify(m_editor, &m_opener, L"矩形桁架梁：立面斜杆", max, min, 3, std::move(bitmaps),
                                {L"L70X6", L"L63X5"}, mode);
        return *m_editor;
    }
    // Valid only after Open, since m_editor is dereferenced unchecked.
    CGridCtrl& Grid() { return m_editor->Grid(); }
    HWND Hwnd() { return m_editor->GetSafeHwnd(); }
    void AddRows(int n) {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with
        // fewer rows.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_ARRAYCOL_ADD));
    }

    Opener m_opener;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_editor;
};

TEST_F(ArrayColModifyDialog, OpensModelessWithItsTitleRangeAndHeadings) {
    Open(ArrayColModify_Choice);
    EXPECT_TRUE(m_editor->IsWindowVisible());
    EXPECT_EQ(host::win::textOf(Hwnd()), L"矩形桁架梁：立面斜杆");
    EXPECT_EQ(host::win::textOf(::GetDlgItem(Hwnd(), IDC_ARRAYCOL_RANGE)), L"可修改节点区间：1～10");
    // The heading is row 0 and counts as a row, so an editor without data reports 1 and data rows
    // start at index 1.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetColumnCount(), 2);
    EXPECT_EQ(Column(Grid(), 0), (std::vector<std::string>{"节点"}));
    EXPECT_EQ(Text(Grid(), 0, 1), "值");
    EXPECT_EQ(Grid().GetColumnWidth(1), 80);
    EXPECT_TRUE(Grid().GetListMode());
}

TEST_F(ArrayColModifyDialog, NewChoiceRowsStartWithTheFirstChoice) {
    Open(ArrayColModify_Choice);
    AddRows(2);
    EXPECT_EQ(Grid().GetRowCount(), 3);
    // The value is filled in at once while the node stays blank; L70X6 is the first of the two
    // choices passed by Open.
    EXPECT_EQ(Column(Grid(), 1), (std::vector<std::string>{"值", "L70X6", "L70X6"}));
    EXPECT_EQ(Column(Grid(), 0), (std::vector<std::string>{"节点", "", ""}));
}

TEST_F(ArrayColModifyDialog, NodeListsOutOfRangeOrTakenAreClearedWithAMessage) {
    Open(ArrayColModify_Choice);
    AddRows(2);
    EditCell(Grid(), 1, 0, L"4,6");
    EditCell(Grid(), 2, 0, L"0");
    // A refused text is wiped from the cell, so the next edit starts from an empty node list.
    EXPECT_EQ(Text(Grid(), 2, 0), "");
    EditCell(Grid(), 2, 0, L"11");
    EditCell(Grid(), 2, 0, L"1-100000000");
    // The range 2-4 lies within 1 to 10 but contains node 4, which row 1 already holds.
    EditCell(Grid(), 2, 0, L"2-4");
    EXPECT_EQ(Text(Grid(), 2, 0), "");
    // The accepted text stays as typed, full-width tilde included; it is not rewritten as a list
    // of nodes.
    EditCell(Grid(), 2, 0, L"7～10");
    EXPECT_EQ(Column(Grid(), 0), (std::vector<std::string>{"节点", "4,6", "7～10"}));
    const std::string range = Box("填写的节点号超出可修改节点号范围，请修改！");
    // One message per refused edit, in order: 0, 11 and 1-100000000 break the range, then 2-4
    // repeats a node. The two accepted edits add none.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{range, range, range, Box("某节点号已存在别的行，请修改！")}));
}

TEST_F(ArrayColModifyDialog, OkHandsTheResultsToTheOpenerFromInsideOk) {
    Open(ArrayColModify_Choice);
    AddRows(3);
    EditCell(Grid(), 1, 0, L"1-3");
    // Row 3 is left without a node, so its preset L70X6 must not show up in the results.
    EditCell(Grid(), 2, 0, L"5");
    ChooseInCell(Grid(), 2, 1, L"L63X5");
    m_editor->OnOK();
    // The tag is checked straight after OnOK with no message loop in between, so the message must
    // be sent and handled before OnOK returns.
    EXPECT_EQ(m_opener.tags, (std::vector<int>{3}));
    EXPECT_EQ(m_opener.texts,
              (std::map<int, CString>{{1, L"L70X6"}, {2, L"L70X6"}, {3, L"L70X6"}, {5, L"L63X5"}}));
    EXPECT_FALSE(m_editor->IsWindowVisible()) << "the editor hides; its opener deletes it later";
    EXPECT_EQ(MIRU_Dlg_ArrayColModify::GetTextResults().size(), 4u) << "the results outlive the message";
}

TEST_F(ArrayColModifyDialog, CancelAndANewEditorEmptyTheResults) {
    Open(ArrayColModify_Choice);
    AddRows(1);
    EditCell(Grid(), 1, 0, L"2");
    m_editor->OnOK();
    ASSERT_EQ(MIRU_Dlg_ArrayColModify::GetTextResults().size(), 1u);
    // Opening is enough to drop the earlier results; the second editor needs neither OK nor Cancel
    // for that.
    Open(ArrayColModify_Choice);
    EXPECT_TRUE(MIRU_Dlg_ArrayColModify::GetTextResults().empty());
    AddRows(1);
    EditCell(Grid(), 1, 0, L"2");
    m_editor->OnOK();
    // Cancel runs here after OK on the same editor, and it still discards what that OK stored. The
    // two tags below come from the two OK calls.
    m_editor->OnCancel();
    EXPECT_TRUE(MIRU_Dlg_ArrayColModify::GetTextResults().empty());
    EXPECT_EQ(m_opener.tags.size(), 2u) << "Cancel sends nothing";
}

TEST_F(ArrayColModifyDialog, PictureRowsStartAtPictureZero) {
    Open(ArrayColModify_Picture, 0, 5, {116, 117});
    AddRows(1);
    EXPECT_EQ(Grid().GetItemImage(1, 1), 0);
    auto* pictures = dynamic_cast<GridCellComboEx*>(Grid().GetCell(1, 1));
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->GetBitmapIds(), (std::vector<int>{116, 117}));
    EXPECT_EQ(pictures->GetItemWidth(), 20.0);
    EXPECT_EQ(pictures->GetImageValue(), 1);
    EXPECT_NE(Grid().GetColumnImageList(1), nullptr) << "the grid draws the value column's pictures";
    // Picture index 0 counts as a chosen value, so both nodes are reported although the picture
    // was not touched. Node 0 is allowed because this editor opens with 0 as its minimum.
    EditCell(Grid(), 1, 0, L"0,2");
    m_editor->OnOK();
    EXPECT_EQ(m_opener.images, (std::map<int, int>{{0, 0}, {2, 0}}));
    EXPECT_TRUE(m_opener.texts.empty());
}

TEST_F(ArrayColModifyDialog, DeleteNeedsADataRowSelected) {
    Open(ArrayColModify_Text);
    AddRows(2);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_ARRAYCOL_DELETE));
    // The click arrives but removes nothing without a selection: the heading and two data rows
    // remain.
    EXPECT_EQ(Grid().GetRowCount(), 3);
    // The selection covers both cells of the second data row; deleting it leaves the heading and
    // one data row.
    Grid().SetSelectedRange(2, 0, 2, 1);
    ASSERT_TRUE(host::win::userClick(Hwnd(), IDC_ARRAYCOL_DELETE));
    EXPECT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(Text(Grid(), 0, 0), "节点");
}

} // namespace
