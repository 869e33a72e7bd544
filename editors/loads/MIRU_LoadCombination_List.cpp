/*
 * Builds the dialog's texts and maps its control ids to parameter members, without touching a
 * window. For each valid program the case names go to the manager's generators, and every
 * resulting combination becomes one numbered row through CombinationText. The totals grow in the
 * same pass, so CountLine agrees with the rows. SwitchChecked and ApplySwitch are the read and
 * write halves of one mapping, and a new switch needs a case in both.
 */
#include "editors/loads/MIRU_LoadCombination_List.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "core/MIRU_Object.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "platform.h"

namespace miru::combo {

namespace {

std::string FactorText(double factor) {
    // The absolute value keeps floor from stepping past a negative whole number: -1.0000001 would
    // otherwise show a fraction of 0.9999999 and miss the one-decimal form. So 1 gives "1.0" and
    // 1.275 stays "1.275"; %g rounds to six significant digits.
    const double a = std::fabs(factor);
    return strFmt(a - std::floor(a) < 1e-6 ? "%.1f" : "%g", factor);
}

// The counter is the caller's and is raised before use, so numbering starts at 1 and runs on from
// group to group.
void AddRows(CombinationList& list, const std::vector<LoadCombination>& combinations, const char* group,
             int& counter) {
    for (const LoadCombination& combination : combinations)
        list.rows.push_back({++counter, group, CombinationText(combination)});
}

} // namespace

std::string CombinationText(const LoadCombination& combination) {
    std::string text;
    for (std::size_t i = 0; i < combination.size(); ++i) {
        const LoadCombinationTerm& term = combination[i];
        // The first term keeps its own sign, as in "-1.0", while later terms carry theirs in the
        // separator and print the absolute factor. An empty combination gives an empty text.
        if (i == 0) text += FactorText(term.factor);
        else if (term.factor >= 0.0) text += " + " + FactorText(term.factor);
        else text += " - " + FactorText(std::fabs(term.factor));
        text += term.caseName;
    }
    return text;
}

CombinationList BuildCombinationList() {
    CombinationList list;
    const MIRU_LoadCombinationParaMgr* manager = MIRU_LoadCombinationParaMgr::Instance();
    for (const KX_ID& program : MIRU_HangLineProgramMgr::Instance()->GetProgramIds()) {
        if (!program.IsValid()) continue;
        const ProgramCaseNames cases = miru::CombinationCaseNames(program);
        const std::vector<LoadCombination> groups[6] = {
            manager->MakeStrongWindCombinations(cases),
            manager->MakeIcingWindCombinations(cases, true),
            manager->MakeTemperatureCombinations(cases, true),
            manager->MakeInstallationCombinations(cases, true),
            manager->MakeMaintenanceCombinations(cases, true),
            manager->MakeEarthquakeCombinations(cases, true),
        };
        // Names and groups are matched by index alone, so both arrays must keep the same order and
        // length.
        static const char* const names[6] = {"大风工况", "覆冰有风工况", "温度作用工况",
                                             "安装工况", "检修工况",     "地震工况"};
        // Starts again for each program, whereas the totals in the list run on over all of them.
        int counter = 0;
        for (int g = 0; g < 6; ++g) {
            AddRows(list, groups[g], names[g], counter);
            list.basic += static_cast<int>(groups[g].size());
        }
        const std::vector<LoadCombination> service = manager->MakeServiceabilityCombinations(cases, true);
        // Shares the counter with the basic groups: after 40 basic rows the first serviceability
        // row is number 41.
        AddRows(list, service, "正常使用状态", counter);
        list.standard += static_cast<int>(service.size());
    }
    return list;
}

std::wstring CountLine(const CombinationList& list) {
    // The fixed text has 16 characters and three int values need at most 11 each, so 128 leaves
    // ample room.
    wchar_t buffer[128];
    std::swprintf(buffer, 128, L"基本组合：%d种，标准组合：%d种；共%d种", list.basic, list.standard,
                  list.basic + list.standard);
    return buffer;
}

bool SwitchChecked(const MIRU_LoadCombinationPara& para, int id) {
    switch (id) {
    case kSWBeneficial: return para.GetBeCombineSWBeneficial();
    case kSWDisadvantage: return para.GetBeCombineSWDisadvantage();
    case kWindX: return para.GetBeCombineWindX();
    case kWindY: return para.GetBeCombineWindY();
    // Summer and winter read the same member with opposite sense, so exactly one of the two radio
    // buttons is checked.
    case kSummer: return !para.GetBeCombineWinter();
    case kWinter: return para.GetBeCombineWinter();
    case kEarthX: return para.GetBeCombineEarthX();
    case kEarthY: return para.GetBeCombineEarthY();
    case kEarthZ: return para.GetBeCombineEarthZ();
    case kConstruction: return para.GetBeCombineConstruction();
    case kFix: return para.GetBeCombineFix();
    default: return false;
    }
}

bool ApplySwitch(MIRU_LoadCombinationPara& para, int id, bool checked) {
    switch (id) {
    // The pair is set together, the clicked value with the other's current one, so that the setter
    // can refuse to leave both off; its result goes back to the dialog, which then restores the
    // box.
    case kSWBeneficial: return para.SetSelfWeightPair(checked, para.GetBeCombineSWDisadvantage());
    case kSWDisadvantage: return para.SetSelfWeightPair(para.GetBeCombineSWBeneficial(), checked);
    case kWindX: para.SetBeCombineWindX(checked); return true;
    case kWindY: para.SetBeCombineWindY(checked); return true;
    // A click on summer arrives with checked true and stores winter as false, so the winter button
    // needs no separate write.
    case kSummer: para.SetBeCombineWinter(!checked); return true;
    case kWinter: para.SetBeCombineWinter(checked); return true;
    case kEarthX: para.SetBeCombineEarthX(checked); return true;
    case kEarthY: para.SetBeCombineEarthY(checked); return true;
    case kEarthZ: para.SetBeCombineEarthZ(checked); return true;
    case kConstruction: para.SetBeCombineConstruction(checked); return true;
    case kFix: para.SetBeCombineFix(checked); return true;
    default: return false;
    }
}

} // namespace miru::combo
