// KX_Object: the base of every persistent class of the object framework.
//
// Notifications (all do nothing here):
//   creation   CreateObject + AddToDB: id assigned, OnSetIDPost (may create objects), then OnCreatePost,
//              all before AddToDB returns; the owner is set afterwards.
//   SetOwner   OnSetOwnerPost on the object, then OnAddOwnedPost(id) on the owner.
//   read       no creation notification; OnFromFilePost on each object after all members are read.
//   write      OnToFilePre on each object, then the member writers.
//   Destroy    OnDestroyPre; owned objects destroyed first (depth first); OnDelOwnedPre(id) on the owner;
//              OnDelOwnerPre (when owned) and OnDelIDPre on the object; then the class's delete callback.
#pragma once

#include <cstdint>

#include "kx/kx_id.h"
#include "kx/kx_rtti.h"

class KX_Object {
public:
    KX_Object() = default;
    KX_Object(const KX_Object&) = delete;
    KX_Object& operator=(const KX_Object&) = delete;

    static const KX_RTTI* RTTI();

    virtual const KX_RTTI* GetRTTI() const;
    virtual ~KX_Object();
    virtual void OnCreatePost();
    virtual void OnSetIDPost();
    virtual void OnSetOwnerPost();
    virtual void OnAddOwnedPost(KX_ID owned);
    virtual void OnFromFilePost();
    virtual void OnToFilePre();
    virtual void OnDelOwnedPre(KX_ID owned);
    virtual void OnDelOwnerPre();
    virtual void OnDelIDPre();
    virtual void OnDestroyPre();

protected:
    virtual bool IsEQSub(KX_ID other) const;
    virtual bool IsLTSub(KX_ID other) const;

public:
    virtual bool IsValid() const;

    // Adds the object to the domain and gives it a new id (never one used before in this process).
    // False when it is in the domain already, or when a notification destroyed it again.
    bool AddToDB(bool notify, std::uint64_t reserved);
    // Makes the live object `owner` own this object. Refused (false) when either is not in the domain,
    // when the ownership table does not allow the pair, or when it would make an ownership cycle.
    bool SetOwner(KX_ID owner);
    KX_ID GetID() const;     // invalid before AddToDB and after Destroy
    KX_ID GetOwner() const;  // invalid when not owned
    void Destroy();
    bool IsDerived(const KX_RTTI* record) const;
    bool IsExactly(const KX_RTTI* record) const;

private:
    friend struct kx_detail::Access;
    std::uint64_t m_number = 0;
    std::uint64_t m_owner = 0;
};
