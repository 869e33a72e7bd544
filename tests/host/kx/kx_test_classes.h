// Small persistent classes for the object framework tests, written the way module classes are: a record
// built lazily in RTTI(), creation and deletion callbacks, members registered by static initialisers.
//
//   KxDoc   (90003)  like a document: in OnSetIDPost it creates and owns a KX_Version and a KX_TimeStamp
//   KxBase  (90010, abstract)  "Name" (text), "Value" (double, refused unless > 0)
//   KxNode  (90011)  "Ref" (id, refused unless invalid or a KxBase), "Refs" (id list, plain)
//   KxLeaf  (90012)  "Extra" (text); registers its members before KxBase does
//   KxLoner (90020)  nobody may own it
// Ownership: KxDoc owns KX_Version, KX_TimeStamp and KxBase; KxNode owns KxBase.
// Every notification is appended to kxLog() as "<label>.<hook>", the label being the name or the class.
#pragma once

#include <string>
#include <vector>

#include "kx.h"

std::vector<std::string>& kxLog();

template <class Base>
class KxLogged : public Base {
public:
    virtual std::string Label() const { return this->GetRTTI()->GetName(); }
    void OnCreatePost() override { log("OnCreatePost" + std::string(this->GetOwner().IsValid() ? " owned" : "")); }
    void OnSetIDPost() override { log("OnSetIDPost"); }
    void OnSetOwnerPost() override { log("OnSetOwnerPost"); }
    void OnAddOwnedPost(KX_ID id) override { log("OnAddOwnedPost(" + labelOf(id) + ")"); }
    void OnFromFilePost() override { log("OnFromFilePost"); }
    void OnToFilePre() override { log("OnToFilePre"); }
    void OnDelOwnedPre(KX_ID id) override { log("OnDelOwnedPre(" + labelOf(id) + ")"); }
    void OnDelOwnerPre() override { log("OnDelOwnerPre"); }
    void OnDelIDPre() override { log("OnDelIDPre"); }
    void OnDestroyPre() override { log("OnDestroyPre"); }

    static std::string labelOf(KX_ID id) {
        auto* o = dynamic_cast<const KxLogged*>(id.GetObj());
        return o ? o->Label() : "?";
    }

private:
    void log(const std::string& hook) const { kxLog().push_back(Label() + "." + hook); }
};

class KxDoc : public KxLogged<KX_Object> {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    void OnSetIDPost() override;
    // Logs the names of every KxBase object, so a test sees that all members were read before it ran.
    void OnFromFilePost() override;
    std::string name;
};

class KxBase : public KxLogged<KX_Object> {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    std::string Label() const override { return name.empty() ? GetRTTI()->GetName() : name; }
    [[nodiscard]] bool SetValue(double v) {
        if (!(v > 0)) return false;
        value = v;
        return true;
    }
    std::string name;
    double value = 0;
};

class KxNode : public KxBase {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    [[nodiscard]] bool SetRef(KX_ID id) {
        if (id.IsValid() && !id.IsDerived(KxBase::RTTI())) return false;
        ref = id;
        return true;
    }
    KX_ID ref;
    std::vector<KX_ID> refs;
};

class KxLeaf : public KxNode {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
    std::string extra;
};

class KxLoner : public KxLogged<KX_Object> {
public:
    static const KX_RTTI* RTTI();
    const KX_RTTI* GetRTTI() const override { return RTTI(); }
};

// Creates and adds an object the way the module does, then sets its owner when one is given.
template <class T>
T* kxMake(KX_Object* owner = nullptr, const std::string& name = {}) {
    auto* object = static_cast<T*>(T::RTTI()->CreateObject());
    if constexpr (requires { object->name; }) object->name = name;
    object->AddToDB(true, 0);
    if (owner) object->SetOwner(owner->GetID());
    return object;
}
