/*
 * Checks how each hang line program becomes a template for the host: one row per load case with
 * its nine factors, and one column per load combination. The first group of tests runs
 * MakeLoadCombinationTemplates against the test host and turns the rows it saved into text. The
 * second group hands its own inputs to PlanLoadCombinationTemplate, whose plan is either a full
 * set of rows or marked as not fitting, in which case WriteLoadCombinationTemplate leaves the
 * template empty. Both rest on one rule: a row has one entry per combination, 0 where its case
 * takes no part, so all rows stay equally long.
 */
#include "generation/MIRU_LoadCombinationTemplates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "loads/MIRU_LoadCombination_fixture.h"
#include "pelmar.h"
#include "pelmar/pelmar_testing.h"

namespace {

using host::pelmar::SavedRow;
using host::pelmar::SavedTemplate;

class LoadCombinationTemplateTest : public LoadCombinationTest {
protected:
    // This is a reference to the host's own list, so a template taken from it should not be used
    // across another save.
    static const std::vector<SavedTemplate>& Saved() { return host::pelmar::savedTemplates(); }

    // One line per row: name, kind, a, b, c and the nine factors.
    static std::string RowDump(const SavedTemplate& t) {
        std::string out;
        for (const SavedRow& r : t.rows) {
            // The buffer holds only the numbers. The name is added as a string outside it, so a
            // long name is not cut.
            char head[160];
            std::snprintf(head, sizeof head, " %d %g,%g,%g |", r.kind, r.a, r.b, r.c);
            out += r.name + head;
            for (double f : r.factors)
                out += " " + Number(f);
            out += "\n";
        }
        return out;
    }
    // One line per combination of the list: the rows with an entry other than 0, in row order.
    static std::string ColumnDump(const SavedTemplate& t, std::vector<std::string> SavedRow::*list) {
        // The first row sets the number of columns and the others are checked against it. That
        // check does not stop the test, so the access below still tests the index itself.
        const std::size_t n = t.rows.empty() ? 0 : (t.rows[0].*list).size();
        std::string out;
        for (std::size_t c = 0; c < n; ++c) {
            std::string line;
            for (const SavedRow& r : t.rows) {
                EXPECT_EQ(n, (r.*list).size()) << r.name;
                // The saved entries are texts with six decimals, so zero is recognised by its
                // exact spelling. A column of zeros gives an empty line instead of vanishing.
                if (c < (r.*list).size() && (r.*list)[c] != "0.000000")
                    line += (line.empty() ? "" : " ") + r.name + "=" + (r.*list)[c];
            }
            out += line + "\n";
        }
        return out;
    }
    static std::string Number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    static std::vector<std::string> RowNames(const SavedTemplate& t) {
        std::vector<std::string> names;
        for (const SavedRow& r : t.rows)
            names.push_back(r.name);
        return names;
    }
};

TEST_F(LoadCombinationTemplateTest, OneProgramGivesOneTemplateOfItsRowsAndCombinations) {
    // The scope has to exist before the run, because the count of save calls at the end of the
    // test reads what it recorded.
    host::testing::CallLogScope recordCalls;
    // With these switches the program has eight basic and four serviceability combinations, few
    // enough to compare in full.
    Switches(true, false, false, false, false, true, false, true, false);
    miru::MakeLoadCombinationTemplates();
    EXPECT_EQ(1, host::pelmar::saveCount());
    EXPECT_EQ(5, host::pelmar::savedType());
    ASSERT_EQ(1u, Saved().size());
    const SavedTemplate& t = Saved()[0];
    EXPECT_EQ("变电构架方案1", t.name);
    EXPECT_EQ((std::array<int, 7>{1, 1, 0, 0, 0, 1, 0}), t.checkBoxes);
    // Without hang points neither D32k nor D21k has a row.
    EXPECT_EQ("恒载 0 0,0,0 | 1 1.3 1 1.2 1 1 1 1 1\n"
              "+X风 3 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "-X风 4 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "+Y风 5 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "-Y风 6 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "降温 1 0,0,0 | 1 1 1 1 1 1 1 1 1\n"
              "升温 1 0,0,0 | 1 1 1 1 1 1 1 1 1\n"
              "X地震 7 0,0,0 | 1 1.3 1.3 1.3 1.3 0.6 0.4 0 0\n"
              "Y地震 8 0,0,0 | 1 1.3 1.3 1.3 1.3 0.6 0.4 0 0\n"
              "附加重量 0 0,0,0 | 1 1.3 1 1.2 1 1 1 1 1\n"
              "D11k 1 1,1,1 | 0.7 1.3 1.3 1.3 1.3 1 1 1 1\n"
              "D12k 1 1,1,1 | 0.7 1.3 1.3 1.3 1.3 1 1 1 1\n"
              "D13k 1 1,1,1 | 0.7 1.3 1.3 1.3 1.3 1 0 1 1\n"
              "D14k 1 1,1,1 | 0.7 1.3 1.3 1.3 1.3 1 0 1 1\n"
              "D31k 1 1,1,1 | 0 1.2 1.2 1.2 1.2 1 0 1 1\n"
              "D22k 1 1,1,1 | 0 1.2 1.2 1.2 1.2 1 0 1 1\n"
              "+X侧向风压 3 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "-X侧向风压 4 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "+Y侧向风压 5 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n"
              "-Y侧向风压 6 0,0,0 | 0 1.4 1.4 1.4 1.4 1 0 1 1\n",
              RowDump(t));
    for (const SavedRow& r : t.rows)
        EXPECT_TRUE(r.field1 == 0 && r.field2 == 0) << r.name;
    EXPECT_EQ(
        "恒载=1.000000 +X风=1.500000 附加重量=1.000000 D11k=1.300000 +X侧向风压=1.500000\n"
        "恒载=1.000000 -X风=1.500000 附加重量=1.000000 D11k=1.300000 -X侧向风压=1.500000\n"
        "恒载=1.000000 +X风=0.187500 附加重量=1.000000 D12k=1.300000 +X侧向风压=0.187500\n"
        "恒载=1.000000 -X风=0.187500 附加重量=1.000000 D12k=1.300000 -X侧向风压=0.187500\n"
        "恒载=1.000000 +X风=0.187500 升温=1.000000 附加重量=1.000000 D13k=1.300000 +X侧向风压=0.187500\n"
        "恒载=1.000000 -X风=-0.187500 升温=1.000000 附加重量=1.000000 D13k=1.300000 -X侧向风压=-0.187500\n"
        "恒载=1.000000 +X风=1.275000 降温=1.000000 附加重量=1.000000 D11k=1.105000 +X侧向风压=1.275000\n"
        "恒载=1.000000 -X风=1.275000 降温=1.000000 附加重量=1.000000 D11k=1.105000 -X侧向风压=1.275000\n",
        ColumnDump(t, &SavedRow::basic));
    // Here the partial factors are 1, so the same reduced wind appears as 0.125 and D11k as 1.0.
    EXPECT_EQ("恒载=1.000000 +X风=0.125000 附加重量=1.000000 D22k=1.000000 +X侧向风压=0.125000\n"
              "恒载=1.000000 -X风=0.125000 附加重量=1.000000 D22k=1.000000 -X侧向风压=0.125000\n"
              "恒载=1.000000 +X风=0.500000 附加重量=1.000000 D11k=1.000000 +X侧向风压=0.500000\n"
              "恒载=1.000000 -X风=0.500000 附加重量=1.000000 D11k=1.000000 -X侧向风压=0.500000\n",
              ColumnDump(t, &SavedRow::serviceability));
    EXPECT_EQ(1u, host::testing::countCalls("Application::saveTemplete"));
}

TEST_F(LoadCombinationTemplateTest, HangPointsGiveOneRowEachAndTheDefaultsFillEveryRowOfEveryColumn) {
    // Two left points and one right point give the suffixes LP1, LP2 and RP1. D32k and D21k get a
    // row for each, so the 20 rows of a program without points become 26.
    AddBeamRow(m_first, 2, 1);
    miru::MakeLoadCombinationTemplates();
    ASSERT_EQ(1u, Saved().size());
    const SavedTemplate& t = Saved()[0];
    EXPECT_EQ((std::vector<std::string>{
                  "恒载",  "+X风",       "-X风",       "+Y风",       "-Y风",      "降温",      "升温",
                  "X地震", "Y地震",      "附加重量",   "D11k",       "D12k",      "D13k",      "D14k",
                  "D31k",  "D32k(LP1)",  "D32k(LP2)",  "D32k(RP1)",  "D21k(LP1)", "D21k(LP2)", "D21k(RP1)",
                  "D22k",  "+X侧向风压", "-X侧向风压", "+Y侧向风压", "-Y侧向风压"}),
              RowNames(t));
    for (const SavedRow& r : t.rows) {
        EXPECT_EQ(100u, r.basic.size()) << r.name;
        EXPECT_EQ(8u, r.serviceability.size()) << r.name;
    }
    // Every term of every combination found its row: the entries other than 0 of a column are the terms.
    const std::vector<LoadCombination> basic = Mgr()->MakeAllBasicCombinations(Cases(m_first), false);
    for (std::size_t c = 0; c < basic.size(); ++c) {
        std::size_t entries = 0;
        for (const SavedRow& r : t.rows)
            entries += r.basic[c] != "0.000000";
        EXPECT_EQ(basic[c].size(), entries) << "combination " << c;
    }
    // The first installation combination.
    const auto at = [&](const char* name) {
        for (const SavedRow& r : t.rows)
            if (r.name == name) return r.basic[44];
        return std::string("no row");
    };
    // In this combination only the first left point has its installation load, with 1.2, and the
    // second left point stays at 0.
    EXPECT_EQ("1.200000", at("D21k(LP1)"));
    EXPECT_EQ("1.200000", at("D22k"));
    EXPECT_EQ("0.000000", at("D21k(LP2)"));
    EXPECT_EQ("0.187500", at("+X侧向风压"));
}

TEST_F(LoadCombinationTemplateTest, EveryProgramGetsItsTemplateWithItsSuffixAndTheCurrentWindPressure) {
    const KX_ID second = AddSecondProgram();
    AddBeamRow(second, 1, 0);
    // The pressure is set before the run and must be the one used in the factors, since the icing
    // wind is divided by it.
    host::platform::setJBFY(0.25);
    miru::MakeLoadCombinationTemplates();
    ASSERT_EQ(2u, Saved().size());
    EXPECT_EQ("变电构架方案1", Saved()[0].name);
    EXPECT_EQ("变电构架方案2", Saved()[1].name);
    const std::vector<std::string> names = RowNames(Saved()[1]);
    // One hang point adds one D32k and one D21k row to the 20, giving 22. The check is fatal
    // because the lines below index up to 21.
    ASSERT_EQ(22u, names.size());
    // The first nine rows, the cases common to all programs, keep their plain names. From row 9 on
    // the second program adds F2, which for hang points goes inside the same brackets: (F2_LP1).
    EXPECT_EQ("恒载", names[0]);
    EXPECT_EQ("升温", names[6]);
    EXPECT_EQ("附加重量(F2)", names[9]);
    EXPECT_EQ("D32k(F2_LP1)", names[15]);
    EXPECT_EQ("D21k(F2_LP1)", names[16]);
    EXPECT_EQ("-Y侧向风压(F2)", names[21]);
    // The icing wind of the first combination after the strong-wind ones: 1.5 × 0.0625 / 0.25.
    EXPECT_EQ("0.375000", Saved()[1].rows[1].basic[8]);
}

TEST_F(LoadCombinationTemplateTest, WithoutProgramsAnEmptyListIsSavedAndAGoneProgramGivesAnEmptyTemplate) {
    // With no program left the save still takes place, with the same type and an empty list.
    MIRU_HangLineProgramMgr::Instance()->Delete(m_first);
    miru::MakeLoadCombinationTemplates();
    EXPECT_EQ(1, host::pelmar::saveCount());
    EXPECT_EQ(5, host::pelmar::savedType());
    EXPECT_TRUE(Saved().empty());

    // After Release the next Instance() builds a new manager, in which 方案1 can be found again
    // although it was deleted above.
    MIRU_HangLineProgramMgr::Release();
    const KX_ID program = MIRU_HangLineProgramMgr::Instance()->FindByName("方案1");
    // The manager still lists the id of the destroyed program, so the run meets a program it
    // cannot open. That gives an empty template in its place and does not shorten the list.
    MIRU_ObjPtr<MIRU_HangLineProgram>(program)->Destroy(); // still listed by the manager
    miru::MakeLoadCombinationTemplates();
    ASSERT_EQ(1u, Saved().size());
    EXPECT_EQ("", Saved()[0].name);
    EXPECT_TRUE(Saved()[0].rows.empty());
    EXPECT_EQ((std::array<int, 7>{}), Saved()[0].checkBoxes);

    // Neither an invalid id nor the id of an object that is no program may write to the template.
    // The last call passes a null target and only has to return.
    PMTemplete t;
    miru::FillLoadCombinationTemplate(KX_ID(), &t);
    miru::FillLoadCombinationTemplate(Mgr()->GetParaId(), &t);
    EXPECT_EQ(0, t.getBasicCount());
    miru::FillLoadCombinationTemplate(KX_ID(), nullptr);
}

// --- the plan on its own
// ------------------------------------------------------------------------------------

class LoadCombinationTemplatePlanTest : public ::testing::Test {
protected:
    // A set of inputs that fits: both case lists are equal and each hang point list has one left
    // point. The combinations stay empty for the tests to fill in.
    static miru::CombinationTemplateInputs Inputs() {
        miru::CombinationTemplateInputs in;
        in.programName = "方案1";
        in.hostCases = miru::NameList(ConductorLoadCaseNames);
        in.programCases = in.hostCases;
        in.installation = {{"D21k(LP1)"}, {}};
        in.maintenance = {{"D32k(LP1)"}, {}};
        in.kinds = ConductorCaseKindMap();
        in.factors = ConductorCaseFactorMap();
        return in;
    }
    static const miru::CombinationTemplateRow& RowOf(const miru::CombinationTemplatePlan& plan,
                                                     const std::string& name) {
        for (const auto& row : plan.rows)
            if (row.name == name) return row;
        // The static object gives the returned reference something to refer to after the failure
        // is recorded, so the caller's comparison can still run.
        static const miru::CombinationTemplateRow none;
        ADD_FAILURE() << "no row " << name;
        return none;
    }
};

TEST_F(LoadCombinationTemplatePlanTest, ATermWithoutARowIsLeftOutAndEveryRowKeepsOneEntryPerCombination) {
    miru::CombinationTemplateInputs in = Inputs();
    // The second term names a case without a row. Its 2.5 is dropped while the terms on either
    // side of it keep their places.
    in.basic = {{{"恒载", 1.3}, {"外来工况", 2.5}, {"D21k(LP1)", 1.2}},
                {{"+X风", 1.5}, {"附加重量", 1.0}, {"D12k", 1.3}}};
    // The only term of this combination is dropped, yet its column stays and holds 0 in each row.
    in.serviceability = {{{"外来工况", 9.0}}};
    const miru::CombinationTemplatePlan plan = miru::PlanLoadCombinationTemplate(in);
    ASSERT_TRUE(plan.fits);
    EXPECT_EQ("变电构架方案1", plan.name);
    ASSERT_EQ(22u, plan.rows.size());
    for (const auto& row : plan.rows) {
        EXPECT_EQ(2u, row.basic.size()) << row.name;
        EXPECT_EQ(1u, row.serviceability.size()) << row.name;
        EXPECT_EQ(0.0, row.serviceability[0]) << row.name;
    }
    EXPECT_EQ((std::vector<double>{1.3, 0.0}), RowOf(plan, "恒载").basic);
    EXPECT_EQ((std::vector<double>{1.2, 0.0}), RowOf(plan, "D21k(LP1)").basic);
    EXPECT_EQ((std::vector<double>{0.0, 1.5}), RowOf(plan, "+X风").basic);
    EXPECT_EQ((std::vector<double>{0.0, 1.3}), RowOf(plan, "D12k").basic);
    EXPECT_EQ((std::vector<double>{0.0, 0.0}), RowOf(plan, "Y地震").basic);
}

TEST_F(LoadCombinationTemplatePlanTest, ListsOfDifferentSizesGiveAnEmptyTemplate) {
    // The inputs are taken by value, so each pass removes one entry from a complete set and breaks
    // a single list.
    const auto shorter = [](miru::CombinationTemplateInputs in, int which) {
        if (which == 0) in.hostCases.pop_back();
        if (which == 1) in.programCases.pop_back();
        if (which == 2) in.kinds.erase("D22k");
        if (which == 3) in.factors.erase("D22k");
        return in;
    };
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        const miru::CombinationTemplatePlan plan =
            miru::PlanLoadCombinationTemplate(shorter(Inputs(), which));
        EXPECT_FALSE(plan.fits);
        PMTemplete t;
        // Writing a plan that does not fit must leave the new template as it was: no name, no
        // combinations and no check box set.
        miru::WriteLoadCombinationTemplate(plan, t);
        EXPECT_EQ(0, t.getBasicCount());
        EXPECT_TRUE(t.getName().IsEmpty());
        EXPECT_EQ(0, t.getCheckBoxValue(0));
    }
}

TEST_F(LoadCombinationTemplatePlanTest, ACaseWithoutNineFactorsGetsNoRow) {
    miru::CombinationTemplateInputs in = Inputs();
    // The map keeps its number of entries, so the plan still fits. Only the case with two factors
    // instead of nine loses its row, which makes 21 of 22.
    in.factors["D13k"] = {1.0, 2.0};
    in.basic = {{{"D13k", 1.3}, {"恒载", 1.0}}};
    const miru::CombinationTemplatePlan plan = miru::PlanLoadCombinationTemplate(in);
    ASSERT_TRUE(plan.fits);
    EXPECT_EQ(21u, plan.rows.size());
    for (const auto& row : plan.rows) {
        EXPECT_NE("D13k", row.name);
        EXPECT_EQ(1u, row.basic.size());
    }
    // The term of the dropped case goes with its row, and the other term of the same combination
    // is kept.
    EXPECT_EQ((std::vector<double>{1.0}), RowOf(plan, "恒载").basic);
}

} // namespace
