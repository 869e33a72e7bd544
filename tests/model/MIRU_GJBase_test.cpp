// The component base: placed-instance records, their texts and the record operations.
#include "model/MIRU_GJBase.h"

#include <gtest/gtest.h>

#include "model/MIRU_OrthGrids.h"
#include "testing.h"

namespace {

// Checks the component base through one MIRU_OrthGrids, made in a host that is reset before and
// after each test. The tests cover the text of a single record and its strict reading, the list
// text saved and restored as FrameID, comparison by group, and the operations that find, append
// and remove records. The fixture keeps only the component's id and resolves it again at each
// access.
class GJBase : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        MIRU_NewObject<MIRU_OrthGrids> created(cur_rq_doc().Ptr());  // the one concrete component here
        ASSERT_NE(created.Ptr(), nullptr);
        id = created->GetID();
    }
    void TearDown() override { host::testing::resetHost(); }

    // Dereferences without a null check, so it may be called only while the id made in SetUp still
    // resolves.
    MIRU_GJBase& component() { return *MIRU_ObjPtr<MIRU_GJBase>(id).Ptr(); }
    // Gives "?" when the snapshot has no FrameID, so a missing member cannot pass for the empty
    // text of an empty list.
    std::string frameText() {
        for (const auto& [name, text] : miru::SnapshotMembers(component()))
            if (name == "FrameID") return text;
        return "?";
    }

    KX_ID id;
};

TEST_F(GJBase, RecordTexts) {
    EXPECT_EQ(FrameRecord(12, {301, 302}).ToText(), "12,301,302");
    // The comma after the group is written even when no element follows, and reading asks for it
    // too: "7," is accepted below while "7" is refused.
    EXPECT_EQ(FrameRecord(7, {}).ToText(), "7,");
    EXPECT_EQ(FrameRecord().ToText(), "-1,");

    const std::pair<const char*, std::pair<int, std::vector<int>>> cases[] = {
        {"12,301,302", {12, {301, 302}}},
        {"7,", {7, {}}},
        {"-1,", {-1, {}}},
        {"8,-9", {8, {-9}}},
    };
    for (const auto& [text, expected] : cases) {
        FrameRecord record;
        EXPECT_TRUE(record.FromText(text)) << text;
        EXPECT_EQ(record.GetGroupId(), expected.first) << text;
        EXPECT_EQ(record.GetElementIds(), expected.second) << text;
    }
    // Anything else is refused and the record stays as it was.
    for (const char* bad : {"12,301,x", "5,+6", " 8 ,-9", "4294967297,1", ",,", "", "7", "7,1,", "7,,1", "x,"}) {
        // The record starts filled so that a half-done read would show: "12,301,x" has a good
        // group and a good first element before the bad one. "4294967297,1" would become group 1
        // if it were cut to 32 bits.
        FrameRecord kept(3, {4});
        EXPECT_FALSE(kept.FromText(bad)) << bad;
        EXPECT_EQ(kept.GetGroupId(), 3) << bad;
        EXPECT_EQ(kept.GetElementIds(), std::vector<int>{4}) << bad;
    }
}

TEST_F(GJBase, TheFrameListTextAndItsReading) {
    EXPECT_EQ(frameText(), "");
    component().SetFrameID({FrameRecord(12, {301, 302}), FrameRecord(13, {303})});
    EXPECT_EQ(frameText(), "12,301,302;13,303;");

    // Restoring replaces the records 12 and 13 set above and does not add to them.
    ASSERT_TRUE(miru::RestoreMembers(component(), {{"FrameID", "7,;8,;"}}));
    const std::vector<FrameRecord> read = component().GetFrameID();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].GetGroupId(), 7);
    EXPECT_TRUE(read[1].GetElementIds().empty());
    ASSERT_TRUE(miru::RestoreMembers(component(), {{"FrameID", ""}}));
    EXPECT_TRUE(component().GetFrameID().empty());
}

TEST_F(GJBase, RecordsCompareByGroupOnly) {
    EXPECT_EQ(FrameRecord(5, {1}), FrameRecord(5, {2, 3}));
    EXPECT_NE(FrameRecord(5, {1}), FrameRecord(6, {1}));

    // Group 5 stands at both ends. RemoveFrame takes the front one and leaves 6, 5; the added
    // record makes it 6, 5, 5 before RemoveFrameID drops both.
    component().SetFrameID({FrameRecord(5, {1}), FrameRecord(6, {}), FrameRecord(5, {2})});
    component().RemoveFrame(5);  // the first only
    EXPECT_EQ(component().GetFrameGroupIDs(), (std::vector<int>{6, 5}));
    component().AddFrame(FrameRecord(5, {9}));
    component().RemoveFrameID(FrameRecord(5, {}));  // every record of the group
    EXPECT_EQ(component().GetFrameGroupIDs(), (std::vector<int>{6}));
}

TEST_F(GJBase, FindingAndRemovingMissingGroups) {
    EXPECT_TRUE(component().GetFrameGroupIDs().empty());
    component().SetFrameID({FrameRecord(-1, {4}), FrameRecord(3, {7, 8})});
    EXPECT_EQ(component().FindFrame(3).GetElementIds(), (std::vector<int>{7, 8}));
    // The list holds a real record of group -1 with element 4, so the group alone does not tell a
    // miss; the empty element list does.
    const FrameRecord none = component().FindFrame(99);
    EXPECT_EQ(none.GetGroupId(), -1);
    EXPECT_TRUE(none.GetElementIds().empty());
    component().RemoveFrame(99);
    EXPECT_EQ(component().GetFrameGroupIDs(), (std::vector<int>{-1, 3}));
    component().AppendAllFrameID({FrameRecord(4, {}), FrameRecord(4, {})});  // no test for repeats
    EXPECT_EQ(component().GetFrameGroupIDs(), (std::vector<int>{-1, 3, 4, 4}));
    component().ClearFrameID();
    EXPECT_TRUE(component().GetFrameID().empty());
}

// Removing groups together leaves what removing them one after the other leaves: the first record of
// each group given (twice given: its first two), the others in their order.
TEST_F(GJBase, RemovingGroupsTogether) {
    // Groups in any order and repeated; and in the order a modify leaves them, the copies made anew after.
    const std::vector<std::vector<FrameRecord>> lists = {
        {FrameRecord(1, {1}), FrameRecord(2, {2}), FrameRecord(3, {3}), FrameRecord(2, {4}),
         FrameRecord(4, {5}), FrameRecord(2, {6})},
        {FrameRecord(1, {1}), FrameRecord(2, {2}), FrameRecord(3, {3}), FrameRecord(7, {4}),
         FrameRecord(8, {5})}};
    const std::vector<std::vector<int>> removals = {
        {}, {2}, {2, 2}, {4, 2, 9}, {2, 2, 2, 2}, {1, 2, 3, 4}, {9}, {1, 2, 3}, {3, 1}, {8}, {0, 1, 7}};
    for (const std::vector<FrameRecord>& records : lists)
        for (const std::vector<int>& groups : removals) {
            // The list is set afresh for each way, as both change it. Removing {2, 2} from the
            // first list takes elements 2 and 4 and leaves 1, 3, 5, 6.
            component().SetFrameID(records);
            for (const int group : groups)
                component().RemoveFrame(group);
            const std::vector<FrameRecord> oneByOne = component().GetFrameID();
            component().SetFrameID(records);
            component().RemoveFrames(groups);
            // Equal sizes keep the index in range below. Element ids are compared because record
            // equality sees only the group and could not tell which copy of it went.
            ASSERT_EQ(component().ViewFrameID().size(), oneByOne.size());
            for (std::size_t i = 0; i < oneByOne.size(); ++i)
                EXPECT_EQ(component().ViewFrameID()[i].GetElementIds(), oneByOne[i].GetElementIds());
        }
}

} // namespace
