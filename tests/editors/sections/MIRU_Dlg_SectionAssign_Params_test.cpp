// Section assignment without windows: one row per entry, names back to ids without made-up sections, the
// column mapping of the truss-beam grid, and the chord segments of a lattice column.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign_Params.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign_Params.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign_Params.h"
#include "tests/editors/sections/MIRU_Dlg_Section_fixture.h"

namespace {

using miru::sectionassign::ResolveSectionName;

class SectionAssignParams : public SectionDialogTest {};

TEST_F(SectionAssignParams, NamesResolveToListedSectionsOrLibraryEntriesOnly) {
    const KX_ID l70 = Library("L70X6");
    const KX_ID original = Library("L63X5");
    // A name whose section exists resolves to that same id, not to a second section of the same
    // name.
    EXPECT_EQ(ResolveSectionName("L70X6", original), l70);
    // Counted after L70X6 and L63X5 exist, so growth could come only from the two failed lookups.
    const std::size_t before = Mgr().GetSectionIDs().size();
    EXPECT_EQ(ResolveSectionName("XYZ", original), original);
    EXPECT_EQ(ResolveSectionName("", original), original);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), before) << "no junk section";

    // This name has no section made by the test, yet it is a library entry, so resolving it yields
    // a pipe built from the name: diameter 140 and not marked as a user section.
    const KX_ID pipe = ResolveSectionName("D140X6.0", original);
    MIRU_ObjPtr<MIRU_SectionCirclePipe> created(pipe);
    ASSERT_NE(created.Ptr(), nullptr);
    EXPECT_FALSE(created->GetBeUser());
    EXPECT_EQ(created->GetDiameter(), 140);
}

TEST_F(SectionAssignParams, ChoicesListPipesAnglesThenSolids) {
    const std::vector<std::string> chords = miru::sectionassign::ChordChoices();
    const std::vector<std::string> members = miru::sectionassign::MemberChoices();
    ASSERT_FALSE(chords.empty());
    EXPECT_EQ(chords.front(), Mgr().GetCirclePipeNames().front());
    EXPECT_EQ(chords.back(), Mgr().GetAngleNames().back());
    // The member list is the chord list with the solid rounds appended, so the sizes differ by
    // exactly the number of solids.
    EXPECT_EQ(members.size(), chords.size() + Mgr().GetCircleSolidNames().size());
    EXPECT_EQ(members.back(), Mgr().GetCircleSolidNames().back());
}

TEST_F(SectionAssignParams, TrussBeamKeepsOneRowPerPanelAndGivesBackUnnamedIds) {
    const KX_ID chord = Library("D325X16.0");
    const KX_ID a = Library("L70X6");
    const KX_ID b = Library("L63X5");
    const KX_ID gone = Library("L50X5");
    // The id value is kept after the section is deleted, which gives the lists an id that no
    // longer leads to a name.
    Mgr().Delete(gone);
    std::array<std::vector<KX_ID>, 5> ids;
    for (auto& list : ids) list = {a, b, a};
    ids[2][1] = gone;  // list 3, panel 1 names no section
    MIRU_TrussBeamSectionAssignParams params = MIRU_TrussBeamSectionAssignParams::FromIds(chord, chord, ids);
    ASSERT_TRUE(params.valid);
    EXPECT_EQ(params.PanelCount(), 3u);
    // The id without a section becomes an empty name instead of being dropped, so the panel
    // positions stay aligned across the five lists.
    EXPECT_EQ(params.lists[2].names, (std::vector<std::string>{"L70X6", "", "L70X6"}));
    EXPECT_EQ(params.top.names.front(), "D325X16.0");

    KX_ID top, bottom;
    std::array<std::vector<KX_ID>, 5> out;
    // The names alone could not restore the deleted id. The result has to fall back on the id that
    // came in for that position.
    ASSERT_TRUE(params.GetResult(top, bottom, out));
    EXPECT_EQ(top, chord);
    EXPECT_EQ(out, ids) << "untouched rows give back what came in, the unnamed one included";
}

TEST_F(SectionAssignParams, TrussBeamColumnResultsGoToTheColumnsList) {
    const KX_ID a = Library("L70X6");
    std::array<std::vector<KX_ID>, 5> ids;
    for (auto& list : ids) list = {a, a, a};
    MIRU_TrussBeamSectionAssignParams params = MIRU_TrussBeamSectionAssignParams::FromIds(a, a, ids);
    // Grid columns and lists are numbered from 1 but ordered differently: columns 1 and 2 swap, as
    // do 3 and 4, while 5 keeps its place. The value 0 says that the column has no list.
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(1), 2);
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(2), 1);
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(3), 4);
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(4), 3);
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(5), 5);
    EXPECT_EQ(MIRU_TrussBeamSectionAssignParams::ListOfColumn(6), 0);
    // Column 2 leads to list 1, stored as lists[0]. The keys are panel indexes from 0, so key 1
    // changes the middle panel, while 3 and -1 lie outside 0 to 2 and are ignored.
    params.ApplyColumnResults(2, {{1, "L63X5"}, {3, "D20"}, {-1, "D20"}});
    // Column 6 has no list, so its result must vanish rather than land in a neighbouring list.
    params.ApplyColumnResults(6, {{0, "D20"}});
    EXPECT_EQ(params.lists[0].names, (std::vector<std::string>{"L70X6", "L63X5", "L70X6"}));
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(params.lists[i].names[1], "L70X6");
}

TEST_F(SectionAssignParams, TrussBeamListsOfDifferentLengthsGiveNothing) {
    const KX_ID a = Library("L70X6");
    std::array<std::vector<KX_ID>, 5> ids;
    for (auto& list : ids) list = {a, a};
    // Four lists now have two panels and the fifth has one, so no common panel count exists.
    ids[4].pop_back();
    const MIRU_TrussBeamSectionAssignParams params = MIRU_TrussBeamSectionAssignParams::FromIds(a, a, ids);
    EXPECT_FALSE(params.valid);
    KX_ID top = a, bottom = a;
    std::array<std::vector<KX_ID>, 5> out = ids;
    // A caller must check the return value: on refusal the output lists stay as they were passed
    // in.
    EXPECT_FALSE(params.GetResult(top, bottom, out));
    EXPECT_EQ(out, ids);
}

TEST_F(SectionAssignParams, WebColumnsAreNumberedFromOne) {
    const KX_ID a = Library("L70X6");
    std::array<std::vector<KX_ID>, 4> ids;
    for (auto& list : ids) list = {a, a, a};
    MIRU_TrussColumnSectionAssignParams params = MIRU_TrussColumnSectionAssignParams::FromIds(ids);
    // Here the keys count from 1, unlike the truss-beam grid: key 1 changes names[0], while 0 and
    // 4 fall outside the three rows. Column 1 also maps straight to lists[0], with no swap.
    params.ApplyColumnResults(1, {{1, "L63X5"}, {0, "D20"}, {4, "D20"}});
    EXPECT_EQ(params.lists[0].names, (std::vector<std::string>{"L63X5", "L70X6", "L70X6"}));
    std::array<std::vector<KX_ID>, 4> out;
    ASSERT_TRUE(params.GetResult(out));
    // The changed name turns into an id inside GetResult, so the lookup by name comes after it.
    EXPECT_EQ(out[0][0], Mgr().FindByName("L63X5"));
    EXPECT_EQ(out[1], ids[1]);
    // The headings depend on the title passed in. Index 0 is the row number column, which is why
    // the lists start at column 1.
    EXPECT_EQ(MIRU_TrussColumnSectionAssignParams::Headings(L"矩形格构柱腹杆截面")[1], L"前后斜杆");
    EXPECT_EQ(MIRU_TrussColumnSectionAssignParams::Headings(L"三角形格构柱腹杆截面"),
              (std::vector<std::wstring>{L"序号", L"正面斜杆", L"左右斜杆", L"横立杆", L"内腹杆"}));
}

class ChordParams : public SectionAssignParams {
protected:
    // Records with 2, 3 and 1 lengths (ends 2, 5, 6) and sections L70X6, L63X5, L50X5.
    MIRU_ChordSectionAssignParams Sample() {
        // The ids are made once per test, so a second Sample() carries the same ids and results
        // can still be compared with a, b and c.
        if (!a.IsValid()) {
            a = Library("L70X6");
            b = Library("L63X5");
            c = Library("L50X5");
        }
        return MIRU_ChordSectionAssignParams({{a, {1, 2}}, {b, {3, 4, 5}}, {c, {6}}});
    }
    static std::vector<KX_ID> Sections(const MIRU_ChordSectionAssignParams& p) {
        std::vector<KX_ID> ids;
        for (const ChordSectionRecord& r : p.records) ids.push_back(r.section);
        return ids;
    }
    KX_ID a, b, c;
};

TEST_F(ChordParams, EndsAreRunningSumsOfTheLengthCounts) {
    const MIRU_ChordSectionAssignParams p = Sample();
    // The ends are 2, then 2 + 3 = 5, then 5 + 1 = 6; the last end equals the total number of
    // lengths.
    EXPECT_EQ(p.Ends(), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(p.lengths, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p.Names(), (std::vector<std::string>{"L70X6", "L63X5", "L50X5"}));
}

TEST_F(ChordParams, SegmentCommands) {
    MIRU_ChordSectionAssignParams p = Sample();
    // The first record {1, 2} is split into {1} and {2}. Both halves keep section a, and the later
    // ends do not move.
    ASSERT_TRUE(p.AddSegment());
    EXPECT_EQ(p.Ends(), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(Sections(p), (std::vector<KX_ID>{a, a, b, c}));

    p = Sample();
    // Segments are numbered from 1, so 2 means {3, 4, 5}. It splits into {3, 4} and {5}: with an
    // odd count the first part keeps the extra length.
    ASSERT_TRUE(p.InsertSegment(2));
    EXPECT_EQ(p.Ends(), (std::vector<int>{2, 4, 5, 6}));
    EXPECT_EQ(Sections(p), (std::vector<KX_ID>{a, b, b, c}));
    EXPECT_EQ(p.records[1].lengths, (std::vector<double>{3, 4}));

    p = Sample();
    // The three lengths of the deleted segment pass to the one after it, which then covers 3 to 6
    // with its own section c. No length is lost.
    ASSERT_TRUE(p.DeleteSegment(2));
    EXPECT_EQ(p.Ends(), (std::vector<int>{2, 6}));
    EXPECT_EQ(Sections(p), (std::vector<KX_ID>{a, c}));
    // Two segments are left by now, so 2 is the last one. For the same reason 3 is past the end in
    // the insert below, and 0 is below the first number.
    EXPECT_FALSE(p.DeleteSegment(2)) << "the last segment stays";
    EXPECT_FALSE(p.DeleteSegment(0));
    EXPECT_FALSE(p.InsertSegment(3));
}

TEST_F(ChordParams, OneLengthPerSegmentCannotBeSplit) {
    // Called for its side effect: it fills a, b and c, which the records below need.
    Sample();
    MIRU_ChordSectionAssignParams p({{a, {1}}, {b, {2}}, {c, {3}}});
    EXPECT_FALSE(p.AddSegment());
    EXPECT_FALSE(p.InsertSegment(1));
    EXPECT_EQ(p.Ends(), (std::vector<int>{1, 2, 3}));
    MIRU_ChordSectionAssignParams empty;
    // With no records there is nothing to split, and the command must refuse rather than index
    // into an empty list.
    EXPECT_FALSE(empty.AddSegment());
}

TEST_F(ChordParams, RebuildNeverRunsBackwardsNorLosesLengths) {
    MIRU_ChordSectionAssignParams p = Sample();
    // Rows are read in order as end and name. The first takes lengths 1 to 5, the second would end
    // at 3, before the point already reached, and is dropped; the third takes the remaining
    // length.
    p.Rebuild({{5, "L70X6"}, {3, "L63X5"}, {6, "L50X5"}});
    EXPECT_EQ(p.Ends(), (std::vector<int>{5, 6}));
    EXPECT_EQ(p.records[0].lengths, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Sections(p), (std::vector<KX_ID>{a, c}));

    p = Sample();
    // Ends 1 and 2 take one length apiece. The last row asks for 4, but six lengths exist, so its
    // end moves to 6. The empty name falls back to b and XYZ to c, the sections at positions 1 and
    // 2 of the old records.
    p.Rebuild({{1, "L63X5"}, {2, ""}, {4, "XYZ"}});
    EXPECT_EQ(p.Ends(), (std::vector<int>{1, 2, 6})) << "lengths past the last end stay with it";
    EXPECT_EQ(Sections(p), (std::vector<KX_ID>{b, b, c})) << "unnamed rows keep the section at their position";
}

} // namespace
