// The ground-wire column base and the pipe ground-wire column: defaults, member checks, copies, the row
// exchange with the editors, program lookups and clean-up, member texts and document round trip.
#include "model/MIRU_GCLR_CP.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/MIRU_OrthGrids.h"
#include "kx/kx_testing.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_HangLine_fixture.h"
#include "model/MIRU_RoundTrip.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Each test starts with one pipe column on which InitDefault has not been called. The column is
// held by id and looked up at each use, so column() must not be used once a test has removed the
// object.
class GroundColumn : public HangLineTest {
protected:
    void SetUp() override {
        HangLineTest::SetUp();
        columnId = Make<MIRU_GCLR_CP>();
    }
    MIRU_GCLR_CP& column() { return Obj<MIRU_GCLR_CP>(columnId); }
    // Uses at(), so a missing program raises an exception instead of reading past the end of the
    // list.
    MIRU_GroundOneHangLineProgram& program(std::size_t i) {
        return Obj<MIRU_GroundOneHangLineProgram>(column().GetGJHangLineProgram().at(i));
    }
    static std::size_t SectionCount() { return host::kx::objectCount(); }
    KX_ID columnId;
};

using Rows = std::vector<GCLRHangLineRow>;

TEST_F(GroundColumn, ANewColumn) {
    EXPECT_FALSE(column().GetSingle());
    EXPECT_FALSE(column().GetGroundColumnExist());
    EXPECT_TRUE(column().GetGJHangLineProgram().empty());
    EXPECT_EQ(column().GetLightningRodSegCount(), 0);
    EXPECT_EQ(column().GetGCHeight(), 0.0);
    EXPECT_FALSE(column().GetGroundColumnSec().IsValid());
    // The qualified name calls the base class's version directly, past any override in the pipe
    // column.
    EXPECT_TRUE(column().MIRU_GCLR::GetHangLinePrograms().empty());
    const KX_ID p = GroundProgram("GX_1", {{0, 0, 1}}, {0});
    column().SetGJHangLineProgram({p});
    // In the base version an empty row list changes nothing. The pipe column's own version
    // destroys a program that is handed no rows, as RowsWrittenBack shows.
    column().MIRU_GCLR::SetHangLinePrograms({{p, {}}});
    EXPECT_EQ(column().GetGJHangLineProgram(), std::vector<KX_ID>{p});
    EXPECT_TRUE(p.IsValid());
    // A free name comes back unchanged. GX_1 is taken by the program above, so the next free
    // number is used.
    EXPECT_EQ(column().MakeUniqueProgramName("GX_2"), "GX_2");
    EXPECT_EQ(column().MakeUniqueProgramName("GX_1"), "GX_2");
}

TEST_F(GroundColumn, DefaultOfAColumnTop) {
    // For the pipe column both flags false mean a ground column with one program and no rods,
    // whereas the same call on the lattice kinds gives a lightning rod.
    column().InitDefault(false, false);
    EXPECT_EQ(column().GetFrameName(), "BLZ_1");
    EXPECT_FALSE(column().GetSingle());
    EXPECT_TRUE(column().GetGroundColumnExist());
    EXPECT_EQ(column().GetGCHeight(), 3000.0);
    ASSERT_EQ(column().GetGJHangLineProgram().size(), 1u);
    EXPECT_EQ(program(0).GetHangLineProgramName(), "GX_1");
    // The single default point lies on the axis at the top of the 3000 high column; its direction
    // is carried only by the angle.
    EXPECT_EQ(program(0).GetHangLinePoint(), std::vector<gePoint3d>{gePoint3d(0, 0, 3000)});
    EXPECT_EQ(program(0).GetHangLineAngle(), std::vector<double>{0.0});
    EXPECT_EQ(column().GetLightningRodSegCount(), 0);
    EXPECT_TRUE(column().GetLRLengthZs().empty());
    EXPECT_TRUE(column().GetLightningRodsSec().empty());
    EXPECT_EQ(MemberText(columnId, "LoadWind"), "2.000000,1.300000");
    EXPECT_EQ(SectionName(column().GetGroundColumnSec()), "D194X12.0");
    EXPECT_EQ(column().GetSectionIDs(), std::vector<KX_ID>{column().GetGroundColumnSec()});

    // Its rows: the program's own point, then an unticked offer for each other standard direction.
    const std::vector<GCLRHangLineProgramRows> rows = column().GetHangLinePrograms();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].program, column().GetGJHangLineProgram()[0]);
    EXPECT_EQ(rows[0].rows,
              (Rows{{3000, 0, true}, {3000, 90, false}, {3000, 180, false}, {3000, 270, false}}));
}

// Either flag alone, or both, leads to the same result: no ground column, height 0, no programs
// and three rods. Only the single flag itself differs.
TEST_F(GroundColumn, StandaloneAndRodOnlyDefaults) {
    for (const auto& [single, rodOnly] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        // Each round first goes back to the column top, so that there is a program and a height of
        // 3000 for the next call to clear.
        column().InitDefault(false, false);
        const KX_ID former = column().GetGJHangLineProgram().at(0);
        column().InitDefault(single, rodOnly);
        EXPECT_EQ(column().GetSingle(), single);
        EXPECT_FALSE(column().GetGroundColumnExist());
        EXPECT_EQ(column().GetGCHeight(), 0.0);
        EXPECT_TRUE(column().GetGJHangLineProgram().empty());
        EXPECT_TRUE(former.IsValid()); // dropped from the list only
        EXPECT_EQ(column().GetLightningRodSegCount(), 3);
        EXPECT_EQ(column().GetLRLengthZs(), (std::vector<double>{3000, 3000, 3000}));
        const KX_ID section = column().GetGroundColumnSec();
        EXPECT_EQ(SectionName(section), "D194X12.0");
        EXPECT_EQ(column().GetLightningRodsSec(), (std::vector<KX_ID>{section, section, section}));
        // The column's section comes first and then one entry per rod. Repeats are kept, so one
        // section in four places gives four entries.
        EXPECT_EQ(column().GetSectionIDs(), (std::vector<KX_ID>{section, section, section, section}));
    }
}

TEST_F(GroundColumn, RepeatedDefaultsReuseTheirSection) {
    const std::size_t before = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    column().InitDefault(true, false);
    const KX_ID section = column().GetGroundColumnSec();
    // The column and its three rods share one library section, so the first call adds exactly one.
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), before + 1);
    column().InitDefault(true, false);
    // Still three and not six: a repeated call replaces the rod lists instead of adding to them.
    EXPECT_EQ(column().GetLRLengthZs().size(), 3u);
    EXPECT_EQ(column().GetLightningRodsSec(), (std::vector<KX_ID>{section, section, section}));
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), before + 1);
}

TEST_F(GroundColumn, MemberChecks) {
    column().InitDefault(true, false);
    const KX_ID section = column().GetGroundColumnSec();
    // A live object that is not a section, so that the class check is tested apart from the check
    // for an invalid id.
    const KX_ID grid = Make<MIRU_OrthGrids>();

    EXPECT_FALSE(column().SetGroundColumnSec(KX_ID()));
    EXPECT_FALSE(column().SetGroundColumnSec(grid));
    EXPECT_EQ(column().GetGroundColumnSec(), section);
    EXPECT_FALSE(column().SetLightningRodsSec({}));
    // One wrong id makes the whole list fail; the valid section in front of it is not taken over
    // on its own.
    EXPECT_FALSE(column().SetLightningRodsSec({section, grid}));
    EXPECT_FALSE(column().AppendLightningRodsSec(grid));
    EXPECT_EQ(column().GetLightningRodsSec().size(), 3u);
    // The setters do not keep the rod lists in step: one section is accepted here while three
    // lengths remain.
    EXPECT_TRUE(column().SetLightningRodsSec({section}));
    EXPECT_FALSE(column().SetLRLengthZs({}));
    EXPECT_EQ(column().GetLRLengthZs().size(), 3u);
    EXPECT_TRUE(column().SetLRLengthZs({-1.0}));
    EXPECT_FALSE(column().AppendLRLengthZs(std::nan("")));  // anything but what is not a number
    EXPECT_TRUE(column().AppendLRLengthZs(0.0));
    // Zero and negative heights are allowed; the values refused below are NaN and negative
    // infinity. The loop ends on -100, which is the value that must survive them.
    for (const double h : {0.0, -100.0}) {
        EXPECT_TRUE(column().SetGCHeight(h));
        EXPECT_EQ(column().GetGCHeight(), h);
    }
    EXPECT_FALSE(column().SetGCHeight(std::nan("")));
    EXPECT_FALSE(column().SetGCHeight(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(column().GetGCHeight(), -100.0);

    // Readers go through the same checks: a stored id of another class keeps the section.
    std::string gridText;
    IdToText(grid, gridText);
    EXPECT_FALSE(ReadMember(columnId, "GroundColumnSec", gridText));
    EXPECT_EQ(column().GetGroundColumnSec(), section);
    EXPECT_FALSE(ReadMember(columnId, "LightningRodsSec", ""));
    EXPECT_EQ(column().GetLightningRodsSec(), std::vector<KX_ID>{section});
    const std::int32_t segments = column().GetLightningRodSegCount();
    EXPECT_FALSE(ReadMember(columnId, "LightningRodSegCount", "abc"));
    EXPECT_EQ(column().GetLightningRodSegCount(), segments);
    // Both numbers are needed. With one missing, neither of the stored values changes.
    EXPECT_FALSE(ReadMember(columnId, "LoadWind", "1.3"));
    EXPECT_EQ(MemberText(columnId, "LoadWind"), "2.000000,1.300000");
    EXPECT_TRUE(ReadMember(columnId, "LoadWind", "1.3,2.0"));
    EXPECT_EQ(MemberText(columnId, "LoadWind"), "1.300000,2.000000");
}

// A program's own points come first, ticked and at their own height. After them comes one unticked
// offer at the column's height for each of 0, 90, 180 and 270 that no stored angle has taken. For
// 90 and 270 that leaves the offers 0 and 180.
TEST_F(GroundColumn, RowsOfStoredPrograms) {
    struct Case {
        const char* what;
        std::vector<double> degrees;
        Rows expected;
    };
    const Case cases[] = {
        {"90 and 270",
         {90, 270},
         {{2000, 90, true}, {2000, 270, true}, {1500, 0, false}, {1500, 180, false}}},
        {"the same angle twice takes one offer",
         {90, 90},
         {{2000, 90, true}, {2000, 90, true}, {1500, 0, false}, {1500, 180, false}, {1500, 270, false}}},
        {"45 takes none",
         {45},
         {{2000, 45, true}, {1500, 0, false}, {1500, 90, false}, {1500, 180, false}, {1500, 270, false}}},
        {"no points", {}, {{1500, 0, false}, {1500, 90, false}, {1500, 180, false}, {1500, 270, false}}},
    };
    // The column's 1500 differs from the 2000 of the points, so the height of a row shows whether
    // it came from the program or is an offer.
    ASSERT_TRUE(column().SetGCHeight(1500));
    for (const Case& c : cases) {
        std::vector<gePoint3d> points;
        std::vector<double> radians;
        for (const double d : c.degrees) {
            points.emplace_back(0, 0, 2000);
            // Programs store radians, while the expected rows are in degrees.
            radians.push_back(d * kPi / 180.0);
        }
        // The setter replaces the list, so each case sees only its own program although all are
        // named GX_1.
        column().SetGJHangLineProgram({GroundProgram("GX_1", points, radians)});
        const std::vector<GCLRHangLineProgramRows> rows = column().GetHangLinePrograms();
        ASSERT_EQ(rows.size(), 1u) << c.what;
        ASSERT_EQ(rows[0].rows.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(rows[0].rows[i].height, c.expected[i].height) << c.what << " " << i;
            // The angle has gone from degrees to radians and back, which may cost the last digits,
            // so it gets a tolerance. The height is passed through and must match exactly.
            EXPECT_NEAR(rows[0].rows[i].angle, c.expected[i].angle, 1e-9) << c.what << " " << i;
            EXPECT_EQ(rows[0].rows[i].used, c.expected[i].used) << c.what << " " << i;
        }
    }
}

TEST_F(GroundColumn, AnOfferIsTakenWithinAMillionthOfADegree) {
    // At 90 + 1e-7 the stored angle takes the offer for 90, giving 1 + 3 = 4 rows. At 90 + 1e-5 it
    // does not, so all four offers remain and there are 5.
    const std::pair<double, std::size_t> cases[] = {{90 + 1e-7, 4}, {90 + 1e-5, 5}};
    for (const auto& [degrees, count] : cases) {
        column().SetGJHangLineProgram({GroundProgram("GX_1", {{0, 0, 1}}, {degrees * kPi / 180.0})});
        EXPECT_EQ(column().GetHangLinePrograms().at(0).rows.size(), count) << degrees;
    }
}

TEST_F(GroundColumn, AProgramWhoseListsDifferInCountGivesNoRowsAndNoPoints) {
    // Two points but one angle: they cannot be paired.
    const KX_ID bad = GroundProgram("GX_1", {{0, 0, 1}, {0, 0, 2}}, {0});
    const KX_ID good = GroundProgram("GX_2", {{0, 0, 2500}}, {kPi});
    column().SetGJHangLineProgram({bad, good});
    const std::vector<GCLRHangLineProgramRows> rows = column().GetHangLinePrograms();
    // The uneven program is left out altogether, without an empty entry in its place. Positions in
    // the rows can therefore differ from positions in the program list, and callers must match
    // them by id.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].program, good);
    EXPECT_TRUE(column().GetHangPointsByProgramName("GX_1").empty());
    const std::vector<GroundHangPoint> points = column().GetHangPointsByProgramName("GX_2");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].point, gePoint3d(0, 0, 2500));
    EXPECT_EQ(points[0].angle, kPi);
    EXPECT_TRUE(column().GetHangPointsByProgramName("GX_9").empty());
    // This lookup does not pair the two lists. It returns the z values of the points and the
    // angles as stored, so uneven counts remain visible here.
    const GroundHangLineAngleHeights ah = column().GetHangLinePoints(bad);
    EXPECT_EQ(ah.heights, (std::vector<double>{1, 2}));
    EXPECT_EQ(ah.angles, std::vector<double>{0});
}

TEST_F(GroundColumn, RowsWrittenBack) {
    column().InitDefault(false, false);
    const KX_ID first = column().GetGJHangLineProgram()[0];
    const KX_ID emptied = GroundProgram("GX_2", {{0, 0, 1}}, {0});
    const KX_ID unticked = GroundProgram("GX_3", {{0, 0, 1}}, {0});
    const KX_ID omitted = GroundProgram("GX_4");
    const KX_ID beamProgram = BeamProgram("GX_5");
    column().AppendAllGJHangLineProgram({emptied, unticked, omitted});

    // Each entry tries one outcome: a mixed program, an invalid id, a program of another class,
    // one without rows and one with only an unticked row; GX_4 is not mentioned at all. The
    // unticked row at 3000 and 0 degrees is not stored. It is seen again below because an offer at
    // the column's height of 3000 looks the same.
    column().SetHangLinePrograms({{first, {{2500, 90, true}, {3000, 0, false}}},
                                  {KX_ID(), {{1, 0, true}}},
                                  {beamProgram, {{1, 0, true}}},
                                  {emptied, {}},
                                  {unticked, {{3000, 180, false}}}});
    // Having no rows and having none ticked are different things: the first destroys the program,
    // the second keeps it in the list with its points and angles emptied. A program that is not
    // mentioned leaves the list but stays alive.
    EXPECT_EQ(column().GetGJHangLineProgram(), (std::vector<KX_ID>{first, unticked}));
    EXPECT_EQ(Obj<MIRU_GroundOneHangLineProgram>(first).GetHangLinePoint(),
              std::vector<gePoint3d>{gePoint3d(0, 0, 2500)});
    // An exact comparison: 90 degrees must convert to the very double that kPi / 2 gives.
    EXPECT_EQ(Obj<MIRU_GroundOneHangLineProgram>(first).GetHangLineAngle(), std::vector<double>{kPi / 2});
    EXPECT_FALSE(emptied.IsValid());
    EXPECT_TRUE(Obj<MIRU_GroundOneHangLineProgram>(unticked).GetHangLinePoint().empty());
    EXPECT_TRUE(Obj<MIRU_GroundOneHangLineProgram>(unticked).GetHangLineAngle().empty());
    EXPECT_TRUE(omitted.IsValid());
    EXPECT_TRUE(beamProgram.IsValid());
    // The row given for the beam program was ignored: it received no left point.
    EXPECT_TRUE(Obj<MIRU_BeamOneHangLineProgram>(beamProgram).GetLeftHangLinePoint().empty());

    // Written rows come back as they were written, with the offers after them.
    EXPECT_EQ(column().GetHangLinePrograms().at(0).rows,
              (Rows{{2500, 90, true}, {3000, 0, false}, {3000, 180, false}, {3000, 270, false}}));
}

TEST_F(GroundColumn, CopiesNameThemselvesAndOwnTheirPrograms) {
    column().InitDefault(false, false);
    MIRU_GJMgr::Instance()->AddUnique(columnId);
    // The list accepts an invalid id, so copying has to cope with one.
    column().AppendGJHangLineProgram(KX_ID());
    const KX_ID a = Make<MIRU_GCLR_CP>();
    const KX_ID b = Make<MIRU_GCLR_CP>();
    Obj<MIRU_GCLR_CP>(a).CopyFrom(columnId);
    // The first copy must be listed before the second is made. Only then is Copy_BLZ_1 seen as
    // taken and the second copy named Copy_BLZ_2.
    MIRU_GJMgr::Instance()->AddUnique(a);
    Obj<MIRU_GCLR_CP>(b).CopyFrom(columnId);
    EXPECT_EQ(Obj<MIRU_GCLR_CP>(a).GetFrameName(), "Copy_BLZ_1");
    EXPECT_EQ(Obj<MIRU_GCLR_CP>(b).GetFrameName(), "Copy_BLZ_2");
    for (const KX_ID& copy : {a, b}) {
        auto& c = Obj<MIRU_GCLR_CP>(copy);
        EXPECT_TRUE(c.GetGroundColumnExist());
        ASSERT_EQ(c.GetGJHangLineProgram().size(), 1u); // the invalid id is skipped
        // Programs are duplicated, so the ids differ while names and rows agree. The section,
        // checked below, is shared by id instead.
        EXPECT_FALSE(c.GetGJHangLineProgram()[0] == column().GetGJHangLineProgram()[0]);
        EXPECT_EQ(c.GetProgramNames(), std::vector<std::string>{"GX_1"});
        EXPECT_EQ(c.GetHangLinePrograms().at(0).rows, column().GetHangLinePrograms().at(0).rows);
        EXPECT_EQ(c.GetGroundColumnSec(), column().GetGroundColumnSec());
        EXPECT_EQ(MemberText(copy, "LoadWind"), "2.000000,1.300000");
    }
    EXPECT_FALSE(Obj<MIRU_GCLR_CP>(a).GetGJHangLineProgram()[0] ==
                 Obj<MIRU_GCLR_CP>(b).GetGJHangLineProgram()[0]);
}

TEST_F(GroundColumn, ACopyOfARodlessColumnHasNoRods) {
    column().InitDefault(false, false); // no rod
    const KX_ID target = Make<MIRU_GCLR_CP>();
    auto& t = Obj<MIRU_GCLR_CP>(target);
    t.InitDefault(true, false); // three rods
    // The three rods must give way to empty lists. SetLRLengthZs and SetLightningRodsSec refuse an
    // empty list, so a copy made through them would leave the old rods standing.
    t.CopyFrom(columnId);
    EXPECT_EQ(t.GetLightningRodSegCount(), 0);
    EXPECT_TRUE(t.GetLRLengthZs().empty());
    EXPECT_TRUE(t.GetLightningRodsSec().empty());
    EXPECT_EQ(t.GetGCHeight(), 3000.0);
    EXPECT_TRUE(t.GetGroundColumnExist());
    EXPECT_FALSE(t.GetSingle());
}

TEST_F(GroundColumn, CopyFromAnotherClassChangesNothing) {
    column().InitDefault(true, false);
    const miru::MemberTexts before = miru::SnapshotMembers(column());
    const KX_ID beam = Make<MIRU_CirclePipeBeam>();
    // Counted after the beam exists, so a difference could only come from the two CopyFrom calls,
    // for instance from a program created before the class was checked.
    const std::size_t objects = host::kx::objectCount();
    column().CopyFrom(beam);
    column().CopyFrom(KX_ID());
    EXPECT_EQ(miru::SnapshotMembers(column()), before);
    EXPECT_EQ(host::kx::objectCount(), objects);
}

TEST_F(GroundColumn, ProgramLookupsAndCleanUp) {
    const KX_ID grid = Make<MIRU_OrthGrids>();
    const KX_ID section =
        MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, "D194X12.0");
    const KX_ID beamProgram = BeamProgram("GX_1");
    const KX_ID a = GroundProgram("GX_1");
    const KX_ID b = GroundProgram("GX_2");
    const KX_ID other = GroundProgram("GX_7");
    // The list takes ids of all kinds. Lookups by name skip the grid, the invalid id and the
    // section, but include the beam program, which is why GX_1 appears twice below.
    column().SetGJHangLineProgram({grid, KX_ID(), section, beamProgram, a, b});
    EXPECT_EQ(column().GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_1", "GX_2"}));
    EXPECT_EQ(column().FindProgramByName("GX_2"), b);
    EXPECT_EQ(column().GetProgramName(a), "GX_1");
    // The program is alive and has a name, but it is not in this column's list, so the answer is
    // empty. GetHangLinePoints likewise gives nothing for it.
    EXPECT_EQ(column().GetProgramName(other), "");
    // Only names in this column's list count: GX_1 and GX_2 are taken, so GX_3 is the first free
    // one.
    EXPECT_EQ(column().MakeUniqueProgramName("GX_1"), "GX_3");
    EXPECT_TRUE(column().GetHangLinePoints(other).angles.empty());

    // Empties the whole list but destroys only the ground programs in it. The grid, the section
    // and the beam program are merely dropped, and a ground program outside the list is not
    // touched.
    column().DestroyHangLinePrograms();
    EXPECT_TRUE(column().GetGJHangLineProgram().empty());
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_TRUE(grid.IsValid());
    EXPECT_TRUE(section.IsValid());
    EXPECT_TRUE(beamProgram.IsValid());
    EXPECT_TRUE(other.IsValid());
}

TEST_F(GroundColumn, RemovalThroughTheManagerDestroysItsPrograms) {
    column().InitDefault(false, false);
    const KX_ID program = column().GetGJHangLineProgram()[0];
    const KX_ID section = column().GetGroundColumnSec();
    // The column is put on the manager's list first, since the removal under test goes through the
    // manager.
    MIRU_GJMgr::Instance()->AddUnique(columnId);
    MIRU_GJMgr::Instance()->Remove(columnId);
    EXPECT_FALSE(columnId.IsValid());
    EXPECT_FALSE(program.IsValid());
    // The section outlives the column because other members may use it too: InitDefault and copies
    // share sections by id.
    EXPECT_TRUE(section.IsValid());
}

// --- document round trip
// ------------------------------------------------------------------------------------

const miru::testing::RoundTripRegistration kPipeGroundColumnRow{{
    MIRU_GCLR_CP::RTTI(),
    [] {
        MIRU_NewObject<MIRU_GCLR_CP> column(cur_rq_doc().Ptr());
        // Yields an invalid id when the object could not be created, so that the pointer is not
        // followed in that case.
        return column.Ptr() ? column->GetID() : KX_ID();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
        // Two different sections, so that the rod list can hold them in the order rod, pipe and a
        // swap would show.
        const KX_ID pipe = sections->CreateLibrarySection(SectionType_CirclePipe, "D194X12.0");
        const KX_ID rod = sections->CreateLibrarySection(SectionType_CirclePipe, "D89X6.0");
        MIRU_NewObject<MIRU_GroundOneHangLineProgram> program(cur_rq_doc().Ptr());
        std::string pipeText, rodText, programText;
        IdToText(pipe, pipeText);
        IdToText(rod, rodText);
        if (program.Ptr()) IdToText(program->GetID(), programText);
        // The values differ from those of a new column, so a member that was not restored is
        // noticed. The fractions .25 and .5 are exact in binary and lose nothing in the text. Two
        // lengths and two rod sections go with the segment count of 2.
        return {{"FrameName", "BLZ_4"},
                {"FrameID", "9,21;"},
                {"Single", "true"},
                {"GroundColumnExist", "true"},
                {"GJHangLineProgram", programText + ";"},
                {"GroundColumnSec", pipeText},
                {"LightningRodsSec", rodText + ";" + pipeText + ";"},
                {"GCHeight", "2500.25"},
                {"LRLengthZs", "3000.;1500.5;"},
                {"LightningRodSegCount", "2"},
                {"LoadWind", "2.000000,1.300000"}};
    },
    [](const KX_ID& self) {
        // Programs come first, then the sections. The pipe section appears twice among them, once
        // for the column and once for the second rod.
        MIRU_ObjPtr<MIRU_GCLR_CP> column(self);
        std::vector<KX_ID> refs = column->GetGJHangLineProgram();
        for (const KX_ID& id : column->GetSectionIDs())
            refs.push_back(id);
        return refs;
    },
}};

} // namespace
