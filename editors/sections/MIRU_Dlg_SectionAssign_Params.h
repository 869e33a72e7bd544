// What the section assignment dialogs share, without a window: a list of section choices shown by name,
// one row per entry, and the way a chosen name turns back into a section id.
//
// Every entry keeps the id it came with. An entry whose id names no section shows an empty name, and an
// entry whose name names nothing (empty, or neither a listed section nor a library entry) gives its
// original id back, so that a list never loses or shifts entries and no section is made up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kx.h"

namespace miru::sectionassign {

// The name of the section behind the id; empty when the id names no section.
std::string NameOfSection(const KX_ID& id);

// The listed section of that name; else a new library section when the host library has an entry of
// that exact name; else `original`.
KX_ID ResolveSectionName(const std::string& name, const KX_ID& original);
// The name is a listed section or an entry of the host library, so that ResolveSectionName finds or
// makes its section.
bool NamesASection(const std::string& name);

// The chord choices: pipe names, then angle names (library names, then user names).
std::vector<std::string> ChordChoices();
// The member choices: pipe, angle, then solid-round names.
std::vector<std::string> MemberChoices();

} // namespace miru::sectionassign

// One list of section choices: the names shown, and the ids they came from, index for index.
struct MIRU_SectionNameList {
    std::vector<std::string> names;
    std::vector<KX_ID> originals;

    static MIRU_SectionNameList FromIds(const std::vector<KX_ID>& ids);
    std::size_t size() const { return names.size(); }

    // Entry `index` shows `name` now; nothing for an index outside the list.
    void SetName(int index, const std::string& name);
    // Sets every entry that a column-editor result names: result node n goes to entry n - firstNode.
    void ApplyResults(const std::map<int, std::string>& results, int firstNode);
    // The ids of the names shown (ResolveSectionName against each entry's original).
    std::vector<KX_ID> Resolve() const;
};
