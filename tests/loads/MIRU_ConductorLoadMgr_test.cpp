/*
 * Tests how the manager finds, makes, names, lists and deletes the conductor loads of the current
 * document. The helpers ask the manager for its ids and turn them into names, so a test can
 * compare whole lists in order. A load created before a test first calls Instance() is found in
 * the document, while one created later is handed over with Add. The manager and the objects live
 * separately: Release drops the manager but leaves the loads, and Delete destroys a load along
 * with its entries.
 */
#include "loads/MIRU_ConductorLoadMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MIRU_Loads_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_ConductorLoad.h"

namespace {

class ConductorLoadMgrTest : public LoadsTest {
protected:
    static std::vector<std::string> Names(const std::vector<KX_ID>& ids) {
        std::vector<std::string> names;
        for (const KX_ID& id : ids) {
            MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
            names.push_back(load.Ptr() ? load->GetLoadName() : "<none>");
        }
        return names;
    }
    // Asking for the base class with true returns beam and ground loads together. The call goes
    // through Instance(), so it also brings the manager into being.
    static std::vector<KX_ID> Listed() {
        return MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_ConductorLoad::RTTI(), true);
    }
};

TEST_F(ConductorLoadMgrTest, AnEmptyDocumentGetsOneBeamAndOneGroundLoadWithTheirDefaults) {
    const std::vector<KX_ID> ids = Listed();
    ASSERT_EQ(2u, ids.size());
    EXPECT_TRUE(ids[0].IsExactly(MIRU_BeamConductorLoad::RTTI()));
    EXPECT_TRUE(ids[1].IsExactly(MIRU_GroundConductorLoad::RTTI()));
    EXPECT_EQ((std::vector<std::string>{"导线荷载", "地线荷载"}), Names(ids));
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(ids[0]);
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground(ids[1]);
    EXPECT_EQ(ConductorLoadCoef("单相上人D32k", 30, 7.5, 0), beam->GetD32k());
    EXPECT_EQ(ConductorLoadCoef("最大风速D11k", 3.5, 0.9, 1.0), ground->GetD11k());
    EXPECT_EQ(2.0, ground->GetAddedWeight());
    EXPECT_EQ(cur_rq_doc()->GetID(), ids[0].GetObj()->GetOwner());
}

TEST_F(ConductorLoadMgrTest, OnlyTheMissingKindIsMade) {
    // Made before the manager is first used, so the manager has to take it from the document
    // instead of creating its own beam load.
    MIRU_ObjPtr<MIRU_BeamConductorLoad> mine(New<MIRU_BeamConductorLoad>());
    mine->SetLoadName("导线荷载");
    const std::vector<KX_ID> ids = Listed();
    ASSERT_EQ(2u, ids.size());
    EXPECT_EQ(mine->GetID(), ids[0]);
    EXPECT_EQ((std::vector<std::string>{"导线荷载", "地线荷载"}), Names(ids));
    // Counts objects in the document rather than list entries, so a second beam load that was
    // created but not listed would show too.
    EXPECT_EQ(1u, ObjectsOf(MIRU_BeamConductorLoad::RTTI()).size());
}

TEST_F(ConductorLoadMgrTest, AGroundLoadNamedLikeTheBeamDefaultDoesNotRenameIt) {
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground(New<MIRU_GroundConductorLoad>());
    ground->SetLoadName("导线荷载");
    // The beam default stays without a digit because a name counts as taken only within the same
    // exact class.
    EXPECT_EQ((std::vector<std::string>{"导线荷载"}),
              Names(MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_BeamConductorLoad::RTTI(), false)));
}

TEST_F(ConductorLoadMgrTest, ReleasedAndMadeAgainItReadsTheListAnewAndMakesNothing) {
    const std::vector<KX_ID> first = Listed();
    const std::size_t count = host::kx::objectCount();
    MIRU_ConductorLoadMgr::Release();
    // A second Release with no manager left must do nothing.
    MIRU_ConductorLoadMgr::Release();
    EXPECT_FALSE(MIRU_ConductorLoadMgr::Exists());
    // The same ids in the same order prove that the loads outlived the manager and were not made
    // anew.
    EXPECT_EQ(first, Listed());
    EXPECT_EQ(count, host::kx::objectCount());
}

TEST_F(ConductorLoadMgrTest, UniqueNamesAppendOneWithinTheExactClass) {
    MIRU_ConductorLoadMgr* mgr = MIRU_ConductorLoadMgr::Instance();
    EXPECT_EQ("导线荷载1", mgr->MakeUniqueName("导线荷载", MIRU_BeamConductorLoad::RTTI()));
    MIRU_ObjPtr<MIRU_BeamConductorLoad> one(New<MIRU_BeamConductorLoad>());
    one->SetLoadName("导线荷载1");
    mgr->Add(one->GetID());
    // The digit 1 is appended to the candidate until it is free, not counted up: 导线荷载 is taken,
    // 导线荷载1 is taken, so the result is 导线荷载11 and not 导线荷载2.
    EXPECT_EQ("导线荷载11", mgr->MakeUniqueName("导线荷载", MIRU_BeamConductorLoad::RTTI()));
    EXPECT_EQ("导线荷载", mgr->MakeUniqueName("导线荷载", MIRU_GroundConductorLoad::RTTI()));
    // The base class has no object of its own: no name is taken for it.
    EXPECT_EQ("导线荷载", mgr->MakeUniqueName("导线荷载", MIRU_ConductorLoad::RTTI()));
    EXPECT_EQ("x", mgr->MakeUniqueName("x", nullptr));
}

TEST_F(ConductorLoadMgrTest, FindAddAndDelete) {
    MIRU_ConductorLoadMgr* mgr = MIRU_ConductorLoadMgr::Instance();
    const KX_ID ground = mgr->FindByName("地线荷载");
    EXPECT_TRUE(ground.IsExactly(MIRU_GroundConductorLoad::RTTI()));
    EXPECT_FALSE(mgr->FindByName("无此荷载").IsValid());

    // Only conductor loads are listed.
    mgr->Add(cur_rq_doc()->GetID());
    mgr->Add(KX_ID());
    EXPECT_EQ(2u, Listed().size());

    // An unlisted load is neither taken off nor destroyed.
    const KX_ID stray = New<MIRU_GroundConductorLoad>();
    mgr->Delete(stray);
    EXPECT_TRUE(stray.IsValid());

    // A load listed twice goes entirely.
    mgr->Add(stray);
    mgr->Add(stray);
    // One call has to remove both entries. A leftover entry would point to a destroyed object.
    mgr->Delete(stray);
    EXPECT_FALSE(stray.IsValid());
    mgr->Delete(ground);
    EXPECT_FALSE(ground.IsValid());
    EXPECT_EQ((std::vector<std::string>{"导线荷载"}), Names(Listed()));
    // Reading the list again does not bring back the deleted ground load, so the defaults are not
    // topped up on each read.
    EXPECT_EQ(1u, mgr->GetLoadIds(MIRU_ConductorLoad::RTTI(), true).size());
}

TEST_F(ConductorLoadMgrTest, TableAccessorsHandOutCopies) {
    const std::vector<std::string> labels = MIRU_ConductorLoadMgr::GetConditionNames();
    ASSERT_EQ(10u, labels.size());
    EXPECT_EQ("附加重量", labels.front());
    EXPECT_EQ("非紧线相D22k", labels[7]);
    MIRU_ConductorLoadMgr* mgr = MIRU_ConductorLoadMgr::Instance();
    EXPECT_EQ(13u, mgr->GetLoadCaseNames().size());
    EXPECT_EQ(13u, mgr->GetLoadCaseKinds().size());
    EXPECT_EQ(9u, mgr->GetLoadCaseFactors().at("D31k").size());
}

TEST_F(ConductorLoadMgrTest, WhenCreationFailsNothingIsListedAndNothingFails) {
    // With both kinds failing, the manager must come up with an empty list instead of listing
    // invalid ids.
    host::kx::failCreation("MIRU_BeamConductorLoad");
    host::kx::failCreation("MIRU_GroundConductorLoad");
    EXPECT_TRUE(Listed().empty());
}

} // namespace
