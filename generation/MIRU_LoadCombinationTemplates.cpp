/*
 * Turns each hang-line program into one host template in three stages. The program's names and the
 * managers' tables are gathered into plain inputs, a plan of rows and factor columns is computed
 * from them, and the plan is copied into the host object. Rows have to be complete before the
 * columns, because combination terms find their row through an index of row names. The basic wind
 * pressure is refreshed once, ahead of the first template, and all templates are saved together at
 * the end.
 */
#include "generation/MIRU_LoadCombinationTemplates.h"

#include <memory>

#include "core/MIRU_Object.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "pelmar.h"
#include "platform.h"

namespace miru {
namespace {

constexpr const char* kTemplatePrefix = "变电构架";
constexpr int kTemplateType = 5;

CombinationTemplateRow Row(const std::string& name, const ConductorCaseKind& kind,
                           std::vector<double> factors) {
    CombinationTemplateRow row;
    row.name = name;
    row.kind = kind;
    row.factors = std::move(factors);
    return row;
}

// A case without an entry gets a value-initialised kind instead of an error, so its row is still
// made.
ConductorCaseKind KindOf(const CombinationTemplateInputs& in, const std::string& hostCase) {
    const auto found = in.kinds.find(hostCase);
    return found == in.kinds.end() ? ConductorCaseKind{} : found->second;
}
// A missing case gives an empty list. PlanRows drops a program case on that, while a row made by
// RowLike stays in the table without factors.
std::vector<double> FactorsOf(const CombinationTemplateInputs& in, const std::string& hostCase) {
    const auto found = in.factors.find(hostCase);
    return found == in.factors.end() ? std::vector<double>{} : found->second;
}

// The row of a basic case with the kind and factors of a conductor-load case.
CombinationTemplateRow RowLike(const CombinationTemplateInputs& in, std::size_t basic, std::size_t hostCase) {
    const std::string host(ConductorLoadCaseNames[hostCase]);
    return Row(std::string(BasicCaseNames[basic]), KindOf(in, host), FactorsOf(in, host));
}

// The nine basic rows come first in a fixed order, then the program's cases in list order. Later
// steps address rows by position, so nothing may be inserted or sorted once the name index exists.
std::vector<CombinationTemplateRow> PlanRows(const CombinationTemplateInputs& in) {
    std::vector<CombinationTemplateRow> rows;
    // The dead load takes over the added weight, the four winds the lateral wind pressures.
    rows.push_back(RowLike(in, 0, 0));
    // Basic cases 1 to 4 pair with conductor cases 9 to 12, so i = 2 gives basic case 3 the kind
    // and factors of conductor case 11.
    for (std::size_t i = 0; i < 4; ++i)
        rows.push_back(RowLike(in, 1 + i, 9 + i));
    for (std::size_t basic : {5, 6})
        rows.push_back(Row(std::string(BasicCaseNames[basic]), {1, 0, 0, 0}, std::vector<double>(9, 1.0)));
    // Both earthquake rows share these nine factors and differ only in name and kind, 7 and 8.
    const std::vector<double> quake = {1, 1.3, 1.3, 1.3, 1.3, 0.6, 0.4, 0, 0};
    rows.push_back(Row(std::string(BasicCaseNames[7]), {7, 0, 0, 0}, quake));
    rows.push_back(Row(std::string(BasicCaseNames[8]), {8, 0, 0, 0}, quake));
    // The program's cases; the plain D32k and D21k give way to one case per hang point.
    for (std::size_t i = 0; i < in.programCases.size(); ++i) {
        // Tables are keyed by the name without suffix, the row is named with the suffixed one; the
        // shared index i ties the two lists together.
        const std::vector<double> factors = FactorsOf(in, in.hostCases[i]);
        // Without exactly nine factors the case gets no row, and PlanColumns then passes over the
        // terms that name it.
        if (factors.size() != 9) continue;
        const ConductorCaseKind k = KindOf(in, in.hostCases[i]);
        const LeftRightNameLists* perPoint = i == kMaintenanceCaseIndex    ? &in.maintenance
                                             : i == kInstallationCaseIndex ? &in.installation
                                                                           : nullptr;
        if (!perPoint) {
            rows.push_back(Row(in.programCases[i], k, factors));
            continue;
        }
        // Left names come before right ones, all with the same kind and factors: two left and one
        // right name make three rows, and two empty lists make none.
        for (const auto* list : {&perPoint->left, &perPoint->right})
            for (const std::string& name : *list)
                rows.push_back(Row(name, k, factors));
    }
    return rows;
}

// One entry per combination in every row: the factor of the term that names the row, else 0.
void PlanColumns(std::vector<CombinationTemplateRow>& rows, const std::map<std::string, std::size_t>& index,
                 const std::vector<LoadCombination>& combinations,
                 std::vector<double> CombinationTemplateRow::*list) {
    // Each pass adds exactly one entry to every row, which keeps the columns aligned. With rows A,
    // B, C and the terms A 1.2, B 1.4, A 1.0, row A gets 1.2, B gets 1.4 and C gets 0; the second
    // A term is skipped.
    for (const LoadCombination& combination : combinations) {
        std::vector<bool> named(rows.size(), false);
        for (const LoadCombinationTerm& term : combination) {
            const auto found = index.find(term.caseName);
            // A case without a row has no place in the table; a second term of one case would put two
            // entries of one combination into its row.
            if (found == index.end() || named[found->second]) continue;
            named[found->second] = true;
            (rows[found->second].*list).push_back(term.factor);
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (!named[r]) (rows[r].*list).push_back(0.0);
    }
}

// The host's lists take text; %f writes six decimals, so 1.35 becomes 1.350000.
CString FactorText(double value) { return StdStringToCString(strFmt("%f", value)); }

} // namespace

CombinationTemplatePlan PlanLoadCombinationTemplate(const CombinationTemplateInputs& in) {
    CombinationTemplatePlan plan;
    const std::size_t n = in.programCases.size();
    // PlanRows reads hostCases at the indices of programCases, so the two lengths must agree. For
    // the maps only the number of entries is compared; a differing key still ends in the fallbacks
    // of KindOf and FactorsOf.
    if (in.hostCases.size() != n || in.kinds.size() != n || in.factors.size() != n) return plan;
    plan.fits = true;
    plan.name = kTemplatePrefix + in.programName;
    plan.rows = PlanRows(in);
    std::map<std::string, std::size_t> index;
    // emplace keeps the first row of a repeated name, so a later row of that name is never matched
    // and gets 0 in every column.
    for (std::size_t r = 0; r < plan.rows.size(); ++r)
        index.emplace(plan.rows[r].name, r);
    PlanColumns(plan.rows, index, in.basic, &CombinationTemplateRow::basic);
    PlanColumns(plan.rows, index, in.serviceability, &CombinationTemplateRow::serviceability);
    return plan;
}

void WriteLoadCombinationTemplate(const CombinationTemplatePlan& plan, PMTemplete& t) {
    if (!plan.fits) return;
    t.setName(StdStringToCString(plan.name));
    t.setCheckBoxValue(1, 1, 0, 0, 0, 1, 0);
    for (const CombinationTemplateRow& r : plan.rows) {
        auto row = std::make_unique<PMBasic>();
        row->name = StdStringToCString(r.name);
        row->kind = r.kind.kind;
        // At most nine factors are copied; for a shorter list the remaining ones stay as PMBasic
        // constructed them.
        for (std::size_t i = 0; i < r.factors.size() && i < 9; ++i)
            row->factors[i] = r.factors[i];
        row->a = r.kind.a;
        row->b = r.kind.b;
        row->c = r.kind.c;
        row->field1 = 0;
        row->field2 = 0;
        // List 0 takes the ultimate entries and list 1 the serviceability entries, in combination
        // order, so one position means the same combination in every row.
        for (double f : r.basic)
            row->getCom(0)->append(FactorText(f));
        for (double f : r.serviceability)
            row->getCom(1)->append(FactorText(f));
        // The row is given up only after it is filled; until then the unique_ptr deletes it if a
        // step throws.
        t.appendBasic(row.release());
    }
}

void FillLoadCombinationTemplate(KX_ID program, PMTemplete* t) {
    MIRU_ObjPtr<MIRU_HangLineProgram> p(program);
    if (!p.Ptr() || !t) return;
    const MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    const MIRU_LoadCombinationParaMgr* combinations = MIRU_LoadCombinationParaMgr::Instance();
    CombinationTemplateInputs in;
    in.programName = p->GetProgramName();
    // The same names feed the rows and both combination makers, which is what lets a term's case
    // name find its row.
    const ProgramCaseNames cases = p->GetCombinationCaseNames();
    in.programCases = cases.cases;
    in.installation = cases.installation;
    in.maintenance = cases.maintenance;
    in.hostCases = loads->GetLoadCaseNames();
    in.kinds = loads->GetLoadCaseKinds();
    in.factors = loads->GetLoadCaseFactors();
    in.basic = combinations->MakeAllBasicCombinations(cases, false);
    in.serviceability = combinations->MakeServiceabilityCombinations(cases, false);
    WriteLoadCombinationTemplate(PlanLoadCombinationTemplate(in), *t);
}

void MakeLoadCombinationTemplates() {
    const std::vector<KX_ID> programs = MIRU_HangLineProgramMgr::Instance()->GetProgramIds();
    MIRU_LoadCombinationParaMgr::Instance()->UpdateBasicWindPressure();
    // Owns the templates until the function returns; the second list only lends their pointers to
    // the save call. Growing this vector moves the owners, not the templates, so pointers taken
    // earlier stay valid.
    std::vector<std::unique_ptr<PMTemplete>> owned;
    std::vector<PMTemplete*> templates;
    for (const KX_ID& program : programs) {
        owned.push_back(std::make_unique<PMTemplete>());
        // An id that names no program leaves its template empty, yet the template is still added
        // to the saved list.
        FillLoadCombinationTemplate(program, owned.back().get());
        templates.push_back(owned.back().get());
    }
    // The type is a static of the host application, so it is set before the save and keeps this
    // value afterwards.
    Application::m_Type = kTemplateType;
    Application::saveTemplete(templates);
}

} // namespace miru
