/*
 * Tests the lists of load combinations that the manager generates for one program. The fixture
 * sets the switches and the hang points, the case names of the program are collected, and each
 * generator multiplies wind or earthquake directions, signs, self-weight factors and hang points
 * into rows. Whole lists are compared as text, one row per line, in a host form and a display form
 * that differ in case names and wind scale. Other tests check list sizes, scaling by the basic
 * wind pressure, the naming of several programs and the empty results.
 */
#include "loads/MIRU_LoadCombinationGenerators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MIRU_LoadCombination_fixture.h"

namespace {

using Combinations = std::vector<LoadCombination>;

class LoadCombinationGeneratorTest : public LoadCombinationTest {
protected:
    // The six basic groups and the standard list of a program, in one form.
    struct Lists {
        // The order matters: Make fills the members by position, and since they share one type a
        // swap would still compile.
        Combinations strong, icing, temperature, earthquake, installation, maintenance, all, standard;
    };
    // Reads the case names once and passes the same set to each generator. The strong-wind call
    // takes no display flag, so that list is the same in both forms.
    static Lists Make(const KX_ID& id, bool display) {
        const MIRU_LoadCombinationParaMgr* m = Mgr();
        const ProgramCaseNames program = Cases(id);
        return {m->MakeStrongWindCombinations(program),
                m->MakeIcingWindCombinations(program, display),
                m->MakeTemperatureCombinations(program, display),
                m->MakeEarthquakeCombinations(program, display),
                m->MakeInstallationCombinations(program, display),
                m->MakeMaintenanceCombinations(program, display),
                m->MakeAllBasicCombinations(program, display),
                m->MakeServiceabilityCombinations(program, display)};
    }
};

// --- whole lists ----------------------------------------------------------------------------------------

TEST_F(LoadCombinationGeneratorTest, HostFormOfOneDirectionAndOneSelfWeightFactorWithThreeHangPoints) {
    // Two left points and one right point give the hang-point names LP1, LP2 and RP1 in the rows
    // below.
    AddBeamRow(m_first, 2, 1);
    // Turns on X wind, X earthquake and the beneficial self-weight factor of 1. With one direction
    // and one factor, each pair of rows differs just by wind sign.
    Switches(true, false, true, false, false, true, false);
    const Lists l = Make(m_first, false);
    EXPECT_EQ("恒载*1 附加重量*1 D11k*1.3 +X风*1.5 +X侧向风压*1.5\n"
              "恒载*1 附加重量*1 D11k*1.3 -X风*1.5 -X侧向风压*1.5\n",
              Dump(l.strong));
    // The wind factor is 1.5 times the host scale of 0.125, which gives 0.1875. The strong-wind
    // rows above keep the plain 1.5.
    EXPECT_EQ("恒载*1 附加重量*1 D12k*1.3 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D12k*1.3 -X风*0.1875 -X侧向风压*0.1875\n",
              Dump(l.icing));
    // Row 2 carries the negated factor on both wind terms.
    EXPECT_EQ("恒载*1 附加重量*1 D13k*1.3 升温*1 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D13k*1.3 升温*1 -X风*-0.1875 -X侧向风压*-0.1875\n"
              "恒载*1 附加重量*1 降温*1 D11k*1.105 +X风*1.275 +X侧向风压*1.275\n"
              "恒载*1 附加重量*1 降温*1 D11k*1.105 -X风*1.275 -X侧向风压*1.275\n",
              Dump(l.temperature));
    // One direction gives three rows: one with icing and no wind, then two with D11k and wind of
    // either sign. The wind factor of 0.3 is not scaled.
    EXPECT_EQ("恒载*1 附加重量*1 D12k*1.3 X地震*1.3\n"
              "恒载*1 附加重量*1 D11k*1.3 X地震*1.3 +X风*0.3\n"
              "恒载*1 附加重量*1 D11k*1.3 X地震*1.3 -X风*0.3\n",
              Dump(l.earthquake));
    // There is one pair of wind signs per hang point, so three points give six rows. D21k sits on
    // the named point and D22k is the case beside it.
    EXPECT_EQ("恒载*1 附加重量*1 D21k(LP1)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D21k(LP1)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D21k(LP2)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D21k(LP2)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D21k(RP1)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D21k(RP1)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n",
              Dump(l.installation));
    // The first two rows use D31k and need no hang point. The D32k rows then follow per point,
    // which makes 2 + 3 * 2 = 8.
    EXPECT_EQ("恒载*1 附加重量*1 D31k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D31k*1.2 -X风*0.1875 -X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(LP1)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(LP1)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(LP2)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(LP2)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(RP1)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n"
              "恒载*1 附加重量*1 D32k(RP1)*1.2 D22k*1.2 -X风*0.1875 -X侧向风压*0.1875\n",
              Dump(l.maintenance));
    // The cases other than wind have factor 1 here. The D22k rows carry the bare scale of 0.125,
    // and the D11k rows a fixed 0.5.
    EXPECT_EQ("恒载*1 附加重量*1 D22k*1 +X风*0.125 +X侧向风压*0.125\n"
              "恒载*1 附加重量*1 D22k*1 -X风*0.125 -X侧向风压*0.125\n"
              "恒载*1 附加重量*1 D11k*1 +X风*0.5 +X侧向风压*0.5\n"
              "恒载*1 附加重量*1 D11k*1 -X风*0.5 -X侧向风压*0.5\n",
              Dump(l.standard));
}

TEST_F(LoadCombinationGeneratorTest, DisplayFormInWinterWithoutHangPoints) {
    // Turns on Y wind, Y earthquake and the self-weight factor of 1.3. The last argument selects
    // winter, which brings D14k and the winter temperature names.
    Switches(false, true, false, true, false, false, true, true, true, true);
    const Lists l = Make(m_first, true);
    // The strong-wind list has no display form.
    EXPECT_EQ("恒载*1.3 附加重量*1.3 D11k*1.3 +Y风*1.5 +Y侧向风压*1.5\n"
              "恒载*1.3 附加重量*1.3 D11k*1.3 -Y风*1.5 -Y侧向风压*1.5\n",
              Dump(l.strong));
    // In display form the wind case is named W10K and keeps its full factor of 1.5, where the host
    // form scales the ordinary wind case down.
    EXPECT_EQ("恒载*1.3 附加重量*1.3 D12k*1.3 +Y风W10K*1.5 +Y侧向风压*1.5\n"
              "恒载*1.3 附加重量*1.3 D12k*1.3 -Y风W10K*1.5 -Y侧向风压*1.5\n",
              Dump(l.icing));
    // The first pair uses the scaled kind of wind and the second the ordinary one with 1.5 * 0.85
    // = 1.275. D11k is reduced in the same way, from 1.3 to 1.105.
    EXPECT_EQ("恒载*1.3 附加重量*1.3 D14k*1.3 Δ+50*1 +Y风W10K*1.5 +Y侧向风压*1.5\n"
              "恒载*1.3 附加重量*1.3 D14k*1.3 Δ+50*1 -Y风W10K*-1.5 -Y侧向风压*-1.5\n"
              "恒载*1.3 附加重量*1.3 Δ+35*1 D11k*1.105 +Y风*1.275 +Y侧向风压*1.275\n"
              "恒载*1.3 附加重量*1.3 Δ+35*1 D11k*1.105 -Y风*1.275 -Y侧向风压*1.275\n",
              Dump(l.temperature));
    EXPECT_EQ("恒载*1.3 附加重量*1.3 D12k*1.3 Y地震*1.3\n"
              "恒载*1.3 附加重量*1.3 D11k*1.3 Y地震*1.3 +Y风*0.3\n"
              "恒载*1.3 附加重量*1.3 D11k*1.3 Y地震*1.3 -Y风*0.3\n",
              Dump(l.earthquake));
    // Without hang points: no installation combination, only the first two maintenance rows.
    EXPECT_EQ("", Dump(l.installation));
    EXPECT_EQ("恒载*1.3 附加重量*1.3 D31k*1.2 +Y风W10K*1.5 +Y侧向风压*1.5\n"
              "恒载*1.3 附加重量*1.3 D31k*1.2 -Y风W10K*1.5 -Y侧向风压*1.5\n",
              Dump(l.maintenance));
    // Self weight stays at 1 although the switch asks for 1.3, so this list does not follow the
    // self-weight switches.
    EXPECT_EQ("恒载*1 附加重量*1 D22k*1 +Y风W10K*1 +Y侧向风压*1\n"
              "恒载*1 附加重量*1 D22k*1 -Y风W10K*1 -Y侧向风压*1\n"
              "恒载*1 附加重量*1 D11k*1 +Y风*0.5 +Y侧向风压*0.5\n"
              "恒载*1 附加重量*1 D11k*1 -Y风*0.5 -Y侧向风压*0.5\n",
              Dump(l.standard));
}

// --- sizes ----------------------------------------------------------------------------------------------

TEST_F(LoadCombinationGeneratorTest, ListSizesFollowTheSwitches) {
    AddBeamRow(m_first, 2, 1); // h = 3 hang-point cases per list
    struct Case {
        const char* what;
        bool windX, windY, earthX, earthY, earthZ, beneficial, disadvantage, construction, fix;
        std::size_t strong, icing, temperature, earthquake, installation, maintenance, standard;
    };
    // With the defaults, two wind directions, two signs and two self-weight factors give 8 rows.
    // Temperature doubles this to 16, three hang points make 24 installation rows, and maintenance
    // has 8 * (1 + 3) = 32. Earthquake has 2 directions * 2 factors * 3 rows = 12 and keeps them
    // without the wind switches. The Z earthquake adds no rows. The standard list ignores self
    // weight: 4 wind rows * 2 kinds = 8.
    const Case cases[] = {
        {"defaults", true, true, true, true, false, true, true, true, true, 8, 8, 16, 12, 24, 32, 8},
        {"no wind", false, false, true, true, false, true, true, true, true, 0, 0, 0, 12, 0, 0, 0},
        {"only the Z earthquake", true, true, false, false, true, true, true, true, true, 8, 8, 16, 0, 24, 32,
         8},
        {"no self weight", true, true, true, true, false, false, false, true, true, 0, 0, 0, 0, 0, 0, 8},
        {"no installation", true, true, true, true, false, true, true, false, true, 8, 8, 16, 12, 0, 32, 8},
        {"no maintenance", true, true, true, true, false, true, true, true, false, 8, 8, 16, 12, 24, 0, 8},
        {"Y and 1.3 only", false, true, true, true, false, false, true, true, true, 2, 2, 4, 6, 6, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Switches(c.windX, c.windY, c.earthX, c.earthY, c.earthZ, c.beneficial, c.disadvantage, c.construction,
                 c.fix);
        // Both forms must give equal sizes, since the form changes names and factors but not which
        // rows exist.
        for (bool display : {false, true}) {
            const Lists l = Make(m_first, display);
            EXPECT_EQ(c.strong, l.strong.size());
            EXPECT_EQ(c.icing, l.icing.size());
            EXPECT_EQ(c.temperature, l.temperature.size());
            EXPECT_EQ(c.earthquake, l.earthquake.size());
            EXPECT_EQ(c.installation, l.installation.size());
            EXPECT_EQ(c.maintenance, l.maintenance.size());
            EXPECT_EQ(c.standard, l.standard.size());
            // Joins the six groups in the order in which the full list must hold them. The
            // comparison covers each row and its place, so a group that moved would fail even with
            // the right total.
            Combinations joined = l.strong;
            for (const Combinations* part :
                 {&l.icing, &l.temperature, &l.earthquake, &l.installation, &l.maintenance})
                joined.insert(joined.end(), part->begin(), part->end());
            EXPECT_EQ(joined, l.all);
        }
    }
}

// --- the worked example and the scale --------------------------------------------------------------------

TEST_F(LoadCombinationGeneratorTest, DefaultHostFormGivesOneHundredBasicAndEightStandardCombinations) {
    AddBeamRow(m_first, 2, 1);
    const Combinations all = Mgr()->MakeAllBasicCombinations(Cases(m_first), false);
    // The groups add up as 8 + 8 + 16 + 12 + 24 + 32 = 100.
    ASSERT_EQ(100u, all.size());
    EXPECT_EQ(8u, Mgr()->MakeServiceabilityCombinations(Cases(m_first), false).size());
    EXPECT_EQ("恒载*1 附加重量*1 D11k*1.3 +X风*1.5 +X侧向风压*1.5\n", Dump({all[0]}));
    // Row 8 is the first icing row, right after the 8 strong-wind rows. Row 44 is the first
    // installation row, after 8 + 8 + 16 + 12.
    EXPECT_EQ("恒载*1 附加重量*1 D12k*1.3 +X风*0.1875 +X侧向风压*0.1875\n", Dump({all[8]}));
    EXPECT_EQ("恒载*1 附加重量*1 D21k(LP1)*1.2 D22k*1.2 +X风*0.1875 +X侧向风压*0.1875\n", Dump({all[44]}));
    // Cases are never repeated within a combination.
    for (const LoadCombination& c : all)
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                EXPECT_NE(c[i].caseName, c[j].caseName);
}

TEST_F(LoadCombinationGeneratorTest, TheHostFormScalesByTheBasicWindPressure) {
    host::platform::setJBFY(0.35);
    // Hands the changed platform value to the manager before the lists are made, so that the scale
    // follows the new pressure.
    Mgr()->UpdateBasicWindPressure();
    // The scale is 0.0625 divided by the basic wind pressure. At 0.35 this is about 0.1786, while
    // the 0.125 in the tests above corresponds to a pressure of 0.5.
    const double k = 0.0625 / 0.35;
    const Combinations standard = Mgr()->MakeServiceabilityCombinations(Cases(m_first), false);
    ASSERT_EQ(8u, standard.size());
    // The wind is term 3, after self weight, added weight and D22k. Term 4 is the side wind and
    // carries the same scale.
    EXPECT_EQ("+X风", standard[0][3].caseName);
    EXPECT_DOUBLE_EQ(0.17857142857142858, standard[0][3].factor);
    EXPECT_DOUBLE_EQ(k, standard[0][4].factor);
    const Combinations icing = Mgr()->MakeIcingWindCombinations(Cases(m_first), false);
    // This is 1.5 times the scale, about 0.2679.
    EXPECT_DOUBLE_EQ(0.26785714285714285, icing[0][3].factor);
    // Display form: scale 1 whatever w0 is.
    EXPECT_DOUBLE_EQ(1.5, Mgr()->MakeIcingWindCombinations(Cases(m_first), true)[0][3].factor);
    // The strong-wind and the unscaled temperature rows do not read w0.
    EXPECT_DOUBLE_EQ(1.5, Mgr()->MakeStrongWindCombinations(Cases(m_first))[0][3].factor);
    // Row 2 has the temperature case ahead of D11k, so the wind is term 4 here and not term 3.
    EXPECT_DOUBLE_EQ(1.275, Mgr()->MakeTemperatureCombinations(Cases(m_first), false)[2][4].factor);
}

TEST_F(LoadCombinationGeneratorTest, TemperatureCasesByFormAndSeason) {
    struct Case {
        bool winter, display;
        const char *dt, *ta, *tb;
    };
    // The season selects D13k or D14k in both forms. It changes the temperature names in display
    // form alone, since the host form uses 升温 and 降温 all year.
    const Case cases[] = {{false, false, "D13k", "升温", "降温"},
                          {true, false, "D14k", "升温", "降温"},
                          {false, true, "D13k", "Δ-40", "Δ-35"},
                          {true, true, "D14k", "Δ+50", "Δ+35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winter ? "winter " : "summer ") + (c.display ? "display" : "host"));
        Para().SetBeCombineWinter(c.winter);
        const Combinations t = Mgr()->MakeTemperatureCombinations(Cases(m_first), c.display);
        ASSERT_EQ(16u, t.size());
        // The first two rows put the conductor case at position 2 and the temperature at 3. In the
        // next two the temperature comes first, so it is looked up at position 2.
        for (std::size_t row : {0, 1}) {
            EXPECT_EQ(c.dt, t[row][2].caseName);
            EXPECT_EQ(c.ta, t[row][3].caseName);
        }
        for (std::size_t row : {2, 3})
            EXPECT_EQ(c.tb, t[row][2].caseName);
    }
}

// --- several programs and refusals -------------------------------------------------------------------------

TEST_F(LoadCombinationGeneratorTest, TheSecondProgramsCasesCarryItsSuffixButTheBasicCasesDoNot) {
    // A second program makes suffixes necessary. The last check shows that the first program's
    // cases then carry (F1), while with a single program they have no suffix.
    const KX_ID second = AddSecondProgram();
    AddBeamRow(second, 1, 0);
    Switches(true, false, false, false, false, true, false);
    // The hang-point case joins both parts into one suffix, as in D21k(F2_LP1). Self weight and
    // wind belong to no program and keep their plain names.
    EXPECT_EQ("恒载*1 附加重量(F2)*1 D21k(F2_LP1)*1.2 D22k(F2)*1.2 +X风*0.1875 +X侧向风压(F2)*0.1875\n"
              "恒载*1 附加重量(F2)*1 D21k(F2_LP1)*1.2 D22k(F2)*1.2 -X风*0.1875 -X侧向风压(F2)*0.1875\n",
              Dump(Mgr()->MakeInstallationCombinations(Cases(second), false)));
    EXPECT_EQ("恒载*1 附加重量(F2)*1 D13k(F2)*1.3 升温*1 +X风*0.1875 +X侧向风压(F2)*0.1875\n",
              Dump({Mgr()->MakeTemperatureCombinations(Cases(second), false)[0]}));
    EXPECT_EQ("恒载*1 附加重量(F1)*1 D11k(F1)*1.3 +X风*1.5 +X侧向风压(F1)*1.5\n",
              Dump({Mgr()->MakeStrongWindCombinations(Cases(m_first))[0]}));
}

TEST_F(LoadCombinationGeneratorTest, NoProgramOrNoSwitchObjectGivesEmptyLists) {
    AddBeamRow(m_first, 1, 1);
    // The switch object is valid but no program, so it tests the class check, which the empty id
    // alone would not reach.
    const KX_ID notAProgram = Mgr()->GetParaId();
    for (const KX_ID& id : {KX_ID(), notAProgram}) {
        const Lists l = Make(id, false);
        EXPECT_TRUE(l.all.empty());
        EXPECT_TRUE(l.standard.empty());
    }
    // The program and its hang points still exist. Without the switch object the generators must
    // return empty lists rather than fall back to default switches.
    MIRU_ObjPtr<MIRU_LoadCombinationPara>(Mgr()->GetParaId())->Destroy();
    for (bool display : {false, true}) {
        const Lists l = Make(m_first, display);
        for (const Combinations* list : {&l.strong, &l.icing, &l.temperature, &l.earthquake, &l.installation,
                                         &l.maintenance, &l.all, &l.standard})
            EXPECT_TRUE(list->empty());
    }
}

} // namespace
