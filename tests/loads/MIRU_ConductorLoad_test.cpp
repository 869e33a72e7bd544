/*
 * Tests the condition record with its text form, and the beam and ground loads that hold several
 * such records. A record passes through text as a label and three numbers, and the loads store and
 * restore their members through those texts. Naming involves the manager: default names and copy
 * names are checked against the loads it lists, so a new load is added before the next one is
 * named. The rows at the end supply a factory and sample member texts for the round trip of each
 * class.
 */
#include "loads/MIRU_ConductorLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MIRU_Loads_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using miru::MemberTexts;

// --- the condition record -------------------------------------------------------------------------------

TEST(ConductorLoadCoef, TextHasTheLabelAndSixDecimalsAndReadsBack) {
    const ConductorLoadCoef coef("单相上人D32k", 30.0, 7.5, 0.0);
    EXPECT_EQ("单相上人D32k,30.000000,7.500000,0.000000", coef.ToText());
    ConductorLoadCoef read;
    read.FromText(coef.ToText());
    EXPECT_EQ(coef, read);
}

TEST(ConductorLoadCoef, TextsOtherThanALabelAndThreeNumbersAreRefusedAndLeaveTheRecord) {
    // The starting record has its own label, so a partial write would show. In "a,1,2,3x" the
    // label and two numbers can be read before the last piece fails, yet the record must stay
    // whole.
    const ConductorLoadCoef before("最大风速D11k", 1.0, 2.0, 3.0);
    struct Case {
        const char* text;
        ConductorLoadCoef expected;
    };
    // A number piece must be a finite decimal number from its first to its last character. This
    // rules out trailing letters, hexadecimal, nan and inf, and also 1e400, which is beyond the
    // range of a double. The last row shows that fewer than six decimals and an exponent are
    // accepted.
    const Case cases[] = {
        {"", before},
        {"最大风速D11k,23,6", before},
        {"a,1,2,3,4", before},
        {"a,,1,2", before},  // an empty number piece is no number
        {"a,x,2,y", before},
        {"a,1,2,3x", before},
        {"a,1,nan,3", before},
        {"a,12abc,2,3", before},
        {"a,1,inf,3", before},
        {"a,1,2,1e400", before},
        {"a,0x10,2,3", before},
        {"最大覆冰D12k,29.5,7,-1e3", ConductorLoadCoef("最大覆冰D12k", 29.5, 7.0, -1000.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConductorLoadCoef coef = before;
        // The expected return value is derived from the row: success is expected exactly when the
        // record should change. A valid text that spells the starting record would therefore not
        // fit this table.
        EXPECT_EQ(coef.FromText(c.text), !(c.expected == before));
        EXPECT_EQ(c.expected, coef);
    }
}

// A record without label still keeps its values through its text: the text starts with "," then.
TEST(ConductorLoadCoef, AnEmptyLabelKeepsItsValuesThroughTheText) {
    const ConductorLoadCoef coef("", 23.0, 6.0, 1.2);
    // The leading comma stands for an empty first piece. If splitting dropped empty pieces, three
    // would remain and the text would be refused.
    EXPECT_EQ(",23.000000,6.000000,1.200000", coef.ToText());
    ConductorLoadCoef read;
    read.FromText(coef.ToText());
    EXPECT_EQ(coef, read);
}

// --- the load classes ------------------------------------------------------------------------------------

class ConductorLoadTest : public LoadsTest {};

TEST_F(ConductorLoadTest, AngleAndAddedWeightTakeEveryFiniteValue) {
    const KX_ID id = New<MIRU_GroundConductorLoad>();
    // Held through the base class, since angle and added weight belong to the part that both kinds
    // share.
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    ASSERT_TRUE(load.Ptr());
    EXPECT_TRUE(load->SetLineAngle(-1.5));
    EXPECT_EQ(-1.5, load->GetLineAngle());
    EXPECT_TRUE(load->SetAddedWeight(-1e300));
    EXPECT_EQ(-1e300, load->GetAddedWeight());
    // Values that are not finite return false and leave the stored ones alone, which the checks
    // after the loop confirm with -1e300 and -1.5.
    for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(load->SetAddedWeight(x));
        EXPECT_FALSE(load->SetLineAngle(x));
    }
    EXPECT_EQ(-1e300, load->GetAddedWeight());
    EXPECT_EQ(-1.5, load->GetLineAngle());
    EXPECT_TRUE(load->IsValidAddedWeight());
    // Clearing sets the angle to zero, not to the value that InitDefault gives.
    load->ClearLineAngle();
    EXPECT_EQ(0.0, load->GetLineAngle());
}

TEST_F(ConductorLoadTest, DefaultsOfBothKinds) {
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(New<MIRU_BeamConductorLoad>());
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground(New<MIRU_GroundConductorLoad>());
    ASSERT_TRUE(beam.Ptr() && ground.Ptr());
    beam->InitDefault(false);
    ground->InitDefault(false);
    EXPECT_EQ("", beam->GetLoadName());  // without the flag the caller names it
    EXPECT_EQ(0.08726646259971647, beam->GetLineAngle());
    EXPECT_EQ(2.0, ground->GetAddedWeight());
    // Comparing texts checks the label and the three numbers of a record at once, and a failure
    // prints them readably.
    const auto text = [](const ConductorLoadCoef& c) { return c.ToText(); };
    EXPECT_EQ("最大风速D11k,23.000000,6.000000,1.200000", text(beam->GetD11k()));
    EXPECT_EQ("最大覆冰D12k,29.000000,7.000000,0.000000", text(beam->GetD12k()));
    EXPECT_EQ("最低气温D13k,22.000000,6.000000,0.000000", text(beam->GetD13k()));
    EXPECT_EQ("紧线相D21k,24.000000,6.000000,0.000000", text(beam->GetD21k()));
    EXPECT_EQ("非紧线相D22k,24.000000,6.000000,0.000000", text(beam->GetD22k()));
    EXPECT_EQ("三相上人D31k,26.000000,7.000000,0.000000", text(beam->GetD31k()));
    EXPECT_EQ("单相上人D32k,30.000000,7.500000,0.000000", text(beam->GetD32k()));
    // The ground load has the same five common labels with smaller values. D31k and D32k are
    // missing here because they belong to the beam load.
    EXPECT_EQ("最大风速D11k,3.500000,0.900000,1.000000", text(ground->GetD11k()));
    EXPECT_EQ("最大覆冰D12k,4.300000,1.000000,0.000000", text(ground->GetD12k()));
    EXPECT_EQ("最低气温D13k,3.000000,0.800000,0.000000", text(ground->GetD13k()));
    EXPECT_EQ("紧线相D21k,3.200000,0.800000,0.000000", text(ground->GetD21k()));
    EXPECT_EQ("非紧线相D22k,3.200000,0.800000,0.000000", text(ground->GetD22k()));
}

TEST_F(ConductorLoadTest, DefaultNamesAreUniqueWithinTheExactClassOnly) {
    // The manager makes "导线荷载" and "地线荷载" itself; a ground load named like a beam load does not count.
    MIRU_ObjPtr<MIRU_ConductorLoad> ground(MIRU_ConductorLoadMgr::Instance()->FindByName("地线荷载"));
    ASSERT_TRUE(ground.Ptr());
    // This rename does two things: it puts the name the beam load will try next on a load of the
    // other kind, and it frees the ground default name.
    ground->SetLoadName("导线荷载1");
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(New<MIRU_BeamConductorLoad>());
    beam->InitDefault(true);
    // The manager's own beam load holds 导线荷载, so a 1 is appended. The ground load with that same
    // name does not push it on to 导线荷载11.
    EXPECT_EQ("导线荷载1", beam->GetLoadName());
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground2(New<MIRU_GroundConductorLoad>());
    ground2->InitDefault(true);
    EXPECT_EQ("地线荷载", ground2->GetLoadName());
}

TEST_F(ConductorLoadTest, CopiesAreNamedCopyAndMadeUniqueByAppendingOne) {
    MIRU_ConductorLoadMgr* mgr = MIRU_ConductorLoadMgr::Instance();
    const KX_ID source = mgr->FindByName("导线荷载");
    MIRU_ObjPtr<MIRU_BeamConductorLoad> src(source);
    ASSERT_TRUE(src.Ptr());
    (void)src->SetLineAngle(0.25);
    src->SetD32k(ConductorLoadCoef("x", 1, 2, 3));
    std::vector<std::string> names;
    // Each copy is added to the manager before the next one is made, so the next finds the name
    // taken. The first gets Copy_导线荷载, the second appends 1, and the third finds both taken and
    // appends another 1.
    for (int i = 0; i < 3; ++i) {
        MIRU_ObjPtr<MIRU_BeamConductorLoad> copy(New<MIRU_BeamConductorLoad>());
        copy->CopyFrom(source);
        mgr->Add(copy->GetID());
        names.push_back(copy->GetLoadName());
        EXPECT_EQ(0.25, copy->GetLineAngle());
        // D11k comes from the common part and D32k from the beam part, so the two checks cover
        // both levels of the copy.
        EXPECT_EQ(src->GetD11k(), copy->GetD11k());
        EXPECT_EQ(ConductorLoadCoef("x", 1, 2, 3), copy->GetD32k());
    }
    EXPECT_EQ((std::vector<std::string>{"Copy_导线荷载", "Copy_导线荷载1", "Copy_导线荷载11"}), names);
}

TEST_F(ConductorLoadTest, CopyAcrossKindsTakesTheCommonPartOnlyAndANonLoadNothing) {
    MIRU_ConductorLoadMgr* mgr = MIRU_ConductorLoadMgr::Instance();
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground(mgr->FindByName("地线荷载"));
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(New<MIRU_BeamConductorLoad>());
    // A marker record in the beam part. The ground source has no D31k, so the copy must leave it
    // as it is.
    beam->SetD31k(ConductorLoadCoef("keep", 9, 9, 9));
    beam->CopyFrom(ground->GetID());
    EXPECT_EQ("Copy_地线荷载", beam->GetLoadName());
    EXPECT_EQ(ground->GetD22k(), beam->GetD22k());
    EXPECT_EQ(ConductorLoadCoef("keep", 9, 9, 9), beam->GetD31k());

    // The snapshot holds the member texts, so a change to a stored member shows without naming
    // each one.
    const MemberTexts before = miru::SnapshotMembers(*beam.Ptr());
    // The document is a valid object of another class and the next id is empty. Both must be
    // turned away before the name or a record is touched.
    beam->CopyFrom(cur_rq_doc()->GetID());
    beam->CopyFrom(KX_ID());
    EXPECT_EQ(before, miru::SnapshotMembers(*beam.Ptr()));
}

TEST_F(ConductorLoadTest, FindCoefByCaseTestsTheLabelsInOrder) {
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(New<MIRU_BeamConductorLoad>());
    MIRU_ObjPtr<MIRU_GroundConductorLoad> ground(New<MIRU_GroundConductorLoad>());
    // Records told apart by their values; their stored labels play no part.
    const auto fill = [](MIRU_ConductorLoad& load) {
        load.SetD11k(ConductorLoadCoef("", 11, 0, 0));
        load.SetD12k(ConductorLoadCoef("", 12, 0, 0));
        load.SetD13k(ConductorLoadCoef("", 13, 0, 0));
        load.SetD21k(ConductorLoadCoef("", 21, 0, 0));
        load.SetD22k(ConductorLoadCoef("", 22, 0, 0));
    };
    // Both kinds get the same five records, so any difference in the lookup comes from D31k and
    // D32k, which the beam load alone receives.
    fill(*beam.Ptr());
    fill(*ground.Ptr());
    beam->SetD31k(ConductorLoadCoef("", 31, 0, 0));
    beam->SetD32k(ConductorLoadCoef("", 32, 0, 0));
    struct Case {
        const char* name;
        double beamH;  // -1: the empty record
        double groundH;
    };
    // A query matches when it is part of a label, and the first label in order wins: "D2" fits
    // D21k and D22k and gives 21, "D3" gives 31 on the beam load. On the ground load the D3
    // queries give the empty record. 附加重量 is a known label, but it has no coefficient record and
    // also gives the empty one.
    const Case cases[] = {
        {"D11k", 11, 11},   {"最大覆冰D12k", 12, 12}, {"D13k", 13, 13}, {"D2", 21, 21}, {"D22k", 22, 22},
        {"D31k", 31, -1},   {"D32k", 32, -1},         {"D3", 31, -1},   {"D14k", -1, -1},
        {"附加重量", -1, -1}, {"X侧向风压", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConductorLoadCoef b = beam->FindCoefByCase(c.name);
        const ConductorLoadCoef g = ground->FindCoefByCase(c.name);
        // The empty record is a default-constructed one. The filled records also have empty
        // labels, so the first number is what tells them apart.
        EXPECT_EQ(c.beamH < 0 ? ConductorLoadCoef() : ConductorLoadCoef("", c.beamH, 0, 0), b);
        EXPECT_EQ(c.groundH < 0 ? ConductorLoadCoef() : ConductorLoadCoef("", c.groundH, 0, 0), g);
    }
    EXPECT_TRUE(MIRU_ConductorLoadMgr::Exists());  // asked for the labels
}

TEST_F(ConductorLoadTest, StoredRecordTextsReadBackAndBadOnesAreRefused) {
    MIRU_ObjPtr<MIRU_BeamConductorLoad> beam(New<MIRU_BeamConductorLoad>());
    beam->InitDefault(false);
    const ConductorLoadCoef d11k = beam->GetD11k();
    // A single refused text makes the restore report false. D11k keeps its earlier value because
    // FromText changes nothing on failure.
    EXPECT_FALSE(miru::RestoreMembers(*beam.Ptr(), {{"D11k", "a,1"}, {"D32k", "单相上人D32k,30,7.5,0"}}));
    EXPECT_EQ(d11k, beam->GetD11k());
    EXPECT_EQ(ConductorLoadCoef("单相上人D32k", 30, 7.5, 0), beam->GetD32k());
}

// --- document round trip ---------------------------------------------------------------------------------

MemberTexts CommonTexts(const std::string& name) {
    // The texts are in the form the members are written in: plain doubles end in a point when
    // whole, as in "-3.", and records carry six decimals. The samples include an empty label, a
    // negative number and a D11k of 23.5 that differs from both defaults, so a load left at its
    // defaults would not match.
    return {{"LoadName", name},
            {"LineAngle", "0.5"},
            {"AddedWeight", "-3."},
            {"D11k", "最大风速D11k,23.500000,6.000000,1.200000"},
            {"D12k", ",1.000000,2.000000,3.000000"},
            {"D13k", "最低气温D13k,22.000000,6.000000,0.000000"},
            {"D21k", "紧线相D21k,24.000000,6.000000,0.000000"},
            {"D22k", "非紧线相D22k,24.000000,6.000000,-0.500000"}};
}

// A namespace-scope object, set up at program start rather than inside a test. It bundles the
// class, a function that makes an object and a function that gives its member texts.
const miru::testing::RoundTripRegistration kBeamLoadRow{{
    MIRU_BeamConductorLoad::RTTI(),
    [] { return LoadsTest::New<MIRU_BeamConductorLoad>(); },
    [](const KX_ID&) {
        // The name contains a space and Chinese characters, so both have to survive the round
        // trip.
        MemberTexts texts = CommonTexts("导线荷载 甲");
        texts.push_back({"D32k", "单相上人D32k,30.000000,7.500000,0.000000"});
        texts.push_back({"D31k", "三相上人D31k,26.000000,7.000000,0.000000"});
        return texts;
    },
}};

// The common texts are enough here, since the ground load adds no records to them.
const miru::testing::RoundTripRegistration kGroundLoadRow{{
    MIRU_GroundConductorLoad::RTTI(),
    [] { return LoadsTest::New<MIRU_GroundConductorLoad>(); },
    [](const KX_ID&) { return CommonTexts("地线荷载2"); },
}};

} // namespace
