// A fresh host with no manager alive, for the tests of the load classes and their managers; the managers
// are released again at the end so that none outlives the domain it lists.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "kx.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

class LoadsTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }

    static void ReleaseManagers() {
        MIRU_GJMgr::Release();
        MIRU_SectionMgr::Release();
        MIRU_HangLineProgramMgr::Release();
        MIRU_ConductorLoadMgr::Release();
        MIRU_LoadCombinationParaMgr::Release();
    }
    static void Fresh() {
        ReleaseManagers();
        host::testing::resetHost();
    }

public:
    // A new object of T owned by the document; its id (the invalid id when creation failed).
    template <class T>
    static KX_ID New() {
        MIRU_NewObject<T> object(cur_rq_doc().Ptr());
        return object.Ptr() ? object->GetID() : KX_ID();
    }

    // The ids of the live objects of exactly that class, by object number.
    static std::vector<KX_ID> ObjectsOf(const KX_RTTI* record) {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : record->GetObjects())
            if (id.IsExactly(record)) ids.push_back(id);
        return ids;
    }
};
