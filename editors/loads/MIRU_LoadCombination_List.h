// What the load-combination dialog ("荷载组合") lists, without a window: the text of one combination, the
// rows of every hang-line program's combinations in the display form, the count line, and the switch
// that each check box or radio button writes.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "loads/MIRU_LoadCombinationGenerators.h"

class MIRU_LoadCombinationPara;

namespace miru::combo {

// One list row: its number within its program (from 1), its group name and the combination's text.
struct CombinationRow {
    int number = 0;
    std::string group;
    std::string text;
    friend bool operator==(const CombinationRow&, const CombinationRow&) = default;
};

struct CombinationList {
    std::vector<CombinationRow> rows;
    int basic = 0;    // the combinations of the six basic groups, over all programs
    int standard = 0; // the serviceability combinations, over all programs
};

// The terms in order, each its factor followed by its case name: a whole factor with one decimal, any
// other in the shortest form; later terms joined by " + " or, for a negative factor, " - " and its
// absolute value ("1.0甲 + 1.3乙 - 1.5丙 + 1.275丁").
std::string CombinationText(const LoadCombination& combination);

// The combinations of every valid program of the hang-line program manager, in the manager's order, each
// program's rows numbered from 1: strong wind "大风工况", icing with wind "覆冰有风工况", temperature
// "温度作用工况", installation "安装工况", maintenance "检修工况", earthquake "地震工况", then
// serviceability "正常使用状态", each in the display form.
CombinationList BuildCombinationList();

// "基本组合：%d种，标准组合：%d种；共%d种".
std::wstring CountLine(const CombinationList& list);

// The control ids of the switches.
enum SwitchId : int {
    kSWBeneficial = 10143,
    kSWDisadvantage = 10272,
    kWindX = 10273,
    kWindY = 10274,
    kSummer = 10270,
    kWinter = 10271,
    kEarthX = 10275,
    kEarthY = 10276,
    kEarthZ = 10277,
    kConstruction = 10278,
    kFix = 10279,
};
inline constexpr int kSwitchIds[] = {kSWBeneficial, kSWDisadvantage, kWindX, kWindY, kSummer, kWinter,
                                     kEarthX, kEarthY, kEarthZ, kConstruction, kFix};

// Whether the switch's box is checked for the object's members (夏季安装: the winter switch is off).
bool SwitchChecked(const MIRU_LoadCombinationPara& para, int id);
// Writes what a click on the switch leaves checked into the object's member. False, nothing written, for
// an unknown id and for unchecking the last checked of the two self-weight boxes.
bool ApplySwitch(MIRU_LoadCombinationPara& para, int id, bool checked);

} // namespace miru::combo
