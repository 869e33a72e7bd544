// Class records, load-time setup, typed access and creation of objects.
#include "core/MIRU_Object.h"

#include <gtest/gtest.h>

#include "model/MIRU_OrthGrids.h"
#include "module/miru_system.h"
#include "kx/kx_testing.h"
#include "model/MIRU_GJBase.h"
#include "platform/platform_testing.h"
#include "testing.h"

namespace {

class ObjectAccess : public ::testing::Test {
protected:
    // Resetting before and after each test keeps objects and assertion reports from crossing
    // tests. The checks on an object count of zero and on an empty report list rely on it.
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

struct RecordCase {
    const KX_RTTI* record;
    const char* name;
    std::uint64_t classId;
    const KX_RTTI* parent;
    bool concrete;
};

TEST_F(ObjectAccess, ClassRecordsCarryNameIdParentAndConcreteFlag) {
    const RecordCase cases[] = {
        {MIRU_Object::RTTI(), "MIRU_Object", 1, KX_Object::RTTI(), false},
        {MIRU_GJBase::RTTI(), "MIRU_GJBase", 2, MIRU_Object::RTTI(), false},
        {MIRU_Document::RTTI(), "MIRU_Document", 3, MIRU_Object::RTTI(), true},
        {MIRU_OrthGrids::RTTI(), "MIRU_OrthGrids", 1006, MIRU_GJBase::RTTI(), true},
    };
    for (const RecordCase& c : cases) {
        ASSERT_NE(c.record, nullptr);
        EXPECT_EQ(c.record->GetName(), c.name);
        EXPECT_EQ(c.record->GetClassID(), c.classId) << c.name;
        // Parents are compared by address, which works because RTTI() returns the same record on
        // each call. The rows chain 1006 to 2 to 1 and from there to KX_Object.
        EXPECT_EQ(c.record->GetParent(), c.parent) << c.name;
        EXPECT_EQ(c.record->IsConcrete(), c.concrete) << c.name;
    }
    EXPECT_EQ(MIRU_OrthGrids::RTTI(), MIRU_OrthGrids::RTTI());  // built once
    EXPECT_EQ(MIRU_OrthGrids::ParentRTTI(), MIRU_GJBase::RTTI());
    EXPECT_EQ(MIRU_OrthGrids::RTTI()->GetObjectSize(), sizeof(MIRU_OrthGrids));
}

TEST_F(ObjectAccess, AbstractRecordsCreateNothing) {
    EXPECT_EQ(MIRU_Object::RTTI()->CreateObject(), nullptr);
    EXPECT_EQ(MIRU_GJBase::RTTI()->CreateObject(), nullptr);
}

// A type number is a single bit whose position is the index into SectionTypeNames: 16 is 1 shifted
// by 4 and gives entry 4. Numbers with no bit or two bits set, such as 0 and 3, give an empty
// name.
TEST_F(ObjectAccess, LoadSetsTheDomainVersionAndTheSectionNames) {
    EXPECT_EQ(KX_Domain::MIRU.GetVersion(), kxVersion(1, 5, 0, 0));
    EXPECT_EQ(SectionTypeNames[0], L"角钢");
    EXPECT_EQ(SectionTypeNames[4], L"实心圆钢");
    EXPECT_EQ(SectionTypeName(1), L"角钢");
    EXPECT_EQ(SectionTypeName(2), L"箱型");
    EXPECT_EQ(SectionTypeName(4), L"矩形");
    EXPECT_EQ(SectionTypeName(8), L"圆管");
    EXPECT_EQ(SectionTypeName(16), L"实心圆钢");
    EXPECT_EQ(SectionTypeName(3), L"");
    EXPECT_EQ(SectionTypeName(0), L"");
}

TEST_F(ObjectAccess, TheOwnershipTableLetsTheDocumentOwnComponents) {
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    ASSERT_NE(grid.Ptr(), nullptr);
    EXPECT_EQ(grid->GetOwner(), cur_rq_doc()->GetID());
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

// An id resolves through its own class and that class's ancestors. MIRU_Document also derives from
// MIRU_Object but is not an ancestor of MIRU_OrthGrids, so asking for it yields null instead of a
// wrong cast.
TEST_F(ObjectAccess, TypedAccessHoldsOnlyLiveObjectsOfTheClass) {
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    ASSERT_NE(grid.Ptr(), nullptr);
    const KX_ID id = grid->GetID();

    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr(), grid.Ptr());
    EXPECT_EQ(MIRU_ObjPtr<MIRU_GJBase>(id).Ptr(), grid.Ptr());
    EXPECT_EQ(MIRU_ObjPtr<MIRU_Object>(id).Ptr(), grid.Ptr());
    EXPECT_EQ(MIRU_ObjPtr<MIRU_Document>(id).Ptr(), nullptr);
    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(KX_ID()).Ptr(), nullptr);

    // The id variable keeps its value after the object is destroyed, so the next line shows that
    // typed access looks the object up anew.
    id.Destroy();
    EXPECT_EQ(MIRU_ObjPtr<MIRU_OrthGrids>(id).Ptr(), nullptr);
}

TEST_F(ObjectAccess, NewObjectsWithoutOwnerOrWhenCreationFailsStayEmpty) {
    MIRU_NewObject<MIRU_OrthGrids> orphan(nullptr);
    EXPECT_EQ(orphan.Ptr(), nullptr);
    // This count has to come before cur_rq_doc() is called in this test, while the host is still
    // as the reset left it.
    EXPECT_EQ(host::kx::objectCount(), 0u);  // nothing was made

    MIRU_ObjPtr<MIRU_Document> doc = cur_rq_doc();
    ASSERT_NE(doc.Ptr(), nullptr);
    // Taken once the document is at hand, so that a difference could come only from the failed
    // creation.
    const std::size_t before = host::kx::objectCount();
    host::kx::failCreation("MIRU_OrthGrids");
    MIRU_NewObject<MIRU_OrthGrids> failed(doc.Ptr());
    EXPECT_EQ(failed.Ptr(), nullptr);
    EXPECT_EQ(host::kx::objectCount(), before);
}

TEST_F(ObjectAccess, NewObjectsHaveRunTheirCreationDefaultsBeforeTheOwnerIsSet) {
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    ASSERT_NE(grid.Ptr(), nullptr);
    // The five distances come from the creation defaults, as the test sets nothing itself.
    EXPECT_EQ(grid->GetXDistanceCount(), 5);
    EXPECT_TRUE(grid->GetID().IsValid());
}

} // namespace
