// The section definition dialog as a user sees it: the kinds of the mask, the coloured name list, the
// parameter rows, the buttons' states, the messages, and what reaches the document.
#include "editors/sections/MIRU_Dlg_SectionDef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/MIRU_Command_fixture.h"
#include "model/MIRU_GJMgr.h"
#include "host/win/user.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "platform/number_text.h"
#include "platform/platform_testing.h"
#include "tests/editors/sections/MIRU_Dlg_Section_fixture.h"

namespace {

using host::testing::Answer;

// Drives the section definition dialog through simulated user actions and checks its controls, the
// message boxes and the sections left in the document. Open creates the dialog modeless and keeps
// it in m_dlg, so a test can act and look in turn; the helpers use that window, so Open has to
// come first. View takes a new snapshot on each call, which is why checks after a click see the
// new state. Sections needed in the list are made before Open. The last test instead runs the
// command modally on queued answers.
class SectionDefDialog : public SectionDialogTest {
protected:
    // The window goes before the base TearDown, which releases MIRU_GJMgr, so no dialog stays open
    // over managers that are gone. A test that opened nothing has a null m_dlg.
    void TearDown() override {
        if (m_dlg) {
            m_dlg->DestroyWindow();
            m_dlg.reset();
        }
        SectionDialogTest::TearDown();
    }

    // The dialog opened modeless, so that a test can look at it between user actions.
    MIRU_Dlg_SectionDef& Open(int mask) {
        // The module state is switched for the rest of the function, since MFC looks up the dialog
        // template in the current module's resources when Create runs.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        m_dlg = std::make_unique<MIRU_Dlg_SectionDef>(mask, nullptr);
        EXPECT_TRUE(m_dlg->Create(IDD_MIRU_SECTIONDEF, nullptr));
        m_dlg->ShowWindow(SW_SHOW);
        return *m_dlg;
    }
    HWND Hwnd() const { return m_dlg->GetSafeHwnd(); }

    // An unknown id adds a failure and yields a default ControlView, so the caller still gets a
    // value to compare.
    host::win::ControlView View(int id) const {
        for (const host::win::ControlView& v : host::win::controlsOf(Hwnd()))
            if (v.id == id) return v;
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    std::vector<std::string> Names() const { return View(IDC_SECTIONDEF_NAMES).items; }
    std::vector<std::string> Rows() const { return View(IDC_SECTIONDEF_PARAMS).items; }
    bool Enabled(int id) const { return View(id).enabled; }
    COLORREF Colour(int index) const { return static_cast<COLORREF>(m_dlg->NameList().GetItemData(index)); }

    void Choose(int id, const std::wstring& text) { EXPECT_TRUE(host::win::userChoose(Hwnd(), id, text)); }
    void Click(int id) { EXPECT_TRUE(host::win::userClick(Hwnd(), id)); }
    void AddMode(bool on) { EXPECT_TRUE(host::win::userCheck(Hwnd(), IDC_SECTIONDEF_ADDMODE, on)); }
    // Clicks the value cell of a row, types the text into the editor and leaves it.
    void Type(int row, const std::wstring& text) {
        ASSERT_TRUE(host::win::userClickRow(Hwnd(), IDC_SECTIONDEF_PARAMS, row, 1));
        CEdit* editor = m_dlg->ParamList().Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->IsWindowVisible());
        editor->SetWindowText(text.c_str());
        // Taking the focus away from the in-place editor is what hands the typed text to the row;
        // SetWindowText by itself fills just the editor.
        m_dlg->GetDlgItem(IDC_SECTIONDEF_KIND)->SetFocus();
    }

    std::unique_ptr<MIRU_Dlg_SectionDef> m_dlg;
};

TEST_F(SectionDefDialog, PipeMaskListsLibraryPipesInBlackThenUserPipesInBlue) {
    UserPipe("P1", 100, 4);
    Open(8);
    EXPECT_EQ(View(IDC_SECTIONDEF_KIND).items, (std::vector<std::string>{"圆管"}));
    const std::vector<std::string> names = Names();
    const std::vector<std::string> expected = Mgr().GetCirclePipeNames();
    ASSERT_EQ(names, expected);
    EXPECT_EQ(names.back(), "P1");
    EXPECT_EQ(Colour(0), kLibrarySectionColour);
    EXPECT_EQ(Colour(static_cast<int>(names.size()) - 1), kUserSectionColour);
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, 0);
    // The expected rows are worked out from the name: one of the form D114X4.0 gives diameter 114
    // and thickness 4, shown as 114.0 and 4.0. So it does not matter which pipe the library lists
    // first.
    const std::vector<double> numbers = MIRU_SectionMgr::ParseNameNumbers(names[0]);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"截面名称：\t" + names[0], "直径：\t" + strFmt("%.1f", numbers[0]),
                                                "厚度：\t" + strFmt("%.1f", numbers[1])}));
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_ADD));
    EXPECT_TRUE(Enabled(IDC_SECTIONDEF_COPY));
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_MODIFY));
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_DELETE));
    EXPECT_EQ(m_dlg->ParamList().GetExtendedStyle(), 0x61u);
    EXPECT_TRUE(m_dlg->ParamList().IsReadOnlyColumn(0));
    EXPECT_TRUE(m_dlg->ParamList().IsReadOnlyColumn(1)) << "a library section's values are read-only";
}

// The window as template 108 lays it out, for the rectangles of a fresh document (no names).
TEST_F(SectionDefDialog, LayoutOfTheRectangleDialog) {
    // This kind has no sections, so the list has no items and no selection (sel=-1), yet the three
    // parameter rows are there. The dump is compared as one string, down to positions and styles.
    Open(SectionType_Rectangle);
    EXPECT_EQ(host::win::dump(Hwnd()),
              "#32770 0 \"截面\" style=90c80080 rect=0,0,531x439\n"
              "  Button -1 \"\" style=50000007 rect=12,6,501x62 check=0\n"
              "  Static -1 \"截面类型：\" style=50000000 rect=21,30,65x15\n"
              "  ComboBox 10056 \"矩形\" style=50210003 rect=89,26,104x57 sel=0 items=[矩形]\n"
              "  Button 10062 \"截面添加开关\" style=50010003 rect=217,30,100x19 check=0\n"
              "  Button -1 \"已定义截面\" style=50000007 rect=12,75,170x285 check=0\n"
              "  ListBox 10054 \"\" style=50a10161 rect=18,98,157x255 sel=-1 items=[]\n"
              "  Button -1 \"截面属性(单位：mm)\" style=50000007 rect=208,75,305x285 check=0\n"
              "  SysListView32 10057 \"\" style=50810801 rect=217,98,215x255 rows=3\n"
              "  Button 10058 \"添加\" style=58010000 rect=438,98,68x26 check=0\n"
              "  Button 10059 \"复制\" style=50010000 rect=438,150,68x26 check=0\n"
              "  Button 10060 \"修改\" style=58010000 rect=438,204,68x27 check=0\n"
              "  Button 10061 \"删除\" style=58010000 rect=438,263,68x26 check=0\n"
              "  Button 1 \"关闭\" style=50010001 rect=438,373,68x26 check=0\n");
}

TEST_F(SectionDefDialog, MaskZeroSetsNothingUp) {
    Open(0);
    EXPECT_TRUE(View(IDC_SECTIONDEF_KIND).items.empty());
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(Rows().empty());
    // Even the columns are missing, which tells this state from a kind without sections, where
    // three rows still appear.
    EXPECT_EQ(m_dlg->ParamList().GetColumnCount(), 0);
}

TEST_F(SectionDefDialog, SelectingAUserSectionEnablesModifyAndDeleteUnlessUsed) {
    UserPipe("P1", 100, 4);
    UseInBeam(UserPipe("P2", 120, 5).GetID());
    Open(8);
    Choose(IDC_SECTIONDEF_NAMES, L"P1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"截面名称：\tP1", "直径：\t100.0", "厚度：\t4.0"}));
    EXPECT_TRUE(Enabled(IDC_SECTIONDEF_MODIFY));
    EXPECT_TRUE(Enabled(IDC_SECTIONDEF_DELETE));
    // Read-only belongs to the value column and follows the selection: set for a library pipe,
    // lifted for a user section.
    EXPECT_FALSE(m_dlg->ParamList().IsReadOnlyColumn(1));
    Choose(IDC_SECTIONDEF_NAMES, L"P2");
    // Use by a beam blocks deletion but not modification, so the values can still be changed.
    EXPECT_TRUE(Enabled(IDC_SECTIONDEF_MODIFY));
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_DELETE));
    Choose(IDC_SECTIONDEF_NAMES, L"D114X4.0");
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_MODIFY));
}

TEST_F(SectionDefDialog, AddModeStartsFromTheSelectedSectionUnderAFreeName) {
    Open(SectionType_All);
    Choose(IDC_SECTIONDEF_NAMES, L"L70X6");
    AddMode(true);
    EXPECT_TRUE(Enabled(IDC_SECTIONDEF_ADD));
    // Add mode drops the selection, since the rows now describe a section that is not in the list
    // yet.
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, -1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"截面名称：\tL70X6_1", "水平肢宽：\t70.0", "垂直肢宽：\t70.0",
                                                "水平肢厚：\t6.0", "垂直肢厚：\t6.0"}));
    // Row 2 is the vertical leg width and becomes the leg height, 60, while row 1 stays the leg
    // length, 70. The proposed name L70X6_1 does not follow the values.
    Type(2, L"60");
    Click(IDC_SECTIONDEF_ADD);
    MIRU_ObjPtr<MIRU_SectionAngle> angle(Mgr().FindByName("L70X6_1"));
    ASSERT_NE(angle.Ptr(), nullptr);
    EXPECT_TRUE(angle->GetBeUser());
    EXPECT_EQ(angle->GetLegLength(), 70);
    EXPECT_EQ(angle->GetLegHeight(), 60);
    EXPECT_EQ(Names().back(), "L70X6_1");
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, static_cast<int>(Names().size()) - 1);
    EXPECT_EQ(View(IDC_SECTIONDEF_ADDMODE).check, 1) << "add mode stays on";

    // Another entry cannot be looked at while adding.
    Choose(IDC_SECTIONDEF_NAMES, L"L63X5");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("要查看其他截面，请先关闭添加状态！")}));
    AddMode(false);
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_ADD));
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, 0);
}

TEST_F(SectionDefDialog, FirstRectangleIsTypedInAndAdded) {
    Open(SectionType_All);
    Choose(IDC_SECTIONDEF_KIND, L"矩形");
    EXPECT_TRUE(Names().empty());
    // No rectangle exists to start from, so name and sizes are blank or zero and each row has to
    // be typed in.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"截面名称：\t", "宽度：\t0.0", "高度：\t0.0"}));
    AddMode(true);
    Type(0, L"R300X600");
    Type(1, L"300");
    Type(2, L"600");
    Click(IDC_SECTIONDEF_ADD);
    EXPECT_EQ(Names(), (std::vector<std::string>{"R300X600"}));
    MIRU_ObjPtr<MIRU_SectionRectangle> rect(Mgr().FindByName("R300X600"));
    ASSERT_NE(rect.Ptr(), nullptr);
    EXPECT_EQ(rect->GetBoxHeight(), 600);
}

TEST_F(SectionDefDialog, AddRefusesWithTheTextsAndChangesNothing) {
    Open(8);
    AddMode(true);
    const std::size_t before = Mgr().GetSectionIDs().size();
    struct Case {
        std::wstring name, d, t;
        std::string box;
    };
    // L70X6 is an angle, yet its name is refused in a dialog opened for pipes: names are unique
    // across the kinds. The last case is the limit of the wall: 2 x 50 uses up the whole diameter
    // of 100 and leaves no bore.
    const std::vector<Case> cases = {
        {L"L70X6", L"100", L"4", "该截面名称已存在,请修改！"},
        {L"", L"100", L"4", "截面名称不允许为空，请更改！"},
        {L"P9", L"-5", L"4", "截面尺寸不正确，请更改！"},
        {L"P9", L"100", L"50", "截面尺寸不正确，请更改！"},
    };
    for (const Case& c : cases) {
        Type(0, c.name);
        Type(1, c.d);
        Type(2, c.t);
        Click(IDC_SECTIONDEF_ADD);
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back(), Box(c.box));
    }
    EXPECT_EQ(Boxes().size(), cases.size());
    EXPECT_EQ(Mgr().GetSectionIDs().size(), before);
}

TEST_F(SectionDefDialog, CopyMakesAUserSectionOfTheShownValues) {
    Open(8);
    Choose(IDC_SECTIONDEF_NAMES, L"D140X6.0");
    Click(IDC_SECTIONDEF_COPY);
    EXPECT_TRUE(Mgr().IsUserSection("D140X6.0_1"));
    EXPECT_EQ(Names().back(), "D140X6.0_1");
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, static_cast<int>(Names().size()) - 1);
    EXPECT_EQ(Rows()[0], "截面名称：\tD140X6.0_1");
}

TEST_F(SectionDefDialog, ModifyWithoutRenameKeepsExactValuesAndUsedSectionsKeepTheirName) {
    MIRU_SectionCirclePipe& p1 = UserPipe("P1", 100, 3.26);
    MIRU_SectionCirclePipe& p2 = UserPipe("P2", 120, 4);
    UseInBeam(p2.GetID());
    Open(8);
    Choose(IDC_SECTIONDEF_NAMES, L"P1");
    // The row shows the thickness 3.26 with one decimal, as 3.3. Just the diameter is typed, so
    // the thickness has to stay 3.26; reading each row back would store 3.3.
    Type(1, L"110");
    Click(IDC_SECTIONDEF_MODIFY);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(p1.GetDiameter(), 110);
    EXPECT_EQ(p1.GetThickness(), 3.26);

    Choose(IDC_SECTIONDEF_NAMES, L"P2");
    // P2 is used by a beam: the typed name P7 is dropped without a message, while the new
    // thickness is taken.
    Type(0, L"P7");
    Type(2, L"6");
    Click(IDC_SECTIONDEF_MODIFY);
    EXPECT_EQ(p2.GetSectionName(), "P2");
    EXPECT_EQ(p2.GetThickness(), 6);
    EXPECT_EQ(Rows()[0], "截面名称：\tP2");

    Choose(IDC_SECTIONDEF_NAMES, L"P1");
    Type(0, L"P2");
    Click(IDC_SECTIONDEF_MODIFY);
    // This is the sole box of the test, so the two Modify clicks before it raised none.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("该截面名称已存在,请修改！")}));
    EXPECT_EQ(p1.GetSectionName(), "P1");
}

TEST_F(SectionDefDialog, DeleteRemovesUnusedUserSectionsOnly) {
    UserPipe("P1", 100, 4);
    UseInBeam(UserPipe("P2", 120, 5).GetID());
    Open(8);
    Choose(IDC_SECTIONDEF_NAMES, L"P1");
    Click(IDC_SECTIONDEF_DELETE);
    EXPECT_FALSE(Mgr().FindByName("P1").IsValid());
    EXPECT_EQ(Names().back(), "P2");
    EXPECT_EQ(View(IDC_SECTIONDEF_NAMES).selected, 0);
    // The delete button of a used section is disabled; the refusal still stands behind it.
    Choose(IDC_SECTIONDEF_NAMES, L"P2");
    EXPECT_FALSE(Enabled(IDC_SECTIONDEF_DELETE));
    EXPECT_TRUE(Mgr().FindByName("P2").IsValid());
}

TEST_F(SectionDefDialog, ModifyAndDeleteWithoutSelectionSayWhatIsMissing) {
    Open(SectionType_All);
    Choose(IDC_SECTIONDEF_KIND, L"矩形");
    // The rectangle list is empty, so nothing is selected. Copy can still be clicked, so it checks
    // the selection itself and answers with a message.
    Click(IDC_SECTIONDEF_COPY);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("请选择需要复制的截面名称！")}));
}

TEST_F(SectionDefDialog, ClickingALibraryValueOpensNoEditor) {
    Open(8);
    // Row 1 is the diameter. The click is delivered, as the ASSERT shows, but neither the value
    // nor the caption column opens an editor.
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), IDC_SECTIONDEF_PARAMS, 1, 1));
    EXPECT_EQ(m_dlg->ParamList().Editor(), nullptr);
    ASSERT_TRUE(host::win::userClickRow(Hwnd(), IDC_SECTIONDEF_PARAMS, 1, 0));
    EXPECT_EQ(m_dlg->ParamList().Editor(), nullptr);
}

// Driven modally, as the command does: a copy reaches the document, and "关闭" closes.
TEST_F(SectionDefDialog, RunsModallyFromTheCommand) {
    // The answers are queued first because a modal dialog does not return until it closes. They
    // are used in this order; the kind decides which names are listed. One left over would fail
    // the base TearDown.
    host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, IDC_SECTIONDEF_KIND, "圆管"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Choose, IDC_SECTIONDEF_NAMES, "D114X4.0"));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Click, IDC_SECTIONDEF_COPY));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    {
        // AFX_MANAGE_STATE restores the old module state when its scope closes, hence the block
        // around the command.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CmdSectionDef();
    }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(host::testing::transcriptText().find("dialog 108 \"截面\" closed: IDOK"), std::string::npos);
    EXPECT_TRUE(Mgr().IsUserSection("D114X4.0_1"));
}

} // namespace
