/*
 * Converts between section ids and the names the dialogs show. A list starts in FromIds, is edited
 * by SetName and ApplyResults, which touch the names only, and becomes ids again in Resolve. The
 * names and originals must keep the same length and order, since Resolve pairs them by index.
 */
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

#include "core/MIRU_Object.h"
#include "pive.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::sectionassign {

std::string NameOfSection(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    return section.Ptr() ? section->GetSectionName() : std::string();
}

// Not a plain read: it may create a section in the manager. The listed sections are searched
// first, so a library section is created only when no listed one has the name.
KX_ID ResolveSectionName(const std::string& name, const KX_ID& original) {
    if (name.empty()) return original;
    MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    const KX_ID found = mgr->FindByName(name);
    if (found.IsValid()) return found;
    if (!PIVE_Query::GetPIVE(name)) return original;
    const KX_ID created = mgr->CreateLibrarySection(MIRU_SectionMgr::TypeOfLibraryName(name), name);
    // A failed creation also falls back, so the caller keeps the id it had.
    return created.IsValid() ? created : original;
}

// Makes the same two lookups as ResolveSectionName but creates nothing, so it can be used to test
// a typed name.
bool NamesASection(const std::string& name) {
    return !name.empty() && (MIRU_SectionMgr::Instance()->FindByName(name).IsValid() || PIVE_Query::GetPIVE(name));
}

std::vector<std::string> ChordChoices() {
    const MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    std::vector<std::string> names = mgr->GetCirclePipeNames();
    const std::vector<std::string> angles = mgr->GetAngleNames();
    names.insert(names.end(), angles.begin(), angles.end());
    return names;
}

std::vector<std::string> MemberChoices() {
    std::vector<std::string> names = ChordChoices();
    const std::vector<std::string> solids = MIRU_SectionMgr::Instance()->GetCircleSolidNames();
    names.insert(names.end(), solids.begin(), solids.end());
    return names;
}

} // namespace miru::sectionassign

MIRU_SectionNameList MIRU_SectionNameList::FromIds(const std::vector<KX_ID>& ids) {
    MIRU_SectionNameList list;
    list.originals = ids;
    // An id without a section still adds an empty name, which keeps the indexes aligned; Resolve
    // later turns that empty name back into the same id.
    for (const KX_ID& id : ids) list.names.push_back(miru::sectionassign::NameOfSection(id));
    return list;
}

void MIRU_SectionNameList::SetName(int index, const std::string& name) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    names[static_cast<std::size_t>(index)] = name;
}

void MIRU_SectionNameList::ApplyResults(const std::map<int, std::string>& results, int firstNode) {
    for (const auto& [node, name] : results) {
        // Nodes far outside the list (the editor limits them) must not wrap round in the subtraction.
        const long long index = static_cast<long long>(node) - firstNode;
        // With firstNode 1, node 3 sets entry 2, while node 0 gives -1 and is ignored.
        if (index >= 0 && index < static_cast<long long>(names.size())) names[static_cast<std::size_t>(index)] = name;
    }
}

std::vector<KX_ID> MIRU_SectionNameList::Resolve() const {
    std::vector<KX_ID> ids;
    for (std::size_t i = 0; i < names.size(); ++i)
        ids.push_back(miru::sectionassign::ResolveSectionName(names[i], originals[i]));
    return ids;
}
