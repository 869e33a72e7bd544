// The section definition rules without a window: kinds of a mask, shown rows, and add, copy, modify and
// delete against the document, with the texts the user is told.
#include "editors/sections/MIRU_Dlg_SectionDef_Params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "tests/editors/sections/MIRU_Dlg_Section_fixture.h"

namespace {

namespace text = miru::sectiondef;

// These texts act as keys: the kind passed to Show, Add, Copy and Modify is one of them, so they
// must match the dialog's wording exactly.
const std::wstring kAngle = L"角钢";
const std::wstring kBox = L"箱型";
const std::wstring kRect = L"矩形";
const std::wstring kPipe = L"圆管";
const std::wstring kSolid = L"实心圆钢";

class SectionDefParams : public SectionDialogTest {
protected:

    // Rows as a user would leave them: the name and the value texts.
    static std::vector<SectionDefRow> Rows(const std::string& name, const std::vector<std::string>& values) {
        // Row 0 is the name and the dimensions follow from row 1. The dummy label works because
        // the values are read by position, not by label.
        std::vector<SectionDefRow> rows{{text::kNameLabel, name}};
        for (const std::string& v : values) rows.push_back({L"x", v});
        return rows;
    }

    static std::size_t SectionCount() { return Mgr().GetSectionIDs().size(); }
};

TEST_F(SectionDefParams, KindTextsFollowTheMaskInBitOrder) {
    // The mask 31 is 1 + 2 + 4 + 8 + 16, all five kinds. Likewise 25 is 1 + 8 + 16: angle, pipe
    // and solid.
    EXPECT_EQ(MIRU_SectionDefParams::KindTexts(31), (std::vector<std::wstring>{kAngle, kBox, kRect, kPipe, kSolid}));
    EXPECT_EQ(MIRU_SectionDefParams::KindTexts(8), (std::vector<std::wstring>{kPipe}));
    EXPECT_EQ(MIRU_SectionDefParams::KindTexts(25), (std::vector<std::wstring>{kAngle, kPipe, kSolid}));
    EXPECT_TRUE(MIRU_SectionDefParams::KindTexts(0).empty());
    EXPECT_EQ(MIRU_SectionDefParams::BitOfKind(kSolid), 16);
    // The character occurs within two of the kind texts, but a partial match does not count and
    // gives 0.
    EXPECT_EQ(MIRU_SectionDefParams::BitOfKind(L"钢"), 0);
}

TEST_F(SectionDefParams, ShowsLibraryNamesWithoutObjectsFromTheirNumbers) {
    struct Case {
        std::wstring kind;
        std::string name;
        std::vector<std::string> values;
    };
    // The count of numbers in a name decides how it is read. For an angle, two numbers mean equal
    // legs and one common thickness, four set each value, and three fit neither form and give
    // zeros. A box with two numbers is square, so B200X6 shows 200 twice, and one number is too
    // few. An empty name still yields the full set of rows for its kind.
    const std::vector<Case> cases = {
        {kAngle, "L70X6", {"70.0", "70.0", "6.0", "6.0"}},
        {kAngle, "L100X80X8X7", {"100.0", "80.0", "8.0", "7.0"}},
        {kAngle, "L100X80X8", {"0.0", "0.0", "0.0", "0.0"}},
        {kBox, "B200X100X6", {"200.0", "100.0", "6.0"}},
        {kBox, "B200X6", {"200.0", "200.0", "6.0"}},
        {kBox, "B200", {"0.0", "0.0", "0.0"}},
        {kPipe, "D325X16.0", {"325.0", "16.0"}},
        {kSolid, "D20", {"20.0"}},
        {kRect, "", {"0.0", "0.0"}},
    };
    for (const Case& c : cases) {
        MIRU_SectionDefParams params;
        const std::vector<SectionDefRow> rows = params.Show(c.kind, c.name);
        // One extra row holds the name. The check must stop the test on failure, because the loop
        // below indexes the rows by the expected count.
        ASSERT_EQ(rows.size(), c.values.size() + 1) << c.name;
        EXPECT_EQ(rows[0], (SectionDefRow{L"截面名称：", c.name}));
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(rows[i + 1].value, c.values[i]) << c.name << " row " << i + 1;
    }
    MIRU_SectionDefParams params;
    const std::vector<SectionDefRow> angle = params.Show(kAngle, "L70X6");
    EXPECT_EQ(angle[1].label, L"水平肢宽：");
    EXPECT_EQ(angle[4].label, L"垂直肢厚：");
    EXPECT_EQ(SectionCount(), 0u) << "showing creates nothing";
}

TEST_F(SectionDefParams, UniqueNamesLookAtEveryKind) {
    UserPipe("P1", 100, 4);
    // Occupies the first name that a copy of L70X6 would get, which forces a second round of the
    // search below.
    UserPipe("L70X6_1", 100, 4);
    EXPECT_EQ(MIRU_SectionDefParams::MakeUniqueName("P2"), "P2");
    EXPECT_EQ(MIRU_SectionDefParams::MakeUniqueName("P1"), "P1_1");
    // L70X6 is taken as a library name even without a section. The next try, L70X6_1, is taken
    // too, and the new suffix is added to that name rather than to the original, giving L70X6_1_2
    // and not L70X6_2.
    EXPECT_EQ(MIRU_SectionDefParams::MakeUniqueName("L70X6"), "L70X6_1_2");
    EXPECT_TRUE(MIRU_SectionDefParams::NameExists("D20"));
    // A rectangle made by name for a fire wall is no listed choice, but its name is taken.
    (void)Mgr().CreateLibrarySection(SectionType_Rectangle, "600X600");
    EXPECT_TRUE(MIRU_SectionDefParams::NameExists("600X600"));
}

TEST_F(SectionDefParams, AddCreatesARegisteredUserSection) {
    MIRU_SectionDefParams params;
    // The leading blank in the second value is tolerated; the refusals in the next test show that
    // trailing text is not.
    const SectionDefOutcome outcome = params.Add(kPipe, Rows("P1", {"120.5", " 4.25"}));
    ASSERT_TRUE(outcome.done());
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(Mgr().FindByName("P1"));
    ASSERT_NE(pipe.Ptr(), nullptr);
    EXPECT_EQ(outcome.section, pipe->GetID());
    EXPECT_TRUE(pipe->GetBeUser());
    EXPECT_EQ(pipe->GetDiameter(), 120.5);
    EXPECT_EQ(pipe->GetThickness(), 4.25);
    // The new name joins the list of its own kind, at the end.
    EXPECT_EQ(Mgr().GetCirclePipeNames().back(), "P1");
}

TEST_F(SectionDefParams, AddRefusesTakenEmptyNamesAndBadDimensions) {
    UserPipe("P1", 100, 4);
    struct Case {
        std::wstring kind;
        std::string name;
        std::vector<std::string> values;
        const wchar_t* message;  // null: ignored without a message
    };
    // A pipe of 100 with a wall of 50 has no bore left, and two box walls of 4.5 need 9 where the
    // side is 8. Values with trailing text, a decimal comma, hexadecimal digits or nan are refused
    // outright, not read up to the first bad character. When no value is a number at all, the
    // command is ignored silently; one good number beside a bad one brings the message.
    const std::vector<Case> cases = {
        {kPipe, "P1", {"100", "4"}, text::kNameExists},
        {kPipe, "L70X6", {"100", "4"}, text::kNameExists},
        {kSolid, "D20", {"20"}, text::kNameExists},
        {kPipe, "", {"100", "4"}, text::kNameEmpty},
        {kPipe, "P2", {"-5", "4"}, text::kBadDimensions},
        {kPipe, "P2", {"0", "4"}, text::kBadDimensions},
        {kPipe, "P2", {"100", "50"}, text::kBadDimensions},
        {kPipe, "P2", {"1000000", "4"}, text::kBadDimensions},
        {kBox, "B1", {"100", "8", "4.5"}, text::kBadDimensions},
        {kAngle, "A1", {"70", "70", "35", "6"}, text::kBadDimensions},
        {kPipe, "P2", {"abc", "x"}, nullptr},
        {kPipe, "P2", {"100", "x"}, text::kBadDimensions},
        {kPipe, "P2", {"100", "4mm"}, text::kBadDimensions},
        {kPipe, "P2", {"12OO", "4"}, text::kBadDimensions},
        {kPipe, "P2", {"100", "8,5"}, text::kBadDimensions},
        {kPipe, "P2", {"100", "nan"}, text::kBadDimensions},
        {kPipe, "P2", {"0x10", "4"}, text::kBadDimensions},
    };
    // Taken after P1 was added, so the final comparison shows that not one of the refused cases
    // left a half-made section behind.
    const std::size_t before = SectionCount();
    for (const Case& c : cases) {
        MIRU_SectionDefParams params;
        const SectionDefOutcome outcome = params.Add(c.kind, Rows(c.name, c.values));
        EXPECT_FALSE(outcome.done()) << c.name;
        if (c.message)
            EXPECT_EQ(outcome.message, std::wstring(c.message)) << c.name << " " << c.values[0];
        else
            EXPECT_EQ(outcome.kind, SectionDefOutcome::Kind::Ignored) << c.name;
    }
    EXPECT_EQ(SectionCount(), before);
}

TEST_F(SectionDefParams, AcceptsThinWallsAndEveryKind) {
    MIRU_SectionDefParams params;
    // The same wall of 4.5 that failed on a side of 8 passes here, as 2 x 4.5 = 9 fits well within
    // 80.
    EXPECT_TRUE(params.Add(kBox, Rows("B1", {"100", "80", "4.5"})).done());
    EXPECT_TRUE(params.Add(kAngle, Rows("A1", {"70", "60", "6", "5"})).done());
    EXPECT_TRUE(params.Add(kRect, Rows("R1", {"300", "600"})).done());
    EXPECT_TRUE(params.Add(kSolid, Rows("S1", {"24"})).done());
    // R1 stands alone in the list: rectangles have no library names beside the user's own.
    EXPECT_EQ(Mgr().GetRectangleNames(), (std::vector<std::string>{"R1"}));
    MIRU_ObjPtr<MIRU_SectionAngle> angle(Mgr().FindByName("A1"));
    ASSERT_NE(angle.Ptr(), nullptr);
    // The four angle values are horizontal leg, vertical leg, then the two thicknesses in the same
    // order, so 60 and 5 belong to the vertical leg. Unequal values would expose a swap.
    EXPECT_EQ(angle->GetLegHeight(), 60);
    EXPECT_EQ(angle->GetLegVThickness(), 5);
}

TEST_F(SectionDefParams, CopyTakesTheShownValuesExactlyUnlessEdited) {
    UserPipe("P1", 100, 3.26);
    MIRU_SectionDefParams params;
    std::vector<SectionDefRow> rows = params.Show(kPipe, "P1");
    // Rows show one decimal, so 3.26 appears as 3.3. Reading the text back would change the wall.
    EXPECT_EQ(rows[2].value, "3.3");
    SectionDefOutcome copy = params.Copy(kPipe, "P1", rows);
    ASSERT_TRUE(copy.done());
    EXPECT_EQ(copy.name, "P1_1");
    MIRU_ObjPtr<MIRU_SectionCirclePipe> first(copy.section);
    // The thickness row was not edited, so the copy takes the exact 3.26 instead of the rounded
    // text.
    EXPECT_EQ(first->GetThickness(), 3.26);
    EXPECT_TRUE(first->GetBeUser());

    rows[1].value = "150";
    // The name row still says P1, and both P1 and P1_1 exist by now, hence P1_1_2.
    copy = params.Copy(kPipe, "P1", rows);
    ASSERT_TRUE(copy.done());
    EXPECT_EQ(copy.name, "P1_1_2");
    MIRU_ObjPtr<MIRU_SectionCirclePipe> second(copy.section);
    EXPECT_EQ(second->GetDiameter(), 150);
    // Exactness is decided row by row: the edited diameter comes from its text, while the
    // untouched thickness keeps its stored value.
    EXPECT_EQ(second->GetThickness(), 3.26);
}

TEST_F(SectionDefParams, CopyOfALibraryNameMakesAUserSection) {
    MIRU_SectionDefParams params;
    const SectionDefOutcome copy = params.Copy(kAngle, "L70X6", params.Show(kAngle, "L70X6"));
    ASSERT_TRUE(copy.done());
    EXPECT_EQ(copy.name, "L70X6_1");
    EXPECT_TRUE(Mgr().IsUserSection("L70X6_1"));
    // Copying a library name makes the copy alone; no section for L70X6 itself appears along the
    // way.
    EXPECT_FALSE(Mgr().FindByName("L70X6").IsValid());
    // The missing selection is reported even though the rows are empty too, so the name is checked
    // before the rows.
    EXPECT_EQ(params.Copy(kAngle, "", {}).message, std::wstring(text::kNoCopySelection));
    std::vector<SectionDefRow> shortRows = params.Show(kAngle, "L70X6");
    // An angle needs the name and four values. With one row short the command does nothing and
    // gives no message.
    shortRows.pop_back();
    EXPECT_EQ(params.Copy(kAngle, "L70X6", shortRows).kind, SectionDefOutcome::Kind::Ignored);
}

TEST_F(SectionDefParams, ModifyKeepsTheOwnNameAndExactValues) {
    // The reference lets the test see that Modify changes the existing object in place rather than
    // replacing it.
    MIRU_SectionCirclePipe& p1 = UserPipe("P1", 100, 3.25);
    UserPipe("P2", 120, 4);
    MIRU_SectionDefParams params;
    std::vector<SectionDefRow> rows = params.Show(kPipe, "P1");
    rows[2].value = "5";
    // The name row still holds P1, which exists, but a section's own name does not count as taken.
    ASSERT_TRUE(params.Modify(kPipe, "P1", rows).done());
    EXPECT_EQ(p1.GetThickness(), 5);
    EXPECT_EQ(p1.GetDiameter(), 100);

    rows = params.Show(kPipe, "P1");
    rows[0].value = "P2";
    EXPECT_EQ(params.Modify(kPipe, "P1", rows).message, std::wstring(text::kNameExists));
    rows[0].value = "";
    EXPECT_EQ(params.Modify(kPipe, "P1", rows).message, std::wstring(text::kNameEmpty));
    // A valid new name is paired with a bad diameter. The name must not be applied before the
    // dimensions pass, or the refusal would leave a renamed section.
    rows[0].value = "P9";
    rows[1].value = "0";
    EXPECT_EQ(params.Modify(kPipe, "P1", rows).message, std::wstring(text::kBadDimensions));
    EXPECT_EQ(p1.GetSectionName(), "P1");
    EXPECT_EQ(p1.GetDiameter(), 100);

    // A rename with untouched values keeps values that the rows show rounded.
    MIRU_SectionCirclePipe& p3 = UserPipe("P3", 100, 3.25);
    rows = params.Show(kPipe, "P3");
    rows[0].value = "P4";
    // The second argument is the selected name, P3, which finds the section; the new name comes
    // from row 0.
    const SectionDefOutcome renamed = params.Modify(kPipe, "P3", rows);
    ASSERT_TRUE(renamed.done());
    EXPECT_EQ(renamed.name, "P4");
    EXPECT_EQ(p3.GetSectionName(), "P4");
    EXPECT_EQ(p3.GetThickness(), 3.25);
}

TEST_F(SectionDefParams, ModifyOfAUsedSectionChangesOnlyItsDimensions) {
    MIRU_SectionCirclePipe& p1 = UserPipe("P1", 100, 4);
    // From here on a beam refers to the section by its id, and this use is what blocks the rename.
    UseInBeam(p1.GetID());
    MIRU_SectionDefParams params;
    std::vector<SectionDefRow> rows = params.Show(kPipe, "P1");
    rows[0].value = "P7";
    rows[1].value = "140";
    // The rename is dropped without a message while the diameter is still applied, and the outcome
    // counts as done. A caller must therefore take the name from the outcome, not from the rows.
    const SectionDefOutcome outcome = params.Modify(kPipe, "P1", rows);
    ASSERT_TRUE(outcome.done());
    EXPECT_EQ(outcome.name, "P1");
    EXPECT_EQ(p1.GetSectionName(), "P1");
    EXPECT_EQ(p1.GetDiameter(), 140);
}

TEST_F(SectionDefParams, ModifyAndDeleteRefuseLibrarySectionsAndMissingSelections) {
    MIRU_SectionDefParams params;
    const std::vector<SectionDefRow> rows = params.Show(kAngle, "L70X6");
    // With nothing selected this message comes first, although the rows hold a complete library
    // section.
    EXPECT_EQ(params.Modify(kAngle, "", rows).message, std::wstring(text::kNoModifySelection));
    // The library check applies even though the rows are unchanged; a name without a section
    // object is still recognised as a library entry.
    EXPECT_EQ(params.Modify(kAngle, "L70X6", rows).message, std::wstring(text::kLibraryModify));
    EXPECT_EQ(params.Delete("").message, std::wstring(text::kNoDeleteSelection));
    EXPECT_EQ(params.Delete("L70X6").message, std::wstring(text::kLibraryDelete));
}

TEST_F(SectionDefParams, DeleteRemovesAnUnusedUserSectionOnly) {
    MIRU_SectionCirclePipe& used = UserPipe("P1", 100, 4);
    UseInBeam(used.GetID());
    // The id is kept by value so that it can be tested once its section is gone.
    const KX_ID free = UserPipe("P2", 100, 4).GetID();
    MIRU_SectionDefParams params;
    EXPECT_EQ(params.Delete("P1").message, std::wstring(text::kSectionInUse));
    // A refused delete must leave the section findable, since the beam still refers to it.
    EXPECT_TRUE(Mgr().FindByName("P1").IsValid());
    ASSERT_TRUE(params.Delete("P2").done());
    EXPECT_FALSE(Mgr().FindByName("P2").IsValid());
    // Deletion invalidates ids held elsewhere, so a holder can detect it through IsValid.
    EXPECT_FALSE(free.IsValid());
}

} // namespace
