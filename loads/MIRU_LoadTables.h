// The load vocabulary of the module: the names of the load cases it creates in the host model, the
// conductor-load conditions shown to the user, the partial factors of the standard combinations, and the
// kind code and factors that the host's load-case template needs for every conductor-load case.
//
// The tables are constant data, there from the moment the library is loaded and never changed; readers
// index them by position. The managers hand out copies (MIRU_ConductorLoadMgr, MIRU_LoadCombinationParaMgr).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Partial factors and combination coefficients of the standard combinations, read by index:
//   0  恒载 and 附加重量, self weight favourable          6  the four wind cases and lateral wind pressures
//   1  恒载 and 附加重量, self weight unfavourable        7  the temperature actions 升温 and 降温
//   2  maximum wind D11k                                  8  other variable actions in temperature combinations
//   3  icing D12k                                         9  the earthquake cases
//   4  lowest temperature D13k and D14k                  10  wind in the earthquake combinations
//   5  installation and maintenance (D22k, D31k, the per-hang-point D21k and D32k cases)
inline constexpr std::array<double, 11> LoadFactorTable = {1.0, 1.3, 1.3, 1.3, 1.3, 1.2, 1.5, 1.0, 0.85, 1.3, 0.2};

// The basic load cases handed to the host: dead load, wind in four directions, temperature fall and rise,
// earthquake in three directions.
inline constexpr std::array<std::string_view, 10> BasicCaseNames = {
    "恒载", "+X风", "-X风", "+Y风", "-Y风", "降温", "升温", "X地震", "Y地震", "Z地震"};

// The names written in place of basic names in combinations built for display: entries 0 to 3 stand for
// the wind cases 1 to 4 of BasicCaseNames, entries 4 to 7 for temperature cases.
inline constexpr std::array<std::string_view, 8> DisplayCaseNames = {
    "+X风W10K", "-X风W10K", "+Y风W10K", "-Y风W10K", "Δ-40", "Δ-35", "Δ+50", "Δ+35"};

// The conductor-load conditions as shown to the user. A condition record carries its label; positions 1 to
// 7 belong to the records D11k, D12k, D13k, D31k, D32k, D21k, D22k; 0, 8 and 9 have no record.
inline constexpr std::array<std::string_view, 10> ConductorConditionLabels = {
    "附加重量",      "最大风速D11k", "最大覆冰D12k", "最低气温D13k", "三相上人D31k",
    "单相上人D32k", "紧线相D21k",   "非紧线相D22k", "X侧向风压",    "Y侧向风压"};

// The host load cases that conductor loads produce. Positions 6 (D32k) and 7 (D21k) are split per hang
// point; D14k is a second lowest-temperature case that uses the D13k record.
inline constexpr std::array<std::string_view, 13> ConductorLoadCaseNames = {
    "附加重量", "D11k", "D12k", "D13k", "D14k", "D31k", "D32k",
    "D21k",     "D22k", "+X侧向风压", "-X侧向风压", "+Y侧向风压", "-Y侧向风压"};
inline constexpr std::size_t kMaintenanceCaseIndex = 6;  // "D32k"
inline constexpr std::size_t kInstallationCaseIndex = 7; // "D21k"

// The kind code and three numbers handed unchanged to the host when a conductor-load case is registered.
struct ConductorCaseKind {
    int kind = 0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    friend bool operator==(const ConductorCaseKind&, const ConductorCaseKind&) = default;
};

// Keyed by the 13 conductor-load case names.
const std::map<std::string, ConductorCaseKind>& ConductorCaseKindMap();
// Keyed by the 13 conductor-load case names; every list holds the nine factors of the host's template.
const std::map<std::string, std::vector<double>>& ConductorCaseFactorMap();

namespace miru {

// A copy of a table of names as texts.
template <std::size_t N>
std::vector<std::string> NameList(const std::array<std::string_view, N>& table) {
    return std::vector<std::string>(table.begin(), table.end());
}

} // namespace miru
