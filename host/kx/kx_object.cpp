/*
 * Resolves ids to live objects and carries out the object's side of registration and ownership. An
 * id or object holds only numbers, and queries look these up in the shared domain table, so a
 * stale id answers as null instead of reaching freed memory. AddToDB has to enter an object before
 * SetOwner accepts it. Both run hooks that may destroy objects, so they look the entries up again
 * afterwards.
 */
#include "kx/kx_state.h"

using namespace kx_detail;

// ---- KX_ID ----

bool KX_ID::IsValid() const { return find(m_number) != nullptr; }

bool KX_ID::IsDerived(const KX_RTTI* record) const {
    const Entry* e = find(m_number);
    return e && e->record->IsDerivedFrom(record);
}

bool KX_ID::IsExactly(const KX_RTTI* record) const {
    const Entry* e = find(m_number);
    return e && record && e->record == record;
}

KX_Object* KX_ID::GetObj() const {
    const Entry* e = find(m_number);
    return e ? e->object : nullptr;
}

void KX_ID::Destroy() const { kx_detail::destroy(m_number); }

// A dead id is written as "0", which FromAStr reads back as the null id.
void KX_ID::ToAStr(std::string& out) const { out = IsValid() ? idText(m_number) : "0"; }

std::string KX_ID::ToAStr() const {
    std::string out;
    ToAStr(out);
    return out;
}

// The text "12" gives id 12 only while object 12 is in the domain; malformed text such as "012" or
// a number without an object gives the null id.
void KX_ID::FromAStr(const std::string& text) {
    std::uint64_t number = 0;
    m_number = parseIdText(text, number) && find(number) ? number : 0;
}

// ---- KX_Object ----

const KX_RTTI* KX_Object::RTTI() {
    static const KX_RTTI record("KX_Object", nullptr, 0, sizeof(KX_Object), 8, nullptr, nullptr, false);
    return &record;
}

const KX_RTTI* KX_Object::GetRTTI() const { return RTTI(); }

// An object deleted behind the framework's back leaves the domain, so that no id points at freed memory.
KX_Object::~KX_Object() {
    // destroy sets m_number to 0 before it deletes, so on that route the lookup finds nothing and
    // the entry is not erased twice.
    Entry* e = find(m_number);
    if (e && e->object == this) {
        if (Entry* o = find(m_owner)) removeOwned(*o, m_number);
        erase(m_number);
    }
}

void KX_Object::OnCreatePost() {}
void KX_Object::OnSetIDPost() {}
void KX_Object::OnSetOwnerPost() {}
void KX_Object::OnAddOwnedPost(KX_ID) {}
void KX_Object::OnFromFilePost() {}
void KX_Object::OnToFilePre() {}
void KX_Object::OnDelOwnedPre(KX_ID) {}
void KX_Object::OnDelOwnerPre() {}
void KX_Object::OnDelIDPre() {}
void KX_Object::OnDestroyPre() {}
bool KX_Object::IsEQSub(KX_ID) const { return false; }
bool KX_Object::IsLTSub(KX_ID) const { return false; }
bool KX_Object::IsValid() const { return true; }

namespace {
bool isLiveAs(std::uint64_t number, const KX_Object* object) {
    const Entry* e = find(number);
    return e && e->object == object;
}
} // namespace

// Takes the next free number and ignores both arguments. An object that already has a number is
// refused, so it cannot stand in the domain twice.
bool KX_Object::AddToDB(bool, std::uint64_t) {
    if (m_number != 0) return false;
    const std::uint64_t number = domain().nextNumber;
    m_number = number;
    insert(this, number);
    OnSetIDPost();
    // The hook may have deleted this object, so the check compares the local number and the bare
    // pointer and reads no member.
    if (!isLiveAs(number, this) || find(number)->dying) return false;
    OnCreatePost();
    return isLiveAs(number, this);
}

bool KX_Object::SetOwner(KX_ID owner) {
    Entry* self = findLive(m_number);
    if (!self || self->object != this) return false;
    const std::uint64_t ownerNumber = Access::number(owner);
    Entry* o = findLive(ownerNumber);
    if (!o || ownerNumber == m_number) return false;
    if (m_owner == ownerNumber) return true;
    // With 5 owned by 3 and 3 by 1, making 5 the owner of 1 walks 5, 3, 1 and refuses.
    for (std::uint64_t up = ownerNumber; up != 0;) {  // refuse an ownership cycle
        if (up == m_number) return false;
        const Entry* e = find(up);
        up = e ? Access::owner(*e->object) : 0;
    }
    if (!ownershipAllowed(o->record, self->record)) return false;
    // The old link goes only after all checks have passed, so a refused call leaves the ownership
    // as it was.
    if (Entry* old = find(m_owner)) removeOwned(*old, m_number);
    m_owner = ownerNumber;
    addOwned(*o, m_number);
    // Kept in a local because OnSetOwnerPost may destroy this object; the owner is looked up again
    // for the same reason.
    const std::uint64_t number = m_number;
    OnSetOwnerPost();
    if (Entry* now = findLive(ownerNumber)) now->object->OnAddOwnedPost(Access::id(number));
    return true;
}

KX_ID KX_Object::GetID() const { return Access::id(find(m_number) ? m_number : 0); }

KX_ID KX_Object::GetOwner() const { return Access::id(find(m_owner) ? m_owner : 0); }

void KX_Object::Destroy() { kx_detail::destroy(m_number); }

bool KX_Object::IsDerived(const KX_RTTI* record) const { return GetRTTI()->IsDerivedFrom(record); }

bool KX_Object::IsExactly(const KX_RTTI* record) const { return record && GetRTTI() == record; }
