// The load-case template library: templates, rows, factor lists, and the save that records a copy.
#include "pelmar/templates.h"
#include "pelmar/pelmar_testing.h"

#include "platform/wide_text.h"
#include "testing.h"

#include <json/json.h>

namespace host::pelmar {
namespace {

// One record for the whole program: `saves` counts up across calls, while `type` and `templates`
// describe the latest save only.
struct State {
    int saves = 0;
    int type = 0;
    std::vector<SavedTemplate> templates;
};

// The function-local static is built on first use, so it does not depend on the order in which
// source files are initialised.
State& state() {
    static State s;
    return s;
}

// m_Type lives outside State, so it needs its own line here; without it, a type set by one test
// would be recorded by the next test's save.
void reset() {
    state() = State{};
    Application::m_Type = 0;
}
const host::testing::ResetRegistration registration{60, "pelmar", &reset};

std::string narrow(const CString& text) {
    return platform::toNarrow(text.str());
}

// A null list and a list without texts both give an empty vector, so the saved row cannot tell
// them apart.
std::vector<std::string> narrowTexts(PMCombination* list) {
    std::vector<std::string> texts;
    if (list)
        for (const CString& text : list->GetTexts())
            texts.push_back(narrow(text));
    return texts;
}

// Converts every text and copies every number, so the result holds no pointer into `t` and
// outlives it. Rows are dereferenced unchecked, which relies on appendBasic turning null rows
// away.
SavedTemplate copyOf(const PMTemplete& t) {
    SavedTemplate saved;
    saved.name = narrow(t.getName());
    for (int i = 0; i < 7; ++i)
        saved.checkBoxes[static_cast<std::size_t>(i)] = t.getCheckBoxValue(i);
    for (int i = 0; i < t.getBasicCount(); ++i) {
        PMBasic* row = t.getBasicAt(i);
        SavedRow r;
        r.name = narrow(row->name);
        r.kind = row->kind;
        for (std::size_t k = 0; k < 9; ++k)
            r.factors[k] = row->factors[k];
        r.a = row->a;
        r.b = row->b;
        r.c = row->c;
        r.field1 = row->field1;
        r.field2 = row->field2;
        r.basic = narrowTexts(row->getCom(0));
        r.serviceability = narrowTexts(row->getCom(1));
        saved.rows.push_back(std::move(r));
    }
    return saved;
}

Json::Value textArray(const std::vector<std::string>& texts) {
    Json::Value array(Json::arrayValue);
    for (const std::string& text : texts)
        array.append(text);
    return array;
}

} // namespace

int saveCount() {
    return state().saves;
}
int savedType() {
    return state().type;
}
// Refers to the live vector, not a snapshot: the next save or reset changes what the caller sees
// and invalidates references to its elements.
const std::vector<SavedTemplate>& savedTemplates() {
    return state().templates;
}

} // namespace host::pelmar

namespace host::testing {

// JsonCpp keeps object members sorted by key, so the order of the assignments below does not
// affect the text. Before any save the result has zero counts and an empty "templates" array.
std::string combinationsJson() {
    const auto& s = host::pelmar::state();
    Json::Value root(Json::objectValue);
    root["saves"] = s.saves;
    root["type"] = s.type;
    Json::Value templates(Json::arrayValue);
    for (const auto& t : s.templates) {
        Json::Value tv(Json::objectValue);
        tv["name"] = t.name;
        Json::Value boxes(Json::arrayValue);
        for (int v : t.checkBoxes)
            boxes.append(v);
        tv["checkBoxes"] = boxes;
        Json::Value rows(Json::arrayValue);
        for (const auto& r : t.rows) {
            Json::Value rv(Json::objectValue);
            rv["name"] = r.name;
            rv["kind"] = r.kind;
            Json::Value factors(Json::arrayValue);
            for (double f : r.factors)
                factors.append(f);
            rv["factors"] = factors;
            rv["a"] = r.a;
            rv["b"] = r.b;
            rv["c"] = r.c;
            Json::Value fields(Json::arrayValue);
            fields.append(r.field1);
            fields.append(r.field2);
            rv["fields"] = fields;
            rv["basic"] = host::pelmar::textArray(r.basic);
            rv["serviceability"] = host::pelmar::textArray(r.serviceability);
            rows.append(rv);
        }
        tv["rows"] = rows;
        templates.append(tv);
    }
    root["templates"] = templates;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root) + "\n";
}

} // namespace host::testing

void PMCombination::append(const CString& text) {
    m_texts.push_back(text);
}

// The pointer leads into this row's own storage, so callers must not delete it or keep it longer
// than the row. An index such as -1 or 2 gives null.
PMCombination* PMBasic::getCom(int list) {
    return list == 0 || list == 1 ? &m_combinations[list] : nullptr;
}

// The template owns its rows: each must come from `new` and be appended once, to one template, or
// it would be deleted twice.
PMTemplete::~PMTemplete() {
    for (PMBasic* row : m_rows)
        delete row;
}

void PMTemplete::setName(const CString& name) {
    m_name = name;
}

void PMTemplete::setCheckBoxValue(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
    const int values[7] = {v1, v2, v3, v4, v5, v6, v7};
    for (int i = 0; i < 7; ++i)
        m_checkBoxes[i] = values[i];
}

// Takes ownership of the row. A null is dropped, so it uses up no index.
void PMTemplete::appendBasic(PMBasic* row) {
    if (row) m_rows.push_back(row);
}

// With two rows, indexes 0 and 1 give a row, and -1 or 2 gives null.
PMBasic* PMTemplete::getBasicAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_rows.size())) return nullptr;
    return m_rows[static_cast<std::size_t>(index)];
}

int Application::m_Type = 0;

// Reads m_Type at the moment of the call, so it must be set beforehand. The logged count is the
// size of the vector as passed, whereas null entries are left out of the copy: three pointers with
// one null log templates=3 and store two.
void Application::saveTemplete(const std::vector<PMTemplete*>& templates) {
    auto& s = host::pelmar::state();
    host::testing::logCall("Application::saveTemplete", "type=" + std::to_string(m_Type) +
                                                            ",templates=" + std::to_string(templates.size()));
    ++s.saves;
    s.type = m_Type;
    // Each save replaces the previous set rather than adding to it.
    s.templates.clear();
    for (const PMTemplete* t : templates)
        if (t) s.templates.push_back(host::pelmar::copyOf(*t));
}
