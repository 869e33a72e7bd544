// Section definitions: a new definition per call, its dimensions kept as passed; failure on demand.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "testing.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The dimensions a definition call passes, in the order of its arguments.
using Given = std::initializer_list<std::pair<host::bek::Name, double>>;

// Makes one definition (none when the bracket is closed or a failure is armed) and writes its id, 0 for none.
bool define(std::string_view call, std::string args, host::bek::Section section, int& id) {
    if (host::testing::callLogOn()) host::bek::detail::log(call, args);
    id = 0;
    auto& s = host::bek::detail::state();
    if (!host::bek::requireBracket(call)) return false;
    if (s.sectionsBeforeFailure == 0) {
        s.sectionsBeforeFailure = -1;
        return false;
    }
    if (s.sectionsBeforeFailure > 0) --s.sectionsBeforeFailure;
    section.id = ++s.lastSection;
    s.model.sections.emplace_hint(s.model.sections.end(), section.id, std::move(section));
    id = s.lastSection;
    return true;
}

bool defineByDimensions(std::string_view call, host::bek::Name kind, int material, Given dimensions,
                        int& id) {
    host::bek::Section section;
    section.kind = kind;
    section.material = material;
    std::string args; // for the call log only
    const bool logged = host::testing::callLogOn();
    for (const auto& [name, value] : dimensions) {
        section.dimensions.emplace_back(name, value);
        if (logged) args += host::bek::detail::text(value) + ", ";
    }
    std::sort(section.dimensions.begin(), section.dimensions.end());
    if (logged) args += std::to_string(material);
    return define(call, std::move(args), std::move(section), id);
}

// The names of the definitions, looked up once: a regeneration defines sections by the thousand.
struct SectionNames {
    host::bek::Name pipe{"bracePipe"}, circle{"braceCircle"}, beam{"beamRectangle"},
        column{"columnRectangle"}, brace{"braceRectangle"}, library{"braceLibrary"};
    host::bek::Name outer{"outer"}, inner{"inner"}, diameter{"diameter"}, width{"width"}, height{"height"};
};

const SectionNames& sectionNames() {
    static const SectionNames names;
    return names;
}

} // namespace

namespace libBEK {

bool AddBraceDef_CirclePipe(int outer, int inner, int material, int& id) {
    const host::bek::detail::CallClock clock;
    const SectionNames& n = sectionNames();
    return defineByDimensions("AddBraceDef_CirclePipe", n.pipe, material,
                              {{n.outer, outer}, {n.inner, inner}}, id);
}

bool AddBraceDef_Circle(int diameter, int material, int& id) {
    const host::bek::detail::CallClock clock;
    const SectionNames& n = sectionNames();
    return defineByDimensions("AddBraceDef_Circle", n.circle, material, {{n.diameter, diameter}}, id);
}

bool AddBeamDef_Rectangle(int width, int height, int material, int& id) {
    const host::bek::detail::CallClock clock;
    const SectionNames& n = sectionNames();
    return defineByDimensions("AddBeamDef_Rectangle", n.beam, material,
                              {{n.width, width}, {n.height, height}}, id);
}

bool AddColumnDef_Rectangle(int width, int height, int material, int& id) {
    const host::bek::detail::CallClock clock;
    const SectionNames& n = sectionNames();
    return defineByDimensions("AddColumnDef_Rectangle", n.column, material,
                              {{n.width, width}, {n.height, height}}, id);
}

bool AddBraceDef_Rectangle(int width, int height, int material, int& id) {
    const host::bek::detail::CallClock clock;
    const SectionNames& n = sectionNames();
    return defineByDimensions("AddBraceDef_Rectangle", n.brace, material,
                              {{n.width, width}, {n.height, height}}, id);
}

bool AddBraceDef_PIVE(PIVE record, int& id) {
    const host::bek::detail::CallClock clock;
    if (!record) {
        if (host::testing::callLogOn()) host::bek::detail::log("AddBraceDef_PIVE", "empty record");
        id = 0;
        return false;
    }
    // A library definition is known by its name; its dimensions are the library's.
    host::bek::Section section;
    section.kind = sectionNames().library;
    section.libraryName = record->GetName();
    return define("AddBraceDef_PIVE", host::p4k::quoted(section.libraryName.str()), std::move(section), id);
}

} // namespace libBEK
