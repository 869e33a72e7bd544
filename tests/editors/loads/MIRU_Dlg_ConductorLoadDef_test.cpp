// The conductor-load definition dialog driven as a user drives it: the list, the value cells that write
// through, 增加, 复制, 删除 with the loads still in use, and the template file's export and import.
#include "editors/loads/MIRU_Dlg_ConductorLoadDef.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/MIRU_Member.h"
#include "loads/MIRU_ConductorLoad.h"
#include "model/MIRU_HangLineProgram.h"
#include "platform.h"
#include "tests/loads/MIRU_Loads_fixture.h"
#include "win/user.h"

namespace {

using host::testing::Answer;

// Each test opens the dialog modeless through Open and queues the reply to a box or file picker
// before the action that raises it, because that action runs to its end inside a single call.
class ConductorLoadDialog : public LoadsTest {
protected:
    void SetUp() override {
        LoadsTest::SetUp();
        // The module state stays switched for as long as this object lives. Holding it in an
        // optional stretches that from here to TearDown, so it covers every Create and every click
        // of the test.
        m_resources.emplace(AfxGetStaticModuleState());
    }
    // The order matters: the window goes while its C++ object is still whole, then the object,
    // then the module state it was created under, and the base class's set-up last.
    void TearDown() override {
        if (m_dialog && m_dialog->GetSafeHwnd()) m_dialog->DestroyWindow();
        m_dialog.reset();
        m_resources.reset();
        // This turns each queued answer into an assertion: if the expected box or picker never
        // opened, its answer is still here and the test fails.
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        LoadsTest::TearDown();
    }
    MIRU_Dlg_ConductorLoadDef& Open() {
        m_dialog = std::make_unique<MIRU_Dlg_ConductorLoadDef>(nullptr);
        EXPECT_TRUE(m_dialog->Create(MIRU_Dlg_ConductorLoadDef::IDD, nullptr));
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    HWND Hwnd() const { return m_dialog->GetSafeHwnd(); }
    std::wstring Text(int id) const { return host::win::textOf(m_dialog->GetDlgItem(id)->GetSafeHwnd()); }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The text is the button pressed for a Box answer and the chosen path for a File answer.
    static void Queue(Answer::Kind kind, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, 0, text));
    }
    // Counts transcript lines holding the text, a line once however often it occurs there. The
    // count runs over the whole test, so a loop has to compare it with an earlier count.
    static int Lines(const std::string& text) {
        int n = 0;
        for (const std::string& line : host::testing::transcriptLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // The list's names, in row order.
    std::string Names() const {
        std::string names;
        CListCtrl* list = static_cast<CListCtrl*>(m_dialog->GetDlgItem(MIRU_Dlg_ConductorLoadDef::IDC_LIST));
        // Column 1 holds the name. Each name ends with a semicolon, so an empty list gives an
        // empty string and two loads give two semicolons.
        for (int r = 0; r < list->GetItemCount(); ++r) names += CStringToStdString(list->GetItemText(r, 1)) + ";";
        return names;
    }
    // Takes the first beam load in the manager's order and needs at least one to exist, since
    // front on an empty vector is undefined. After the first beam load is deleted, the same call
    // yields another load.
    static KX_ID Beam() { return MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_BeamConductorLoad::RTTI(), false).front(); }
    static KX_ID Ground() { return MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_GroundConductorLoad::RTTI(), false).front(); }
    static MIRU_ConductorLoad& Load(const KX_ID& id) { return *MIRU_ObjPtr<MIRU_ConductorLoad>(id).Ptr(); }

    // Declared before m_dialog so that member destruction, which runs in reverse, also ends the
    // dialog before the module state.
    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    std::unique_ptr<MIRU_Dlg_ConductorLoadDef> m_dialog;
};

// A barred cell shows a slash and is disabled. Cell 10312 is barred for a beam load, 10316 and
// 10320 for a ground-wire load.
TEST_F(ConductorLoadDialog, OpensOnTheFirstLoadWithTheGroundOnlyCellsBarred) {
    (void)MIRU_ConductorLoadMgr::Instance();
    Open();
    EXPECT_EQ(Names(), "导线荷载;地线荷载;");
    EXPECT_EQ(Text(MIRU_Dlg_ConductorLoadDef::IDC_NAME), L"导线荷载");
    EXPECT_EQ(m_dialog->SelectedLoad(), Beam());
    EXPECT_EQ(Text(10307), L"23.0");
    EXPECT_EQ(Text(10309), L"1.2");
    EXPECT_EQ(Text(10312), L"/");
    EXPECT_FALSE(Enabled(10312));
    EXPECT_EQ(Text(10262), L"5.0");
    EXPECT_TRUE(Enabled(10316));
    // The ground-wire load: its D31k and D32k cells are barred, and come back for a beam load.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_LIST, L"#1"));
    EXPECT_EQ(m_dialog->LoadKind(), 1);
    EXPECT_EQ(Text(10316), L"/");
    EXPECT_FALSE(Enabled(10316));
    EXPECT_FALSE(Enabled(10320));
    EXPECT_EQ(Text(10307), L"3.5");
    // The radio button alone changes the kind, with no new choice in the list, and the barred
    // cells have to follow it just as they follow a selection.
    ASSERT_TRUE(host::win::userCheck(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_BEAM_RADIO, true));
    EXPECT_TRUE(Enabled(10316));
    EXPECT_FALSE(Enabled(10318));
}

TEST_F(ConductorLoadDialog, TypingWritesTheTypedValueAndLeavesTheOthersUnrounded) {
    const KX_ID beam = Beam();
    // These values carry more digits than a cell shows, and they are set before Open so that the
    // dialog loads them. A write-back from cell text would turn 23.456 into 23.5, which the exact
    // comparisons below would catch.
    Load(beam).SetD11k(ConductorLoadCoef("最大风速D11k", 23.456, 6.789, 1.234));
    Load(beam).SetD22k(ConductorLoadCoef("非紧线相D22k", 24.125, 6.0, 0.0));
    (void)Load(beam).SetAddedWeight(2.345);
    Open();
    EXPECT_EQ(Text(10307), L"23.5");
    // Cell 10309 is the third component of D11k. Storing it must replace 1.234 by 3.0 and keep the
    // first two components from the load, not from their rounded cells.
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10309, L"3"));
    EXPECT_EQ(Load(beam).GetD11k(), ConductorLoadCoef("最大风速D11k", 23.456, 6.789, 3.0));
    EXPECT_EQ(Load(beam).GetD22k().GetHorizontalTension(), 24.125);
    EXPECT_EQ(Load(beam).GetAddedWeight(), 2.345);
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10262, L"10"));
    // The cell takes degrees and the load keeps radians: 10 typed becomes about 0.1745.
    EXPECT_DOUBLE_EQ(Load(beam).GetLineAngle(), 10.0 * 3.141592653589793 / 180.0);
    // Blanks around a number are accepted, unlike the blank inside 1 200 that a later test expects
    // to be refused.
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10315, L" 12 ")); // D13k H
    EXPECT_EQ(Load(beam).GetD13k().GetHorizontalTension(), 12.0);
}

// Every value cell, the angle and the weight: a text that is no number changes nothing, and the user is
// told when the cell is left; a corrected text is taken.
TEST_F(ConductorLoadDialog, ATextThatIsNoNumberChangesNothingAndIsReportedWhenTheCellIsLeft) {
    const KX_ID beam = Beam();
    Open();
    const int cells[] = {10307, 10308, 10309, 10315, 10322, 10262, 10263};
    // Several of these would pass a careless parse: 12abc and 12OO start with a number, nan, inf
    // and 0x10 are accepted by the C library's conversion, and 1e999 overflows a double. The empty
    // text counts as no number too.
    const wchar_t* const texts[] = {L"abc", L"12abc", L"12OO", L"8,5", L"", L"nan", L"inf", L"1e999", L"0x10", L"1 200"};
    for (int cell : cells)
        for (const wchar_t* const& text : texts) {
            // The loop variable is a reference into the array, so subtracting the array's start
            // gives the index of the failing text.
            SCOPED_TRACE(testing::Message() << cell << " #" << (&text - texts));
            // Leaving a cell means typing in a different one, so cell 10307 needs another partner
            // than the rest.
            const int other = cell == 10307 ? 10263 : 10307;
            // The snapshot covers the load's members together, so a refused text that spilled into
            // some other value would show as well.
            const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
            const std::wstring shown = Text(cell);
            // The transcript keeps the warnings of earlier rounds, so each round checks for one
            // more than it started with.
            const int warnings = Lines("参数不正确，请更改！");
            ASSERT_TRUE(host::win::userSet(Hwnd(), cell, text));
            EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
            EXPECT_EQ(Lines("参数不正确，请更改！"), warnings) << "not while the cell is typed in";
            Queue(Answer::Kind::Box, "ok");
            // Setting the partner to the text it already shows moves the focus without changing
            // the load, so the warning can come only from the cell that was left.
            ASSERT_TRUE(host::win::userSet(Hwnd(), other, Text(other).c_str()));
            EXPECT_EQ(Lines("参数不正确，请更改！"), warnings + 1) << "leaving the cell tells";
            EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
            // Puts a valid text back. Otherwise the refused one would still be pending and leaving
            // the cell in the next round would warn again.
            ASSERT_TRUE(host::win::userSet(Hwnd(), cell, shown.c_str()));
        }
    // The correction is typed into the same cell before it is left, so no warning is due and no
    // answer is queued.
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10307, L"abc"));
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10307, L"3.5"));
    EXPECT_EQ(Load(beam).GetD11k().GetHorizontalTension(), 3.5);
}

TEST_F(ConductorLoadDialog, ARefusedTextStillInItsCellIsReportedWhenTheDialogCloses) {
    const KX_ID beam = Beam();
    Open();
    const miru::MemberTexts before = miru::SnapshotMembers(*beam.GetObj());
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10308, L"abc"));
    Queue(Answer::Kind::Box, "ok");
    // Closing without leaving the cell first: the close itself tells, once.
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Exactly one: a close that reported both for the lost focus and for itself would give two.
    EXPECT_EQ(Lines("参数不正确，请更改！"), 1);
    EXPECT_EQ(miru::SnapshotMembers(*beam.GetObj()), before);
}

TEST_F(ConductorLoadDialog, AddAndCopyMakeUniquelyNamedLoadsOfTheKindOnShow) {
    Open();
    // Typed into the default load first, so that the value can be followed through both additions.
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10307, L"11"));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_ADD));
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_ADD));
    // A new load takes the name on show with a 1 appended and becomes the selection. The first
    // click makes 导线荷载1 from 导线荷载, and the second starts from that one and makes 导线荷载11.
    EXPECT_EQ(Names(), "导线荷载;地线荷载;导线荷载1;导线荷载11;");
    const KX_ID added = m_dialog->SelectedLoad();
    EXPECT_EQ(Load(added).GetLoadName(), "导线荷载11");
    EXPECT_EQ(Load(added).GetD11k().GetHorizontalTension(), 11.0);
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_COPY));
    EXPECT_EQ(Load(m_dialog->SelectedLoad()).GetLoadName(), "Copy_导线荷载11");
    EXPECT_TRUE(m_dialog->SelectedLoad().IsExactly(MIRU_BeamConductorLoad::RTTI()));
}

TEST_F(ConductorLoadDialog, ALoadThatAProgramRowNamesIsNotDeleted) {
    Open();
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_ADD));
    const KX_ID used = m_dialog->SelectedLoad();
    MIRU_ObjPtr<MIRU_HangLineProgram> program(MIRU_HangLineProgramMgr::Instance()->GetProgramIds().front());
    // The row names the load on its left side only and has no program and no right load, so a
    // single reference is enough to block the deletion.
    program->SetRows(New<MIRU_BeamConductorLoad>(), {GJHangLineRow{3, KX_ID(), used, KX_ID()}});
    Queue(Answer::Kind::Box, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_DELETE));
    EXPECT_EQ(Lines("该导线荷载已使用，不允许删除！"), 1);
    EXPECT_TRUE(used.IsValid());
    EXPECT_EQ(Names(), "导线荷载;地线荷载;导线荷载1;");

    // The unused default beam load goes; the last ground-wire load stays.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_LIST, L"#0"));
    // No answer is queued here, because deleting an unused load of a kind that has another one
    // left asks nothing.
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_DELETE));
    EXPECT_EQ(Names(), "地线荷载;导线荷载1;");
    // Row 0 is now the ground-wire load, since the deletion moved the rows up.
    ASSERT_TRUE(host::win::userChoose(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_LIST, L"#0"));
    Queue(Answer::Kind::Box, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_DELETE));
    EXPECT_EQ(Lines("无法删除，至少需保留一个地线荷载！"), 1);
    EXPECT_EQ(Names(), "地线荷载;导线荷载1;");
}

TEST_F(ConductorLoadDialog, AnExportedLoadImportsAsANewLoadOfItsKindAndABadFileChangesNothing) {
    const std::string path = ::testing::TempDir() + "load.ConductorLoad.config";
    // Clears what an earlier run may have left, so the file found after the export was written by
    // this export.
    std::remove(path.c_str());
    Open();
    // 29.25 is exact in binary and needs two decimals, so it tells the stored value from the
    // cell's text: the file must carry 29.25 although the cell shows 29.2.
    ASSERT_TRUE(host::win::userSet(Hwnd(), 10310, L"29.25"));
    Queue(Answer::Kind::File, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_EXPORT));
    ASSERT_TRUE(std::ifstream(path).good());
    Queue(Answer::Kind::File, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_IMPORT));
    const KX_ID imported = m_dialog->SelectedLoad();
    // The exported name is still in use by the original load, so the import gets a 1 appended.
    EXPECT_EQ(Load(imported).GetLoadName(), "导线荷载1");
    EXPECT_TRUE(imported.IsExactly(MIRU_BeamConductorLoad::RTTI()));
    EXPECT_EQ(Load(imported).GetD12k(), ConductorLoadCoef("最大覆冰D12k", 29.25, 7.0, 0.0));
    EXPECT_EQ(Load(imported).GetD11k(), Load(Beam()).GetD11k());
    EXPECT_EQ(Text(10310), L"29.2");

    // A file that is not a template: a warning, and no load more.
    {
        std::ofstream bad(path, std::ios::trunc);
        // Well-formed JSON with a known kind, but the name is a number instead of a string, so the
        // refusal has to come from checking the content and not from the parser.
        bad << R"({"BeamConductorLoad": {"BeamConductorLoadLoadName": 5}})";
    }
    const std::string before = Names();
    Queue(Answer::Kind::File, path);
    Queue(Answer::Kind::Box, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_IMPORT));
    EXPECT_EQ(Lines("模板文件读取失败，文件内容不正确！"), 1);
    EXPECT_EQ(Names(), before);
    std::remove(path.c_str());
    // A file that is not there: the warning says it cannot be read, not that its content is wrong.
    Queue(Answer::Kind::File, path);
    Queue(Answer::Kind::Box, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_IMPORT));
    EXPECT_EQ(Lines("模板文件读取失败，文件不存在或无法读取！"), 1);
    // Still one, from the bad file above: the missing file did not raise the content warning as
    // well.
    EXPECT_EQ(Lines("模板文件读取失败，文件内容不正确！"), 1);
    EXPECT_EQ(Names(), before);
}

TEST_F(ConductorLoadDialog, AnImportedHugeValueIsShownWhole) {
    // A template's value of 1e308 is a finite number the load takes; its cell shows all 309 digits.
    const std::string path = ::testing::TempDir() + "huge.ConductorLoad.config";
    Open();
    // Starting from the dialog's own template keeps everything else valid, so D11k is the only
    // value that differs from a normal export.
    Json::Value root = m_dialog->WriteTemplate();
    root["BeamConductorLoad"]["BeamConductorLoadD11k"] = Json::Value(Json::arrayValue);
    for (double v : {1e308, 6.0, 1.2}) root["BeamConductorLoad"]["BeamConductorLoadD11k"].append(v);
    {
        std::ofstream file(path, std::ios::trunc);
        file << root.toStyledString();
    }
    Queue(Answer::Kind::File, path);
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_IMPORT));
    const KX_ID imported = m_dialog->SelectedLoad();
    EXPECT_EQ(Load(imported).GetD11k().GetHorizontalTension(), 1e308);
    const std::wstring shown = Text(miru::cld::kCellIds[0][0]);
    // 309 digits, the decimal point and one decimal make 311 characters. A fixed buffer sized for
    // ordinary loads would cut this short.
    EXPECT_EQ(shown.size(), 311u);
    EXPECT_EQ(std::wcstod(shown.c_str(), nullptr), 1e308);
    EXPECT_EQ(Text(miru::cld::kCellIds[0][1]), L"6.0");
    EXPECT_EQ(Text(miru::cld::kCellIds[0][2]), L"1.2");
    std::remove(path.c_str());
}

TEST_F(ConductorLoadDialog, AnExportThatCannotBeWrittenSaysSo) {
    Open();
    // Opening a file for writing does not create its folder, so the write fails. The File answer
    // serves the picker and the Box answer the warning after it.
    Queue(Answer::Kind::File, ::testing::TempDir() + "no-such-folder/load.ConductorLoad.config");
    Queue(Answer::Kind::Box, "ok");
    ASSERT_TRUE(host::win::userClick(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_EXPORT));
    EXPECT_EQ(Lines("模板文件写入失败！"), 1);
}

TEST_F(ConductorLoadDialog, ExportWithTheGroundWireKindWritesAGroundFile) {
    const std::string path = ::testing::TempDir() + "ground.ConductorLoad.config";
    std::remove(path.c_str());
    Open();
    ASSERT_TRUE(host::win::userCheck(Hwnd(), MIRU_Dlg_ConductorLoadDef::IDC_GROUND_RADIO, true));
    const Json::Value root = m_dialog->WriteTemplate();
    ASSERT_TRUE(root.isMember("GroundConductorLoad"));
    EXPECT_FALSE(root.isMember("BeamConductorLoad"));
    // The cells barred for a ground-wire load are left out of its template instead of being
    // written as zeros.
    EXPECT_FALSE(root["GroundConductorLoad"].isMember("GroundConductorLoadD31k"));
    EXPECT_EQ(root["GroundConductorLoad"]["GroundConductorLoadLoadName"].asString(), "地线荷载");
}

} // namespace
