// What the tests of the component classes share: a host in the state after the module's activation (the
// component and section managers exist), making components in the document, and reading back member
// texts and section names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_Member.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace miru::testing {

// The managers are released before the host, so that none holds ids of a domain that is gone.
inline void FreshComponentHost() {
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
    host::testing::resetHost();
}

// A new object of T owned by the document (its OnCreatePost has run); the invalid id when that fails.
template <class T> KX_ID NewInDocument() {
    MIRU_NewObject<T> created(cur_rq_doc().Ptr());
    return created.Ptr() ? created->GetID() : KX_ID();
}

// The live object of T behind the id; the test must know that there is one.
template <class T> T& ObjectOf(const KX_ID& id) {
    return *MIRU_ObjPtr<T>(id).Ptr();
}

// "?" for an id that names no section.
inline std::string SectionName(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    return section.Ptr() ? section->GetSectionName() : "?";
}

inline std::vector<std::string> SectionNames(const std::vector<KX_ID>& ids) {
    std::vector<std::string> names;
    for (const KX_ID& id : ids)
        names.push_back(SectionName(id));
    return names;
}

// The stored text of one member; "?" when the object has no such member.
inline std::string MemberText(const KX_ID& id, const std::string& member) {
    for (const auto& [name, text] : SnapshotMembers(*id.GetObj()))
        if (name == member) return text;
    return "?";
}

inline std::vector<std::string> MemberTextsOf(const KX_ID& id, const std::vector<std::string>& members) {
    std::vector<std::string> texts;
    for (const std::string& member : members)
        texts.push_back(MemberText(id, member));
    return texts;
}

// A fresh host with the two managers created, as after the module's activation.
class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
    }
    void TearDown() override { FreshComponentHost(); }
};

} // namespace miru::testing
