// Member hang-line programs: copies between programs, their member texts, and the name rules and
// clean-up over a component's program list.
#include "loads/MIRU_GJOneHangLineProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/MIRU_OrthGrids.h"
#include "model/MIRU_HangLine_fixture.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using Programs = HangLineTest;

TEST_F(Programs, BeamCopyTakesNameAndListsOnlyFromABeamProgram) {
    // The lists are passed in the order left, right, vertical. They differ in length or content,
    // so a copy that mixed them up would fail the checks below.
    const KX_ID source = BeamProgram("GX_2", {{1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, {{4, 0, 0}});
    const KX_ID ground = GroundProgram("GX_9", {{0, 0, 5}}, {1.0});
    const KX_ID target = BeamProgram("GX_1", {{7, 0, 0}});
    auto& t = Obj<MIRU_BeamOneHangLineProgram>(target);

    t.CopyFrom(ground);
    EXPECT_EQ(t.GetHangLineProgramName(), "GX_1"); // not even the name
    // The old left point proves that the source's class is tested before the target's lists are
    // cleared.
    EXPECT_EQ(t.GetLeftHangLinePoint(), (std::vector<gePoint3d>{{7, 0, 0}}));
    t.CopyFrom(KX_ID());
    EXPECT_EQ(t.GetHangLineProgramName(), "GX_1");

    t.CopyFrom(source);
    EXPECT_EQ(t.GetHangLineProgramName(), "GX_2"); // unchanged, not made unique
    EXPECT_EQ(t.GetLeftHangLinePoint(), (std::vector<gePoint3d>{{1, 0, 0}}));
    EXPECT_EQ(t.GetRightHangLinePointCount(), 2);
    EXPECT_EQ(t.GetLeftHangLinePointCount(), 1);
    EXPECT_EQ(t.GetVerticalHangLinePoint(), (std::vector<gePoint3d>{{4, 0, 0}}));
    t.CopyFrom(target); // itself
    // A copy that emptied the target before reading the source would lose both right points when
    // the two are the same object.
    EXPECT_EQ(t.GetRightHangLinePointCount(), 2);
}

TEST_F(Programs, GroundCopyTakesNamePointsAndAnglesOnlyFromAGroundProgram) {
    const KX_ID source = GroundProgram("GX_3", {{0, 0, 2500}, {0, 0, 3000}}, {0.5, 1.5});
    const KX_ID beam = BeamProgram("GX_8", {{1, 0, 0}});
    const KX_ID target = GroundProgram("GX_1");
    auto& t = Obj<MIRU_GroundOneHangLineProgram>(target);
    t.CopyFrom(beam);
    EXPECT_EQ(t.GetHangLineProgramName(), "GX_1");
    // The target was made without points, so even one point taken from the beam program would
    // show.
    EXPECT_TRUE(t.GetHangLinePoint().empty());
    t.CopyFrom(source);
    EXPECT_EQ(t.GetHangLineProgramName(), "GX_3");
    EXPECT_EQ(t.GetHangLinePoint(), (std::vector<gePoint3d>{{0, 0, 2500}, {0, 0, 3000}}));
    EXPECT_EQ(t.GetHangLineAngle(), (std::vector<double>{0.5, 1.5}));
    EXPECT_EQ(t.GetHangLinePointAt(1), gePoint3d(0, 0, 3000));
    EXPECT_EQ(t.GetHangLineAngleAt(0), 0.5);
    // Two entries make 0 and 1 the valid indexes. Index 2 is just past the end and must throw
    // rather than read beyond the list.
    EXPECT_THROW((void)t.GetHangLinePointAt(2), std::out_of_range);
    EXPECT_THROW((void)t.GetHangLineAngleAt(2), std::out_of_range);
    // Points and angles are separate lists, and adding to one does not extend the other. The
    // caller adds to both to keep their indexes in step, after which index 2 is valid.
    t.AddHangLinePoint({1, 2, 3});
    t.AddHangLineAngle(2.5);
    EXPECT_EQ(t.GetHangLineAngleAt(2), 2.5);
}

TEST_F(Programs, PointListTexts) {
    const KX_ID id = BeamProgram("GX_1", {{1000, 0, -2.5}, {1000, 0, -2.5}});
    // Commas separate the coordinates and every point ends with a semicolon, the last one
    // included. Whole numbers keep a trailing point, and the repeated point is written twice
    // rather than merged.
    EXPECT_EQ(MemberText(id, "LeftHangLinePoint"), "1000.,0.,-2.5;1000.,0.,-2.5;");
    EXPECT_EQ(MemberText(id, "RightHangLinePoint"), "");
    EXPECT_EQ(MemberText(id, "HangLineProgramName"), "GX_1");

    // Feeds the written text of one list into another, which shows that writing and reading agree
    // and that duplicates survive.
    ASSERT_TRUE(ReadMember(id, "RightHangLinePoint", MemberText(id, "LeftHangLinePoint")));
    EXPECT_EQ(Obj<MIRU_BeamOneHangLineProgram>(id).GetRightHangLinePoint(),
              (std::vector<gePoint3d>{{1000, 0, -2.5}, {1000, 0, -2.5}}));
    // A point text without three coordinates refuses the whole list, which stays as it was.
    ASSERT_TRUE(ReadMember(id, "VerticalHangLinePoint", "3,4,5;"));
    // The first point has two coordinates, so the valid second one is not taken either.
    EXPECT_FALSE(ReadMember(id, "VerticalHangLinePoint", "1,2;3,4,5;"));
    EXPECT_EQ(Obj<MIRU_BeamOneHangLineProgram>(id).GetVerticalHangLinePoint(), (std::vector<gePoint3d>{{3, 4, 5}}));
    // An empty text is a valid empty list: reading it succeeds and clears the points, unlike the
    // refused text above.
    ASSERT_TRUE(ReadMember(id, "VerticalHangLinePoint", ""));
    EXPECT_TRUE(Obj<MIRU_BeamOneHangLineProgram>(id).GetVerticalHangLinePoint().empty());

    const KX_ID ground = GroundProgram("方案", {{0, 0, 3000}}, {1.5707963267948966});
    EXPECT_EQ(MemberText(ground, "HangLinePoint"), "0.,0.,3000.;");
    // The angle is written with enough digits to read back as the same double.
    EXPECT_EQ(MemberText(ground, "HangLineAngle"), "1.5707963267948966;");
    EXPECT_EQ(MemberText(ground, "HangLineProgramName"), "方案");
}

TEST_F(Programs, UniqueNames) {
    struct Case {
        std::vector<std::string> taken;
        std::string name;
        std::string expected;
    };
    // A free name comes back unchanged. Otherwise the stem is the text before the first underscore
    // and a number is counted up until the name is free: with GX_1 and GX_2 taken the result is
    // GX_3, and A_B_2 falls back to A_1. Without an underscore the whole name is the stem, and a
    // numeric name is also the starting number, so 12 gives 12_13.
    const Case cases[] = {
        {{}, "GX_1", "GX_1"},
        {{"GX_2"}, "GX_1", "GX_1"},
        {{"GX_1", "GX_2"}, "GX_1", "GX_3"},
        {{"A_B_2"}, "A_B_2", "A_1"},
        {{"A_B_2", "A_1"}, "A_B_2", "A_2"},
        {{"Main"}, "Main", "Main_1"},
        {{"12"}, "12", "12_13"},
        {{"GX_010"}, "GX_010", "GX_11"}, // decimal, not octal
        {{"GX_0x10"}, "GX_0x10", "GX_1"},
        {{""}, "", "_1"},
        {{"GX_99999999999999999999999"}, "GX_99999999999999999999999", "GX_99999999999999999999999_1"},
    };
    // Each row builds its own list, so names from earlier rows do not count as taken although
    // their programs stay in the document. In the last row the number is too large to count up,
    // and _1 is appended to the whole name instead.
    for (const Case& c : cases) {
        std::vector<KX_ID> list;
        for (const std::string& name : c.taken)
            list.push_back(BeamProgram(name));
        EXPECT_EQ(miru::MakeUniqueProgramName(list, c.name), c.expected) << c.name;
    }
}

TEST_F(Programs, NameLookupsSkipInvalidIdsAndOtherObjects) {
    const KX_ID grid = Make<MIRU_OrthGrids>();
    const KX_ID a = BeamProgram("GX_1");
    const KX_ID b = GroundProgram("GX_2");
    const KX_ID c = BeamProgram("GX_1");
    const KX_ID elsewhere = BeamProgram("GX_7");
    // The list mixes an empty id, an object that is no program, and two programs with the same
    // name. The program left out of it tests membership.
    const std::vector<KX_ID> list{KX_ID(), grid, a, b, c};
    EXPECT_EQ(miru::ProgramNames(list), (std::vector<std::string>{"GX_1", "GX_2", "GX_1"}));
    EXPECT_EQ(miru::FindProgramByName(list, "GX_1"), a); // the first match
    EXPECT_EQ(miru::FindProgramByName(list, "GX_2"), b);
    // Names are compared with case, so lower-case letters find nothing and an invalid id comes
    // back.
    EXPECT_FALSE(miru::FindProgramByName(list, "gx_1").IsValid());
    EXPECT_EQ(miru::ProgramNameInList(list, b), "GX_2");
    // The program exists and has a name, but the lookup answers only for ids in the list. The grid
    // is in the list but is no program, so it gives an empty name too.
    EXPECT_EQ(miru::ProgramNameInList(list, elsewhere), "");
    EXPECT_EQ(miru::ProgramNameInList(list, grid), "");
    // A list holding another object does not count its "name" as taken.
    EXPECT_EQ(miru::MakeUniqueProgramName({grid}, "GX_1"), "GX_1");
}

TEST_F(Programs, CleanUpDestroysOnlyProgramsOfTheClass) {
    const KX_ID grid = Make<MIRU_OrthGrids>();
    const KX_ID beam = BeamProgram("GX_1");
    const KX_ID ground = GroundProgram("GX_1");
    // The beam program is listed twice, so its second entry refers to an object already destroyed
    // and must be passed over like the empty id. The ground program has the same name but another
    // class and stays.
    miru::DestroyProgramObjects({grid, ground, beam, beam, KX_ID()}, MIRU_BeamOneHangLineProgram::RTTI());
    EXPECT_TRUE(grid.IsValid());
    EXPECT_TRUE(ground.IsValid());
    EXPECT_FALSE(beam.IsValid());
    miru::DestroyProgramObjects({grid}, MIRU_OrthGrids::RTTI()); // not a program class: nothing
    EXPECT_TRUE(grid.IsValid());

    const KX_ID kept = GroundProgram("GX_1");
    const KX_ID dropped = GroundProgram("GX_2");
    // Destroys what is in the first list but not in the second. The base class is given here and
    // covers ground programs, while the grid is also missing from the second list and stays
    // because it is no program.
    miru::DestroyDroppedPrograms({kept, dropped, grid}, {kept}, MIRU_GJOneHangLineProgram::RTTI());
    EXPECT_TRUE(kept.IsValid());
    EXPECT_FALSE(dropped.IsValid());
    EXPECT_TRUE(grid.IsValid());
    // This program was in neither list, so the clean-up must not reach it.
    EXPECT_TRUE(ground.IsValid());
}

// --- document round trip
// ------------------------------------------------------------------------------------

const miru::testing::RoundTripRegistration kBeamProgramRow{{
    MIRU_BeamOneHangLineProgram::RTTI(),
    [] {
        // If the object cannot be made, the row returns an empty id instead of reading through a
        // null pointer.
        MIRU_NewObject<MIRU_BeamOneHangLineProgram> p(cur_rq_doc().Ptr());
        return p.Ptr() ? p->GetID() : KX_ID();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        // The samples cover several points, a repeated point, and negative and fractional
        // coordinates, so merging or rounding would change the text.
        return {{"HangLineProgramName", "GX_2"},
                {"LeftHangLinePoint", "6000.,0.,0.;10000.,0.,0.;"},
                {"RightHangLinePoint", "0.5,-1.,0.25;"},
                {"VerticalHangLinePoint", "14000.,0.,0.;14000.,0.,0.;"}};
    },
}};

const miru::testing::RoundTripRegistration kGroundProgramRow{{
    MIRU_GroundOneHangLineProgram::RTTI(),
    [] {
        MIRU_NewObject<MIRU_GroundOneHangLineProgram> p(cur_rq_doc().Ptr());
        return p.Ptr() ? p->GetID() : KX_ID();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        // Points and angles have the same number of entries, matching how they belong together by
        // index. The angles include a zero, written as "0.", and one that needs many digits.
        return {{"HangLineProgramName", "挂线_1"},
                {"HangLinePoint", "0.,0.,3000.;0.,0.,2500.;"},
                {"HangLineAngle", "0.;1.5707963267948966;"}};
    },
}};

} // namespace
