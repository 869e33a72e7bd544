// KX_RTTI: the class record of one class of the object framework.
//
// Records are built lazily by each class's static RTTI() as function-local statics, parent first. A record
// holds the class's creation and deletion callbacks and its persistent members (InsertMeta). The ownership
// table (Owner_Owned) says which classes may own which.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kx/kx_id.h"

class KX_Object;

class KX_RTTI {
public:
    // One persistent member: the writer fills the text with the member's current value; the reader parses
    // the text and stores it through the setter, returning the setter's result. A false result is recorded
    // and the read of the file goes on.
    struct MemberFuncBase {
        void (*write)(const KX_Object* object, std::string& text) = nullptr;
        bool (*read)(KX_Object* object, const std::string& text) = nullptr;
    };

    // Orders records by class id (then name), so that maps keyed by record iterate the same in every run.
    struct ByClassId {
        bool operator()(const KX_RTTI* a, const KX_RTTI* b) const;
    };

    KX_RTTI(std::string name, const KX_RTTI* parent, std::uint64_t classId, std::uint64_t objectSize,
            std::uint64_t reserved, KX_Object* (*create)(), void (*destroy)(KX_Object*), bool concrete);
    ~KX_RTTI();
    KX_RTTI(const KX_RTTI&) = delete;
    KX_RTTI& operator=(const KX_RTTI&) = delete;

    std::string GetName() const { return m_name; }
    const KX_RTTI* GetParent() const { return m_parent; }
    std::uint64_t GetClassID() const { return m_classId; }
    std::uint64_t GetObjectSize() const { return m_objectSize; }
    std::uint64_t GetReserved() const { return m_reserved; }  // the fifth constructor argument, kept as given
    bool IsConcrete() const { return m_concrete; }
    // This record is the given one or one of its descendants.
    bool IsDerivedFrom(const KX_RTTI* record) const;

    // A new object of the class, not yet in the domain; null for an abstract record.
    KX_Object* CreateObject() const;
    // Live objects of this class and of every class derived from it, keyed by object number (creation order).
    std::map<std::uint64_t, KX_ID> GetObjects() const;

    // Objects of the owner class (or a class derived from it) may own objects of the owned class (or a class
    // derived from it). False only for a null record.
    static bool Owner_Owned(const KX_RTTI* owner, const KX_RTTI* owned);

    // Registers one persistent member under its name. False for an empty name, a missing callback or a name
    // this record already has. An object's members are those of its class and all its ancestors.
    bool InsertMeta(const std::string& member, const MemberFuncBase& funcs) const;

    struct Member {
        std::string name;
        MemberFuncBase funcs;
    };
    // Members registered on this record alone, in registration order.
    const std::vector<Member>& OwnMembers() const { return m_members; }

    // Used by the framework to delete an object of this class.
    void DeleteObject(KX_Object* object) const;

private:
    std::string m_name;
    const KX_RTTI* m_parent;
    std::uint64_t m_classId;
    std::uint64_t m_objectSize;
    std::uint64_t m_reserved;
    KX_Object* (*m_create)();
    void (*m_destroy)(KX_Object*);
    bool m_concrete;
    mutable std::vector<Member> m_members;
};
