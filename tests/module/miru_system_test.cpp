// What the library sets up at load, and the static-initialiser step.
#include "module/miru_system.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "platform/platform_testing.h"
#include "testing.h"

namespace {

// The host is reset before and after each test, so a case that fails halfway leaves its host state
// to no later one.
class LoadSetup : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

// Copies the names in the record's stored order, so a comparison with a literal list checks the
// order too, and a name registered twice would show as an extra entry.
std::vector<std::string> OwnNames(const KX_RTTI* record) {
    std::vector<std::string> names;
    for (const KX_RTTI::Member& m : record->OwnMembers()) names.push_back(m.name);
    return names;
}

TEST_F(LoadSetup, MembersAreRegisteredOnceInListOrder) {
    EXPECT_EQ(OwnNames(MIRU_GJBase::RTTI()), (std::vector<std::string>{"FrameName", "FrameID"}));
    EXPECT_EQ(OwnNames(MIRU_Document::RTTI()), (std::vector<std::string>{"Name"}));
    EXPECT_EQ(OwnNames(MIRU_OrthGrids::RTTI()),
              (std::vector<std::string>{"OriginPnt", "XDistances", "YDistances", "RadianXY", "Entities"}));
    EXPECT_TRUE(OwnNames(MIRU_Object::RTTI()).empty());
    // A second registration is refused by the record, so nothing doubles.
    MIRU_OrthGrids::RegisterMembers();
    EXPECT_EQ(OwnNames(MIRU_OrthGrids::RTTI()).size(), 5u);
}

TEST_F(LoadSetup, EveryClassRecordIsBuiltAndEveryMemberRegistered) {
    const std::vector<const KX_RTTI*>& records = MIRU_ClassRecords();
    std::size_t classes = 0, members = 0;
    // Starting at 0 with a strict comparison asks for ascending ids: a repeated class id, or an id
    // of 0, fails in the loop.
    std::uint64_t previous = 0;
    for (const KX_RTTI* record : records) {
        EXPECT_LT(previous, record->GetClassID()) << record->GetName();
        previous = record->GetClassID();
        // Records without members of their own still count in records.size(), hence 36 records
        // against 31 classes.
        if (!record->OwnMembers().empty()) ++classes;
        members += record->OwnMembers().size();
    }
    // The totals are exact, so adding a class or registering a member means changing them here.
    EXPECT_EQ(36u, records.size());
    EXPECT_EQ(31u, classes);
    EXPECT_EQ(194u, members);
}

TEST_F(LoadSetup, DeclaringTheOwnershipAgainReportsNothing) {
    MIRU_RTTI_OWN();
    MIRU_SetDomainVersion();
    EXPECT_TRUE(host::platform::assertionReports().empty());
    EXPECT_EQ(KX_Domain::MIRU.GetVersion(), kxVersion(1, 5, 0, 0));
}

TEST_F(LoadSetup, AScopedCallRunsEnterAtOnceAndLeaveAtTheEnd) {
    std::vector<std::string> log;
    {
        ScopedCall step([&] { log.push_back("enter"); }, [&] { log.push_back("leave"); });
        log.push_back("body");
    }
    { ScopedCall enterOnly([&] { log.push_back("only"); }); }
    // The inner braces end each call's life before the log is compared. The second call has no
    // leave step and adds a single entry.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "body", "leave", "only"}));
}

} // namespace
