/*
 * Registers member callbacks with class records and uses them to copy an object's members to texts
 * and back. Snapshot and restore both walk the classes from Lineage, so ancestors' members are
 * handled before those of derived classes.
 */
#include "core/MIRU_Member.h"

namespace miru {

void RegisterMember(const KX_RTTI* record, const char* name, void (*write)(const KX_Object*, std::string&),
                    bool (*read)(KX_Object*, const std::string&)) {
    record->InsertMeta(name, KX_RTTI::MemberFuncBase{write, read});
}

namespace {

// The records from the root down to the object's own class.
std::vector<const KX_RTTI*> Lineage(const KX_Object& object) {
    std::vector<const KX_RTTI*> chain;
    for (const KX_RTTI* record = object.GetRTTI(); record; record = record->GetParent())
        chain.insert(chain.begin(), record);
    return chain;
}

} // namespace

MemberTexts SnapshotMembers(const KX_Object& object) {
    MemberTexts texts;
    for (const KX_RTTI* record : Lineage(object)) {
        for (const KX_RTTI::Member& member : record->OwnMembers()) {
            std::string text;
            // A member without a writer still gets an entry, with an empty text.
            if (member.funcs.write) member.funcs.write(&object, text);
            texts.emplace_back(member.name, std::move(text));
        }
    }
    return texts;
}

bool RestoreMembers(KX_Object& object, const MemberTexts& texts) {
    bool all = true;
    for (const KX_RTTI* record : Lineage(object)) {
        for (const KX_RTTI::Member& member : record->OwnMembers()) {
            for (const auto& [name, text] : texts) {
                if (name != member.name) continue;
                // A refusal is only noted and the remaining members are still read, so false can
                // mean a partly restored object. A member with no text in the list is left alone
                // and does not count as a failure.
                if (!member.funcs.read || !member.funcs.read(&object, text)) all = false;
                break;
            }
        }
    }
    return all;
}

} // namespace miru
