// The A-frame column and the circular-pipe column: member checks, defaults with their sections and
// ground-wire column, copying, section lists, stored texts, and their document round-trip rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "kx/kx_testing.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_RoundTrip.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// Comparisons with NaN are false, so a range check written as refusals of "too small" and "too
// large" would let it through; the tests feed it in to pin that it is refused. It serves as input
// only, because EXPECT_EQ on a NaN fails even when the right value comes back.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using miru::testing::MemberText;
using miru::testing::NewInDocument;
using miru::testing::SectionNames;

// New() makes the column through the document, so its defaults are already filled in when the id
// comes back. It does not list the column in MIRU_GJMgr; a test that depends on listing calls
// AddUnique itself.
template <class T>
class Column : public miru::testing::ComponentTest {
protected:
    KX_ID New() { return NewInDocument<T>(); }
    // Dereferences without a check, so the id must name a live object of T.
    static T& Of(const KX_ID& id) { return miru::testing::ObjectOf<T>(id); }
};

using ColumnTypes = ::testing::Types<MIRU_AColumn, MIRU_CirclePipeColumn>;
// Each TYPED_TEST body is compiled and run once per type in this list, so it may use just the
// members that both kinds have. The fixture is a dependent base there, which is why New and Of are
// reached through this->.
TYPED_TEST_SUITE(Column, ColumnTypes);

TYPED_TEST(Column, ChecksOfTheLengthsTheTwoKindsShare) {
    TypeParam& c = this->Of(this->New());
    struct Case {
        double value;
        bool soil;
        bool width;
    };
    // LengthSoil may be zero but not negative; LengthYB may be negative but not zero. So 0.0 is
    // taken as soil and refused as width, and -0.000001 the other way round. Both stop below
    // 100000: 99999.999998 passes, 100000.0 does not.
    const Case cases[] = {
        {0.0, true, false},          {-0.000001, false, true},  {-0.001, false, true},
        {99999.999998, true, true},  {99999.9, true, true},     {100000.0, false, false},
        {-10.0, false, true},        {kNaN, false, false},      {1e300, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        (void)c.SetLengthSoil(12.0);
        // The value was just reset to 12.0, so a refusal must leave exactly that: for -10.0 the
        // setter returns false and the getter still gives 12.0. Without the reset, a value left by
        // the previous case could be mistaken for the kept one.
        EXPECT_EQ(k.soil, c.SetLengthSoil(k.value));
        EXPECT_EQ(k.soil ? k.value : 12.0, c.GetLengthSoil());
        (void)c.SetLengthYB(7.0);
        EXPECT_EQ(k.width, c.SetLengthYB(k.value));
        EXPECT_EQ(k.width ? k.value : 7.0, c.GetLengthYB());
        // Asks the check directly; LengthYT has to follow the same limits as LengthYB.
        EXPECT_EQ(k.width, c.CheckLengthYT(k.value));
    }
    // A copy of the list, not a reference, so that the comparison after the refused calls really
    // is with the earlier state.
    const std::vector<double> kept = c.GetLengthZs();
    EXPECT_FALSE(c.SetLengthZs({}));
    // One bad entry refuses the whole list. The same holds for appending: of {1.0, NaN} not even
    // the 1.0 may be added, which the comparison with the kept list proves.
    EXPECT_FALSE(c.SetLengthZs({5000.0, 0.0}));
    EXPECT_FALSE(c.AppendLengthZs(0.0));
    EXPECT_FALSE(c.AppendAllLengthZs({1.0, kNaN}));
    EXPECT_EQ(kept, c.GetLengthZs());
    EXPECT_TRUE(c.SetLengthZs({0.000001}));
}

TYPED_TEST(Column, ReferencesMustNameObjectsOfTheirKind) {
    const KX_ID id = this->New();
    TypeParam& c = this->Of(id);
    // Both are live ids of the wrong kind for each other's member, so the refusals below come from
    // the check of the kind and not from a dead id.
    const KX_ID gclr = c.GetGCLR(), section = c.GetColumnSec();
    EXPECT_FALSE(c.SetGCLR(KX_ID()));
    EXPECT_FALSE(c.SetGCLR(section));
    EXPECT_FALSE(c.SetColumnSec(gclr));
    EXPECT_FALSE(c.SetBraceSec(id));
    EXPECT_EQ(gclr, c.GetGCLR());
    EXPECT_EQ(section, c.GetColumnSec());
    EXPECT_FALSE(c.SetBeamSecSub({section, gclr})); // one id of another kind refuses the whole list
    EXPECT_EQ(2u, c.GetBeamSecSub().size());
    // Clearing is the way to unset the reference, since SetGCLR refuses the invalid id.
    c.ClearGCLR();
    EXPECT_FALSE(c.GetGCLR().IsValid());
    EXPECT_FALSE(c.IsValidGCLR());
}

// The first column finds no ground-wire column, makes one and lists it; the second must find that
// one. The manager's list and the count of live objects are both checked, because an extra object
// that was made but never listed would show in the count alone.
TYPED_TEST(Column, NewColumnsShareOneListedPipeGroundWireColumn) {
    const KX_ID first = this->New();
    const KX_ID gclr = this->Of(first).GetGCLR();
    ASSERT_TRUE(gclr.IsExactly(MIRU_GCLR_CP::RTTI()));
    EXPECT_EQ(std::vector<KX_ID>{gclr}, MIRU_GJMgr::Instance()->GetAll()); // the column itself is not listed
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_GCLR>(gclr)->GetSingle());
    EXPECT_EQ(gclr, this->Of(this->New()).GetGCLR());
    EXPECT_EQ(1u, MIRU_GCLR_CP::RTTI()->GetObjects().size());
}

// Two candidates are prepared that a new column has to pass over: one is listed but set up as
// standalone, the other is not listed at all. The column therefore makes a third, which the
// manager lists after the standalone one.
TYPED_TEST(Column, StandaloneAndUnlistedGroundWireColumnsAreNotChosen) {
    const KX_ID single = NewInDocument<MIRU_GCLR_CP>();
    MIRU_ObjPtr<MIRU_GCLR_CP>(single)->InitDefault(true, false);
    MIRU_GJMgr::Instance()->AddUnique(single);
    const KX_ID unlisted = NewInDocument<MIRU_GCLR_CP>();
    MIRU_ObjPtr<MIRU_GCLR_CP>(unlisted)->InitDefault(false, false);

    const KX_ID gclr = this->Of(this->New()).GetGCLR();
    EXPECT_NE(single, gclr);
    EXPECT_NE(unlisted, gclr);
    EXPECT_EQ((std::vector<KX_ID>{single, gclr}), MIRU_GJMgr::Instance()->GetAll());
}

TYPED_TEST(Column, DefaultsWithoutTheirObjectsLeaveTheReferencesUnset) {
    // The failures must be set up before New(), because the defaults make their sections and
    // ground-wire column during creation.
    host::kx::failCreation("MIRU_GCLR_CP");
    host::kx::failCreation("MIRU_SectionCirclePipe");
    host::kx::failCreation("MIRU_SectionAngle");
    TypeParam& c = this->Of(this->New());
    EXPECT_FALSE(c.GetGCLR().IsValid());
    EXPECT_FALSE(c.GetColumnSec().IsValid());
    EXPECT_TRUE(c.GetBeamSecSub().empty());
    // The lengths are plain numbers that need no other object, so the three default entries are
    // there even though the references are not.
    EXPECT_EQ(3u, c.GetLengthZs().size());
    EXPECT_TRUE(MIRU_GJMgr::Instance()->GetAll().empty());
}

TYPED_TEST(Column, NamesAreUniqueAmongListedColumnsOfTheKind) {
    const KX_ID first = this->New();
    EXPECT_EQ("GZ_1", this->Of(first).GetFrameName());
    EXPECT_EQ("GZ_1", this->Of(this->New()).GetFrameName()); // the first is not listed yet
    MIRU_GJMgr::Instance()->AddUnique(first);
    // Listing the first column takes GZ_1, so the next free number is 2. The check runs when the
    // name is given: the second column above keeps its GZ_1.
    EXPECT_EQ("GZ_2", this->Of(this->New()).GetFrameName());
}

TYPED_TEST(Column, CopySharesSectionsAndGroundWireColumnButNotPlacedInstances) {
    const KX_ID source = this->New();
    TypeParam& s = this->Of(source);
    MIRU_GJMgr::Instance()->AddUnique(source);
    // The source values differ from what a new column starts with (three entries of 8000, soil 0,
    // widths 4000 and 200, both flags true). A member that CopyFrom missed would show up as the
    // default of the copy.
    ASSERT_TRUE(s.SetLengthZs({1000.0, 2000.0}));
    ASSERT_TRUE(s.SetLengthSoil(300.0));
    ASSERT_TRUE(s.SetLengthYB(-50.0));
    ASSERT_TRUE(s.SetLengthYT(60.0));
    s.SetHasBrace(false);
    s.SetHasExtra(false);
    s.SetLoadWind(1.25, 1.75);
    const KX_ID box = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Box, "B50X25X2");
    ASSERT_TRUE(s.SetColumnSec(box));
    ASSERT_TRUE(s.SetBeamSecSub({box}));
    // Gives the source a placed instance, which the copy must not claim as its own; the empty
    // GetFrameID below depends on this record being here.
    s.AddFrame(FrameRecord(4, {1, 2}));

    const KX_ID copy = this->New();
    this->Of(copy).CopyFrom(source);
    TypeParam& c = this->Of(copy);
    // The copy was called GZ_2 until now, as the source is listed; its new name is built from the
    // source's.
    EXPECT_EQ("Copy_GZ_1", c.GetFrameName());
    EXPECT_EQ(s.GetLengthZs(), c.GetLengthZs());
    EXPECT_EQ(300.0, c.GetLengthSoil());
    EXPECT_EQ(-50.0, c.GetLengthYB());
    EXPECT_EQ(60.0, c.GetLengthYT());
    EXPECT_FALSE(c.GetHasBrace());
    EXPECT_FALSE(c.GetHasExtra());
    EXPECT_EQ((LoadWindPair{1.25, 1.75}), c.GetLoadWind());
    // The flat list covers the column, brace and strut sections at once, and equal ids mean that
    // the copy refers to the same section objects.
    EXPECT_EQ(s.GetSectionIDs(), c.GetSectionIDs());
    EXPECT_EQ(s.GetGCLR(), c.GetGCLR());
    EXPECT_TRUE(c.GetFrameID().empty());
    EXPECT_EQ(1u, MIRU_GCLR_CP::RTTI()->GetObjects().size()); // shared, not duplicated
}

TYPED_TEST(Column, RefusedSourceValuesLeaveTheCopysOwn) {
    const KX_ID source = this->New();
    TypeParam& s = this->Of(source);
    // With these members cleared, CopyFrom hands an invalid id or an empty list to setters that
    // refuse them. The target then stays with what its own creation gave it.
    s.ClearGCLR();
    s.ClearLengthZs();
    s.ClearBeamSecSub();
    s.ClearColumnSec();
    // Made after the source was cleared, so it has a full set of defaults to fall back on.
    const KX_ID copy = this->New();
    TypeParam& c = this->Of(copy);
    const KX_ID gclr = c.GetGCLR(), pipe = c.GetColumnSec();
    const std::vector<KX_ID> struts = c.GetBeamSecSub();
    c.CopyFrom(source);
    EXPECT_EQ(gclr, c.GetGCLR());
    EXPECT_EQ(pipe, c.GetColumnSec());
    EXPECT_EQ(struts, c.GetBeamSecSub());
    EXPECT_TRUE(c.GetLengthZs().empty()); // emptied first, and the empty list is refused
}

TYPED_TEST(Column, CopyFromItselfOrAnotherKindKeepsTheValues) {
    const KX_ID id = this->New();
    TypeParam& c = this->Of(id);
    ASSERT_TRUE(c.SetLengthZs({1000.0, 2000.0}));
    // Source and target are one object here. The copy empties the target's lengths before filling
    // them, so the source's list must have been read by then, or both numbers would be lost. The
    // name still gains its prefix: copying from itself is not a no-op.
    c.CopyFrom(id);
    EXPECT_EQ((std::vector<double>{1000.0, 2000.0}), c.GetLengthZs());
    EXPECT_EQ("Copy_GZ_1", c.GetFrameName());

    // Taken after the copy from itself, so it already holds the Copy_ name. Comparing the stored
    // texts shows that a source of another kind, or none, changes no stored member, the name
    // included.
    const std::vector<std::pair<std::string, std::string>> before = miru::SnapshotMembers(c);
    c.CopyFrom(c.GetGCLR());
    c.CopyFrom(KX_ID());
    EXPECT_EQ(before, miru::SnapshotMembers(c));
}

TYPED_TEST(Column, StoredTextsThatFailTheChecksAreNotTaken) {
    const KX_ID id = this->New();
    TypeParam& c = this->Of(id);
    // The id's text is noted while the section lives; after Destroy it is well formed but names
    // nothing, which is the case that the BeamSecSub restore below must refuse.
    const KX_ID gone = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "L50X5");
    const std::string goneText = gone.ToAStr();
    gone.Destroy();
    const std::vector<std::string> kept = {MemberText(id, "LengthZs"), MemberText(id, "BeamSecSub"),
                                           MemberText(id, "GCLR"), MemberText(id, "LengthSoil")};
    EXPECT_FALSE(miru::RestoreMembers(c, {{"LengthZs", ""}}));
    // The first number reads well, yet one bad entry refuses the text as a whole, just as one bad
    // value refuses a list given to the setter.
    EXPECT_FALSE(miru::RestoreMembers(c, {{"LengthZs", "100.;x;"}})); // "x" is no number
    EXPECT_FALSE(miru::RestoreMembers(c, {{"BeamSecSub", goneText + ";"}}));
    EXPECT_FALSE(miru::RestoreMembers(c, {{"GCLR", c.GetColumnSec().ToAStr()}}));
    // This text is a proper number; it fails the range check, so restoring applies the limits of
    // the setter and not just the parsing.
    EXPECT_FALSE(miru::RestoreMembers(c, {{"LengthSoil", "-5"}}));
    EXPECT_EQ(kept, (std::vector<std::string>{MemberText(id, "LengthZs"), MemberText(id, "BeamSecSub"),
                                              MemberText(id, "GCLR"), MemberText(id, "LengthSoil")}));
    c.SetLoadWind(1.0, 2.5);
    EXPECT_FALSE(miru::RestoreMembers(c, {{"LoadWind", "2.0"}})); // one number of two: the pair stays
    EXPECT_EQ((LoadWindPair{1.0, 2.5}), c.GetLoadWind());
    // The pair is written with six decimals and a comma, unlike the length lists, which use a
    // semicolon after each entry.
    EXPECT_EQ("1.000000,2.500000", MemberText(id, "LoadWind"));
}

// Needs no fixture, as it reads class records and creates no object.
TEST(ColumnRecords, ClassRecordsAndMembersInRegistrationOrder) {
    struct Case {
        const KX_RTTI* record;
        const char* name;
        std::uint64_t id;
        std::vector<std::string> members;
    };
    const Case cases[] = {
        {MIRU_AColumn::RTTI(), "MIRU_AColumn", 1004,
         {"LengthXB", "LengthXT", "LengthSoil", "LengthZs", "LengthYB", "LengthYT", "HasBrace", "HasExtra", "GCLR",
          "ColumnSec", "BraceSec", "BeamSecMain", "BeamSecSub", "FireWall_RC", "LoadWind"}},
        {MIRU_CirclePipeColumn::RTTI(), "MIRU_CirclePipeColumn", 1011,
         {"LengthSoil", "LengthZs", "LengthYB", "LengthYT", "HasBrace", "HasExtra", "GCLR", "ColumnSec", "BraceSec",
          "BeamSecSub", "LoadWind"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, c.record->GetName());
        EXPECT_EQ(c.id, c.record->GetClassID());
        EXPECT_EQ(MIRU_GJBase::RTTI(), c.record->GetParent());
        EXPECT_TRUE(c.record->IsConcrete());
        std::vector<std::string> names;
        for (const KX_RTTI::Member& m : c.record->OwnMembers()) names.push_back(m.name);
        // The vectors are compared in order, so moving a registration fails as surely as dropping
        // one. FrameName and FrameID are absent because OwnMembers leaves out what comes from the
        // parent class; the round-trip rows below do carry them.
        EXPECT_EQ(c.members, names);
    }
}

// --- the A-frame column on its own ------------------------------------------------------------------------

using AColumn = Column<MIRU_AColumn>;

TEST_F(AColumn, DefaultsAfterCreation) {
    const KX_ID id = New();
    MIRU_AColumn& c = Of(id);
    EXPECT_EQ(4000.0, c.GetLengthXB());
    EXPECT_EQ(150.0, c.GetLengthXT());
    EXPECT_EQ(0.0, c.GetLengthSoil());
    EXPECT_EQ((std::vector<double>{8000.0, 8000.0, 8000.0}), c.GetLengthZs());
    EXPECT_EQ(4000.0, c.GetLengthYB());
    EXPECT_EQ(200.0, c.GetLengthYT());
    EXPECT_TRUE(c.GetHasBrace());
    EXPECT_TRUE(c.GetHasExtra());
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), c.GetLoadWind());
    EXPECT_FALSE(c.GetFireWall_RC().IsValid());
    EXPECT_TRUE(c.GetFrameID().empty());
    // Six entries: one column section, one brace section, two main and two sub diaphragm sections.
    EXPECT_EQ((std::vector<std::string>{"D325X16.0", "D325X16.0", "D325X16.0", "D325X16.0", "L70X6", "L70X6"}),
              SectionNames(c.GetSectionIDs()));
    EXPECT_TRUE(c.GetColumnSec().IsExactly(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_TRUE(c.GetBeamSecSub().front().IsExactly(MIRU_SectionAngle::RTTI()));
    // A second column finds the same sections instead of making new ones.
    const std::size_t sections = MIRU_SectionBase::RTTI()->GetObjects().size();
    EXPECT_EQ(c.GetSectionIDs(), Of(New()).GetSectionIDs());
    EXPECT_EQ(sections, MIRU_SectionBase::RTTI()->GetObjects().size());
}

// LengthXB and LengthXT refuse zero but take negative values, as LengthYB does.
TEST_F(AColumn, ChecksOfTheWidths) {
    MIRU_AColumn& c = Of(New());
    EXPECT_FALSE(c.SetLengthXB(0.0));
    EXPECT_FALSE(c.SetLengthXB(100000.0));
    EXPECT_FALSE(c.SetLengthXB(kNaN));
    EXPECT_TRUE(c.SetLengthXB(99999.9));
    EXPECT_TRUE(c.SetLengthXB(-10.0));
    EXPECT_EQ(-10.0, c.GetLengthXB());
    EXPECT_FALSE(c.SetLengthXT(0.0));
    EXPECT_EQ(150.0, c.GetLengthXT());
}

TEST_F(AColumn, DiaphragmListsAndTheFireWall) {
    MIRU_AColumn& c = Of(New());
    const KX_ID angle = c.GetBeamSecSub().front();
    c.AppendDefaultBeamSecMain();
    c.AppendDefaultBeamSecSub();
    // Two default entries plus the appended one. The appended sub section equals the first because
    // the default angle is found again, not made anew.
    EXPECT_EQ(3u, c.GetBeamSecMain().size());
    EXPECT_EQ(angle, c.GetBeamSecSub().back());
    EXPECT_FALSE(c.SetBeamSecMain({}));
    EXPECT_FALSE(c.SetFireWall_RC(c.GetGCLR())); // a ground-wire column is no fire wall
    EXPECT_FALSE(c.SetFireWall_RC(angle));
    EXPECT_FALSE(c.GetFireWall_RC().IsValid());
    const KX_ID wall = NewInDocument<MIRU_FireWall_RC>();
    EXPECT_TRUE(c.SetFireWall_RC(wall));
    EXPECT_EQ(wall, c.GetFireWall_RC());
}

TEST_F(AColumn, CopyTakesTheWidthsAndDiaphragms) {
    const KX_ID source = New();
    MIRU_AColumn& s = Of(source);
    ASSERT_TRUE(s.SetLengthXB(3000.0));
    ASSERT_TRUE(s.SetLengthXT(-80.0));
    // An angle where the default is a pipe, and one entry instead of two, so both the content and
    // the length of the copied list are tested.
    ASSERT_TRUE(s.SetBeamSecMain({s.GetBeamSecSub().front()}));
    const KX_ID copy = New();
    Of(copy).CopyFrom(source);
    EXPECT_EQ(3000.0, Of(copy).GetLengthXB());
    EXPECT_EQ(-80.0, Of(copy).GetLengthXT());
    EXPECT_EQ(s.GetBeamSecMain(), Of(copy).GetBeamSecMain());
}

// --- the pipe column on its own ---------------------------------------------------------------------------

using PipeColumn = Column<MIRU_CirclePipeColumn>;

TEST_F(PipeColumn, DefaultsAfterCreation) {
    const KX_ID id = New();
    MIRU_CirclePipeColumn& c = Of(id);
    EXPECT_EQ(0.0, c.GetLengthSoil());
    EXPECT_EQ((std::vector<double>{8000.0, 8000.0, 8000.0}), c.GetLengthZs());
    EXPECT_EQ(4000.0, c.GetLengthYB());
    EXPECT_EQ(200.0, c.GetLengthYT());
    EXPECT_TRUE(c.GetHasBrace());
    EXPECT_TRUE(c.GetHasExtra());
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), c.GetLoadWind());
    // Four entries, two fewer than for the A-frame column: this kind has no main diaphragm list.
    EXPECT_EQ((std::vector<std::string>{"D325X16.0", "D325X16.0", "L70X6", "L70X6"}), SectionNames(c.GetSectionIDs()));
    c.SetHasBrace(false);
    EXPECT_EQ(4u, c.GetSectionIDs().size()); // the brace section is listed without a brace too
}

// --- round-trip rows ----------------------------------------------------------------------------------------

// Sections and a ground-wire column for a row to refer to, other than those a new column takes.
struct RowRefs {
    std::string box, solid, gclr, wall;
};
// Makes the objects in the current document and returns their ids as stored texts. It has to run
// while the row's host is alive, since the texts are worthless once the objects are gone.
RowRefs MakeRowRefs() {
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    const KX_ID gclr = NewInDocument<MIRU_GCLR_CP>();
    if (MIRU_ObjPtr<MIRU_GCLR_CP> g(gclr); g.Ptr()) g->InitDefault(true, false);
    return {sections->CreateLibrarySection(SectionType_Box, "B50X25X2").ToAStr(),
            sections->CreateLibrarySection(SectionType_CircleSolid, "D20").ToAStr(), gclr.ToAStr(),
            NewInDocument<MIRU_FireWall_RC>().ToAStr()};
}

// The sections and the ground-wire column of a column.
template <class T>
std::vector<KX_ID> ColumnReferences(const KX_ID& self) {
    // The pointer is used unchecked, so self must name a live T. The fire wall is not included, as
    // the pipe column has none; the A-frame row adds it.
    MIRU_ObjPtr<T> column(self);
    std::vector<KX_ID> refs = column->GetSectionIDs();
    refs.push_back(column->GetGCLR());
    return refs;
}

const miru::testing::RoundTripRegistration kAColumnRow{{
    MIRU_AColumn::RTTI(),
    [] { return NewInDocument<MIRU_AColumn>(); },
    [](const KX_ID&) -> miru::MemberTexts {
        const RowRefs r = MakeRowRefs();
        const std::string &box = r.box, &solid = r.solid;
        // Each value lies within the setters' limits and differs from the default, so a member
        // that was not restored shows up. Numbers carry up to 17 significant digits, enough to
        // identify a double exactly. The second FrameID record has nothing after its comma, and
        // BeamSecMain repeats an id, so that neither empty nor duplicate entries get lost.
        return {{"FrameName", "人字柱_3"},
                {"FrameID", "12,301,302;7,;"},
                {"LengthXB", "-10."},
                {"LengthXT", "0.10000000000000001"},
                {"LengthSoil", "99999.999997999999"},
                {"LengthZs", "1.0000000000000001e-005;1234.5;"},
                {"LengthYB", "3999.5"},
                {"LengthYT", "1.e-003"},
                {"HasBrace", "false"},
                {"HasExtra", "false"},
                {"GCLR", r.gclr},
                {"ColumnSec", box},
                {"BraceSec", solid},
                {"BeamSecMain", solid + ";" + box + ";" + box + ";"},
                {"BeamSecSub", box + ";"},
                {"FireWall_RC", r.wall},
                {"LoadWind", "1.250000,0.333333"}};
    },
    [](const KX_ID& self) {
        std::vector<KX_ID> refs = ColumnReferences<MIRU_AColumn>(self);
        refs.push_back(MIRU_ObjPtr<MIRU_AColumn>(self)->GetFireWall_RC());
        return refs;
    },
}};

const miru::testing::RoundTripRegistration kCirclePipeColumnRow{{
    MIRU_CirclePipeColumn::RTTI(),
    [] { return NewInDocument<MIRU_CirclePipeColumn>(); },
    [](const KX_ID&) -> miru::MemberTexts {
        const RowRefs r = MakeRowRefs();
        const std::string &box = r.box, &solid = r.solid;
        // Box and solid swap places against the A-frame row, and the lists include a single entry
        // and a repeated one. The load pair has a negative number, which the length limits do not
        // govern.
        return {{"FrameName", "Copy_GZ_1"},
                {"FrameID", "3,9;"},
                {"LengthSoil", "250.25"},
                {"LengthZs", "6000.;"},
                {"LengthYB", "-4000."},
                {"LengthYT", "99999.899999999994"},
                {"HasBrace", "false"},
                {"HasExtra", "false"},
                {"GCLR", r.gclr},
                {"ColumnSec", solid},
                {"BraceSec", box},
                {"BeamSecSub", solid + ";" + solid + ";"},
                {"LoadWind", "-1.500000,2.000000"}};
    },
    &ColumnReferences<MIRU_CirclePipeColumn>,
}};

} // namespace
