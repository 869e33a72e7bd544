// The component manager's list: loading from the document, filtering, adding, and a fresh list after a
// release.
#include "core/MIRU_GJMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MIRU_Command_fixture.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_OrthGrids.h"

namespace {

// Makes a grid in the current document without telling the manager, and returns an invalid id if
// no object came about. Tests that need the grid listed must add it themselves or make it before
// the list is loaded.
KX_ID NewGrid() {
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    return grid.Ptr() ? grid->GetID() : KX_ID();
}

} // namespace

using GJMgrTest = EntryTest;

TEST_F(GJMgrTest, CreationListsTheDocumentsComponentsInDomainOrder) {
    const KX_ID a = NewGrid();
    const KX_ID b = NewGrid();
    ASSERT_TRUE(a.IsValid() && b.IsValid());
    // Both grids were made before this first Instance() call, which loads the list from the
    // document, so they appear without AddUnique.
    EXPECT_EQ((std::vector<KX_ID>{a, b}), MIRU_GJMgr::Instance()->GetAll()); // the document is not listed
}

TEST_F(GJMgrTest, ReleaseAndCreateAgainRebuildsFromTheDocument) {
    const KX_ID a = NewGrid();
    // Called only for its effect: the list is loaded now, while the document holds a alone.
    MIRU_GJMgr::Instance();
    const KX_ID b = NewGrid(); // made after the list was loaded
    EXPECT_EQ(std::vector<KX_ID>{a}, MIRU_GJMgr::Instance()->GetAll());
    a.Destroy();
    MIRU_GJMgr::Release();
    EXPECT_FALSE(MIRU_GJMgr::Exists());
    MIRU_GJMgr::Release(); // nothing to release
    EXPECT_EQ(std::vector<KX_ID>{b}, MIRU_GJMgr::Instance()->GetAll());
}

TEST_F(GJMgrTest, FilterKeepsListOrderAndSkipsDestroyedIds) {
    // Created while there are no grids, so the list starts empty and its order comes from the
    // AddUnique calls alone: c, a, b.
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID a = NewGrid(), b = NewGrid(), c = NewGrid();
    for (const KX_ID& id : {c, a, b})
        mgr->AddUnique(id);
    mgr->AddUnique(a); // listed once
    b.Destroy();
    // Starts with a stale entry to show that Filter replaces the content of the vector instead of
    // appending to it.
    std::vector<KX_ID> out{KX_ID()};
    mgr->Filter(out, MIRU_OrthGrids::RTTI(), false);
    EXPECT_EQ((std::vector<KX_ID>{c, a}), out);
    // With true, objects of derived classes match too, so the grids are found through their base
    // class; with false the class must be exactly the given one.
    mgr->Filter(out, MIRU_GJBase::RTTI(), true);
    EXPECT_EQ((std::vector<KX_ID>{c, a}), out);
    mgr->Filter(out, MIRU_GJBase::RTTI(), false); // no object is exactly of the base class
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(3u, mgr->GetAll().size()); // the list itself keeps the destroyed id
}

TEST_F(GJMgrTest, IndexOfGivesThePositionOrAllOnes) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID a = NewGrid(), b = NewGrid();
    mgr->AddUnique(a);
    mgr->AddUnique(b);
    std::size_t index = 0;
    EXPECT_TRUE(mgr->IndexOf(b, index));
    EXPECT_EQ(1u, index);
    // A miss writes the index as well: the 1 from the search before must not survive.
    EXPECT_FALSE(mgr->IndexOf(KX_ID(), index));
    EXPECT_EQ(static_cast<std::size_t>(-1), index);
}

namespace {

KX_ID NamedGrid(const std::string& name) {
    const KX_ID id = NewGrid();
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    if (grid.Ptr()) grid->SetFrameName(name);
    // If this call is the one that creates the manager, loading has already listed the grid, and
    // AddUnique keeps it listed once.
    MIRU_GJMgr::Instance()->AddUnique(id);
    return id;
}

} // namespace

// The part after the last underscore is read as a number and counted on until the name is free:
// with GZ_1 and GZ_2 taken, GZ_1 gives GZ_3. If that part is no number it is replaced, so A_B
// gives A_1. A name without an underscore stays whole as the stem, and a number in it still
// counts: 5 gives 5_6. C_010 reads as 8 and so gives C_9.
TEST_F(GJMgrTest, UniqueNamesCountTheTrailingNumberOn) {
    struct Case {
        std::vector<std::string> taken;
        std::string asked;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "GZ_1", "GZ_1"},
        {{"GZ_1"}, "GZ_1", "GZ_2"},
        {{"GZ_1", "GZ_2"}, "GZ_1", "GZ_3"},
        {{"Copy_GZ_1"}, "Copy_GZ_1", "Copy_GZ_2"},
        {{"A"}, "A", "A_1"},
        {{"A_B"}, "A_B", "A_1"},
        {{"A_B_C"}, "A_B_C", "A_B_1"},
        {{"5"}, "5", "5_6"},
        {{"C_010"}, "C_010", "C_9"},               // automatic base: a leading 0 reads octal
        {{"B_0x10"}, "B_0x10", "B_1"},             // not a number for the host
        {{"X_4294967295"}, "X_4294967295", "X_0"}, // wraps in 32 bits; counting on does not overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Starts each row afresh, so that its `taken` names are the only ones in use.
        Restart();
        for (const std::string& name : c.taken)
            NamedGrid(name);
        EXPECT_EQ(c.expected, MIRU_GJMgr::Instance()->MakeUniqueName(c.asked, MIRU_OrthGrids::RTTI()));
    }
}

TEST_F(GJMgrTest, RemoveDestroysOnlyListedComponents) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID listed = NewGrid(), unlisted = NewGrid();
    mgr->AddUnique(listed);
    // The manager was created before both grids, so this one is unknown to it and must survive the
    // call.
    mgr->Remove(unlisted);
    EXPECT_TRUE(unlisted.IsValid());
    // Destroys the object and also takes its id off the list, unlike Destroy on the id itself,
    // which leaves the entry behind.
    mgr->Remove(listed);
    EXPECT_FALSE(listed.IsValid());
    EXPECT_TRUE(mgr->GetAll().empty());
}

TEST_F(GJMgrTest, PlacedInstancesAreRecordedOnListedComponentsOnly) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID listed = NewGrid(), unlisted = NewGrid();
    mgr->AddUnique(listed);
    mgr->AddFrame(listed, 7, {301, 302});
    // A group without elements is still recorded; it is the one left after group 7 is removed.
    mgr->AddFrame(listed, 8, {});
    // Ignored without an error, because the component is not on the list.
    mgr->AddFrame(unlisted, 7, {1});
    mgr->RemoveFrame(listed, 7);
    MIRU_ObjPtr<MIRU_OrthGrids> a(listed), b(unlisted);
    ASSERT_TRUE(a.Ptr() && b.Ptr());
    EXPECT_EQ(std::vector<int>{8}, a->GetFrameGroupIDs());
    EXPECT_TRUE(b->GetFrameGroupIDs().empty());
    EXPECT_FALSE(mgr->IsSectionUsed(listed)); // a grid uses no section
}
