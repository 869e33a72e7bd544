/*
 * Pins the constant tables behind the load calculation: factors, case names, labels, and the kind
 * and factor list of each conductor load case. Sizes and positions are checked because readers use
 * fixed indices, and the two maps are checked against the list of case names so that no case lacks
 * an entry. Sample rows then compare whole entries. The tables need no host or document, so plain
 * tests without a fixture are enough.
 */
#include "loads/MIRU_LoadTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

TEST(LoadTables, SizesAndOrderAreTheOnesReadersIndex) {
    EXPECT_EQ((std::array<double, 11>{1.0, 1.3, 1.3, 1.3, 1.3, 1.2, 1.5, 1.0, 0.85, 1.3, 0.2}), LoadFactorTable);
    EXPECT_EQ(10u, BasicCaseNames.size());
    EXPECT_EQ("恒载", BasicCaseNames[0]);
    EXPECT_EQ("-Y风", BasicCaseNames[4]);
    EXPECT_EQ("Z地震", BasicCaseNames[9]);
    EXPECT_EQ(8u, DisplayCaseNames.size());
    // The plus sign ends the second hex escape; a hex digit standing there would be taken into it.
    EXPECT_EQ("\xCE\x94+35", DisplayCaseNames[7]);  // Greek capital delta
    EXPECT_EQ(10u, ConductorConditionLabels.size());
    EXPECT_EQ("单相上人D32k", ConductorConditionLabels[5]);
    EXPECT_EQ("Y侧向风压", ConductorConditionLabels[9]);
    ASSERT_EQ(13u, ConductorLoadCaseNames.size());
    // The index constants must move with the table: inserting a name before these entries without
    // changing them would select another case.
    EXPECT_EQ("D32k", ConductorLoadCaseNames[kMaintenanceCaseIndex]);
    EXPECT_EQ("D21k", ConductorLoadCaseNames[kInstallationCaseIndex]);
    EXPECT_EQ("-Y侧向风压", ConductorLoadCaseNames[12]);
}

TEST(LoadTables, BothMapsHoldExactlyTheThirteenCasesAndEveryFactorListHasNine) {
    std::vector<std::string> kinds, factors;
    for (const auto& [name, kind] : ConductorCaseKindMap()) kinds.push_back(name);
    for (const auto& [name, list] : ConductorCaseFactorMap()) {
        factors.push_back(name);
        EXPECT_EQ(9u, list.size()) << name;
    }
    std::vector<std::string> names(ConductorLoadCaseNames.begin(), ConductorLoadCaseNames.end());
    // The name list is in table order while the maps deliver sorted keys, so it is sorted before
    // comparing. Equality also rules out a name listed twice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, kinds);
    EXPECT_EQ(names, factors);
    EXPECT_EQ(0u, ConductorCaseKindMap().count("D15k"));
    EXPECT_EQ(0u, ConductorCaseFactorMap().count("恒载"));
}

TEST(LoadTables, KindsAndFactorsPerCase) {
    struct Row {
        const char* name;
        ConductorCaseKind kind;
        std::vector<double> factors;
    };
    // The four side pressure rows share one factor list and differ only in the first kind field,
    // which runs from 3 to 6.
    const Row rows[] = {
        {"附加重量", {0, 0, 0, 0}, {1.0, 1.3, 1.0, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0}},
        {"D12k", {1, 1, 1, 1}, {0.7, 1.3, 1.3, 1.3, 1.3, 1.0, 1.0, 1.0, 1.0}},
        {"D14k", {1, 1, 1, 1}, {0.7, 1.3, 1.3, 1.3, 1.3, 1.0, 0.0, 1.0, 1.0}},
        {"D21k", {1, 1, 1, 1}, {0.0, 1.2, 1.2, 1.2, 1.2, 1.0, 0.0, 1.0, 1.0}},
        {"+X侧向风压", {3, 0, 0, 0}, {0.0, 1.4, 1.4, 1.4, 1.4, 1.0, 0.0, 1.0, 1.0}},
        {"-X侧向风压", {4, 0, 0, 0}, {0.0, 1.4, 1.4, 1.4, 1.4, 1.0, 0.0, 1.0, 1.0}},
        {"+Y侧向风压", {5, 0, 0, 0}, {0.0, 1.4, 1.4, 1.4, 1.4, 1.0, 0.0, 1.0, 1.0}},
        {"-Y侧向风压", {6, 0, 0, 0}, {0.0, 1.4, 1.4, 1.4, 1.4, 1.0, 0.0, 1.0, 1.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // at() throws for a missing name, so a lost case fails here and does not pass as a row of
        // zeros.
        EXPECT_EQ(row.kind, ConductorCaseKindMap().at(row.name));
        EXPECT_EQ(row.factors, ConductorCaseFactorMap().at(row.name));
    }
}

} // namespace
