// The combination generators of MIRU_LoadCombinationParaMgr.
//
// Every generator makes its table once for every enabled direction (X first) and, inside, once for every
// enabled self-weight factor (1.0 first), rows in table order; the installation and maintenance tables run
// an outer loop over the hang-point cases. Nothing is stored: each call builds its list anew.
#include "loads/MIRU_LoadCombinationGenerators.h"

#include <optional>

#include "core/MIRU_Object.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"

namespace {

using Combinations = std::vector<LoadCombination>;

constexpr double F(std::size_t i) {
    return LoadFactorTable[i];
}
std::string Basic(std::size_t i) {
    return std::string(BasicCaseNames[i]);
}
std::string Display(std::size_t i) {
    return std::string(DisplayCaseNames[i]);
}

// Positions in the program's case names.
enum ProgramCase : std::size_t {
    kAddedWeight = 0,
    kD11 = 1,
    kD12 = 2,
    kD13 = 3,
    kD14 = 4,
    kD31 = 5,
    kD22 = 8,
    kLateralWind = 9,
};
constexpr std::size_t kDeadLoad = 0, kFirstWind = 1, kFall = 5, kRise = 6, kFirstEarthquake = 7;

// What one generator call reads: the switches, the program's case names and the wind scale k.
struct Inputs {
    const MIRU_LoadCombinationPara* para = nullptr;
    std::vector<std::string> cases;
    LeftRightNameLists installation; // the D21k cases per hang point
    LeftRightNameLists maintenance;  // the D32k cases per hang point
    bool display = false;
    double k = 1.0;

    // X (0) and Y (1) when switched on.
    std::vector<std::size_t> WindDirections() const {
        std::vector<std::size_t> d;
        if (para->GetBeCombineWindX()) d.push_back(0);
        if (para->GetBeCombineWindY()) d.push_back(1);
        return d;
    }
    std::vector<std::size_t> EarthquakeDirections() const {
        std::vector<std::size_t> d;
        if (para->GetBeCombineEarthX()) d.push_back(0);
        if (para->GetBeCombineEarthY()) d.push_back(1);
        return d;
    }
    std::vector<double> SelfWeightFactors() const {
        std::vector<double> g;
        if (para->GetBeCombineSWBeneficial()) g.push_back(F(0));
        if (para->GetBeCombineSWDisadvantage()) g.push_back(F(1));
        return g;
    }
    double PsiW() const { return F(6) * k; }

    // "恒载" and the program's added weight, both with the self-weight factor.
    LoadCombination Dead(double gamma) const {
        return {{Basic(kDeadLoad), gamma}, {cases[kAddedWeight], gamma}};
    }
    // The wind of direction d (minus for the negative sense) and the program's lateral wind pressure of
    // the same direction and sense, both with the factor. `scaled` names the wind by its display name in
    // the display form: these are the winds that carry the scale k.
    void AddWind(LoadCombination& c, std::size_t d, bool minus, bool scaled, double factor) const {
        const std::size_t offset = 2 * d + (minus ? 1 : 0);
        c.emplace_back(scaled && display ? Display(offset) : Basic(kFirstWind + offset), factor);
        c.emplace_back(cases[kLateralWind + offset], factor);
    }
};

// The program's hang-point cases: the left list, then the right list.
std::vector<std::string> HangPointCases(const LeftRightNameLists& lists) {
    std::vector<std::string> all = lists.left;
    all.insert(all.end(), lists.right.begin(), lists.right.end());
    return all;
}

// Two rows for direction d: "恒载" and the added weight with gamma, the case terms, then the wind of the
// positive sense and, in the second row, of the negative sense, both with the factor (negated in the
// second row when `negate`).
void AddWindPair(Combinations& out, const Inputs& in, std::size_t d, double gamma,
                 const LoadCombination& caseTerms, bool scaled, double factor, bool negate = false) {
    for (bool minus : {false, true}) {
        LoadCombination c = in.Dead(gamma);
        c.insert(c.end(), caseTerms.begin(), caseTerms.end());
        in.AddWind(c, d, minus, scaled, minus && negate ? -factor : factor);
        out.push_back(std::move(c));
    }
}

// The pair "G; the case terms; ±d wind × ψw" for every direction and self-weight factor.
void AddScaledWindPairs(Combinations& out, const Inputs& in, const LoadCombination& caseTerms) {
    for (std::size_t d : in.WindDirections())
        for (double gamma : in.SelfWeightFactors())
            AddWindPair(out, in, d, gamma, caseTerms, true, in.PsiW());
}

// Steps shared by every generator: the program's case names and the switch object; none when the names
// are not those of a program (not the thirteen conductor-load cases) or the switch object is gone.
std::optional<Inputs> GatherInputs(const ProgramCaseNames& program, const KX_ID& paraId, double w0,
                                   bool display) {
    Inputs in;
    in.cases = program.cases;
    in.installation = program.installation;
    in.maintenance = program.maintenance;
    MIRU_ObjPtr<MIRU_LoadCombinationPara> para(paraId);
    if (!para.Ptr() || in.cases.size() != ConductorLoadCaseNames.size()) return std::nullopt;
    in.para = para.Ptr();
    in.display = display;
    in.k = display ? 1.0 : 0.0625 / w0;
    return in;
}

} // namespace

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeStrongWindCombinations(const ProgramCaseNames& program) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, false);
    if (!in) return out;
    for (std::size_t d : in->WindDirections())
        for (double gamma : in->SelfWeightFactors())
            AddWindPair(out, *in, d, gamma, {{in->cases[kD11], F(2)}}, false, F(6));
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeIcingWindCombinations(const ProgramCaseNames& program, bool display) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, display);
    if (!in) return out;
    AddScaledWindPairs(out, *in, {{in->cases[kD12], F(3)}});
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeTemperatureCombinations(const ProgramCaseNames& program,
                                                         bool display) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, display);
    if (!in) return out;
    const bool winter = in->para->GetBeCombineWinter();
    const std::string dt = in->cases[winter ? kD14 : kD13];
    const std::string ta = display ? Display(winter ? 6 : 4) : Basic(kRise);
    const std::string tb = display ? Display(winter ? 7 : 5) : Basic(kFall);
    for (std::size_t d : in->WindDirections())
        for (double gamma : in->SelfWeightFactors()) {
            // Rows 1 and 2: the lowest-temperature case with the scaled wind; row 2 carries the negated
            // factor on both of its wind terms, as the host expects it.
            AddWindPair(out, *in, d, gamma, {{dt, F(4)}, {ta, F(7)}}, true, in->PsiW(), true);
            // Rows 3 and 4: the maximum-wind case with the unscaled wind, both reduced by F8.
            AddWindPair(out, *in, d, gamma, {{tb, F(7)}, {in->cases[kD11], F(2) * F(8)}}, false, F(6) * F(8));
        }
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeEarthquakeCombinations(const ProgramCaseNames& program,
                                                        bool /*display*/) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, false);
    if (!in) return out;
    // The Z earthquake switch is read by nobody here: no combination is made for it.
    for (std::size_t e : in->EarthquakeDirections())
        for (double gamma : in->SelfWeightFactors()) {
            const std::string quake = Basic(kFirstEarthquake + e);
            LoadCombination icing = in->Dead(gamma);
            icing.emplace_back(in->cases[kD12], F(3));
            icing.emplace_back(quake, F(9));
            out.push_back(std::move(icing));
            for (bool minus : {false, true}) {
                LoadCombination c = in->Dead(gamma);
                c.emplace_back(in->cases[kD11], F(2));
                c.emplace_back(quake, F(9));
                c.emplace_back(Basic(kFirstWind + 2 * e + (minus ? 1 : 0)), F(6) * F(10));
                out.push_back(std::move(c));
            }
        }
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeInstallationCombinations(const ProgramCaseNames& program,
                                                          bool display) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, display);
    if (!in || !in->para->GetBeCombineConstruction()) return out;
    for (const std::string& hangPoint : HangPointCases(in->installation))
        AddScaledWindPairs(out, *in, {{hangPoint, F(5)}, {in->cases[kD22], F(5)}});
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeMaintenanceCombinations(const ProgramCaseNames& program,
                                                         bool display) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, display);
    if (!in || !in->para->GetBeCombineFix()) return out;
    AddScaledWindPairs(out, *in, {{in->cases[kD31], F(5)}});
    for (const std::string& hangPoint : HangPointCases(in->maintenance))
        AddScaledWindPairs(out, *in, {{hangPoint, F(5)}, {in->cases[kD22], F(5)}});
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeAllBasicCombinations(const ProgramCaseNames& program, bool display) const {
    Combinations out = MakeStrongWindCombinations(program);
    for (const Combinations& part :
         {MakeIcingWindCombinations(program, display), MakeTemperatureCombinations(program, display),
          MakeEarthquakeCombinations(program, display), MakeInstallationCombinations(program, display),
          MakeMaintenanceCombinations(program, display)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<LoadCombination>
MIRU_LoadCombinationParaMgr::MakeServiceabilityCombinations(const ProgramCaseNames& program,
                                                            bool display) const {
    Combinations out;
    const auto in = GatherInputs(program, m_paraId, m_w0, display);
    if (!in) return out;
    // The factors 1.0 and 0.5 of these combinations are fixed, not partial factors; the self-weight
    // switches are not read.
    for (std::size_t d : in->WindDirections()) {
        AddWindPair(out, *in, d, 1.0, {{in->cases[kD22], 1.0}}, true, in->k);
        AddWindPair(out, *in, d, 1.0, {{in->cases[kD11], 1.0}}, false, 0.5);
    }
    return out;
}
