/*
 * Checks the object that stores the load combination switches, together with the manager that
 * finds or creates it and also holds the basic wind pressure and the case names. The tests reach
 * the object through the manager's id, so asking for it is also what brings it into being.
 * Managers are released and the host is reset around every test, which lets a test prepare the
 * document before the first Instance() call. The constant at the end registers the class for the
 * shared round trip with texts for its ten switches.
 */
#include "loads/MIRU_LoadCombinationPara.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "MIRU_Loads_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "model/MIRU_RoundTrip.h"
#include "platform/platform_testing.h"

namespace {

using miru::MemberTexts;

class LoadCombinationParaTest : public LoadsTest {
protected:
    // Asks the manager for the id on each call, so the result stays right after a release or a new
    // read of the document. It is null when the manager has no valid id.
    static MIRU_LoadCombinationPara* Para() {
        return MIRU_ObjPtr<MIRU_LoadCombinationPara>(MIRU_LoadCombinationParaMgr::Instance()->GetParaId()).Ptr();
    }
};

TEST_F(LoadCombinationParaTest, ANewDocumentGetsOneObjectWithTheDefaults) {
    ASSERT_TRUE(Para());
    EXPECT_EQ((MemberTexts{{"BeCombineWindX", "true"},
                           {"BeCombineWindY", "true"},
                           {"BeCombineWinter", "false"},
                           {"BeCombineEarthX", "true"},
                           {"BeCombineEarthY", "true"},
                           {"BeCombineEarthZ", "false"},
                           {"BeCombineConstruction", "true"},
                           {"BeCombineFix", "true"},
                           {"BeCombineSWBeneficial", "true"},
                           {"BeCombineSWDisadvantage", "true"}}),
              miru::SnapshotMembers(*Para()));
    EXPECT_EQ(cur_rq_doc()->GetID(), Para()->GetOwner());
    const KX_ID id = Para()->GetID();
    // The second call runs with no manager alive and must do no harm. The next Instance() then has
    // to find the existing object, because making another would change the id and the object
    // count.
    MIRU_LoadCombinationParaMgr::Release();
    MIRU_LoadCombinationParaMgr::Release();
    EXPECT_TRUE(id.IsValid());  // releasing leaves the object
    EXPECT_EQ(id, MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
    EXPECT_EQ(1u, ObjectsOf(MIRU_LoadCombinationPara::RTTI()).size());
}

TEST_F(LoadCombinationParaTest, AFreshObjectHasEverySwitchOffAndTheLowestNumberedOneIsFound) {
    // Both objects exist before the manager does, so it has two to choose from. Made directly,
    // they have all switches false, unlike the mixed defaults of an object that the manager
    // creates.
    const KX_ID first = New<MIRU_LoadCombinationPara>();
    const KX_ID second = New<MIRU_LoadCombinationPara>();
    (void)second;
    MIRU_ObjPtr<MIRU_LoadCombinationPara> fresh(first);
    for (const auto& [name, text] : miru::SnapshotMembers(*fresh.Ptr())) EXPECT_EQ("false", text) << name;
    EXPECT_EQ(first, MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
}

TEST_F(LoadCombinationParaTest, StoredSwitchesSurviveAReadOfTheDocument) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "miru_load_combination_para";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::testing::setProject(folder.string() + "/", "P1");
    // One switch is turned against its default in each direction, so an object newly made with
    // defaults after the read would fail both checks. BeCombineFix is left alone and must still
    // read true.
    Para()->SetBeCombineWindX(false);
    Para()->SetBeCombineWinter(true);
    ASSERT_TRUE(SaveDocument());
    ClearDocument();
    // Drops the manager that worked on the cleared document, so that the next Para() searches the
    // objects that were read.
    MIRU_LoadCombinationParaMgr::Release();
    ASSERT_TRUE(ReadDocument());
    ASSERT_TRUE(Para());
    EXPECT_FALSE(Para()->GetBeCombineWindX());
    EXPECT_TRUE(Para()->GetBeCombineWinter());
    EXPECT_TRUE(Para()->GetBeCombineFix());
    EXPECT_EQ(1u, ObjectsOf(MIRU_LoadCombinationPara::RTTI()).size());
    std::filesystem::remove_all(folder);
}

TEST_F(LoadCombinationParaTest, WhenTheObjectCannotBeMadeTheIdStaysInvalid) {
    // Has to come before the first Instance() call, since that is where the object would be made.
    host::kx::failCreation("MIRU_LoadCombinationPara");
    EXPECT_FALSE(MIRU_LoadCombinationParaMgr::Instance()->GetParaId().IsValid());
    EXPECT_EQ(nullptr, Para());
}

TEST_F(LoadCombinationParaTest, TheBasicWindPressureIsNeverNearZero) {
    struct Case {
        double host;
        double w0;
    };
    // A magnitude below 0.000001 is replaced by 0.5, while the limit itself is kept. So -0.0000009
    // becomes 0.5 but -0.2 passes, as the sign plays no part. NaN must also give 0.5; it compares
    // false with everything, so a plain "less than the limit" check would let it through.
    const Case cases[] = {{0.0, 0.5}, {0.0000005, 0.5}, {-0.0000009, 0.5}, {0.000001, 0.000001}, {0.35, 0.35},
                          {-0.2, -0.2}, {std::numeric_limits<double>::quiet_NaN(), 0.5}};
    MIRU_LoadCombinationParaMgr* mgr = MIRU_LoadCombinationParaMgr::Instance();
    EXPECT_EQ(0.5, mgr->GetBasicWindPressure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        host::platform::setJBFY(c.host);
        mgr->UpdateBasicWindPressure();
        EXPECT_EQ(c.w0, mgr->GetBasicWindPressure());
    }
}

TEST_F(LoadCombinationParaTest, BasicCaseNamesAndIdTexts) {
    const std::vector<std::string> names = MIRU_LoadCombinationParaMgr::Instance()->GetBasicCaseNames();
    ASSERT_EQ(10u, names.size());
    EXPECT_EQ("+X风", names[1]);
    const KX_ID id = MIRU_LoadCombinationParaMgr::Instance()->GetParaId();
    // The text form of an id must lead back to the same id, while a word that is no id gives the
    // invalid one.
    EXPECT_EQ(id, TextToId(id.ToAStr()));
    EXPECT_FALSE(TextToId("").IsValid());
    EXPECT_FALSE(TextToId("无").IsValid());
}

// Built during static initialization, before any test runs. Every text is "true" because a fresh
// object has every switch false, so a switch lost in writing or reading shows up as a difference.
const miru::testing::RoundTripRegistration kLoadCombinationParaRow{{
    MIRU_LoadCombinationPara::RTTI(),
    [] { return LoadsTest::New<MIRU_LoadCombinationPara>(); },
    [](const KX_ID&) -> MemberTexts {
        return {{"BeCombineWindX", "true"},        {"BeCombineWindY", "true"},       {"BeCombineWinter", "true"},
                {"BeCombineEarthX", "true"},       {"BeCombineEarthY", "true"},      {"BeCombineEarthZ", "true"},
                {"BeCombineConstruction", "true"}, {"BeCombineFix", "true"},         {"BeCombineSWBeneficial", "true"},
                {"BeCombineSWDisadvantage", "true"}};
    },
}};

} // namespace
