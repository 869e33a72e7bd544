/*
 * Holds the process-wide object table, class records and switches, and runs the destruction of
 * objects. The entries by number and the index by class must agree, so insert and erase change
 * both together. destroy goes through hooks and owned objects one at a time, while
 * destroyAllSilently empties the tables first and then deletes. The rest derives sorted or cached
 * views from these tables and converts id texts.
 */
#include "kx/kx_state.h"

#include <algorithm>

namespace kx_detail {

Domain& domain() {
    static Domain* d = new Domain;  // never destroyed: objects alive at exit are simply left
    return *d;
}

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

Diagnostics& diagnostics() {
    static Diagnostics* d = new Diagnostics;
    return *d;
}

// Number 0 is the null id and has no entry. The pointer survives insertions of other entries, but
// not the erasure of its own.
Entry* find(std::uint64_t number) {
    if (number == 0) return nullptr;
    auto& entries = domain().entries;
    auto it = entries.find(number);
    return it == entries.end() ? nullptr : &it->second;
}

Entry* findLive(std::uint64_t number) {
    Entry* e = find(number);
    return e && !e->dying ? e : nullptr;
}

// Needs a fully constructed object, because GetRTTI is virtual, and a number not in use, because
// an existing entry would be overwritten.
Entry& insert(KX_Object* object, std::uint64_t number) {
    Domain& d = domain();
    Entry& e = d.entries[number];
    e.object = object;
    e.record = object->GetRTTI();
    d.byClass[e.record][number] = object;
    // Inserting 12 while the next number is 5 moves it to 13; inserting 3 leaves it at 5.
    if (number >= d.nextNumber) d.nextNumber = number + 1;
    return e;
}

void erase(std::uint64_t number) {
    Domain& d = domain();
    auto it = d.entries.find(number);
    if (it == d.entries.end()) return;
    // Goes by the stored record: when ~KX_Object calls this, GetRTTI would already answer for the
    // base class.
    auto cls = d.byClass.find(it->second.record);
    if (cls != d.byClass.end()) {
        cls->second.erase(number);
        // An emptied class is dropped, so byClass lists only classes that have objects.
        if (cls->second.empty()) d.byClass.erase(cls);
    }
    d.entries.erase(it);
}

// Keeps the list ascending and free of duplicates, as the binary search in removeOwned needs. With
// 3 and 7 in it, 9 is appended, 5 goes between them and a second 7 changes nothing.
void addOwned(Entry& owner, std::uint64_t owned) {
    auto& v = owner.owned;
    if (v.empty() || v.back() < owned) {
        v.push_back(owned);
        return;
    }
    auto pos = std::lower_bound(v.begin(), v.end(), owned);
    if (pos == v.end() || *pos != owned) v.insert(pos, owned);
}

void removeOwned(Entry& owner, std::uint64_t owned) {
    auto& v = owner.owned;
    auto pos = std::lower_bound(v.begin(), v.end(), owned);
    if (pos != v.end() && *pos == owned) v.erase(pos);
}

// If 1 owns 2 and 2 owns 3, OnDestroyPre runs for 1, 2, 3 and the objects are deleted as 3, 2, 1.
void destroy(std::uint64_t number) {
    Entry* e = findLive(number);
    if (!e) return;
    // Set before the first hook, so a hook that destroys this object again returns at once and
    // SetOwner no longer accepts it as owner or owned.
    e->dying = true;
    KX_Object* object = e->object;
    const KX_RTTI* record = e->record;
    const KX_ID id = Access::id(number);

    object->OnDestroyPre();
    // Owned objects go first, depth first. Hooks may change the list, so look again until none is left.
    for (bool again = true; again;) {
        again = false;
        // A copy, because hooks run by the nested destroy may change the list during the walk.
        const std::vector<std::uint64_t> owned = find(number)->owned;
        for (std::uint64_t child : owned) {
            Entry* c = findLive(child);
            // A child that a hook has meanwhile destroyed or given to another owner is passed
            // over.
            if (c && Access::owner(*c->object) == number) {
                destroy(child);
                again = true;
            }
        }
    }
    const std::uint64_t owner = Access::owner(*object);
    if (owner != 0) {
        // Uses find, not findLive, so an owner that is itself being destroyed is still told of
        // each child.
        if (Entry* o = find(owner)) o->object->OnDelOwnedPre(id);
        object->OnDelOwnerPre();
    }
    object->OnDelIDPre();

    if (owner != 0) {
        Entry* o = find(owner);
        if (o && !o->dying) removeOwned(*o, number);  // a dying owner goes as a whole
    }
    erase(number);
    // Cleared before the delete, so that the destructor finds no entry and leaves the tables
    // alone.
    Access::number(*object) = 0;
    Access::owner(*object) = 0;
    record->DeleteObject(object);
}

// The tables are emptied before the first delete, so a destructor that looks up an id finds
// nothing. nextNumber stays, and later objects get fresh numbers.
void destroyAllSilently() {
    Domain& d = domain();
    std::vector<std::pair<KX_Object*, const KX_RTTI*>> doomed;
    doomed.reserve(d.entries.size());
    for (auto& [number, e] : d.entries) doomed.emplace_back(e.object, e.record);
    d.entries.clear();
    d.byClass.clear();
    for (auto& [object, record] : doomed) {
        Access::number(*object) = 0;
        Access::owner(*object) = 0;
        record->DeleteObject(object);
    }
}

// Classes are sorted by record and numbers ascend within each: class id 1 with objects 4 and 9 and
// class id 2 with object 3 give 4, 9, 3.
std::vector<std::uint64_t> domainOrder() {
    Domain& d = domain();
    std::vector<std::pair<const KX_RTTI*, const std::map<std::uint64_t, KX_Object*>*>> classes;
    classes.reserve(d.byClass.size());
    for (auto& [record, objects] : d.byClass) classes.emplace_back(record, &objects);
    std::sort(classes.begin(), classes.end(),
              [](const auto& a, const auto& b) { return KX_RTTI::ByClassId{}(a.first, b.first); });
    std::vector<std::uint64_t> order;
    order.reserve(d.entries.size());
    for (auto& [record, objects] : classes)
        for (auto& [number, object] : *objects) order.push_back(number);
    return order;
}

// When names repeat, the record registered first wins.
const KX_RTTI* findRecord(const std::string& name) {
    for (const KX_RTTI* r : registry().records)
        if (r->GetName() == name) return r;
    return nullptr;
}

// A declared pair also covers classes derived from either side.
bool ownershipAllowed(const KX_RTTI* owner, const KX_RTTI* owned) {
    for (auto& [o, d] : registry().ownership)
        if (owner->IsDerivedFrom(o) && owned->IsDerivedFrom(d)) return true;
    return false;
}

const std::vector<const KX_RTTI::Member*>& allMembers(const KX_RTTI* record) {
    Registry& r = registry();
    auto& slot = r.memberCache[record];
    // A new slot holds 0, so the generation is stored plus one; otherwise an unfilled slot would
    // pass for current at generation 0.
    if (slot.first != r.memberGeneration + 1) {
        std::vector<const KX_RTTI*> chain;
        for (const KX_RTTI* c = record; c; c = c->GetParent()) chain.push_back(c);
        slot.second.clear();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (const auto& m : (*it)->OwnMembers()) slot.second.push_back(&m);
        slot.first = r.memberGeneration + 1;
    }
    return slot.second;
}

std::string idText(std::uint64_t number) { return std::to_string(number); }

// Leaves number untouched on failure. The limit of 20 is the digit count of the largest 64-bit
// value.
bool parseIdText(const std::string& text, std::uint64_t& number) {
    if (text.empty() || text.size() > 20) return false;
    if (text.size() > 1 && text[0] == '0') return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Checks before multiplying: after 1844674407370955161 a last digit 5 still fits, and 6 is
        // refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    number = value;
    return true;
}

} // namespace kx_detail
