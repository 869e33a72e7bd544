/*
 * Builds two lookup tables keyed by conductor-load case name, each on the first call of its
 * function, which then returns a reference to the same static map. The keys are spelled out again
 * here, so a case renamed or added in ConductorLoadCaseNames needs the same change in both maps.
 */
#include "loads/MIRU_LoadTables.h"

const std::map<std::string, ConductorCaseKind>& ConductorCaseKindMap() {
    static const std::map<std::string, ConductorCaseKind> map = [] {
        std::map<std::string, ConductorCaseKind> m;
        m["附加重量"] = {0, 0.0, 0.0, 0.0};
        for (const char* name : {"D11k", "D12k", "D13k", "D14k", "D31k", "D32k", "D21k", "D22k"})
            m[name] = {1, 1.0, 1.0, 1.0};
        // Each direction and sense has its own kind, 3 to 6, while the factor map gives all four
        // one shared list.
        m["+X侧向风压"] = {3, 0.0, 0.0, 0.0};
        m["-X侧向风压"] = {4, 0.0, 0.0, 0.0};
        m["+Y侧向风压"] = {5, 0.0, 0.0, 0.0};
        m["-Y侧向风压"] = {6, 0.0, 0.0, 0.0};
        return m;
    }();
    return map;
}

const std::map<std::string, std::vector<double>>& ConductorCaseFactorMap() {
    static const std::map<std::string, std::vector<double>> map = [] {
        const std::vector<double> added = {1.0, 1.3, 1.0, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0};
        const std::vector<double> windIce = {0.7, 1.3, 1.3, 1.3, 1.3, 1.0, 1.0, 1.0, 1.0};
        // Differs from windIce only in the seventh value, 0.0 instead of 1.0.
        const std::vector<double> cold = {0.7, 1.3, 1.3, 1.3, 1.3, 1.0, 0.0, 1.0, 1.0};
        const std::vector<double> works = {0.0, 1.2, 1.2, 1.2, 1.2, 1.0, 0.0, 1.0, 1.0};
        const std::vector<double> lateral = {0.0, 1.4, 1.4, 1.4, 1.4, 1.0, 0.0, 1.0, 1.0};
        std::map<std::string, std::vector<double>> m;
        m["附加重量"] = added;
        for (const char* name : {"D11k", "D12k"}) m[name] = windIce;
        for (const char* name : {"D13k", "D14k"}) m[name] = cold;
        for (const char* name : {"D31k", "D32k", "D21k", "D22k"}) m[name] = works;
        for (const char* name : {"+X侧向风压", "-X侧向风压", "+Y侧向风压", "-Y侧向风压"}) m[name] = lateral;
        return m;
    }();
    return map;
}
