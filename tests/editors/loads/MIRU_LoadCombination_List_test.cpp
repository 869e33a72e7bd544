// The load-combination dialog's list and switches: the combination text, the rows of every program, the
// count line, and the switches that change what is listed (and generated); the self-weight pair cannot
// both be off.
#include "editors/loads/MIRU_LoadCombination_List.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "editors/loads/MIRU_Dlg_LoadCombination.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "platform.h"
#include "tests/loads/MIRU_Loads_fixture.h"
#include "win/user.h"

namespace {

using namespace miru::combo;

class LoadCombinationList : public LoadsTest {
protected:
    // The switches live in one parameter object. BuildCombinationList takes no argument, so a
    // change made through this reference shows in the next list built.
    static MIRU_LoadCombinationPara& Para() {
        return *MIRU_ObjPtr<MIRU_LoadCombinationPara>(MIRU_LoadCombinationParaMgr::Instance()->GetParaId()).Ptr();
    }
    // Combinations are listed per program, so adding one here is how a test makes the list grow.
    static KX_ID AddProgram() {
        MIRU_NewObject<MIRU_HangLineProgram> program(cur_rq_doc().Ptr());
        program->InitDefault(true);
        MIRU_HangLineProgramMgr::Instance()->Add(program->GetID());
        return program->GetID();
    }
};

TEST_F(LoadCombinationList, ATermIsItsFactorAndCaseNameJoinedBySigns) {
    struct Row {
        LoadCombination combination;
        const char* text;
    };
    // A factor has at least one decimal and keeps the further ones it needs, as 1.0 and 1.275
    // show. A negative factor turns the joining sign into a minus, but the first term carries its
    // own, and a zero factor is written out.
    const Row rows[] = {
        {{{"甲", 1.0}, {"乙", 1.3}, {"丙", -1.5}, {"丁", 1.275}}, "1.0甲 + 1.3乙 - 1.5丙 + 1.275丁"},
        {{{"恒载", 2.0}, {"D11k", 0.0625}}, "2.0恒载 + 0.0625D11k"},
        {{{"A", -1.0}, {"B", 0.0}}, "-1.0A + 0.0B"},
        {{}, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(CombinationText(row.combination), row.text);
}

TEST_F(LoadCombinationList, EveryProgramListsItsGroupsInOrderNumberedFromOne) {
    const CombinationList one = BuildCombinationList();
    // Must stop the test, since front and back of an empty vector are undefined.
    ASSERT_FALSE(one.rows.empty());
    EXPECT_EQ(one.rows.front().number, 1);
    EXPECT_EQ(one.rows.front().group, "大风工况");
    EXPECT_EQ(one.rows.back().group, "正常使用状态");
    // Each row counts as either basic or standard, so the two counts add up to the rows.
    EXPECT_EQ(static_cast<int>(one.rows.size()), one.basic + one.standard);
    // The groups come in the dialog's order.
    const std::vector<std::string> order = {"大风工况", "覆冰有风工况", "温度作用工况", "安装工况",
                                            "检修工况", "地震工况",     "正常使用状态"};
    // The position only moves forward. A group may be absent, but one that returns late, such as
    // 大风工况 after 安装工况, runs the position to the end and fails.
    std::size_t at = 0;
    for (const CombinationRow& row : one.rows) {
        while (at < order.size() && order[at] != row.group) ++at;
        ASSERT_LT(at, order.size()) << row.group << " out of order";
    }

    AddProgram();
    const CombinationList two = BuildCombinationList();
    EXPECT_EQ(two.rows.size(), 2 * one.rows.size());
    // This index is the first row of the second program, where the numbering starts again at 1.
    EXPECT_EQ(two.rows[one.rows.size()].number, 1);
    EXPECT_EQ(two.basic, 2 * one.basic);
    EXPECT_EQ(CountLine(two), L"基本组合：" + std::to_wstring(two.basic) + L"种，标准组合：" +
                                  std::to_wstring(two.standard) + L"种；共" +
                                  std::to_wstring(two.basic + two.standard) + L"种");
}

TEST_F(LoadCombinationList, SwitchesChangeTheListAndTheSelfWeightPairKeepsOneOn) {
    const CombinationList before = BuildCombinationList();
    ASSERT_TRUE(ApplySwitch(Para(), kWindY, false));
    EXPECT_LT(BuildCombinationList().basic, before.basic);
    EXPECT_FALSE(Para().GetBeCombineWindY());
    ASSERT_TRUE(ApplySwitch(Para(), kFix, false));
    // Winter and summer exclude each other: switching one on switches the other off, in both
    // directions.
    EXPECT_TRUE(ApplySwitch(Para(), kWinter, true));
    EXPECT_TRUE(Para().GetBeCombineWinter());
    EXPECT_FALSE(SwitchChecked(Para(), kSummer));
    EXPECT_TRUE(ApplySwitch(Para(), kSummer, true));
    EXPECT_FALSE(Para().GetBeCombineWinter());

    EXPECT_TRUE(ApplySwitch(Para(), kSWBeneficial, false));
    // The first of the pair may go off. The second is refused with false and its switch stays on.
    EXPECT_FALSE(ApplySwitch(Para(), kSWDisadvantage, false));
    EXPECT_TRUE(Para().GetBeCombineSWDisadvantage());
    EXPECT_FALSE(Para().GetBeCombineSWBeneficial());
    EXPECT_FALSE(Para().SetSelfWeightPair(false, false));
    // An id that belongs to no switch is refused the same way.
    EXPECT_FALSE(ApplySwitch(Para(), 12345, true));
}

TEST_F(LoadCombinationList, TheDialogShowsTheSwitchesAndRebuildsItsListOnEveryClick) {
    (void)MIRU_LoadCombinationParaMgr::Instance();
    // Declared before the dialog, so it is still in force when the dialog is destroyed.
    AFX_MAINTAIN_STATE2 resources(AfxGetStaticModuleState());
    MIRU_Dlg_LoadCombination dialog(nullptr);
    ASSERT_TRUE(dialog.Create(MIRU_Dlg_LoadCombination::IDD, nullptr));
    const HWND h = dialog.GetSafeHwnd();
    // By default every switch is on except kEarthZ and kWinter.
    for (int id : kSwitchIds)
        EXPECT_EQ(dialog.IsDlgButtonChecked(id) == BST_CHECKED, id != kEarthZ && id != kWinter) << id;
    const CombinationList shown = BuildCombinationList();
    EXPECT_EQ(dialog.List().GetItemCount(), static_cast<int>(shown.rows.size()));
    EXPECT_EQ(host::win::textOf(dialog.GetDlgItem(MIRU_Dlg_LoadCombination::IDC_COUNT)->GetSafeHwnd()), CountLine(shown));
    EXPECT_EQ(CStringToStdString(dialog.List().GetItemText(0, 2)), shown.rows.front().text);

    ASSERT_TRUE(host::win::userCheck(h, kEarthZ, true));
    EXPECT_TRUE(Para().GetBeCombineEarthZ());
    ASSERT_TRUE(host::win::userCheck(h, kWindY, false));
    EXPECT_FALSE(Para().GetBeCombineWindY());
    // The list is compared with one built afresh after the clicks, which shows that the dialog
    // rebuilt its rows and did not just store the switches.
    EXPECT_EQ(dialog.List().GetItemCount(), static_cast<int>(BuildCombinationList().rows.size()));
    EXPECT_LT(dialog.List().GetItemCount(), static_cast<int>(shown.rows.size()));
    EXPECT_EQ(host::win::textOf(dialog.GetDlgItem(MIRU_Dlg_LoadCombination::IDC_COUNT)->GetSafeHwnd()),
              CountLine(BuildCombinationList()));
    ASSERT_TRUE(host::win::userCheck(h, kWinter, true));
    EXPECT_TRUE(Para().GetBeCombineWinter());

    // The last self-weight box stays checked, and so does its switch.
    ASSERT_TRUE(host::win::userCheck(h, kSWBeneficial, false));
    ASSERT_TRUE(host::win::userCheck(h, kSWDisadvantage, false));
    // The click itself succeeds, but the switch refuses, so the dialog has to set the check mark
    // again. Otherwise the box and the parameter would disagree.
    EXPECT_EQ(dialog.IsDlgButtonChecked(kSWDisadvantage), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(Para().GetBeCombineSWDisadvantage());
    // The dialog is a local object, so its window is closed here while the object is still
    // complete.
    dialog.DestroyWindow();
}

} // namespace
