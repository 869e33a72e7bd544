// Internal state of the object framework: the live objects of the domain, the class records, the ownership
// table and the test switches. Everything here is reached through function-local statics that are never
// destroyed, so it is usable from static initialisers in any order and at process exit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "kx.h"
#include "kx/kx_testing.h"

namespace kx_detail {

// The one door to the private parts of the public classes.
struct Access {
    static KX_ID id(std::uint64_t number) { return KX_ID(number); }
    static std::uint64_t number(const KX_ID& id) { return id.m_number; }
    static std::uint64_t& number(KX_Object& object) { return object.m_number; }
    static std::uint64_t number(const KX_Object& object) { return object.m_number; }
    static std::uint64_t& owner(KX_Object& object) { return object.m_owner; }
    static std::uint64_t owner(const KX_Object& object) { return object.m_owner; }
    static std::string& text(KX_TimeStamp& stamp) { return stamp.m_text; }
};

struct Entry {
    KX_Object* object = nullptr;
    const KX_RTTI* record = nullptr;
    std::vector<std::uint64_t> owned;  // ascending object numbers
    bool dying = false;                // Destroy has started on it; still live until it is erased
};

struct Domain {
    std::unordered_map<std::uint64_t, Entry> entries;
    std::unordered_map<const KX_RTTI*, std::map<std::uint64_t, KX_Object*>> byClass;
    std::uint64_t nextNumber = 1;  // never goes back: ids are not reused within the process
};
Domain& domain();

Entry* find(std::uint64_t number);
// The entry of a live object that is not being destroyed.
Entry* findLive(std::uint64_t number);
// Puts an object into the domain under its number (its owner link is set by the caller).
Entry& insert(KX_Object* object, std::uint64_t number);
void erase(std::uint64_t number);
void addOwned(Entry& owner, std::uint64_t owned);
void removeOwned(Entry& owner, std::uint64_t owned);
// Runs the full destruction of one object with its notifications.
void destroy(std::uint64_t number);
// Deletes every object of the domain through its class's delete callback, without notifications.
void destroyAllSilently();
// Every live object in domain order: class id, then object number.
std::vector<std::uint64_t> domainOrder();

// Class records and the ownership table.
struct Registry {
    std::vector<const KX_RTTI*> records;
    std::vector<std::pair<const KX_RTTI*, const KX_RTTI*>> ownership;
    std::uint64_t memberGeneration = 0;  // bumped by every InsertMeta
    std::unordered_map<const KX_RTTI*, std::pair<std::uint64_t, std::vector<const KX_RTTI::Member*>>> memberCache;
};
Registry& registry();
const KX_RTTI* findRecord(const std::string& name);
bool ownershipAllowed(const KX_RTTI* owner, const KX_RTTI* owned);
// Members of a class and all its ancestors, root first, each record's in registration order.
const std::vector<const KX_RTTI::Member*>& allMembers(const KX_RTTI* record);

std::string idText(std::uint64_t number);
// Parses the canonical decimal form; false for anything else (signs, blanks, leading zeros, overflow).
bool parseIdText(const std::string& text, std::uint64_t& number);

// What the last document read or write reported, and the switches that tests use to make things fail.
struct Diagnostics {
    std::string lastError;
    std::vector<std::string> refusedReads;    // "Class id Member \"text\""
    std::vector<std::string> skippedObjects;  // "Class id: reason"
    std::vector<std::string> failingCreations;
    bool failWrites = false;
    bool jsonCppOnly = false;  // the read leaves its own JSON reader out
    std::function<void(const host::kx::FileEvent&)> fileObserver;
};
// Tells the file observer, when there is one, how a read or write ended.
void tellFileObserver(bool reading, bool ok, const std::string& path, std::size_t objects,
                      const std::string* text = nullptr);
Diagnostics& diagnostics();

} // namespace kx_detail
