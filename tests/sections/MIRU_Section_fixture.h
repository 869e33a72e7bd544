// A fresh host and no section manager before and after each test; helpers to make sections.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/MIRU_Object.h"
#include "kx.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

class SectionTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }

    // The manager is released first, so that it holds no id of a domain that is gone.
    static void Fresh() {
        MIRU_SectionMgr::Release();
        host::testing::resetHost();
    }

public:
    static MIRU_SectionMgr& Mgr() { return *MIRU_SectionMgr::Instance(); }

    // A new section of class T in the document (not registered with the manager).
    template <class T> static T& Make(const std::string& name = {}, bool user = false) {
        MIRU_NewObject<T> created(cur_rq_doc().Ptr());
        EXPECT_NE(created.Ptr(), nullptr);
        created->SetSectionName(name);
        created->SetBeUser(user);
        return *created.Ptr();
    }

    // A user section of class T made through the manager, with a name.
    template <class T> static T& MakeUser(int bit, const std::string& name) {
        MIRU_ObjPtr<T> section(Mgr().CreateUserSection(bit));
        EXPECT_NE(section.Ptr(), nullptr);
        section->SetSectionName(name);
        section->SetBeUser(true);
        return *section.Ptr();
    }

    // Every live object of the domain.
    static std::size_t ObjectCount() {
        std::size_t count = 0;
        for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects())
            count += objects.size();
        return count;
    }
};
