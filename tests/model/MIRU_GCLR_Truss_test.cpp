// The lattice ground-wire columns (three and four chords): defaults of the three kinds of use, member
// checks and texts, segment operations, the hang-point rows, copies, the sections they report and the
// document round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_RoundTrip.h"
#include "model/MIRU_TrussColumn_fixture.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Rows = std::vector<GCLRHangLineRow>;

// InitDefault takes two flags, and the cases walk through three uses of them: true, false gives a
// standalone rod; false, false a rod on a column top; false, true a ground-wire column. Section
// ids are compared by name and hang points with a tolerance.
class LatticeGroundColumn : public LatticeTest {
protected:
    // Keeps order and repeats, so a list of ten equal sections yields ten equal names. Comparing
    // names makes a failure readable, but it cannot tell two sections of the same name apart.
    static std::vector<std::string> Names(const std::vector<KX_ID>& ids) {
        std::vector<std::string> names;
        for (const KX_ID& id : ids) names.push_back(SectionName(id));
        return names;
    }
    static MIRU_GroundOneHangLineProgram& Program(const KX_ID& id) { return Obj<MIRU_GroundOneHangLineProgram>(id); }
    // The size assertion guards the indexing below. A fatal failure here leaves only this helper,
    // so the calling test carries on with its next statement.
    static void ExpectPoints(const std::vector<gePoint3d>& expected, const std::vector<gePoint3d>& actual) {
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(expected[i].x, actual[i].x, 1e-9) << i;
            EXPECT_NEAR(expected[i].y, actual[i].y, 1e-9) << i;
            EXPECT_NEAR(expected[i].z, actual[i].z, 1e-9) << i;
        }
    }
};

TEST_F(LatticeGroundColumn, StandaloneLightningRod) {
    auto& column = Obj<MIRU_GCLR_Truss3>(Listed<MIRU_GCLR_Truss3>());
    column.InitDefault(true, false);
    EXPECT_EQ("BLZ_1", column.GetFrameName());
    EXPECT_TRUE(column.GetSingle());
    EXPECT_FALSE(column.GetGroundColumnExist());
    EXPECT_TRUE(column.GetLightningRodExist());
    EXPECT_FALSE(column.GetBeTipDirect());
    EXPECT_EQ(2000.0, column.GetGC_BtmWidth());
    EXPECT_EQ(2000.0, column.GetGC_BtmHeight());
    EXPECT_EQ(TrussColumnLoadWind::Defaults(), column.GetLoadWind());
    EXPECT_EQ(std::vector<double>(10, 1200.0), column.GetLRSecLength());
    // A size of -1 marks a segment that states none of its own. The stated ones, 1200 at index 5
    // and 600 at index 9, fall on the last segments of the two chord runs checked below, 6 + 4
    // segments.
    const std::vector<double> sizes = {-1, -1, -1, -1, -1, 1200, -1, -1, -1, 600};
    EXPECT_EQ(sizes, column.GetLRSecWidth());
    EXPECT_EQ(sizes, column.GetLRSecHeight());
    EXPECT_EQ(12000.0, column.SumLRSecLength());
    EXPECT_EQ(10, column.GetLRSecLengthCount());
    EXPECT_EQ(1200.0, column.GetLRSecWidthAt(5));
    EXPECT_EQ(600.0, column.GetLRSecHeightAt(9));

    const std::vector<ChordSectionRecord> chords = column.GetLR_ChordMainSec();
    ASSERT_EQ(2u, chords.size());
    EXPECT_EQ(std::vector<double>(6, 1200.0), chords[0].lengths);
    EXPECT_EQ(std::vector<double>(4, 1200.0), chords[1].lengths);
    EXPECT_EQ("L70X6", SectionName(chords[0].section));
    // Ids are compared here, not names: both runs must refer to one section object instead of two
    // alike.
    EXPECT_EQ(chords[0].section, chords[1].section);
    for (const auto& list : {column.GetLR_WebMainSec(), column.GetLR_FrontBackWebSubSec(),
                             column.GetLR_LeftRightWebSubSec(), column.GetLR_InsideWebSec()})
        EXPECT_EQ(std::vector<std::string>(10, "L45X5"), Names(list));

    const std::vector<LatticeWebTypes> info = column.GetLR_SecInfo();
    ASSERT_EQ(10u, info.size());
    // The first constructor argument fills four fields and the second fills the fifth, so this
    // record is written as "290,290,290,290,28;" in the member text. Only the first of the ten
    // records differs from the rest.
    EXPECT_EQ(LatticeWebTypes(290, 28), info[0]);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(LatticeWebTypes(272, 28), info[i]);

    EXPECT_EQ(std::vector<double>{3000.0}, column.GetLengthZs());
    EXPECT_EQ(std::vector<std::string>{"D70X5.0"}, Names(column.GetLightningRodsSec()));
    EXPECT_EQ(SectionType_CirclePipe, MIRU_SectionMgr::TypeOfSection(column.GetLightningRodsSec()[0]));
    EXPECT_TRUE(column.GetGJHangLineProgram().empty());

    // Chords, the four web lists, then the rod.
    const std::vector<std::string> names = Names(column.GetSectionIDs());
    // Every segment has one entry in each of the four web lists, repeats included: 4 x 10 = 40.
    // Chords therefore sit at 0 and 1, webs at 2 to 41 and the rod at 42, which is why index 1 is
    // still a chord and index 2 already a web.
    ASSERT_EQ(2u + 40u + 1u, names.size());
    EXPECT_EQ("L70X6", names[1]);
    EXPECT_EQ("L45X5", names[2]);
    EXPECT_EQ("D70X5.0", names.back());
}

// With both flags false the bottom is 1000 wide instead of 2000 and the ten segments are 600 long
// instead of 1200. The first web record is then like the later ones of the standalone rod, not a
// special one.
TEST_F(LatticeGroundColumn, LightningRodOnAColumnTop) {
    auto& column = Obj<MIRU_GCLR_Truss3>(Make<MIRU_GCLR_Truss3>());
    column.InitDefault(false, false);
    EXPECT_EQ(1000.0, column.GetGC_BtmWidth());
    EXPECT_EQ(std::vector<double>(10, 600.0), column.GetLRSecLength());
    EXPECT_EQ((std::vector<double>{-1, -1, -1, -1, -1, 600, -1, -1, -1, 600}), column.GetLRSecWidth());
    EXPECT_EQ(LatticeWebTypes(272, 28), column.GetLR_SecInfo().at(0));
}

TEST_F(LatticeGroundColumn, TriangularGroundWireColumn) {
    auto& column = Obj<MIRU_GCLR_Truss3>(Make<MIRU_GCLR_Truss3>());
    column.InitDefault(false, true);
    EXPECT_EQ(600.0, column.GetGC_BtmWidth());
    EXPECT_EQ(std::vector<double>(5, 600.0), column.GetLRSecLength());
    EXPECT_EQ((std::vector<double>{-1, -1, -1, -1, 600}), column.GetLRSecWidth());
    // The chord runs cover 3 + 2 segments although a width is stated only at the last one, so the
    // split of the chords does not follow from the stated widths.
    const std::vector<ChordSectionRecord> chords = column.GetLR_ChordMainSec();
    ASSERT_EQ(2u, chords.size());
    EXPECT_EQ(3u, chords[0].lengths.size());
    EXPECT_EQ(2u, chords[1].lengths.size());

    ASSERT_EQ(1u, column.GetGJHangLineProgram().size());
    const KX_ID programId = column.GetGJHangLineProgram()[0];
    auto& program = Program(programId);
    EXPECT_EQ("GX_1", program.GetHangLineProgramName());
    // The height is that of five segments of 600. The points fit a triangle with base and height
    // of 600: halfway up it is 300 wide, so directions 0 and 180 meet it at 150, while 90 and 270
    // run to the apex and the base at 300.
    ExpectPoints({{150, 0, 3000}, {0, 300, 3000}, {-150, 0, 3000}, {0, -300, 3000}}, program.GetHangLinePoint());
    // Programs store angles in radians, whereas the rows exchanged below hold degrees.
    EXPECT_EQ((std::vector<double>{0.0, kPi / 2, kPi, 3 * kPi / 2}), program.GetHangLineAngle());

    const std::vector<GCLRHangLineProgramRows> rows = column.GetHangLinePrograms();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(programId, rows[0].program);
    // All four standard directions already have a point of their own, so no unticked row follows
    // them.
    EXPECT_EQ((Rows{{3000, 0, true}, {3000, 90, true}, {3000, 180, true}, {3000, 270, true}}), rows[0].rows);
    // This is a copy, not a reference, so it keeps the old points when the rows are written back
    // into the same program.
    const std::vector<gePoint3d> before = program.GetHangLinePoint();
    // A row holds only height, angle and tick. Writing it back must work out x and y again from
    // the outline, and the 150 of the triangle has to come out as before.
    column.SetHangLinePrograms(rows);
    EXPECT_EQ(std::vector<KX_ID>{programId}, column.GetGJHangLineProgram());
    ExpectPoints(before, Program(programId).GetHangLinePoint());
}

TEST_F(LatticeGroundColumn, RectangularDefaults) {
    auto& rod = Obj<MIRU_GCLR_Truss4>(Make<MIRU_GCLR_Truss4>());
    rod.InitDefault(true, false);
    EXPECT_EQ(2000.0, rod.GetGC_BtmWidth());
    EXPECT_EQ((std::vector<double>{-1, -1, -1, -1, -1, 1200, -1, -1, -1, 600}), rod.GetLRSecHeight());
    // The four-chord kind has a last record with 0 in place of 272, in both uses checked here. The
    // 290 in front belongs to the standalone rod alone.
    std::vector<LatticeWebTypes> expected(10, LatticeWebTypes(272, 10));
    expected.front() = LatticeWebTypes(290, 10);
    expected.back() = LatticeWebTypes(0, 10);
    EXPECT_EQ(expected, rod.GetLR_SecInfo());

    auto& column = Obj<MIRU_GCLR_Truss4>(Make<MIRU_GCLR_Truss4>());
    column.InitDefault(false, true);
    // The assignment replaces all ten records with five, so the 290 set in front above is gone as
    // well.
    expected.assign(5, LatticeWebTypes(272, 10));
    expected.back() = LatticeWebTypes(0, 10);
    EXPECT_EQ(expected, column.GetLR_SecInfo());
    ASSERT_EQ(1u, column.GetGJHangLineProgram().size());
    const KX_ID programId = column.GetGJHangLineProgram()[0];
    // On a rectangle of 600 by 600 each standard direction meets the outline at half the side,
    // 300, unlike the 150 of the triangle.
    ExpectPoints({{300, 0, 3000}, {0, 300, 3000}, {-300, 0, 3000}, {0, -300, 3000}},
                 Program(programId).GetHangLinePoint());
    const std::vector<GCLRHangLineProgramRows> rows = column.GetHangLinePrograms();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ((Rows{{3000, 0, true}, {3000, 90, true}, {3000, 180, true}, {3000, 270, true}}), rows[0].rows);
    column.SetHangLinePrograms(rows);
    ExpectPoints({{300, 0, 3000}, {0, 300, 3000}, {-300, 0, 3000}, {0, -300, 3000}},
                 Program(programId).GetHangLinePoint());
}

TEST_F(LatticeGroundColumn, DefaultsAgainDropTheOldProgramAndReuseSections) {
    auto& column = Obj<MIRU_GCLR_Truss4>(Make<MIRU_GCLR_Truss4>());
    column.InitDefault(false, true);
    const KX_ID first = column.GetGJHangLineProgram().at(0);
    // Counted after the first call, when the default sections already exist. An equal count after
    // the second call shows that they were found again and not created twice.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    column.InitDefault(false, true);
    EXPECT_EQ(sections, MIRU_SectionMgr::Instance()->GetSectionIDs().size());
    ASSERT_EQ(1u, column.GetGJHangLineProgram().size());
    // The new program has the old name but another id. The dropped one is no longer in the
    // column's list, so it does not block the name GX_1.
    EXPECT_NE(first, column.GetGJHangLineProgram()[0]);
    EXPECT_TRUE(first.IsValid()) << "dropped, not destroyed: an editor's cancel restores it";
    EXPECT_EQ("GX_1", Program(column.GetGJHangLineProgram()[0]).GetHangLineProgramName());
    column.InitDefault(true, false);
    EXPECT_TRUE(column.GetGJHangLineProgram().empty());
}

TEST_F(LatticeGroundColumn, HangRowsTakeTheTaperedTop) {
    auto& column = Obj<MIRU_GCLR_Truss4>(Make<MIRU_GCLR_Truss4>());
    ASSERT_TRUE(column.SetGC_BtmWidth(1000.0));
    ASSERT_TRUE(column.SetGC_BtmHeight(600.0));
    // The first segment narrows the width from 1000 to 800 and the second states none, so 800
    // still holds at height 2000. No segment states a height, so the bottom's 600 goes all the way
    // up. Halved, that gives 400 along x and 300 along y.
    column.SetLRSegments({{1000, 800, -1}, {1000, -1, -1}});
    const KX_ID programId = GroundProgram("GX_1");
    column.AppendGJHangLineProgram(programId);
    // Points and angles follow the order of the rows, 90 before 0, and are not sorted. The
    // unticked row leaves nothing behind in the program.
    column.SetHangLinePrograms({{programId, Rows{{2000, 90, true}, {2000, 0, true}, {1500, 180, false}}}});
    ExpectPoints({{0, 300, 2000}, {400, 0, 2000}}, Program(programId).GetHangLinePoint());
    EXPECT_EQ((std::vector<double>{kPi / 2, 0.0}), Program(programId).GetHangLineAngle());

    // A direction that has no place on the outline adds neither a point nor an angle.
    column.SetHangLinePrograms({{programId, Rows{{2000, 45, true}, {2000, 270.0000001, true}}}});
    ExpectPoints({{0, -300, 2000}}, Program(programId).GetHangLinePoint());
    EXPECT_EQ(1u, Program(programId).GetHangLineAngle().size());
    EXPECT_EQ(std::vector<KX_ID>{programId}, column.GetGJHangLineProgram());
}

TEST_F(LatticeGroundColumn, HangRowsChangeNothingWithoutSegments) {
    auto& column = Obj<MIRU_GCLR_Truss3>(Make<MIRU_GCLR_Truss3>());
    // The point 1, 2, 3 matches no outline, so it can only still be there if the program was left
    // alone.
    const KX_ID programId = GroundProgram("GX_1", {{1, 2, 3}}, {0.0});
    column.AppendGJHangLineProgram(programId);
    column.SetLRSecLength({600.0});  // widths and heights missing: no segments
    // An empty row list would be a request to change the program, but without segments there is no
    // outline to place points on, so the call must leave both the list and the program as they
    // were.
    column.SetHangLinePrograms({{programId, Rows{}}});
    EXPECT_TRUE(programId.IsValid());
    EXPECT_EQ(std::vector<KX_ID>{programId}, column.GetGJHangLineProgram());
    ExpectPoints({{1, 2, 3}}, Program(programId).GetHangLinePoint());
    EXPECT_TRUE(column.GetLRSegments().empty());
}

TEST_F(LatticeGroundColumn, MemberChecksAndTexts) {
    auto& column = Obj<MIRU_GCLR_Truss3>(Make<MIRU_GCLR_Truss3>());
    // Negative sizes are accepted. Zero, 100000 and NaN are refused, and a refused value leaves
    // the former one in place.
    EXPECT_TRUE(column.SetGC_BtmWidth(-500.0));
    // NaN makes every ordered comparison false, so a range check has to be phrased so that it does
    // not slip through.
    for (const double bad : {0.0, 100000.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(column.SetGC_BtmWidth(bad)) << bad;
        EXPECT_FALSE(column.SetGC_BtmHeight(bad)) << bad;
    }
    EXPECT_EQ(-500.0, column.GetGC_BtmWidth());
    // The list must not be empty, but its values are not held to a positive range: zero and a
    // negative length pass.
    EXPECT_FALSE(column.SetLengthZs({}));
    EXPECT_TRUE(column.SetLengthZs({0.0, -1.0}));
    // A live object of a class that is not a section, so its refusal comes from the class check
    // and not from an invalid id.
    const KX_ID ground = Make<MIRU_GCLR_CP>();
    EXPECT_FALSE(column.SetLightningRodsSec({}));
    EXPECT_FALSE(column.SetLR_WebMainSec({ground}));
    EXPECT_FALSE(column.AppendLR_InsideWebSec(KX_ID()));

    const KX_ID id = column.GetID();
    EXPECT_TRUE(ReadMember(id, "LR_SecInfo", "290,290,290,290,28;"));
    EXPECT_FALSE(ReadMember(id, "LR_SecInfo", "290,290,290,290,28;1,2;"));  // a record of two fields
    EXPECT_EQ(std::vector<LatticeWebTypes>{LatticeWebTypes(290, 28)}, column.GetLR_SecInfo());
    const TrussColumnLoadWind wind = column.GetLoadWind();
    EXPECT_FALSE(ReadMember(id, "LoadWind", "1,1,1,1,1.5,1"));  // six numbers of seven
    EXPECT_EQ(wind, column.GetLoadWind());
    EXPECT_FALSE(ReadMember(id, "GC_BtmWidth", "abc"));
    EXPECT_EQ(-500.0, column.GetGC_BtmWidth());
    // Empty text is refused just as the setter refuses an empty list, and the two lengths set
    // above remain.
    EXPECT_FALSE(ReadMember(id, "LengthZs", ""));
    EXPECT_EQ((std::vector<double>{0.0, -1.0}), column.GetLengthZs());
}

TEST_F(LatticeGroundColumn, Copies) {
    const KX_ID sourceId = Listed<MIRU_GCLR_Truss3>();
    auto& source = Obj<MIRU_GCLR_Truss3>(sourceId);
    source.InitDefault(false, true);
    // Later checks rely on this flag: the three-chord copy takes it over, while the four-chord
    // copy, which receives only the base part, still has it false.
    source.SetBeTipDirect(true);
    source.SetLightningRodExist(false);

    auto& copy = Obj<MIRU_GCLR_Truss3>(Listed<MIRU_GCLR_Truss3>());
    copy.CopyFrom(sourceId);
    EXPECT_EQ("Copy_BLZ_1", copy.GetFrameName());
    EXPECT_TRUE(copy.GetBeTipDirect());
    EXPECT_FALSE(copy.GetLightningRodExist());
    const miru::MemberTexts sourceTexts = miru::SnapshotMembers(source);
    const miru::MemberTexts copyTexts = miru::SnapshotMembers(copy);
    ASSERT_EQ(sourceTexts.size(), copyTexts.size());
    for (std::size_t i = 0; i < sourceTexts.size(); ++i) {
        // These two members must differ, since a copy gets its own name and its own programs. The
        // others are compared by name and text in order, so a member added to the snapshot is
        // covered without a change here.
        if (sourceTexts[i].first == "FrameName" || sourceTexts[i].first == "GJHangLineProgram") continue;
        EXPECT_EQ(sourceTexts[i], copyTexts[i]);
    }
    ASSERT_EQ(1u, copy.GetGJHangLineProgram().size());
    EXPECT_NE(source.GetGJHangLineProgram()[0], copy.GetGJHangLineProgram()[0]);

    // From another kind only the base part: name, flags and programs.
    auto& four = Obj<MIRU_GCLR_Truss4>(Listed<MIRU_GCLR_Truss4>());
    // The first copy already holds Copy_BLZ_1, so this one gets the next number, even though it is
    // of another kind.
    four.CopyFrom(sourceId);
    EXPECT_EQ("Copy_BLZ_2", four.GetFrameName());
    EXPECT_TRUE(four.GetGroundColumnExist());
    EXPECT_EQ(1u, four.GetGJHangLineProgram().size());
    EXPECT_TRUE(four.GetLRSecLength().empty());
    EXPECT_FALSE(four.GetBeTipDirect());

    const KX_ID pipeId = Listed<MIRU_GCLR_CP>();
    Obj<MIRU_GCLR_CP>(pipeId).InitDefault(true, false);
    // The flags now come from the pipe column, while the five segment lengths are still those of
    // the earlier lattice copy.
    copy.CopyFrom(pipeId);
    EXPECT_TRUE(copy.GetSingle());
    EXPECT_FALSE(copy.GetGroundColumnExist());
    EXPECT_EQ(5u, copy.GetLRSecLength().size()) << "the lattice stays";
}

TEST_F(LatticeGroundColumn, RemovalDestroysThePrograms) {
    const KX_ID id = Listed<MIRU_GCLR_Truss4>();
    Obj<MIRU_GCLR_Truss4>(id).InitDefault(false, true);
    // The id is taken before the removal because the column cannot be asked for it afterwards.
    // Unlike a repeated InitDefault, which only drops the program from the list, removal destroys
    // it.
    const KX_ID program = Obj<MIRU_GCLR_Truss4>(id).GetGJHangLineProgram().at(0);
    MIRU_GJMgr::Instance()->Remove(id);
    EXPECT_FALSE(id.IsValid());
    EXPECT_FALSE(program.IsValid());
}

// --- round trip ---------------------------------------------------------------------------------------------

miru::MemberTexts LatticeGroundTexts() {
    // The sections and the program are made first, because the member texts refer to them by id
    // and those ids must exist when the texts are read.
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    const std::string angle = sections->CreateLibrarySection(SectionType_Angle, "L45X5").ToAStr();
    const std::string pipe = sections->CreateLibrarySection(SectionType_CirclePipe, "D70X5.0").ToAStr();
    MIRU_NewObject<MIRU_GroundOneHangLineProgram> program(cur_rq_doc().Ptr());
    const std::string programText = program.Ptr() ? program->GetID().ToAStr() : std::string();
    // Plain doubles are written with up to 17 significant digits, enough to read back the same
    // value, hence 0.10000000000000001 for 0.1. LoadWind and the chord lengths use six fixed
    // decimals instead. Lists of two entries use differing values in several places, so a lost or
    // swapped entry shows.
    return {{"FrameName", "BLZ_8"},
            {"FrameID", "5,31,32;"},
            {"Single", "true"},
            {"GroundColumnExist", "true"},
            {"GJHangLineProgram", programText + ";"},
            {"GC_BtmWidth", "600.5"},
            {"GC_BtmHeight", "-700."},
            {"LightningRodExist", "true"},
            {"LRSecLength", "600.;600.;"},
            {"LRSecWidth", "-1.;500.;"},
            {"LRSecHeight", "-1.;0.10000000000000001;"},
            {"LoadWind", "1.000000,1.000000,1.100000,1.200000,1.500000,1.000000,0.900000"},
            {"LR_SecInfo", "290,290,290,290,28;0,0,0,0,10;"},
            {"LR_ChordMainSec", angle + ",600.000000;" + angle + ",600.000000;"},
            {"LR_WebMainSec", angle + ";" + pipe + ";"},
            {"LR_FrontBackWebSubSec", angle + ";"},
            {"LR_LeftRightWebSubSec", pipe + ";"},
            {"LR_InsideWebSec", angle + ";" + angle + ";"},
            {"BeTipDirect", "true"},
            {"LightningRodsSec", pipe + ";" + pipe + ";"},
            {"LengthZs", "3000.;1500.5;"}};
}

// Collects what the column refers to: the sections it reports, repeats included, followed by its
// hang-line programs, which GetSectionIDs does not contain.
template <class T>
std::vector<KX_ID> LatticeGroundReferences(const KX_ID& self) {
    MIRU_ObjPtr<T> column(self);
    std::vector<KX_ID> refs = column->GetSectionIDs();
    for (const KX_ID& id : column->GetGJHangLineProgram()) refs.push_back(id);
    return refs;
}

using miru::testing::NewInDocument;

// The row is a namespace-scope object, built before the tests run. The lambda puts off creating
// sections and programs until the texts are asked for. It ignores the id it is given, since no
// text refers to the column itself.
const miru::testing::RoundTripRegistration kTruss4Row{{
    MIRU_GCLR_Truss4::RTTI(),
    &NewInDocument<MIRU_GCLR_Truss4>,
    [](const KX_ID&) { return LatticeGroundTexts(); },
    &LatticeGroundReferences<MIRU_GCLR_Truss4>,
}};

// The same texts serve both kinds, so a member added to or renamed in only one of them means that
// they can no longer share LatticeGroundTexts.
const miru::testing::RoundTripRegistration kTruss3Row{{
    MIRU_GCLR_Truss3::RTTI(),
    &NewInDocument<MIRU_GCLR_Truss3>,
    [](const KX_ID&) { return LatticeGroundTexts(); },
    &LatticeGroundReferences<MIRU_GCLR_Truss3>,
}};

} // namespace
