/*
 * Keeps the class records and the declarations made about them. A record enters itself in the
 * shared registry when constructed and leaves it when destroyed, and its parent link answers
 * derivation tests. Objects are made and deleted through the record's callbacks, while member and
 * ownership declarations feed the tables that the state code consults.
 */
#include <algorithm>
#include <tuple>

#include "kx/kx_state.h"

using namespace kx_detail;

// Strict order: null first, then class id, name and address. The address settles ties, so two
// distinct records never count as equal.
bool KX_RTTI::ByClassId::operator()(const KX_RTTI* a, const KX_RTTI* b) const {
    if (a == b) return false;
    if (!a || !b) return !a;
    if (a->m_classId != b->m_classId) return a->m_classId < b->m_classId;
    if (a->m_name != b->m_name) return a->m_name < b->m_name;
    return std::less<const KX_RTTI*>{}(a, b);
}

KX_RTTI::KX_RTTI(std::string name, const KX_RTTI* parent, std::uint64_t classId, std::uint64_t objectSize,
                 std::uint64_t reserved, KX_Object* (*create)(), void (*destroy)(KX_Object*), bool concrete)
    : m_name(std::move(name)), m_parent(parent), m_classId(classId), m_objectSize(objectSize),
      m_reserved(reserved), m_create(create), m_destroy(destroy), m_concrete(concrete) {
    registry().records.push_back(this);
}

// Forgets the record in the registry (which outlives every record) and touches nothing else.
KX_RTTI::~KX_RTTI() {
    Registry& r = registry();
    r.records.erase(std::remove(r.records.begin(), r.records.end(), this), r.records.end());
    std::erase_if(r.ownership, [this](const auto& p) { return p.first == this || p.second == this; });
    r.memberCache.erase(this);
    // Lists cached for derived classes may point at this record's members; the new generation
    // makes allMembers rebuild them.
    ++r.memberGeneration;
}

// A class counts as derived from itself; null gives false.
bool KX_RTTI::IsDerivedFrom(const KX_RTTI* record) const {
    if (!record) return false;
    for (const KX_RTTI* r = this; r; r = r->m_parent)
        if (r == record) return true;
    return false;
}

// Gives null for a class that is not concrete, has no create callback or is set to fail, and also
// when the callback throws, so callers have one failure to check.
KX_Object* KX_RTTI::CreateObject() const {
    if (!m_concrete || !m_create) return nullptr;
    const auto& failing = diagnostics().failingCreations;
    if (std::find(failing.begin(), failing.end(), m_name) != failing.end()) return nullptr;
    try {
        return m_create();
    } catch (...) {
        return nullptr;
    }
}

void KX_RTTI::DeleteObject(KX_Object* object) const {
    if (!object) return;
    if (m_destroy)
        m_destroy(object);
    else
        delete object;
}

std::map<std::uint64_t, KX_ID> KX_RTTI::GetObjects() const {
    std::map<std::uint64_t, KX_ID> result;
    for (auto& [record, objects] : domain().byClass) {
        if (!record->IsDerivedFrom(this)) continue;
        // Classes come in no fixed order, so the end hint may miss: 4 after 2 and 7 still lands
        // between them, only more slowly.
        for (auto& [number, object] : objects)
            result.emplace_hint(result.end(), number, Access::id(number));
    }
    return result;
}

// Repeating a declaration adds nothing and still returns true.
bool KX_RTTI::Owner_Owned(const KX_RTTI* owner, const KX_RTTI* owned) {
    if (!owner || !owned) return false;
    auto& table = registry().ownership;
    const auto pair = std::make_pair(owner, owned);
    if (std::find(table.begin(), table.end(), pair) == table.end()) table.push_back(pair);
    return true;
}

bool KX_RTTI::InsertMeta(const std::string& member, const MemberFuncBase& funcs) const {
    if (member.empty() || !funcs.write || !funcs.read) return false;
    // Names must be unique within this record only; an ancestor's member of the same name is not
    // looked for.
    for (const Member& m : m_members)
        if (m.name == member) return false;
    m_members.push_back(Member{member, funcs});
    ++registry().memberGeneration;
    return true;
}
